// Strategy value of a root candidate of engine 11.0: threats against enemy
// pieces, own pieces left attacked, and the positional term MATRIZ.
#include <cstdint>
#include <limits>

#include "board/board.hpp"

namespace engine11 {

namespace {

// The attack maps of one colour.
struct Maps {
  const int *peao, *cavalo, *bispo, *torre, *dama, *rei, *total;
};
const Maps kWhiteMaps = {peao_b_ataca, cavalo_b_ataca, bispo_b_ataca, torre_b_ataca,
                      dama_b_ataca, rei_b_ataca,    N_A_b};
const Maps kBlackMaps = {peao_p_ataca, cavalo_p_ataca, bispo_p_ataca, torre_p_ataca,
                      dama_p_ataca, rei_p_ataca,    N_A_p};

// Threat bonuses (the full value for an attack by a cheaper piece, half of it
// for an undefended rook, knight or bishop attacked otherwise) and penalties
// for own pieces left attacked.
constexpr int kQueenThreat = 1000, kRookThreat = 500, kKnightThreat = 350, kBishopThreat = 300;
constexpr int kPawnThreat = 100;
constexpr int kQueenPenalty = 1000, kRookPenalty = 500, kMinorPenalty = 300, kPawnPenalty = 100;

// Sum of the threats of `own` against the pieces of the colour whose codes
// carry sign e.
int threat_sum(const Maps& own, const Maps& enemy, int e) {
  int sum = 0;
  for (int sq = 0; sq < 64; ++sq) {
    const int piece = tab2[sq];
    const bool defended = enemy.total[sq] != 0;
    if (piece == e * kDama) {
      if (own.peao[sq] || own.cavalo[sq] || own.bispo[sq] || own.torre[sq]) sum += kQueenThreat;
    } else if (piece == e * kTorre) {
      if (own.peao[sq] || own.cavalo[sq] || own.bispo[sq]) {
        sum += kRookThreat;
      } else if ((own.dama[sq] || own.rei[sq]) && !defended) {
        sum += kRookThreat / 2;
      }
    } else if (piece == e * kCavalo) {
      if (own.peao[sq]) {
        sum += kKnightThreat;
      } else if ((own.torre[sq] || own.bispo[sq] || own.dama[sq] || own.rei[sq]) && !defended) {
        sum += kKnightThreat / 2;
      }
    } else if (piece == e * kBispo) {
      if (own.peao[sq]) {
        sum += kBishopThreat;
      } else if ((own.torre[sq] || own.cavalo[sq] || own.rei[sq]) && !defended) {
        sum += kBishopThreat / 2;
      }
    } else if (piece == e * kPeao) {
      if (enemy.peao[sq] || own.peao[sq]) continue;
      if ((own.cavalo[sq] || own.bispo[sq] || own.torre[sq] || own.dama[sq] || own.rei[sq]) &&
          !defended) {
        sum += kPawnThreat;
      }
    }
  }
  return sum;
}

// Penalty for the pieces of `own` (codes of sign s) left attacked.
int penalty_sum(const Maps& own, const Maps& enemy, int s) {
  int sum = 0;
  for (int sq = 0; sq < 64; ++sq) {
    const int piece = tab2[sq];
    const bool outnumbered = enemy.total[sq] > own.total[sq];
    const bool pawn_cover = own.peao[sq] != 0;
    if (piece == s * kDama) {
      if (enemy.peao[sq] || enemy.bispo[sq] || enemy.cavalo[sq] || enemy.torre[sq]) {
        sum += kQueenPenalty;
      } else if (outnumbered && !pawn_cover && own.bispo[sq] + own.cavalo[sq] + own.torre[sq] <= 1) {
        sum += kQueenPenalty;
      }
    } else if (piece == s * kTorre) {
      if (enemy.peao[sq] || enemy.bispo[sq] || enemy.cavalo[sq]) {
        sum += kRookPenalty;
      } else if (outnumbered && !pawn_cover && own.cavalo[sq] + own.bispo[sq] <= 1) {
        sum += kRookPenalty;
      }
    } else if (piece == s * kCavalo || piece == s * kBispo) {
      if (enemy.peao[sq]) {
        sum += kMinorPenalty;
      } else if (outnumbered && !pawn_cover) {
        sum += kMinorPenalty;
      }
    } else if (piece == s * kPeao) {
      if (outnumbered) sum += kPawnPenalty;
    }
  }
  return sum;
}

int saturate(std::int64_t v) {
  constexpr std::int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return static_cast<int>(v < lo ? lo : v > hi ? hi : v);
}

template <int S>
void strategy() {
  const Maps& own = S == kWhite ? kWhiteMaps : kBlackMaps;
  const Maps& enemy = S == kWhite ? kBlackMaps : kWhiteMaps;
  const int s = sign_of(S);
  ATAQUE = 0;
  if (agres >= 1) {
    ATAQUE = threat_sum(own, enemy, -s) * agres;
    ATAQUE -= penalty_sum(own, enemy, s);
  }
  if (incentiva_promo == 1) {
    // A repeated rescale of the same MATRIZ (castling candidates reuse the
    // last trial's term) saturates instead of overflowing.
    const float own_material = S == kWhite ? materialba : materialpa;
    const float enemy_material = S == kWhite ? materialpa : materialba;
    const float ratio = own_material / enemy_material;
    const std::int64_t m = MATRIZ;
    if (ATAQUE >= 0) {
      MATRIZ = saturate(ratio > 1.0f ? m * 5 : ratio == 1.0f ? m * 4 : m * 3);
    } else {
      MATRIZ = saturate(ratio > 1.0f ? m / 3 : ratio == 1.0f ? m / 4 : m / 5);
    }
  }
  ATAQUE = saturate(static_cast<std::int64_t>(ATAQUE) + static_cast<std::int64_t>(matrix) * MATRIZ);
  constexpr int kBound = 1000;
  ESTRATEGIA = ATAQUE <= -kBound ? -kBound : ATAQUE >= kBound ? kBound : ATAQUE;
}

}  // namespace

void verifica_estrategia_b() { strategy<kWhite>(); }
void verifica_estrategia_p() { strategy<kBlack>(); }

}  // namespace engine11
