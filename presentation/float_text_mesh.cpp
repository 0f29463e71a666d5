/*
 * Registers the fields through DescribeFields and lets wiring call UpdateUI with a float.
 */
#include "presentation/float_text_mesh.h"

#include "platform/reflect.h"

namespace yg {

void FloatTextMesh::Describe(KindBuilder<FloatTextMesh>& k) {
  DescribeFields(k);
  k.Call<float>("UpdateUI", [](FloatTextMesh& t, float v) { t.UpdateUI(v); });
}

}  // namespace yg
