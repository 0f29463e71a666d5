/*
 * Turns simulation reports into the text of one HTML page, built by appending to a single string,
 * so the order of the calls is the order on the page. Tallies pass through two plain structures:
 * TallyCharts, CountBars and RateBar fill Chart and Bar values with numbers and unescaped text,
 * and DrawChart alone turns those into SVG. FormatSimulationHtml drives this, first with a win
 * rate chart across the sections, then with the charts of each section and, where a report has a
 * comparison, the paired ones. The layout constants, the bar colours and the class names in the
 * style sheet tie these steps together.
 */
#include "app/scenarios/simulation_html.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <type_traits>
#include <string_view>

#include <fmt/format.h>

#include "app/scenarios/html_escape.h"

namespace yg::scenarios {

namespace {


// A figure as the JSON report writes it: integers plainly, rates with enough digits to compare.
std::string Number(double v) {
  // A value equal to its own truncation prints without decimals: 12.0 gives "12", while 2.0 / 3
  // falls through to six significant digits, "0.666667".
  if (v == static_cast<double>(static_cast<long>(v)) && v < 1e15 && v > -1e15) return std::to_string(static_cast<long>(v));
  return fmt::format("{:.6g}", v);
}

// Filled by position in braces throughout, so a new or moved field means changing those
// initialisers too. In a chart of rates, value, low and high are fractions, and high sets the axis
// even when interval is false.
struct Bar {
  std::string label;
  double value = 0;
  bool interval = false;
  double low = 0, high = 0;
  std::string series;  // "first" / "second" in paired charts; "" otherwise
  std::string note;    // shown after the value ("12 of 40 runs")
};

// Also filled by position: id, title, caption, bars, then rates and limit where they differ from
// the defaults. The id becomes the id of the figure element, so it must differ between charts of
// one page.
struct Chart {
  std::string id;
  std::string title;
  std::string caption;
  std::vector<Bar> bars;
  bool rates = false;   // values are fractions, drawn on a 0..100 % axis
  // DrawChart tests for zero or more, so a limit of 0 is drawn and a negative one means no line.
  double limit = -1;    // a vertical line at this rate (the 85 % line), or none
};

// In SVG units: bars start at x = 190, a full bar ends at 610, the value text starts at 618 and
// the drawing is 850 wide. A row is 22 high and holds a bar of 16.
constexpr int kLabelWidth = 190;
constexpr int kPlotWidth = 420;
constexpr int kValueWidth = 240;
constexpr int kRow = 22;

// Draws one row per bar from the top down, then the axis below the rows and the limit line last,
// so that it lies over the bars. Titles, captions, labels and notes are escaped here; a caller
// that escaped them first would show the entities to the reader.
std::string DrawChart(const Chart& chart) {
  std::string out = fmt::format("<figure id=\"{}\" class=\"chart\">\n<figcaption><b>{}</b>{}</figcaption>\n", chart.id,
                                EscapeHtml(chart.title), chart.caption.empty() ? "" : " " + EscapeHtml(chart.caption));
  // The figure and its caption stay even without bars, so the id still exists on the page.
  if (chart.bars.empty()) return out + "<p class=\"empty\">No runs to show.</p>\n</figure>\n";
  // Rates start from a full axis of 1.0, so charts of rates share a scale; counts stretch the axis
  // to their largest value.
  double top = chart.rates ? 1.0 : 0.0;
  for (const Bar& b : chart.bars) top = std::max(top, chart.rates ? b.high : b.value);
  // When the counts are all zero, top would be 0 and the scale below would divide by it.
  if (top <= 0) top = 1;
  // The extra 24 leaves room for the axis and its marks: three bars give a height of 90, with the
  // axis at 72 and the text of the marks at 86.
  const int height = static_cast<int>(chart.bars.size()) * kRow + 24;
  const int width = kLabelWidth + kPlotWidth + kValueWidth;
  out += fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 {0} {1}\" width=\"{0}\" height=\"{1}\" "
                     "role=\"img\" aria-label=\"{2}\">\n",
                     width, height, EscapeHtml(chart.title));
  // Maps a value to its horizontal place: with top at 1.0, a rate of 0.5 lands at 190 + 210 = 400.
  auto x = [&](double v) { return kLabelWidth + v / top * kPlotWidth; };
  for (size_t i = 0; i < chart.bars.size(); ++i) {
    const Bar& b = chart.bars[i];
    const int y = static_cast<int>(i) * kRow + 4;
    // An empty series and "first" share the blue. The legend in FormatSimulationHtml repeats both
    // colours by hand, so change them together.
    const std::string fill = b.series == "second" ? "#c8782a" : "#3a6ea5";
    out += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"end\" class=\"label\">{}</text>\n", kLabelWidth - 8,
                       y + 14, EscapeHtml(b.label));
    // The width is the distance from the left edge of the plot, held at zero or more because SVG
    // does not allow a negative width.
    out += fmt::format("<rect class=\"bar\" x=\"{}\" y=\"{}\" width=\"{:.1f}\" height=\"{}\" fill=\"{}\" "
                       "data-label=\"{}\" data-series=\"{}\" data-value=\"{}\"",
                       kLabelWidth, y + 2, std::max(0.0, x(b.value) - kLabelWidth), kRow - 6, fill, EscapeHtml(b.label),
                       b.series, Number(b.value));
    if (b.interval) out += fmt::format(" data-low=\"{}\" data-high=\"{}\"", Number(b.low), Number(b.high));
    out += "/>\n";
    if (b.interval) {
      // The bar spans y + 2 to y + 18, so its middle is y + 10, which is 22 / 2 - 1.
      const double mid = y + kRow / 2.0 - 1;
      out += fmt::format("<line class=\"interval\" x1=\"{:.1f}\" x2=\"{:.1f}\" y1=\"{:.1f}\" y2=\"{:.1f}\"/>\n", x(b.low),
                         x(b.high), mid, mid);
      for (double end : {b.low, b.high})
        out += fmt::format("<line class=\"interval\" x1=\"{0:.1f}\" x2=\"{0:.1f}\" y1=\"{1:.1f}\" y2=\"{2:.1f}\"/>\n",
                           x(end), mid - 5, mid + 5);
    }
    // The range is always written in percent, so an interval belongs only on a bar of a rates
    // chart: 0.425 shows as "42.5 %", followed by its bounds.
    const std::string shown = chart.rates ? fmt::format("{:.1f} %", 100 * b.value) : Number(b.value);
    const std::string range =
        b.interval ? fmt::format(" [{:.1f}, {:.1f}]", 100 * b.low, 100 * b.high) : std::string();
    out += fmt::format("<text x=\"{}\" y=\"{}\" class=\"value\">{}{}{}</text>\n", kLabelWidth + kPlotWidth + 8, y + 14,
                       shown, range, b.note.empty() ? "" : " " + EscapeHtml(b.note));
  }
  // The axis, and its marks at every quarter.
  const int axis = static_cast<int>(chart.bars.size()) * kRow + 6;
  out += fmt::format("<line class=\"axis\" x1=\"{0}\" x2=\"{1}\" y1=\"{2}\" y2=\"{2}\"/>\n", kLabelWidth,
                     kLabelWidth + kPlotWidth, axis);
  // Five marks from zero to top: a top of 30 gives 0, 7.5, 15, 22.5 and 30.
  for (int q = 0; q <= 4; ++q) {
    const double v = top * q / 4;
    out += fmt::format("<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\" class=\"tick\">{}</text>\n", x(v), axis + 14,
                       chart.rates ? fmt::format("{:.0f}%", 100 * v) : fmt::format("{:.3g}", v));
  }
  if (chart.limit >= 0) {
    out += fmt::format("<line class=\"limit\" x1=\"{0:.1f}\" x2=\"{0:.1f}\" y1=\"0\" y2=\"{1}\" data-value=\"{2}\"/>\n",
                       x(chart.limit), axis, Number(chart.limit));
  }
  return out + "</svg>\n</figure>\n";
}

