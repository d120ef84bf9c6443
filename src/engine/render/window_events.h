#pragma once

struct SDL_Window;

namespace engine {

/// Hands what has happened to the window since the last call to `Input` and `Frame`.
void PumpWindowEvents(SDL_Window& window);

}  // namespace engine
