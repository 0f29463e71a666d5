#pragma once
// The `play` command: the game in the terminal, played with the keyboard or the mouse
// (app/terminal/). `--record FILE` writes every frame's delta and input for `yggrun replay`.

namespace CLI {
class App;
}

namespace yg {

// Adds `play [--seed N] [--character ID] [--data-dir DIR] [--content DIR] [--record FILE]
// [--autopilot]` to `app`; when it is chosen, its exit status is stored in `status`.
void AddPlayCommand(CLI::App& app, int& status);

}  // namespace yg
