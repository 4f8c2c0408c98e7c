// Ply-board move and trial move at a ply.
#include "board_fixture.hpp"

namespace engine16 {
namespace {

using fixture::BoardTest;
using fixture::setup;
using fixture::sq;

using MoveMember = void (*)(int, int, int, int);
// Indexed by ply from 1 to kPlies, with slot 0 left null. Ply 2's member is init_tabuleiro2d
// because init_tabuleiro2 works on the root trial board.
const MoveMember kPlyBoardMoves[kPlies + 1] = {
    nullptr,          init_tabuleiro1,  init_tabuleiro2d, init_tabuleiro3,  init_tabuleiro4,
    init_tabuleiro5,  init_tabuleiro6,  init_tabuleiro7,  init_tabuleiro8,  init_tabuleiro9,
    init_tabuleiro10, init_tabuleiro11, init_tabuleiro12, init_tabuleiro13};
const MoveMember kTrialMoves[kPlies + 1] = {
    nullptr,
    init_tabuleiro2_deep1,
    init_tabuleiro2_deep2,
    init_tabuleiro2_deep3,
    init_tabuleiro2_deep4,
    init_tabuleiro2_deep5,
    init_tabuleiro2_deep6,
    init_tabuleiro2_deep7,
    init_tabuleiro2_deep8,
    init_tabuleiro2_deep9,
    init_tabuleiro2_deep10,
    init_tabuleiro2_deep11,
    init_tabuleiro2_deep12,
    init_tabuleiro2_deep13};

// The four arguments are the from file, from rank, to file and to rank. For example, e5 (index 36)
// gives 4 and 4.
void call(MoveMember m, std::string_view from, std::string_view to) {
  m(sq(from) / 8, sq(from) % 8, sq(to) / 8, sq(to) % 8);
}

// Everything a move at a ply may not touch, for comparison.
struct Snapshot {
  signed char tab[64];
  signed char tab2[64];
  signed char tabd[kPlies + 1][64];
  CastlingFlags tab_flags;
  CastlingFlags flags[kPlies + 1];
  byte side[kPlies + 1], pp_D[kPlies + 1], X_D[kPlies + 1];
  // The members shadow the engine's globals, so the source side of each copy is qualified with
  // engine16::.
  static Snapshot take() {
    Snapshot s;
    std::memcpy(s.tab, engine16::tab, 64);
    std::memcpy(s.tab2, engine16::tab2, 64);
    std::memcpy(s.tabd, engine16::tabd, sizeof s.tabd);
    s.tab_flags = engine16::tab_flags;
    std::memcpy(s.flags, tabd_flags, sizeof s.flags);
    std::memcpy(s.side, joga_com_b_deep, sizeof s.side);
    std::memcpy(s.pp_D, engine16::pp_D, sizeof s.pp_D);
    std::memcpy(s.X_D, engine16::X_D, sizeof s.X_D);
    return s;
  }
};

bool same_flags(const CastlingFlags& x, const CastlingFlags& y) {
  return std::memcmp(&x, &y, sizeof x) == 0;
}

class PlyMove : public BoardTest {
 protected:
  // Hand-over into ply n as the ply nodes do it: parent board and flags,
  // side flag of the mover.
  static void hand_over(int n, bool white_moves) {
    // For n = 1 the parent is board 0, the game board tab; deeper plies take the previous ply
    // board.
    std::memcpy(tabd[n], board_of(n - 1), 64);
    // Ply 1 inherits the game-board flags and deeper plies inherit their parent's, so a
    // double-step flag set at ply n - 1 is readable at ply n.
    tabd_flags[n] = n == 1 ? tab_flags : tabd_flags[n - 1];
    pp_D[n] = 0;
    joga_com_b_deep[n] = white_moves ? 1 : 0;
  }
};

TEST_F(PlyMove, EachMemberPlaysOnItsOwnBoardAndFlags) {
  // For each ply, every board gets the same position and every ply's flags and X_D are cleared.
  // Then a2-a4 is played with member n, and only board n, flags n and X_D[n] may change.
  for (int n = 1; n <= kPlies; ++n) {
    for (int m = 0; m <= kPlies; ++m) setup(board_of(m), "Ke1 Pa2 ke8");
    for (int m = 1; m <= kPlies; ++m) {
      tabd_flags[m] = CastlingFlags{};
      X_D[m] = 0;
    }
    joga_com_b_deep[n] = 1;
    const Snapshot before = Snapshot::take();
    call(kPlyBoardMoves[n], "a2", "a4");
    EXPECT_EQ(tabd[n][sq("a4")], kPeao) << "ply " << n;
    EXPECT_EQ(tabd_flags[n].dbl_b[0], 1) << "ply " << n;
    EXPECT_EQ(X_D[n], 1) << "ply " << n;
    for (int m = 0; m <= kPlies; ++m) {
      if (m == n) continue;
      EXPECT_BOARD(board_of(m), m == 0 ? before.tab : before.tabd[m]) << "ply " << n << " board " << m;
      if (m > 0) {
        EXPECT_TRUE(same_flags(tabd_flags[m], before.flags[m])) << "ply " << n << " flags " << m;
        EXPECT_EQ(X_D[m], 0) << "ply " << n << " X_D " << m;
      }
    }
    EXPECT_TRUE(same_flags(tab_flags, before.tab_flags));
    EXPECT_BOARD(tab2, before.tab2);
  }
}

TEST_F(PlyMove, PlyTwoMemberCarriesItsOwnName) {
  setup(tabd[2], "Ke1 Ng1 ke8");
  joga_com_b_deep[2] = 1;
  // g1-f3 on ply 2's own board.
  init_tabuleiro2d(6, 0, 5, 2);
  EXPECT_EQ(tabd[2][sq("f3")], kCavalo);
  // init_tabuleiro2 is the root trial board, not a ply member.
  setup(tab, "Ke1 Nb1 ke8");
  // b1-c3 read from tab and written to tab2; tabd[2] keeps its knight on f3.
  init_tabuleiro2(1, 0, 2, 2);
  EXPECT_EQ(tab2[sq("c3")], kCavalo);
  EXPECT_EQ(tabd[2][sq("f3")], kCavalo);
  EXPECT_EQ(tabd[2][sq("c3")], 0);
}

TEST_F(PlyMove, EnPassantByWhite) {
  setup(tabd[2], "Ke1 Pe5 ke8 pd7");
  joga_com_b_deep[2] = 0;
  // Black's double step is played into ply 2, then handed over so that ply 3 sees ppd.
  init_tabuleiro2d(3, 6, 3, 4);  // d7-d5 into ply 2
  EXPECT_EQ(ppd_D2, 1);
  hand_over(3, true);
  EXPECT_EQ(ppd_D3, 1);
  // X_D[3] is cleared so the later check shows that the en-passant move itself sets it.
  X_D[3] = 0;
  init_tabuleiro3(4, 4, 3, 5);
  EXPECT_EQ(tabd3[sq("d6")], kPeao);
  EXPECT_EQ(tabd3[sq("d5")], 0);
  EXPECT_EQ(tabd3[sq("e5")], 0);
  int set = 0;
  for (int f = 0; f < 8; ++f) set += tabd_flags[3].dbl_b[f] + tabd_flags[3].dbl_p[f];
  EXPECT_EQ(set, 0);
  EXPECT_EQ(pp_D3, 0);
  EXPECT_EQ(X_D3, 1);
  EXPECT_EQ(tabd2[sq("d5")], -kPeao) << "the parent board stays";
}

TEST_F(PlyMove, ToRankSixWithoutTheFlagIsAPlainMove) {
  setup(tabd[3], "Ke1 Pe5 ke8 pd5 nd6");
  joga_com_b_deep[3] = 1;
  // Only the flag of the destination file counts, so e5-d6 just takes the d6 knight and the d5
  // pawn stays.
  tabd_flags[3].dbl_p[4] = 1;  // another file
  init_tabuleiro3(4, 4, 3, 5);
  EXPECT_EQ(tabd3[sq("d6")], kPeao);
  EXPECT_EQ(tabd3[sq("d5")], -kPeao);
}

TEST_F(PlyMove, DoubleStepFlags) {
  setup(tabd[3], "Ke1 Pa2 Pb2 ke8 ph7");
  joga_com_b_deep[3] = 1;
  init_tabuleiro3(0, 1, 0, 3);
  int set = 0;
  for (int f = 0; f < 8; ++f) set += tabd_flags[3].dbl_b[f] + tabd_flags[3].dbl_p[f];
  EXPECT_EQ(pba_D3, 1);
  EXPECT_EQ(set, 1);
  // b2-b3 is a single step, and it clears the a-file flag set just before.
  init_tabuleiro3(1, 1, 1, 2);  // single step clears all
  set = 0;
  for (int f = 0; f < 8; ++f) set += tabd_flags[3].dbl_b[f] + tabd_flags[3].dbl_p[f];
  EXPECT_EQ(set, 0);
  joga_com_b_deep[3] = 0;
  init_tabuleiro3(7, 6, 7, 4);
  EXPECT_EQ(pph_D3, 1);
  // A White pawn's double step played with the side flag on Black sets nothing.
  setup(tabd[3], "Ke1 Pc2 ke8");
  init_tabuleiro3(2, 1, 2, 3);
  EXPECT_EQ(pbc_D3, 0);
  EXPECT_EQ(tabd3[sq("c4")], kPeao);
}

TEST_F(PlyMove, CastlingAndKingFlags) {
  setup(tabd[3], "Ke1 Rh1 ke8 ra8");
  // Castling long keeps this copied a-rook flag set rather than clearing it.
  tabd_flags[3].T_p_a_jm = 1;  // copied from the parent
  joga_com_b_deep[3] = 0;
  init_tabuleiro3(4, 7, 2, 7);
  signed char want[64];
  setup(want, "Ke1 Rh1 kc8 rd8");
  EXPECT_BOARD(tabd3, want);
  EXPECT_EQ(R_p_jm_D3, 1);
  EXPECT_EQ(T_p_a_jm_D3, 1);
  EXPECT_EQ(T_p_h_jm_D3, 0);

  joga_com_b_deep[3] = 1;
  init_tabuleiro3(4, 0, 6, 0);
  setup(want, "Kg1 Rf1 kc8 rd8");
  EXPECT_BOARD(tabd3, want);
  EXPECT_EQ(R_b_jm_D3, 1);
  EXPECT_EQ(T_b_h_jm_D3, 0);

  setup(tabd[4], "Ke1 ke8");
  joga_com_b_deep[4] = 1;
  init_tabuleiro4(4, 0, 3, 0);
  EXPECT_EQ(R_b_jm_D4, 1);
  setup(want, "Kd1 ke8");
  EXPECT_BOARD(tabd4, want);
  tabd_flags[4] = CastlingFlags{};
  // From d1 the king reaches c1 and the king flag is set again, but no rook moves.
  init_tabuleiro4(3, 0, 2, 0);  // a king move from any square sets the flag
  EXPECT_EQ(R_b_jm_D4, 1);
  setup(want, "Kc1 ke8");
  EXPECT_BOARD(tabd4, want) << "no rook jump away from e1";

  // The rules follow the side flag: a White king played as Black's move.
  setup(tabd[5], "Ke1 Rh1 ke8");
  joga_com_b_deep[5] = 0;
  init_tabuleiro5(4, 0, 6, 0);
  EXPECT_EQ(R_b_jm_D5, 0);
  EXPECT_EQ(tabd5[sq("h1")], kTorre);
  EXPECT_EQ(tabd5[sq("g1")], kRei);
}

TEST_F(PlyMove, RookFlags) {
  setup(tabd[6], "Ke1 Rh5 Ra1 ke8 rh8 ra4");
  joga_com_b_deep[6] = 1;
  // Rh5-h6 sets the h-side flag though the rook never stood on h1.
  init_tabuleiro6(7, 4, 7, 5);
  EXPECT_EQ(T_b_h_jm_D6, 1);
  EXPECT_EQ(T_b_a_jm_D6, 0);
  joga_com_b_deep[6] = 0;
  init_tabuleiro6(0, 3, 1, 3);
  EXPECT_EQ(T_p_a_jm_D6, 1);
  // A rook captured away from its corner sets no flag.
  joga_com_b_deep[6] = 1;
  setup(tabd[6], "Ke1 Bc3 ke8 re5");
  tabd_flags[6] = CastlingFlags{};
  // The bishop takes the rook on e5, away from any corner.
  init_tabuleiro6(2, 2, 4, 4);
  EXPECT_EQ(T_p_a_jm_D6 + T_p_h_jm_D6, 0);
}

// A rook taken on its corner takes the castling right of its wing with it.
TEST_F(PlyMove, RookCapturedOnItsCornerSetsItsFlag) {
  setup(tabd[7], "Ke1 Ra1 Rh1 Bg7 ke8 ra8 rh8 bb2");
  joga_com_b_deep[7] = 0;
  // Black's bishop takes a1 and sets White's a-side flag; White's bishop then takes h8 and sets
  // Black's h-side flag.
  init_tabuleiro7(1, 1, 0, 0);
  EXPECT_EQ(T_b_a_jm_D7, 1);
  EXPECT_EQ(T_b_h_jm_D7, 0);
  joga_com_b_deep[7] = 1;
  init_tabuleiro7(6, 6, 7, 7);
  EXPECT_EQ(T_p_h_jm_D7, 1);
  EXPECT_EQ(T_p_a_jm_D7, 0);
}

TEST_F(PlyMove, PromotionIsToAQueenWhateverTheSideFlag) {
  setup(tabd[8], "Ke1 Pb7 ke8 ra8 pg2");
  joga_com_b_deep[8] = 1;
  init_tabuleiro8(1, 6, 0, 7);
  EXPECT_EQ(tabd8[sq("a8")], kDama);
  // Promotion follows the pawn's colour, so the Black pawn becomes a Black queen even though the
  // side flag says White.
  init_tabuleiro8(6, 1, 6, 0);  // a Black pawn played under White's flag
  EXPECT_EQ(tabd8[sq("g1")], -kDama);
}

// --- Trial move ----------------------------------------------------------------

using TrialMove = PlyMove;

TEST_F(TrialMove, EachMemberReadsItsOwnPlyAndWritesOnlyTheTrialBoard) {
  for (int n = 1; n <= kPlies; ++n) {
    // Ply n alone holds the position after c2-c4 with its flag set and Black to move. Every other
    // board lacks the c4 pawn and every other ply has White to move.
    for (int m = 0; m <= kPlies; ++m) setup(board_of(m), "Ke1 ke8 pd4");
    setup(tabd[n], "Ke1 Pc2 ke8 pd4");
    for (int m = 1; m <= kPlies; ++m) {
      tabd_flags[m] = CastlingFlags{};
      joga_com_b_deep[m] = 1;
    }
    tabd_flags[n].dbl_b[2] = 1;  // c2-c4 was the move into ply n
    joga_com_b_deep[n] = 0;
    tabd[n][sq("c2")] = 0;
    tabd[n][sq("c4")] = kPeao;
    const Snapshot before = Snapshot::take();
    call(kTrialMoves[n], "d4", "c3");
    signed char want[64];
    setup(want, "Ke1 ke8 pc3");
    EXPECT_BOARD(tab2, want) << "ply " << n;
    for (int m = 0; m <= kPlies; ++m) {
      EXPECT_BOARD(board_of(m), m == 0 ? before.tab : before.tabd[m]) << "ply " << n;
    }
    // A trial move must leave every ply's flags, side flags, pp_D and X_D as they were.
    EXPECT_EQ(std::memcmp(tabd_flags, before.flags, sizeof before.flags), 0) << "ply " << n;
    EXPECT_EQ(std::memcmp(joga_com_b_deep, before.side, sizeof before.side), 0);
    EXPECT_EQ(std::memcmp(pp_D, before.pp_D, sizeof before.pp_D), 0);
    EXPECT_EQ(std::memcmp(X_D, before.X_D, sizeof before.X_D), 0);
  }
}

TEST_F(TrialMove, EachTrialStartsFromTheUnchangedPlyBoard) {
  setup(tabd[3], "Ke1 Ng1 Pe2 ke8");
  joga_com_b_deep[3] = 1;
  init_tabuleiro2_deep3(6, 0, 5, 2);
  // The second trial shows no knight on f3, so each trial starts again from tabd3, which stays
  // unchanged.
  init_tabuleiro2_deep3(4, 1, 4, 3);
  signed char want[64];
  setup(want, "Ke1 Ng1 Pe4 ke8");
  EXPECT_BOARD(tab2, want);
  setup(want, "Ke1 Ng1 Pe2 ke8");
  EXPECT_BOARD(tabd3, want);
}

TEST_F(TrialMove, BoardRules) {
  // Promotion on tab2 only; the ply board keeps the pawn.
  setup(tabd[7], "Ke1 Pb7 ke8 ra8");
  joga_com_b_deep[7] = 1;
  init_tabuleiro2_deep7(1, 6, 0, 7);
  EXPECT_EQ(tab2[sq("a8")], kDama);
  EXPECT_EQ(tabd7[sq("b7")], kPeao);
  // A straight b7-b8 promotes to a queen too.
  init_tabuleiro2_deep7(1, 6, 1, 7);
  EXPECT_EQ(tab2[sq("b8")], kDama);
  // Castling moves the rook as well.
  setup(tabd[9], "Ke1 Ra1 ke8");
  joga_com_b_deep[9] = 1;
  init_tabuleiro2_deep9(4, 0, 2, 0);
  signed char want[64];
  setup(want, "Kc1 Rd1 ke8");
  EXPECT_BOARD(tab2, want);
  // A Black pawn to rank 3 without the White flag is a plain capture.
  setup(tabd[10], "Ke1 Pc3 ke8 pd4");
  joga_com_b_deep[10] = 0;
  // No White double-step flag is set, so d4 takes the c3 pawn as an ordinary capture.
  init_tabuleiro2_deep10(3, 3, 2, 2);
  setup(want, "Ke1 ke8 pc3");
  EXPECT_BOARD(tab2, want);
  // En passant by White reads the ply's Black flags.
  setup(tabd[11], "Ke1 Pf5 ke8 pg5");
  joga_com_b_deep[11] = 1;
  tabd_flags[11].dbl_p[6] = 1;
  // f5-g6 takes the g5 pawn because the ply's Black g-file flag is set.
  init_tabuleiro2_deep11(5, 4, 6, 5);
  setup(want, "Ke1 Pg6 ke8");
  EXPECT_BOARD(tab2, want);
}

// For a legal move the trial board equals the next ply's board after its
// hand-over and ply-board move.
TEST_F(TrialMove, MatchesTheNextPlyBoard) {
  struct Case {
    const char* pieces;
    bool white;
    const char* from;
    const char* to;
    int dbl_p_file, dbl_b_file;
  };
  // dbl_p_file and dbl_b_file name a file whose Black or White double-step flag is set at ply 3;
  // -1 sets none. The cases cover castling both ways, en passant for each side and promotion for
  // each side.
  const Case cases[] = {
      {"Ke1 Ra1 Rh1 Pe5 ke8 pd5", true, "e1", "g1", 3, -1},
      {"Ke1 Ra1 Rh1 Pe5 ke8 pd5", true, "e5", "d6", 3, -1},
      {"Ke1 Pb7 ke8 ra8", true, "b7", "a8", -1, -1},
      {"Ke1 Pc4 ke8 pd4 ra8", false, "d4", "c3", -1, 2},
      {"Ke1 ke8 ra8 rh8", false, "e8", "c8", -1, -1},
      {"Ke1 Ph2 ke8 pa2", false, "a2", "a1", -1, -1},
  };
  for (const Case& k : cases) {
    setup(tabd[3], k.pieces);
    tabd_flags[3] = CastlingFlags{};
    if (k.dbl_p_file >= 0) tabd_flags[3].dbl_p[k.dbl_p_file] = 1;
    if (k.dbl_b_file >= 0) tabd_flags[3].dbl_b[k.dbl_b_file] = 1;
    joga_com_b_deep[3] = k.white ? 1 : 0;
    call(init_tabuleiro2_deep3, k.from, k.to);
    // The trial writes only tab2, so handing ply 3's board and flags over after it still copies
    // the unmoved position into ply 4.
    hand_over(4, k.white);
    call(init_tabuleiro4, k.from, k.to);
    EXPECT_BOARD(tabd4, tab2) << k.pieces << " " << k.from << k.to;
  }
}

}  // namespace
}  // namespace engine16
