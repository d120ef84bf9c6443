#pragma once

#include "framework/core/components/qxf_component.h"
#include "framework/core/references/asset_reference_by_name.h"

class CustomerConstraint;
class MiniGame;
class MovingLuggage;

/// A kind of bag that a customer may carry.
class Luggage : public Asset {
public:
    /// How it is shown in one minigame.
    struct MiniGameRepresentation {
        static void Describe(Type<MiniGameRepresentation>& type);

        AssetReferenceByName miniGameRef;
        Ref<SceneObject> representationTemplate;  ///< "template" in content.
    };

    static void Describe(Type<Luggage>& type);

    Ref<SceneObject> InstantiateForGameIn3D(const Ref<Transform>& parent) const {
        return Instantiate(template3D, parent);
    }
    Ref<MovingLuggage> InstantiateForConveyor(const Ref<Transform>& parent) const;
    /// Empty, after an error dialog, if it has no representation for that game.
    Ref<SceneObject> InstantiateForMiniGame(const Ref<Transform>& parent,
                                            const Ref<MiniGame>& miniGame) const;

    Ref<CustomerConstraint> luggageType;
    Ref<SceneObject> template3D;
    Ref<MovingLuggage> templateConveyor;
    std::vector<MiniGameRepresentation> miniGames;
};

/// The handle of a suitcase, which is pushed in when it is put down.
class RetractableHandle : public QXFComponent {
public:
    static void Describe(Type<RetractableHandle>& type);

    bool Retracted() const { return _retracted; }
    void SetRetracted(bool value);

protected:
    void OnCreate() override { SetRetracted(false); }

private:
    Ref<SceneObject> openedMesh;
    Ref<SceneObject> closedMesh;
    bool _retracted = false;
};
