/*
 * Plays timelines written as JSON and checks what their tracks hear and do. NotingTrack,
 * NotingClip and NotingBehaviour write the life of the graph and its clips into Journal as short
 * strings. Make builds a new director around a timeline, Play starts it, and the frames that
 * follow move its time and bring the clip callbacks. The later tests look at clip weights, at the
 * standard tracks acting on scene objects, and at the errors for bad input.
 */
#include "engine/core/time.h"
#include "engine/data/describe.h"
#include "engine/timeline/standard_tracks.h"
#include "engine/timeline/timeline_director.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"
#include "support/journal.h"

namespace engine {
namespace {

/// Notes "+name" when active, "-name" at its end and "|name" at a pause. A mixer notes the graph's life.
struct NotingBehaviour : TimelineBehaviour {
    static void Describe(Type<NotingBehaviour>& type) { type.Field("name", &NotingBehaviour::name); }

    void OnCreated() override { NoteLife("created"); }
    void OnGraphStart() override { NoteLife("start"); }
    void OnGraphStop() override { NoteLife("stop"); }
    void OnDestroyed() override { NoteLife("destroyed"); }
    void OnClipActive(const TimelineFrame&) override { Journal::Note("+" + name); }
    void OnFrame(const TimelineFrame& frame) override { last = frame; }
    void OnClipInactive(const TimelineFrame& frame) override {
        // A pause also makes a clip inactive, but with its weight still above zero, which tells it
        // from a real end.
        Journal::Note((frame.weight > 0 ? "|" : "-") + name);
    }

    void NoteLife(const std::string& entry) const {
        // Two or more inputs mark the mixer of a track with several clips. With kLines just the
        // first track's mixer speaks, so the graph's life is noted once and not once per track.
        if (Inputs().size() > 1) {
            Journal::Note(entry);
        }
    }

    std::string name;
    TimelineFrame last;
};
REGISTER_TYPE(NotingBehaviour);

struct NotingClip : ClipAsset {
    std::shared_ptr<TimelineBehaviour> CreateBehaviour(const Ref<TimelineDirector>&) override {
        // Hands out a copy, so playing leaves the settings read from the asset as they are.
        return std::make_shared<NotingBehaviour>(settings);
    }
    TimelineBehaviour* Template() override { return &settings; }

    NotingBehaviour settings;
};
REGISTER_TYPE(NotingClip);

struct NotingTrack : TimelineTrack {
    const TypeInfo& ClipType() const override { return TypeOf<NotingClip>(); }
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>&) override {
        const auto made = std::make_shared<NotingBehaviour>();
        mixer = made.get();
        return made;
    }

    // Goes empty when the mixer is destroyed, which lets a test see the end of the graph.
    Ref<NotingBehaviour> mixer;
};
REGISTER_TYPE(NotingTrack);

struct Bell : Component {
    static void Describe(Type<Bell>& type) { type.Method("Ring", &Bell::Ring); }
    void Ring(const std::string& text) { Journal::Note(text); }
};
REGISTER_TYPE(Bell);

// The first track lists its clips out of order; they play by start time as a, b, c. Clips b and x
// begin together at 0.4, x outlasts b until 0.75, and the whole lasts 1 s.
constexpr const char* kLines = R"(
    {"$class": "NotingTrack", "clips": [{"duration": 0.2, "name": "a"}, {"start": 0.8, "duration": 0.2, "name": "c"},
                                        {"start": 0.4, "duration": 0.2, "name": "b"}]},
    {"$class": "NotingTrack", "clips": [{"start": 0.4, "duration": 0.35, "name": "x"}]})";

class TimelineTest : public EngineTest {
protected:
    Ref<Timeline> Load(const std::string& tracks) {
        const std::string name = Format("timeline{}", ++count);
        WriteContent(name + ".asset.json", R"({"$class": "Timeline", "tracks": [)" + tracks + "]}");
        return Assets::Load<Timeline>(name);
    }

    void Make(const std::string& tracks) {
        DestroyNow(director);
        director = SceneObject::Create("Director")->Add<TimelineDirector>();
        director->SetTimeline(Load(tracks));
        // Throws away whatever the old director noted on its way out.
        Journal::Take();
    }

    TimelineTrack& Track(int index) const { return *director->GetTimeline()->Tracks().at(index); }
    Ref<NotingBehaviour> Mixer() const { return dynamic_cast<NotingTrack&>(Track(0)).mixer; }

    void ShowAt(double seconds) {
        // With time standing still, the frame shows exactly the moment set. The director must be
        // playing already.
        Time::SetScale(0);
        director->SetTime(seconds);
        RunFrames();
    }

    Ref<TimelineDirector> director;
    int count = 0;
};

