#pragma once

// The engine's everyday names, for all the code above it.

#include "engine/core/action.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/asset.h"
#include "engine/data/callback_list.h"
#include "engine/scene/scene_object.h"

using namespace engine;
