#pragma once
// The build setting that makes one source tree into three programs. Each
// program's library is compiled with OSTREL10_VARIANT set to one value; nothing
// at run time chooses another.
namespace engine10 {

enum class Variante { duplo_mais = 0, igual = 1, simples = 2 };  // "!!+", "=", "!"

#ifndef OSTREL10_VARIANT
#error "OSTREL10_VARIANT must be set by the build (0 = \"!!+\", 1 = \"=\", 2 = \"!\")"
#endif

inline constexpr Variante variante = static_cast<Variante>(OSTREL10_VARIANT);

// The word that ends the "id name" line.
inline constexpr const char* nome_variante =
    variante == Variante::duplo_mais ? "!!+" : variante == Variante::igual ? "=" : "!";

}  // namespace engine10
