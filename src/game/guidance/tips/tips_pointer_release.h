#pragma once

#include "framework/core/components/singleton.h"

/// Clears blocking bits of the pointer layer only once the press that is under way has been let go, so that
/// the tap that closed a tip does not also reach what lay under it.
class TipsPointerRelease : public AutoSingleton<TipsPointerRelease> {
public:
    static void Describe(Type<TipsPointerRelease>& type);

    /// At once when no press is under way.
    static void ClearAfterRelease(int bits);
    /// Someone has set them again: they stay.
    static void Cancel(int bits);

protected:
    void OnUpdate() override;

private:
    static bool PressUnderWay();

    int waitingBits = 0;
};
