// Times a UCI engine the way a GUI drives it: for every position of the
// positions file a fresh process gets "uci", its option lines, "isready",
// "ucinewgame", "isready", then the position line and the go line; the time
// from sending the position line to the "bestmove" line is the answer time.
// The whole set is run --runs times; the median of the per-run totals is
// printed, with the median answer time of each position.
//
// With --depth (repeatable) the program is instead run with "fixed deep" at
// each depth given ("Own book" off, so that every position is searched); the
// nodes of the final info line are summed per depth and printed with the time
// and the nodes per second. --signature prints, in place of those lines, one
// signature line: the total nodes of each depth and a hash of every bestmove,
// which a change not meant to alter the search must keep.
//
// With --go-depth each position is instead searched with the --go line at the
// program's own level ("Own book" off), so that the depth comes from the go
// line's time value; the depth and nodes of the final info line are printed
// per position, then the total nodes, the time and the nodes per second.
//
// Positions file: one position a line, a move list from the start position
// ("e2e4 e7e5 g1f3"), "startpos", or "fen " and a FEN (sent as
// "position fen ..."); blank lines and lines starting with # are skipped.
#include "chess.hpp"
#include "process.hpp"
#include "tool_support.hpp"

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string ms(double seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", seconds * 1000);
  return buf;
}

// Reads the positions file into the position lines sent to the engine.
bool read_positions(const std::string& path, std::vector<std::string>& out, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    std::vector<std::string> words = split_words(line);
    if (words.empty() || words[0][0] == '#') continue;
    Position pos;
    std::string sent;
    if (words[0] == "fen") {
      std::string fen;
      for (size_t i = 1; i < words.size(); ++i) fen += (i > 1 ? " " : "") + words[i];
      if (!pos.set_fen(fen)) {
        error = path + ":" + std::to_string(n) + ": bad FEN";
        return false;
      }
      sent = "position fen " + fen;
    } else {
      if (words.size() == 1 && words[0] == "startpos") words.clear();
      for (const std::string& m : words) {
        if (!pos.play(m)) {
          error = path + ":" + std::to_string(n) + ": illegal move " + m;
          return false;
        }
      }
      sent = position_line(words);
    }
    if (pos.outcome() != Outcome::Ongoing) {
      error = path + ":" + std::to_string(n) + ": the game is over in this position";
      return false;
    }
    out.push_back(sent);
  }
  if (out.empty()) error = path + " holds no position";
  return !out.empty();
}

// Reads lines until one starts with prefix; false on timeout or end of output.
bool await(Child& child, const std::string& prefix, double timeout, std::string& error) {
  const auto t0 = Clock::now();
  std::string line;
  bool eof = false;
  while (true) {
    const double left = timeout - std::chrono::duration<double>(Clock::now() - t0).count();
    if (!child.read_line(line, std::max(left, 0.0), &eof)) {
      error = eof ? "ended before \"" + prefix + "\"" : "no \"" + prefix + "\" within " + format_seconds(timeout);
      return false;
    }
    if (line.rfind(prefix, 0) == 0) return true;
  }
}

// One answer of a fresh engine; the answer time in seconds, or a negative
// value with error set.
double time_answer(const std::string& program, const std::vector<std::string>& options,
                   const std::string& position, const std::string& go, double timeout, std::string& error) {
  Child child({program});
  bool ok = child.send("uci") && await(child, "uciok", timeout, error);
  for (const std::string& o : options) ok = ok && child.send(o);
  ok = ok && child.send("isready") && await(child, "readyok", timeout, error) && child.send("ucinewgame") &&
       child.send("isready") && await(child, "readyok", timeout, error);
  if (!ok) return -1;
  const auto t0 = Clock::now();
  if (!child.send(position) || !child.send(go) || !await(child, "bestmove", timeout, error)) return -1;
  const double answer = std::chrono::duration<double>(Clock::now() - t0).count();
  if (!child.send("isready") || !await(child, "readyok", timeout, error)) return -1;
  child.send("quit");
  child.finish(5.0);
  return answer;
}

// What a searched answer reports: the nodes and depth of the last info line
// with nodes before the "bestmove" line and the bestmove line itself.
struct DepthAnswer {
  std::int64_t nodes = -1;
  long depth = -1;
  std::string bestmove;
  double seconds = 0;
};

