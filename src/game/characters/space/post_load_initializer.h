#pragma once

#include "framework/core/prelude.h"

class EventHolder;

/// A component that listens to events from the moment it is loaded or copied, even while inactive.
class PostLoadInitializer : public Component {
protected:
    /// Called with this component's registering context open.
    virtual void Register(EventHolder& events) = 0;

    void OnLoaded() override;
    void OnDestroy() override;
};
