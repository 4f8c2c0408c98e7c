// The per-ply state: the traditional per-ply names are the array entries
// of their ply, and the mate scale.
#include <gtest/gtest.h>

#include "board/globals.hpp"

namespace engine16 {
namespace {

TEST(PlyState, TraditionalNamesAreTheEntriesOfTheirPly) {
  // Ply values alternate alfa (even) and beta (odd).
  EXPECT_EQ(&alfa0, &ply_value[0]);
  EXPECT_EQ(&beta7, &ply_value[7]);
  EXPECT_EQ(&alfa14, &ply_value[14]);
  // The cut flag of ply N carries the name of ply N - 1.
  EXPECT_EQ(&corte_alfa0, &cut_flag[1]);
  EXPECT_EQ(&corte_beta1, &cut_flag[2]);
  EXPECT_EQ(&corte_alfa2, &cut_flag[3]);
  EXPECT_EQ(&corte_alfa12, &cut_flag[13]);
  // Ply 1 keeps its capture in aa1..dd1 and its quiet move in aa1v..dd1v;
  // deeper plies keep the quiet move in aaN..ddN and the capture in aaNg..ddNg.
  EXPECT_EQ(&aa1, &stored_capture[1].aa);
  EXPECT_EQ(&dd1v, &stored_quiet[1].dd);
  EXPECT_EQ(&cc2, &stored_quiet[2].cc);
  EXPECT_EQ(&bb13g, &stored_capture[13].bb);
  EXPECT_EQ(&materialb5, &material_b[5]);
  EXPECT_EQ(&materialp1, &material_p[1]);
  EXPECT_EQ(&MAXcut, &MAXcut_deep[0]);
  EXPECT_EQ(&MAXcutt9, &MAXcutt_deep[9]);
}

TEST(PlyState, MateValuesByPly) {
  const struct {
    int ply;
    float value;
  } cases[] = {{1, 14300.0f}, {2, -13200.0f}, {3, 12100.0f}, {7, 7700.0f}, {8, -6600.0f}, {13, 1100.0f}};
  for (const auto& c : cases) EXPECT_EQ(mate_value(c.ply), c.value) << c.ply;
  EXPECT_EQ(mate_value(13), kMateUnit);
}

}  // namespace
}  // namespace engine16
