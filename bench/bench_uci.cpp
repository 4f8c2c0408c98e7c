// Times a UCI engine the way a GUI drives it: for every position of the
// positions file a fresh process gets "uci", its option lines, "isready",
// "ucinewgame", "isready", then the position line and the go line; the time
// from sending the position line to the "bestmove" line is the answer time
// (wall). The engine's own CPU time over the same answer is read from /proc
// while the engine waits for input before the position line and again after
// its answer (then "isready" has been answered), so it counts the answer and
// nothing of the start-up.
//
// Answers (the default): the whole set is run --runs times with the --go
// line. Printed: the median answer time of each position; the median and the
// slowest answer (wall and CPU), the slowest as a percentage of the side to
// move's time on the clock of the go line; the nodes of the answers that
// report them. With --budget, the slowest answer as a percentage of that time
// budget and every answer that runs past it by more than 10%. With --memory,
// one line of the program's memory: its peak resident set after an answer,
// and its static tables (the data and bss of the program file) beside its
// writable memory, so that anything else adding to them shows.
//
// With --depth (repeatable) the program is instead run with "fixed deep" at
// each depth given ("Own book" off, so that every position is searched; with
// --deep-option-only the depth is set by the "Deep" option alone): the nodes
// of the final info line are summed per depth and printed with the CPU and
// wall time and the nodes per second of CPU time. --signature prints, in place
// of those lines, one signature line: the total nodes of each depth and a
// hash of every bestmove, which a change not meant to alter the search must
// keep.
//
// With --go-depth each position is instead searched with the --go line at the
// program's own level ("Own book" off), so that the depth comes from the go
// line's time value; the depth and nodes of the final info line are printed
// per position, then the totals.
//
// Positions file: one position a line, a move list from the start position
// ("e2e4 e7e5 g1f3"), "startpos", or "fen " and a FEN (sent as
// "position fen ..."); blank lines and lines starting with # are skipped.
#include "chess.hpp"
#include "process.hpp"
#include "tool_support.hpp"

#include <elf.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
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

std::string percent(double part, double whole) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f%%", 100 * part / whole);
  return buf;
}

std::string program_name(const std::string& program) { return program.substr(program.find_last_of('/') + 1); }

struct BenchPosition {
  std::string line;  // the position line sent
  bool white = true; // White to move
};

// Reads the positions file into the position lines sent to the engine.
bool read_positions(const std::string& path, std::vector<BenchPosition>& out, std::string& error) {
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
    out.push_back({sent, pos.side_to_move() == White});
  }
  if (out.empty()) error = path + " holds no position";
  return !out.empty();
}

// ---------------------------------------------------------------------------
// The engine process as /proc shows it.

// The fields of /proc/PID/stat after the command name (which may hold blanks
// and parentheses): the state is the first of them, the parent's id the second.
std::vector<std::string> stat_fields(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  std::getline(in, text);
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return {};
  return split_words(text.substr(close + 1));
}

