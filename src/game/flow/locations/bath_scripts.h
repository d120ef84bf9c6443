#pragma once

#include "framework/core/prelude.h"

/// Clears the customers who stay all day out of the way of the outro.
class Bath_DespawnPersistentCustomers : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOutroStarted();
};

/// Shows a statue whatever its visibility rules say.
class Bath_Medusa_Statue : public Component {
public:
    static void Describe(Type<Bath_Medusa_Statue>& type);

protected:
    void OnEnable() override;

private:
    Ref<SceneObject> statue;
};
