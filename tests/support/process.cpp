/*
 * Runs other programs with pipes on their standard streams, either as one batch run or as a
 * long-lived child spoken to line by line. Both paths start children through spawn and use the
 * same timing rule: a time limit counts from the last sign of life, not from the start, so a slow
 * but active child is never killed. run_with_input feeds all input and drains both output pipes in
 * one poll loop, then reaps the child. Child keeps its pipes and an output buffer between calls.
 * finish, or the destructor, closes input, drains output while waiting, and kills the child if it
 * overruns.
 */
#include "process.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Rounds up to whole milliseconds so poll never wakes before the limit: 0.0015 s gives 2 ms, and 0
// or less gives 0, a poll that does not block.
int wait_ms(double seconds) { return seconds <= 0 ? 0 : static_cast<int>(seconds * 1000) + 1; }

// Starts argv with pipes on its standard input and output (and standard
// error when err_fd is given); returns the pid or -1. The parent's ends are
// close-on-exec, so a second child never holds the first one's pipes open.
pid_t spawn(const std::vector<std::string>& argv, int* in_fd, int* out_fd, int* err_fd) {
  int fds[6] = {-1, -1, -1, -1, -1, -1};
  auto close_all = [&fds]() {
    for (int& fd : fds)
      if (fd >= 0) close(fd);
  };
  // Each pipe2 fills a read end, then a write end: the child reads fds[0] and writes fds[3] and
  // fds[5], while the parent keeps fds[1], fds[2] and fds[4].
  if (argv.empty() || pipe2(fds, O_CLOEXEC) != 0 || pipe2(fds + 2, O_CLOEXEC) != 0 ||
      (err_fd && pipe2(fds + 4, O_CLOEXEC) != 0)) {
    close_all();
    return -1;
  }
  pid_t pid = fork();
  if (pid < 0) {
    close_all();
    return -1;
  }
  if (pid == 0) {
    // The pipe ends may themselves be 0, 1 or 2 when the parent runs with a
    // standard stream closed: move them above 2 first, then onto 0, 1 and 2.
    // dup2 clears close-on-exec on the new descriptors; the others close at exec.
    const int in = fcntl(fds[0], F_DUPFD_CLOEXEC, 3);
    const int out = fcntl(fds[3], F_DUPFD_CLOEXEC, 3);
    const int err = err_fd ? fcntl(fds[5], F_DUPFD_CLOEXEC, 3) : -1;
    dup2(in, 0);
    dup2(out, 1);
    if (err >= 0) dup2(err, 2);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // execv does not search PATH, so argv[0] must be a path; if exec fails the child exits with
    // status 127.
    execv(args[0], args.data());
    _exit(127);
  }
  close(fds[0]);
  close(fds[3]);
  if (fds[5] >= 0) close(fds[5]);
  *in_fd = fds[1];
  *out_fd = fds[2];
  if (err_fd) *err_fd = fds[4];
  // A non-blocking input end makes write return a partial count or EAGAIN instead of stalling the
  // poll loop.
  fcntl(*in_fd, F_SETFL, fcntl(*in_fd, F_GETFL) | O_NONBLOCK);
  return pid;
}

void fill_status(int status, RunResult& r) {
  if (WIFEXITED(status)) {
    r.exited = true;
    r.exit_status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    r.signal = WTERMSIG(status);
  }
}

}  // namespace

