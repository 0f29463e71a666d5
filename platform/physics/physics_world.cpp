#include "platform/physics/physics_world.h"

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <limits>
#include <new>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/geometry.h"
#include "platform/physics/rigidbody.h"

namespace yg {

struct PhysicsWorld::Cached {
  WorldShape shape;
  Bounds bounds;
};

// All 32 bits set in every row: each layer touches each other layer until SetLayerCollision clears
// a pair.
PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) { layerMatrix_.fill(0xffffffffu); }

// Colliders may outlive the world, so their back pointers are cleared; no exits are raised for
// contacts still open.
PhysicsWorld::~PhysicsWorld() {
  shutdown_ = true;
  for (Entry& e : entries_)
    if (e.collider) e.collider->world_ = nullptr;
}

// Writes both rows so the matrix stays symmetric, since Step looks a pair up in whichever order it
// arrives. Turning off 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    engine_.Log().Error("Layer numbers must be between 0 and 31");
    return;
  }
  if (collide) {
    layerMatrix_[a] |= 1u << b;
    layerMatrix_[b] |= 1u << a;
  } else {
    layerMatrix_[a] &= ~(1u << b);
    layerMatrix_[b] &= ~(1u << a);
  }
}

// A layer outside 0 to 31 answers false, so in Step such a collider touches nothing.
bool PhysicsWorld::GetLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (layerMatrix_[a] >> b) & 1u;
}

size_t PhysicsWorld::ColliderCount() const { return live_; }

// ---------------------------------------------------------------------------
// Registration

void PhysicsWorld::Register(Collider& c) {
  if (c.world_ == this) return;
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(entries_.size());
    entries_.emplace_back();
    // Room for a few contacts per collider in every contact buffer, made when colliders come
    // rather than when a step first meets more contacts than before.
    // A collider of about the average size spans at most four grid cells; sixteen leave room
    // for the larger ones.
    const size_t room = 2 * entries_.size();
    if (exits_.capacity() < room) {
      for (std::vector<Contact>* buffer : {&contacts_, &next_, &exits_, &enters_, &endingBuffer_})
        buffer->reserve(2 * room);
      cellSlots_.reserve(16 * room);
    }
  }
  entries_[slot] = {&c, nextSerial_++};
  c.world_ = this;
  c.slot_ = slot;
  c.serial_ = entries_[slot].serial;
  ++live_;
  cacheValid_ = false;
  bodiesValid_ = false;
  gridLayoutValid_ = false;
}

void PhysicsWorld::Unregister(Collider& c) {
  if (c.world_ != this) return;
  EndContactsOf(c);
  entries_[c.slot_] = {};
  freeSlots_.push_back(c.slot_);
  c.world_ = nullptr;
  --live_;
  cacheValid_ = false;
  bodiesValid_ = false;
  gridLayoutValid_ = false;
}

