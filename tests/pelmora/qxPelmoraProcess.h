// Runs a program as a child process with a given environment and standard
// input, and collects its exit status, standard output and standard error.
#pragma once

#include <string>
#include <vector>

struct qxProcessResult {
  int exitCode = -1;  // the shell's view: 0..255, or -1 when the child did not exit normally
  std::string out;
  std::string err;
};

// Runs program with args (without argv[0]) and exactly the environment entries
// given ("NAME=value"); input is written to the child's standard input.
// workDir holds the files that capture the output.
qxProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& environment, const std::string& input,
                           const std::string& workDir);

// The same in two steps, so that the caller can act on the running child:
// StartProcess answers the child's process ID (-1 when it cannot start),
// WaitForProcess waits for it and collects what it wrote.
int StartProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& environment, const std::string& input, const std::string& workDir);
qxProcessResult WaitForProcess(int pid, const std::string& workDir);
