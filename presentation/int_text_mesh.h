#pragma once
// IntTextMesh: a label showing a prefix and a int value.

#include <string>
#include <string_view>

#include "presentation/variable_text_mesh.h"

namespace yg {

template <typename T>
class KindBuilder;

class IntTextMesh : public VariableTextMesh<int> {
 public:
  static constexpr std::string_view kKindName = "IntTextMesh";
  static void Describe(KindBuilder<IntTextMesh>& k);
};

}  // namespace yg