// Ends every contact of `c` while it is still alive: pending exits of the step being raised
// are raised now, pending enters dropped, current contacts exited.
void PhysicsWorld::EndContactsOf(Collider& c) {
  auto involves = [&](const Contact& k) { return k.a == &c || k.b == &c; };
  // Reuses the world's buffer; a handler that ends contacts of another collider meanwhile
  // finds it taken and uses a fresh one.
  std::vector<Contact> ending;
  ending.swap(endingBuffer_);
  ending.clear();
  // These two lists hold entries only while Step is raising. Entries are nulled rather than
  // erased, so the index of the loop running in Step stays right.
  for (Contact& k : exits_)
    if (k.a && involves(k)) {
      ending.push_back(k);
      k.a = k.b = nullptr;  // done
    }
  for (Contact& k : enters_)
    if (k.a && involves(k)) k.a = k.b = nullptr;
  // Erasing in place keeps contacts_ sorted by key, which the merge in Step needs. Removal is
  // finished before any handler runs, so a nested call cannot find the same contact again.
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (involves(*it)) {
      ending.push_back(*it);
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
  if (!shutdown_)
    for (const Contact& k : ending) Raise(k, false);
  // Hands the storage back for the next call. A nested call may have returned a buffer of its own
  // meanwhile, in which case the larger one is kept.
  if (endingBuffer_.capacity() < ending.capacity()) {
    ending.clear();
    endingBuffer_.swap(ending);
  }
}

// ---------------------------------------------------------------------------
// Shapes

void PhysicsWorld::RefreshShapes() const {
  if (cacheValid_ && cacheEpoch_ == engine_.TransformEpoch()) return;
  cache_.resize(entries_.size());
  // The sizes the broadphase's cell is made from, summed while the bounds are at hand.
  float sizeSum = 0;
  uint32_t live = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Collider* c = entries_[i].collider;
    if (!c) continue;
    // Made in place: a copy of the returned shape would read back what was just written.
    ::new (static_cast<void*>(&cache_[i].shape)) WorldShape(c->ComputeWorldShape());
    cache_[i].bounds = geom::BoundsOf(cache_[i].shape);
    const Vector3 size = cache_[i].bounds.Size();
    sizeSum += std::max(size.x, size.z);
    ++live;
  }
  shapeSizeSum_ = sizeSum;
  shapeCount_ = live;
  cacheEpoch_ = engine_.TransformEpoch();
  cacheValid_ = true;
  ++cacheGeneration_;
}

// ---------------------------------------------------------------------------
// Broadphase grid

namespace {
constexpr int kMaxCellsPerCollider = 64;
}  // namespace

