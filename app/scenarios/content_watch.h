#pragma once
// ContentWatch: a content folder watched while the game plays (`play --watch`, `serve --watch`).
// Poll() notices a .json file changed, added or removed; Apply() then checks the whole folder as
// `yggrun validate` does and, when it is clean, re-reads into the running engine the assets whose
// entries changed since the last good content (a formula, a price, a loot chance): the run goes
// on with the new numbers. A folder with errors is reported and the last good content kept.
// Templates and scenes are built when the game starts; a change to them is noted as taking
// effect at the next start.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/content/content_error.h"

namespace yg {
class Engine;
}

namespace yg::scenarios {

class ContentWatch {
 public:
  // Takes the folder as the running game loaded it as the last good content.
  explicit ContentWatch(std::filesystem::path folder);

  // True once a content file changed since the last Apply. Called every frame with the frame's
  // seconds; looks at the files at most every half second of them.
  bool Poll(float seconds);
  bool Pending() const { return pending_; }

  struct Outcome {
    bool applied = false;             // the folder was clean and its changes are in the engine
    std::vector<std::string> assets;  // ids re-read
    std::vector<std::string> notes;   // what waits for the next start
    ContentErrors errors;             // why the folder was refused (or a refresh went wrong)
  };
  // Checks the folder and, when clean, re-reads the changed assets into `engine`.
  Outcome Apply(Engine& engine);
  // One line for a screen or a log: "content reloaded: 2 assets (DraugrDamage, Price)" ...
  static std::string Describe(const Outcome& outcome);

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  struct Stamp {
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    bool operator==(const Stamp&) const = default;
  };
  std::map<std::string, Stamp> Scan() const;
  // Every file's text, by its name in the folder.
  std::map<std::string, std::string> ReadAll() const;

  std::filesystem::path folder_;
  std::map<std::string, Stamp> stamps_;
  std::map<std::string, std::string> good_;  // the last good content's texts
  float sinceLook_ = 1e9f;
  bool pending_ = false;
};

}  // namespace yg::scenarios
