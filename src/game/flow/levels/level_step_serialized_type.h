/*
 * Names the SerializedType of LevelStep, for which a forward declaration is enough.
 */
#pragma once

#include "framework/core/references/serialized_type.h"

class LevelStep;

using LevelStepSerializedType = SerializedType<LevelStep>;
