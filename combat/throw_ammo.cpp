/*
 * Spends and refills a shared count; without one assigned, both operations do nothing.
 */
#include "combat/throw_ammo.h"

namespace yg {

void ThrowAmmo::TryThrow() {
  SharedValue<int>* c = count.Get();
  if (!c) return;
  if (c->Value() <= 0) {
    onEmpty.Invoke();
    return;
  }
  // Lowered before onThrow is raised, so its listeners already see the remaining count.
  c->SetValue(c->Value() - 1);
  onThrow.Invoke();
}

void ThrowAmmo::Refill() {
  if (SharedValue<int>* c = count.Get()) c->SetValue(capacity);
}

}  // namespace yg
