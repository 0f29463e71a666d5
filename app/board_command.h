#pragma once
// The `board` command: the daily run's board from the terminal. `board show` prints a day's
// verified runs from the board's database; `board submit FILE --server URL` replays a recording
// of `yggrun play --daily --record FILE` here, then sends it with what it came to (the server
// replays it again before it believes it).

namespace CLI {
class App;
}

namespace yg {

void AddBoardCommand(CLI::App& app, int& status);

}  // namespace yg
