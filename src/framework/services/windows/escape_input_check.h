#pragma once

#include "framework/core/components/singleton.h"

/// Makes the back key close the top pop-up, or else raise `OnBackButtonPressed`.
class EscapeInputCheck : public Singleton<EscapeInputCheck> {
protected:
    void OnUpdate() override;
};
