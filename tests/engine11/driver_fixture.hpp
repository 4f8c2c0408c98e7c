// Helpers for the tests of the driver and the UCI services of engine 11.0:
// input lines fed to standard input, standard output captured, positions by
// piece letters, the option globals at their start values, and root
// analysers that record their calls.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/board.hpp"
#include "driver/driver.hpp"
#include "uci/uci.hpp"

namespace engine11::driver_fixture {

// "e4" -> index file * 8 + rank.
inline int sq(std::string_view name) { return (name[0] - 'a') * 8 + (name[1] - '1'); }

inline int piece_code(char letter) {
  switch (letter) {
    case 'P': return kPeao;
    case 'N': return kCavalo;
    case 'B': return kBispo;
    case 'R': return kTorre;
    case 'Q': return kDama;
    case 'K': return kRei;
    case 'p': return -kPeao;
    case 'n': return -kCavalo;
    case 'b': return -kBispo;
    case 'r': return -kTorre;
    case 'q': return -kDama;
    case 'k': return -kRei;
    default: ADD_FAILURE() << "bad piece letter " << letter; return 0;
  }
}

// Empties the board and places pieces given as "Ke1 Ra1 ke8 pd5".
inline void setup(signed char* bd, std::string_view pieces) {
  std::memset(bd, 0, 64);
  std::istringstream words{std::string(pieces)};
  for (std::string w; words >> w;) bd[sq(w.substr(1))] = static_cast<signed char>(piece_code(w[0]));
}

// Feeds the text to std::cin for the lifetime of the object.
class FeedInput {
 public:
  explicit FeedInput(std::string text) : stream_(std::move(text)), saved_(std::cin.rdbuf(stream_.rdbuf())) {
    std::cin.clear();
  }
  ~FeedInput() {
    std::cin.rdbuf(saved_);
    std::cin.clear();
  }
  FeedInput(const FeedInput&) = delete;
  FeedInput& operator=(const FeedInput&) = delete;

  // What has not been read yet.
  std::string rest() {
    std::cin.clear();
    std::string left, line;
    while (std::getline(std::cin, line)) left += line + "\n";
    return left;
  }

 private:
  std::istringstream stream_;
  std::streambuf* saved_;
};

// Runs fn with standard output captured; returns the printed lines.
template <typename Fn>
std::vector<std::string> output_of(Fn&& fn) {
  testing::internal::CaptureStdout();
  fn();
  const std::string text = testing::internal::GetCapturedStdout();
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The option globals at their start values.
inline void reset_options() {
  CPU = 2;
  deepp = deep = 7;
  Positive_filterp = Positive_filter = 3;
  positfilter = 100.0f;
  Negative_filterp = Negative_filter = 0;
  negatfilter = 100.0f;
  Temperamento = 3;
  agres = 1;
  matrix = 1;
  extradef = 1;
  OwnBook = 1;
  HASH1 = 0;
  HASHf = 1;
}

// Root analysers that record their calls in place of the real ones.
struct AnalyserCall {
  int colour, family, check, piece, file, rank, ataque;
  RootEntry entry() const {
    return {static_cast<std::uint8_t>(family), static_cast<std::uint8_t>(check), static_cast<Piece>(piece)};
  }
};

inline std::vector<AnalyserCall> recorded_calls;
inline std::function<void(const AnalyserCall&)> on_analyser_call;

template <int Colour, int Family, int Check, int PieceKind>
void recording_analyser(int file, int rank) {
  const AnalyserCall call{Colour, Family, Check, PieceKind, file, rank, ataque};
  recorded_calls.push_back(call);
  if (on_analyser_call) on_analyser_call(call);
}

template <std::size_t... I>
constexpr std::array<RootAnalyser, sizeof...(I)> recording_table(std::index_sequence<I...>) {
  return {&recording_analyser<I / 72, I / 12 % 6, I / 6 % 2, I % 6>...};
}

// Installs the recording analysers, and the plain sweep that calls them, for
// the lifetime of the fixture.
class RecordingAnalysers : public testing::Test {
 protected:
  void SetUp() override {
    std::memcpy(saved_, root_analysers, sizeof saved_);
    const auto table = recording_table(std::make_index_sequence<144>());
    std::memcpy(root_analysers, table.data(), sizeof root_analysers);
    recorded_calls.clear();
    recorded_calls.reserve(1 << 16);
    on_analyser_call = nullptr;
    corte_MAXcut = 0;
    reset_options();
    root_sweep_in_use = root_sweep;  // the sweep that calls the analysers
  }
  void TearDown() override {
    std::memcpy(root_analysers, saved_, sizeof saved_);
    root_sweep_in_use = fast_root_sweep;
    on_analyser_call = nullptr;
    recorded_calls.clear();
    reset_options();
  }

 private:
  RootAnalyser saved_[2][6][2][6];
};

}  // namespace engine11::driver_fixture
