#include "app/scenarios/simulation_balance_page.h"

#include <algorithm>
#include <fstream>
#include <functional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace yg::scenarios {

using nlohmann::json;

namespace {

std::string PagePercent(double x) { return fmt::format("{:.1f}%", 100 * x); }

std::string PageRateText(const ContentTally& t) {
  const ProportionInterval p = t.WinRate();
  return fmt::format("{} ({} of {}), 95% interval {} to {}", PagePercent(p.rate), t.won, t.finished, PagePercent(p.low),
                     PagePercent(p.high));
}

std::string PageFlagged(const ContentTally& t) {
  std::string names;
  for (const std::string& name : t.FlaggedTaken()) {
    const ContentTally::Taken& x = t.taken.at(name);
    names += fmt::format("{}{} {}", names.empty() ? "" : ", ", name, PagePercent(WilsonInterval(x.won, x.runs).rate));
  }
  return names;
}

// The best-won skill or item: name, rate and runs.
std::string PageBestTaken(const ContentTally& t) {
  const ContentTally::Taken* best = nullptr;
  std::string name;
  for (const auto& [n, x] : t.taken)
    if (!best || x.won * best->runs > best->won * x.runs) {
      best = &x;
      name = n;
    }
  if (!best) return "nothing was taken";
  return fmt::format("the best is {} at {} of {} runs", name, PagePercent(WilsonInterval(best->won, best->runs).rate),
                     best->runs);
}

// ---- The content's tuning levers, read from its files ----

std::string LeverCell(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return "";
  return value.dump();
}

// `field` of `object`, or `fallback` (the code's default) when it is not authored.
std::string LeverField(const json& object, const char* field, const char* fallback) {
  return object.contains(field) ? LeverCell(object.at(field)) : std::string(fallback);
}

struct Levers {
  std::string formulas, spawners, shop, amounts, loots, layers;
};

void CollectLevers(const json& node, const std::string& file, const std::string& scene, Levers& out) {
  if (node.is_array()) {
    for (const json& child : node) CollectLevers(child, file, scene, out);
    return;
  }
  if (!node.is_object()) return;
  std::string here = scene;
  if (node.contains("name") && node.contains("objects")) here = LeverCell(node.at("name"));
  if (node.contains("kind") && node.at("kind").is_string()) {
    const std::string kind = node.at("kind").get<std::string>();
    const std::string id = LeverField(node, "id", "");
    if (kind == "FunctionAsset") {
      out.formulas += fmt::format("| `{}` | {} | `{}` |\n", id, file,
                                  node.contains("math") ? LeverCell(node.at("math")) : LeverField(node, "functionType", ""));
    } else if (kind == "EnemySpawner") {
      std::string list;
      if (node.contains("spawners"))
        for (const json& s : node.at("spawners"))
          list += fmt::format("{}{} {}", list.empty() ? "" : ", ", LeverField(s, "template", "?"), LeverField(s, "weight", "1"));
      out.spawners += fmt::format("| `{}` | {} | {} |\n", id, LeverField(node, "additionalLevel", "0"), list);
    } else if (kind.size() > 8 && kind.compare(kind.size() - 8, 8, "ShopSlot") == 0) {
      out.shop += fmt::format("| {} | {} | {} | {} | {} | {} |\n", here.empty() ? file : here, kind,
                              LeverField(node, "basePrice", "20"), LeverField(node, "priceModifier", "0"),
                              LeverField(node, "healthGain", "-"), LeverField(node, "priceAugmentation", "-"));
    } else if (kind == "IntLoot") {
      out.amounts += fmt::format("| `{}` | {} | {} |\n", id, LeverField(node, "appliedAsset", "?"),
                                 LeverField(node, "defaultLoot", "0"));
    } else if (kind == "LootsAsset") {
      std::string list;
      if (node.contains("lootChances"))
        for (const json& c : node.at("lootChances"))
          list += fmt::format("{}{} {}%", list.empty() ? "" : ", ", LeverField(c, "loot", "?"), LeverField(c, "chance", "0"));
      out.loots += fmt::format("| `{}` | {} | {} |\n", id, LeverField(node, "ID", "0"), list);
    } else if (kind == "BlueprintLayerObject") {
      std::string list;
      if (node.contains("layer"))
        for (const json& b : node.at("layer"))
          list += fmt::format("{}{} {}", list.empty() ? "" : ", ", LeverField(b, "blueprint", "?"), LeverField(b, "chance", "0"));
      out.layers += fmt::format("| `{}` | {} |\n", id, list);
    }
  }
  for (const auto& [key, child] : node.items())
    if (child.is_object() || child.is_array()) CollectLevers(child, file, here, out);
}

Levers ReadLevers(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  std::sort(files.begin(), files.end());
  Levers levers;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    const json content = json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (content.is_discarded()) continue;
    CollectLevers(content, fmt::format("`{}`", path.lexically_relative(folder).generic_string()), "", levers);
  }
  return levers;
}

std::string LeverTable(const char* header, const std::string& rows) {
  return rows.empty() ? std::string("(none in this content)\n") : std::string(header) + rows;
}

std::string ReportBlock(const std::string& command, const SimulationResult& result) {
  return fmt::format("```\n$ {}\n{}```\n", command, FormatSimulationReport(result.report, &result.machine));
}

}  // namespace

