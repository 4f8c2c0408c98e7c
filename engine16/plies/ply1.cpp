// The ply-1 nodes of both chains, one routine parametrised by the root side:
// memory level 1, the static value at depth 0, the iterative-deepening pass,
// the Turbo caps of the even-ply thresholds, the hand-over of the root move to
// ply 1, the generation of the replies by the ply-1 expanders, the mate and
// stalemate scores and the info line of each searched root move.
#include "plies/ply1.hpp"

#include <cstdint>
#include <cstring>
#include <utility>

#include "board/board.hpp"
#include "expanders/generation.hpp"
#include "expanders/ply1_expanders.hpp"
#include "root/root_analysers.hpp"
#include "uci/uci.hpp"

namespace engine16 {

namespace {

// Calls `visit.template operator()<P>()` for the piece kinds pawn, knight,
// bishop, rook, queen, king in this order, until one returns false.
template <class Visit, std::size_t... I>
bool each_piece(Visit&& visit, std::index_sequence<I...>) {
  return (visit.template operator()<kPieces[I]>() && ...);
}
template <class Visit>
bool each_piece(Visit&& visit) {
  return each_piece(visit, std::make_index_sequence<kPieceKinds>());
}

// Calls member for every square of the ply board holding `code`; false once
// the cut flag of the ply is set.
template <int Ply>
bool scan(int code, void (*member)(int, int)) {
  return !expand::for_each_square_of<Ply>(code, member);
}

// The replay of the piece now standing on a stored from-square: its code is
// compared with the mover's codes in kind order; at most one matches.
template <int Ply, bool WhiteMover, bool Quiet>
void replay_on(int file, int rank) {
  each_piece([file, rank]<Piece P>() {
    if (cut_flag[Ply] != 0) return false;
    if (tabd[Ply][square(file, rank)] == code_of(P, WhiteMover)) {
      Quiet ? ply1::quiet_replay<Ply, WhiteMover, P>(file, rank) : ply1::capture_replay<Ply, WhiteMover, P>(file, rank);
    }
    return true;
  });
}

// The replies of ply 1: stored capture, captures by victim class 5 to 1,
// stored quiet move, quiet moves; nothing more once a member has cut.
template <int Ply, bool WhiteMover, int K>
bool captures_of_class() {
  return each_piece([]<Piece P>() {
    return scan<Ply>(code_of(P, WhiteMover), ply1::capture_expander<Ply, WhiteMover, P, K>);
  });
}

template <int Ply, bool WhiteMover>
void generate() {
  if (!stored_capture[Ply].none()) replay_on<Ply, WhiteMover, false>(stored_capture[Ply].aa, stored_capture[Ply].bb);
  if (cut_flag[Ply] != 0) return;
  if (!captures_of_class<Ply, WhiteMover, 5>() || !captures_of_class<Ply, WhiteMover, 4>() ||
      !captures_of_class<Ply, WhiteMover, 3>() || !captures_of_class<Ply, WhiteMover, 2>() ||
      !captures_of_class<Ply, WhiteMover, 1>()) {
    return;
  }
  if (!stored_quiet[Ply].none()) replay_on<Ply, WhiteMover, true>(stored_quiet[Ply].aa, stored_quiet[Ply].bb);
  if (cut_flag[Ply] != 0) return;
  each_piece([]<Piece P>() { return scan<Ply>(code_of(P, WhiteMover), ply1::quiet_expander<Ply, WhiteMover, P>); });
}

// --- Turbo caps: the even-ply cut thresholds lowered towards the best root
// value E, or towards the iterative-deepening value of the root move. ---------
namespace turbo {

constexpr int kEvenPlies[6] = {2, 4, 6, 8, 10, 12};

// Each threshold becomes the smaller of its saved copy and x.
void reset_and_cap(float x) {
  for (int n : kEvenPlies) {
    MAXcut_deep[n] = MAXcutt_deep[n];
    if (MAXcutt_deep[n] > x) MAXcut_deep[n] = x;
  }
}

// Each threshold above x comes down to x.
void lower_to(float x) {
  for (int n : kEvenPlies) {
    if (x < MAXcut_deep[n]) MAXcut_deep[n] = x;
  }
}

// The root material balance plus the piece taken by the last move of the
// position line, seen from the engine's side.
template <bool WhiteRoot>
float base() {
  return WhiteRoot ? materialflot0 + peca : materialflot0 - peca;
}

template <bool WhiteRoot>
void wide_cap() {
  if (E >= base<WhiteRoot>() - 33.0f) reset_and_cap(E + 33.0f);
}

// The caps of the full pass; the last one only after an iterative-deepening
// pass with value v.
template <bool WhiteRoot>
void full_pass_caps(bool deepened, float v) {
  wide_cap<WhiteRoot>();
  if (E >= base<WhiteRoot>() - 10.0f && deep > 8) reset_and_cap(E + 10.0f);
  if (DEEP9 != 0 && deep == 9) reset_and_cap(E + 1.0f);
  if (deepened && E >= base<WhiteRoot>() - 10.0f) lower_to(v <= E ? E + 1.0f : v);
}

}  // namespace turbo

// Promotion and en-passant bonuses of the root move, read on tab: a pawn of
// the engine leaving its seventh rank, a pawn changing file onto an empty square.
template <bool WhiteRoot>
void root_move_bonuses(int ff, int fr, int tf, int tr) {
  const int pawn = WhiteRoot ? kPeao : -kPeao;
  const bool is_pawn = tab[ff * 8 + fr] == pawn;
  promocao = is_pawn && fr == (WhiteRoot ? 6 : 1) ? 80 : 0;
  ppassado = is_pawn && ff != tf && tab[tf * 8 + tr] == 0 ? 10 : 0;
}

// The material of both sides after the root move: the mover gains the bonuses,
// the other side loses the piece on the target square.
template <bool WhiteRoot>
void root_move_material(int tf, int tr) {
  const int captured = tab[tf * 8 + tr];
  if (WhiteRoot) {
    materialb1 = materialba + promocao + ppassado;
    materialp1 = materialpa + captured;
  } else {
    materialp1 = materialpa + promocao + ppassado;
    materialb1 = materialba - captured;
  }
}

// Start of a pass: bonuses, materials and the ply value.
template <bool WhiteRoot>
void pass_start(int ff, int fr, int tf, int tr) {
  deeppromo = 1;
  root_move_bonuses<WhiteRoot>(ff, fr, tf, tr);
  root_move_material<WhiteRoot>(tf, tr);
  beta1 = kInfinity;
}

// Blanks the principal-variation text, writes the root move into slot 0,
// copies the game board and its flags to ply 1 and plays the root move there.
template <bool WhiteRoot>
void hand_over(int ff, int fr, int tf, int tr) {
  std::memset(pv_text, ' ', sizeof pv_text);
  A0 = static_cast<char>('a' + ff);
  B0 = static_cast<char>('1' + fr);
  C0 = static_cast<char>('a' + tf);
  D0 = static_cast<char>('1' + tr);
  std::memcpy(tabd1, tab, sizeof tabd1);
  tabd_flags[1] = tab_flags;
  pp_D1 = 0;
  nd = 1;
  joga_com_b_deep1 = WhiteRoot ? 1 : 0;
  init_tabuleiro1(ff, fr, tf, tr);
  XEQUE_MATE1 = 1;
  joga_com_b_deep1 = WhiteRoot ? 0 : 1;
  corte_alfa0 = 0;
}

// Generation of the replies, then the value of a position without a reply.
template <bool WhiteRoot>
void search_replies(int ff, int fr, int tf, int tr) {
  hand_over<WhiteRoot>(ff, fr, tf, tr);
  generate<1, !WhiteRoot>();
  if (X_D1 == 1 && nd == 1) beta1 = XEQUE_MATE1 == 1 ? mate_value(1) : static_cast<float>(emp);
}

template <bool WhiteRoot>
void ply1_node(int ff, int fr, int tf, int tr) {
  HASHTABLE1 = 0;
  if (HASH1 != 0) {
    WhiteRoot ? hash_table_scan1b() : hash_table_scan1p();
    if (HASHTABLE1 == 1) return;
    WhiteRoot ? hash_table_build1b() : hash_table_build1p();
  }
  if (deep <= 0) {
    // Depth 0: the root move is worth the material balance after it.
    root_move_bonuses<WhiteRoot>(ff, fr, tf, tr);
    const float captured = static_cast<float>(tab[tf * 8 + tr]);
    if (WhiteRoot) {
      beta1 = materialba + promocao + ppassado - materialpa - captured;
    } else {
      beta1 = (materialpa + promocao + ppassado) - (materialba - captured);
    }
  } else {
    bool deepened = false;
    float shallow = 0.0f;
    if (deep > 8 && DEEP9 == 0) {
      // Iterative deepening: two plies shallower, deep memory off; it stores
      // the cut moves the full pass tries first and settles a forced mate.
      pass_start<WhiteRoot>(ff, fr, tf, tr);
      const int kept_deep = deep;
      const byte kept_hashf = HASHf;
      deep = deep - 2;
      HASHf = 0;
      if (TURBO != 0) turbo::wide_cap<WhiteRoot>();
      search_replies<WhiteRoot>(ff, fr, tf, tr);
      deep = kept_deep;
      HASHf = kept_hashf;
      shallow = beta1;
      deeppromo = 0;
      deepened = true;
    }
    if (!deepened || shallow < kMateUnit) {
      pass_start<WhiteRoot>(ff, fr, tf, tr);
      if (SCANT != 0 || SCAN1 != 0) curr = curr + 1;
      if (TURBO != 0) turbo::full_pass_caps<WhiteRoot>(deepened, shallow);
      search_replies<WhiteRoot>(ff, fr, tf, tr);
      if (SCANT != 0 || SCAN1 != 0) WhiteRoot ? info_b_deept() : info_p_deept();
      deeppromo = 0;
    }
  }
  if (HASH1 != 0) WhiteRoot ? hash_table_store1b() : hash_table_store1p();
}

}  // namespace

void deep_b1(int from_file, int from_rank, int to_file, int to_rank) {
  ply1_node<true>(from_file, from_rank, to_file, to_rank);
}

void deep_p1(int from_file, int from_rank, int to_file, int to_rank) {
  ply1_node<false>(from_file, from_rank, to_file, to_rank);
}

}  // namespace engine16
