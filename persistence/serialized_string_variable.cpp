/*
 * Carries a string shared value to and from JSON text holding one member, "value".
 */
#include "persistence/serialized_string_variable.h"

#include <stdexcept>

#include "persistence/serialized_json.h"

namespace yg {

SerializedStringVariable SerializedStringVariable::FromJson(const std::string& text) {
  const serialized::Json j = serialized::ParseObject(text);
  SerializedStringVariable out;
  const auto it = j.find("value");
  // A missing member clears hasValue, so Overwrite then leaves the target's string alone instead
  // of setting it to an empty one.
  out.hasValue = it != j.end();
  if (!out.hasValue) return out;
  if (!it->is_string()) throw std::runtime_error("\"value\": expected a string");
  out.value = it->get<std::string>();
  return out;
}

std::string SerializedStringVariable::ToJson() const { return serialized::Dump(serialized::Json{{"value", value}}); }

}  // namespace yg
