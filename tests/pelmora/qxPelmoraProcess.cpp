/*
 * Runs a program as a child process whose three standard streams are files in workDir.
 * StartProcess writes the input to stdin.txt, builds argv and envp, and forks. The child opens the
 * files onto descriptors 0 to 2 and calls execve. WaitForProcess reaps the child and reads back
 * stdout.txt and stderr.txt, and RunProcess does both in one call. The file names are fixed, so
 * two children sharing a workDir overwrite each other's captures.
 */
#include "qxPelmoraProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened reads as an empty text.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAll(const std::string& path, const std::string& text) {
  // Truncation, so the text left by an earlier run never survives into this one.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace

int StartProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& environment, const std::string& input, const std::string& workDir) {
  const std::string inPath = workDir + "/stdin.txt";
  const std::string outPath = workDir + "/stdout.txt";
  const std::string errPath = workDir + "/stderr.txt";
  WriteAll(inPath, input);

  // argv[0] is the program path. The char pointers point into argStrings and envStrings, which are
  // built before fork so the child's copy of memory still holds them at execve.
  std::vector<std::string> argStrings;
  argStrings.push_back(program);
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : argStrings) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStrings = environment;
  std::vector<char*> envp;
  for (std::string& entry : envStrings) envp.push_back(entry.data());
  envp.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // Opened only in the child, so the parent's descriptors stay as they were. A failed open exits
    // with 127, the same code as a failed execve.
    const int in = open(inPath.c_str(), O_RDONLY);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // The child gets exactly envp and nothing inherited. execve returns only when it fails.
    execve(program.c_str(), argv.data(), envp.data());
    // _exit, so the child runs none of the parent's exit handlers and does not flush copies of its
    // stdio buffers.
    _exit(127);
  }
  return pid;
}

qxProcessResult WaitForProcess(int pid, const std::string& workDir) {
  qxProcessResult result;
  // A failed start (pid -1) gives exitCode -1 with empty out and err.
  if (pid < 0) return result;
  int status = 0;
  pid_t waited = 0;
  do {
    // Retried while a signal interrupts the wait.
    waited = waitpid(pid, &status, 0);
  } while (waited < 0 && errno == EINTR);
  if (waited != pid) return result;
  // A child killed by a signal keeps exitCode -1, but what it wrote before dying is still read.
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.out = ReadAll(workDir + "/stdout.txt");
  result.err = ReadAll(workDir + "/stderr.txt");
  return result;
}

qxProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& environment, const std::string& input,
                           const std::string& workDir) {
  return WaitForProcess(StartProcess(program, args, environment, input, workDir), workDir);
}
