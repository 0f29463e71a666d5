/*
 * Resolves a localization key to display text, with fallbacks for an unset key and for a missing
 * engine.
 */
#include "progression/localized_text.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

std::string LocalizedText::Text(const Engine* engine) const {
  if (text.empty() || text == "[]") return std::string(Localization::kWip);
  return engine ? std::string(engine->Texts().Text(text)) : text;
}

void LocalizedText::Describe(KindBuilder<LocalizedText>& k) { k.Field("text", &LocalizedText::text); }

}  // namespace yg
