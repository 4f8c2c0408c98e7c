// The quiet moves each piece kind tries, in their order, for both colours and
// at every ply: the same absolute board order for White and Black (the king's
// diagonals and the knight's jumps in orders of their own), rays ending in
// front of any piece, pawn double and single steps.
#include <gtest/gtest.h>

#include <sstream>

#include "quiet_fixture.hpp"

namespace engine11 {
namespace {

using namespace engine11::testing;

// Splits on any run of whitespace, so an empty targets string becomes an empty vector and the case
// then expects no trial move at all.
std::vector<std::string> split(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// One board set-up for a single piece: the piece kind and its square, the extra pieces placed
// first, and the trial targets expected in order as space-separated squares; a side of -1 makes
// the case run once for each colour with the same target list.
struct OrderCase {
  const char* what;
  Piece piece;
  int side;                               // kWhite, kBlack, or -1 for both
  const char* from;
  std::initializer_list<Placement> others;  // blockers, any code
  const char* targets;                    // trial targets in order
};

// Gives the unsigned board code of a piece kind; the colour is applied at the placement below by
// multiplying with sign_of(side), so Black's king is -kRei. The final return is reached only for a
// value outside the six enumerators.
int code_of(Piece p) {
  switch (p) {
    case Piece::pawn: return kPeao;
    case Piece::knight: return kCavalo;
    case Piece::bishop: return kBispo;
    case Piece::rook: return kTorre;
    case Piece::queen: return kDama;
    case Piece::king: return kRei;
  }
  return 0;
}

// The target lists are absolute board squares, so the same list holds for White and Black. A
// blocker of either sign, even an arbitrary byte such as 35 or -110, ends its ray before its
// square and is never tried. For example, in "queen, blocker three squares up ray 3" the pawn on
// e4 removes the whole h-file ray and the king on d7 cuts the d-file ray after d6. The pawn cases
// show that a double step is tried before the single step and that a pawn on its own first rank
// gets only the single step.
const OrderCase kOrderCases[] = {
    {"king centre", Piece::king, -1, "d4", {}, "e4 c4 d5 d3 c3 e5 c5 e3"},
    {"king a1", Piece::king, -1, "a1", {}, "b1 a2 b2"},
    {"king h8", Piece::king, -1, "h8", {}, "g8 h7 g7"},
    {"king h1", Piece::king, -1, "h1", {}, "g1 h2 g2"},
    {"king a8", Piece::king, -1, "a8", {}, "b8 a7 b7"},
    {"king e1, no castling", Piece::king, -1, "e1", {}, "f1 d1 e2 f2 d2"},
    {"king e8, no castling", Piece::king, -1, "e8", {}, "f8 d8 e7 d7 f7"},
    {"king, occupied neighbours of either colour", Piece::king, -1, "d4",
     {{"e4", -kPeao}, {"d5", kTorre}, {"e5", 1}}, "c4 d3 c3 c5 e3"},
    {"king boxed in", Piece::king, -1, "d4",
     {{"c3", 10}, {"c4", 10}, {"c5", 10}, {"d3", -10}, {"d5", -10}, {"e3", 1}, {"e4", -1}, {"e5", 35}},
     ""},
    {"queen centre", Piece::queen, -1, "d4", {},
     "e4 f4 g4 h4 c4 b4 a4 d5 d6 d7 d8 d3 d2 d1 e5 f6 g7 h8 e3 f2 g1 c3 b2 a1 c5 b6 a7"},
    {"queen a1", Piece::queen, -1, "a1", {},
     "b1 c1 d1 e1 f1 g1 h1 a2 a3 a4 a5 a6 a7 a8 b2 c3 d4 e5 f6 g7 h8"},
    {"queen, blocker three squares up ray 3", Piece::queen, -1, "d4",
     {{"d7", -kRei}, {"e4", kPeao}},
     "c4 b4 a4 d5 d6 d3 d2 d1 e5 f6 g7 h8 e3 f2 g1 c3 b2 a1 c5 b6 a7"},
    {"rook centre", Piece::rook, -1, "d4", {}, "e4 f4 g4 h4 c4 b4 a4 d5 d6 d7 d8 d3 d2 d1"},
    {"rook a1", Piece::rook, -1, "a1", {}, "b1 c1 d1 e1 f1 g1 h1 a2 a3 a4 a5 a6 a7 a8"},
    {"rook h8", Piece::rook, -1, "h8", {}, "g8 f8 e8 d8 c8 b8 a8 h7 h6 h5 h4 h3 h2 h1"},
    {"rook, any byte on f4 ends ray 1", Piece::rook, -1, "d4", {{"f4", -1}},
     "e4 c4 b4 a4 d5 d6 d7 d8 d3 d2 d1"},
    {"rook boxed in", Piece::rook, -1, "d4", {{"e4", 50}, {"c4", -50}, {"d5", 10}, {"d3", -110}}, ""},
    {"bishop centre", Piece::bishop, -1, "d4", {}, "e5 f6 g7 h8 e3 f2 g1 c3 b2 a1 c5 b6 a7"},
    {"bishop a1", Piece::bishop, -1, "a1", {}, "b2 c3 d4 e5 f6 g7 h8"},
    {"bishop h8", Piece::bishop, -1, "h8", {}, "g7 f6 e5 d4 c3 b2 a1"},
    {"bishop h1", Piece::bishop, -1, "h1", {}, "g2 f3 e4 d5 c6 b7 a8"},
    {"bishop a8", Piece::bishop, -1, "a8", {}, "b7 c6 d5 e4 f3 g2 h1"},
    {"bishop, piece on f6", Piece::bishop, -1, "d4", {{"f6", kCavalo}},
     "e5 e3 f2 g1 c3 b2 a1 c5 b6 a7"},
    {"bishop boxed in", Piece::bishop, -1, "d4", {{"e5", 1}, {"e3", -1}, {"c3", 30}, {"c5", -30}}, ""},
    {"knight centre", Piece::knight, -1, "d4", {}, "f5 f3 b3 b5 c6 e6 e2 c2"},
    {"knight g1", Piece::knight, -1, "g1", {}, "e2 f3 h3"},
    {"knight b1", Piece::knight, -1, "b1", {}, "d2 a3 c3"},
    {"knight g8", Piece::knight, -1, "g8", {}, "e7 h6 f6"},
    {"knight b8", Piece::knight, -1, "b8", {}, "d7 c6 a6"},
    {"knight a1", Piece::knight, -1, "a1", {}, "c2 b3"},
    {"knight h8", Piece::knight, -1, "h8", {}, "f7 g6"},
    {"knight a8", Piece::knight, -1, "a8", {}, "c7 b6"},
    {"knight h1", Piece::knight, -1, "h1", {}, "f2 g3"},
    {"knight c1, no wrap to d8", Piece::knight, -1, "c1", {}, "e2 a2 b3 d3"},
    {"knight d7, no wrap to d1", Piece::knight, -1, "d7", {}, "f8 f6 b6 b8 e5 c5"},
    {"knight, bytes 1 and -1 occupy", Piece::knight, -1, "d4", {{"f5", 1}, {"b3", -1}, {"e6", -110}},
     "f3 b5 c6 e2 c2"},
    {"white pawn start rank", Piece::pawn, kWhite, "e2", {}, "e4 e3"},
    {"white pawn, double step blocked", Piece::pawn, kWhite, "e2", {{"e4", -kPeao}}, "e3"},
    {"white pawn, square in front occupied", Piece::pawn, kWhite, "e2", {{"e3", 1}}, ""},
    {"white pawn a-file", Piece::pawn, kWhite, "a2", {}, "a4 a3"},
    {"white pawn h-file", Piece::pawn, kWhite, "h2", {}, "h4 h3"},
    {"white pawn single step", Piece::pawn, kWhite, "d5", {}, "d6"},
    {"white pawn to the last rank", Piece::pawn, kWhite, "g7", {}, "g8"},
    {"white pawn on the last rank", Piece::pawn, kWhite, "h8", {}, ""},
    {"white pawn on its first rank", Piece::pawn, kWhite, "c1", {}, "c2"},
    {"black pawn start rank", Piece::pawn, kBlack, "e7", {}, "e5 e6"},
    {"black pawn, double step blocked", Piece::pawn, kBlack, "e7", {{"e5", kPeao}}, "e6"},
    {"black pawn, square in front occupied", Piece::pawn, kBlack, "e7", {{"e6", -1}}, ""},
    {"black pawn single step", Piece::pawn, kBlack, "b4", {}, "b3"},
    {"black pawn to the last rank", Piece::pawn, kBlack, "a2", {}, "a1"},
    {"black pawn on the last rank", Piece::pawn, kBlack, "a1", {}, ""},
    {"black pawn on its first rank", Piece::pawn, kBlack, "f8", {}, "f7"},
};

// Every move rejected by the legality test: the trial moves show the order,
// and nothing of the ply changes.
TEST(QuietWalkOrder, EveryPieceKindBothColoursEveryPly) {
  // Every case is checked for each allowed colour at every ply from 1 to kPlies, so the order must
  // not depend on the ply index or the colour.
  for (const OrderCase& c : kOrderCases) {
    for (int side : {kWhite, kBlack}) {
      // Cases with a fixed side (the pawns) skip the other colour, because a pawn's direction
      // depends on its colour.
      if (c.side != -1 && c.side != side) continue;
      for (int ply = 1; ply <= kPlies; ++ply) {
        // The trace puts the case name, the colour and the ply on any failure message inside this
        // loop body.
        SCOPED_TRACE(std::string(c.what) + (side == kWhite ? " white" : " black") + " ply " +
                     std::to_string(ply));
        // The search state is reset for each combination, so the later checks on nodes, children
        // and cut state see only this run.
        reset_search_state();
        // The blockers go on first and the moving piece is written afterwards, so a blocker placed
        // on the from square would be overwritten.
        set_board(tabd[ply], c.others);
        tabd[ply][sq(c.from)] = static_cast<signed char>(sign_of(side) * code_of(c.piece));
        // With every trial rejected, no child is searched, and the ply's value, node count and cut
        // state are expected to stay as they were.
        Script::all_illegal();
        // Captured before the run so the check below can confirm that this ply's value is
        // unchanged.
        const float value = ply_value[ply];
        run_at(ply, false, c.piece, side, file_of(c.from), rank_of(c.from));
        EXPECT_EQ(Script::trial_targets(), split(c.targets));
        // Each recorded trial must start on the piece's own square; only the target squares vary.
        for (const Move& m : Script::trials) {
          EXPECT_EQ(m.from_file, file_of(c.from));
          EXPECT_EQ(m.from_rank, rank_of(c.from));
        }
        EXPECT_TRUE(Script::children.empty());
        EXPECT_EQ(nodes, 0);
        EXPECT_EQ(ply_value[ply], value);
        EXPECT_EQ(X_D[ply], 1);
        EXPECT_EQ(corte[ply], 0);
        // cut_move is read only for plies below kPlies, where no cut move is expected after an
        // all-illegal walk.
        if (ply < kPlies) {
          EXPECT_EQ(cut_move[ply].from_file, kNoMove);
        }
      }
    }
  }
}

// The king's diagonals and the queen's (and bishop's) diagonals come in
// different orders: towards a1, h8, a8, h1 for the king; h8, h1, a1, a8 for
// the sliders.
TEST(QuietWalkOrder, KingDiagonalsDifferFromTheSliders) {
  // The four orthogonal neighbours of d4 hold code 1, so the king is left with its diagonals only,
  // in the order c3 e5 c5 e3. The queen on the same board loses its lines at once and shows the
  // sliders' diagonal order instead.
  for (int side : {kWhite, kBlack}) {
    reset_search_state();
    set_board(tabd[4], {{"d3", 1}, {"d5", 1}, {"c4", 1}, {"e4", 1}});
    tabd[4][sq("d4")] = static_cast<signed char>(sign_of(side) * kRei);
    Script::all_illegal();
    // Files and ranks are zero-based here: 3, 3 is d4.
    run_at(4, false, Piece::king, side, 3, 3);
    EXPECT_EQ(Script::trial_targets(), split("c3 e5 c5 e3"));
    // Trials accumulate across runs, so they are cleared before the queen's walk.
    Script::trials.clear();
    run_at(4, false, Piece::queen, side, 3, 3);
    EXPECT_EQ(Script::trial_targets(), split("e5 f6 g7 h8 e3 f2 g1 c3 b2 a1 c5 b6 a7"));
  }
}

}  // namespace
}  // namespace engine11
