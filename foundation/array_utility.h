#pragma once
// ArrayUtility: random selection among list elements and small list operations.
//
// Lists are containers indexable by position with a known count: std::vector, std::array,
// std::span, C arrays. C++ has no null container, so a missing list is passed as an empty one
// (an empty span, for instance): every operation treats "missing" and "empty" alike. IsNull
// also takes a pointer to a list, for callers that hold an optional list by pointer.
//
// Random draws come from the engine's global generator (GlobalRandom()), so seeding it makes
// them repeatable; Shuffle alone uses a process-wide generator of its own.
//
// Misuse (an empty list where an element is needed, too many distinct elements asked for)
// throws std::runtime_error with a fixed message ("RandomItem() Error"); an index outside the
// list throws std::out_of_range.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/i_weight.h"
#include "platform/random/random.h"

namespace yg {

// A list in the sense of ArrayUtility: random access by position and a known count.
template <typename L>
concept IndexableList = std::ranges::random_access_range<L> && std::ranges::sized_range<L>;

class ArrayUtility {
 public:
  // The element type of a list.
  template <typename L>
  using Element = std::ranges::range_value_t<L>;

  // True when the list is empty (missing lists are passed as empty ones).
  template <typename L>
    requires std::ranges::sized_range<const L&>
  static bool IsNull(const L& list) {
    return std::ranges::empty(list);
  }
  // True when `list` is null or points to an empty list.
  template <typename L>
    requires std::ranges::sized_range<const L&>
  static bool IsNull(const L* list) {
    return list == nullptr || std::ranges::empty(*list);
  }
  static bool IsNull(std::nullptr_t) { return true; }

  // One element drawn uniformly from the list, or from its first `maxIndex` elements when
  // maxIndex >= 0 (0 always gives the first element, a maxIndex past the end the whole list).
  // Throws "RandomItem() Error" on an empty list.
  template <typename L>
    requires IndexableList<const L&>
  static Element<const L&> RandomItem(const L& list, int maxIndex = -1) {
    if (IsNull(list)) throw std::runtime_error("RandomItem() Error");
    const int count = Count(list);
    const int upper = maxIndex >= 0 ? std::min(maxIndex, count) : count;
    return std::ranges::begin(list)[GlobalRandom().Range(0, upper)];
  }

  // `count` elements drawn with RandomItem; with `different`, no two equal ones. A count of 0
  // or less gives an empty list. With `different` and a count equal to the list's count the
  // result is a copy of the list in its own order. Throws "RandomItems() Error" on an empty
  // list, and with `different` when the list holds fewer distinct elements than `count`.
  template <typename L>
    requires IndexableList<const L&>
  static std::vector<Element<const L&>> RandomItems(const L& list, int count, bool different = false) {
    using T = Element<const L&>;
    if (IsNull(list) || (different && count > Count(list))) throw std::runtime_error("RandomItems() Error");
    if (different && count == Count(list)) return std::vector<T>(std::ranges::begin(list), std::ranges::end(list));
    std::vector<T> result;
    if (count <= 0) return result;
    // Without enough distinct elements the draws below could never finish.
    if (different && !HasDistinct(list, count)) throw std::runtime_error("RandomItems() Error");
    result.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(result.size()) < count) {
      T item = RandomItem(list);
      if (different && std::ranges::find(result, item) != result.end()) continue;
      result.push_back(std::move(item));
    }
    return result;
  }

  // One element drawn with a probability proportional to its Weight(), or nullptr when there is
  // none (an empty list). Elements are objects implementing IWeight (the result points into the
  // list) or pointers to them: raw pointers, smart pointers or engine handles (null entries are
  // skipped). A draw exactly on the boundary between two elements selects the earlier one.
  template <typename L>
    requires IndexableList<L&>
  static auto RandomProportionalSelection(L&& items) {
    using Pointer = decltype(WeightPointer(*std::ranges::begin(items)));
    static_assert(std::derived_from<std::remove_cv_t<std::remove_pointer_t<Pointer>>, IWeight>,
                  "RandomProportionalSelection needs elements implementing IWeight");
    float total = 0.0f;
    for (auto&& element : items)
      if (const Pointer p = WeightPointer(element)) total += p->Weight();
    const float r = GlobalRandom().Range(0.0f, total);
    float sum = 0.0f;
    for (auto&& element : items) {
      const Pointer p = WeightPointer(element);
      if (!p) continue;
      sum += p->Weight();
      if (r <= sum) return p;
    }
    return Pointer{nullptr};
  }

  // Permutes the list in place (Fisher-Yates from the end) with the shuffle generator.
  template <typename L>
    requires IndexableList<L&>
  static void Shuffle(L&& list) {
    Random& random = rng();
    const auto first = std::ranges::begin(list);
    int n = Count(list);
    while (n > 1) {
      const int k = random.Range(0, n);
      --n;
      std::ranges::iter_swap(first + k, first + n);
    }
  }
  // Restarts the shuffle generator from `seed`, so that the following shuffles repeat.
  static void SeedShuffle(int seed);
  // The shuffle generator itself, for a host that runs several games on one loop and keeps
  // each game's sequence (saved after its frame, restored before the next).
  static Random& ShuffleGenerator() { return rng(); }

