// yggrun: the game's command line. Each command lives in its own source file and adds itself
// to the app with one call below.

#include <iostream>

#include <CLI/CLI.hpp>

#include "app/demo.h"
#include "app/kinds_command.h"
#include "app/map_command.h"
#include "app/screens_command.h"
#include "app/validate.h"

int main(int argc, char** argv) {
  CLI::App app{"Yggrun, a Norse action roguelite", "yggrun"};
  app.require_subcommand(0, 1);
  int status = 0;

  yg::AddDemoCommand(app, status);
  yg::AddValidateCommand(app, status);
  yg::AddMapCommand(app, status);
  yg::AddKindsCommand(app, status);
  yg::AddScreensCommand(app, status);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 prints the error (or the help); any bad command line exits with 1.
    return app.exit(e) == 0 ? 0 : 1;
  }
  if (app.get_subcommands().empty()) std::cout << app.help();
  return status;
}
