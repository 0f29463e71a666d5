/*
 * Parsing, writing and checked array reading shared by the serialized records. The readers return
 * false for an absent member and throw for a malformed one, so a caller can tell "keep the old
 * value" from "bad text". They collect into a local buffer first, which leaves the caller's output
 * untouched on failure.
 */
#include "persistence/serialized_json.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace yg::serialized {

Json FloatJson(float f) {
  // JSON has no number for these values, so they travel as strings that FloatOf turns back.
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  return f;
}

namespace {
bool FloatOf(const Json& v, float& out) {
  if (v.is_number()) {
    const double d = v.get<double>();
    // Checked before narrowing, so 1e39 is refused instead of reaching the float conversion out of
    // range.
    if (std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
  }
  if (v == "NaN") out = std::numeric_limits<float>::quiet_NaN();
  else if (v == "Infinity") out = std::numeric_limits<float>::infinity();
  else if (v == "-Infinity") out = -std::numeric_limits<float>::infinity();
  else return false;
  return true;
}
}  // namespace

bool ReadFloats(const Json& j, std::string_view name, float* out, size_t count) {
  const auto it = j.find(name);
  if (it == j.end()) return false;
  const auto fail = [&] { return std::runtime_error(fmt::format("\"{}\": expected an array of {} numbers", name, count)); };
  if (!it->is_array() || it->size() != count) throw fail();
  // The buffer sets the limit: count must not exceed 8.
  float read[8];
  for (size_t i = 0; i < count; ++i)
    if (!FloatOf((*it)[i], read[i])) throw fail();
  for (size_t i = 0; i < count; ++i) out[i] = read[i];
  return true;
}

bool ReadInts(const Json& j, std::string_view name, std::vector<int>& out) {
  const auto it = j.find(name);
  if (it == j.end()) return false;
  const auto fail = [&] { return std::runtime_error(fmt::format("\"{}\": expected an array of integers", name)); };
  if (!it->is_array()) throw fail();
  std::vector<int> read;
  read.reserve(it->size());
  for (const Json& v : *it) {
    if (!v.is_number_integer()) throw fail();
    // The range is tested in the number's own 64-bit form before narrowing, so 2147483648 throws
    // instead of turning negative.
    if (v.is_number_unsigned() ? v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                               : (v.get<int64_t>() < std::numeric_limits<int>::min() ||
                                  v.get<int64_t>() > std::numeric_limits<int>::max()))
      throw fail();
    read.push_back(v.get<int>());
  }
  out = std::move(read);
  return true;
}

Json ParseObject(const std::string& text) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // Only a parse error carries a byte position; a number such as 1e999 raises a different
    // exception, caught below.
    throw std::runtime_error(fmt::format("malformed JSON at byte {}", e.byte));
  } catch (const Json::exception&) {
    throw std::runtime_error("malformed JSON: a number out of range");
  }
  if (!j.is_object()) throw std::runtime_error("expected a JSON object");
  return j;
}

// Writes compact text; invalid UTF-8 is replaced instead of making the dump throw.
std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace yg::serialized
