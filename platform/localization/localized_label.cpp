/*
 * Holds either a localization key or a literal text, where a non-empty key takes precedence; each
 * setter clears the other value, and Text asks the engine's text service on every call instead of
 * caching.
 */
#include "platform/localization/localized_label.h"

#include "platform/engine/engine.h"
#include "platform/localization/localization.h"
#include "platform/reflect.h"

namespace yg {

void LocalizedLabel::SetText(const std::string& text) {
  key.clear();
  literal_ = text;
}

void LocalizedLabel::SetKey(const std::string& k) {
  key = k;
  literal_.clear();
}

std::string LocalizedLabel::Text() const {
  if (key.empty()) return literal_;
  return std::string(GetEngine().Texts().Text(key));
}

void LocalizedLabel::Describe(KindBuilder<LocalizedLabel>& k) {
  k.Field("key", &LocalizedLabel::key);
  k.Op("SetText", &LocalizedLabel::SetText);
  k.Op("SetKey", &LocalizedLabel::SetKey);
}

}  // namespace yg
