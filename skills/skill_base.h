#pragma once
// SkillBase: an authored skill that knows how to act on one target.

#include <string>
#include <string_view>

#include "foundation/i_identifier.h"
#include "platform/content/template.h"
#include "platform/engine/data_asset.h"
#include "platform/engine/scene_object.h"
#include "platform/math.h"
#include "platform/reactive/shared_value.h"
#include "skills/skill_affected.h"

namespace yg {

template <typename T>
class KindBuilder;
class EncyclopediaEntry;

// A skill asset is shared by every slot that equips it, so the run-time state of its lasting
// effects (timers, marked targets) is global to the skill. Concrete skills implement Affect.
class SkillBase : public DataAsset, public IIdentifier<std::string> {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "SkillBase"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<SkillBase>& k);

  // The skill ID, its key in the skill database.
  std::string id;
  // Sprite names of the full icon and of the skill button's icon.
  std::string icon;
  std::string croppedIcon;
  // Localization keys of the name and the description.
  std::string skillName;
  std::string description;
  // The tag a target must carry for the skill to touch it.
  Ref<SharedConstant<std::string>> affectedTag;
  // Length of the recharge in the units SkillSlot.Tick advances; 0: no recharge.
  float reloadTime = 0.0f;
  // The visual effect Affect spawns, and its placement offset.
  Ref<Template> effect;
  Vector3 offset = Vector3::zero;
  // The skill's encyclopedia entry; may be none.
  Ref<EncyclopediaEntry> encyclopediaEntry;

  // `id`, or the asset id when `id` is empty.
  std::string ID() const override { return id.empty() ? Name() : id; }
  const std::string& Icon() const { return icon; }
  const std::string& CroppedIcon() const { return croppedIcon; }
  // The name and the description in the current language ("WIP" for an empty key or "[]").
  std::string SkillName() const;
  std::string Description() const;

  // False for none; true for this very asset or a skill with the same ID.
  virtual bool Equals(const SkillBase* other) const;
  // Acts on `target` when it concerns the skill.
  virtual void Affect(SkillAffected& target) = 0;
  // Back to the state the skill was loaded in: a lasting part still running (a finished run's)
  // is dropped, off its events and without its take-back, whose numbers belong to the run that
  // is over. A slot starting up (a new run's character) calls it on every skill it can equip.
  virtual void Initialize() {}
  void OnEnabled() override { Initialize(); }

  // The T on the target's object when the object carries affectedTag's tag; false otherwise.
  template <typename T>
  bool TryGetComponentByTag(SkillAffected& target, T*& component) const {
    return TryGetComponentByTag(target, component, affectedTag.Get());
  }
  // The same test against `tag`.
  template <typename T>
  bool TryGetComponentByTag(SkillAffected& target, T*& component, const SharedConstant<std::string>* tag) const {
    component = nullptr;
    if (!HasTag(target, tag)) return false;
    component = target.Owner().GetComponent<T>();
    return component != nullptr;
  }
  // Whether the target's object carries `tag`'s value (never for an unset or empty tag).
  static bool HasTag(const SkillAffected& target, const SharedConstant<std::string>* tag);

 protected:
  // Copies `effect` at a placement, as a child of `parent` when given; nullptr without an effect.
  SceneObject* SpawnEffect(const Vector3& position, const Quaternion& rotation, SceneObject* parent = nullptr);
};

}  // namespace yg
