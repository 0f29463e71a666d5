// yggrun: the game's command line. Each command lives in its own source file and adds itself
// to the app with one call below.

#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/completion_command.h"
#include "app/demo.h"
#include "app/kinds_command.h"
#include "app/manual_command.h"
#include "app/map_command.h"
#include "app/save_command.h"
#include "app/serve_command.h"
#include "app/simulate.h"
#include "app/play_command.h"
#include "app/replay_command.h"
#include "app/board_command.h"
#include "app/screens_command.h"
#include "app/validate.h"

int main(int argc, char** argv) {
  CLI::App app{"Yggrun, a Norse action roguelite", "yggrun"};
  app.require_subcommand(0, 1);
  int status = 0;
  const std::string version = std::string("yggrun ") + YG_VERSION + " (commit " + YG_GIT_COMMIT + ")";
  app.set_version_flag("--version", version, "Print the version and the git commit it was built from");

  yg::AddDemoCommand(app, status);
  yg::AddValidateCommand(app, status);
  yg::AddMapCommand(app, status);
  yg::AddKindsCommand(app, status);
  yg::AddSaveCommand(app, status);
  yg::AddSimulateCommand(app, status);
  yg::AddPlayCommand(app, status);
  yg::AddReplayCommand(app, status);
  yg::AddBoardCommand(app, status);
  yg::AddScreensCommand(app, status);
  yg::AddServeCommand(app, status);
  // Last: these two describe the whole command line above.
  yg::AddCompletionCommand(app, status);
  yg::AddManualCommand(app, version, status);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 prints the error (or the help); any bad command line exits with 1.
    return app.exit(e) == 0 ? 0 : 1;
  }
  if (app.get_subcommands().empty()) std::cout << app.help();
  return status;
}
