// Game-board move: castling, en passant, promotion, the game-board flags and
// the proximity tables.
#include "board_fixture.hpp"

namespace engine16 {
namespace {

using fixture::BoardTest;
using fixture::setup;
using fixture::sq;
using fixture::start_position;

void play(std::string_view from, std::string_view to) {
  // init_tabuleiro takes no arguments, so the two squares go in first through these four globals,
  // each square index split into its quotient and remainder by 8.
  a = sq(from) / 8;
  b = sq(from) % 8;
  c = sq(to) / 8;
  d = sq(to) % 8;
  init_tabuleiro();
  // Every play asserts this, so the Promotion cases, which set PRe beforehand, also show that the
  // move puts PRe back to '0'.
  EXPECT_EQ(PRe, '0');
  EXPECT_EQ(pp, 0);
}

// Counts the set double-step flags over both colours and all eight files. The tests expect 1 just
// after a double step and 0 after any other move.
int double_steps_set() {
  int n = 0;
  for (int f = 0; f < 8; ++f) n += tab_flags.dbl_b[f] + tab_flags.dbl_p[f];
  return n;
}

using GameMove = BoardTest;

TEST_F(GameMove, StartPositionE2E4) {
  start_position(tab);
  play("e2", "e4");
  EXPECT_EQ(tab[sq("e4")], kPeao);
  EXPECT_EQ(tab[sq("e2")], 0);
  // pbe is the e-file White double-step flag (pba is dbl_b[0] in the globals test).
  EXPECT_EQ(pbe, 1);
  EXPECT_EQ(double_steps_set(), 1);
  // Expected White-king proximity values around e1: 7 on the king square, 5 one square straight
  // off it, 3 one square diagonal, 2 two files away on g1, and 0 on the far corner.
  EXPECT_EQ(Xr_b[sq("e1")], 7);
  EXPECT_EQ(Xr_b[sq("d1")], 5);
  EXPECT_EQ(Xr_b[sq("f1")], 5);
  EXPECT_EQ(Xr_b[sq("e2")], 5);
  EXPECT_EQ(Xr_b[sq("d2")], 3);
  EXPECT_EQ(Xr_b[sq("f2")], 3);
  EXPECT_EQ(Xr_b[sq("g1")], 2);
  EXPECT_EQ(Xr_b[sq("a8")], 0);
  EXPECT_EQ(Xr_p[sq("e8")], 7);
  // The pawn table is centred on the most advanced White pawn, e4. Black's is centred on h7
  // because all Black pawns still stand on rank 7 and the highest file wins the tie.
  EXPECT_EQ(XP_b[sq("e4")], 37);
  EXPECT_EQ(XP_b[sq("e5")], 25);
  EXPECT_EQ(XP_p[sq("h7")], 37);
  EXPECT_EQ(XP_p[sq("g6")], 18);

  // Black's double step clears White's e-file flag and sets its own, so a flag lasts one move.
  play("e7", "e5");
  EXPECT_EQ(pbe, 0);
  EXPECT_EQ(ppe, 1);
  EXPECT_EQ(double_steps_set(), 1);
  play("g1", "f3");
  EXPECT_EQ(double_steps_set(), 0);
  EXPECT_EQ(XP_b[sq("e4")], 37) << "e4 is the most advanced White pawn";
}

TEST_F(GameMove, PawnTableTakesTheHighestFileAmongEquals) {
  start_position(tab);
  // After the knight move every White pawn is still on rank 2, so the tie goes to file h.
  play("g1", "f3");
  EXPECT_EQ(XP_b[sq("h2")], 37);
  // For Black the most advanced pawns are the ones on rank 3. Of c3 and f3, f3 wins as the higher
  // file.
  setup(tab, "Ke1 Pa5 Ph5 ke8 pc3 pf3 ph7");
  play("e1", "e2");
  EXPECT_EQ(XP_b[sq("h5")], 37);
  EXPECT_EQ(XP_p[sq("f3")], 37);
  setup(tab, "Ke1 Pa6 Ph5 ke8");
  play("e1", "e2");
  EXPECT_EQ(XP_b[sq("a6")], 37);
  // 18 on b2 is the diagonal neighbour value, the same as g6 beside h7 above.
  EXPECT_EQ(XP_p[sq("a1")], 37) << "no Black pawn: centred on a1";
  EXPECT_EQ(XP_p[sq("b2")], 18);
}

TEST_F(GameMove, KingTableTakesTheLastKingInIndexOrder) {
  // Square index is file * 8 + rank, so a8 is 7 and h1 is 56. h1 comes last and takes the table.
  setup(tab, "Ke1 ka8 kh1");
  play("e1", "e2");
  EXPECT_EQ(Xr_p[sq("h1")], 7);
  EXPECT_EQ(Xr_p[sq("a8")], 0);
}

TEST_F(GameMove, Castling) {
  setup(tab, "Ke1 Ra1 Rh1 ke8 ra8 rh8");
  // Short castling moves the h1 rook to f1 and sets only the king flag; the rook flags stay 0.
  play("e1", "g1");
  signed char want[64];
  setup(want, "Kg1 Rf1 Ra1 ke8 ra8 rh8");
  EXPECT_BOARD(tab, want);
  EXPECT_EQ(R_b_jm, 1);
  EXPECT_EQ(T_b_a_jm, 0);
  EXPECT_EQ(T_b_h_jm, 0);
  play("e8", "c8");
  setup(want, "Kg1 Rf1 Ra1 kc8 rd8 rh8");
  EXPECT_BOARD(tab, want);
  EXPECT_EQ(R_p_jm, 1);
  EXPECT_EQ(T_p_a_jm, 0);

  // Recognised by the from-square and the to-file alone.
  setup(tab, "Ke1 ke8");
  // No rook stands on a1, yet one is put on d1; legality is left to the caller.
  play("e1", "c1");
  setup(want, "Kc1 Rd1 ke8");
  EXPECT_BOARD(tab, want);
}

TEST_F(GameMove, KingAndRookFlags) {
  setup(tab, "Ke1 Ra5 Rh1 ke8 rh8 ra2");
  // A plain king move sets the flag without any rook jump: h1 keeps its rook and f1 stays empty.
  play("e1", "e2");
  EXPECT_EQ(R_b_jm, 1);
  EXPECT_EQ(tab[sq("h1")], kTorre);
  EXPECT_EQ(tab[sq("f1")], 0);
  // The rook leaves a5, not its corner, and still sets the a-file flag.
  play("a5", "a6");
  EXPECT_EQ(T_b_a_jm, 1);
  EXPECT_EQ(T_b_h_jm, 0);
  play("h8", "h7");
  EXPECT_EQ(T_p_h_jm, 1);
  play("a2", "b2");
  EXPECT_EQ(T_p_a_jm, 1);
  EXPECT_EQ(R_p_jm, 0);
  play("e8", "d8");
  EXPECT_EQ(R_p_jm, 1);
}

// A rook taken on its corner loses its castling right, so no rook that later
// reaches the corner can castle with the unmoved king.
TEST_F(GameMove, RookCapturedOnItsCornerSetsItsFlag) {
  setup(tab, "Ke1 Ra1 Rh1 Bb7 ke8 ra8 rh8 bg2");
  // The Black bishop takes the h1 rook, which sets White's h-side flag and leaves the a-side flag
  // alone.
  play("g2", "h1");
  EXPECT_EQ(T_b_h_jm, 1);
  EXPECT_EQ(T_b_a_jm, 0);
  play("b7", "a8");
  EXPECT_EQ(T_p_a_jm, 1);
  EXPECT_EQ(T_p_h_jm, 0);
  EXPECT_EQ(R_b_jm + R_p_jm, 0);
  // Taking another piece on a corner takes no right.
  setup(tab, "Ke1 Ra1 ke8 nh1 Bg2");
  // The flags are cleared so that the sum below sees only this capture, not the ones played before
  // it.
  tab_flags = CastlingFlags{};
  play("g2", "h1");
  EXPECT_EQ(T_b_h_jm + T_b_a_jm + T_p_a_jm + T_p_h_jm, 0);
}

TEST_F(GameMove, EnPassantLastsOneMove) {
  setup(tab, "Ke1 Pe5 ke8 pd7");
  play("d7", "d5");
  EXPECT_EQ(ppd, 1);
  // The en-passant capture removes the d5 pawn, and its double-step flag is gone afterwards.
  play("e5", "d6");
  EXPECT_EQ(tab[sq("d6")], kPeao);
  EXPECT_EQ(tab[sq("d5")], 0);
  EXPECT_EQ(tab[sq("e5")], 0);
  EXPECT_EQ(double_steps_set(), 0);

  setup(tab, "Ke1 Pe5 ke8 pd5");
  // With every flag cleared, the same e5-d6 is a plain diagonal move and the d5 pawn stays.
  tab_flags = CastlingFlags{};
  play("e5", "d6");
  EXPECT_EQ(tab[sq("d6")], kPeao);
  EXPECT_EQ(tab[sq("d5")], -kPeao);

  setup(tab, "Ke1 Pc2 ke8 pd4");
  // The mirror case for Black: c2-c4 sets pbc, then d4-c3 takes the c4 pawn.
  play("c2", "c4");
  EXPECT_EQ(pbc, 1);
  play("d4", "c3");
  EXPECT_EQ(tab[sq("c3")], -kPeao);
  EXPECT_EQ(tab[sq("c4")], 0);
  EXPECT_EQ(tab[sq("d4")], 0);
}

TEST_F(GameMove, Promotion) {
  struct Case {
    char prs, pre;
    const char* from;
    const char* to;
    int want;
    char pr;
  };
  // PRs set to 'q' promotes to a queen and is copied to PR. A PRe letter of n, q, r or b picks
  // that piece, any other PRe letter leaves a pawn, and both set at once leave a pawn. Black
  // promotions give negative codes.
  const Case cases[] = {
      {'0', 'n', "b7", "b8", kCavalo, '0'}, {'0', 'q', "b7", "b8", kDama, '0'},
      {'0', 'r', "b7", "a8", kTorre, '0'},  {'0', 'b', "b7", "b8", kBispo, '0'},
      {'0', '0', "b7", "b8", kPeao, '0'},   {'q', '0', "b7", "b8", kDama, 'q'},
      {'q', 'n', "b7", "b8", kPeao, '0'},   {'0', 'x', "b7", "b8", kPeao, '0'},
      {'0', 'r', "g2", "g1", -kTorre, '0'}, {'q', '0', "g2", "g1", -kDama, 'q'},
      {'0', 'n', "g2", "g1", -kCavalo, '0'},
      {'0', 'q', "c6", "c7", kPeao, '0'},  // not the last rank
  };
  for (const Case& k : cases) {
    setup(tab, "Ke1 Pb7 Pc6 ke8 pg2 ra8");
    PRs = k.prs;
    PRe = k.pre;
    // PR is reset for each case because a 'q' case leaves 'q' in it.
    PR = '0';
    play(k.from, k.to);
    EXPECT_EQ(tab[sq(k.to)], k.want) << k.prs << k.pre << " " << k.from << k.to;
    EXPECT_EQ(PR, k.pr) << k.prs << k.pre;
  }
}

TEST_F(GameMove, KingProximityWeights) {
  setup(tab, "Ke1 ke5");
  // Expected with materialpa 110 and agresprxrei 2: 375 on the Black king's square, 250 one step
  // straight off it, 187 one step diagonal.
  materialpa = 110.0f;
  agresprxrei = 2;
  play("e1", "e2");
  EXPECT_EQ(Xr_p[sq("e5")], 375);
  EXPECT_EQ(Xr_p[sq("e6")], 250);
  EXPECT_EQ(Xr_p[sq("d5")], 250);
  EXPECT_EQ(Xr_p[sq("d6")], 187);

  materialpa = 110.5f;
  agresprxrei = 5;
  play("e2", "e1");
  EXPECT_EQ(Xr_p[sq("e5")], 37);

  // With agresprxrei 0 both king tables come out all zero.
  agresprxrei = 0;
  play("e1", "e2");
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ(Xr_p[i], 0);
    EXPECT_EQ(Xr_b[i], 0);
  }

  // Below 110 the table keeps what it held.
  for (int i = 0; i < 64; ++i) Xr_b[i] = 1000 + i;
  // materialba governs Xr_b and materialpa governs Xr_p. Here only Xr_b is held, while Xr_p, with
  // materialpa still 110.5, is recomputed (7 on e5).
  materialba = 0.0f;
  agresprxrei = 1;
  play("e2", "e1");
  for (int i = 0; i < 64; ++i) EXPECT_EQ(Xr_b[i], 1000 + i);
  EXPECT_EQ(Xr_p[sq("e5")], 7);

  // Farthest corner: 375 / 100.
  setup(tab, "Kb1 kh8");
  materialba = 110.0f;
  play("b1", "a1");
  EXPECT_EQ(Xr_b[sq("h8")], 3);
}

}  // namespace
}  // namespace engine16