RunResult run_with_input(const std::vector<std::string>& argv, const std::string& input, double timeout_s) {
  // With SIGPIPE ignored, writing to a child that closed its input fails with an error instead of
  // ending the test process.
  signal(SIGPIPE, SIG_IGN);
  RunResult r;
  int in_fd = -1, out_fd = -1, err_fd = -1;
  pid_t pid = spawn(argv, &in_fd, &out_fd, &err_fd);
  if (pid < 0) return r;
  size_t written = 0;
  // Closing at once gives the child end of file on its first read.
  if (input.empty()) { close(in_fd); in_fd = -1; }
  auto t0 = Clock::now();  // the last sign of life: input taken or output written
  auto alive = [&] {
    r.longest_silence = std::max(r.longest_silence, seconds_since(t0));
    t0 = Clock::now();
  };
  char buf[65536];
  // Only the two output pipes keep the loop going; once both reach end of file, any input still
  // unwritten is dropped.
  while (out_fd >= 0 || err_fd >= 0) {
    double left = timeout_s - seconds_since(t0);
    if (left <= 0) {
      r.timed_out = true;
      break;
    }
    pollfd fds[3];
    int n = 0;
    int out_i = -1, err_i = -1, in_i = -1;
    if (out_fd >= 0) { fds[n] = {out_fd, POLLIN, 0}; out_i = n++; }
    if (err_fd >= 0) { fds[n] = {err_fd, POLLIN, 0}; err_i = n++; }
    if (in_fd >= 0) { fds[n] = {in_fd, POLLOUT, 0}; in_i = n++; }
    int rc = poll(fds, n, wait_ms(left));
    if (rc < 0 && errno == EINTR) continue;
    // A timeout, or a poll error other than EINTR, falls back to the time check at the top of the
    // loop.
    if (rc <= 0) continue;
    if (in_i >= 0 && fds[in_i].revents) {
      ssize_t w = write(in_fd, input.data() + written, input.size() - written);
      if (w > 0) {
        written += static_cast<size_t>(w);
        alive();
      }
      // A hard error such as EPIPE gives up on the rest of the input, so the pipe is closed below.
      if (w < 0 && errno != EAGAIN) written = input.size();
      if (written >= input.size()) { close(in_fd); in_fd = -1; }
    }
    if (out_i >= 0 && fds[out_i].revents) {
      ssize_t k = read(out_fd, buf, sizeof buf);
      if (k > 0) {
        r.output.append(buf, static_cast<size_t>(k));
        alive();
      } else {
        close(out_fd);
        out_fd = -1;
      }
    }
    if (err_i >= 0 && fds[err_i].revents) {
      ssize_t k = read(err_fd, buf, sizeof buf);
      // Output on standard error is collected but does not reset the silence timer.
      if (k > 0) r.errors.append(buf, static_cast<size_t>(k));
      else { close(err_fd); err_fd = -1; }
    }
  }
  if (in_fd >= 0) close(in_fd);
  if (out_fd >= 0) close(out_fd);
  if (err_fd >= 0) close(err_fd);
  int status = 0;
  // The killed child is reaped, but its status is not recorded, so exited stays false and signal
  // stays 0.
  if (r.timed_out) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return r;
  }
  // Output closed: give the process the rest of the time to exit.
  while (true) {
    pid_t w = waitpid(pid, &status, WNOHANG);
    if (w == pid) {
      fill_status(status, r);
      // Counting the exit as a sign of life puts the time spent ending into longest_silence.
      alive();
      break;
    }
    if (seconds_since(t0) > timeout_s) {
      r.timed_out = true;
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    // Polls for the exit every 2 ms; the limit still counts from the last output or input taken.
    usleep(2000);
  }
  return r;
}

// Example: "a\nb" gives {"a", "b"}, "a\n" gives {"a"}, "\n\n" gives {"", ""} and "" gives no
// lines.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  return lines;
}

Child::Child(const std::vector<std::string>& argv) {
  signal(SIGPIPE, SIG_IGN);
  // Standard error is not piped, so it stays shared with this process; pid_ stays -1 if the start
  // failed.
  pid_ = spawn(argv, &in_fd_, &out_fd_, nullptr);
}

Child::~Child() {
  // Allows one second to end, then kills, so a destroyed Child never leaves an unreaped process.
  if (pid_ > 0 && !reaped_) finish(1.0);
  if (out_fd_ >= 0) close(out_fd_);
}

bool Child::pump_output(int wait) {
  if (out_fd_ < 0) return false;
  pollfd p{out_fd_, POLLIN, 0};
  int rc = poll(&p, 1, wait);
  if (rc <= 0) return false;  // nothing yet, or interrupted
  char buf[65536];
  ssize_t k = read(out_fd_, buf, sizeof buf);
  if (k > 0) {
    buffer_.append(buf, static_cast<size_t>(k));
  } else if (k == 0 || (errno != EINTR && errno != EAGAIN)) {
    close(out_fd_);
    out_fd_ = -1;
  }
  return true;
}

bool Child::send(const std::string& line, double timeout_s, bool* timed_out) {
  return write_raw(line + "\n", timeout_s, timed_out);
}

