#pragma once

namespace engine {

/// How a change is paced. "In" starts gently and "Out" ends gently.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutCubic,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce
};

/// The share of the change that is done after the share `t` of the time. Exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

}  // namespace engine