TEST_F(TimelineTest, CallbacksComeInOrderWhateverTheyDo) {
    auto pauseAndResume = [&] {
        director->Pause();
        director->Play();
    };
    auto replace = [&] {
        director->SetTimeline(Load(R"({"$class": "NotingTrack", "clips": [{"name": "new"}]})"));
        director->Play();
        // Falls between stop and destroyed: the calls above end the old graph, but it is destroyed
        // later, as one of its callbacks is still running.
        Journal::Note("replaced");
    };
    auto destroy = [&] { DestroyNow(director); };
    // Each row names a callback, what is done inside it and what is then heard. A jump from +a to
    // 0.85 passes over b and x; one from the first +c to 0.62 finds x active but b over. A Pause
    // inside +b still lets +x come, while Stop and DestroyNow keep it away.
    const struct {
        const char* inside;
        std::function<void()> action;
        const char* heard;
    } cases[] = {
        {"", {}, "+a -a +b +x -b -x +c -c stop destroyed"},
        {"+b", [&] { director->Pause(); }, "+a -a +b +x |b |x"},
        {"+b", pauseAndResume, "+a -a +b +x -b -x +c -c stop destroyed"},
        {"+a", [&] { director->SetTime(0.85); }, "+a -a +c -c stop destroyed"},
        {"+c", [&] { director->SetTime(0.62); }, "+a -a +b +x -b -x +c -c +x -x +c -c stop destroyed"},
        {"+b", [&] { director->Stop(); }, "+a -a +b -b stop destroyed"},
        {"+x", replace, "+a -a +b +x -b -x stop replaced destroyed +new -new"},
        {"+b", destroy, "+a -a +b -b stop destroyed"},
        {"-b", destroy, "+a -a +b +x -b -x stop destroyed"},
        {"+b", [&] { Destroy(director); }, "+a -a +b +x -b -x stop destroyed"},
        {"start", [&] { director->Stop(); }, "stop destroyed"},
    };
    // At scale 50 a single frame may pass over whole clips, and the callbacks must still come
    // complete and in order.
    for (const float scale : {1.f, 50.f}) {
        Time::SetScale(scale);
        for (const auto& [inside, action, heard] : cases) {
            Make(kLines);
            Journal::Inside(inside, action);
            director->Play();
            RunSeconds(2);
            EXPECT_EQ(Journal::Take(), std::string("created start ") + heard) << "inside " << inside;
        }
    }
}

TEST_F(TimelineTest, PlayKeepsTheTimeSetAndResumesWithoutRebuilding) {
    Make(kLines);
    director->SetTime(0.45);
    director->Play();
    // Play builds the graph but enters no clip; that waits for the next frame.
    EXPECT_EQ(Journal::Take(), "created start");
    RunFrames();
    director->Pause();
    EXPECT_EQ(Journal::Take(), "+b +x |b |x");
    RunSeconds(1);
    EXPECT_NEAR(director->Time(), 0.45 + kFrame, 1e-6);

    director->SetTime(0.65);
    director->Play();
    // Neither created nor start: the paused graph is used again. The next frame, just past 0.65,
    // ends b, which was over at 0.6, and makes x active once more.
    EXPECT_EQ(Journal::Take(), "");
    RunFrames();
    EXPECT_EQ(Journal::Take(), "-b +x");
}

TEST_F(TimelineTest, AtItsEndItStopsAndRewindsUnlessItHolds) {
    Make(kLines);
    director->Play();
    RunSeconds(1.1f);
    EXPECT_EQ(director->GetState(), TimelineDirector::State::Stopped);
    EXPECT_EQ(director->Time(), 0);

    director->SetHoldsAtEnd(true);
    director->Play();
    RunSeconds(2);
    EXPECT_EQ(director->Time(), director->Duration());
    // Input 2 is c, the last by start time, though it is second in the file.
    EXPECT_EQ(Mixer()->Inputs()[2].weight, 1);
    director->Stop();
    // The graph outlives Stop itself and goes in the next frame.
    EXPECT_TRUE(Mixer());
    RunFrames();
    EXPECT_FALSE(Mixer());
}

