/*
 * Prints what the type registry knows about content kinds, as text or as a JSON Schema. Parsing
 * only fills in the option values; the callback then builds an engine of its own, registers the
 * game's kinds in it, and picks one output from the flag and the name.
 */
#include "app/kinds_command.h"

#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/scenarios/game_content.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/reflect/schema.h"

namespace yg {

void AddKindsCommand(CLI::App& app, int& status) {
  CLI::App* kinds = app.add_subcommand("kinds", "List the kinds content can use, with their fields and operations");
  // Shared because CLI11 writes to these values during the parse, after this function has
  // returned; the callback's copies keep them alive.
  auto name = std::make_shared<std::string>();
  kinds->add_option("name", *name, "One kind only");
  auto schema = std::make_shared<bool>(false);
  kinds->add_flag("--schema", *schema,
                  "Write a JSON Schema (draft 2020-12) of content files instead, for editors that check JSON");
  kinds->callback([name, schema, &status] {
    Engine engine;
    RegisterGameKinds(engine.Types());
    if (*schema) {
      // An empty name stands for no name given, here and in the branch below.
      if (!name->empty()) {
        std::cerr << "yggrun kinds: --schema describes every kind; give no kind name with it\n";
        status = 1;
        return;
      }
      std::cout << ContentSchema(engine.Types()).dump(1) << "\n";
      status = 0;
    } else if (name->empty()) {
      std::cout << DumpKinds(engine.Types());
      status = 0;
    } else if (const KindDesc* kind = engine.Types().Find(*name)) {
      std::cout << DumpKind(*kind);
      status = 0;
    } else {
      std::cerr << "yggrun kinds: no kind \"" << *name << "\"\n";
      status = 1;
    }
  });
}

}  // namespace yg
