// The search of engine 11.0 below one root move, with the real ply nodes,
// capture and quiet expanders and board rules: a mate in one and a mate in
// two for both colours, found as the mate values of plies 1 and 3, and a
// non-mating move in the same position scoring below them.
#include <gtest/gtest.h>

#include <vector>

#include "board_fixture.hpp"
#include "plies/nodes.hpp"

namespace engine11 {
namespace {

using testing::file_of;
using testing::Placement;
using testing::rank_of;

float search_root_move(std::initializer_list<Placement> pieces, int depth, const char* from,
                       const char* to, bool white) {
  testing::reset_flags();
  testing::set_board(tab, pieces);
  // Both sides have moved their kings: no castling in these positions.
  R_b_jm = R_p_jm = 1;
  materialba = materialpa = 0;
  for (int sq = 0; sq < 64; ++sq) {
    if (tab[sq] > 0) materialba += tab[sq];
    if (tab[sq] < 0) materialpa -= tab[sq];
  }
  // The material without kings that the root's repetition test leaves for
  // the ply-1 stalemate rule (no test position here captures at the root).
  materialb = materialba - kRei;
  materialp = materialpa - kRei;
  deep = depth;
  HASH1 = 0;
  HASHf = 0;
  nodes = 0;
  nd = 1;
  alfa0 = -kInfinity;
  for (int n = 1; n <= kPlies; ++n) {
    MAXcut_ply[n] = n < kPlies ? mate_value(n + 1) : mate_value(kPlies);
    cut_move[n] = kNoStoredMove;
  }
  joga_com_b = white ? 1 : 0;
  const int f = file_of(from), r = rank_of(from), t = file_of(to), u = rank_of(to);
  if (white) {
    deep_b1(f, r, t, u);
  } else {
    deep_p1(f, r, t, u);
  }
  return beta1;
}

TEST(CaptureSearch, MateInOneForBothColours) {
  // Back-rank mate: the rook to the eighth (first) rank.
  const auto white = {Placement{"g8", -kRei}, {"f7", -kPeao}, {"g7", -kPeao}, {"h7", -kPeao},
                      {"a1", kTorre}, {"g1", kRei}, {"f2", kPeao}, {"g2", kPeao}, {"h2", kPeao}};
  EXPECT_EQ(search_root_move(white, 1, "a1", "a8", true), mate_value(1));
  EXPECT_LT(search_root_move(white, 1, "a1", "a7", true), mate_value(1));
  const auto black = {Placement{"g1", kRei}, {"f2", kPeao}, {"g2", kPeao}, {"h2", kPeao},
                      {"a8", -kTorre}, {"g8", -kRei}, {"f7", -kPeao}, {"g7", -kPeao}, {"h7", -kPeao}};
  EXPECT_EQ(search_root_move(black, 1, "a8", "a1", false), mate_value(1));
  EXPECT_LT(search_root_move(black, 1, "a8", "a2", false), mate_value(1));
}

// With no reply and the king not in check (the king's capture expander
// clears the check flag), the ply-1 node scores stalemate, not mate.
TEST(CaptureSearch, StalemateIsNotMate) {
  const auto pieces = {Placement{"a8", -kRei}, {"c7", kRei}, {"b5", kDama}};
  EXPECT_EQ(search_root_move(pieces, 1, "b5", "b6", true), -250.0f);
  EXPECT_EQ(search_root_move(pieces, 2, "b5", "b6", true), -250.0f);
}

TEST(CaptureSearch, MateInTwoForBothColours) {
  // Two rooks: Rb7, the king's only move Kg8, then Ra8 mate.
  const auto white = {Placement{"h8", -kRei}, {"a6", kTorre}, {"b5", kTorre}, {"c1", kRei}};
  EXPECT_EQ(search_root_move(white, 3, "b5", "b7", true), mate_value(3));
  EXPECT_LT(search_root_move(white, 3, "b5", "b6", true), mate_value(3));
  const auto black = {Placement{"h1", kRei}, {"a3", -kTorre}, {"b4", -kTorre}, {"c8", -kRei}};
  EXPECT_EQ(search_root_move(black, 3, "b4", "b2", false), mate_value(3));
  EXPECT_LT(search_root_move(black, 3, "b4", "b3", false), mate_value(3));
}

// A capture that wins the queen at once is worth more than the quiet move
// beside it, with the captures searched at every ply of a depth-4 search.
TEST(CaptureSearch, WinningCaptureScoresAboveQuietMove) {
  const auto pieces = {Placement{"e1", kRei}, {"d1", kTorre}, {"d7", -kDama}, {"e8", -kRei},
                       {"a7", -kPeao}, {"h2", kPeao}};
  const float take = search_root_move(pieces, 4, "d1", "d7", true);
  const float quiet = search_root_move(pieces, 4, "h2", "h3", true);
  EXPECT_GT(take, quiet);
}

}  // namespace
}  // namespace engine11
