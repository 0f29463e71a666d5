#pragma once
// yggrun screens: prints the interface that is live at a moment of a seeded demo run.

namespace CLI {
class App;
}

namespace yg {

void AddScreensCommand(CLI::App& app, int& status);

}  // namespace yg
