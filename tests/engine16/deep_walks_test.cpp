// The walks of the members of plies 2 and deeper, on the board alone: the
// capture walk outward from a victim (order of rays by colour, who captures
// from where, the promotion hand-off) and the quiet pawn walk (en passant
// first, the last-rank push, the rank bound before the square in front).
#include <string>
#include <vector>

#include "board_fixture.hpp"
#include "expanders/pawn_walk.hpp"
#include "expanders/victim_walk.hpp"

namespace engine16 {
namespace {

using fixture::setup;
using fixture::sq;

std::string name(int f, int r) { return {static_cast<char>('a' + f), static_cast<char>('1' + r)}; }

// The attackers of the victim square in walk order, as square names.
template <bool White, bool HandOff = false>
std::string attackers_of(std::string_view pieces, std::string_view victim) {
  signed char bd[64];
  setup(bd, pieces);
  std::string out;
  walk::attackers<White, HandOff>(bd, sq(victim) / 8, sq(victim) % 8, [&out](int f, int r) {
    out += (out.empty() ? "" : " ") + name(f, r);
    return false;
  });
  return out;
}

// The capture walk stepped out ray by ray with bounds tests: the reference for
// the engine's table-driven walk. Every attacker in walk order.
template <bool White, bool HandOff>
std::vector<int> attackers_by_stepping(const signed char* bd, int x, int y) {
  constexpr int s = White ? 1 : -1;
  std::vector<int> out;
  const walk::Step* diagonals = White ? walk::kWhiteAttackDiagonals : walk::kBlackAttackDiagonals;
  for (int k = 0; k < 8; ++k) {
    const walk::Step step = k < 4 ? diagonals[k] : walk::kAttackLines[k - 4];
    for (int f = x + step.df, r = y + step.dr, first = 1; walk::on_board(f, r); f += step.df, r += step.dr, first = 0) {
      const int code = bd[f * 8 + r];
      if (code == 0) continue;
      bool attacker = code == s * (k < 4 ? kBispo : kTorre) || code == s * kDama || (first && code == s * kRei);
      if (code == s * kPeao && k < 2 && first) attacker = !(HandOff && r == walk::seventh_rank(White));
      if (attacker) out.push_back(f * 8 + r);
      break;
    }
  }
  for (const walk::Step& step : walk::kKnightJumps) {
    const int f = x + step.df, r = y + step.dr;
    if (walk::on_board(f, r) && bd[f * 8 + r] == s * kCavalo) out.push_back(f * 8 + r);
  }
  return out;
}

template <bool White, bool HandOff>
void expect_same_attackers(const signed char* bd, int victim) {
  std::vector<int> walked;
  walk::attackers<White, HandOff>(bd, victim / 8, victim % 8, [&walked](int f, int r) {
    walked.push_back(f * 8 + r);
    return false;
  });
  ASSERT_EQ(walked, (attackers_by_stepping<White, HandOff>(bd, victim / 8, victim % 8))) << victim;
}

TEST(DeepCaptureWalk, RandomBoardsAgreeWithTheRayByRayWalk) {
  std::mt19937 rng(7);
  signed char bd[64];
  for (int n = 0; n < 3000; ++n) {
    fixture::random_board(bd, rng);
    for (int victim = 0; victim < 64; ++victim) {
      expect_same_attackers<true, false>(bd, victim);
      expect_same_attackers<true, true>(bd, victim);
      expect_same_attackers<false, false>(bd, victim);
      expect_same_attackers<false, true>(bd, victim);
    }
  }
}

TEST(DeepCaptureWalk, WhiteAttackersComePawnSideDiagonalsLinesKnights) {
  // The rook on d4 and its White attackers, each on a different ray.
  EXPECT_EQ(attackers_of<true>("rd4 Pc3 Bg7 Ke4 Ra4 Qd8 Nf5 Kh1", "d4"), "c3 g7 e4 a4 d8 f5");
  // Back diagonals first, towards the h-file first; then h8, a8.
  EXPECT_EQ(attackers_of<true>("rd4 Be3 Bc3 Bf6 Bb6", "d4"), "e3 c3 f6 b6");
  // Lines in absolute order: h-file, a-file, rank 8, rank 1.
  EXPECT_EQ(attackers_of<true>("qd4 Rh4 Ra4 Rd8 Rd1", "d4"), "h4 a4 d8 d1");
  EXPECT_EQ(attackers_of<false>("Qd4 rh4 ra4 rd8 rd1", "d4"), "h4 a4 d8 d1");
  // Knight squares in a fixed order, the same for both colours.
  EXPECT_EQ(attackers_of<false>("Nd4 nf5 nf3 nb3 nb5 nc6 ne6 ne2 nc2", "d4"), "f5 f3 b3 b5 c6 e6 e2 c2");
  // A rook on a line comes before a knight.
  EXPECT_EQ(attackers_of<true>("nd4 Nf5 Rd1", "d4"), "d1 f5");
}

TEST(DeepCaptureWalk, BlackDiagonalsStartOnTheRankAbove) {
  EXPECT_EQ(attackers_of<false>("Rd4 be3 bc3 bf6 bb6", "d4"), "f6 b6 e3 c3");
  EXPECT_EQ(attackers_of<false>("Rd4 pe5 pc5", "d4"), "e5 c5");
  // A black pawn below the victim is no attacker and blocks.
  EXPECT_EQ(attackers_of<false>("Rd4 pe3 bf2", "d4"), "");
}

TEST(DeepCaptureWalk, WhoCapturesFromWhere) {
  struct Case {
    const char* pieces;
    const char* attackers;
  } cases[] = {
      {"rd4 Ke5", "e5"},          // king next to the victim, diagonal
      {"rd4 Kd5", "d5"},          // king next to the victim, line
      {"rd4 Kf6 Qg7", ""},        // king two squares away blocks the queen behind it
      {"rd4 Pe3", "e3"},          // pawn on a back diagonal
      {"rd4 Pe5 Bf6", ""},        // pawn on a front diagonal: no attacker, blocks
      {"rd4 Pd3", ""},            // pawn on a line
      {"rd4 Pf2", ""},            // pawn two squares away on a back diagonal
      {"rd4 Nf6", ""},            // knight on a diagonal
      {"rd4 Rf6 Bd6", ""},        // rook on a diagonal, bishop on a line
      {"rd4 pe5 Qf6", ""},        // an enemy piece in between
      {"rd4 Bh8 Qd7", "h8 d7"},   // sliders at any distance
  };
  for (const Case& c : cases) EXPECT_EQ(attackers_of<true>(c.pieces, "d4"), c.attackers) << c.pieces;
}

TEST(DeepCaptureWalk, CornersAndEdgesReadOnlyTheBoard) {
  // Every square around a8 holds a White attacker: only the rays and knight
  // squares that lie on the board are walked.
  EXPECT_EQ(attackers_of<true>("ra8 Bb7 Rb8 Ra7 Nc7 Nb6", "a8"), "b7 b8 a7 c7 b6");
  EXPECT_EQ(attackers_of<false>("Rh1 bg2 rg1 rh2 nf2 ng3", "h1"), "g2 g1 h2 f2 g3");
}

TEST(DeepCaptureWalk, PromotionHandOffEndsTheRayAtASeventhRankPawn) {
  // Black captures a rook on e1: the d2 pawn is left to the promotion
  // expander and blocks the queen behind it.
  EXPECT_EQ((attackers_of<false, true>("Re1 pd2 qc3", "e1")), "");
  EXPECT_EQ((attackers_of<false, false>("Re1 pd2 qc3", "e1")), "d2");
  // Not on the first square: a pawn ends the ray at every ply.
  EXPECT_EQ((attackers_of<false, true>("Re1 pc3", "e1")), "");
  // White pawns on the seventh rank, a victim on d8.
  EXPECT_EQ((attackers_of<true, true>("rd8 Pc7 Pe7", "d8")), "");
  EXPECT_EQ((attackers_of<true, false>("rd8 Pc7 Pe7", "d8")), "e7 c7");
  // Other pieces on the seventh rank still capture.
  EXPECT_EQ((attackers_of<true, true>("rd8 Ke7 Bc7", "d8")), "e7 c7");
}

TEST(DeepCaptureWalk, AVisitThatEndsTheWalkStopsIt) {
  signed char bd[64];
  setup(bd, "rd4 Pc3 Bg7 Ke4");
  std::vector<std::string> seen;
  const bool ended = walk::attackers<true, false>(bd, 3, 3, [&seen](int f, int r) {
    seen.push_back(name(f, r));
    return seen.size() == 2;
  });
  EXPECT_TRUE(ended);
  EXPECT_EQ(seen, (std::vector<std::string>{"c3", "g7"}));
}

// The quiet pawn moves in walk order; "x" marks an en-passant capture.
std::string pawn_moves(std::string_view pieces, std::string_view pawn, bool white, bool no_push,
                       std::initializer_list<int> double_step_files = {}) {
  signed char bd[64];
  setup(bd, pieces);
  byte flags[8] = {};
  for (int f : double_step_files) flags[f] = 1;
  std::string out;
  walk::pawn_quiet_moves(white, no_push, bd, flags, sq(pawn) / 8, sq(pawn) % 8,
                         [&out](int tf, int tr, bool en_passant) {
                           out += (out.empty() ? "" : " ") + std::string(en_passant ? "x" : "") + name(tf, tr);
                           return false;
                         });
  return out;
}

TEST(DeepPawnWalk, EnPassantFirstThenDoubleThenSingleStep) {
  EXPECT_EQ(pawn_moves("Pe5 pd5 pf5", "e5", true, false, {3, 5}), "xf6 xd6 e6");
  EXPECT_EQ(pawn_moves("pe4 Pd4 Pf4", "e4", false, true, {3, 5}), "xf3 xd3 e3");
  EXPECT_EQ(pawn_moves("Pe2", "e2", true, false), "e4 e3");
  EXPECT_EQ(pawn_moves("pe7", "e7", false, true), "e5 e6");
  EXPECT_EQ(pawn_moves("Pe2 ne4", "e2", true, false), "e3");
  EXPECT_EQ(pawn_moves("Pe2 ne3", "e2", true, false), "");
  // Edge files take en passant towards the board only.
  EXPECT_EQ(pawn_moves("Ph5 pg5", "h5", true, false, {6}), "xg6 h6");
  EXPECT_EQ(pawn_moves("pa4 Pb4", "a4", false, false, {1}), "xb3 a3");
}

TEST(DeepPawnWalk, EnPassantNeedsFlagEmptySquareAndTheEnemyPawnBeside) {
  EXPECT_EQ(pawn_moves("Pe5 pd5", "e5", true, false, {}), "e6");      // no flag
  EXPECT_EQ(pawn_moves("Pe5 pd5 nd6", "e5", true, false, {3}), "e6");  // occupied
  EXPECT_EQ(pawn_moves("Pe5", "e5", true, false, {3}), "e6");          // flag without the pawn
  EXPECT_EQ(pawn_moves("Pe5 nd5", "e5", true, false, {3}), "e6");      // another piece beside
}

TEST(DeepPawnWalk, PushOntoTheLastRankOnlyWhereNoPromotionExpanderPlaysIt) {
  EXPECT_EQ(pawn_moves("Pe7", "e7", true, false), "e8");
  EXPECT_EQ(pawn_moves("Pe7", "e7", true, true), "");
  EXPECT_EQ(pawn_moves("pe2", "e2", false, false), "e1");
  EXPECT_EQ(pawn_moves("pe2", "e2", false, true), "");
  EXPECT_EQ(pawn_moves("Pe6", "e6", true, true), "e7");
}

TEST(DeepPawnWalk, APawnOnItsLastRankReadsNothingOffTheBoard) {
  // The board is followed by a guard that would be read as an empty square.
  struct {
    signed char bd[64];
    signed char guard[8];
  } padded{};
  setup(padded.bd, "Ph8 pa1");
  const byte flags[8] = {};
  int moves = 0;
  auto count = [&moves](int, int, bool) { return ++moves, false; };
  walk::pawn_quiet_moves(true, false, padded.bd, flags, 7, 7, count);
  walk::pawn_quiet_moves(false, false, padded.bd, flags, 0, 0, count);
  EXPECT_EQ(moves, 0);
}

}  // namespace
}  // namespace engine16
