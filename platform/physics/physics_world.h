#pragma once
// The physics world of an engine: the registered colliders, their contacts and the queries.
//
// Each fixed step (after the components' OnFixedStep) the world computes which registered
// colliders overlap, through a broadphase on a uniform grid over x and z, and raises:
//   - trigger enter/exit for pairs where at least one side is a trigger,
//   - collision enter/exit for pairs of solid colliders where at least one side has a Rigidbody,
// on every active and enabled component of each collider's object and of its body's object
// when that is another object. Exits come before enters; within each, pairs are taken in
// registration order of their colliders, and the lower side of a pair hears first.
// Colliders of the same body (or of the same object when they have no body) never touch, nor
// do colliders whose layers do not interact in the layer matrix.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math.h"
#include "platform/physics/physics_types.h"

namespace yg {

class Collider;
class Engine;
struct WorldShape;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Whether queries report triggers when asked with QueryTriggerInteraction::UseGlobal. Default true.
  bool queriesHitTriggers = true;

  // The layer matrix: whether colliders of layers a and b touch (symmetric; all true by default).
  // Queries are not affected; they use their own layer masks.
  void SetLayerCollision(int a, int b, bool collide);
  bool GetLayerCollision(int a, int b) const;

  // Computes contacts and raises their moments. Called by the engine in each fixed step.
  void Step();

  // Nearest hit of a ray (colliders whose shape contains the origin are not hit).
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  // Every hit of a ray, unsorted, written into `results` up to its size; returns the count written.
  int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  // Nearest hit of a capsule (cap centres point1, point2 and radius) swept along `direction`.
  // A collider already overlapping the capsule at the start is hit at distance 0, with the
  // point at the capsule's first cap centre and the normal against the direction.
  bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                   RaycastHit& hit, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  // Every hit of a swept capsule, unsorted, into `results` up to its size; returns the count.
  int CapsuleCastNonAlloc(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          std::span<RaycastHit> results, float maxDistance = kInfinity,
                          int layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  // Colliders overlapping a sphere, into `results` up to its size; returns the count.
  int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                            int layerMask = kAllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

  // Registered colliders and current contacts, for inspection.
  size_t ColliderCount() const;
  size_t ContactCount() const { return contacts_.size(); }

  // Engine-internal: registration by colliders, and shutdown (no moments are raised after it).
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  // Engine-internal: a body came or went, so the colliders' attached bodies are looked up again.
  void NoteBodiesChanged() { bodiesValid_ = false; }
  void Shutdown() { shutdown_ = true; }

  static constexpr float kInfinity = 3.0e38f;

 private:
  struct Entry {
    Collider* collider = nullptr;  // nullptr: free slot
    uint32_t serial = 0;
  };
  enum class ContactKind : uint8_t { Trigger, Collision };
  struct Contact {
    uint64_t key;  // (lower serial << 32) | higher serial
    Collider* a;   // lower serial
    Collider* b;
    ContactKind kind;
    bool operator<(const Contact& o) const { return key < o.key; }
  };
  struct Cached;

  void RefreshShapes() const;
  bool Accepts(const Collider& c, int layerMask, QueryTriggerInteraction triggers) const;
  void Raise(const Contact& contact, bool enter);
  void EndContactsOf(Collider& collider);

  Engine& engine_;
  std::array<uint32_t, 32> layerMatrix_;
  std::vector<Entry> entries_;
  std::vector<uint32_t> freeSlots_;
  uint32_t nextSerial_ = 1;
  size_t live_ = 0;
  // Shapes and bounds of the registered colliders, by slot, refreshed when a transform moved.
  mutable std::vector<Cached> cache_;
  mutable uint64_t cacheEpoch_ = 0;
  mutable bool cacheValid_ = false;
  mutable float shapeSizeSum_ = 0;  // over the live colliders: the larger of each one's x and z size
  mutable uint32_t shapeCount_ = 0;
  struct CellEntry {
    uint64_t cell;
    uint32_t slot;
  };
  // The cells a collider's bounds span on the broadphase grid (x0..x1, z0..z1).
  struct CellRange {
    int32_t x0, x1, z0, z1;
    int32_t span;  // cells spanned; -1: too many (oversized), 0: no collider in the slot
  };
  // Builds the broadphase grid of the current shapes, unless it is up to date.
  void BuildGrid() const;
  // Nearest hit of a ray through the grid's cells (with the oversized colliders); false when
  // the grid cannot serve (a sparse grid), `found` then untouched.
  bool RaycastGrid(const Ray& ray, const Vector3& d, float maxDistance, int layerMask,
                   QueryTriggerInteraction triggers, RaycastHit& hit, bool& found) const;
  // The broadphase: a uniform grid over x and z. A dense grid (cells not many more than
  // entries) is laid out by a counting sort, cell by cell (cellStart_: where each cell's slots
  // begin in cells_); a sparse one is sorted by (cell, slot) keys.
  mutable std::vector<CellEntry> cells_;
  mutable std::vector<uint32_t> cellSlots_;
  mutable std::vector<uint32_t> cellStart_;
  mutable std::vector<CellRange> ranges_;
  mutable std::vector<uint32_t> oversized_;  // colliders spanning too many cells
  mutable float gridCell_ = 1;
  mutable int32_t gridX0_ = 0, gridZ0_ = 0, gridW_ = 0, gridH_ = 0;
  mutable bool gridDense_ = false;
  mutable bool gridValid_ = false;
  mutable bool gridLayoutValid_ = false;  // the layout matches ranges_ (no collider came or went)
  mutable float gridCellBuilt_ = 0;
  mutable uint64_t gridGeneration_ = 0;
  mutable uint64_t cacheGeneration_ = 0;  // counts the shape refreshes
  // Per-slot marks of the ray walk, so a collider in several cells is tested once.
  mutable std::vector<uint32_t> rayMarks_;
  mutable uint32_t rayMark_ = 0;
  std::vector<Contact> contacts_;  // sorted by key
  std::vector<Contact> next_;
  std::vector<Rigidbody*> bodies_;
  // bodies_ holds for as long as no collider or body came or went and nothing was reparented.
  uint64_t bodiesEpoch_ = 0;
  bool bodiesValid_ = false;
  std::vector<Contact> endingBuffer_;  // reused by EndContactsOf  // each entry's attached body, found once per step
  std::vector<Contact> exits_, enters_;
  bool shutdown_ = false;
};

}  // namespace yg
