/*
 * Checks two ways to look up records by ID. A ScriptableDatabase is an asset whose GetData
 * rebuilds the lookup from its array on every call, while Find and Keys use the last build. A
 * MonoDatabase is a component that fills a static lookup once, shared by the component kinds with
 * the same key and record types. The capture sink shows how each reports trouble: the asset warns
 * about a repeated ID and goes on, the component logs an error and stops. Static lookups outlive
 * an engine, so their fixture clears them around each test.
 */
#include "foundation/mono_database.h"
#include "foundation/scriptable_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

// A plain record held by value.
struct Entry : IIdentifier<std::string> {
  Entry(std::string id, int value) : id(std::move(id)), value(value) {}
  std::string ID() const override { return id; }
  std::string id;
  int value;
};

// A data asset record held by reference.
class Card : public DataAsset, public IIdentifier<int> {
 public:
  explicit Card(int number) : number(number) {}
  std::string_view KindName() const override { return "Card"; }
  int ID() const override { return number; }
  // The number can be changed after creation, which lets a test see when the database reads IDs
  // anew.
  int number;
};

class EntryDatabase : public ScriptableDatabase<std::string, Entry> {
 public:
  std::string_view KindName() const override { return "EntryDatabase"; }
};

class CardDatabase : public ScriptableDatabase<int, Card> {
 public:
  std::string_view KindName() const override { return "CardDatabase"; }
};

constexpr char kDuplicateA[] = "EntryDatabase is trying to add existing key\nAborting binding key: A";

struct ScriptableDatabaseTest : ::testing::Test {
  Engine engine;
  CaptureSink log;
  // The sink is declared last, so it is destroyed first, while the engine's log and the capture it
  // connects still exist.
  ScopedSink sink{engine.Log(), log};
};

TEST_F(ScriptableDatabaseTest, FirstRecordOfAnIdWinsAndEveryRebuildReportsTheDuplicate) {
  auto& db = engine.Assets().Create<EntryDatabase>("entries");
  db.database = {{"A", 1}, {"B", 2}, {"A", 3}};
  EXPECT_FALSE(db.Initialized());
  EXPECT_TRUE(db.Keys().empty()) << "nothing built yet";

  // Each GetData builds again and meets the third record once more, so the count of warnings
  // equals the number of lookups. The value stays 1, since the later A never replaces the first.
  for (int lookup = 1; lookup <= 2; ++lookup) {
    SCOPED_TRACE(lookup);
    const Entry* a = db.GetData("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->value, 1);
    ASSERT_EQ(log.Count(LogLevel::Warning), lookup);
    EXPECT_EQ(log.entries.back().message, kDuplicateA);
    EXPECT_EQ(log.entries.back().context, "entries");
  }
  EXPECT_TRUE(db.Initialized());
  EXPECT_THAT(db.Keys(), ElementsAre("A", "B"));
  EXPECT_EQ(db.Database().size(), 2u);
}

TEST_F(ScriptableDatabaseTest, MissingIdWarnsAndReturnsNone) {
  auto& db = engine.Assets().Create<EntryDatabase>("entries");
  db.database = {{"A", 1}};
  EXPECT_EQ(db.GetData("Z"), nullptr);
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].level, LogLevel::Warning);
  EXPECT_EQ(log.entries[0].message, "Database ID doesnt exist: Z");
  EXPECT_EQ(log.entries[0].context, "entries");
}

// Keys come in the order of the array, not sorted: C stands before A. OnEnabled only clears the
// mark and leaves the last build readable.
TEST_F(ScriptableDatabaseTest, KeysAreThoseOfTheLastBuild) {
  auto& db = engine.Assets().Create<EntryDatabase>("entries");
  db.database = {{"C", 1}, {"A", 2}};
  db.Initialize();
  db.database.emplace_back("D", 3);
  EXPECT_THAT(db.Keys(), ElementsAre("C", "A")) << "reading Keys does not rebuild";
  EXPECT_EQ(db.GetData("D")->value, 3) << "GetData does";
  EXPECT_THAT(db.Keys(), ElementsAre("C", "A", "D"));

  db.OnEnabled();
  EXPECT_FALSE(db.Initialized()) << "loading clears the mark";
  EXPECT_THAT(db.Keys(), ElementsAre("C", "A", "D"));
}

// The build remembers places in the array, not addresses, which would dangle once growth moves the
// records. B stays at place 1 while 64 records are added. In the new array of one record, place 1
// does not exist, so B is none, while place 0 now gives the A with value 9.
TEST_F(ScriptableDatabaseTest, TheLastBuildSurvivesTheArrayGrowingOrBeingReplaced) {
  auto& db = engine.Assets().Create<EntryDatabase>("entries");
  db.database = {{"A", 1}, {"B", 2}};
  db.Initialize();
  for (int i = 0; i < 64; ++i) db.database.emplace_back("G" + std::to_string(i), i);  // moves the records
  ASSERT_NE(db.Find("B"), nullptr);
  EXPECT_EQ(db.Find("B")->value, 2);
  EXPECT_EQ(db.Find("G1"), nullptr) << "Find does not rebuild";
  db.database = {{"A", 9}};
  EXPECT_EQ(db.Find("B"), nullptr) << "a place past the new array is none";
  EXPECT_EQ(db.Find("A")->value, 9);
  EXPECT_EQ(log.entries.size(), 0u);
}

