/*
 * Holds what concrete skills share: authored fields, localized texts, identity by ID, the tag test
 * that decides which targets count, and the spawning of the visual effect. Affect in a derived
 * skill calls the tag test and SpawnEffect as it needs them.
 */
#include "skills/skill_base.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "progression/encyclopedia_entry.h"

namespace yg {

namespace {
// Without an engine there are no texts to look up, so the key itself is returned, or the WIP text
// for an empty key or "[]".
std::string Localized(const DataAsset& asset, const std::string& key) {
  if (const Engine* engine = asset.GetEngine()) return std::string(engine->Texts().Text(key));
  return key.empty() || key == "[]" ? std::string(Localization::kWip) : key;
}
}  // namespace

void SkillBase::Describe(KindBuilder<SkillBase>& k) {
  // Authored as "ID" ("id" names the asset); an asset without one is known by its asset id.
  k.Field("ID", &SkillBase::id);
  k.Field("icon", &SkillBase::icon);
  k.Field("croppedIcon", &SkillBase::croppedIcon);
  k.Field("skillName", &SkillBase::skillName);
  k.Field("description", &SkillBase::description);
  k.Field("affectedTag", &SkillBase::affectedTag);
  k.Field("reloadTime", &SkillBase::reloadTime);
  k.Field("effect", &SkillBase::effect);
  k.Field("offset", &SkillBase::offset);
  k.Field("encyclopediaEntry", &SkillBase::encyclopediaEntry);
}

std::string SkillBase::SkillName() const { return Localized(*this, skillName); }
std::string SkillBase::Description() const { return Localized(*this, description); }

bool SkillBase::Equals(const SkillBase* other) const {
  if (!other) return false;
  // Two different assets with the same ID count as the same skill.
  return other == this || other->ID() == ID();
}

bool SkillBase::HasTag(const SkillAffected& target, const SharedConstant<std::string>* tag) {
  // An empty tag matches nothing, so a skill without a tag set up touches no target.
  if (!tag || tag->Value().empty()) return false;
  return target.Owner().HasTag(tag->Value());
}

SceneObject* SkillBase::SpawnEffect(const Vector3& position, const Quaternion& rotation, SceneObject* parent) {
  const Template* tmpl = effect.Get();
  Engine* engine = GetEngine();
  // A template without a root, or an asset without an engine, also spawns nothing, so callers must
  // accept nullptr.
  if (!tmpl || !tmpl->Root() || !engine) return nullptr;
  return &engine->Instantiate(*tmpl->Root(), position, rotation, parent);
}

}  // namespace yg
