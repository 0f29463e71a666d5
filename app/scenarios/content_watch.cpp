/*
 * Notices changes in a folder of JSON files and brings changed asset entries into a running
 * engine. Polling compares file stamps and raises a flag that stays up until the changes are
 * applied. Applying first loads the whole folder into a separate engine, then compares its texts
 * with the last good ones, entry by entry, to choose the ids to refresh. The texts kept from one
 * application are the baseline of the next.
 */
#include "app/scenarios/content_watch.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app/scenarios/game_content.h"
#include "platform/content/content_loader.h"
#include "platform/engine.h"

namespace yg::scenarios {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
constexpr float kLookEvery = 0.5f;

// A file's asset entries by id (as compact text), and its templates and scenes as one text.
struct Entries {
  std::map<std::string, std::string> assets;
  std::string trees;
};

// Parsing does not throw: text that is not a JSON object gives no entries. Dumping the parsed
// value drops whitespace and sorts keys, so reformatting a file does not count as a change.
Entries EntriesOf(const std::string& text) {
  Entries out;
  const Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return out;
  if (const auto assets = doc.find("assets"); assets != doc.end() && assets->is_array())
    for (const Json& a : *assets)
      if (a.is_object() && a.contains("id") && a["id"].is_string()) out.assets[a["id"].get<std::string>()] = a.dump();
  for (const char* key : {"templates", "scenes", "build"})
    if (const auto it = doc.find(key); it != doc.end()) out.trees += it->dump();
  return out;
}

}  // namespace

// Scan and ReadAll use folder_, so it must stay declared before stamps_ and good_, which are
// initialised in declaration order.
ContentWatch::ContentWatch(fs::path folder) : folder_(std::move(folder)), stamps_(Scan()), good_(ReadAll()) {}

std::map<std::string, ContentWatch::Stamp> ContentWatch::Scan() const {
  std::map<std::string, Stamp> stamps;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    Stamp s;
    s.time = it->last_write_time(ec);
    s.size = it->file_size(ec);
    // Names are relative with forward slashes; they key the stamps and the texts alike, and appear
    // in the notes.
    stamps[fs::relative(it->path(), folder_, ec).generic_string()] = s;
  }
  return stamps;
}

std::map<std::string, std::string> ContentWatch::ReadAll() const {
  std::map<std::string, std::string> texts;
  for (const auto& [name, stamp] : Scan()) {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    texts[name] = text.str();
  }
  return texts;
}

bool ContentWatch::Poll(float seconds) {
  // Frame times add up until a look is due: at 0.2 s a frame, every third call scans. The large
  // starting value makes the first call scan at once.
  sinceLook_ += seconds;
  if (sinceLook_ < kLookEvery) return pending_;
  sinceLook_ = 0;
  auto stamps = Scan();
  if (stamps != stamps_) {
    stamps_ = std::move(stamps);
    pending_ = true;
  }
  return pending_;
}

ContentWatch::Outcome ContentWatch::Apply(Engine& engine) {
  pending_ = false;
  // Stamps are taken before the files are read, so an edit made during the check still differs
  // from them and is noticed by a later poll.
  stamps_ = Scan();
  Outcome out;
  // The whole folder as the game would load it at a start, in an engine of its own.
  {
    // Errors found here never touch the running engine.
    Engine check;
    out.errors = LoadGameContent(check, folder_);
  }
  // Leaves good_ alone, so the next attempt still compares with the content last accepted; polling
  // asks for one only after another file change.
  if (!out.errors.empty()) return out;
  std::map<std::string, std::string> texts = ReadAll();

  // The assets whose entries differ from the last good content's, wherever they are declared.
  std::map<std::string, std::string> before, after;
  std::set<std::string> treesChanged;
  for (const auto& [name, text] : good_) {
    Entries e = EntriesOf(text);
    // merge keeps an id already present, so for an id in two files the first file by name counts.
    before.merge(e.assets);
    if (!texts.contains(name) || EntriesOf(texts[name]).trees != e.trees) treesChanged.insert(name);
  }
  for (const auto& [name, text] : texts) {
    Entries e = EntriesOf(text);
    after.merge(e.assets);
    if (!good_.contains(name) && !e.trees.empty()) treesChanged.insert(name);
  }
  std::set<std::string, std::less<>> ids;
  // Takes new ids and ids whose text differs: a price edited from 10 to 12 is picked, while an
  // entry moved unchanged to another file is not.
  for (const auto& [id, entry] : after)
    if (const auto was = before.find(id); was == before.end() || was->second != entry) ids.insert(id);
  for (const auto& [id, entry] : before)
    if (!after.contains(id)) out.notes.push_back("asset \"" + id + "\" was removed; the game keeps it until the next start");
  for (const std::string& file : treesChanged)
    out.notes.push_back("templates or scenes changed in " + file + "; they take effect at the next start");

  std::vector<std::pair<std::string, std::string>> files(texts.begin(), texts.end());
  ContentLoader loader(engine);
  out.errors = loader.RefreshAssets(files, ids);
  out.assets.assign(ids.begin(), ids.end());
  out.applied = out.errors.empty();
  // The new texts are the last good content either way: what could not be applied (a new
  // asset, another kind) is reported once, not at every level.
  good_ = std::move(texts);
  return out;
}

std::string ContentWatch::Describe(const Outcome& outcome) {
  if (!outcome.applied) {
    std::string text = "content not reloaded (" + std::to_string(outcome.errors.size()) +
                       (outcome.errors.size() == 1 ? " error" : " errors") + ", the last good content is kept)";
    if (!outcome.errors.empty()) text += ": " + Format(outcome.errors.front());
    return text;
  }
  std::string text = "content reloaded: " + std::to_string(outcome.assets.size()) +
                     (outcome.assets.size() == 1 ? " asset" : " assets");
  if (!outcome.assets.empty()) {
    text += " (";
    // Lists at most six ids: eight assets show the first six, then "...". An empty list leaves out
    // the parentheses.
    for (size_t i = 0; i < outcome.assets.size() && i < 6; ++i) text += (i ? ", " : "") + outcome.assets[i];
    text += outcome.assets.size() > 6 ? ", ...)" : ")";
  }
  for (const std::string& note : outcome.notes) text += "; " + note;
  return text;
}

}  // namespace yg::scenarios
