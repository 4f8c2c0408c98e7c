// The trial board runs one exposure test per attack it counts, about a
// hundred per candidate. Instead of copying the board and searching all 64
// squares for every test, the kings, queens and rooks of the trial position
// are located once, in scan order (a1, a2, ..., h8), together with the first
// piece each of their walks meets. A test then changes `tab3` only at its two
// squares (undoing the previous test's two first), and re-walks only the lines
// that pass over one of them; every other walk ends where it was found to end.
#include "trial/exposure.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace engine117 {
namespace exposure {

namespace {

// A king, queen or rook of the trial position: its square and, per
// direction, the steps to the first piece its walk meets (0: none).
struct Piece {
  std::int8_t f, rk, order;
  std::int8_t stop[8];
};

// Kings, queens and rooks of one colour in scan order.
struct Pieces {
  Piece list[64];
  int n;
};
Pieces pieces_of[2];  // [0] White, [1] Black

template <int S>
Pieces& pieces() {
  return pieces_of[S > 0 ? 0 : 1];
}

inline int order_of(int f, int rk) { return (f - 1) * 8 + (rk - 1); }

// Squares of the previous test's attack, still played on `tab3`.
int played_f1 = 0, played_r1 = 0, played_f2 = 0, played_r2 = 0;

void undo_played() {
  if (played_f1 == 0) return;
  tab3[played_f1][played_r1] = tab2.matriz[played_f1][played_r1];
  tab3[played_f2][played_r2] = tab2.matriz[played_f2][played_r2];
  played_f1 = 0;
}

template <int S>
void locate(int f, int rk) {
  Pieces& ps = pieces<S>();
  Piece& p = ps.list[ps.n++];
  p.f = static_cast<std::int8_t>(f);
  p.rk = static_cast<std::int8_t>(rk);
  p.order = static_cast<std::int8_t>(order_of(f, rk));
  for (int d = 0; d < 8; ++d) p.stop[d] = static_cast<std::int8_t>(steps_to_piece<S>(tab2.matriz, f, rk, d));
}

// Direction and distance of the offset (dx, dy) when it lies on a walk line;
// direction -1 otherwise.
struct Line {
  int dir = -1, dist = 0;
};
inline Line line_of(int dx, int dy) {
  static constexpr int kIndex[3][3] = {{3, 5, 2}, {7, -1, 6}, {1, 4, 0}};  // [sign dx + 1][sign dy + 1]
  if (dx != 0 && dy != 0 && dx != dy && dx != -dy) return {};
  const int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
  return {kIndex[sx + 1][sy + 1], std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy)};
}

// The walks of one scanned square. With a located piece, a walk whose line up
// to its first piece holds neither square of the attack ends on that piece;
// every other walk is stepped out on `tab3`.
template <int S>
struct Walks {
  int f, rk;
  const Piece* piece;  // null: walk every line
  Line a, b;           // the attack's two squares as seen from (f, rk)

  template <class Counts>
  bool operator()(int first, Counts counts) const {
    for (int d = first; d < first + 4; ++d) {
      int n;
      if (piece) {
        n = piece->stop[d];
        const int reach = n ? n : 7;
        if ((d == a.dir && a.dist <= reach) || (d == b.dir && b.dist <= reach)) n = steps_to_piece<S>(tab3, f, rk, d);
      } else {
        n = steps_to_piece<S>(tab3, f, rk, d);
      }
      if (n && counts(f + n * kDirs[d][0], rk + n * kDirs[d][1])) return true;
    }
    return false;
  }
};

template <int S, bool Tried>
void scan(int xi1, int yi1, int xf1, int yf1, bool landed) {
  bool Z = false, W = false, Wt = false;
  const double attacker = tab2.matriz[xi1][yi1];
  auto visit = [&](int f, int rk, const Piece* piece) {
    if (landed && f == xf1 && rk == yf1) piece = nullptr;  // the attacker that landed was not located here
    const Walks<S> walk{f, rk, piece, line_of(xi1 - f, yi1 - rk), line_of(xf1 - f, yf1 - rk)};
    if constexpr (Tried) tried_square<S>(f, rk, attacker, walk, Z, W, Wt);
    else other_square<S>(f, rk, walk, Z, W, Wt);
  };
  // The attacked square, when the attacker landed there, is visited in its
  // place in the scan order unless a located piece stands there.
  const Pieces& ps = pieces<S>();
  int extra = landed ? order_of(xf1, yf1) : 64;
  for (int i = 0; i < ps.n; ++i) {
    const Piece& p = ps.list[i];
    if (extra < p.order) {
      visit(xf1, yf1, nullptr);
      extra = 64;
    } else if (extra == p.order) {
      extra = 64;
    }
    visit(p.f, p.rk, &p);
    if (Tried && Z && W && Wt) break;
  }
  if (extra < 64) visit(xf1, yf1, nullptr);
  publish<S>(Z, W, Wt);
}

}  // namespace

void prepare() {
  for (int f = 1; f <= 8; ++f) std::memcpy(&tab3[f][1], &tab2.matriz[f][1], 8 * sizeof(double));
  played_f1 = 0;
  pieces_of[0].n = pieces_of[1].n = 0;
  for (int f = 1; f <= 8; ++f) {
    for (int rk = 1; rk <= 8; ++rk) {
      const double v = tab2.matriz[f][rk];
      if (v == rei || v == dama || v == torre) locate<White>(f, rk);
      else if (v == -rei || v == -dama || v == -torre) locate<Black>(f, rk);
    }
  }
}

template <int S, bool Tried>
void test(int xi1, int yi1, int xf1, int yf1) {
  flag_king<S>() = flag_queen<S>() = flag_rook<S>() = false;
  undo_played();
  const bool landed = play_attack<S>(xi1, yi1, xf1, yf1);
  played_f1 = xi1, played_r1 = yi1, played_f2 = xf1, played_r2 = yf1;
  scan<S, Tried>(xi1, yi1, xf1, yf1, landed);
}

template void test<White, true>(int, int, int, int);
template void test<Black, true>(int, int, int, int);
template void test<White, false>(int, int, int, int);
template void test<Black, false>(int, int, int, int);

}  // namespace exposure

void posix_vazias_b_brancas(int xi1, int yi1, int xf1, int yf1) {
  exposure::prepare();
  exposure::test<White, true>(xi1, yi1, xf1, yf1);
}
void posix_vazias_p_pretas(int xi1, int yi1, int xf1, int yf1) {
  exposure::prepare();
  exposure::test<Black, true>(xi1, yi1, xf1, yf1);
}
void posix_vazias_b_pretas(int xi1, int yi1, int xf1, int yf1) {
  exposure::prepare();
  exposure::test<White, false>(xi1, yi1, xf1, yf1);
}
void posix_vazias_p_brancas(int xi1, int yi1, int xf1, int yf1) {
  exposure::prepare();
  exposure::test<Black, false>(xi1, yi1, xf1, yf1);
}

}  // namespace engine117
