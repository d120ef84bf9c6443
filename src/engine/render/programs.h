#pragma once

#include "engine/render/painter.h"

namespace engine {

/// Makes a shader program current, compiling it on first use.
void UseProgram(Program program, const Matrix4& viewProjection, Vector4 parameter);

}  // namespace engine
