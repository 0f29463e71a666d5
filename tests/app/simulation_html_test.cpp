// The simulator's HTML report read back as a browser would find it: every chart there, each
// bar's figure equal to the JSON report's, markup in names escaped, and the compared content's
// figures in paired bars.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "app/scenarios/simulation_html.h"

namespace yg::scenarios {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Builds a small hand-made simulation report, formats it as HTML and as JSON, and checks the one
// against the other. SmallReport assembles the runs that Run makes, ReadCharts turns the page into
// a map of charts and bars, and each test looks up bars by key and compares them with the matching
// JSON node. Labels are unescaped on reading, so a bar's key can be compared directly with a JSON
// name, while escaping itself is checked on the raw page.
struct BarRead {
  // A bar without an interval keeps -1 for both ends, so ExpectRate fails on it whenever the
  // expected low end is not negative.
  double value = 0, low = -1, high = -1;
};
// Chart id -> series ("" or "first"/"second") + label -> the bar's figures.
using Charts = std::map<std::string, std::map<std::string, BarRead>>;

std::string Unescape(std::string s) {
  // The ampersand goes last: "&amp;lt;" must become the text "&lt;", and decoding it first would
  // turn that into "<".
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                                 {"&#39;", "'"}, {"&amp;", "&"}}) {
    // The search resumes after the replacement, so a decoded character never becomes part of
    // another match.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
  }
  return s;
}

