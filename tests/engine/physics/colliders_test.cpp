/*
 * Sets up small scenes of boxes, spheres and flat circles and checks what rays hit and which
 * contacts are reported. Place puts a ContactLog beside the collider under test, and the logs
 * write to one shared list that the tests compare with the expected messages. After a shape is
 * moved, a test runs at least one frame before it reads the list, since contacts are reported
 * while frames run.
 */
#include "engine/physics/colliders.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Writes the contacts that its object hears, as "+Other" and "-Other".
class ContactLog : public Component, public TriggerHandler, public ContactHandler2D {
public:
    // Shared by the logs of all objects, so it also shows which side was told first. Being static
    // it outlives a test, hence the clearing in the fixture's constructor.
    static inline std::vector<std::string> heard;

    void OnTriggerEnter(const Ref<Collider>& other) override { Note("+", other); }
    void OnTriggerExit(const Ref<Collider>& other) override { Note("-", other); }
    void OnContactEnter2D(const Ref<CircleCollider2D>& other) override { Note("+", other); }
    void OnContactExit2D(const Ref<CircleCollider2D>& other) override { Note("-", other); }

private:
    void Note(const char* sign, const Ref<Component>& other) {
        heard.push_back(Owner()->Name() + sign + other->Owner()->Name());
    }
};

class CollidersTest : public EngineTest {
protected:
    CollidersTest() { ContactLog::heard.clear(); }

    template <class T>
    static Ref<T> Place(const std::string& name, Vector3 position) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        object->Add<ContactLog>();
        return object->Add<T>();
    }
};

TEST_F(CollidersTest, ARayFindsTheNearestShapeOnItsLayers) {
    const Ref<BoxCollider> crate = Place<BoxCollider>("Crate", {0, 0, 10});
    crate->GetTransform()->SetLocalEuler({0, 0, 45});
    const Ref<SphereCollider> ball = Place<SphereCollider>("Ball", {0, 0, 5});
    ball->GetTransform()->SetLocalScale(Vector3(2));  // A radius of 1.
    RunFrames();

    const Ray ahead{{0, 0, 0}, kForward};
    std::optional<RaycastHit> hit = Physics::Raycast(ahead);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ball);
    // The ball's centre is 5 away and its radius is 1, so the ray enters at 4; the limit of 3.9
    // below therefore stops just short of it.
    EXPECT_NEAR(hit->distance, 4, 1e-4f);
    EXPECT_EQ(Physics::RaycastAll(ahead).size(), 2u);
    EXPECT_FALSE(Physics::Raycast(ahead, 3.9f));

    ball->Owner()->SetLayer(3);
    // Every bit but that of layer 3, so the ray passes the ball and meets the crate's near face at
    // 10 - 0.5.
    LayerMask others{~(1u << 3)};
    hit = Physics::Raycast(ahead, std::numeric_limits<float>::infinity(), others);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, crate);
    EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
    // The box is turned about the ray: a ray just beside its face still meets its corner.
    EXPECT_TRUE(Physics::Raycast({{0.6f, 0, 0}, kForward}, 100, others));
    // Half the diagonal of a unit square is about 0.707: 0.6 lies inside the turned corner, 0.8
    // outside.
    EXPECT_FALSE(Physics::Raycast({{0.8f, 0, 0}, kForward}, 100, others));
    ball->SetEnabled(false);
    EXPECT_EQ(Physics::RaycastAll(ahead).size(), 1u);
}

TEST_F(CollidersTest, MovedShapesTellTheirTriggersOnceWhenTheyMeetAndPart) {
    const Ref<SphereCollider> piece = Place<SphereCollider>("Piece", {-3, 0, 0});
    const Ref<BoxCollider> place = Place<BoxCollider>("Place", {0, 0, 0});
    place->isTrigger = true;
    const Ref<BoxCollider> wall = Place<BoxCollider>("Wall", {0, 5, 0});
    RunFrames();
    EXPECT_TRUE(ContactLog::heard.empty());

    piece->GetTransform()->SetPosition({-0.8f, 0, 0});
    // The sphere reaches to x = -0.3, past the box's face at -0.5. Staying there for three frames
    // must still give one message to each side.
    RunFrames(3);
    EXPECT_THAT(ContactLog::heard, testing::ElementsAre("Piece+Place", "Place+Piece"));
    ContactLog::heard.clear();

    // Two plain colliders only touch; neither hears of it.
    piece->GetTransform()->SetPosition({0, 4.2f, 0});
    RunFrames();
    // At a height of 4.2 the sphere reaches 4.7 and overlaps the wall, which starts at 4.5, yet
    // only the parting from the trigger is heard.
    EXPECT_THAT(ContactLog::heard, testing::ElementsAre("Piece-Place", "Place-Piece"));
    ContactLog::heard.clear();

    piece->GetTransform()->SetPosition({0, 0.2f, 0});
    RunFrames();
    Destroy(piece->Owner());
    RunFrames(2);
    // Destroying the piece inside the trigger sends no exit message to either side.
    EXPECT_THAT(ContactLog::heard, testing::ElementsAre("Piece+Place", "Place+Piece"));
}

TEST_F(CollidersTest, CirclesInThePlaneTouchWhateverTheirDepth) {
    const Ref<CircleCollider2D> card = Place<CircleCollider2D>("Card", {0, 0, 0});
    const Ref<CircleCollider2D> other = Place<CircleCollider2D>("Other", {2, 0, 7});
    RunFrames();
    EXPECT_FALSE(card->Touches(*other));

    other->GetTransform()->SetPosition({0.9f, 0, 7});
    RunFrames();
    EXPECT_THAT(ContactLog::heard, testing::ElementsAre("Card+Other", "Other+Card"));

    // Half the scale halves the radius: 0.5 + 0.25 is less than the new distance of 0.8, so the
    // circles part although they now share a depth.
    other->GetTransform()->SetLocalScale(Vector3(0.5f));
    other->GetTransform()->SetPosition({0.8f, 0, 0});
    RunFrames();
    // The list was not cleared, so the two messages of the meeting come first and the partings
    // start at index 2.
    EXPECT_EQ(ContactLog::heard.size(), 4u);
    EXPECT_EQ(ContactLog::heard[2], "Card-Other");
}

}  // namespace
}  // namespace engine
