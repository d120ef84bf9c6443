#pragma once

#include "framework/core/prelude.h"

/// Lines drawn over the picture for developers, and the call stack. Durations are seconds of scaled time.
namespace DebugUtils {

/// One frame of a call stack.
struct Source {
    /// "<Burn>d__3" gives "Burn"; a name that does not begin with a word in angle brackets stays as it is.
    static std::string Nicify(const std::string& name);

    int line = 0;  ///< 0 when unknown, as it is without a debugger's tables.
    std::string fileName;
    std::string callerName;
};

/// From the caller's frame `frameIndex` outwards. Logs an error and gives nothing if there are too few.
std::vector<Source> GetCallStack(int frameIndex = 0);

void Draw(const Bounds& bounds, Color color, float duration = 0);
void DrawStar(Vector3 position, Color color, float size, float duration = 0);
/// `I` and `J` are its half axes.
void DrawEllipse(int segments, Vector3 position, Vector3 I, Vector3 J, Color color, float duration = 0);

// These serve a scene editor, and the game has none.
inline void DrawArrow(Vector3 /*from*/, Vector3 /*to*/, Color /*color*/, float /*duration*/ = 0) {}
inline void AddText(const Ref<SceneObject>& /*object*/, std::string_view /*text*/) {}
inline void DrawText(Vector3 /*position*/, std::string_view /*text*/) {}
inline void ResetText(const Ref<SceneObject>& /*object*/) {}
inline void AddDebugHistory(const Ref<SceneObject>& /*object*/, std::string_view /*entry*/) {}
inline void ClearDebugHistory(const Ref<SceneObject>& /*object*/) {}
inline void ShowPositionInSceneEditor(Vector3 /*position*/) {}
inline void OpenFileAtLineInIDE(std::string_view /*file*/, int /*line*/) {}
inline Vector3 GetPositionInSceneEditor() {
    return {};
}

}  // namespace DebugUtils

/// Notes on an object for a scene editor; the game keeps none.
class DebugText : public Component {
public:
    void AddText(std::string_view /*text*/) {}
    void Reset() {}
};

/// An object's history for a scene editor; the game keeps none.
class DebugHistory : public Component {
public:
    void AddEntry(std::string_view /*entry*/) {}
    void Clear() {}
};

/// A marker on a camera; it has no behaviour.
class CameraAliasingCheck : public Component {};

/// Debug commands that belong to no class of the game.
class MiscDebug {
public:
    static void Describe(Type<MiscDebug>& type);

    static void ToogleFloorVisibility();
};
