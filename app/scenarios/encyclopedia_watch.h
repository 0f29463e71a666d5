#pragma once
// EncyclopediaWatch: tells each encyclopedia note that opens during a run (the entries of the
// "Encyclopedia" database). The notes open once the game scene has run its first frame (the
// save read) are where it starts from. The first note of an entry whose unlock is announced
// (the shared event "EntryUnlocked", told by the shop autopilot) is not told again.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/reactive/callback_list.h"

namespace yg {
class EncyclopediaEntry;
}  // namespace yg

namespace yg::scenarios {

class EncyclopediaWatch {
 public:
  using Report = std::function<void(const std::string&)>;
  EncyclopediaWatch(Engine& engine, Report report);
  ~EncyclopediaWatch();
  EncyclopediaWatch(const EncyclopediaWatch&) = delete;
  EncyclopediaWatch& operator=(const EncyclopediaWatch&) = delete;

  // Compares each entry's open notes with the last look and reports the new ones.
  void Observe();
  // Takes the notes open now as seen, without telling them (a kept run put back).
  void Resync();
  // Notes reported so far.
  int NotesOpened() const { return opened_; }

 private:
  Engine& engine_;
  Report report_;
  bool started_ = false;
  std::vector<Ref<EncyclopediaEntry>> entries_;
  std::vector<int> open_;
  int opened_ = 0;
  CallbackId unlockSubscription_ = 0;
};

}  // namespace yg::scenarios
