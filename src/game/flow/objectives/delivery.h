#pragma once

#include "framework/core/prelude.h"

class ProductRequest;

/// One kind of parcel that a delivery man brings.
class Delivery {
public:
    int giveTime = 0;                   ///< Milliseconds of level time until it changes hands.
    Ref<SceneObject> stockObject;       ///< Shown where the hero puts it down, if it is to be stocked.
    Ref<SceneObject> instanciedObject;  ///< The parcel.
    Ref<ProductRequest> product;        ///< What the hero must give for it, if anything.
};