void PhysicsWorld::BuildGrid() const {
  RefreshShapes();
  if (gridValid_ && gridGeneration_ == cacheGeneration_) return;
  gridValid_ = true;
  gridGeneration_ = cacheGeneration_;

  // Cells about twice the typical collider.
  const float sizeSum = shapeSizeSum_;
  const uint32_t live = shapeCount_;
  // The cell is a power of two, so a coordinate over it is a multiplication by its inverse,
  // exactly as the division the ray walk does.
  float cell = live ? std::max(2.0f * sizeSum / static_cast<float>(live), 1e-3f) : 1.0f;
  if (std::isfinite(cell)) {
    int exponent = 0;
    const float mantissa = std::frexp(cell, &exponent);  // cell = mantissa * 2^exponent, mantissa in [0.5, 1)
    cell = std::ldexp(1.0f, mantissa >= 0.70710678f ? exponent : exponent - 1);
  }
  gridCell_ = cell;
  const float inverse = 1.0f / cell;
  // floor(v / cell) as an integer (by truncation, one less below zero when not whole).
  auto cellOf = [inverse](float v) {
    const float q = v * inverse;
    const int32_t t = static_cast<int32_t>(q);
    return static_cast<float>(t) > q ? t - 1 : t;
  };

  // The cells each collider spans; when none changed since the last build (colliders that
  // move a little stay in their cells), the grid's layout is kept as it was.
  bool same = gridLayoutValid_ && cell == gridCellBuilt_ && ranges_.size() == entries_.size();
  ranges_.resize(entries_.size());
  oversized_.clear();
  int64_t entries = 0;
  int32_t minX = 0, maxX = -1, minZ = 0, maxZ = -1;
  bool any = false;
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    CellRange& r = ranges_[i];
    if (!entries_[i].collider) {
      same = same && r.span == 0;
      r = {};
      continue;
    }
    const Bounds& b = cache_[i].bounds;
    CellRange now{cellOf(b.Min().x), cellOf(b.Max().x), cellOf(b.Min().z), cellOf(b.Max().z), 0};
    const int64_t span = (static_cast<int64_t>(now.x1) - now.x0 + 1) * (static_cast<int64_t>(now.z1) - now.z0 + 1);
    now.span = span > kMaxCellsPerCollider || span <= 0 ? -1 : static_cast<int32_t>(span);
    same = same && now.x0 == r.x0 && now.x1 == r.x1 && now.z0 == r.z0 && now.z1 == r.z1 && now.span == r.span;
    r = now;
    if (r.span < 0) {
      oversized_.push_back(i);
      continue;
    }
    entries += r.span;
    if (!any) {
      minX = r.x0, maxX = r.x1, minZ = r.z0, maxZ = r.z1;
      any = true;
    } else {
      minX = std::min(minX, r.x0), maxX = std::max(maxX, r.x1);
      minZ = std::min(minZ, r.z0), maxZ = std::max(maxZ, r.z1);
    }
  }
  if (same) return;
  gridLayoutValid_ = true;
  gridCellBuilt_ = cell;
  const int64_t width = any ? static_cast<int64_t>(maxX) - minX + 1 : 0;
  const int64_t height = any ? static_cast<int64_t>(maxZ) - minZ + 1 : 0;
  const int64_t total = width * height;
  gridDense_ = total <= std::max<int64_t>(4 * entries, 1024);
  gridX0_ = minX, gridZ0_ = minZ;
  gridW_ = static_cast<int32_t>(gridDense_ ? width : 0), gridH_ = static_cast<int32_t>(gridDense_ ? height : 0);
  if (gridDense_) {
    // Counting sort: the slots of each cell, in slot order, cell after cell.
    cellSlots_.resize(static_cast<size_t>(entries));
    cellStart_.assign(static_cast<size_t>(total) + 1, 0);
    const size_t h = static_cast<size_t>(height);
    for (uint32_t i = 0; i < entries_.size(); ++i) {
      const CellRange& r = ranges_[i];
      if (r.span <= 0) continue;
      for (int32_t x = r.x0; x <= r.x1; ++x) {
        uint32_t* row = cellStart_.data() + static_cast<size_t>(x - minX) * h + 1 - static_cast<size_t>(minZ);
        for (int32_t z = r.z0; z <= r.z1; ++z) ++row[z];
      }
    }
    for (size_t k = 1; k < cellStart_.size(); ++k) cellStart_[k] += cellStart_[k - 1];
    for (uint32_t i = 0; i < entries_.size(); ++i) {
      const CellRange& r = ranges_[i];
      if (r.span <= 0) continue;
      for (int32_t x = r.x0; x <= r.x1; ++x) {
        uint32_t* row = cellStart_.data() + static_cast<size_t>(x - minX) * h - static_cast<size_t>(minZ);
        for (int32_t z = r.z0; z <= r.z1; ++z) cellSlots_[row[z]++] = i;
      }
    }
    // Each start moved to its cell's end, the next cell's start: back by one cell.
    for (size_t k = cellStart_.size() - 1; k > 0; --k) cellStart_[k] = cellStart_[k - 1];
    cellStart_[0] = 0;
    return;
  }
  cells_.resize(static_cast<size_t>(entries));
  // A sparse grid (colliders far apart): (cell, slot) keys, sorted.
  size_t at = 0;
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    const CellRange& r = ranges_[i];
    if (r.span <= 0) continue;
    for (int32_t x = r.x0; x <= r.x1; ++x)
      for (int32_t z = r.z0; z <= r.z1; ++z)
        cells_[at++] = {(static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z), i};
  }
  std::sort(cells_.begin(), cells_.end(), [](const CellEntry& a, const CellEntry& b) {
    return a.cell != b.cell ? a.cell < b.cell : a.slot < b.slot;
  });
}

// ---------------------------------------------------------------------------
// Contacts

namespace {
bool BoundsOverlapYZ(const Bounds& a, const Bounds& b) {
  // Boxes meet on an axis when the centre distance is at most the sum of the half sizes. Centres 3
  // apart with extents 1 and 2 just touch and count.
  return std::fabs(a.center.y - b.center.y) <= a.extents.y + b.extents.y &&
         std::fabs(a.center.z - b.center.z) <= a.extents.z + b.extents.z;
}

bool BoundsOverlapXYZ(const Bounds& a, const Bounds& b) {
  return std::fabs(a.center.x - b.center.x) <= a.extents.x + b.extents.x && BoundsOverlapYZ(a, b);
}
}  // namespace

