// Move expanders of ply 1 of engine 16.0: the replies to a root move. The
// ply-1 node calls them for the pieces of the side to move on `tabd1`: Black
// movers (_p_deep1) under `deep_b1`, White movers (_b_deep1) under `deep_p1`.
//
// Families: analisepositive1..5 captures of one victim class (1 pawn, 2 bishop,
// 3 knight, 4 rook, 5 queen; class 1 of the pawn adds en passant, class 1 of
// the king adds castling); analisepositivetest replays the stored ply-1 capture
// or castling (aa1..dd1); analiselivre quiet moves; analiselivretest replays the
// stored ply-1 quiet move (aa1v..dd1v). Each takes the mover's (file, rank).
#pragma once

#include "board/vocabulary.hpp"

namespace engine16 {

namespace ply1 {
// The members as templates over the ply (1), the mover's colour, the piece
// kind and, for the captures, the victim class K.
template <int Ply, bool WhiteMover, Piece P>
void quiet_expander(int file, int rank);
// Plays only the stored quiet move of ply 1, and only if the piece's quiet walk from (file, rank)
// still reaches that move's to-square; the walk stops at that move, and a cut stores nothing.
template <int Ply, bool WhiteMover, Piece P>
void quiet_replay(int file, int rank);
// Captures by the piece on (file, rank) of the one victim code that walk::victim_code gives for
// class K and the mover, skipping the stored capture; a cut stores the move in the capture slot,
// from-square first. Class 1 then adds en passant for a pawn or the castlings for a king, each
// only when the plain captures ended without a cut.
template <int Ply, bool WhiteMover, Piece P, int K>
void capture_expander(int file, int rank);
// Replays the stored capture against any enemy piece but the king, whatever its class. If no cut
// came, it then tries en passant for a pawn or the castlings in replay mode for a king; a cut
// stores nothing.
template <int Ply, bool WhiteMover, Piece P>
void capture_replay(int file, int rank);
}  // namespace ply1

// --- Black movers ---
void analisepositivetest_peao_p_deep1(int file, int rank);
// Every ply-1 member first returns unless open<1>() holds, that is ply_value[0] < ply_value[1].
void analisepositivetest_cavalo_p_deep1(int file, int rank);
void analisepositivetest_bispo_p_deep1(int file, int rank);
void analisepositivetest_torre_p_deep1(int file, int rank);
void analisepositivetest_dama_p_deep1(int file, int rank);
void analisepositivetest_rei_p_deep1(int file, int rank);
// Black movers' captures of the White queen (class 5) by the piece named; for example
// analisepositive5_torre_p_deep1 runs capture_expander<1, false, Piece::rook, 5>.
void analisepositive5_peao_p_deep1(int file, int rank);
void analisepositive5_cavalo_p_deep1(int file, int rank);
void analisepositive5_bispo_p_deep1(int file, int rank);
void analisepositive5_torre_p_deep1(int file, int rank);
void analisepositive5_dama_p_deep1(int file, int rank);
void analisepositive5_rei_p_deep1(int file, int rank);
void analisepositive4_peao_p_deep1(int file, int rank);
void analisepositive4_cavalo_p_deep1(int file, int rank);
void analisepositive4_bispo_p_deep1(int file, int rank);
void analisepositive4_torre_p_deep1(int file, int rank);
void analisepositive4_dama_p_deep1(int file, int rank);
void analisepositive4_rei_p_deep1(int file, int rank);
void analisepositive3_peao_p_deep1(int file, int rank);
void analisepositive3_cavalo_p_deep1(int file, int rank);
void analisepositive3_bispo_p_deep1(int file, int rank);
void analisepositive3_torre_p_deep1(int file, int rank);
void analisepositive3_dama_p_deep1(int file, int rank);
void analisepositive3_rei_p_deep1(int file, int rank);
void analisepositive2_peao_p_deep1(int file, int rank);
void analisepositive2_cavalo_p_deep1(int file, int rank);
void analisepositive2_bispo_p_deep1(int file, int rank);
void analisepositive2_torre_p_deep1(int file, int rank);
void analisepositive2_dama_p_deep1(int file, int rank);
void analisepositive2_rei_p_deep1(int file, int rank);
// Class 1 is the pawn victim: the peao member also tries en passant, reading White's double-step
// flags (dbl_b) of ply 1, and the rei member also tries the castlings.
void analisepositive1_peao_p_deep1(int file, int rank);
void analisepositive1_cavalo_p_deep1(int file, int rank);
void analisepositive1_bispo_p_deep1(int file, int rank);
void analisepositive1_torre_p_deep1(int file, int rank);
void analisepositive1_dama_p_deep1(int file, int rank);
void analisepositive1_rei_p_deep1(int file, int rank);
// Each forwards to quiet_replay<1, false, P> for the kind named, whose walk must reach the stored
// to-square for the move to be played at all.
void analiselivretest_peao_p_deep1(int file, int rank);
void analiselivretest_cavalo_p_deep1(int file, int rank);
void analiselivretest_bispo_p_deep1(int file, int rank);
void analiselivretest_torre_p_deep1(int file, int rank);
void analiselivretest_dama_p_deep1(int file, int rank);
void analiselivretest_rei_p_deep1(int file, int rank);
// Every quiet move of the piece except the stored one, in the walk's order; a cut sets the ply-1
// cut flag and stores the move in the quiet slot, from-square first.
void analiselivre_peao_p_deep1(int file, int rank);
void analiselivre_cavalo_p_deep1(int file, int rank);
void analiselivre_bispo_p_deep1(int file, int rank);
void analiselivre_torre_p_deep1(int file, int rank);
void analiselivre_dama_p_deep1(int file, int rank);
void analiselivre_rei_p_deep1(int file, int rank);

// --- White movers ---
void analisepositivetest_peao_b_deep1(int file, int rank);
// The same families for White movers, each forwarding with WhiteMover true, so the victims are
// Black pieces.
void analisepositivetest_cavalo_b_deep1(int file, int rank);
void analisepositivetest_bispo_b_deep1(int file, int rank);
void analisepositivetest_torre_b_deep1(int file, int rank);
void analisepositivetest_dama_b_deep1(int file, int rank);
void analisepositivetest_rei_b_deep1(int file, int rank);
void analisepositive5_peao_b_deep1(int file, int rank);
void analisepositive5_cavalo_b_deep1(int file, int rank);
void analisepositive5_bispo_b_deep1(int file, int rank);
void analisepositive5_torre_b_deep1(int file, int rank);
void analisepositive5_dama_b_deep1(int file, int rank);
void analisepositive5_rei_b_deep1(int file, int rank);
void analisepositive4_peao_b_deep1(int file, int rank);
void analisepositive4_cavalo_b_deep1(int file, int rank);
void analisepositive4_bispo_b_deep1(int file, int rank);
void analisepositive4_torre_b_deep1(int file, int rank);
void analisepositive4_dama_b_deep1(int file, int rank);
void analisepositive4_rei_b_deep1(int file, int rank);
void analisepositive3_peao_b_deep1(int file, int rank);
void analisepositive3_cavalo_b_deep1(int file, int rank);
void analisepositive3_bispo_b_deep1(int file, int rank);
void analisepositive3_torre_b_deep1(int file, int rank);
void analisepositive3_dama_b_deep1(int file, int rank);
void analisepositive3_rei_b_deep1(int file, int rank);
void analisepositive2_peao_b_deep1(int file, int rank);
void analisepositive2_cavalo_b_deep1(int file, int rank);
void analisepositive2_bispo_b_deep1(int file, int rank);
void analisepositive2_torre_b_deep1(int file, int rank);
void analisepositive2_dama_b_deep1(int file, int rank);
void analisepositive2_rei_b_deep1(int file, int rank);
// Class 1 for White: en passant reads Black's double-step flags (dbl_p) of ply 1.
void analisepositive1_peao_b_deep1(int file, int rank);
void analisepositive1_cavalo_b_deep1(int file, int rank);
void analisepositive1_bispo_b_deep1(int file, int rank);
void analisepositive1_torre_b_deep1(int file, int rank);
void analisepositive1_dama_b_deep1(int file, int rank);
void analisepositive1_rei_b_deep1(int file, int rank);
void analiselivretest_peao_b_deep1(int file, int rank);
void analiselivretest_cavalo_b_deep1(int file, int rank);
void analiselivretest_bispo_b_deep1(int file, int rank);
void analiselivretest_torre_b_deep1(int file, int rank);
void analiselivretest_dama_b_deep1(int file, int rank);
void analiselivretest_rei_b_deep1(int file, int rank);
// A legal quiet move is counted and searched at ply 2; an illegal one is dropped before the count.
void analiselivre_peao_b_deep1(int file, int rank);
void analiselivre_cavalo_b_deep1(int file, int rank);
void analiselivre_bispo_b_deep1(int file, int rank);
void analiselivre_torre_b_deep1(int file, int rank);
void analiselivre_dama_b_deep1(int file, int rank);
void analiselivre_rei_b_deep1(int file, int rank);

}  // namespace engine16
