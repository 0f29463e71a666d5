#pragma once
// StringTextMesh: a label showing a prefix and a string value.

#include <string>
#include <string_view>

#include "presentation/variable_text_mesh.h"

namespace yg {

template <typename T>
class KindBuilder;

class StringTextMesh : public VariableTextMesh<std::string> {
 public:
  static constexpr std::string_view kKindName = "StringTextMesh";
  static void Describe(KindBuilder<StringTextMesh>& k);
};

}  // namespace yg
