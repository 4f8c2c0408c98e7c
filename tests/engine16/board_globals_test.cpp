// Start values of the board globals and the per-ply names that refer into the
// per-ply arrays.
#include <gtest/gtest.h>

#include "board/globals.hpp"

namespace engine16 {
namespace {

TEST(BoardGlobals, StartValues) {
  // Checked from ply 1 to kPlies; index 0 is not checked.
  for (int n = 1; n <= kPlies; ++n) {
    EXPECT_EQ(X_D[n], 1) << "ply " << n;
    EXPECT_EQ(XEQUE_MATE[n], 1) << "ply " << n;
  }
  EXPECT_EQ(agres, 1);
  EXPECT_EQ(agresprxrei, 1);
  EXPECT_EQ(agreschrei, 1);
  EXPECT_EQ(matrix, 1);
  EXPECT_EQ(emp, -17);
  EXPECT_EQ(HASH1, 0);
  EXPECT_EQ(HASHf, 1);
  EXPECT_EQ(deep, 9);
  EXPECT_EQ(EXTRA_EVAL, 1);
  EXPECT_EQ(Positive_filter, 2);
  EXPECT_EQ(Negative_filter, 2);
  EXPECT_EQ(PRe, '0');
  EXPECT_EQ(PRs, '0');
  EXPECT_EQ(PR, '0');
  // nodes must occupy 8 bytes.
  EXPECT_EQ(sizeof(nodes), 8u);
}

TEST(BoardGlobals, LatePawnTables) {
  // Ranks 1..8 of file a and of file e, White; Black is the vertical mirror.
  const int edge[8] = {0, 0, 20, 20, 20, 25, 30, 100};
  const int inner[8] = {0, 0, 25, 25, 25, 30, 35, 100};
  for (int f = 0; f < 8; ++f) {
    for (int r = 0; r < 8; ++r) {
      const int want = (f == 0 || f == 7) ? edge[r] : inner[r];
      EXPECT_EQ(posix_b_peao_final[f * 8 + r], want) << f << "," << r;
      // Black's table is indexed with rank 7 - r, mirroring White's.
      EXPECT_EQ(posix_p_peao_final[f * 8 + 7 - r], want) << f << "," << r;
    }
  }
}

TEST(BoardGlobals, PlyNamesReferToThePlyArrays) {
  // The per-ply names alias the per-ply arrays, so writing through either name changes the same
  // element.
  EXPECT_EQ(&tabd3[0], &tabd[3][0]);
  EXPECT_EQ(&tabd13[63], &tabd[13][63]);
  EXPECT_EQ(&R_b_jm_D7, &tabd_flags[7].R_b_jm);
  EXPECT_EQ(&T_p_h_jm_D1, &tabd_flags[1].T_p_h_jm);
  EXPECT_EQ(&pbc_D12, &tabd_flags[12].dbl_b[2]);
  EXPECT_EQ(&pph_D2, &tabd_flags[2].dbl_p[7]);
  EXPECT_EQ(&pp_D5, &pp_D[5]);
  EXPECT_EQ(&X_D9, &X_D[9]);
  EXPECT_EQ(&XEQUE_MATE11, &XEQUE_MATE[11]);
  EXPECT_EQ(&joga_com_b_deep4, &joga_com_b_deep[4]);
  EXPECT_EQ(&pba, &tab_flags.dbl_b[0]);
  EXPECT_EQ(&ppd, &tab_flags.dbl_p[3]);
  EXPECT_EQ(&R_p_jm, &tab_flags.R_p_jm);
  // 64 and not a pointer's size, so tabd1 names the whole 64-byte board.
  EXPECT_EQ(sizeof(tabd1), 64u);
}

}  // namespace
}  // namespace engine16
