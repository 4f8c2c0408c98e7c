// Position memory tables of engine 11.0: per table a ring of boards with a
// parallel array of (key, value) pairs; a lookup finds the lowest entry whose
// board and key match, through an index of the filled entries.
#include <algorithm>
#include <bit>
#include <cstdint>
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

// An index over the filled entries of one table, so that a lookup looks only
// at the entries whose board and key hash alike instead of at every entry:
// per bucket a chain of entries (entry number + 1, 0 ending the chain). Only
// entries filled since the last wipe are in it; wiped and start-state entries
// never match a position, so leaving them out changes no lookup.
template <int N>
struct Index {
  static constexpr int kBuckets = std::bit_ceil(static_cast<unsigned>(N));
  int head[kBuckets];
  int next[N];
};

// Hash of a board and a key (minus zero hashed as zero, as it compares equal).
template <int N>
int bucket_of(const signed char* board, float key) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 64; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, board + i, 8);
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 29;
  }
  const float k = key == 0.0f ? 0.0f : key;
  std::uint32_t bits;
  std::memcpy(&bits, &k, 4);
  h = (h ^ bits) * 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 32;
  return static_cast<int>(h & (Index<N>::kBuckets - 1));
}

template <int N>
void unlink(Index<N>& index, const Boards<N>& boards, const Pairs<N>& pairs, int slot) {
  int* link = &index.head[bucket_of<N>(boards[slot], pairs[slot][kKey])];
  while (*link != 0 && *link != slot + 1) link = &index.next[*link - 1];
  if (*link == slot + 1) *link = index.next[slot];
}

// The lowest entry whose board equals tab2 and whose key equals `key`.
template <class T>
void scan(const Boards<T::kSlots>& boards, const Pairs<T::kSlots>& pairs,
          const Index<T::kSlots>& index) {
  const float key = T::key();
  int found = -1;
  for (int e = index.head[bucket_of<T::kSlots>(tab2, key)]; e != 0; e = index.next[e - 1]) {
    const int i = e - 1;
    if (pairs[i][kKey] != key || std::memcmp(boards[i], tab2, 64) != 0) continue;
    if (found < 0 || i < found) found = i;
  }
  if (found < 0) return;
  T::ply_value() = pairs[found][kValue];
  T::hit() = 1;
}

template <class T>
void build(Boards<T::kSlots>& boards, Pairs<T::kSlots>& pairs, Index<T::kSlots>& index,
           int cursor) {
  unlink(index, boards, pairs, cursor);
  std::memcpy(boards[cursor], tab2, 64);
  pairs[cursor][kKey] = T::key();
  int& head = index.head[bucket_of<T::kSlots>(boards[cursor], pairs[cursor][kKey])];
  index.next[cursor] = head;
  head = cursor + 1;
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
// key and value 1.0; the index forgets every entry.
template <int N>
void wipe(Boards<N>& boards, Pairs<N>& pairs, Index<N>& index) {
  std::memset(boards, 1, sizeof boards);
  std::fill(&pairs[0][0], &pairs[0][0] + 2 * N, 1.0f);
  std::memset(index.head, 0, sizeof index.head);
}

Index<kSlots1> index1b, index1p;
Index<kSlotsDeep> index3b, index3p, index4b, index4p, index5b, index5p;

}  // namespace

#define ENGINE11_MEMORY_TABLE(L, S)                                                           \
  void hash_table_scan##L##S() {                                                              \
    scan<Table##L>(hashtable##L##S, Hashtable##L##S, index##L##S);                            \
  }                                                                                           \
  void hash_table_build##L##S() {                                                             \
    build<Table##L>(hashtable##L##S, Hashtable##L##S, index##L##S, inc##L##S);                \
  }                                                                                           \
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
  wipe(hashtable1b, Hashtable1b, index1b);
  wipe(hashtable1p, Hashtable1p, index1p);
}

void hash_table_wipe_deep_all() {
  wipe(hashtable3b, Hashtable3b, index3b);
  wipe(hashtable3p, Hashtable3p, index3p);
  wipe(hashtable4b, Hashtable4b, index4b);
  wipe(hashtable4p, Hashtable4p, index4p);
  wipe(hashtable5b, Hashtable5b, index5b);
  wipe(hashtable5p, Hashtable5p, index5p);
}

// The white-root chain (deep_b3, deep_p4, deep_b5) uses 3b, 4p and 5b.
void hash_table_wipe_deep_chain_b() {
  wipe(hashtable3b, Hashtable3b, index3b);
  wipe(hashtable4p, Hashtable4p, index4p);
  wipe(hashtable5b, Hashtable5b, index5b);
  inc3b = inc4p = inc5b = 0;
}

// The black-root chain (deep_p3, deep_b4, deep_p5) uses 3p, 4b and 5p.
void hash_table_wipe_deep_chain_p() {
  wipe(hashtable3p, Hashtable3p, index3p);
  wipe(hashtable4b, Hashtable4b, index4b);
  wipe(hashtable5p, Hashtable5p, index5p);
  inc3p = inc4b = inc5p = 0;
}

}  // namespace engine11
