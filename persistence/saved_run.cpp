/*
 * Keeps one run on disk through RunFile and mirrors its state into shared values that other code
 * can read. Refresh loads the file into the shared state, and UpdateTexts derives the published
 * values from that state. Resuming takes two steps: Continue raises a flag, and TakeResume later
 * consumes it and hands out the run.
 */
#include "persistence/saved_run.h"

#include <fmt/format.h>

#include "platform/app_info/app_info.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "persistence/save_utility.h"

namespace yg {

namespace {
void Replace(std::string& text, std::string_view what, std::string_view with) {
  // The search resumes after the inserted text, so a replacement containing the placeholder is not
  // expanded again. With "Layer {layer}" and "3", the match is at 6 and the search goes on from 7.
  // An empty `what` would match everywhere, so callers must pass a real placeholder.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}
}  // namespace

std::filesystem::path SavedRun::Path() const {
  // GetPath throws without a data folder; the empty path returned here lets callers skip the disk
  // instead.
  if (Application().persistentDataPath.empty()) return {};
  return SaveUtility::GetPath(fileName);
}

void SavedRun::Refresh() {
  State& s = *state_;
  s.status = RunFile::Status::None;
  s.run = Json::object();
  if (const std::filesystem::path path = Path(); !path.empty()) {
    RunFile::ReadResult read = RunFile::Read(path);
    for (const std::string& problem : read.problems) LogWarning("The kept run: " + problem);
    if (!read.setAside.empty()) LogWarning("The unreadable run file was kept aside as " + read.setAside.string());
    s.status = read.status;
    if (read.status == RunFile::Status::Ok) s.run = std::move(read.run);
    // Refresh never clears this flag, so damage stays known after a later read finds no file; Drop
    // or a successful Keep resets it.
    if (read.status == RunFile::Status::Damaged) s.damagedSeen = true;
  }
  UpdateTexts();
}

void SavedRun::UpdateTexts() {
  const State& s = *state_;
  const bool ok = s.status == RunFile::Status::Ok;
  if (SharedValue<std::string>* text = info.Get()) {
    std::string line;
    if (ok) {
      // A run without a summary still gives a line, with layer 0, gold 0 and an empty character.
      const Json& summary = s.run.contains("summary") ? s.run["summary"] : Json::object();
      const Engine* engine = GetEngine();
      line = engine ? std::string(engine->Texts().Text(infoKey)) : infoKey;
      Replace(line, "{layer}", std::to_string(summary.value("layer", 0)));
      Replace(line, "{character}", summary.value("character", std::string()));
      Replace(line, "{gold}", std::to_string(summary.value("gold", 0)));
    }
    text->SetValue(line);
  }
  if (SharedValue<bool>* value = damaged.Get()) value->SetValue(s.damagedSeen && !ok);
  if (SharedValue<bool>* value = exists.Get()) value->SetValue(ok);
}

void SavedRun::Continue() {
  if (state_->status != RunFile::Status::Ok) {
    LogWarning("There is no kept run to continue");
    return;
  }
  state_->resume = true;
}

bool SavedRun::TakeResume(Json& out) {
  State& s = *state_;
  if (!s.resume) return false;
  // Cleared before handing over, so one Continue resumes at most once.
  s.resume = false;
  out = s.run;
  return true;
}

void SavedRun::Drop() {
  State& s = *state_;
  s.status = RunFile::Status::None;
  s.run = Json::object();
  s.resume = false;
  s.damagedSeen = false;
  if (const std::filesystem::path path = Path(); !path.empty())
    if (std::string problem = RunFile::Remove(path); !problem.empty()) LogWarning(problem);
  UpdateTexts();
}

std::string SavedRun::Keep(const Json& run) {
  const std::filesystem::path path = Path();
  if (path.empty()) return {};
  std::string problem = RunFile::Write(path, run);
  // Only the damage flag changes here; the status, the run in memory and the published values wait
  // for Refresh.
  if (problem.empty()) state_->damagedSeen = false;
  return problem;
}

void SavedRun::Describe(KindBuilder<SavedRun>& k) {
  k.Field("fileName", &SavedRun::fileName);
  k.Field("exists", &SavedRun::exists);
  k.Field("damaged", &SavedRun::damaged);
  k.Field("info", &SavedRun::info);
  k.Field("infoKey", &SavedRun::infoKey);
  k.Op("Refresh", &SavedRun::Refresh);
  k.Op("UpdateTexts", &SavedRun::UpdateTexts);
  k.Op("Continue", &SavedRun::Continue);
  k.Op("Drop", &SavedRun::Drop);
}

}  // namespace yg
