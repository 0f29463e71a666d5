#pragma once
// FloatTextMesh: a label showing a prefix and a float value.

#include <string>
#include <string_view>

#include "presentation/variable_text_mesh.h"

namespace yg {

template <typename T>
class KindBuilder;

class FloatTextMesh : public VariableTextMesh<float> {
 public:
  static constexpr std::string_view kKindName = "FloatTextMesh";
  static void Describe(KindBuilder<FloatTextMesh>& k);
};

}  // namespace yg
