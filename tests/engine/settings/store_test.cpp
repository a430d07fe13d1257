// The rules every store keeps, checked on the in-memory store and on the settings file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/settings/memory_store.hpp"
#include "engine/settings/sqlite_store.hpp"
#include "temp_dir.hpp"

using namespace engine::settings;
using settings_test::TempDir;

namespace {

// Ignores the folder; the parameter only gives both kinds the same signature, so the fixture can
// call make without knowing which store it gets.
struct MemoryKind {
  static std::unique_ptr<Store> make(const TempDir&) { return std::make_unique<MemoryStore>(); }
};

struct SqliteKind {
  static std::unique_ptr<Store> make(const TempDir& dir) { return std::make_unique<SqliteStore>(dir / "settings.db"); }
};

// Runs each rule below once per kind, with a new folder and a new store for every test, so no key
// carries over from one test to the next.
template <class Kind>
class StoreRules : public ::testing::Test {
 protected:
  // Must stay declared before store: members are initialised in this order, and make reads dir.
  // Destruction runs backwards, so the store is closed while dir still exists.
  TempDir dir;
  std::unique_ptr<Store> store = Kind::make(dir);
};

using Kinds = ::testing::Types<MemoryKind, SqliteKind>;
TYPED_TEST_SUITE(StoreRules, Kinds);

}  // namespace

TYPED_TEST(StoreRules, MissingKeysReadAsTheZeroOfTheirType) {
  // The base class depends on the template parameter, so its members are found only through
  // this->.
  Store& s = *this->store;
  EXPECT_EQ(s.getInt("TotalCash"), 0);
  EXPECT_EQ(s.getFloat("Music"), 0.0f);
  EXPECT_EQ(s.getString("SavedDate"), "");
  EXPECT_FALSE(s.hasKey("TotalCash"));
  EXPECT_FALSE(s.hasKey("SavedDate"));
}

