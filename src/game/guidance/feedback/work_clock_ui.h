#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Image;
}
class Customer;

/// Turns once while a customer works, and then destroys its canvas. It shows with what shows over its
/// customer, who is laid out with it.
class WorkClock_UI : public QXFComponent {
public:
    static void Describe(Type<WorkClock_UI>& type);

    /// The clocks that show, oldest first.
    static const std::vector<Ref<WorkClock_UI>>& Shown();

    // Milliseconds of level time, set by whoever makes it.
    int StartTime = 0;
    int EndTime = 0;
    /// Whose work it times.
    Ref<Customer> customer;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    Ref<Image> filledImage;
    Ref<SceneObject> clockPointer;
};
