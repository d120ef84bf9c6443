#pragma once

#include "engine/core/math.h"

class Session;

/// The script's finger. Each of these runs the frames in which the game sees it.
void PressAt(Session& session, engine::Vector2 point);
void MoveTo(Session& session, engine::Vector2 point, float seconds);
void Release(Session& session);
void TapAt(Session& session, engine::Vector2 point);
