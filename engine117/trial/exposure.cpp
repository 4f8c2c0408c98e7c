// The trial board runs one exposure test per attack it counts, dozens per
// candidate. Instead of copying the board and searching all 64 squares for
// every test, the kings, queens and rooks of the trial position are located
// once, in scan order (a1, a2, ..., h8), with what each of their walks and
// knight and pawn looks finds and the squares each of them reads. A test then
// changes `tab3` only at its two squares (undoing the previous test's two
// first) and looks again only where a finding reads one of them. A test whose
// attacker does not land only empties the attacker's square, so its findings
// are those of the first such test from that square.
#include "trial/exposure.hpp"

#include <cstdint>
#include <cstring>

namespace engine117 {
namespace exposure {

namespace {

inline int order_of(int f, int rk) { return (f - 1) * 8 + (rk - 1); }
inline std::uint64_t bit(int f, int rk) { return std::uint64_t{1} << order_of(f, rk); }

// Square tables by scan-order number: the squares from a square along each
// direction to the edge, and the direction from one square to another (-1
// when they share no line).
struct Geometry {
  std::uint64_t ray[64][8];
  std::int8_t direction[64][64];
  constexpr Geometry() : ray(), direction() {
    for (int from = 0; from < 64; ++from) {
      for (int to = 0; to < 64; ++to) direction[from][to] = -1;
      const int f = from / 8 + 1, rk = from % 8 + 1;
      for (int d = 0; d < 8; ++d) {
        for (int k = 1; on_board(f + k * kDirs[d][0], rk + k * kDirs[d][1]); ++k) {
          const int to = (f + k * kDirs[d][0] - 1) * 8 + (rk + k * kDirs[d][1] - 1);
          ray[from][d] |= std::uint64_t{1} << to;
          direction[from][to] = static_cast<std::int8_t>(d);
        }
      }
    }
  }
};
constexpr Geometry kGeometry;

// A king, queen or rook of the trial position: its square; the directions
// (bit d for direction d) whose walk ends on an enemy bishop, rook or queen,
// and those whose first piece is secure; the squares each walk reads; whether
// a counted enemy knight or pawn attacks the square, and the squares those
// looks read. `reads` is the union of every square the findings depend on,
// its own square included; `walks_read` leaves out the knight and pawn
// squares, which only the checks for the other side look at.
//
// `found[k]` memoises what the checks of the piece find while no square they
// read changes (bit 0: king, 1: queen, 2: rook finding; -1: not yet known):
// for the side whose moves are tried k is the attacker's kind (0 own king,
// 1 own queen, 2 any other), for the other side k is 3 with the rook gate
// closed and 4 with it open (only a rook's checks see the gate).
struct Piece {
  std::int8_t f, rk, order;
  std::int8_t found[5];
  double code;
  unsigned bishops, rooks, queens, safe;
  bool knight, pawn;
  std::uint64_t line[8], knights, pawns, walks_read, reads;

  // Directions whose walk ends on a piece of code v.
  template <int S>
  unsigned ending_on(double v) const {
    return v == -S * bispo ? bishops : v == -S * torre ? rooks : v == -S * dama ? queens : 0u;
  }
};

// Directions, among the located ones, whose walk ends on a counted piece.
template <int S>
unsigned counted(const Piece& p, const Is& c) {
  return p.ending_on<S>(c.c0) | (c.c1v != 0.0 ? p.ending_on<S>(c.c1v) : 0u);
}
template <int S>
unsigned counted(const Piece& p, const IsSecure<S>& c) {
  return (p.ending_on<S>(c.c0) | (c.c1v != 0.0 ? p.ending_on<S>(c.c1v) : 0u)) & p.safe;
}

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

// Findings of the tests whose attacker did not land, by colour, side and
// attacker's square (bits as Piece::found, -1: not yet known): such a test
// only empties the attacker's square, so its target does not matter.
std::int8_t unlanded[2][2][64];

// Squares of the previous test's attack, still played on `tab3`.
int played_f1 = 0, played_r1 = 0, played_f2 = 0, played_r2 = 0;

void undo_played() {
  if (played_f1 == 0) return;
  tab3[played_f1][played_r1] = tab2.matriz[played_f1][played_r1];
  tab3[played_f2][played_r2] = tab2.matriz[played_f2][played_r2];
  played_f1 = 0;
}

// Records the piece of colour S on (f, rk); `tab3` holds the trial position.
template <int S>
void locate(int f, int rk) {
  Pieces& ps = pieces<S>();
  Piece& p = ps.list[ps.n++];
  p.f = static_cast<std::int8_t>(f);
  p.rk = static_cast<std::int8_t>(rk);
  p.order = static_cast<std::int8_t>(order_of(f, rk));
  p.code = tab3[f][rk];
  for (std::int8_t& k : p.found) k = -1;
  p.reads = bit(f, rk);
  p.bishops = p.rooks = p.queens = p.safe = 0;
  for (int d = 0; d < 8; ++d) {
    const int df = kDirs[d][0], dr = kDirs[d][1];
    const int n = steps_to_piece<S>(tab3, f, rk, d);
    if (n) {
      const double v = tab3[f + n * df][rk + n * dr];
      if (v == -S * bispo) p.bishops |= 1u << d;
      if (v == -S * torre) p.rooks |= 1u << d;
      if (v == -S * dama) p.queens |= 1u << d;
      if (secure<S>(v, f + n * df, rk + n * dr)) p.safe |= 1u << d;
    }
    // The walk reads every square up to its first piece, or to the edge.
    const std::uint64_t* rays = kGeometry.ray[p.order];
    p.line[d] = n ? rays[d] & ~kGeometry.ray[order_of(f + n * df, rk + n * dr)][d] : rays[d];
    p.reads |= p.line[d];
  }
  p.knight = knight_threat<S>(f, rk);
  p.pawn = pawn_threat<S>(f, rk);
  p.knights = p.pawns = 0;
  for (const auto& j : kJump)
    if (on_board(f + j[0], rk + j[1])) p.knights |= bit(f + j[0], rk + j[1]);
  for (int df : {1, -1})
    if (on_board(f + df, rk + S)) p.pawns |= bit(f + df, rk + S);
  p.walks_read = p.reads;
  p.reads |= p.knights | p.pawns;
}

// The walks of one scanned square. With a located piece, a finding that reads
// neither square of the attack is the one made when the piece was located;
// everything else is looked up on `tab3`.
template <int S>
struct Walks {
  int f, rk;
  const Piece* piece;      // null: look everything up
  unsigned stale = 0xFF;   // bit d: walk d reads a square of the attack
  bool knights_stale = true, pawns_stale = true;

