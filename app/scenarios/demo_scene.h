#pragma once
// The demo scene: a longship waits for the horn, rows out with a raven overhead and makes
// landfall. Built in code from foundation components wired through signals, shared values
// and shared events; everything that happens is told, line by line, to a sink.

#include <functional>
#include <string>
#include <string_view>

#include "foundation/delay_action.h"
#include "foundation/repeat_action.h"
#include "foundation/timer_component.h"
#include "platform/engine.h"
#include "platform/reactive.h"

namespace yg::scenarios {

// Receives each line the demo tells, with the simulated time it happened at. The text is only
// valid during the call.
using DemoSink = std::function<void(double time, std::string_view text)>;

// The demo's frame time: it is always stepped at a fixed 30 frames per second.
inline constexpr float kDemoFrameTime = 1.0f / 30.0f;

// What the caller of BuildDemoScene may watch or drive; everything is owned by the engine.
struct DemoScene {
  int seed = 0;                          // the seed the global generator is given
  SceneObject* root = nullptr;           // "Longship", parent of every demo object
  TimerComponent* countdown = nullptr;   // the 3 s countdown to the horn
  DelayAction* voyage = nullptr;         // rows for 2 s after the horn, then lands
  RepeatAction* raven = nullptr;         // may caw every 0.4 s once the ship rows
  SharedEvent<>* horn = nullptr;         // raised when the countdown ends
  SharedEvent<>* landfall = nullptr;     // raised when the voyage ends
  SharedValue<std::string>* order = nullptr;   // the helmsman's order: "wait", then "row"
  SharedValue<std::string>* shore = nullptr;   // "" until landfall, then "friendly" or "hostile"
  SharedValue<int>* caws = nullptr;            // how often the raven cawed
  SharedValue<float>* hornTime = nullptr;      // simulated time of the horn, -1 before it
};

// Builds the demo scene in the active scene of `engine` and its assets in the registry (ids
// start with "demo."; one demo per engine). Its InitRandomState seeds the global generator with
// `seed` at the first frame, so the same seed tells the same story.
DemoScene BuildDemoScene(Engine& engine, int seed, DemoSink sink);

// Frames of kDemoFrameTime that make up `seconds` of simulated time (rounded, at least 0).
long long DemoFrames(double seconds);

// The closing line: frames stepped, the horn, the raven and the landfall, in numbers.
std::string DemoSummary(const DemoScene& scene, const Engine& engine);

// Builds the demo in `engine`, steps it for `seconds` of simulated time at kDemoFrameTime and
// tells the summary last. Returns the scene's handles.
DemoScene PlayDemo(Engine& engine, int seed, double seconds, const DemoSink& sink);

// A line as the demo command prints it: "[0.033] text" and a line break.
std::string FormatDemoLine(double time, std::string_view text);

}  // namespace yg::scenarios
