#include "presentation/localized_text_mesh.h"

#include "platform/engine/engine.h"
#include "platform/localization/localization.h"
#include "platform/reflect.h"
#include "platform/ui/text.h"

namespace yg {

void LocalizedTextMesh::Refresh() {
  const Localization& texts = GetEngine().Texts();
  *language_ = texts.Language();
  if (Text* label = textMesh.Get()) label->SetText(std::string(texts.Text(key)));
}

void LocalizedTextMesh::OnFrame() {
  if (GetEngine().Texts().Language() != *language_) Refresh();
}

void LocalizedTextMesh::Describe(KindBuilder<LocalizedTextMesh>& k) {
  k.Field("textMesh", &LocalizedTextMesh::textMesh);
  k.Field("key", &LocalizedTextMesh::key);
  k.Op("Refresh", &LocalizedTextMesh::Refresh);
}

}  // namespace yg
