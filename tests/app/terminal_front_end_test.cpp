#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/scenarios/game_content.h"
#include "app/terminal/cell_grid.h"
#include "combat/battle_mover.h"
#include "combat/damager.h"
#include "combat/direction.h"
#include "combat/health.h"
#include "levels/path_movement.h"
#include "levels/path_node.h"
#include "runmap/map.h"
#include "runmap/map_object.h"
#include "runmap/node.h"
#include "runmap/node_blueprint.h"
#include "runmap/node_object.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui.h"
#include "presentation/world_anchored_ui.h"
#include "presentation/hit_feedback.h"
#include "presentation/mark_motion.h"
#include "presentation/strike_cue.h"
#include "tests/app/terminal_test_kit.h"

namespace yg::terminal {
namespace {

using test::Screens;
using test::Session;
using ::testing::HasSubstr;
using ::testing::Not;

// The screens of the test content, drawn at the smallest size and a larger one.
TEST(TerminalSnapshotTest, ScreensDrawAsStored) {
  struct Case {
    const char* name;
    int cols, rows;
    bool toShop;
  };
  const Case cases[] = {{"title_80x24", 80, 24, false}, {"title_100x30", 100, 30, false}, {"shop_80x24", 80, 24, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s(Screens(), c.cols, c.rows);
    s.Frames(2);
    if (c.toShop) s.Key('1');
    test::ExpectSnapshot(c.name, s.Text());
  }
}

// The game's own content for seed 1: its title, a level and a battle with its enemies and the
// map screen, as the autopilot plays them.
TEST(TerminalSnapshotTest, GameLevelsAndBattlesDrawAsStored) {
  SessionOptions o;
  o.autopilot = true;
  Session s(o);
  s.Frames(3);
  const std::string title = s.Text();
  EXPECT_THAT(title, HasSubstr("Daily run"));
  EXPECT_THAT(title, HasSubstr(" 1-7 press  Q quit")) << "the title's buttons are too many to name at 80 columns";
  test::ExpectSnapshot("game_title_80x24", title);
  // The autopilot taps Start; on to the first level.
  int frames = 0;
  while (!s.session.Front().SceneView().Hero() && frames++ < 30 * 10) s.Frame();
  s.Frames(3);
  std::string level = s.Text();
  EXPECT_THAT(level, HasSubstr("@"));
  test::ExpectSnapshot("level_80x24", level);
  // On to the first battle with an enemy at an attack spot.
  frames = 0;
  while (!s.session.Front().SceneView().NearestEnemy({540, 960}) && frames++ < 30 * 60) s.Frame();
  ASSERT_LT(frames, 30 * 60) << "no enemy came into view";
  s.Frames(45);
  const std::string battle = s.Text();
  EXPECT_THAT(battle, HasSubstr("strike"));
  EXPECT_THAT(battle, HasSubstr("█"));  // an enemy's bars
  test::ExpectSnapshot("battle_80x24", battle);
  // On to the map screen at the first choice, once it has faded in (before the autopilot's tap).
  frames = 0;
  while (!s.Shared<bool>("MapShown") && frames++ < 30 * 240) s.Frame();
  ASSERT_LT(frames, 30 * 240) << "the map screen never opened";
  // The last frame before the autopilot's tap: the screen has faded in; its way buttons are the
  // numbered ones (the HUD's below are out of reach).
  std::string map = s.Text();
  for (frames = 0; frames < 30 * 5; ++frames) {
    s.Frame();
    if (!s.Shared<bool>("MapShown")) break;
    map = s.Text();
  }
  // The two ways of the first choice, named by where they lead.
  EXPECT_THAT(map, HasSubstr(" 1 Jar  2 Mystery  Q quit"));
  EXPECT_THAT(map, HasSubstr("Battle"));  // node kinds by name, joined by their paths
  EXPECT_THAT(map, HasSubstr("──"));
  test::ExpectSnapshot("map_80x24", map);
}

// How many steps from `node` the nearest merchant lies (99: none within reach).
int StepsToMerchant(const Map& map, const Node& node, int depth) {
  if (node.blueprint.Get() && node.blueprint.Get()->mapIcon == "MapIconMerchant") return 0;
  if (depth == 0) return 99;
  int best = 99;
  for (const Point& p : node.outgoingPoints)
    if (const std::shared_ptr<Node> next = map.GetNode(p)) best = std::min(best, 1 + StepsToMerchant(map, *next, depth - 1));
  return best;
}

// The way onward (0-based) toward the nearest merchant: what a player reads off the map screen.
int MerchantWay(Engine& engine) {
  auto* player = engine.Assets().Find<NodeObject>("PlayerNode");
  auto* map = engine.Assets().Find<MapObject>("RunMap");
  if (!player || !player->node || !map || !map->Map()) return 0;
  const std::vector<Point>& ways = player->node->outgoingPoints;
  int best = 0, steps = 99;
  for (size_t i = 0; i < ways.size(); ++i)
    if (const std::shared_ptr<Node> next = map->Map()->GetNode(ways[i]))
      if (const int n = StepsToMerchant(*map->Map(), *next, 6); n < steps) best = static_cast<int>(i), steps = n;
  return best;
}

bool InMystery(Engine& engine) {
  for (int i = 1; i <= 6; ++i)
    if (engine.Scenes().GetSceneByName("Mystery" + std::to_string(i))) return true;
  return false;
}

// The number the help line gives the button labelled `label`, or 0.
int NumberOf(const std::string& help, const std::string& label) {
  const size_t at = help.find(" " + label);
  return at != std::string::npos && at >= 1 && std::isdigit(static_cast<unsigned char>(help[at - 1])) ? help[at - 1] : 0;
}

// True when the help line offers the map screen's ways (the screen has faded in).
bool WaysOffered(Engine& engine, const std::string& help) {
  auto* shown = engine.Assets().Find<SharedValue<bool>>("MapShown");
  auto* first = engine.Assets().Find<SharedValue<std::string>>("MapWayName0");
  return shown && shown->Value() && first && NumberOf(help, first->Value()) == '1';
}

// A person's run from the title, by key presses alone: Start, the strokes of the first battle,
// the ways toward the first merchant on the map screen, and a purchase there (a slot's number,
// then the popup's Confirm). The ways are chosen toward the nearest merchant on the map, as a
// player reading the map would; jars are passed and mysteries answered with their first
// answer. Seed 8 was found by playing seeds 1 to 12 this way: it is the first whose run
// reaches a merchant, with gold for the health slot, within the test's 150 s of play.
TEST(TerminalEndToEndTest, FromTheTitleABattleWonByStrokesThenAShopPurchase) {
  constexpr int kSeed = 8;
  SessionOptions o;
  o.seed = kSeed;
  o.lessons = false;  // a player who had the first battle's lesson
  Session s(o, 160, 40);  // wide enough for the shop's labels on the help line
  s.Frames(3);
  auto help = [&] { return std::string(s.session.Front().HelpLine()); };
  ASSERT_THAT(help(), HasSubstr("1 Start"));
  s.Key('1');
  const int keys[] = {kKeyRight, kKeyUp, kKeyLeft, kKeyDown};
  int strokes = 0, goldBefore = -1, goldAfter = -1;
  bool atShop = false, slotPressed = false;
  for (int frame = 0; frame < 30 * 150 && goldAfter < 0; ++frame) {
    const std::string line = help();
    if (line.find("strike") != std::string::npos) {
      s.Key(keys[strokes++ % 4]);
    } else if (WaysOffered(s.engine, line)) {
      s.Key('1' + MerchantWay(s.engine));
      s.Frames(10);
    } else if (const int pass = NumberOf(line, "Pass")) {
      s.Key(pass);  // the jar is left whole
    } else if (const int confirm = NumberOf(line, "Buy"); confirm && slotPressed) {
      s.Key(confirm);
      goldAfter = s.Shared<int>("PlayerGold");
    } else if (NumberOf(line, "Leave") && !slotPressed) {
      atShop = true;
      goldBefore = s.Shared<int>("PlayerGold");
      test::ExpectSnapshot("game_shop_160x40", s.Text());
      // The health slot, the cheapest, by its label on the help line.
      const int health = NumberOf(line, "Health potion");
      s.Key(health ? health : '1');
      slotPressed = true;
    } else if (InMystery(s.engine) && line.starts_with(" 1 ") && line.find(" door") == std::string::npos) {
      s.Key('1');  // the first answer
    } else {
      s.Frame();
    }
  }
  s.session.Quit();
  s.session.Finish();
  const scenarios::RunSummary& summary = s.session.Run().Summary();
  EXPECT_GT(strokes, 0);
  EXPECT_FALSE(summary.died);
  EXPECT_GE(summary.battles.areasCompleted, 1);
  EXPECT_GT(summary.battles.enemiesKilled, 0);
  ASSERT_TRUE(atShop) << "no merchant reached";
  EXPECT_LT(goldAfter, goldBefore) << "nothing bought";
}

// A person playing by keys who lets the first enemy strike: the hit slows time, and Esc pauses
// within the slow motion's 3 s. Ten seconds later the pause screen is still up, time stands and
// the hero's health is what it was; Esc again resumes.
TEST(TerminalEndToEndTest, APauseTakenDuringTheSlowMotionHoldsForTenSeconds) {
  test::FreshDataFolder data("pause");
  Session s(SessionOptions{});
  s.Frames(3);
  s.Key('1');
  Health* health = nullptr;
  for (int frame = 0; frame < 30 * 10 && !health; ++frame, s.Frame())
    if (PathMovement* hero = s.session.Run().Hero()) health = hero->Owner().GetComponent<Health>();
  ASSERT_NE(health, nullptr) << "no run started";
  const int full = health->CurrentHealth();
  for (int frame = 0; frame < 30 * 60 && health->CurrentHealth() == full; ++frame) s.Frame();
  ASSERT_LT(health->CurrentHealth(), full) << "no enemy struck";
  ASSERT_LT(s.engine.GetTime().timeScale, 1.0f) << "the hit slowed time";
  s.Key(kKeyEscape);
  const int paused = health->CurrentHealth();
  s.Frames(30 * 10);
  EXPECT_THAT(s.Text(), HasSubstr("Paused"));
  EXPECT_EQ(s.engine.GetTime().timeScale, 0.0f);
  EXPECT_EQ(health->CurrentHealth(), paused);
  s.Key(kKeyEscape);
  s.Frames(15);
  EXPECT_THAT(s.Text(), Not(HasSubstr("Paused")));
  EXPECT_EQ(s.engine.GetTime().timeScale, 1.0f);
}

// The frames of a battle as the autopilot fights it: while an enemy winds up, the cells beside
// it on the side its blow comes from (the side a shield must face) show the cue's arrow pointing
// that way, its glyph and a countdown that only goes down, in reverse colours; an enemy not
// winding up has no arrow beside it. Every side and every count of the countdown is met. The
// first three wind-ups, and only they, bring the hint up.
TEST(TerminalBattleTest, AWindUpShowsItsCueBesideTheAttackerOnTheSideOfTheBlow) {
  test::FreshDataFolder data("windup");
  SessionOptions o;
  o.autopilot = true;
  Session s(o, 100, 30);
  struct Side {
    Direction side;
    int dc, dr;        // the arrow's cell from the enemy's
    int countDc;       // the countdown's cell from the arrow's, on the same row
    char32_t arrow;
  };
  const Side sides[] = {{Direction::Left, -2, 0, -2, U'⇐'},
                        {Direction::Right, 2, 0, 2, U'⇒'},
                        {Direction::Up, 0, -2, 1, U'⇑'},
                        {Direction::Down, 0, 2, 1, U'⇓'}};
  std::set<Direction> seenSides;
  std::set<char32_t> seenCounts;
  std::map<const SceneObject*, char32_t> lastCount;
  int windUps = 0, hints = 0;
  bool cueBefore = false, hintBefore = false;
  for (int frame = 0; frame < 30 * 240 && (seenSides.size() < 4 || seenCounts.size() < 4 || windUps < 5); ++frame) {
    s.Frame();
    bool cueNow = false;
    const bool hintNow = s.Text().find("Flick toward the coming strike") != std::string::npos;
    hints += hintNow && !hintBefore;
    hintBefore = hintNow;
    const CellGrid& grid = s.session.Front().Grid();
    auto glyph = [&](int col, int row) { return grid.Contains(col, row) ? grid.At(col, row).glyph : U' '; };
    for (const SceneMark& m : s.session.Front().SceneView().Marks()) {
      const SceneObject* enemy = m.object.Get();
      if (!enemy || !m.visible || m.rule->role != MarkRole::Enemy) continue;
      int col = 0, row = 0;
      // Where the enemy is drawn: a wind-up leans it back, its cue with it.
      s.session.Front().Mapping().CellOf(m.drawn, col, row);
      const StrikeCue* cue = StrikeCue::ShownBy(*enemy);
      cueNow = cueNow || cue;
      const Damager* weapon = enemy->GetComponentInChildren<Damager>();
      for (const Side& side : sides) {
        const bool expected = cue && cue->Side() == side.side;
        const Cell& arrow = grid.Contains(col + side.dc, row + side.dr) ? grid.At(col + side.dc, row + side.dr) : Cell{};
        if (!expected) {
          EXPECT_NE(arrow.glyph, side.arrow) << "frame " << frame << ": an arrow beside " << enemy->Name();
          continue;
        }
        SCOPED_TRACE(testing::Message() << "frame " << frame << ", " << enemy->Name() << " winding up");
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(cue->Side(), InverseDirection(weapon->attackDirection)) << "the side a shield must face";
        EXPECT_EQ(arrow.glyph, side.arrow);
        EXPECT_TRUE(arrow.style.hasBg);
        const char32_t count = glyph(col + side.dc + side.countDc, row + side.dr);
        EXPECT_TRUE((count >= U'1' && count <= U'3') || count == U'!') << static_cast<uint32_t>(count);
        char32_t& last = lastCount[enemy];
        if (last >= U'1' && last <= U'3' && count >= U'1' && count <= U'3') EXPECT_LE(count, last);
        last = count;
        seenSides.insert(side.side);
        seenCounts.insert(count);
      }
      if (!cue) lastCount.erase(enemy);
    }
    if (hintNow) EXPECT_TRUE(cueNow) << "the hint without a wind-up, frame " << frame;
    windUps += cueNow && !cueBefore;
    cueBefore = cueNow;
  }
  EXPECT_GE(windUps, 5);
  EXPECT_EQ(hints, 3);
  EXPECT_EQ(seenSides.size(), 4u);
  EXPECT_EQ(seenCounts, (std::set<char32_t>{U'1', U'2', U'3', U'!'}));
}

// An enemy's strike lunges its glyph toward the hero's and back; a hit lights it in reverse video.
TEST(TerminalBattleTest, AStrikeLungesTheAttackersGlyphTowardTheHero) {
  test::FreshDataFolder data("lunge");
  SessionOptions o;
  o.autopilot = true;
  Session s(o, 100, 30);
  int lunges = 0, flashes = 0, settled = 0;
  std::map<const SceneObject*, bool> wasLunging;
  for (int frame = 0; frame < 30 * 120 && (lunges < 3 || flashes < 1 || settled < 3); ++frame) {
    s.Frame();
    const CellGrid& grid = s.session.Front().Grid();
    const CellMapping& map = s.session.Front().Mapping();
    const SceneMark* hero = s.session.Front().SceneView().Hero();
    if (!hero || !hero->visible) continue;
    int heroCol = 0, heroRow = 0;
    map.CellOf(hero->screen, heroCol, heroRow);
    for (const SceneMark& m : s.session.Front().SceneView().Marks()) {
      const SceneObject* enemy = m.object.Get();
      if (!enemy || !m.visible || m.rule->role != MarkRole::Enemy) continue;
      const MarkMotion* motion = enemy->GetComponent<MarkMotion>();
      ASSERT_NE(motion, nullptr) << enemy->Name();
      int col = 0, row = 0, drawnCol = 0, drawnRow = 0;
      map.CellOf(m.screen, col, row);
      map.CellOf(m.drawn, drawnCol, drawnRow);
      SCOPED_TRACE(testing::Message() << "frame " << frame << ", " << enemy->Name());
      if (m.flash && grid.At(drawnCol, drawnRow).glyph == m.glyph) flashes += grid.At(drawnCol, drawnRow).style.reverse;
      const bool lunging = motion->Reach() > motion->lungeDistance * 0.8f;
      if (lunging) {
        // Nearer the hero than where it stands, by a cell at least.
        const int before = std::abs(col - heroCol) + std::abs(row - heroRow);
        const int now = std::abs(drawnCol - heroCol) + std::abs(drawnRow - heroRow);
        EXPECT_LT(now, before);
        EXPECT_EQ(grid.At(drawnCol, drawnRow).glyph, m.glyph);
        lunges += !wasLunging[enemy];
      } else if (wasLunging[enemy] && !motion->Moving()) {
        EXPECT_EQ(drawnCol, col);
        EXPECT_EQ(drawnRow, row);
        ++settled;
      }
      if (lunging || !motion->Moving()) wasLunging[enemy] = lunging;
    }
  }
  EXPECT_GE(lunges, 3);
  EXPECT_GE(settled, 3) << "each lunge comes back";
  EXPECT_GE(flashes, 1);
}

// A person's first run, by keys: the first battle has one enemy, and its three prompts stand on
// the screen until each is done (a stroke, a shield raised, a throw), one by one. Won, the lesson
// is taught (kept in the save, so later runs fight whole battles).
TEST(TerminalEndToEndTest, TheFirstBattleHasOneEnemyAndItsPromptsGoOnceDone) {
  test::FreshDataFolder data("lesson");
  Session s(SessionOptions{});
  s.Frames(3);
  s.Key('1');
  const char* kStrike = "Swipe across an enemy to strike";
  const char* kBlock = "Flick toward a coming strike to block it";
  const char* kThrow = "Tap an enemy to throw an axe at it";
  int frame = 0;
  while (!s.Shared<bool>("LessonActive") && frame++ < 30 * 30) s.Frame();
  ASSERT_TRUE(s.Shared<bool>("LessonActive")) << "no lesson";
  s.Frames(2);
  int enemies = 0;
  for (const SceneMark& m : s.session.Front().SceneView().Marks()) enemies += m.rule->role == MarkRole::Enemy;
  EXPECT_EQ(enemies, 1);
  struct Step {
    int key;
    const char* gone;
  };
  const Step steps[] = {{'i', kBlock}, {'t', kThrow}, {kKeyUp, kStrike}};
  std::vector<std::string> left = {kStrike, kBlock, kThrow};
  for (const Step& step : steps) {
    for (const std::string& text : left) EXPECT_THAT(s.Text(), HasSubstr(text));
    s.Key(step.key);
    s.Frames(3);
    EXPECT_THAT(s.Text(), Not(HasSubstr(step.gone)));
    std::erase(left, std::string(step.gone));
  }
  const int keys[] = {kKeyUp, kKeyLeft, kKeyRight, kKeyDown};
  for (frame = 0; frame < 30 * 60 && s.Shared<bool>("LessonActive"); ++frame) {
    if (frame % 10 == 0) s.Key(keys[frame / 10 % 4]);
    else s.Frame();
  }
  EXPECT_FALSE(s.Shared<bool>("LessonActive")) << "the lesson's battle is not over";
  EXPECT_EQ(s.Shared<int>("LessonsTaught"), 1);
}

// "How to play" from the title and from the pause, by keys: the screen explains the strokes,
// shields, throws and the wind-up's cue with their keys, and Esc goes back to where it was
// opened; in Norsk it reads in Norsk.
TEST(TerminalEndToEndTest, HowToPlayOpensFromTheTitleAndThePauseAndEscGoesBack) {
  test::FreshDataFolder data("howtoplay");
  Session s(SessionOptions{}, 100, 30);
  s.Frames(3);
  auto help = [&] { return std::string(s.session.Front().HelpLine()); };
  const int fromTitle = NumberOf(help(), "How to");
  ASSERT_NE(fromTitle, 0) << help();
  s.Key(fromTitle);
  s.Frames(10);
  std::string text = s.Text();
  for (const char* part : {"How to play", "Strike: swipe across an enemy", "Block: flick toward the coming strike",
                           "counts down 3 2 1", "Blue plates"})
    EXPECT_THAT(text, HasSubstr(part));
  EXPECT_EQ(NumberOf(help(), "Start"), 0) << "the title's buttons are under the help";
  s.Key(kKeyEscape);
  s.Frames(10);
  EXPECT_NE(NumberOf(help(), "Start"), 0) << "back on the title";
  // Norsk, as the settings screen sets it, for the rest of the play.
  s.engine.Assets().Find<SharedValue<std::string>>("Language")->SetValue("Norsk");
  s.Frames(2);
  s.Key(NumberOf(help(), "Start"));
  for (int frame = 0; frame < 30 * 10 && !s.session.Run().Hero(); ++frame) s.Frame();
  s.Frames(15);
  s.Key(kKeyEscape);
  s.Frames(10);
  ASSERT_THAT(help(), HasSubstr("Esc fortsett")) << "paused";
  const int fromPause = NumberOf(help(), "Korleis spele");
  ASSERT_NE(fromPause, 0) << help();
  s.Key(fromPause);
  s.Frames(10);
  text = s.Text();
  EXPECT_THAT(text, HasSubstr("Korleis spele"));
  EXPECT_THAT(text, HasSubstr("Parer: sveip kort mot hogget som kjem"));
  s.Key(kKeyEscape);
  s.Frames(10);
  EXPECT_THAT(s.Text(), Not(HasSubstr("Parer: sveip kort")));
  EXPECT_NE(NumberOf(help(), "Korleis spele"), 0) << "back on the pause screen: " << help();
  EXPECT_THAT(help(), HasSubstr("Esc fortsett")) << "back on the pause screen, its keys in Norsk too";
  EXPECT_EQ(s.engine.GetTime().timeScale, 0.0f) << "still paused";
  // The language is a preference of the process: English again for the tests after this one.
  s.engine.Assets().Find<SharedValue<std::string>>("Language")->SetValue("English");
  Preferences().SetString("Language", "English");
}

TEST(TerminalInputTest, NumberKeysPressTheReachableButtonsOfTheTopmostScreen) {
  Session s(Screens());
  s.Frames(2);
  // The disabled Settings button gets no number; the title has one button to press, named
  // by its label on the help line.
  EXPECT_THAT(s.Text(), HasSubstr(" 1 Start run  Q quit"));
  EXPECT_THAT(s.Text(), Not(HasSubstr("2 ")));
  s.Key('2');  // nothing is second: nothing happens
  EXPECT_THAT(s.Text(), HasSubstr("YGGRUN"));
  s.Key('1');
  EXPECT_THAT(s.Text(), HasSubstr("Merchant"));
  EXPECT_THAT(s.Text(), Not(HasSubstr("YGGRUN")));
  // Shop: Axe, Shield, Potion in reading order; Pause is Esc's and Skill is E's.
  EXPECT_THAT(s.Text(), HasSubstr(" 1 Axe 40g  2 Shield 60g  3 Potion 20g  E skill  Esc pause  Q quit"));
  s.Key('2');
  EXPECT_EQ(s.Shared<std::string>("Bought"), "shield");
  s.Key('e');
  EXPECT_TRUE(s.Shared<bool>("SkillUsed"));
  s.Key(kKeyEscape);
  EXPECT_TRUE(s.Shared<bool>("Paused"));
}

// The way onward (0-based) whose next node is of kind `typeName`, or -1.
int WayTo(Engine& engine, const std::string& typeName) {
  auto* player = engine.Assets().Find<NodeObject>("PlayerNode");
  auto* map = engine.Assets().Find<MapObject>("RunMap");
  if (!player || !player->node || !map || !map->Map()) return -1;
  const std::vector<Point>& ways = player->node->outgoingPoints;
  for (size_t i = 0; i < ways.size(); ++i)
    if (const std::shared_ptr<Node> next = map->Map()->GetNode(ways[i]))
      if (next->blueprint.Get() && next->blueprint.Get()->typeName == typeName) return static_cast<int>(i);
  return -1;
}

// The labels the help line gives the number keys, in number order.
std::vector<std::string> NumberedLabels(const std::string& help) {
  std::vector<std::string> labels;
  for (size_t at = 0; (at = help.find_first_of("0123456789", at)) != std::string::npos;) {
    if ((at > 0 && help[at - 1] != ' ') || at + 1 >= help.size() || help[at + 1] != ' ') {
      ++at;
      continue;
    }
    const size_t end = help.find("  ", at + 2);
    labels.push_back(help.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2));
    at = end == std::string::npos ? help.size() : end;
  }
  return labels;
}

TEST(TerminalInputTest, ANumberBadgeNeverCoversTheLabelOfItsButton) {
  // Seed 1's first choice has a way to a mystery, whose answers are buttons without a picture:
  // their labels start where the buttons do (found by playing it).
  SessionOptions o;
  o.seed = 1;
  Session s(o, 120, 40);
  s.Frames(3);
  s.Key('1');
  const int keys[] = {kKeyRight, kKeyUp, kKeyLeft, kKeyDown};
  int strokes = 0;
  bool mysteryAsked = false;
  for (int frame = 0; frame < 30 * 120 && !mysteryAsked; ++frame) {
    const std::string line(s.session.Front().HelpLine());
    if (line.find("strike") != std::string::npos) {
      s.Key(keys[strokes++ % 4]);
    } else if (WaysOffered(s.engine, line)) {
      const int way = WayTo(s.engine, "Mystery");
      ASSERT_GE(way, 0) << "no way to a mystery at the first choice";
      s.Key('1' + way);
    } else if (InMystery(s.engine) && line.starts_with(" 1 ") && line.find(" door") == std::string::npos) {
      mysteryAsked = true;
    } else {
      s.Frame();
    }
  }
  ASSERT_TRUE(mysteryAsked) << "no mystery's question reached";
  const std::string help(s.session.Front().HelpLine());
  const std::vector<std::string> labels = NumberedLabels(help);
  ASSERT_GE(labels.size(), 2u) << help;
  const CellGrid& grid = s.session.Front().Grid();
  std::string screen;  // above the help line
  for (int row = 0; row + 1 < grid.Rows(); ++row) screen += grid.RowText(row) + "\n";
  for (const std::string& label : labels) EXPECT_THAT(screen, HasSubstr(label)) << "a badge covers part of it";
}

TEST(TerminalInputTest, MouseClicksReachTheButtonUnderTheCell) {
  Session s(Screens());
  s.Frames(2);
  s.Key('1');
  // Find the potion slot's label on the grid and click it.
  const CellGrid& grid = s.session.Front().Grid();
  int col = -1, row = -1;
  for (int r = 0; r < grid.Rows() && col < 0; ++r) {
    const size_t at = grid.RowText(r).find("Potion");
    if (at != std::string::npos) {
      row = r;
      col = Utf8Length(grid.RowText(r).substr(0, at)) + 1;
    }
  }
  ASSERT_GE(row, 0) << s.Text();
  s.Frame({TerminalEvent::Mouse(TerminalEvent::Kind::MouseDown, col, row)});
  s.Frame({TerminalEvent::Mouse(TerminalEvent::Kind::MouseUp, col, row)});
  s.Frame();
  EXPECT_EQ(s.Shared<std::string>("Bought"), "potion");
}

// Records the drags the battle layer receives.
struct DragProbe : Component, BeginDragHandler, DragHandler, EndDragHandler, PointerClickHandler {
  static constexpr std::string_view kKindName = "DragProbe";
  Vector2 begin, end;
  int drags = 0, clicks = 0;
  void OnBeginDrag(PointerEventData& e) override { begin = e.pressPosition; }
  void OnDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData& e) override {
    end = e.position;
    ++drags;
  }
  void OnPointerClick(PointerEventData&) override { ++clicks; }
};

TEST(TerminalInputTest, StrokeKeysDragAcrossTheBattleLayerAndSpaceTaps) {
  struct Case {
    int key;
    Vector2 direction;
  };
  const Case cases[] = {{kKeyUp, {0, 1}},    {'w', {0, 1}},  {kKeyDown, {0, -1}}, {'s', {0, -1}},
                        {kKeyLeft, {-1, 0}}, {'a', {-1, 0}}, {kKeyRight, {1, 0}}, {'d', {1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Engine engine;
    FrontEnd front(engine);
    engine.CreateObject("EventSystem").AddComponent<EventSystem>();
    SceneObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    SceneObject& layer = canvas.CreateChild("BattleLayer");
    auto& rect = layer.AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    layer.AddComponent<Image>().SetColor(Color(0, 0, 0, 0.01f));
    auto& probe = layer.AddComponent<DragProbe>();
    auto frame = [&] {
      front.FeedInput();
      front.Feed().Clear();
      engine.Step(1.0f / 30.0f);
      front.Draw();
    };
    frame();
    front.Handle(TerminalEvent::Key(c.key));
    for (int i = 0; i < 6; ++i) frame();
    ASSERT_EQ(probe.drags, 1);
    const Vector2 moved = probe.end - probe.begin;
    EXPECT_GT(Vector2::Dot(moved.Normalized(), c.direction), 0.99f);
    EXPECT_GT(moved.Magnitude(), 100.0f);
    const int clicks = probe.clicks;
    front.Handle(TerminalEvent::Key(' '));
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(probe.clicks, clicks + 1);
    EXPECT_EQ(probe.drags, 1);
  }
}

// Notes where it was clicked.
struct ClickProbe : Component, PointerClickHandler {
  static constexpr std::string_view kKindName = "ClickProbe";
  std::vector<Vector2> clicks;
  void OnPointerClick(PointerEventData& e) override { clicks.push_back(e.position); }
};

TEST(TerminalInputTest, WithoutButtonsNumberKeysTapTheDoorsInViewLeftToRight) {
  Engine engine;
  RegisterGameKinds(engine.Types());
  FrontEnd front(engine);
  engine.CreateObject("Hero").AddComponent<PathMovement>();
  for (const auto& [name, x] : {std::pair{"DoorRight", 2.0f}, std::pair{"DoorLeft", -2.0f}, std::pair{"DoorMid", 0.0f}}) {
    SceneObject& door = engine.CreateObject(name);
    door.AddComponent<PathNode>();
    door.GetTransform().SetPosition({x, 0, 8});
  }
  engine.CreateObject("EventSystem").AddComponent<EventSystem>();
  SceneObject& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<RectTransform>();
  canvas.AddComponent<Canvas>();
  SceneObject& layer = canvas.CreateChild("Layer");
  auto& rect = layer.AddComponent<RectTransform>();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  layer.AddComponent<Image>().SetColor(Color(0, 0, 0, 0.01f));
  auto& probe = layer.AddComponent<ClickProbe>();
  auto frame = [&] {
    front.FeedInput();
    front.Feed().Clear();
    engine.Step(1.0f / 30.0f);
    front.Draw();
  };
  frame();
  EXPECT_THAT(std::string(front.HelpLine()), HasSubstr("1-3 door"));
  EXPECT_THAT(front.Grid().ToText(), HasSubstr("1Π"));
  front.Handle(TerminalEvent::Key('3'));
  for (int i = 0; i < 3; ++i) frame();
  front.Handle(TerminalEvent::Key('1'));
  for (int i = 0; i < 3; ++i) frame();
  ASSERT_EQ(probe.clicks.size(), 2u);
  EXPECT_GT(probe.clicks[0].x, 540.0f);  // the right-hand door
  EXPECT_LT(probe.clicks[1].x, 540.0f);  // the left-hand door
  EXPECT_GT(probe.clicks[0].y, 480.0f);  // ahead of the hero
}

// A camera ten units behind the origin, looking ahead, and the hero at the origin.
void AddCameraAndHero(Engine& engine) {
  SceneObject& camera = engine.CreateObject("Camera");
  camera.AddComponent<Camera>();
  camera.GetTransform().SetPosition({0, 0, -10});
  engine.CreateObject("Hero").AddComponent<PathMovement>();
}

// Doors with a sign kept over them (as the levels' doors have) are named on the help line by
// what their signs read, still left to right; a door without one leaves them to their numbers.
TEST(TerminalInputTest, DoorsWithSignsAreNamedByThemOnTheHelpLine) {
  Engine engine;
  RegisterGameKinds(engine.Types());
  FrontEnd front(engine);
  AddCameraAndHero(engine);
  SceneObject& signs = engine.CreateObject("Signs");
  signs.AddComponent<RectTransform>();
  signs.AddComponent<Canvas>();
  std::vector<Text*> texts;
  for (const auto& [name, x] : {std::pair{"DoorRight", 2.0f}, std::pair{"DoorLeft", -2.0f}, std::pair{"DoorMid", 0.0f}}) {
    SceneObject& door = engine.CreateObject(name);
    door.AddComponent<PathNode>();
    door.GetTransform().SetPosition({x, 0, 8});
    SceneObject& sign = signs.CreateChild(std::string(name) + "Sign");
    auto& rect = sign.AddComponent<RectTransform>();
    rect.SetSizeDelta({200, 40});
    texts.push_back(&sign.AddComponent<Text>());
    texts.back()->SetText(std::string(name).substr(4));
    auto& anchor = signs.AddComponent<WorldAnchoredUI>();
    anchor.target = &door;
    anchor.element = &rect;
  }
  auto frame = [&] {
    engine.Step(1.0f / 30.0f);
    front.Draw();
  };
  frame();
  EXPECT_THAT(std::string(front.HelpLine()), HasSubstr(" 1 Left  2 Mid  3 Right  "));
  texts[2]->SetText("");  // the middle door's sign says nothing
  frame();
  EXPECT_THAT(std::string(front.HelpLine()), HasSubstr("1-3 door"));
}

// With a camera the scene is seen through it: the hero in front of it at the centre of the
// game area, what lies behind it not drawn.
// The bell's signal: a frame that saw the hero take a big hit, and only that frame; hits on an
// enemy or small ones do not count.
TEST(TerminalLayoutTest, AHeavyHitOnTheHeroIsSeenOnceByTheFrameThatDrawsIt) {
  Engine engine;
  RegisterGameKinds(engine.Types());
  FrontEnd front(engine);
  SceneObject& camera = engine.CreateObject("Camera");
  camera.AddComponent<Camera>();
  camera.GetTransform().SetPosition({0, 0, -10});
  SceneObject& hero = engine.CreateObject("Hero");
  hero.AddComponent<PathMovement>();
  auto& taken = hero.AddComponent<HitFeedback>();
  taken.taken = true;
  SceneObject& enemy = engine.CreateObject("Draugr");
  enemy.AddComponent<BattleMover>();
  auto& dealt = enemy.AddComponent<HitFeedback>();
  const auto frame = [&] {
    engine.Step(1.0f / 30.0f);
    front.Draw();
    return front.SceneView().HeavyHitTaken();
  };
  EXPECT_FALSE(frame());
  dealt.Hurt(50);
  taken.Hurt(taken.bigHit - 1);
  EXPECT_FALSE(frame());
  taken.Hurt(taken.bigHit);
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame());
}

TEST(TerminalLayoutTest, TheSceneIsProjectedThroughTheMainCamera) {
  Engine engine;
  RegisterGameKinds(engine.Types());
  FrontEnd front(engine);
  AddCameraAndHero(engine);
  SceneObject& behind = engine.CreateObject("Behind");
  behind.AddComponent<PathNode>();
  behind.GetTransform().SetPosition({0, 0, -20});
  engine.Step(1.0f / 30.0f);
  front.Draw();
  const CellGrid& grid = front.Grid();
  int heroCol = -1, heroRow = -1;
  for (int row = 0; row < grid.Rows(); ++row)
    for (int col = 0; col < grid.Cols(); ++col)
      if (grid.At(col, row).glyph == U'@') heroCol = col, heroRow = row;
  EXPECT_EQ(heroCol, 40);
  EXPECT_EQ(heroRow, 11);
  EXPECT_EQ(grid.At(heroCol, heroRow).style.fg, 0xffd75fu);
  EXPECT_THAT(grid.ToText(), Not(HasSubstr("·")));
}

TEST(TerminalLayoutTest, RichTextKeepsItsBoldAndColours) {
  Session s(Screens());
  s.Frames(2);
  const CellGrid& grid = s.session.Front().Grid();
  for (int row = 0; row < grid.Rows(); ++row) {
    const std::string text = grid.RowText(row);
    const size_t at = text.find("YGGRUN");
    if (at == std::string::npos) continue;
    const Cell& y = grid.At(Utf8Length(text.substr(0, at)), row);
    EXPECT_TRUE(y.style.bold);
    EXPECT_EQ(y.style.fg, 0xffcc33u);
    EXPECT_EQ(y.style.bg, 0x0d0d26u);  // the backdrop under it
    return;
  }
  FAIL() << "no title drawn";
}

TEST(TerminalLayoutTest, ASmallWindowSaysWhatItNeedsAndAResizeDrawsAgain) {
  Session s(Screens(), 60, 20);
  s.Frames(1);
  EXPECT_THAT(s.Text(), HasSubstr("at least 80x24; this one is 60x20"));
  s.Key('1');  // no button is shown, so none is pressed
  s.session.Front().Resize(120, 40);
  s.Frame();
  EXPECT_EQ(s.session.Front().Grid().Cols(), 120);
  EXPECT_THAT(s.Text(), HasSubstr("YGGRUN"));
  s.Key('1');
  EXPECT_THAT(s.Text(), HasSubstr("Merchant"));
}

TEST(TerminalLayoutTest, WithoutColoursFillsShowAsShadesAndPartialBlocks) {
  SessionOptions o = Screens();
  o.frontEnd.colour = false;
  Session s(o);
  s.Frames(2);
  const std::string text = s.Text();
  EXPECT_THAT(text, HasSubstr("▒"));  // the energy gauge's filled cells
  // A 55% fill of 600 of 1080 pixels: the gauge ends on a partial block.
  EXPECT_TRUE(text.find("▏") != std::string::npos || text.find("▌") != std::string::npos ||
              text.find("▍") != std::string::npos || text.find("▎") != std::string::npos ||
              text.find("▋") != std::string::npos || text.find("▊") != std::string::npos ||
              text.find("▉") != std::string::npos)
      << text;
}

// Notes the application's moments in order.
struct MomentProbe : Component {
  static constexpr std::string_view kKindName = "MomentProbe";
  std::string* log = nullptr;
  void OnApplicationPause(bool paused) override { *log += paused ? "pause;" : "resume;"; }
  void OnApplicationQuit() override { *log += "quit;"; }
};

TEST(TerminalLifecycleTest, QAsksFirstThenThePauseAndQuitMomentsRunInOrder) {
  Session s(Screens());
  std::string log;
  s.Frames(2);
  s.engine.CreateObject("Probe").AddComponent<MomentProbe>().log = &log;
  s.Frame({TerminalEvent::Key('q')});
  EXPECT_THAT(s.Text(), HasSubstr("Quit Yggrun?"));
  s.Frame({TerminalEvent::Key('n')});
  EXPECT_FALSE(s.session.QuitRequested());
  EXPECT_THAT(s.Text(), Not(HasSubstr("Quit Yggrun?")));
  s.Frame({TerminalEvent::Key('Q'), TerminalEvent::Key('y')});
  EXPECT_TRUE(s.session.QuitRequested());
  s.session.Quit();
  s.session.Quit();
  EXPECT_EQ(log, "pause;quit;");
}

TEST(TerminalSessionTest, AStartThatCannotWorkSaysWhyAndStartsNothing) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "yg_terminal_session_test";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "file") << "x";
  struct Case {
    std::string content, dataDir, character;
    const char* error;
  };
  const Case cases[] = {
      {test::ScreensFolder(), (dir / "file" / "saves").string(), "", "as the data folder"},
      {test::ScreensFolder(), (dir / "file").string(), "", "cannot use"},
      {test::SourcePath("tests/content/broken").string(), "", "", "has errors; not starting"},
      {"", "", "Loki", "no character \"Loki\" (the characters are: Sigrid, Bjorn, Freydis, Ragnar)"},
  };
  for (const Case& c : cases) {
    Engine engine;
    SessionOptions o;
    o.content = c.content;
    o.dataDir = c.dataDir;
    o.character = c.character;
    PlaySession session(engine, o);
    std::string error;
    EXPECT_FALSE(session.Start(error));
    EXPECT_THAT(error, HasSubstr(c.error));
  }
  // A data folder that is missing is made.
  Engine engine;
  SessionOptions o = Screens();
  o.dataDir = dir / "new" / "saves";
  std::filesystem::remove_all(dir / "new");
  PlaySession session(engine, o);
  std::string error;
  EXPECT_TRUE(session.Start(error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(o.dataDir));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace yg::terminal

namespace yg::terminal {
namespace {

// The number of the help line's entry labelled `label`, or 0.
int NumberLabelled(const std::string& help, const std::string& label) {
  const std::vector<std::string> labels = NumberedLabels(help);
  for (size_t i = 0; i < labels.size(); ++i)
    if (labels[i] == label) return '0' + static_cast<int>(i + 1) % 10;
  return 0;
}

// A screen with more buttons than number keys (the encyclopedia's thirteen items, its tabs and
// Back): Tab turns the numbers to the next ten, so every entry opens by keys; turning past the
// last ten, or opening another screen, comes back to the first.
TEST(TerminalInputTest, TabTurnsTheNumbersToTheNextTenButtons) {
  SessionOptions o;
  Session s(o, 100, 30);
  s.Frames(3);
  auto help = [&] { return std::string(s.session.Front().HelpLine()); };
  s.Key(NumberLabelled(help(), "Encyclopedia"));
  s.Frames(15);
  const int items = NumberLabelled(help(), "Items");
  ASSERT_NE(items, 0) << help();
  s.Key(items);
  s.Frames(15);
  ASSERT_THAT(help(), HasSubstr("Tab more")) << "thirteen entries, four tabs and Back are more than ten";
  const std::string first = help();
  s.Key(kKeyTab);
  const std::vector<std::string> second = NumberedLabels(help());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, help());
  // An entry beyond the first ten opens its page.
  const int frost = NumberLabelled(help(), "Frost");  // shortened to its first word at 100 columns
  ASSERT_NE(frost, 0) << help();
  s.Key(frost);
  s.Frames(15);
  EXPECT_THAT(s.Text(), HasSubstr("Frost Rune"));
  EXPECT_THAT(s.Text(), HasSubstr("Pick it up in a run")) << "a locked note says what opens it";
  EXPECT_THAT(help(), HasSubstr("Esc close"));
  s.Key(kKeyEscape);
  s.Frames(15);
  EXPECT_EQ(help(), first) << "back from another screen, the numbers start at the first ten";
  s.Key(kKeyTab);
  EXPECT_EQ(NumberedLabels(help()), second);
  s.Key(kKeyTab);
  EXPECT_EQ(help(), first) << "past the last ten, the first ten again";
}

// In Norsk the help line's own words are Norsk too, the buttons' labels those of the screen.
TEST(TerminalInputTest, TheHelpLineSpeaksTheGamesLanguage) {
  SessionOptions o;
  Session s(o, 100, 30);
  s.Frames(3);
  s.engine.Texts().SetLanguage("Norsk");
  s.Frames(2);
  const std::string help(s.session.Front().HelpLine());
  EXPECT_THAT(help, HasSubstr("Q avslutt"));
  EXPECT_THAT(help, Not(HasSubstr("quit")));
  // The language outlives the session in the preferences: the next tests read English.
  s.engine.Texts().SetLanguage("English");
  s.Frames(1);
}

}  // namespace
}  // namespace yg::terminal
