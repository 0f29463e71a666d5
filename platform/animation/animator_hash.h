#pragma once
// AnimatorHash: an authored parameter (or state) name with its hash, recomputed when loaded.

#include <cstdint>
#include <string>
#include <string_view>

namespace yg {

// The state machine's hash of a name: 32-bit FNV-1a of its bytes, as an int. Stable across runs.
constexpr int StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

struct AnimatorHash {
  AnimatorHash() = default;
  explicit AnimatorHash(std::string name) : name_(std::move(name)), hash_(StringToHash(name_)) {}

  const std::string& Name() const { return name_; }
  int Hash() const { return hash_; }
  // Sets the name and recomputes the hash.
  void SetName(std::string name) {
    name_ = std::move(name);
    hash_ = StringToHash(name_);
  }

  // Authored as {"name": "Attack"}; a "hash" written in content is ignored and recomputed.
  template <typename K>
  static void Describe(K& k) {
    k.template Property<std::string>(
        "name", [](const AnimatorHash& h) { return h.Name(); },
        [](AnimatorHash& h, std::string name) { h.SetName(std::move(name)); });
    k.template Property<int>(
        "hash", [](const AnimatorHash& h) { return h.Hash(); }, [](AnimatorHash&, int) {});
  }

 private:
  std::string name_;
  int hash_ = StringToHash("");
};

}  // namespace yg