// With depth < 0 the program keeps its own level and the go line decides.
bool answer_at_depth(const std::string& program, const std::vector<std::string>& options, long depth,
                     const std::string& position, const std::string& go, double timeout,
                     DepthAnswer& out, std::string& error) {
  Child child({program});
  std::vector<std::string> lines = options;
  lines.push_back("setoption name Own book value false");
  if (depth >= 0) {
    lines.push_back("setoption name CPU power level value fixed deep");
    lines.push_back("setoption name Deep value " + std::to_string(depth));
  }
  bool ok = child.send("uci") && await(child, "uciok", timeout, error);
  for (const std::string& o : lines) ok = ok && child.send(o);
  ok = ok && child.send("isready") && await(child, "readyok", timeout, error) && child.send("ucinewgame") &&
       child.send("isready") && await(child, "readyok", timeout, error);
  if (!ok) return false;
  const auto t0 = Clock::now();
  if (!child.send(position) || !child.send(go)) return false;
  std::string line;
  bool eof = false;
  while (true) {
    const double left = timeout - std::chrono::duration<double>(Clock::now() - t0).count();
    if (!child.read_line(line, std::max(left, 0.0), &eof)) {
      error = eof ? "ended before \"bestmove\"" : "no \"bestmove\" within " + format_seconds(timeout);
      return false;
    }
    if (line.rfind("bestmove", 0) == 0) break;
    const std::vector<std::string> words = split_words(line);
    if (words.empty() || words[0] != "info") continue;
    long depth_here = -1;
    for (size_t i = 0; i + 1 < words.size(); ++i) {
      if (words[i] == "depth") depth_here = std::atol(words[i + 1].c_str());
      if (words[i] == "nodes") {
        out.nodes = std::stoll(words[i + 1]);
        out.depth = depth_here;
      }
    }
  }
  out.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  out.bestmove = line;
  if (out.nodes < 0) {
    error = "no info line with nodes before \"" + line + "\"";
    return false;
  }
  child.send("quit");
  child.finish(5.0);
  return true;
}

// FNV-1a, 32 bits.
std::uint32_t hash_text(std::uint32_t h, const std::string& text) {
  for (unsigned char ch : text) {
    h ^= ch;
    h *= 16777619u;
  }
  return h;
}

int run_depths(const std::string& program, const std::vector<std::string>& options,
               const std::vector<long>& depths, const std::vector<std::string>& positions,
               const std::string& go, double timeout, bool signature, const std::string& expect) {
  const std::string name = program.substr(program.find_last_of('/') + 1);
  std::uint32_t moves_hash = 2166136261u;
  std::string sig = name + " signature:";
  for (long depth : depths) {
    std::int64_t nodes = 0;
    double seconds = 0;
    for (const std::string& pos : positions) {
      DepthAnswer answer;
      std::string error;
      if (!answer_at_depth(program, options, depth, pos, go, timeout, answer, error)) {
        std::cerr << "bench_uci: " << program << " depth " << depth << ": " << error << " at \"" << pos << "\"\n";
        return 1;
      }
      nodes += answer.nodes;
      seconds += answer.seconds;
      moves_hash = hash_text(moves_hash, answer.bestmove + "\n");
    }
    sig += " depth " + std::to_string(depth) + " nodes " + std::to_string(nodes) + ";";
    if (!signature) {
      const double nps = seconds > 0 ? static_cast<double>(nodes) / seconds : 0;
      std::printf("%s depth %ld: %lld nodes in %s ms for %zu positions, %.0f nodes/s\n", name.c_str(), depth,
                  static_cast<long long>(nodes), ms(seconds).c_str(), positions.size(), nps);
    }
  }
  if (signature) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08x", moves_hash);
    sig += " moves ";
    sig += hex;
    std::cout << sig << "\n";
    if (!expect.empty() && sig != expect) {
      std::cerr << "bench_uci: the signature differs from the expected one:\n  " << expect << "\n";
      return 1;
    }
  }
  return 0;
}

