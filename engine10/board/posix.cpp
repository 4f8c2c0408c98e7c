/*
 * Builds the six positional tables of each side on the root board. tabelas_posix reads tab.matriz
 * and both sides' attack maps, so those maps must already describe the current position. Each
 * table starts from a per-square base and, on an enemy piece or on an empty square with the right
 * attack balance, is scaled by atualiza. tabelas_posix_inicio writes the bases alone, and Black's
 * centres and target ranks mirror White's.
 */
#include "board/tabuleiro.hpp"
#include "variant.hpp"

namespace engine10 {

// The result holds references into tab, so writing through it fills tab's own matrices.
Posix posix(Cor cor) {
  if (cor == branco)
    return {tab.posix_b_peao_inici, tab.posix_b_peao_final, tab.posix_b_cavalo,
            tab.posix_b_bispo,      tab.posix_b_torre,      tab.posix_b_dama};
  return {tab.posix_p_peao_inici, tab.posix_p_peao_final, tab.posix_p_cavalo,
          tab.posix_p_bispo,      tab.posix_p_torre,      tab.posix_p_dama};
}

namespace {

// Base values; Black's are White's with rank y read as 9 - y.
int base_peao_inici(Cor cor, int x, int y) {
  // Integer division: White on (5,5) gets 100/2 = 50, on (1,1) 100/34 = 2.
  const int cy = cor == branco ? 5 : 4;
  return 100 / ((x - 5) * (x - 5) + (y - cy) * (y - cy) + 2);
}
int base_peao_final(Cor cor, int y) {
  // Only the rank counts: White on rank 8 gets 50, on rank 7 100/4 = 25, on rank 1 100/100 = 1.
  const int ty = cor == branco ? 8 : 1;
  return 100 / (2 * (y - ty) * (y - ty) + 2);
}
int base_cavalo(Cor cor, int x, int y) {
  const int cy = cor == branco ? 4 : 5;
  return 100 / ((x - 5) * (x - 5) + (y - cy) * (y - cy) + 2);
}

// Attack counts of both sides on one square of tab: own side first.
struct Lados {
  real P, B, N, R, Q, A;     // own pawn, bishop, knight, rook, queen attacks, attacker count
  real P_, B_, N_, R_, Q_, A_;  // the opponent's
};
Lados lados(Cor cor, int x, int y) {
  const Ataques o = ataques(tab, cor), e = ataques(tab, -cor);
  return {o.peao[x][y], o.bispo[x][y], o.cavalo[x][y], o.torre[x][y], o.dama[x][y], o.N_A[x][y],
          e.peao[x][y], e.bispo[x][y], e.cavalo[x][y], e.torre[x][y], e.dama[x][y], e.N_A[x][y]};
}

// The attack-balance update: the numerator multiplied left to right, one
// division at the end.
real atualiza(real v, real m, real S, real A, real S_, real A_, real fator) {
  // m enters squared, so a Black code's sign drops out and an empty square (livre, 1) adds no
  // factor. Example: v 50 on an enemy pawn, S 1, A 2, S_ 0, A_ 1 gives 50*100*2*3/(2*1) = 15000.
  return v * m * m * (S + 1) * (A + 1) * fator / ((A_ + 1) * (S_ + 1));
}
real atualiza(real v, real m, real S, real A, real S_, real A_) {
  return v * m * m * (S + 1) * (A + 1) / ((A_ + 1) * (S_ + 1));
}

constexpr real amortecido = 0.0001;  // the double 0.0001, widened
constexpr bool fator_dez = variante == Variante::igual;

void tabela_peao(Cor cor, Matriz& t, bool final) {
  const real o = -cor;  // sign of the opponent's codes
  // Index 0 is included; the border code nula matches no branch, so those cells keep their base
  // value.
  for (int x = 0; x <= 8; ++x)
    for (int y = 0; y <= 8; ++y) {
      real v = final ? base_peao_final(cor, y) : base_peao_inici(cor, x, y);
      const real m = tab.matriz[x][y];
      const Lados l = lados(cor, x, y);
      if (m == o * peao || m == o * bispo || m == o * cavalo || m == o * torre || m == o * dama) {
        // Any enemy piece but the king scales; under fator_dez it takes a further factor 10 in
        // both pawn tables.
        v = fator_dez ? atualiza(v, m, l.P, l.A, l.P_, l.A_, 10.0) : atualiza(v, m, l.P, l.A, l.P_, l.A_);
      } else if (m == livre && (l.P + l.B + l.N >= l.P_ + l.B_ + l.N_ || l.A >= l.A_)) {
        // An empty square scales only when the side leads or ties in pawn and minor attacks, or in
        // attacker count; the factor 10 applies here to the final table alone.
        v = fator_dez && final ? atualiza(v, m, l.P, l.A, l.P_, l.A_, 10.0) : atualiza(v, m, l.P, l.A, l.P_, l.A_);
      }
      t[x][y] = v;
    }
}

// Knight and bishop tables share their rules; only the base differs.
void tabela_menor(Cor cor, Matriz& t, bool e_cavalo) {
  const real o = -cor;
  for (int x = 0; x <= 8; ++x)
    for (int y = 0; y <= 8; ++y) {
      // The bishop table is flat at 25 before updates; the knight's falls away from (5,4) for
      // White.
      real v = e_cavalo ? real(base_cavalo(cor, x, y)) : real(25.0);
      const real m = tab.matriz[x][y];
      const Lados l = lados(cor, x, y);
      const real S = l.P + l.B + l.N, S_ = l.P_ + l.B_ + l.N_;
      // Enemy bishops, knights and majors always scale; an empty square or enemy pawn needs no
      // enemy pawn attack, more attackers, and own pawn, bishop and knight attacks at least the
      // enemy's bishop and knight attacks.
      if (m == o * bispo || m == o * cavalo || m == o * torre || m == o * dama)
        v = atualiza(v, m, S, l.A, S_, l.A_);
      else if ((m == livre || m == o * peao) && l.P_ == 0 && l.A > l.A_ && S >= l.B_ + l.N_)
        v = atualiza(v, m, S, l.A, S_, l.A_);
      t[x][y] = v;
    }
}

void tabela_torre(Cor cor, Matriz& t) {
  const real o = -cor;
  for (int x = 0; x <= 8; ++x)
    for (int y = 0; y <= 8; ++y) {
      real v = 5.0;
      const real m = tab.matriz[x][y];
      const Lados l = lados(cor, x, y);
      const real S = l.P + l.B + l.N + l.R, S_ = l.P_ + l.B_ + l.N_ + l.R_;
      if (m == o * torre || m == o * dama) {
        v = atualiza(v, m, S, l.A, S_, l.A_);
      } else if (m == o * bispo || m == o * cavalo) {
        // An enemy minor needs more attackers or more lesser attacks; cover by an enemy pawn damps
        // the term by amortecido.
        if (l.A > l.A_ || S > S_)
          v = l.P_ == 0 ? atualiza(v, m, S, l.A, S_, l.A_) : atualiza(v, m, S, l.A, S_, l.A_, amortecido);
      } else if (m == o * peao) {
        // An enemy pawn counts only when no enemy pawn covers it; cover by an enemy bishop or
        // knight damps it.
        if (l.P_ == 0 && l.A > l.A_ && S >= l.B_ + l.N_ + l.R_)
          v = l.B_ + l.N_ == 0 ? atualiza(v, m, S, l.A, S_, l.A_) : atualiza(v, m, S, l.A, S_, l.A_, amortecido);
      } else if (m == livre) {
        if (l.P_ + l.B_ + l.N_ == 0 && l.A > l.A_ && S >= l.R_) v = atualiza(v, m, S, l.A, S_, l.A_);
      }
      t[x][y] = v;
    }
}

void tabela_dama(Cor cor, Matriz& t) {
  const real o = -cor;
  for (int x = 0; x <= 8; ++x)
    for (int y = 0; y <= 8; ++y) {
      real v = 3.0;
      const real m = tab.matriz[x][y];
      const Lados l = lados(cor, x, y);
      const real S = l.P + l.B + l.N + l.R + l.Q, S_ = l.P_ + l.B_ + l.N_ + l.R_ + l.Q_;
      // The branches run in order, so a rook square reaches the last branch only after both rook
      // cases above fail.
      if (m == o * dama)
        v = atualiza(v, m, S, l.A, S_, l.A_);
      else if (m == o * torre && l.R_ != 0 && l.A > l.A_ && l.P_ + l.B_ + l.N_ == 0)
        v = atualiza(v, m, S, l.A, S_, l.A_);
      else if (m == o * torre && l.P_ == 0 && l.B_ + l.N_ != 0 && l.A > l.A_)
        v = atualiza(v, m, S, l.A, S_, l.A_, amortecido);
      else if ((m == livre || m == o * peao || m == o * bispo || m == o * cavalo || m == o * torre) &&
               l.P_ + l.B_ + l.N_ + l.R_ == 0 && l.A > l.A_ && S >= l.Q_)
        v = atualiza(v, m, S, l.A, S_, l.A_);
      t[x][y] = v;
    }
}

}  // namespace

// Each table reads only tab and writes its own matrix, so the call order does not change the
// result.
void tabelas_posix(Cor cor) {
  const Posix t = posix(cor);
  tabela_peao(cor, t.peao_inici, false);
  tabela_peao(cor, t.peao_final, true);
  tabela_menor(cor, t.cavalo, true);
  tabela_menor(cor, t.bispo, false);
  tabela_torre(cor, t.torre);
  tabela_dama(cor, t.dama);
}

void tabelas_posix_inicio(Cor cor) {
  const Posix t = posix(cor);
  for (int i = 0; i <= 8; ++i)
    for (int j = 0; j <= 8; ++j) {
      t.peao_inici[i][j] = base_peao_inici(cor, i, j);
      t.peao_final[i][j] = base_peao_final(cor, j);
      t.cavalo[i][j] = base_cavalo(cor, i, j);
      // The long-range tables are flat here; only the pawn and knight tables vary by square.
      t.bispo[i][j] = 3;
      t.torre[i][j] = 2;
      t.dama[i][j] = 1;
    }
}

}  // namespace engine10