void PhysicsWorld::Step() {
  if (shutdown_) return;
  RefreshShapes();

  // Each collider's body, looked up again only when colliders or bodies came or went or an
  // object changed parents, rather than once per candidate pair or once per step.
  if (!bodiesValid_ || bodiesEpoch_ != engine_.LayoutEpoch() || bodies_.size() != entries_.size()) {
    bodies_.resize(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i)
      bodies_[i] = entries_[i].collider ? entries_[i].collider->AttachedRigidbody() : nullptr;
    bodiesValid_ = true;
    bodiesEpoch_ = engine_.LayoutEpoch();
  }

  // Narrowphase and the contact rules for one candidate pair.
  next_.clear();
  auto consider = [&](uint32_t ps, uint32_t qs) {
    const Cached& cp = cache_[ps];
    const Cached& cq = cache_[qs];
    if (!BoundsOverlapXYZ(cp.bounds, cq.bounds)) return;
    Collider* a = entries_[ps].collider;
    Collider* b = entries_[qs].collider;
    const SceneObject& oa = a->Owner();
    const SceneObject& ob = b->Owner();
    if (!GetLayerCollision(oa.Layer(), ob.Layer())) return;
    Rigidbody* ba = bodies_[ps];
    Rigidbody* bb = bodies_[qs];
    if (ba ? ba == bb : (&oa == &ob)) return;
    const bool trigger = a->isTrigger || b->isTrigger;
    if (!trigger && !ba && !bb) return;
    if (!geom::Overlap(cp.shape, cq.shape)) return;
    if (entries_[ps].serial > entries_[qs].serial) std::swap(a, b);
    const uint64_t key = (static_cast<uint64_t>(a->serial_) << 32) | b->serial_;
    next_.push_back({key, a, b, trigger ? ContactKind::Trigger : ContactKind::Collision});
  };

  // Broadphase: the grid (BuildGrid), so a step stays near linear however the colliders are
  // spread. A pair is tested only in the cell holding the lowest corner of the overlap of its
  // two bounds (the larger of their first cells on each axis), so no pair is tested twice.
  BuildGrid();
  auto pairsIn = [&](auto slotAt, size_t first, size_t last, int32_t cx, int32_t cz) {
    for (size_t i = first; i < last; ++i) {
      const CellRange& a = ranges_[slotAt(i)];
      for (size_t j = i + 1; j < last; ++j) {
        const CellRange& b = ranges_[slotAt(j)];
        if (std::max(a.x0, b.x0) != cx || std::max(a.z0, b.z0) != cz) continue;
        consider(slotAt(i), slotAt(j));
      }
    }
  };
  if (gridDense_) {
    const auto slotAt = [this](size_t e) { return cellSlots_[e]; };
    size_t k = 0;
    for (int32_t x = 0; x < gridW_; ++x)
      for (int32_t z = 0; z < gridH_; ++z, ++k)
        if (cellStart_[k + 1] - cellStart_[k] > 1)
          pairsIn(slotAt, cellStart_[k], cellStart_[k + 1], gridX0_ + x, gridZ0_ + z);
  } else {
    const auto slotAt = [this](size_t e) { return cells_[e].slot; };
    for (size_t first = 0; first < cells_.size();) {
      size_t last = first + 1;
      while (last < cells_.size() && cells_[last].cell == cells_[first].cell) ++last;
      pairsIn(slotAt, first, last, static_cast<int32_t>(static_cast<uint32_t>(cells_[first].cell >> 32)),
              static_cast<int32_t>(static_cast<uint32_t>(cells_[first].cell)));
      first = last;
    }
  }
  // Colliders too large for the grid meet every other collider.
  for (size_t k = 0; k < oversized_.size(); ++k)
    for (uint32_t i = 0; i < entries_.size(); ++i) {
      if (!entries_[i].collider || i == oversized_[k]) continue;
      const bool alsoOversized = std::find(oversized_.begin(), oversized_.end(), i) != oversized_.end();
      if (alsoOversized && i < oversized_[k]) continue;  // that pair is met from the other side
      consider(oversized_[k], i);
    }
  std::sort(next_.begin(), next_.end());

  // Compare with the contacts of the last step.
  exits_.clear();
  enters_.clear();
  size_t i = 0, j = 0;
  while (i < contacts_.size() || j < next_.size()) {
    if (j == next_.size() || (i < contacts_.size() && contacts_[i].key < next_[j].key)) {
      exits_.push_back(contacts_[i++]);
    } else if (i == contacts_.size() || next_[j].key < contacts_[i].key) {
      enters_.push_back(next_[j++]);
    } else {
      if (contacts_[i].kind != next_[j].kind) {
        exits_.push_back(contacts_[i]);
        enters_.push_back(next_[j]);
      }
      ++i;
      ++j;
    }
  }
  contacts_.swap(next_);
  if (exits_.empty() && enters_.empty()) return;

  // Raised from index loops: a handler may end contacts (EndContactsOf marks them done).
  for (size_t k = 0; k < exits_.size(); ++k) {
    const Contact c = exits_[k];
    if (!c.a) continue;
    exits_[k].a = exits_[k].b = nullptr;
    Raise(c, false);
  }
  for (size_t k = 0; k < enters_.size(); ++k) {
    const Contact c = enters_[k];
    if (!c.a) continue;
    enters_[k].a = enters_[k].b = nullptr;
    Raise(c, true);
  }
  exits_.clear();
  enters_.clear();
}

