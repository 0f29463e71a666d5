/*
 * Takes submissions for the daily board, has them verified and stored, and renders the result as
 * HTML or terminal text. A submission passes a size check, a rate limit and field checks, then
 * VerifyRun, then the store; the first failure answers with its own HTTP status. Runs played on
 * this server go through BeginServerRun, FinishServerRun and Submit in that order, tied together
 * by the page's slot and the record path. One mutex guards the rate limits and those pending runs,
 * and it is not held during verification or storage.
 */
#include "app/daily/daily_board.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/daily/daily_run.h"
#include "app/daily/sha256.h"

namespace yg::daily {

namespace {

using Json = nlohmann::json;

SubmitAnswer Refuse(int status, const std::string& reason) {
  return {status, Json{{"ok", false}, {"reason", reason}}.dump()};
}

// Seconds on a monotonic clock, so setting the system time cannot stretch or shrink the rate
// limit's window. Only differences between two values mean anything.
double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string Time(double seconds) {
  // Rounds to the nearest second before splitting, so 59.6 gives 60 and prints as 1:00, never
  // 0:60.
  const int s = static_cast<int>(seconds + 0.5);
  return fmt::format("{}:{:02d}", s / 60, s % 60);
}

// The day before or after `day` ("" when it is not a day).
std::string Shift(const std::string& day, int days) {
  std::tm t{};
  if (!ValidDay(day) || !strptime(day.c_str(), "%Y-%m-%d", &t)) return {};
  // timegm reads the date as UTC, where there is no daylight saving, so a day is 86400 seconds:
  // 2027-01-01 shifted by -1 gives 2026-12-31.
  return UtcDay(timegm(&t) + days * 86400);
}

}  // namespace

// The default clock is the system's. Replacing it moves Today, and with it the seed and the day
// used for verification, but not the rate limit, which uses Now.
DailyBoard::DailyBoard(std::unique_ptr<BoardStore> store, VerifierOptions verifier)
    : clock([] { return std::time(nullptr); }), store_(std::move(store)), verifier_(std::move(verifier)) {}

std::string DailyBoard::Today() const { return UtcDay(clock()); }

std::string DailyBoard::CheckName(const std::string& name) {
  if (name.empty()) return "a name is needed";
  // 24 is also the width of the name column in FormatBoard.
  if (name.size() > 24) return "a name has at most 24 letters";
  bool letter = false;
  // The characters are taken as unsigned because isalnum is undefined for negative values.
  for (const unsigned char c : name) {
    const bool ok = std::isalnum(c) || c == ' ' || c == '-' || c == '_' || c == '.';
    if (!ok) return "a name holds only letters, digits, spaces, '-', '_' and '.'";
    letter |= std::isalnum(c) != 0;
  }
  // Refuses names made only of spaces and punctuation, such as "- -".
  if (!letter) return "a name needs a letter or a digit";
  return {};
}

SubmitAnswer DailyBoard::Submit(const std::string& body, const std::string& address) {
  if (body.size() > kMaxSubmissionBytes)
    return Refuse(413, fmt::format("a submission is at most {} bytes", kMaxSubmissionBytes));
  {
    // The lock covers only this block, so a slow verification does not hold up other submissions.
    std::lock_guard lock(mutex_);
    const double now = Now();
    std::vector<double>& times = recent_[address];
    // A sliding window: six attempts in the last 60 seconds make the seventh answer 429. That
    // refused attempt is not recorded, so it does not prolong the wait, while attempts refused
    // further down do count.
    std::erase_if(times, [&](double t) { return now - t > 60; });
    if (static_cast<int>(times.size()) >= kSubmissionsPerMinute)
      return Refuse(429, "too many submissions from this address; try again in a minute");
    times.push_back(now);
    for (auto it = recent_.begin(); it != recent_.end();)
      it = it->second.empty() ? recent_.erase(it) : std::next(it);
  }
  const Json j = Json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return Refuse(400, "the submission is not a JSON object");
  // A missing field and one of the wrong type both read as "", and the checks below turn that into
  // a refusal where the field is needed.
  auto text = [&j](const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  const std::string name = text("name"), secret = text("secret"), slot = text("slot");
  std::string recording = text("recording");
  if (const std::string why = CheckName(name); !why.empty()) return Refuse(422, why);
  if (secret.size() < 16 || secret.size() > 128) return Refuse(422, "the player's secret must have 16 to 128 characters");
  // BeginServerRun builds the hash with the same prefix. The two must stay alike, or a page's run
  // would no longer match its player.
  const std::string player = Sha256Hex("yggrun player " + secret);
  Claim claim{text("summary"), text("hash")};
  // Stays 0 for an uploaded recording, which leaves the practice decision to the verdict and the
  // store.
  int attempt = 0;
  std::filesystem::path serverRecord;
  // A recording in the body wins: the slot is only looked at when there is none.
  if (recording.empty() && !slot.empty()) {
    // A run a page played here: the server recorded it itself, so its replay is what it claims.
    std::lock_guard lock(mutex_);
    const auto it = runs_.find(slot);
    if (it == runs_.end()) return Refuse(422, "this page has no daily run to submit");
    if (!it->second.finished) return Refuse(422, "this page's daily run is not over yet");
    if (it->second.playerHash != player) return Refuse(422, "this page's daily run was played by another player");
    std::ifstream in(it->second.record, std::ios::binary);
    recording.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (recording.empty()) return Refuse(422, "this page's daily run was not recorded");
    // Besides going to VerifyRun, this flag tells the cleanup after storing that the run came from
    // a slot.
    claim.any = true;
    attempt = it->second.attempt;
    serverRecord = it->second.record;
  }
  if (recording.empty()) return Refuse(422, "no recording");
  const std::string today = Today();
  Verdict verdict = VerifyRun(recording, claim, today, verifier_);
  if (!verdict.accepted) return Refuse(422, verdict.reason);
  BoardEntry entry = verdict.entry;
  entry.name = name;
  entry.playerHash = player;
  // Only the first attempt begun that day can count, even if the player never submitted it.
  entry.practice = entry.practice || attempt > 1;
  entry.recording = recording;
  // Add may still turn practice on, and it fills in the id, so the answer below is built from the
  // entry after this call. On failure a page's run keeps its slot and file and can be submitted
  // again.
  if (const std::string error = store_->Add(entry); !error.empty()) return Refuse(503, "the board could not store it: " + error);
  if (claim.any) {
    // Stored: the page's run is on the board and its recording with it.
    std::lock_guard lock(mutex_);
    // The lock was free during verification, so the slot may have begun another run since.
    // Comparing the paths keeps a newer run with a different record from being dropped.
    if (const auto it = runs_.find(slot); it != runs_.end() && it->second.record == serverRecord) {
      std::error_code ignored;
      std::filesystem::remove(it->second.record, ignored);
      runs_.erase(it);
    }
  }
  // The run is already stored here, so a failed rank lookup still answers 200, with rank 0.
  // Practice runs also report 0.
  int rank = 0;
  if (!entry.practice) {
    std::string error;
    rank = store_->Rank(entry, error);
  }
  return {200, Json{{"ok", true},
                    {"day", today},
                    {"practice", entry.practice},
                    {"rank", rank},
                    {"won", entry.won},
                    {"layer", entry.layer},
                    {"seconds", entry.seconds},
                    {"gold", entry.gold},
                    {"kills", entry.kills},
                    {"id", entry.id}}
                   .dump()};
}

std::string DailyBoard::BeginServerRun(const std::string& slot, const std::string& secret, int& seed, std::string& day,
                                       std::filesystem::path& record) {
  day = Today();
  seed = DailySeed(day, verifier_.contentVersion);
  const std::string player = Sha256Hex("yggrun player " + secret);
  std::string error;
  const int attempt = store_->BeginAttempt(day, player, error);
  if (attempt <= 0) return "the daily board cannot count the run: " + error;
  std::error_code ec;
  std::filesystem::create_directories(runsFolder / day, ec);
  if (ec) return "cannot keep the daily run's recording: " + ec.message();
  // The second attempt of slot "abc" on 2027-01-03 is recorded in 2027-01-03/abc-2.jsonl under
  // runsFolder.
  record = runsFolder / day / fmt::format("{}-{}.jsonl", slot, attempt);
  std::lock_guard lock(mutex_);
  // A page's earlier run that was never submitted makes way for this one.
  if (const auto it = runs_.find(slot); it != runs_.end() && it->second.record != record)
    std::filesystem::remove(it->second.record, ec);
  runs_[slot] = ServerRun{day, player, attempt, record, false};
  return {};
}

void DailyBoard::FinishServerRun(const std::string& slot, const std::filesystem::path& record) {
  std::lock_guard lock(mutex_);
  // A late finish from a run the slot has already replaced has another path and is ignored.
  if (const auto it = runs_.find(slot); it != runs_.end() && it->second.record == record) it->second.finished = true;
}

std::string DailyBoard::ServerRunState(const std::string& slot) {
  std::lock_guard lock(mutex_);
  const auto it = runs_.find(slot);
  if (it == runs_.end()) return "{}";
  return Json{{"day", it->second.day}, {"practice", it->second.attempt > 1}, {"finished", it->second.finished}}.dump();
}

std::string DailyBoard::ReplayOf(long long id, std::string& recording) {
  std::string error;
  recording = store_->Recording(id, error);
  return recording.empty() ? (error.empty() ? "no recording is kept with that run" : error) : std::string();
}

std::string DailyBoard::Page(const std::string& wanted) {
  const std::string day = wanted.empty() ? Today() : wanted;
  std::string out =
      "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>Yggrun: daily run " +
      EscapeHtml(day) +
      "</title>\n<style>body{font:16px/1.4 system-ui,sans-serif;margin:1em auto;max-width:40em;padding:0 .8em;"
      "background:#101418;color:#eef}a{color:#9cf}table{border-collapse:collapse;width:100%}"
      "th,td{padding:.35em .4em;text-align:left;border-bottom:1px solid #334}td.n{text-align:right}"
      ".won{color:#8e8}.fallen{color:#e99}nav{display:flex;justify-content:space-between;margin:1em 0}</style>\n"
      "</head>\n<body>\n<h1>Daily run " +
      EscapeHtml(day) + "</h1>\n";
  if (!ValidDay(day)) return out + "<p>Not a day: give ?date=YYYY-MM-DD.</p>\n</body>\n</html>\n";
  std::string error;
  const std::vector<BoardEntry> entries = store_->Day(day, 200, error);
  out += "<nav><a href=\"/daily?date=" + Shift(day, -1) + "\">&larr; " + Shift(day, -1) + "</a>";
  if (day != Today()) out += "<a href=\"/daily?date=" + Shift(day, 1) + "\">" + Shift(day, 1) + " &rarr;</a>";
  out += "</nav>\n";
  // Tested before the empty list, since a failed read returns no entries either.
  if (!error.empty()) return out + "<p>The board cannot be read now.</p>\n</body>\n</html>\n";
  if (entries.empty()) return out + "<p>No verified run yet.</p>\n</body>\n</html>\n";
  out += "<table>\n<tr><th>#</th><th>Name</th><th>Run</th><th class=n>Layer</th><th class=n>Time</th>"
         "<th class=n>Gold</th><th class=n>Kills</th><th></th></tr>\n";
  for (size_t i = 0; i < entries.size(); ++i) {
    const BoardEntry& e = entries[i];
    // The replay link plays the stored recording back in the game's page.
    out += fmt::format("<tr><td class=n>{}</td><td>{}</td><td class=\"{}\">{}</td><td class=n>{}</td><td class=n>{}</td>"
                       "<td class=n>{}</td><td class=n>{}</td><td><a class=replay href=\"/?watch={}\">replay</a></td></tr>\n",
                       i + 1, EscapeHtml(e.name), e.won ? "won" : "fallen", e.won ? "won" : "fallen", e.layer,
                       Time(e.seconds), e.gold, e.kills, e.id);
  }
  return out + "</table>\n<p>Every run here was replayed by the server from its recording.</p>\n</body>\n</html>\n";
}

std::string FormatBoard(const std::string& day, const std::vector<BoardEntry>& entries) {
  std::string out = "daily run " + day + ": " + std::to_string(entries.size()) + (entries.size() == 1 ? " run\n" : " runs\n");
  for (size_t i = 0; i < entries.size(); ++i) {
    const BoardEntry& e = entries[i];
    out += fmt::format("{:>4}  {:<24}  {:<6}  layer {:>2}  {:>6}  {:>5} gold  {:>3} kills\n", i + 1, e.name,
                       e.won ? "won" : "fallen", e.layer, Time(e.seconds), e.gold, e.kills);
  }
  return out;
}

}  // namespace yg::daily