// Every position searched with the go line at the program's own level: one
// line per position with the depth and nodes of its final info line, then the
// totals.
int run_go_depth(const std::string& program, const std::vector<std::string>& options,
                 const std::vector<std::string>& positions, const std::string& go, double timeout) {
  const std::string name = program.substr(program.find_last_of('/') + 1);
  std::int64_t nodes = 0;
  double seconds = 0;
  for (size_t p = 0; p < positions.size(); ++p) {
    DepthAnswer answer;
    std::string error;
    if (!answer_at_depth(program, options, -1, positions[p], go, timeout, answer, error)) {
      std::cerr << "bench_uci: " << program << " \"" << go << "\": " << error << " at \"" << positions[p] << "\"\n";
      return 1;
    }
    nodes += answer.nodes;
    seconds += answer.seconds;
    std::printf("%s \"%s\" position %zu: info depth %ld, %lld nodes in %s ms\n", name.c_str(), go.c_str(), p + 1,
                answer.depth, static_cast<long long>(answer.nodes), ms(answer.seconds).c_str());
  }
  const double nps = seconds > 0 ? static_cast<double>(nodes) / seconds : 0;
  std::printf("%s \"%s\": %lld nodes in %s ms for %zu positions, %.0f nodes/s\n", name.c_str(), go.c_str(),
              static_cast<long long>(nodes), ms(seconds).c_str(), positions.size(), nps);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string program, positions_path;
  std::string go = "go wtime 60000 btime 60000";
  std::vector<std::string> options;
  std::vector<std::string> depth_texts;
  bool signature = false;
  bool go_depth = false;
  std::string expect;
  long runs = 5;
  double timeout = 600;
  CommandLine cl("bench_uci");
  cl.text("program", &program, "path of the UCI engine", true);
  cl.text("positions", &positions_path, "the positions file", true);
  cl.integer("runs", &runs, 1, 1000, "how often the whole set is timed (default 5)");
  cl.text("go", &go, "the go line of every position (default \"go wtime 60000 btime 60000\")");
  cl.texts("option", &options, "a line sent after \"uciok\", such as a setoption line");
  cl.number("timeout", &timeout, 0.01, 1e6, "seconds allowed for one answer (default 600)");
  cl.texts("depth", &depth_texts, "run with \"fixed deep\" at this depth (0..9) and report the nodes");
  cl.flag("signature", &signature, "with --depth: print one line of total nodes per depth and a hash of the moves");
  cl.flag("go-depth", &go_depth,
          "search with the --go line at the program's own level (\"Own book\" off) and report the depth and nodes");
  cl.text("expect", &expect, "with --signature: the expected signature line; another one fails");
  std::string error;
  if (!cl.parse(argc, argv, error)) {
    std::cerr << "bench_uci: " << error << "\n" << cl.usage();
    return 2;
  }
  std::vector<std::string> positions;
  if (!read_positions(positions_path, positions, error)) {
    std::cerr << "bench_uci: " << error << "\n";
    return 2;
  }

  if (!depth_texts.empty()) {
    std::vector<long> depths;
    for (const std::string& t : depth_texts) {
      char* end = nullptr;
      const long d = std::strtol(t.c_str(), &end, 10);
      if (t.empty() || *end != '\0' || d < 0 || d > 9) {
        std::cerr << "bench_uci: --depth takes a depth 0..9, not \"" << t << "\"\n";
        return 2;
      }
      depths.push_back(d);
    }
    return run_depths(program, options, depths, positions, go, timeout, signature, expect);
  }
  if (signature) {
    std::cerr << "bench_uci: --signature needs --depth\n";
    return 2;
  }
  if (go_depth) return run_go_depth(program, options, positions, go, timeout);

  std::vector<double> totals;
  std::vector<std::vector<double>> per_position(positions.size());
  for (long r = 0; r < runs; ++r) {
    double total = 0;
    for (size_t p = 0; p < positions.size(); ++p) {
      const double t = time_answer(program, options, positions[p], go, timeout, error);
      if (t < 0) {
        std::cerr << "bench_uci: " << program << " " << error << " at \"" << positions[p] << "\"\n";
        return 1;
      }
      per_position[p].push_back(t);
      total += t;
    }
    totals.push_back(total);
  }
  const std::string name = program.substr(program.find_last_of('/') + 1);
  std::string line = name + ": median " + ms(median(totals)) + " ms for " + std::to_string(positions.size()) +
                     " positions over " + std::to_string(runs) + " runs (min " +
                     ms(*std::min_element(totals.begin(), totals.end())) + ", max " +
                     ms(*std::max_element(totals.begin(), totals.end())) + "); per position ms:";
  for (const std::vector<double>& t : per_position) line += " " + ms(median(t));
  std::cout << line << "\n";
  return 0;
}
