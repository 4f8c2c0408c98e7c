#pragma once
// Attack maps and attacker counts of the root board and of the trial board.
#include "board/estado.hpp"

namespace engine10 {

// Counts every attack of both sides on tab.matriz into the fourteen attack
// members of `tab`; they must be zero on entry.
void mapas_ataque_tab();

// The same count on tab2.matriz into `tab2`, with every pawn and knight attack
// passed through the pin test: a pinned one goes to the pinned-attacker map.
void mapas_ataque_tab2();

// Offsets shared by the attack counts: knight jumps and king neighbours in the
// order the boards visit them.
inline constexpr int salto_cavalo[8][2] = {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {-1, 2}, {-1, -2}, {1, -2}, {1, 2}};
inline constexpr int vizinho_rei[8][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}};

}  // namespace engine10
