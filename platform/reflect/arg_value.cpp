/*
 * Turns argument kinds into words for messages, and runs one authored connection by handing its
 * operation either the signal's payload or the constant stored in the connection.
 */
#include "platform/reflect/arg_value.h"

#include "platform/reflect/connection.h"
#include "platform/reflect/kind_desc.h"

namespace yg {

std::string_view ToString(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Bool: return "bool";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::String: return "string";
    case ArgKind::Enum: return "enum";
    case ArgKind::Object: return "object";
    case ArgKind::Vector2: return "Vector2";
    case ArgKind::Vector3: return "Vector3";
    case ArgKind::Record: return "record";
  }
  return "unknown";
}

void Invoke(const Connection& connection, const ArgValue& payload) {
  Object* target = connection.target.Get();
  // An empty target or operation makes the call do nothing, so a signal walking its list goes on
  // to the next connection.
  if (!target || !connection.operation) return;
  connection.operation->invoke(*target, connection.passPayload ? payload : connection.constant);
}

}  // namespace yg
