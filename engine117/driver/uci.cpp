// The UCI driver: command loop, option decoder, position handlers with the
// move-list replay, the answer, the move text and the idle command reader.
#include <cstdint>
#include <cstring>
#include <iostream>

#include "colour.hpp"

namespace engine117 {

namespace {

// std::endl flushes, so each answer reaches the GUI at once.
void print(const char* line) { std::cout << line << std::endl; }

void fill(Mat& m, double v) {
  for (auto& row : m)
    for (double& cell : row) cell = v;
}

// Every cell, including the index-0 row and column, starts as nula; slot 0 of the back-rank table
// is never read.
void start_position(Mat& m) {
  fill(m, nula);
  const double back[9] = {0.0, torre, cavalo, bispo, dama, rei, bispo, cavalo, torre};
  for (int f = 1; f <= 8; ++f) {
    for (int rk = 3; rk <= 6; ++rk) m[f][rk] = livre;
    m[f][2] = peao;
    m[f][7] = -peao;
    m[f][1] = back[f];
    m[f][8] = -back[f];
  }
}

bool is_file(char x) { return x >= 'a' && x <= 'h'; }
bool is_rank(char x) { return x >= '1' && x <= '8'; }
bool is_promotion_letter(char x) { return x == 'q' || x == 'b' || x == 'r' || x == 'n'; }

// A move is complete when its four characters are a square and a square.
bool complete_move(std::size_t at) {
  // ch yields '\0' past the end of the line, so a move that is cut short fails the test.
  return is_file(ch(at)) && is_rank(ch(at + 1)) && is_file(ch(at + 2)) && is_rank(ch(at + 3));
}

// Decodes the move at o..r into A..D and a..d.
void decode_move() {
  A = ch(o);
  B = ch(p);
  C = ch(q);
  D = ch(r);
  // A character out of range leaves the previous coordinate in place.
  if (is_file(A)) a = A - 'a' + 1;
  if (is_rank(B)) b = B - '0';
  if (is_file(C)) c = C - 'a' + 1;
  if (is_rank(D)) d = D - '0';
}

// A pawn reaching the last rank without a promotion letter becomes a queen.
void default_promotion() {
  const double mover = tab.matriz[a][b];
  if (PRe == '0' && ((mover == peao && d == 8) || (mover == -peao && d == 1))) PRe = 'q';
}

// Replays the move list from position 24; returns the number of moves applied.
int replay() {
  // A move followed by a blank means more follow (book); one followed by the end is the last. E.g.
  // "e2e4 e7e5": e2e4 sets book and steps 5, e7e5 ends the line and the loop breaks with nb = 2.
  // When the next four characters are not a move, nb is stepped back so it still counts the moves
  // applied.
  for (nb = 1; nb <= 999; ++nb) {
    if (!complete_move(static_cast<std::size_t>(o))) {
      --nb;
      break;
    }
    book = false;
    PROMO = false;
    const char next = ch(static_cast<std::size_t>(r) + 1), after = ch(static_cast<std::size_t>(r) + 2);
    if (next == ' ') {
      book = true;
    } else if (next == 0) {
      book = false;
    } else if (after == ' ' && is_promotion_letter(next)) {
      book = true;
      PROMO = true;
    } else if (after == 0 && is_promotion_letter(next)) {
      PROMO = true;
    }
    decode_move();
    if (PROMO) PRe = next;
    // A promotion letter adds one character, so that move steps 6.
    const int step = PROMO ? 6 : 5;
    o += step;
    p += step;
    q += step;
    r += step;
    // peca keeps what stood on the destination square before the move; the positional tables read
    // it.
    peca = tab.matriz[c][d];
    default_promotion();
    init_tabuleiro();
    // Boards of the first 220 moves go into a ring of 20 slots: move 21 lands in slot 1 again.
    if (nb <= 220) std::memcpy(tabr[(nb - 1) % 20 + 1], tab.matriz, sizeof(Mat));
    if (!book) break;
  }
  return nb > 999 ? 999 : nb;
}

}  // namespace

std::uint32_t rand_next = 1;

// Linear congruential step with unsigned 32-bit wraparound; the result is bits 16 to 30 of the
// state, so 0 to 32767.
int rand15() {
  rand_next = rand_next * 1103515245u + 12345u;
  return static_cast<int>((rand_next / 65536u) % 32768u);
}

char ch(std::size_t i) { return i < in.size() ? in[i] : '\0'; }

bool read_line() {
  if (!std::getline(std::cin, in)) return false;
  // A trailing carriage return is dropped so lines ending in CRLF compare equal to the plain
  // commands.
  if (!in.empty() && in.back() == '\r') in.pop_back();
  return true;
}

void decode_option() {
  // Matches "setoption name <name> value <v>" by fixed positions: the name starts at 15, and its
  // first and third letters, plus characters 20 and 21 for the Deep options, choose the option.
  // The value position follows from the name length, e.g. "Personality" spans 15 to 25, so its
  // value starts at 33.
  if (ch(0) != 's' || ch(8) != 'n' || ch(10) != 'n') return;
  const char n15 = ch(15), n17 = ch(17), n20 = ch(20), n21 = ch(21);
  // Only '1' to '9' count; anything else gives 0 and leaves the setting unchanged.
  auto digit = [](char v) { return v >= '1' && v <= '9' ? v - '0' : 0; };
  if (n15 == 'P' && n17 == 'r') {
    const char v = ch(33);
    if (v == 'n' || v == 'p' || v == 'c' || v == 'a' || v == 'e') {
      PERn = v == 'n';
      PERp = v == 'p';
      PERc = v == 'c';
      PERa = v == 'a';
      PERe = v == 'e';
    }
  }
  if (n15 == 'C' && n17 == 'n') {
    // Spin value 3, the advertised default, maps to 1; Confidence grows tenfold per step (1 gives
    // 0.01, 9 gives 1e6) while Pieces Defense shrinks (1 gives 100, 9 gives 1e-6).
    static const double levels[10] = {0, 0.01, 0.1, 1, 10, 100, 1000, 10000, 100000, 1000000};
    if (const int k = digit(ch(32))) conf = levels[k];
  }
  if (n15 == 'P' && n17 == 'e') {
    static const double levels[10] = {0, 100, 10, 1, 0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001};
    if (const int k = digit(ch(36))) Pdef = levels[k];
  }
  // Any value other than 't' or 'f' keeps the flag as it is.
  auto check_value = [](char v, bool& flag) {
    if (v == 't') flag = true;
    if (v == 'f') flag = false;
  };
  if (n15 == 'E' && n17 == 't') check_value(ch(40), DEFr);
  if (n15 == 'P' && n17 == 'o') check_value(ch(39), PROd);
  if (n15 == 'D' && n17 == 'e' && n20 == 'f' && n21 == 'u') check_value(ch(35), DEEPf);
  // "Deep value" puts 'v' at 20, which tells the Deep spin apart from Deep style ('s'), Deep
  // function ('f', 'u') and Deep factor ('f', 'a').
  if (n15 == 'D' && n17 == 'e' && n20 == 'v') {
    if (const int k = digit(ch(26))) deep = k;
  }
  if (n15 == 'D' && n17 == 'e' && n20 == 's') {
    const char v = ch(32);
    if (v == 'n' || v == 'p') {
      DEEPnormal = v == 'n';
      DEEPpositive = v == 'p';
    }
  }
  if (n15 == 'D' && n17 == 'e' && n20 == 'f' && n21 == 'a') {
    if (const int k = digit(ch(33))) factor = static_cast<double>(k);
  }
  if (n15 == 'R' && n17 == 'n') check_value(ch(35), randf);
}

// Restores the game globals to the start of a game; tab3 and the Xr maps of tab get 1.0, while the
// attack and count maps get 0.
void reset_game() {
  E = -10.0;
  EP = 0.0;
  pe = per = pel = est = 1.0;
  nb = 1;
  o = 24;
  p = 25;
  q = 26;
  r = 27;
  PR = PRs = PRe = '0';
  jogo = true;
  X = true;
  Y = false;
  R_b_jm = R_p_jm = T_b_a_jm = T_b_h_jm = T_p_a_jm = T_p_h_jm = false;
  for (int k = 0; k <= 8; ++k) pbx[k] = ppx[k] = false;
  pp = false;
  posix_vrb = posix_vrp = posix_vdb = posix_vdp = posix_vtb = posix_vtp = false;
  joga_c_b = joga_c_p = joga_c_ob = false;
  book = false;
  deeppromo = false;
  start_position(tab.matriz);
  start_position(tab2.matriz);
  for (Mat* m : {&tab.peao_b_ataca, &tab.bispo_b_ataca, &tab.cavalo_b_ataca, &tab.torre_b_ataca, &tab.dama_b_ataca,
                 &tab.rei_b_ataca, &tab.peao_p_ataca, &tab.bispo_p_ataca, &tab.cavalo_p_ataca, &tab.torre_p_ataca,
                 &tab.dama_p_ataca, &tab.rei_p_ataca, &tab.N_A_b, &tab.N_A_p})
    fill(*m, 0.0);
  for (Mat* m : {&tab2.peao_p_ataca, &tab2.bispo_p_ataca, &tab2.cavalo_p_ataca, &tab2.torre_p_ataca,
                 &tab2.dama_p_ataca, &tab2.rei_p_ataca, &tab2.peao_b_ataca, &tab2.bispo_b_ataca,
                 &tab2.cavalo_b_ataca, &tab2.torre_b_ataca, &tab2.dama_b_ataca, &tab2.rei_b_ataca, &tab2.N_A_p,
                 &tab2.N_A_b, &tab2.N_A_bv_rb, &tab2.N_A_bv_db, &tab2.N_A_bv_tb, &tab2.N_A_pv_rp, &tab2.N_A_pv_dp,
                 &tab2.N_A_pv_tp})
    fill(*m, 0.0);
  for (Mat* m : {&tab.pXr_b, &tab.bXr_b, &tab.cXr_b, &tab.tXr_b, &tab.dXr_b, &tab.pXr_p, &tab.bXr_p, &tab.cXr_p,
                 &tab.tXr_p, &tab.dXr_p})
    fill(*m, 1.0);
  fill(tab3, 1.0);
  positional_start_values();
  // Every position line starts a game afresh: no board of an earlier line counts as a repetition.
  for (Mat& slot : tabr) fill(slot, 0.0);
  peca = 0.0;
}

int position_kind() {
  if (in == "position startpos") return 1;
  // Only start-position lines count: 2 when exactly one move follows (the line ends at 28 = 24 +
  // 4), 3 for any longer text; anything else gives 0.
  if (ch(0) == 'p' && ch(9) == 's' && ch(18) == 'm') return ch(28) == '\0' ? 2 : 3;
  return 0;
}

void set_up_position(int kind) {
  reset_game();
  joga_com_b = true;
  // With one move applied, Black is to move.
  if (kind == 2 && complete_move(24)) {
    decode_move();
    init_tabuleiro();
    joga_com_b = false;
  } else if (kind == 3) {
    PROMO = false;
    // replay returns how many moves it applied, and after the replay nb holds that same count, so
    // an even nb leaves White to move.
    const int moves = replay();
    // Without a complete move the line is the start position, White to move.
    joga_com_b = moves == 0 || nb % 2 == 0;
    if (moves == 0) nb = 1;
    pempate = false;
  }
  nodes = 0;
}

void answer_position() {
  root_scan();
  if (X) {
    // Nothing scored a comparable value: play the first legal candidate, or
    // report that the side to move has none.
    if (!first_legal) {
      print("bestmove 0000");
      return;
    }
    a = first_a;
    b = first_b;
    c = first_c;
    d = first_d;
    // PRs 'q' makes init_tabuleiro queen the pawn and set PR, which adds the 'q' to the move text.
    if (first_promo) PRs = 'q';
  }
  // E is copied before init_tabuleiro resets it to -10; init_tabuleiro then plays the chosen move
  // on tab, and the info line reads that board.
  EP = E;
  init_tabuleiro();
  convert_0000_to_a1a2();
  if (joga_com_b) info_b();
  else info_p();
  print(out);
}

// Coordinates outside 1 to 8 leave the previous character; "bestmove e2e4" fills 13 characters and
// a queen promotion 14, after which PR and PRs are cleared for the next answer.
void convert_0000_to_a1a2() {
  if (a >= 1 && a <= 8) A = static_cast<char>('a' + a - 1);
  if (b >= 1 && b <= 8) B = static_cast<char>('0' + b);
  if (c >= 1 && c <= 8) C = static_cast<char>('a' + c - 1);
  if (d >= 1 && d <= 8) D = static_cast<char>('0' + d);
  std::memcpy(out, "bestmove ", 9);
  out[9] = A;
  out[10] = B;
  out[11] = C;
  out[12] = D;
  out[13] = '\0';
  if (PR == 'q') {
    out[13] = 'q';
    out[14] = '\0';
    PR = '0';
  }
  PRs = '0';
}

// Waits for the next position line, answering isready and applying options in the meantime; it
// leaves with at most one of the three flags set, or none when input ends or quit arrives.
void convert_a1a2_to_0000() {
  joga_c_b = joga_c_p = joga_c_ob = false;
  while (read_line()) {
    if (in == "quit") return;
    const int kind = position_kind();
    if (kind == 1) {
      joga_c_b = true;
      return;
    }
    if (kind == 2) {
      joga_c_p = true;
      return;
    }
    if (kind == 3) {
      joga_c_ob = true;
      return;
    }
    if (in == "isready") print("readyok");
    decode_option();
  }
}

// Handles the handshake and options until the first position line, then stays in the position loop
// until the idle reader returns with no flag set, and ends the program.
int run() {
  while (read_line()) {
    if (in == "quit") return 0;
    if (in == "uci") {
      print("id name Ostrel 1.1.7");
      print("id author Velmirath");
      print("option name Personality type combo default consistent var normal var positional var consistent var agrresive var extremely aggressive");
      print("option name Confidence type spin default 3 min 1 max 9");
      print("option name Pieces Defense type spin default 3 min 1 max 9");
      print("option name Extra king defense type check default true");
      print("option name Promotion defense type check default true");
      print("option name Deep function type check default true");
      print("option name Deep type spin default 3 min 1 max 9");
      print("option name Deep style type combo default positive var normal var positive");
      print("option name Deep factor type spin default 1 min 1 max 9");
      print("option name Rand function type check default false");
      print("uciok");
    }
    decode_option();
    if (in == "isready") print("readyok");
    int kind = position_kind();
    if (kind == 0) continue;
    // From the first position line on, the idle command reader reads the input.
    while (kind != 0) {
      set_up_position(kind);
      answer_position();
      convert_a1a2_to_0000();
      // No flag set means quit or end of input, which ends the loop.
      kind = joga_c_b ? 1 : joga_c_p ? 2 : joga_c_ob ? 3 : 0;
    }
    return 0;
  }
  return 0;
}

}  // namespace engine117
