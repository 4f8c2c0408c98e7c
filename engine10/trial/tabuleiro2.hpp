#pragma once
// The trial board: the root position with one candidate move played, its
// attack maps, and the pin test that holds pinned pawn and knight attacks back.
#include "board/estado.hpp"

namespace engine10 {

// Builds tab2 for the move (xi, yi) -> (xf, yf) of whatever stands on the
// from-square of tab: copy, castling rook, en passant, the move, queen
// promotion, then every attack of both sides.
void init_tabuleiro2(int xi, int yi, int xf, int yf);

// Pin test of a pawn or knight attack of colour `cor` from (xi1, yi1) on
// (xf1, yf1): sets posix_v to 1 when, with the attack played on tab3, a king of
// that colour sees an enemy rook or queen first along its rank or file.
void posix_vazias(Cor cor, int xi1, int yi1, int xf1, int yf1);
void posix_vazias_b(int xi1, int yi1, int xf1, int yf1);
void posix_vazias_p(int xi1, int yi1, int xf1, int yf1);

}  // namespace engine10
