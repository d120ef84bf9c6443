#pragma once

#include "framework/core/prelude.h"

/// Takes matrices apart.
namespace Matrix4xExtensions {

Matrix4 Sub(const Matrix4& m0, const Matrix4& m1);
Vector3 Position(const Matrix4& m);
Vector3 Scale(const Matrix4& m);
/// Right only for a matrix without scale.
Quaternion Rotation(const Matrix4& m);

}  // namespace Matrix4xExtensions
