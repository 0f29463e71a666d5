/*
 * Passes input reports on to the engine by kind and keeps them for the frame.
 */
#include "app/terminal/input_feed.h"

namespace yg::terminal {

void InputFeed::Report(const InputReport& r) {
  switch (r.kind) {
    case InputReport::Kind::Down: input_.PointerDown(r.pointerId, r.position); break;
    case InputReport::Kind::Move: input_.PointerMove(r.pointerId, r.position); break;
    case InputReport::Kind::Up: input_.PointerUp(r.pointerId, r.position); break;
    case InputReport::Kind::Key: input_.TapKey(r.key); break;
    case InputReport::Kind::Screen:
    case InputReport::Kind::Hidden: break;
  }
  // Screen and Hidden make no input call above but are still kept here.
  frame_.push_back(r);
}

}  // namespace yg::terminal
