/*
 * Reads a new password for kvxadmin from standard input. When that input is a terminal, it prompts
 * twice on standard error with echo off and requires both entries to match; otherwise it takes one
 * line. Both paths then apply the acceptability check. Each rejection after the password was read
 * wipes the copies held before returning.
 */
#include "qxKvxPasswordPrompt.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "qxKvxPassword.h"

namespace qxKvxPasswordPrompt {

namespace {

// Switches terminal echo off for its lifetime.
class EchoOff {
 public:
  explicit EchoOff(int fd) : _fd(fd) {
    // When fd is not a terminal, tcgetattr fails, _active stays false and the destructor restores
    // nothing. TCSAFLUSH drops input typed before the change.
    if (::tcgetattr(_fd, &_saved) == 0) {
      termios quiet = _saved;
      quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
      _active = ::tcsetattr(_fd, TCSAFLUSH, &quiet) == 0;
    }
  }
  ~EchoOff() {
    if (_active) ::tcsetattr(_fd, TCSAFLUSH, &_saved);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;
  bool Active() const { return _active; }

 private:
  int _fd;
  termios _saved{};
  bool _active = false;
};

bool _ReadLine(std::string& line) {
  line.clear();
  if (!std::getline(std::cin, line)) return false;
  // Drops a carriage return, so a line ended by CR LF gives the same password.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool _Prompt(const char* text, std::string& line) {
  std::cerr << text << std::flush;
  EchoOff echoOff(STDIN_FILENO);
  // Refuses to read a password that would be echoed.
  if (!echoOff.Active()) return false;
  const bool read = _ReadLine(line);
  // The user's Enter was not echoed, so a newline ends the prompt line.
  std::cerr << std::endl;
  return read;
}

}  // namespace

bool ReadNewPassword(std::string& password, std::string& error) {
  password.clear();
  error.clear();
  if (::isatty(STDIN_FILENO) != 0) {
    std::string again;
    if (!_Prompt("New password: ", password) || !_Prompt("Repeat new password: ", again)) {
      error = "cannot read the password from the terminal";
      qxKvxPassword::Wipe(password);
      qxKvxPassword::Wipe(again);
      return false;
    }
    // The two entries are compared in constant time.
    const bool same = qxKvxPassword::ConstantTimeEquals(password, again);
    qxKvxPassword::Wipe(again);
    if (!same) {
      error = "the two passwords differ";
      qxKvxPassword::Wipe(password);
      return false;
    }
  } else if (!_ReadLine(password)) {
    error = "no password on standard input";
    return false;
  }
  if (!qxKvxPassword::IsAcceptableNewPassword(password, error)) {
    qxKvxPassword::Wipe(password);
    return false;
  }
  return true;
}

}  // namespace qxKvxPasswordPrompt
