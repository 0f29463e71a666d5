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
// an invoke is not called again, even later in the same invoke.
template <typename... Args>
class CallbackList {
 public:
  using Handler = std::function<void(Args...)>;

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
    Scope scope(*this);
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i)
      if (entries_[i].id != 0) entries_[i].handler(args...);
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
  // Keeps entries in place while handlers run and applies changes afterwards.
  struct Scope {
    explicit Scope(CallbackList& list) : list(list) { ++list.depth_; }
    ~Scope() {
      if (--list.depth_ == 0) list.Settle();
    }
    CallbackList& list;
  };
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
};

}  // namespace yg
