/*
 * Walks each scene's object tree depth first, parent before children, folding names, activity,
 * positions and child counts into one running 64-bit FNV-1a hash, then adds the run's summary
 * figures. Each value is mixed into the state the earlier ones left, so the order of the calls is
 * part of the result.
 */
#include "app/terminal/state_hash.h"

#include <cmath>
#include <string_view>

#include "app/scenarios/run_scenario.h"
#include "platform/engine.h"

namespace yg::terminal {

namespace {
class Fnv {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      hash_ ^= p[i];
      hash_ *= 1099511628211ull;
    }
  }
  // The length follows the bytes, so that "ab" then "c" feeds something different from "a" then
  // "bc".
  void Text(std::string_view s) {
    Bytes(s.data(), s.size());
    Int(static_cast<int64_t>(s.size()));
  }
  void Int(int64_t v) { Bytes(&v, sizeof v); }
  // Rounds to thousandths: 1.2504 and 1.2496 both go in as 1250.
  void Coordinate(float v) { Int(std::llround(static_cast<double>(v) * 1000.0)); }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

void HashObject(Fnv& h, const SceneObject& object) {
  h.Text(object.Name());
  h.Int(object.ActiveInHierarchy() ? 1 : 0);
  const Vector3 p = object.GetTransform().Position();
  h.Coordinate(p.x);
  h.Coordinate(p.y);
  h.Coordinate(p.z);
  h.Int(static_cast<int64_t>(object.ChildCount()));
  for (const auto& child : object.Children()) HashObject(h, *child);
}
}  // namespace

uint64_t StateHash(Engine& engine, const scenarios::RunSummary& summary) {
  Fnv h;
  SceneManager& scenes = engine.Scenes();
  for (int i = 0; i < scenes.SceneCount(); ++i) {
    const Scene& scene = scenes.GetSceneAt(i);
    h.Text(scene.Name());
    for (const auto& root : scene.Roots()) HashObject(h, *root);
  }
  h.Int(summary.ended);
  h.Int(summary.died);
  h.Int(summary.layer);
  h.Int(summary.gold);
  h.Int(summary.levels);
  h.Int(summary.doors);
  h.Int(summary.frames);
  h.Int(summary.battles.enemiesKilled);
  return h.Value();
}

}  // namespace yg::terminal
