#pragma once

#include "engine/device/device.h"
#include "framework/core/components/qxf_component.h"

/// Keeps each of its components enabled only while the scenes hold no other of that class.
class FallbackComponent : public Component {
public:
    static void Describe(Type<FallbackComponent>& type);

protected:
    void OnUpdate() override;

private:
    std::vector<Ref<Component>> componentsToManage;
};

/// Leaves its object active only on the listed platforms, or with `activate` off only on the others.
class PlatformActivation : public Component {
public:
    static void Describe(Type<PlatformActivation>& type);

protected:
    void OnCreate() override;

private:
    std::vector<Platform> platforms;
    bool activate = false;
};

/// Deactivates its object as soon as it is created.
class AutoDeactivation : public Component {
protected:
    void OnCreate() override { Owner()->SetActive(false); }
};

/// Carries a list of names, and does nothing itself.
class ChildrenActivation : public QXFComponent {
public:
    static void Describe(Type<ChildrenActivation>& type);

    std::vector<std::string> objectsToActivate;
};

/// Makes its object follow another as a child would.
class ParentConstraint : public Component {
public:
    static void Describe(Type<ParentConstraint>& type);

    /// Whether it has an anchor that it can follow. One that its own object hangs under is dropped.
    bool CheckParent();

    Ref<Transform> anchor;
    Vector3 localPosition;  ///< In the anchor's space.
    bool useAnchorScale = false;
    Vector3 localScale{1};

protected:
    void OnLateUpdate() override;
};

/// Spins its object about the vertical, on scaled time.
class Rotate : public Component {
public:
    static void Describe(Type<Rotate>& type);

protected:
    void OnStart() override { angle = GetTransform()->Euler(); }
    void OnUpdate() override;

private:
    Vector3 angle;  ///< Euler degrees.
};

/// Marks an object, and does nothing.
class TestCompression : public Component {};

/// Keeps its object, a root, across scene loads from its start on.
class KeepAcrossSceneLoads : public QXFComponent {
protected:
    Routine Init() override;
};
