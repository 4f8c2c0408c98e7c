// Capture analysers of every piece kind, the en-passant captures of the class-1
// pawn members and the castlings of the class-1 king members, for both engine
// colours. Depth 0: a root move is worth the material after it.
#include "root_fixture.hpp"

namespace engine16 {
namespace {

using search_fixture::analyse;
using search_fixture::best_move;
using search_fixture::position;
using search_fixture::SearchTest;

using RootCaptures = SearchTest;

struct Case {
  void (*analyser)(int, int);
  bool white;
  const char* pieces;
  const char* square;
  const char* best;  // the first of the equal best captures
  int searched;
};

void run(const Case& k) {
  search_fixture::reset_search_globals(k.white, 0);
  position(k.pieces);
  analyse(k.analyser, k.square);
  EXPECT_EQ(nodes, k.searched) << k.pieces;
  EXPECT_EQ(best_move(), k.best) << k.pieces;
}

TEST_F(RootCaptures, VictimClassesWalksAndColours) {
  const Case cases[] = {
      // A knight with a pawn on each of its eight targets takes f5 first.
      {analise100positive1sh_cavalo_b, true, "Nd4 pf5 pf3 pb3 pb5 pc6 pe6 pe2 pc2 Kh1 ka8", "d4", "d4f5", 8},
      // Class 3 takes the knight only, class 2 the bishop only.
      {analise100positive3sh_bispo_b, true, "Bd4 nf6 Kh1 ka8", "d4", "d4f6", 1},
      {analise100positive2sh_bispo_b, true, "Bd4 nf6 Kh1 ka8", "d4", "none", 0},
      // Rook: towards the h-file, the a-file, rank 8, rank 1.
      {analise100positive1sh_torre_b, true, "Rd4 pf4 pb4 pd7 pd2 Kh1 ka8", "d4", "d4f4", 4},
      {analise100positive5sh_torre_b, true, "Ra1 qa8 Kg1 kh7", "a1", "a1a8", 1},
      {analise100positive5sh_torre_b, true, "Ra1 Qa8 Kg1 kh7", "a1", "none", 0},
      // Queen of the engine playing Black: line g5 before line d2.
      {analise100positive1sh_dama_p, false, "qd5 Pg5 Pd2 kh8 Ka1", "d5", "d5g5", 2},
      // King: f4 (step 1) before d4 (step 2).
      {analise100positive3sh_rei_b, true, "Ke4 nf4 nd4 kh8", "e4", "e4f4", 2},
      // A capture that gives check belongs to the ch member only.
      {analise100positive4sh_torre_b, true, "Ra1 ra8 Kh1 kb8", "a1", "none", 0},
      {analise100positive4ch_torre_b, true, "Ra1 ra8 Kh1 kb8", "a1", "a1a8", 1},
      // A capture that leaves the own king attacked is dropped.
      {analise100positive1sh_bispo_b, true, "Ke1 Be2 re8 pd3 kh8", "e2", "none", 0},
      // Pawn: the capture towards the h-file first; a pawn on the a-file.
      {analise100positive2sh_peao_b, true, "Pe4 bf5 bd5 Kg1 ka8", "e4", "e4f5", 2},
      {analise100positive2sh_peao_b, true, "Pa4 bb5 Kh1 ka8", "a4", "a4b5", 1},
      {analise100positive2sh_peao_p, false, "pe5 Bf4 Bd4 ka8 Kh1", "e5", "e5f4", 2},
  };
  for (const Case& k : cases) run(k);
}

TEST_F(RootCaptures, EnPassantAfterTheOrdinaryCaptures) {
  // Black's last move d7-d5: e5xf6 and e5xd6 e.p. win a pawn each; f6 first.
  search_fixture::reset_search_globals(true, 0);
  position("Pe5 pf6 pd5 Kh1 kh8");
  ppd = 1;
  analyse(analise100positive1sh_peao_b, "e5");
  EXPECT_EQ(nodes, 2);
  EXPECT_EQ(best_move(), "e5f6");
  EXPECT_EQ(E, 0.0f);  // 120 against 130 before, 120 against 120 after

  // Without the right only the ordinary capture; class 2 never takes e.p.
  search_fixture::reset_search_globals(true, 0);
  position("Pe5 pd5 Kh1 kh8");
  analyse(analise100positive1sh_peao_b, "e5");
  EXPECT_EQ(nodes, 0);
  ppd = 1;
  analyse(analise100positive2sh_peao_b, "e5");
  EXPECT_EQ(nodes, 0);
  analyse(analise100positive1sh_peao_b, "e5");
  EXPECT_EQ(best_move(), "e5d6");
  EXPECT_EQ(E, 10.0f);  // the bonus of the pawn taken en passant

  // Black: e4xd3 e.p. after d2-d4.
  search_fixture::reset_search_globals(false, 0);
  position("pe4 Pd4 kh8 Ka1");
  pbd = 1;
  analyse(analise100positive1sh_peao_p, "e4");
  EXPECT_EQ(best_move(), "e4d3");
  EXPECT_EQ(E, 10.0f);
}

TEST_F(RootCaptures, RootCutEndsTheCallBeforeTheNextCapture) {
  position("Rd4 pf4 pb4 pd7 pd2 Kh1 ka8");
  MAXcut = 20.0f;  // each capture is worth 160 - 150 + 10
  analyse(analise100positive1sh_torre_b, "d4");
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(corte_MAXcut, 1);
  EXPECT_EQ(best_move(), "d4f4");
}

// Castlings of the class-1 king members.
struct CastlingCase {
  bool white;
  const char* pieces;
  CastlingFlags flags;
  int searched;
  const char* best;
};

CastlingFlags with(byte CastlingFlags::*flag) {
  CastlingFlags f{};
  f.*flag = 1;
  return f;
}

TEST_F(RootCaptures, CastlingHSideFirstUnderItsConditions) {
  const CastlingCase cases[] = {
      {true, "Ke1 Ra1 Rh1 kb8", {}, 2, "e1g1"},
      {true, "Ke1 Ra1 Rh1 kb8", with(&CastlingFlags::T_b_h_jm), 1, "e1c1"},
      {true, "Ke1 Ra1 Rh1 kb8", with(&CastlingFlags::T_b_a_jm), 1, "e1g1"},
      {true, "Ke1 Ra1 Rh1 kb8", with(&CastlingFlags::R_b_jm), 0, "none"},
      {true, "Ke1 Ra1 Nb1 Rh1 kb8", {}, 1, "e1g1"},  // b1 must be empty
      {true, "Ke1 Ra1 Rh1 rf8 kb8", {}, 1, "e1c1"},  // f1 attacked: the h-side is refused
      {true, "Ke1 Ra1 Rh1 re8 kb8", {}, 0, "none"},  // in check: no castling at all
      {true, "Ke1 Ra1 Bh1 kb8", {}, 1, "e1c1"},      // no rook on h1
      {true, "Ke1 Ra1 Rh1 pf2 kb8", {}, 1, "e1f2"},  // the pawn capture, then no castling (check)
      {true, "Ke1 Ra1 Rh1 pe2 kb8", {}, 1, "e1e2"},  // e2 pawn attacks d1 and f1: both refused
      {false, "ke8 ra8 rh8 Kb1", {}, 2, "e8g8"},
      {false, "ke8 ra8 rh8 Kb1", with(&CastlingFlags::T_p_h_jm), 1, "e8c8"},
      {false, "ke8 ra8 rh8 Kb1", with(&CastlingFlags::R_p_jm), 0, "none"},
      {false, "ke8 ra8 nb8 rh8 Kb1", {}, 1, "e8g8"},
      {false, "ke8 ra8 rh8 Rd1 Kb1", {}, 1, "e8g8"},  // d8 attacked
  };
  for (const CastlingCase& k : cases) {
    search_fixture::reset_search_globals(k.white, 0);
    position(k.pieces);
    tab_flags = k.flags;
    analyse(k.white ? analise100positive1sh_rei_b : analise100positive1sh_rei_p, k.white ? "e1" : "e8");
    EXPECT_EQ(nodes, k.searched) << k.pieces;
    EXPECT_EQ(best_move(), k.best) << k.pieces;
  }
}

TEST_F(RootCaptures, CastlingThatGivesCheckBelongsToTheCheckingMember) {
  // After e1g1 the rook on f1 checks the king on f8.
  position("Ke1 Rh1 kf8");
  analyse(analise100positive1sh_rei_b, "e1");
  EXPECT_EQ(nodes, 0);
  analyse(analise100positive1ch_rei_b, "e1");
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(best_move(), "e1g1");
}

TEST_F(RootCaptures, RootCutOnTheHSideCastlingSkipsTheASide) {
  position("Ke1 Ra1 Rh1 kb8");
  MAXcut = 0.0f;
  analyse(analise100positive1sh_rei_b, "e1");
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(corte_MAXcut, 1);
  EXPECT_EQ(best_move(), "e1g1");
}

TEST_F(RootCaptures, CastlingFollowsThePassOfTheIidMove) {
  position("Ke1 Ra1 Rh1 kb8");
  aab = 4, bbb = 0, ccb = 2, ddb = 0;
  SCAN1 = 1;
  analyse(analise100positive1sh_rei_b, "e1");
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(best_move(), "e1c1");
  SCAN1 = 0;
  SCANT = 1;
  a = b = c = d = -1;
  E = -10000000.0f;
  analyse(analise100positive1sh_rei_b, "e1");
  EXPECT_EQ(nodes, 2);
  EXPECT_EQ(best_move(), "e1g1");
}

TEST_F(RootCaptures, CastlingIsSearchedEvenWhenItRepeats) {
  position("Ke1 Ra1 Rh1 kb8");
  fixture::setup(tabr1[0], "Ra1 Rf1 Kg1 kb8");
  nb = 2;
  emp = 500;
  analyse(analise100positive1sh_rei_b, "e1");
  EXPECT_EQ(nodes, 2);
  EXPECT_EQ(E, 100.0f);  // searched, not the draw score
}

}  // namespace
}  // namespace engine16
