// Pawn-structure term of a leaf: pawn scores of tab2 summed from the engine's
// view, times 0.001.
//
// A pawn of either colour on ranks 2 to 7 (its colour's ranks 2 to 7 are
// "advance" 1 to 6) scores:
//   250 on its seventh rank (150 for the opponent's pawns);
//   on files c to f its advance; on the wings, from advance 3 on, 1 once the
//   game has 70 moves (nb), else -1;
//   10 with an own pawn beside it, 1 with an own pawn beside the square ahead;
//   then, unless it stands on its seventh rank or an enemy pawn stands right
//   ahead, a walk from the square ahead towards its seventh rank: it stops at
//   the first rank holding an enemy pawn on the file or beside it (nothing
//   more) or an own pawn on the file (-10); each rank it passes with an own
//   pawn beside gives 10, and reaching the seventh rank 100.
//
// Every test reads only where the pawns stand, so the term works on the two
// pawn sets as bit masks (bit file * 8 + rank: a file is one byte, the files
// beside are the bytes beside). The walks of one colour never share a square
// (an own pawn ahead ends a walk), so all of them are one fill up the files
// and each term is a count of squares.
#include <cstdint>

#include "board/board.hpp"
#include "board/square_masks.hpp"

namespace engine16 {

namespace {

using Squares = std::uint64_t;

constexpr Squares kRank0 = 0x0101010101010101ull;
constexpr Squares rank(int r) { return kRank0 << r; }
constexpr Squares kScored = 0x7E7E7E7E7E7E7E7Eull;         // ranks 2 to 7
constexpr Squares kCentre = 0x0000FFFFFFFF0000ull;         // files c to f
constexpr Squares kRankBit0 = rank(1) | rank(3) | rank(5);  // ranks whose index has bit 0
constexpr Squares kRankBit1 = rank(2) | rank(3) | rank(6);  // ... bit 1
constexpr Squares kRankBit2 = rank(4) | rank(5) | rank(6);  // ... bit 2

// Set bits, without a library call (the baseline x86-64 target has no
// population-count instruction).
constexpr int count(Squares x) {
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

constexpr Squares beside(Squares x) { return (x << 8) | (x >> 8); }

// One rank towards the colour's last rank, or n ranks.
template <bool White>
constexpr Squares forward(Squares x, int n = 1) {
  return White ? x << n : x >> n;
}

// The scores of the pawns of one colour; `engines` when the engine plays it.
template <bool White>
int colour_score(Squares own, Squares enemy, bool engines) {
  const Squares pawns = own & kScored;
  const Squares own_beside = beside(own);
  const Squares seventh = pawns & rank(White ? 6 : 1);
  int t = (engines ? 250 : 150) * count(seventh);

  const Squares centre = pawns & kCentre;
  const int ranks = count(centre & kRankBit0) + 2 * count(centre & kRankBit1) + 4 * count(centre & kRankBit2);
  t += White ? ranks : 7 * count(centre) - ranks;
  const Squares wing_from_3 = pawns & ~kCentre & (White ? ~(rank(1) | rank(2)) : ~(rank(5) | rank(6)));
  t += (nb >= 70 ? 1 : -1) * count(wing_from_3);

  t += 10 * count(pawns & own_beside);
  t += count(pawns & forward<!White>(own_beside));

  // The walks: the squares ahead, filled forward through the squares no walk
  // stops on (ranks 2 to 7 only, so no fill leaves its file).
  const Squares enemy_stop = enemy | beside(enemy);
  const Squares open = ~(enemy_stop | own) & kScored;
  const Squares start = forward<White>(pawns & ~seventh);
  Squares passed = start & open, through = open;
  passed |= through & forward<White>(passed, 1);
  through &= forward<White>(through, 1);
  passed |= through & forward<White>(passed, 2);
  through &= forward<White>(through, 2);
  passed |= through & forward<White>(passed, 4);
  // Where each walk stops: its start or the square after its last passed one.
  const Squares stopped = (start | forward<White>(passed)) & ~open & kScored;
  t += 10 * count(passed & own_beside);
  t += 100 * count(passed & rank(White ? 6 : 1));
  t -= 10 * count(stopped & own & ~enemy_stop);
  return t;
}

// engine_sign: +1 when the engine plays White, -1 when it plays Black.
void pawn_structure(int engine_sign) {
  const Squares white = squares_holding(tab2, kPeao);
  const Squares black = squares_holding(tab2, -kPeao);
  const int white_score = colour_score<true>(white, black, engine_sign > 0);
  const int black_score = colour_score<false>(black, white, engine_sign < 0);
  const int sum = engine_sign > 0 ? white_score - black_score : black_score - white_score;
  extraeval = static_cast<float>(sum) * 0.001f;
}

}  // namespace

void extra_eval_b() { pawn_structure(1); }
void extra_eval_p() { pawn_structure(-1); }

}  // namespace engine16
