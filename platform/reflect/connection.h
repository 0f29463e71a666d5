#pragma once
// Authored connections: a signal wired to an operation of a component or data asset.

#include "platform/reflect/arg_value.h"

namespace yg {

struct OperationDesc;
class ReferenceMap;

struct Connection {
  Ref<Object> target;
  const OperationDesc* operation = nullptr;
  ArgValue constant;         // the argument written in the connection
  bool passPayload = false;  // pass the signal's payload instead of `constant`
};

// Calls the connection's operation with `payload` or its constant; a target that
// is gone is skipped.
void Invoke(const Connection& connection, const ArgValue& payload);

}  // namespace yg
