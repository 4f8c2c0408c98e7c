// Repetition test: whether tab2 already stood in the game history with the
// same side to move.
#include <cstring>

#include "board/board.hpp"

namespace engine16 {

void verifica_empate() {
  pempate = 0;
  if (nb > kHistory) return;
  // Even entries hold the positions after White's moves of a game from the
  // start position: compare them when exactly one of the two flags is set.
  const int first = ((joga_com_b != 0) != (deeppromo != 0)) ? 0 : 1;
  const int needed = deeppromo ? 2 : 1;
  int found = 0;
  for (int k = first; k <= nb - 1; k += 2) {
    if (std::memcmp(tabr1[k], tab2, 64) == 0 && ++found == needed) {
      pempate = 1;
      return;
    }
  }
}

}  // namespace engine16
