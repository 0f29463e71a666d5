#pragma once
// Ease: the easing kinds of tweens, and their evaluation on 0..1.

#include <span>

#include "platform/reflect/enum_names.h"

namespace yg {

enum class Ease {
  Linear = 0, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack, OutBounce,
  // The number content and panels written for other tweening libraries use for a flash.
  Flash = 32
};
inline constexpr EnumValue kEaseNames[] = {
    {"Linear", 0},   {"InSine", 1},   {"OutSine", 2},   {"InOutSine", 3}, {"InQuad", 4},
    {"OutQuad", 5},  {"InOutQuad", 6}, {"InCubic", 7},  {"OutCubic", 8},  {"InOutCubic", 9},
    {"InBack", 10},  {"OutBack", 11}, {"InOutBack", 12}, {"OutBounce", 13}, {"Flash", 32}};
inline std::span<const EnumValue> EnumNames(Ease) { return kEaseNames; }

// The eased progress for t in 0..1 (t outside is clamped). Flash jumps to the end at once (the
// tween still completes after its duration).
float Evaluate(Ease ease, float t);

}  // namespace yg
