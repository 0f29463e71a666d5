#pragma once
// The `serve` command: the browser front end. Serves the game's page and one game per
// connected page, run in real time, until SIGTERM or SIGINT, which save every game.

namespace CLI {
class App;
}

namespace yg {

// Adds `serve [--port 8080] [--host 127.0.0.1] [--data-dir DIR] [--content DIR]` to `app`.
void AddServeCommand(CLI::App& app, int& status);

}  // namespace yg