namespace {
// Calls `call` on every active and enabled component of `object`, stopping if it goes away.
template <typename F>
void ForEachLive(Engine& engine, SceneObject& object, std::string_view what, F&& call) {
  Ref<SceneObject> guard(&object);
  // The component count is read again on each pass, since a handler may add or remove components.
  for (size_t i = 0; guard && i < object.Components().size(); ++i) {
    Component* c = object.Components()[i].get();
    if (c->IsActiveAndEnabled()) engine.Guard(c, what, [&] { call(*c); });
  }
}
}  // namespace

// Tells each side about the other, a first. The second side hears only if both colliders survived
// the handlers of the first.
void PhysicsWorld::Raise(const Contact& contact, bool enter) {
  Ref<Collider> a(contact.a), b(contact.b);
  auto side = [&](Collider& self, Collider& other) {
    SceneObject& object = self.Owner();
    Rigidbody* body = self.AttachedRigidbody();
    // Left null when the body sits on the collider's own object, so those components are not
    // called twice.
    SceneObject* bodyObject = body && &body->Owner() != &object ? &body->Owner() : nullptr;
    Ref<SceneObject> bodyGuard(bodyObject);
    Ref<Collider> otherGuard(&other);
    if (contact.kind == ContactKind::Trigger) {
      const char* what = enter ? "OnTriggerEnter" : "OnTriggerExit";
      auto call = [&](Component& c) {
        // An earlier handler in this round may have destroyed the other collider, so this is
        // checked before each call.
        if (!otherGuard) return;
        if (enter) c.OnTriggerEnter(other);
        else c.OnTriggerExit(other);
      };
      ForEachLive(engine_, object, what, call);
      if (bodyGuard) ForEachLive(engine_, *bodyGuard, what, call);
    } else {
      const char* what = enter ? "OnCollisionEnter" : "OnCollisionExit";
      Collision collision{&other, other.AttachedRigidbody(), &self};
      auto call = [&](Component& c) {
        if (!otherGuard) return;
        if (enter) c.OnCollisionEnter(collision);
        else c.OnCollisionExit(collision);
      };
      ForEachLive(engine_, object, what, call);
      if (bodyGuard) ForEachLive(engine_, *bodyGuard, what, call);
    }
  };
  if (a && b) side(*a, *b);
  if (a && b) side(*b, *a);
}

// ---------------------------------------------------------------------------
// Queries

bool PhysicsWorld::Accepts(const Collider& c, int layerMask, QueryTriggerInteraction triggers) const {
  const int layer = c.Owner().Layer();
  // The range test comes first because the shift must stay below 32. A mask of 5 accepts layers 0
  // and 2; -1 accepts all 32.
  if (layer < 0 || layer > 31 || ((static_cast<uint32_t>(layerMask) >> layer) & 1u) == 0) return false;
  if (c.isTrigger) {
    if (triggers == QueryTriggerInteraction::Ignore) return false;
    if (triggers == QueryTriggerInteraction::UseGlobal && !queriesHitTriggers) return false;
  }
  return true;
}

