// King and check tests on the trial board, attacked-square tests on the game
// board and the ply boards, castling path tests.
#include <random>

#include "board_fixture.hpp"
#include "chess.hpp"

namespace engine11 {
namespace {

using namespace engine11::testing;

// Each case is placed on tab2, the trial board. verifica_rei_b and verifica_xeque_p must both
// report the White king attacked, and the Black pair the Black king. The cases show pawns hit only
// diagonally towards the king: b2 on a1, e5 on d4 and c3 on d4 count, while a2, d5, e3 and c5 do
// not. Sliders stop at the first piece, bishops do not use lines and rooks do not use diagonals.
TEST(KingTests, SquareAttackRule) {
  struct Case {
    const char* what;
    std::initializer_list<Placement> board;
    int white_king_attacked;  // verifica_rei_b / verifica_xeque_p
    int black_king_attacked;  // verifica_rei_p / verifica_xeque_b
  };
  const Case cases[] = {
      {"knight b3 on a1", {{"a1", kRei}, {"b3", -kCavalo}, {"h8", -kRei}}, 1, 0},
      {"pawn b2 on a1", {{"a1", kRei}, {"b2", -kPeao}, {"h8", -kRei}}, 1, 0},
      {"pawn a2 ahead of a1", {{"a1", kRei}, {"a2", -kPeao}, {"h8", -kRei}}, 0, 0},
      {"pawn d5 straight ahead", {{"d4", kRei}, {"d5", -kPeao}, {"h8", -kRei}}, 0, 0},
      {"pawn e3 behind", {{"d4", kRei}, {"e3", -kPeao}, {"h8", -kRei}}, 0, 0},
      {"pawn e5 diagonal", {{"d4", kRei}, {"e5", -kPeao}, {"h8", -kRei}}, 1, 0},
      {"White pawn c3 on Black king d4", {{"d4", -kRei}, {"c3", kPeao}, {"h1", kRei}}, 0, 1},
      {"White pawn c5 behind Black king", {{"d4", -kRei}, {"c5", kPeao}, {"h1", kRei}}, 0, 0},
      {"rook d8 open file", {{"d4", kRei}, {"d8", -kTorre}, {"h8", -kRei}}, 1, 0},
      {"rook d8, knight d6 blocks", {{"d4", kRei}, {"d8", -kTorre}, {"d6", -kCavalo}, {"h8", -kRei}}, 0, 0},
      {"queen h8 diagonal", {{"d4", kRei}, {"h8", -kDama}, {"a8", -kRei}}, 1, 0},
      {"queen h8, pawn f6 blocks", {{"d4", kRei}, {"h8", -kDama}, {"f6", -kPeao}, {"a8", -kRei}}, 0, 0},
      {"bishop on a line", {{"d4", kRei}, {"d8", -kBispo}, {"h8", -kRei}}, 0, 0},
      {"rook on a diagonal", {{"d4", kRei}, {"g7", -kTorre}, {"h1", -kRei}}, 0, 0},
      {"kings side by side", {{"d4", kRei}, {"e5", -kRei}}, 1, 1},
      {"no White king", {{"e5", -kRei}, {"e1", -kTorre}}, 0, 0},
      {"two White kings", {{"a1", kRei}, {"h1", kRei}, {"h8", -kTorre}, {"a8", -kRei}}, 1, 0},
      {"queen e4 checks e1", {{"e1", kRei}, {"e8", -kRei}, {"e4", -kDama}}, 1, 0},
  };
  // Each call overwrites Y or XEQUE, so each result is checked before the next call.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    set_board(tab2, k.board);
    verifica_rei_b();
    EXPECT_EQ(Y, k.white_king_attacked);
    verifica_xeque_p();
    EXPECT_EQ(XEQUE, k.white_king_attacked);
    verifica_rei_p();
    EXPECT_EQ(Y, k.black_king_attacked);
    verifica_xeque_b();
    EXPECT_EQ(XEQUE, k.black_king_attacked);
  }
}

// verifica_xequemateb and verifica_xequematep answer for square (f, r) on tab, one for Black
// attacking and one for White. The cases show the occupant of the square itself does not matter:
// f1 empty or holding a White knight both give 1.
TEST(AttackedSquare, RootAndPlyBoardsEachReadOnlyTheirOwnBoard) {
  struct Case {
    const char* what;
    std::initializer_list<Placement> board;
    const char* square;
    int by_black;  // verifica_xequemateb*
    int by_white;  // verifica_xequematep*
  };
  const Case cases[] = {
      {"rook e8 on e1", {{"e1", kRei}, {"e8", -kTorre}}, "e1", 1, 0},
      {"rook e8, own pawn e2", {{"e1", kRei}, {"e8", -kTorre}, {"e2", kPeao}}, "e1", 0, 0},
      {"pawn d2 on e1", {{"e1", kRei}, {"d2", -kPeao}}, "e1", 1, 0},
      {"pawn f2 on e1", {{"e1", kRei}, {"f2", -kPeao}}, "e1", 1, 0},
      {"pawn e2 on e1", {{"e1", kRei}, {"e2", -kPeao}}, "e1", 0, 0},
      {"White pawn d7 on e8", {{"e8", -kRei}, {"d7", kPeao}}, "e8", 0, 1},
      {"White knight f6 on e8", {{"e8", -kRei}, {"f6", kCavalo}}, "e8", 0, 1},
      {"White knight e6 on e8", {{"e8", -kRei}, {"e6", kCavalo}}, "e8", 0, 0},
      {"White king g7 on h8", {{"h8", -kRei}, {"g7", kRei}}, "h8", 0, 1},
      {"empty f1, bishop a6", {{"a6", -kBispo}}, "f1", 1, 0},
      {"White piece on f1, bishop a6", {{"a6", -kBispo}, {"f1", kCavalo}}, "f1", 1, 0},
      {"bishop a4 on e8", {{"e8", -kRei}, {"a4", kBispo}}, "e8", 0, 1},
      {"bishop a4, piece on c6", {{"e8", -kRei}, {"a4", kBispo}, {"c6", -kPeao}}, "e8", 0, 0},
      {"own bishop blocks the e-file", {{"e1", kRei}, {"e8", -kTorre}, {"e4", kBispo}}, "e1", 0, 0},
      {"White queen e4: e8 attacked, e1 not", {{"e1", kRei}, {"e8", -kRei}, {"e4", kDama}}, "e8", 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // file_of and rank_of are 0-based: "e1" gives f = 4, r = 0.
    const int f = file_of(k.square), r = rank_of(k.square);
    set_board(tab, k.board);
    verifica_xequemateb(f, r);
    EXPECT_EQ(XM, k.by_black);
    verifica_xequematep(f, r);
    EXPECT_EQ(XM, k.by_white);
    // The same position on a ply board gives the same answer, whatever the
    // other boards hold.
    for (int n = 1; n <= kPlies; ++n) set_board(tabd[n], {});
    set_board(tabd5, k.board);
    set_board(tab, {});
    verifica_xequematebd5(f, r);
    EXPECT_EQ(XM, k.by_black);
    verifica_xequematepd5(f, r);
    EXPECT_EQ(XM, k.by_white);
    verifica_xequematebd4(f, r);
    EXPECT_EQ(XM, 0);
    // tabd13 now holds the position as well, and its functions must agree with the root answers.
    set_board(tabd13, k.board);
    verifica_xequematepd13(f, r);
    EXPECT_EQ(XM, k.by_white);
    verifica_xequematebd13(f, r);
    EXPECT_EQ(XM, k.by_black);
  }
}

// The square-attack rule against the tests' own move generator, on every
// square of positions from random games, for both attacking colours.
TEST(AttackedSquare, AgreesWithAnIndependentGenerator) {
  // The generator's piece index 1 to 6 maps to the engine's codes, and index 0 to an empty square.
  // A negative piece keeps its sign.
  constexpr int kCodes[7] = {0, kPeao, kCavalo, kBispo, kTorre, kDama, kRei};
  // A fixed seed makes the 40 random games the same on every run.
  std::mt19937 rng(2024);
  int attacked_squares = 0;
  for (int game = 0; game < 40; ++game) {
    testsupport::Position pos;
    // Each game lasts 0 to 119 random legal plies. It stops early at mate or stalemate.
    const int plies = static_cast<int>(rng() % 120);
    for (int i = 0; i < plies; ++i) {
      const std::vector<testsupport::Move> legal = pos.legal_moves();
      if (legal.empty()) break;
      pos.play(legal[rng() % legal.size()]);
    }
    const testsupport::Board& board = pos.board();
    for (int s = 0; s < 64; ++s) {  // a1 = 0, b1 = 1, ..., h8 = 63
      const int piece = board.squares[s];
      // tab is written at file * 8 + rank: s = 12 (e2) goes to 4 * 8 + 1 = 33.
      tab[(s % 8) * 8 + s / 8] = static_cast<signed char>(piece < 0 ? -kCodes[-piece] : kCodes[piece]);
    }
    for (int s = 0; s < 64; ++s) {
      const int f = s % 8, r = s / 8;
      verifica_xequemateb(f, r);
      EXPECT_EQ(XM != 0, testsupport::square_attacked(board, s, testsupport::Black)) << pos.fen() << " " << s;
      attacked_squares += XM;
      verifica_xequematep(f, r);
      EXPECT_EQ(XM != 0, testsupport::square_attacked(board, s, testsupport::White)) << pos.fen() << " " << s;
    }
  }
  // Only Black-attacked squares are counted. Requiring more than 400 over 40 games keeps the
  // comparison from passing on near-empty boards.
  EXPECT_GT(attacked_squares, 400);
}

// Each case adds pieces to the castling set-up, where both kings are on e and all four rooks are
// on their corners. The root function reads tab, and the ply-7 one reads tabd7. The cases show the
// White queenside test covers c1 and d1 but not b1, the kingside test covers f1 and g1, and an
// attack on the king's own square gives 0.
TEST(CastlingPath, CrossedAndTargetSquares) {
  using Test = void (*)();
  struct Case {
    const char* what;
    std::initializer_list<Placement> extra;
    Test root;
    Test ply7;
    int expected;
  };
  const Case cases[] = {
      {"rook b8 only attacks b1", {{"b8", -kTorre}}, verifica_roque0_b, verifica_roque0d7_b, 0},
      {"bishop h5 attacks d1", {{"h5", -kBispo}}, verifica_roque0_b, verifica_roque0d7_b, 1},
      {"bishop h5, pawn f3", {{"h5", -kBispo}, {"f3", kPeao}}, verifica_roque0_b, verifica_roque0d7_b, 0},
      {"knight e2 attacks c1", {{"e2", -kCavalo}}, verifica_roque0_b, verifica_roque0d7_b, 1},
      {"knight e2 attacks g1", {{"e2", -kCavalo}}, verifica_roque8_b, verifica_roque8d7_b, 1},
      {"rook c8 attacks c1", {{"c8", -kTorre}}, verifica_roque0_b, verifica_roque0d7_b, 1},
      {"rook d8 attacks d1", {{"d8", -kTorre}}, verifica_roque0_b, verifica_roque0d7_b, 1},
      {"rook h8 down the h-file", {{"h8", -kTorre}}, verifica_roque8_b, verifica_roque8d7_b, 0},
      {"bishop a6 attacks f1", {{"a6", -kBispo}}, verifica_roque8_b, verifica_roque8d7_b, 1},
      {"knight h3 attacks g1", {{"h3", -kCavalo}}, verifica_roque8_b, verifica_roque8d7_b, 1},
      {"king in check is not this test's concern", {{"e5", -kTorre}}, verifica_roque8_b,
       verifica_roque8d7_b, 0},
      {"White rook f1 file for Black", {{"f2", kTorre}}, verifica_roque8_p, verifica_roque8d7_p, 1},
      {"White knight e7 attacks c8", {{"e7", kCavalo}}, verifica_roque0_p, verifica_roque0d7_p, 1},
      {"White pawn b7 attacks c8", {{"b7", kPeao}}, verifica_roque0_p, verifica_roque0d7_p, 1},
      {"White rook b1 attacks b8 only", {{"b1", kTorre}}, verifica_roque0_p, verifica_roque0d7_p, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    set_board(tab, {{"e1", kRei}, {"a1", kTorre}, {"h1", kTorre}, {"e8", -kRei}, {"a8", -kTorre},
                    {"h8", -kTorre}});
    // Extra pieces are written over the set-up, so e5 or f2 can hold a piece without clearing
    // anything.
    for (const Placement& p : k.extra) tab[sq(p.square)] = static_cast<signed char>(p.code);
    // tabd7 gets the same 64 squares before the root call, so the ply-7 function sees the same
    // position.
    std::memcpy(tabd7, tab, 64);
    k.root();
    EXPECT_EQ(R, k.expected);
    // The root call's trial board is saved. Then tab is cleared, so the ply-7 call can reproduce
    // it only from tabd7.
    signed char root_result[64];
    std::memcpy(root_result, tab2, 64);
    set_board(tab, {});
    k.ply7();
    EXPECT_EQ(R, k.expected);
    EXPECT_EQ(std::memcmp(root_result, tab2, 64), 0);
  }
}

TEST(CastlingPath, LeavesTheCastledBoardOnTheTrialBoard) {
  set_board(tabd13, {{"e1", kRei}, {"a1", kTorre}, {"h1", kTorre}, {"e8", -kRei}, {"a8", -kTorre},
                     {"h8", -kTorre}, {"d8", -kTorre}});
  verifica_roque0d13_b();  // refused (d1 attacked), castled all the same
  EXPECT_EQ(R, 1);
  // Even with d1 attacked, tab2 holds the castled board: king c1, rook d1, and a1 and e1 empty.
  // The ply board keeps its king on e1.
  EXPECT_EQ(tab2[sq("c1")], kRei);
  EXPECT_EQ(tab2[sq("d1")], kTorre);
  EXPECT_EQ(tab2[sq("a1")], 0);
  EXPECT_EQ(tab2[sq("e1")], 0);
  EXPECT_EQ(tabd13[sq("e1")], kRei);
  verifica_roque8d13_p();
  // Black's kingside path f8 and g8 is free here, and tab2 shows g8 king, f8 rook, and h8 and e8
  // empty.
  EXPECT_EQ(R, 0);
  EXPECT_EQ(tab2[sq("g8")], -kRei);
  EXPECT_EQ(tab2[sq("f8")], -kTorre);
  EXPECT_EQ(tab2[sq("h8")], 0);
  EXPECT_EQ(tab2[sq("e8")], 0);
  EXPECT_EQ(tab2[sq("e1")], kRei);  // the copy is of tabd13, not of the previous trial board
}

}  // namespace
}  // namespace engine11
