/*
 * Tests two kinds of authored text: merchant lines, chosen by condition and weight, and mystery
 * rooms, whose choices have consequences. For a mystery, the MysteryRoom string names the text on
 * show and the panel builds its buttons from it. A tap raises the shared MysteryChoice event,
 * which both rooms are wired to, but only the room on show runs its matching onChoice calls. The
 * room tests use a small JSON world and step the engine after changing the mystery, before looking
 * at the panel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/random.h"
#include "progression/context_choice.h"
#include "progression/context_choice_button_ui.h"
#include "progression/int_conditional_dialogue.h"
#include "progression/merchant_dialogue_database.h"
#include "progression/merchant_text.h"
#include "progression/no_conditions_dialogue.h"
#include "progression/string_conditional_dialogue.h"
#include "progression/string_list_conditional_dialogue.h"
#include "tests/progression/progression_fixture.h"

namespace yg {
namespace {

using progressiontest::ProgressionWorld;
using Number = ConditionalDialogue::NumberComparator;

TEST(MerchantLines, TheLineSaidIsDrawnAmongTheHighestWeightedLinesThatHold) {
  Engine engine;
  auto& gold = engine.Assets().Create<SharedValue<int>>("Gold");
  auto& a = engine.Assets().Create<NoConditionsDialogue>("A");
  a.dialogue = "A";
  // Unconditional and of the lowest weight, so this line always holds but is said only when none
  // of the weight 5 lines does.
  a.weight = 1;
  // Makes a line of weight 5 that holds once gold is at least the given input. The engine's assets
  // own it, so the returned reference stays usable after the lambda ends.
  auto line = [&](const char* name, int input) -> ConditionalDialogue& {
    auto& l = engine.Assets().Create<IntConditionalDialogue>(name);
    l.dialogue = name;
    l.weight = 5;
    l.watchedValue = &gold;
    l.comparator = Number::MoreEqual;
    l.input = input;
    return l;
  };
  auto& merchant = engine.Assets().Create<MerchantDialogueDatabase>("Merchant");
  merchant.conditionalDialogues = {&a, &line("B", 100), &line("C", 50)};
  // A fixed seed makes the 200 draws per case repeatable, so the count check below can't fail by
  // chance on some runs.
  GlobalRandom().Seed(2);
  // At 120 gold both B (from 100) and C (from 50) hold and tie; at 60 only C does; at 10 neither
  // does, which leaves A. Only the keys of said are compared, and its zeros are never read.
  struct Case {
    int gold;
    std::map<std::string, int> said;
  } cases[] = {{120, {{"B", 0}, {"C", 0}}}, {60, {{"C", 0}}}, {10, {{"A", 0}}}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.gold);
    gold.SetValue(c.gold);
    std::map<std::string, int> said;
    for (int i = 0; i < 200; ++i) ++said[merchant.GetDialogue()];
    ASSERT_EQ(said.size(), c.said.size());
    for (const auto& [text, count] : said) {
      EXPECT_TRUE(c.said.contains(text)) << text;
      // With two tied lines the bound is 200 / 2 / 2 = 50, so each must be said more than 50
      // times. With a single line it is 100, and that line is said all 200 times.
      EXPECT_GT(count, 200 / static_cast<int>(c.said.size()) / 2) << "ties are broken evenly by the draw";
    }
  }
  // Replacing the list also drops the unconditional line A. Gold is still 10 from the last case,
  // far below 1000, so nothing holds and the answer is an empty string plus a warning.
  merchant.conditionalDialogues = {&line("D", 1000)};
  CaptureSink log;
  ScopedSink attached(engine.Log(), log);
  EXPECT_EQ(merchant.GetDialogue(), "");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Merchant has no line whose condition holds"));
}

TEST(MerchantLines, EachComparatorHoldsExactlyWhereItSays) {
  Engine engine;
  auto& value = engine.Assets().Create<SharedValue<int>>("Value");
  auto& line = engine.Assets().Create<IntConditionalDialogue>("Line");
  line.watchedValue = &value;
  line.input = 3;
  // The input is 3, so the three flags cover a value just below, equal to and just above it. The
  // cast to 9 is a comparator outside the named ones, which must hold for no value instead of
  // acting like one of them.
  struct Case {
    Number comparator;
    bool at2, at3, at4;
  } cases[] = {
      {Number::Less, true, false, false},      {Number::LessEqual, true, true, false},
      {Number::Equal, false, true, false},     {Number::MoreEqual, false, true, true},
      {Number::More, false, false, true},      {static_cast<Number>(9), false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ConditionalDialogue::EnumToString(c.comparator));
    line.comparator = c.comparator;
    // Only the first element spells out std::pair; the list's type is deduced from it, and the
    // other braces convert to the same type.
    for (auto [v, expected] : {std::pair{2, c.at2}, {3, c.at3}, {4, c.at4}}) {
      value.SetValue(v);
      EXPECT_EQ(line.ConditionMeet(), expected) << v;
    }
  }
  EXPECT_EQ(ConditionalDialogue::EnumToString(Number::LessEqual), "LessEqual");

  auto& list = engine.Assets().Create<SharedStringList>("Seen");
  auto& listLine = engine.Assets().Create<StringListConditionalDialogue>("ListLine");
  listLine.watchedValue = &list;
  listLine.input = "Bjorn";
  listLine.comparator = ConditionalDialogue::ContainComparator::NotContains;
  EXPECT_TRUE(listLine.ConditionMeet()) << "an empty list does not contain it";
  list.Add("Bjorn");
  EXPECT_FALSE(listLine.ConditionMeet());

  auto& hero = engine.Assets().Create<SharedValue<std::string>>("Hero");
  auto& heroLine = engine.Assets().Create<StringConditionalDialogue>("HeroLine");
  heroLine.watchedValue = &hero;
  heroLine.input = "bjorn";
  // The two names differ only in the case of their first letter. The line's initial comparator
  // finds them unequal, and NotEqual then turns the same values into a match.
  hero.SetValue("Bjorn");
  EXPECT_FALSE(heroLine.ConditionMeet()) << "ordinal: case counts";
  heroLine.comparator = ConditionalDialogue::EqualComparator::NotEqual;
  EXPECT_TRUE(heroLine.ConditionMeet());
}

// A shrine with three actions and a well with one, one panel that shows the mystery on show,
// and consequences wired in each room.
constexpr const char* kMystery = R"({
  "assets": [
    {"kind": "SharedValue<int>", "id": "PlayerGold", "initialValue": 10},
    {"kind": "SharedValue<int>", "id": "PlayerHealth", "initialValue": 30},
    {"kind": "SharedValue<string>", "id": "Journal", "initialValue": ""},
    {"kind": "SharedValue<string>", "id": "MysteryRoom", "initialValue": ""},
    {"kind": "SharedEvent<int>", "id": "MysteryChoice"},
    {"kind": "MysteryText", "id": "Shrine", "title": "shrine.title", "description": "[]", "numberOfActions": 3,
     "Actions": [{"Action": "shrine.pray", "Outcome": "shrine.pray.outcome"}, {"Action": "shrine.bleed"},
                 {"Action": "shrine.rob"}]},
    {"kind": "MysteryText", "id": "Well", "title": "well.title", "numberOfActions": 1,
     "Actions": [{"Action": "well.drink"}]},
    {"kind": "MysteryTextDatabase", "id": "Mysteries", "database": ["Shrine", "Well"]},
    {"kind": "LocalizationTable", "id": "English", "language": "English",
     "texts": {"shrine.title": "A shrine to Odin", "shrine.pray": "Pray", "shrine.pray.outcome": "Odin hears",
               "shrine.bleed": "Give blood", "shrine.rob": "Rob the shrine", "well.title": "Mimir's well",
               "well.drink": "Drink"}}
  ],
  "templates": [{"id": "ChoiceButton", "root": {"name": "Choice", "components": [
    {"kind": "RectTransform", "sizeDelta": [400, 100]}, {"kind": "Image"},
    {"kind": "Button", "onClick": [{"object": "Choice", "component": "ContextChoiceButtonUI", "call": "Raise"}]},
    {"kind": "ContextChoiceButtonUI", "choice": "MysteryChoice",
     "action": {"object": "Choice/Action", "component": "Text"}}],
    "children": [{"name": "Action", "components": [{"kind": "RectTransform"}, {"kind": "Text", "raycastTarget": false}]}]}}],
  "scenes": [{"name": "Mystery", "objects": [
    {"name": "EventSystem", "components": [{"kind": "EventSystem"}]},
    {"name": "Canvas", "components": [{"kind": "RectTransform"}, {"kind": "Canvas"}], "children": [
      {"name": "Panel", "components": [
        {"kind": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"kind": "ContextChoiceUI", "title": {"object": "Canvas/Panel/Title", "component": "Text"},
         "description": {"object": "Canvas/Panel/Description", "component": "Text"},
         "buttonGroup": "Canvas/Panel/Buttons", "actionButtonTemplate": "ChoiceButton",
         "mysteryTextDatabase": "Mysteries", "mysteryText": "MysteryRoom"}],
       "children": [
        {"name": "Title", "components": [{"kind": "RectTransform", "anchoredPosition": [0, 800]}, {"kind": "Text", "raycastTarget": false}]},
        {"name": "Description", "components": [{"kind": "RectTransform", "anchoredPosition": [0, 700]}, {"kind": "Text", "raycastTarget": false}]},
        {"name": "Buttons", "components": [
          {"kind": "RectTransform", "sizeDelta": [400, 400]},
          {"kind": "VerticalLayoutGroup", "spacing": 20}]}]}]},
    {"name": "Shrine", "components": [{"kind": "ContextChoice", "onButtonPress": "MysteryChoice",
      "mysteryRoom": "MysteryRoom", "text": "Shrine",
      "onChoice1": [{"asset": "PlayerGold", "call": "SetValue", "arg": 50}],
      "onChoice2": [{"asset": "PlayerHealth", "call": "SetValue", "arg": 5}],
      "onChoice3": [{"asset": "Journal", "call": "SetValue", "arg": "robbed"}]}]},
    {"name": "Well", "components": [{"kind": "ContextChoice", "onButtonPress": "MysteryChoice",
      "mysteryRoom": "MysteryRoom", "text": "Well", "setOnAwake": false,
      "onChoice1": [{"asset": "Journal", "call": "SetValue", "arg": "drank"}],
      "onChoice3": [{"asset": "PlayerGold", "call": "SetValue", "arg": 999}]}]}]}],
  "build": ["Mystery"]
})";

// Loads the small mystery world anew for each test, so taps and value changes in one test don't
// reach the next.
struct MysteryRoom : ::testing::Test {
  void SetUp() override {
    world.Load(kMystery, "Mystery");
    // One frame runs before a test looks at the panel or taps its buttons. Tests that change the
    // mystery later step once more for the same reason.
    world.engine.Step(0.02f);
  }
  std::vector<SceneObject*> Buttons() {
    std::vector<SceneObject*> out;
    // Reads the panel's current children on each call. The pointers don't own the buttons, and
    // showing another mystery destroys them, so fetch the list again after a change rather than
    // keeping an old one.
    for (const auto& child : world.Object("Mystery", "Canvas/Panel/Buttons").Children()) out.push_back(child.get());
    return out;
  }
  // The yg:: is needed because inside this struct the name Text means this method, which hides the
  // component type.
  std::string Text(const std::string& path) { return world.Object("Mystery", path).GetComponent<yg::Text>()->GetText(); }
  int Int(const char* id) { return world.Asset<SharedValue<int>>(id).Value(); }
  std::string Journal() { return world.Asset<SharedValue<std::string>>("Journal").Value(); }
  ProgressionWorld world;
};

TEST_F(MysteryRoom, EachOfTheThreeButtonsRaisesItsAuthoredConsequence) {
  // MysteryRoom starts empty and the well has setOnAwake false, so it is the shrine that puts
  // itself on show.
  EXPECT_EQ(Text("Canvas/Panel/Title"), "A shrine to Odin");
  // The shrine's description is authored as "[]", for which the panel shows "WIP".
  EXPECT_EQ(Text("Canvas/Panel/Description"), "WIP");
  const auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[0]->Find("Action")->GetComponent<yg::Text>()->GetText(), "Pray");
  EXPECT_EQ(buttons[2]->Find("Action")->GetComponent<yg::Text>()->GetText(), "Rob the shrine");

  // The third button is tapped first, while PlayerGold still holds its initial 10. The well's
  // third consequence would set it to 999, so a room reacting out of turn would show up here.
  world.TapObject(*buttons[2]);
  EXPECT_EQ(Journal(), "robbed");
  EXPECT_EQ(Int("PlayerGold"), 10) << "the well's third consequence is not this room's";
  world.TapObject(*buttons[0]);
  EXPECT_EQ(Int("PlayerGold"), 50);
  world.TapObject(*buttons[1]);
  EXPECT_EQ(Int("PlayerHealth"), 5);
}

TEST_F(MysteryRoom, AnotherMysteryReplacesTheButtonsAndOnlyItsRoomHearsThePresses) {
  // Writing another text's ID into the shared string is all it takes to switch mysteries; no room
  // or panel is called directly.
  world.Asset<SharedValue<std::string>>("MysteryRoom").SetValue("Well");
  world.engine.Step(0.02f);
  const auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 1u) << "the shrine's buttons were destroyed";
  EXPECT_EQ(Text("Canvas/Panel/Title"), "Mimir's well");
  // Both rooms have a first consequence: the well's writes "drank" to the journal, the shrine's
  // would set PlayerGold to 50. Checking both values shows that just one of them ran.
  world.TapObject(*buttons[0]);
  EXPECT_EQ(Journal(), "drank");
  EXPECT_EQ(Int("PlayerGold"), 10) << "the shrine ignores a press while the well is on show";

  // No text in the database has this ID, so the well's title and its single button must remain.
  world.Asset<SharedValue<std::string>>("MysteryRoom").SetValue("Nowhere");
  world.engine.Step(0.02f);
  EXPECT_EQ(Buttons().size(), 1u) << "an unknown mystery leaves the panel as it was";
  EXPECT_EQ(Text("Canvas/Panel/Title"), "Mimir's well");

  auto& well = *world.Object("Mystery", "Well").GetComponent<ContextChoice>();
  EXPECT_EQ(well.Choice1Text(), "Drink");
  // The well authors a single action, so asking for the second gives an empty text rather than
  // reading past the list.
  EXPECT_EQ(well.Choice2Text(), "");
  EXPECT_FALSE(well.ShowChoice2());
  // The count now says 2 while the list still has one action, which tells apart the two possible
  // sources for ShowChoice2.
  world.Asset<MysteryText>("Well").numberOfActions = 2;
  EXPECT_TRUE(well.ShowChoice2()) << "follows numberOfActions, not the list";
  // Without a text the room falls back on numbered labels and on its full three choices.
  well.text = nullptr;
  EXPECT_EQ(well.Choice3Text(), "Choice 3");
  EXPECT_EQ(well.NumberOfChoices(), 3);
}

}  // namespace
}  // namespace yg