namespace {
Vector3 Inverse(const Vector3& d) {
  // A zero component becomes a huge but finite value with its sign kept. Multiplied by a zero
  // offset it gives 0, where a true infinity would give NaN.
  auto inv = [](float v) { return v == 0 ? (std::signbit(v) ? -PhysicsWorld::kInfinity : PhysicsWorld::kInfinity) : 1 / v; };
  return {inv(d.x), inv(d.y), inv(d.z)};
}
}  // namespace

bool PhysicsWorld::RaycastGrid(const Ray& ray, const Vector3& d, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers, RaycastHit& hit, bool& found) const {
  BuildGrid();
  if (!gridDense_) return false;
  if (rayMarks_.size() < entries_.size()) rayMarks_.resize(entries_.size(), 0);
  if (++rayMark_ == 0) {
    std::fill(rayMarks_.begin(), rayMarks_.end(), 0u);
    rayMark_ = 1;
  }
  const Vector3 inv = Inverse(d);
  float best = maxDistance;
  uint32_t bestSlot = 0;
  // The same answer as a walk over every collider in slot order: the nearest hit, and of hits
  // at the same distance the last in slot order.
  auto test = [&](uint32_t slot) {
    if (rayMarks_[slot] == rayMark_) return;
    rayMarks_[slot] = rayMark_;
    Collider* c = entries_[slot].collider;
    if (!c || !geom::RayBounds(cache_[slot].bounds, ray.origin, inv, best) || !Accepts(*c, layerMask, triggers)) return;
    float t;
    Vector3 normal;
    if (!geom::RayHit(cache_[slot].shape, ray.origin, d, best, t, normal)) return;
    if (found && t == best && slot < bestSlot) return;
    best = t;
    bestSlot = slot;
    found = true;
    hit = {ray.origin + d * t, normal, t, c, nullptr};
  };
  for (const uint32_t slot : oversized_) test(slot);
  if (gridW_ <= 0 || gridH_ <= 0) return true;

  // The ray's part over the grid, in distance along it.
  const double cell = gridCell_;
  const double lo[2] = {gridX0_ * cell, gridZ0_ * cell};
  const double hi[2] = {(static_cast<double>(gridX0_) + gridW_) * cell, (static_cast<double>(gridZ0_) + gridH_) * cell};
  const double o[2] = {ray.origin.x, ray.origin.z};
  const double dir[2] = {d.x, d.z};
  double enter = 0, exit = maxDistance;
  for (int a = 0; a < 2; ++a) {
    if (dir[a] == 0) {
      if (o[a] < lo[a] || o[a] > hi[a]) return true;
      continue;
    }
    double t0 = (lo[a] - o[a]) / dir[a], t1 = (hi[a] - o[a]) / dir[a];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
  }
  if (enter > exit) return true;
  // Cell by cell along the ray (a walk over the grid's lines), until the next cell begins
  // beyond the nearest hit so far.
  int32_t cell2[2];
  int32_t step[2];
  double next[2], delta[2];
  const int32_t first[2] = {gridX0_, gridZ0_};
  const int32_t count[2] = {gridW_, gridH_};
  for (int a = 0; a < 2; ++a) {
    const double at = o[a] + dir[a] * enter;
    cell2[a] = std::clamp(static_cast<int32_t>(std::floor(at / cell)), first[a], first[a] + count[a] - 1);
    if (dir[a] > 0) {
      step[a] = 1;
      next[a] = ((cell2[a] + 1) * cell - o[a]) / dir[a];
      delta[a] = cell / dir[a];
    } else if (dir[a] < 0) {
      step[a] = -1;
      next[a] = (cell2[a] * cell - o[a]) / dir[a];
      delta[a] = -cell / dir[a];
    } else {
      step[a] = 0;
      next[a] = std::numeric_limits<double>::infinity();
      delta[a] = 0;
    }
  }
  for (;;) {
    const size_t k = static_cast<size_t>(cell2[0] - gridX0_) * static_cast<size_t>(gridH_) +
                     static_cast<size_t>(cell2[1] - gridZ0_);
    for (uint32_t e = cellStart_[k]; e < cellStart_[k + 1]; ++e) test(cellSlots_[e]);
    const int a = next[0] < next[1] ? 0 : 1;
    const double entry = next[a];
    if (entry > best || entry > exit) break;
    cell2[a] += step[a];
    if (cell2[a] < first[a] || cell2[a] >= first[a] + count[a]) break;
    next[a] += delta[a];
  }
  return true;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) const {
  const Vector3 d = ray.direction.Normalized();
  if (d == Vector3::zero || !(maxDistance >= 0)) return false;
  bool found = false;
  if (RaycastGrid(ray, d, maxDistance, layerMask, triggers, hit, found)) {
    if (found) hit.rigidbody = hit.collider->AttachedRigidbody();
    return found;
  }
  const Vector3 inv = Inverse(d);
  float best = maxDistance;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Collider* c = entries_[i].collider;
    if (!c || !geom::RayBounds(cache_[i].bounds, ray.origin, inv, best) || !Accepts(*c, layerMask, triggers)) continue;
    float t;
    Vector3 normal;
    if (!geom::RayHit(cache_[i].shape, ray.origin, d, best, t, normal)) continue;
    best = t;
    found = true;
    hit = {ray.origin + d * t, normal, t, c, nullptr};
  }
  if (found) hit.rigidbody = hit.collider->AttachedRigidbody();
  return found;
}