  Walks(int f_, int rk_, const Piece* p, std::uint64_t attack) : f(f_), rk(rk_), piece(p) {
    if (!p) return;
    stale = 0;
    knights_stale = pawns_stale = false;
    if (!(p->reads & attack)) return;
    for (const std::uint64_t square : {attack & -attack, attack & (attack - 1)}) {
      if (!square) continue;
      const int d = kGeometry.direction[p->order][__builtin_ctzll(square)];
      if (d >= 0 && (p->line[d] & square)) stale |= 1u << d;
    }
    knights_stale = (p->knights & attack) != 0;
    pawns_stale = (p->pawns & attack) != 0;
  }

  template <class Counts>
  bool operator()(int first, Counts counts) const {
    const unsigned dirs = 0xFu << first;
    if (piece && (counted<S>(*piece, counts) & ~stale & dirs)) return true;
    for (int d = first; d < first + 4; ++d) {
      if (!(stale >> d & 1)) continue;
      const int n = steps_to_piece<S>(tab3, f, rk, d);
      if (n && counts(f + n * kDirs[d][0], rk + n * kDirs[d][1])) return true;
    }
    return false;
  }
  bool knights() const { return knights_stale ? knight_threat<S>(f, rk) : piece->knight; }
  bool pawns() const { return pawns_stale ? pawn_threat<S>(f, rk) : piece->pawn; }
};

// What the checks of a located piece find when no square they read has
// changed, for the attacker kind or rook gate k (see Piece::found).
template <int S>
int found(const Piece& p, int k) {
  const Walks<S> walk(p.f, p.rk, &p, 0);
  bool Z = false, W = false, Wt = false;
  if (k < 3) {
    const double attacker = k == 0 ? S * rei : k == 1 ? S * dama : S * peao;
    tried_square<S>(p.f, p.rk, attacker, walk, Z, W, Wt);
    return Z | W << 1 | Wt << 2;
  }
  if (k == 3) {
    other_square<S>(p.f, p.rk, walk, Z, W, Wt);
    return Z | W << 1 | Wt << 2;
  }
  Z = true;  // opens the gate; a rook's checks leave the king and queen findings alone
  other_square<S>(p.f, p.rk, walk, Z, W, Wt);
  return Wt << 2;
}

template <int S, bool Tried>
void scan(int xi1, int yi1, int xf1, int yf1, bool landed) {
  bool Z = false, W = false, Wt = false;
  const double attacker = tab2.matriz[xi1][yi1];
  const std::uint64_t attack = bit(xi1, yi1) | bit(xf1, yf1);
  const int tried_kind = attacker == S * rei ? 0 : attacker == S * dama ? 1 : 2;
  auto visit = [&](int f, int rk, Piece* piece) {
    if (piece && !((Tried ? piece->walks_read : piece->reads) & attack)) {
      const int k = Tried ? tried_kind : piece->code == S * torre && (Z || W) ? 4 : 3;
      if (piece->found[k] < 0) piece->found[k] = static_cast<std::int8_t>(found<S>(*piece, k));
      Z = Z || (piece->found[k] & 1);
      W = W || (piece->found[k] & 2);
      Wt = Wt || (piece->found[k] & 4);
      return;
    }
    if (landed && f == xf1 && rk == yf1) piece = nullptr;  // the attacker that landed was not located here
    const Walks<S> walk(f, rk, piece, attack);
    if constexpr (Tried) tried_square<S>(f, rk, attacker, walk, Z, W, Wt);
    else other_square<S>(f, rk, walk, Z, W, Wt);
  };
  // The attacked square, when the attacker landed there, is visited in its
  // place in the scan order unless a located piece stands there.
  Pieces& ps = pieces<S>();
  int extra = landed ? order_of(xf1, yf1) : 64;
  for (int i = 0; i < ps.n; ++i) {
    Piece& p = ps.list[i];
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
  std::memset(unlanded, -1, sizeof unlanded);
  pieces_of[0].n = pieces_of[1].n = 0;
  for (int f = 1; f <= 8; ++f) {
    for (int rk = 1; rk <= 8; ++rk) {
      const double v = tab3[f][rk];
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
  std::int8_t* known = landed ? nullptr : &unlanded[S > 0 ? 0 : 1][Tried ? 1 : 0][order_of(xi1, yi1)];
  if (known && *known >= 0) {
    publish<S>(*known & 1, *known & 2, *known & 4);
    return;
  }
  scan<S, Tried>(xi1, yi1, xf1, yf1, landed);
  if (known) *known = static_cast<std::int8_t>(flag_king<S>() | flag_queen<S>() << 1 | flag_rook<S>() << 2);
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
