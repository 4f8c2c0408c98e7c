// Position memory tables: per level, a ring of key boards with parallel float
// records (key fields and stored value). A probe finds what a scan of every
// slot in order would find, the lowest-numbered slot whose key fields and key
// board equal the probe's, through an index of the built slots by key hash.
#include <algorithm>
#include <cstdint>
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

// Probe key of a level: its key fields as the globals hold them now.
template <class L>
struct Key {
  float k[L::kFields] = {};
  Key() { L::key(k); }
  // A NaN field equals nothing, so such a key is never found.
  bool findable() const {
    for (int j = 0; j < L::kFields; ++j)
      if (j != L::kValue && k[j] != k[j]) return false;
    return true;
  }
  // Hash of the key fields and a key board as the probe compares them: equal
  // floats hash alike (0.0 and -0.0 both as 0.0).
  std::uint32_t hash(const signed char* board) const {
    std::uint64_t h = 0x243F6A8885A308D3u;
    auto mix = [&h](std::uint64_t w) {
      h = (h ^ w) * 0x9E3779B97F4A7C15u;
      h ^= h >> 29;
    };
    for (int j = 0; j < L::kFields; ++j) {
      if (j == L::kValue) continue;
      const float f = k[j] == 0.0f ? 0.0f : k[j];
      std::uint32_t bits;
      std::memcpy(&bits, &f, sizeof bits);
      mix(bits);
    }
    for (int w = 0; w < 8; ++w) {
      std::uint64_t word;
      std::memcpy(&word, board + 8 * w, sizeof word);
      mix(word);
    }
    return static_cast<std::uint32_t>(h ^ (h >> 32));
  }
  bool equal_fields(const float* rec) const {
    for (int j = 0; j < L::kFields; ++j)
      if (j != L::kValue && rec[j] != k[j]) return false;
    return true;
  }
};

// Index of one table: the slots built since it was last emptied, chained by
// the hash of their key (`Bits` bits of it choose the chain). A probe looks
// only at its chain and takes the lowest-numbered matching slot, which is
// what the scan of every slot finds: slots in the start or emptied state hold
// a key board no trial board equals, and a slot whose key has a NaN field
// matches nothing. All of it is static; emptying the index clears only the
// slots it lists.
template <int N, int Bits>
struct Index {
  static constexpr std::uint32_t kMask = (1u << Bits) - 1;
  std::int32_t head[1u << Bits];  // 1 + first slot of the chain; 0: none
  std::int32_t next[N];           // 1 + next slot of the same chain; 0: none
  std::uint32_t hash[N];
  enum : std::uint8_t { kListed = 1, kChained = 2 };
  std::uint8_t state[N];
  std::int32_t listed[N];  // slots built since the last emptying
  int count;

  void unchain(int slot) {
    std::int32_t* link = &head[hash[slot] & kMask];
    while (*link != slot + 1) link = &next[*link - 1];
    *link = next[slot];
    state[slot] &= ~kChained;
  }
  // The slot now holds a key with hash h (findable: no NaN field).
  void rebuilt(int slot, std::uint32_t h, bool findable) {
    if (state[slot] & kChained) unchain(slot);
    if (!(state[slot] & kListed)) {
      listed[count++] = slot;
      state[slot] |= kListed;
    }
    if (!findable) return;
    hash[slot] = h;
    std::int32_t& first = head[h & kMask];
    next[slot] = first;
    first = slot + 1;
    state[slot] |= kChained;
  }
  void clear() {
    for (int i = 0; i < count; ++i) {
      const int slot = listed[i];
      if (state[slot] & kChained) head[hash[slot] & kMask] = 0;
      state[slot] = 0;
    }
    count = 0;
  }
};

template <class L, int N, int Bits>
void probe(const Keys<N>& keys, const Records<L, N>& records, const Index<N, Bits>& index) {
  const Key<L> key;
  if (!key.findable()) return;
  const std::uint32_t h = key.hash(tab2);
  int found = -1;
  for (std::int32_t link = index.head[h & index.kMask]; link; link = index.next[link - 1]) {
    const int slot = link - 1;
    if (index.hash[slot] == h && (found < 0 || slot < found) && key.equal_fields(records[slot]) &&
        std::memcmp(keys[slot], tab2, 64) == 0)
      found = slot;
  }
  if (found < 0) return;
  L::ply_value() = records[found][L::kValue];
  L::hit() = 1;
}

// Key board and key fields into the slot under the cursor; value untouched.
template <class L, int N, int Bits>
void build(Keys<N>& keys, Records<L, N>& records, int cursor, Index<N, Bits>& index) {
  const Key<L> key;
  std::memcpy(keys[cursor], tab2, 64);
  for (int j = 0; j < L::kFields; ++j) {
    if (j != L::kValue) records[cursor][j] = key.k[j];
  }
  index.rebuilt(cursor, key.hash(tab2), key.findable());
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

template <class L, int N, int Bits>
void empty(Keys<N>& keys, Records<L, N>& records, int& cursor, Index<N, Bits>& index) {
  std::memset(keys, 1, sizeof keys);
  std::fill(&records[0][0], &records[0][0] + N * L::kFields, 1.0f);
  cursor = 0;
  index.clear();
}

// Chains: at least one per slot.
constexpr int kBits1 = 20;     // 1,048,576 >= kSlots1
constexpr int kBitsDeep = 14;  // 16,384 >= kSlotsDeep
static_assert((1 << kBits1) >= kSlots1 && (1 << kBitsDeep) >= kSlotsDeep);

}  // namespace

#define ENGINE16_MEMORY_TABLE(L, S, N, BITS)                                                          \
  static Index<N, BITS> index##L##S;                                                                  \
  void hash_table_scan##L##S() { probe<Level##L, N>(hashtable##L##S, Hashtable##L##S, index##L##S); } \
  void hash_table_build##L##S() {                                                                     \
    build<Level##L, N>(hashtable##L##S, Hashtable##L##S, inc##L##S, index##L##S);                     \
  }                                                                                                   \
  void hash_table_store##L##S() { store<Level##L, N>(Hashtable##L##S, inc##L##S); }                  \
  static void empty_table##L##S() {                                                                   \
    empty<Level##L, N>(hashtable##L##S, Hashtable##L##S, inc##L##S, index##L##S);                     \
  }
ENGINE16_MEMORY_TABLE(1, b, kSlots1, kBits1)
ENGINE16_MEMORY_TABLE(1, p, kSlots1, kBits1)
ENGINE16_MEMORY_TABLE(3, b, kSlotsDeep, kBitsDeep)
ENGINE16_MEMORY_TABLE(3, p, kSlotsDeep, kBitsDeep)
ENGINE16_MEMORY_TABLE(4, b, kSlotsDeep, kBitsDeep)
ENGINE16_MEMORY_TABLE(4, p, kSlotsDeep, kBitsDeep)
ENGINE16_MEMORY_TABLE(5, b, kSlotsDeep, kBitsDeep)
ENGINE16_MEMORY_TABLE(5, p, kSlotsDeep, kBitsDeep)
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
