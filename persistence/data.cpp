/*
 * Holds typed save values and converts them to and from JSON objects with a single "value" member.
 * Data::Make picks the class from a kind name, after which the content is filled either by
 * SetValue from a SaveValue or by FromJson. The two report failure differently: SetValue throws
 * InvalidCastError, while FromJson returns a message, empty on success. A failed call leaves the
 * old value in place.
 */
#include "persistence/data.h"

#include <cmath>
#include <limits>

namespace yg {

namespace {

using Json = nlohmann::ordered_json;

// Floats that JSON numbers cannot hold travel as these strings.
Json FloatJson(float f) {
  // JSON has no notation for NaN or the infinities; ReadFloat must accept exactly the strings
  // written here.
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  return f;
}

bool ReadFloat(const Json& j, float& out) {
  if (j.is_number()) {
    const double d = j.get<double>();
    // Refuses a finite number too large for a float, such as 1e39 against a maximum of about
    // 3.4e38; converting it would be undefined behaviour.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
  }
  if (j == "NaN") out = std::numeric_limits<float>::quiet_NaN();
  else if (j == "Infinity") out = std::numeric_limits<float>::infinity();
  else if (j == "-Infinity") out = -std::numeric_limits<float>::infinity();
  else return false;
  return true;
}

// The "value" member of a value's content, or nullptr.
const Json* ValueMember(const Json& j) {
  // `find` applies to objects, so other JSON is turned away first; callers then treat it like a
  // missing member.
  if (!j.is_object()) return nullptr;
  const auto it = j.find("value");
  return it == j.end() ? nullptr : &*it;
}

template <size_t N>
std::string ReadFloats(const Json& j, std::array<float, N>& out) {
  const Json* v = ValueMember(j);
  if (!v || !v->is_array() || v->size() != N) return "expected {\"value\": an array of " + std::to_string(N) + " numbers}";
  // Reads into a temporary so that a bad element leaves `out` whole: for N = 2, [1, "x"] fails at
  // the second element and the 1 is dropped.
  std::array<float, N> read{};
  for (size_t i = 0; i < N; ++i)
    if (!ReadFloat((*v)[i], read[i])) return "expected {\"value\": an array of " + std::to_string(N) + " numbers}";
  out = read;
  return {};
}

template <size_t N>
Json FloatsJson(const std::array<float, N>& values) {
  Json out = Json::array();
  for (float f : values) out.push_back(FloatJson(f));
  return Json{{"value", std::move(out)}};
}

template <size_t N>
void SetFloats(const SaveValue& v, std::array<float, N>& out) {
  const auto* floats = std::get_if<std::vector<float>>(&v);
  // The count must match exactly; a vector of three floats is refused for a two-float value, not
  // cut short.
  if (!floats || floats->size() != N) throw InvalidCastError();
  for (size_t i = 0; i < N; ++i) out[i] = (*floats)[i];
}

template <typename T>
const T& Expect(const SaveValue& v) {
  // The held type must be T itself, with no numeric conversion: an int given to FloatData throws.
  const T* typed = std::get_if<T>(&v);
  if (!typed) throw InvalidCastError();
  return *typed;
}

}  // namespace

// Names are matched exactly, including case. An unknown name gives nullptr, which the caller must
// check before use.
std::unique_ptr<Data> Data::Make(std::string_view kind) {
  if (kind == "IntData") return std::make_unique<IntData>();
  if (kind == "FloatData") return std::make_unique<FloatData>();
  if (kind == "StringData") return std::make_unique<StringData>();
  if (kind == "BoolData") return std::make_unique<BoolData>();
  if (kind == "Vector2Data") return std::make_unique<Vector2Data>();
  if (kind == "Vector3Data") return std::make_unique<Vector3Data>();
  return nullptr;
}

void IntData::SetValue(const SaveValue& v) { value = Expect<int>(v); }
Json IntData::ToJson() const { return Json{{"value", value}}; }
std::string IntData::FromJson(const Json& j) {
  const Json* v = ValueMember(j);
  // A number written as 5.0 is a float to the JSON library and is refused here.
  if (!v || !v->is_number_integer()) return "expected {\"value\": an integer}";
  // Unsigned values are compared as unsigned: 18446744073709551615 read as int64_t would become -1
  // and pass the range test. 3000000000 is refused by the first branch, -3000000000 by the second.
  if (v->is_number_unsigned() ? v->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                              : (v->get<int64_t>() < std::numeric_limits<int>::min() ||
                                 v->get<int64_t>() > std::numeric_limits<int>::max()))
    return "the integer is out of the 32-bit range";
  value = v->get<int>();
  return {};
}

void FloatData::SetValue(const SaveValue& v) { value = Expect<float>(v); }
Json FloatData::ToJson() const { return Json{{"value", FloatJson(value)}}; }
std::string FloatData::FromJson(const Json& j) {
  const Json* v = ValueMember(j);
  float f = 0;
  // ReadFloat also accepts integers and the three special strings, so {"value": 3} loads as 3.0.
  if (!v || !ReadFloat(*v, f)) return "expected {\"value\": a number}";
  value = f;
  return {};
}

void StringData::SetValue(const SaveValue& v) { value = Expect<std::string>(v); }
Json StringData::ToJson() const { return Json{{"value", value}}; }
std::string StringData::FromJson(const Json& j) {
  const Json* v = ValueMember(j);
  if (!v || !v->is_string()) return "expected {\"value\": a string}";
  value = v->get<std::string>();
  return {};
}

void BoolData::SetValue(const SaveValue& v) { value = Expect<bool>(v); }
Json BoolData::ToJson() const { return Json{{"value", value}}; }
std::string BoolData::FromJson(const Json& j) {
  const Json* v = ValueMember(j);
  // Only true and false are accepted; the numbers 0 and 1 are refused.
  if (!v || !v->is_boolean()) return "expected {\"value\": true or false}";
  value = v->get<bool>();
  return {};
}

void Vector2Data::SetValue(const SaveValue& v) { SetFloats(v, value); }
Json Vector2Data::ToJson() const { return FloatsJson(value); }
std::string Vector2Data::FromJson(const Json& j) { return ReadFloats(j, value); }

void Vector3Data::SetValue(const SaveValue& v) { SetFloats(v, value); }
Json Vector3Data::ToJson() const { return FloatsJson(value); }
std::string Vector3Data::FromJson(const Json& j) { return ReadFloats(j, value); }

}  // namespace yg
