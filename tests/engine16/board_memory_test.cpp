// Position memory tables: probe, build, store with the ring rule, emptying.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>

#include "board_fixture.hpp"

namespace engine16 {
namespace {

using fixture::setup;
using fixture::start_position;

// One of the eight tables, with its record layout.
struct Table {
  std::string name;
  void (*scan)();
  void (*build)();
  void (*store)();
  signed char (*keys)[64];
  float* records;  // slot i starts at records[i * fields]
  int fields;
  int value_field;
  int slots;
  int* cursor;
  float* ply_value;
  byte* hit;
  byte* full;  // nullptr at level 1
  std::initializer_list<float*> key_globals;  // in record order, depth last unless noted
  int depth_field;
};

const Table kTables[] = {
    {"1b", hash_table_scan1b, hash_table_build1b, hash_table_store1b, hashtable1b, &Hashtable1b[0][0],
     3, 2, kSlots1, &inc1b, &beta1, &HASHTABLE1, nullptr, {&alfa0}, 1},
    {"1p", hash_table_scan1p, hash_table_build1p, hash_table_store1p, hashtable1p, &Hashtable1p[0][0],
     3, 2, kSlots1, &inc1p, &beta1, &HASHTABLE1, nullptr, {&alfa0}, 1},
    {"3b", hash_table_scan3b, hash_table_build3b, hash_table_store3b, hashtable3b, &Hashtable3b[0][0],
     4, 2, kSlotsDeep, &inc3b, &beta3, &HASHTABLE3, &FULL3, {&alfa2, &alfa0}, 3},
    {"3p", hash_table_scan3p, hash_table_build3p, hash_table_store3p, hashtable3p, &Hashtable3p[0][0],
     4, 2, kSlotsDeep, &inc3p, &beta3, &HASHTABLE3, &FULL3, {&alfa2, &alfa0}, 3},
    {"4b", hash_table_scan4b, hash_table_build4b, hash_table_store4b, hashtable4b, &Hashtable4b[0][0],
     4, 2, kSlotsDeep, &inc4b, &alfa4, &HASHTABLE4, &FULL4, {&beta3, &beta1}, 3},
    {"4p", hash_table_scan4p, hash_table_build4p, hash_table_store4p, hashtable4p, &Hashtable4p[0][0],
     4, 2, kSlotsDeep, &inc4p, &alfa4, &HASHTABLE4, &FULL4, {&beta3, &beta1}, 3},
    {"5b", hash_table_scan5b, hash_table_build5b, hash_table_store5b, hashtable5b, &Hashtable5b[0][0],
     5, 3, kSlotsDeep, &inc5b, &beta5, &HASHTABLE5, &FULL5, {&alfa4, &alfa2, &alfa0}, 4},
    {"5p", hash_table_scan5p, hash_table_build5p, hash_table_store5p, hashtable5p, &Hashtable5p[0][0],
     5, 3, kSlotsDeep, &inc5p, &beta5, &HASHTABLE5, &FULL5, {&alfa4, &alfa2, &alfa0}, 4},
};

class Memory : public fixture::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    hash_table_empty1();
    hash_table_empty_deep_all();
    FULL3 = FULL4 = FULL5 = 0;
    HASHTABLE1 = HASHTABLE3 = HASHTABLE4 = HASHTABLE5 = 0;
    start_position(tab2);
    alfa0 = -16500.0f;
    beta1 = 12.5f;
    alfa2 = -3.0f;
    beta3 = 4.0f;
    alfa4 = -5.5f;
    beta5 = 6.0f;
    deep = 9;
  }
  // Build, then store `value` as the node would after its search.
  static void remember(const Table& t, float value) {
    t.build();
    const float saved = *t.ply_value;
    *t.ply_value = value;
    t.store();
    *t.ply_value = saved;
  }
  // Probes and returns whether it hit; the value found goes to `found` and the
  // ply variable (a key of a deeper level) is put back.
  bool probe(const Table& t) {
    const float saved = *t.ply_value;
    *t.hit = 0;
    *t.ply_value = -999.0f;
    t.scan();
    found = *t.ply_value;
    *t.ply_value = saved;
    return *t.hit == 1;
  }
  float found = 0.0f;
};

TEST_F(Memory, StoredEntryIsFoundWithItsValue) {
  for (const Table& t : kTables) {
    EXPECT_FALSE(probe(t)) << t.name;
    remember(t, 42.25f);
    EXPECT_EQ(*t.cursor, 1) << t.name;
    ASSERT_TRUE(probe(t)) << t.name;
    EXPECT_EQ(found, 42.25f) << t.name;
  }
}

