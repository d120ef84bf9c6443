#pragma once

#include "framework/core/components/singleton.h"

/// Its object, which stands at the origin, is the parent of a room's balloons and other world canvases.
class BalloonManager : public Singleton<BalloonManager> {};
