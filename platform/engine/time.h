#pragma once
// Frame timing as components read it.

#include <cstdint>

namespace yg {

struct Time {
  float deltaTime = 0;               // scaled duration of this frame
  float unscaledDeltaTime = 0;       // real duration of this frame, capped at maximumDeltaTime
  float smoothDeltaTime = 0;         // smoothed scaled duration (moving average)
  float fixedDeltaTime = 0.02f;      // length of one fixed step in scaled time
  float fixedUnscaledDeltaTime = 0.02f;  // the fixed step in real time (fixedDeltaTime / timeScale)
  float timeScale = 1;               // global time scale, 0 stops scaled time
  float maximumDeltaTime = 1.0f / 3.0f;  // frames longer than this count as this long
  double time = 0;                   // scaled seconds since start
  double unscaledTime = 0;           // real seconds since start
  double fixedTime = 0;              // scaled time of the last fixed step
  uint64_t frameCount = 0;           // frames stepped so far
  bool inFixedStep = false;          // true while fixed steps run
};

}  // namespace yg
