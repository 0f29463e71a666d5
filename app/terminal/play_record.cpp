/*
 * Writes play as a JSON header line followed by one line per frame, and reads that format back.
 * The recorder has to be opened before frames are written, and a failed write is remembered until
 * Close returns it. Reading holds numbers to fixed ranges and stops at the first bad line, naming
 * it in the error. Writer and reader each spell out the layout, so a change to one needs the same
 * change in the other.
 */
#include "app/terminal/play_record.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/reflect/enum_names.h"

namespace yg::terminal {

namespace {
// The largest screen side a recording may give (as the browser page may: see message_codec.h),
// the farthest a pointer may be from the origin and the longest frame.
constexpr long long kMaxScreenSide = 16384;
constexpr double kMaxCoordinate = 1e6;
constexpr double kMaxFrameSeconds = 60;
// Repeats kMaxScreenSide as text, so the two have to change together.
constexpr const char* kScreenError = "the screen size must be whole numbers from 1 to 16384";

// WriteFrame uses this for pointer reports only; the reader compares against the same words
// itself.
const char* KindName(InputReport::Kind kind) {
  switch (kind) {
    case InputReport::Kind::Down: return "down";
    case InputReport::Kind::Move: return "move";
    case InputReport::Kind::Up: return "up";
    case InputReport::Kind::Key: return "key";
    case InputReport::Kind::Screen: return "screen";
    case InputReport::Kind::Hidden: return "hidden";
  }
  return "?";
}

std::string_view KeyName(KeyCode key) {
  for (const EnumValue& v : kKeyCodeNames)
    if (v.value == static_cast<int>(key)) return v.name;
  return "None";
}

// Leaves `out` untouched when the name is not in the table.
bool KeyFromName(std::string_view name, KeyCode& out) {
  for (const EnumValue& v : kKeyCodeNames)
    if (v.name == name) {
      out = static_cast<KeyCode>(v.value);
      return true;
    }
  return false;
}
}  // namespace

PlayRecorder::~PlayRecorder() { Close(); }

bool PlayRecorder::Open(const std::filesystem::path& path, const RecordHeader& h, std::string& error) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    error = fmt::format("cannot write the recording {}: {}", path.string(), std::strerror(errno));
    return false;
  }
  nlohmann::json header = {{"record", "yggrun play"}, {"version", 1},           {"seed", h.seed},
                           {"content", h.content},    {"character", h.character}, {"autopilot", h.autopilot},
                           {"screen", {h.screenWidth, h.screenHeight}}};
  // Optional fields are left out at their defaults, and the reader falls back to the same ones: no
  // "start" means the game scene, no "lessons" means false.
  if (h.title) header["start"] = "title";
  if (h.lessons) header["lessons"] = true;
  if (!h.daily.empty()) header["daily"] = h.daily;
  if (!h.contentVersion.empty()) header["contentVersion"] = h.contentVersion;
  if (h.attempt > 0) header["attempt"] = h.attempt;
  const std::string text = header.dump() + "\n";
  // Assigned rather than only raised, so a failure from an earlier recording does not carry over
  // into this one.
  failed_ = std::fwrite(text.data(), 1, text.size(), file_) != text.size();
  return true;
}

void PlayRecorder::WriteFrame(float dt, const std::vector<InputReport>& reports) {
  if (!file_) return;
  // The buffer is a member so that its capacity is reused from frame to frame.
  line_.clear();
  auto out = std::back_inserter(line_);
  // Doubled braces print as single ones, and a plain {} gives the shortest digits that identify
  // the float. A dt of 0.5 with no reports gives {"dt":0.5,"in":[]}.
  fmt::format_to(out, "{{\"dt\":{},\"in\":[", dt);
  bool first = true;
  for (const InputReport& r : reports) {
    if (!first) line_ += ',';
    first = false;
    if (r.kind == InputReport::Kind::Key)
      fmt::format_to(out, "[\"key\",\"{}\"]", KeyName(r.key));
    else if (r.kind == InputReport::Kind::Screen)
      fmt::format_to(out, "[\"screen\",{},{}]", static_cast<int>(r.position.x), static_cast<int>(r.position.y));
    else if (r.kind == InputReport::Kind::Hidden)
      fmt::format_to(out, "[\"hidden\",{}]", r.position.x != 0 ? 1 : 0);
    else
      fmt::format_to(out, "[\"{}\",{},{},{}]", KindName(r.kind), r.pointerId, r.position.x, r.position.y);
  }
  line_ += "]}\n";
  if (std::fwrite(line_.data(), 1, line_.size(), file_) != line_.size()) failed_ = true;
}

bool PlayRecorder::Close() {
  if (!file_) return !failed_;
  // fclose writes out what is still buffered, so a full disk may show up only here. Clearing file_
  // afterwards lets the destructor call Close again without harm.
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

bool LoadRecording(const std::filesystem::path& path, PlayRecording& out, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = fmt::format("{}: cannot read the recording", path.string());
    return false;
  }
  return ReadRecording(in, path.string(), out, error);
}

