/*
 * Splits pointer handling into an abstract asset and a do-nothing layer over it. The caller works
 * through ControlsBase, and a concrete class derived from Controls overrides just the events it
 * needs.
 */
#pragma once
// ControlsBase: a data asset that handles the eight pointer events an EventSystemControls
// feeds it; Controls: the same, doing nothing, for concrete controls to override.

#include <string_view>

#include "platform/engine/data_asset.h"

namespace yg {

// Passed by reference only, so the declaration is enough; an override that reads the event needs
// the full type.
struct PointerEventData;

class ControlsBase : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "ControlsBase"; }

  // Pure, like the seven below: a class derived directly from ControlsBase has to define all eight
  // before it can be created.
  virtual void OnPointerDown(PointerEventData& e) = 0;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
  virtual void OnPointerClick(PointerEventData& e) = 0;
  virtual void OnPointerExit(PointerEventData& e) = 0;
  virtual void OnPointerUp(PointerEventData& e) = 0;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
  virtual void OnDrag(PointerEventData& e) = 0;
  virtual void OnEndDrag(PointerEventData& e) = 0;

  template <typename K>
  static void Describe(K&) {}
};

class Controls : public ControlsBase {
 public:
  using ControlsBase::ControlsBase;
  // A derived class that does not override this reports itself as Controls.
  std::string_view KindName() const override { return "Controls"; }

  void OnPointerDown(PointerEventData&) override {}
  void OnPointerEnter(PointerEventData&) override {}
  void OnPointerClick(PointerEventData&) override {}
  void OnPointerExit(PointerEventData&) override {}
  void OnPointerUp(PointerEventData&) override {}
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData&) override {}

  template <typename K>
  static void Describe(K& k) {
    k.template Base<ControlsBase>();
  }
};

}  // namespace yg
