/*
 * Checks the list helpers: random picks, weighted choice, shuffling, neighbour access, comparison
 * regardless of order and flattening of trees. Two generators are in play: the fixture seeds the
 * engine's global one before each test, while Shuffle has its own, seeded through SeedShuffle.
 * Random results are checked by the set of values reached or by counts within a tolerance, not by
 * exact draws. Failures are compared by message through ErrorOf or by exception type.
 */
#include "foundation/array_utility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/support/error_of.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAreArray;

using test::ErrorOf;

struct ArrayUtilityTest : ::testing::Test {
  // A fixed seed makes the draws from the global generator repeat from run to run, so the tests
  // with tolerances cannot fail now and then.
  void SetUp() override { GlobalRandom().Seed(77); }
  const std::vector<std::string> five{"a", "b", "c", "d", "e"};
};

// The bound is exclusive, yet 0 and 1 both reach only the first element. A negative bound, or one
// past the end such as 9 for five elements, means the whole list.
TEST_F(ArrayUtilityTest, RandomItemDrawsFromTheWholeListOrItsFirstMaxIndexElements) {
  struct Case {
    int maxIndex;
    std::set<std::string> reachable;
  };
  const Case cases[] = {
      {-1, {"a", "b", "c", "d", "e"}},
      {0, {"a"}},
      {1, {"a"}},
      {2, {"a", "b"}},
      {9, {"a", "b", "c", "d", "e"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "maxIndex " << c.maxIndex);
    std::set<std::string> seen;
    // With five equally likely elements, the chance that 200 draws miss a given one is 0.8 to the
    // power of 200, so the set of seen values can be compared exactly.
    for (int i = 0; i < 200; ++i) seen.insert(ArrayUtility::RandomItem(five, c.maxIndex));
    EXPECT_EQ(seen, c.reachable);
  }
  const std::array<int, 1> single{7};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ArrayUtility::RandomItem(single), 7);
}

TEST_F(ArrayUtilityTest, RandomItemFailsOnAnEmptyOrMissingList) {
  const std::vector<int> empty;
  EXPECT_EQ(ErrorOf([&] { ArrayUtility::RandomItem(empty); }), "RandomItem() Error");
  // A default span has no data at all and fails just like an empty vector, whatever the bound.
  EXPECT_EQ(ErrorOf([&] { ArrayUtility::RandomItem(std::span<const int>{}, 3); }), "RandomItem() Error");
}

TEST_F(ArrayUtilityTest, RandomItemsWithAndWithoutRepeats) {
  const std::vector<std::string> two{"x", "y"};
  // Asking for as many different elements as the list has gives the list unshuffled, so callers
  // must not count on a random order here.
  EXPECT_EQ(ArrayUtility::RandomItems(two, 2, true), two) << "the list itself, in its own order";
  EXPECT_TRUE(ArrayUtility::RandomItems(two, 0, true).empty());
  EXPECT_TRUE(ArrayUtility::RandomItems(two, -3).empty());

  // Repeats are allowed by default; three items out of two are possible only that way.
  const auto repeats = ArrayUtility::RandomItems(two, 3);
  ASSERT_EQ(repeats.size(), 3u);
  for (const auto& item : repeats) EXPECT_TRUE(item == "x" || item == "y");

  for (int round = 0; round < 20; ++round) {
    const auto different = ArrayUtility::RandomItems(five, 4, true);
    ASSERT_EQ(different.size(), 4u);
    EXPECT_EQ(std::set<std::string>(different.begin(), different.end()).size(), 4u) << "no repeats";
  }
  // Elements count as different by value, not by position: the two ones can never be picked
  // together, which leaves 1 and 2 as the sole result.
  const std::vector<int> withDuplicates{1, 1, 2};
  EXPECT_THAT(ArrayUtility::RandomItems(withDuplicates, 2, true), testing::UnorderedElementsAre(1, 2));
}