TEST_F(Memory, RecordLayouts) {
  for (const Table& t : kTables) {
    remember(t, 77.0f);
    const float* rec = t.records;  // slot 0
    int j = 0;
    for (float* g : t.key_globals) {
      EXPECT_EQ(rec[j], *g) << t.name << " field " << j;
      ++j;
    }
    EXPECT_EQ(rec[t.depth_field], 9.0f) << t.name;
    EXPECT_EQ(rec[t.value_field], 77.0f) << t.name;
    EXPECT_EQ(std::memcmp(t.keys[0], tab2, 64), 0) << t.name;
  }
  // Level 1: alfa0, depth, value. Level 3: alfa2, alfa0, value, depth.
  // Level 4: beta3, beta1, value, depth. Level 5: alfa4, alfa2, alfa0, value, depth.
  EXPECT_EQ(Hashtable1b[0][0], -16500.0f);
  EXPECT_EQ(Hashtable1b[0][1], 9.0f);
  EXPECT_EQ(Hashtable1b[0][2], 77.0f);
  EXPECT_EQ(Hashtable3p[0][0], -3.0f);
  EXPECT_EQ(Hashtable3p[0][1], -16500.0f);
  EXPECT_EQ(Hashtable3p[0][2], 77.0f);
  EXPECT_EQ(Hashtable3p[0][3], 9.0f);
  EXPECT_EQ(Hashtable4b[0][0], 4.0f);
  EXPECT_EQ(Hashtable4b[0][1], 12.5f);
  EXPECT_EQ(Hashtable4b[0][2], 77.0f);
  EXPECT_EQ(Hashtable4b[0][3], 9.0f);
  EXPECT_EQ(Hashtable5p[0][0], -5.5f);
  EXPECT_EQ(Hashtable5p[0][1], -3.0f);
  EXPECT_EQ(Hashtable5p[0][2], -16500.0f);
  EXPECT_EQ(Hashtable5p[0][3], 77.0f);
  EXPECT_EQ(Hashtable5p[0][4], 9.0f);
}

TEST_F(Memory, EveryKeyFieldAndEveryBoardByteMustBeEqual) {
  for (const Table& t : kTables) {
    remember(t, 5.0f);
    for (float* g : t.key_globals) {
      const float saved = *g;
      *g = std::nextafter(saved, 1e9f);
      EXPECT_FALSE(probe(t)) << t.name;
      *g = saved;
    }
    deep = 8;
    EXPECT_FALSE(probe(t)) << t.name << " other depth";
    deep = 9;
    for (int s : {0, 31, 63}) {
      const signed char saved = tab2[s];
      tab2[s] = static_cast<signed char>(saved + 1);
      EXPECT_FALSE(probe(t)) << t.name << " square " << s;
      tab2[s] = saved;
    }
    // The ply variable of the level is no key.
    const float saved = *t.ply_value;
    *t.ply_value = 1234.0f;
    EXPECT_TRUE(probe(t)) << t.name;
    EXPECT_EQ(found, 5.0f) << t.name;
    *t.ply_value = saved;
  }
}

TEST_F(Memory, ChainsAndSidesKeepTheirOwnEntries) {
  remember(kTables[2], 1.0f);  // 3b
  EXPECT_FALSE(probe(kTables[3]));
  remember(kTables[5], 1.0f);  // 4p
  EXPECT_FALSE(probe(kTables[4]));
  EXPECT_TRUE(probe(kTables[5]));
}

TEST_F(Memory, EmptiedOrStartTableFindsNothing) {
  alfa0 = 1.0f;
  deep = 1;
  EXPECT_FALSE(probe(kTables[0]));
  EXPECT_FALSE(probe(kTables[1]));
  // A probe never clears the hit flag.
  HASHTABLE1 = 1;
  hash_table_scan1b();
  EXPECT_EQ(HASHTABLE1, 1);
  // Empty slots: key bytes 1, floats 1.0.
  EXPECT_EQ(hashtable5p[123][7], 1);
  EXPECT_EQ(Hashtable5p[123][4], 1.0f);
  EXPECT_EQ(Hashtable1p[999999][2], 1.0f);
}

