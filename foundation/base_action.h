#pragma once
// BaseAction: the base of components that perform one authored action.

#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

// A component that performs one authored action when Act() is called, by wiring, by a
// timer or by another action. Act() runs at once; any delay belongs to the caller.
class BaseAction : public Component {
 public:
  virtual void Act() = 0;

  // Describes the Act operation that every action kind offers to wiring.
  static void Describe(KindBuilder<BaseAction>& k);
};

}  // namespace yg
