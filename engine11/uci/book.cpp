// The opening book: whole position lines, compared byte for byte, each paired
// with the engine's reply. A transposition or any extra character misses it.
#include "uci/uci.hpp"

namespace engine11 {

// Holds 1 after a consult that emitted a reply and 0 after one that found no line; callers read it
// immediately after Own_Book_b or Own_Book_p.
byte OwnBk = 0;

namespace {

// The key is the whole position line as received; the value is the complete line sent back.
constexpr BookLine kWhiteBook[] = {
    {"position startpos moves e2e4 e7e5", "bestmove d1f3"},
    {"position startpos moves e2e4 e7e5 d1f3 d7d6", "bestmove d2d3"},
    {"position startpos moves e2e4 e7e5 d1f3 d7d6 d2d3 g8f6", "bestmove h2h3"},
    {"position startpos moves e2e4 e7e5 d1f3 d7d6 d2d3 g8f6 h2h3 b8c6", "bestmove c2c3"},
    {"position startpos moves e2e4 e7e5 d1f3 d7d6 d2d3 g8f6 h2h3 b8c6 c2c3 f8e7", "bestmove f1e2"},
    {"position startpos moves e2e4 e7e5 d1f3 b8c6", "bestmove c2c3"},
    {"position startpos moves e2e4 e7e5 d1f3 b8c6 c2c3 d7d6", "bestmove d2d3"},
    {"position startpos moves e2e4 e7e5 d1f3 b8c6 c2c3 d7d6 d2d3 g8f6", "bestmove h2h3"},
    {"position startpos moves e2e4 e7e5 d1f3 b8c6 c2c3 d7d6 d2d3 g8f6 h2h3 f8e7", "bestmove f1e2"},
    {"position startpos moves e2e4 e7e5 d1f3 b8c6 c2c3 d7d6 d2d3 g8f6 h2h3 f8e7 f1e2 e8g8", "bestmove f3g3"},
};

constexpr BookLine kBlackBook[] = {
    {"position startpos moves e2e4 e7e5 d2d3", "bestmove d8f6"},
    {"position startpos moves e2e4 e7e5 d2d3 d8f6 b1c3", "bestmove c7c6"},
    {"position startpos moves e2e4 e7e5 d2d3 d8f6 g1f3", "bestmove h7h6"},
    {"position startpos moves e2e4 e7e5 d2d3 d8f6 g1f3 h7h6 b1c3", "bestmove c7c6"},
    {"position startpos moves e2e4 e7e5 d2d3 d8f6 g1f3 h7h6 b1c3 c7c6 c1e3", "bestmove d7d6"},
    {"position startpos moves e2e4 e7e5 d2d3 d8f6 g1f3 h7h6 b1c3 c7c6 c1e3 d7d6 f1e2", "bestmove f8e7"},
    {"position startpos moves e2e4 e7e5 d2d3 d8f6 g1f3 h7h6 b1c3 c7c6 c1e3 d7d6 f1e2 f8e7 e1g1", "bestmove f6g6"},
};

void consult(std::span<const BookLine> table) {
  // Cleared first so that a miss leaves 0 even after an earlier hit.
  OwnBk = 0;
  // The scan continues past a match, so a position listed twice would emit both replies and leave
  // OwnBk at 1.
  for (const BookLine& row : table) {
    if (in_is(row.position)) {
      emit_line(row.reply);
      OwnBk = 1;
    }
  }
}

}  // namespace

// Spans over the two tables that the Own_Book entry points pass to consult.
const std::span<const BookLine> book_white{kWhiteBook};
const std::span<const BookLine> book_black{kBlackBook};

// Black's table holds the replies to White's moves, and White's table holds the engine's moves as
// White.
void Own_Book_b() { consult(book_white); }
void Own_Book_p() { consult(book_black); }

}  // namespace engine11