bool ReadRecording(std::istream& in, const std::string& name, PlayRecording& out, std::string& error) {
  // Drops whatever the caller's object held before. After a failure it still holds the frames read
  // ahead of the bad line.
  out = PlayRecording{};
  std::string line;
  int number = 0;
  // Captures `number` by reference, so the error names the line being read at that moment. It
  // returns false so that callers can return its result directly.
  auto fail = [&](const std::string& what) {
    error = fmt::format("{}:{}: {}", name, number, what);
    return false;
  };
  // Numbers are read whole and in range, so that a recording from anywhere (a file, the network)
  // cannot turn into a different seed or overflow a size.
  auto whole = [](const nlohmann::json& v, long long low, long long high, int& out) {
    // Turns away strings and also fractions such as 1.0, which the JSON library stores as floating
    // point.
    if (!v.is_number_integer()) return false;
    // Tested before the signed reads below, where a huge value could wrap. 18446744073709551615
    // would turn into -1, a valid pointer id, but here it is above the high bound of 9 and is
    // refused.
    if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(high)) return false;
    if (v.get<long long>() < low || v.get<long long>() > high) return false;
    out = static_cast<int>(v.get<long long>());
    return true;
  };
  auto coordinate = [](const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!(d >= -kMaxCoordinate && d <= kMaxCoordinate)) return false;
    out = static_cast<float>(d);
    return true;
  };
  while (std::getline(in, line)) {
    ++number;
    // Blank lines after the header are skipped but still counted, which keeps the line numbers in
    // errors true to the file.
    if (line.empty()) {
      if (number == 1) return fail("the first line must be the recording's header");
      continue;
    }
    // With exceptions off, bad syntax comes back as a discarded value, tested next.
    nlohmann::json j = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    // Missing fields, short arrays and wrong types make the JSON calls throw; the catch below
    // turns that into an ordinary error for this line.
    try {
      if (number == 1) {
        if (j.value("record", "") != "yggrun play") return fail("not a recording of yggrun play");
        RecordHeader& h = out.header;
        if (j.contains("seed") && !whole(j.at("seed"), 0, 0x7fffffff, h.seed))
          return fail("the seed must be a whole number from 0 to 2147483647");
        h.content = j.value("content", "");
        h.character = j.value("character", "");
        h.autopilot = j.value("autopilot", false);
        h.lessons = j.value("lessons", false);
        h.daily = j.value("daily", "");
        h.contentVersion = j.value("contentVersion", "");
        // Zero is refused because it stands for "not said" in the header struct, and the writer
        // leaves the field out in that case.
        if (j.contains("attempt") && !whole(j.at("attempt"), 1, 1000000, h.attempt))
          return fail("attempt must be a whole number from 1");
        const std::string start = j.value("start", "game");
        if (start != "game" && start != "title") return fail("start must be \"game\" or \"title\"");
        h.title = start == "title";
        // Without this field the header keeps its default of 1080 by 1920.
        if (j.contains("screen")) {
          if (!whole(j.at("screen").at(0), 1, kMaxScreenSide, h.screenWidth) ||
              !whole(j.at("screen").at(1), 1, kMaxScreenSide, h.screenHeight))
            return fail(kScreenError);
        }
        continue;
      }
      RecordedFrame frame;
      const double dt = j.at("dt").get<double>();
      if (!(dt >= 0 && dt <= kMaxFrameSeconds)) return fail("dt must be a number of seconds from 0 to 60");
      frame.dt = static_cast<float>(dt);
      for (const auto& item : j.at("in")) {
        InputReport r;
        // The first element names the kind and decides how the rest of the array is read.
        const std::string kind = item.at(0).get<std::string>();
        if (kind == "key") {
          if (!KeyFromName(item.at(1).get<std::string>(), r.key)) return fail("unknown key " + item.at(1).dump());
          r.kind = InputReport::Kind::Key;
        } else if (kind == "screen") {
          r.kind = InputReport::Kind::Screen;
          int width = 0, height = 0;
          if (!whole(item.at(1), 1, kMaxScreenSide, width) || !whole(item.at(2), 1, kMaxScreenSide, height))
            return fail(kScreenError);
          // Sides up to 16384 are held exactly by a float, so the writer's cast back to int gives
          // the same numbers.
          r.position = {static_cast<float>(width), static_cast<float>(height)};
        } else if (kind == "hidden") {
          r.kind = InputReport::Kind::Hidden;
          int hidden = 0;
          if (!whole(item.at(1), 0, 1, hidden)) return fail("hidden must be 1 (to the background) or 0 (back)");
          r.position.x = static_cast<float>(hidden);
        } else {
          if (kind == "down") r.kind = InputReport::Kind::Down;
          else if (kind == "move") r.kind = InputReport::Kind::Move;
          else if (kind == "up") r.kind = InputReport::Kind::Up;
          else return fail("unknown input \"" + kind + "\"");
          if (!whole(item.at(1), -1, 9, r.pointerId)) return fail("the pointer must be -1 (the mouse) or a touch 0 to 9");
          if (!coordinate(item.at(2), r.position.x) || !coordinate(item.at(3), r.position.y))
            return fail("a pointer's position must be a number within a million pixels");
        }
        frame.reports.push_back(r);
      }
      // Added only once its whole line has passed, so a bad input never leaves half a frame
      // behind.
      out.frames.push_back(std::move(frame));
    } catch (const nlohmann::json::exception& e) {
      return fail(std::string("malformed: ") + e.what());
    }
  }
  // Counts lines, not frames: a header alone is a valid recording with no frames.
  if (number == 0) return fail("empty file");
  return true;
}

}  // namespace yg::terminal
