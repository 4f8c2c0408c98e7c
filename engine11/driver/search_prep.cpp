// Search preparation of a move-list position, and the output steps that
// print the chosen move.
#include "board/board.hpp"
#include "driver/driver.hpp"
#include "uci/uci.hpp"

namespace engine11 {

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

// In the order in which a search fills them.
const TableRule kTableRules[] = {
    {posix_b_peao_inici, posix_p_peao_inici, 100, 4, 3, 1, 1},  // pawns, opening: e4
    {posix_b_peao_medio, posix_p_peao_medio, 500, 0, 7, 0, 2},  // pawns, middle game: by rank
    {posix_b_cavalo, posix_p_cavalo, 100, 4, 4, 1, 1},          // knights: e5
    {posix_b_bispo, posix_p_bispo, 100, 3, 4, 1, 1},            // bishops: d5
    {posix_b_torre, posix_p_torre, 0, 0, 0, 0, 0},              // rooks: 0 everywhere
    {posix_b_dama, posix_p_dama, 100, 4, 5, 1, 1},              // queens: e6
};
constexpr int kPawnOpeningRule = 0;
constexpr int kKnightRule = 2;

void fill_table(const TableRule& rule, bool white) {
  int* table = white ? rule.white : rule.black;
  for (int f = 0; f < 8; ++f) {
    for (int rank = 0; rank < 8; ++rank) {
      const int white_rank = white ? rank : 7 - rank;
      const int df = f - rule.centre_file;
      const int dr = white_rank - rule.centre_rank;
      table[square(f, rank)] = rule.numerator / (rule.file_weight * df * df + rule.rank_weight * dr * dr + 2);
    }
  }
}

// A White piece other than the king: pawn, bishop, knight, rook or queen.
bool is_white_piece(int code) {
  return code == kPeao || code == kBispo || code == kCavalo || code == kTorre || code == kDama;
}

}  // namespace

void fill_positional_tables(bool white) {
  for (const TableRule& rule : kTableRules) fill_table(rule, white);
}

void fill_first_move_tables(bool white) {
  fill_table(kTableRules[kPawnOpeningRule], white);
  fill_table(kTableRules[kKnightRule], white);
}

MaterialCount count_material() {
  float black_sum = 0.0f, white_sum = 0.0f;
  for (const signed char piece : tab)
    if (is_white_piece(-piece) || piece == -kRei) black_sum += static_cast<float>(-piece);
  for (const signed char piece : tab)
    if (is_white_piece(piece) || piece == kRei) white_sum += static_cast<float>(piece);
  materialpa = black_sum;
  materialba = white_sum;
  MaterialCount count{0, 0};
  for (const signed char piece : tab) count.white_pieces += is_white_piece(piece);
  for (const signed char piece : tab) count.black_pieces += is_white_piece(-piece);
  return count;
}

Outcome search_position(bool white) {
  joga_com_b = white ? 1 : 0;
  pempate = 0;
  fill_positional_tables(white);
  if (HASHf) {
    if (white) hash_table_wipe_deep_chain_b();
    else hash_table_wipe_deep_chain_p();
  }
  nodes = 0;
  const MaterialCount count = count_material();
  materialflot0 = white ? materialba - materialpa : materialpa - materialba;
  deep = deepp;
  Positive_filter = Positive_filterp;
  Negative_filter = Negative_filterp;

  if (CPU >= 1 && CPU <= 3) {
    const float own = white ? materialba : materialpa;
    piece_count_depth(CPU, count.total(), own);
    if (go_wait(CPU, count.total(), own, white) == WaitEnd::kQuit) return Outcome::kExit;
  }
  set_cut_thresholds(count, white);
  run_root_schedule(white);
  search_answer(white);
  return Outcome::kAnswered;
}

void search_answer(bool white) {
  EP = E;
  // No root move was valued: the engine is mated or stalemated. Nothing is
  // played, and no earlier move is repeated.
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

}  // namespace engine11
