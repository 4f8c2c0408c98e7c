// Engine 1.1.7 (ostrel117): every global, board record and routine of the
// engine. All state is global and lives for the whole process; routines take
// at most four integers (files and ranks 1..8) and return nothing.
//
// Side-dependent routines are written once as templates on the colour
// S = +1 (White) or S = -1 (Black); the historic names (`_b` for White, `_p`
// for Black) remain as thin entry points.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace engine117 {

using Mat = double[9][9];

// Piece codes; a code's absolute value doubles as its material value.
constexpr double peao = 10.0;
constexpr double bispo = 30.0;
constexpr double cavalo = 35.0;
constexpr double torre = 50.0;
constexpr double dama = 100.0;
constexpr double rei = 1000.0;
constexpr double livre = 1.0;  // empty square
constexpr double nula = 0.0;   // border (row and column 0)

constexpr int White = 1;
constexpr int Black = -1;

// Game board: the position and everything rebuilt from it after a move.
struct tabuleiro {
  Mat matriz;
  Mat posix_b_peao_inici, posix_b_peao_final, posix_b_cavalo, posix_b_bispo, posix_b_torre, posix_b_dama;
  Mat posix_p_peao_inici, posix_p_peao_final, posix_p_cavalo, posix_p_bispo, posix_p_torre, posix_p_dama;
  Mat peao_p_ataca, bispo_p_ataca, cavalo_p_ataca, torre_p_ataca, dama_p_ataca, rei_p_ataca;
  Mat peao_b_ataca, bispo_b_ataca, cavalo_b_ataca, torre_b_ataca, dama_b_ataca, rei_b_ataca;
  Mat pXr_p, bXr_p, cXr_p, tXr_p, dXr_p;  // White pieces drawn toward the Black king
  Mat pXr_b, bXr_b, cXr_b, tXr_b, dXr_b;  // Black pieces drawn toward the White king
  Mat N_A_p, N_A_b;
};
// The saved copy of the game board during a look-ahead line has the same layout.
using tabuleiro_deep = tabuleiro;

// Trial board: the position after one candidate with its attacks, where an
// attack whose execution would expose the attacker's own king, queen or rook
// is counted in the pinned-attacker maps instead.
struct tabuleiro2 {
  Mat matriz;
  Mat peao_p_ataca, bispo_p_ataca, cavalo_p_ataca, torre_p_ataca, dama_p_ataca, rei_p_ataca;
  Mat peao_b_ataca, bispo_b_ataca, cavalo_b_ataca, torre_b_ataca, dama_b_ataca, rei_b_ataca;
  Mat N_A_p, N_A_b;
  Mat N_A_bv_rb, N_A_bv_db, N_A_bv_tb;
  Mat N_A_pv_rp, N_A_pv_dp, N_A_pv_tp;
};

// ---- boards -----------------------------------------------------------------
extern tabuleiro tab;        // game board
extern tabuleiro2 tab2;      // trial board
extern Mat tab3;             // scratch board of the exposure tests
extern tabuleiro_deep tabd;  // game board saved around a look-ahead line
extern Mat tabr[21];         // game history, slots tabr[1]..tabr[20]

// ---- options ----------------------------------------------------------------
extern bool PERn, PERp, PERc, PERa, PERe;  // Personality
extern double conf;                         // Confidence
extern double Pdef;                         // Pieces Defense
extern bool DEFr;                           // Extra king defense
extern bool PROd;                           // Promotion defense
extern bool DEEPf;                          // Deep function
extern int deep;                            // Deep
extern bool DEEPnormal, DEEPpositive;       // Deep style
extern double factor;                       // Deep factor
extern bool randf;                          // Rand function