// The CPU time (user and system) of the process so far, in seconds, or -1.
// The process is first given up to 0.2 s to stop running (it has answered and
// is about to wait for input), so that the figure holds all of its work. The
// scheduler's count (/proc/PID/schedstat, nanoseconds; every engine has one
// thread) is exact; without it the clock ticks of /proc/PID/stat are used.
double cpu_seconds(pid_t pid) {
  if (pid <= 0) return -1;
  for (int i = 0; i < 1000; ++i) {
    const std::vector<std::string> f = stat_fields(pid);
    if (f.empty() || f[0] != "R") break;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  std::ifstream sched("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = -1;
  if (sched >> ns && ns >= 0) return static_cast<double>(ns) / 1e9;
  const std::vector<std::string> f = stat_fields(pid);
  if (f.size() < 13) return -1;
  const double ticks = std::atof(f[11].c_str()) + std::atof(f[12].c_str());  // utime, stime
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Memory figures of /proc/PID/status, KiB; -1 where unknown.
struct Memory {
  long peak = -1;      // VmHWM: the peak resident set
  long anon = -1;      // RssAnon: resident anonymous memory (touched tables, heap, stack)
  long file = -1;      // RssFile: resident file-backed memory (code, libraries)
  long writable = -1;  // VmData: private writable memory (static tables, libraries' data, heap)
};

Memory memory_of(pid_t pid) {
  Memory m;
  if (pid <= 0) return m;
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  long value = 0;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    if (!(words >> key >> value)) continue;
    if (key == "VmHWM:") m.peak = value;
    if (key == "RssAnon:") m.anon = value;
    if (key == "RssFile:") m.file = value;
    if (key == "VmData:") m.writable = value;
  }
  return m;
}

Memory max_of(const Memory& a, const Memory& b) {
  return {std::max(a.peak, b.peak), std::max(a.anon, b.anon), std::max(a.file, b.file),
          std::max(a.writable, b.writable)};
}

// The static data of a program file, bytes: its writable sections with
// contents (data) and without (bss), as `size` counts them. False when the
// file is not a 64-bit ELF file.
bool static_tables(const std::string& path, std::uint64_t& data, std::uint64_t& bss) {
  std::ifstream in(path, std::ios::binary);
  Elf64_Ehdr header;
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr))
    return false;
  data = bss = 0;
  for (int i = 0; i < header.e_shnum; ++i) {
    Elf64_Shdr section;
    in.seekg(static_cast<std::streamoff>(header.e_shoff + i * sizeof section));
    if (!in.read(reinterpret_cast<char*>(&section), sizeof section)) return false;
    if (!(section.sh_flags & SHF_ALLOC) || !(section.sh_flags & SHF_WRITE)) continue;
    (section.sh_type == SHT_NOBITS ? bss : data) += section.sh_size;
  }
  return true;
}

// ---------------------------------------------------------------------------
// One answer of a fresh engine.

// Reads lines until one starts with prefix, which is left in `line`; every
// line before it goes to on_line. False on timeout or end of output.
template <class OnLine>
bool await(Child& child, const std::string& prefix, double timeout, std::string& error, std::string& line,
           OnLine&& on_line) {
  const auto t0 = Clock::now();
  bool eof = false;
  while (true) {
    const double left = timeout - std::chrono::duration<double>(Clock::now() - t0).count();
    if (!child.read_line(line, std::max(left, 0.0), &eof)) {
      error = eof ? "ended before \"" + prefix + "\"" : "no \"" + prefix + "\" within " + format_seconds(timeout);
      return false;
    }
    if (line.rfind(prefix, 0) == 0) return true;
    on_line(line);
  }
}

bool await(Child& child, const std::string& prefix, double timeout, std::string& error) {
  std::string line;
  return await(child, prefix, timeout, error, line, [](const std::string&) {});
}

// What an answer reports and costs: the nodes and depth of the last info
// line with nodes before the "bestmove" line (-1 without one), the bestmove
// line itself, the wall and CPU time of the answer (CPU -1 when unknown) and
// the engine's memory before and after it.
struct Answer {
  std::int64_t nodes = -1;
  long depth = -1;
  std::string bestmove;
  double wall = 0;
  double cpu = -1;
  Memory before, after;
};

bool answer_position(const std::string& program, const std::vector<std::string>& setup, const std::string& position,
                     const std::string& go, double timeout, Answer& out, std::string& error) {
  Child child({program});
  bool ok = child.send("uci") && await(child, "uciok", timeout, error);
  for (const std::string& o : setup) ok = ok && child.send(o);
  ok = ok && child.send("isready") && await(child, "readyok", timeout, error) && child.send("ucinewgame") &&
       child.send("isready") && await(child, "readyok", timeout, error);
  if (!ok) return false;
  const pid_t pid = child.pid();
  const double cpu0 = cpu_seconds(pid);
  out.before = memory_of(pid);
  const auto t0 = Clock::now();
  if (!child.send(position) || !child.send(go)) {
    error = "does not take the position";
    return false;
  }
  const bool answered = await(child, "bestmove", timeout, error, out.bestmove, [&out](const std::string& line) {
    const std::vector<std::string> words = split_words(line);
    if (words.empty() || words[0] != "info") return;
    long depth_here = -1;
    for (size_t i = 0; i + 1 < words.size(); ++i) {
      if (words[i] == "depth") depth_here = std::atol(words[i + 1].c_str());
      if (words[i] == "nodes") {
        out.nodes = std::atoll(words[i + 1].c_str());
        out.depth = depth_here;
      }
    }
  });
  if (!answered) return false;
  out.wall = std::chrono::duration<double>(Clock::now() - t0).count();
  if (!child.send("isready") || !await(child, "readyok", timeout, error)) return false;
  const double cpu1 = cpu_seconds(pid);
  if (cpu0 >= 0 && cpu1 >= cpu0) out.cpu = cpu1 - cpu0;
  out.after = memory_of(pid);
  child.send("quit");
  child.finish(5.0);
  return true;
}

