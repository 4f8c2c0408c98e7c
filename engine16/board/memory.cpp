// Position memory tables: per level, a ring of key boards with parallel float
// records (key fields and stored value), searched linearly.
#include <algorithm>
#include <cstring>

#include "board/board.hpp"

namespace engine16 {

namespace {

// Record layout of one level: the key fields and the value in their fixed
// order; `value` is the index of the stored value, every other field is a key.
struct Level1 {
  static constexpr int kFields = 3, kValue = 2;
  static void key(float (&k)[kFields]) {
    k[0] = alfa0;
    k[1] = static_cast<float>(deep);
  }
  static float& ply_value() { return beta1; }
  static byte& hit() { return HASHTABLE1; }
  static byte* full() { return nullptr; }
};
struct Level3 {
  static constexpr int kFields = 4, kValue = 2;
  static void key(float (&k)[kFields]) {
    k[0] = alfa2;
    k[1] = alfa0;
    k[3] = static_cast<float>(deep);
  }
  static float& ply_value() { return beta3; }
  static byte& hit() { return HASHTABLE3; }
  static byte* full() { return &FULL3; }
};
struct Level4 {
  static constexpr int kFields = 4, kValue = 2;
  static void key(float (&k)[kFields]) {
    k[0] = beta3;
    k[1] = beta1;
    k[3] = static_cast<float>(deep);
  }
  static float& ply_value() { return alfa4; }
  static byte& hit() { return HASHTABLE4; }
  static byte* full() { return &FULL4; }
};
struct Level5 {
  static constexpr int kFields = 5, kValue = 3;
  static void key(float (&k)[kFields]) {
    k[0] = alfa4;
    k[1] = alfa2;
    k[2] = alfa0;
    k[4] = static_cast<float>(deep);
  }
  static float& ply_value() { return beta5; }
  static byte& hit() { return HASHTABLE5; }
  static byte* full() { return &FULL5; }
};

template <int N>
using Keys = signed char[N][64];
template <class L, int N>
using Records = float[N][L::kFields];

// Every slot from 0 to N-1: key fields first (in record order), then the key
// board; the lowest matching slot hands its value to the level's ply variable.
template <class L, int N>
void probe(const Keys<N>& keys, const Records<L, N>& records) {
  float k[L::kFields] = {};
  L::key(k);
  for (int i = 0; i < N; ++i) {
    const float* rec = records[i];
    bool equal = true;
    for (int j = 0; j < L::kFields && equal; ++j) {
      if (j != L::kValue && rec[j] != k[j]) equal = false;
    }
    if (!equal || std::memcmp(keys[i], tab2, 64) != 0) continue;
    L::ply_value() = rec[L::kValue];
    L::hit() = 1;
    return;
  }
}

// Key board and key fields into the slot under the cursor; value untouched.
template <class L, int N>
void build(Keys<N>& keys, Records<L, N>& records, int cursor) {
  float k[L::kFields] = {};
  L::key(k);
  std::memcpy(keys[cursor], tab2, 64);
  for (int j = 0; j < L::kFields; ++j) {
    if (j != L::kValue) records[cursor][j] = k[j];
  }
}

// Value under the cursor, then the ring rule: slots 0 .. N-2 take entries.
template <class L, int N>
void store(Records<L, N>& records, int& cursor) {
  records[cursor][L::kValue] = L::ply_value();
  if (cursor <= N - 2) ++cursor;
  if (cursor == N - 1) {
    cursor = 0;
    if (byte* full = L::full()) *full = 1;
  }
}

template <class L, int N>
void empty(Keys<N>& keys, Records<L, N>& records, int& cursor) {
  std::memset(keys, 1, sizeof keys);
  std::fill(&records[0][0], &records[0][0] + N * L::kFields, 1.0f);
  cursor = 0;
}

}  // namespace

#define ENGINE16_MEMORY_TABLE(L, S, N)                                                    \
  void hash_table_scan##L##S() { probe<Level##L, N>(hashtable##L##S, Hashtable##L##S); } \
  void hash_table_build##L##S() {                                                         \
    build<Level##L, N>(hashtable##L##S, Hashtable##L##S, inc##L##S);                      \
  }                                                                                       \
  void hash_table_store##L##S() { store<Level##L, N>(Hashtable##L##S, inc##L##S); }      \
  static void empty_table##L##S() { empty<Level##L, N>(hashtable##L##S, Hashtable##L##S, inc##L##S); }
ENGINE16_MEMORY_TABLE(1, b, kSlots1)
ENGINE16_MEMORY_TABLE(1, p, kSlots1)
ENGINE16_MEMORY_TABLE(3, b, kSlotsDeep)
ENGINE16_MEMORY_TABLE(3, p, kSlotsDeep)
ENGINE16_MEMORY_TABLE(4, b, kSlotsDeep)
ENGINE16_MEMORY_TABLE(4, p, kSlotsDeep)
ENGINE16_MEMORY_TABLE(5, b, kSlotsDeep)
ENGINE16_MEMORY_TABLE(5, p, kSlotsDeep)
#undef ENGINE16_MEMORY_TABLE

void hash_table_empty1() {
  empty_table1b();
  empty_table1p();
}

// The white-root chain (deep_b3, deep_p4, deep_b5) uses 3b, 4p and 5b.
void hash_table_empty_deep_chain_b() {
  empty_table3b();
  empty_table4p();
  empty_table5b();
}

// The black-root chain (deep_p3, deep_b4, deep_p5) uses 3p, 4b and 5p.
void hash_table_empty_deep_chain_p() {
  empty_table3p();
  empty_table4b();
  empty_table5p();
}

void hash_table_empty_deep_all() {
  hash_table_empty_deep_chain_b();
  hash_table_empty_deep_chain_p();
}

}  // namespace engine16
