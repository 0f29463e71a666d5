/*
 * Checks that the sprite and sound names written in a content folder's JSON have something behind
 * them. CheckSpriteArt first gathers two sets of known names, from the drawings and from the sound
 * presets, then parses the JSON files and lets a Walk descend through each one. The walk carries
 * the JSON path down with it and tests the strings that a field name, the object's kind or its
 * call marks as names. Misses are appended to one shared error list, so a bad name does not stop
 * the check.
 */
#include "app/sprite_art_check.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <string_view>

#include <fmt/format.h>

#include "platform/reflect/kind_desc.h"
#include "platform/reflect/type_registry.h"

namespace yg {

namespace fs = std::filesystem;

namespace {

// Fields that name a sprite, wherever they stand; and a look's poses, in a MarkLook.
constexpr std::array<std::string_view, 7> kSpriteFields = {"sprite",  "icon",         "croppedIcon",     "cardTexture",
                                                           "mapIcon", "playerSprite", "healthSlotSprite"};
// Read as sprite names only inside a MarkLook; elsewhere a field called "idle" is walked like any
// other.
constexpr std::array<std::string_view, 5> kPoseFields = {"idle", "windup", "strike", "hurt", "death"};

bool Hidden(const fs::path& p) { return p.filename().string().starts_with('.'); }

// A name without "{}" needs an exact match. With it, the sorted set is scanned from the first name
// not below the prefix until the prefix no longer fits: "hero/{}_idle" looks at names starting
// with "hero/" and accepts "hero/elf_idle". The size must exceed both parts together, so "{}"
// stands for at least one character and "hero/_idle" does not match.
bool HasArt(const std::set<std::string>& art, const std::string& name) {
  const size_t at = name.find("{}");
  if (at == std::string::npos) return art.contains(name);
  const std::string_view before(name.data(), at);
  const std::string_view after(name.data() + at + 2, name.size() - at - 2);
  for (auto it = art.lower_bound(std::string(before)); it != art.end() && it->starts_with(before); ++it)
    if (it->size() > before.size() + after.size() && it->ends_with(after)) return true;
  return false;
}

struct Walk {
  const TypeRegistry& types;
  const std::set<std::string>& art;
  const std::set<std::string>& sounds;
  const std::string& file;
  ContentErrors& errors;

  void Check(const Json& value, const std::string& path) {
    if (!value.is_string()) return;
    const std::string& name = value.get_ref<const std::string&>();
    // An empty name means no sprite and passes.
    if (name.empty() || HasArt(art, name)) return;
    errors.push_back({file, path, fmt::format("no art for the sprite \"{}\" (expected a drawing art/{}.svg)", name,
                                              name)});
  }

  void CheckSound(const Json& value, const std::string& path) {
    if (!value.is_string()) return;
    const std::string& name = value.get_ref<const std::string&>();
    if (name.empty() || sounds.contains(name)) return;
    errors.push_back({file, path, fmt::format("no sound \"{}\" (expected a preset or music loop of that name in "
                                              "sound/presets.txt)", name)});
  }

  // Descends only into values not taken as names; the path grows by key or index, as in
  // "/cards/2/sprite".
  void Visit(const Json& j, const std::string& path) {
    if (j.is_array()) {
      for (size_t i = 0; i < j.size(); ++i) Visit(j[i], path + "/" + std::to_string(i));
      return;
    }
    if (!j.is_object()) return;
    // A kind's own fields tell a text from a reference ("icon" is an image's path in some).
    const KindDesc* kind = nullptr;
    if (const auto k = j.find("kind"); k != j.end() && k->is_string()) kind = types.Find(k->get_ref<const std::string&>());
    const bool look = kind && kind->name == "MarkLook";
    // contains() must come first, because operator[] on a const Json requires the key to exist.
    const bool setsSprite = j.contains("call") && j["call"] == "SetSprite";
    const bool playsClip = j.contains("call") && j["call"] == "PlayClip";
    const bool source = kind && kind->name == "AudioSource";
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      const std::string at = path + "/" + key;
      const FieldDesc* field = kind ? kind->FindField(key) : nullptr;
      // Without a field description the name alone decides. A described field must be a string, so
      // an "icon" of another type is walked into instead.
      const bool text = !field || field->typeName == "string";
      if ((text && std::find(kSpriteFields.begin(), kSpriteFields.end(), key) != kSpriteFields.end()) ||
          (look && std::find(kPoseFields.begin(), kPoseFields.end(), key) != kPoseFields.end()) ||
          (setsSprite && key == "arg"))
        Check(*it, at);
      else if ((source && key == "clip") || (playsClip && key == "arg"))
        CheckSound(*it, at);
      else
        Visit(*it, at);
    }
  }
};

}  // namespace

std::set<std::string> ArtNames(const fs::path& folder) {
  std::set<std::string> names;
  const fs::path art = folder / "art";
  std::error_code ec;
  // A missing art folder sets ec, so the loop never starts and the set stays empty.
  for (fs::recursive_directory_iterator it(art, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.extension() != ".svg" || Hidden(p)) continue;
    std::string name = p.lexically_relative(art).generic_string();
    // Drops ".svg", which the extension test above guarantees is there: "icons/Mead.svg" becomes
    // "icons/Mead".
    name.resize(name.size() - 4);
    names.insert(std::move(name));
  }
  return names;
}

std::set<std::string> SoundNames(const fs::path& folder) {
  std::set<std::string> names;
  std::ifstream in(folder / "sound/presets.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string first, second;
    if (!(words >> first) || first.starts_with('#')) continue;
    // A preset line gives its first word; a line "music theme" gives "theme".
    if (first != "music") names.insert(first);
    else if (words >> second) names.insert(second);
  }
  return names;
}

ContentErrors CheckSpriteArt(const fs::path& folder, const TypeRegistry& types) {
  const std::set<std::string> art = ArtNames(folder);
  const std::set<std::string> sounds = SoundNames(folder);
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (Hidden(p)) {
      // Keeps the iterator out of a hidden folder; the continue alone would skip only the folder's
      // own entry.
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (p.extension() == ".json" && it->is_regular_file()) files.push_back(p);
  }
  // Directory order is unspecified, so sorting keeps the errors in the same order from run to run.
  std::sort(files.begin(), files.end());
  ContentErrors errors;
  for (const fs::path& p : files) {
    std::ifstream in(p);
    const Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded()) continue;  // the loader reports it
    const std::string file = p.lexically_relative(folder).generic_string();
    Walk{types, art, sounds, file, errors}.Visit(doc, "");
  }
  return errors;
}

}  // namespace yg
