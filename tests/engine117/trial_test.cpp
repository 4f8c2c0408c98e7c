// The trial board of a candidate and the exposure tests of its attacks.
#include <string>
#include <vector>

#include "position_fixture.hpp"

namespace engine117_test {
namespace {

// Exposure tests read `tab2.matriz` and single cells of the game board's attack
// data: the board holds only the pieces named, every value of `tab` is 0
// unless a case sets it, and the moved square is off the board unless given.
void exposure_board(std::initializer_list<const char*> pieces) {
  // Calls reset_game first, then clears all fourteen attack and count maps of tab, so only counts
  // that a case writes afterwards are nonzero.
  reset_game();
  for (Mat* m : {&tab.peao_b_ataca, &tab.bispo_b_ataca, &tab.cavalo_b_ataca, &tab.torre_b_ataca,
                 &tab.dama_b_ataca, &tab.rei_b_ataca, &tab.peao_p_ataca, &tab.bispo_p_ataca, &tab.cavalo_p_ataca,
                 &tab.torre_p_ataca, &tab.dama_p_ataca, &tab.rei_p_ataca, &tab.N_A_b, &tab.N_A_p})
    for (auto& row : *m)
      for (double& v : row) v = 0.0;
  // Only tab2.matriz is filled; the game board keeps what reset_game left.
  for (int f = 1; f <= 8; ++f)
    for (int rk = 1; rk <= 8; ++rk) tab2.matriz[f][rk] = livre;
  for (const char* pc : pieces) at(tab2.matriz, pc + 1) = code(pc[0]);
  // c1 and d1 at 0 match no square, since files and ranks run from 1 to 8.
  c1 = 0;
  d1 = 0;
}

using Test = void (*)(int, int, int, int);

// Encodes the three White flags as K, Q, R or '-', so "--R" means only posix_vtb is set.
std::string flags_white() {
  return std::string{posix_vrb ? 'K' : '-', posix_vdb ? 'Q' : '-', posix_vtb ? 'R' : '-'};
}
std::string flags_black() {
  return std::string{posix_vrp ? 'k' : '-', posix_vdp ? 'q' : '-', posix_vtp ? 'r' : '-'};
}

// Passes the from-square and then the to-square as file and rank numbers; e2 to d2 becomes 5, 2,
// 4, 2.
void attack(Test test, const char* from, const char* to) {
  test(file_of(from), rank_of(from), file_of(to), rank_of(to));
}

// ---- the side whose moves are tried ---------------------------------------------

TEST_F(Engine117, ExposureOfTheTriedSideLanding) {
  // Re2 takes pe5. re8 now attacks that rook, which nothing covers, while the rook on e5 still
  // blocks the file to Ke1.
  exposure_board({"Ke1", "Re2", "pe5", "re8"});
  attack(posix_vazias_b_brancas, "e2", "e5");
  EXPECT_EQ(flags_white(), "--R") << "the rook shields the king from e5 but stands uncovered";
  // Towards the empty d2 the White rook is taken off rather than landed, so the e-file opens from
  // re8 to Ke1.
  exposure_board({"Ke1", "Re2", "re8"});
  attack(posix_vazias_b_brancas, "e2", "d2");
  EXPECT_EQ(flags_white(), "K--") << "an attack on an empty square takes the rook off the board";
  // The result is the same whatever stands on d2, of either colour.
  exposure_board({"Ke1", "Re2", "re8", "Nd2"});
  attack(posix_vazias_b_brancas, "e2", "d2");
  EXPECT_EQ(flags_white(), "K--");
  exposure_board({"Ke1", "Re2", "re8", "nd2"});
  attack(posix_vazias_b_brancas, "e2", "d2");
  EXPECT_EQ(flags_white(), "K--");
  // Black lands on an empty square too.
  exposure_board({"ke8", "re7", "Re1", "Rd1"});
  // Black re7 to d7 opens the e-file to Re1, and the rook on d7 stands under Rd1.
  attack(posix_vazias_p_pretas, "e7", "d7");
  EXPECT_EQ(flags_black(), "k-r");
  // With a knight on d7, only the king's flag remains.
  exposure_board({"ke8", "re7", "Re1", "Rd1", "nd7"});
  attack(posix_vazias_p_pretas, "e7", "d7");
  EXPECT_EQ(flags_black(), "k--");
  exposure_board({"Ka2", "Pb3", "be6"});
  // The White pawn b3 attacking the empty c4 is removed, so be6 sees Ka2 along the diagonal
  // through c4.
  attack(posix_vazias_b_brancas, "b3", "c4");
  EXPECT_EQ(flags_white(), "K--");
  // A piece on c4 blocks that diagonal, so no flag is set.
  exposure_board({"Ka2", "Pb3", "be6", "nc4"});
  attack(posix_vazias_b_brancas, "b3", "c4");
  EXPECT_EQ(flags_white(), "---");
  exposure_board({"ka7", "pb6", "Be3"});
  // In the mirrored Black case the pawn lands on c5, still between Be3 and ka7, so no flag is set.
  attack(posix_vazias_p_pretas, "b6", "c5");
  EXPECT_EQ(flags_black(), "---");
}

TEST_F(Engine117, ExposureOfTheTriedSideWithTheKingAsAttacker) {
  // A king attacking a square raises no king flag for its own step.
  exposure_board({"Ke1", "pd2", "rd8"});
  attack(posix_vazias_b_brancas, "e1", "d2");
  EXPECT_EQ(flags_white(), "---");
  // The king is not placed on d2, so rd8 still sees Rd1 and the rook is flagged.
  exposure_board({"Kc1", "pd2", "Rd1", "rd8"});
  attack(posix_vazias_b_brancas, "c1", "d2");
  EXPECT_EQ(flags_white(), "--R") << "the landed king does not shield the rook";
}

TEST_F(Engine117, ExposureOfTheTriedSideCoveredAndUncovered) {
  struct Case {
    std::vector<const char*> pieces;
    const char* covered;  // square whose own count is set to `count`
    double count;
    std::string white, black;
  };
  // Every case tries h2g3, away from the lines tested. A rook is flagged when, uncovered, it faces
  // a rook or a diagonal queen, or when it faces a bishop even if covered. A queen is flagged by a
  // rook even when covered, and by a queen only when uncovered. A piece of either colour in
  // between ends the line.
  const std::vector<Case> cases = {
      {{"Ra1", "qa8", "Ph2"}, nullptr, 0, "---", "---"},
      {{"Ra1", "ra8", "Ph2"}, nullptr, 0, "--R", "---"},
      {{"Ra1", "qe5", "Ph2"}, nullptr, 0, "--R", "---"},
      {{"Ra1", "be5", "Ph2"}, "a1", 1, "--R", "---"},
      {{"Ra1", "qe5", "Ph2"}, "a1", 1, "---", "---"},
      {{"Ra1", "ra8", "Ph2"}, "a1", 1, "---", "---"},
      {{"Qd1", "qd8", "Ph2"}, "d1", 1, "---", "---"},
      {{"Qd1", "rd8", "Ph2"}, "d1", 1, "-Q-", "---"},
      {{"Qd1", "qd8", "Ph2"}, nullptr, 0, "-Q-", "---"},
      {{"Qd1", "Nd4", "rd8", "Ph2"}, nullptr, 0, "---", "---"},
      {{"Qd1", "kd4", "rd8", "Ph2"}, nullptr, 0, "---", "---"},
  };
  for (const Case& k : cases) {
    reset_game();
    exposure_board({});
    for (const char* pc : k.pieces) at(tab2.matriz, pc + 1) = code(pc[0]);
    // The count goes into tab.N_A_b on the game board; cases with nullptr leave every count at 0.
    if (k.covered) at(tab.N_A_b, k.covered) = k.count;
    // Black flags are cleared, so any set one could only come from this call.
    posix_vrp = posix_vdp = posix_vtp = false;
    attack(posix_vazias_b_brancas, "h2", "g3");
    EXPECT_EQ(flags_white(), k.white) << k.pieces[0] << k.pieces[1];
    EXPECT_EQ(flags_black(), k.black) << "the other colour's flags are untouched";
  }
  // Black member: an uncovered rook on a8.
  exposure_board({"ra8", "Qa1", "ph7"});
  attack(posix_vazias_p_pretas, "h7", "g6");
  EXPECT_EQ(flags_black(), "---");
  exposure_board({"ra8", "Qe4", "ph7"});
  attack(posix_vazias_p_pretas, "h7", "g6");
  EXPECT_EQ(flags_black(), "--r");
}

TEST_F(Engine117, ExposureOfTheTriedSideOnTheMovedSquare) {
  // With the moved square at d4, a single count leaves the queen flagged against qg7; two counts
  // clear the flag.
  for (double count : {1.0, 2.0}) {
    exposure_board({"Qd4", "qg7", "Ph2"});
    c1 = 4;
    d1 = 4;
    tab.N_A_b[4][4] = count;
    attack(posix_vazias_b_brancas, "h2", "g3");
    EXPECT_EQ(flags_white(), count == 1.0 ? "-Q-" : "---") << count;
  }
  // c1 and d1 are back at 0 from exposure_board, and the same single count now clears the flag.
  exposure_board({"Qd4", "qg7", "Ph2"});
  tab.N_A_b[4][4] = 1.0;
  attack(posix_vazias_b_brancas, "h2", "g3");
  EXPECT_EQ(flags_white(), "---") << "away from the moved square one defender covers";

  // Qa4 attacks the moved square d4 along the rank, and no queen flag results.
  exposure_board({"Qd4", "Qa4", "qg7"});
  c1 = 4;
  d1 = 4;
  attack(posix_vazias_b_brancas, "a4", "d4");
  EXPECT_EQ(flags_white(), "---") << "a queen attacking the moved square runs no queen check there";
  // When a rook attacks the moved square instead, the queen on d4 is still flagged against qg7.
  exposure_board({"Qd4", "Rb4", "qg7"});
  c1 = 4;
  d1 = 4;
  attack(posix_vazias_b_brancas, "b4", "d4");
  EXPECT_EQ(flags_white(), "-Q-");
  // A rook attacking a rook on the moved square still gets it flagged against rd8.
  exposure_board({"Rd4", "Ra4", "rd8"});
  c1 = 4;
  d1 = 4;
  attack(posix_vazias_b_brancas, "a4", "d4");
  EXPECT_EQ(flags_white(), "--R");
}

// ---- the other side ----------------------------------------------------------------

TEST_F(Engine117, ExposureOfTheOtherSideNeedsSecureEnemies) {
  // Ne2 takes pd4 and opens the e-file from re8 to Ke1; with no counts set the rook counts as
  // secure and the king is flagged.
  exposure_board({"Ke1", "Ne2", "pd4", "re8"});
  attack(posix_vazias_b_pretas, "e2", "d4");
  EXPECT_EQ(flags_white(), "K--");
  // A White bishop attacking e8 makes the rook insecure, so no flag is set.
  tab.N_A_b[5][8] = 1;
  tab.bispo_b_ataca[5][8] = 1;
  attack(posix_vazias_b_pretas, "e2", "d4");
  EXPECT_EQ(flags_white(), "---") << "a rook White attacks with a bishop is not secure";

  // Against a White queen, two Black defenders (N_A_p 2) keep the rook secure; one defender does
  // not.
  exposure_board({"Ke1", "Ne2", "pd4", "re8"});
  tab.N_A_b[5][8] = 1;
  tab.dama_b_ataca[5][8] = 1;
  tab.N_A_p[5][8] = 2;
  attack(posix_vazias_b_pretas, "e2", "d4");
  EXPECT_EQ(flags_white(), "K--");
  tab.N_A_p[5][8] = 1;
  attack(posix_vazias_b_pretas, "e2", "d4");
  EXPECT_EQ(flags_white(), "---");

  // Once Nf2 leaves, bishop h4 aims at e1 through f2. A rook attacks h4, and one pawn defence is
  // not enough, while pawn and knight together are.
  exposure_board({"Ke1", "Nf2", "pd3", "bh4"});
  tab.N_A_b[8][4] = 1;
  tab.torre_b_ataca[8][4] = 1;
  tab.peao_p_ataca[8][4] = 1;
  attack(posix_vazias_b_pretas, "f2", "d3");
  EXPECT_EQ(flags_white(), "---") << "a defence sum of exactly 1";
  tab.cavalo_p_ataca[8][4] = 1;
  attack(posix_vazias_b_pretas, "f2", "d3");
  EXPECT_EQ(flags_white(), "K--");

  // c1 and d1 at e8 put the queen on the moved square, where it is not secure even with no counts.
  // With d4 as the moved square instead, the queen on e8 flags the king.
  exposure_board({"Ke1", "Ne2", "pd4", "qe8"});
  c1 = 5;
  d1 = 8;
  attack(posix_vazias_b_pretas, "e2", "d4");
  EXPECT_EQ(flags_white(), "---") << "a queen on the moved square is never secure";
  c1 = 4;
  d1 = 4;
  attack(posix_vazias_b_pretas, "e2", "d4");
  EXPECT_EQ(flags_white(), "K--");
}

TEST_F(Engine117, ExposureOfTheOtherSideLandingAndKingAttacks) {
  // A White rook moving to the empty e4 is not placed there, so the e-file opens.
  exposure_board({"Ke1", "Re2", "re8"});
  attack(posix_vazias_b_pretas, "e2", "e4");
  EXPECT_EQ(flags_white(), "K--") << "a White attacker does not land on an empty square";
  // A Black rook moving to the empty e5 is placed there and keeps blocking the e-file.
  exposure_board({"ke8", "re7", "Re1"});
  attack(posix_vazias_p_brancas, "e7", "e5");
  EXPECT_EQ(flags_black(), "---") << "a Black attacker lands on an empty square";
  // With its own pawn on d4 as the target, the knight still leaves e2, and the king is flagged.
  exposure_board({"Ke1", "Ne2", "re8", "Pd4"});
  attack(posix_vazias_b_pretas, "e2", "d4");
  EXPECT_EQ(flags_white(), "K--");
  exposure_board({"ke8", "ne7", "Re1", "pd5"});
  attack(posix_vazias_p_brancas, "e7", "d5");
  EXPECT_EQ(flags_black(), "k--");

  // A White king stepping to the empty f2 gets no flag, but taking a pawn on f2 in view of rf8
  // does.
  exposure_board({"Ke1", "rf8"});
  attack(posix_vazias_b_pretas, "e1", "f2");
  EXPECT_EQ(flags_white(), "---");
  exposure_board({"Ke1", "rf8", "pf2"});
  attack(posix_vazias_b_pretas, "e1", "f2");
  EXPECT_EQ(flags_white(), "K--");
  // The Black king stepping to the empty f7 under Rf1 is flagged.
  exposure_board({"ke8", "Rf1"});
  attack(posix_vazias_p_brancas, "e8", "f7");
  EXPECT_EQ(flags_black(), "k--");
}

TEST_F(Engine117, ExposureOfTheOtherSidePiecesAndRookGate) {
  struct Case {
    std::vector<const char*> pieces;
    const char* from;
    const char* to;
    std::string white;
  };
  // Each case is a White attack from the from-square to the to-square, with all counts at 0. The
  // first case flags K and Q at once. Cases two and three are mirror images across the board, yet
  // the rook is flagged only in the h1 version.
  const std::vector<Case> cases = {
      {{"Qe1", "Ke2", "re8", "Nb1", "pc3"}, "b1", "c3", "KQ-"},
      {{"Ra1", "bc3", "Kh1", "Nh2", "pg4", "rh8"}, "h2", "g4", "K--"},
      {{"Rh1", "bf3", "Ka1", "Na2", "pb4", "ra8"}, "a2", "b4", "K-R"},
      {{"Rd4", "pe5", "Nb1", "pc3"}, "b1", "c3", "--R"},
      {{"Qd1", "qd8", "Nb1", "pc3"}, "b1", "c3", "-Q-"},
      {{"Ka1", "Na2", "pb4", "ra8", "Rh4", "qd4"}, "a2", "b4", "K--"},
      {{"Ka1", "Na2", "pb4", "ra8", "Rh4", "qe7"}, "a2", "b4", "K-R"},
      {{"Ke1", "ke2", "Nb1", "pc3"}, "b1", "c3", "---"},
      {{"Ke1", "nf3", "Nb1", "pc3"}, "b1", "c3", "K--"},
  };
  // As on the tried side, a queen on the rook's rank (qd4) leaves Rh4 unflagged, while one on its
  // diagonal (qe7) flags it. An adjacent ke2 gives no flag, and the knight on f3 checking e1 gives
  // K.
  for (const Case& k : cases) {
    exposure_board({});
    for (const char* pc : k.pieces) at(tab2.matriz, pc + 1) = code(pc[0]);
    attack(posix_vazias_b_pretas, k.from, k.to);
    EXPECT_EQ(flags_white(), k.white) << k.pieces[0] << " " << k.pieces[1] << " " << k.pieces.back();
  }
  exposure_board({"Qd1", "qd8", "Nb1", "pc3"});
  // Covering d1 once clears the queen flag against qd8.
  tab.N_A_b[4][1] = 1;
  attack(posix_vazias_b_pretas, "b1", "c3");
  EXPECT_EQ(flags_white(), "---") << "a covered queen fears no queen on its line";
  exposure_board({"Ke1", "nf3", "Nb1", "pc3"});
  // A White pawn attacking the checking knight makes it insecure, which clears K.
  tab.N_A_b[6][3] = 1;
  tab.peao_b_ataca[6][3] = 1;
  attack(posix_vazias_b_pretas, "b1", "c3");
  EXPECT_EQ(flags_white(), "---");
}

// ---- the trial board -------------------------------------------------------------------

TEST_F(Engine117, TrialBoardPlaysCastlingEnPassantAndPromotion) {
  // init_tabuleiro2 rebuilds the trial board from the game board on every call, so after e1g1 the
  // rook is back on a1 for e1c1.
  place({"Ke1", "Ra1", "Rh1", "ke8"});
  joga_com_b = true;
  // e1g1 moves the rook from h1 to f1 and sets c1 and d1 to the king's target, 7 and 1.
  init_tabuleiro2(5, 1, 7, 1);
  EXPECT_EQ(at(tab2.matriz, "g1"), rei);
  EXPECT_EQ(at(tab2.matriz, "f1"), torre);
  EXPECT_EQ(at(tab2.matriz, "h1"), livre);
  EXPECT_EQ(c1, 7);
  EXPECT_EQ(d1, 1);
  init_tabuleiro2(5, 1, 3, 1);
  EXPECT_EQ(at(tab2.matriz, "c1"), rei);
  EXPECT_EQ(at(tab2.matriz, "d1"), torre);
  EXPECT_EQ(at(tab2.matriz, "a1"), livre);
  // e1d1 is a single step, not castling, so the rook stays on a1.
  init_tabuleiro2(5, 1, 4, 1);
  EXPECT_EQ(at(tab2.matriz, "d1"), rei);
  EXPECT_EQ(at(tab2.matriz, "a1"), torre);
  EXPECT_EQ(at(tab.matriz, "e1"), rei) << "the game board is not touched";

  place({"Ke1", "ke8", "pd4", "Pe4"});
  joga_com_b = false;
  pbx[5] = true;
  // Black d4 takes on e3: with pbx[5] set the White pawn on e4 is removed, and with it cleared the
  // pawn stays.
  init_tabuleiro2(4, 4, 5, 3);
  EXPECT_EQ(at(tab2.matriz, "e4"), livre);
  EXPECT_EQ(at(tab2.matriz, "d4"), livre);
  EXPECT_EQ(at(tab2.matriz, "e3"), -peao);
  pbx[5] = false;
  init_tabuleiro2(4, 4, 5, 3);
  EXPECT_EQ(at(tab2.matriz, "e4"), peao);

  place({"Ke1", "ke8", "Pb7", "ra8", "pg2"});
  joga_com_b = true;
  // b7 takes on a8 and promotes to a queen; Black g2g1 gives a Black queen.
  init_tabuleiro2(2, 7, 1, 8);
  EXPECT_EQ(at(tab2.matriz, "a8"), dama);
  joga_com_b = false;
  init_tabuleiro2(7, 2, 7, 1);
  EXPECT_EQ(at(tab2.matriz, "g1"), -dama);
}

TEST_F(Engine117, TrialBoardWithoutExposureEqualsTheGameBoardScan) {
  // After 1.Nf3 Nc6 no attack of either side can expose anything.
  play({"g1f3"});
  joga_com_b = false;
  // After play applies g1f3 to the game board, b8c6 is tried on tab2 and then played on tab, so
  // both boards hold the same position.
  init_tabuleiro2(2, 8, 3, 6);
  a = 2, b = 8, c = 3, d = 6;
  init_tabuleiro();
  const Mat* trial[] = {&tab2.peao_b_ataca, &tab2.bispo_b_ataca, &tab2.cavalo_b_ataca, &tab2.torre_b_ataca,
                        &tab2.dama_b_ataca, &tab2.rei_b_ataca, &tab2.peao_p_ataca, &tab2.bispo_p_ataca,
                        &tab2.cavalo_p_ataca, &tab2.torre_p_ataca, &tab2.dama_p_ataca, &tab2.rei_p_ataca,
                        &tab2.N_A_b, &tab2.N_A_p};
  const Mat* game[] = {&tab.peao_b_ataca, &tab.bispo_b_ataca, &tab.cavalo_b_ataca, &tab.torre_b_ataca,
                       &tab.dama_b_ataca, &tab.rei_b_ataca, &tab.peao_p_ataca, &tab.bispo_p_ataca,
                       &tab.cavalo_p_ataca, &tab.torre_p_ataca, &tab.dama_p_ataca, &tab.rei_p_ataca,
                       &tab.N_A_b, &tab.N_A_p};
  // Indices start at 0, so row and column 0 must match as well.
  for (int i = 0; i < 14; ++i)
    for (int f = 0; f <= 8; ++f)
      for (int rk = 0; rk <= 8; ++rk) EXPECT_EQ((*trial[i])[f][rk], (*game[i])[f][rk]) << i << " " << f << rk;
  // No attack is held back, so all six pinned-count maps stay zero.
  for (const Mat* m : {&tab2.N_A_bv_rb, &tab2.N_A_bv_db, &tab2.N_A_bv_tb, &tab2.N_A_pv_rp, &tab2.N_A_pv_dp,
                       &tab2.N_A_pv_tp})
    for (int f = 0; f <= 8; ++f)
      for (int rk = 0; rk <= 8; ++rk) EXPECT_EQ((*m)[f][rk], 0.0);
}

TEST_F(Engine117, TrialBoardSplitsExposingAttacks) {
  // White's moves tried: the White king's steps count free; the Black king's
  // steps are tested, and those onto the d-file of the White rook are pinned.
  place({"Ke1", "Rd1", "ke6"});
  joga_com_b = true;
  init_tabuleiro2(5, 1, 6, 1);
  EXPECT_EQ(at(tab2.rei_b_ataca, "e2"), 1);
  EXPECT_EQ(at(tab2.N_A_b, "e2"), 1);
  EXPECT_EQ(at(tab2.rei_p_ataca, "e7"), 1);
  EXPECT_EQ(at(tab2.N_A_p, "e7"), 1);
  for (const char* sq : {"d5", "d6", "d7"}) {
    EXPECT_EQ(at(tab2.rei_p_ataca, sq), 0) << sq;
    EXPECT_EQ(at(tab2.N_A_p, sq), 0) << sq;
    EXPECT_EQ(at(tab2.N_A_pv_rp, sq), 1) << sq;
  }
  // Black's moves tried: the White bishop shields its king from the rook on
  // h4, so its attack on its own queen and the X-ray beyond count pinned only.
  place({"Ka4", "Bb4", "Qc5", "ke8", "rh4"});
  joga_com_b = false;
  init_tabuleiro2(5, 8, 4, 8);
  EXPECT_EQ(at(tab2.bispo_b_ataca, "c5"), 0);
  EXPECT_EQ(at(tab2.N_A_bv_rb, "c5"), 1);
  EXPECT_EQ(at(tab2.bispo_b_ataca, "d6"), 0);
  EXPECT_EQ(at(tab2.N_A_bv_rb, "d6"), 1);
  EXPECT_EQ(at(tab2.N_A_bv_rb, "e7"), 1);
  EXPECT_EQ(at(tab2.dama_b_ataca, "d6"), 1);
  EXPECT_EQ(at(tab2.N_A_b, "d6"), 1);
}

}  // namespace
}  // namespace engine117_test
