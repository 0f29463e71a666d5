/*
 * Shows the difference between an int's present and previous values. The pair-changed callback and
 * the first run both lead to UpdateUI, which formats the difference into a reused buffer and
 * touches the label only if the text differs. FormatNumber picks a pattern section by sign, then
 * copies it with the digits in place of the placeholders.
 */
#include "presentation/int_delta_text_mesh.h"

#include <fmt/format.h>

#include "platform/reflect.h"
#include "platform/ui/text.h"

namespace yg {

void IntDeltaTextMesh::FormatNumber(int value, std::string_view pattern, std::string& out) {
  out.clear();
  // Widened so that the lowest int can be negated below without overflow.
  const long long v = value;
  if (pattern.empty()) {
    fmt::format_to(std::back_inserter(out), "{}", v);
    return;
  }
  // Sections: positive; negative; zero. A missing negative section writes '-' before the
  // positive one; a missing zero section uses the positive one.
  std::string_view sections[3];
  int count = 0;
  size_t start = 0;
  // Splits "+#;-#;0" into "+#", "-#" and "0"; anything after a third semicolon is ignored.
  while (count < 3) {
    const size_t semi = pattern.find(';', start);
    sections[count++] = pattern.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start);
    if (semi == std::string_view::npos) break;
    start = semi + 1;
  }
  std::string_view section = sections[0];
  bool minus = false;
  if (v < 0) {
    // An explicit negative section supplies its own sign, so -5 with "-#" gives "-5" from the
    // literal '-' and the magnitude.
    if (count >= 2) section = sections[1];
    else minus = true;
  } else if (v == 0 && count >= 3) {
    section = sections[2];
  }
  const unsigned long long magnitude = v < 0 ? static_cast<unsigned long long>(-v) : static_cast<unsigned long long>(v);
  // The digits replace the run of placeholders; a lone '#' shows nothing for zero.
  size_t zeros = 0;
  bool anyPlaceholder = false;
  for (char c : section)
    if (c == '0') ++zeros, anyPlaceholder = true;
    else if (c == '#') anyPlaceholder = true;
  if (minus) out.push_back('-');
  bool written = false;
  for (char c : section) {
    if (c == '#' || c == '0') {
      // The whole number goes where the first placeholder stands; later placeholders write
      // nothing, even when other characters separate them.
      if (written) continue;
      written = true;
      // The count of '0' is the minimum width: 7 with "000" gives "007", while 0 with "#" writes
      // no digits.
      if (magnitude != 0 || zeros > 0) fmt::format_to(std::back_inserter(out), "{:0{}}", magnitude, zeros);
    } else {
      out.push_back(c);
    }
  }
  // An empty section falls back to the bare magnitude, so -5 with "#;" shows "5". A section of
  // plain text without placeholders stays as it is.
  if (!anyPlaceholder && section.empty()) fmt::format_to(std::back_inserter(out), "{}", magnitude);
}

void IntDeltaTextMesh::OnCreated() {
  if (SharedValue<int>* v = variable.Get()) {
    state_->subscribed = v;
    // No replay, because OnFirstRun draws the initial pair itself.
    state_->id = v->OnPairChanged().Subscribe([this](const int& now, const int& before) { UpdateUI(now, before); },
                                              /*replay=*/false);
  }
}

void IntDeltaTextMesh::OnFirstRun() {
  if (SharedValue<int>* v = variable.Get()) UpdateUI(v->Value(), v->PreviousValue());
}

void IntDeltaTextMesh::OnDestroyed() {
  // Unsubscribes from the value recorded at creation, even if `variable` now refers to another.
  if (SharedValue<int>* v = state_->subscribed.Get()) v->OnPairChanged().Unsubscribe(state_->id);
  state_->subscribed = nullptr;
}

void IntDeltaTextMesh::UpdateUI(int newValue, int oldValue) {
  Text* label = textMesh.Get();
  if (!label) return;
  FormatNumber(newValue - oldValue, format.Value(), state_->buffer);
  if (label->GetText() != state_->buffer) label->SetText(state_->buffer);
}

void IntDeltaTextMesh::RemapReferences(const ReferenceMap& map) {
  map.Remap(textMesh);
  format.RemapReferences(map);
}

void IntDeltaTextMesh::Describe(KindBuilder<IntDeltaTextMesh>& k) {
  k.Field("textMesh", &IntDeltaTextMesh::textMesh);
  k.Field("variable", &IntDeltaTextMesh::variable);
  k.Field("format", &IntDeltaTextMesh::format);
}

}  // namespace yg
