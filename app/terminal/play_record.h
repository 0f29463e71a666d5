#pragma once
// Recorded play: a header line, then one JSON line per frame with its delta in seconds and
// the input reports fed before it, in order:
//   {"record": "yggrun play", "version": 1, "seed": 1, "content": "", "character": "",
//    "autopilot": false, "screen": [1080, 1920], "start": "title", "lessons": true}
//   {"dt": 0.0333, "in": [["down", -1, 540, 960], ["move", -1, 540, 990], ["up", -1, 540, 990],
//                         ["key", "Escape"], ["screen", 1170, 2532]]}
// ("screen": the screen took a new size, as a browser window does.)
// Floats are written so that they read back to the same value. A header without "start" is
// of a recording that began in the game scene itself; one without "lessons", of a run whose
// first battle did not teach (recorded before it could). A daily run's header also carries
// "daily": "2027-01-03" and "contentVersion": "<hex>".

#include <cstdio>
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "app/terminal/input_feed.h"

namespace yg::terminal {

struct RecordHeader {
  int seed = 1;
  std::string content;    // as given on the command line; empty: the game's content
  std::string character;
  bool autopilot = false;
  bool title = false;  // began at the title screen ("start": "title"; absent: the game scene)
  bool lessons = false;  // the first battle taught, until taught
  int screenWidth = 1080;
  int screenHeight = 1920;
  // A daily run: its UTC day ("2027-01-03") and the content version its seed was made from
  // ("daily", "contentVersion"; absent for other runs).
  std::string daily;
  std::string contentVersion;
  int attempt = 0;  // a daily run: the player's how-manieth of the day ("attempt"; 0: not said)
};

class PlayRecorder {
 public:
  PlayRecorder() { line_.reserve(4096); }
  ~PlayRecorder();
  PlayRecorder(const PlayRecorder&) = delete;
  PlayRecorder& operator=(const PlayRecorder&) = delete;

  // Creates the file and writes the header; false with `error` set when it cannot.
  bool Open(const std::filesystem::path& path, const RecordHeader& header, std::string& error);
  void WriteFrame(float dt, const std::vector<InputReport>& reports);
  // Flushes and closes; false when anything failed to be written.
  bool Close();
  bool IsOpen() const { return file_ != nullptr; }

 private:
  std::FILE* file_ = nullptr;
  std::string line_;
  bool failed_ = false;
};

struct RecordedFrame {
  float dt = 0;
  std::vector<InputReport> reports;
};

struct PlayRecording {
  RecordHeader header;
  std::vector<RecordedFrame> frames;
};

// Reads a recording; false with `error` ("file:line: what") when it is not one.
bool LoadRecording(const std::filesystem::path& path, PlayRecording& out, std::string& error);
// The same from a stream; `name` stands for it in the errors.
bool ReadRecording(std::istream& in, const std::string& name, PlayRecording& out, std::string& error);

}  // namespace yg::terminal
