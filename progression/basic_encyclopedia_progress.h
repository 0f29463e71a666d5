/*
 * Forwards progress to the base class for one fixed entry, with a single point as the default
 * amount.
 */
#pragma once
// BasicEncyclopediaProgress: gives progress to one authored entry.

#include <string_view>

#include "progression/encyclopedia_progress.h"

namespace yg {

template <typename T>
class KindBuilder;

class BasicEncyclopediaProgress : public EncyclopediaProgress {
 public:
  static constexpr std::string_view kKindName = "BasicEncyclopediaProgress";
  static void Describe(KindBuilder<BasicEncyclopediaProgress>& k);

  Ref<EncyclopediaEntry> Entry;

  // The base name must be qualified: the overloads declared here hide the inherited AddProgress,
  // so an unqualified call with two arguments would not compile.
  void AddProgress(int progress) { EncyclopediaProgress::AddProgress(Entry.Get(), progress); }
  void AddProgress() { AddProgress(1); }
};

}  // namespace yg