TEST_F(Memory, HitChangesNothing) {
  const Table& t = kTables[2];
  remember(t, 3.0f);
  remember(t, 3.0f);
  const int cursor = *t.cursor;
  EXPECT_TRUE(probe(t));
  EXPECT_EQ(*t.cursor, cursor);
  EXPECT_EQ(FULL3, 0);
  EXPECT_EQ(Hashtable3b[0][2], 3.0f);
}

TEST_F(Memory, LowestMatchingSlotWins) {
  const Table& t = kTables[6];
  remember(t, 10.0f);
  remember(t, 20.0f);
  EXPECT_TRUE(probe(t));
  EXPECT_EQ(found, 10.0f);
}

TEST_F(Memory, BuildKeepsTheFormerValueUntilTheStore) {
  const Table& t = kTables[4];
  remember(t, 8.0f);
  *t.cursor = 0;
  beta3 = 99.0f;
  t.build();
  EXPECT_EQ(Hashtable4b[0][0], 99.0f);
  EXPECT_EQ(Hashtable4b[0][2], 8.0f);
  EXPECT_EQ(*t.cursor, 0);
}

TEST_F(Memory, DeepRingWrapsAfter9999StoresAndSetsTheSharedFullFlag) {
  for (int i = 0; i < 9998; ++i) hash_table_store3b();
  EXPECT_EQ(inc3b, 9998);
  EXPECT_EQ(FULL3, 0);
  hash_table_store3b();
  EXPECT_EQ(inc3b, 0);
  EXPECT_EQ(FULL3, 1);
  EXPECT_EQ(Hashtable3b[9999][2], 1.0f) << "the last slot is never written";
  EXPECT_EQ(FULL4, 0);
  EXPECT_EQ(FULL5, 0);
  // The flag is shared by 3b and 3p and stays set.
  hash_table_store3p();
  EXPECT_EQ(FULL3, 1);
  // Levels 4 and 5 wrap the same way.
  for (int i = 0; i < 9999; ++i) hash_table_store4p();
  EXPECT_EQ(inc4p, 0);
  EXPECT_EQ(FULL4, 1);
  for (int i = 0; i < 9999; ++i) hash_table_store5p();
  EXPECT_EQ(inc5p, 0);
  EXPECT_EQ(FULL5, 1);
}

TEST_F(Memory, EntryStaysFindableAcrossTheWrapUntilOverwritten) {
  const Table& t = kTables[3];  // 3p
  remember(t, 11.0f);           // slot 0
  alfa2 = 1.0f;
  remember(t, 12.0f);  // slot 1
  alfa2 = -3.0f;
  while (*t.cursor != 0) t.store();
  EXPECT_TRUE(probe(t));
  EXPECT_EQ(found, 11.0f);
  alfa2 = 1.0f;
  EXPECT_TRUE(probe(t)) << "the probe does not stop at the cursor";
  EXPECT_EQ(found, 12.0f);
  alfa2 = 50.0f;  // a new entry overwrites slot 0
  remember(t, 13.0f);
  alfa2 = -3.0f;
  EXPECT_FALSE(probe(t));
}

TEST_F(Memory, LevelOneRingWrapsAfter999999Stores) {
  for (int i = 0; i < kSlots1 - 1; ++i) hash_table_store1b();
  EXPECT_EQ(inc1b, 0);
  EXPECT_EQ(Hashtable1b[kSlots1 - 1][2], 1.0f);
  EXPECT_EQ(FULL3 + FULL4 + FULL5, 0) << "level 1 has no full flag";
  remember(kTables[0], 6.0f);
  EXPECT_EQ(inc1b, 1);
  EXPECT_EQ(Hashtable1b[0][2], 6.0f);
}

TEST_F(Memory, Emptying) {
  for (const Table& t : kTables) remember(t, 2.0f);
  FULL4 = 1;
  // The white-root chain uses 3b, 4p and 5b.
  hash_table_empty_deep_chain_b();
  for (const Table& t : kTables) {
    const bool emptied = t.name == "3b" || t.name == "4p" || t.name == "5b";
    EXPECT_EQ(probe(t), !emptied) << t.name;
    EXPECT_EQ(*t.cursor, emptied ? 0 : 1) << t.name;
  }
  EXPECT_EQ(FULL4, 1) << "full flags are left alone";
  hash_table_empty_deep_chain_p();
  for (const Table& t : kTables) {
    const bool level1 = t.name[0] == '1';
    EXPECT_EQ(probe(t), level1) << t.name;
  }
  for (const Table& t : kTables) remember(t, 2.0f);
  hash_table_empty_deep_all();
  for (const Table& t : kTables) EXPECT_EQ(probe(t), t.name[0] == '1') << t.name;
  hash_table_empty1();
  for (const Table& t : kTables) {
    EXPECT_FALSE(probe(t)) << t.name;
    EXPECT_EQ(*t.cursor, 0) << t.name;
  }
  EXPECT_EQ(hashtable1b[0][0], 1);
  EXPECT_EQ(Hashtable1b[0][0], 1.0f);
}

