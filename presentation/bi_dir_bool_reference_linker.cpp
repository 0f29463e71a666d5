/*
 * Copies a shared bool into a layout's reverseArrangement, both when the value changes and once at
 * first run. Both paths end in SetReverse, which ignores a repeated value, so applying the same
 * state twice costs nothing.
 */
#include "presentation/bi_dir_bool_reference_linker.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_world.h"

namespace yg {

void BiDirBoolReferenceLinker::OnCreated() {
  if (SharedValue<bool>* v = isReverse.Get())
    subscription_->Subscribe(&v->OnChanged(), [this](const bool& r) { SetReverse(r); }, /*replay=*/true);
}

void BiDirBoolReferenceLinker::OnFirstRun() {
  if (SharedValue<bool>* v = isReverse.Get()) SetReverse(v->Value());
}

void BiDirBoolReferenceLinker::OnDestroyed() { subscription_->Unsubscribe(); }

void BiDirBoolReferenceLinker::SetReverse(bool reverse) {
  HorizontalLayoutGroup* layout = bidirHorizontal.Get();
  // Stopping on an equal value spares the canvases a rebuild.
  if (!layout || layout->reverseArrangement == reverse) return;
  layout->reverseArrangement = reverse;
  // The flag is a plain field, so the canvases above the layout have to be told of the write here.
  GetEngine().Ui().NoteChangeAt(layout->Owner());
}

void BiDirBoolReferenceLinker::Describe(KindBuilder<BiDirBoolReferenceLinker>& k) {
  k.Field("bidirHorizontal", &BiDirBoolReferenceLinker::bidirHorizontal);
  k.Field("isReverse", &BiDirBoolReferenceLinker::isReverse);
}

}  // namespace yg
