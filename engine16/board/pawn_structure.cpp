// Pawn-structure term of a leaf: pawn scores of tab2 summed from the engine's
// view, times 0.001.
//
// Every test of the term asks whether a square holds a pawn of one colour, so
// the term reads tab2 once into a rank mask per file and colour and answers
// each pawn's walk up its file with masks.
#include <array>
#include <bit>
#include <cstdint>

#include "board/board.hpp"
#include "board/square_masks.hpp"

namespace engine16 {

namespace {

// Bit r of files[f] is set when (f, r) holds the pawn; files -1 and 8 are empty.
struct PawnFiles {
  std::uint8_t files[10] = {};
  unsigned at(int f) const { return files[f + 1]; }
  unsigned beside(int f) const { return files[f] | files[f + 2]; }
};

// Set bits of an 8-bit mask.
constexpr auto kBitCounts = [] {
  std::array<std::uint8_t, 256> counts{};
  for (int m = 0; m < 256; ++m) counts[m] = static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(m)));
  return counts;
}();

// Score of the pawn of colour `sign` on (f, r); `engines` when it belongs to
// the side the engine plays.
int pawn_score(int sign, int f, int r, bool engines, const PawnFiles& own, const PawnFiles& enemy) {
  const int forward = sign;
  const int advance = sign > 0 ? r : 7 - r;
  int t = 0;
  if (advance == 6) t += engines ? 250 : 150;
  if (f >= 2 && f <= 5) {
    t += advance;
  } else if (advance >= 3) {
    t += nb >= 70 ? 1 : -1;
  }
  const unsigned own_beside = own.beside(f);
  if (own_beside >> r & 1u) t += 10;
  if (own_beside >> (r + forward) & 1u) t += 1;
  if (advance <= 5 && !(enemy.at(f) >> (r + forward) & 1u)) {
    // The walk from the square ahead to the seventh rank: it stops at the
    // first rank holding an enemy pawn on the file or beside it (nothing
    // more), or an own pawn on the file (-10); each rank it passes with an
    // own pawn beside it gives 10, and reaching the seventh rank 100.
    const unsigned walk = sign > 0 ? 0x7Fu & ~((2u << r) - 1) : ((1u << r) - 1) & ~1u;
    const unsigned enemy_stop = (enemy.at(f) | enemy.beside(f)) & walk;
    const unsigned stops = enemy_stop | (own.at(f) & walk);
    unsigned passed = walk;
    if (stops != 0) {
      const int first = sign > 0 ? std::countr_zero(stops) : std::bit_width(stops) - 1;
      passed &= sign > 0 ? (1u << first) - 1 : ~((2u << first) - 1);
      if (!(enemy_stop >> first & 1u)) t -= 10;
    } else {
      t += 100;
    }
    t += 10 * kBitCounts[own_beside & passed];
  }
  return t;
}

// engine_sign: +1 when the engine plays White, -1 when it plays Black.
void pawn_structure(int engine_sign) {
  PawnFiles white, black;
  for (int f = 0; f < 8; ++f) {
    white.files[f + 1] = static_cast<std::uint8_t>(ranks_holding(tab2 + f * 8, kPeao));
    black.files[f + 1] = static_cast<std::uint8_t>(ranks_holding(tab2 + f * 8, -kPeao));
  }
  int sum = 0;
  for (int f = 0; f < 8; ++f) {
    // Pawns on the first and last ranks are never scored.
    for (unsigned m = white.at(f) & 0x7Eu; m != 0; m &= m - 1) {
      const bool engines = engine_sign > 0;
      const int t = pawn_score(1, f, std::countr_zero(m), engines, white, black);
      sum += engines ? t : -t;
    }
    for (unsigned m = black.at(f) & 0x7Eu; m != 0; m &= m - 1) {
      const bool engines = engine_sign < 0;
      const int t = pawn_score(-1, f, std::countr_zero(m), engines, black, white);
      sum += engines ? t : -t;
    }
  }
  extraeval = static_cast<float>(sum) * 0.001f;
}

}  // namespace

void extra_eval_b() { pawn_structure(1); }
void extra_eval_p() { pawn_structure(-1); }

}  // namespace engine16
