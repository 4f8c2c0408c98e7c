// Position handlers of move lists and FEN lines: the position reset they
// share, the move replay onto the game board with the game history, and the
// FEN reader.
#include <cstring>

#include "board/board.hpp"
#include "driver/driver.hpp"
#include "plies/ply1.hpp"
#include "root/root_analysers.hpp"
#include "uci/uci.hpp"

namespace engine16 {

int o = 24, p = 25, q = 26, r = 27;
int peca = 0;
byte book = 0;
byte PROMO = 0;
byte MOVESfen = 0;

namespace {

constexpr signed char kStartPosition[64] = {
    50,  10, 0, 0, 0, 0, -10, -50,   // a
    32,  10, 0, 0, 0, 0, -10, -32,   // b
    33,  10, 0, 0, 0, 0, -10, -33,   // c
    90,  10, 0, 0, 0, 0, -10, -90,   // d
    110, 10, 0, 0, 0, 0, -10, -110,  // e
    33,  10, 0, 0, 0, 0, -10, -33,   // f
    32,  10, 0, 0, 0, 0, -10, -32,   // g
    50,  10, 0, 0, 0, 0, -10, -50,   // h
};

// Every stored cut move: the remembered root move and those of the plies.
void reset_cut_moves() {
  aab = bbb = ccb = ddb = -1;
  reset_stored_moves();
}

void set_castling_flags(byte value) {
  R_b_jm = R_p_jm = T_b_a_jm = T_b_h_jm = T_p_a_jm = T_p_h_jm = value;
}

void decode(char ch, char first, int& coordinate) {
  if (ch >= first && ch < first + 8) coordinate = ch - first;
}

// The input accessors at int positions (a negative position lies outside the line).
int code_at(int k) { return k < 0 ? -1 : in_char(static_cast<std::size_t>(k)); }
char char_at(int k) { return static_cast<char>(code_at(k)); }
bool at(int k, char ch) { return code_at(k) == static_cast<unsigned char>(ch); }
bool exists(int k) { return code_at(k) >= 0; }

// FEN piece letters and their codes.
int fen_piece(int ch) {
  switch (ch) {
    case 'P': return kPeao;
    case 'N': return kCavalo;
    case 'B': return kBispo;
    case 'R': return kTorre;
    case 'Q': return kDama;
    case 'K': return kRei;
    case 'p': return -kPeao;
    case 'n': return -kCavalo;
    case 'b': return -kBispo;
    case 'r': return -kTorre;
    case 'q': return -kDama;
    case 'k': return -kRei;
    default: return 0;
  }
}

// A castling letter grants its right only with the king and that rook on
// their home squares.
void grant_castling(int letter) {
  const auto home = [](int file, int rank, int code) { return tab[file * 8 + rank] == code; };
  switch (letter) {
    case 'K':
      if (home(4, 0, kRei) && home(7, 0, kTorre)) R_b_jm = T_b_h_jm = 0;
      break;
    case 'Q':
      if (home(4, 0, kRei) && home(0, 0, kTorre)) R_b_jm = T_b_a_jm = 0;
      break;
    case 'k':
      if (home(4, 7, -kRei) && home(7, 7, -kTorre)) R_p_jm = T_p_h_jm = 0;
      break;
    case 'q':
      if (home(4, 7, -kRei) && home(0, 7, -kTorre)) R_p_jm = T_p_a_jm = 0;
      break;
    default:
      break;
  }
}

// An en-passant square counts only where a pawn has just made that double
// step: the pawn stands beyond it, the square and the pawn's start square are
// empty, and the other side is to move.
void grant_en_passant(int file_letter, int rank_digit, int side_letter) {
  if (file_letter < 'a' || file_letter > 'h') return;
  const int f = file_letter - 'a';
  const signed char* column = &tab[f * 8];
  if (rank_digit == '3' && side_letter == 'b' && column[3] == kPeao && column[2] == 0 && column[1] == 0)
    tab_flags.dbl_b[f] = 1;
  if (rank_digit == '6' && side_letter == 'w' && column[4] == -kPeao && column[5] == 0 && column[6] == 0)
    tab_flags.dbl_p[f] = 1;
}

}  // namespace

void decode_move_text() {
  decode(A, 'a', a);
  decode(B, '1', b);
  decode(C, 'a', c);
  decode(D, '1', d);
}

void set_start_position() { std::memcpy(tab, kStartPosition, sizeof tab); }

void reset_position() {
  inicio = clock_ms();
  FULL3 = FULL4 = FULL5 = 0;
  E = kNoValue;
  EP = 0.0f;
  curr = 0;
  reset_cut_moves();
  alfa0 = -kInfinity;
  nb = 1;
  o = 24;
  p = 25;
  q = 26;
  r = 27;
  peca = 0;
  PR = PRs = PRe = '0';
  SAIR_PROGRAMA = 0;
  Y = 0;
  std::memset(tab_flags.dbl_b, 0, sizeof tab_flags.dbl_b);
  std::memset(tab_flags.dbl_p, 0, sizeof tab_flags.dbl_p);
  pp = 0;
  joga_c_b = joga_c_p = 0;
  book = PROMO = deeppromo = 0;
  std::memset(tabr1, 1, sizeof tabr1);
}

void play_received_move() {
  if (PRe == '0') {
    const signed char piece = tab[a * 8 + b];
    if ((piece == kPeao && d == 7) || (piece == -kPeao && d == 0)) PRe = 'q';
  }
  init_tabuleiro();
}

void replay_moves() {
  for (;;) {
    // What follows the move: a blank (another move), the end of the line, or
    // a promotion letter followed by either. Anything else ends the list.
    book = PROMO = 0;
    const int next = code_at(r + 1);
    if (next == ' ') {
      book = 1;
    } else if (promotion_code(static_cast<char>(next)) != 0) {
      if (at(r + 2, ' ')) book = PROMO = 1;
      else if (exists(r + 1) && !exists(r + 2)) PROMO = 1;
    }
    A = char_at(o);
    B = char_at(p);
    C = char_at(q);
    D = char_at(r);
    if (PROMO) PRe = static_cast<char>(next);
    decode_move_text();
    const int step = PROMO ? 6 : 5;
    o += step;
    p += step;
    q += step;
    r += step;
    peca = tab[c * 8 + d];
    play_received_move();
    if (nb <= kHistory) std::memcpy(tabr1[nb - 1], tab, 64);
    // The list ends with a move that ends the line, and before a move that does
    // not end within it (a trailing blank, a truncated last move).
    if (!book || !exists(r) || nb >= 99999) return;
    ++nb;
  }
}

bool setup_move_list() {
  reset_position();
  set_castling_flags(0);
  joga_c_ob = 1;
  set_start_position();
  nb = 1;
  replay_moves();
  return nb % 2 == 0;
}

Outcome move_list_handler() { return search_position(setup_move_list()); }

bool parse_fen_board(signed char (&board)[64], int& end) {
  int k = 13;
  int kings_white = 0, kings_black = 0;
  for (int rank = 7; rank >= 0; --rank) {
    int file = 0;
    for (;; ++k) {
      const int ch = code_at(k);
      if (ch == (rank > 0 ? '/' : ' ')) break;
      if (ch >= '1' && ch <= '8') {
        const int run = ch - '0';
        if (file + run > 8) return false;
        for (int i = 0; i < run; ++i) board[(file + i) * 8 + rank] = 0;
        file += run;
      } else if (const int code = fen_piece(ch); code != 0 && file < 8) {
        board[file * 8 + rank] = static_cast<signed char>(code);
        kings_white += code == kRei;
        kings_black += code == -kRei;
        ++file;
      } else {
        return false;  // an unknown character, a ninth square, or the end of the line
      }
    }
    if (file != 8) return false;
    ++k;
  }
  end = k - 1;
  return kings_white == 1 && kings_black == 1;
}

bool setup_fen(bool& engine_white) {
  signed char board[64];
  int s = 0;
  if (!parse_fen_board(board, s)) return false;
  reset_position();
  set_castling_flags(1);
  joga_c_fen = 1;
  std::memcpy(tab, board, sizeof tab);

  const int side = code_at(s + 1);
  if (side == 'w') joga_com_b = 1;
  if (side == 'b') joga_com_b = 0;

  int k = s + 3;
  for (; exists(k) && !at(k, ' '); ++k) grant_castling(code_at(k));
  if (at(k, ' ')) grant_en_passant(code_at(k + 1), code_at(k + 2), side);

  MOVESfen = 0;
  for (k = s + 1; k <= s + 30; ++k) {
    if (!at(k, 'm') || !at(k + 1, 'o')) continue;
    o = k + 6;
    p = k + 7;
    q = k + 8;
    r = k + 9;
    nb = 1;
    if (exists(r)) {
      MOVESfen = 1;
      replay_moves();
    }
    break;
  }
  // The side named by the FEN, switched once for every replayed move.
  const bool fen_white = joga_com_b == 1;
  const bool odd_moves = MOVESfen == 1 && nb % 2 == 1;
  engine_white = fen_white != odd_moves;
  return true;
}

Outcome fen_handler() {
  bool white = true;
  if (!setup_fen(white)) return Outcome::kIgnored;
  return search_position(white);
}

}  // namespace engine16
