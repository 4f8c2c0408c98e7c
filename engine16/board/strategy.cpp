// Strategy value of a root candidate: threats against enemy pieces, own pieces
// left hanging, and the positional term, clamped to -100..100. It decides the
// sweep value at which the root searches the candidate.
#include "board/board.hpp"

namespace engine16 {

namespace {

// Attack maps of one colour, read at one square.
struct Maps {
  const int *p, *n, *b, *r, *q, *k, *count;
};

constexpr Maps kWhiteMaps{peao_b_ataca, cavalo_b_ataca, bispo_b_ataca, torre_b_ataca,
                          dama_b_ataca, rei_b_ataca,    N_A_b};
constexpr Maps kBlackMaps{peao_p_ataca, cavalo_p_ataca, bispo_p_ataca, torre_p_ataca,
                          dama_p_ataca, rei_p_ataca,    N_A_p};

// Bonus for an enemy piece (absolute code `kind`) on square s.
int threat(int kind, int s, const Maps& own, const Maps& enemy, int enemy_pieces) {
  const int oP = own.p[s], oN = own.n[s], oB = own.b[s], oR = own.r[s], oQ = own.q[s],
            oK = own.k[s];
  const int enemy_count = enemy.count[s];
  switch (kind) {
    case kRei:
      return (enemy_pieces != 0 && own.count[s] > 0) ? agreschrei * 11 : 0;
    case kDama:
      return (oP + oB + oN + oR > 0) ? 100 : 0;
    case kTorre:
      if (oP + oB + oN > 0) return 50;
      return (oQ + oK > 0 && enemy_count == 0) ? 25 : 0;
    case kBispo:
      if (oP > 0) return 30;
      return (oN + oR + oK > 0 && enemy_count == 0) ? 15 : 0;
    case kCavalo:
      if (oP > 0) return 35;
      return (oB + oR + oQ + oK > 0 && enemy_count == 0) ? 17 : 0;
    case kPeao:
      if (oP > 0 || enemy.p[s] > 0) return 0;
      return (oB + oN + oR + oQ + oK > 0 && enemy_count == 0) ? 10 : 0;
    default:
      return 0;
  }
}

// Penalty for an own piece (absolute code `kind`) on square s.
int hanging(int kind, int s, const Maps& own, const Maps& enemy) {
  const int eP = enemy.p[s], eN = enemy.n[s], eB = enemy.b[s], eR = enemy.r[s];
  const int oP = own.p[s], oN = own.n[s], oB = own.b[s], oR = own.r[s];
  const bool outnumbered = enemy.count[s] > own.count[s];
  switch (kind) {
    case kDama:
      if (eP + eB + eN + eR > 0) return 100;
      return (outnumbered && oP == 0 && oB + oN + oR <= 1) ? 100 : 0;
    case kTorre:
      if (eP + eB + eN > 0) return 50;
      return (outnumbered && oP == 0 && oB + oN <= 1) ? 50 : 0;
    case kCavalo:
    case kBispo:
      if (eP > 0) return 30;
      return (outnumbered && oP == 0) ? 30 : 0;
    case kPeao:
      return outnumbered ? 10 : 0;
    default:
      return 0;
  }
}

// sign: +1 for White's candidate, -1 for Black's.
void strategy(int sign) {
  const bool white = sign > 0;
  const Maps& own = white ? kWhiteMaps : kBlackMaps;
  const Maps& enemy = white ? kBlackMaps : kWhiteMaps;
  const int enemy_pieces = white ? npecasp : npecasb;
  const float own_material = white ? materialba : materialpa;
  const float enemy_material = white ? materialpa : materialba;

  ATAQUE = 0;
  int n = 0;
  if (agres >= 1) {
    int sum = 0;
    for (int s = 0; s < 64; ++s) {
      const int code = tab2[s] * sign;
      if (code < 0) sum += threat(-code, s, own, enemy, enemy_pieces);
    }
    n = sum * agres;
    for (int s = 0; s < 64; ++s) {
      const int code = tab2[s] * sign;
      if (code > 0) n -= hanging(code, s, own, enemy);
    }
    ATAQUE = n;
  }

  if (incentiva_promo == 1) {
    const bool greater = own_material > enemy_material;
    const bool equal = own_material == enemy_material;
    if (n >= 0) {
      MATRIZ *= greater ? 5 : equal ? 4 : 3;
    } else {
      MATRIZ /= greater ? 3 : equal ? 4 : 5;
    }
  }

  const int total = n + MATRIZ * matrix;
  ATAQUE = total;
  ESTRATEGIA = total <= kSweepBottom ? kSweepBottom : total >= kSweepTop ? kSweepTop : total;
}

}  // namespace

void verifica_estrategia_b() { strategy(1); }
void verifica_estrategia_p() { strategy(-1); }

}  // namespace engine16