// Total CPU time of answers as text; "?" when one of them is unknown.
std::string cpu_ms(double seconds) { return seconds < 0 ? "?" : ms(seconds); }

// Nodes per second of CPU time (wall time when the CPU time is unknown).
std::string speed(std::int64_t nodes, double cpu, double wall) {
  const double t = cpu > 0 ? cpu : wall;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f nodes/s (%s)", t > 0 ? static_cast<double>(nodes) / t : 0.0,
                cpu > 0 ? "cpu" : "wall");
  return buf;
}

void add_cpu(double& total, double cpu) { total = total < 0 || cpu < 0 ? -1 : total + cpu; }

// ---------------------------------------------------------------------------
// Fixed depths and the search signature.

// FNV-1a, 32 bits.
std::uint32_t hash_text(std::uint32_t h, const std::string& text) {
  for (unsigned char ch : text) {
    h ^= ch;
    h *= 16777619u;
  }
  return h;
}

// The lines that set a depth: "Deep" alone, or "fixed deep" at that depth
// with the book off. With depth < 0 the program keeps its own level and only
// the book is turned off.
std::vector<std::string> depth_setup(std::vector<std::string> lines, long depth, bool deep_option_only) {
  if (!deep_option_only) lines.push_back("setoption name Own book value false");
  if (depth >= 0) {
    if (!deep_option_only) lines.push_back("setoption name CPU power level value fixed deep");
    lines.push_back("setoption name Deep value " + std::to_string(depth));
  }
  return lines;
}

