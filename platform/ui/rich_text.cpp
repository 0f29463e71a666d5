/*
 * Scans the text once from left to right, keeping a current style and a list of open tags.
 * ParseRichText hands what lies between '<' and the next '>' to ApplyTag, which either changes the
 * style or refuses; refused text is appended as it stands. Each open tag keeps the style from
 * before it, so its closing tag can put one property back. A piece joins the last run when the
 * styles match, so neighbouring runs differ in style.
 */
#include "platform/ui/rich_text.h"

#include <cctype>
#include <cstdlib>

namespace yg {

namespace {

enum class TagKind { Bold, Italic, Color, Size };

struct OpenTag {
  TagKind kind;
  TextRun style;  // the style before the tag opened
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Writes `out` only on success. Quotes are stripped only as a pair, so a single one makes the
// value fail.
bool ParseColorValue(std::string_view v, Color& out) {
  if (!v.empty() && v.front() == '"' && v.back() == '"' && v.size() >= 2) v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return false;
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); i += 2) {
      const int hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
      if (hi < 0 || lo < 0) return false;
      // Two digits make one channel: "88" is 8 * 16 + 8 = 136, and 136 / 255 is about 0.53. With
      // six digits ch[3] keeps its initial 1, so the colour is opaque.
      ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color(ch[0], ch[1], ch[2], ch[3]);
    return true;
  }
  struct Named {
    std::string_view name;
    Color color;
  };
  static const Named kNamed[] = {{"black", Color(0, 0, 0, 1)},      {"white", Color(1, 1, 1, 1)},
                                 {"red", Color(1, 0, 0, 1)},        {"green", Color(0, 1, 0, 1)},
                                 {"blue", Color(0, 0, 1, 1)},       {"yellow", Color(1, 0.92f, 0.016f, 1)},
                                 {"cyan", Color(0, 1, 1, 1)},       {"magenta", Color(1, 0, 1, 1)},
                                 {"orange", Color(1, 0.5f, 0, 1)},  {"grey", Color(0.5f, 0.5f, 0.5f, 1)},
                                 {"gray", Color(0.5f, 0.5f, 0.5f, 1)}};
  // The match is exact and case-sensitive: "Red" is refused and its tag stays in the text.
  for (const auto& n : kNamed)
    if (n.name == v) {
      out = n.color;
      return true;
    }
  return false;
}

// A percentage is taken of the size in force at the tag, so nested ones multiply: from 20, 150%
// gives 30 and another 150% inside it gives 45.
bool ParseSizeValue(std::string_view v, float current, float& out) {
  if (v.empty()) return false;
  bool percent = false;
  if (v.back() == '%') {
    percent = true;
    v.remove_suffix(1);
  }
  // strtof needs a terminating zero, which a string_view does not promise, hence the copy.
  const std::string s(v);
  char* end = nullptr;
  const float f = std::strtof(s.c_str(), &end);
  // Refuses a value with no number, with characters left over, or below zero. Written as !(f >= 0)
  // so that NaN, which fails every comparison, is refused too.
  if (end == s.c_str() || *end != '\0' || !(f >= 0)) return false;
  out = percent ? current * f / 100.0f : f;
  return true;
}

// Applies the tag `body` (what lies between '<' and '>') to the style; false when it is no tag.
bool ApplyTag(std::string_view body, TextRun& style, std::vector<OpenTag>& open) {
  if (!body.empty() && body[0] == '/') {
    const std::string_view name = body.substr(1);
    TagKind kind;
    if (name == "b") kind = TagKind::Bold;
    else if (name == "i") kind = TagKind::Italic;
    else if (name == "color") kind = TagKind::Color;
    else if (name == "size") kind = TagKind::Size;
    else return false;
    // Searches from the newest tag back. The match may lie in the middle of the list: in
    // <b><i>x</b>y</i> the bold entry goes while the italic one stays, so y is italic only.
    for (size_t i = open.size(); i-- > 0;)
      if (open[i].kind == kind) {
        const TextRun before = open[i].style;
        // Only that tag's property returns; tags opened inside it stay in force.
        if (kind == TagKind::Bold) style.bold = before.bold;
        if (kind == TagKind::Italic) style.italic = before.italic;
        if (kind == TagKind::Color) {
          style.color = before.color;
          style.hasColor = before.hasColor;
        }
        if (kind == TagKind::Size) style.size = before.size;
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    return true;  // a closing tag with nothing open is dropped
  }
  if (body == "b") {
    open.push_back({TagKind::Bold, style});
    style.bold = true;
    return true;
  }
  if (body == "i") {
    open.push_back({TagKind::Italic, style});
    style.italic = true;
    return true;
  }
  if (body.starts_with("color=")) {
    Color c;
    // The value is parsed before anything is pushed, so a malformed tag leaves the style and the
    // open list untouched.
    if (!ParseColorValue(body.substr(6), c)) return false;
    open.push_back({TagKind::Color, style});
    style.color = c;
    style.hasColor = true;
    return true;
  }
  if (body.starts_with("size=")) {
    float size;
    if (!ParseSizeValue(body.substr(5), style.size, size)) return false;
    open.push_back({TagKind::Size, style});
    style.size = size;
    return true;
  }
  return false;
}

// Leaves the text out: it only decides whether a new piece can join the last run.
bool SameStyle(const TextRun& a, const TextRun& b) {
  return a.bold == b.bold && a.italic == b.italic && a.hasColor == b.hasColor && a.color == b.color && a.size == b.size;
}

}  // namespace

void ParseRichText(std::string_view text, const TextRun& base, std::vector<TextRun>& out) {
  out.clear();
  std::vector<OpenTag> open;
  TextRun style = base;
  style.text.clear();
  auto append = [&](std::string_view piece) {
    if (piece.empty()) return;
    if (out.empty() || !SameStyle(out.back(), style)) {
      out.push_back(style);
      out.back().text.clear();
    }
    out.back().text.append(piece);
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1), style, open)) {
        i = close + 1;
        continue;
      }
    }
    // Starting at i + 1 steps past a '<' that was refused, so each pass consumes at least one
    // character. In "<<b>x" the first '<' becomes text and the <b> after it still applies.
    const size_t next = text.find('<', i + 1);
    const size_t end = next == std::string_view::npos ? text.size() : next;
    append(text.substr(i, end - i));
    i = end;
  }
}

// The base style has no influence on which tags are recognised, so a default one serves here.
std::string StripRichText(std::string_view text) {
  std::vector<TextRun> runs;
  ParseRichText(text, TextRun{}, runs);
  std::string out;
  for (const auto& r : runs) out += r.text;
  return out;
}

}  // namespace yg
