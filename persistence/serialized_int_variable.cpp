/*
 * Takes a single int to JSON and back. A missing "value" is no error: hasValue turns false and
 * Overwrite leaves the shared value alone, whereas a wrong type or size throws.
 */
#include "persistence/serialized_int_variable.h"

#include <limits>
#include <stdexcept>

#include "persistence/serialized_json.h"

namespace yg {

SerializedIntVariable SerializedIntVariable::FromJson(const std::string& text) {
  const serialized::Json j = serialized::ParseObject(text);
  SerializedIntVariable out;
  const auto it = j.find("value");
  out.hasValue = it != j.end();
  if (!out.hasValue) return out;
  // Unsigned numbers are tested apart, since 18446744073709551615 read as signed would become -1
  // and pass. 2147483648 is refused, and so is 3.0.
  const bool fits = it->is_number_integer() &&
                    (it->is_number_unsigned() ? it->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                                              : it->get<int64_t>() >= std::numeric_limits<int>::min() &&
                                                    it->get<int64_t>() <= std::numeric_limits<int>::max());
  if (!fits) throw std::runtime_error("\"value\": expected a 32-bit integer");
  out.value = it->get<int>();
  return out;
}

std::string SerializedIntVariable::ToJson() const { return serialized::Dump(serialized::Json{{"value", value}}); }

}  // namespace yg
