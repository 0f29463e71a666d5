/*
 * Registers the inherited fields and exposes UpdateUI as a call taking a string.
 */
#include "presentation/string_text_mesh.h"

#include "platform/reflect.h"

namespace yg {

void StringTextMesh::Describe(KindBuilder<StringTextMesh>& k) {
  DescribeFields(k);
  k.Call<std::string>("UpdateUI", [](StringTextMesh& t, std::string v) { t.UpdateUI(v); });
}

}  // namespace yg
