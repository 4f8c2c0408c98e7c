// Position handlers: the reset they share, the start position, the replay of
// a move list onto the game board with the game history, the move-list
// handler and the first-move answers of the start position and of the start
// position with one move.
#include <cstring>

#include "board/board.hpp"
#include "driver/driver.hpp"
#include "uci/uci.hpp"

namespace engine11 {

int o = 24, p = 25, q = 26, r = 27;
byte book = 0;
byte PROMO = 0;

namespace {

constexpr int kFirstMoveAt = 24;  // position of the first move's first character in a position line
constexpr int kMoveListLimit = 99999;
constexpr float kFirstMoveMaterial = 610.0f;  // both colours' material in a first-move search

constexpr signed char kStartPosition[64] = {
    50,  10, 0, 0, 0, 0, -10, -50,   // a
    35,  10, 0, 0, 0, 0, -10, -35,   // b
    30,  10, 0, 0, 0, 0, -10, -30,   // c
    100, 10, 0, 0, 0, 0, -10, -100,  // d
    110, 10, 0, 0, 0, 0, -10, -110,  // e
    30,  10, 0, 0, 0, 0, -10, -30,   // f
    35,  10, 0, 0, 0, 0, -10, -35,   // g
    50,  10, 0, 0, 0, 0, -10, -50,   // h
};

void decode(char ch, char first, int& coordinate) {
  if (ch >= first && ch < first + 8) coordinate = ch - first;
}

void set_cursors(int first) {
  o = first;
  p = first + 1;
  q = first + 2;
  r = first + 3;
}

void advance_cursors(int step) {
  o += step;
  p += step;
  q += step;
  r += step;
}

// The move at the cursors lies within the line and holds no blank: a trailing
// or doubled blank, or a move cut short by the end of the line, is no move.
bool complete_move_at_cursors() {
  for (const int k : {o, p, q, r})
    if (!in_has(k) || in_at(k, ' ')) return false;
  return true;
}

void read_move_at_cursors() {
  A = static_cast<char>(in_char(o));
  B = static_cast<char>(in_char(p));
  C = static_cast<char>(in_char(q));
  D = static_cast<char>(in_char(r));
  decode_move_text();
}

bool is_promotion_letter(int ch) { return ch == 'q' || ch == 'b' || ch == 'r' || ch == 'n'; }

// Values of a first-move search: the mate thresholds, no filter, and the
// fixed material of the first move.
void first_move_search_values(bool white) {
  joga_com_b = white ? 1 : 0;
  set_mate_thresholds();
  nodes = 0;
  materialba = materialpa = kFirstMoveMaterial;
  materialflot0 = 0.0f;
}

// The first-move sweep over the quiet pawn and knight moves that give no
// check, and its answer.
void first_move_sweep(bool white) {
  corte_MAXcut = 0;
  run_sweeps(kFirstMoveSchedule, white);
  search_answer(white);
}

}  // namespace

void decode_move_text() {
  decode(A, 'a', a);
  decode(B, '1', b);
  decode(C, 'a', c);
  decode(D, '1', d);
}

void reset_position() {
  E = kNoValue;
  EP = 0.0f;
  for (Move& m : cut_move) m = kNoStoredMove;
  alfa0 = -kInfinity;
  set_cursors(kFirstMoveAt);
  nb = 1;
  PR = PRs = PRe = '0';
  Y = 0;
  tab_flags = CastlingFlags{};
  pp = 0;
  joga_c_b = joga_c_p = joga_c_ob = 0;
  SAIR_PROGRAMA = 0;
  book = 0;
  std::memcpy(tab, kStartPosition, sizeof tab);
  // A game starts as in a fresh process: no position of an earlier game in
  // the history, no king or pawn of it in the proximity tables.
  std::memset(tabr, 0, sizeof tabr);
  for (int* table : {Xr_b, Xr_p, XP_b, XP_p}) std::memset(table, 0, 64 * sizeof(int));
}

bool replay_moves() {
  nb = 0;
  if (!complete_move_at_cursors()) return true;
  for (;;) {
    ++nb;
    // What follows the move: a blank (another move), the end of the line, or
    // a promotion letter followed by either. Anything else ends the list.
    book = PROMO = 0;
    const int next = in_char(r + 1);
    if (next == ' ') {
      book = 1;
    } else if (is_promotion_letter(next)) {
      if (in_at(r + 2, ' ')) book = PROMO = 1;
      else if (!in_has(r + 2)) PROMO = 1;
    }
    read_move_at_cursors();
    if (PROMO) PRe = static_cast<char>(next);
    advance_cursors(PROMO ? 6 : 5);
    init_tabuleiro();
    if (nb <= kHistoryMoves) std::memcpy(tabr[(nb - 1) % kHistory + 1], tab, sizeof tab);
    if (!book || nb >= kMoveListLimit || !complete_move_at_cursors()) break;
  }
  return nb % 2 == 0;
}

Outcome move_list_handler() {
  reset_position();
  const bool white = replay_moves();
  if (OwnBook) {
    if (white) Own_Book_b();
    else Own_Book_p();
    if (OwnBk) return Outcome::kAnswered;
  }
  return search_position(white);
}

Outcome start_position_handler() {
  reset_position();
  fill_first_move_tables(true);
  first_move_search_values(true);
  if (OwnBook) emit_line("bestmove e2e4");
  else first_move_sweep(true);
  return Outcome::kAnswered;
}

Outcome one_move_handler() {
  reset_position();
  fill_first_move_tables(false);
  read_move_at_cursors();
  init_tabuleiro();
  first_move_search_values(false);
  if (!OwnBook) {
    first_move_sweep(false);
  } else {
    const bool queen_pawn = in_is("position startpos moves d2d4") || in_is("position startpos moves g1f3");
    emit_line(queen_pawn ? "bestmove d7d5" : "bestmove e7e5");
  }
  return Outcome::kAnswered;
}

}  // namespace engine11
