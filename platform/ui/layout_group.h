#pragma once
// Layout groups: place the active children of an element in a row (HorizontalLayoutGroup,
// left to right) or a column (VerticalLayoutGroup, top to bottom), inside the padding, with
// `spacing` between them; `reverseArrangement` runs the other way. Along the axis a child
// keeps its width (or height) unless childControl is set, in which case with
// childForceExpand the children share the space equally; across the axis a child controlled
// and force-expanded fills the padded height (or width), otherwise keeps its size and sits at
// the start (top or left). Children are anchored at the group's top-left; their pivots stay.
// Canvases arrange their groups when they refresh, parents before children.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"

namespace yg {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  template <typename K>
  static void Describe(K& k) {
    k.Field("left", &RectOffset::left);
    k.Field("right", &RectOffset::right);
    k.Field("top", &RectOffset::top);
    k.Field("bottom", &RectOffset::bottom);
  }
};

class LayoutGroup : public Component {
 public:
  static constexpr std::string_view kKindName = "LayoutGroup";

  RectOffset padding;
  float spacing = 0;
  bool reverseArrangement = false;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  // Places the children inside `own` (this element's rectangle in canvas pixels).
  void Arrange(const Rect& own);

  void OnEnabled() override;
  void OnDisabled() override;

  template <typename K>
  static void Describe(K& k) {
    k.Field("padding", &LayoutGroup::padding);
    k.Field("spacing", &LayoutGroup::spacing);
    k.Field("reverseArrangement", &LayoutGroup::reverseArrangement);
    k.Field("childControlWidth", &LayoutGroup::childControlWidth);
    k.Field("childControlHeight", &LayoutGroup::childControlHeight);
    k.Field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth);
    k.Field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
  }

 protected:
  virtual bool Horizontal() const = 0;
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  static constexpr std::string_view kKindName = "HorizontalLayoutGroup";
  template <typename K>
  static void Describe(K& k) {
    k.template Base<LayoutGroup>();
  }

 protected:
  bool Horizontal() const override { return true; }
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  static constexpr std::string_view kKindName = "VerticalLayoutGroup";
  template <typename K>
  static void Describe(K& k) {
    k.template Base<LayoutGroup>();
  }

 protected:
  bool Horizontal() const override { return false; }
};

}  // namespace yg
