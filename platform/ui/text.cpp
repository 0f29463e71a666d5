/*
 * Keeps the runs in step with the text and the base style: each setter stores its value and
 * rebuilds them at once, so readers need no check.
 */
#include "platform/ui/text.h"

namespace yg {

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Reparse();
}
void Text::SetFontSize(float size) {
  fontSize_ = size;
  Reparse();
}
void Text::SetBold(bool bold) {
  bold_ = bold;
  Reparse();
}
void Text::SetRichText(bool rich) {
  richText_ = rich;
  Reparse();
}

void Text::Reparse() {
  TextRun base;
  base.bold = bold_;
  base.size = fontSize_;
  if (richText_) {
    ParseRichText(text_, base, runs_);
  } else {
    runs_.clear();
    // Empty text gives no run at all, just as ParseRichText does.
    if (!text_.empty()) {
      runs_.push_back(base);
      runs_.back().text = text_;
    }
  }
}

std::string Text::PlainText() const {
  std::string out;
  for (const auto& r : runs_) out += r.text;
  return out;
}

}  // namespace yg
