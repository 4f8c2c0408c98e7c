// The idle command reader: between two answers it reads the input until the
// next position line or "quit", answering "isready" and applying setoption
// lines on the way. The line that ended the wait stays in `in`.
#include "uci/uci.hpp"

namespace engine16 {

byte joga_c_b = 0;
byte joga_c_p = 0;
byte joga_c_ob = 0;
byte joga_c_fen = 0;
byte SAIR_PROGRAMA = 0;

bool is_startpos_line() { return in_is("position startpos"); }

bool is_one_move_line() { return in_at(0, 'p') && in_at(9, 's') && in_at(18, 'm') && in_ends_at(28); }

bool is_move_list_line() { return in_at(0, 'p') && in_at(9, 's') && in_at(18, 'm') && in_char(28) >= 0; }

bool is_fen_line() { return in_at(0, 'p') && in_at(5, 'i') && in_at(9, 'f'); }

void convert_a1a2_to_0000() {
  joga_c_b = joga_c_p = joga_c_ob = joga_c_fen = 0;
  deep = deepp;
  while (read_line()) {
    if (is_startpos_line()) {
      joga_c_b = 1;
      return;
    }
    if (is_one_move_line()) {
      joga_c_p = 1;
      return;
    }
    if (is_move_list_line()) {
      joga_c_ob = 1;
      return;
    }
    if (is_fen_line()) {
      joga_c_fen = 1;
      return;
    }
    if (in_is("isready")) emit_line("readyok");
    if (in_is("quit")) {
      SAIR_PROGRAMA = 1;
      return;
    }
    apply_setoption();
  }
}

}  // namespace engine16
