// King, check, attacked-square and castling path tests of engine 11.0, all
// resting on the square-attack rule.
#include <cstring>

#include "board/attack_rule.hpp"
#include "board/board.hpp"

namespace engine11 {

namespace {

// Whether any square of tab2 holding `king` is attacked by side A.
template <int A>
bool king_attacked(int king) {
  const signed char* const end = tab2 + 64;
  for (const signed char* at = tab2; at < end; ++at) {
    at = static_cast<const signed char*>(std::memchr(at, static_cast<unsigned char>(king), end - at));
    if (at == nullptr) return false;
    const int sq = static_cast<int>(at - tab2);
    if (rules::attacked<A>(tab2, sq / 8, sq % 8)) return true;
  }
  return false;
}

// Castling path test of side S whose king goes to king_file (kFileC a-side,
// kFileG h-side), from board src: tab2 := src; the square the king crosses is tested
// on that board, then the castling is played on tab2 and the king's target is
// tested on the castled board.
template <int S>
void castling_path(const signed char* src, int king_file) {
  constexpr int kEnemy = rules::enemy_of(S);
  const int s = sign_of(S);
  const int home = home_rank(S);
  const bool a_side = king_file == kFileC;
  const int rook_file = a_side ? kFileD : kFileF;
  const int corner = a_side ? kFileA : kFileH;
  std::memcpy(tab2, src, 64);
  const bool crossed = rules::attacked<kEnemy>(tab2, rook_file, home);
  tab2[square(rook_file, home)] = static_cast<signed char>(s * kTorre);
  tab2[square(corner, home)] = 0;
  tab2[square(king_file, home)] = static_cast<signed char>(s * kRei);
  tab2[square(kFileE, home)] = 0;
  const bool target = rules::attacked<kEnemy>(tab2, king_file, home);
  R = (crossed || target) ? 1 : 0;
}

}  // namespace

void verifica_rei_b() { Y = king_attacked<kBlack>(kRei) ? 1 : 0; }
void verifica_rei_p() { Y = king_attacked<kWhite>(-kRei) ? 1 : 0; }
void verifica_xeque_b() { XEQUE = king_attacked<kWhite>(-kRei) ? 1 : 0; }
void verifica_xeque_p() { XEQUE = king_attacked<kBlack>(kRei) ? 1 : 0; }

void verifica_xequemateb(int file, int rank) { XM = rules::attacked<kBlack>(tab, file, rank) ? 1 : 0; }
void verifica_xequematep(int file, int rank) { XM = rules::attacked<kWhite>(tab, file, rank) ? 1 : 0; }

void verifica_roque0_b() { castling_path<kWhite>(tab, kFileC); }
void verifica_roque8_b() { castling_path<kWhite>(tab, kFileG); }
void verifica_roque0_p() { castling_path<kBlack>(tab, kFileC); }
void verifica_roque8_p() { castling_path<kBlack>(tab, kFileG); }

#define ENGINE11_PLY_TESTS(N)                                                                 \
  void verifica_xequematebd##N(int file, int rank) {                                          \
    XM = rules::attacked<kBlack>(tabd[N], file, rank) ? 1 : 0;                                \
  }                                                                                           \
  void verifica_xequematepd##N(int file, int rank) {                                          \
    XM = rules::attacked<kWhite>(tabd[N], file, rank) ? 1 : 0;                                \
  }                                                                                           \
  void verifica_roque0d##N##_b() { castling_path<kWhite>(tabd[N], kFileC); }                  \
  void verifica_roque8d##N##_b() { castling_path<kWhite>(tabd[N], kFileG); }                  \
  void verifica_roque0d##N##_p() { castling_path<kBlack>(tabd[N], kFileC); }                  \
  void verifica_roque8d##N##_p() { castling_path<kBlack>(tabd[N], kFileG); }
ENGINE11_PLY_TESTS(1)
ENGINE11_PLY_TESTS(2)
ENGINE11_PLY_TESTS(3)
ENGINE11_PLY_TESTS(4)
ENGINE11_PLY_TESTS(5)
ENGINE11_PLY_TESTS(6)
ENGINE11_PLY_TESTS(7)
ENGINE11_PLY_TESTS(8)
ENGINE11_PLY_TESTS(9)
ENGINE11_PLY_TESTS(10)
ENGINE11_PLY_TESTS(11)
ENGINE11_PLY_TESTS(12)
ENGINE11_PLY_TESTS(13)
#undef ENGINE11_PLY_TESTS

}  // namespace engine11
