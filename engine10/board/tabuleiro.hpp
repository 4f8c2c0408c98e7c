#pragma once
// Applying a move to the root board and rebuilding every map it carries.
#include "board/estado.hpp"

namespace engine10 {

// Plays a,b -> c,d on tab (castling rook, en passant, promotion, moved and
// double-step flags), rebuilds every map and ends with X = 1, E = -10.
void init_tabuleiro();

// King-attraction maps of the side that attacks the king of colour `rei_cor`:
// finds that king (rpi, rpj for Black, rbi, rbj for White) and rebuilds the five
// maps toward it (pXr_p .. dXr_p toward the Black king).
void mapas_atracao(Cor rei_cor);

// Rebuilds the six positional tables of side `cor` from tab's maps.
void tabelas_posix(Cor cor);

// Start-of-game positional tables of side `cor` (base values, no updates; the
// bishop, rook and queen tables hold 3, 2 and 1).
void tabelas_posix_inicio(Cor cor);

// The six positional tables of one side of tab.
struct Posix {
  Matriz &peao_inici, &peao_final, &cavalo, &bispo, &torre, &dama;
};
Posix posix(Cor cor);

}  // namespace engine10
