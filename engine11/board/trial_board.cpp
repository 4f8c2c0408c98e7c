// The root trial move of engine 11.0: the engine's candidate played onto the
// trial board, its positional term MATRIZ and the fourteen attack maps of the
// trial board that the strategy value reads.
#include <cstring>

#include "board/attack_rule.hpp"
#include "board/board.hpp"
#include "board/move_rules.hpp"

namespace engine11 {

namespace {

constexpr int kMiddleGameFrom = 30;  // nb from which the middle-game pawn table applies
constexpr int kEndGameFrom = 70;     // nb from which the end-game pawn table applies

// Enemy material (king included) against which a king move heads for the
// enemy's last pawn instead of the enemy king.
bool pawn_table_material(float m) { return m == 120.0f || m == 130.0f || m == 140.0f; }

struct SideTables {
  const int *peao_inici, *peao_medio, *peao_final, *bispo, *cavalo, *torre, *dama;
  const int *enemy_king, *enemy_pawn;  // proximity tables of the enemy's king and last pawn
};

int positional_term(int side, int piece, int to) {
  const SideTables t = side == kWhite
                           ? SideTables{posix_b_peao_inici, posix_b_peao_medio, posix_b_peao_final,
                                        posix_b_bispo, posix_b_cavalo, posix_b_torre, posix_b_dama,
                                        Xr_p, XP_p}
                           : SideTables{posix_p_peao_inici, posix_p_peao_medio, posix_p_peao_final,
                                        posix_p_bispo, posix_p_cavalo, posix_p_torre, posix_p_dama,
                                        Xr_b, XP_b};
  const int s = sign_of(side);
  if (piece == s * kPeao) {
    if (nb < kMiddleGameFrom) return t.peao_inici[to];
    if (nb < kEndGameFrom) return t.peao_medio[to];
    incentiva_promo = 1;
    return t.peao_final[to];
  }
  if (piece == s * kBispo) return t.bispo[to] + t.enemy_king[to];
  if (piece == s * kCavalo) return t.cavalo[to] + t.enemy_king[to];
  if (piece == s * kTorre) return t.torre[to] + t.enemy_king[to];
  if (piece == s * kDama) return t.dama[to] + t.enemy_king[to];
  if (piece == s * kRei) {
    // White's king goes for the Black king only when it stands alone; Black's
    // king always does (White's material, king included, is never 0).
    const float enemy_material = side == kWhite ? materialpa : materialba;
    int value = 0;
    if (side == kWhite ? enemy_material == static_cast<float>(kRei) : enemy_material != 0.0f) {
      value = t.enemy_king[to];
    }
    if (pawn_table_material(enemy_material)) value = t.enemy_pawn[to];
    return value;
  }
  return 0;
}

int* const kWhiteMaps[] = {peao_b_ataca, cavalo_b_ataca, bispo_b_ataca,
                           torre_b_ataca, dama_b_ataca,  rei_b_ataca};
int* const kBlackMaps[] = {peao_p_ataca, cavalo_p_ataca, bispo_p_ataca,
                           torre_p_ataca, dama_p_ataca,  rei_p_ataca};
enum MapKind { kMapPawn, kMapKnight, kMapBishop, kMapRook, kMapQueen, kMapKing };

void count(int* map, int* total, int f, int r) {
  if (!on_board(f, r)) return;
  ++map[square(f, r)];
  ++total[square(f, r)];
}

void count_ray(int* map, int* total, int f, int r, rules::Step s) {
  for (int ff = f + s.df, rr = r + s.dr; on_board(ff, rr); ff += s.df, rr += s.dr) {
    ++map[square(ff, rr)];
    ++total[square(ff, rr)];
    if (tab2[square(ff, rr)] != 0) break;
  }
}

// Adds the attacks of the piece on (f, r) of tab2 to its kind's map and its
// colour's total.
void count_attacks(int f, int r) {
  const int piece = tab2[square(f, r)];
  if (piece == 0) return;
  int* const* maps = piece > 0 ? kWhiteMaps : kBlackMaps;
  int* total = piece > 0 ? N_A_b : N_A_p;
  switch (piece) {
    case kPeao:
      count(maps[kMapPawn], total, f + 1, r + 1);
      count(maps[kMapPawn], total, f - 1, r + 1);
      break;
    case -kPeao:
      if (r > 1) {  // a Black pawn on its second rank counts nothing
        count(maps[kMapPawn], total, f + 1, r - 1);
        count(maps[kMapPawn], total, f - 1, r - 1);
      }
      break;
    case kCavalo:
    case -kCavalo:
      for (const rules::Step& s : rules::kKnightSteps) count(maps[kMapKnight], total, f + s.df, r + s.dr);
      break;
    case kRei:
    case -kRei:
      for (const rules::Step& s : rules::kKingSteps) count(maps[kMapKing], total, f + s.df, r + s.dr);
      break;
    case kBispo:
    case -kBispo:
      for (const rules::Step& s : rules::kDiagonals) count_ray(maps[kMapBishop], total, f, r, s);
      break;
    case kTorre:
    case -kTorre:
      for (const rules::Step& s : rules::kLines) count_ray(maps[kMapRook], total, f, r, s);
      break;
    case kDama:
    case -kDama:
      for (const rules::Step& s : rules::kDiagonals) count_ray(maps[kMapQueen], total, f, r, s);
      for (const rules::Step& s : rules::kLines) count_ray(maps[kMapQueen], total, f, r, s);
      break;
    default:
      break;
  }
}

}  // namespace

void init_tabuleiro2(int from_file, int from_rank, int to_file, int to_rank) {
  std::memcpy(tab2, tab, sizeof tab2);
  for (int* m : kWhiteMaps) std::memset(m, 0, 64 * sizeof(int));
  for (int* m : kBlackMaps) std::memset(m, 0, 64 * sizeof(int));
  std::memset(N_A_b, 0, sizeof N_A_b);
  std::memset(N_A_p, 0, sizeof N_A_p);

  const int side = joga_com_b ? kWhite : kBlack;
  const int piece = tab[square(from_file, from_rank)];
  incentiva_promo = 0;
  MATRIZ = positional_term(side, piece, square(to_file, to_rank));

  // Castling and en passant follow the engine's colour; the flags are not kept.
  CastlingFlags flags = tab_flags;
  detail::move_pieces<false>(tab2, side, flags, from_file, from_rank, to_file, to_rank);
  detail::promote_to_queen(tab2, to_file, to_rank);

  for (int f = 0; f < 8; ++f) {
    for (int r = 0; r < 8; ++r) count_attacks(f, r);
  }
}

}  // namespace engine11
