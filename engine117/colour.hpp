// Colour-indexed access to the members of the boards and to the flags, so
// that every side-mirrored routine is written once for S = White or Black.
#pragma once

#include "engine.hpp"

namespace engine117 {

constexpr bool on_board(int f, int rk) { return f >= 1 && f <= 8 && rk >= 1 && rk <= 8; }

// Attack maps and attacker count of colour S on either board record.
template <int S, class Bd> inline Mat& peao_ataca(Bd& t) { if constexpr (S > 0) return t.peao_b_ataca; else return t.peao_p_ataca; }
template <int S, class Bd> inline Mat& bispo_ataca(Bd& t) { if constexpr (S > 0) return t.bispo_b_ataca; else return t.bispo_p_ataca; }
template <int S, class Bd> inline Mat& cavalo_ataca(Bd& t) { if constexpr (S > 0) return t.cavalo_b_ataca; else return t.cavalo_p_ataca; }
template <int S, class Bd> inline Mat& torre_ataca(Bd& t) { if constexpr (S > 0) return t.torre_b_ataca; else return t.torre_p_ataca; }
template <int S, class Bd> inline Mat& dama_ataca(Bd& t) { if constexpr (S > 0) return t.dama_b_ataca; else return t.dama_p_ataca; }
template <int S, class Bd> inline Mat& rei_ataca(Bd& t) { if constexpr (S > 0) return t.rei_b_ataca; else return t.rei_p_ataca; }
template <int S, class Bd> inline Mat& N_A(Bd& t) { if constexpr (S > 0) return t.N_A_b; else return t.N_A_p; }

// Pinned-attacker maps of colour S on the trial board: attacks of S held back
// because they would expose S's king, queen or rook.
template <int S> inline Mat& pinned_king() { if constexpr (S > 0) return tab2.N_A_bv_rb; else return tab2.N_A_pv_rp; }
template <int S> inline Mat& pinned_queen() { if constexpr (S > 0) return tab2.N_A_bv_db; else return tab2.N_A_pv_dp; }
template <int S> inline Mat& pinned_rook() { if constexpr (S > 0) return tab2.N_A_bv_tb; else return tab2.N_A_pv_tp; }

// Exposure flags of an attack by colour S.
template <int S> inline bool& flag_king() { if constexpr (S > 0) return posix_vrb; else return posix_vrp; }
template <int S> inline bool& flag_queen() { if constexpr (S > 0) return posix_vdb; else return posix_vdp; }
template <int S> inline bool& flag_rook() { if constexpr (S > 0) return posix_vtb; else return posix_vtp; }

// King-attraction maps that draw colour S's pieces toward the enemy king.
template <int S> inline Mat& attraction_peao() { if constexpr (S > 0) return tab.pXr_p; else return tab.pXr_b; }
template <int S> inline Mat& attraction_bispo() { if constexpr (S > 0) return tab.bXr_p; else return tab.bXr_b; }
template <int S> inline Mat& attraction_cavalo() { if constexpr (S > 0) return tab.cXr_p; else return tab.cXr_b; }
template <int S> inline Mat& attraction_torre() { if constexpr (S > 0) return tab.tXr_p; else return tab.tXr_b; }
template <int S> inline Mat& attraction_dama() { if constexpr (S > 0) return tab.dXr_p; else return tab.dXr_b; }

// Positional tables of colour S on the game board.
template <int S> inline Mat& posix_peao_inici() { if constexpr (S > 0) return tab.posix_b_peao_inici; else return tab.posix_p_peao_inici; }
template <int S> inline Mat& posix_peao_final() { if constexpr (S > 0) return tab.posix_b_peao_final; else return tab.posix_p_peao_final; }
template <int S> inline Mat& posix_cavalo() { if constexpr (S > 0) return tab.posix_b_cavalo; else return tab.posix_p_cavalo; }
template <int S> inline Mat& posix_bispo() { if constexpr (S > 0) return tab.posix_b_bispo; else return tab.posix_p_bispo; }
template <int S> inline Mat& posix_torre() { if constexpr (S > 0) return tab.posix_b_torre; else return tab.posix_p_torre; }
template <int S> inline Mat& posix_dama() { if constexpr (S > 0) return tab.posix_b_dama; else return tab.posix_p_dama; }

// Two-step flags of colour S's pawns (pba..pbh for White, ppa..pph for Black).
template <int S> inline bool* two_step() { if constexpr (S > 0) return pbx; else return ppx; }

// Moved flags of colour S: the king, the a-file rook, the h-file rook.
template <int S> inline bool& king_moved() { if constexpr (S > 0) return R_b_jm; else return R_p_jm; }
template <int S> inline bool& rook_a_moved() { if constexpr (S > 0) return T_b_a_jm; else return T_p_a_jm; }
template <int S> inline bool& rook_h_moved() { if constexpr (S > 0) return T_b_h_jm; else return T_p_h_jm; }

// True when v is one of the twelve piece codes.
inline bool is_piece(double v) {
  return v == peao || v == bispo || v == cavalo || v == torre || v == dama || v == rei ||
         v == -peao || v == -bispo || v == -cavalo || v == -torre || v == -dama || v == -rei;
}

// True when v is a pawn, bishop, knight, rook or queen of colour S.
template <int S> inline bool is_man(double v) {
  return v == S * peao || v == S * bispo || v == S * cavalo || v == S * torre || v == S * dama;
}

}  // namespace engine117
