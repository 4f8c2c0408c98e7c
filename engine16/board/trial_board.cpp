// Trial board of a root candidate: pass membership, the move played on tab2,
// the positional term MATRIZ and the attack maps of the resulting position.
#include <cstring>
#include <initializer_list>

#include "board/attack_rules.hpp"
#include "board/board.hpp"
#include "board/internal.hpp"

namespace engine16 {

namespace detail {

// Stores the candidate's pass membership in TEST1IID, where the rest of the root search reads it
// for this candidate.
void set_pass_membership(int from_file, int from_rank, int to_file, int to_rank) {
  TEST1IID = pass_membership(from_file, from_rank, to_file, to_rank);
}

}  // namespace detail

// The candidate counts as the remembered move only when all four coordinates equal aab, bbb, ccb,
// ddb, the move that buildIID1 recorded. With SCAN1 set, only that move passes; with SCANT set,
// that move is left out; with both clear, every candidate passes.
byte pass_membership(int from_file, int from_rank, int to_file, int to_rank) {
  const bool is_iid_move =
      from_file == aab && from_rank == bbb && to_file == ccb && to_rank == ddb;
  if (SCAN1 && !is_iid_move) return 0;
  if (SCANT && is_iid_move) return 0;
  return 1;
}

namespace {

// (enemy material, enemy non-king pieces) for which a king move is valued by
// the enemy's pawn-proximity table.
bool in_list_a(float material, int count) {
  // Materials are compared by exact float equality. The values in this list hold for any piece
  // count; the values below need a given count. For example, 140 with one piece gives false, and
  // 140 with two gives true.
  for (float m : {120.0f, 130.0f, 150.0f, 152.0f, 153.0f, 162.0f, 163.0f, 184.0f, 185.0f, 186.0f}) {
    if (material == m) return true;
  }
  if (material == 140.0f) return count != 1;
  if (material == 170.0f) return count == 2;
  if (material == 172.0f || material == 173.0f) return count == 4;
  if (material == 180.0f) return count == 3;
  if (material == 182.0f || material == 183.0f) return count == 5;
  if (material == 194.0f || material == 195.0f || material == 196.0f) return count == 4;
  if (material == 204.0f || material == 205.0f || material == 206.0f) return count == 5;
  if (material == 214.0f || material == 215.0f || material == 216.0f) return count == 6;
  return false;
}

// ... for which it is valued by a fifth of the own pawn-proximity table.
bool in_list_b(float material, int count) {
  // Here every listed material also needs a given count: for example, 160 holds only when the
  // enemy has one piece besides the king.
  if (material == 142.0f || material == 143.0f || material == 160.0f) return count == 1;
  if (material == 174.0f || material == 175.0f || material == 176.0f) return count == 2;
  return false;
}

// The tables of one side as seen by the mover.
struct Side {
  // Multiplying a board code by sign gives the absolute kind for this side. A piece of the other
  // colour yields a negative kind and so falls to the default case of positional_term.
  int sign;
  const int* peao_inici;
  const int* peao_medio;
  const int* peao_final;
  const int* cavalo;
  const int* bispo;
  const int* torre;
  const int* dama;
  const int* reifinal;
  const int* enemy_king_proximity;  // Xr of the enemy king
  const int* own_pawn_proximity;    // XP of the own side
  const int* enemy_pawn_proximity;  // XP of the enemy
  const float* own_material;
  const float* enemy_material;
  const int* enemy_count;  // enemy pieces other than the king
};

// White's own tables are paired with Black's king proximity, material and piece count; kBlack
// mirrors the pairing.
constexpr Side kWhite{.sign = 1,
                      .peao_inici = posix_b_peao_inici,
                      .peao_medio = posix_b_peao_medio,
                      .peao_final = posix_b_peao_final,
                      .cavalo = posix_b_cavalo,
                      .bispo = posix_b_bispo,
                      .torre = posix_b_torre,
                      .dama = posix_b_dama,
                      .reifinal = posix_b_reifinal,
                      .enemy_king_proximity = Xr_p,
                      .own_pawn_proximity = XP_b,
                      .enemy_pawn_proximity = XP_p,
                      .own_material = &materialba,
                      .enemy_material = &materialpa,
                      .enemy_count = &npecasp};
constexpr Side kBlack{.sign = -1,
                      .peao_inici = posix_p_peao_inici,
                      .peao_medio = posix_p_peao_medio,
                      .peao_final = posix_p_peao_final,
                      .cavalo = posix_p_cavalo,
                      .bispo = posix_p_bispo,
                      .torre = posix_p_torre,
                      .dama = posix_p_dama,
                      .reifinal = posix_p_reifinal,
                      .enemy_king_proximity = Xr_b,
                      .own_pawn_proximity = XP_p,
                      .enemy_pawn_proximity = XP_b,
                      .own_material = &materialpa,
                      .enemy_material = &materialba,
                      .enemy_count = &npecasb};

// Gives the table value at the target square t for the moving piece. Pawns pick the opening,
// middle or end table by nb. The end table also raises incentiva_promo, which strategy() later
// uses to scale MATRIZ by the material comparison.
int positional_term(const Side& s, int piece, int t) {
  const int kind = piece * s.sign;
  switch (kind) {
    case kPeao:
      if (nb <= 29) return s.peao_inici[t];
      if (nb <= 69) return s.peao_medio[t];
      incentiva_promo = 1;
      return s.peao_final[t];
    case kCavalo:
      return s.cavalo[t] + s.enemy_king_proximity[t];
    case kBispo:
      return s.bispo[t] + s.enemy_king_proximity[t];
    case kTorre:
      return s.torre[t] + s.enemy_king_proximity[t];
    case kDama:
      return s.dama[t] + s.enemy_king_proximity[t];
    case kRei: {
      const float own = *s.own_material, enemy = *s.enemy_material;
      const int enemy_count = *s.enemy_count;
      int value = 0;
      // The king cases are tested in order, and each later one that holds overwrites value. With
      // enemy material 150, for instance, in_list_a decides even when the own side also has 110.
      if (enemy == 110.0f) value = s.enemy_king_proximity[t] + s.own_pawn_proximity[t];
      if (own == 110.0f) value = s.reifinal[t] + s.enemy_pawn_proximity[t];
      if (in_list_a(enemy, enemy_count)) value = s.enemy_pawn_proximity[t];
      // Skipped when the own side has only its king (110), so a lone king keeps the value set on
      // the line above.
      if (own != 110.0f && in_list_b(enemy, enemy_count)) value = s.own_pawn_proximity[t] / 5;
      return value;
    }
    default:
      return 0;
  }
}

// Off-board targets are dropped. Each counted attack raises both the piece's map and the colour
// total, so the total at a square equals the sum of that colour's piece maps there.
void count_attack(int* map, int* count, int f, int r) {
  if (!rules::on_board(f, r)) return;
  ++map[f * 8 + r];
  ++count[f * 8 + r];
}

void count_ray_attacks(int* map, int* count, int f, int r, const rules::Step* dirs, int ndirs) {
  for (int i = 0; i < ndirs; ++i) {
    for (int ff = f + dirs[i].df, rr = r + dirs[i].dr; rules::on_board(ff, rr);
         ff += dirs[i].df, rr += dirs[i].dr) {
      ++map[ff * 8 + rr];
      ++count[ff * 8 + rr];
      // The first occupied square, of either colour, is still counted before the ray stops, so
      // defended own pieces and attacked enemy pieces both appear in the maps.
      if (tab2[ff * 8 + rr] != 0) break;
    }
  }
}

// Reads tab2 after the move, so the maps describe the resulting position. It only increments, so
// clear_maps must run first.
void build_attack_maps() {
  for (int sq = 0; sq < 64; ++sq) {
    const int code = tab2[sq];
    if (code == 0) continue;
    const int f = sq / 8, r = sq % 8;
    const bool white = code > 0;
    int* count = white ? N_A_b : N_A_p;
    switch (white ? code : -code) {
      case kPeao: {
        int* map = white ? peao_b_ataca : peao_p_ataca;
        // Ranks are the low index, so a White pawn attacks one rank up and a Black pawn one rank
        // down, on each neighbouring file.
        const int rr = white ? r + 1 : r - 1;
        count_attack(map, count, f - 1, rr);
        count_attack(map, count, f + 1, rr);
        break;
      }
      case kCavalo:
        for (const rules::Step& s : rules::kKnightSteps) {
          count_attack(white ? cavalo_b_ataca : cavalo_p_ataca, count, f + s.df, r + s.dr);
        }
        break;
      case kRei:
        for (const rules::Step& s : rules::kKingSteps) {
          count_attack(white ? rei_b_ataca : rei_p_ataca, count, f + s.df, r + s.dr);
        }
        break;
      case kBispo:
        count_ray_attacks(white ? bispo_b_ataca : bispo_p_ataca, count, f, r, rules::kDiagonals, 4);
        break;
      case kTorre:
        count_ray_attacks(white ? torre_b_ataca : torre_p_ataca, count, f, r, rules::kLines, 4);
        break;
      case kDama: {
        int* map = white ? dama_b_ataca : dama_p_ataca;
        count_ray_attacks(map, count, f, r, rules::kDiagonals, 4);
        count_ray_attacks(map, count, f, r, rules::kLines, 4);
        break;
      }
      default:
        break;
    }
  }
}

void clear_maps() {
  for (int* map : kCandidateMaps) std::memset(map, 0, 64 * sizeof(int));
}

}  // namespace

void init_tabuleiro2(int from_file, int from_rank, int to_file, int to_rank) {
  detail::set_pass_membership(from_file, from_rank, to_file, to_rank);
  clear_maps();
  // The board is 64 signed bytes, so 64 bytes copies it whole.
  std::memcpy(tab2, tab, 64);
  // Reset before positional_term, which may raise it for a pawn in the end phase.
  incentiva_promo = 0;

  const int from = from_file * 8 + from_rank;
  const int t = to_file * 8 + to_rank;
  const bool white = joga_com_b != 0;
  // Uses tab, the board before the move, so a promoting pawn is still valued by its pawn table
  // rather than as a queen.
  MATRIZ = positional_term(white ? kWhite : kBlack, tab[from], t);

  // No castling comes here, so of the board rules only en passant applies;
  // the game board's flags stay as they are.
  detail::move_pieces<false>(tab2, white, tab_flags, from_file, from_rank, to_file, to_rank);
  detail::promote_to_queen(tab2, to_file, to_rank);

  // Runs last so that the attack maps see the promoted queen as well.
  build_attack_maps();
}

// When BUIL1D is nonzero, records the current move a, b, c, d as the remembered move that
// pass_membership compares each candidate against.
void buildIID1() {
  if (BUIL1D != 0) {
    aab = a;
    bbb = b;
    ccb = c;
    ddb = d;
  }
}

}  // namespace engine16
