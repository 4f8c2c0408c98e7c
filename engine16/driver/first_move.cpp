// First-move answers: the start position (the engine plays White's first
// move) and the start position with one move (Black's first reply) are
// answered at once, from the built-in replies with "Own book" on, otherwise by
// one sweep over the quiet pawn and knight moves that give no check.
#include "board/board.hpp"
#include "driver/driver.hpp"
#include "root/root_analysers.hpp"
#include "uci/uci.hpp"

namespace engine16 {

namespace {

void first_move_start_values(bool white) {
  reset_position();
  DEEP9 = 0;
  EXTRA_EVAL = 1;
  tempo = 180000;
  R_b_jm = R_p_jm = T_b_a_jm = T_b_h_jm = T_p_a_jm = T_p_h_jm = 0;
  joga_c_ob = joga_c_fen = 0;
  set_start_position();
  fill_first_move_tables(white);
  if (HASHf) clear_deep_memory_chain(white);
}

// Values of the search of a first move, after the opponent's move if any.
void first_move_search_values(bool white) {
  set_first_move_thresholds();
  joga_com_b = white ? 1 : 0;
  nodes = 0;
  materialba = materialpa = 520.0f;
  materialflot0 = 0.0f;
  npecasb = npecasp = 15;
  SCAN1 = 0;
  SCANT = 1;
  BUIL1D = 0;
}

Outcome first_move_sweep(bool white) {
  corte_MAXcut = 0;
  run_sweeps(kFirstMoveSchedule, white);
  search_answer(white);
  return Outcome::kAnswered;
}

}  // namespace

Outcome start_position_handler() {
  first_move_start_values(true);
  first_move_search_values(true);
  if (OwnBook) {
    emit_line("bestmove e2e4");
    return Outcome::kAnswered;
  }
  return first_move_sweep(true);
}

Outcome one_move_handler() {
  first_move_start_values(false);
  A = static_cast<char>(in_char(24));
  B = static_cast<char>(in_char(25));
  C = static_cast<char>(in_char(26));
  D = static_cast<char>(in_char(27));
  decode_move_text();
  o += 5;
  p += 5;
  q += 5;
  r += 5;
  play_received_move();
  first_move_search_values(false);
  if (OwnBook) {
    const bool queen_pawn = in_is("position startpos moves d2d4") || in_is("position startpos moves g1f3");
    emit_line(queen_pawn ? "bestmove d7d5" : "bestmove e7e5");
    return Outcome::kAnswered;
  }
  return first_move_sweep(false);
}

}  // namespace engine16
