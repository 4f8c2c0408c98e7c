// Root analysers of engine 16.0: for one piece of the engine's colour on one
// square of the game board `tab`, the moves of one kind (captures of one victim
// class, or moves to empty squares) in one check mode (sh: only moves that give
// no check; ch: only moves that give check). Every move is tried on the trial
// board; a legal one of the current pass whose strategy value equals the sweep
// value `ataque` is searched with the ply-1 node of the engine's chain and
// folded into the root value `alfa0` and the best root move E / a, b, c, d.
//
// Names: analise100 + class (positive5 queen, positive4 rook, positive3 knight,
// positive2 bishop, positive1 pawn victims; livre quiet moves) + mode (sh, ch)
// + _piece + _side (b: the engine plays White, p: it plays Black). The class-1
// king members also castle, the class-1 pawn members also take en passant.
#pragma once

#include <cstdint>

#include "board/globals.hpp"

namespace engine16 {

// A root analyser: the moves of the piece on (file, rank).
using RootAnalyser = void (*)(int file, int rank);

// One root analyser of the engine's colour: family 0 quiet moves, 1..5 the
// captures of victim class 1 (pawn) .. 5 (queen); check 1 for the analysers of
// checking moves (ch), 0 for the others (sh).
struct RootEntry {
  std::uint8_t family;
  std::uint8_t check;
  Piece piece;
  friend constexpr bool operator==(const RootEntry&, const RootEntry&) = default;
};

// --- Root values the analysers keep for the driver -----------------------------
extern float E;            // value of the best root move of the search
extern float EP;           // value reported by the final info line (emp after a repetition)
extern byte corte_MAXcut;  // root cut flag: alfa0 has reached MAXcut, the sweep must stop

// --- The engine plays White ---
void analise100positive5sh_rei_b(int file, int rank);
void analise100positive5sh_dama_b(int file, int rank);
void analise100positive5sh_torre_b(int file, int rank);
void analise100positive5sh_bispo_b(int file, int rank);
void analise100positive5sh_cavalo_b(int file, int rank);
void analise100positive5sh_peao_b(int file, int rank);
void analise100positive5ch_rei_b(int file, int rank);
void analise100positive5ch_dama_b(int file, int rank);
void analise100positive5ch_torre_b(int file, int rank);
void analise100positive5ch_bispo_b(int file, int rank);
void analise100positive5ch_cavalo_b(int file, int rank);
void analise100positive5ch_peao_b(int file, int rank);
void analise100positive4sh_rei_b(int file, int rank);
void analise100positive4sh_dama_b(int file, int rank);
void analise100positive4sh_torre_b(int file, int rank);
void analise100positive4sh_bispo_b(int file, int rank);
void analise100positive4sh_cavalo_b(int file, int rank);
void analise100positive4sh_peao_b(int file, int rank);
void analise100positive4ch_rei_b(int file, int rank);
void analise100positive4ch_dama_b(int file, int rank);
void analise100positive4ch_torre_b(int file, int rank);
void analise100positive4ch_bispo_b(int file, int rank);
void analise100positive4ch_cavalo_b(int file, int rank);
void analise100positive4ch_peao_b(int file, int rank);
void analise100positive3sh_rei_b(int file, int rank);
void analise100positive3sh_dama_b(int file, int rank);
void analise100positive3sh_torre_b(int file, int rank);
void analise100positive3sh_bispo_b(int file, int rank);
void analise100positive3sh_cavalo_b(int file, int rank);
void analise100positive3sh_peao_b(int file, int rank);
void analise100positive3ch_rei_b(int file, int rank);
void analise100positive3ch_dama_b(int file, int rank);
void analise100positive3ch_torre_b(int file, int rank);
void analise100positive3ch_bispo_b(int file, int rank);
void analise100positive3ch_cavalo_b(int file, int rank);
void analise100positive3ch_peao_b(int file, int rank);
void analise100positive2sh_rei_b(int file, int rank);
void analise100positive2sh_dama_b(int file, int rank);
void analise100positive2sh_torre_b(int file, int rank);
void analise100positive2sh_bispo_b(int file, int rank);
void analise100positive2sh_cavalo_b(int file, int rank);
void analise100positive2sh_peao_b(int file, int rank);
void analise100positive2ch_rei_b(int file, int rank);
void analise100positive2ch_dama_b(int file, int rank);
void analise100positive2ch_torre_b(int file, int rank);
void analise100positive2ch_bispo_b(int file, int rank);
void analise100positive2ch_cavalo_b(int file, int rank);
void analise100positive2ch_peao_b(int file, int rank);
void analise100positive1sh_rei_b(int file, int rank);
void analise100positive1sh_dama_b(int file, int rank);
void analise100positive1sh_torre_b(int file, int rank);
void analise100positive1sh_bispo_b(int file, int rank);
void analise100positive1sh_cavalo_b(int file, int rank);
void analise100positive1sh_peao_b(int file, int rank);
void analise100positive1ch_rei_b(int file, int rank);
void analise100positive1ch_dama_b(int file, int rank);
void analise100positive1ch_torre_b(int file, int rank);
void analise100positive1ch_bispo_b(int file, int rank);
void analise100positive1ch_cavalo_b(int file, int rank);
void analise100positive1ch_peao_b(int file, int rank);
void analise100livresh_rei_b(int file, int rank);
void analise100livresh_dama_b(int file, int rank);
void analise100livresh_torre_b(int file, int rank);
void analise100livresh_bispo_b(int file, int rank);
void analise100livresh_cavalo_b(int file, int rank);
void analise100livresh_peao_b(int file, int rank);
void analise100livrech_rei_b(int file, int rank);
void analise100livrech_dama_b(int file, int rank);
void analise100livrech_torre_b(int file, int rank);
void analise100livrech_bispo_b(int file, int rank);
void analise100livrech_cavalo_b(int file, int rank);
void analise100livrech_peao_b(int file, int rank);

// --- The engine plays Black ---
void analise100positive5sh_rei_p(int file, int rank);
void analise100positive5sh_dama_p(int file, int rank);
void analise100positive5sh_torre_p(int file, int rank);
void analise100positive5sh_bispo_p(int file, int rank);
void analise100positive5sh_cavalo_p(int file, int rank);
void analise100positive5sh_peao_p(int file, int rank);
void analise100positive5ch_rei_p(int file, int rank);
void analise100positive5ch_dama_p(int file, int rank);
void analise100positive5ch_torre_p(int file, int rank);
void analise100positive5ch_bispo_p(int file, int rank);
void analise100positive5ch_cavalo_p(int file, int rank);
void analise100positive5ch_peao_p(int file, int rank);
void analise100positive4sh_rei_p(int file, int rank);
void analise100positive4sh_dama_p(int file, int rank);
void analise100positive4sh_torre_p(int file, int rank);
void analise100positive4sh_bispo_p(int file, int rank);
void analise100positive4sh_cavalo_p(int file, int rank);
void analise100positive4sh_peao_p(int file, int rank);
void analise100positive4ch_rei_p(int file, int rank);
void analise100positive4ch_dama_p(int file, int rank);
void analise100positive4ch_torre_p(int file, int rank);
void analise100positive4ch_bispo_p(int file, int rank);
void analise100positive4ch_cavalo_p(int file, int rank);
void analise100positive4ch_peao_p(int file, int rank);
void analise100positive3sh_rei_p(int file, int rank);
void analise100positive3sh_dama_p(int file, int rank);
void analise100positive3sh_torre_p(int file, int rank);
void analise100positive3sh_bispo_p(int file, int rank);
void analise100positive3sh_cavalo_p(int file, int rank);
void analise100positive3sh_peao_p(int file, int rank);
void analise100positive3ch_rei_p(int file, int rank);
void analise100positive3ch_dama_p(int file, int rank);
void analise100positive3ch_torre_p(int file, int rank);
void analise100positive3ch_bispo_p(int file, int rank);
void analise100positive3ch_cavalo_p(int file, int rank);
void analise100positive3ch_peao_p(int file, int rank);
void analise100positive2sh_rei_p(int file, int rank);
void analise100positive2sh_dama_p(int file, int rank);
void analise100positive2sh_torre_p(int file, int rank);
void analise100positive2sh_bispo_p(int file, int rank);
void analise100positive2sh_cavalo_p(int file, int rank);
void analise100positive2sh_peao_p(int file, int rank);
void analise100positive2ch_rei_p(int file, int rank);
void analise100positive2ch_dama_p(int file, int rank);
void analise100positive2ch_torre_p(int file, int rank);
void analise100positive2ch_bispo_p(int file, int rank);
void analise100positive2ch_cavalo_p(int file, int rank);
void analise100positive2ch_peao_p(int file, int rank);
void analise100positive1sh_rei_p(int file, int rank);
void analise100positive1sh_dama_p(int file, int rank);
void analise100positive1sh_torre_p(int file, int rank);
void analise100positive1sh_bispo_p(int file, int rank);
void analise100positive1sh_cavalo_p(int file, int rank);
void analise100positive1sh_peao_p(int file, int rank);
void analise100positive1ch_rei_p(int file, int rank);
void analise100positive1ch_dama_p(int file, int rank);
void analise100positive1ch_torre_p(int file, int rank);
void analise100positive1ch_bispo_p(int file, int rank);
void analise100positive1ch_cavalo_p(int file, int rank);
void analise100positive1ch_peao_p(int file, int rank);
void analise100livresh_rei_p(int file, int rank);
void analise100livresh_dama_p(int file, int rank);
void analise100livresh_torre_p(int file, int rank);
void analise100livresh_bispo_p(int file, int rank);
void analise100livresh_cavalo_p(int file, int rank);
void analise100livresh_peao_p(int file, int rank);
void analise100livrech_rei_p(int file, int rank);
void analise100livrech_dama_p(int file, int rank);
void analise100livrech_torre_p(int file, int rank);
void analise100livrech_bispo_p(int file, int rank);
void analise100livrech_cavalo_p(int file, int rank);
void analise100livrech_peao_p(int file, int rank);

}  // namespace engine16
