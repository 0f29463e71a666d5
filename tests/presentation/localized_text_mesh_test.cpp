/*
 * Checks that a label bound to a localization key shows that key's text in the current language
 * and is rewritten when the language changes, with two one-entry tables and a single label on a
 * canvas.
 */
#include "presentation/localized_text_mesh.h"

#include <gtest/gtest.h>

#include "platform/localization/localization.h"
#include "tests/presentation/widget_fixture.h"

namespace yg {
namespace {

TEST(LocalizedTextMeshTest, ShowsTheKeysTextAndFollowsALanguageChange) {
  test::WidgetScreen s(test::CanvasScene(R"([
      {"kind": "LocalizationTable", "id": "En", "language": "English", "texts": {"end.continue": "Continue"}},
      {"kind": "LocalizationTable", "id": "No", "language": "Norsk", "texts": {"end.continue": "Hald fram"}}])",
                                         R"([{"name": "Label", "components": [{"kind": "RectTransform"},
      {"kind": "Text", "text": "authored"},
      {"kind": "LocalizedTextMesh", "textMesh": "Canvas/Label", "key": "end.continue"}]}])"));
  s.engine.Texts().SetLanguage("English");
  s.Frame();
  // The label is authored as "authored", so "Continue" can only come from the English table.
  EXPECT_EQ(s.Get<Text>("Canvas/Label").GetText(), "Continue");
  s.engine.Texts().SetLanguage("Norsk");
  s.Frame();
  EXPECT_EQ(s.Get<Text>("Canvas/Label").GetText(), "Hald fram");
}

}  // namespace
}  // namespace yg
