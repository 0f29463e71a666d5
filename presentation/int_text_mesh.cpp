/*
 * Adds an UpdateUI call taking an int to what DescribeFields registers.
 */
#include "presentation/int_text_mesh.h"

#include "platform/reflect.h"

namespace yg {

void IntTextMesh::Describe(KindBuilder<IntTextMesh>& k) {
  DescribeFields(k);
  k.Call<int>("UpdateUI", [](IntTextMesh& t, int v) { t.UpdateUI(v); });
}

}  // namespace yg
