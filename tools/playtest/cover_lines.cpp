// The loading cover and what it holds, as a player sees them while it comes and goes.

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "session.h"
#include "targets.h"

using namespace engine;

namespace {

constexpr float kTolerance = 0.02f;

/// How strongly the object's picture is drawn, 0 when it is not drawn at all.
float Strength(const SceneObject& object) {
    const Ref<Image> image = object.Find<Image>();
    if (!image || !image->IsEnabled() || !IsShown(*image)) {
        return 0;
    }
    return CanvasGroup::EffectOn(object.GetTransform()).alpha * image->GetColor().a;
}

/// For SECONDS of play, the target is never drawn more strongly than the cover that holds it, as a turning
/// sun that stood bright over the picture showing through a lifting cover would be.
void WatchUnderCover(Session& session, const Line& line) {
    const int frames = RoundToInt(line.Number(2) / Session::kFrameSeconds);
    for (int frame = 0; frame < frames; ++frame) {
        session.RunFrames();
        const std::vector<Ref<SceneObject>> cover = FindObjects(line.arguments[1]);
        if (cover.size() != 1) {
            throw Failure(Format("{} covers of that name", cover.size()));
        }
        const float bound = Strength(*cover[0]);
        for (const Ref<SceneObject>& object : FindObjects(line.arguments[0])) {
            if (const float strength = Strength(*object); strength > bound + kTolerance) {
                throw Failure(Format("after {:.2f} s it is drawn at {:.0f} % over a cover at {:.0f} %",
                                     static_cast<float>(frame + 1) * Session::kFrameSeconds, strength * 100,
                                     bound * 100));
            }
        }
    }
}

const bool added = AddVerb("watch under cover TARGET COVER SECONDS", WatchUnderCover);

}  // namespace
