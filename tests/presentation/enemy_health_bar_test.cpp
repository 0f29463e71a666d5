// The game's enemy templates carry a health bar over each enemy: its fill follows that enemy's
// own health entry as it takes hits, it stays out of pointer picking, and it goes with its dead
// enemy. A slider linker reading a collection entry keeps following it when the collection
// copies its values anew.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenarios/battle_arena.h"
#include "app/scenarios/game_content.h"
#include "combat/enemy_linker.h"
#include "combat/health.h"
#include "platform/engine.h"
#include "platform/reactive.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "tests/presentation/widget_fixture.h"

namespace yg {
namespace {

// A battle of the game's own enemies with the game's top-down camera over it.
struct EnemyBars : ::testing::Test {
  Engine engine;
  std::vector<Health*> foes;

  void SetUp() override {
    ASSERT_TRUE(LoadGameContent(engine, DefaultContentFolder()).empty());
    SceneObject& view = engine.CreateObject("View");
    view.GetTransform().SetPosition({0, 20, 0});
    view.GetTransform().SetEulerAngles({90, 0, 0});
    auto& camera = view.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 14;
    scenarios::BuildBattleArena(engine, 3);
    Frames(3);
    std::vector<EnemyLinker*> linkers;
    SceneManager& scenes = engine.Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i)
      for (const auto& root : scenes.GetSceneAt(i).Roots()) root->GetComponentsInChildren(linkers);
    for (EnemyLinker* l : linkers) foes.push_back(l->GetComponent<Health>());
    ASSERT_GE(foes.size(), 2u);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0f / 30.0f);
  }
  static SceneObject& BarOf(Health& foe) { return *foe.Owner().Find("HealthBar/Bar"); }
  static Slider& SliderOf(Health& foe) { return *BarOf(foe).GetComponent<Slider>(); }
  static float Right(Health& foe, const char* part) {
    return BarOf(foe).Find(part)->GetComponent<RectTransform>()->AnchorMax().x;
  }
  bool Listed(const SceneObject& object) {
    for (Canvas* c : engine.Ui().Canvases())
      for (const UiElement& e : c->Elements())
        if (e.object == &object) return true;
    return false;
  }
};

TEST_F(EnemyBars, EachBarFollowsItsOwnFoesHealthAsItTakesHits) {
  Health& hit = *foes[0];
  Health& other = *foes[1];
  for (Health* foe : foes) {
    EXPECT_GT(foe->MaxHealth(), 3);
    EXPECT_FLOAT_EQ(SliderOf(*foe).MaxValue(), static_cast<float>(foe->MaxHealth()));
    EXPECT_FLOAT_EQ(SliderOf(*foe).Value(), static_cast<float>(foe->CurrentHealth()));
  }
  const int full = hit.MaxHealth();
  hit.Hurt(3);
  Frames(1);
  ASSERT_EQ(hit.CurrentHealth(), full - 3);
  EXPECT_FLOAT_EQ(SliderOf(hit).Value(), static_cast<float>(full - 3));
  EXPECT_NEAR(Right(hit, "Fill"), static_cast<float>(full - 3) / static_cast<float>(full), 1e-4f);
  // The trail is still behind the hit and catches up within two seconds.
  EXPECT_GT(Right(hit, "Trail"), Right(hit, "Fill"));
  EXPECT_FLOAT_EQ(SliderOf(other).Value(), static_cast<float>(other.MaxHealth()));
  EXPECT_FLOAT_EQ(Right(other, "Fill"), 1.0f);
  Frames(60);
  EXPECT_NEAR(Right(hit, "Trail"), Right(hit, "Fill"), 1e-4f);
  hit.Hurt(2);
  Frames(1);
  EXPECT_FLOAT_EQ(SliderOf(hit).Value(), static_cast<float>(hit.CurrentHealth()));
}

