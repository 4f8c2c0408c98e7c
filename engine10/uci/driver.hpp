#pragma once
// UCI driver of engine 1.0: the line loop, the game loop and the move text.
#include <iosfwd>

#include "board/estado.hpp"

namespace engine10 {

// Where the driver reads its lines and writes its answers (standard input and
// output in the program).
extern std::istream* entrada;
extern std::ostream* saida;

// Reads one line into `in` without its line end (a trailing carriage return
// is dropped too). False at end of input.
bool ler_linha();

// Character `pos` of `in`; 0 at or past the end of the line.
char em(int pos);

// The moves-line test: "p" at 0, "s" at 9, "m" at 18.
bool linha_de_jogadas();

// What the move reader found.
enum class Leitura { jogada, novo_jogo, fim };
extern Leitura leitura;

// Writes the bestmove text of a, b, c, d (with "q" after the engine's own
// promotion) into `out` and advances o..r past it.
void convert_0000_to_a1a2();

// Waits for the next position line and takes the opponent's newest move from
// positions o..r into a..d; answers "isready" meanwhile. Sets `leitura`:
// `jogada` with a move, `novo_jogo` on "ucinewgame", `fim` on "quit" or at the
// end of input.
void convert_a1a2_to_0000();

// The program: start-up, then the line loop until "quit" or end of input.
int principal();

}  // namespace engine10
