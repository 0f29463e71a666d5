/*
 * Resolves a mark's pose on demand from three layers: a dead Health wins, then a pose held on a
 * timer, then the pose last set by name. OnFrame only runs the timer down. Sprite turns the
 * resolved pose into an art name and caches it, while Glyph decodes separately from the poses.
 */
#include "presentation/mark_look.h"

#include "combat/health.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void MarkLook::SetPose(const std::string& pose) {
  if (pose == "windup") pose_ = Pose::Windup;
  else if (pose == "strike") pose_ = Pose::Strike;
  else if (pose == "hurt") pose_ = Pose::Hurt;
  else if (pose == "death") pose_ = Pose::Death;
  else if (pose == "idle") pose_ = Pose::Idle;
  else LogWarning("MarkLook on " + Name() + " has no pose \"" + pose + "\"");
}

// Shares one hold slot and timer with Strike, so the later call replaces the earlier. A SetPose
// made meanwhile is kept and shows once the hold runs out.
void MarkLook::Hurt() {
  held_ = Pose::Hurt;
  heldLeft_ = hurtFor;
}

void MarkLook::Strike() {
  held_ = Pose::Strike;
  heldLeft_ = strikeFor;
}

MarkLook::Pose MarkLook::CurrentPose() const {
  if (const Health* h = health.Get(); h && !h->IsAlive()) return Pose::Death;
  return heldLeft_ > 0 ? held_ : pose_;
}

void MarkLook::OnFrame() {
  if (heldLeft_ > 0) heldLeft_ -= GetEngine().GetTime().deltaTime;
}

std::string_view MarkLook::Sprite() {
  const Pose pose = CurrentPose();
  const SharedValue<std::string>* v = variant.Get();
  // Without a variant this refers to builtVariant_ itself, so the check below compares equal and
  // the last known text stays in use.
  const std::string& current = v ? v->Value() : builtVariant_;
  if (built_ && pose == builtPose_ && current == builtVariant_) return sprite_;
  const std::string* name = &idle;
  switch (pose) {
    case Pose::Windup: name = &windup; break;
    case Pose::Strike: name = &strike; break;
    case Pose::Hurt: name = &hurt; break;
    case Pose::Death: name = &death; break;
    case Pose::Idle: break;
  }
  if (name->empty()) name = &idle;
  if (v) builtVariant_ = current;
  sprite_ = *name;
  // Only the first {} is replaced. The returned view points into sprite_, so it lasts only until
  // the next rebuild.
  if (const size_t at = sprite_.find("{}"); at != std::string::npos) sprite_.replace(at, 2, builtVariant_);
  builtPose_ = pose;
  built_ = true;
  return sprite_;
}

char32_t MarkLook::Glyph() const {
  if (glyph.empty()) return U'\0';
  const auto* s = reinterpret_cast<const unsigned char*>(glyph.data());
  const size_t n = glyph.size();
  if (s[0] < 0x80) return s[0];
  // Joins the payload bits of the first character: C3 A9 gives (3 << 6) | 0x29 = U+00E9. A lead
  // byte with too few bytes after it ends at '?'.
  if ((s[0] & 0xE0) == 0xC0 && n >= 2) return (char32_t(s[0] & 0x1F) << 6) | (s[1] & 0x3F);
  if ((s[0] & 0xF0) == 0xE0 && n >= 3) return (char32_t(s[0] & 0x0F) << 12) | (char32_t(s[1] & 0x3F) << 6) | (s[2] & 0x3F);
  if (n >= 4) return (char32_t(s[0] & 0x07) << 18) | (char32_t(s[1] & 0x3F) << 12) | (char32_t(s[2] & 0x3F) << 6) | (s[3] & 0x3F);
  return U'?';
}

void MarkLook::Describe(KindBuilder<MarkLook>& k) {
  k.Field("glyph", &MarkLook::glyph);
  k.Field("colour", &MarkLook::colour);
  k.Field("idle", &MarkLook::idle);
  k.Field("windup", &MarkLook::windup);
  k.Field("strike", &MarkLook::strike);
  k.Field("hurt", &MarkLook::hurt);
  k.Field("death", &MarkLook::death);
  k.Field("variant", &MarkLook::variant);
  k.Field("health", &MarkLook::health);
  k.Field("hurtFor", &MarkLook::hurtFor);
  k.Field("strikeFor", &MarkLook::strikeFor);
  k.Op("SetPose", &MarkLook::SetPose);
  k.Op("Hurt", &MarkLook::Hurt);
  k.Op("Strike", &MarkLook::Strike);
}

}  // namespace yg