// Needs a report that is set. An untitled section takes the name of its policy, as in "careful ·
// starting character".
std::string SectionName(const HtmlReportSection& s) {
  const SimulationReport& r = *s.report;
  std::string name = s.title.empty() ? r.policy : s.title;
  return name + " · " + (r.character.empty() ? "starting character" : r.character);
}

// The bar's value is the rate that WilsonInterval returns with its bounds, so the three agree; the
// raw counts stay readable in the note, as "(12 of 40)".
Bar RateBar(std::string label, long successes, long trials, std::string series = "") {
  const ProportionInterval p = WilsonInterval(successes, trials);
  return {std::move(label), p.rate, true, p.low, p.high, std::move(series),
          fmt::format("({} of {})", successes, trials)};
}

// The key type picks the label at compile time: an int key 3 becomes "layer 3", a text key is used
// as it is. Bars follow the order of the map, so layers rise by number and names are sorted, not
// ranked by count.
template <typename Map>
std::vector<Bar> CountBars(const Map& counts, std::string series = "") {
  std::vector<Bar> bars;
  for (const auto& [key, count] : counts) {
    std::string label;
    if constexpr (std::is_same_v<std::decay_t<decltype(key)>, int>) label = fmt::format("layer {}", key);
    else label = key;
    bars.push_back({label, static_cast<double>(count), false, 0, 0, series, ""});
  }
  return bars;
}

