/*
 * Polls the key each frame with three independent checks, so one frame can raise more than one
 * signal.
 */
#include "combat/input_key_code.h"

#include "platform/engine/engine.h"
#include "platform/input/input.h"

namespace yg {

void InputKeyCode::OnFrame() {
  const Input& in = GetEngine().GetInput();
  if (in.GetKeyDown(keyCode)) onKeyDown.Invoke();
  if (in.GetKey(keyCode)) onKey.Invoke();
  if (in.GetKeyUp(keyCode)) onKeyUp.Invoke();
}

}  // namespace yg
