// Texts by key from localization tables loaded as content, in the current language.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/scenarios/game_content.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "skills/item.h"
#include "skills/mjolnir.h"

namespace yg {
namespace {

TEST(Localization, KeysReadInTheCurrentLanguageWithFallbacks) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "yg_localization_test";
  std::filesystem::create_directories(folder);
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the folder is loaded.
  std::ofstream(folder / "texts.json") << R"({"assets": [
    {"kind": "LocalizationTable", "id": "En", "language": "English",
     "texts": {"skill.hammer": "Mjolnir's blow", "only.english": "Only here"}},
    {"kind": "LocalizationTable", "id": "No", "language": "Norsk", "texts": {"skill.hammer": "Mjolners slag"}},
    {"kind": "Mjolnir", "id": "Hammer", "skillName": "skill.hammer", "description": "[]"},
    {"kind": "Item", "id": "Ring", "itemName": "item.ring"}
  ]})";
  Engine engine;
  ASSERT_TRUE(LoadGameContent(engine, folder).empty());
  // The files can go now, because the checks below use only what the load put into the engine.
  std::filesystem::remove_all(folder);
  const auto& hammer = *engine.Assets().Find<Mjolnir>("Hammer");
  const auto& ring = *engine.Assets().Find<Item>("Ring");
  Localization& texts = engine.Texts();

  EXPECT_EQ(hammer.SkillName(), "Mjolnir's blow");
  // The description "[]" names no text and gives the placeholder, whereas an unknown key, as in
  // the ring's name, gives the key itself.
  EXPECT_EQ(hammer.Description(), "WIP");
  EXPECT_EQ(ring.Description(), "WIP") << "an empty key";
  EXPECT_EQ(ring.ItemName(), "item.ring") << "a key no table knows shows itself";
  texts.SetLanguage("Norsk");
  // The text is looked up on each call, so the same hammer changes language with no reload.
  EXPECT_EQ(hammer.SkillName(), "Mjolners slag");
  EXPECT_EQ(texts.Text("only.english"), "Only here") << "the fallback language";
  EXPECT_EQ(texts.Languages(), (std::vector<std::string>{"English", "Norsk"}));
}

}  // namespace
}  // namespace yg
