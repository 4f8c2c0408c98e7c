/*
 * A 64-byte board of signed pieces holds each position, and the move code multiplies pieces by the
 * mover's sign so that own pieces are positive and enemy pieces negative. Moves are made first by
 * the rules of piece movement. legal_moves then plays each one on a copy and keeps it only if the
 * mover's king is not attacked. Position wraps a Board with a history of repetition keys: set_fen
 * validates and resets it, play applies make_move and appends a key, and the outcome queries
 * combine legal moves, material, the halfmove clock and that history.
 */
#include "chess.hpp"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace testsupport {

namespace {

// Offsets are (file, rank) pairs; step_hits always reads eight entries, so each step table has
// eight.
constexpr int kKnightSteps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
constexpr int kKingSteps[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
// ray_hits always walks four entries, so each ray table has four.
constexpr int kDiagonals[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int kLines[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

constexpr int file_of(int square) { return square & 7; }
constexpr int rank_of(int square) { return square >> 3; }
constexpr bool on_board(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }
// Index is rank * 8 + file, e.g. e4 is file 4, rank 3, giving 28.
constexpr int at(int file, int rank) { return rank * 8 + file; }
constexpr int sign_of(Side side) { return side == White ? 1 : -1; }
constexpr Side other(Side side) { return side == White ? Black : White; }

constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Castling rights that survive a move from or to each square.
uint8_t castling_mask(int square) {
  // The cases are the king and rook start squares, e.g. 63 is h8, so any move from or onto it
  // drops BlackShort; every other square keeps all bits.
  switch (square) {
    case 0: return static_cast<uint8_t>(~WhiteLong);
    case 4: return static_cast<uint8_t>(~(WhiteShort | WhiteLong));
    case 7: return static_cast<uint8_t>(~WhiteShort);
    case 56: return static_cast<uint8_t>(~BlackLong);
    case 60: return static_cast<uint8_t>(~(BlackShort | BlackLong));
    case 63: return static_cast<uint8_t>(~BlackShort);
    default: return 0xff;
  }
}

void add_pawn_move(int from, int to, std::vector<Move>& out) {
  // Rank 0 covers Black's promotions, so one helper serves both sides; each promotion becomes four
  // moves.
  if (rank_of(to) == 0 || rank_of(to) == 7) {
    for (int8_t promotion : {Queen, Rook, Bishop, Knight})
      out.push_back({static_cast<int8_t>(from), static_cast<int8_t>(to), promotion});
  } else {
    out.push_back({static_cast<int8_t>(from), static_cast<int8_t>(to), Empty});
  }
}

void add_steps(const Board& b, int from, const int (*steps)[2], int count, bool slide, std::vector<Move>& out) {
  const int sg = sign_of(b.side);
  for (int i = 0; i < count; ++i) {
    int f = file_of(from) + steps[i][0];
    int r = rank_of(from) + steps[i][1];
    while (on_board(f, r)) {
      // Positive means an own piece, which blocks; negative is an enemy piece that may be
      // captured.
      int target = b.squares[at(f, r)] * sg;
      if (target > 0) break;
      out.push_back({static_cast<int8_t>(from), static_cast<int8_t>(at(f, r)), Empty});
      // A capture ends the ray, and a non-sliding piece takes only the first step.
      if (target < 0 || !slide) break;
      f += steps[i][0];
      r += steps[i][1];
    }
  }
}

void add_castling(const Board& b, std::vector<Move>& out) {
  const int sg = sign_of(b.side);
  const int home = b.side == White ? 0 : 56;
  const uint8_t short_right = b.side == White ? WhiteShort : BlackShort;
  const uint8_t long_right = b.side == White ? WhiteLong : BlackLong;
  const Side enemy = other(b.side);
  // Without the king on its start square no castling is made, whatever the rights bits say.
  if (b.squares[home + 4] != King * sg) return;
  // Short castling needs f and g empty and e, f and g unattacked; the rook's own square may be
  // attacked.
  if ((b.castling & short_right) && b.squares[home + 7] == Rook * sg && b.squares[home + 5] == Empty &&
      b.squares[home + 6] == Empty && !square_attacked(b, home + 4, enemy) &&
      !square_attacked(b, home + 5, enemy) && !square_attacked(b, home + 6, enemy))
    out.push_back({static_cast<int8_t>(home + 4), static_cast<int8_t>(home + 6), Empty});
  // Long castling needs b, c and d empty, but only e, d and c safe, so an attacked b-file square
  // does not stop it.
  if ((b.castling & long_right) && b.squares[home] == Rook * sg && b.squares[home + 1] == Empty &&
      b.squares[home + 2] == Empty && b.squares[home + 3] == Empty && !square_attacked(b, home + 4, enemy) &&
      !square_attacked(b, home + 3, enemy) && !square_attacked(b, home + 2, enemy))
    out.push_back({static_cast<int8_t>(home + 4), static_cast<int8_t>(home + 2), Empty});
}

// Every move by the rules of piece movement, before the test for leaving the
// own king attacked.
void pseudo_legal_moves(const Board& b, std::vector<Move>& out) {
  const int sg = sign_of(b.side);
  for (int from = 0; from < 64; ++from) {
    const int kind = b.squares[from] * sg;
    // Zero or below is an empty square or an enemy piece.
    if (kind <= 0) continue;
    const int f = file_of(from), r = rank_of(from);
    switch (kind) {
      case Pawn: {
        const int r1 = r + sg;
        if (r1 < 0 || r1 > 7) break;  // cannot happen in a valid position
        const int one = at(f, r1);
        if (b.squares[one] == Empty) {
          add_pawn_move(from, one, out);
          const int start_rank = b.side == White ? 1 : 6;
          // The double push sits inside the empty-first-square branch, so a blocked first square
          // blocks both pushes.
          if (r == start_rank && b.squares[at(f, r1 + sg)] == Empty) add_pawn_move(from, at(f, r1 + sg), out);
        }
        for (int df : {-1, 1}) {
          if (!on_board(f + df, r1)) continue;
          const int to = at(f + df, r1);
          // ep is -1 when unset, so it matches no square; the empty-target test separates en
          // passant from an ordinary capture.
          if (b.squares[to] * sg < 0 || (to == b.ep && b.squares[to] == Empty)) add_pawn_move(from, to, out);
        }
        break;
      }
      case Knight: add_steps(b, from, kKnightSteps, 8, false, out); break;
      case Bishop: add_steps(b, from, kDiagonals, 4, true, out); break;
      case Rook: add_steps(b, from, kLines, 4, true, out); break;
      case Queen:
        add_steps(b, from, kDiagonals, 4, true, out);
        add_steps(b, from, kLines, 4, true, out);
        break;
      case King: add_steps(b, from, kKingSteps, 8, false, out); break;
      default: break;
    }
  }
  // Castling is added once, after the piece loop, not from the King case.
  add_castling(b, out);
}

// Only the first occupied square in each direction counts, so a piece of either colour shields the
// square; piece_a and piece_b are signed, so only the attacking side's pieces match.
bool ray_hits(const Board& b, int square, const int (*dirs)[2], int piece_a, int piece_b) {
  for (int i = 0; i < 4; ++i) {
    int f = file_of(square) + dirs[i][0];
    int r = rank_of(square) + dirs[i][1];
    while (on_board(f, r)) {
      const int p = b.squares[at(f, r)];
      if (p != Empty) {
        if (p == piece_a || p == piece_b) return true;
        break;
      }
      f += dirs[i][0];
      r += dirs[i][1];
    }
  }
  return false;
}

bool step_hits(const Board& b, int square, const int (*steps)[2], int piece) {
  for (int i = 0; i < 8; ++i) {
    const int f = file_of(square) + steps[i][0];
    const int r = rank_of(square) + steps[i][1];
    if (on_board(f, r) && b.squares[at(f, r)] == piece) return true;
  }
  return false;
}

bool all_digits(const std::string& s) {
  // At most six digits keeps std::stoi within int range (999999 at most); an empty field fails.
  if (s.empty() || s.size() > 6) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Index in "pnbrqk" plus one is the Piece value, e.g. 'R' gives index 3, so Rook (4), positive for
// White. An unknown letter returns 0, which set_fen rejects.
int piece_from_letter(char c) {
  static const std::string letters = "pnbrqk";
  const bool white = c >= 'A' && c <= 'Z';
  const char lower = white ? static_cast<char>(c - 'A' + 'a') : c;
  const size_t i = letters.find(lower);
  if (i == std::string::npos) return 0;
  return (white ? 1 : -1) * static_cast<int>(i + 1);
}

char letter_of(int piece) {
  // Index 0 is a blank for Empty; positive pieces are turned to uppercase.
  static const char letters[] = " pnbrqk";
  const char c = letters[std::abs(piece)];
  return piece > 0 ? static_cast<char>(c - 'a' + 'A') : c;
}

// Returns -1 when the side has no king, so king_in_check then reports false.
int king_square(const Board& b, Side side) {
  const int king = King * sign_of(side);
  for (int s = 0; s < 64; ++s)
    if (b.squares[s] == king) return s;
  return -1;
}

}  // namespace

const char* outcome_name(Outcome o) {
  switch (o) {
    case Outcome::Ongoing: return "ongoing";
    case Outcome::Checkmate: return "checkmate";
    case Outcome::Stalemate: return "stalemate";
    case Outcome::FiftyMoves: return "fifty-move rule";
    case Outcome::Threefold: return "threefold repetition";
    case Outcome::InsufficientMaterial: return "insufficient material";
  }
  return "?";
}

int square_from_text(const std::string& text) {
  // E.g. "e4" gives at(4, 3) = 28; anything but a lowercase file a to h and a digit 1 to 8 gives
  // -1.
  if (text.size() != 2 || text[0] < 'a' || text[0] > 'h' || text[1] < '1' || text[1] > '8') return -1;
  return at(text[0] - 'a', text[1] - '1');
}

std::string square_text(int square) {
  return {static_cast<char>('a' + file_of(square)), static_cast<char>('1' + rank_of(square))};
}

std::string Move::uci() const {
  std::string text = square_text(from) + square_text(to);
  // The promotion is negated so that letter_of yields a lowercase letter, e.g. Queen gives 'q'.
  if (promotion != Empty) text += static_cast<char>(letter_of(-promotion));
  return text;
}

bool square_attacked(const Board& b, int square, Side by) {
  const int sg = sign_of(by);
  // A pawn of `by` attacks diagonally forward, so it stands one rank behind.
  const int pr = rank_of(square) - sg;
  // E.g. by White on e4 (rank 3): pr is 2, so a white pawn on d3 or f3 attacks.
  for (int df : {-1, 1})
    if (on_board(file_of(square) + df, pr) && b.squares[at(file_of(square) + df, pr)] == Pawn * sg) return true;
  // Queens take part in both ray tests, with bishops on the diagonals and rooks on the lines.
  return step_hits(b, square, kKnightSteps, Knight * sg) || step_hits(b, square, kKingSteps, King * sg) ||
         ray_hits(b, square, kDiagonals, Bishop * sg, Queen * sg) ||
         ray_hits(b, square, kLines, Rook * sg, Queen * sg);
}

bool king_in_check(const Board& b, Side side) {
  const int k = king_square(b, side);
  return k >= 0 && square_attacked(b, k, other(side));
}

// Nothing about the move is checked, so it should come from the generator; the mover's colour is
// read from the piece, not from b.side.
void make_move(Board& b, const Move& m) {
  const int piece = b.squares[m.from];
  const int sg = piece > 0 ? 1 : -1;
  const int kind = std::abs(piece);
  const int captured = b.squares[m.to];
  // A pawn reaching the en-passant square on an empty target with a file change is taking en
  // passant.
  if (kind == Pawn && m.to == b.ep && captured == Empty && file_of(m.from) != file_of(m.to))
    b.squares[m.to - 8 * sg] = Empty;  // en passant: the passed pawn stands behind the target
  // Promotion holds an unsigned kind, so the mover's sign is applied to it.
  b.squares[m.to] = static_cast<int8_t>(m.promotion != Empty ? m.promotion * sg : piece);
  b.squares[m.from] = Empty;
  if (kind == King && std::abs(m.to - m.from) == 2) {
    // Short e1 to g1: the rook goes from h1 (7) to f1 (5); long e1 to c1: from a1 (0) to d1 (3).
    const int rook_from = m.to > m.from ? m.to + 1 : m.to - 2;
    const int rook_to = m.to > m.from ? m.to - 1 : m.to + 1;
    b.squares[rook_to] = b.squares[rook_from];
    b.squares[rook_from] = Empty;
  }
  // Both ends are masked, so capturing a corner rook also clears that right, e.g. a bishop taking
  // on h1 removes WhiteShort.
  b.castling &= castling_mask(m.from) & castling_mask(m.to);
  // E.g. e2 (12) to e4 (28) sets 20, e3, after every double push, whether or not a capture is
  // possible.
  b.ep = (kind == Pawn && std::abs(m.to - m.from) == 16) ? static_cast<int8_t>((m.from + m.to) / 2) : -1;
  b.halfmove_clock = (kind == Pawn || captured != Empty) ? 0 : b.halfmove_clock + 1;
  // Tested before the side flips, so the number grows after each Black move.
  if (b.side == Black) ++b.fullmove_number;
  b.side = other(b.side);
}

std::vector<Move> legal_moves(const Board& b) {
  std::vector<Move> pseudo;
  pseudo.reserve(64);
  pseudo_legal_moves(b, pseudo);
  std::vector<Move> legal;
  legal.reserve(pseudo.size());
  for (const Move& m : pseudo) {
    Board next = b;
    make_move(next, m);
    // Tests b.side, the side that moved, because next.side has already flipped.
    if (!king_in_check(next, b.side)) legal.push_back(m);
  }
  return legal;
}

uint64_t perft(const Board& b, int depth) {
  if (depth <= 0) return 1;
  const std::vector<Move> moves = legal_moves(b);
  // At depth 1 the moves are counted without playing them.
  if (depth == 1) return moves.size();
  uint64_t total = 0;
  for (const Move& m : moves) {
    Board next = b;
    make_move(next, m);
    total += perft(next, depth - 1);
  }
  return total;
}

Position::Position() { set_start(); }

void Position::set_start() { set_fen(kStartFen); }

bool Position::set_fen(const std::string& fen) {
  std::istringstream in(fen);
  std::vector<std::string> fields;
  // Splitting on whitespace accepts runs of spaces between fields.
  for (std::string field; in >> field;) fields.push_back(field);
  // With four fields the counters keep the Board defaults 0 and 1.
  if (fields.size() != 4 && fields.size() != 6) return false;

  // A local board is filled, so any early return leaves board_ and history_ untouched.
  Board b;
  int rank = 7, file = 0;
  for (char c : fields[0]) {
    if (c == '/') {
      // A slash is accepted only after a full rank and not below rank 1, which rejects nine ranks.
      if (file != 8 || rank == 0) return false;
      --rank;
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 8) return false;
    } else {
      const int piece = piece_from_letter(c);
      if (piece == 0 || file >= 8) return false;
      if (std::abs(piece) == Pawn && (rank == 0 || rank == 7)) return false;
      b.squares[at(file, rank)] = static_cast<int8_t>(piece);
      ++file;
    }
  }
  // Ending anywhere but a full first rank rejects too few ranks or a short last rank.
  if (rank != 0 || file != 8) return false;
  int kings[2] = {0, 0};
  for (int8_t p : b.squares) {
    // kings is indexed by the Side values 0 and 1.
    if (p == King) ++kings[White];
    if (p == -King) ++kings[Black];
  }
  if (kings[White] != 1 || kings[Black] != 1) return false;

  if (fields[1] == "w") b.side = White;
  else if (fields[1] == "b") b.side = Black;
  else return false;

  if (fields[2] != "-") {
    for (char c : fields[2]) {
      const uint8_t bit = c == 'K' ? WhiteShort : c == 'Q' ? WhiteLong : c == 'k' ? BlackShort : c == 'q' ? BlackLong : 0;
      // Rejects unknown letters and repeats, e.g. "KKkq".
      if (bit == 0 || (b.castling & bit)) return false;
      b.castling |= bit;
    }
    // A right only counts while its king and rook stand on their start squares.
    if (b.squares[4] != King) b.castling &= static_cast<uint8_t>(~(WhiteShort | WhiteLong));
    if (b.squares[7] != Rook) b.castling &= static_cast<uint8_t>(~WhiteShort);
    if (b.squares[0] != Rook) b.castling &= static_cast<uint8_t>(~WhiteLong);
    if (b.squares[60] != -King) b.castling &= static_cast<uint8_t>(~(BlackShort | BlackLong));
    if (b.squares[63] != -Rook) b.castling &= static_cast<uint8_t>(~BlackShort);
    if (b.squares[56] != -Rook) b.castling &= static_cast<uint8_t>(~BlackLong);
  }

  if (fields[3] != "-") {
    const int ep = square_from_text(fields[3]);
    if (ep < 0) return false;
    // The side that just moved pushed a pawn two squares past the target.
    const int sg = sign_of(b.side);  // side to move
    const int expected_rank = b.side == White ? 5 : 2;
    if (rank_of(ep) != expected_rank) return false;
    // E.g. "e3" with Black to move: ep is 20, sg is -1, so e2 (12) must be empty and e4 (28) must
    // hold a White pawn.
    if (b.squares[ep] != Empty || b.squares[ep + 8 * sg] != Empty || b.squares[ep - 8 * sg] != -Pawn * sg)
      return false;
    b.ep = static_cast<int8_t>(ep);
  }

  if (fields.size() == 6) {
    if (!all_digits(fields[4]) || !all_digits(fields[5])) return false;
    b.halfmove_clock = std::stoi(fields[4]);
    // A move number of 0 becomes 1.
    b.fullmove_number = std::max(1, std::stoi(fields[5]));
  }

  // The side that just moved may not be left in check.
  if (king_in_check(b, other(b.side))) return false;

  board_ = b;
  history_.clear();
  // The history starts with the set position's key, so that position counts toward threefold
  // repetition.
  history_.push_back(repetition_key());
  return true;
}

std::string Position::fen() const {
  std::string out;
  for (int rank = 7; rank >= 0; --rank) {
    int empty = 0;
    for (int file = 0; file < 8; ++file) {
      const int p = board_.squares[at(file, rank)];
      if (p == Empty) {
        ++empty;
        continue;
      }
      // A run of empty squares becomes one digit, written before the next piece or at the end of
      // the rank.
      if (empty) out += static_cast<char>('0' + empty);
      empty = 0;
      out += letter_of(p);
    }
    if (empty) out += static_cast<char>('0' + empty);
    if (rank > 0) out += '/';
  }
  out += board_.side == White ? " w " : " b ";
  std::string castling;
  if (board_.castling & WhiteShort) castling += 'K';
  if (board_.castling & WhiteLong) castling += 'Q';
  if (board_.castling & BlackShort) castling += 'k';
  if (board_.castling & BlackLong) castling += 'q';
  out += castling.empty() ? "-" : castling;
  out += ' ';
  out += board_.ep >= 0 ? square_text(board_.ep) : "-";
  out += ' ' + std::to_string(board_.halfmove_clock) + ' ' + std::to_string(board_.fullmove_number);
  return out;
}

std::vector<Move> Position::legal_moves() const { return testsupport::legal_moves(board_); }

std::vector<std::string> Position::legal_moves_uci() const {
  std::vector<std::string> out;
  for (const Move& m : legal_moves()) out.push_back(m.uci());
  return out;
}

bool Position::parse_move(const std::string& text, Move* move, bool bare_promotion_is_queen) const {
  if (text.size() != 4 && text.size() != 5) return false;
  const int from = square_from_text(text.substr(0, 2));
  const int to = square_from_text(text.substr(2, 2));
  if (from < 0 || to < 0) return false;
  int promotion = Empty;
  if (text.size() == 5) {
    // Only lowercase letters are accepted, so "b7b8Q" fails.
    switch (text[4]) {
      case 'q': promotion = Queen; break;
      case 'r': promotion = Rook; break;
      case 'b': promotion = Bishop; break;
      case 'n': promotion = Knight; break;
      default: return false;
    }
  }
  for (const Move& m : legal_moves()) {
    if (m.from != from || m.to != to) continue;
    // E.g. "b7b8" with the flag keeps promotion Empty; only the Queen move matches through the
    // second test.
    const bool wanted = m.promotion == promotion ||
                        (text.size() == 4 && bare_promotion_is_queen && m.promotion == Queen);
    if (!wanted) continue;
    // move may be null when the caller only asks whether the text is legal.
    if (move) *move = m;
    return true;
  }
  return false;
}

bool Position::play(const std::string& text, bool bare_promotion_is_queen) {
  Move m;
  if (!parse_move(text, &m, bare_promotion_is_queen)) return false;
  play(m);
  return true;
}

void Position::play(const Move& move) {
  // No check is made, so the move must come from legal_moves().
  make_move(board_, move);
  // Nothing before a capture or pawn move can repeat, so only the keys since
  // then are kept.
  if (board_.halfmove_clock == 0) history_.clear();
  // The new key is pushed after any clearing, so the history is never empty and its last entry is
  // the current position.
  history_.push_back(repetition_key());
}

std::string Position::repetition_key() const {
  // An explicit length keeps the zero bytes of empty squares inside the key.
  std::string key(reinterpret_cast<const char*>(board_.squares), 64);
  key += static_cast<char>(board_.side);
  key += static_cast<char>(board_.castling);
  // The en-passant square only matters when a capture on it is legal.
  char ep = '-';
  // The legal moves belong to the side to move, the only side that could take en passant.
  if (board_.ep >= 0)
    for (const Move& m : legal_moves())
      if (m.to == board_.ep && std::abs(board_.squares[m.from]) == Pawn) ep = static_cast<char>(board_.ep);
  key += ep;
  return key;
}

bool Position::in_check() const { return king_in_check(board_, board_.side); }

bool Position::is_checkmate() const { return in_check() && legal_moves().empty(); }

bool Position::is_stalemate() const { return !in_check() && legal_moves().empty(); }

bool Position::fifty_move_draw() const { return board_.halfmove_clock >= 100; }

bool Position::threefold_repetition() const {
  int count = 0;
  for (const std::string& key : history_)
    if (key == history_.back()) ++count;
  return count >= 3;
}

bool Position::insufficient_material() const {
  int minors = 0, knights = 0;
  int bishop_colours = 0;  // bit 0: a bishop on a dark square, bit 1: on a light square
  for (int s = 0; s < 64; ++s) {
    switch (std::abs(board_.squares[s])) {
      case Pawn:
      case Rook:
      case Queen: return false;
      case Knight: ++minors; ++knights; break;
      case Bishop:
        ++minors;
        // An odd file plus rank is a light square; a1 (0 + 0) is dark.
        bishop_colours |= ((file_of(s) + rank_of(s)) & 1) ? 2 : 1;
        break;
      default: break;
    }
  }
  // E.g. white Bc1 and black Bf8 both have an even sum, so bishop_colours is 1 and the result is
  // true; a knight with a bishop gives false.
  return minors <= 1 || (knights == 0 && bishop_colours != 3);
}

Outcome Position::outcome() const {
  // Tested first, so mate on the hundredth half-move is reported as checkmate, not as the
  // fifty-move rule.
  if (legal_moves().empty()) return in_check() ? Outcome::Checkmate : Outcome::Stalemate;
  if (insufficient_material()) return Outcome::InsufficientMaterial;
  if (fifty_move_draw()) return Outcome::FiftyMoves;
  if (threefold_repetition()) return Outcome::Threefold;
  return Outcome::Ongoing;
}

uint64_t Position::perft(int depth) const { return testsupport::perft(board_, depth); }

}  // namespace testsupport
