#pragma once
// VariableTextMesh<T>: a label showing `pre` followed by a value, refreshed by an event and
// filled with the variable's current value when it first runs. Kinds: IntTextMesh,
// FloatTextMesh (the platform's short float form), StringTextMesh.

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/shared_value.h"
#include "platform/ui/text.h"
#include "presentation/value_event.h"

namespace yg {

template <typename T>
class VariableTextMesh : public Component {
 public:
  Ref<Text> textMesh;
  std::string pre;
  // A SharedEvent<T>, or a shared value or instance of T whose changed event is followed.
  Ref<Object> event;
  Ref<SharedValue<T>> variable;

  void UpdateUI(const T& value) {
    Text* label = textMesh.Get();
    if (!label) return;
    buffer_->clear();
    buffer_->append(pre);
    if constexpr (std::is_same_v<T, std::string>) buffer_->append(value);
    else fmt::format_to(std::back_inserter(*buffer_), "{}", value);
    if (label->GetText() != *buffer_) label->SetText(*buffer_);
  }

  void OnCreated() override {
    subscription_->Subscribe(ResolveValueEvent<T>(event.Get()), [this](const T& v) { UpdateUI(v); });
  }
  void OnFirstRun() override {
    if (SharedValue<T>* v = variable.Get()) UpdateUI(v->Value());
  }
  void OnDestroyed() override { subscription_->Unsubscribe(); }
  void RemapReferences(const ReferenceMap& map) override { map.Remap(textMesh); }

  template <typename K>
  static void DescribeFields(K& k) {
    k.Field("textMesh", &VariableTextMesh::textMesh);
    k.Field("pre", &VariableTextMesh::pre);
    k.Field("event", &VariableTextMesh::event);
    k.Field("variable", &VariableTextMesh::variable);
  }

 private:
  RunState<EventSubscription<T>> subscription_;
  RunState<std::string> buffer_;
};

}  // namespace yg
