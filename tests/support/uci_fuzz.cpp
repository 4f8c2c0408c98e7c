// Feeds a UCI program the --safe-prefix lines, then seeded random and mutated
// lines (see fuzz_input.hpp), then "isready". The program must answer
// "readyok" and, once its input is closed, end with status 0. It is judged
// stopped only when it goes --timeout seconds without taking any input and
// without writing anything: a program that is slow to take a long line while
// it still works on an earlier one is waited for. On a failure the input is
// fed again with "isready" after every line to find the first line after
// which the program fails, and that line is printed with the seed to
// reproduce the run.
#include "fuzz_input.hpp"
#include "process.hpp"
#include "tool_support.hpp"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

struct Verdict {
  bool ok = true;
  bool at_exit = false;  // failed only after the input was closed
  std::string what;
  double longest_wait = 0;  // the program's longest silence while it was waited on
};

// Reads until "readyok"; other lines are ignored.
Verdict await_readyok(Child& child, double timeout, const std::string& after) {
  std::string line;
  bool eof = false;
  while (child.read_line(line, timeout, &eof))
    if (line == "readyok") return {};
  Verdict v;
  v.ok = false;
  if (eof) {
    child.finish(0.5);
    v.what = "crashed " + after + " (" + child.end_description() + ")";
  } else {
    v.what = "gave no \"readyok\" within " + format_seconds(timeout) + " " + after;
  }
  return v;
}

Verdict write_line(Child& child, const std::string& line, double timeout) {
  bool timed_out = false;
  if (child.send(line, timeout, &timed_out)) return {};
  Verdict v;
  v.ok = false;
  if (timed_out) {
    v.what = "stopped reading its input (took none and wrote nothing for " + format_seconds(timeout) + ")";
  } else {
    child.finish(0.5);
    v.what = "ended while reading its input (" + child.end_description() + ")";
  }
  return v;
}

// The whole run: every line, "isready", end of input.
Verdict run(const std::string& program, const std::vector<std::string>& lines, double timeout) {
  Child child({program});
  Verdict v;
  for (size_t i = 0; i < lines.size() && v.ok; ++i) v = write_line(child, lines[i], timeout);
  if (v.ok) v = write_line(child, "isready", timeout);
  if (v.ok) v = await_readyok(child, timeout, "after the last line and \"isready\"");
  if (!v.ok) {
    child.finish(0);
    return v;
  }
  v.at_exit = true;
  v.longest_wait = child.longest_wait();
  if (!child.finish(timeout)) {
    v.ok = false;
    v.what = "did not end within " + format_seconds(timeout) + " after the end of its input";
  } else if (child.end_description() != "exit status 0") {
    v.ok = false;
    v.what = "ended with " + child.end_description() + " at the end of its input";
  }
  return v;
}

// Replays the lines with "isready" after each; returns the index of the first
// line after which the program failed, or lines.size() when none did.
size_t locate(const std::string& program, const std::vector<std::string>& lines, double timeout, std::string& what) {
  Child child({program});
  for (size_t i = 0; i < lines.size(); ++i) {
    Verdict v = write_line(child, lines[i], timeout);
    if (v.ok) v = write_line(child, "isready", timeout);
    if (v.ok) v = await_readyok(child, timeout, "after this line and \"isready\"");
    if (!v.ok) {
      child.finish(0);
      what = v.what;
      return i;
    }
  }
  return lines.size();
}

std::string describe(const std::vector<std::string>& lines, size_t i) {
  return "line " + std::to_string(i + 1) + " (" + std::to_string(lines[i].size()) + " bytes): \"" +
         printable(lines[i], 300) + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  std::string program, dump;
  long seed = 1;
  double timeout = 600;
  FuzzSettings fs;
  std::vector<std::string> safe_prefix;
  bool no_locate = false;
  CommandLine cl("uci_fuzz");
  cl.text("program", &program, "path of the UCI program", true);
  cl.integer("seed", &seed, 0, 1L << 40, "seed of the random lines (default 1)");
  cl.integer("lines", &fs.lines, 0, 10000000, "number of random lines (default 300)");
  cl.integer("max-length", &fs.max_length, 1, 100000000, "length in bytes of the longest line (default 100000)");
  cl.number("timeout", &timeout, 0.01, 1e6,
            "seconds the program may go without taking input or writing output, and for its exit (default 600)");
  cl.texts("safe-prefix", &safe_prefix, "a line sent before the random ones, such as a setoption line that keeps searches small");
  cl.text("go", &fs.go, "the only complete go line; its prefixes are sent too (default \"go wtime 1000 btime 1000\")");
  cl.text("dump", &dump, "write the exact input bytes to this file, to replay them with: PROGRAM < FILE");
  cl.flag("no-locate", &no_locate, "on a failure, do not replay the input to find the offending line");
  std::string error;
  if (!cl.parse(argc, argv, error)) {
    std::cerr << "uci_fuzz: " << error << "\n" << cl.usage();
    return 2;
  }
  fs.seed = static_cast<uint64_t>(seed);

  std::vector<std::string> lines = safe_prefix;
  for (std::string& l : make_fuzz_lines(fs)) lines.push_back(std::move(l));

  if (!dump.empty()) {
    std::ofstream out(dump, std::ios::binary);
    for (const std::string& l : lines) out << l << '\n';
    out << "isready\n";
    if (!out) {
      std::cerr << "uci_fuzz: cannot write " << dump << "\n";
      return 2;
    }
  }

  const Verdict v = run(program, lines, timeout);
  if (v.ok) {
    std::cout << "uci_fuzz: PASS " << program << ": " << fs.lines << " random lines (seed " << seed
              << "), \"readyok\" and exit status 0; longest wait for it " << format_seconds(v.longest_wait) << "\n";
    return 0;
  }

  std::cout << "uci_fuzz: FAIL " << program << ": it " << v.what << "\n"
            << "  seed " << seed << ", " << fs.lines << " random lines, longest " << fs.max_length << " bytes; rerun with:\n"
            << "  uci_fuzz --program " << program << " --seed " << seed << " --lines " << fs.lines << " --max-length "
            << fs.max_length << " --go \"" << fs.go << "\"";
  for (const std::string& p : safe_prefix) std::cout << " --safe-prefix \"" << p << "\"";
  std::cout << " --timeout " << timeout << "\n";
  if (v.at_exit) {
    std::cout << "  the program failed after reading all of its input; --dump FILE keeps that input\n";
    return 1;
  }
  if (no_locate) return 1;

  std::cout << "  replaying with \"isready\" after every line to find the offending line...\n";
  std::string what;
  const size_t bad = locate(program, lines, timeout, what);
  if (bad == lines.size()) {
    std::cout << "  the failure did not recur that way; the last lines sent were:\n";
    for (size_t i = lines.size() > 5 ? lines.size() - 5 : 0; i < lines.size(); ++i)
      std::cout << "    " << describe(lines, i) << "\n";
    return 1;
  }
  std::cout << "  offending " << describe(lines, bad) << ": it " << what << "\n";
  for (size_t i = bad > 3 ? bad - 3 : 0; i < bad; ++i) std::cout << "    before it, " << describe(lines, i) << "\n";
  return 1;
}