// ---- game state ---------------------------------------------------------------
extern std::string in;  // the input line being examined
extern int nb;          // half-move counter of the replay
extern int o, p, q, r;  // positions of the next move's characters in `in`
extern char A, B, C, D; // text of a move
extern int a, b, c, d;  // a move: from-file, from-rank, to-file, to-rank
extern bool book, PROMO;
extern char PR, PRs, PRe;  // promotion marks ('0' or a piece letter)
extern double peca;        // code on the target of the move last replayed
extern double E, EP;       // best score of a search, score of a candidate
extern bool X;             // no move stored yet in the running search
extern bool joga_com_b;    // White's moves are being tried
extern std::int64_t nodes;
extern bool jogo;
extern bool joga_c_b, joga_c_p, joga_c_ob;  // request of the idle command reader
extern char out[15];                        // "bestmove " and the move text

// Moved flags, two-step flags (pbx[f] is pba..pbh of file f, ppx[f] is ppa..pph)
// and the en-passant mark of the move being applied.
extern bool R_b_jm, R_p_jm, T_b_a_jm, T_b_h_jm, T_p_a_jm, T_p_h_jm;
extern bool pbx[9], ppx[9];
extern bool pp;

extern int rpi, rpj, rbi, rbj;  // Black and White king squares on `tab`
extern double materialb, materialp;

// ---- trial board and exposure tests ----------------------------------------
extern int c1, d1;  // target square of the candidate on the trial board
extern bool posix_vrb, posix_vdb, posix_vtb, posix_vrp, posix_vdp, posix_vtp;

// ---- verdicts and factors of a candidate -----------------------------------
extern bool Y, pempate;
extern double pe, per, pel, est, P, PP;

// ---- look-ahead line ----------------------------------------------------------
extern int nd;
extern double EPd;
extern bool deeppromo;
extern double e_info;
extern char A1, B1, C1, D1;  // the candidate at the head of a line
// Moves of ply pair k (1..9) of a line: Black's in Ap[k]..Dp[k], White's in Ab[k]..Db[k].
extern char Ap[10], Bp[10], Cp[10], Dp[10];
extern char Ab[10], Bb[10], Cb[10], Db[10];
extern bool XEQUEMATEs1, XEQUEMATEs2, XEQUEMATEe1, XEQUEMATEe2;

// First legal candidate of a root search: played when no candidate scored a
// comparable value, so a stale move is never answered.
extern bool first_legal;
extern int first_a, first_b, first_c, first_d;
extern bool first_promo;

// ---- 20: driver ------------------------------------------------------------
int run();                    // the command loop; returns the exit status
bool read_line();             // next input line into `in`, trailing '\r' stripped
char ch(std::size_t i);       // character i of `in`; 0 at or past its end
void decode_option();         // applies a setoption line held in `in`
void reset_game();            // puts the whole game state back to the start position
int position_kind();          // 1 start position, 2 one move, 3 move list, 0 no position line
void set_up_position(int kind);  // reset, the moves of the line in `in` and the side to move
void answer_position();       // root scan for the side to move and the answer lines
void root_scan();             // root analysers of the side `joga_com_b`
void convert_0000_to_a1a2();  // move text of `a`..`d` into `A`..`D` and `out`
void convert_a1a2_to_0000();  // idle command reader
void info_b();
void info_p();
void info_b_deep();
void info_b_deep_positive();
void info_p_deep();
void info_p_deep_positive();
void init_tabuleiro();   // applies `a`..`d` to `tab` and rebuilds its maps
void attack_maps();      // attack maps and attacker counts of `tab`
void king_maps_black();  // Black king square and the maps drawing White's pieces toward it
void king_maps_white();  // White king square and the maps drawing Black's pieces toward it
void positional_tables_white();
void positional_tables_black();
void positional_start_values();
int rand15();  // reproducible 15-bit generator, 0..32767
extern std::uint32_t rand_next;  // its state; never seeded, so every process draws the same sequence
// Moves the rook of a castling king (e1 or e8 to file 3 or 7) on board m, when
// the own rook stands on its corner.
void move_castling_rook(Mat& m, int xi, int yi, int xf);
// Plays the move as an en-passant capture on board m when a two-step flag
// allows it (the flag is consumed when asked); returns whether it did.
bool play_en_passant(Mat& m, int xi, int yi, int xf, int yf, bool consume_flag);

