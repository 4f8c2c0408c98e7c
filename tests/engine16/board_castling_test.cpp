// Castling tests at the root and at every ply.
#include <string>

#include "board_fixture.hpp"

namespace engine16 {
namespace {

using fixture::BoardTest;
using fixture::setup;
using fixture::sq;

using Castling = BoardTest;

struct WingCase {
  const char* extra;  // pieces besides king and rooks
  byte h_side, a_side;
};

// White castlings with the king on e1 and both rooks on their corners.
TEST_F(Castling, WhiteAttackedSquares) {
  const WingCase cases[] = {
      {"", 0, 0},
      {"bb5", 1, 0},  // f1 on the diagonal b5-e2
      {"pe2", 1, 1},  // attacks d1 and f1, not e1
      {"ph2", 1, 0},  // g1 in the castled position
      {"pg2", 1, 0},
      {"ph3", 0, 0},
      {"pb2", 0, 1},  // c1
      {"pa2", 0, 0},  // b1 only, which is not tested
      {"na3", 0, 0},
      {"nb3", 0, 1},
      {"nd3", 0, 1},
      {"ne3", 1, 1},  // f1, and d1 as well
      {"nh3", 1, 0},
      {"rf8", 1, 0},
      {"rf8 Pf2", 0, 0},
      {"rg8", 1, 0},
      {"rc8", 0, 1},
      {"rb8", 0, 0},
      {"rd8", 0, 1},
      {"re8", 0, 0},  // e1 itself is the caller's test
      {"kh2", 1, 0},
      {"kh3", 0, 0},
      {"kb2", 0, 1},
      {"ba3", 0, 1},
      {"ba3 Pb2", 0, 0},
      {"bh3", 1, 0},
      {"bh3 Pg2", 0, 0},
      {"qh5", 0, 1},  // d1 on the diagonal h5-e2
      {"qa4", 0, 1},  // d1 on the diagonal a4-c2
      {"bf2", 1, 0},  // g1; its ray towards d1 ends at e1
  };
  for (const WingCase& k : cases) {
    const std::string pieces = std::string("Ke1 Ra1 Rh1 ") + k.extra;
    setup(tab, pieces);
    verifica_roque8_b();
    EXPECT_EQ(R, k.h_side) << "h-side with " << k.extra;
    setup(tab, pieces);
    verifica_roque0_b();
    EXPECT_EQ(R, k.a_side) << "a-side with " << k.extra;
  }
}

TEST_F(Castling, BlackMirror) {
  const WingCase cases[] = {
      {"", 0, 0},       {"Pe7", 1, 1}, {"Nh6", 1, 0}, {"Na6", 0, 0},
      {"Nb6", 0, 1},    {"Pg7", 1, 0}, {"Rf1", 1, 0}, {"Rc1", 0, 1},
      {"Rc1 Nc7", 0, 0}, {"Pc7", 0, 1},
      {"Bb5", 0, 0},    {"Bb4", 1, 0}, {"Qh4", 0, 1}, {"Kb7", 0, 1},
      {"pe7 Pd6", 0, 0},  // d6 attacks e7 and c7 only
  };
  for (const WingCase& k : cases) {
    const std::string pieces = std::string("ke8 ra8 rh8 ") + k.extra;
    setup(tab, pieces);
    verifica_roque8_p();
    EXPECT_EQ(R, k.h_side) << "h-side with " << k.extra;
    setup(tab, pieces);
    verifica_roque0_p();
    EXPECT_EQ(R, k.a_side) << "a-side with " << k.extra;
  }
}

TEST_F(Castling, RaysEndAtTheKingAndTheCastledRook) {
  // A Black rook on d1: the king on e1 shields f1, the castled rook shields g1.
  setup(tab, "Ke1 Rh1 rd1");
  verifica_roque8_b();
  EXPECT_EQ(R, 0);
  // The same for Black with a White queen on d8.
  setup(tab, "ke8 rh8 Qd8");
  verifica_roque8_p();
  EXPECT_EQ(R, 0);
}

TEST_F(Castling, LeavesTheCastledPositionWhateverTheAnswer) {
  setup(tab, "Ke1 Rh1 Pa2 ke8 ph2");
  R = 1;
  signed char want[64];
  setup(want, "Kg1 Rf1 Pa2 ke8 ph2");
  verifica_roque8_b();
  EXPECT_EQ(R, 1);
  EXPECT_BOARD(tab2, want);
  tab[sq("h2")] = 0;
  want[sq("h2")] = 0;
  verifica_roque8_b();
  EXPECT_EQ(R, 0);
  EXPECT_BOARD(tab2, want);
  setup(want, "Ke1 Rh1 Pa2 ke8");
  EXPECT_BOARD(tab, want) << "the source board is only read";

  setup(tab, "Ke1 Ra1 ke8 ra8");
  verifica_roque0_p();
  setup(want, "Ke1 Ra1 kc8 rd8");
  EXPECT_BOARD(tab2, want);
}

// Castling needs the own rook on its corner; the flags alone do not suffice.
TEST_F(Castling, OwnRookMustStandOnItsCorner) {
  for (int ply = 0; ply <= kPlies; ++ply) {
    setup(board_of(ply), "Ke1 Ra1 ke8 rh8");
    castling_test(ply, 1, 1);
    EXPECT_EQ(R, 1) << "no White rook on h1, ply " << ply;
    castling_test(ply, 1, 0);
    EXPECT_EQ(R, 0) << "ply " << ply;
    castling_test(ply, 0, 0);
    EXPECT_EQ(R, 1) << "no Black rook on a8, ply " << ply;
    castling_test(ply, 0, 1);
    EXPECT_EQ(R, 0) << "ply " << ply;
    setup(board_of(ply), "Ke1 rh1 ke8 Rh8");  // enemy rooks on the corners
    castling_test(ply, 1, 1);
    EXPECT_EQ(R, 1) << "ply " << ply;
    castling_test(ply, 0, 1);
    EXPECT_EQ(R, 1) << "ply " << ply;
  }
}

using CastlingMember = void (*)();
const CastlingMember kMembers[kPlies + 1][4] = {
    {verifica_roque0_b, verifica_roque8_b, verifica_roque0_p, verifica_roque8_p},
#define ENGINE16_ROW(N) \
  {verifica_roque0d##N##_b, verifica_roque8d##N##_b, verifica_roque0d##N##_p, verifica_roque8d##N##_p}
    ENGINE16_ROW(1),  ENGINE16_ROW(2),  ENGINE16_ROW(3),  ENGINE16_ROW(4),  ENGINE16_ROW(5),
    ENGINE16_ROW(6),  ENGINE16_ROW(7),  ENGINE16_ROW(8),  ENGINE16_ROW(9),  ENGINE16_ROW(10),
    ENGINE16_ROW(11), ENGINE16_ROW(12), ENGINE16_ROW(13),
#undef ENGINE16_ROW
};

TEST_F(Castling, EachMemberReadsItsBoardSideAndWing) {
  const char* castled[4] = {"Kc1 Rd1 Rh1 ke8 ra8 rh8", "Kg1 Rf1 Ra1 ke8 ra8 rh8",
                            "Ke1 Ra1 Rh1 kc8 rd8 rh8", "Ke1 Ra1 Rh1 kg8 rf8 ra8"};
  for (int board = 0; board <= kPlies; ++board) {
    for (int n = 0; n <= kPlies; ++n) setup(board_of(n), "Ke1 Ra1 Rh1 ke8 ra8 rh8");
    // Only this board has attackers: a knight on e3 hits d1 and f1, one on e6
    // hits d8 and f8.
    board_of(board)[sq("e3")] = -kCavalo;
    board_of(board)[sq("e6")] = kCavalo;
    for (int n = 0; n <= kPlies; ++n) {
      for (int m = 0; m < 4; ++m) {
        kMembers[n][m]();
        EXPECT_EQ(R, n == board ? 1 : 0) << "member " << m << " of board " << n;
        signed char want[64];
        setup(want, castled[m]);
        if (n == board) {
          want[sq("e3")] = -kCavalo;
          want[sq("e6")] = kCavalo;
        }
        EXPECT_BOARD(tab2, want) << "member " << m << " of board " << n;
      }
    }
  }
}

TEST_F(Castling, RootMembersDecidePassMembership) {
  setup(tab, "Ke1 Ra1 Rh1 ke8 ra8 rh8");
  struct Case {
    byte scan1, scant;
    int iid[4];
    byte want[4];  // roque0_b, roque8_b, roque0_p, roque8_p
  };
  const Case cases[] = {
      {0, 0, {4, 0, 6, 0}, {1, 1, 1, 1}},
      {1, 0, {4, 0, 6, 0}, {0, 1, 0, 0}},
      {0, 1, {4, 0, 6, 0}, {1, 0, 1, 1}},
      {1, 0, {-1, -1, -1, -1}, {0, 0, 0, 0}},
      {0, 1, {-1, -1, -1, -1}, {1, 1, 1, 1}},
      {1, 0, {4, 7, 2, 7}, {0, 0, 1, 0}},
      {0, 1, {4, 7, 2, 0}, {1, 1, 1, 1}},  // three of four equal is not equal
      {1, 0, {4, 0, 6, 7}, {0, 0, 0, 0}},
  };
  for (const Case& k : cases) {
    SCAN1 = k.scan1;
    SCANT = k.scant;
    aab = k.iid[0];
    bbb = k.iid[1];
    ccb = k.iid[2];
    ddb = k.iid[3];
    for (int m = 0; m < 4; ++m) {
      TEST1IID = 9;
      kMembers[0][m]();
      EXPECT_EQ(TEST1IID, k.want[m]) << int(k.scan1) << int(k.scant) << " member " << m;
    }
  }
}

TEST_F(Castling, PlyMembersLeaveThePassAndTheRootCandidateAlone) {
  SCAN1 = 1;
  aab = bbb = ccb = ddb = -1;
  for (int n = 1; n <= kPlies; ++n) {
    setup(tabd[n], "Ke1 Ra1 Rh1 ke8 ra8 rh8");
    for (int m = 0; m < 4; ++m) {
      TEST1IID = 9;
      incentiva_promo = 1;
      kMembers[n][m]();
      EXPECT_EQ(TEST1IID, 9) << "ply " << n;
      EXPECT_EQ(incentiva_promo, 1) << "ply " << n;
    }
  }
  // A root castling is no pawn move.
  setup(tab, "Ke1 Ra1 Rh1 ke8");
  verifica_roque0_b();
  EXPECT_EQ(incentiva_promo, 0);
}

TEST_F(Castling, ClearsAnEarlierRefusal) {
  setup(tabd[12], "Ke1 Ra1 Rh1 ke8 pe2");
  verifica_roque8d12_b();
  EXPECT_EQ(R, 1);
  tabd[12][sq("e2")] = 0;
  verifica_roque8d12_b();
  EXPECT_EQ(R, 0);
}

}  // namespace
}  // namespace engine16
