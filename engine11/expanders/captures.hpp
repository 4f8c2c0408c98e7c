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

#include "expanders/ply_step.hpp"
#include "expanders/walks.hpp"

namespace engine11::capture {

using walk::Piece;

// Victim classes of the ply-1 expanders: class K takes only the enemy piece
// of kVictimCodes[K] (1 pawn, 2 bishop, 3 knight, 4 rook, 5 queen). Class 0
// stands for the rule of every other ply: any enemy piece but the king.
inline constexpr int kAnyVictim = 0;
inline constexpr int kVictimCodes[6] = {0, kPeao, kBispo, kCavalo, kTorre, kDama};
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
    return code == -sign_of(S) * kVictimCodes[K];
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
    return step::score_leaf(kLeafCastling);
  } else {
    return step::search<N, S, Svc>(kFileE, home, to, home);
  }
}

}  // namespace detail

// Capture expander of ply N (1..13), side S, piece kind P, victim class K
// (ply 1 only; kAnyVictim elsewhere) for the piece on (f, r) of the ply board.
template <int N, int S, Piece P, int K = kAnyVictim, class Svc = step::BoardServices>
void expand(int f, int r) {
  static_assert(N >= 1 && N <= kPlies && (N == 1) == (K != kAnyVictim));
  constexpr bool kLeaf = N == kPlies;
  constexpr bool kExtras = K == kAnyVictim || K == kPawnClass;
  if (!step::open<N>()) return;
  const signed char* bd = tabd[N];

  // One candidate: skip the stored cut move, else try it; true on a cut.
  auto one = [f, r](int t, int u, [[maybe_unused]] float score) {
    if constexpr (kLeaf) {
      if (!step::try_leaf<S, Svc>(f, r, t, u, score)) return false;
      step::cut<N>(false, f, r, t, u);
      return true;
    } else {
      if (step::is_stored<N>(f, r, t, u) || !step::try_move<N, S, Svc>(f, r, t, u)) return false;
      step::cut<N>(true, f, r, t, u);
      return true;
    }
  };
  const auto capture = [&](int t, int u) {
    if constexpr (kLeaf) {
      return one(t, u, leaf_score<S, P>(bd[square(t, u)], r));
    } else {
      return one(t, u, 0.0f);
    }
  };
  if (walk::captures<P>(S, bd, f, r, is_target<S, K>, capture)) return;

  if constexpr (P == Piece::pawn && kExtras) {
    walk::en_passant(S, bd, tabd_flags[N], f, r, [&](int t, int u) { return one(t, u, kLeafEnPassant); });
  }

  if constexpr (P == Piece::king && kExtras) {
    constexpr int home = home_rank(S);
    const CastlingFlags& fl = tabd_flags[N];
    // Check test on the king's square: the side to move is not in check.
    Svc::square_test(N, S, f, r);
    if (XM == 0) XEQUE_MATE[N] = 0;
    // h-side castling, unless it is the stored cut move.
    if (XM == 0 && walk::castling_board_allows(S, true, bd, fl, f, r) &&
        !(!kLeaf && step::is_stored<N>(kFileE, home, kFileG, home))) {
      Svc::castling_test(N, S, true);
      if (R == 0 && detail::castle<N, S, Svc>(true)) {
        step::cut<N>(!kLeaf, kFileE, home, kFileG, home);
        return;
      }
    }
    // a-side castling: nothing when it is the stored cut move; else a second check test.
    if constexpr (!kLeaf) {
      if (step::is_stored<N>(kFileE, home, kFileC, home)) return;
    }
    Svc::square_test(N, S, f, r);
    if (XM != 0 || !walk::castling_board_allows(S, false, bd, fl, f, r)) return;
    Svc::castling_test(N, S, false);
    if (R == 0 && detail::castle<N, S, Svc>(false)) step::cut<N>(!kLeaf, kFileE, home, kFileC, home);
  }
}

// Stored-capture replay of ply N (1..12), side S, piece kind P for the piece
// on (f, r): searches the stored cut move of the ply when it is one of the
// moves the capture expander of the piece would generate there.
template <int N, int S, Piece P, class Svc = step::BoardServices>
void replay(int f, int r) {
  static_assert(N >= 1 && N < kPlies);
  if (!step::open<N>()) return;
  const signed char* bd = tabd[N];

  auto one = [f, r](int t, int u) {
    if (!step::is_stored<N>(f, r, t, u) || !step::try_move<N, S, Svc>(f, r, t, u)) return false;
    step::cut<N>(false, f, r, t, u);
    return true;
  };
  if (walk::captures<P>(S, bd, f, r, is_target<S, kAnyVictim>, one)) return;

  if constexpr (P == Piece::pawn) walk::en_passant(S, bd, tabd_flags[N], f, r, one);

  if constexpr (P == Piece::king) {
    constexpr int home = home_rank(S);
    const CastlingFlags& fl = tabd_flags[N];
    Svc::square_test(N, S, f, r);
    if (XM == 0) XEQUE_MATE[N] = 0;
    if (XM == 0 && walk::castling_board_allows(S, true, bd, fl, f, r) &&
        step::is_stored<N>(kFileE, home, kFileG, home)) {
      Svc::castling_test(N, S, true);
      if (R == 0 && detail::castle<N, S, Svc>(true)) step::cut<N>(false, kFileE, home, kFileG, home);
      return;
    }
    if (!step::is_stored<N>(kFileE, home, kFileC, home)) return;
    Svc::square_test(N, S, f, r);
    if (XM != 0 || !walk::castling_board_allows(S, false, bd, fl, f, r)) return;
    Svc::castling_test(N, S, false);
    if (R == 0 && detail::castle<N, S, Svc>(false)) step::cut<N>(false, kFileE, home, kFileC, home);
  }
}

}  // namespace engine11::capture
