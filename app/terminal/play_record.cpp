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
const char* KindName(InputReport::Kind kind) {
  switch (kind) {
    case InputReport::Kind::Down: return "down";
    case InputReport::Kind::Move: return "move";
    case InputReport::Kind::Up: return "up";
    case InputReport::Kind::Key: return "key";
    case InputReport::Kind::Screen: return "screen";
  }
  return "?";
}

std::string_view KeyName(KeyCode key) {
  for (const EnumValue& v : kKeyCodeNames)
    if (v.value == static_cast<int>(key)) return v.name;
  return "None";
}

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
  if (h.title) header["start"] = "title";
  if (h.lessons) header["lessons"] = true;
  const std::string text = header.dump() + "\n";
  failed_ = std::fwrite(text.data(), 1, text.size(), file_) != text.size();
  return true;
}

void PlayRecorder::WriteFrame(float dt, const std::vector<InputReport>& reports) {
  if (!file_) return;
  line_.clear();
  auto out = std::back_inserter(line_);
  fmt::format_to(out, "{{\"dt\":{},\"in\":[", dt);
  bool first = true;
  for (const InputReport& r : reports) {
    if (!first) line_ += ',';
    first = false;
    if (r.kind == InputReport::Kind::Key)
      fmt::format_to(out, "[\"key\",\"{}\"]", KeyName(r.key));
    else if (r.kind == InputReport::Kind::Screen)
      fmt::format_to(out, "[\"screen\",{},{}]", static_cast<int>(r.position.x), static_cast<int>(r.position.y));
    else
      fmt::format_to(out, "[\"{}\",{},{},{}]", KindName(r.kind), r.pointerId, r.position.x, r.position.y);
  }
  line_ += "]}\n";
  if (std::fwrite(line_.data(), 1, line_.size(), file_) != line_.size()) failed_ = true;
}

bool PlayRecorder::Close() {
  if (!file_) return !failed_;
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
  out = PlayRecording{};
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& what) {
    error = fmt::format("{}:{}: {}", path.string(), number, what);
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    if (line.empty()) continue;
    nlohmann::json j = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    try {
      if (number == 1) {
        if (j.value("record", "") != "yggrun play") return fail("not a recording of yggrun play");
        RecordHeader& h = out.header;
        h.seed = j.value("seed", 1);
        h.content = j.value("content", "");
        h.character = j.value("character", "");
        h.autopilot = j.value("autopilot", false);
        h.lessons = j.value("lessons", false);
        const std::string start = j.value("start", "game");
        if (start != "game" && start != "title") return fail("start must be \"game\" or \"title\"");
        h.title = start == "title";
        if (j.contains("screen")) {
          h.screenWidth = j.at("screen").at(0).get<int>();
          h.screenHeight = j.at("screen").at(1).get<int>();
        }
        if (h.screenWidth <= 0 || h.screenHeight <= 0) return fail("the screen size must be positive");
        continue;
      }
      RecordedFrame frame;
      frame.dt = static_cast<float>(j.at("dt").get<double>());
      if (!std::isfinite(frame.dt) || frame.dt < 0) return fail("dt must be a finite number of seconds, 0 or more");
      for (const auto& item : j.at("in")) {
        InputReport r;
        const std::string kind = item.at(0).get<std::string>();
        if (kind == "key") {
          if (!KeyFromName(item.at(1).get<std::string>(), r.key)) return fail("unknown key " + item.at(1).dump());
          r.kind = InputReport::Kind::Key;
        } else if (kind == "screen") {
          r.kind = InputReport::Kind::Screen;
          r.position = {static_cast<float>(item.at(1).get<int>()), static_cast<float>(item.at(2).get<int>())};
          if (r.position.x <= 0 || r.position.y <= 0) return fail("the screen size must be positive");
        } else {
          if (kind == "down") r.kind = InputReport::Kind::Down;
          else if (kind == "move") r.kind = InputReport::Kind::Move;
          else if (kind == "up") r.kind = InputReport::Kind::Up;
          else return fail("unknown input \"" + kind + "\"");
          r.pointerId = item.at(1).get<int>();
          r.position = {static_cast<float>(item.at(2).get<double>()), static_cast<float>(item.at(3).get<double>())};
        }
        frame.reports.push_back(r);
      }
      out.frames.push_back(std::move(frame));
    } catch (const nlohmann::json::exception& e) {
      return fail(std::string("malformed: ") + e.what());
    }
  }
  if (number == 0) return fail("empty file");
  return true;
}

}  // namespace yg::terminal
