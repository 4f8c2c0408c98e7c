// Repetition test of engine 11.0: does the candidate on tab2 bring back a
// position of the game history reached after a move of the engine's colour?
#include <cstring>

#include "board/board.hpp"

namespace engine11 {

void verifica_empate() {
  if (nb >= kHistoryMoves) {
    pempate = 0;
    materialb = 0.0f;
    materialp = 0.0f;
    return;
  }
  float black = 0.0f, white = 0.0f;
  for (int sq = 0; sq < 64; ++sq) {
    const int piece = tab2[sq];
    if (piece == -kRei || piece == kRei) continue;
    if (piece < 0) black += static_cast<float>(-piece);
    if (piece > 0) white += static_cast<float>(piece);
  }
  materialp = black;
  materialb = white;
  const bool white_engine = joga_com_b != 0;
  const float own = white_engine ? materialb : materialp;
  const float enemy = white_engine ? materialp : materialb;
  if (own < enemy - static_cast<float>(kPeao)) {  // behind by more than a pawn: no draw wanted
    pempate = 0;
    return;
  }
  // Odd slots hold positions after White's moves, even slots after Black's.
  bool found = false;
  for (int k = white_engine ? 1 : 2; k <= kHistory; k += 2) {
    if (std::memcmp(tabr[k], tab2, 64) == 0) found = true;
  }
  pempate = found ? 1 : 0;
}

}  // namespace engine11
