#pragma once
// SavedRun: the run kept on disk between sessions, as the title and the game see it.
//
// The title refreshes it when it comes up: with a readable run file it offers Continue (the
// `exists` value, and `info`: the run's layer, character and gold in the current language);
// with a damaged one it says so (`damaged`) and offers nothing. Continue marks the run to be
// taken up by the next game scene (its RunKeeper); Drop removes the file (a new run begins).
// Without a data folder (tests, tools) there is never a run on disk.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "persistence/run_file.h"
#include "platform/engine/data_asset.h"
#include "platform/engine/run_state.h"
#include "platform/object/object.h"
#include "platform/reactive/shared_value.h"

namespace yg {

template <typename T>
class KindBuilder;

class SavedRun : public DataAsset {
 public:
  using Json = nlohmann::ordered_json;
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "SavedRun"; }
  static void Describe(KindBuilder<SavedRun>& k);

  // In the data folder.
  std::string fileName = std::string(RunFile::kFileName);
  // Set by Refresh: a run can be continued; the kept run file could not be read.
  Ref<SharedValue<bool>> exists;
  Ref<SharedValue<bool>> damaged;
  // Set by Refresh: the text of `infoKey` with "{layer}", "{character}" and "{gold}" filled in.
  Ref<SharedValue<std::string>> info;
  std::string infoKey = "title.continue.info";

  // Reads the run file again and sets the values above. A file found damaged stays told (the
  // file itself is set aside) until a run is kept or dropped.
  void Refresh();
  // Sets the values above again from what was read (the language changed).
  void UpdateTexts();
  // Marks the run read by the last Refresh to be taken up by the next game scene.
  void Continue();
  // Forgets the run and removes its file.
  void Drop();

  // The path of the run file; empty without a data folder.
  std::filesystem::path Path() const;
  RunFile::Status Status() const { return state_->status; }
  // The run read by the last Refresh (an object; empty without one).
  const Json& Run() const { return state_->run; }
  // The run marked by Continue, handed over once (false when none was marked).
  bool TakeResume(Json& out);
  bool ResumeRequested() const { return state_->resume; }
  // Writes `run` as the run in progress; an empty string or what failed (nothing is written
  // without a data folder).
  std::string Keep(const Json& run);

  // The figures a front end keeps with the run (its own counts), asked for as each run is
  // written and handed back when it is taken up: once as the run starts being put back
  // (`done` false) and once when it all is. Unset: nothing of the sort.
  std::function<Json()> captureExtra;
  std::function<void(const Json& extra, bool done)> restoreExtra;

  void OnEnabled() override { *state_ = {}; }

 private:
  struct State {
    RunFile::Status status = RunFile::Status::None;
    bool damagedSeen = false;
    Json run;
    bool resume = false;
  };
  RunState<State> state_;
};

}  // namespace yg
