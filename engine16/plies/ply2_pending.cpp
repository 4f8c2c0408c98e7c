// Interim ply-2 nodes, until the ply-2 search is built: the entry of the
// ply-2 node (the repetition test of the reply standing on tab2), the
// bookkeeping of the incoming reply (its promotion and en-passant bonuses and
// slot 1 of the principal-variation text) and the material leaf that ends a
// search of depth 1. Deeper settings value every reply by the same leaf: they
// search no further than depth 1 but always choose a legal root move.
#include "board/board.hpp"
#include "plies/ply1.hpp"
#include "plies/ply2.hpp"
#include "uci/uci.hpp"

namespace engine16 {

namespace {

// WhiteRoot: the engine plays White and the reply is Black's (deep_p2).
template <bool WhiteRoot>
void ply2_pending(int ff, int fr, int tf, int tr) {
  if (deep < 1) return;
  verifica_empate();
  if (pempate != 0) {
    alfa2 = static_cast<float>(emp);
    return;
  }
  promocao = 0;
  if (A1 == ' ') {
    A1 = static_cast<char>('a' + ff);
    B1 = static_cast<char>('1' + fr);
    C1 = static_cast<char>('a' + tf);
    D1 = static_cast<char>('1' + tr);
  }
  const int captured = tabd1[tf * 8 + tr];
  if (tabd1[ff * 8 + fr] == (WhiteRoot ? -kPeao : kPeao)) {
    if (fr == (WhiteRoot ? 1 : 6)) promocao = 80;
    ppassado = ff != tf && captured == 0 ? 10 : 0;
  } else {
    ppassado = 0;
  }
  // The leaf: the root side's material minus the replying side's after the
  // reply, less their ratio under "Extra definition".
  float own, other;
  if (WhiteRoot) {
    own = materialb1 - captured;
    other = materialp1 + promocao + ppassado;
  } else {
    own = materialp1 + captured;
    other = materialb1 + promocao + ppassado;
  }
  alfa2 = own - other;
  if (extradef != 0) alfa2 = own - other - other / own;
}

}  // namespace

void deep_p2(int from_file, int from_rank, int to_file, int to_rank) {
  ply2_pending<true>(from_file, from_rank, to_file, to_rank);
}

void deep_b2(int from_file, int from_rank, int to_file, int to_rank) {
  ply2_pending<false>(from_file, from_rank, to_file, to_rank);
}

}  // namespace engine16