// Used for both the first and the compared content; the prefix keeps the ids of the two sets
// apart, and who names the set in the captions.
std::vector<Chart> TallyCharts(const ContentTally& t, const std::string& prefix, const std::string& who) {
  std::vector<Chart> charts;
  charts.push_back({prefix + "deaths-by-layer", "Deaths by layer", who, CountBars(t.deathsByLayer)});
  charts.push_back({prefix + "deaths-by-enemy", "Deaths by enemy", who, CountBars(t.deathsByEnemy)});
  charts.push_back({prefix + "damage-by-source", "Damage taken by source", who, CountBars(t.damageBySource)});
  // With no runs the sums are divided by 1 instead of 0. Otherwise 250 gold over 4 runs gives a
  // bar of 62.5 with the note "(250 in all)".
  const double runs = t.runs > 0 ? static_cast<double>(t.runs) : 1.0;
  charts.push_back({prefix + "gold",
                    "Gold a run",
                    who + " (mean of " + std::to_string(t.runs) + " runs)",
                    {{"earned", t.goldEarned / runs, false, 0, 0, "", fmt::format("({} in all)", t.goldEarned)},
                     {"spent", t.goldSpent / runs, false, 0, 0, "", fmt::format("({} in all)", t.goldSpent)}}});
  // The line is drawn at kTakenWinLimit, but the caption spells out 85 %, so a new limit needs new
  // wording here.
  Chart taken{prefix + "taken", "Win rate of the runs that took each skill or item",
              who + ": no one should reach the 85 % line", {}, true, kTakenWinLimit};
  for (const auto& [name, x] : t.taken) taken.bars.push_back(RateBar(name, x.won, x.runs));
  charts.push_back(std::move(taken));
  return charts;
}

