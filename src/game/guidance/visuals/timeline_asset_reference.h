#pragma once

#include "engine/timeline/timeline.h"
#include "game/guidance/visuals/resource_reference.h"

/// A cinematic's timeline, named by its path and loaded when it is first played.
class TimelineAssetReference : public ResourceReference<Timeline> {
public:
    static void Describe(Type<TimelineAssetReference>& type);
};
