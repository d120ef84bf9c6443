// `monkey` makes up script lines and plays them. Each goes to the trace as "monkey: LINE", so that a run that
// found a fault can be copied into a script and cut down.

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/ui/ui_dispatcher.h"
#include "serve.h"
#include "session.h"
#include "targets.h"

using namespace engine;

namespace {

constexpr const char* kKeys[] = {"Return", "Backspace", "Delete", "Tab",  "Space", "Left",
                                 "Right",  "Up",        "Down",   "Home", "End"};
constexpr const char* kTexts[] = {
    "a", "Ann", "\" \"", "<b>", "{0}", "%s", "שלום", "é", "WWWWWWWWWWWWWWWWWWWW"};
constexpr const char* kSizes[] = {"1280x720", "1024x768",  "2520x1080", "640x360",
                                  "600x900",  "3840x2160", "64x48"};

/// How often it reads a scene that waits for the player, rather than acting at random.
constexpr float kReadingShare = 0.3f;

/// The pop-up that asks whether to quit is named after its title.
constexpr const char* kQuitQuestion = "GUI_Quit_Title";

/// What the game logs as an error when a player does something odd, and then handles.
constexpr const char* kErrorsOfNormalPlay[] = {
    // A product was thrown away while it was being served.
    "Trying to delete a product that is not present in the Inventory",
    // Something else was fetched between two steps of a recipe, which closes its balloon.
    "Trying to animate balloon for last compound step",
};

class Monkey {
public:
    /// Its dice are its own, so that the game plays the same when the lines are replayed without it.
    explicit Monkey(Session& session) : session(session), dice(RandomSource(Random()).Bits()) {}

    /// Does one thing, and waits a little or not at all.
    void Act();

private:
    void Tap() { Touch("tap"); }
    void Drag();
    void GoBack() { Play("key Escape"); }
    void PressKey() { Play(Format("key {}", OneOf(kKeys))); }
    void Type() { Play(Format("type {}", OneOf(kTexts))); }
    void Resize() { Play(Format("resize {}", OneOf(kSizes))); }
    void Minimize() { Play(Format("minimize {:.2f}", dice.Range(0.f, 2.f))); }
    void Idle() { Play(Format("wait {:.2f}", dice.Range(1.f, 5.f))); }
    /// Random taps alone would seldom reach the later states of a shift, nor its end: now and then it plays
    /// well for as long as a whole shift lasts.
    void PlayWell() {
        Play(Format("serve {}", dice.Value() < 0.25f ? dice.Range(60, 150) : dice.Range(1, 10)));
    }
    /// A scene that waits for a tap, an answer, a gesture or a minigame is met as a reader meets it, for a
    /// moment; the random taps meanwhile take the other answers and leave gestures half done.
    void ReadScene() {
        Play("story read");
        Play(Format("wait {:.2f}", dice.Range(0.5f, 3.f)));
        Play("story off");
    }

    void Touch(std::string_view verb);
    Vector2 PickPoint();
    void Play(const std::string& text);

    template <class Range>
    std::ranges::range_value_t<Range> OneOf(const Range& choices) {
        return choices[dice.Range(0, static_cast<int>(std::size(choices)))];
    }

    Session& session;
    RandomSource dice;
};

std::string AsTarget(Vector2 point) {
    return Format("{:.0f},{:.0f}", point.x, static_cast<float>(Screen::Height()) - point.y);
}

/// The question whether to quit is open. A tap that was aimed beside the quit button may still reach it, once
/// whatever covered it has moved away, so the question is what keeps the game running.
bool IsAskingToQuit() {
    return !FindObjects(kQuitQuestion).empty();
}

bool IsOnQuitButton(Vector2 point) {
    const Ref<SceneObject> hit = UiHit::At(point).object;
    return hit && std::ranges::any_of(FindObjects("Quit"), [&](const Ref<SceneObject>& quit) {
               return hit->GetTransform()->IsUnder(quit->GetTransform());
           });
}

void Monkey::Act() {
    static constexpr std::pair<int, void (Monkey::*)()> kPercentages[] = {
        {68, &Monkey::Tap},     {12, &Monkey::Drag}, {5, &Monkey::GoBack},
        {3, &Monkey::PressKey}, {3, &Monkey::Type},  {2, &Monkey::Resize},
        {2, &Monkey::Minimize}, {2, &Monkey::Idle},  {3, &Monkey::PlayWell}};
    if (CinematicWaits() && dice.Value() < kReadingShare) {
        ReadScene();
        return;
    }
    int roll = dice.Range(0, 100);
    for (const auto& [percentage, action] : kPercentages) {
        roll -= percentage;
        if (roll < 0) {
            (this->*action)();
            break;
        }
    }
    if (dice.Value() < 0.6f) {
        Play(Format("wait {:.2f}", dice.Range(0.f, 0.6f)));
    }
}

void Monkey::Drag() {
    Touch("press");
    for (int moves = dice.Range(1, 4); moves > 0; --moves) {
        const Vector2 point = PickPoint();
        Play(Format("move {} {:.2f}", AsTarget(point), dice.Range(0.f, 0.4f)));
        if (dice.Value() < 0.05f) {
            GoBack();
        }
    }
    Play("release");
}

void Monkey::Touch(std::string_view verb) {
    if (IsAskingToQuit()) {
        GoBack();
        return;
    }
    const Vector2 point = PickPoint();
    if (!IsOnQuitButton(point)) {
        Play(Format("{} {}", verb, AsTarget(point)));
    }
}

/// Half of the time on something that reacts; otherwise anywhere, or a little outside the window.
Vector2 Monkey::PickPoint() {
    if (dice.Value() < 0.5f) {
        if (const std::vector<Tappable> tappables = AllTappables(); !tappables.empty()) {
            return OneOf(tappables).point;
        }
    }
    const float x = dice.Range(-0.02f, 1.02f);
    const float y = dice.Range(-0.02f, 1.02f);
    return {x * static_cast<float>(Screen::Width()), y * static_cast<float>(Screen::Height())};
}

void Monkey::Play(const std::string& text) {
    LogInfo("monkey: " + text);
    session.Play(text);
}

void MonkeyLine(Session& session, const Line& line) {
    Monkey monkey(session);
    const double end = Time::RealSinceStart() + line.Number(0);
    while (Time::RealSinceStart() < end) {
        if (Frame::IsQuitRequested()) {
            throw Failure("the game has quit");
        }
        monkey.Act();
    }
    // Only its own: the lines before it may not do such things.
    for (const char* error : kErrorsOfNormalPlay) {
        session.ClaimErrors(error, line.place);
    }
}

const bool added = AddVerb("monkey SECONDS", MonkeyLine);

}  // namespace
