// Capture expanders and stored-capture replays of engine 11.0, one template
// each over the ply N, the side to move S, the piece kind P and (expanders of
// ply 1) the victim class K. Both are built on the same walks and the same
// target test, so they accept exactly the same moves: an expander searches
// every candidate except the ply's stored cut move, the replay only that one.
//
// The king also searches the two castlings here and tells the ply node
// whether the side to move stands in check; the pawn also takes en passant.
// Ply 13 scores its captures on the spot instead of searching them.
#pragma once

#include "expanders/move_step.hpp"
#include "expanders/walks.hpp"

namespace engine11::capture {

using walk::Piece;

using SquareTestFn = void (*)(int, int);
using BoardTestFn = void (*)();
#define ENGINE11_CAPTURE_PLIES(head, tail)                                                  \
  nullptr, head##1##tail, head##2##tail, head##3##tail, head##4##tail, head##5##tail,       \
      head##6##tail, head##7##tail, head##8##tail, head##9##tail, head##10##tail,          \
      head##11##tail, head##12##tail, head##13##tail
// Index [side][ply]: XM := the square of the ply board is attacked by the
// side's enemy.
inline constexpr SquareTestFn kSquareTests[2][kPlies + 1] = {
    {ENGINE11_CAPTURE_PLIES(verifica_xequematepd, )},
    {ENGINE11_CAPTURE_PLIES(verifica_xequematebd, )},
};
// Index [side][ply]: castling path tests (R; tab2 := the castled board).
inline constexpr BoardTestFn kCastlingTestsA[2][kPlies + 1] = {
    {ENGINE11_CAPTURE_PLIES(verifica_roque0d, _p)},
    {ENGINE11_CAPTURE_PLIES(verifica_roque0d, _b)},
};
inline constexpr BoardTestFn kCastlingTestsH[2][kPlies + 1] = {
    {ENGINE11_CAPTURE_PLIES(verifica_roque8d, _p)},
    {ENGINE11_CAPTURE_PLIES(verifica_roque8d, _b)},
};
#undef ENGINE11_CAPTURE_PLIES

// What the captures of ply N by side S call: the services of every move, and
// for the king the check test of its square and the castling path tests.
template <int N, int S>
struct CaptureServices : expand::PlyServices<N, S> {
  static void square_test(int f, int r) { kSquareTests[S][N](f, r); }
  static void castling_test(bool h_side) { (h_side ? kCastlingTestsH : kCastlingTestsA)[S][N](); }
};

// Victim classes of the ply-1 expanders: class K takes only the enemy piece
// of walk::victim_code (1 pawn, 2 bishop, 3 knight, 4 rook, 5 queen). Class 0
// stands for the rule of every other ply: any enemy piece but the king.
inline constexpr int kAnyVictim = 0;
// The class whose king castles and whose pawn takes en passant at ply 1.
inline constexpr int kPawnClass = 1;

// At ply 13 a pawn capture onto the last rank scores the queen it becomes as
// well; a castling scores nothing.
inline constexpr float kLeafPromotion = static_cast<float>(kDama);
inline constexpr float kLeafCastling = 0.0f;

// Target test of a mover of side S for victim class K.
template <int S, int K>
inline bool is_target(int code) {
  if constexpr (K == kAnyVictim) {
    return S == kWhite ? (code <= -kPeao && code != -kRei) : (code >= kPeao && code != kRei);
  } else {
    return code == walk::victim_code(K, S);
  }
}

// Score of a capture at ply 13, from the engine's point of view (ply 13 is
// always the opponent's): minus the value of the piece taken.
template <int S, Piece P>
inline float leaf_score(int code, int from_rank) {
  float score = static_cast<float>(S == kWhite ? code : -code);
  if (P == Piece::pawn && from_rank == seventh_rank(S)) score -= kLeafPromotion;
  return score;
}
inline constexpr float kLeafEnPassant = -static_cast<float>(kPeao);

namespace detail {

// One searched castling of the king of S at ply N: true on a cut.
template <int N, int S, class Svc>
inline bool castle(bool h_side) {
  const int home = home_rank(S);
  const int to = walk::castle_to_file(h_side);
  if constexpr (N == kPlies) {
    return expand::score<N>(kLeafCastling);
  } else {
    return expand::search<N, S, Svc>(kFileE, home, to, home);
  }
}

// Every capture (and, with kExtras, en passant and the castlings with the
// check test) of the piece of kind P on (f, r) at ply N, in generation order,
// whose move `wanted(f, r, t, u)` accepts: the expanders want every move but
// the stored cut move, the replays that move alone. Keep says whether a cut
// stores its move. The rest is the same for both.
template <int N, int S, Piece P, int K, bool kExtras, expand::Store Keep, class Svc, class Wanted>
void captures(int f, int r, Wanted wanted) {
  if (!expand::open<N>()) return;
  const signed char* bd = tabd[N];

  // One candidate with its score at ply 13; true on a cut.
  auto one = [f, r, wanted](int t, int u, float score) {
    if (!wanted(f, r, t, u)) return false;
    return expand::move_step<N, S, Keep, Svc>(f, r, t, u, score);
  };
  const auto capture = [&](int t, int u) {
    if constexpr (N == kPlies) {
      return one(t, u, leaf_score<S, P>(bd[square(t, u)], r));
    } else {
      return one(t, u, expand::kQuietLeafValue);
    }
  };
  if (walk::captures<P>(S, bd, f, r, is_target<S, K>, capture)) return;

  if constexpr (P == Piece::pawn && kExtras) {
    walk::en_passant(S, bd, tabd_flags[N], f, r, [&](int t, int u) { return one(t, u, kLeafEnPassant); });
  }

  if constexpr (P == Piece::king && kExtras) {
    constexpr int home = home_rank(S);
    const CastlingFlags& fl = tabd_flags[N];
    const auto cut = [](int to) {
      if constexpr (Keep == expand::Store::cut_move) expand::store_cut<N>(kFileE, home, to, home);
    };
    // Check test on the king's square: the side to move is not in check.
    Svc::square_test(f, r);
    if (XM == 0) XEQUE_MATE[N] = 0;
    // h-side castling.
    if (XM == 0 && walk::castling_board_allows(S, true, bd, fl, f, r) &&
        wanted(kFileE, home, kFileG, home)) {
      Svc::castling_test(true);
      if (R == 0 && castle<N, S, Svc>(true)) {
        cut(kFileG);
        return;
      }
    }
    // a-side castling, after a second check test.
    if (!wanted(kFileE, home, kFileC, home)) return;
    Svc::square_test(f, r);
    if (XM != 0 || !walk::castling_board_allows(S, false, bd, fl, f, r)) return;
    Svc::castling_test(false);
    if (R == 0 && castle<N, S, Svc>(false)) cut(kFileC);
  }
}

}  // namespace detail

// Capture expander of ply N (1..13), side S, piece kind P, victim class K
// (ply 1 only; kAnyVictim elsewhere) for the piece on (f, r) of the ply board:
// every capture but the ply's stored cut move (ply 13 keeps none), searched
// or at ply 13 scored; a cut stores its move. At ply 1 only class 1 (pawns
// taken) adds en passant and the king's check test and castlings.
template <int N, int S, Piece P, int K = kAnyVictim, class Svc = CaptureServices<N, S>>
void expander(int f, int r) {
  static_assert(N >= 1 && N <= kPlies && (N == 1) == (K != kAnyVictim));
  constexpr bool kExtras = K == kAnyVictim || K == kPawnClass;
  detail::captures<N, S, P, K, kExtras, expand::Store::cut_move, Svc>(
      f, r, [](int ff, int fr, int t, int u) { return !expand::is_stored<N>(ff, fr, t, u); });
}

// Stored-capture replay of ply N (1..12), side S, piece kind P for the piece
// on (f, r): the ply's stored cut move, searched when it is one of the moves
// the capture expander of the piece would generate there; a cut leaves the
// stored move as it is.
template <int N, int S, Piece P, class Svc = CaptureServices<N, S>>
void replay(int f, int r) {
  static_assert(N >= 1 && N < kPlies);
  detail::captures<N, S, P, kAnyVictim, true, expand::Store::none, Svc>(
      f, r, [](int ff, int fr, int t, int u) { return expand::is_stored<N>(ff, fr, t, u); });
}

}  // namespace engine11::capture