bool Child::write_raw(const std::string& data, double timeout_s, bool* timed_out) {
  if (timed_out) *timed_out = false;
  if (in_fd_ < 0) return false;
  // The limit counts from the child's last sign of life: a child that takes
  // a part of the data or writes output is slow, not stopped.
  auto last_progress = Clock::now();
  size_t done = 0;
  while (done < data.size()) {
    double left = timeout_s - seconds_since(last_progress);
    if (left <= 0) {
      if (timed_out) *timed_out = true;
      return false;
    }
    pollfd fds[2] = {{in_fd_, POLLOUT, 0}, {out_fd_, POLLIN, 0}};
    // The output descriptor is polled only while it is open; draining it lets a child that is
    // blocked writing get back to reading.
    int rc = poll(fds, out_fd_ >= 0 ? 2 : 1, wait_ms(left));
    if (rc <= 0) continue;
    if (out_fd_ >= 0 && fds[1].revents) {
      const size_t before = buffer_.size();
      pump_output(0);
      // Only output that actually arrived counts as progress.
      if (buffer_.size() != before) {
        longest_wait_ = std::max(longest_wait_, seconds_since(last_progress));
        last_progress = Clock::now();
      }
    }
    if (fds[0].revents & POLLOUT) {
      ssize_t w = write(in_fd_, data.data() + done, data.size() - done);
      if (w > 0) {
        done += static_cast<size_t>(w);
        longest_wait_ = std::max(longest_wait_, seconds_since(last_progress));
        last_progress = Clock::now();
      } else if (w < 0 && errno != EAGAIN && errno != EINTR) {
        return false;
      }
    } else if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
      return false;  // the child closed its input or ended
    }
  }
  return true;
}

size_t Child::unread_input() const {
  int n = 0;
  // FIONREAD on the write end asks how many bytes still sit in the pipe; a closed descriptor or a
  // failed call counts as 0.
  if (in_fd_ < 0 || ioctl(in_fd_, FIONREAD, &n) != 0 || n < 0) return 0;
  return static_cast<size_t>(n);
}

bool Child::read_line(std::string& line, double timeout_s, bool* eof) {
  if (eof) *eof = false;
  auto t0 = Clock::now();
  size_t unread = unread_input();
  while (true) {
    size_t nl = buffer_.find('\n');
    if (nl != std::string::npos) {
      line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      longest_wait_ = std::max(longest_wait_, seconds_since(t0));
      return true;
    }
    // Once output has ended, a trailing partial line is handed out before end of file is reported.
    if (out_fd_ < 0) {
      if (!buffer_.empty()) {
        line.swap(buffer_);
        buffer_.clear();
        return true;
      }
      if (eof) *eof = true;
      return false;
    }
    // Input still being taken counts as a sign of life.
    const size_t now_unread = unread_input();
    if (now_unread < unread) {
      longest_wait_ = std::max(longest_wait_, seconds_since(t0));
      t0 = Clock::now();
    }
    unread = now_unread;
    double left = timeout_s - seconds_since(t0);
    // While the child still has unread input, each wait lasts at most 50 ms so the count is
    // checked again; false comes only when nothing arrived and no time is left, so a timeout of 0
    // drains what is already there.
    if (!pump_output(std::min(wait_ms(left), unread > 0 ? 50 : wait_ms(left))) && left <= 0) return false;
  }
}

bool Child::has_ended() {
  if (reaped_) return true;
  // A child that never started counts as ended.
  if (pid_ <= 0) return true;
  if (waitpid(pid_, &status_, WNOHANG) == pid_) reaped_ = true;
  return reaped_;
}

bool Child::finish(double timeout_s, int* exit_status, int* sig) {
  // Closing input sends end of file, the usual signal for the child to quit.
  if (in_fd_ >= 0) { close(in_fd_); in_fd_ = -1; }
  auto t0 = Clock::now();
  bool by_itself = true;
  while (!has_ended()) {
    if (seconds_since(t0) > timeout_s) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status_, 0);
      reaped_ = true;
      by_itself = false;
      break;
    }
    // Keep reading, so that a child blocked on a full output pipe can end.
    if (!pump_output(2)) usleep(2000);
  }
  // The result is -1 when the child did not exit normally, and the signal is 0 when no signal
  // ended it.
  if (exit_status) *exit_status = WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  if (sig) *sig = WIFSIGNALED(status_) ? WTERMSIG(status_) : 0;
  return by_itself;
}

std::string Child::end_description() const {
  if (!reaped_) return "still running";
  if (WIFEXITED(status_)) return "exit status " + std::to_string(WEXITSTATUS(status_));
  if (WIFSIGNALED(status_)) {
    // strsignal may return null, in which case the name in parentheses is left out.
    const char* name = strsignal(WTERMSIG(status_));
    return "killed by signal " + std::to_string(WTERMSIG(status_)) + (name ? std::string(" (") + name + ")" : "");
  }
  return "ended";
}

}  // namespace testsupport