int PhysicsWorld::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                                  QueryTriggerInteraction triggers) const {
  const Vector3 d = ray.direction.Normalized();
  if (d == Vector3::zero || !(maxDistance >= 0) || results.empty()) return 0;
  RefreshShapes();
  const Vector3 inv = Inverse(d);
  size_t count = 0;
  // Stops once the span is full. Hits come in slot order, so a full span need not contain the
  // nearest one.
  for (size_t i = 0; i < entries_.size() && count < results.size(); ++i) {
    Collider* c = entries_[i].collider;
    if (!c || !geom::RayBounds(cache_[i].bounds, ray.origin, inv, maxDistance) || !Accepts(*c, layerMask, triggers))
      continue;
    float t;
    Vector3 normal;
    if (!geom::RayHit(cache_[i].shape, ray.origin, d, maxDistance, t, normal)) continue;
    results[count++] = {ray.origin + d * t, normal, t, c, c->AttachedRigidbody()};
  }
  return static_cast<int>(count);
}

namespace {
// Sweeps the capsule core [p1, p2] (radius r) along unit `d` against one shape by
// conservative advancement: moving by the current gap can never pass through the shape.
bool SweepCapsule(const WorldShape& shape, const Vector3& p1, const Vector3& p2, float r, const Vector3& d,
                  float maxDistance, float& distance, Vector3& point, Vector3& normal) {
  // Advancing by the gap may approach the surface without quite reaching it, so a gap this small
  // counts as contact.
  constexpr float kTouch = 1e-4f;
  float t = 0;
  for (int iteration = 0; iteration < 64; ++iteration) {
    Vector3 onShape, onSegment;
    // With radius 0.5 and the core 3 away head-on, the gap is 2.5; one advance of 2.5 brings it to
    // 0 and the hit is at distance 2.5.
    const float gap = geom::SegmentDistance(shape, p1 + d * t, p2 + d * t, onShape, onSegment) - r;
    if (gap <= kTouch) {
      distance = t;
      // At the start the core may already be inside the shape, where the nearest points give no
      // usable direction, so fixed values are reported.
      if (t == 0) {
        point = p1;
        normal = -d;
      } else {
        point = onShape;
        normal = (onSegment - onShape).Normalized();
        if (normal == Vector3::zero) normal = -d;
      }
      return true;
    }
    // Moving away from the nearest point: the gap only grows from here.
    if (Vector3::Dot(onShape - onSegment, d) <= 0) return false;
    t += gap;
    if (t > maxDistance) return false;
  }
  // Still not touching after 64 advances counts as a miss.
  return false;
}
}  // namespace