TYPED_TEST(StoreRules, EachTypeReadsBackWhatWasWritten) {
  Store& s = *this->store;
  // Every value goes to the same key, so each read also shows that the write replaced the one
  // before. EXPECT_EQ treats -0.0f and 0.0f as equal, so the sign of zero is not checked.
  const float volumes[] = {
      0.4f, 1.0f, -0.0f, 1e-30f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()};
  // Zero comes after -1 on purpose of the check: a write of 0 that was dropped would still read
  // -1, not the 0 of an unset slot.
  const int ints[] = {1, -1, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  // The explicit length 10 keeps the zero character and the text after it; built from the literal
  // alone, the string would end at "nul".
  const std::string texts[] = {"1/2/2026 1:05:09 PM", "", "Ünïcødé ✓", std::string("nul\0inside", 10),
                               std::string(5000, 'x')};
  for (int v : ints) {
    s.setInt("TotalCash", v);
    EXPECT_EQ(s.getInt("TotalCash"), v);
  }
  for (float v : volumes) {
    s.setFloat("Music", v);
    EXPECT_EQ(s.getFloat("Music"), v);
  }
  for (const std::string& v : texts) {
    s.setString("SavedDate", v);
    EXPECT_EQ(s.getString("SavedDate"), v);
  }
}

TYPED_TEST(StoreRules, EachTypeHasItsOwnSlotOfAKey) {
  Store& s = *this->store;
  s.setInt("Sound", 1);
  s.setFloat("Sound", 0.4f);
  EXPECT_EQ(s.getInt("Sound"), 1);
  EXPECT_EQ(s.getFloat("Sound"), 0.4f);
  EXPECT_EQ(s.getString("Sound"), "") << "a slot never written reads as zero even when others exist";
  // Writing zero is an ordinary write to one slot: it neither clears the key nor touches the float
  // stored beside it.
  s.setInt("Sound", 0);
  EXPECT_EQ(s.getFloat("Sound"), 0.4f);
  s.setFloat("Sound", 0.0f);
  EXPECT_EQ(s.getInt("Sound"), 0);
  s.setString("player", "Ace");
  EXPECT_EQ(s.getInt("player"), 0);
  EXPECT_EQ(s.getFloat("player"), 0.0f);
}

TYPED_TEST(StoreRules, AnyWrittenSlotMakesTheKeyExist) {
  Store& s = *this->store;
  s.setString("SavedDate", "");
  s.setFloat("Rewards", 0.0f);
  s.setInt("once", 0);
  EXPECT_TRUE(s.hasKey("SavedDate")) << "an empty text is still a stored value";
  EXPECT_TRUE(s.hasKey("Rewards"));
  EXPECT_TRUE(s.hasKey("once"));
  EXPECT_FALSE(s.hasKey("Once")) << "keys are case-sensitive";
  EXPECT_FALSE(s.hasKey("Rewardscore")) << "a key that only starts like a stored one";
}

TYPED_TEST(StoreRules, ComposedKeysAreDistinct) {
  Store& s = *this->store;
  s.setInt("LevelOpens1", 1);
  s.setInt("LevelOpens10", 10);
  s.setFloat("ButtonX3", 12.5f);
  s.setFloat("ButtonX33", 1.0f);
  EXPECT_EQ(s.getInt("LevelOpens1"), 1);
  EXPECT_EQ(s.getInt("LevelOpens10"), 10);
  // Keys are compared as text, not by the number they end in, so "01" does not find the value
  // stored under "1".
  EXPECT_EQ(s.getInt("LevelOpens01"), 0);
  EXPECT_EQ(s.getInt("LevelOpens"), 0);
  EXPECT_EQ(s.getFloat("ButtonX3"), 12.5f);
  EXPECT_EQ(s.getFloat("ButtonX33"), 1.0f);
}

// SQLite turns a bound NaN into NULL, while the rule here asks both stores for a real zero: the
// slot reads 0 and the key exists.
TYPED_TEST(StoreRules, NotANumberIsKeptAsZero) {
  Store& s = *this->store;
  s.setFloat("Music", std::nanf(""));
  EXPECT_EQ(s.getFloat("Music"), 0.0f);
  EXPECT_TRUE(s.hasKey("Music"));
}

TYPED_TEST(StoreRules, KeysWithQuotesAndOddCharactersAreOnlyData) {
  Store& s = *this->store;
  const std::string odd[] = {"'; DROP TABLE settings; --", "a\"b", "%_", "", std::string("k\0ey", 4)};
  int n = 1;
  // All keys are written before the first is read, each with its own number from 1 to 5, so two
  // keys sharing an entry would show as a wrong value. The empty string counts as a key like the
  // others.
  for (const std::string& key : odd) s.setInt(key, n++);
  n = 1;
  for (const std::string& key : odd) EXPECT_EQ(s.getInt(key), n++) << key;
  EXPECT_FALSE(s.hasKey("k")) << "a key is compared whole, not up to a zero character";
}

TEST(StoreService, TheRuntimeGetsAnInMemoryStoreWhenNoneWasProvided) {
  engine::core::Runtime rt;
  Store& s = store();
  EXPECT_NE(dynamic_cast<MemoryStore*>(&s), nullptr);
  s.setInt("coins", 500);
  EXPECT_EQ(store().getInt("coins"), 500) << "the same store serves every later call";
}

// The folder outlives the first runtime, and the inner block ends that runtime before the next one
// starts, so store() has one run to answer for at a time.
TEST(StoreService, AProvidedStoreIsTheOneUsedAndEachRunHasItsOwn) {
  TempDir dir;
  {
    engine::core::Runtime rt;
    auto& file = rt.provide<Store>(std::make_unique<SqliteStore>(dir / "settings.db"));
    store().setInt("coins", 750);
    EXPECT_EQ(&store(), &file);
  }
  engine::core::Runtime next;
  EXPECT_EQ(store().getInt("coins"), 0) << "a new run without a provided store starts empty in memory";
}
