/*
 * Supplies the shared part of every area: the completion handlers and the active flag.
 */
#include "levels/path_area.h"

#include "platform/reflect.h"

namespace yg {

// Although pure virtual, the destructor needs a body because derived destructors call it.
PathArea::~PathArea() = default;

CallbackId PathArea::SubscribeOnCompleted(std::function<void(int)> handler) {
  return onCompleted_.Add(std::move(handler));
}

bool PathArea::UnsubscribeOnCompleted(CallbackId id) { return onCompleted_.Remove(id); }

void PathArea::Enter() { active_ = true; }

void PathArea::Exit() { active_ = false; }

void PathArea::Describe(KindBuilder<PathArea>& k) {
  k.Op("Enter", &PathArea::Enter);
  k.Op("Exit", &PathArea::Exit);
}

}  // namespace yg
