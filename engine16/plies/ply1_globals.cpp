#include "plies/ply1.hpp"

namespace engine16 {

byte corte_alfa0 = 0;
int curr = 0;
int promocao = 0, ppassado = 0;
float materialb1 = 0.0f, materialp1 = 0.0f;
int aa1 = -1, bb1 = -1, cc1 = -1, dd1 = -1;
int aa1v = -1, bb1v = -1, cc1v = -1, dd1v = -1;
char pv_text[8][4] = {{' ', ' ', ' ', ' '}, {' ', ' ', ' ', ' '}, {' ', ' ', ' ', ' '},
                      {' ', ' ', ' ', ' '}, {' ', ' ', ' ', ' '}, {' ', ' ', ' ', ' '},
                      {' ', ' ', ' ', ' '}, {' ', ' ', ' ', ' '}};

}  // namespace engine16