TEST_F(ScriptableDatabaseTest, AssetRecordsAreHeldByReferenceWithIntKeys) {
  auto& db = engine.Assets().Create<CardDatabase>("cards");
  Card& seven = engine.Assets().Create<Card>("seven", 7);
  Card& twin = engine.Assets().Create<Card>("twin", 7);
  Card& nine = engine.Assets().Create<Card>("nine", 9);
  // The array mixes a gap and a repeated 7: the gap is passed over without stopping the build, and
  // seven wins over twin because it comes first.
  db.database = {&seven, nullptr, &nine, &twin};
  EXPECT_EQ(db.GetData(9), &nine);
  EXPECT_EQ(db.GetData(7), &seven);
  // The asset changes without the database being told; the next GetData finds it under 10 and no
  // longer under 9.
  nine.number = 10;
  EXPECT_EQ(db.GetData(10), &nine) << "the ID is read from the asset at each build";
  EXPECT_EQ(db.GetData(9), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Database ID doesnt exist: 9"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "CardDatabase is trying to add existing key\nAborting binding key: 7"));
  EXPECT_THAT(db.Keys(), ElementsAre(7, 10)) << "a missing record is skipped";
}

// Two component kinds over the same records share one lookup.
class EntryTable : public MonoDatabase<std::string, Entry> {
 public:
  static constexpr std::string_view kKindName = "EntryTable";
};
class OtherEntryTable : public MonoDatabase<std::string, Entry> {
 public:
  static constexpr std::string_view kKindName = "OtherEntryTable";
};
class CardTable : public MonoDatabase<int, Card> {
 public:
  static constexpr std::string_view kKindName = "CardTable";
};

struct MonoDatabaseTest : ScriptableDatabaseTest {
  // The lookups belong to the classes, not to an engine, so records of an earlier test would block
  // the first fill of the next. Clearing EntryTable also clears OtherEntryTable, which shares its
  // lookup.
  void SetUp() override {
    EntryTable::InitializeOnLoad();
    CardTable::InitializeOnLoad();
  }
  // Clearing again before the engine is destroyed leaves no lookup pointing at cards that are
  // gone.
  void TearDown() override { SetUp(); }
  // An inactive object's component is created when the object is activated.
  template <typename T>
  T& Table(std::string name, std::vector<typename T::Entry> records) {
    // The object is inactive while the records are put in, because the component reads them when
    // it is created. T::Entry is what the array holds: whole records for EntryTable, pointers for
    // CardTable.
    auto& obj = engine.CreateObject(std::move(name));
    obj.SetActive(false);
    auto& table = obj.AddComponent<T>();
    table.database = std::move(records);
    obj.SetActive(true);
    return table;
  }
};

TEST_F(MonoDatabaseTest, FirstCreatedComponentOfAKindFillsTheSharedLookup) {

  auto& first = Table<EntryTable>("first", {{"A", 1}});
  Table<OtherEntryTable>("second", {{"B", 2}});
  EXPECT_TRUE(EntryTable::Initialized());
  ASSERT_NE(EntryTable::GetData("A"), nullptr);
  EXPECT_EQ(OtherEntryTable::GetData("A")->value, 1) << "one lookup per key and record type";
  // The earlier entries are dropped so that the one counted below can only come from the lookup of
  // B.
  log.Clear();
  EXPECT_EQ(EntryTable::GetData("B"), nullptr) << "the second component added nothing";
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].message, "Database ID doesnt exist: B");
  // GetData is static and has no component to name, so the message carries no context.
  EXPECT_EQ(log.entries[0].context, "") << "no context object";

  engine.DestroyImmediate(first.Owner());
  EXPECT_EQ(EntryTable::GetData("A")->value, 1) << "the lookup outlives its component";

  // Only this reset lets another component fill the lookup; destroying the first one did not.
  // After it, C is found and A is gone.
  EntryTable::InitializeOnLoad();
  EXPECT_FALSE(EntryTable::Initialized());
  Table<EntryTable>("third", {{"C", 3}});
  EXPECT_EQ(EntryTable::GetData("C")->value, 3);
  EXPECT_EQ(EntryTable::GetData("A"), nullptr);
}

// The build takes 1 and 2, meets 1 again and stops there with an error instead of a warning. What
// was added before the repeat stays usable.
TEST_F(MonoDatabaseTest, RepeatedIdFailsTheBuildNamingTheKey) {
  Card& one = engine.Assets().Create<Card>("one", 1);
  Card& two = engine.Assets().Create<Card>("two", 2);
  Card& again = engine.Assets().Create<Card>("again", 1);
  Table<CardTable>("cards", {&one, &two, &again});
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "CardTable is trying to add existing key: 1"));
  EXPECT_EQ(log.entries.back().context, "cards");
  EXPECT_EQ(CardTable::GetData(2), &two) << "the records before the repeat stay";
  EXPECT_EQ(CardTable::GetData(1), &one);
}

}  // namespace
}  // namespace yg
