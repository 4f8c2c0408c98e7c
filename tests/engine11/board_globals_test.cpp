// The traditional per-ply names are the array slots the shared routines use.
#include <gtest/gtest.h>

#include "board/globals.hpp"

namespace engine11 {
namespace {

TEST(Globals, PerPlyNamesAliasTheirArraySlots) {
  EXPECT_EQ(&tabd7[0], &tabd[7][0]);
  EXPECT_EQ(&alfa0, &ply_value[0]);
  EXPECT_EQ(&beta1, &ply_value[1]);
  EXPECT_EQ(&alfa12, &ply_value[12]);
  EXPECT_EQ(&beta13, &ply_value[13]);
  // The cut flag of ply N is named after the value of ply N - 1.
  EXPECT_EQ(&corte_alfa0, &corte[1]);
  EXPECT_EQ(&corte_beta1, &corte[2]);
  EXPECT_EQ(&corte_alfa12, &corte[13]);
  EXPECT_EQ(&aa5, &cut_move[5].from_file);
  EXPECT_EQ(&dd12, &cut_move[12].to_rank);
  EXPECT_EQ(&pph_D9, &tabd_flags[9].dbl_p[7]);
  EXPECT_EQ(&pba, &tab_flags.dbl_b[0]);
  EXPECT_EQ(&MAXcut, &MAXcut_ply[0]);
  EXPECT_EQ(&MAXcut13, &MAXcut_ply[13]);
  EXPECT_EQ(&D12, &pv_text[12][3]);
  EXPECT_EQ(&tabr20[0], &tabr[20][0]);
  EXPECT_EQ(&materialp12, &material_p[12]);
}

TEST(Globals, StartValues) {
  for (int n = 1; n <= kPlies; ++n) {
    EXPECT_EQ(X_D[n], 1) << n;
    EXPECT_EQ(XEQUE_MATE[n], 1) << n;
  }
  EXPECT_EQ(posix_b_peao_final[square(kFileE, 7)], 1000);
  EXPECT_EQ(posix_b_peao_final[square(kFileA, 6)], 300);
  EXPECT_EQ(posix_b_peao_final[square(kFileB, 6)], 350);
  EXPECT_EQ(posix_p_peao_final[square(kFileH, 1)], 300);
  EXPECT_EQ(posix_p_peao_final[square(kFileD, 0)], 1000);
  EXPECT_EQ(posix_p_peao_final[square(kFileD, 6)], 1);
}

}  // namespace
}  // namespace engine11