  // Exchanges the elements at indexes a and b.
  template <typename L>
    requires IndexableList<L&>
  static void Swap(L&& list, int a, int b) {
    CheckIndex(list, a);
    CheckIndex(list, b);
    const auto first = std::ranges::begin(list);
    std::ranges::iter_swap(first + a, first + b);
  }

  // The element at `index`; a negative index gives the last element with `loop`, else the
  // first. Throws "GetIndex() Error" on an empty list, std::out_of_range past the end.
  template <typename L>
    requires IndexableList<const L&>
  static Element<const L&> GetIndex(const L& list, int index, bool loop = false) {
    if (IsNull(list)) throw std::runtime_error("GetIndex() Error");
    if (index < 0) return At(list, loop ? Count(list) - 1 : 0);
    return At(list, index);
  }

  // The element after `index`; past the end, the first with `loop`, else the last.
  // Throws "GetNext() Error" on an empty list.
  template <typename L>
    requires IndexableList<const L&>
  static Element<const L&> GetNext(const L& list, int index, bool loop = false) {
    if (IsNull(list)) throw std::runtime_error("GetNext() Error");
    const int count = Count(list);
    int j = index + 1;
    if (j >= count) j = loop ? 0 : count - 1;
    return At(list, j);
  }

  // The element before `index`; before the start, the last with `loop`, else the first.
  // Throws "GetPrevious() Error" on an empty list, std::out_of_range past the end.
  template <typename L>
    requires IndexableList<const L&>
  static Element<const L&> GetPrevious(const L& list, int index, bool loop = false) {
    if (IsNull(list)) throw std::runtime_error("GetPrevious() Error");
    int j = index - 1;
    if (j < 0) j = loop ? Count(list) - 1 : 0;
    return At(list, j);
  }

  // True when both sequences hold the same elements the same number of times, in any order.
  // Elements are compared with their own ==, and hashed with std::hash where it exists.
  template <std::ranges::input_range A, std::ranges::input_range B>
  static bool ScrambledEquals(const A& list1, const B& list2) {
    using T = Element<const A&>;
    if constexpr (requires(const T& t) { { std::hash<T>{}(t) } -> std::convertible_to<std::size_t>; }) {
      std::unordered_map<T, int> counts;
      for (const auto& item : list1) ++counts[item];
      for (const auto& item : list2) {
        const auto found = counts.find(item);
        if (found == counts.end()) return false;
        --found->second;
      }
      return std::ranges::all_of(counts, [](const auto& entry) { return entry.second == 0; });
    } else {
      std::vector<std::pair<T, int>> counts;
      const auto find = [&counts](const auto& item) {
        return std::ranges::find_if(counts, [&item](const auto& entry) { return entry.first == item; });
      };
      for (const auto& item : list1) {
        const auto found = find(item);
        if (found == counts.end()) counts.emplace_back(item, 1);
        else ++found->second;
      }
      for (const auto& item : list2) {
        const auto found = find(item);
        if (found == counts.end()) return false;
        --found->second;
      }
      return std::ranges::all_of(counts, [](const auto& entry) { return entry.second == 0; });
    }
  }

  // All elements of a tree of nested sequences, children before their parents: for each
  // element c of `e` in order, Flatten(c); then the elements of `e` themselves. An element is
  // either itself a sequence of elements of its kind, or a pointer (or handle) to one; null
  // pointers are listed but have no children. The result is built at once, as copies of the
  // elements (so prefer trees of pointers for large nodes).
  template <std::ranges::forward_range R>
  static std::vector<Element<const R&>> Flatten(const R& e) {
    std::vector<Element<const R&>> out;
    FlattenInto(e, out);
    return out;
  }

 private:
  // The shuffle generator, created on first use and seeded from the clock.
  static Random& rng();

  template <typename L>
  static int Count(const L& list) {
    return static_cast<int>(std::ranges::size(list));
  }
  template <typename L>
  static void CheckIndex(const L& list, int index) {
    if (index < 0 || index >= Count(list))
      throw std::out_of_range("list index " + std::to_string(index) + " is out of range for a list of " +
                              std::to_string(Count(list)));
  }
  template <typename L>
  static Element<const L&> At(const L& list, int index) {
    CheckIndex(list, index);
    return std::ranges::begin(list)[index];
  }
  // True when the list holds at least `wanted` distinct elements.
  template <typename L>
  static bool HasDistinct(const L& list, int wanted) {
    const auto first = std::ranges::begin(list);
    const int count = Count(list);
    int distinct = 0;
    for (int i = 0; i < count && distinct < wanted; ++i)
      if (std::find(first, first + i, first[i]) == first + i) ++distinct;
    return distinct >= wanted;
  }
  // The IWeight behind an element: its address for objects, the pointer for pointers and handles.
  template <typename E>
  static auto WeightPointer(E& element) {
    if constexpr (std::is_pointer_v<std::remove_cv_t<E>>) return element;
    else if constexpr (std::derived_from<std::remove_cv_t<E>, IWeight>) return std::addressof(element);
    else return element.operator->();
  }
  template <typename R, typename T>
  static void FlattenInto(const R& e, std::vector<T>& out) {
    for (const auto& c : e) {
      if constexpr (std::ranges::forward_range<const T&>) FlattenInto(c, out);
      else if (c) FlattenInto(*c, out);
    }
    for (const auto& c : e) out.push_back(c);
  }
};

}  // namespace yg
