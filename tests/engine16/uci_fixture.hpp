// Helpers for the tests of the UCI services and the driver: input lines fed
// to the engine's standard input, its standard output captured, and the
// option globals put back to their start values.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board_fixture.hpp"
#include "driver/driver.hpp"
#include "root/root_analysers.hpp"
#include "uci/uci.hpp"

namespace engine16::uci_fixture {

using fixture::setup;
using fixture::sq;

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
  deepp = deep = 9;
  TURBO = 1;
  Positive_filterp = Positive_filter = 2;
  positfilter = 100.0f;
  Negative_filterp = Negative_filter = 2;
  negatfilter = 100.0f;
  VERTICAL_filt = 1;
  Temperamento = 3;
  agres = agresprxrei = agreschrei = 1;
  emp = -17;
  matrix = 1;
  EXTRA_EVALL = EXTRA_EVAL = 1;
  extradef = 1;
  OwnBook = 1;
  HASH1 = 0;
  HASHf = 1;
  FULL_inf = 1;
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

template <int Colour, int Family, int Check, int Piece>
void recording_analyser(int file, int rank) {
  const AnalyserCall call{Colour, Family, Check, Piece, file, rank, ataque};
  recorded_calls.push_back(call);
  if (on_analyser_call) on_analyser_call(call);
}

template <std::size_t... I>
constexpr std::array<RootAnalyser, sizeof...(I)> recording_table(std::index_sequence<I...>) {
  return {&recording_analyser<I / 72, I / 12 % 6, I / 6 % 2, I % 6>...};
}

// Installs the recording analysers for the lifetime of the fixture, and the
// plain sweep, which calls them value by value.
class RecordingAnalysers : public testing::Test {
 protected:
  void SetUp() override {
    std::memcpy(saved_, root_analysers, sizeof saved_);
    const auto table = recording_table(std::make_index_sequence<144>());
    std::memcpy(root_analysers, table.data(), sizeof root_analysers);
    saved_sweep_ = root_sweep_routine;
    root_sweep_routine = root_sweep_plain;
    recorded_calls.clear();
    on_analyser_call = nullptr;
    corte_MAXcut = 0;
  }
  void TearDown() override {
    std::memcpy(root_analysers, saved_, sizeof saved_);
    root_sweep_routine = saved_sweep_;
    on_analyser_call = nullptr;
    recorded_calls.clear();
  }
 private:
  RootAnalyser saved_[2][6][2][6];
  RootSweep saved_sweep_ = root_sweep;
};

}  // namespace engine16::uci_fixture