TEST_F(EnemyBars, BarsShowOverTheirFoesAndTakeNoPointer) {
  for (Health* foe : foes) {
    SceneObject& bar = BarOf(*foe);
    ASSERT_TRUE(bar.ActiveInHierarchy());
    Canvas& canvas = *foe->Owner().Find("HealthBar")->GetComponent<Canvas>();
    const Rect r = bar.GetComponent<RectTransform>()->WorldRect();
    for (const UiElement& e : canvas.Elements()) {
      EXPECT_FALSE(e.blocksRaycasts) << e.object->Name();
      EXPECT_FALSE(e.interactable) << e.object->Name();
    }
    // A tap on the bar finds nothing of the bar's canvas.
    RaycastResult hit;
    EXPECT_FALSE(canvas.Raycast(canvas.CanvasToScreen(r).Center(), hit));
    // The bar sits above its foe on screen.
    const Vector3 at = engine.GetScreen().MainCamera()->WorldToScreenPoint(foe->Owner().GetTransform().Position());
    EXPECT_NEAR(canvas.CanvasToScreen(r).Center().x, at.x, 0.5f);
  }
}

TEST_F(EnemyBars, ADeadFoesBarGoesWithIt) {
  Health& dead = *foes[0];
  dead.Hurt(dead.MaxHealth());
  Frames(2);
  EXPECT_FALSE(dead.Owner().ActiveSelf());
  EXPECT_FALSE(Listed(BarOf(dead)));
  EXPECT_TRUE(Listed(BarOf(*foes[1])));
}

// A per-object collection, a bar reading its "Health" entry without a named event, and the
// collection switched off and on again (which makes fresh copies of its values).
constexpr const char* kEntryBar = R"({
  "assets": [{"kind": "SharedValue<int>", "id": "Hp", "initialValue": 10},
             {"kind": "SharedCollection", "id": "Stats", "entries": {"Health": "Hp"}}],
  "scenes": [{"name": "Screen", "objects": [
    {"name": "Foe", "components": [{"kind": "SharedCollectionInstance", "base": "Stats"}]},
    {"name": "Canvas", "components": [{"kind": "RectTransform"}, {"kind": "Canvas"}], "children": [
      {"name": "Bar", "components": [{"kind": "RectTransform"}, {"kind": "Slider", "maxValue": 10, "wholeNumbers": true},
        {"kind": "IntSliderLinker", "slider": {"object": "Canvas/Bar", "component": "Slider"}, "sliderProperty": "Value",
         "variableReference": {"instance": {"object": "Foe", "component": "SharedCollectionInstance"}, "key": "Health"}}]}]}]}],
  "build": ["Screen"]})";

TEST(EntryBarTest, FollowsTheEntryAndItsFreshCopyAfterTheCollectionComesBack) {
  test::WidgetScreen s(kEntryBar);
  auto& stats = s.Get<SharedCollectionInstance>("Foe");
  auto& slider = s.Get<Slider>("Canvas/Bar");
  EXPECT_FLOAT_EQ(slider.Value(), 10);
  stats.Find<int>("Health")->SetValue(4);
  EXPECT_FLOAT_EQ(slider.Value(), 4);
  // Off and on: the entry is a new copy at the base's value, and the bar follows that copy.
  s.Object("Foe").SetActive(false);
  s.Frame();
  s.Object("Foe").SetActive(true);
  s.Frame();
  EXPECT_FLOAT_EQ(slider.Value(), 10);
  stats.Find<int>("Health")->SetValue(7);
  EXPECT_FLOAT_EQ(slider.Value(), 7);
  // The shared base is not what the bar follows.
  s.Asset<SharedValue<int>>("Hp").SetValue(2);
  EXPECT_FLOAT_EQ(slider.Value(), 7);
}

// The hero's gauge on the game's HUD eases to each new health and settles on it.
TEST(HudGaugeTest, TheHerosGaugeSettlesOnItsHealthAfterEachChange) {
  Engine engine;
  ASSERT_TRUE(LoadGameContent(engine, DefaultContentFolder()).empty());
  engine.Scenes().LoadScene("Hud");
  engine.Run(3, 1.0f / 30.0f);
  Scene* hud = engine.Scenes().GetSceneByName("Hud");
  ASSERT_NE(hud, nullptr);
  auto* gauge = hud->Find("HudCanvas/HealthBar")->GetComponent<Slider>();
  auto* health = engine.Assets().Find<SharedValue<int>>("PlayerHealth");
  ASSERT_TRUE(gauge && health);
  const int start = health->Value();
  for (const int to : {start - 40, start - 55, start}) {
    health->SetValue(to);
    engine.Run(45, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(gauge->Value(), static_cast<float>(to));
  }
}

}  // namespace
}  // namespace yg
