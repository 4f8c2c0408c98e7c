// Position memory tables of engine 11.0: per table a ring of boards with a
// parallel array of (key, value) pairs, searched from the first entry to the
// last; the lowest matching entry wins.
#include <algorithm>
#include <cstring>

#include "board/board.hpp"

namespace engine11 {

namespace {

template <int N>
using Boards = signed char[N][64];
template <int N>
using Pairs = float[N][2];

// What distinguishes the tables of one ply: the key (the depth for table 1,
// the parent's ply value for tables 3 to 5), the ply value a hit replaces and
// the hit flag of the ply.
struct Table1 {
  static constexpr int kSlots = kSlots1;
  static float key() { return static_cast<float>(deep); }
  static float& ply_value() { return beta1; }
  static byte& hit() { return HASHTABLE1; }
};
struct Table3 {
  static constexpr int kSlots = kSlotsDeep;
  static float key() { return alfa2; }
  static float& ply_value() { return beta3; }
  static byte& hit() { return HASHTABLE3; }
};
struct Table4 {
  static constexpr int kSlots = kSlotsDeep;
  static float key() { return beta3; }
  static float& ply_value() { return alfa4; }
  static byte& hit() { return HASHTABLE4; }
};
struct Table5 {
  static constexpr int kSlots = kSlotsDeep;
  static float key() { return alfa4; }
  static float& ply_value() { return beta5; }
  static byte& hit() { return HASHTABLE5; }
};

template <class T>
void scan(const Boards<T::kSlots>& boards, const Pairs<T::kSlots>& pairs) {
  const float key = T::key();
  for (int i = 0; i < T::kSlots; ++i) {
    if (pairs[i][kKey] != key || std::memcmp(boards[i], tab2, 64) != 0) continue;
    T::ply_value() = pairs[i][kValue];
    T::hit() = 1;
    return;
  }
}

template <class T>
void build(Boards<T::kSlots>& boards, Pairs<T::kSlots>& pairs, int cursor) {
  std::memcpy(boards[cursor], tab2, 64);
  pairs[cursor][kKey] = T::key();
}

// The value into the entry under the cursor, then the cursor moves on; the
// last entry is never filled.
template <class T>
void store(Pairs<T::kSlots>& pairs, int& cursor) {
  pairs[cursor][kValue] = T::ply_value();
  if (cursor <= T::kSlots - 2) ++cursor;
  if (cursor == T::kSlots - 1) cursor = 0;
}

// A wiped entry: every board byte 1 (no square of a real position holds 1),
// key and value 1.0.
template <int N>
void wipe(Boards<N>& boards, Pairs<N>& pairs) {
  std::memset(boards, 1, sizeof boards);
  std::fill(&pairs[0][0], &pairs[0][0] + 2 * N, 1.0f);
}

}  // namespace

#define ENGINE11_MEMORY_TABLE(L, S)                                                           \
  void hash_table_scan##L##S() { scan<Table##L>(hashtable##L##S, Hashtable##L##S); }          \
  void hash_table_build##L##S() { build<Table##L>(hashtable##L##S, Hashtable##L##S, inc##L##S); } \
  void hash_table_store##L##S() { store<Table##L>(Hashtable##L##S, inc##L##S); }
ENGINE11_MEMORY_TABLE(1, b)
ENGINE11_MEMORY_TABLE(1, p)
ENGINE11_MEMORY_TABLE(3, b)
ENGINE11_MEMORY_TABLE(3, p)
ENGINE11_MEMORY_TABLE(4, b)
ENGINE11_MEMORY_TABLE(4, p)
ENGINE11_MEMORY_TABLE(5, b)
ENGINE11_MEMORY_TABLE(5, p)
#undef ENGINE11_MEMORY_TABLE

void hash_table_wipe1() {
  wipe(hashtable1b, Hashtable1b);
  wipe(hashtable1p, Hashtable1p);
}

void hash_table_wipe_deep_all() {
  wipe(hashtable3b, Hashtable3b);
  wipe(hashtable3p, Hashtable3p);
  wipe(hashtable4b, Hashtable4b);
  wipe(hashtable4p, Hashtable4p);
  wipe(hashtable5b, Hashtable5b);
  wipe(hashtable5p, Hashtable5p);
}

// The white-root chain (deep_b3, deep_p4, deep_b5) uses 3b, 4p and 5b.
void hash_table_wipe_deep_chain_b() {
  wipe(hashtable3b, Hashtable3b);
  wipe(hashtable4p, Hashtable4p);
  wipe(hashtable5b, Hashtable5b);
  inc3b = inc4p = inc5b = 0;
}

// The black-root chain (deep_p3, deep_b4, deep_p5) uses 3p, 4b and 5p.
void hash_table_wipe_deep_chain_p() {
  wipe(hashtable3p, Hashtable3p);
  wipe(hashtable4b, Hashtable4b);
  wipe(hashtable5p, Hashtable5p);
  inc3p = inc4b = inc5p = 0;
}

}  // namespace engine11
