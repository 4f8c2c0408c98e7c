// Castling tests: the crossing square on the uncastled board and the landing
// square on the castled board must not be attacked. The castled position is
// left on tab2 whatever the answer.
#include <cstring>

#include "board/attack_rules.hpp"
#include "board/board.hpp"
#include "board/internal.hpp"

namespace engine16 {

void castling_test(int ply, int white, int h_side) {
  const int home = white ? 0 : 7;
  const int sign = white ? 1 : -1;
  const int corner = (h_side ? 7 : 0) * 8 + home;
  const int crossing_file = h_side ? 5 : 3;
  const int landing_file = h_side ? 6 : 2;
  const int e_square = 4 * 8 + home;
  const auto attacked = [white](int file, int rank) {
    return white ? rules::attacked<-1>(tab2, file, rank) : rules::attacked<1>(tab2, file, rank);
  };

  R = 0;
  if (ply == 0) {
    detail::set_pass_membership(4, home, landing_file, home);
    // The castling is no pawn move: its strategy value uses MATRIZ as the last
    // candidate left it, without scaling it again.
    incentiva_promo = 0;
  }
  const signed char* source = board_of(ply);
  std::memcpy(tab2, source, 64);
  // Castling needs the own rook on its corner, whatever the flags say.
  if (source[corner] != sign * kTorre) R = 1;
  if (attacked(crossing_file, home)) R = 1;
  tab2[crossing_file * 8 + home] = static_cast<signed char>(sign * kTorre);
  tab2[corner] = 0;
  tab2[landing_file * 8 + home] = static_cast<signed char>(sign * kRei);
  tab2[e_square] = 0;
  if (attacked(landing_file, home)) R = 1;
}

void verifica_roque0_b() { castling_test(0, 1, 0); }
void verifica_roque8_b() { castling_test(0, 1, 1); }
void verifica_roque0_p() { castling_test(0, 0, 0); }
void verifica_roque8_p() { castling_test(0, 0, 1); }

#define ENGINE16_CASTLING(N)                                  \
  void verifica_roque0d##N##_b() { castling_test(N, 1, 0); } \
  void verifica_roque8d##N##_b() { castling_test(N, 1, 1); } \
  void verifica_roque0d##N##_p() { castling_test(N, 0, 0); } \
  void verifica_roque8d##N##_p() { castling_test(N, 0, 1); }
ENGINE16_CASTLING(1)
ENGINE16_CASTLING(2)
ENGINE16_CASTLING(3)
ENGINE16_CASTLING(4)
ENGINE16_CASTLING(5)
ENGINE16_CASTLING(6)
ENGINE16_CASTLING(7)
ENGINE16_CASTLING(8)
ENGINE16_CASTLING(9)
ENGINE16_CASTLING(10)
ENGINE16_CASTLING(11)
ENGINE16_CASTLING(12)
ENGINE16_CASTLING(13)
#undef ENGINE16_CASTLING

}  // namespace engine16
