/*
 * Compares the current energy with the cost to lock or unlock the start control, and starts scene
 * loads on Raise. Energy changes, the first run and every frame refresh the lock. Raise compares
 * the energy again itself, so it doesn't depend on the lock being up to date.
 */
#include "presentation/biome_ui.h"

#include "levels/scene_loader.h"
#include "platform/reflect.h"
#include "presentation/locked_ui.h"

namespace yg {

void BiomeUI::OnCreated() {
  if (SharedValue<int>* e = energy.Get())
    subscription_->Subscribe(&e->OnChanged(), [this](const int& amount) { UpdateEnergy(amount, amount); });
}

void BiomeUI::OnDestroyed() { subscription_->Unsubscribe(); }

void BiomeUI::UpdateEnergy(int, int) { Check(); }

void BiomeUI::Check() {
  const SharedValue<int>* e = energy.Get();
  // A missing energy value counts as 0, so the default cost of 2 locks the control; an amount of
  // exactly 2 unlocks it.
  const int amount = e ? e->Value() : 0;
  if (LockedUI* lock = locked.Get()) lock->SetLocked(amount < value);
}

void BiomeUI::Raise() {
  // The title is on its way out: another tap starts (and pays for) nothing.
  if (*started_) return;
  const SharedValue<int>* e = energy.Get();
  const int amount = e ? e->Value() : 0;
  if (amount < value) {
    LogWarning("BiomeUI: a run needs " + std::to_string(value) + " energy, " + std::to_string(amount) + " left");
    Check();
    return;
  }
  const SharedValue<std::string>* selected = variable.Get();
  const std::string name = selected ? selected->Value() : std::string();
  std::vector<SceneLoader*> loaders;
  for (Biome& entry : biomes)
    if (entry.biome == name)
      if (SceneLoader* loader = entry.biomeAction.Get()) loaders.push_back(loader);
  // Nothing has been raised yet and started_ is still false, so a name without a loader costs
  // nothing and a later tap can succeed.
  if (loaders.empty()) return;
  *started_ = true;
  // With started_ already set, a listener calling Raise again returns at once.
  onStart.Invoke(value);
  for (SceneLoader* loader : loaders) loader->LoadSceneAsync();
}

void BiomeUI::Biome::Describe(KindBuilder<Biome>& k) {
  k.Field("biome", &Biome::biome);
  k.Field("biomeAction", &Biome::biomeAction);
}

void BiomeUI::Describe(KindBuilder<BiomeUI>& k) {
  k.Field("value", &BiomeUI::value);
  k.Field("locked", &BiomeUI::locked);
  k.Field("biomes", &BiomeUI::biomes);
  k.Field("variable", &BiomeUI::variable);
  k.Field("energy", &BiomeUI::energy);
  k.Field("onStart", &BiomeUI::onStart);
  k.Op("Raise", &BiomeUI::Raise);
  k.Op("Check", &BiomeUI::Check);
}

}  // namespace yg
