#pragma once
// One run of the simulator: the run scenario played headless on a content folder with the
// autopilot, tallied into a RunRecord (outcome, the killer's kind, damage by source, gold earned
// and spent, warnings and errors logged). It plays exactly what `yggrun demo --seed` plays for
// the same seed and options; the record's summary is the demo's summary line.

#include <filesystem>
#include <string>

#include "app/scenarios/run_record.h"
#include "app/scenarios/run_scenario.h"
#include "platform/engine.h"

namespace yg::scenarios {

// Plays `options.seed` on `content` in a fresh engine. Content errors are the record's
// failure (status Crashed); machine figures are left for the caller to fill.

RunRecord PlaySimulatedRun(const std::filesystem::path& content, const RunOptions& options);
// The same on `loaded`, an engine that holds the content already and has never been stepped: a
// worker forked from the simulator plays on its own copy of the simulator's loaded engine, so
// that no run pays for reading and building the content again.
RunRecord PlaySimulatedRun(Engine& loaded, const RunOptions& options);

}  // namespace yg::scenarios
