#pragma once
// SaveUtility: where save files live and how they are written and read.
//
// A save is written to "<file>.tmp", flushed, and renamed over the file, whose previous good
// version is kept as "<file>.bak". A file found unreadable is never written over: the next
// save first moves it aside as "<file>.corrupt-<UTC time>". Loading falls back on the backup
// when the file is unreadable, and otherwise fails, leaving the caller's record as it was.

#include <filesystem>
#include <string>
#include <vector>

#include "persistence/save_data.h"
#include "platform/storage/atomic_file.h"

namespace yg {

// What a SaveFile remembers between writes and reads of its file, and what they report.
struct SaveIoState {
  // The versions of the file and its backup known to be good (written or read by us), so an
  // unchanged file need not be read again before it becomes the backup.
  FileStamp trustedMain;
  FileStamp trustedBackup;
  // Errors and warnings of the last operation that did not stop it (a file moved aside, a
  // backup loaded); the caller logs them.
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  // Flush on write (off only for measurements) and the time spent flushing.
  bool sync = true;
  double syncSeconds = 0;
};

class SaveUtility {
 public:
  // The persistent data folder joined with `fileName`. Throws when no data folder is set, or
  // when `fileName` is absolute or climbs out of the data folder with "..".
  static std::filesystem::path GetPath(const std::string& fileName);
  static bool FileExists(const std::string& fileName);

  // Writes `record` as the file's root string. Throws std::runtime_error naming the file and
  // the reason when it cannot; the file and its backup are then as they were.
  static void SaveData(const std::string& fileName, const yg::SaveData& record, bool prettyPrint,
                       SaveIoState* state = nullptr);
  // Reads the file (or its backup when the file is unreadable) into `record`. Throws
  // "File not found at path <path>" when neither exists, and the file's problems when neither
  // can be read; `record` is then left as it was.
  static void LoadData(const std::string& fileName, yg::SaveData& record, SaveIoState* state = nullptr);

  // The bytes of a save file holding `record`.
  static std::string Encode(const yg::SaveData& record, bool prettyPrint);
  // Decodes the bytes of a save file into `record` (left as it was on failure). Returns an
  // empty string, or what is wrong ("offset 17: ...", "/saves/2: ...").
  static std::string Decode(std::string_view bytes, yg::SaveData& record);
  // Reads and decodes the file at `path`. Returns an empty string, or what is wrong.
  static std::string ReadFile(const std::filesystem::path& path, yg::SaveData& record);
};

}  // namespace yg
