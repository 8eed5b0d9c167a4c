/*
 * Turns linear progress into eased progress by picking the matching glm curve.
 */
#include "Engine/Tween/Ease.h"

#include <glm/gtx/easing.hpp>

namespace fenceline {

float Evaluate(Ease ease, float t) {
    // Pinning the ends gives exactly 0 and 1 whatever the curve's rounding, and keeps the input
    // within the range that the glm functions accept.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return glm::sineEaseIn(t);
    case Ease::OutSine: return glm::sineEaseOut(t);
    case Ease::InOutSine: return glm::sineEaseInOut(t);
    case Ease::InQuad: return glm::quadraticEaseIn(t);
    case Ease::OutQuad: return glm::quadraticEaseOut(t);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
    case Ease::InCubic: return glm::cubicEaseIn(t);
    case Ease::OutCubic: return glm::cubicEaseOut(t);
    case Ease::InOutCubic: return glm::cubicEaseInOut(t);
    case Ease::InOutCirc: return glm::circularEaseInOut(t);
    case Ease::InBack: return glm::backEaseIn(t);
    case Ease::OutBack: return glm::backEaseOut(t);
    case Ease::InOutBack: return glm::backEaseInOut(t);
    case Ease::OutBounce: return glm::bounceEaseOut(t);
    case Ease::InOutBounce: return glm::bounceEaseInOut(t);
    }
    // The switch covers all enumerators, so this is reached just for a value cast from outside
    // them, which then plays linearly.
    return t;
}

} // namespace fenceline
