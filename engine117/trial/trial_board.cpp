// The trial board of one candidate move: the game position with the move
// played, and its attacks split by the exposure tests.
#include <cstring>

#include "colour.hpp"
#include "driver/attack_scan.hpp"

namespace engine117 {

void init_tabuleiro2(int xi, int yi, int xf, int yf) {
  c1 = xf;
  d1 = yf;
  std::memcpy(tab2.matriz, tab.matriz, sizeof(Mat));
  for (Mat* m : {&tab2.peao_p_ataca, &tab2.bispo_p_ataca, &tab2.cavalo_p_ataca, &tab2.torre_p_ataca,
                 &tab2.dama_p_ataca, &tab2.rei_p_ataca, &tab2.peao_b_ataca, &tab2.bispo_b_ataca,
                 &tab2.cavalo_b_ataca, &tab2.torre_b_ataca, &tab2.dama_b_ataca, &tab2.rei_b_ataca, &tab2.N_A_p,
                 &tab2.N_A_b, &tab2.N_A_bv_rb, &tab2.N_A_bv_db, &tab2.N_A_bv_tb, &tab2.N_A_pv_rp, &tab2.N_A_pv_dp,
                 &tab2.N_A_pv_tp}) {
    std::memset(*m, 0, sizeof(Mat));
  }
  Mat& m = tab2.matriz;
  move_castling_rook(m, xi, yi, xf);
  const bool en_passant = play_en_passant(m, xi, yi, xf, yf, false);
  if (!en_passant) {
    m[xf][yf] = m[xi][yi];
    m[xi][yi] = livre;
  }
  if (m[xf][yf] == peao && yf == 8) m[xf][yf] = dama;
  if (m[xf][yf] == -peao && yf == 1) m[xf][yf] = -dama;
  AttackScan<true, tabuleiro2>(tab2).run();
}

}  // namespace engine117
