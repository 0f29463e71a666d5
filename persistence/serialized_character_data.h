#pragma once
// SerializedCharacterData: the unlock value of every character record, in database order.

#include <string>
#include <vector>

namespace yg {

class CharacterDataDatabase;

struct SerializedCharacterData {
  SerializedCharacterData() = default;
  explicit SerializedCharacterData(CharacterDataDatabase& source);
  static SerializedCharacterData FromJson(const std::string& text);
  std::string ToJson() const;
  // Record i gets unlocked[i]; records past the stored length keep their value.
  void Overwrite(CharacterDataDatabase& source) const;

  std::vector<int> unlocked;
  bool hasUnlocked = true;
};

}  // namespace yg