bool PhysicsWorld::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                               RaycastHit& hit, float maxDistance, int layerMask,
                               QueryTriggerInteraction triggers) const {
  const Vector3 d = direction.Normalized();
  if (d == Vector3::zero || !(maxDistance >= 0)) return false;
  RefreshShapes();
  bool found = false;
  float best = maxDistance;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Collider* c = entries_[i].collider;
    if (!c || !Accepts(*c, layerMask, triggers)) continue;
    // Cull by the ray of the core's midpoint against the bounds grown by the capsule.
    Bounds grown = cache_[i].bounds;
    const Vector3 half = (point2 - point1) * 0.5f;
    // Growing the box lets one ray stand for the whole capsule: a core of half length 1 along y
    // with radius 0.5 adds (0.5, 1.5, 0.5). It is a copy, so the cached bounds stay as they are.
    grown.extents += Vector3{std::fabs(half.x) + radius, std::fabs(half.y) + radius, std::fabs(half.z) + radius};
    if (!geom::RayBounds(grown, point1 + half, Inverse(d), best)) continue;
    float t;
    Vector3 p, n;
    if (!SweepCapsule(cache_[i].shape, point1, point2, radius, d, best, t, p, n)) continue;
    // Later sweeps are limited to this distance, so the last hit stored is the nearest.
    best = t;
    found = true;
    hit = {p, n, t, c, nullptr};
  }
  if (found) hit.rigidbody = hit.collider->AttachedRigidbody();
  return found;
}

int PhysicsWorld::CapsuleCastNonAlloc(const Vector3& point1, const Vector3& point2, float radius,
                                      const Vector3& direction, std::span<RaycastHit> results, float maxDistance,
                                      int layerMask, QueryTriggerInteraction triggers) const {
  const Vector3 d = direction.Normalized();
  if (d == Vector3::zero || !(maxDistance >= 0) || results.empty()) return 0;
  RefreshShapes();
  size_t count = 0;
  const Vector3 half = (point2 - point1) * 0.5f;
  const Vector3 inv = Inverse(d);
  // Each sweep keeps the full maxDistance, since hits do not compete; filling the span ends the
  // search.
  for (size_t i = 0; i < entries_.size() && count < results.size(); ++i) {
    Collider* c = entries_[i].collider;
    if (!c || !Accepts(*c, layerMask, triggers)) continue;
    Bounds grown = cache_[i].bounds;
    grown.extents += Vector3{std::fabs(half.x) + radius, std::fabs(half.y) + radius, std::fabs(half.z) + radius};
    if (!geom::RayBounds(grown, point1 + half, inv, maxDistance)) continue;
    float t;
    Vector3 p, n;
    if (!SweepCapsule(cache_[i].shape, point1, point2, radius, d, maxDistance, t, p, n)) continue;
    results[count++] = {p, n, t, c, c->AttachedRigidbody()};
  }
  return static_cast<int>(count);
}

int PhysicsWorld::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                        int layerMask, QueryTriggerInteraction triggers) const {
  RefreshShapes();
  // The query sphere becomes a shape of its own, so it goes through the same overlap test as
  // contacts, and touching counts here too.
  WorldShape sphere;
  sphere.type = WorldShape::Type::Sphere;
  sphere.center = position;
  sphere.radius = radius;
  const Bounds b = geom::BoundsOf(sphere);
  size_t count = 0;
  for (size_t i = 0; i < entries_.size() && count < results.size(); ++i) {
    Collider* c = entries_[i].collider;
    if (!c || !cache_[i].bounds.Intersects(b) || !Accepts(*c, layerMask, triggers)) continue;
    if (geom::Overlap(sphere, cache_[i].shape)) results[count++] = c;
  }
  return static_cast<int>(count);
}

}  // namespace yg
