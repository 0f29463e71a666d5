#include "combat/character_shield_linker.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void CharacterShieldLinker::SetReference(Character& c) {
  if (reference) GetEngine().Destroy(*reference);
  reference = nullptr;
  const Template* model = c.shield.Get();
  if (!model || !model->Root()) return;
  const SceneObject& root = *model->Root();
  SceneObject& copy = GetEngine().Instantiate(root, parent.Get());
  copy.GetTransform().SetLocalPosition(root.GetTransform().LocalPosition());
  copy.GetTransform().SetLocalRotation(root.GetTransform().LocalRotation());
  reference = &copy;
}

void CharacterShieldLinker::Describe(KindBuilder<CharacterShieldLinker>& k) {
  DescribeLinker(k);
  k.Field("parent", &CharacterShieldLinker::parent);
}

}  // namespace yg
