/*
 * Keeps vector and float properties in two separate lists, both served by the same pair of search
 * templates. A name may therefore hold a vector and a float at once, and setting one leaves the
 * other alone.
 */
#include "platform/render/material_property_block.h"

namespace yg {

namespace {

template <typename T>
void SetNamed(std::vector<std::pair<std::string, T>>& list, std::string_view name, const T& value) {
  for (auto& [n, v] : list)
    if (n == name) {
      v = value;
      return;
    }
  list.emplace_back(std::string(name), value);
}

// The pointer is good only until the list changes, so the getters copy the value at once.
template <typename T>
const T* FindNamed(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
  for (const auto& [n, v] : list)
    if (n == name) return &v;
  return nullptr;
}

}  // namespace

void MaterialPropertyBlock::SetVector(std::string_view name, const Vector4& value) { SetNamed(vectors_, name, value); }

Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
  const Vector4* v = FindNamed(vectors_, name);
  return v ? *v : Vector4(0, 0, 0, 0);
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) { SetNamed(floats_, name, value); }

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
  const float* v = FindNamed(floats_, name);
  return v ? *v : 0.0f;
}

// Separates a stored zero from a missing property, since the getters return zero for both.
bool MaterialPropertyBlock::Has(std::string_view name) const {
  return FindNamed(vectors_, name) != nullptr || FindNamed(floats_, name) != nullptr;
}

void MaterialPropertyBlock::Clear() {
  vectors_.clear();
  floats_.clear();
}

}  // namespace yg
