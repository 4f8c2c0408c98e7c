// A small, independent legal move generator for the tests: it checks every
// move an engine plays, decides how a game ends and replays move lists.
// It shares nothing with the engines on purpose, so that a fault in an
// engine's move rules cannot hide behind the same fault here.
//
// Squares are numbered 0..63, a1 = 0, b1 = 1, ..., h8 = 63. Pieces are signed:
// White positive, Black negative (see Piece).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

enum Piece : int8_t { Empty = 0, Pawn = 1, Knight = 2, Bishop = 3, Rook = 4, Queen = 5, King = 6 };
enum Side : int8_t { White = 0, Black = 1 };

// Castling right bits.
enum : uint8_t { WhiteShort = 1, WhiteLong = 2, BlackShort = 4, BlackLong = 8 };

struct Move {
  int8_t from = 0;
  int8_t to = 0;
  int8_t promotion = Empty;  // Knight, Bishop, Rook or Queen for a promotion
  // Coordinate text as UCI writes it: "e2e4", "e7e8q"; castling is the king's
  // two-square move ("e1g1").
  std::string uci() const;
  bool operator==(const Move&) const = default;
};

// How a game stands after the last move.
enum class Outcome { Ongoing, Checkmate, Stalemate, FiftyMoves, Threefold, InsufficientMaterial };
const char* outcome_name(Outcome o);

// The bare position: what a FEN holds. Cheap to copy.
struct Board {
  int8_t squares[64] = {};
  Side side = White;
  uint8_t castling = 0;
  int8_t ep = -1;  // en-passant target square after a double pawn push, else -1
  int halfmove_clock = 0;
  int fullmove_number = 1;
};

// Square helpers: "e4" <-> 28. square_from_text returns -1 for bad text.
int square_from_text(const std::string& text);
std::string square_text(int square);

class Position {
 public:
  // The standard start position.
  Position();

  void set_start();
  // Sets the position from a FEN string (the two move counters may be left
  // out). Returns false, leaving the position unchanged, when the text is not
  // a valid FEN of a legal position: bad fields, not exactly one king per side,
  // pawns on the first or last rank, the side not to move in check, an
  // en-passant square without the pawn that just moved there. Castling rights
  // whose king or rook is not on its start square are dropped.
  bool set_fen(const std::string& fen);
  // FEN of the current position. The en-passant square is written after every
  // double pawn push, whether or not a capture is possible.
  std::string fen() const;

  const Board& board() const { return board_; }
  Side side_to_move() const { return board_.side; }
  int piece_at(int square) const { return board_.squares[square]; }

  std::vector<Move> legal_moves() const;
  std::vector<std::string> legal_moves_uci() const;

  // Finds the legal move that the UCI text names. The text is exactly four
  // characters, or five with a lowercase promotion letter q, r, b or n. A pawn
  // move to the last rank needs its promotion letter unless
  // bare_promotion_is_queen is set, in which case four characters mean a queen.
  // A promotion letter on any other move, "0000", or any other text is not legal.
  bool parse_move(const std::string& text, Move* move, bool bare_promotion_is_queen = false) const;
  // Plays the move named by the text; returns false and changes nothing when
  // it is not a legal move here (see parse_move).
  bool play(const std::string& text, bool bare_promotion_is_queen = false);
  // Plays a move taken from legal_moves().
  void play(const Move& move);

  bool in_check() const;
  bool is_checkmate() const;
  bool is_stalemate() const;
  // The halfmove clock has reached 100 (fifty moves of each side without a
  // capture or pawn move). Checkmate on the hundredth half-move takes
  // precedence in outcome().
  bool fifty_move_draw() const;
  // The current position (same side to move, pieces, castling rights and
  // en-passant possibility) has occurred at least three times since the
  // position was set.
  bool threefold_repetition() const;
  // Neither side can ever mate: no pawns, rooks or queens, and either at
  // most one minor piece on the board or only bishops, all on squares of one
  // colour.
  bool insufficient_material() const;
  // Checkmate and stalemate first, then insufficient material, the fifty-move
  // rule and threefold repetition.
  Outcome outcome() const;

  // Number of leaf nodes of the legal move tree of the given depth.
  uint64_t perft(int depth) const;

 private:
  std::string repetition_key() const;

  Board board_;
  std::vector<std::string> history_;  // repetition keys since the position was set, current last
};

// Free functions on a bare board, for callers that want no history.
std::vector<Move> legal_moves(const Board& board);
void make_move(Board& board, const Move& move);
bool square_attacked(const Board& board, int square, Side by);
bool king_in_check(const Board& board, Side side);
uint64_t perft(const Board& board, int depth);

}  // namespace testsupport
