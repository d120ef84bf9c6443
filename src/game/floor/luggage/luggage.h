#pragma once

#include "framework/core/components/qxf_component.h"

class CustomerConstraint;

/// A kind of bag that a customer may carry.
class Luggage : public Asset {
public:
    static void Describe(Type<Luggage>& type);

    Ref<SceneObject> InstantiateForGameIn3D(const Ref<Transform>& parent) const {
        return Instantiate(template3D, parent);
    }

    Ref<CustomerConstraint> luggageType;
    Ref<SceneObject> template3D;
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
