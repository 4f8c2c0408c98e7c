// Root analysers: every legal move of the side to move is scored, followed
// by its look-ahead line, and the best one is kept in `E` and `a`..`d`.
#include "root/analysers.hpp"

namespace engine117 {

void analise_peao_b(int x, int y) { gen::pawn<White, true>(x, y); }
void analise_bispo_b(int x, int y) { gen::bishop<White, true>(x, y); }
void analise_cavalo_b(int x, int y) { gen::knight<White, true>(x, y); }
void analise_torre_b(int x, int y) { gen::rook<White, true>(x, y); }
void analise_dama_b(int x, int y) { gen::queen<White, true>(x, y); }
void analise_rei_b(int x, int y) { gen::king<White, true>(x, y); }
void analise_peao_p(int x, int y) { gen::pawn<Black, true>(x, y); }
void analise_bispo_p(int x, int y) { gen::bishop<Black, true>(x, y); }
void analise_cavalo_p(int x, int y) { gen::knight<Black, true>(x, y); }
void analise_torre_p(int x, int y) { gen::rook<Black, true>(x, y); }
void analise_dama_p(int x, int y) { gen::queen<Black, true>(x, y); }
void analise_rei_p(int x, int y) { gen::king<Black, true>(x, y); }

void root_scan() {
  first_legal = false;
  if (joga_com_b) gen::scan_side<White, true>();
  else gen::scan_side<Black, true>();
}

}  // namespace engine117
