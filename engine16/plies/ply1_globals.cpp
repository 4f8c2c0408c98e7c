/*
 * Defines the ply-1 frame with zero counters and bonuses and an all-blank principal-variation
 * text.
 */
#include "plies/ply1.hpp"

namespace engine16 {

int curr = 0;
int promocao = 0, ppassado = 0;
// Four blanks mark a slot as unset; the ply-2 node fills slot 1 only while A1 is blank.
char pv_text[8][4] = {{' ', ' ', ' ', ' '}, {' ', ' ', ' ', ' '}, {' ', ' ', ' ', ' '},
                      {' ', ' ', ' ', ' '}, {' ', ' ', ' ', ' '}, {' ', ' ', ' ', ' '},
                      {' ', ' ', ' ', ' '}, {' ', ' ', ' ', ' '}};

}  // namespace engine16
