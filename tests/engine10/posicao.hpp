#pragma once
// Small fixtures for the engine 1.0 unit tests: positions written as the piece
// placement of a FEN string, squares written as "e4".
#include <cstring>
#include <string>

#include "board/ataques.hpp"
#include "board/estado.hpp"
#include "board/tabuleiro.hpp"

namespace engine10::teste {

inline real codigo(char ch) {
  const real k = [&]() -> real {
    switch (ch | 0x20) {
      case 'p': return peao;
      case 'n': return cavalo;
      case 'b': return bispo;
      case 'r': return torre;
      case 'q': return dama;
      case 'k': return rei;
    }
    return 0;
  }();
  return (ch & 0x20) ? -k : k;
}

// Writes a FEN piece placement ("8/8/8/8/8/8/8/R3K3") into a matrix.
inline void escreve(Matriz& m, const char* fen) {
  for (int i = 0; i <= 8; ++i)
    for (int j = 0; j <= 8; ++j) m[i][j] = (i == 0 || j == 0) ? nula : livre;
  int file = 1, rank = 8;
  for (const char* s = fen; *s; ++s) {
    if (*s == '/') --rank, file = 1;
    else if (*s >= '1' && *s <= '8') file += *s - '0';
    else m[file++][rank] = codigo(*s);
  }
}

// Sets a fresh game state and the root position, with every map of tab rebuilt
// as after an applied move.
inline void monta(const char* fen) {
  reset_estado();
  tab = tabuleiro{};
  tab2 = tabuleiro2{};
  escreve(tab.matriz, fen);
  mapas_ataque_tab();
  mapas_atracao(preto);
  tabelas_posix(branco);
  mapas_atracao(branco);
  tabelas_posix(preto);
}

inline int fl(const char* sq) { return sq[0] - 'a' + 1; }
inline int rk(const char* sq) { return sq[1] - '0'; }
inline real& em(Matriz& m, const char* sq) { return m[fl(sq)][rk(sq)]; }

// The squares of a matrix holding a non-zero value, as "a1:1 b2:2 ...",
// files outer and ranks inner.
inline std::string nao_zero(const Matriz& m) {
  std::string s;
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 8; ++j)
      if (m[i][j] != 0) {
        if (!s.empty()) s += ' ';
        s += char('a' + i - 1);
        s += char('0' + j);
        s += ':' + std::to_string(static_cast<long long>(m[i][j]));
      }
  return s;
}

}  // namespace engine10::teste
