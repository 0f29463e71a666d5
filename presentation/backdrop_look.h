#pragma once
// BackdropLook: how a front end that draws in coloured cells (the terminal) shows a land's backdrop
// sprite on the same object: the ground's colour under the whole scene, and the colour of the path
// that runs up the picture between `pathFrom` and `pathTo` (shares of the screen's width). A page
// draws the sprite's art itself.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/math/color.h"

namespace yg {

template <typename T>
class KindBuilder;

class BackdropLook : public Component {
 public:
  static constexpr std::string_view kKindName = "BackdropLook";
  static void Describe(KindBuilder<BackdropLook>& k);

  Color ground = Color(0.1f, 0.16f, 0.1f, 1);
  Color path = Color(0.2f, 0.16f, 0.12f, 1);
  float pathFrom = 0.43f;
  float pathTo = 0.62f;
};

}  // namespace yg