int run_depths(const std::string& program, const std::vector<std::string>& options, bool deep_option_only,
               const std::vector<long>& depths, const std::vector<BenchPosition>& positions, const std::string& go,
               double timeout, bool signature, const std::string& expect) {
  const std::string name = program_name(program);
  std::uint32_t moves_hash = 2166136261u;
  std::string sig = name + " signature:";
  for (long depth : depths) {
    const std::vector<std::string> setup = depth_setup(options, depth, deep_option_only);
    std::int64_t nodes = 0;
    double wall = 0, cpu = 0;
    for (const BenchPosition& pos : positions) {
      Answer answer;
      std::string error;
      if (!answer_position(program, setup, pos.line, go, timeout, answer, error)) {
        std::cerr << "bench_uci: " << program << " depth " << depth << ": " << error << " at \"" << pos.line << "\"\n";
        return 1;
      }
      if (answer.nodes < 0) {
        std::cerr << "bench_uci: " << program << " depth " << depth << ": no info line with nodes before \""
                  << answer.bestmove << "\" at \"" << pos.line << "\"\n";
        return 1;
      }
      nodes += answer.nodes;
      wall += answer.wall;
      add_cpu(cpu, answer.cpu);
      moves_hash = hash_text(moves_hash, answer.bestmove + "\n");
    }
    sig += " depth " + std::to_string(depth) + " nodes " + std::to_string(nodes) + ";";
    if (!signature) {
      std::printf("%s depth %ld: %lld nodes, %zu positions, cpu %s ms, wall %s ms, %s\n", name.c_str(), depth,
                  static_cast<long long>(nodes), positions.size(), cpu_ms(cpu).c_str(), ms(wall).c_str(),
                  speed(nodes, cpu, wall).c_str());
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
                 const std::vector<BenchPosition>& positions, const std::string& go, double timeout) {
  const std::string name = program_name(program);
  const std::vector<std::string> setup = depth_setup(options, -1, false);
  std::int64_t nodes = 0;
  double wall = 0, cpu = 0;
  for (size_t p = 0; p < positions.size(); ++p) {
    Answer answer;
    std::string error;
    if (!answer_position(program, setup, positions[p].line, go, timeout, answer, error) || answer.nodes < 0) {
      if (error.empty()) error = "no info line with nodes before \"" + answer.bestmove + "\"";
      std::cerr << "bench_uci: " << program << " \"" << go << "\": " << error << " at \"" << positions[p].line
                << "\"\n";
      return 1;
    }
    nodes += answer.nodes;
    wall += answer.wall;
    add_cpu(cpu, answer.cpu);
    std::printf("%s \"%s\" position %zu: info depth %ld, %lld nodes, cpu %s ms, wall %s ms\n", name.c_str(),
                go.c_str(), p + 1, answer.depth, static_cast<long long>(answer.nodes), cpu_ms(answer.cpu).c_str(),
                ms(answer.wall).c_str());
  }
  std::printf("%s \"%s\": %lld nodes, %zu positions, cpu %s ms, wall %s ms, %s\n", name.c_str(), go.c_str(),
              static_cast<long long>(nodes), positions.size(), cpu_ms(cpu).c_str(), ms(wall).c_str(),
              speed(nodes, cpu, wall).c_str());
  return 0;
}

// ---------------------------------------------------------------------------
// Answers as a GUI gets them.

// The time the go line gives the side to move ("wtime" or "btime"), ms, or -1.
double clock_ms(const std::string& go, bool white) {
  const std::vector<std::string> words = split_words(go);
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    if (words[i] == (white ? "wtime" : "btime")) return std::atof(words[i + 1].c_str());
  }
  return -1;
}

// The memory line: the peak resident set over the answers, what it holds
// after the last one, and the static tables beside the writable memory.
void print_memory(const std::string& program, const Memory& before, const Memory& after) {
  const std::string name = program_name(program);
  std::uint64_t data = 0, bss = 0;
  std::string tables = "static tables unknown (not a 64-bit ELF file)";
  if (static_tables(program, data, bss)) {
    const long kib = static_cast<long>((data + bss + 1023) / 1024);
    tables = "static tables " + std::to_string(kib) + " KiB (data " + std::to_string((data + 1023) / 1024) +
             ", bss " + std::to_string((bss + 1023) / 1024) + "); writable memory " + std::to_string(after.writable) +
             " KiB, " + std::to_string(after.writable - kib) + " KiB beyond the static tables";
  }
  std::printf(
      "%s memory: peak resident %ld KiB after an answer (%ld KiB before it; after it %ld KiB code and libraries, "
      "%ld KiB anonymous); %s\n",
      name.c_str(), after.peak, before.peak, after.file, after.anon, tables.c_str());
}

int run_answers(const std::string& program, const std::vector<std::string>& options,
                const std::vector<BenchPosition>& positions, const std::string& go, long runs, double timeout,
                double budget_ms, bool memory) {
  const std::string name = program_name(program);
  const std::string label = name + " \"" + go + "\"";
  std::vector<std::vector<double>> per_position(positions.size());
  struct Timed {
    double wall, cpu;
    size_t position;
    long run;
  };
  std::vector<Timed> answers;
  Memory before, after;
  std::int64_t nodes = 0;
  double nodes_cpu = 0, nodes_wall = 0;
  int with_nodes = 0;
  for (long r = 0; r < runs; ++r) {
    for (size_t p = 0; p < positions.size(); ++p) {
      Answer a;
      std::string error;
      if (!answer_position(program, options, positions[p].line, go, timeout, a, error)) {
        std::cerr << "bench_uci: " << program << " " << error << " at \"" << positions[p].line << "\"\n";
        return 1;
      }
      per_position[p].push_back(a.wall);
      answers.push_back({a.wall, a.cpu, p, r});
      before = max_of(before, a.before);
      after = max_of(after, a.after);
      if (a.nodes >= 0) {
        nodes += a.nodes;
        nodes_wall += a.wall;
        add_cpu(nodes_cpu, a.cpu);
        ++with_nodes;
      }
    }
  }

  std::string line = label + ": " + std::to_string(positions.size()) + " positions, " + std::to_string(runs) +
                     (runs == 1 ? " run" : " runs") + "; per position ms (median wall):";
  for (const std::vector<double>& t : per_position) line += " " + ms(median(t));
  std::cout << line << "\n";

  std::vector<double> walls, cpus;
  const Timed* slowest = &answers[0];
  double cpu_total = 0;
  for (const Timed& a : answers) {
    walls.push_back(a.wall);
    cpus.push_back(a.cpu);
    add_cpu(cpu_total, a.cpu);
    if (a.wall > slowest->wall) slowest = &a;
  }
  line = label + ": wall median " + ms(median(walls)) + " ms, slowest " + ms(slowest->wall) + " ms (position " +
         std::to_string(slowest->position + 1) + ")";
  const double clock = clock_ms(go, positions[slowest->position].white);
  if (clock > 0) line += ", " + percent(slowest->wall * 1000, clock) + " of the clock";
  line += "; cpu ";
  line += cpu_total < 0 ? "unknown"
                        : "median " + ms(median(cpus)) + " ms, slowest " +
                              ms(*std::max_element(cpus.begin(), cpus.end())) + " ms, total " + ms(cpu_total) + " ms";
  if (with_nodes > 0) {
    line += "; " + std::to_string(nodes) + " nodes in the " + std::to_string(with_nodes) +
            " answers that report them, " + speed(nodes, nodes_cpu, nodes_wall);
  } else {
    line += "; no answer reports nodes";
  }
  std::cout << line << "\n";

  if (budget_ms > 0) {
    int past = 0;
    for (const Timed& a : answers) {
      if (a.wall * 1000 <= budget_ms * 1.1) continue;
      ++past;
      std::cout << label << ": PAST THE BUDGET: position " << a.position + 1 << " run " << a.run + 1
                << " answered in " << ms(a.wall) << " ms, " << percent(a.wall * 1000, budget_ms) << " of the "
                << static_cast<long long>(budget_ms) << " ms budget\n";
    }
    std::cout << label << ": budget " << static_cast<long long>(budget_ms) << " ms, slowest answer " << percent(slowest->wall * 1000, budget_ms)
              << " of it; " << (past == 0 ? "none" : std::to_string(past)) << " past it by more than 10%\n";
  }
  if (memory) print_memory(program, before, after);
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
  bool deep_option_only = false;
  bool memory = false;
  std::string expect;
  long runs = 1;
  double timeout = 600;
  double budget = 0;
  CommandLine cl("bench_uci");
  cl.text("program", &program, "path of the UCI engine", true);
  cl.text("positions", &positions_path, "the positions file", true);
  cl.integer("runs", &runs, 1, 1000, "how often the whole set is timed (default 1)");
  cl.text("go", &go, "the go line of every position (default \"go wtime 60000 btime 60000\")");
  cl.texts("option", &options, "a line sent after \"uciok\", such as a setoption line");
  cl.number("timeout", &timeout, 0.01, 1e6, "seconds allowed for one answer (default 600)");
  cl.number("budget", &budget, 1, 1e9, "the engine's time budget for the go line, ms: answers past it are listed");
  cl.flag("memory", &memory, "print the program's peak resident set and static tables after the answers");
  cl.texts("depth", &depth_texts, "run with \"fixed deep\" at this depth (0..9) and report the nodes");
  cl.flag("deep-option-only", &deep_option_only,
          "with --depth: set the depth by the \"Deep\" option alone (no \"CPU power level\", book left as it is)");
  cl.flag("signature", &signature, "with --depth: print one line of total nodes per depth and a hash of the moves");
  cl.flag("go-depth", &go_depth,
          "search with the --go line at the program's own level (\"Own book\" off) and report the depth and nodes");
  cl.text("expect", &expect, "with --signature: the expected signature line; another one fails");
  std::string error;
  if (!cl.parse(argc, argv, error)) {
    std::cerr << "bench_uci: " << error << "\n" << cl.usage();
    return 2;
  }
  std::vector<BenchPosition> positions;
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
    return run_depths(program, options, deep_option_only, depths, positions, go, timeout, signature, expect);
  }
  if (signature) {
    std::cerr << "bench_uci: --signature needs --depth\n";
    return 2;
  }
  if (go_depth) return run_go_depth(program, options, positions, go, timeout);
  return run_answers(program, options, positions, go, runs, timeout, budget, memory);
}
