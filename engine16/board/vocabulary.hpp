// The vocabulary of engine 16.0: piece codes and kinds, squares, the search's
// value scale and the limits of the ply chain. Every part of the engine names
// these things through this header rather than by their numbers.
#pragma once

#include <cstdint>

namespace engine16 {

using byte = std::uint8_t;

// ---------------------------------------------------------------------------
// Piece codes (White positive, Black negative, 0 empty); the absolute value
// doubles as the material value.
inline constexpr int kPeao = 10;
inline constexpr int kCavalo = 32;
inline constexpr int kBispo = 33;
inline constexpr int kTorre = 50;
inline constexpr int kDama = 90;
inline constexpr int kRei = 110;

// The piece kinds, in the order in which the nodes visit the pieces of the
// side to move (pawn first, king last).
enum class Piece : std::uint8_t { pawn, knight, bishop, rook, queen, king };
inline constexpr int kPieceKinds = 6;
inline constexpr Piece kPieces[kPieceKinds] = {Piece::pawn, Piece::knight, Piece::bishop,
                                               Piece::rook, Piece::queen,  Piece::king};
inline constexpr int kPieceCodes[kPieceKinds] = {kPeao, kCavalo, kBispo, kTorre, kDama, kRei};

// The code of a piece kind in the given colour.
inline constexpr int code_of(Piece p, bool white) {
  const int v = kPieceCodes[static_cast<int>(p)];
  return white ? v : -v;
}

// ---------------------------------------------------------------------------
// Squares: a board is 64 signed bytes indexed file * 8 + rank (a1 = 0, a2 = 1,
// ..., b1 = 8, ..., h8 = 63); files and ranks run 0..7.
inline constexpr int square(int file, int rank) { return file * 8 + rank; }
inline constexpr int file_of(int sq) { return sq / 8; }
inline constexpr int rank_of(int sq) { return sq % 8; }

// ---------------------------------------------------------------------------
// The ply chain: the ply boards 1..13 and the leaf-only ply 14.
inline constexpr int kPlies = 13;
inline constexpr int kLeafPly = 14;

// Applies the macro M to every ply number 2..13 or 1..13, for the per-ply
// names of per-ply state and services.
#define ENGINE16_EACH_PLY_FROM_2(M) M(2) M(3) M(4) M(5) M(6) M(7) M(8) M(9) M(10) M(11) M(12) M(13)
#define ENGINE16_EACH_PLY(M) M(1) ENGINE16_EACH_PLY_FROM_2(M)

// Values are floats in tenths of a pawn from the engine's point of view.
// A node starts from -kInfinity where the engine moves (even plies) and
// from +kInfinity where the opponent moves (odd plies).
inline constexpr float kInfinity = 16500.0f;
// The root value E before any root move was valued.
inline constexpr float kNoValue = -10000000.0f;
// The mate scale: a checkmate at ply N is worth kMateUnit * (14 - N), positive
// when the engine gives it (odd N) and negative when it receives it (even N);
// kMateUnit itself is the smallest mate value.
inline constexpr float kMateUnit = 1100.0f;
inline constexpr float mate_value(int ply) {
  return (ply % 2 == 1 ? kMateUnit : -kMateUnit) * static_cast<float>(kLeafPly - ply);
}

// The root sweeps walk the strategy value `ataque` from kSweepTop down to
// kSweepBottom; a strategy value is clamped to that range.
inline constexpr int kSweepTop = 100;
inline constexpr int kSweepBottom = -100;
inline constexpr int kSweepValues = kSweepTop - kSweepBottom + 1;

// Material bonuses of the move into a node: a pawn promoting to a queen, a
// pawn taking en passant.
inline constexpr int kPromotionBonus = 80;
inline constexpr int kEnPassantBonus = 10;

}  // namespace engine16
