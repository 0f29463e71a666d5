#pragma once
// Screen: the size in pixels and the DPI of the display a front end draws on, and the enabled
// cameras in the order they were enabled. The front end sets the size (a terminal of 80x24
// cells may report 800x480 pixels); everything that maps screen points reads it from here.

#include <algorithm>
#include <vector>

namespace yg {

class Camera;

class Screen {
 public:
  Screen() { cameras_.reserve(8); }
  int width = 1080;
  int height = 1920;
  float dpi = 160;

  // Enabled cameras, first enabled first.
  const std::vector<Camera*>& Cameras() const { return cameras_; }
  // The first enabled camera, or nullptr.
  Camera* MainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }

  // Engine-internal: cameras register while enabled.
  void AddCamera(Camera& c) { cameras_.push_back(&c); }
  void RemoveCamera(Camera& c) { cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &c), cameras_.end()); }

 private:
  std::vector<Camera*> cameras_;
};

}  // namespace yg
