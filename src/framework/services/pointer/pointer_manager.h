#pragma once

#include "framework/core/components/singleton.h"

namespace engine {
class Camera;
}
class BaseObjective;
class Pointable;

/// Finds the one pointable under the pointer each frame, and tells it of enter, exit, press, release and
/// click. The UI does not shield pointables; only the blocking bits do.
class PointerManager : public Singleton<PointerManager> {
public:
    enum eBlockedBy { None = 0, BaseGesture = 1, Blocker_UI = 2, Pause_Menu = 4 };

    static void Describe(Type<PointerManager>& type);

    /// Throws if it is listed already.
    static void AddPointableObject(const Ref<Pointable>& pointable);
    static void RemovePointableObject(const Ref<Pointable>& pointable);
    static void ClearPointableList();
    /// The mission's list during a mission, else the main one.
    static const std::vector<Ref<Pointable>>& pointableObjects();
    static int PointableCount() { return static_cast<int>(_pointableObjects.size()); }
    static int AlternatePointableCount() { return static_cast<int>(_alternateObjects.size()); }
    static bool IsUsingAlternateList() { return usesAlternateList; }
    /// What the pointer would be on at a point of the world.
    static Ref<Pointable> PointableAt(Vector2 point);

    /// Does nothing where there is no manager.
    static void Block(int bits, bool on);
    void SetBlockTo(int bits, bool on) { BlockedBy = on ? BlockedBy | bits : BlockedBy & ~bits; }
    void BlockFor(int bits) { SetBlockTo(bits, true); }
    void UnblockFor(int bits) { SetBlockTo(bits, false); }
    void UnBlockAll() { BlockedBy = 0; }
    bool IsBlocked() const { return BlockedBy != 0; }
    bool IsBlockedBy(int bits) const { return (BlockedBy & bits) != 0; }
    virtual std::string GetBlockerList() const;

    static void PointableStatus();

    /// Ends the press under way as if the finger lifted now: what it pressed and still points at is clicked.
    /// A window about to cover the floor calls it, as it would swallow the release and with it the tap.
    static void EndPressNow();

    Ref<Camera> myCamera;
    int BlockedBy = 0;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDebugGui() override;
    void OnDestroy() override;
    /// " " and the name, for each bit of the enumeration that is set.
    std::string NamesOfSetBits(const TypeInfo& bits) const;

    static std::vector<Ref<Pointable>> _pointableObjects;
    static std::vector<Ref<Pointable>> _alternateObjects;
    static inline bool usesAlternateList = false;

private:
    void UpdatePointed(Vector2 point);
    void Press();
    void Release();

    std::vector<Ref<Pointable>> pointedObjects;
    std::vector<Ref<Pointable>> newlyPointedObjects;
    std::vector<Ref<Pointable>> pressedObjects;
    bool enableMultiTouch = false;
    bool showBlocks = false;
};

/// Adds the game's blocking bits, and lets only an objective's own pointables be tapped during its mission.
class VRAXPointerManager : public PointerManager {
public:
    enum eVRAXBlockedBy { Shop = 16, Cinematic = 32, Loading = 64, Challenge = 128, Tips = 256, FTUE = 512 };

    std::string GetBlockerList() const override;
    static std::string AlternateListNames();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void BlockForLoading() { BlockFor(Loading); }
    void UnblockForLoading() { UnblockFor(Loading); }
    void OnMissionPrepare(const Ref<BaseObjective>& objective);
    void UseMainList();
};
