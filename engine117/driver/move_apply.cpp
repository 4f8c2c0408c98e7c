// Applying a move to the game board and rebuilding everything it carries:
// attack maps and attacker counts, king-attraction maps, positional tables.
#include <cstring>

#include "colour.hpp"
#include "driver/attack_scan.hpp"

namespace engine117 {

namespace {

// Zeroes every attack map and both attacker-count maps of t, so nothing from the previous position
// carries into the attack scan that init_tabuleiro runs after the move.
void clear_attack_maps(tabuleiro& t) {
  for (Mat* m : {&t.peao_b_ataca, &t.bispo_b_ataca, &t.cavalo_b_ataca, &t.torre_b_ataca, &t.dama_b_ataca,
                 &t.rei_b_ataca, &t.peao_p_ataca, &t.bispo_p_ataca, &t.cavalo_p_ataca, &t.torre_p_ataca,
                 &t.dama_p_ataca, &t.rei_p_ataca, &t.N_A_b, &t.N_A_p}) {
    std::memset(*m, 0, sizeof(Mat));
  }
}

// ---- king-attraction maps ------------------------------------------------------

// Walks one ray from the king square (ki, kj); `lowering` pieces set the ray
// factor to 0.1 (from that square on), `stop` pieces end the ray unboosted.
template <int N1, int N2>
void attraction_ray(Mat& map, int ki, int kj, int df, int dr, double weight, const double (&lowering)[N1],
                    const double (&stop)[N2], const Mat& pa, const Mat& na) {
  // Once a lowering piece is met the factor stays 0.1 for the rest of the ray, and the lowering
  // piece's own square already takes it, because the check runs before the multiply.
  double pom = 1.0;
  for (int f = ki + df, rk = kj + dr; on_board(f, rk); f += df, rk += dr) {
    const double v = tab.matriz[f][rk];
    for (double l : lowering) {
      if (v == l) pom = 0.1;
    }
    bool stops = false;
    for (double s : stop) {
      if (v == s) stops = true;
    }
    // A stop piece ends the walk before its own square is scaled, so it and every square beyond
    // keep the distance value set in king_maps.
    if (stops) break;
    // Each reached square becomes base x pom x weight x (na + 1) x (pa + 1); e.g. a bishop-map
    // square one diagonal step from the king, base 25, no lowering piece, one S pawn attacker and
    // two S attackers in all, gives 25 x 1 x 100 x 3 x 2 = 15000.
    map[f][rk] = map[f][rk] * pom;
    map[f][rk] = map[f][rk] * weight;
    map[f][rk] = map[f][rk] * (na[f][rk] + 1.0);
    map[f][rk] = map[f][rk] * (pa[f][rk] + 1.0);
  }
}

// Maps around the king of colour K, drawing the pieces of the other colour.
template <int K>
void king_maps() {
  constexpr int S = -K;  // colour of the pieces drawn
  // References into the king-square globals, so the scan below also publishes where the king
  // stands; with no K king on the board they keep their previous values.
  int& ki = K < 0 ? rpi : rbi;
  int& kj = K < 0 ? rpj : rbj;
  for (int f = 1; f <= 8; ++f) {
    for (int rk = 1; rk <= 8; ++rk) {
      if (tab.matriz[f][rk] == K * rei) {
        ki = f;
        kj = rk;
      }
    }
  }
  Mat& mp = attraction_peao<S>();
  Mat& mc = attraction_cavalo<S>();
  Mat& mb = attraction_bispo<S>();
  Mat& mt = attraction_torre<S>();
  Mat& md = attraction_dama<S>();
  const Mat& pa = peao_ataca<S>(tab);
  const Mat& na = N_A<S>(tab);
  for (int f = 1; f <= 8; ++f) {
    for (int rk = 1; rk <= 8; ++rk) {
      const int df = f - ki, dr = rk - kj;
      // Integer division runs before the conversion, so values step: 50 on the king square, 33 one
      // file or rank away, 25 one diagonal step away, and 1 in the far corner where 49 + 49 + 2 =
      // 100. All five maps start from this same shape.
      const double base = static_cast<double>(100 / (df * df + dr * dr + 2));
      mp[f][rk] = mc[f][rk] = mb[f][rk] = mt[f][rk] = md[f][rk] = base;
    }
  }
  // Squares from which a pawn of colour S attacks the king.
  for (int df : {1, -1}) {
    // A pawn of colour S attacks the king from the neighbouring files on rank kj + K; squares off
    // the board are skipped.
    const int f = ki + df, rk = kj + K;
    if (!on_board(f, rk)) continue;
    mp[f][rk] = mp[f][rk] * 1000.0;
    mp[f][rk] = mp[f][rk] * (pa[f][rk] + 1.0);
    mp[f][rk] = mp[f][rk] * (na[f][rk] + 1.0);
  }
  // The eight knight jumps as file and rank offsets, read as pairs by index.
  static constexpr int jf[8] = {2, 2, -2, -2, -1, -1, 1, 1};
  static constexpr int jr[8] = {1, -1, 1, -1, 2, -2, -2, 2};
  for (int i = 0; i < 8; ++i) {
    const int f = ki + jf[i], rk = kj + jr[i];
    if (!on_board(f, rk)) continue;
    mc[f][rk] = mc[f][rk] * 100.0;
    mc[f][rk] = mc[f][rk] * (pa[f][rk] + 1.0);
    mc[f][rk] = mc[f][rk] * (na[f][rk] + 1.0);
  }
  // Ray rules per piece: lowering lists hold S pieces that cut the boost to 0.1, stop lists hold
  // pieces that end the ray; the queen uses one stop list on diagonals and lines but different
  // lowering lists.
  const double bishop_lowering[] = {S * cavalo, S * torre, S * dama};
  const double bishop_stop[] = {S * peao, S * rei, K * peao, K * cavalo, K * bispo, K * rei};
  const double qdiag_lowering[] = {S * cavalo, S * torre};
  const double queen_stop[] = {S * peao, S * rei, K * peao, K * bispo, K * cavalo, K * torre, K * dama, K * rei};
  const double rook_lowering[] = {S * bispo, S * cavalo, S * dama};
  const double rook_stop[] = {S * peao, S * rei, K * peao, K * cavalo, K * bispo, K * torre, K * rei};
  const double qline_lowering[] = {S * bispo, S * cavalo};
  static constexpr int diag[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  static constexpr int line[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& dv : diag) attraction_ray(mb, ki, kj, dv[0], dv[1], 100.0, bishop_lowering, bishop_stop, pa, na);
  // The queen map takes both the diagonal and the straight rays at weight 10, against 100 for the
  // bishop and rook maps.
  for (const auto& dv : diag) attraction_ray(md, ki, kj, dv[0], dv[1], 10.0, qdiag_lowering, queen_stop, pa, na);
  for (const auto& dv : line) attraction_ray(mt, ki, kj, dv[0], dv[1], 100.0, rook_lowering, rook_stop, pa, na);
  for (const auto& dv : line) attraction_ray(md, ki, kj, dv[0], dv[1], 10.0, qline_lowering, queen_stop, pa, na);
}

// ---- positional tables ------------------------------------------------------------

// Tables of colour S; the other colour is the opponent whose pieces a square may hold.
template <int S>
void positional_tables() {
  constexpr int O = -S;
  Mat& pin = posix_peao_inici<S>();
  Mat& pfi = posix_peao_final<S>();
  Mat& pca = posix_cavalo<S>();
  Mat& pbi = posix_bispo<S>();
  Mat& pto = posix_torre<S>();
  Mat& pda = posix_dama<S>();
  const Mat &oP = peao_ataca<S>(tab), &oB = bispo_ataca<S>(tab), &oN = cavalo_ataca<S>(tab),
            &oR = torre_ataca<S>(tab), &oQ = dama_ataca<S>(tab), &oNA = N_A<S>(tab);
  const Mat &eP = peao_ataca<O>(tab), &eB = bispo_ataca<O>(tab), &eN = cavalo_ataca<O>(tab),
            &eR = torre_ataca<O>(tab), &eQ = dama_ataca<O>(tab), &eNA = N_A<O>(tab);
  const int centre_rank_pawn = S > 0 ? 5 : 4;
  const int centre_rank_knight = S > 0 ? 4 : 5;
  const int promotion_rank = S > 0 ? 8 : 1;

  // Capture factor of width w on square (f, rk): v × m × m × (own L + 1) ×
  // (own count + 1) × k / ((opponent count + 1) × (opponent L + 1)).
  auto light = [&](bool own, int w, int f, int rk) {
    // Sums one side's attack values on the square by width: 1 counts pawns only, 3 adds bishops
    // and knights, 4 rooks, 5 queens.
    const Mat &mP = own ? oP : eP, &mB = own ? oB : eB, &mN = own ? oN : eN, &mR = own ? oR : eR,
              &mQ = own ? oQ : eQ;
    double l = mP[f][rk];
    if (w >= 3) l = l + mB[f][rk] + mN[f][rk];
    if (w >= 4) l = l + mR[f][rk];
    if (w >= 5) l = l + mQ[f][rk];
    return l;
  };
  auto factor_of = [&](double v, int w, double k, int f, int rk) {
    const double m = tab.matriz[f][rk];
    // Worked: own light 1, own count 2, opponent count 0, opponent light 0 and k = 1 give v x m x
    // m x 2 x 3 / (1 x 1) = 6 v m squared; each opponent attacker divides the result down.
    const double num = v * m * m * (light(true, w, f, rk) + 1.0) * (oNA[f][rk] + 1.0) * k;
    const double den = (eNA[f][rk] + 1.0) * (light(false, w, f, rk) + 1.0);
    return num / den;
  };
  auto opp = [](double m, double code) { return m == O * code; };
  auto opp_man = [&](double m) { return is_man<O>(m); };
  const bool peca_took = S * peca > 10.0;  // the move last replayed took a bishop, knight, rook or queen

  // Pawn opening table.
  for (int f = 0; f <= 8; ++f) {
    for (int rk = 0; rk <= 8; ++rk) {
      const int df = f - 5, dr = rk - centre_rank_pawn;
      double v = static_cast<double>(100 / (df * df + dr * dr + 2));
      if (on_board(f, rk)) {
        const double m = tab.matriz[f][rk];
        // Boosted only when the square holds an opponent man, or is empty and either the side's
        // pawn and minor attackers match the opponent's or its attacker count does.
        if (opp_man(m) || (m == livre && (light(true, 3, f, rk) >= light(false, 3, f, rk) || oNA[f][rk] >= eNA[f][rk])))
          v = factor_of(v, 1, 1.0, f, rk);
      }
      pin[f][rk] = v;
    }
  }
  // Material of the opponent (White's part starts both sums from zero).
  if constexpr (S > 0) materialb = materialp = 0.0;
  double& opp_material = S > 0 ? materialp : materialb;
  for (int f = 1; f <= 8; ++f) {
    for (int rk = 1; rk <= 8; ++rk) {
      const double m = tab.matriz[f][rk];
      // O x m is positive for opponent men, so this adds up their piece values.
      if (opp_man(m)) opp_material = opp_material + O * m;
    }
  }
  // Pawn endgame table.
  const bool opponent_weak = opp_material < 50.0;
  for (int f = 0; f <= 8; ++f) {
    for (int rk = 0; rk <= 8; ++rk) {
      const int dr = rk - promotion_rank;
      // Distance to the promotion rank sets the base: against opponent material under 50 it is
      // 1e10 / (2dr squared + 2), 5e9 on that rank; otherwise integer 100 / (2dr squared + 2),
      // giving 50, 25, 10 and down to 1 seven ranks away.
      double v = opponent_weak ? 1e10 / static_cast<double>(2 * dr * dr + 2) : static_cast<double>(100 / (2 * dr * dr + 2));
      if (on_board(f, rk)) {
        const double m = tab.matriz[f][rk];
        if (opp_man(m) || (m == livre && (light(true, 3, f, rk) >= light(false, 3, f, rk) || oNA[f][rk] >= eNA[f][rk])))
          v = factor_of(v, 1, 1.0, f, rk);
      }
      pfi[f][rk] = v;
    }
  }
  for (int f = 0; f <= 8; ++f) {
    for (int rk = 0; rk <= 8; ++rk) {
      const int df = f - 5, dr = rk - centre_rank_knight;
      const double shape = static_cast<double>(100 / (df * df + dr * dr + 2));
      // Knights start from the centre shape, while bishops, rooks and queens start flat at 7, 5
      // and 3 and change only where a capture rule below applies.
      double vn = shape, vb = 7.0, vr = 5.0, vq = 3.0;
      if (on_board(f, rk)) {
        const double m = tab.matriz[f][rk];
        // True only when the side has strictly more attackers on the square than the opponent.
        const bool more = oNA[f][rk] > eNA[f][rk];
        // Knight and bishop tables.
        bool minor = false;
        if (opp(m, torre) || opp(m, dama)) minor = true;
        else if (opp(m, bispo) || opp(m, cavalo)) minor = more || peca_took;
        else if (m == livre || opp(m, peao))
          minor = eP[f][rk] == 0.0 && more && light(true, 3, f, rk) >= eB[f][rk] + eN[f][rk];
        if (minor) {
          vn = factor_of(vn, 3, 1.0, f, rk);
          vb = factor_of(vb, 3, 1.0, f, rk);
        }
        // Rook table.
        const double l3p = light(false, 3, f, rk);
        const double l4b = light(true, 4, f, rk), l4p = light(false, 4, f, rk);
        if (opp(m, dama)) {
          vr = factor_of(vr, 4, 1.0, f, rk);
        } else if (opp(m, torre)) {
          if (more || peca_took) vr = factor_of(vr, 4, 1.0, f, rk);
        } else if (opp(m, bispo) || opp(m, cavalo)) {
          // k = 0.0001 when an opponent pawn guards the square, so the boost nearly vanishes.
          if (more || l4b > l4p) vr = factor_of(vr, 4, eP[f][rk] == 0.0 ? 1.0 : 0.0001, f, rk);
        } else if (opp(m, peao)) {
          if (l3p == 0.0) {
            if (more && l4b >= eR[f][rk]) vr = factor_of(vr, 4, 1.0, f, rk);
          } else if (eP[f][rk] == 0.0 && eB[f][rk] + eN[f][rk] != 0.0) {
            if (more && l4b >= l4p) vr = factor_of(vr, 4, 0.0001, f, rk);
          }
        } else if (m == livre && l3p == 0.0) {
          if (more && l4b >= eR[f][rk]) vr = factor_of(vr, 4, 1.0, f, rk);
        }
        // Queen table.
        if (opp(m, dama)) {
          if (more || peca_took) vq = factor_of(vq, 5, 1.0, f, rk);
        } else if (opp(m, torre) && eP[f][rk] == 0.0 && eB[f][rk] + eN[f][rk] != 0.0) {
          if (more) vq = factor_of(vq, 5, 0.0001, f, rk);
        } else if (opp(m, torre) && l3p == 0.0 && eR[f][rk] != 0.0) {
          if (more) vq = factor_of(vq, 5, 1.0, f, rk);
        } else if ((m == livre || opp_man(m)) && l4p == 0.0) {
          if (more && light(true, 5, f, rk) >= eQ[f][rk]) vq = factor_of(vq, 5, 1.0, f, rk);
        }
      }
      pca[f][rk] = vn;
      pbi[f][rk] = vb;
      pto[f][rk] = vr;
      pda[f][rk] = vq;
    }
  }
}

// The rook joins a castling only when it stands on its corner.
template <int S>
void castling_rook(Mat& m, int xi, int yi, int xf) {
  // Acts only on a king of colour S leaving file 5 of its home rank for file 3 or 7 with the rook
  // still on the matching corner; it reads the king on its origin square, so it must run before
  // the king is moved.
  const int rank = S > 0 ? 1 : 8;
  if (m[xi][yi] != S * rei || xi != 5 || yi != rank) return;
  if (xf == 3 && m[1][rank] == S * torre) {
    m[4][rank] = S * torre;
    m[1][rank] = livre;
  } else if (xf == 7 && m[8][rank] == S * torre) {
    m[6][rank] = S * torre;
    m[8][rank] = livre;
  }
}

}  // namespace

void attack_maps() { AttackScan<false, tabuleiro>(tab).run(); }
void king_maps_black() { king_maps<Black>(); }
void king_maps_white() { king_maps<White>(); }
void positional_tables_white() { positional_tables<White>(); }
void positional_tables_black() { positional_tables<Black>(); }

// Resets every positional table to its bare shape with no capture boosts; the bishop, rook and
// queen tables are flat at 3, 2 and 1 here, not the 7, 5 and 3 that positional_tables starts from.
void positional_start_values() {
  for (int f = 0; f <= 8; ++f) {
    for (int rk = 0; rk <= 8; ++rk) {
      const int df = f - 5;
      tab.posix_b_peao_inici[f][rk] = static_cast<double>(100 / (df * df + (rk - 5) * (rk - 5) + 2));
      tab.posix_p_peao_inici[f][rk] = static_cast<double>(100 / (df * df + (rk - 4) * (rk - 4) + 2));
      tab.posix_b_cavalo[f][rk] = static_cast<double>(100 / (df * df + (rk - 4) * (rk - 4) + 2));
      tab.posix_p_cavalo[f][rk] = static_cast<double>(100 / (df * df + (rk - 5) * (rk - 5) + 2));
      tab.posix_b_peao_final[f][rk] = static_cast<double>(100 / (2 * (rk - 8) * (rk - 8) + 2));
      tab.posix_p_peao_final[f][rk] = static_cast<double>(100 / (2 * (rk - 1) * (rk - 1) + 2));
      tab.posix_b_bispo[f][rk] = tab.posix_p_bispo[f][rk] = 3.0;
      tab.posix_b_torre[f][rk] = tab.posix_p_torre[f][rk] = 2.0;
      tab.posix_b_dama[f][rk] = tab.posix_p_dama[f][rk] = 1.0;
    }
  }
}

// Both colours are tried; only the colour whose king stands on (xi, yi) can act.
void move_castling_rook(Mat& m, int xi, int yi, int xf) {
  castling_rook<White>(m, xi, yi, xf);
  castling_rook<Black>(m, xi, yi, xf);
}

// Detects en passant by destination and the flag of that file: a black pawn reaching rank 3
// removes the white pawn on rank 4 of the same file, a white pawn reaching rank 6 removes the
// black pawn on rank 5. Returns true when it has moved the pawn itself, so the caller skips the
// normal move; consume_flag clears the used flag.
bool play_en_passant(Mat& m, int xi, int yi, int xf, int yf, bool consume_flag) {
  for (int k = 1; k <= 8; ++k) {
    if (m[xi][yi] == -peao && xf == k && yf == 3 && pbx[k]) {
      m[xi][yi] = livre;
      m[k][4] = livre;
      m[k][3] = -peao;
      if (consume_flag) pbx[k] = false;
      return true;
    }
  }
  for (int k = 1; k <= 8; ++k) {
    if (m[xi][yi] == peao && xf == k && yf == 6 && ppx[k]) {
      m[xi][yi] = livre;
      m[k][5] = livre;
      m[k][6] = peao;
      if (consume_flag) ppx[k] = false;
      return true;
    }
  }
  return false;
}

void init_tabuleiro() {
  clear_attack_maps(tab);
  Mat& m = tab.matriz;
  // Read before anything moves, so the king and rook move flags see the piece on its origin
  // square.
  const double moving = m[a][b];
  if (moving == rei) R_b_jm = true;
  if (moving == -rei) R_p_jm = true;
  if (moving == torre && a == 1) T_b_a_jm = true;
  if (moving == torre && a == 8) T_b_h_jm = true;
  if (moving == -torre && a == 1) T_p_a_jm = true;
  if (moving == -torre && a == 8) T_p_h_jm = true;
  // Castling rook and en passant both read the board and the en passant flags as they stood before
  // this move, so they run before the flags are cleared and before the piece is moved.
  move_castling_rook(m, a, b, c);
  pp = play_en_passant(m, a, b, c, d, true);
  // Flags from earlier moves are dropped; only a double step made by this move can be taken next,
  // e.g. a white pawn from (5, 2) to (5, 4) sets pbx[5].
  for (int k = 1; k <= 8; ++k) pbx[k] = ppx[k] = false;
  if (m[a][b] == peao && b == 2 && d == 4) pbx[a] = true;
  if (m[a][b] == -peao && b == 7 && d == 5) ppx[a] = true;
  if (!pp) {
    m[c][d] = m[a][b];
    m[a][b] = livre;
  }
  double& target = m[c][d];
  if (!deeppromo) {
    // With PRs 'q' and no letter from the input, a promoting pawn becomes a queen and PR asks the
    // move text for a 'q' suffix.
    if (PRs == 'q' && PRe == '0') {
      if (target == peao && d == 8) {
        target = dama;
        PR = 'q';
      }
      if (target == -peao && d == 1) {
        target = -dama;
        PR = 'q';
      }
    }
    const char letters[4] = {'q', 'r', 'n', 'b'};
    const double pieces[4] = {dama, torre, cavalo, bispo};
    for (int i = 0; i < 4; ++i) {
      // A letter read from the move list chooses the piece; this branch leaves PR unchanged.
      if (PRe == letters[i] && PRs == '0') {
        if (target == peao && d == 8) target = pieces[i];
        if (target == -peao && d == 1) target = -pieces[i];
      }
    }
  } else {
    // In deep promotion a pawn reaching the last rank always becomes a queen.
    if (target == peao && d == 8) target = dama;
    if (target == -peao && d == 1) target = -dama;
  }
  // Attack maps come first because the king and positional maps read them; White's positional
  // tables must precede Black's because of the material sums.
  attack_maps();
  king_maps_black();
  positional_tables_white();
  king_maps_white();
  positional_tables_black();
  // X and E are reset for the next search, and PRe is cleared so an input promotion letter applies
  // to one move only, unless deeppromo is set.
  X = true;
  E = -10.0;
  if (!deeppromo) PRe = '0';
  pp = false;
}

}  // namespace engine117
