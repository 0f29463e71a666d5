#pragma once
// MonoDatabase: a scene component whose records fill one lookup shared by its whole kind.

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/i_identifier.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/log/logger.h"

namespace yg {

// Every MonoDatabase<K, T> of the process shares one lookup. The first component of the kind to
// be created fills it from its `database`; the others add nothing, and the lookup outlives
// them all until InitializeOnLoad() empties it. A repeated ID in the filling array throws
// std::runtime_error naming the key (the lookup keeps the records before it). Concrete kinds
// declare kKindName.
template <typename K, typename T>
  requires IdentifiedRecord<K, T>
class MonoDatabase : public Component {
 public:
  using Entry = typename DatabaseEntry<T>::Type;

  // The authored records (Ref<T> for data asset records); missing asset records are skipped.
  std::vector<Entry> database;

  const std::vector<Entry>& Datas() const { return database; }

  // The record under `id` in the shared lookup; nullptr and the warning
  // "Database ID doesnt exist: <id>" (no context object) when there is none.
  static T* GetData(const K& id) {
    Shared& shared = State();
    if (auto it = shared.lookup.find(id); it != shared.lookup.end()) return DatabaseEntry<T>::Get(it->second);
    Warn("Database ID doesnt exist: " + detail::KeyText(id));
    return nullptr;
  }
  // Whether the shared lookup has been filled.
  static bool Initialized() { return State().initialized; }
  // Empties the shared lookup and clears the mark, so the next component created fills it again.
  static void InitializeOnLoad() {
    State().lookup.clear();
    State().initialized = false;
  }

  // Fills the shared lookup from this component's records unless it is already filled.
  virtual void Initialize() {
    Shared& shared = State();
    if (shared.initialized) return;
    shared.initialized = true;
    shared.lookup.clear();
    for (Entry& entry : database) {
      T* record = DatabaseEntry<T>::Get(entry);
      if (!record) continue;
      K id = record->ID();
      if (shared.lookup.contains(id))
        throw std::runtime_error(std::string(KindName()) + " is trying to add existing key: " + detail::KeyText(id));
      shared.lookup.emplace(std::move(id), entry);
    }
  }

  // The kind's shared lookup. A server that runs several engines in turn on one thread swaps
  // each engine's own in around its frames (std::swap moves it: no copy, no allocation).
  struct Shared {
    std::unordered_map<K, Entry> lookup;  // records copied out of the filling component
    bool initialized = false;
    std::vector<Ref<Component>> live;  // components of the kind created so far, to log through
  };
  static Shared& SharedState() { return State(); }

  // Concrete kinds that override this call it first.
  void OnCreated() override {
    auto& live = State().live;
    std::erase_if(live, [](const Ref<Component>& c) { return !c; });
    live.emplace_back(this);
    Initialize();
  }

 private:
  static Shared& State() {
    static thread_local Shared shared;
    return shared;
  }
  // Warnings go to the log of an engine that still holds a component of the kind (standard
  // error when there is none).
  static void Warn(const std::string& message) {
    auto& live = State().live;
    std::erase_if(live, [](const Ref<Component>& c) { return !c; });
    if (!live.empty()) live.front()->GetEngine().Log().Warning(message);
    else StderrSink().Write({LogLevel::Warning, message, {}});
  }
};

}  // namespace yg
