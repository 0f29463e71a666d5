#pragma once
// Helpers of the serialized adapters: numbers and arrays of the JSON texts persistables write.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace yg::serialized {

using Json = nlohmann::ordered_json;

// A float as JSON: a number, or "NaN", "Infinity", "-Infinity".
Json FloatJson(float f);
// Reads `count` floats of member `name` of `j` into `out`; false when absent. Throws
// std::runtime_error naming the member when it is present but not such an array.
bool ReadFloats(const Json& j, std::string_view name, float* out, size_t count);
// Reads an int array member; false when absent; throws when it is not an array of 32-bit integers.
bool ReadInts(const Json& j, std::string_view name, std::vector<int>& out);
// Parses an adapter's text; throws std::runtime_error for malformed JSON or a non-object.
Json ParseObject(const std::string& text);
// Compact JSON text (bad UTF-8 becomes U+FFFD rather than failing the save).
std::string Dump(const Json& j);

}  // namespace yg::serialized
