/*
 * Shows the indexed list entry in a label and passes it to a signal; the signal is raised even
 * when no label is assigned.
 */
#include "presentation/string_list_text_mesh.h"

#include "platform/reflect.h"
#include "platform/ui/text.h"

namespace yg {

void StringListTextMesh::SetText() {
  Text* label = textMesh.Get();
  if (label) label->SetText("");
  const SharedStringList* l = list.Get();
  // The negative test comes before the cast, which would turn -1 into a huge size_t. With 3
  // entries, index 3 stops here and the label stays empty.
  if (!l || index < 0 || static_cast<size_t>(index) >= l->Count()) return;
  const std::string& entry = l->At(static_cast<size_t>(index));
  OnUpdateText.Invoke(entry);
  if (label) label->SetText(entry);
}

void StringListTextMesh::RemapReferences(const ReferenceMap& map) {
  map.Remap(textMesh);
  OnUpdateText.RemapReferences(map);
}

void StringListTextMesh::Describe(KindBuilder<StringListTextMesh>& k) {
  k.Field("textMesh", &StringListTextMesh::textMesh);
  k.Field("index", &StringListTextMesh::index);
  k.Field("list", &StringListTextMesh::list);
  k.Field("OnUpdateText", &StringListTextMesh::OnUpdateText);
  k.Op("SetText", &StringListTextMesh::SetText);
  // Stores the index only; the label changes at the next SetText.
  k.Call<int>("SetIndex", [](StringListTextMesh& t, int i) { t.index = i; });
}

}  // namespace yg
