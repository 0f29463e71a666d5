/*
 * Turns save records into files under the persistent data folder and back, with one backup beside
 * each. Writing encodes the record, examines the present file and its backup, and then replaces
 * the file; reading tries the file and then the backup. A SaveIoState handed from call to call
 * carries the stamps of versions known to be good, which spares decoding unchanged files, and the
 * messages the caller is to log.
 */
#include "persistence/save_utility.h"

#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "platform/app_info/app_info.h"
#include "platform/storage/nrbf.h"

namespace yg {

namespace fs = std::filesystem;

std::filesystem::path SaveUtility::GetPath(const std::string& fileName) {
  const fs::path folder = Application().persistentDataPath;
  if (folder.empty()) throw std::runtime_error("No persistent data folder is set");
  const fs::path name(fileName);
  if (fileName.empty() || name.is_absolute()) throw std::runtime_error("Save file name \"" + fileName + "\" is not a relative path");
  // Each component is compared as written and nothing is resolved, so "slots/a.sav" passes while
  // "slots/../a.sav" is refused although it would end up inside the folder.
  for (const auto& part : name)
    if (part == "..") throw std::runtime_error("Save file name \"" + fileName + "\" leaves the data folder");
  return folder / name;
}

bool SaveUtility::FileExists(const std::string& fileName) { return StampOf(GetPath(fileName)).exists; }

std::string SaveUtility::Encode(const yg::SaveData& record, bool prettyPrint) {
  return WriteNrbfString(SaveDataToJson(record, prettyPrint));
}

std::string SaveUtility::Decode(std::string_view bytes, yg::SaveData& record) {
  std::string text;
  // Undoes Encode from the outside in: the JSON text has to come out of its binary wrapping before
  // it can be applied to the record.
  if (std::string error = ReadNrbfString(bytes, text); !error.empty()) return error;
  return SaveDataFromJson(text, record);
}

std::string SaveUtility::ReadFile(const fs::path& path, yg::SaveData& record) {
  std::string bytes;
  if (std::string error = ReadWholeFile(path, bytes); !error.empty()) return error;
  return Decode(bytes, record);
}

namespace {

// Checks a file about to be replaced; an unreadable one is moved aside. Returns true when the
// file is (still) in place and good, false when it is gone or was moved. Throws when an
// unreadable file cannot be moved, so that it is never written over.
bool KeepOrMoveAside(const fs::path& path, const FileStamp& trusted, FileStamp& stampOut, SaveIoState& state) {
  const FileStamp stamp = StampOf(path);
  stampOut = stamp;
  if (!stamp.exists) return false;
  // An equal stamp means the file is the version last written or read through this state, so
  // decoding it again is skipped.
  if (stamp == trusted) return true;
  // The probe is thrown away; decoding the whole file into it is the test of whether the file is
  // good.
  yg::SaveData probe;
  const std::string problem = SaveUtility::ReadFile(path, probe);
  if (problem.empty()) return true;
  std::string error;
  const fs::path aside = MoveAside(path, error);
  // Throwing here ends the save before anything is written, so the unreadable file stays in place.
  if (aside.empty())
    throw std::runtime_error(fmt::format("Save file {} is unreadable ({}) and cannot be moved aside: {}", path.string(),
                                         problem, error));
  state.errors.push_back(
      fmt::format("Save file {} was unreadable ({}); it is kept as {}", path.string(), problem, aside.filename().string()));
  return false;
}

}  // namespace

void SaveUtility::SaveData(const std::string& fileName, const yg::SaveData& record, bool prettyPrint,
                           SaveIoState* stateIn) {
  SaveIoState scratch;
  SaveIoState& state = stateIn ? *stateIn : scratch;
  state.errors.clear();
  state.warnings.clear();
  const fs::path path = GetPath(fileName);
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) throw std::runtime_error(fmt::format("Cannot save {}: cannot create its folder: {}", path.string(), ec.message()));

  // Encoding comes before the checks that may move files, so a failure to encode leaves the file
  // and its backup where they are.
  const std::string bytes = Encode(record, prettyPrint);

  FileStamp mainStamp, backupStamp;
  const bool mainGood = KeepOrMoveAside(path, state.trustedMain, mainStamp, state);
  // The backup is replaced only by a good main file; an unreadable backup is kept aside first.
  if (mainGood) KeepOrMoveAside(BackupPathOf(path), state.trustedBackup, backupStamp, state);

  AtomicWriteOptions options;
  // On a first save, or after the file was moved aside, there is no good version to keep. An
  // existing backup then stays as it is, and so does its trusted stamp.
  options.keepBackup = mainGood;
  options.sync = state.sync;
  AtomicWriteTimes times;
  const std::string error = WriteFileAtomically(path, bytes, options, &times);
  state.syncSeconds = times.syncSeconds;
  if (!error.empty()) throw std::runtime_error(fmt::format("Cannot save {}: {}", path.string(), error));
  // The write has made new versions, so the stamps are taken afresh; the next save with this state
  // can then skip decoding both.
  state.trustedMain = StampOf(path);
  if (mainGood) state.trustedBackup = StampOf(BackupPathOf(path));
}

void SaveUtility::LoadData(const std::string& fileName, yg::SaveData& record, SaveIoState* stateIn) {
  SaveIoState scratch;
  SaveIoState& state = stateIn ? *stateIn : scratch;
  state.errors.clear();
  state.warnings.clear();
  const fs::path path = GetPath(fileName);
  const fs::path backup = BackupPathOf(path);
  // Stamps are taken before reading, so a change made during the read shows as a differing stamp
  // at the next save.
  const FileStamp mainStamp = StampOf(path);
  const FileStamp backupStamp = StampOf(backup);
  if (!mainStamp.exists && !backupStamp.exists) throw std::runtime_error("File not found at path " + path.string());

  // Used when only the backup exists: the messages below then give this as the file's problem.
  std::string problem = "it is missing";
  if (mainStamp.exists) {
    // Decoding starts from a copy of the caller's record because members absent from the text keep
    // their values. The copy replaces the record only on success.
    yg::SaveData read = record;
    problem = ReadFile(path, read);
    if (problem.empty()) {
      record = std::move(read);
      state.trustedMain = mainStamp;
      return;
    }
  }
  state.errors.push_back(fmt::format("Save file {} is unreadable: {}", path.string(), problem));
  // A file damaged in place keeps its stamp: it is trusted no more, so the next save checks it.
  state.trustedMain = FileStamp{};
  if (!backupStamp.exists)
    throw std::runtime_error(fmt::format("Save file {} is unreadable: {}; there is no backup", path.string(), problem));
  yg::SaveData read = record;
  const std::string backupProblem = ReadFile(backup, read);
  if (!backupProblem.empty())
    throw std::runtime_error(fmt::format("Save file {} is unreadable: {}; its backup {} too: {}", path.string(), problem,
                                         backup.filename().string(), backupProblem));
  record = std::move(read);
  state.trustedBackup = backupStamp;
  state.warnings.push_back(fmt::format("Loaded the backup {} in place of the unreadable save file", backup.string()));
}

}  // namespace yg
