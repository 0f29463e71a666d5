#include "combat/character_sword_linker.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void CharacterSwordLinker::SetReference(Character& c) {
  if (reference) GetEngine().Destroy(*reference);
  reference = nullptr;
  const Template* model = c.sword.Get();
  if (!model || !model->Root()) return;
  const SceneObject& root = *model->Root();
  SceneObject& copy = GetEngine().Instantiate(root, parent.Get());
  copy.GetTransform().SetLocalPosition(root.GetTransform().LocalPosition());
  copy.GetTransform().SetLocalRotation(root.GetTransform().LocalRotation());
  reference = &copy;
}

void CharacterSwordLinker::Describe(KindBuilder<CharacterSwordLinker>& k) {
  DescribeLinker(k);
  k.Field("parent", &CharacterSwordLinker::parent);
}

}  // namespace yg