TEST_F(TimelineTest, WeightsAreExactOutsideTheRampsAndOverlapsAddUpToOne) {
    Make(R"({"$class": "NotingTrack", "clips": [{"start": 1, "duration": 3, "easeIn": 1},
                                                {"start": 3, "duration": 3, "easeOut": 1, "clipIn": 10}]})");
    director->SetBinding(Track(0), director->Owner());
    director->Play();
    // The ramps fit 3t^2 - 2t^3: a quarter into the overlap, at 3.25, the second clip has 0.1875 -
    // 0.03125 = 0.15625 and the first the rest, 0.84375. These values are exact in binary, so they
    // are compared without tolerance.
    const std::tuple<double, float, float> cases[] = {
        {0.5, 0, 0}, {1.5, 0.5, 0}, {2, 1, 0}, {3.25, 0.84375, 0.15625}, {4, 0, 1}, {5.5, 0, 0.5}};
    for (const auto& [time, first, second] : cases) {
        ShowAt(time);
        EXPECT_EQ(Mixer()->Inputs()[0].weight, first) << time;
        EXPECT_EQ(Mixer()->Inputs()[1].weight, second) << time;
        EXPECT_EQ(Mixer()->last.time, time);
    }
    const TimelineFrame& frame = Mixer()->Inputs()[1].As<NotingBehaviour>().last;
    // The clipIn shifts the clip's own time: 10 + (5.5 - 3) = 12.5.
    EXPECT_EQ(frame.time, 12.5);
    EXPECT_EQ(frame.duration, 3);
    EXPECT_EQ(frame.bound, director->Owner());
}

TEST_F(TimelineTest, TheStandardTracksDriveTheirObjects) {
    LoadObjects(R"([{"name": "Actor", "position": [-10000, 0], "children": [
        {"name": "Model", "components": {"Animator": {}, "Bell": {}}, "children": [{"name": "Arm"}]}]},
      {"name": "Caption", "rect": {}, "components": {"Label": {"text": "own"}, "Bell": {}, "SignalReceiver": {
        "reactions": {"early": {"method": "Ring", "argument": "early"},
                      "late": {"method": "Ring", "argument": "late"}}}}}])");
    Make(
        R"({"$class": "AnimationTrack", "group": "Actor", "clips": [{"move": {"position": [[0, [0, 0]], [1, [4, 2]]]},
               "clip": {"keys": {"Arm:scale": 2}, "events": [[0, "Ring", "step"], [1, "Ring", "arrive"]]}}]},
            {"$class": "ActivationTrack", "clips": [{"start": 1, "duration": 1}]},
            {"$class": "TextTrack", "clips": [{"start": 1, "duration": 1, "text": "1962"}]},
            {"$class": "SignalTrack", "clips": [{"signal": "early"}, {"start": 2, "signal": "late"}]})");
    const Ref<Label> caption = Named<Label>("Caption");
    director->SetBinding(Track(0), FindObject("Model"));
    director->SetBinding(Track(1), caption->Owner());
    director->SetBinding(Track(2), caption);
    director->SetBinding(Track(3), caption->Find<SignalReceiver>());
    director->Play();
    // Half a second in, the move from 0 to 4 is at 2; the two frames after Pause must change
    // nothing.
    RunFrames(30);
    director->Pause();
    RunFrames(2);
    EXPECT_NEAR(Named<Transform>("Actor")->Position().x, 2, 1e-4);
    EXPECT_EQ(Named<Transform>("Arm")->LocalScale(), Vector3(2));
    EXPECT_FALSE(caption->Owner()->IsActive());

    director->Resume();
    // Ends at 1.5 s, half a second past the animation clip: Actor keeps its last position, but Arm
    // goes back to its own scale.
    RunSeconds(1);
    EXPECT_EQ(Named<Transform>("Actor")->Position(), Vector3(4, 2, 0));
    EXPECT_EQ(Named<Transform>("Arm")->LocalScale(), Vector3(1));
    EXPECT_TRUE(caption->Owner()->IsActive());
    EXPECT_EQ(caption->Text(), "1962");
    RunSeconds(1);
    EXPECT_EQ(caption->Text(), "own");
    EXPECT_EQ(Journal::Take(), "step early arrive late");

    // Starting at 0.5 passes over step and early, both at 0. The arrive event is due at 1, but its
    // Bell goes with Actor; the signal track carries on to late.
    director->SetTime(0.5);
    director->Play();
    RunFrames();
    DestroyNow(FindObject("Actor"));
    RunSeconds(2);
    EXPECT_EQ(Journal::Take(), "late");
}

TEST_F(TimelineTest, MistakesAreReportedWithTheirPlaceAndSpareTheOtherTracks) {
    Make(R"({"$class": "JuggleTrack", "clips": []},
            {"$class": "NotingTrack", "clips": [{"start": -1}, {"name": "a", "colour": 1}]})");
    // Load puts the first track on the file's first line and the second on the next, which gives
    // the line numbers in the errors.
    EXPECT_TRUE(TakeError(".json:1: 'JuggleTrack' is no known kind of TimelineTrack"));
    EXPECT_TRUE(TakeError(".json:2: a time cannot be negative"));
    EXPECT_TRUE(TakeError(".json:2: NotingBehaviour has no field 'colour'"));
    // Track 0 is the second one listed, as the unknown kind is dropped. Its clip with a negative
    // start is dropped too, while the one with an unknown field stays.
    EXPECT_EQ(Track(0).Clips().size(), 1);
}

}  // namespace
}  // namespace engine