Charts ReadCharts(const std::string& html) {
  Charts charts;
  const std::regex figure(R"re(<figure id="([^"]+)")re");
  // The attributes must stand in this order, label, series, value, or the bar is not found; the
  // two interval ends are optional, but only together.
  const std::regex bar(R"re(<rect class="bar"[^>]*data-label="([^"]*)" data-series="([^"]*)" data-value="([^"]*)"(?: data-low="([^"]*)" data-high="([^"]*)")?)re");
  std::string current;
  size_t at = 0;
  while (at < html.size()) {
    std::smatch f, b;
    // Match positions are relative to this remainder, which is why `at` is advanced by position
    // plus length.
    const std::string rest = html.substr(at);
    const bool hasFigure = std::regex_search(rest, f, figure);
    const bool hasBar = std::regex_search(rest, b, bar);
    if (!hasFigure && !hasBar) break;
    // Whichever match comes first is consumed, so each bar is filed under the nearest figure
    // opened before it.
    if (hasFigure && (!hasBar || f.position(0) < b.position(0))) {
      current = f[1];
      // Creates the entry even if no bar follows, so an empty chart still counts as present.
      charts[current];
      at += f.position(0) + f.length(0);
    } else {
      BarRead read{std::stod(b[3])};
      if (b[4].matched) read.low = std::stod(b[4]), read.high = std::stod(b[5]);
      // Series and label are joined without a separator: "second" and "second: harder" give
      // "secondsecond: harder". Two bars with the same key would leave only the later one.
      charts[current][std::string(b[2]) + Unescape(b[1])] = read;
      at += b.position(0) + b.length(0);
    }
  }
  return charts;
}

RunRecord Run(int seed, bool won, int layer, std::string killer, std::map<std::string, long> damage,
              std::vector<std::string> taken, long earned, long spent) {
  RunRecord r;
  r.seed = seed;
  r.won = won;
  r.died = !won;
  r.layer = layer;
  r.killer = won ? "" : std::move(killer);
  r.damageBySource = std::move(damage);
  r.taken = std::move(taken);
  r.goldEarned = earned;
  r.goldSpent = spent;
  r.enemiesKilled = 3 + seed;
  return r;
}

SimulationReport SmallReport(bool compared) {
  SimulationReport report;
  report.plan = {1, 4, 1, 1};
  report.policy = "careful";
  report.character = "Sigrid";
  report.first.folder = "content";
  const std::vector<RunRecord> runs = {
      Run(1, true, 12, "", {{"Draugr", 40}}, {"Mjolnir", "Mead"}, 300, 120),
      Run(2, false, 6, "Troll", {{"Troll", 90}, {"Draugr", 12}}, {"Mead"}, 80, 0),
      Run(3, false, 9, "<Jotunn & co>", {{"<Jotunn & co>", 50}}, {"Mjolnir"}, 150, 40),
      Run(4, true, 12, "", {{"Ulfhednar", 33}}, {"Mjolnir"}, 280, 200),
  };
  report.AddRuns(runs);
  if (compared) {
    report.comparison.emplace();
    report.comparison->second.folder = "harder";
    for (const RunRecord& r : runs) {
      RunRecord harder = r;
      // The first content wins seeds 1 and 4, the harder one only seed 1, so seed 4 is the single
      // pair won on the first only.
      harder.won = r.seed == 1;
      harder.died = !harder.won;
      harder.killer = harder.won ? "" : "Troll";
      harder.goldEarned = r.goldEarned / 2;
      // The harder run goes first, then the run of the same seed it is paired with.
      report.AddComparedRun(harder, r);
    }
  }
  return report;
}

void ExpectRate(const BarRead& bar, const nlohmann::json& rate) {
  EXPECT_NEAR(bar.value, rate["rate"].get<double>(), 1e-5);
  EXPECT_NEAR(bar.low, rate["low"].get<double>(), 1e-5);
  EXPECT_NEAR(bar.high, rate["high"].get<double>(), 1e-5);
}

TEST(SimulationHtml, EveryChartIsThereWithTheJsonReportsFigures) {
  const SimulationReport report = SmallReport(false);
  const nlohmann::json json = ToJson(report);
  const nlohmann::json& content = json["content"];
  const std::string html = FormatSimulationHtml({{"", &report}}, "Yggrun: simulated runs");
  const Charts charts = ReadCharts(html);

  for (const char* id : {"win-rate", "deaths-by-layer", "deaths-by-enemy", "damage-by-source", "gold", "taken"})
    EXPECT_TRUE(charts.count(id)) << "no chart " << id;
  ExpectRate(charts.at("win-rate").at("careful · Sigrid"), content["winRate"]);

  std::map<std::string, BarRead> layers = charts.at("deaths-by-layer");
  // Equal sizes, together with the lookup of each JSON key below, rule out extra bars as well as
  // missing ones.
  ASSERT_EQ(layers.size(), content["deathsByLayer"].size());
  for (const auto& [layer, count] : content["deathsByLayer"].items())
    EXPECT_EQ(layers.at("layer " + layer).value, count.get<double>());
  for (const auto& [key, id] : {std::pair<const char*, const char*>{"deathsByEnemy", "deaths-by-enemy"},
                                {"damageBySource", "damage-by-source"}}) {
    ASSERT_EQ(charts.at(id).size(), content[key].size()) << id;
    for (const auto& [name, count] : content[key].items()) EXPECT_EQ(charts.at(id).at(name).value, count.get<double>()) << id;
  }
  // The chart shows gold per run, so the JSON figure is divided by the four runs: 810 earned gives
  // 202.5.
  EXPECT_NEAR(charts.at("gold").at("earned").value, content["gold"]["earned"].get<double>() / 4, 1e-9);
  EXPECT_NEAR(charts.at("gold").at("spent").value, content["gold"]["spent"].get<double>() / 4, 1e-9);
  ASSERT_EQ(charts.at("taken").size(), content["taken"].size());
  for (const auto& [name, taken] : content["taken"].items()) ExpectRate(charts.at("taken").at(name), taken["winRate"]);
  // The 85 % line, and a name with markup shown as text.
  EXPECT_THAT(html, HasSubstr("class=\"limit\""));
  EXPECT_THAT(html, HasSubstr("&lt;Jotunn &amp; co&gt;"));
  EXPECT_THAT(html, Not(HasSubstr("<Jotunn")));
  // Self-contained: nothing fetched, no script.
  EXPECT_THAT(html, Not(HasSubstr("<script")));
  EXPECT_THAT(html, Not(HasSubstr("src=")));
  EXPECT_THAT(html, Not(HasSubstr("href=")));
}

TEST(SimulationHtml, AComparisonShowsBothContentsInPairedBars) {
  const SimulationReport report = SmallReport(true);
  const nlohmann::json json = ToJson(report);
  const Charts charts = ReadCharts(FormatSimulationHtml({{"", &report}}, "compare"));

  ExpectRate(charts.at("win-rate").at("secondcareful · Sigrid (compared)"), json["compare"]["content"]["winRate"]);
  const std::map<std::string, BarRead>& won = charts.at("compare-won");
  EXPECT_EQ(won.at("firstfirst: content").value, json["content"]["won"].get<double>());
  EXPECT_EQ(won.at("secondsecond: harder").value, json["compare"]["content"]["won"].get<double>());
  // Unlike the "gold" chart, this one is compared with the JSON figure undivided.
  EXPECT_EQ(charts.at("compare-gold-earned").at("secondsecond: harder").value,
            json["compare"]["content"]["gold"]["earned"].get<double>());
  EXPECT_EQ(charts.at("compare-pairs").at("won on the first only").value,
            json["compare"]["pairs"]["firstOnly"].get<double>());
  EXPECT_TRUE(charts.count("compared-deaths-by-enemy"));
}

TEST(SimulationHtml, TheBalancePagesPoliciesHaveChartsOfTheirOwn) {
  SimulationReport careful = SmallReport(false), reckless = SmallReport(false);
  // Both reports have the same character, so the policy alone keeps their win-rate bars under
  // different keys.
  reckless.policy = "reckless";
  // The name paired with each report prefixes its chart ids, while the win-rate chart is shared
  // and holds a bar for each report.
  const Charts charts = ReadCharts(FormatSimulationHtml({{"careful", &careful}, {"reckless", &reckless}}, "balance"));
  EXPECT_EQ(charts.at("win-rate").size(), 2u);
  EXPECT_TRUE(charts.count("careful-taken"));
  EXPECT_TRUE(charts.count("reckless-deaths-by-layer"));
}

}  // namespace
}  // namespace yg::scenarios
