// Option globals, the "uci" reply and the setoption probes. A probe
// recognises its option by single characters at fixed positions of the input
// line and reads one value character; nothing is tokenised and nothing is
// printed.
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "board/board.hpp"
#include "uci/uci.hpp"

namespace engine11 {

int CPU = 2;
int deepp = 7;
int Positive_filterp = 3;
int Positive_filter = 3;
float positfilter = 100.0f;
int Negative_filterp = 0;
int Negative_filter = 0;
float negatfilter = 100.0f;
int Temperamento = 3;
byte OwnBook = 1;

namespace {

constexpr std::string_view kUciReply[] = {
    "id name Ostrel 11.0",
    "id author Velmirath",
    "option name CPU power level type combo default medium var high var medium var low var fixed deep",
    "option name Deep type spin default 7 min 0 max 9",
    "option name Positive float filter type combo default smart var off var smart var auto var manual",
    "option name Positive float filter level type spin default 5 min 0 max 6",
    "option name Negative float filter type combo default off var off var smart var auto var manual",
    "option name Negative float filter level type spin default 5 min 0 max 6",
    "option name Temperament type combo default dynamic var dynamic var consistent var positional",
    "option name Aggressiveness type spin default 1 min 0 max 5",
    "option name Positional matrices type check default true",
    "option name Extra definition type check default true",
    "option name Own book type check default true",
    "option name Memory type check default false",
    "option name Clear memory type button",
    "option name Deep memory type check default true",
    "option name Clear deep memory type button",
    "uciok",
};

// Index of the value character in the list of accepted characters, or -1.
int pick(int value, std::string_view accepted) {
  if (value <= 0) return -1;
  const std::size_t k = accepted.find(static_cast<char>(value));
  return k == std::string_view::npos ? -1 : static_cast<int>(k);
}

// A check option: 't' sets 1, 'f' sets 0.
template <typename T>
void set_check(int value, T& target) {
  if (int k = pick(value, "tf"); k >= 0) target = static_cast<T>(k == 0 ? 1 : 0);
}

// A spin option read as one digit from '0' to the highest digit.
int digit(int value, char highest) { return value >= '0' && value <= highest ? value - '0' : -1; }

// Filter levels 0..6 as values, and the filter modes of "off", "smart",
// "auto", "manual".
constexpr float kFilterLevels[] = {0.0f, 10.0f, 30.0f, 35.0f, 50.0f, 100.0f, 110.0f};
constexpr int kFilterModes[] = {0, 3, 2, 1};

struct Gate {
  int pos;
  char c;
};

struct Probe {
  Gate gates[4];  // name gates; unused gates have c == 0
  int value_pos;  // position of the value character; -1 for a button
  void (*act)(int value);
};

// In the order in which the probes are tried.
const Probe kProbes[] = {
    {{{15, 'C'}, {17, 'U'}, {20, 'o'}}, 37,
     [](int v) {
       constexpr int levels[] = {1, 2, 3, 0};
       if (int k = pick(v, "hmlf"); k >= 0) CPU = levels[k];
     }},
    {{{15, 'D'}, {17, 'e'}, {20, 'v'}}, 26,
     [](int v) {
       if (int k = digit(v, '9'); k >= 0) deepp = deep = k;
     }},
    {{{15, 'P'}, {17, 's'}, {20, 'i'}, {37, 'v'}}, 43,
     [](int v) {
       if (int k = pick(v, "osam"); k >= 0) Positive_filterp = Positive_filter = kFilterModes[k];
     }},
    {{{15, 'P'}, {17, 's'}, {20, 'i'}, {37, 'l'}}, 49,
     [](int v) {
       if (int k = digit(v, '6'); k >= 0) positfilter = kFilterLevels[k];
     }},
    {{{15, 'N'}, {17, 'g'}, {20, 'i'}, {37, 'v'}}, 43,
     [](int v) {
       if (int k = pick(v, "osam"); k >= 0) Negative_filterp = Negative_filter = kFilterModes[k];
     }},
    {{{15, 'N'}, {17, 'g'}, {20, 'i'}, {37, 'l'}}, 49,
     [](int v) {
       if (int k = digit(v, '6'); k >= 0) negatfilter = kFilterLevels[k];
     }},
    {{{15, 'T'}, {17, 'm'}, {20, 'r'}}, 33,
     [](int v) {
       constexpr int temperaments[] = {3, 2, 1};
       if (int k = pick(v, "dcp"); k >= 0) Temperamento = temperaments[k];
     }},
    {{{15, 'A'}, {17, 'g'}, {20, 's'}}, 36,
     [](int v) {
       if (int k = digit(v, '5'); k >= 0) agres = k;
     }},
    {{{15, 'P'}, {17, 's'}, {20, 'i'}}, 41, [](int v) { set_check(v, matrix); }},
    {{{15, 'E'}, {17, 't'}, {21, 'd'}}, 38, [](int v) { set_check(v, extradef); }},
    {{{15, 'O'}, {17, 'n'}, {21, 'o'}}, 30, [](int v) { set_check(v, OwnBook); }},
    {{{15, 'M'}, {17, 'm'}, {20, 'y'}}, 28, [](int v) { set_check(v, HASH1); }},
    {{{15, 'C'}, {17, 'e'}, {21, 'm'}}, -1, [](int) { hash_table_wipe1(); }},
    {{{15, 'D'}, {17, 'e'}, {20, 'm'}}, 33, [](int v) { set_check(v, HASHf); }},
    {{{15, 'C'}, {17, 'e'}, {21, 'd'}}, -1, [](int) { hash_table_wipe_deep_all(); }},
};

bool gates_match(const Probe& probe) {
  return std::all_of(std::begin(probe.gates), std::end(probe.gates),
                     [](const Gate& g) { return g.c == 0 || in_at(g.pos, g.c); });
}

}  // namespace

const std::span<const std::string_view> uci_reply{kUciReply};

void apply_setoption() {
  // The last letter of "setoption" and the first of "name".
  if (!in_at(0, 's') || !in_at(8, 'n') || !in_at(10, 'n')) return;
  for (const Probe& probe : kProbes) {
    if (!gates_match(probe)) continue;
    probe.act(probe.value_pos < 0 ? -1 : in_char(probe.value_pos));
  }
}

}  // namespace engine11
