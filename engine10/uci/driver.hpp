#pragma once
// UCI driver of engine 1.0: the line loop, the game loop and the move text.
#include <iosfwd>
#include <string>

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
enum class Leitura { jogada, novo_jogo, outra_posicao, fim };
extern Leitura leitura;

// The game in progress as a position line: "position startpos moves" and the
// text of every move played so far. A position line continues the game only
// when it begins with this text and adds exactly the opponent's next move.
extern std::string lista_jogo;

// Writes the bestmove text of a, b, c, d (with "q" after the engine's own
// promotion) into `out` and advances o..r past it.
void convert_0000_to_a1a2();

// Waits for the next position line and takes the opponent's newest move from
// positions o..r into a..d; answers "isready" meanwhile. Sets `leitura`:
// `jogada` with a move, `novo_jogo` on "ucinewgame", `outra_posicao` on a
// position line that would start a game but does not continue this one (a
// takeback, another game, the same position again; the line stays in `in`),
// `fim` on "quit" or at the end of input. Other lines are dropped.
void convert_a1a2_to_0000();

// The program: start-up, then the line loop until "quit" or end of input.
int principal();

}  // namespace engine10
