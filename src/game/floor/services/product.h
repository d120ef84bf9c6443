#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Sprite;
}

/// Something that the hero carries in the tray. Products are the same only as the same asset.
class Product : public Asset {
public:
    static void Describe(Type<Product>& type);

    Ref<Sprite> sprite;
};
