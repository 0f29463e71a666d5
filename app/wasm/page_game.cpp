// The game inside the browser page: one WebGame (the same run, input and frame messages as a
// page of `yggrun serve` gets), driven by the page's script through the functions below.
//
// The content is packed beside the program and mounted at /content; the player's folder is
// /save, kept in the browser's IndexedDB by the page (it syncs after every change this side
// reports through yg_save_changes). A recording, when asked for, is written to /record.jsonl.
// The title's "Daily run" plays the day's run as its own game (yg_open_daily), recorded to
// /daily.jsonl: the page has no board to verify it, so it offers the recording for
// `yggrun board submit`.

#include <emscripten/emscripten.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/daily/daily_run.h"
#include "app/web/message_codec.h"
#include "app/web/web_game.h"
#include "platform/app_info/app_info.h"

namespace {

constexpr const char* kContent = "/content";
constexpr const char* kSave = "/save";
constexpr const char* kRecord = "/record.jsonl";
constexpr const char* kDailyRecord = "/daily.jsonl";

// What the page drives: one game at a time.
struct Page {
  std::unique_ptr<yg::web::WebGame> game;
  std::string frame;   // the last frame's bytes
  std::string text;    // the last text handed to the page
  uint64_t files = 0;   // the player's files when last seen
  int framesSinceLook = 0;
};

Page& ThePage() {
  static Page page;
  return page;
}

// A fingerprint of the player's files (saves and preferences): their names and bytes.
// File times will not do: the browser's file system keeps them to the second, so a save
// written within a second of the one before would look unchanged and never be written back.
uint64_t FilesFingerprint() {
  uint64_t hash = 1469598103934665603ull;
  const auto mix = [&hash](const char* bytes, size_t n) {
    for (size_t i = 0; i < n; ++i) hash = (hash ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
  };
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(kSave, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    std::error_code ignored;
    if (!it->is_regular_file(ignored)) continue;
    const std::string name = it->path().string();
    mix(name.data(), name.size() + 1);
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) continue;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) mix(buffer, n);
    std::fclose(file);
    mix("", 1);
  }
  return hash;
}

// The options every game of the page starts from: the packed content, the player's folder.
yg::web::GameOptions PageOptions() {
  yg::Application().persistentDataPath = kSave;
  yg::web::GameOptions options;
  options.content = kContent;
  options.slot = "page";
  return options;
}

// Makes the page's game; 0, or 1 when the content has errors (yg_text then holds them, else
// `text`).
int OpenGame(yg::web::GameOptions options, std::string text) {
  Page& page = ThePage();
  page.game = std::make_unique<yg::web::WebGame>(std::move(options));
  page.files = FilesFingerprint();
  page.text = std::move(text);
  if (!page.game->PreferencesProblem().empty())
    std::fprintf(stderr, "[warning] %s\n", page.game->PreferencesProblem().c_str());
  if (page.game->Errors().empty()) return 0;
  page.text.clear();
  for (const yg::ContentError& e : page.game->Errors()) page.text += yg::Format(e) + "\n";
  return 1;
}

}  // namespace

extern "C" {

// Starts a game of `seed`; records it to /record.jsonl when `record` is not 0. Returns 0, or 1
// when the content has errors (yg_text then holds them).
EMSCRIPTEN_KEEPALIVE int yg_open(int seed, int record) {
  ThePage().game.reset();
  yg::web::GameOptions options = PageOptions();
  options.seed = seed;
  if (record) options.record = kRecord;
  return OpenGame(std::move(options), {});
}

// Starts the day's daily run (the UTC day's seed for this content, from a fresh start, recorded
// to /daily.jsonl); 0, or 1 as yg_open. yg_text then holds the day.
EMSCRIPTEN_KEEPALIVE int yg_open_daily() {
  ThePage().game.reset();
  yg::web::GameOptions options = PageOptions();
  options.kind = yg::web::GameKind::Daily;
  options.day = yg::daily::UtcDay(std::time(nullptr));
  options.contentVersion = yg::daily::ContentVersion(kContent);
  options.seed = yg::daily::DailySeed(options.day, options.contentVersion);
  options.record = kDailyRecord;
  std::string day = options.day;
  return OpenGame(std::move(options), std::move(day));
}

// Where the game stands with the daily run: 1 the title's "Daily run" was tapped, 2 the daily
// run came to its end (its recording is whole; said once), 3 its player left its end; else 0.
EMSCRIPTEN_KEEPALIVE int yg_daily() {
  Page& page = ThePage();
  if (!page.game) return 0;
  if (page.game->DailyAsked()) return 1;
  if (page.game->TakeDailyFinished()) return 2;
  if (page.game->DailyOver()) return 3;
  return 0;
}

// One message of the page (the bytes `yggrun serve` reads from its WebSocket). 0, or 1 when it
// is refused (yg_text says why).
EMSCRIPTEN_KEEPALIVE int yg_input(const char* bytes, int length) {
  Page& page = ThePage();
  if (!page.game) return 1;
  yg::web::InputMessage message;
  page.text = yg::web::DecodeInput(std::string_view(bytes, static_cast<size_t>(length)), message);
  if (!page.text.empty()) return 1;
  page.game->Apply(message);
  return 0;
}

// Steps one frame of `dt` seconds and builds its message; returns its bytes (yg_frame_size long).
EMSCRIPTEN_KEEPALIVE const char* yg_step(float dt) {
  Page& page = ThePage();
  if (!page.game) return nullptr;
  page.game->Step(dt);
  page.game->Draw(page.frame);
  return page.frame.data();
}

EMSCRIPTEN_KEEPALIVE int yg_frame_size() { return static_cast<int>(ThePage().frame.size()); }

// Steps without drawing: the page had more time to catch up than one frame.
EMSCRIPTEN_KEEPALIVE void yg_advance(float dt) {
  if (Page& page = ThePage(); page.game) page.game->Step(dt);
}

// The next frame carries everything.
EMSCRIPTEN_KEEPALIVE void yg_resync() {
  if (Page& page = ThePage(); page.game) page.game->Resync();
}

// 1 when the player's files changed since the last call that said so (looked at every 15
// frames, and at once when `now` is not 0).
EMSCRIPTEN_KEEPALIVE int yg_save_changes(int now) {
  Page& page = ThePage();
  if (!now && ++page.framesSinceLook < 15) return 0;
  page.framesSinceLook = 0;
  const uint64_t seen = FilesFingerprint();
  if (seen == page.files) return 0;
  page.files = seen;
  return 1;
}

// Ends the game as a closed page does (saved at its pause and quit moments) and returns the
// run's summary line and state hash, as `yggrun replay` prints them.
EMSCRIPTEN_KEEPALIVE const char* yg_quit() {
  Page& page = ThePage();
  page.text.clear();
  if (!page.game) return page.text.c_str();
  const std::string problem = page.game->Quit();
  char hash[32];
  std::snprintf(hash, sizeof hash, "%016" PRIx64, page.game->StateHash());
  page.text = page.game->SummaryLine() + "\nstate hash: " + hash + "\n";
  if (!problem.empty()) page.text += "problem: " + problem + "\n";
  if (!page.game->RecordError().empty()) page.text += "record: " + page.game->RecordError() + "\n";
  return page.text.c_str();
}

// Writes out what the recording holds so far, for the page to offer it.
EMSCRIPTEN_KEEPALIVE void yg_flush() { std::fflush(nullptr); }

// The last text: content errors, why an input was refused, a quit's summary.
EMSCRIPTEN_KEEPALIVE const char* yg_text() { return ThePage().text.c_str(); }

}  // extern "C"

int main() { return 0; }
