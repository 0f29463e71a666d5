#include "app/scenarios/large_content.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/content/content_loader.h"

namespace yg::scenarios {

namespace {
// An object whose timer calls the action of the object at `target`.
std::string Linked(const std::string& name, const std::string& target) {
  return fmt::format(
      R"({{"name": "{}", "components": [{{"kind": "TimerComponent", "time": 1, "onComplete": [{{"object": "{}", "component": "Action", "call": "Act"}}]}}, {{"kind": "Action", "actOnStart": false}}]}})",
      name, target);
}
}  // namespace

std::vector<std::pair<std::string, std::string>> LargeContent(int objects) {
  const int depth = ContentLoader::kMaxObjectDepth;
  // A quarter in deep trees, a quarter in template copies, the rest wide.
  const int trees = std::max(1, objects / 4 / depth);
  const int chain = std::max(2, objects / 4);
  const int wide = std::max(2, objects - trees * depth - chain);

  std::string wideScene = R"({"scenes": [{"name": "Wide", "objects": [)";
  for (int i = 0; i < wide; ++i) {
    if (i) wideScene += ",\n";
    wideScene += Linked(fmt::format("O{}", i), fmt::format("O{}", (i + 1) % wide));
  }
  wideScene += "]}]}";

  // Each tree: a chain of children `depth` deep, the deepest calling back to the root.
  std::string deepScene = R"({"scenes": [{"name": "Deep", "objects": [)";
  for (int t = 0; t < trees; ++t) {
    if (t) deepScene += ",\n";
    std::string path = fmt::format("D{}", t);
    std::vector<std::string> names{path};
    for (int level = 1; level < depth; ++level) names.push_back(fmt::format("L{}", level));
    std::string tree;
    for (int level = depth - 1; level >= 0; --level) {
      if (level == depth - 1) {
        tree = Linked(names[static_cast<size_t>(level)], names[0]);
      } else {
        tree = fmt::format(R"({{"name": "{}", "components": [{{"kind": "Action"}}], "children": [{}]}})",
                           names[static_cast<size_t>(level)], tree);
      }
    }
    deepScene += tree;
  }
  deepScene += "]}]}";

  // Template i is a renamed copy of template i - 1; the scene holds a copy of the last.
  std::string templates = R"({"templates": [)";
  templates += R"({"id": "C0", "root": )" + Linked("C0", "C0") + "}";
  for (int i = 1; i < chain; ++i)
    templates += fmt::format(R"(,
{{"id": "C{}", "root": {{"template": "C{}", "name": "C{}", "position": [{}, 0, 0]}}}})",
                             i, i - 1, i, i % 100);
  templates += fmt::format(R"(], "scenes": [{{"name": "Chain", "objects": [{{"template": "C{}"}}]}}],
"build": ["Wide", "Deep", "Chain"]}})",
                           chain - 1);

  return {{"wide.json", std::move(wideScene)}, {"deep.json", std::move(deepScene)}, {"chain.json", std::move(templates)}};
}

}  // namespace yg::scenarios
