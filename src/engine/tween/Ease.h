#pragma once

#include <boost/describe/enum.hpp>

namespace Vorsa {

/// The curves come in threes: in, out, and in then out.
BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                        InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
                        InOutElastic, InBounce, OutBounce, InOutBounce)

/// The progress at time t, which is clamped to 0 to 1; exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

} // namespace Vorsa
