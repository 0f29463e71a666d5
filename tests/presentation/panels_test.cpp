/*
 * Drives the menu widgets through small JSON scenes: tabs, fading panels, panel navigation, the
 * pause screen, the skill button, item notices, biome selection and the object pool. Each test
 * changes a shared value, raises an event, taps or calls a widget, then reads what the widgets
 * show. The pause, skill and notice tests share one set of assets, templates and objects, so a
 * change to those strings affects them together. Many checks come straight after a change, with no
 * frame between, and so also require the widget to react at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/feedback.h"
#include "levels/scene_loader.h"
#include "presentation/biome_ui.h"
#include "presentation/fade_canvas_group.h"
#include "presentation/equipment_ui.h"
#include "presentation/panel_linker.h"
#include "presentation/pause.h"
#include "presentation/pause_equipment_instancier_ui.h"
#include "presentation/pause_skill_instancier_ui.h"
#include "presentation/skill_ui.h"
#include "presentation/tab_button.h"
#include "presentation/tab_group.h"
#include "presentation/ui_pool.h"
#include "tests/presentation/widget_fixture.h"

namespace yg {
namespace {

using test::CanvasScene;
using test::WidgetScreen;
using ::testing::ElementsAre;

// A tab 200 wide centred on `x`. Callers space them 300 apart, so First covers -400 to -200 and
// Second -100 to 100, and a tap lands on one tab only.
std::string Tab(const char* name, float x) {
  return std::string(R"({"name": ")") + name + R"(", "components": [{"kind": "RectTransform", "anchoredPosition": [)" +
         std::to_string(x) + R"(, 500], "sizeDelta": [200, 100]}, {"kind": "Image"}, {"kind": "TabButton"}]})";
}

TEST(TabsTest, ButtonsSortBySiblingPositionAndAClickShowsItsPageAndDeselectsTheOthers) {
  WidgetScreen s(CanvasScene("[]", "[" + std::string(R"({"name": "Bar", "components": [{"kind": "RectTransform", "sizeDelta": [1080, 1920]},
      {"kind": "TabGroup", "tabPages": {"object": "Canvas/Pages", "component": "TabPages"}, "firstTabSelectedOnStart": true}],
      "children": [)") + Tab("First", -300) + "," + Tab("Second", 0) + "," + Tab("Third", 300) + R"(]},
      {"name": "Pages", "components": [{"kind": "RectTransform"}, {"kind": "TabPages"}], "children": [
        {"name": "P0", "components": [{"kind": "RectTransform"}, {"kind": "CanvasGroup"}]},
        {"name": "P1", "components": [{"kind": "RectTransform"}, {"kind": "CanvasGroup"}]},
        {"name": "P2", "components": [{"kind": "RectTransform"}, {"kind": "CanvasGroup"}]}]}])"));
  auto& group = s.Get<TabGroup>("Canvas/Bar");
  std::vector<std::string> order;
  for (auto& b : group.tabButtons) order.push_back(b->Owner().Name());
  EXPECT_THAT(order, ElementsAre("First", "Second", "Third"));
  auto alpha = [&](const char* page) { return s.Get<CanvasGroup>(std::string("Canvas/Pages/") + page).Alpha(); };
  // The first tab is selected without a tap because the group sets firstTabSelectedOnStart.
  EXPECT_EQ(group.selectedTab.Get(), &s.Get<TabButton>("Canvas/Bar/First"));
  EXPECT_FLOAT_EQ(alpha("P0"), 1);
  EXPECT_FLOAT_EQ(alpha("P1"), 0);

  // Listeners are added after the selection at start, so the list holds only what the tap causes.
  std::vector<std::string> events;
  for (const char* name : {"First", "Second", "Third"}) {
    auto& b = s.Get<TabButton>(std::string("Canvas/Bar/") + name);
    b.OnSelect.AddListener([&events, name] { events.push_back(std::string("select ") + name); });
    b.OnDeselect.AddListener([&events, name] { events.push_back(std::string("deselect ") + name); });
  }
  s.Tap("Canvas/Bar/Second");
  // Every other tab is deselected, including Third, which was not selected, and this happens
  // before the new one is selected. Listeners must therefore bear a deselect without an earlier
  // select.
  EXPECT_THAT(events, ElementsAre("deselect First", "deselect Third", "select Second"));
  EXPECT_FLOAT_EQ(alpha("P0"), 0);
  EXPECT_FLOAT_EQ(alpha("P1"), 1);
  // Visibility and input go together: the shown page takes input, and a hidden page must not catch
  // clicks meant for the page on top.
  EXPECT_TRUE(s.Get<CanvasGroup>("Canvas/Pages/P1").Interactable());
  EXPECT_FALSE(s.Get<CanvasGroup>("Canvas/Pages/P2").BlocksRaycasts());
}

TEST(TabsTest, ButtonsAuthoredOutOfOrderStillSortBySiblingPosition) {
  Engine engine;
  SceneObject& bar = engine.CreateObject("Bar");
  auto& group = bar.AddComponent<TabGroup>();
  SceneObject& a = bar.CreateChild("A");
  SceneObject& b = bar.CreateChild("B");
  SceneObject& c = bar.CreateChild("C");
  // Registered in the order C, A, B.
  for (SceneObject* o : {&c, &a, &b}) group.Subscribe(o->AddComponent<TabButton>());
  // No frame has run, so the order must already be right when Subscribe returns.
  std::vector<std::string> order;
  for (auto& t : group.tabButtons) order.push_back(t->Owner().Name());
  EXPECT_THAT(order, ElementsAre("A", "B", "C"));
}

// Only Menu starts open. ToShop leads from Menu to Shop and can also open Stock or Talk, picked by
// the names "stock" and "talk".
constexpr const char* kPanels = R"([
  {"kind": "SharedValue<bool>", "id": "Menu", "initialValue": true},
  {"kind": "SharedValue<bool>", "id": "Shop"},
  {"kind": "SharedValue<bool>", "id": "Stock"},
  {"kind": "SharedValue<bool>", "id": "Talk"},
  {"kind": "PanelLinker", "id": "ToShop", "previousPanel": "Menu", "nextPanel": "Shop",
   "nextPanels": [{"name": "stock", "panel": "Stock"}, {"name": "talk", "panel": "Talk"}]}])";

TEST(FadeCanvasGroupTest, AHiddenPanelStopsTakingClicksAtOnceAndReportsTheEndOfItsFade) {
  // The group is authored at alpha 0 while Menu is true, so the panel has to fade in by itself at
  // the start.
  WidgetScreen s(CanvasScene(kPanels, R"([{"name": "Menu", "components": [{"kind": "RectTransform"}, {"kind": "CanvasGroup", "alpha": 0},
      {"kind": "FadeCanvasGroup", "canvasGroup": {"object": "Canvas/Menu", "component": "CanvasGroup"}, "fade": "Menu", "duration": 0.2, "ease": "Linear"}]}])"));
  auto& group = s.Get<CanvasGroup>("Canvas/Menu");
  auto& fade = s.Get<FadeCanvasGroup>("Canvas/Menu");
  int shown = 0, hidden = 0;
  fade.onActiveComplete.AddListener([&] { ++shown; });
  fade.onDisableComplete.AddListener([&] { ++hidden; });
  // Longer than the 0.2 s fade, so the fade in has ended and reported once.
  s.Seconds(0.3f);
  EXPECT_FLOAT_EQ(group.Alpha(), 1);
  EXPECT_EQ(shown, 1);
  s.Asset<SharedValue<bool>>("Menu").SetValue(false);
  // Checked before any frame: input stops when the value changes, not when the fade ends, so a
  // panel on its way out cannot be clicked.
  EXPECT_FALSE(group.Interactable());
  EXPECT_FALSE(group.BlocksRaycasts());
  s.Seconds(0.1f);
  // Half of the linear 0.2 s fade gives 0.5. The tolerance of 0.06 allows for the fade advancing
  // in whole frames.
  EXPECT_NEAR(group.Alpha(), 0.5f, 0.06f);
  EXPECT_EQ(hidden, 0);
  // Brings the total to 0.22 s, just past the end, where alpha reaches 0 and the hidden report
  // comes.
  s.Seconds(0.12f);
  EXPECT_FLOAT_EQ(group.Alpha(), 0);
  EXPECT_EQ(hidden, 1);
  // The fade runs in real time, so a paused game's panels still appear.
  s.engine.TimeScale().SetTimeScale(0);
  s.Asset<SharedValue<bool>>("Menu").SetValue(true);
  s.Seconds(0.3f);
  EXPECT_FLOAT_EQ(group.Alpha(), 1);
}

TEST(PanelLinkerTest, NavigationRemembersAndRestoresEveryPanel) {
  WidgetScreen s(CanvasScene(kPanels, "[]"));
  auto& link = s.Asset<PanelLinker>("ToShop");
  auto states = [&] {
    std::vector<bool> v;
    for (const char* id : {"Menu", "Shop", "Stock", "Talk"}) v.push_back(s.Asset<SharedValue<bool>>(id).Value());
    return v;
  };
  // No entry is called "nobody", so only the main step happens: Menu closes and Shop opens.
  link.Next("nobody");
  EXPECT_THAT(states(), ElementsAre(false, true, false, false));
  // A second Next keeps Shop open and adds the named panel, Stock.
  link.Next("stock");
  EXPECT_THAT(states(), ElementsAre(false, true, true, false));
  // Closes all four panels but must remember which were open, because ResetAfterDisable depends on
  // it.
  link.DisableAll();
  EXPECT_THAT(states(), ElementsAre(false, false, false, false));
  link.ResetAfterDisable();
  EXPECT_THAT(states(), ElementsAre(false, true, true, false));
  // One Back undoes both Next calls: Shop and Stock close and Menu returns.
  link.Back();
  EXPECT_THAT(states(), ElementsAre(true, false, false, false));
  // Next needs both panels.
  link.nextPanel = nullptr;
  link.Next("talk");
  // The call is refused as a whole: Menu stays open and Talk stays closed, though "talk" is a
  // known name.
  EXPECT_THAT(states(), ElementsAre(true, false, false, false));
  EXPECT_TRUE(s.log.Contains(LogLevel::Error, "PanelLinker.Next needs both previousPanel and nextPanel"));
}

// Ghost is in the inventory but not in Items, to exercise an unknown id. Berserk reloads in 8 and
// Shout in 0, which gives the skill button one case with a ratio and one without.
constexpr const char* kPauseAssets = R"([
  {"kind": "SharedValue<int>", "id": "CharmCount", "initialValue": 1},
  {"kind": "SharedValue<int>", "id": "FeatherCount", "initialValue": 3},
  {"kind": "SharedValue<int>", "id": "GhostCount", "initialValue": 1},
  {"kind": "SharedCollection", "id": "Inventory", "entries": {"Charm": "CharmCount", "Feather": "FeatherCount", "Ghost": "GhostCount"}},
  {"kind": "EquipmentDatabase", "id": "Items", "database": [
    {"id": "Charm", "name": "Charm", "icon": "charm", "description": "A charm"},
    {"id": "Feather", "name": "Feather", "icon": "feather", "description": "A feather"}]},
  {"kind": "EquipmentDatabase", "id": "Skills", "database": [
    {"id": "Berserk", "name": "Berserk", "icon": "berserk", "description": "Rage", "reloadTime": 8},
    {"id": "Shout", "name": "Shout", "icon": "shout", "description": "Shout", "reloadTime": 0}]},
  {"kind": "SharedEvent", "id": "Refresh"},
  {"kind": "SharedEvent<string>", "id": "Gained", "replayBufferSize": 0},
  {"kind": "SharedValue<string>", "id": "Equipped", "initialValue": "Berserk"},
  {"kind": "SharedValue<float>", "id": "Cooldown"}])";

// Templates that the widgets instantiate. References inside them start at the template's own root,
// as in "Card/Text", and the icon is the root's own Image.
constexpr const char* kCard = R"([
  {"id": "Card", "root": {"name": "Card", "components": [{"kind": "RectTransform"}, {"kind": "Image"},
     {"kind": "EquipmentUI", "icon": "Card", "description": "Card/Text", "stack": "Card/Stack"}],
   "children": [{"name": "Text", "components": [{"kind": "RectTransform"}, {"kind": "Text"}]},
                {"name": "Stack", "components": [{"kind": "RectTransform"}, {"kind": "Text"}]}]}},
  {"id": "Notice", "root": {"name": "Notice", "components": [{"kind": "RectTransform"}, {"kind": "Image"},
     {"kind": "NewEquipementUI", "itemDatabase": "Items", "icon": "Notice", "itemName": "Notice/Name"}],
   "children": [{"name": "Name", "components": [{"kind": "RectTransform"}, {"kind": "Text"}]}]}}])";

// List and SkillSlot name themselves as content, so their children are exactly the cards they make
// and can be counted. Skill starts with the sprite "old" and Fill at 0.3, so a test can tell that
// the widget has written them. One Refresh event serves both the list and the skill card.
constexpr const char* kPauseScreen = R"([
  {"name": "Pause", "components": [{"kind": "RectTransform"}, {"kind": "Pause"}]},
  {"name": "List", "components": [{"kind": "RectTransform"}, {"kind": "PauseEquipmentInstancierUI", "template": "Card",
     "content": {"object": "Canvas/List", "component": "RectTransform"}, "itemDatabase": "Items", "inventory": "Inventory", "updateInventory": "Refresh"}]},
  {"name": "SkillSlot", "components": [{"kind": "RectTransform"}, {"kind": "PauseSkillInstancierUI", "template": "Card",
     "content": {"object": "Canvas/SkillSlot", "component": "RectTransform"}, "database": "Skills", "skill": "Equipped", "update": "Refresh"}]},
  {"name": "Notices", "components": [{"kind": "RectTransform"}, {"kind": "OnChangeValueSpawnItemUI",
     "parent": {"object": "Canvas/Notices", "component": "RectTransform"}, "template": "Notice", "sharedEvent": "Gained"}]},
  {"name": "Skill", "components": [{"kind": "RectTransform"}, {"kind": "Image", "sprite": "old"},
     {"kind": "SkillUI", "skillImage": {"object": "Canvas/Skill", "component": "Image"},
      "cooldownImage": {"object": "Canvas/Skill/Fill", "component": "Image"}, "database": "Skills", "skill": "Equipped", "cooldown": "Cooldown"}],
   "children": [{"name": "Fill", "components": [{"kind": "RectTransform"}, {"kind": "Image", "type": "Filled", "fillAmount": 0.3}]}]}])";

// The cards live under `path` as "description xcount".
std::vector<std::string> Cards(WidgetScreen& s, const char* path) {
  std::vector<std::string> out;
  for (const auto& child : s.Object(path).Children()) {
    // A replaced card that still hangs under the parent but is inactive must not be counted. Each
    // active child has to carry an EquipmentUI, since the pointer is used unchecked.
    if (!child->ActiveSelf()) continue;
    auto* card = child->GetComponent<EquipmentUI>();
    out.push_back(card->description->GetText() + " x" + card->stack->GetText());
  }
  return out;
}

TEST(PauseScreenTest, TheInventoryShowsOneCardPerItemWithItsCountAndIsRebuiltOnRefresh) {
  WidgetScreen s(CanvasScene(kPauseAssets, kPauseScreen, kCard));
  // The list is not filled at the start; it waits for the first Refresh.
  EXPECT_TRUE(Cards(s, "Canvas/List").empty());
  s.Asset<SharedEvent<>>("Refresh").Raise();
  // The unknown item gets no card (the database warns).
  EXPECT_THAT(Cards(s, "Canvas/List"), ElementsAre("A charm x1", "A feather x3"));
  EXPECT_TRUE(s.log.Contains(LogLevel::Warning, "Database ID doesnt exist: Ghost"));
  // Changing the count alone is not relied on to update the card: the new number is read after
  // another Refresh.
  s.Asset<SharedValue<int>>("FeatherCount").SetValue(4);
  s.Asset<SharedEvent<>>("Refresh").Raise();
  EXPECT_THAT(Cards(s, "Canvas/List"), ElementsAre("A charm x1", "A feather x4"));
  s.Frame();
  // Counts inactive children too, so after a frame the first pair of cards must really be gone,
  // not just hidden.
  EXPECT_EQ(s.Object("Canvas/List").ChildCount(), 2u);
}

TEST(PauseScreenTest, TheSkillCardShowsTheEquippedSkillOnceAndNothingWithoutOne) {
  WidgetScreen s(CanvasScene(kPauseAssets, kPauseScreen, kCard));
  // Unlike the inventory list, the skill card is there without a Refresh.
  EXPECT_EQ(Cards(s, "Canvas/SkillSlot").size(), 1u);
  auto& skillCard = s.Get<PauseSkillInstancierUI>("Canvas/SkillSlot");
  // Repeated updates must replace or reuse the card, not add another.
  skillCard.UpdateUI();
  skillCard.UpdateUI();
  EXPECT_EQ(Cards(s, "Canvas/SkillSlot").size(), 1u);
  EXPECT_EQ(skillCard.instance->icon->sprite, "berserk");
  s.Asset<SharedValue<std::string>>("Equipped").SetValue("");
  skillCard.UpdateUI();
  EXPECT_TRUE(Cards(s, "Canvas/SkillSlot").empty());
  // The reference is cleared along with the card, so later code cannot reach a removed one.
  EXPECT_EQ(skillCard.instance.Get(), nullptr);
}

TEST(PauseScreenTest, PausingStopsGameTimeUntilResumed) {
  WidgetScreen s(CanvasScene(kPauseAssets, kPauseScreen, kCard));
  auto& pause = s.Get<Pause>("Canvas/Pause");
  pause.PauseTimeScale(true);
  // The time scale is read after a frame, both here and on resuming.
  s.Frame();
  EXPECT_TRUE(pause.paused);
  EXPECT_FLOAT_EQ(s.engine.GetTime().timeScale, 0);
  // The pause must hold over many frames, not just the one after the call.
  s.Seconds(2);
  EXPECT_FLOAT_EQ(s.engine.GetTime().timeScale, 0);
  pause.PauseTimeScale(false);
  s.Frame();
  EXPECT_FLOAT_EQ(s.engine.GetTime().timeScale, 1);
}

TEST(SkillButtonTest, ShowsTheSkillAndItsRechargeAndLeavesTheFillAloneWithoutAReloadTime) {
  WidgetScreen s(CanvasScene(kPauseAssets, kPauseScreen, kCard));
  auto& picture = s.Get<Image>("Canvas/Skill");
  auto& fill = s.Get<Image>("Canvas/Skill/Fill");
  std::vector<bool> empty;
  s.Get<SkillUI>("Canvas/Skill").onSkillEmpty.AddListener([&](const bool& e) { empty.push_back(e); });
  EXPECT_EQ(picture.sprite, "berserk");
  // Cooldown is 0, so the authored 0.3 is overwritten with an empty fill.
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0);
  s.Asset<SharedValue<float>>("Cooldown").SetValue(6);
  // 6 left of Berserk's reload time of 8 gives 0.75.
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.75f);
  s.Asset<SharedValue<std::string>>("Equipped").SetValue("Shout");
  EXPECT_EQ(picture.sprite, "shout");
  // Shout's reload time is 0, so there is no ratio to compute, and the fill keeps the 0.75 from
  // Berserk.
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.75f);
  s.Asset<SharedValue<std::string>>("Equipped").SetValue("");
  EXPECT_EQ(picture.sprite, "");
  // With no skill the fill is reset, not kept as it was for Shout.
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0);
  // One report more than the two skill changes made here; only the last, for the empty name, says
  // true.
  EXPECT_THAT(empty, ElementsAre(false, false, true));
}

TEST(NoticeTest, AnItemEventPutsANoticeOfThatItemOnScreen) {
  WidgetScreen s(CanvasScene(kPauseAssets, kPauseScreen, kCard));
  s.Asset<SharedEvent<std::string>>("Gained").Raise("Feather");
  ASSERT_EQ(s.Object("Canvas/Notices").ChildCount(), 1u);
  SceneObject& notice = s.Object("Canvas/Notices").Child(0);
  // The event carries only the id. The lower-case "feather" is the icon field of the Items entry,
  // so the notice has looked the item up.
  EXPECT_EQ(notice.GetComponent<Image>()->sprite, "feather");
  EXPECT_EQ(notice.Find("Name")->GetComponent<Text>()->GetText(), "Feather");
}

// Locking runs from Energy through BiomeUI to LockedUI and the Locked value. LockedUI then calls
// BoolInverter, which is needed because locked true must reach the button as interactable false. A
// click goes back to BiomeUI, which starts the loader of the entry whose name equals Biome.
constexpr const char* kBiomeScreen = R"([
  {"name": "Select", "components": [{"kind": "RectTransform"},
    {"kind": "BiomeUI", "value": 2, "locked": {"object": "Canvas/Select/Start", "component": "LockedUI"},
     "biomes": [{"biome": "Midgard", "biomeAction": {"object": "Canvas/Select/Start", "component": "SceneLoader"}}],
     "variable": "Biome", "energy": "Energy"}],
   "children": [{"name": "Start", "components": [{"kind": "RectTransform"}, {"kind": "Image"},
     {"kind": "Button", "onClick": [{"object": "Canvas/Select", "component": "BiomeUI", "call": "Raise"}]},
     {"kind": "LockedUI", "lockedVariable": "Locked", "images": [{"image": {"object": "Canvas/Select/Start", "component": "Image"}, "alpha": 1, "lockedAlpha": 0.4}],
      "onLocked": [{"object": "Canvas/Select/Start", "component": "BoolInverter", "call": "Invert"}]},
     {"kind": "BoolInverter", "onInverted": [{"object": "Canvas/Select/Start", "component": "Button", "call": "SetInteractable"}]},
     {"kind": "SceneLoader", "action": "Go"}]}]}])";

TEST(BiomeSelectionTest, TheStartStaysLockedBelowTheCostAndStartsTheSelectedBiome) {
  WidgetScreen s(CanvasScene(R"([{"kind": "SharedValue<int>", "id": "Energy", "initialValue": 1},
      {"kind": "SharedValue<bool>", "id": "Locked"}, {"kind": "SharedValue<string>", "id": "Biome", "initialValue": "Asgard"},
      {"kind": "SceneFieldAction", "id": "Go", "scene": "Screen"}])",
                             kBiomeScreen));
  auto& locked = s.Asset<SharedValue<bool>>("Locked");
  auto& start = s.Get<Button>("Canvas/Select/Start");
  // Energy 1 is below the value 2, so all three signs of the lock show: the shared value, the dead
  // button and the image at alpha 0.4.
  EXPECT_TRUE(locked.Value());
  EXPECT_FALSE(start.Interactable());
  EXPECT_FLOAT_EQ(s.Get<Image>("Canvas/Select/Start").GetColor().a, 0.4f);
  // Exactly the cost is enough: 2 against 2 unlocks.
  s.Asset<SharedValue<int>>("Energy").SetValue(2);
  EXPECT_FALSE(locked.Value());
  EXPECT_TRUE(start.Interactable());
  // No entry is named like the selected biome: nothing loads.
  auto& loader = s.Get<SceneLoader>("Canvas/Select/Start");
  s.Tap("Canvas/Select/Start");
  EXPECT_FALSE(loader.IsLoading());
  // The biome is looked up at the click, so the same button now finds the Midgard entry and loads.
  s.Asset<SharedValue<std::string>>("Biome").SetValue("Midgard");
  s.Tap("Canvas/Select/Start");
  EXPECT_TRUE(loader.IsLoading());
}

}  // namespace
}  // namespace yg

namespace yg {
namespace {

TEST(UIPoolTest, ObjectsAreShownExactlyWhileTheirValuesAreTrue) {
  // A starts true and B has no initial value, so the pool must set both objects from their values
  // at the start, showing One and hiding Two.
  WidgetScreen s(test::CanvasScene(R"([{"kind": "SharedValue<bool>", "id": "A", "initialValue": true}, {"kind": "SharedValue<bool>", "id": "B"}])", R"([
      {"name": "Pool", "components": [{"kind": "RectTransform"}, {"kind": "UIPool", "uis": [
         {"sceneObject": "Canvas/Pool/One", "boolVariable": "A"}, {"sceneObject": "Canvas/Pool/Two", "boolVariable": "B"}]}],
       "children": [{"name": "One", "components": [{"kind": "RectTransform"}]}, {"name": "Two", "components": [{"kind": "RectTransform"}]}]}])"));
  SceneObject& one = s.Object("Canvas/Pool/One");
  SceneObject& two = s.Object("Canvas/Pool/Two");
  EXPECT_TRUE(one.ActiveSelf());
  EXPECT_FALSE(two.ActiveSelf());
  // B rises before A falls, so both are true for a moment. Each object follows its own value, and
  // the pool does not enforce a single visible one.
  s.Asset<SharedValue<bool>>("B").SetValue(true);
  s.Asset<SharedValue<bool>>("A").SetValue(false);
  EXPECT_FALSE(one.ActiveSelf());
  EXPECT_TRUE(two.ActiveSelf());
  // A disabled pool no longer follows.
  s.Object("Canvas/Pool").GetComponent<UIPool>()->SetEnabled(false);
  s.Asset<SharedValue<bool>>("A").SetValue(true);
  // A is true again, but One keeps the state it had when the pool was disabled.
  EXPECT_FALSE(one.ActiveSelf());
}

}  // namespace
}  // namespace yg
