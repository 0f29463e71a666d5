/*
 * Turns the live canvases into one line of text per element, in the order each canvas lists them,
 * indented two more spaces per level of depth. The helpers give numbers, colours, kinds and texts
 * a short form that stays on the element's line. Skipping what lies under a hidden element relies
 * on a parent being listed before its descendants.
 */
#include "app/scenarios/screen_dump.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine.h"
#include "platform/ui.h"

namespace yg::scenarios {

namespace {

std::string Number(float v) {
  // Snapping to 0 keeps a tiny negative from printing as "-0": -0.03 gives "0", while 12.04 gives
  // "12" and 12.06 gives "12.1".
  if (std::fabs(v) < 0.05f) v = 0;
  std::string s = fmt::format("{:.1f}", v);
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

std::string Hex(const Color& c) {
  // Clamping first keeps each channel at exactly two digits; 0.5 becomes 128, written 80. Alpha is
  // left to the caller, which writes it as a separate field.
  auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return fmt::format("#{:02x}{:02x}{:02x}", channel(c.r), channel(c.g), channel(c.b));
}

std::string Kinds(const SceneObject& o) {
  std::string kinds;
  for (const auto& c : o.Components()) {
    if (c->KindName() == "RectTransform") continue;
    if (!kinds.empty()) kinds += '+';
    kinds += c->KindName();
  }
  return kinds.empty() ? "-" : kinds;
}

std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\n') out += "\\n";
    else if (c == '"') out += "\\\"";
    else out += c;
  }
  return out + "\"";
}

const char* StateName(Selectable::State s) {
  switch (s) {
    case Selectable::State::Normal: return "normal";
    case Selectable::State::Highlighted: return "highlighted";
    case Selectable::State::Pressed: return "pressed";
    case Selectable::State::Selected: return "selected";
    case Selectable::State::Disabled: return "disabled";
  }
  return "?";
}

}  // namespace

std::string DumpScreens(Engine& engine) {
  std::string out;
  for (Canvas* canvas : engine.Ui().Canvases()) {
    out += fmt::format("canvas {} order {} scale {}\n", canvas->Owner().Name(), canvas->SortOrder(),
                       Number(canvas->ScaleFactor()));
    int hiddenDepth = -1;
    for (const UiElement& e : canvas->Elements()) {
      // After a hidden element at depth 2, those at depth 3 and deeper are passed over until one
      // at depth 2 or less clears the mark.
      if (hiddenDepth >= 0 && e.depth > hiddenDepth) continue;
      hiddenDepth = -1;
      std::string line(static_cast<size_t>(2 + 2 * e.depth), ' ');
      line += fmt::format("{} [{}] {},{} {}x{}", e.object->Name(), Kinds(*e.object), Number(e.worldRect.x),
                          Number(e.worldRect.y), Number(e.worldRect.width), Number(e.worldRect.height));
      const float turn = e.object->GetTransform().LocalEulerAngles().z;
      // Angles near 0 and near 360 both count as unturned, so 359.97 writes nothing.
      if (std::fabs(turn) > 0.05f && std::fabs(turn - 360) > 0.05f) line += " rot=" + Number(turn);
      if (e.alpha <= 0.001f) {
        out += line + " hidden\n";
        hiddenDepth = e.depth;
        continue;
      }
      if (e.alpha < 0.999f) line += " alpha=" + Number(e.alpha);
      // Marked only when the rectangle lies wholly outside the clip; merely touching an edge
      // counts as outside.
      if (e.clipped && (e.worldRect.XMax() <= e.clip.x || e.worldRect.x >= e.clip.XMax() || e.worldRect.YMax() <= e.clip.y ||
                        e.worldRect.y >= e.clip.YMax()))
        line += " clipped";
      if (e.image) {
        if (!e.image->sprite.empty()) line += " sprite=" + e.image->sprite;
        const Color c = e.image->GetColor();
        // Front ends draw an image as its colour: a tint other than white is part of the look.
        if (c.r < 0.999f || c.g < 0.999f || c.b < 0.999f) line += " tint=" + Hex(c);
        if (c.a < 0.999f) line += " a=" + Number(c.a);
        if (e.image->type == Image::Type::Filled) line += " fill=" + Number(e.image->FillAmount());
      }
      if (e.text && !e.text->GetText().empty()) line += " text=" + Quoted(e.text->PlainText());
      if (auto* slider = e.object->GetComponent<Slider>())
        line += fmt::format(" value={}/{}", Number(slider->Value()), Number(slider->MaxValue()));
      // An element can carry a selectable that sits on another object; the state is written only
      // on the line of the object that owns it.
      if (e.selectable && e.selectable->Owner().GetComponent<Selectable>() == e.selectable && &e.selectable->Owner() == e.object)
        line += std::string(" ") + StateName(e.selectable->CurrentState());
      if (!e.interactable && e.selectable && &e.selectable->Owner() == e.object) line += " inert";
      out += line + "\n";
    }
  }
  return out;
}

}  // namespace yg::scenarios