// The class names must match those written by DrawChart and the legend. The text is concatenated,
// not used as a format string, where its braces would be read as fields.
constexpr std::string_view kStyle = R"css(
body { font: 15px/1.45 system-ui, sans-serif; margin: 2em auto; max-width: 820px; color: #1d232a; background: #fbfaf7; }
h1 { font-size: 1.5em; } h2 { font-size: 1.2em; margin-top: 2em; border-bottom: 1px solid #ccc; }
figure { margin: 1.2em 0; } figcaption { margin-bottom: .3em; }
svg { max-width: 100%; height: auto; }
svg text { font: 12px system-ui, sans-serif; fill: #1d232a; }
svg .tick { fill: #666; font-size: 10px; }
svg .axis { stroke: #999; } svg .interval { stroke: #111; stroke-width: 1.5; }
svg .limit { stroke: #b3261e; stroke-width: 2; stroke-dasharray: 5 3; }
.legend span { display: inline-block; width: .9em; height: .9em; vertical-align: -.1em; margin: 0 .3em 0 1em; }
.empty { color: #666; }
)css";

}  // namespace

// Reads the reports through the pointers in the sections and keeps none of them. Sections after
// the first must have their report set, and all should cover the same seeds, since the line on
// seeds and folder comes from the first.
std::string FormatSimulationHtml(const std::vector<HtmlReportSection>& sections, const std::string& heading) {
  std::string out = "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  out += "<title>" + EscapeHtml(heading) + "</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
  out += "<h1>" + EscapeHtml(heading) + "</h1>\n";
  if (sections.empty() || !sections.front().report) return out + "<p>No report.</p>\n</body>\n</html>\n";
  const SimulationReport& first = *sections.front().report;
  const std::vector<int> seeds = first.plan.Seeds();
  out += fmt::format("<p>Seeds {} to {} ({} runs) on <code>{}</code>. Intervals are 95 % Wilson score intervals.</p>\n",
                     seeds.empty() ? 0 : seeds.front(), seeds.empty() ? 0 : seeds.back(), seeds.size(),
                     EscapeHtml(first.first.folder));

  // The win rate of every section (by policy and by character), and of a compared content.
  Chart wins{"win-rate", "Win rate", "by policy and character, of the runs that finished", {}, true};
  // The rates are out of finished runs, so crashed and cut runs do not count as losses. A compared
  // content gets its bar directly under that of its section.
  for (const HtmlReportSection& s : sections) {
    const SimulationReport& r = *s.report;
    wins.bars.push_back(RateBar(SectionName(s), r.first.won, r.first.finished));
    if (r.comparison)
      wins.bars.push_back(RateBar(SectionName(s) + " (compared)", r.comparison->second.won,
                                  r.comparison->second.finished, "second"));
  }
  out += DrawChart(wins);

  for (size_t i = 0; i < sections.size(); ++i) {
    const HtmlReportSection& s = sections[i];
    const SimulationReport& r = *s.report;
    // A single report keeps plain ids such as "deaths-by-layer"; with several they become
    // "careful-deaths-by-layer", so the titles, or the policies standing in for them, must differ.
    const std::string prefix = sections.size() > 1 ? (s.title.empty() ? r.policy : s.title) + "-" : "";
    out += "<section id=\"" + EscapeHtml(prefix) + "section\">\n<h2>" + EscapeHtml(SectionName(s)) + "</h2>\n";
    out += fmt::format("<p>{} runs: {} won, {} died, {} stopped at the frame limit, {} crashed or cut; {} enemies killed.</p>\n",
                       r.first.runs, r.first.won, r.first.died, r.first.stopped, r.first.runs - r.first.finished,
                       r.first.enemiesKilled);
    for (const Chart& c : TallyCharts(r.first, prefix, SectionName(s))) out += DrawChart(c);
    if (r.comparison) {
      const SimulationComparison& c = *r.comparison;
      const DifferenceInterval d = c.Difference();
      out += fmt::format("<h2>Compared with <code>{}</code></h2>\n", EscapeHtml(c.second.folder));
      out += "<p class=\"legend\"><span style=\"background:#3a6ea5\"></span>" + EscapeHtml(r.first.folder) +
             "<span style=\"background:#c8782a\"></span>" + EscapeHtml(c.second.folder) + "</p>\n";
      // Adding 0.0 turns a negative zero into a plain zero, so no difference is not printed as
      // "-0.0". The figures are percentage points: 0.03 shows as 3.0.
      out += fmt::format("<p>Win rate difference (second minus first): {:.1f} points [{:.1f}, {:.1f}], McNemar p = {:.3g}: {}.</p>\n",
                         100 * d.difference + 0.0, 100 * d.low, 100 * d.high, c.McNemarP(),
                         c.Significant() ? "significant" : "not significant");
      // Each figure on both contents, as a pair of bars on an axis of its own.
      auto pair = [&](const std::string& id, const std::string& title, long a, long b) {
        Chart paired{prefix + "compare-" + id, title, "on the first and the second content", {}};
        paired.bars.push_back({"first: " + std::filesystem::path(r.first.folder).filename().string(), static_cast<double>(a), false, 0, 0, "first", ""});
        paired.bars.push_back({"second: " + std::filesystem::path(c.second.folder).filename().string(), static_cast<double>(b), false, 0, 0, "second", ""});
        out += DrawChart(paired);
      };
      pair("won", "Runs won", r.first.won, c.second.won);
      pair("died", "Runs died", r.first.died, c.second.died);
      pair("kills", "Enemies killed", r.first.enemiesKilled, c.second.enemiesKilled);
      pair("gold-earned", "Gold earned", r.first.goldEarned, c.second.goldEarned);
      pair("gold-spent", "Gold spent", r.first.goldSpent, c.second.goldSpent);
      // These four bars cover only the seeds finished on both contents, so they can add up to less
      // than the number of runs. The middle two are the ones McNemarP weighs.
      Chart pairs{prefix + "compare-pairs", "Seeds by outcome on both", "", {}};
      for (const auto& [label, count] : {std::pair<const char*, long>{"won on both", c.pairs.bothWon},
                                         {"won on the first only", c.pairs.firstOnly},
                                         {"won on the second only", c.pairs.secondOnly},
                                         {"won on neither", c.pairs.neitherWon}})
        pairs.bars.push_back({label, static_cast<double>(count), false, 0, 0, "", ""});
      out += DrawChart(pairs);
      // The prefix "compared-" sets these ids apart from the "compare-" of the paired charts
      // above.
      for (const Chart& chart : TallyCharts(c.second, prefix + "compared-", c.second.folder)) out += DrawChart(chart);
    }
    out += "</section>\n";
  }
  return out + "</body>\n</html>\n";
}

}  // namespace yg::scenarios
