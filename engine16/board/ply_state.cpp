/*
 * Holds the per-ply arrays: the value, flag, material and threshold arrays start at zero, and both
 * move arrays start at none through Move's defaults.
 */
#include "board/ply_state.hpp"

namespace engine16 {

float ply_value[kLeafPly + 1] = {};
byte cut_flag[kPlies + 1] = {};
Move stored_quiet[kPlies + 1];
Move stored_capture[kPlies + 1];
float material_b[kPlies + 1] = {};
float material_p[kPlies + 1] = {};
float MAXcut_deep[kPlies + 1] = {};
float MAXcutt_deep[kPlies + 1] = {};

void reset_stored_moves() {
  // Clears index 0 too, which no ply uses.
  for (int n = 0; n <= kPlies; ++n) {
    stored_quiet[n].reset();
    stored_capture[n].reset();
  }
}

}  // namespace engine16
