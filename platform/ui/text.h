#pragma once
// Text: a label drawn in its element's rectangle. With `richText` its style tags (see
// rich_text.h) split it into runs; without, the whole text is one run of the base style.
// The runs are parsed when the text or the base style changes, not when drawn.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/enum_names.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rich_text.h"

namespace yg {

class Text : public Graphic {
 public:
  static constexpr std::string_view kKindName = "Text";

  enum class Alignment {
    UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
  };
  static constexpr EnumValue kAlignmentNames[] = {
      {"UpperLeft", 0},   {"UpperCenter", 1},  {"UpperRight", 2}, {"MiddleLeft", 3}, {"MiddleCenter", 4},
      {"MiddleRight", 5}, {"LowerLeft", 6},    {"LowerCenter", 7}, {"LowerRight", 8}};
  friend std::span<const EnumValue> EnumNames(Alignment) { return kAlignmentNames; }

  Alignment alignment = Alignment::UpperLeft;
  bool wrap = true;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  bool Bold() const { return bold_; }
  void SetBold(bool bold);
  bool RichText() const { return richText_; }
  void SetRichText(bool rich);
  // Styled runs of the text, in order.
  const std::vector<TextRun>& Runs() const { return runs_; }
  // The text without its style tags.
  std::string PlainText() const;

  template <typename K>
  static void Describe(K& k) {
    k.template Base<Graphic>();
    DescribeProperty(k, "text", &Text::GetText, &Text::SetText);
    DescribeProperty(k, "fontSize", &Text::FontSize, &Text::SetFontSize);
    DescribeProperty(k, "bold", &Text::Bold, &Text::SetBold);
    DescribeProperty(k, "richText", &Text::RichText, &Text::SetRichText);
    k.Field("alignment", &Text::alignment);
    k.Field("wrap", &Text::wrap);
    k.Op("SetText", &Text::SetText);
  }

 private:
  void Reparse();
  std::string text_;
  float fontSize_ = 36;
  bool bold_ = false;
  bool richText_ = true;
  std::vector<TextRun> runs_;
};

}  // namespace yg
