// The tests' move generator checked against the published perft counts and
// against hand-made positions for the rules perft cannot see (move text,
// game endings, FEN validation).
#include "chess.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace testsupport {
namespace {

struct PerftCase {
  const char* name;
  const char* fen;
  std::vector<uint64_t> counts;  // depth 1, 2, ...
};

const PerftCase kPerftCases[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {20, 400, 8902, 197281}},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", {48, 2039, 97862}},
    {"position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", {14, 191, 2812, 43238}},
    {"position4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 264, 9467}},
    {"position4_mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", {6, 264, 9467}},
    {"position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1486, 62379}},
    {"position6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", {46, 2079, 89890}},
};

TEST(ChessPerft, PublishedCounts) {
  for (const PerftCase& c : kPerftCases) {
    Position pos;
    ASSERT_TRUE(pos.set_fen(c.fen)) << c.name;
    for (size_t d = 0; d < c.counts.size(); ++d)
      EXPECT_EQ(pos.perft(static_cast<int>(d + 1)), c.counts[d]) << c.name << " depth " << d + 1;
  }
}

TEST(ChessFen, RoundTripsAndKeepsCounters) {
  for (const PerftCase& c : kPerftCases) {
    Position pos;
    ASSERT_TRUE(pos.set_fen(c.fen));
    std::string expected = c.fen;
    if (std::count(expected.begin(), expected.end(), ' ') == 3) expected += " 0 1";
    EXPECT_EQ(pos.fen(), expected);
  }
  Position pos;
  ASSERT_TRUE(pos.play("e2e4"));
  EXPECT_EQ(pos.fen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
  ASSERT_TRUE(pos.play("g8f6"));
  EXPECT_EQ(pos.fen(), "rnbqkb1r/pppppppp/5n2/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 1 2");
  ASSERT_TRUE(pos.play("e1e2"));
  EXPECT_EQ(pos.fen(), "rnbqkb1r/pppppppp/5n2/8/4P3/8/PPPPKPPP/RNBQ1BNR b kq - 2 2");
}

TEST(ChessFen, RejectsInvalidText) {
  const char* bad[] = {
      "",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",                 // fields missing
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0",      // five fields
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1",             // seven ranks
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/8 w KQkq - 0 1",  // nine ranks
      "rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",     // short rank
      "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",   // long rank
      "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",    // digit 9
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1",    // unknown piece
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1BNR w kq - 0 1",      // no white king
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBKKBNR w kq - 0 1",      // two white kings
      "rnbqkbnP/pppppppp/8/8/8/8/PPPPPPP1/RNBQKBNR w KQq - 0 1",     // pawn on the last rank
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",    // side
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkx - 0 1",    // castling letter
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KKkq - 0 1",    // castling twice
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9 0 1",   // en-passant text
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e6 0 1",   // no pawn that just moved
      "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e6 0 1", // wrong rank for the side
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1",    // halfmove clock
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 -1",   // move number
      "4k3/8/8/8/8/8/8/4R2K w - - 0 1",                               // side not to move in check
  };
  for (const char* fen : bad) {
    Position pos;
    const std::string before = pos.fen();
    EXPECT_FALSE(pos.set_fen(fen)) << fen;
    EXPECT_EQ(pos.fen(), before) << "a rejected FEN changed the position: " << fen;
  }
}

TEST(ChessFen, DropsCastlingRightsWithoutKingOrRook) {
  Position pos;
  ASSERT_TRUE(pos.set_fen("r3k3/8/8/8/8/8/8/4K2R w KQkq - 0 1"));
  EXPECT_EQ(pos.fen(), "r3k3/8/8/8/8/8/8/4K2R w Kq - 0 1");
}

TEST(ChessMoveText, ParsesOnlyLegalMoveText) {
  // White: pawn on b7 can promote straight or by capturing a8; king can castle short only.
  Position pos;
  ASSERT_TRUE(pos.set_fen("r3k3/1P6/8/8/8/8/8/R3K2R w KQq - 0 1"));
  struct Case {
    const char* text;
    bool legal;
    bool bare_is_queen;
  } cases[] = {
      {"b7b8q", true, false},  {"b7b8r", true, false}, {"b7b8b", true, false}, {"b7a8n", true, false},
      {"b7b8", false, false},  {"b7b8", true, true},   {"b7b8k", false, false}, {"b7b8Q", false, false},
      {"e1g1", true, false},   {"e1c1", true, false},  {"e1g1q", false, false}, {"a1a2q", false, false},
      {"0000", false, false},  {"e1e3", false, false}, {"e1", false, false},    {"e1g1 ", false, false},
      {"i1i2", false, false},  {"a8a7", false, false}, {"", false, false},      {"b7b8qq", false, false},
  };
  for (const Case& c : cases) EXPECT_EQ(pos.parse_move(c.text, nullptr, c.bare_is_queen), c.legal) << c.text;

  Position bare = pos;
  ASSERT_TRUE(bare.play("b7b8", true));
  EXPECT_EQ(bare.piece_at(square_from_text("b8")), Queen);
  Position under = pos;
  ASSERT_TRUE(under.play("b7a8n"));
  EXPECT_EQ(under.piece_at(square_from_text("a8")), Knight);
  EXPECT_EQ(under.fen(), "N3k3/8/8/8/8/8/8/R3K2R b KQ - 0 1");
  EXPECT_FALSE(pos.play("e1e3"));
  EXPECT_EQ(pos.fen(), "r3k3/1P6/8/8/8/8/8/R3K2R w KQq - 0 1");
}

TEST(ChessMoveText, ListsPromotionsAndCastlingAsUci) {
  Position pos;
  ASSERT_TRUE(pos.set_fen("4k3/P7/8/8/8/8/8/4K2R w K - 0 1"));
  const std::vector<std::string> moves = pos.legal_moves_uci();
  for (const char* m : {"a7a8q", "a7a8r", "a7a8b", "a7a8n", "e1g1", "h1h8"})
    EXPECT_NE(std::find(moves.begin(), moves.end(), m), moves.end()) << m;
  EXPECT_EQ(std::find(moves.begin(), moves.end(), "a7a8"), moves.end());
}

TEST(ChessRules, CastlingNeedsSafeSquaresAndTheOwnRook) {
  struct Case {
    const char* fen;
    const char* move;
    bool legal;
  } cases[] = {
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", true},
      {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", "e1g1", false},          // no right
      {"4k3/8/8/8/8/5r2/8/4K2R w K - 0 1", "e1g1", false},        // passes through f1
      {"4k3/8/8/8/8/6r1/8/4K2R w K - 0 1", "e1g1", false},        // lands on g1
      {"4k3/8/8/8/8/4r3/8/4K2R w K - 0 1", "e1g1", false},        // in check
      {"4k3/8/8/8/8/7r/8/4K2R w K - 0 1", "e1g1", true},          // only the rook is attacked
      {"4k3/8/8/8/8/1r6/8/R3K3 w Q - 0 1", "e1c1", true},         // b1 attacked is fine
      {"4k3/8/8/8/8/8/8/RN2K3 w Q - 0 1", "e1c1", false},         // b1 occupied
      {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", true},
      {"4k3/8/8/8/8/8/8/4K1NR w K - 0 1", "e1g1", false},
  };
  for (const Case& c : cases) {
    Position pos;
    ASSERT_TRUE(pos.set_fen(c.fen)) << c.fen;
    EXPECT_EQ(pos.parse_move(c.move, nullptr), c.legal) << c.fen << " " << c.move;
  }
  // A captured corner rook takes its castling right with it.
  Position pos;
  ASSERT_TRUE(pos.set_fen("4k3/8/8/8/8/8/6b1/R3K2R b KQ - 0 1"));
  ASSERT_TRUE(pos.play("g2h1"));
  EXPECT_EQ(pos.fen(), "4k3/8/8/8/8/8/8/R3K2b w Q - 0 2");
}

TEST(ChessRules, EnPassantOnlyRightAfterTheDoublePushAndNotIntoCheck) {
  Position pos;
  ASSERT_TRUE(pos.set_fen("4k3/8/8/8/1p6/8/P7/4K3 w - - 0 1"));
  ASSERT_TRUE(pos.play("a2a4"));
  EXPECT_TRUE(pos.parse_move("b4a3", nullptr));
  ASSERT_TRUE(pos.play("e8d8"));
  ASSERT_TRUE(pos.play("e1d1"));
  EXPECT_FALSE(pos.parse_move("b4a3", nullptr));
  // Taking en passant would open the fifth rank to the rook.
  Position pinned;
  ASSERT_TRUE(pinned.set_fen("8/8/8/K1pP3r/8/8/8/7k w - c6 0 1"));
  EXPECT_FALSE(pinned.parse_move("d5c6", nullptr));
  ASSERT_TRUE(pinned.set_fen("8/2p5/8/K2P3r/8/8/8/7k b - - 0 1"));
  ASSERT_TRUE(pinned.play("c7c5"));
  EXPECT_FALSE(pinned.parse_move("d5c6", nullptr));
  Position capture;
  ASSERT_TRUE(capture.set_fen("4k3/8/8/2pP4/8/8/8/4K3 w - c6 0 1"));
  ASSERT_TRUE(capture.play("d5c6"));
  EXPECT_EQ(capture.fen(), "4k3/8/2P5/8/8/8/8/4K3 b - - 0 1");
}

TEST(ChessOutcome, MateAndStalemate) {
  Position mate;
  for (const char* m : {"f2f3", "e7e5", "g2g4"}) ASSERT_TRUE(mate.play(m));
  EXPECT_EQ(mate.outcome(), Outcome::Ongoing);
  ASSERT_TRUE(mate.play("d8h4"));
  EXPECT_TRUE(mate.in_check());
  EXPECT_TRUE(mate.is_checkmate());
  EXPECT_FALSE(mate.is_stalemate());
  EXPECT_EQ(mate.outcome(), Outcome::Checkmate);

  Position stale;
  ASSERT_TRUE(stale.set_fen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"));
  EXPECT_FALSE(stale.in_check());
  EXPECT_TRUE(stale.is_stalemate());
  EXPECT_EQ(stale.outcome(), Outcome::Stalemate);

  // Mate delivered on the hundredth half-move is still mate.
  Position late;
  ASSERT_TRUE(late.set_fen("7k/8/6K1/8/8/8/8/R7 w - - 99 80"));
  ASSERT_TRUE(late.play("a1a8"));
  EXPECT_TRUE(late.fifty_move_draw());
  EXPECT_EQ(late.outcome(), Outcome::Checkmate);
}

TEST(ChessOutcome, FiftyMoveRule) {
  Position pos;
  ASSERT_TRUE(pos.set_fen("4k3/8/8/8/8/8/4P3/R3K3 w - - 98 60"));
  ASSERT_TRUE(pos.play("a1a2"));
  EXPECT_EQ(pos.outcome(), Outcome::Ongoing);
  ASSERT_TRUE(pos.play("e8d8"));
  EXPECT_TRUE(pos.fifty_move_draw());
  EXPECT_EQ(pos.outcome(), Outcome::FiftyMoves);
  // A pawn move resets the count.
  ASSERT_TRUE(pos.set_fen("4k3/8/8/8/8/8/4P3/R3K3 w - - 99 60"));
  ASSERT_TRUE(pos.play("e2e3"));
  EXPECT_EQ(pos.outcome(), Outcome::Ongoing);
}

TEST(ChessOutcome, ThreefoldRepetition) {
  Position pos;
  const char* shuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  for (int round = 0; round < 2; ++round) {
    for (const char* m : shuffle) {
      EXPECT_EQ(pos.outcome(), Outcome::Ongoing);
      ASSERT_TRUE(pos.play(m));
    }
  }
  // The start position now stands for the third time.
  EXPECT_TRUE(pos.threefold_repetition());
  EXPECT_EQ(pos.outcome(), Outcome::Threefold);

  // After a double push that allows an en-passant capture the position is not
  // the same as the later one with the same pieces.
  Position ep;
  ASSERT_TRUE(ep.set_fen("4k3/8/8/8/1p6/8/P7/4K1N1 w - - 0 1"));
  for (const char* m : {"a2a4", "e8d8", "g1f3", "d8e8", "f3g1", "e8d8", "g1f3", "d8e8", "f3g1"}) ASSERT_TRUE(ep.play(m));
  // The pieces of the position after a2a4 came back twice, but without the
  // capture b4a3, so that later position stands only twice.
  EXPECT_FALSE(ep.threefold_repetition());
  ASSERT_TRUE(ep.play("e8d8"));
  ASSERT_TRUE(ep.play("g1f3"));
  ASSERT_TRUE(ep.play("d8e8"));
  ASSERT_TRUE(ep.play("f3g1"));
  EXPECT_TRUE(ep.threefold_repetition());

  // Losing a castling right makes an old position a new one.
  Position rights;
  ASSERT_TRUE(rights.set_fen("4k3/8/8/8/8/8/8/4K2R w K - 0 1"));
  for (const char* m : {"h1h2", "e8d8", "h2h1", "d8e8", "h1h2", "e8d8", "h2h1", "d8e8"}) ASSERT_TRUE(rights.play(m));
  EXPECT_FALSE(rights.threefold_repetition());
}

TEST(ChessOutcome, InsufficientMaterial) {
  struct Case {
    const char* fen;
    bool dead;
  } cases[] = {
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", true},
      {"4k3/8/8/8/8/8/8/4KN2 w - - 0 1", true},
      {"4k3/8/8/8/8/8/8/4KB2 w - - 0 1", true},
      {"4kb2/8/8/8/8/8/8/2B1K3 w - - 0 1", true},    // bishops on squares of one colour
      {"4k3/8/8/8/8/8/8/2B1KB2 w - - 0 1", false},   // bishops on both colours
      {"4kb2/8/8/8/8/8/8/3BK3 w - - 0 1", false},    // opposite-coloured bishops
      {"4kn2/8/8/8/8/8/8/4KN2 w - - 0 1", false},
      {"4k3/8/8/8/8/8/8/4KNN1 w - - 0 1", false},
      {"4k3/8/8/8/8/8/8/3NKB2 w - - 0 1", false},
      {"4k3/8/8/8/8/8/P7/4K3 w - - 0 1", false},
      {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", false},
      {"4k3/8/8/8/8/8/8/3QK3 w - - 0 1", false},
  };
  for (const Case& c : cases) {
    Position pos;
    ASSERT_TRUE(pos.set_fen(c.fen)) << c.fen;
    EXPECT_EQ(pos.insufficient_material(), c.dead) << c.fen;
    EXPECT_EQ(pos.outcome() == Outcome::InsufficientMaterial, c.dead) << c.fen;
  }
}

}  // namespace
}  // namespace testsupport
