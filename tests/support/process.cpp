#include "process.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Starts argv with three pipes; returns the pid or -1.
pid_t spawn(const std::vector<std::string>& argv, int* in_fd, int* out_fd, int* err_fd) {
  int in_pipe[2], out_pipe[2], err_pipe[2] = {-1, -1};
  if (pipe(in_pipe) != 0) return -1;
  if (pipe(out_pipe) != 0) return -1;
  if (err_fd && pipe(err_pipe) != 0) return -1;
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    dup2(in_pipe[0], 0);
    dup2(out_pipe[1], 1);
    if (err_fd) dup2(err_pipe[1], 2);
    close(in_pipe[0]); close(in_pipe[1]);
    close(out_pipe[0]); close(out_pipe[1]);
    if (err_fd) { close(err_pipe[0]); close(err_pipe[1]); }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(in_pipe[0]);
  close(out_pipe[1]);
  if (err_fd) close(err_pipe[1]);
  *in_fd = in_pipe[1];
  *out_fd = out_pipe[0];
  if (err_fd) *err_fd = err_pipe[0];
  fcntl(*in_fd, F_SETFL, fcntl(*in_fd, F_GETFL) | O_NONBLOCK);
  fcntl(*in_fd, F_SETFD, FD_CLOEXEC);
  fcntl(*out_fd, F_SETFD, FD_CLOEXEC);
  if (err_fd) fcntl(*err_fd, F_SETFD, FD_CLOEXEC);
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
  signal(SIGPIPE, SIG_IGN);
  RunResult r;
  int in_fd = -1, out_fd = -1, err_fd = -1;
  pid_t pid = spawn(argv, &in_fd, &out_fd, &err_fd);
  if (pid < 0) return r;
  size_t written = 0;
  if (input.empty()) { close(in_fd); in_fd = -1; }
  auto t0 = Clock::now();
  char buf[65536];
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
    int rc = poll(fds, n, static_cast<int>(left * 1000) + 1);
    if (rc < 0 && errno == EINTR) continue;
    if (rc <= 0) continue;
    if (in_i >= 0 && fds[in_i].revents) {
      ssize_t w = write(in_fd, input.data() + written, input.size() - written);
      if (w > 0) written += static_cast<size_t>(w);
      if (w < 0 && errno != EAGAIN) written = input.size();
      if (written >= input.size()) { close(in_fd); in_fd = -1; }
    }
    if (out_i >= 0 && fds[out_i].revents) {
      ssize_t k = read(out_fd, buf, sizeof buf);
      if (k > 0) r.output.append(buf, static_cast<size_t>(k));
      else { close(out_fd); out_fd = -1; }
    }
    if (err_i >= 0 && fds[err_i].revents) {
      ssize_t k = read(err_fd, buf, sizeof buf);
      if (k > 0) r.errors.append(buf, static_cast<size_t>(k));
      else { close(err_fd); err_fd = -1; }
    }
  }
  if (in_fd >= 0) close(in_fd);
  if (out_fd >= 0) close(out_fd);
  if (err_fd >= 0) close(err_fd);
  int status = 0;
  if (r.timed_out) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return r;
  }
  // Output closed: give the process the rest of the time to exit.
  while (true) {
    pid_t w = waitpid(pid, &status, WNOHANG);
    if (w == pid) { fill_status(status, r); break; }
    if (seconds_since(t0) > timeout_s) {
      r.timed_out = true;
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    usleep(2000);
  }
  return r;
}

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
  pid_ = spawn(argv, &in_fd_, &out_fd_, nullptr);
  if (in_fd_ >= 0) fcntl(in_fd_, F_SETFL, fcntl(in_fd_, F_GETFL) & ~O_NONBLOCK);
}

Child::~Child() {
  if (pid_ > 0 && !reaped_) finish(1.0);
  if (out_fd_ >= 0) close(out_fd_);
}

bool Child::send(const std::string& line) {
  if (in_fd_ < 0) return false;
  std::string data = line + "\n";
  size_t done = 0;
  while (done < data.size()) {
    ssize_t w = write(in_fd_, data.data() + done, data.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(w);
  }
  return true;
}

bool Child::read_line(std::string& line, double timeout_s, bool* eof) {
  if (eof) *eof = false;
  auto t0 = Clock::now();
  while (true) {
    size_t nl = buffer_.find('\n');
    if (nl != std::string::npos) {
      line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      return true;
    }
    if (out_fd_ < 0) {
      if (eof) *eof = true;
      return false;
    }
    double left = timeout_s - seconds_since(t0);
    if (left <= 0) return false;
    pollfd p{out_fd_, POLLIN, 0};
    int rc = poll(&p, 1, static_cast<int>(left * 1000) + 1);
    if (rc < 0 && errno == EINTR) continue;
    if (rc <= 0) continue;
    char buf[65536];
    ssize_t k = read(out_fd_, buf, sizeof buf);
    if (k > 0) {
      buffer_.append(buf, static_cast<size_t>(k));
    } else {
      close(out_fd_);
      out_fd_ = -1;
    }
  }
}

bool Child::has_ended() {
  if (reaped_) return true;
  if (pid_ <= 0) return true;
  if (waitpid(pid_, &status_, WNOHANG) == pid_) reaped_ = true;
  return reaped_;
}

bool Child::finish(double timeout_s, int* exit_status, int* sig) {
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
    usleep(2000);
  }
  if (exit_status) *exit_status = WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  if (sig) *sig = WIFSIGNALED(status_) ? WTERMSIG(status_) : 0;
  return by_itself;
}

}  // namespace testsupport
