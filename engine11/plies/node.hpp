// The ply nodes of engine 11.0 as templates over the ply N, the colour M of the
// move received (kWhite: deep_bN, kBlack: deep_pN) and the calls policy (see
// plies/replies.hpp). A node plays the move received into its ply board and
// searches the replies of the side to move, or scores the move as a leaf; its
// result is its ply value. Nodes of plies 2..13 share one protocol with the
// per-ply rules of PlyRules; the ply-1 node has rules of its own.
#pragma once

#include <cstring>
#include <initializer_list>

#include "board/board.hpp"
#include "plies/replies.hpp"

namespace engine11 {

// Stalemate at ply 1 when the engine is not behind in material (kings not counted).
inline constexpr float kPly1StalemateNotBehind = -250.0f;
// Depth from which the memory tables of plies 4 and 5 are used.
inline constexpr int kDeepTablesFrom = 8;

namespace node_detail {

inline constexpr int other(int side) { return side == kWhite ? kBlack : kWhite; }

// The engine plays White in the chain of a node of ply N entered after a move
// of colour M when that move was White's at an odd ply or Black's at an even one.
inline constexpr bool white_root(int ply, int mover) {
  return (ply % 2 == 1) == (mover == kWhite);
}

// Per-ply rules of the nodes of plies 2..13.
template <int N, int M>
struct PlyRules {
  static constexpr bool kEven = N % 2 == 0;
  static constexpr bool kLast = N == kPlies;  // no replays, no en-passant term, no material kept
  static constexpr bool kHasTable = N >= 3 && N <= 5;
  static constexpr int kTableFrom = N == 3 ? 3 : kDeepTablesFrom;
  static constexpr float kStart = kEven ? -kInfinity : kInfinity;
  static constexpr float kMate = kEven ? -mate_value(N) : mate_value(N);
};

// Memory table of the node of ply N entered after a move of colour M: the
// table carries the mover's letter.
template <int N, int M>
struct Table {
  static void scan() {}
  static void build() {}
  static void store() {}
};
#define ENGINE11_NODE_TABLE(L)                                                   \
  template <>                                                                    \
  struct Table<L, kWhite> {                                                      \
    static void scan() { hash_table_scan##L##b(); }                              \
    static void build() { hash_table_build##L##b(); }                            \
    static void store() { hash_table_store##L##b(); }                            \
  };                                                                             \
  template <>                                                                    \
  struct Table<L, kBlack> {                                                      \
    static void scan() { hash_table_scan##L##p(); }                              \
    static void build() { hash_table_build##L##p(); }                            \
    static void store() { hash_table_store##L##p(); }                            \
  };
ENGINE11_NODE_TABLE(1)
ENGINE11_NODE_TABLE(3)
ENGINE11_NODE_TABLE(4)
ENGINE11_NODE_TABLE(5)
#undef ENGINE11_NODE_TABLE

inline byte& hit_flag(int ply) {
  return ply == 1 ? HASHTABLE1 : ply == 3 ? HASHTABLE3 : ply == 4 ? HASHTABLE4 : HASHTABLE5;
}

inline char file_letter(int f) { return on_board(f, 0) ? static_cast<char>('a' + f) : ' '; }
inline char rank_digit(int r) { return on_board(0, r) ? static_cast<char>('1' + r) : ' '; }

inline void write_pv(int group, int f, int r, int t, int u) {
  pv_text[group][0] = file_letter(f);
  pv_text[group][1] = rank_digit(r);
  pv_text[group][2] = file_letter(t);
  pv_text[group][3] = rank_digit(u);
}

// The squares of each piece kind of one side on a ply board, in index order,
// found in one pass. A node's own board does not change while its replies
// are searched (the moves are tried on the trial board and played on the
// boards below), so one pass serves every scan of the node.
struct PieceSquares {
  signed char squares[kPieceKinds][64];
  int count[kPieceKinds];
};

// Kind index of every byte code for the side (index kBlack 0, kWhite 1), -1
// for the other side's pieces, empty squares and any other code.
struct KindTable {
  signed char kind[2][256];
};
inline constexpr KindTable make_kind_table() {
  KindTable t{};
  for (int side : {kBlack, kWhite}) {
    for (int code = -128; code < 128; ++code) {
      t.kind[side][static_cast<unsigned char>(code)] = static_cast<signed char>(kind_of(code, side));
    }
  }
  return t;
}
inline constexpr KindTable kKindTable = make_kind_table();

inline void find_pieces(const signed char* bd, int side, PieceSquares& out) {
  for (int& n : out.count) n = 0;
  const signed char* kinds = kKindTable.kind[side];
  for (int sq = 0; sq < 64; ++sq) {
    const int kind = kinds[static_cast<unsigned char>(bd[sq])];
    if (kind >= 0) out.squares[kind][out.count[kind]++] = static_cast<signed char>(sq);
  }
}

// Calls call(file, rank) for every square of the kind, in index order, while
// the cut flag is 0.
template <class F>
inline void scan_squares(const PieceSquares& pieces, int kind, const byte& cut, F call) {
  for (int k = 0; k < pieces.count[kind]; ++k) {
    if (cut) return;
    const int sq = pieces.squares[kind][k];
    call(sq / 8, sq % 8);
  }
}

// The stored-move replay of the piece on the from-square of ply N's cut move,
// when that square holds a piece of the side to move.
template <class Replay>
inline void replay_stored(int ply, int side, Replay replay) {
  const Move& m = cut_move[ply];
  if (m.from_file == kNoMove || corte[ply]) return;
  const int kind = kKindTable.kind[side][static_cast<unsigned char>(tabd[ply][square(m.from_file, m.from_rank)])];
  if (kind >= 0) replay(kind, m.from_file, m.from_rank);
}

// Replies of the side S to move at ply N (2..13): capture replay, captures,
// quiet replay, quiet moves; nothing more once the cut flag is set.
template <int N, int S, class Calls>
void replies() {
  PieceSquares pieces;
  find_pieces(tabd[N], S, pieces);
  const byte& cut = corte[N];
  constexpr bool kReplays = N < kPlies;
  if constexpr (kReplays) {
    replay_stored(N, S, [](int kind, int f, int r) { Calls::capture_replay(N, S, kind, f, r); });
  }
  for (int kind = 0; kind < kPieceKinds; ++kind) {
    scan_squares(pieces, kind, cut, [kind](int f, int r) { Calls::captures(N, S, kind, f, r); });
  }
  if constexpr (kReplays) {
    replay_stored(N, S, [](int kind, int f, int r) { Calls::quiet_replay(N, S, kind, f, r); });
  }
  for (int kind = 0; kind < kPieceKinds; ++kind) {
    scan_squares(pieces, kind, cut, [kind](int f, int r) { Calls::quiet(N, S, kind, f, r); });
  }
}

// Copies the frame of the level above (board and flags) into ply N and plays
// the move of colour M there; afterwards the side to move is the other colour
// and the ply's mate marker and cut flag are set up for its replies.
inline void enter_frame(int ply, int mover, const signed char* parent,
                        const CastlingFlags& parent_flags, int f, int r, int t, int u) {
  std::memcpy(tabd[ply], parent, 64);
  tabd_flags[ply] = parent_flags;
  pp_D[ply] = 0;
  joga_com_b_deep[ply] = static_cast<byte>(mover);
  nd = ply;
  ply_make_move(ply, f, r, t, u);
  XEQUE_MATE[ply] = 1;
  joga_com_b_deep[ply] = static_cast<byte>(other(mover));
  corte[ply] = 0;
}

}  // namespace node_detail

// Node of ply N = 2..13.
template <int N, int M, class Calls = SearchCalls>
void ply_node(int f, int r, int t, int u) {
  using Rules = node_detail::PlyRules<N, M>;
  using Table = node_detail::Table<N, M>;
  constexpr int kToMove = node_detail::other(M);
  constexpr int s = sign_of(M);
  const signed char* parent = tabd[N - 1];
  const int from = square(f, r), to = square(t, u);

  if constexpr (Rules::kHasTable) node_detail::hit_flag(N) = 0;
  if (pv_text[N - 1][0] == ' ') node_detail::write_pv(N - 1, f, r, t, u);
  const bool mover_pawn = parent[from] == s * kPeao;
  promocao = (mover_pawn && r == seventh_rank(M)) ? kPromotionGain : 0;
  int en_passant = 0;
  if constexpr (!Rules::kLast) {
    ppassado = (mover_pawn && f != t && parent[to] == 0) ? kEnPassantGain : 0;
    en_passant = ppassado;
  }
  if (deep < N - 1) return;

  // Material after the move: the mover gains the promotion and en-passant
  // terms, the opponent loses the piece taken.
  const long double captured = parent[to];
  const long double white = M == kWhite
                                ? static_cast<long double>(material_b[N - 1]) + promocao + en_passant
                                : static_cast<long double>(material_b[N - 1]) - captured;
  const long double black = M == kWhite
                                ? static_cast<long double>(material_p[N - 1]) + captured
                                : static_cast<long double>(material_p[N - 1]) + promocao + en_passant;
  if (deep == N - 1) {
    const bool white_engine = node_detail::white_root(N, M);
    const long double own = white_engine ? white : black;
    const long double opp = white_engine ? black : white;
    long double value = own - opp;
    if (extradef == 1) value = Rules::kEven ? value - opp / own : value + own / opp;
    ply_value[N] = static_cast<float>(value);
    return;
  }

  const bool table_in_use = Rules::kHasTable && HASHf == 1 && deep >= Rules::kTableFrom;
  if (table_in_use) {
    Table::scan();
    if (node_detail::hit_flag(N) == 1) return;
    Table::build();
  }
  ply_value[N] = Rules::kStart;
  if constexpr (!Rules::kLast) {
    material_b[N] = static_cast<float>(white);
    material_p[N] = static_cast<float>(black);
  }
  node_detail::enter_frame(N, M, parent, tabd_flags[N - 1], f, r, t, u);
  node_detail::replies<N, kToMove, Calls>();
  if (X_D[N] == 1 && nd == N) ply_value[N] = XEQUE_MATE[N] == 1 ? Rules::kMate : kStalemate;
  if (table_in_use) Table::store();
}

// Node of ply 1: the root move of the engine's colour M.
template <int M, class Calls = SearchCalls>
void ply1_node(int f, int r, int t, int u) {
  using Table = node_detail::Table<1, M>;
  constexpr int kToMove = node_detail::other(M);
  constexpr int s = sign_of(M);
  const int from = square(f, r), to = square(t, u);

  HASHTABLE1 = 0;
  const bool mover_pawn = tab[from] == s * kPeao;
  promocao = (mover_pawn && r == seventh_rank(M)) ? kPromotionGain : 0;
  ppassado = (mover_pawn && f != t && tab[to] == 0) ? kEnPassantGain : 0;
  const int captured = tab[to];
  if (deep == 0) {
    beta1 = M == kWhite ? materialba + promocao + ppassado - (materialpa + captured)
                        : materialpa + promocao + ppassado - (materialba - captured);
    return;
  }
  if (HASH1 == 1) {
    Table::scan();
    if (HASHTABLE1 == 1) return;
    Table::build();
  }
  beta1 = kInfinity;
  materialb1 = M == kWhite ? materialba + promocao + ppassado : materialba - captured;
  materialp1 = M == kWhite ? materialpa + captured : materialpa + promocao + ppassado;
  for (int g = 1; g < kPlies; ++g) {
    for (char& ch : pv_text[g]) ch = ' ';
  }
  node_detail::write_pv(0, f, r, t, u);
  node_detail::enter_frame(1, M, tab, tab_flags, f, r, t, u);

  node_detail::PieceSquares pieces;
  node_detail::find_pieces(tabd1, kToMove, pieces);
  const byte& cut = corte_alfa0;
  node_detail::replay_stored(1, kToMove, [](int kind, int ff, int rr) {
    Calls::capture_replay(1, kToMove, kind, ff, rr);
  });
  for (int victim_class = kVictimClasses; victim_class >= 1; --victim_class) {
    for (int kind = 0; kind < kPieceKinds; ++kind) {
      node_detail::scan_squares(pieces, kind, cut,
                                [victim_class, kind](int ff, int rr) {
                                  Calls::class_captures(victim_class, kToMove, kind, ff, rr);
                                });
    }
  }
  node_detail::replay_stored(1, kToMove, [](int kind, int ff, int rr) {
    Calls::quiet_replay(1, kToMove, kind, ff, rr);
  });
  for (int kind = 0; kind < kPieceKinds; ++kind) {
    node_detail::scan_squares(pieces, kind, cut,
                              [kind](int ff, int rr) { Calls::quiet(1, kToMove, kind, ff, rr); });
  }

  if (X_D1 == 1 && nd == 1) {
    const float own = M == kWhite ? materialb : materialp;
    const float opp = M == kWhite ? materialp : materialb;
    if (XEQUE_MATE1 == 1) {
      beta1 = mate_value(1);
    } else {
      beta1 = own >= opp ? kPly1StalemateNotBehind : kStalemate;
    }
  }
  if (HASH1 == 1) Table::store();
  Calls::info(M);
}

}  // namespace engine11
