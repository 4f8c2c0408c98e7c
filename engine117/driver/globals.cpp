// Definitions and start values of every global of engine 1.1.7.
#include "engine.hpp"

namespace engine117 {

tabuleiro tab{};
tabuleiro2 tab2{};
Mat tab3{};
tabuleiro_deep tabd{};
// Slots 1 to 20 hold boards recorded during the move-list replay at (nb - 1) % 20 + 1, so the 21st
// move overwrites slot 1 again; slot 0 is never written there.
Mat tabr[21]{};

bool PERn = false, PERp = false, PERc = true, PERa = false, PERe = false;
double conf = 1.0;
double Pdef = 1.0;
bool DEFr = true;
bool PROd = true;
bool DEEPf = true;
int deep = 3;
bool DEEPnormal = false, DEEPpositive = true;
double factor = 1.0;
bool randf = false;

std::string in;
int nb = 1;
// Indices in the input line of the four characters of the next move; 24 is where the first move
// starts after "position startpos moves ", and each replayed move adds 5, or 6 when a promotion
// letter follows.
int o = 24, p = 25, q = 26, r = 27;
char A = 0, B = 0, C = 0, D = 0;
int a = 0, b = 0, c = 0, d = 0;
bool book = false, PROMO = false;
char PR = '0', PRs = '0', PRe = '0';
double peca = 0.0;
double E = -10.0, EP = 0.0;
bool X = true;
bool joga_com_b = true;
std::int64_t nodes = 0;
bool jogo = true;
bool joga_c_b = false, joga_c_p = false, joga_c_ob = false;
// Room for "bestmove ", four move characters, an optional promotion letter and the terminator: 9 +
// 4 + 1 + 1 = 15.
char out[15] = {};

bool R_b_jm = false, R_p_jm = false, T_b_a_jm = false, T_b_h_jm = false, T_p_a_jm = false, T_p_h_jm = false;
bool pbx[9] = {}, ppx[9] = {};
bool pp = false;

int rpi = 0, rpj = 0, rbi = 0, rbj = 0;
double materialb = 0.0, materialp = 0.0;

int c1 = 0, d1 = 0;
bool posix_vrb = false, posix_vdb = false, posix_vtb = false, posix_vrp = false, posix_vdp = false, posix_vtp = false;

bool Y = false, pempate = false;
double pe = 1.0, per = 1.0, pel = 1.0, est = 1.0, P = 0.0, PP = 0.0;

int nd = 1;
double EPd = 0.0;
bool deeppromo = false;
double e_info = 0.0;
char A1 = 0, B1 = 0, C1 = 0, D1 = 0;
char Ap[10] = {}, Bp[10] = {}, Cp[10] = {}, Dp[10] = {};
char Ab[10] = {}, Bb[10] = {}, Cb[10] = {}, Db[10] = {};
bool XEQUEMATEs1 = false, XEQUEMATEs2 = false, XEQUEMATEe1 = false, XEQUEMATEe2 = false;

bool first_legal = false;
int first_a = 0, first_b = 0, first_c = 0, first_d = 0;
bool first_promo = false;

}  // namespace engine117
