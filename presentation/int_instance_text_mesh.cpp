/*
 * Writes an instance's int into a label as plain decimal. The subscription lives from enable to
 * disable, and the first run draws the value present at that time. Both paths end in UpdateUI,
 * which can also be wired by name.
 */
#include "presentation/int_instance_text_mesh.h"

#include <fmt/format.h>

#include "platform/reflect.h"
#include "platform/ui/text.h"

namespace yg {

void IntInstanceTextMesh::OnEnabled() {
  if (SharedValueInstance<int>* i = instance.Get())
    state_->subscription.Subscribe(&i->OnChanged(), [this](const int& v) { UpdateUI(v); });
}

void IntInstanceTextMesh::OnDisabled() { state_->subscription.Unsubscribe(); }

void IntInstanceTextMesh::OnFirstRun() {
  if (SharedValueInstance<int>* i = instance.Get()) UpdateUI(i->Value());
}

void IntInstanceTextMesh::UpdateUI(int value) {
  Text* label = textMesh.Get();
  if (!label) return;
  state_->buffer.clear();
  fmt::format_to(std::back_inserter(state_->buffer), "{}", value);
  // Comparing first avoids setting the label again to identical text; the kept buffer spares an
  // allocation on most updates.
  if (label->GetText() != state_->buffer) label->SetText(state_->buffer);
}

void IntInstanceTextMesh::RemapReferences(const ReferenceMap& map) {
  map.Remap(textMesh);
  map.Remap(instance);
}

void IntInstanceTextMesh::Describe(KindBuilder<IntInstanceTextMesh>& k) {
  k.Field("textMesh", &IntInstanceTextMesh::textMesh);
  k.Field("instance", &IntInstanceTextMesh::instance);
  k.Op("UpdateUI", &IntInstanceTextMesh::UpdateUI);
}

}  // namespace yg
