#pragma once
// Scenario builders shared by the tests, the benchmarks and the demo, so that
// each of them exercises the same scenes.

#include "app/scenarios/spinner.h"
#include "platform/engine.h"

namespace yg::scenarios {

// Adds `count` objects with one Spinner each to the active scene.
void BuildSpinnerScene(Engine& engine, int count);

}  // namespace yg::scenarios