// ---- the index against the scan of every slot -----------------------------------

// The probe's result as the scan of every slot in order finds it: the lowest
// slot whose key fields equal the key globals as floats and whose key board
// equals tab2; -1 when none does.
int plain_scan(const Table& t) {
  float key[5] = {};
  auto global = t.key_globals.begin();
  for (int j = 0; j < t.fields; ++j) {
    if (j == t.value_field) continue;
    key[j] = j == t.depth_field ? static_cast<float>(deep) : **global++;
  }
  for (int i = 0; i < t.slots; ++i) {
    const float* rec = t.records + static_cast<long>(i) * t.fields;
    bool equal = true;
    for (int j = 0; j < t.fields && equal; ++j) equal = j == t.value_field || rec[j] == key[j];
    if (equal && std::memcmp(t.keys[i], tab2, 64) == 0) return i;
  }
  return -1;
}

// Long random runs of builds, stores, ring wraps, emptyings and probes with
// few distinct keys (0.0 and -0.0, NaN, repeated boards, so that many slots
// share a key): every probe must find what the plain scan finds.
void random_run(const Table& t, std::uint32_t seed, int steps, int probes_wanted) {
  std::mt19937 rng(seed);
  const float values[] = {0.0f, -0.0f, std::nanf(""), 12.5f};
  signed char boards[4][64];
  start_position(tab2);
  for (auto& b : boards) std::memcpy(b, tab2, 64);
  boards[1][12] = 1;   // a pawn gone
  boards[2][63] = -6;  // a piece moved
  boards[3][0] = 0;
  int probes = 0, hits = 0;
  for (int step = 0; step < steps && probes < probes_wanted; ++step) {
    for (float* g : t.key_globals) *g = values[rng() % 4];
    deep = rng() % 4 == 0 ? 1 : 9;
    std::memcpy(tab2, boards[rng() % 3], 64);
    const unsigned op = rng() % 1000;
    if (op < 400) {
      const int expected = plain_scan(t);
      *t.hit = 0;
      *t.ply_value = -999.0f;
      t.scan();
      ++probes;
      if (expected < 0) {
        ASSERT_EQ(*t.hit, 0) << t.name << " step " << step;
        ASSERT_EQ(*t.ply_value, -999.0f) << t.name << " step " << step;
      } else {
        ++hits;
        ASSERT_EQ(*t.hit, 1) << t.name << " step " << step << " slot " << expected;
        ASSERT_EQ(*t.ply_value, t.records[static_cast<long>(expected) * t.fields + t.value_field])
            << t.name << " step " << step << " slot " << expected;
      }
    } else if (op < 750) {  // a node's build and store
      t.build();
      const float saved = *t.ply_value;
      *t.ply_value = static_cast<float>(step % 50);
      t.store();
      *t.ply_value = saved;
    } else if (op < 850) {
      t.build();  // a build whose store comes later or never
    } else if (op < 995) {
      t.store();
    } else if (op < 997) {
      if (t.name[0] == '1') hash_table_empty1();
      else hash_table_empty_deep_all();
    } else {
      *t.cursor = t.slots - 2 - static_cast<int>(rng() % 4);  // close to the wrap
    }
  }
  EXPECT_EQ(probes, probes_wanted) << t.name;
  EXPECT_GT(hits, probes / 5) << t.name << ": too few hits to tell anything";
}

TEST_F(Memory, IndexedProbeFindsWhatTheScanOfEverySlotFinds) {
  for (const Table& t : kTables) {
    if (t.slots != kSlotsDeep) continue;
    random_run(t, 16 + static_cast<std::uint32_t>(&t - kTables), 60000, 6000);
  }
}

TEST_F(Memory, IndexedProbeOfLevelOneFindsWhatTheScanFinds) {
  // Few probes: each plain scan reads a million slots.
  for (const Table& t : {kTables[0], kTables[1]}) {
    *t.cursor = kSlots1 - 20;
    random_run(t, t.name == "1b" ? 1 : 2, 400, 60);
  }
}

}  // namespace
}  // namespace engine16