TEST_F(ArrayUtilityTest, RandomItemsFailsWhenItCannotFinish) {
  const std::vector<int> two{1, 2};
  const std::vector<int> empty;
  const std::vector<int> threeOfTwoKinds{5, 5, 5, 6};
  EXPECT_EQ(ErrorOf([&] { ArrayUtility::RandomItems(two, 3, true); }), "RandomItems() Error");
  // An empty list is an error even when no items are asked for, although 0 items of a filled list
  // give an empty result.
  EXPECT_EQ(ErrorOf([&] { ArrayUtility::RandomItems(empty, 0); }), "RandomItems() Error");
  // The list has four elements but only the values 5 and 6, so a third different one never turns
  // up. The call has to end in an error instead of drawing forever.
  EXPECT_EQ(ErrorOf([&] { ArrayUtility::RandomItems(threeOfTwoKinds, 3, true); }), "RandomItems() Error")
      << "fewer distinct elements than asked for";
}

struct Weighted : IWeight {
  Weighted(std::string name, float weight) : name(std::move(name)), weight(weight) {}
  std::string name;
  float weight;
  float Weight() const override { return weight; }
};

// The weights add up to 4, so the expected shares are 1/4 and 3/4, and a zero weight is never
// chosen. Over 4000 draws the standard deviation of a share is about 0.007, well inside the
// tolerance of 0.03.
TEST_F(ArrayUtilityTest, ProportionalSelectionFollowsTheWeights) {
  const std::vector<Weighted> items{{"one", 1}, {"zero", 0}, {"three", 3}};
  std::map<std::string, int> counts;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) {
    const Weighted* chosen = ArrayUtility::RandomProportionalSelection(items);
    ASSERT_NE(chosen, nullptr);
    // The result must be the address of an element of the list, not of a copy, so it is valid only
    // as long as the list is.
    EXPECT_GE(chosen, items.data());
    EXPECT_LT(chosen, items.data() + items.size()) << "points into the list";
    ++counts[chosen->name];
  }
  EXPECT_EQ(counts["zero"], 0);
  EXPECT_NEAR(counts["one"] / double(draws), 0.25, 0.03);
  EXPECT_NEAR(counts["three"] / double(draws), 0.75, 0.03);
}

TEST_F(ArrayUtilityTest, ProportionalSelectionEdgesAndPointerLists) {
  EXPECT_EQ(ArrayUtility::RandomProportionalSelection(std::vector<Weighted>{}), nullptr);

  // A total weight of 0 is no failure: the draw is 0 and the first element already satisfies it.
  const std::vector<Weighted> zeros{{"first", 0}, {"second", 0}};
  EXPECT_EQ(ArrayUtility::RandomProportionalSelection(zeros), &zeros[0]) << "all zero: the draw is 0";

  Weighted head("head", 0);
  Weighted tail("tail", 2);
  // Null pointers in the list are skipped and carry no weight. All the weight lies on tail, so
  // head could win only with a draw of exactly 0.
  const std::vector<const Weighted*> pointers{nullptr, &head, nullptr, &tail};
  for (int i = 0; i < 200; ++i)
    EXPECT_EQ(ArrayUtility::RandomProportionalSelection(pointers), &tail) << "a zero head needs a draw of 0";
  const std::vector<const Weighted*> onlyNull{nullptr};
  EXPECT_EQ(ArrayUtility::RandomProportionalSelection(onlyNull), nullptr);

  std::vector<std::unique_ptr<Weighted>> owned;
  owned.push_back(std::make_unique<Weighted>("owned", 1));
  // A list of owning pointers gives back a plain pointer; ownership stays with the list.
  EXPECT_EQ(ArrayUtility::RandomProportionalSelection(owned), owned[0].get());
}

