// Child-process plumbing shared by the test tools: start an engine with pipes
// on its standard input and output, talk to it line by line with time limits,
// and collect how it ended.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

struct RunResult {
  std::string output;   // everything written to standard output
  std::string errors;   // everything written to standard error
  bool timed_out = false;
  bool exited = false;  // ended by exit (not by a signal)
  int exit_status = -1;
  int signal = 0;
  // The longest time, in seconds, that the process went without taking input,
  // writing output or ending (for an engine: its slowest answer).
  double longest_silence = 0;
};

// Starts argv, writes all of input to its standard input, closes it, and
// collects its output until it ends. If it goes timeout_s seconds without
// taking input, writing output or ending, it is killed and timed_out is set.
RunResult run_with_input(const std::vector<std::string>& argv, const std::string& input, double timeout_s);

// Splits output into lines; a final line without a newline still counts.
std::vector<std::string> split_lines(const std::string& text);

// A long-lived child talked to line by line (the match runner's engines, the
// fuzzer's program). Its standard error is not redirected.
class Child {
 public:
  explicit Child(const std::vector<std::string>& argv);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  // The child's process id (-1 when it could not be started).
  pid_t pid() const { return pid_; }
  // Writes one line (a newline is appended). While the child does not take
  // the input, its output is collected, so that neither side can block the
  // other. Returns false if the child is gone or has stopped: it took no byte
  // of the line and wrote no output for timeout_s seconds (then *timed_out is
  // set). A slow reader that keeps taking input or writing is waited for.
  bool send(const std::string& line, double timeout_s = 30.0, bool* timed_out = nullptr);
  // The same for bytes written as they are.
  bool write_raw(const std::string& data, double timeout_s, bool* timed_out = nullptr);
  // Reads the next output line within timeout_s seconds (0 only takes what
  // has already arrived); while the child is still taking earlier input, the
  // time counts from the last byte it took. Returns false on timeout or end
  // of output; *eof tells which. A last line without a newline still counts
  // as a line.
  bool read_line(std::string& line, double timeout_s, bool* eof = nullptr);
  // Closes standard input and waits up to timeout_s for the child to end,
  // reading its output meanwhile (still readable with read_line afterwards),
  // killing it after that. Returns true if it ended by itself.
  bool finish(double timeout_s, int* exit_status = nullptr, int* signal = nullptr);
  // Bytes written to the child that it has not read yet.
  size_t unread_input() const;
  // True if the child has already ended (reaps it).
  bool has_ended();
  // After the child has ended: "exit status N" or "killed by signal N (NAME)".
  std::string end_description() const;
  // The longest time the child went without a sign of life (input taken,
  // output written) while send, write_raw or read_line waited on it.
  double longest_wait() const { return longest_wait_; }

 private:
  // Waits up to wait_ms for output and appends what arrived to buffer_.
  // Returns true if something arrived or the output ended.
  bool pump_output(int wait_ms);

  pid_t pid_ = -1;
  int in_fd_ = -1;
  int out_fd_ = -1;
  std::string buffer_;
  bool reaped_ = false;
  int status_ = 0;
  double longest_wait_ = 0;
};

}  // namespace testsupport