// ---- 21: trial board ----------------------------------------------------------
void init_tabuleiro2(int xi, int yi, int xf, int yf);
void posix_vazias_b_brancas(int xi1, int yi1, int xf1, int yf1);
void posix_vazias_p_pretas(int xi1, int yi1, int xf1, int yf1);
void posix_vazias_b_pretas(int xi1, int yi1, int xf1, int yf1);
void posix_vazias_p_brancas(int xi1, int yi1, int xf1, int yf1);

// ---- 22: safety tests, repetition, strategy -------------------------------------
void verifica_rei_b();
void verifica_rei_p();
void verifica_dama_b(int xi, int yi, int xf, int yf);
void verifica_dama_p(int xi, int yi, int xf, int yf);
void verifica_torre_b(int xi, int yi, int xf, int yf);
void verifica_torre_p(int xi, int yi, int xf, int yf);
void verifica_bispo_b(int xi, int yi, int xf, int yf);
void verifica_bispo_p(int xi, int yi, int xf, int yf);
void verifica_cavalo_b(int xi, int yi, int xf, int yf);
void verifica_cavalo_p(int xi, int yi, int xf, int yf);
void verifica_peao_b(int xi, int yi, int xf, int yf);
void verifica_peao_p(int xi, int yi, int xf, int yf);
void verifica_defesa_rei_b(int xi, int yi, int xf, int yf);
void verifica_defesa_rei_p(int xi, int yi, int xf, int yf);
void verifica_peao_fugido_b(int xi, int yi, int xf, int yf);
void verifica_peao_fugido_p(int xi, int yi, int xf, int yf);
void verifica_empate();
void estrategia_b(int xi, int yi, int xf, int yf);
void estrategia_p(int xi, int yi, int xf, int yf);

// ---- 23: root analysers ----------------------------------------------------------
void analise_peao_b(int x, int y);
void analise_bispo_b(int x, int y);
void analise_cavalo_b(int x, int y);
void analise_torre_b(int x, int y);
void analise_dama_b(int x, int y);
void analise_rei_b(int x, int y);
void analise_peao_p(int x, int y);
void analise_bispo_p(int x, int y);
void analise_cavalo_p(int x, int y);
void analise_torre_p(int x, int y);
void analise_dama_p(int x, int y);
void analise_rei_p(int x, int y);

// ---- 24: look-ahead line ---------------------------------------------------------
void deep_b(int xpi, int ypi, int xpf, int ypf);
void deep_p(int xpi, int ypi, int xpf, int ypf);
// Line multiplier after a completed ply pair: EPd × (v_own / v_opp)^(1 / (nd × factor + 2)).
void deep_pair_update(double v_own, double v_opp);
// Final rescale of the candidate's score `EP` by `EPd`, the random factor and
// the multipliers of a side without reply (the opponent: sm, the own side: em).
void deep_rescale(bool XEQUEMATEsm, bool XEQUEMATEem);
void analise_peao_b_deep(int xd, int yd);
void analise_bispo_b_deep(int xd, int yd);
void analise_cavalo_b_deep(int xd, int yd);
void analise_torre_b_deep(int xd, int yd);
void analise_dama_b_deep(int xd, int yd);
void analise_rei_b_deep(int xd, int yd);
void analise_peao_p_deep(int xd, int yd);
void analise_bispo_p_deep(int xd, int yd);
void analise_cavalo_p_deep(int xd, int yd);
void analise_torre_p_deep(int xd, int yd);
void analise_dama_p_deep(int xd, int yd);
void analise_rei_p_deep(int xd, int yd);

}  // namespace engine117
