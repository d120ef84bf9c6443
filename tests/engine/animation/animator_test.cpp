/*
 * Plays small controllers, written as JSON, on a doll with a few children, and checks the order of
 * hooks and events, the values written to properties and the errors reported. Make builds the doll
 * anew and clears the journal. Time then passes in whole engine frames or by direct calls to
 * Update with exact times. State hooks and the Say event write to the journal, which Take returns
 * as one line of words.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "engine/core/time.h"
#include "engine/data/content_check.h"
#include "engine/data/describe.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/rect_transform.h"
#include "support/engine_test.h"
#include "support/journal.h"

namespace engine {
namespace {

// Notes entry as + and exit as -. Updates only keep the latest info, since a note for each would
// make the journal depend on the frame length.
struct NotingState : StateBehaviour {
    static void Describe(Type<NotingState>& type) { type.Field("name", &NotingState::name); }

    void OnStateEnter(const Ref<Animator>&, const AnimatorStateInfo&) override { Journal::Note("+" + name); }
    void OnStateUpdate(const Ref<Animator>&, const AnimatorStateInfo& state) override { last = state; }
    void OnStateExit(const Ref<Animator>&, const AnimatorStateInfo&) override { Journal::Note("-" + name); }

    std::string name;
    AnimatorStateInfo last;
};
REGISTER_TYPE(NotingState);

struct Puppet : Component {
    static void Describe(Type<Puppet>& type) {
        type.Field("level", &Puppet::level);
        type.Field("tint", &Puppet::tint);
        type.Field("word", &Puppet::word);
        type.Field("beads", &Puppet::beads).Annotate(CountBound{.most = 5});
        type.Method("Say", &Puppet::Say);
    }

    void Say(const std::string& text) { Journal::Note(text); }
    void OnLateUpdate() override { levelSeenLate = level; }

    float level = 0;
    float levelSeenLate = 0;
    Color tint;
    std::string word;
    int beads = 0;
};
REGISTER_TYPE(Puppet);

constexpr const char* kWindow = R"({
  "parameters": {"open": "trigger", "close": "trigger"},
  "states": {
    "Hidden": {"behaviours": {"$class": "NotingState", "name": "hidden"}},
    "Opening": {"behaviours": {"$class": "NotingState", "name": "opening"}, "next": "Shown", "clip": {
      "keys": {"Puppet.level": [[0, 0, "linear"], [1, 10]]},
      "events": [[0, "Say", "first"], [0.5, "Say", "half"], [1, "Say", "last"]]}},
    "Shown": {"behaviours": {"$class": "NotingState", "name": "shown"}},
    "Closing": {"behaviours": {"$class": "NotingState", "name": "closing"}, "next": "Hidden",
                "clip": {"length": 1}}},
  "transitions": [{"from": "Hidden", "to": "Opening", "when": "open"},
                  {"from": ["Opening", "Shown"], "to": "Closing", "when": "close", "fade": 0.8}]})";

class AnimatorTest : public EngineTest {
protected:
    // Takes the controller as raw JSON, either an object or a quoted asset name. The last doll
    // goes first, so that lookups by name find the new one. The level starts at 3, which later
    // tests expect back when no clip drives it.
    void Make(const std::string& controller) {
        if (animator) {
            DestroyNow(animator->Owner());
        }
        LoadObjects(R"([{"name": "Doll", "children": [
            {"name": "Head", "children": [{"name": "Arm", "position": [1, 2, 3]}, {"name": "Card", "rect": {}},
                                          {"name": "Head", "components": {"SkinnedMeshRenderer": {}}}]}],
            "components": {"Puppet": {"level": 3}, "Animator": {"controller": )" +
                    controller + "}}}]");
        animator = Named<Animator>("Doll");
        puppet = Named<Puppet>("Doll");
        Journal::Take();
    }

    // Adds no line break, so the state lands on the fourth line of the loaded JSON, where the test
    // of mistakes expects its errors.
    void MakeState(const std::string& state) {
        Make(R"({"parameters": {"pace": 1}, "states": {"Only": )" + state + "}}");
    }

    Ref<AnimationClip> Clip(const std::string& name, const std::string& body) {
        WriteContent(name + ".asset.json", R"({"$class": "AnimationClip", )" + body + "}");
        return Assets::Load<AnimationClip>(name);
    }

    Ref<Animator> animator;
    Ref<Puppet> puppet;
};

TEST_F(AnimatorTest, HooksAndEventsComeInOrderWhateverTheyDo) {
    auto close = [&] { animator->SetTrigger("close"); };
    auto deactivate = [&] { animator->Owner()->SetActive(false); };
    auto destroy = [&] { DestroyNow(animator->Owner()); };
    // Update(0) passes no time but takes the transition at once, from within the note still being
    // made. The doll is then deactivated, so +closing is the last word.
    auto forceClose = [&] {
        close();
        animator->Update(0);
        deactivate();
    };
    // Each row runs its action while the named note is being made. A close set in +opening is
    // taken before any event fires, so "first" is missing; set in -opening, it waits until Shown
    // is entered and then closes that. Restart goes back to Hidden without an exit note for
    // Opening.
    const struct {
        const char* inside;
        std::function<void()> action;
        const char* heard;
    } cases[] = {
        {"", {}, "first half last -opening +shown"},
        {"+opening", close, "-opening +closing -closing +hidden"},
        {"-opening", close, "first half last -opening +shown -shown +closing -closing +hidden"},
        {"+opening", deactivate, ""},
        {"half", deactivate, "first half"},
        {"half", destroy, "first half"},
        {"-opening", destroy, "first half last -opening"},
        {"half", [&] { animator->SetController(nullptr); }, "first half"},
        {"half", [&] { animator->Restart(); }, "first half +hidden"},
        {"half", forceClose, "first half -opening +closing"},
        {"-opening", forceClose, "first half last -opening +shown -shown +closing"},
    };
    // The notes must not depend on the frame length. The 2.5 seconds leave room for Opening and
    // Closing, which take one second each.
    for (const float frame : {kFrame, 0.1f}) {
        for (const auto& [inside, action, heard] : cases) {
            Make(kWindow);
            Journal::Inside(inside, action);
            animator->SetTrigger("open");
            EXPECT_EQ(Journal::Take(), "");
            for (float time = 0; time < 2.5f; time += frame) {
                Frame::Run(frame);
            }
            EXPECT_EQ(Journal::Take(), std::string("+hidden -hidden +opening") + (*heard ? " " : "") + heard)
                << "inside " << inside;
        }
    }
}

TEST_F(AnimatorTest, AnAnimatedCountKeepsWithinItsBound) {
    MakeState(R"({"clip": {"keys": {"Puppet.beads": [[0, 0, "linear"], [1, 100]]}}})");
    // Halfway, the key alone would give 50. A peak of exactly 5 shows that the count reaches its
    // bound and does not pass it.
    int most = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Frame::Run(kFrame);
        most = std::max(most, puppet->beads);
    }
    EXPECT_EQ(most, 5);
}

TEST_F(AnimatorTest, TriggersWaitToBeUsedAndDeactivationForgetsThem) {
    Make(kWindow);
    // Nothing leads out of Hidden on close, so the trigger stays set. Once open is used, the
    // waiting close takes Opening straight on to Closing, before "first" fires.
    animator->SetTrigger("close");
    animator->SetTrigger("unknown");
    RunFrames(3);
    animator->SetTrigger("open");
    RunFrames();
    EXPECT_EQ(Journal::Take(), "+hidden -hidden +opening -opening +closing");
    EXPECT_FALSE(animator->GetBool("close"));

    const auto hooks = animator->Behaviours<NotingState>();
    // A close that outlived the deactivation would shut the window again as soon as it opened. It
    // must also be forgotten where the animator was disabled before its object.
    for (const bool disabledFirst : {false, true}) {
        animator->SetTrigger("close");
        animator->SetEnabled(!disabledFirst);
        animator->Owner()->SetActive(false);
        RunFrames();
        animator->Owner()->SetActive(true);
        animator->SetEnabled(true);
        animator->SetTrigger("open");
        RunFrames();
        EXPECT_EQ(Journal::Take(), "+hidden -hidden +opening first");
    }
    EXPECT_EQ(animator->Behaviours<NotingState>(), hooks);
    EXPECT_NE(Instantiate(animator)->Behaviours<NotingState>().at(0), hooks.at(0));
}

TEST_F(AnimatorTest, EachEventFiresOncePerPassHoweverTheTimeIsCut) {
    const std::string events = R"("events": [[0, "Say", "a"], [0.1, "Say", "b"], [0.3, "Say", "c"]]})";
    // With no length given, the last event ends the clip at 0.3. In 0.75 seconds a loop makes two
    // and a half passes: the third starts at 0.6 and says b at 0.7, while its c is due only at
    // 0.9. Backwards, the third pass says c at 0.6 and its b would come at 0.8. A state with a
    // next leaves after one pass, even if its clip loops.
    const std::pair<std::string, const char*> cases[] = {
        {R"("clip": {)" + events, "a b c"},
        {R"("clip": {"loop": true, )" + events, "a b c a b c a b"},
        {R"("speed": -1, "clip": {)" + events, "c b a"},
        {R"("speed": -1, "clip": {"loop": true, )" + events, "c b a c b a c"},
        {R"("next": "End", "clip": {"loop": true, )" + events, "a b c"},
        {R"("next": "End", "clip": {"events": [[0, "Say", "a"]]})", "a"},
    };
    for (const int steps : {1, 3, 15, 75}) {
        for (const auto& [state, heard] : cases) {
            Make(R"({"states": {"Start": {)" + state + R"(}, "End": {}}})");
            for (int i = 0; i < steps; ++i) {
                animator->Update(0.75f / static_cast<float>(steps));
            }
            EXPECT_EQ(Journal::Take(), heard) << state << " in " << steps;
        }
    }
}

TEST_F(AnimatorTest, TransitionsThatLoopEndTheUpdate) {
    // A has no clip and goes on to B at once, and B's condition holds for good, as a bool is not
    // used up. Each update must therefore stop after one round: two frames, two rounds.
    Make(R"({"parameters": {"on": true},
             "states": {"A": {"next": "B", "behaviours": {"$class": "NotingState", "name": "a"}}, "B": {}},
             "transitions": [{"from": "B", "to": "A", "when": "on"}]})");
    RunFrames(2);
    EXPECT_EQ(Journal::Take(), "+a -a +a -a");
}

TEST_F(AnimatorTest, AConditionWaitsForItsExitTimeInTheNextLoop) {
    Make(R"({"parameters": {"mood": "int", "busy": "bool"},
             "states": {"A": {"clip": {"loop": true, "length": 1}}, "B": {}},
             "transitions": [{"to": "B", "when": ["mood > 2", "!busy"], "exitTime": 0.5}]})");
    animator->SetInt("mood", 2);
    animator->Update(0.7f);
    animator->SetInt("mood", 3);
    // The clock goes from 0.7 to 1.4. The exit time has passed in this loop and comes again at
    // 1.5, so A stays although the condition now holds. The next 0.2 seconds reach 1.6.
    animator->Update(0.7f);
    EXPECT_TRUE(animator->CurrentState().IsName("A"));
    animator->Update(0.2f);
    EXPECT_TRUE(animator->CurrentState().IsName("B"));
}

TEST_F(AnimatorTest, ClipsWriteEveryKindOfProperty) {
    // The question mark lets Hat be absent without an error. Text and switches hold each value
    // until the next key, so at 0.5 the word is "late" and Card is inactive, while numbers and
    // colours are mixed.
    MakeState(R"({"clip": {"keys": {
        "Arm:position.y": [[0, 0], [0.4, 8], [1, 8]], "Arm:rotation.z": [[0, 0, "linear"], [1, 180]],
        "Head/Card:anchoredPosition": [[0, [0, 0]], [1, [10, 20]]], "Card:active": [[0, true], [0.4, false]],
        "Head:shape.4": 60, "Puppet.tint": [[0, "#000000"], [1, "#FF0000"]], "?Hat:scale": 2,
        "Puppet.word": [[0, "early"], [0.45, "late"]], "Puppet.enabled": false}}})");
    animator->Update(0.5f);
    const Ref<Transform> arm = Named<Transform>("Arm");
    EXPECT_EQ(arm->Position(), Vector3(1, 8, 3));
    EXPECT_NEAR(arm->LocalEuler().z, 90, 0.01);
    EXPECT_EQ(Named<Transform>("Card")->LocalPosition(), Vector3(5, 10, 0));
    EXPECT_FALSE(FindObject("Card"));
    // Two objects are called Head. The shape key must find the inner one, which has the mesh
    // renderer.
    EXPECT_EQ(Named<SkinnedMeshRenderer>("Head/Head")->BlendShapeWeight(4), 60);
    EXPECT_EQ(puppet->tint, (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(puppet->word, "late");
    EXPECT_FALSE(puppet->IsEnabled());

    DestroyNow(arm->Owner());
    animator->Update(0.1f);
}

TEST_F(AnimatorTest, BoundPropertiesAreRewrittenBeforeTheLateUpdateOnTheChosenClock) {
    Make(kWindow);
    RunFrames();
    // Hidden has no clip, yet the level is bound because Opening drives it. A value set from
    // outside is therefore put back to the starting 3.
    puppet->level = 99;
    RunFrames();
    EXPECT_EQ(puppet->levelSeenLate, 3);

    Time::SetScale(0);
    animator->SetTrigger("open");
    RunFrames(6);
    EXPECT_EQ(puppet->level, 0);
    animator->SetUnscaledTime(true);
    animator->SetSpeed(2);
    RunFrames(6);
    // Six frames at double speed make 0.2 seconds on the unscaled clock, so a level that rises by
    // 10 a second is at 2. Index 1 is Opening, the controller's second state.
    EXPECT_NEAR(puppet->levelSeenLate, 2, 1e-4);
    EXPECT_NEAR(animator->Behaviours<NotingState>()[1]->last.normalizedTime, 0.2, 1e-5);

    // Disabling only the component pauses the state, unlike deactivating the object. These six
    // frames do not count, and three more bring the clip from 0.2 to 0.3.
    animator->SetEnabled(false);
    RunFrames(6);
    animator->SetEnabled(true);
    RunFrames(3);
    EXPECT_NEAR(puppet->level, 3, 1e-4);
}

TEST_F(AnimatorTest, FadesAndBlendsMixByWeight) {
    Make(R"({"parameters": {"go": "trigger", "pace": 0.25}, "states": {
        "Idle": {"clip": {"keys": {"Puppet.level": 0, "Arm:rotation": [0, 0, 350]}}},
        "Move": {"blend": "pace", "speed": 2, "speedParameter": "pace", "clips": [
          [0, {"length": 1, "keys": {"Puppet.level": 10, "Arm:rotation": [0, 0, 30]}}],
          [1, {"length": 3, "keys": {"Puppet.level": 50, "Arm:rotation": [0, 0, 30]}}]]}},
        "transitions": [{"to": "Move", "when": "go", "fade": 1}]})");
    animator->SetTrigger("go");
    animator->Update(0.5f);
    // At pace 0.25 the blend gives 0.75 * 10 + 0.25 * 50 = 20, and halfway through the fade from 0
    // that is 10.
    EXPECT_FLOAT_EQ(puppet->level, 10);
    // From 350 to 30 degrees the short way leads through 0, so halfway is 10 and not 190.
    EXPECT_NEAR(Named<Transform>("Arm")->LocalEuler().z, 10, 0.01);
    EXPECT_EQ(animator->CurrentClip()->Name(), "Move0");
    // The blended clip lasts 0.75 * 1 + 0.25 * 3 = 1.5 seconds. The speed is 2 times the pace, so
    // 0.5, and the state takes 3 seconds.
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 3);
    animator->SetFloat("pace", 7);
    animator->Update(0.5f);
    EXPECT_EQ(puppet->level, 50);
    EXPECT_EQ(animator->CurrentClips().size(), 1);
}

TEST_F(AnimatorTest, AnOverrideKeepsTheStateAndAnotherControllerStartsAfresh) {
    WriteContent("window.asset.json", R"({"$class": "AnimatorController", )" + std::string(kWindow + 1));
    WriteContent("other.asset.json", R"({"$assets": {
        "swapped": {"$class": "OverrideController", "controller": "window",
                    "clips": {"Opening": {"length": 1, "keys": {"Puppet.level": 77}}}},
        "bare": {"$class": "AnimatorController", "states": {"Bare": {}}}}})");
    Make(R"("window")");
    animator->SetTrigger("open");
    RunFrames();
    // The override replaces only Opening's clip. The state goes on without new hooks, and the new
    // level shows at once.
    animator->SetController(Assets::Load<AnimatorController>("other:swapped"));
    RunFrames();
    EXPECT_EQ(puppet->level, 77);
    animator->SetController(Assets::Load<AnimatorController>("other:bare"));
    RunFrames();
    EXPECT_EQ(Journal::Take(), "+hidden -hidden +opening first");
    EXPECT_EQ(puppet->level, 3);
    EXPECT_FALSE(animator->HasParameter("open"));
}

TEST_F(AnimatorTest, TheClipPlayerMixesOverTheController) {
    MakeState(R"({"clip": {"loop": true, "keys": {"Puppet.level": [[0, 0, "linear"], [10, 10]]}}})");
    const auto player = animator->Owner()->Add<ClipPlayer>();
    const Ref<ClipState> work = player->AddClip(Clip("work", R"("events": [[2, "Say", "done"]],
        "keys": {"Puppet.level": 100, "Arm:position.x": [[0, 10, "linear"], [2, 30]]})"),
                                                "work");
    const Ref<Transform> arm = Named<Transform>("Arm");

    player->CrossFade("work", 2);
    animator->Update(1);
    // The controller's clip makes the level equal to its clock, here 1. The fade is half done, so
    // the mix is 0.5 * 1 + 0.5 * 100.
    EXPECT_FLOAT_EQ(puppet->level, 50.5);
    player->SetOutputWeight(0.25f);
    animator->Update(3);
    // The clock is at 4 and the player has a quarter of the weight: 0.75 * 4 + 0.25 * 100.
    EXPECT_FLOAT_EQ(puppet->level, 28);
    player->SetOutputWeight(1);
    player->Play("work");
    animator->Update(2);
    EXPECT_EQ(Journal::Take(), "done done");

    work->SetSpeed(0);
    work->SetNormalizedTime(0.25f);
    animator->Update(1);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 15);

    // Fading to the clip that the controller itself is playing hands the doll back to the
    // controller. The level is then 8, its clock after 1 + 3 + 2 + 1 + 1 seconds, and not 1 as for
    // a clip just started. Arm, which only the work clip moved, returns to its x of 1.
    player->AddClip(animator->CurrentClip(), "back");
    player->CrossFade("back", 0.5f);
    animator->Update(1);
    EXPECT_FALSE(work->IsEnabled());
    EXPECT_FLOAT_EQ(puppet->level, 8);
    EXPECT_EQ(arm->LocalPosition().x, 1);

    player->Play("work");
    DestroyNow(player);
    arm->SetLocalPosition({5, 0, 0});
    animator->Update(1);
    EXPECT_FLOAT_EQ(puppet->level, 9);
    EXPECT_EQ(arm->LocalPosition().x, 5);
    work->Clip()->Sample(animator->Owner(), 1);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 20);
}

TEST_F(AnimatorTest, WhatTheControllersClipKeepsStaysThroughTheClipsPlayedOverIt) {
    Make(R"({"parameters": {"lie": "bool"}, "states": {
        "Stand": {"clip": {"keys": {"Arm:position.x": 0, "Puppet.level": 0}}},
        "Lie": {"clip": {"keeps": ["Arm"], "keys": {"Arm:position.x": 40, "Puppet.level": 40}}}},
        "transitions": [{"to": "Lie", "when": "lie", "fade": 1}, {"to": "Stand", "when": "!lie", "fade": 1}]})");
    const auto player = animator->Owner()->Add<ClipPlayer>();
    player->AddClip(Clip("nod", R"("keys": {"Arm:position.x": 100, "Puppet.level": 100})"), "nod");
    player->Play("nod");
    const Ref<Transform> arm = Named<Transform>("Arm");
    animator->Update(0.1f);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 100);

    // Halfway into the pose, half of what it keeps is its own; the rest is the player's, as is all it does
    // not keep.
    animator->SetBool("lie", true);
    animator->Update(0.5f);
    // The controller's own x is 20 here, halfway from 0 to 40, which makes 60 in all.
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 0.5f * 100 + 0.5f * 20);
    EXPECT_FLOAT_EQ(puppet->level, 100);
    animator->Update(1);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 40);
    EXPECT_FLOAT_EQ(puppet->level, 100);

    // Out of the pose again, the player has it all.
    animator->SetBool("lie", false);
    animator->Update(2);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 100);
}

TEST_F(AnimatorTest, MistakesAreReportedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"next": "Nowhere"})", "there is no state 'Nowhere'"},
        {R"({"clip": "nothing"})", "there is no AnimationClip at 'nothing'"},
        {R"({"speedParameter": "haste"})", "there is no parameter 'haste'"},
        {R"({"behaviours": "Puppet"})", "'Puppet' is no known kind of StateBehaviour"},
        {R"({"clip": {"keys": {"Puppet.height": 1}}})", "Puppet has no field 'height'"},
        {R"({"clip": {"keys": {"scale.w": 1}}})", "the value has no part 'w'"},
        {R"({"clip": {"keys": {"scale": [[1, 1], [0, 2]]}}})", "the times of keys must rise"},
        {R"({"clip": {"length": 1, "events": [[2, "Say"]]}})", "the clip's keys and events go on until 2"},
        {R"({"clip": {"keys": {"Leg:scale": 1}}})", "'Doll' has no 'Leg:scale' to animate"},
        {R"({"clip": {"events": [[0, "Sing"]]}})", "nothing on 'Doll' has a method 'Sing'"},
        {R"({"clip": {"keeps": ["Arm"], "keys": {"Head:scale": 1}}})",
         "the clip keeps 'Arm', but it animates nothing of it"},
    };
    for (const auto& [state, error] : cases) {
        MakeState(state);
        RunFrames(3);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(Format(".json:4: {}", error))));
    }
}

TEST_F(AnimatorTest, TheContentCheckTriesClipsOnTheObjectsThatUseThem) {
    // Both templates use this controller, but only Whole has the Arm and the Say that its clip
    // needs. The errors give the clip's line in the asset and name the object that cannot play it.
    WriteContent("wave.asset.json", R"({"$class": "AnimatorController", "states": {"Wave": {"clip": {
        "keys": {"Arm:scale": 1}, "events": [[0, "Say", "hi"]]}}}})");
    WriteContent("whole.template.json", R"({"name": "Whole", "children": [{"name": "Arm"}],
        "components": {"Puppet": {}, "Animator": {"controller": "wave"}}})");
    WriteContent("bare.template.json",
                 R"({"name": "Bare", "components": {"Animator": {"controller": "wave"}}})");
    ContentCheck::Run();
    EXPECT_TRUE(TakeError("wave.asset.json:2: 'Bare' has no 'Arm:scale'"));
    EXPECT_TRUE(TakeError("wave.asset.json:2: nothing on 'Bare' has a method 'Say'"));
    // The shipped content has a test of its own.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::Not(testing::HasSubstr("wave.asset.json"))));
}

}  // namespace
}  // namespace engine
