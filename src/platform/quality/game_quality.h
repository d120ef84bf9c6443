/*
 * Declares a graphics preset and the list from which a quality index picks one.
 */
#pragma once

#include "framework/core/components/asset_singleton.h"

/// One graphics preset.
class GameQuality : public Asset {
public:
    // The order of these enumerators is the index into the source file's tables, so a new one
    // needs its entry at the same place.
    enum class Resolution { _720p, _1080p, _1440p };
    enum class FrameRate { _30, _60, Free };
    enum class AntiAliasing { x0, x2, x4, x8 };

    static void Describe(Type<GameQuality>& type);

    void SetQuality() const;

private:
    Resolution resolution = Resolution::_720p;
    FrameRate frameRate = FrameRate::_30;
    AntiAliasing antiAliasing = AntiAliasing::x0;
};

/// The presets, lowest first.
class GameQualityManager : public AssetSingleton<GameQualityManager> {
public:
    static void Describe(Type<GameQualityManager>& type);

    // `at` throws for an index outside the list; `PerformanceManager` clamps its level first.
    void SetQuality(int index) const { gameQualities.at(index)->SetQuality(); }

    std::vector<Ref<GameQuality>> gameQualities;
};
