// King-attack and check tests on the trial board, and the attack test of a
// king's square on the game board or a ply board.
#include <cstring>

#include "board/attack_rules.hpp"
#include "board/board.hpp"

namespace engine16 {

namespace {

// Whether a king with the code sign S stands on tab2 attacked by the other
// colour. Every square holding such a king is tested; no king gives false.
template <int S>
bool king_attacked_on_trial_board() {
  constexpr auto king = static_cast<unsigned char>(static_cast<signed char>(S * kRei));
  const auto* board = reinterpret_cast<const unsigned char*>(tab2);
  for (auto* at = static_cast<const unsigned char*>(std::memchr(board, king, 64)); at != nullptr;
       at = static_cast<const unsigned char*>(std::memchr(at + 1, king, static_cast<std::size_t>(board + 63 - at)))) {
    const int sq = static_cast<int>(at - board);
    if (rules::attacked<-S>(tab2, sq / 8, sq % 8)) return true;
  }
  return false;
}

}  // namespace

void verifica_rei_b() { Y = king_attacked_on_trial_board<1>() ? 1 : 0; }
void verifica_rei_p() { Y = king_attacked_on_trial_board<-1>() ? 1 : 0; }
void verifica_xeque_b() { XEQUE = king_attacked_on_trial_board<-1>() ? 1 : 0; }
void verifica_xeque_p() { XEQUE = king_attacked_on_trial_board<1>() ? 1 : 0; }

void king_square_test(int ply, int white_king, int file, int rank) {
  const signed char* bd = board_of(ply);
  XM = 0;
  if (white_king ? rules::attacked<-1>(bd, file, rank) : rules::attacked<1>(bd, file, rank)) XM = 1;
}

void verifica_xequemateb(int file, int rank) { king_square_test(0, 1, file, rank); }
void verifica_xequematep(int file, int rank) { king_square_test(0, 0, file, rank); }

#define ENGINE16_KING_SQUARE(N)                                                              \
  void verifica_xequematebd##N(int file, int rank) { king_square_test(N, 1, file, rank); } \
  void verifica_xequematepd##N(int file, int rank) { king_square_test(N, 0, file, rank); }
ENGINE16_KING_SQUARE(1)
ENGINE16_KING_SQUARE(2)
ENGINE16_KING_SQUARE(3)
ENGINE16_KING_SQUARE(4)
ENGINE16_KING_SQUARE(5)
ENGINE16_KING_SQUARE(6)
ENGINE16_KING_SQUARE(7)
ENGINE16_KING_SQUARE(8)
ENGINE16_KING_SQUARE(9)
ENGINE16_KING_SQUARE(10)
ENGINE16_KING_SQUARE(11)
ENGINE16_KING_SQUARE(12)
ENGINE16_KING_SQUARE(13)
#undef ENGINE16_KING_SQUARE

}  // namespace engine16
