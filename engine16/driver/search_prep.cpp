// Search preparation of a move-list or FEN position, and the search answer.
#include <initializer_list>

#include "board/board.hpp"
#include "driver/driver.hpp"
#include "root/root_analysers.hpp"
#include "uci/uci.hpp"

namespace engine16 {

int tempo = 300000;

namespace {

// Positional table of White: value(f, r) = numerator / (file_weight (f - cf)^2
// + rank_weight (r - cr)^2 + 2) in integer division, centred on (cf, cr).
// Black's tables are White's mirrored in rank.
struct TableRule {
  int* white;
  int* black;
  int numerator;
  int centre_file, centre_rank;
  int file_weight, rank_weight;
};

const TableRule kTableRules[] = {
    {posix_b_peao_inici, posix_p_peao_inici, 10, 4, 3, 1, 1},  // pawns, opening: e4
    {posix_b_peao_medio, posix_p_peao_medio, 50, 0, 7, 0, 2},  // pawns, middle game: by rank
    {posix_b_cavalo, posix_p_cavalo, 10, 4, 4, 1, 1},          // knights: e5
    {posix_b_bispo, posix_p_bispo, 10, 3, 4, 1, 1},            // bishops: d5
    {posix_b_torre, posix_p_torre, 0, 0, 0, 0, 0},             // rooks: 0 everywhere
    {posix_b_dama, posix_p_dama, 10, 4, 5, 1, 1},              // queen: e6
    {posix_b_reifinal, posix_p_reifinal, 500, 4, 3, 1, 1},     // king, endgame: e4
};

void fill_table(const TableRule& rule, bool white) {
  int* table = white ? rule.white : rule.black;
  for (int f = 0; f < 8; ++f) {
    for (int rank = 0; rank < 8; ++rank) {
      const int white_rank = white ? rank : 7 - rank;
      const int df = f - rule.centre_file;
      const int dr = white_rank - rule.centre_rank;
      table[f * 8 + rank] = rule.numerator / (rule.file_weight * df * df + rule.rank_weight * dr * dr + 2);
    }
  }
}

bool is_code(int value, std::initializer_list<int> codes) {
  for (int code : codes)
    if (value == code) return true;
  return false;
}

}  // namespace

void fill_positional_tables(bool white) {
  for (const TableRule& rule : kTableRules) fill_table(rule, white);
}

void fill_first_move_tables(bool white) {
  fill_table(kTableRules[0], white);
  fill_table(kTableRules[2], white);
}

MaterialCount count_material() {
  float white_sum = 0.0f, black_sum = 0.0f;
  for (const signed char piece : tab) {
    if (is_code(piece, {10, 33, 32, 50, 90, 110})) white_sum += static_cast<float>(piece);
    if (is_code(piece, {-10, -33, -32, -50, -90, -110})) black_sum += static_cast<float>(-piece);
  }
  materialba = white_sum;
  materialpa = black_sum;
  MaterialCount count{0, 0};
  npecasb = npecasp = 0;
  for (const signed char piece : tab) {
    npecasb += is_code(piece, {10, 33, 32, 50, 90});
    npecasp += is_code(piece, {-10, -33, -32, -50, -90});
    count.nonpawn_white += piece > 0 && piece != kPeao;
    count.nonpawn_black += piece < 0 && piece != -kPeao;
  }
  return count;
}

Outcome search_position(bool white) {
  if (OwnBook && joga_c_ob) {
    if (white) Own_Book_b();
    else Own_Book_p();
    if (OwnBook && OwnBk && !joga_c_fen) return Outcome::kAnswered;
  }
  joga_com_b = white ? 1 : 0;
  pempate = 0;
  fill_positional_tables(white);
  if (HASHf) clear_deep_memory_chain(white);
  nodes = 0;
  const MaterialCount count = count_material();
  materialflot0 = white ? materialba - materialpa : materialpa - materialba;

  deep = deepp;
  Positive_filter = Positive_filterp;
  Negative_filter = Negative_filterp;
  DEEP9 = 0;
  EXTRA_EVAL = EXTRA_EVALL;
  tempo = 300000;

  if (GoColumn column; go_column(CPU, VERTICAL_filt != 0, column)) {
    if (!go_wait(column, white)) return Outcome::kExit;
  }
  after_wait(count);
  set_cut_thresholds(white);
  search_passes(white);
  search_answer(white);
  return Outcome::kAnswered;
}

void search_answer(bool white) {
  EP = E;
  // No root move was valued: the engine is mated or stalemated. Nothing is
  // played and no earlier move is repeated.
  if (E == kNoValue) {
    emit_line("bestmove 0000");
    return;
  }
  init_tabuleiro();
  convert_0000_to_a1a2();
  if (white) info_b();
  else info_p();
  emit_line(out);
}

}  // namespace engine16
