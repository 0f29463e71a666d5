/*
 * Describes two colours and two path edges to reflection, giving each edge a range of 0 to 1.
 */
#include "presentation/backdrop_look.h"

#include "platform/reflect.h"

namespace yg {

void BackdropLook::Describe(KindBuilder<BackdropLook>& k) {
  k.Field("ground", &BackdropLook::ground);
  k.Field("path", &BackdropLook::path);
  k.Field("pathFrom", &BackdropLook::pathFrom).Range(0, 1);
  k.Field("pathTo", &BackdropLook::pathTo).Range(0, 1);
}

}  // namespace yg