std::vector<BalanceTarget> CheckBalanceTargets(const SimulationReport& careful, const SimulationReport& reckless) {
  const ProportionInterval c = careful.first.WinRate();
  const ProportionInterval r = reckless.first.WinRate();
  std::vector<BalanceTarget> targets;
  targets.push_back({fmt::format("a careful player wins {:.0f}–{:.0f}% of runs, the 95% interval inside the band",
                                 100 * kCarefulWinLow, 100 * kCarefulWinHigh),
                     PageRateText(careful.first), c.low >= kCarefulWinLow && c.high <= kCarefulWinHigh});
  targets.push_back({"a reckless player clearly less (its interval wholly below the careful one)",
                     PageRateText(reckless.first), reckless.first.finished > 0 && r.high < c.low});
  const std::string carefulFlags = PageFlagged(careful.first);
  const std::string recklessFlags = PageFlagged(reckless.first);
  std::string measured = carefulFlags.empty() ? "careful: none over, " + PageBestTaken(careful.first)
                                              : "careful: over the limit: " + carefulFlags;
  measured += recklessFlags.empty() ? "; reckless: none over" : "; reckless: over the limit: " + recklessFlags;
  targets.push_back({fmt::format("no single skill or item makes the runs that take it win more than {:.0f}% of the time",
                                 100 * kTakenWinLimit),
                     measured, carefulFlags.empty() && recklessFlags.empty()});
  return targets;
}

std::string FormatBalancePage(const BalancePage& page) {
  const SimulationReport& careful = page.careful.report;
  const SimulationReport& reckless = page.reckless.report;
  const std::vector<int> seeds = careful.plan.Seeds();
  const std::string seedText =
      seeds.empty() ? std::string("no seeds") : fmt::format("seeds {}..{}", seeds.front(), seeds.back());
  std::string out;
  out += "# Balance of the game's content\n\n";
  out += fmt::format(
      "This page is written by the simulator from a real simulation; do not edit it by hand. To write\n"
      "it again on the content as it stands (from a release build, `build/release/yggrun`):\n\n"
      "```sh\n{}\n```\n\n"
      "It plays {} runs ({}) with the careful and then with the reckless policy on the content in\n"
      "`{}` (digest `{}`), character {}, and checks the balance targets.\n\n",
      page.command, careful.first.runs, seedText, page.content.filename().string().empty() ? page.content.string()
                                                                                           : page.content.filename().string(),
      careful.first.digest, careful.character.empty() ? std::string("(the content has none)") : careful.character);

  out += "## Targets\n\n| target | measured | |\n| --- | --- | --- |\n";
  for (const BalanceTarget& t : CheckBalanceTargets(careful, reckless))
    out += fmt::format("| {} | {} | {} |\n", t.target, t.measured, t.met ? "met" : "**not met**");
  out += "\n";

  out += "## Careful\n\n";
  out += "The careful player reads the enemies' shields (misreading one stroke in seven) and at a merchant buys\n"
         "health when hurt, a skill while it has none, then the cheapest offers. Deaths by layer and by enemy,\n"
         "the damage taken by source, the gold, and every skill and item taken (bought, found or chosen) with the\n"
         "win rate of the runs that took it:\n\n";
  out += ReportBlock(fmt::format("yggrun simulate --runs {} --seed {} --policy careful", careful.plan.runs, careful.plan.firstSeed),
               page.careful);
  out += "\n## Reckless\n\n";
  out += "The reckless player strikes half its strokes into a guarded side and buys the dearest offer it can afford:\n\n";
  out += ReportBlock(fmt::format("yggrun simulate --runs {} --seed {} --policy reckless", reckless.plan.runs, reckless.plan.firstSeed),
               page.reckless);

  const Levers levers = ReadLevers(page.content);
  out += "\n## Tuning levers\n\n";
  out += "Every number below is authored content; change a value in place (the files are merged by structure,\n"
         "so keep their layout) and simulate again.\n\n";
  out += "### Formulas (enemies' health and damage, characters' health, sword and throw, by level `x`)\n\n";
  out += LeverTable("| asset | file | formula |\n| --- | --- | --- |\n", levers.formulas);
  out += "\nAn enemy's level is the depth of its map node plus its spawner's `additionalLevel`.\n\n";
  out += "### Enemy spawners (which enemies a battle draws, by weight)\n\n";
  out += LeverTable("| spawner | additionalLevel | templates and weights |\n| --- | --- | --- |\n", levers.spawners);
  out += "\n### Merchant prices\n\n";
  out += LeverTable("| scene | slot | basePrice | priceModifier | healthGain | priceAugmentation |\n"
               "| --- | --- | --- | --- | --- | --- |\n",
               levers.shop);
  out += "\n### Gold and health handed out (loot amounts, mystery outcomes)\n\n";
  out += LeverTable("| loot | given to | amount |\n| --- | --- | --- |\n", levers.amounts);
  out += "\n### Loot tables (chance in percent of each entry, rolled on its own; a table serves levels from its ID up)\n\n";
  out += LeverTable("| table | ID | entries |\n| --- | --- | --- |\n", levers.loots);
  out += "\n### Map layer tables (the node kinds a layer draws, by chance)\n\n";
  out += LeverTable("| table | node kinds and chances |\n| --- | --- |\n", levers.layers);

  out += "\n## How to re-tune\n\n"
         "1. Read the report: where the careful player dies (layer, enemy), what hurts it most (damage by\n"
         "   source), and which skills or items carry the runs that take them (flagged above 85%).\n"
         "2. Copy the content (`cp -r content /tmp/tuned`), change one lever there, and play the same seeds on\n"
         "   both: `yggrun simulate --runs 2000 --compare /tmp/tuned`. The paired difference and its interval\n"
         "   say whether the change moved the win rate, and by how much. Check the reckless player as well\n"
         "   (`--policy reckless`).\n"
         "3. Carry the value into `content/`, run `yggrun validate`, and write this page again with the\n"
         "   command at the top.\n\n"
         "A strong skill or item is tuned by its own numbers (skill cooldowns and effects, item modifiers in\n"
         "`content/skills/skills.json`), by how often it drops (the loot tables) and by its price.\n";
  return out;
}

}  // namespace yg::scenarios
