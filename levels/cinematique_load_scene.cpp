/*
 * Turns one shared flag into a choice of two signals; the flag is read only when Check is called,
 * so a later change needs another call.
 */
#include "levels/cinematique_load_scene.h"

#include "platform/reflect.h"

namespace yg {

void CinematiqueLoadScene::Check() {
  // An unset reference takes the same branch as false.
  const SharedValue<bool>* seen = introFinished.Get();
  if (seen && seen->Value()) IntroFinished.Invoke();
  else IntroNeverLaunched.Invoke();
}

void CinematiqueLoadScene::Describe(KindBuilder<CinematiqueLoadScene>& k) {
  k.Field("introFinished", &CinematiqueLoadScene::introFinished);
  k.Field("IntroFinished", &CinematiqueLoadScene::IntroFinished);
  k.Field("IntroNeverLaunched", &CinematiqueLoadScene::IntroNeverLaunched);
  k.Op("Check", &CinematiqueLoadScene::Check);
}

}  // namespace yg
