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
//
// Hostile or careless content is refused with an error, never a crash, in time about linear
// in its size: a file nests arrays and objects at most kMaxJsonDepth deep, an object tree
// (templates copied into it included) is at most kMaxObjectDepth objects deep, and one load
// builds at most kMaxObjects objects (every template copy counted).

#include <filesystem>
#include <map>
#include <set>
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

// Where an asset was declared, for checks made after loading.
struct ContentOrigin {
  std::string file;
  std::string path;
};

class ContentLoader {
 public:
  static constexpr int kMaxJsonDepth = 256;
  static constexpr int kMaxObjectDepth = 100;
  static constexpr long long kMaxObjects = 1'000'000;

  explicit ContentLoader(Engine& engine);
  ~ContentLoader();
  ContentLoader(const ContentLoader&) = delete;
  ContentLoader& operator=(const ContentLoader&) = delete;

  // Loads every .json file under `folder` (links to files followed, links to folders not), in
  // path order, naming files by their path in the folder. Returns the errors (none when clean);
  // entries skipped that may be meant (hidden files and folders, links to folders) are warnings.
  ContentErrors LoadFolder(const std::filesystem::path& folder);
  // Loads documents given as (file name, text), as LoadFolder does with files.
  ContentErrors LoadTexts(const std::vector<std::pair<std::string, std::string>>& files);

  // Re-reads, from documents given as (file name, text), the fields of the assets named in `ids`
  // that the engine already holds, as a load reads them (references among the engine's assets).
  // No enabled moment runs, so run-time state (a value's current value, a timer) stays. An id
  // the engine lacks, or holds as another kind, is an error at its entry.
  ContentErrors RefreshAssets(const std::vector<std::pair<std::string, std::string>>& files,
                              const std::set<std::string, std::less<>>& ids);

  // Lowers (or raises) the objects one load may build, kMaxObjects by default.
  void SetObjectLimit(long long limit) { objectLimit_ = limit; }

  const ContentStats& Stats() const { return stats_; }
  // What was skipped without being an error, such as hidden files.
  const ContentErrors& Warnings() const { return warnings_; }
  // The file and JSON path that declared asset `id`, or nullptr.
  const ContentOrigin* OriginOf(const std::string& id) const;

 private:
  struct State;
  // Loads `files` after `early`, errors found before parsing (unreadable files and folders).
  ContentErrors Load(const std::vector<std::pair<std::string, std::string>>& files, ContentErrors early);

  Engine& engine_;
  ContentStats stats_;
  ContentErrors warnings_;
  long long objectLimit_ = kMaxObjects;
  std::map<std::string, ContentOrigin, std::less<>> origins_;
};

}  // namespace yg
