// King-attack and check tests on the trial board, and the attack test of a
// king's square on the game board and the ply boards.

#include "board/attack_rules.hpp"
#include "board_fixture.hpp"

namespace engine16 {
namespace {

using fixture::BoardTest;
using fixture::setup;
using fixture::sq;

using KingAttack = BoardTest;

struct KingCase {
  const char* pieces;
  bool white_king;  // which king is tested
  byte want;
};

TEST_F(KingAttack, OwnKingTest) {
  const KingCase cases[] = {
      {"Ke1 re8 kh8", true, 1},
      {"Ke1 re8 Pe4 kh8", true, 0},
      {"Ke1 re8 ne5 kh8", true, 0},  // any piece shields, an enemy one too
      {"Kg1 ph2 ka8", true, 1},
      {"Kg1 pf2 ka8", true, 1},
      {"Kg1 pg2 ka8", true, 0},
      {"Kg1 pg3 ka8", true, 0},
      {"Ka1 bh8 kh1", true, 1},
      {"Ka1 bh8 pd4 kh1", true, 0},
      {"Ka1 qh8 kh1", true, 1},
      {"Ka1 qa8 kh1", true, 1},
      {"Ka1 nb3 kh8", true, 1},
      {"Ka1 nc2 kh8", true, 1},
      {"Ka1 nc3 kh8", true, 0},
      {"Ka1 rb8 kh8", true, 0},
      {"Ke8 ke1", true, 0},  // a White king on rank 8: no pawn square exists
      {"Ka8 ph1", true, 0},  // file a to file h through the index: not neighbours
      {"ke8 Pd7 Ka1", false, 1},
      {"ke8 Pe7 Ka1", false, 0},
      {"ke8 Pf7 Ka1", false, 1},
      {"ke8 pd7 Ka1", false, 0},
      {"ke1 Pd2 Ka8", false, 0},  // a White pawn attacks upwards only
      {"ka1 Bh8 Kh1", false, 1},
      {"ke4 Ke5", true, 1},
      {"ke4 Ke5", false, 1},
      {"ke8 Ra8", true, 0},  // no White king on the board
      {"ke8 Ra1", false, 0},
  };
  for (const KingCase& k : cases) {
    setup(tab2, k.pieces);
    Y = 7;
    XEQUE = 5;
    if (k.white_king) {
      verifica_rei_b();
    } else {
      verifica_rei_p();
    }
    EXPECT_EQ(Y, k.want) << k.pieces;
    EXPECT_EQ(XEQUE, 5) << "the own king test leaves XEQUE";

    // The check test of the other side is the same test with its own flag.
    Y = 7;
    XEQUE = 5;
    if (k.white_king) {
      verifica_xeque_p();
    } else {
      verifica_xeque_b();
    }
    EXPECT_EQ(XEQUE, k.want) << k.pieces;
    EXPECT_EQ(Y, 7) << "the check test leaves Y";
  }
}

TEST_F(KingAttack, EverySquareHoldingTheKingIsTested) {
  setup(tab2, "Ka1 Kh8 ra8");  // the second king is attacked
  verifica_rei_b();
  EXPECT_EQ(Y, 1);
}

// --- King's square test -----------------------------------------------------------

using KingSquare = BoardTest;

struct SquareCase {
  const char* pieces;
  bool white_member;
  const char* square;
  byte want;
};

TEST_F(KingSquare, AttackRules) {
  const SquareCase cases[] = {
      {"Ke1 pd2", true, "e1", 1},
      {"Ke1 pf2", true, "e1", 1},
      {"Ke1 pe2", true, "e1", 0},
      {"Ke1 Pd2", true, "e1", 0},
      {"Ke1 pd1", true, "e1", 0},
      {"ke8 Pd7", false, "e8", 1},
      {"ke8 Pf7", false, "e8", 1},
      {"ke8 pd7", false, "e8", 0},
      {"ke8 Pe7", false, "e8", 0},
      // Rank 8 for White, rank 1 for Black: no pawn square on the board.
      {"Ke8 pd7 pf7", true, "e8", 0},
      {"Ke8 nd6", true, "e8", 1},
      {"Ke8 kd7", true, "e8", 1},
      {"Ke8 ra8", true, "e8", 1},
      {"ke1 Pd2 Pf2", false, "e1", 0},
      {"ke1 Nf3", false, "e1", 1},
      // Knights from a corner.
      {"Ka1 nb3", true, "a1", 1},
      {"Ka1 nc2", true, "a1", 1},
      {"Ka1 nc3", true, "a1", 0},
      {"Ka1 nb2", true, "a1", 0},
      {"Ka1 na3", true, "a1", 0},
      {"Kh8 nf7", true, "h8", 1},
      {"Kh8 ng6", true, "h8", 1},
      {"Kh8 nf6", true, "h8", 0},
      // Lines.
      {"Ke1 re8", true, "e1", 1},
      {"Ke1 re8 Ne4", true, "e1", 0},
      {"Ke1 re8 pe4", true, "e1", 0},
      {"Ke1 re8 ne7", true, "e1", 0},
      {"Ke1 re8 be2", true, "e1", 0},
      {"Ke1 be8", true, "e1", 0},
      {"Ke1 qe8", true, "e1", 1},
      {"Ke1 ra1", true, "e1", 1},
      {"Ke1 rh1", true, "e1", 1},
      // Diagonals and king steps.
      {"Ke1 qd2", true, "e1", 1},
      {"Ke1 kd2", true, "e1", 1},
      {"Ke1 ke3", true, "e1", 0},
      {"Ke1 qh4", true, "e1", 1},
      {"Ke1 qh4 Pf2", true, "e1", 0},
      {"Ke1 qh4 Pg3", true, "e1", 0},
      {"Ke1 qh4 pf2", true, "e1", 1},  // the pawn itself attacks
      {"Ke1 qh4 pg3", true, "e1", 0},
      {"Ke1 ba5", true, "e1", 1},
      {"Ke1 ra5", true, "e1", 0},
      {"Ke1 bh4 kg3", true, "e1", 0},  // a king ends the ray without counting
      // Neighbouring indices on different files are not neighbouring squares.
      {"Ka8 rb1", true, "a8", 0},
      {"Kh1 rg8", true, "h1", 0},
      {"Ka8 pb1", true, "a8", 0},
      {"Kh1 ng7", true, "h1", 0},
      // Any square may be tested; what stands on it does not matter.
      {"rd8", true, "d4", 1},
      {"Qd4 rd8", true, "d4", 1},
      {"qd4 rd8", true, "d4", 1},
      {"Rd8", false, "d4", 1},
      {"Rd8", true, "d4", 0},
  };
  for (const SquareCase& k : cases) {
    setup(tab, k.pieces);
    XM = 1;
    (k.white_member ? verifica_xequemateb : verifica_xequematep)(sq(k.square) / 8,
                                                                   sq(k.square) % 8);
    EXPECT_EQ(XM, k.want) << k.pieces << " test " << k.square;
  }

  // A byte that is no piece code ends a ray and counts for nothing.
  setup(tab, "Ke1 re8");
  tab[sq("e5")] = 1;
  verifica_xequemateb(4, 0);
  EXPECT_EQ(XM, 0);
}

TEST_F(KingSquare, TheBoardIsOnlyRead) {
  setup(tab, "Ke1 qh4 pd2 nf3 kh8");
  signed char before[64];
  std::memcpy(before, tab, 64);
  verifica_xequemateb(4, 0);
  EXPECT_EQ(XM, 1);
  EXPECT_BOARD(tab, before);
}

using SquareMember = void (*)(int, int);
const SquareMember kWhiteMembers[kPlies + 1] = {
    verifica_xequemateb,    verifica_xequematebd1,  verifica_xequematebd2,
    verifica_xequematebd3,  verifica_xequematebd4,  verifica_xequematebd5,
    verifica_xequematebd6,  verifica_xequematebd7,  verifica_xequematebd8,
    verifica_xequematebd9,  verifica_xequematebd10, verifica_xequematebd11,
    verifica_xequematebd12, verifica_xequematebd13};
const SquareMember kBlackMembers[kPlies + 1] = {
    verifica_xequematep,    verifica_xequematepd1,  verifica_xequematepd2,
    verifica_xequematepd3,  verifica_xequematepd4,  verifica_xequematepd5,
    verifica_xequematepd6,  verifica_xequematepd7,  verifica_xequematepd8,
    verifica_xequematepd9,  verifica_xequematepd10, verifica_xequematepd11,
    verifica_xequematepd12, verifica_xequematepd13};

TEST_F(KingSquare, EachMemberReadsItsOwnBoard) {
  for (int attacked_board = 0; attacked_board <= kPlies; ++attacked_board) {
    for (int n = 0; n <= kPlies; ++n) setup(board_of(n), "Ke1 ke8");
    // Only this board has attackers of both kings' squares.
    setup(board_of(attacked_board), "Ke1 ke8 rd5 Rc6");
    tab2[sq("d1")] = -kTorre;  // the trial board is never read
    for (int n = 0; n <= kPlies; ++n) {
      kWhiteMembers[n](3, 0);
      EXPECT_EQ(XM, n == attacked_board ? 1 : 0) << "White member " << n;
      kBlackMembers[n](2, 7);
      EXPECT_EQ(XM, n == attacked_board ? 1 : 0) << "Black member " << n;
    }
  }
}

TEST_F(KingSquare, SecondCallGivesTheSameAnswerAndClearsAnEarlierOne) {
  setup(tabd[5], "Ke1 Rh1 Ra1 ke8 pd2");
  verifica_xequematebd5(4, 0);
  EXPECT_EQ(XM, 1);
  tabd[5][sq("d2")] = 0;
  verifica_xequematebd5(4, 0);
  EXPECT_EQ(XM, 0);
  verifica_xequematebd5(4, 0);
  EXPECT_EQ(XM, 0);
}

// The attack rules walked step by step with bounds tests: the reference for
// the engine's table-driven test.
template <int S>
bool attacked_by_walking(const signed char* bd, int f, int r) {
  auto holds = [bd](int ff, int rr, int code) {
    return ff >= 0 && ff < 8 && rr >= 0 && rr < 8 && bd[ff * 8 + rr] == code;
  };
  if (holds(f - 1, r - S, S * kPeao) || holds(f + 1, r - S, S * kPeao)) return true;
  for (const rules::Step& s : rules::kKnightSteps)
    if (holds(f + s.df, r + s.dr, S * kCavalo)) return true;
  for (const rules::Step& s : rules::kKingSteps)
    if (holds(f + s.df, r + s.dr, S * kRei)) return true;
  for (int d = 0; d < 8; ++d) {
    const rules::Step s = d < 4 ? rules::kDiagonals[d] : rules::kLines[d - 4];
    for (int ff = f + s.df, rr = r + s.dr; ff >= 0 && ff < 8 && rr >= 0 && rr < 8; ff += s.df, rr += s.dr) {
      const int code = bd[ff * 8 + rr];
      if (code == 0) continue;
      if (code == S * kDama || code == S * (d < 4 ? kBispo : kTorre)) return true;
      break;
    }
  }
  return false;
}

TEST_F(KingSquare, RandomBoardsAgreeWithTheStepByStepWalk) {
  std::mt19937 rng(117);
  signed char bd[64];
  for (int n = 0; n < 5000; ++n) {
    fixture::random_board(bd, rng);
    for (int s = 0; s < 64; ++s) {
      ASSERT_EQ(rules::attacked<1>(bd, s / 8, s % 8), attacked_by_walking<1>(bd, s / 8, s % 8)) << n << " " << s;
      ASSERT_EQ(rules::attacked<-1>(bd, s / 8, s % 8), attacked_by_walking<-1>(bd, s / 8, s % 8)) << n << " " << s;
    }
  }
}

}  // namespace
}  // namespace engine16
