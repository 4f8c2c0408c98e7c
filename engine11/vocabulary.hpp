// Vocabulary of engine 11.0: piece codes, squares, value scale and the named
// constants that the board, the driver and the search share.
#pragma once

#include <cstdint>

namespace engine11 {

using byte = std::uint8_t;

// Piece codes: White positive, Black negative, 0 empty. The absolute value is
// also the piece's material in tenths of a pawn.
inline constexpr int kPeao = 10;
inline constexpr int kBispo = 30;
inline constexpr int kCavalo = 35;
inline constexpr int kTorre = 50;
inline constexpr int kDama = 100;
inline constexpr int kRei = 110;

// Sides as template arguments and side flags: 1 White, 0 Black.
inline constexpr int kWhite = 1;
inline constexpr int kBlack = 0;
// Sign of a side's piece codes.
inline constexpr int sign_of(int side) { return side == kWhite ? 1 : -1; }

// Squares: index file * 8 + rank, file a..h = 0..7, rank 1..8 = 0..7.
inline constexpr int square(int file, int rank) { return file * 8 + rank; }
inline constexpr bool on_board(int file, int rank) {
  return file >= 0 && file < 8 && rank >= 0 && rank < 8;
}
inline constexpr int kFileA = 0, kFileB = 1, kFileC = 2, kFileD = 3, kFileE = 4, kFileF = 5,
                     kFileG = 6, kFileH = 7;
// Home rank of each side's pieces, and the rank a side's pawn promotes from.
inline constexpr int home_rank(int side) { return side == kWhite ? 0 : 7; }
inline constexpr int seventh_rank(int side) { return side == kWhite ? 6 : 1; }

// Plies of the search: ply boards 1..13, ply 0 is the root.
inline constexpr int kPlies = 13;

// Values: floats in tenths of a pawn from the engine's point of view.
inline constexpr float kInfinity = 1650.0f;      // start of every ply value
inline constexpr float kNoValue = -10000000.0f;  // best root score before any root move
inline constexpr int kMateBase = 1540;           // a mate at ply N is worth 1540 - 110 x N
inline constexpr int kMateStep = 110;
inline constexpr float mate_value(int ply) { return static_cast<float>(kMateBase - kMateStep * ply); }
inline constexpr float kStalemate = 0.0f;
inline constexpr float kRepetitionValue = -25.0f;  // a root move that repeats a position
inline constexpr int kPromotionGain = kDama - kPeao;  // 90: a queen replaces the pawn
inline constexpr int kEnPassantGain = kPeao;          // 10: the pawn taken beside the target

// Cut moves: -1 in all four coordinates when none is stored.
inline constexpr int kNoMove = -1;

}  // namespace engine11