// Three elements have 6 orders, so 1200 shuffles give about 200 of each; the allowance of 60 is
// over four standard deviations. An order that never came up would be absent from the map, which
// is why its size is checked first.
TEST_F(ArrayUtilityTest, ShuffleDrawsEveryPermutationAboutEquallyFromItsOwnGenerator) {
  ArrayUtility::SeedShuffle(123);
  // This is a copy of the generator's state; if Shuffle took even one number from the global
  // generator, the comparison at the end would fail.
  const Random before = GlobalRandom();
  std::map<std::vector<int>, int> counts;
  for (int i = 0; i < 1200; ++i) {
    std::array<int, 3> list{0, 1, 2};
    ArrayUtility::Shuffle(list);
    ++counts[{list.begin(), list.end()}];
  }
  EXPECT_EQ(counts.size(), 6u);
  for (const auto& [order, count] : counts) EXPECT_NEAR(count, 200, 60);
  EXPECT_TRUE(GlobalRandom() == before) << "Shuffle must not draw from the engine generator";
}

TEST_F(ArrayUtilityTest, SeedShuffleRepeatsTheOrder) {
  const std::vector<int> original{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::vector<int> first = original;
  std::vector<int> second = original;
  ArrayUtility::SeedShuffle(5);
  ArrayUtility::Shuffle(first);
  ArrayUtility::SeedShuffle(5);
  // The second list is passed as a span, which shows that the order depends on the seed and the
  // length and not on the kind of list.
  ArrayUtility::Shuffle(std::span(second));
  EXPECT_EQ(first, second);
  EXPECT_THAT(first, UnorderedElementsAreArray(original));
  EXPECT_NE(first, original);
}

TEST_F(ArrayUtilityTest, SwapExchangesTwoElements) {
  std::vector<int> list{1, 2, 3};
  ArrayUtility::Swap(list, 0, 2);
  EXPECT_THAT(list, ElementsAre(3, 2, 1));
  // Index 3 is one past the end of three elements and must throw rather than touch memory outside
  // the list.
  EXPECT_THROW(ArrayUtility::Swap(list, 0, 3), std::out_of_range);
}

TEST_F(ArrayUtilityTest, NeighbourAccessClampsOrWraps) {
  const std::vector<char> list{'a', 'b', 'c'};
  enum Op { Index, Next, Previous };
  struct Case {
    Op op;
    int index;
    bool loop;
    char expected;
  };
  // Without loop an index outside the list is held at the nearer end, as with Next from 7, which
  // gives the last element. With loop it goes round: index -1 gives 'c' and Next from 2 gives 'a'.
  // Previous from 3 simply lands on 2.
  const Case cases[] = {
      {Index, 1, false, 'b'},    {Index, -1, true, 'c'},    {Index, -5, false, 'a'},
      {Next, 0, false, 'b'},     {Next, 2, true, 'a'},      {Next, 2, false, 'c'},
      {Next, 7, false, 'c'},     {Previous, 2, false, 'b'}, {Previous, 0, true, 'c'},
      {Previous, 0, false, 'a'}, {Previous, 3, false, 'c'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "op " << c.op << " index " << c.index << " loop " << c.loop);
    const char got = c.op == Index  ? ArrayUtility::GetIndex(list, c.index, c.loop)
                     : c.op == Next ? ArrayUtility::GetNext(list, c.index, c.loop)
                                    : ArrayUtility::GetPrevious(list, c.index, c.loop);
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(ArrayUtilityTest, NeighbourAccessFailures) {
  const std::vector<int> empty;
  EXPECT_EQ(ErrorOf([&] { ArrayUtility::GetIndex(empty, 0); }), "GetIndex() Error");
  EXPECT_EQ(ErrorOf([&] { ArrayUtility::GetNext(empty, 0, true); }), "GetNext() Error");
  EXPECT_EQ(ErrorOf([&] { ArrayUtility::GetPrevious(empty, 0, true); }), "GetPrevious() Error");
  const std::vector<int> three{1, 2, 3};
  // GetIndex and GetPrevious guard only the low end. Previous from 5 asks for index 4, which is
  // past three elements, and so throws.
  EXPECT_THROW(ArrayUtility::GetIndex(three, 3), std::out_of_range) << "no clamping at the far end";
  EXPECT_THROW(ArrayUtility::GetPrevious(three, 5), std::out_of_range);
}

TEST_F(ArrayUtilityTest, IsNullMeansMissingOrEmpty) {
  const std::vector<int> empty;
  const std::vector<int> one{1};
  const std::vector<int>* missing = nullptr;
  EXPECT_TRUE(ArrayUtility::IsNull(empty));
  EXPECT_TRUE(ArrayUtility::IsNull(&empty));
  // The pointer form accepts null, so callers can test an optional list without checking the
  // pointer first.
  EXPECT_TRUE(ArrayUtility::IsNull(missing));
  EXPECT_FALSE(ArrayUtility::IsNull(one));
  EXPECT_FALSE(ArrayUtility::IsNull(&one));
}

// Comparable but not hashable, so the comparison falls back to equality alone.
struct Plain {
  char c;
  bool operator==(const Plain&) const = default;
};

// Order is ignored but repeats count: "aba" and "aab" both hold two a and one b, while "ab" and
// "abb" differ by one b. Each case runs on hashable characters and again on Plain, so both ways of
// comparing must agree.
TEST_F(ArrayUtilityTest, ScrambledEqualsComparesElementCounts) {
  struct Case {
    std::string first;
    std::string second;
    bool equal;
  };
  const Case cases[] = {
      {"aba", "aab", true}, {"ab", "abb", false}, {"a", "b", false},
      {"", "", true},       {"ab", "", false},    {"", "a", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first + " vs " + c.second);
    EXPECT_EQ(ArrayUtility::ScrambledEquals(c.first, c.second), c.equal);
    std::vector<Plain> first;
    std::vector<Plain> second;
    for (char ch : c.first) first.push_back({ch});
    for (char ch : c.second) second.push_back({ch});
    EXPECT_EQ(ArrayUtility::ScrambledEquals(first, second), c.equal);
  }
}

// A tree node that is a sequence of pointers to its children.
struct Node {
  std::string name;
  std::vector<Node*> children;
  auto begin() const { return children.begin(); }
  auto end() const { return children.end(); }
};

// A tree node that is a sequence of its children held by value.
struct ValueNode : std::vector<ValueNode> {
  // A vector may be named with an element type that is still incomplete, which lets a node derive
  // from a vector of its own type.
  ValueNode(char n, std::vector<ValueNode> kids = {}) : std::vector<ValueNode>(std::move(kids)), name(n) {}
  char name;
};

// Each node of a level is first searched for its own descendants, and only then is the level
// itself added. For A that gives x from a2, then a1 and a2; B adds b1; the roots A and B come
// last.
TEST_F(ArrayUtilityTest, FlattenListsEachLevelsSubtreesBeforeTheLevelItself) {
  // Leaves are built first because parents store their addresses; the nodes are locals and nothing
  // here owns the children.
  Node x{"x", {}};
  Node a1{"a1", {}};
  Node a2{"a2", {&x}};
  Node b1{"b1", {}};
  Node a{"A", {&a1, &a2}};
  Node b{"B", {&b1}};
  const std::vector<Node*> roots{&a, &b};
  std::vector<std::string> names;
  for (const Node* n : ArrayUtility::Flatten(roots)) names.push_back(n->name);
  EXPECT_THAT(names, ElementsAre("x", "a1", "a2", "b1", "A", "B"));

  const std::vector<ValueNode> tree{ValueNode('A', {ValueNode('a'), ValueNode('b', {ValueNode('c')})}), ValueNode('B')};
  std::string order;
  for (const ValueNode& n : ArrayUtility::Flatten(tree)) order += n.name;
  EXPECT_EQ(order, "cabAB");
  EXPECT_TRUE(ArrayUtility::Flatten(std::vector<Node*>{}).empty());
}

}  // namespace
}  // namespace yg
