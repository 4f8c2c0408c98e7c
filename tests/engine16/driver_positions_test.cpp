// Position set-up: the position reset, the move-list replay with the game
// history, the FEN reader, and FEN lines that cannot stand.
#include <algorithm>
#include <cstring>
#include <string>

#include "plies/ply1.hpp"
#include "root/root_analysers.hpp"
#include "uci_fixture.hpp"

namespace engine16 {
namespace {

using uci_fixture::setup;
using uci_fixture::sq;

// A history entry counts as empty when all 64 of its squares hold 1, the value every unused entry
// of tabr1 must keep.
bool history_empty(int entry) {
  return std::all_of(tabr1[entry], tabr1[entry] + 64, [](signed char x) { return x == 1; });
}

// Compares the 64 squares byte by byte.
bool same_board(const signed char* x, const signed char* y) { return std::memcmp(x, y, 64) == 0; }

// The start position with the moves (as "e2e4") played by hand.
void board_after(signed char* board, std::initializer_list<const char*> moves) {
  // Moves the piece as it stands, with no rook move for castling, no promotion and no en passant
  // removal, so only plain moves may be given.
  fixture::start_position(board);
  for (const char* m : moves) {
    // Each move splits into two squares of two characters, "e2" then "e4".
    const int from = sq(std::string_view(m, 2)), to = sq(std::string_view(m + 2, 2));
    board[to] = board[from];
    board[from] = 0;
  }
}

class MoveListReplay : public testing::Test {
 protected:
  // The command goes into the shared input line in, which setup_move_list reads. The tests below
  // expect true after an even number of moves, with White to move, and false after an odd number.
  bool replay(const std::string& moves) {
    in = "position startpos moves " + moves;
    return setup_move_list();
  }
};

TEST_F(MoveListReplay, TwoMovesStoreTwoBoardsAndTheEnginePlaysWhite) {
  EXPECT_TRUE(replay("e2e4 e7e5"));
  // nb counts the moves played. tabr1 keeps the board after each move from index 0 on, and tab
  // holds the board after the last move.
  EXPECT_EQ(nb, 2);
  signed char expected[64];
  board_after(expected, {"e2e4"});
  EXPECT_TRUE(same_board(tabr1[0], expected));
  board_after(expected, {"e2e4", "e7e5"});
  EXPECT_TRUE(same_board(tabr1[1], expected));
  EXPECT_TRUE(same_board(tab, expected));
  for (int k = 2; k < kHistory; ++k) ASSERT_TRUE(history_empty(k)) << k;
  EXPECT_EQ(peca, 0);
  // a, b, c and d hold the last move as from-file, from-rank, to-file and to-rank, counted from 0:
  // e7e5 gives 4, 6, 4, 4.
  EXPECT_EQ((std::array<int, 4>{a, b, c, d}), (std::array<int, 4>{4, 6, 4, 4}));
  EXPECT_EQ(pbe, 0);  // cleared by Black's move
  // ppe stays raised after Black's double step on the e-file.
  EXPECT_EQ(ppe, 1);
  EXPECT_EQ(joga_c_ob, 1);
}

TEST_F(MoveListReplay, CaptureAndOddCount) {
  EXPECT_FALSE(replay("e2e4 d7d5 e4d5"));
  EXPECT_EQ(nb, 3);
  // peca holds the code of the piece taken by the last move, -10 for the Black pawn, and the White
  // pawn now stands on d5 as 10.
  EXPECT_EQ(peca, -10);
  EXPECT_EQ(tab[sq("d5")], 10);
}

TEST_F(MoveListReplay, CastlingMovesTheRook) {
  replay("e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1");
  EXPECT_EQ(tab[sq("g1")], kRei);
  EXPECT_EQ(tab[sq("f1")], kTorre);
  EXPECT_EQ(tab[sq("h1")], 0);
  // After e1g1 the White king flag R_b_jm is raised, while Black's R_p_jm stays 0 because its king
  // has not moved.
  EXPECT_EQ(R_b_jm, 1);
  EXPECT_EQ(R_p_jm, 0);
}

TEST_F(MoveListReplay, PromotionLetterMovesTheCursorsBySixAndTheListGoesOn) {
  const std::string moves = "a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 b8c6 b7a8q g8f6";
  // A lowercase q is read as a promotion letter and the list goes on to g8f6, so ten moves are
  // played.
  EXPECT_TRUE(replay(moves));
  EXPECT_EQ(nb, 10);
  EXPECT_EQ(tab[sq("a8")], kDama);
  EXPECT_EQ(tab[sq("f6")], -kCavalo);
  // 24 is the length of "position startpos moves ".
  EXPECT_EQ(r, 24 + static_cast<int>(moves.size()) + 1 + 3);  // past the last move and its blank
  EXPECT_EQ(PRe, '0');

  // The same list ending in b7a8n stops after nine moves, with Black to move and a White knight on
  // a8.
  EXPECT_FALSE(replay("a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 b8c6 b7a8n"));
  EXPECT_EQ(nb, 9);
  EXPECT_EQ(tab[sq("a8")], kCavalo);
}

TEST_F(MoveListReplay, AnUnknownLetterAfterAMoveEndsTheList) {
  // An uppercase letter: the move is played as it stands (the pawn becomes a
  // queen, as every pawn reaching the last rank without a letter) and ends it.
  replay("a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 b8c6 b7a8Q g8f6");
  EXPECT_EQ(nb, 9);
  EXPECT_EQ(tab[sq("a8")], kDama);
  EXPECT_EQ(tab[sq("g8")], -kCavalo);
  // A letter after e7e5 that is not a promotion letter ends the list there, so g1f3 is never
  // played.
  replay("e2e4 e7e5x g1f3");
  EXPECT_EQ(nb, 2);
  EXPECT_EQ(tab[sq("g1")], kCavalo);
  // A second letter after q also ends the list after e7e5.
  replay("e2e4 e7e5qq g1f3");
  EXPECT_EQ(nb, 2);
}

TEST_F(MoveListReplay, PawnReachingTheLastRankWithoutALetterBecomesAQueen) {
  // Unlike the uppercase letter, no letter at all lets the list go on to g8f6.
  replay("a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 b8c6 b7a8 g8f6");
  EXPECT_EQ(nb, 10);
  EXPECT_EQ(tab[sq("a8")], kDama);
}

TEST_F(MoveListReplay, ABadCharacterKeepsThePreviousCoordinate) {
  // The bad file letter leaves the from-file at e, the file last read, so the move is read as
  // e7e5.
  replay("e2e4 x7e5");
  EXPECT_EQ(nb, 2);
  EXPECT_EQ(tab[sq("e5")], -kPeao);
  EXPECT_EQ(tab[sq("e7")], 0);
}

TEST_F(MoveListReplay, MovesEndWithinTheLine) {
  // A trailing blank, a truncated last move, doubled trailing blanks: the list
  // ends at the last complete move and the side to move follows it.
  for (const std::string moves : {"e2e4 e7e5 ", "e2e4 e7e5 g1f", "e2e4 e7e5 g", "e2e4 e7e5  "}) {
    EXPECT_TRUE(replay(moves)) << moves;
    EXPECT_EQ(nb, 2) << moves;
    EXPECT_TRUE(history_empty(2)) << moves;
    EXPECT_EQ(tab[sq("g1")], kCavalo) << moves;
  }
  // A single move leaves Black to move, and so do three complete moves.
  EXPECT_FALSE(replay("e2e4 "));
  EXPECT_EQ(nb, 1);
  EXPECT_FALSE(replay("e2e4 e7e5 g1f3"));
  EXPECT_EQ(nb, 3);
}

TEST_F(MoveListReplay, LongGamesAreReplayedWholeAndTheHistoryKeepsAThousandBoards) {
  std::string moves;
  // Each group of four knight moves returns to the start position, so 1200 moves end where they
  // began.
  for (int k = 0; k < 300; ++k) moves += "g1f3 g8f6 f3g1 f6g8 ";
  moves.pop_back();
  EXPECT_TRUE(replay(moves));
  EXPECT_EQ(nb, 1200);
  signed char start[64];
  fixture::start_position(start);
  EXPECT_TRUE(same_board(tab, start));
  // Move 1000 ends a group, so entry 999 holds the start position. Entry 996 holds the board after
  // move 997, the first move of its group, which is the same as the board after g1f3. nb still
  // counts all 1200 moves.
  EXPECT_TRUE(same_board(tabr1[999], start));  // after move 1000
  board_after(start, {"g1f3"});
  EXPECT_TRUE(same_board(tabr1[0], start));
  EXPECT_TRUE(same_board(tabr1[996], start));
}

TEST_F(MoveListReplay, TheResetStartsEveryPositionAfresh) {
  E = 55.0f;
  alfa0 = 3.0f;
  aab = bbb = ccb = ddb = 2;
  aa1v = 5;
  // Every stored cut move of every ply, through its traditional names and
  // through the arrays.
  aa1 = 4;
  aa2 = bb2 = 1;
  aa7g = 3;
  dd13g = 6;
  // Every ply from 1 to kPlies gets values other than the reset ones, so a ply the reset missed
  // fails below.
  for (int n = 1; n <= kPlies; ++n) stored_quiet[n].set(n % 8, 1, 2, 3), stored_capture[n].cc = 7;
  curr = 9;
  FULL4 = 1;
  SAIR_PROGRAMA = 1;
  PRs = 'q';
  joga_c_b = joga_c_p = 1;
  replay("e2e4 e7e5");
  // The reset puts E at -10000000 and alfa0 at -16500, whatever they held before.
  EXPECT_EQ(E, -10000000.0f);
  EXPECT_EQ(EP, 0.0f);
  EXPECT_EQ(alfa0, -16500.0f);
  // aab, bbb, ccb and ddb each go back to -1, giving -4.
  EXPECT_EQ(aab + bbb + ccb + ddb, -4);
  EXPECT_EQ(aa1v, -1);
  for (int n = 1; n <= kPlies; ++n) {
    EXPECT_TRUE(stored_quiet[n].none() && stored_quiet[n].is(-1, -1, -1, -1)) << n;
    EXPECT_TRUE(stored_capture[n].is(-1, -1, -1, -1)) << n;
  }
  // Each of the six names reads -1 after the reset. cc5g is not set above but is counted too.
  EXPECT_EQ(aa1 + aa2 + bb2 + aa7g + dd13g + cc5g, -6);
  EXPECT_EQ(curr, 0);
  EXPECT_EQ(FULL4, 0);
  EXPECT_EQ(SAIR_PROGRAMA, 0);
  EXPECT_EQ(PRs, '0');
  EXPECT_EQ(joga_c_b + joga_c_p, 0);
  // inicio is restarted from the same clock, so it cannot be later than the time read here.
  EXPECT_LE(inicio, clock_ms());
}

// ---------------------------------------------------------------------------

class FenReader : public testing::Test {
 protected:
  // The FEN goes into in after "position fen ". setup_fen returns false for a line it rejects and
  // writes the side to move into white.
  bool read(const std::string& fen, bool& white) {
    in = "position fen " + fen;
    return setup_fen(white);
  }
  bool white_to_move(const std::string& fen) {
    // Fails the test if the line is rejected, then returns the side to move.
    bool white = false;
    EXPECT_TRUE(read(fen, white)) << fen;
    return white;
  }
  int castling_flags() {
    // Packs the six castling flags, from White's king at bit 5 down to Black's a-rook at bit 0. A
    // raised flag means the right is gone, so KQkq gives 0 and "-" gives 0b111111.
    return R_b_jm << 5 | T_b_h_jm << 4 | T_b_a_jm << 3 | R_p_jm << 2 | T_p_h_jm << 1 | T_p_a_jm;
  }
  int en_passant_flags() {
    int bits = 0;
    // White's double-step files land in bits 0 to 7 and Black's in bits 8 to 15, so Black's d-file
    // gives 1 << 11.
    for (int f = 0; f < 8; ++f) bits |= tab_flags.dbl_b[f] << f | tab_flags.dbl_p[f] << (8 + f);
    return bits;
  }
};

const std::string kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

TEST_F(FenReader, StartPosition) {
  joga_c_fen = 0;
  EXPECT_TRUE(white_to_move(kStartFen + " w KQkq - 0 1"));
  signed char start[64];
  fixture::start_position(start);
  EXPECT_TRUE(same_board(tab, start));
  EXPECT_EQ(castling_flags(), 0);
  EXPECT_EQ(en_passant_flags(), 0);
  // After a FEN, joga_com_b is 1 with White to move, nb is 1, no move has been stored and
  // joga_c_fen is raised.
  EXPECT_EQ(joga_com_b, 1);
  EXPECT_EQ(MOVESfen, 0);
  EXPECT_EQ(nb, 1);
  EXPECT_EQ(joga_c_fen, 1);
  EXPECT_TRUE(history_empty(0));
  // The counters are not read.
  EXPECT_TRUE(white_to_move(kStartFen + " w KQkq - 12 57"));
  EXPECT_TRUE(same_board(tab, start));
}

TEST_F(FenReader, CastlingLettersNeedKingAndRookAtHome) {
  white_to_move(kStartFen + " w Kq - 0 1");
  // K clears White's king and h-rook flags, and q clears Black's king and a-rook flags.
  EXPECT_EQ(castling_flags(), 0b001010);  // T_b_a_jm and T_p_h_jm stay 1
  white_to_move(kStartFen + " w - - 0 1");
  EXPECT_EQ(castling_flags(), 0b111111);
  white_to_move(kStartFen + " w kq - 0 1");
  EXPECT_EQ(castling_flags(), 0b111000);
  // The castling letters are accepted in any order.
  white_to_move(kStartFen + " w qKkQ - 0 1");
  EXPECT_EQ(castling_flags(), 0);
  // No rook on h1; the White king on f1 and no Black rooks; White's rights only.
  white_to_move("r3k2r/8/8/8/8/8/8/R3K3 w KQkq - 0 1");
  // With no rook on h1, K sets nothing, while Q still clears White's king and a-rook flags. The
  // Black letters find the king and both rooks at home.
  EXPECT_EQ(castling_flags(), 0b010000);
  white_to_move("4k3/8/8/8/8/8/8/R4K1R w KQkq - 0 1");
  EXPECT_EQ(castling_flags(), 0b111111);
  white_to_move("4k3/8/8/8/8/8/8/R3K2R b KQkq - 0 1");
  EXPECT_EQ(castling_flags(), 0b000111);
}

TEST_F(FenReader, EnPassantOnlyAfterADoubleStep) {
  // e3 with Black to move sets White's e-file flag and leaves Black to move, so the side returned
  // is false.
  EXPECT_FALSE(white_to_move("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"));
  EXPECT_EQ(en_passant_flags(), 1 << 4);  // pbe
  white_to_move("rnbqkbnr/ppp1pppp/8/3p4/8/8/PPPPPPPP/RNBQKBNR w KQkq d6 0 2");
  EXPECT_EQ(en_passant_flags(), 1 << (8 + 3));  // ppd
  // No pawn beyond the square, a square not empty, or the wrong side to move.
  for (const char* fen : {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq e3 0 1",
                          "rnbqkbnr/pppppppp/8/8/4P3/4N3/PPPP1PPP/RNBQKB1R b KQkq e3 0 1",
                          "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e3 0 1",
                          "rnbqkbnr/ppp1pppp/8/3p4/8/8/PPPPPPPP/RNBQKBNR w KQkq d3 0 2",
                          "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq i3 0 1",
                          "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e"}) {
    // Each of these lines is accepted but sets no flag. The last one ends inside the en passant
    // field.
    white_to_move(fen);
    EXPECT_EQ(en_passant_flags(), 0) << fen;
  }
}

TEST_F(FenReader, MovesSwitchTheSideOncePerMove) {
  // One move after a FEN with White to move leaves Black to move. nb counts only the moves from
  // the list, and MOVESfen is raised.
  EXPECT_FALSE(white_to_move(kStartFen + " w KQkq - 0 1 moves e2e4"));
  EXPECT_EQ(nb, 1);
  EXPECT_EQ(MOVESfen, 1);
  signed char expected[64];
  board_after(expected, {"e2e4"});
  EXPECT_TRUE(same_board(tabr1[0], expected));
  EXPECT_TRUE(history_empty(1));
  EXPECT_TRUE(white_to_move(kStartFen + " w KQkq - 0 1 moves e2e4 e7e5"));
  EXPECT_EQ(nb, 2);
  // With Black to move in the FEN, one move gives White to move, and two give Black again.
  EXPECT_TRUE(white_to_move("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1 moves e7e5"));
  EXPECT_FALSE(white_to_move("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1 moves e7e5 g1f3"));
  // The word is found without the counters as well.
  EXPECT_FALSE(white_to_move(kStartFen + " w KQkq - moves e2e4"));
  EXPECT_EQ(MOVESfen, 1);
}

TEST_F(FenReader, AnEmptyMoveListLeavesTheSideOfTheFen) {
  // Neither an empty moves word nor a truncated move plays anything, so the side, nb and the
  // history stay as the FEN set them.
  for (const char* tail : {" moves", " moves ", " moves e2e", " mo"}) {
    EXPECT_TRUE(white_to_move(kStartFen + " w KQkq - 0 1" + tail)) << tail;
    EXPECT_EQ(MOVESfen, 0) << tail;
    EXPECT_EQ(nb, 1) << tail;
    EXPECT_TRUE(history_empty(0)) << tail;
  }
}

TEST_F(FenReader, PromotionLetterAndItsCursors) {
  EXPECT_TRUE(white_to_move("4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8n e8d7"));
  EXPECT_EQ(tab[sq("a8")], kCavalo);
  EXPECT_EQ(tab[sq("d7")], -kRei);
  EXPECT_EQ(nb, 2);
  // With no letter the pawn becomes a queen, as in the startpos move list.
  EXPECT_FALSE(white_to_move("4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8"));
  EXPECT_EQ(tab[sq("a8")], kDama);
  // A Black promotion gives the negated piece code.
  EXPECT_TRUE(white_to_move("4k3/8/8/8/8/8/p7/4K3 b - - 0 1 moves a2a1r"));
  EXPECT_EQ(tab[sq("a1")], -kTorre);
}

TEST_F(FenReader, SideLetterOtherThanWOrBKeepsTheLastSide) {
  joga_com_b = 0;
  bool white = true;
  // With the side letter x, the side stays as joga_com_b had it, which is Black here.
  EXPECT_TRUE(read(kStartFen + " x KQkq - 0 1", white));
  EXPECT_FALSE(white);
  joga_com_b = 1;
  EXPECT_TRUE(read(kStartFen, white) == false);  // no blank after the board field
}

struct BadFen {
  std::string fen;
  // Long lines are cut, so that the test's name stays short.
  friend void PrintTo(const BadFen& f, std::ostream* os) {
    // Lines of up to 60 characters print whole. Longer ones show their first 20 characters and
    // their length, as with the 100000-character line.
    if (f.fen.size() <= 60) *os << '"' << f.fen << '"';
    else *os << '"' << f.fen.substr(0, 20) << "...\" (" << f.fen.size() << " characters)";
  }
};

// Runs IsIgnoredAsAWholeLine once for each bad line, using FenReader's read.
class FenCannotStand : public FenReader, public testing::WithParamInterface<BadFen> {};

TEST_P(FenCannotStand, IsIgnoredAsAWholeLine) {
  signed char before[64];
  // A changed e4 square and set values of nb, E, joga_c_fen and R_b_jm show whether any part of a
  // rejected line was written.
  fixture::start_position(tab);
  tab[sq("e4")] = 33;
  std::memcpy(before, tab, 64);
  nb = 17;
  E = 42.0f;
  joga_c_fen = 0;
  R_b_jm = 1;
  bool white = true;
  // The reader must return false and leave every one of these values as it was.
  EXPECT_FALSE(read(GetParam().fen, white));
  EXPECT_TRUE(same_board(tab, before));
  EXPECT_EQ(nb, 17);
  EXPECT_EQ(E, 42.0f);
  EXPECT_EQ(joga_c_fen, 0);
  EXPECT_EQ(R_b_jm, 1);
}

// The last two lines are an empty line and a single field of 100000 eights with no slash or blank.
INSTANTIATE_TEST_SUITE_P(
    Lines, FenCannotStand,
    testing::Values(BadFen{"rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},     // 7 squares
                    BadFen{"rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},     // 9 is no digit
                    BadFen{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPPP/RNBQKBNR w KQkq - 0 1"},    // 9 squares
                    BadFen{"rnbqkbnr/pppppppp/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},       // 7 ranks
                    BadFen{"rnbqkbnr/pppppppp/8/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},   // 9 ranks
                    BadFen{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1"},     // unknown letter
                    BadFen{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1BNR w KQkq - 0 1"},     // no White king
                    BadFen{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNK w KQkq - 0 1"},     // two White kings
                    BadFen{"rnbq1bnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},     // no Black king
                    BadFen{"8/8/8/8/8/8/8/8 w - - 0 1"},                                    // empty board
                    BadFen{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ"},                      // line ends
                    BadFen{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR"},                  // no blank
                    BadFen{"rnbqkbnr pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},     // blank in rank 8
                    BadFen{""}, BadFen{std::string(100000, '8')}));

}  // namespace
}  // namespace engine16
