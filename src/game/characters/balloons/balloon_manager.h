/*
 * Declares the single access point for making balloons, and the handlers that follow a compound in
 * progress. Callers pass a world position with what the balloon is about, and get a reference
 * typed to the kind they asked for. The generic creation method hands its type to one private
 * method that knows just the base class, then converts the result back. The compound handlers
 * share one balloon reference and one assembler reference, so there is room for one compound at a
 * time.
 */
#pragma once

#include "framework/core/components/singleton.h"
#include "framework/core/events/event_payloads.h"
#include "game/characters/balloons/balloon_parameters.h"

class StationParameters;

/// Makes balloons, and runs the one over a compound that is being assembled. Its object, which stands at the
/// origin, is the parent of their canvases.
class BalloonManager : public Singleton<BalloonManager> {
public:
    static void Describe(Type<BalloonManager>& type);
    static void ClearAllBalloons();
    static void CloseAllChildrenDialogBalloons();

    // Dialog balloons and the name lists for tools use the result at once, without a null test, so
    // it has to refer to a loaded asset.
    const Ref<BalloonParameters>& Parameters();

    // T comes from the declared type of the template reference, not from the object behind it: a
    // phone balloon passed as a `Ref<DialogBalloon>` comes back as a `Ref<DialogBalloon>`.
    template <class T>
    Ref<T> CreateBalloonInNewCanvas(Vector3 worldPosition, const Ref<T>& balloonTemplate,
                                    bool hideInStories) {
        return Ref<T>::Unchecked(CreateInCanvas(worldPosition, balloonTemplate, TypeOf<T>(), hideInStories));
    }
    Ref<DialogBalloon> CreateDialogBalloon(Vector3 worldPosition, const BalloonPointer& pointer,
                                           const std::string& text,
                                           const Ref<DialogBalloon>& balloonTemplate = {});
    Ref<ServiceBalloon> CreateServiceBalloon(Vector3 worldPosition, const Ref<Service>& service,
                                             int servicesCount = 1);
    Ref<StationBalloon> CreateStationBalloon(Vector3 worldPosition,
                                             const Ref<StationParameters>& stationParameters);
    Ref<ObjectiveBallon> CreateObjectiveBalloon(Vector3 worldPosition, const Ref<BaseObjective>& objective,
                                                bool fill);
    /// The origin without one.
    Vector3 CompoundBalloonPosition() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Step = std::shared_ptr<CompoundRecipeStep>;

    // `kind` carries the caller's T. The object returned must be of that type, as the caller
    // converts it with `Unchecked`.
    static Ref<Balloon> CreateInCanvas(Vector3 worldPosition, const Ref<Balloon>& balloonTemplate,
                                       const TypeInfo& kind, bool hideInStories);
    void OnCompoundStarting(Ref<CompoundAssembler> assembler);
    void OnCompoundFirstStep(Step step);
    void OnCompoundStep(Step step);
    void OnCompoundStepFinished(Step step);
    void OnCompoundCancelled();
    void OnWorkFinished(Ref<GameButton> button);
    void CloseCompoundBalloon();

    Ref<BalloonParameters> _parameters;
    Ref<CompoundBalloon> compoundBalloon;
    Ref<CompoundAssembler> currentCompoundAssembler;
};
