#pragma once
// An ordered list of handlers that may be changed while it is being invoked.

#include <cstdint>
#include <functional>
#include <vector>

namespace yg {

// Identifies one handler of a callback list or event; 0 is never a valid id.
using CallbackId = uint32_t;

// Handlers run synchronously in the order they were added. A handler added
// during an invoke is first called by the next invoke; a handler removed during
// an invoke is not called again, even later in the same invoke. A list moved
// while it is being invoked (the record holding it in a vector that grows)
// carries the invoke along; a list destroyed during an invoke ends it.
template <typename... Args>
class CallbackList {
 public:
  using Handler = std::function<void(Args...)>;

  CallbackList() = default;
  CallbackList(const CallbackList& other) : entries_(other.entries_), added_(other.added_), nextId_(other.nextId_) {
    Settle();
    Compact();
  }
  CallbackList& operator=(const CallbackList& other) {
    if (this != &other) *this = CallbackList(other);
    return *this;
  }
  CallbackList(CallbackList&& other) noexcept { Take(other); }
  CallbackList& operator=(CallbackList&& other) noexcept {
    if (this != &other) {
      EndWalks();
      Take(other);
    }
    return *this;
  }
  ~CallbackList() { EndWalks(); }

  CallbackId Add(Handler handler) {
    const CallbackId id = nextId_++;
    if (depth_ > 0) added_.push_back({id, std::move(handler)});
    else entries_.push_back({id, std::move(handler)});
    return id;
  }

  // Removes the handler; false when no such handler is registered.
  bool Remove(CallbackId id) {
    if (id == 0) return false;
    for (auto& e : entries_)
      if (e.id == id) {
        e.id = 0;
        if (depth_ == 0) Compact();
        else dirty_ = true;
        return true;
      }
    for (auto it = added_.begin(); it != added_.end(); ++it)
      if (it->id == id) {
        added_.erase(it);
        return true;
      }
    return false;
  }

  void Clear() {
    for (auto& e : entries_) e.id = 0;
    added_.clear();
    if (depth_ == 0) entries_.clear();
    else dirty_ = true;
  }

  void Invoke(Args... args) {
    Walk walk{this, walk_};
    walk_ = &walk;
    ++depth_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      CallbackList* list = walk.self;
      if (list == nullptr) return;  // destroyed by a handler
      if (list->entries_[i].id != 0) list->entries_[i].handler(args...);
    }
    CallbackList* list = walk.self;
    if (list == nullptr) return;
    list->walk_ = walk.outer;
    if (--list->depth_ == 0) list->Settle();
  }

  size_t Count() const {
    size_t n = added_.size();
    for (const auto& e : entries_) n += e.id != 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    CallbackId id;
    Handler handler;
  };
  // One invoke in progress: the list it walks (followed through moves, none once destroyed)
  // and the invoke it runs inside of.
  struct Walk {
    CallbackList* self;
    Walk* outer;
  };
  void Take(CallbackList& other) {
    entries_ = std::move(other.entries_);
    added_ = std::move(other.added_);
    nextId_ = other.nextId_;
    depth_ = other.depth_;
    dirty_ = other.dirty_;
    walk_ = other.walk_;
    for (Walk* w = walk_; w != nullptr; w = w->outer) w->self = this;
    other.walk_ = nullptr;
    other.depth_ = 0;
    other.dirty_ = false;
    other.entries_.clear();
    other.added_.clear();
  }
  void EndWalks() {
    for (Walk* w = walk_; w != nullptr; w = w->outer) w->self = nullptr;
    walk_ = nullptr;
    depth_ = 0;
  }
  void Settle() {
    if (dirty_) Compact();
    if (!added_.empty()) {
      for (auto& e : added_) entries_.push_back(std::move(e));
      added_.clear();
    }
  }
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
    dirty_ = false;
  }

  std::vector<Entry> entries_;
  std::vector<Entry> added_;
  CallbackId nextId_ = 1;
  int depth_ = 0;
  bool dirty_ = false;
  Walk* walk_ = nullptr;  // the innermost invoke in progress
};

}  // namespace yg
