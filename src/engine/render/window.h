#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

/// The game's one window.
class Window {
public:
    /// Throws if there is no display or no OpenGL ES 3.
    static void Open(const std::string& title, Vector2Int size);
    static bool IsOpen();
    /// In pixels. A full-screen window stays as it is.
    static void Resize(Vector2Int size);
    /// Runs frames, sleeping between them, until the window is closed or the game asks to quit.
    static void Run();
    /// A message box of the desktop's own.
    static void Tell(const std::string& message);

    /// With no window, makes a hidden OpenGL context for pictures.
    static void EnsureDevice();
};

}  // namespace engine
