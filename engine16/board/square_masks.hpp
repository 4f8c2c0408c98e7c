// Squares of a board that hold one piece code, as bits: for the loops that
// visit the squares of one kind of piece in index order (a1, a2, ..., h8)
// and for the pawn-structure term. Bit s stands for square s = file * 8 + rank.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace engine16 {

// The ranks of one file (its 8 bytes, rank 1 first) that hold `code`.
inline unsigned ranks_holding(const signed char* file, signed char code) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t bytes;
    std::memcpy(&bytes, file, 8);
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t x = bytes ^ (0x0101010101010101ull * static_cast<std::uint8_t>(code));
    // The top bit of each byte that is zero in x, then those eight bits gathered.
    const std::uint64_t zero = ~(((x & kLow7) + kLow7) | x | kLow7);
    return static_cast<unsigned>(((zero >> 7) * 0x0102040810204080ull) >> 56);
  } else {
    unsigned ranks = 0;
    for (int r = 0; r < 8; ++r) ranks |= static_cast<unsigned>(file[r] == code) << r;
    return ranks;
  }
}

// The squares of the board that hold `code`.
inline std::uint64_t squares_holding(const signed char* bd, signed char code) {
  std::uint64_t squares = 0;
  for (int f = 0; f < 8; ++f) squares |= static_cast<std::uint64_t>(ranks_holding(bd + f * 8, code)) << (f * 8);
  return squares;
}

// The lowest square of a non-empty set.
inline int first_square(std::uint64_t squares) { return std::countr_zero(squares); }

}  // namespace engine16
