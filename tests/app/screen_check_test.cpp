/*
 * Builds small screens as JSON text, loads them into an engine and checks which layout faults are
 * reported for them. The element builders return JSON fragments, which one function wraps in a
 * scene with a canvas, runs for a few frames and then measures at each checked size. The faults of
 * all sizes land in one list, so each expectation has to look at a fault's size as well as its
 * element and wording. One test wants an empty list, the other wants particular faults to be in
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/scenarios/game_content.h"
#include "app/screens/screen_check.h"
#include "platform/engine.h"

namespace yg::screens {
namespace {

// An element of a screen authored for 1080x1920, placed from the bottom-left corner (or, with
// `right`, from the right edge), with its components' JSON.
std::string Element(std::string_view name, int x, int y, int w, int h, std::string_view components,
                    bool right = false, std::string_view children = "") {
  // With the right anchor, x counts from the canvas's right edge whatever its width: x -100 with a
  // width of 300 ends 200 units past that edge.
  const int anchor = right ? 1 : 0;
  // Doubled braces are literal braces to fmt. Components and children come in as arguments, which
  // fmt does not parse again, so callers write theirs with single braces unless they format them
  // too. The comma and the children key appear only when there is something to follow them, which
  // keeps the JSON valid.
  return fmt::format(R"({{"name": "{}", "components": [
      {{"kind": "RectTransform", "anchorMin": [{}, 0], "anchorMax": [{}, 0], "pivot": [0, 0],
        "anchoredPosition": [{}, {}], "sizeDelta": [{}, {}]}}{}{}]{}}})",
                     name, anchor, anchor, x, y, w, h, components.empty() ? "" : ", ", components,
                     children.empty() ? "" : fmt::format(R"(, "children": [{}])", children));
}

std::string Button(std::string_view name, int x, int y, int w, int h) {
  // The label stretches over the whole button: its anchors span the parent and its size adds
  // nothing.
  const std::string label = fmt::format(R"({{"name": "Label", "components": [
      {{"kind": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {{"kind": "Text", "text": "{}", "fontSize": 40, "alignment": "MiddleCenter", "raycastTarget": false}}]}})",
                                        name);
  return Element(name, x, y, w, h, R"({"kind": "Image", "color": [0.16, 0.25, 0.56, 1]}, {"kind": "Button"})", false,
                 label);
}

// The colour is pasted in as a JSON array, and the text goes in unescaped, so it must hold no
// quotes or backslashes.
std::string Label(std::string_view name, int x, int y, int w, int h, std::string_view text,
                  std::string_view colour = "[1, 1, 1, 1]") {
  return Element(name, x, y, w, h,
                 fmt::format(R"({{"kind": "Text", "text": "{}", "fontSize": 40, "color": {}, "raycastTarget": false}})",
                             text, colour));
}

// Loads a screen of these elements on one canvas and reports its faults at every size.
std::vector<ScreenFault> Check(const std::vector<std::string>& elements) {
  std::string objects;
  // The elements become siblings in the order given, which matters where one is meant to be drawn
  // over another.
  for (const std::string& e : elements) objects += (objects.empty() ? "" : ",\n") + e;
  const std::string json = fmt::format(R"({{"scenes": [{{"name": "Screen", "objects": [
      {{"name": "EventSystem", "components": [{{"kind": "EventSystem"}}]}},
      {{"name": "Canvas", "components": [{{"kind": "RectTransform"}},
        {{"kind": "Canvas", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}}],
       "children": [{}]}}]}}], "build": ["Screen"]}})",
                                       objects);
  Engine engine;
  RegisterGameKinds(engine.Types());
  ContentLoader loader(engine);
  // A load error is recorded without stopping here, since gtest's ASSERT macros cannot be used in
  // a function that returns a value.
  const ContentErrors errors = loader.LoadTexts({{"screen.json", json}});
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : Format(errors[0]));
  engine.Scenes().LoadScene("Screen");
  engine.Run(3, 1.0f / 30.0f);
  std::vector<ScreenFault> faults;
  // The same loaded scene is measured at one size after another, with no reload between them.
  for (const ScreenSize& size : kCheckedSizes) CheckScreen(engine, "fixture", size, faults);
  return faults;
}

std::string Listed(const std::vector<ScreenFault>& faults) {
  std::string all;
  for (const ScreenFault& f : faults) all += FormatFault(f) + "\n";
  return all;
}

TEST(ScreenCheck, AScreenThatFitsIsCleanAtEverySize) {
  const auto faults = Check({Button("Start", 290, 880, 500, 160), Button("Settings", 290, 600, 500, 160),
                             Label("Title", 90, 1500, 900, 120, "Yggrun")});
  EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// Each broken screen is caught, naming the element, at the sizes where the fault shows.
TEST(ScreenCheck, CatchesEachKindOfBrokenScreen) {
  // The fault is a fragment of the message, and the sizes are those where it must show. Further
  // faults, or the same one at other sizes, do not fail the case.
  struct Case {
    const char* what;
    std::vector<std::string> elements;
    std::string path;
    std::string fault;
    std::vector<std::string_view> sizes;
  };
  // Some screens appear twice because pixel sizes and terminal cell sizes word the same trouble
  // differently. Buy spans 100-400 by 100-220 and Sell 250-550 by 130-250, so they share 150 by 90
  // units. Banner starts at y 160 and hides the upper 60 of Buy's 120 units. The contrast fragment
  // stops after "1.", so it accepts any decimals.
  const std::vector<Case> cases = {
      {"text longer than its box", {Label("Note", 100, 900, 160, 45, "A long text that cannot fit in this box")},
       "Canvas/Note", "overflows its rectangle", {"1080x1920", "1920x1080"}},
      {"text longer than its cells", {Label("Note", 100, 900, 160, 45, "A long text that cannot fit in this box")},
       "Canvas/Note", "does not fit its", {"80x24", "100x30", "160x50"}},
      {"a word wider than its box", {Label("Name", 100, 900, 120, 200, "Berserkergang")},
       "Canvas/Name", "wider than its rectangle", {"1080x1920", "1920x1080"}},
      {"one button over another", {Button("Buy", 100, 100, 300, 120), Button("Sell", 250, 130, 300, 120)},
       "Canvas/Buy", "overlaps the control Canvas/Sell", {"1080x1920", "1920x1080"}},
      {"buttons sharing cells", {Button("Buy", 100, 100, 300, 120), Button("Sell", 250, 130, 300, 120)},
       "Canvas/Buy", "shares cells with the control Canvas/Sell", {"80x24", "100x30", "160x50"}},
      {"a panel drawn over half a button",
       {Button("Buy", 100, 100, 300, 120),
        Element("Banner", 100, 160, 700, 200, R"({"kind": "Image", "color": [0.1, 0.1, 0.1, 1]})")},
       "Canvas/Buy", "is covered by Canvas/Banner", {"1080x1920", "1920x1080"}},
      {"grey on grey",
       {Element("Panel", 100, 800, 800, 200, R"({"kind": "Image", "color": [0.5, 0.5, 0.5, 1]})"),
        Label("Faint", 150, 850, 700, 100, "Hard to read", "[0.6, 0.6, 0.6, 1]")},
       "Canvas/Faint", "has a contrast of 1.", {"1080x1920", "1920x1080"}},
      {"past the right edge",
       {Element("Badge", -100, 900, 300, 100, R"({"kind": "Image", "color": [0.2, 0.2, 0.3, 1]})", true)},
       "Canvas/Badge", "is outside the screen", {"1080x1920", "1920x1080"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto faults = Check(c.elements);
    for (std::string_view size : c.sizes) {
      bool found = false;
      // Size, path and wording must match within a single fault; a match pieced together from
      // several does not count.
      for (const ScreenFault& f : faults)
        found = found || (f.size == size && f.path == c.path && f.what.find(c.fault) != std::string::npos);
      EXPECT_TRUE(found) << "at " << size << " expected " << c.path << ": " << c.fault << "\ngot:\n" << Listed(faults);
    }
  }
}

}  // namespace
}  // namespace yg::screens
