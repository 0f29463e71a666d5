#pragma once
// Loads a content folder of JSON files into an engine: data assets, templates,
// scenes and the build list. Every error of a load is collected, with the file,
// the JSON path of the bad value and what was expected.
//
// A file is one JSON object with any of these sections:
//   "assets":    [{"kind": "SharedValue<int>", "id": "Gold", "initialValue": 0}, ...]
//   "templates": [{"id": "Enemy", "root": <object>}, ...]
//   "scenes":    [{"name": "Level1", "objects": [<object>, ...]}, ...]
//   "build":     ["Menu", "Level1"]   (once in the whole folder: scene names in build order)
// An object is {"name", "layer", "tags", "active", "position", "rotation" (Euler degrees),
// "scale", "components": [{"kind": "TimerComponent", "enabled": true, <fields>...}],
// "children": [<object>, ...]} or {"template": "Enemy", "name", "position", ...} for a copy
// of a template. References between objects are paths from the tree's root ("Room/Path1").

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/content_error.h"

namespace yg {

class Engine;

struct ContentStats {
  int files = 0;
  int assets = 0;
  int templates = 0;
  int scenes = 0;
  int objects = 0;  // objects built for templates and for checking scenes
};

class ContentLoader {
 public:
  explicit ContentLoader(Engine& engine);
  ~ContentLoader();
  ContentLoader(const ContentLoader&) = delete;
  ContentLoader& operator=(const ContentLoader&) = delete;

  // Loads every .json file under `folder`, in path order. Returns the errors (none when clean).
  ContentErrors LoadFolder(const std::filesystem::path& folder);
  // Loads documents given as (file name, text), as LoadFolder does with files.
  ContentErrors LoadTexts(const std::vector<std::pair<std::string, std::string>>& files);

  const ContentStats& Stats() const { return stats_; }

 private:
  struct State;
  Engine& engine_;
  ContentStats stats_;
};

}  // namespace yg
