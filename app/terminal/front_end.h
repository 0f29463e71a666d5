#pragma once
// FrontEnd: the terminal front end without the terminal. It draws the live interface and
// scene into a cell grid (the game area above one help line) and turns terminal events into
// the engine's raw input: mouse presses, motion and releases become pointer reports in
// screen pixels; keys are reported as keys and, as shortcuts, make pointer gestures on what
// is under them (the numbered buttons, a stroke on the battle layer). It calls no game code:
// whatever screen is live works the same way.
//
// One frame: Handle() the terminal's events, FeedInput(), step the engine, Draw().

#include <string>
#include <string_view>
#include <vector>

#include "app/terminal/cell_grid.h"
#include "app/terminal/cell_mapping.h"
#include "app/terminal/gesture_queue.h"
#include "app/terminal/input_feed.h"
#include "app/terminal/scene_painter.h"
#include "app/terminal/terminal_event.h"
#include "app/terminal/ui_painter.h"

namespace yg {
class Engine;
}

namespace yg::terminal {

struct FrontEndOptions {
  // The screen the game is drawn for, in pixels: the size its interface is authored for.
  int screenWidth = 1080;
  int screenHeight = 1920;
  bool colour = true;
};

class FrontEnd {
 public:
  static constexpr int kMinCols = 80;
  static constexpr int kMinRows = 24;

  FrontEnd(Engine& engine, FrontEndOptions options = {});

  // The terminal's size in cells; sets the engine's screen.
  void Resize(int cols, int rows);
  // The screen the game is drawn for, when it is not the one the options gave (a browser page
  // that takes the front end's keys); the cells keep their count.
  void SetScreen(int width, int height);
  void Handle(const TerminalEvent& event);
  // Reports this frame's gesture steps to the engine; call once before each engine step.
  void FeedInput();
  // Draws the frame into Grid().
  void Draw();

  const CellGrid& Grid() const { return grid_; }
  InputFeed& Feed() { return feed_; }
  // Set once the player confirmed the quit question (Q, then Y or Q).
  bool QuitConfirmed() const { return quitConfirmed_; }
  bool TooSmall() const { return grid_.Cols() < kMinCols || grid_.Rows() < kMinRows; }
  std::string_view HelpLine() const { return help_; }
  // A line of a tool's (a content reload's outcome) over the top row; empty for none.
  void SetToolNote(std::string note) { toolNote_ = std::move(note); }
  const std::string& ToolNote() const { return toolNote_; }
  // Whether the help line names the numbered buttons by their labels (not "1-9 press").
  bool HelpNamesButtons() const { return helpNamesButtons_; }
  const UiPainter& Interface() const { return ui_; }
  const ScenePainter& SceneView() const { return scene_; }
  const CellMapping& Mapping() const { return map_; }
  // Draws from now on also note what the interface laid out (a screen check); nullptr: no more.
  void SetPaintNotes(PaintNotes* notes) { ui_.SetNotes(notes); }

 private:
  void HandleKey(int key);
  void Stroke(Vector2 direction);
  void Flick(Vector2 direction);
  Vector2 StrikePoint() const;
  Vector2 Centre() const;
  void NumberDoors();
  void BuildHelp();
  // The help line's words of `key` in the current language, else `english`.
  std::string_view Word(std::string_view key, std::string_view english) const;
  void DrawTooSmall();

  Engine& engine_;
  FrontEndOptions options_;
  CellGrid grid_;
  CellMapping map_;
  InputFeed feed_;
  GestureQueue gestures_;
  UiPainter ui_;
  ScenePainter scene_;
  std::string help_;
  std::string toolNote_;
  std::string keys_;  // the letter keys' part of the help line
  // Without numbered buttons, the number keys tap the doors in view, left to right.
  std::vector<Vector2> doors_;
  // What each of those doors' signs reads (empty: it has none).
  std::vector<std::string> doorSigns_;
  bool mouseDown_ = false;
  bool quitAsked_ = false;
  bool quitConfirmed_ = false;
  bool helpNamesButtons_ = false;
  bool drawn_ = false;  // the grid holds a picture of the current size
};

// The engine key a terminal key stands for (KeyCode::None when none).
KeyCode KeyCodeOf(int key);

}  // namespace yg::terminal
