// The log: entries and their value texts, the manager's configuration and
// hand-over, the writer's no-loss guarantee, the console and file devices.
// The manager is a process singleton read from the environment once, so the
// cases that depend on configuration run in a child process: the test binary
// re-executed with a filter on LogChild.* and the environment of the case.
#include "qxLog.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "qxApplicationData.h"
#include "qxBitMask.h"
#include "qxCurrencyEnums.h"
#include "qxClock.h"
#include "qxDateTime.h"
#include "qxDecimal.h"
#include "qxLogDevice.h"
#include "qxLogFileSystem.h"
#include "qxMoney.h"
#include "qxStringHelper.h"

// The process environment, copied by RunChild so a child inherits everything except the parent's
// KVX_ settings.
extern char** environ;

// Reaches the file device's private members for the tests.
class qxFileLogDeviceTestAccess {
 public:
  // Returns false when the device already has a file open, as the second call in LinesAndRollover
  // expects.
  static bool Create(qxFileLogDevice& device, const qxFileLogDevice::SizeLimit& maximum) {
    return device.Create(maximum);
  }
  static int32_t BufferSize(const qxFileLogDevice& device) { return device._bufferSize; }
  static std::string FileName(const qxFileLogDevice& device) { return device._fileName; }
};

namespace {

namespace fs = std::filesystem;

// Set to 1 in every child; its absence marks the parent run, where child cases skip themselves.
constexpr const char* kChildVariable = "KVX_LOG_TEST_CHILD";
// Names the temporary directory a file-device child may change into for the fallback cases.
constexpr const char* kDirectoryVariable = "KVX_LOG_TEST_DIR";

// Skipping in the parent keeps child cases from configuring the parent's singleton manager or
// reading the parent's environment.
#define QX_LOG_CHILD_ONLY() \
  if (std::getenv(kChildVariable) == nullptr) GTEST_SKIP() << "runs in a child process only"

// Keeps every entry that reaches it, in arrival order.
class RecordingDevice : public qxLogDevice {
 public:
  // Unregistering on destruction keeps the manager from calling Write on a device that is gone;
  // DeviceLeavingUnregistersItself relies on it.
  ~RecordingDevice() override { qxLogManager::GetInstance().UnregisterLogDevice(this); }
  // Counted so NoLoss can check that the manager's shut-down destroyed this device exactly once.
  qxErrorEnum Destroy() override {
    ++destroyed;
    return qxErrorEnum();
  }
  void Write(const qxLog& entry) override {
    // Write runs on the thread that writes entries while the test reads through Texts, so both
    // take the mutex.
    std::lock_guard<std::mutex> lock(mutex);
    // An entry whose text was taken records as an empty string, which HandOverTakesTheText expects
    // for its second hand-over.
    texts.push_back(entry.GetLogEntry() ? *entry.GetLogEntry() : std::string());
    levels.push_back(entry.GetLogLevel().GetValue());
  }
  void Flush() override { ++flushes; }
  // Returns a copy under the lock, so callers can iterate while writing goes on.
  std::vector<std::string> Texts() {
    std::lock_guard<std::mutex> lock(mutex);
    return texts;
  }

  std::mutex mutex;
  std::vector<std::string> texts;
  std::vector<uint32_t> levels;
  std::atomic<int> flushes{0};
  std::atomic<int> destroyed{0};
};

struct ChildResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The separator is dropped and a trailing one adds no empty line, so a file of n terminated lines
// gives n entries.
std::vector<std::string> Lines(const std::string& text, char end = '\n') {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line, end)) lines.push_back(line);
  return lines;
}

// Runs one child case of this binary with the KVX_ variables of the
// parent removed and the given ones set.
ChildResult RunChild(const std::string& name, const std::vector<std::string>& variables) {
  // One directory per parent process id; it is removed after each child, so the next child simply
  // creates it again.
  const fs::path dir = fs::temp_directory_path() / ("kvx_log_child_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string outPath = (dir / "out").string();
  const std::string errPath = (dir / "err").string();
  std::vector<std::string> env;
  // Drops every KVX_ variable of the parent, so only the case's own settings configure the child's
  // manager.
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "KVX_", 4) != 0) env.emplace_back(*e);
  }
  env.push_back(std::string(kChildVariable) + "=1");
  for (const std::string& v : variables) env.push_back(v);
  // /proc/self/exe re-runs this same binary, and the gtest filter selects the single child case.
  std::vector<std::string> args = {"/proc/self/exe", "--gtest_filter=" + name};
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  const int outFd = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int errFd = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Without this flush the child would inherit the parent's buffered output and write a second
  // copy of it into its own output file.
  std::fflush(stdout);
  const pid_t pid = ::fork();
  // In the child, standard output and error go to the files; _exit(127) reports a failed exec
  // without running the parent's exit handlers.
  if (pid == 0) {
    ::dup2(outFd, 1);
    ::dup2(errFd, 2);
    ::execve("/proc/self/exe", argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(outFd);
  ::close(errFd);
  ChildResult result;
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal reports 128 plus the signal number, so a crash never reads as a
  // clean exit 0.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  fs::remove_all(dir);
  return result;
}

// The log lines of a child's standard output (gtest's own lines dropped).
std::vector<std::string> LogLines(const std::string& out) {
  // Keeps only lines that begin with one of the eight level tags, which drops gtest's banner and
  // result lines.
  static const std::regex level("^\\[(DBG|INF|PB1|PB2|PB3|WRN|ERR|FTL)\\].*");
  std::vector<std::string> lines;
  for (const std::string& line : Lines(out)) {
    if (std::regex_match(line, level)) lines.push_back(line);
  }
  return lines;
}

class TempDirectory {
 public:
  // mkdtemp replaces the six X characters with a unique suffix and creates the directory.
  TempDirectory() {
    char pattern[] = "/tmp/kvx_log_test_XXXXXX";
    path = ::mkdtemp(pattern);
  }
  ~TempDirectory() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  std::string path;
};

// Every level in ascending order, so the expected console lines come out in the order the child
// emits them.
const qxLogLevelEnum kLevels[] = {qxLogLevelEnum(QX_LOG_LEVEL_DBG), qxLogLevelEnum(QX_LOG_LEVEL_INF),
                                  qxLogLevelEnum(QX_LOG_LEVEL_PB1), qxLogLevelEnum(QX_LOG_LEVEL_PB2),
                                  qxLogLevelEnum(QX_LOG_LEVEL_PB3), qxLogLevelEnum(QX_LOG_LEVEL_WRN),
                                  qxLogLevelEnum(QX_LOG_LEVEL_ERR), qxLogLevelEnum(QX_LOG_LEVEL_FTL)};

std::string EntryText(const qxLog& entry) { return entry.GetLogEntry() ? *entry.GetLogEntry() : "<none>"; }

// ---------------------------------------------------------------------------
// Child cases: each runs alone in a fresh process.

TEST(LogChild, EmitEveryLevel) {
  QX_LOG_CHILD_ONLY();
  // Creating the manager first makes ShouldLog filter by the configured level instead of the
  // minimum in force before the manager exists.
  qxLogManager::GetInstance();
  for (const qxLogLevelEnum& level : kLevels) {
    if (qxLogManager::ShouldLog(level)) {
      // Logs the level's own name, giving lines such as [WRN] level WRN that LevelFromEnvironment
      // rebuilds from kLevels.
      qxLog(level, "child.cpp", 1) << "level " << level << qxLog::qxLogTerminator();
    }
  }
  EXPECT_TRUE(qxLogManager::GetInstance().Destroy().IsOK());
}

TEST(LogChild, DebugBeforeManagerIsDropped) {
  QX_LOG_CHILD_ONLY();
  // Info is the minimum until the manager has read KVX_LOG_LEVEL 0.
  EXPECT_FALSE(qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_DBG)));
  EXPECT_TRUE(qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_INF)));
  qxLogManager::GetInstance();
  EXPECT_TRUE(qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_DBG)));
}

TEST(LogChild, FirstEntryCreatesManagerThenIsFiltered) {
  QX_LOG_CHILD_ONLY();
  // KVX_LOG_LEVEL 6: Info passes ShouldLog before the manager exists, the
  // entry creates it, and Write drops it.
  ASSERT_TRUE(qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_INF)));
  qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), "child.cpp", 2) << "dropped" << qxLog::qxLogTerminator();
  // With the manager now built, the configured minimum refuses Info while Error still passes; only
  // the kept line reaches the console.
  EXPECT_FALSE(qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_INF)));
  qxLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR), "child.cpp", 3) << "kept" << qxLog::qxLogTerminator();
  (void)qxLogManager::GetInstance().Destroy();
}

TEST(LogChild, ConsoleLines) {
  QX_LOG_CHILD_ONLY();
  // A Warning with two appended values; ConsoleLineForms matches the single resulting line against
  // each console setting.
  qxLog(qxLogLevelEnum(QX_LOG_LEVEL_WRN), "source.cpp", 42) << "hello " << 7 << qxLog::qxLogTerminator();
  (void)qxLogManager::GetInstance().Destroy();
}

TEST(LogChild, ForcedFlushWritesAtOnce) {
  QX_LOG_CHILD_ONLY();
  RecordingDevice device;
  qxLogManager& manager = qxLogManager::GetInstance();
  manager.RegisterLogDevice(&device);
  const auto start = std::chrono::steady_clock::now();
  // Run with KVX_LOG_FORCE_FLUSH there is nothing queued to wait for, so the wait must return
  // within 50 milliseconds.
  manager.WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper::GetNullInstance());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
  qxLog entry(qxLogLevelEnum(QX_LOG_LEVEL_INF), "child.cpp", 4);
  entry << "twice";
  entry << qxLog::qxLogTerminator();
  // With forced flush the terminator writes to the devices at once, so the text is there without
  // any wait and a flush has followed.
  EXPECT_EQ(device.Texts(), std::vector<std::string>({"twice"}));
  EXPECT_GE(device.flushes.load(), 1);
  // Forced flush writes the same text again; nothing was taken from it.
  entry << qxLog::qxLogTerminator();
  EXPECT_EQ(device.Texts(), std::vector<std::string>({"twice", "twice"}));
  manager.UnregisterLogDevice(&device);
}

TEST(LogChild, ExitWritesQueuedEntries) {
  QX_LOG_CHILD_ONLY();
  // Built before the manager, so destroyed after its shut-down at exit: the
  // statement in its destructor must find a manager that writes nowhere.
  struct LateLogger {
    ~LateLogger() {
      qxLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR), "late.cpp", 9) << "late statement" << qxLog::qxLogTerminator();
    }
  };
  // Static, so its destructor runs during exit; the parent expects only the 100 queued lines, so
  // the late statement must print nothing and must not end the process with an error.
  static LateLogger late;
  // The parent sets a flush interval of 5, so only the exit path can have written these lines by
  // the time the process ends.
  for (int i = 0; i < 100; ++i) {
    qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), "child.cpp", 5) << "queued " << i << qxLog::qxLogTerminator();
  }
  // No Destroy and no wait: the exit path writes the queue.
}

TEST(LogChild, ReportQueueCapacity) {
  QX_LOG_CHILD_ONLY();
  // Printed so ReserveEntriesFromEnvironment can find the capacity in the child's output.
  std::printf("CAPACITY=%llu\n",
              static_cast<unsigned long long>(qxLogManager::GetInstance().GetLogEntriesQueue().Capacity()));
}

// Every line handed over by 8 threads is written exactly once: after the
// wait for the writer and after the shut-down.
TEST(LogChild, NoLoss) {
  QX_LOG_CHILD_ONLY();
  constexpr int kThreads = 8;
  constexpr int kEntries = 10000;
  RecordingDevice device;
  qxLogManager& manager = qxLogManager::GetInstance();
  manager.RegisterLogDevice(&device);
  // Each round logs 8 × 10,000 = 80,000 lines tagged with the round's name, the thread and a
  // sequence number, so every text is distinct.
  auto round = [&](const char* tag) {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([t, tag] {
        for (int i = 0; i < kEntries; ++i) {
          qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), "child.cpp", 6)
              << tag << " " << t << " " << i << qxLog::qxLogTerminator();
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
  };
  auto check = [&](const char* tag) {
    std::map<std::string, int> seen;
    for (const std::string& text : device.Texts()) {
      // Counts only the round's own tag: a missing line shows as fewer than 80,000 keys, a
      // duplicate as a count above 1.
      if (text.rfind(tag, 0) == 0) ++seen[text];
    }
    ASSERT_EQ(seen.size(), static_cast<size_t>(kThreads * kEntries)) << tag;
    for (const auto& [text, count] : seen) ASSERT_EQ(count, 1) << text;
  };
  round("wait");
  manager.WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper::GetNullInstance());
  check("wait");
  round("shutdown");
  EXPECT_TRUE(manager.Destroy().IsOK());
  check("shutdown");
  // Per thread, the hand-over order is kept.
  std::vector<int> last(kThreads, -1);
  for (const std::string& text : device.Texts()) {
    // %15s fits the 16-byte tag buffer; lines of the wait round are skipped, so last starts at -1
    // for each thread of the shutdown round.
    int t = 0, i = 0;
    char tag[16];
    ASSERT_EQ(std::sscanf(text.c_str(), "%15s %d %d", tag, &t, &i), 3);
    if (std::strcmp(tag, "shutdown") != 0) continue;
    EXPECT_GT(i, last[t]);
    last[t] = i;
  }
  // The manager's Destroy must have destroyed this device exactly once.
  EXPECT_EQ(device.destroyed.load(), 1);
}

// Threads that log a few lines and end at once, in waves: every line is
// written, in each thread's order, while the slots of ended threads are let
// go between the waves.
TEST(LogChild, EndedThreadsLoseNothing) {
  QX_LOG_CHILD_ONLY();
  constexpr int kWaves = 5;
  constexpr int kThreads = 40;
  constexpr int kEntries = 50;
  RecordingDevice device;
  qxLogManager& manager = qxLogManager::GetInstance();
  manager.RegisterLogDevice(&device);
  // 5 waves of 40 threads with 50 lines each give 10,000 lines; the wait after each wave lets the
  // writer finish before the next threads start.
  for (int wave = 0; wave < kWaves; ++wave) {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([wave, t] {
        for (int i = 0; i < kEntries; ++i) {
          qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), "child.cpp", 7) << wave << " " << t << " " << i
                                                                  << qxLog::qxLogTerminator();
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    manager.WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper::GetNullInstance());
  }
  EXPECT_TRUE(manager.Destroy().IsOK());
  std::map<std::pair<int, int>, int> next;
  size_t count = 0;
  for (const std::string& text : device.Texts()) {
    int wave = 0, t = 0, i = 0;
    ASSERT_EQ(std::sscanf(text.c_str(), "%d %d %d", &wave, &t, &i), 3) << text;
    // next starts at 0 for each pair, so a thread's lines must arrive as 0, 1, … 49 with none
    // missing or repeated.
    int& expected = next[{wave, t}];
    ASSERT_EQ(i, expected) << text;
    ++expected;
    ++count;
  }
  EXPECT_EQ(count, static_cast<size_t>(kWaves * kThreads * kEntries));
}

// The file device, in the directory named by KVX_LOG_TEST_DIR.
class LogFileChild : public ::testing::Test {
 protected:
  // The name app starts every file name the parent checks, and registering the file device makes
  // it receive every entry.
  void SetUp() override {
    if (std::getenv(kChildVariable) == nullptr) GTEST_SKIP() << "runs in a child process only";
    dir = std::getenv(kDirectoryVariable);
    qxApplicationData::SetApplicationName("app");
    qxLogManager::GetInstance().RegisterLogDevice(&qxFileLogDevice::GetInstance());
  }
  static void Log(const std::string& text) {
    qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), "file.cpp", 12) << text << qxLog::qxLogTerminator();
  }
  std::string dir;
};

TEST_F(LogFileChild, LinesAndRollover) {
  qxFileLogDevice& device = qxFileLogDevice::GetInstance();
  ASSERT_TRUE(qxFileLogDeviceTestAccess::Create(device, qxFileLogDevice::SizeLimit(200)));
  // A second Create keeps the open file and its limit.
  EXPECT_FALSE(qxFileLogDeviceTestAccess::Create(device, qxFileLogDevice::SizeLimit(5)));
  // Each line is 64 bytes: three lines (192) stay, the fourth (256) crosses
  // the limit and still ends file 1; the fifth opens file 2.
  for (int i = 0; i < 5; ++i) Log("line " + std::to_string(i) + std::string(10, 'x'));
  (void)qxLogManager::GetInstance().Destroy();
}

TEST_F(LogFileChild, AppendsToExistingFile) {
  qxFileLogDevice& device = qxFileLogDevice::GetInstance();
  // Writes a line under the very name the device will choose, so Create must open that file and
  // append to it rather than start it anew.
  const std::string name = qxFileLogDevice::GenerateFileName(".log", false, 1, true, true);
  {
    std::ofstream existing(name, std::ios::binary);
    existing << "earlier line\r\n";
  }
  ASSERT_TRUE(qxFileLogDeviceTestAccess::Create(device, qxFileLogDevice::SizeLimit()));
  EXPECT_EQ(qxFileLogDeviceTestAccess::FileName(device), name);
  Log("later line");
  (void)qxLogManager::GetInstance().Destroy();
  std::printf("FILE=%s\n", name.c_str());
}

TEST_F(LogFileChild, CloseAndReopen) {
  qxFileLogDevice& device = qxFileLogDevice::GetInstance();
  ASSERT_TRUE(qxFileLogDeviceTestAccess::Create(device, qxFileLogDevice::SizeLimit()));
  const std::string first = qxFileLogDeviceTestAccess::FileName(device);
  Log("before");
  // The device writes a closing notice into the old file and an opening notice naming both files
  // into the new one; the parent reads both.
  ASSERT_TRUE(device.CloseAndReopenLogFile());
  Log("after");
  (void)qxLogManager::GetInstance().Destroy();
  // Both names are printed; they may be equal, which the parent handles by reading one file.
  std::printf("FIRST=%s\nSECOND=%s\n", first.c_str(), qxFileLogDeviceTestAccess::FileName(device).c_str());
}

TEST_F(LogFileChild, BufferSize) {
  // Reads only the size the device took from KVX_LOG_FILE_BUFF_SIZE_MB; no file is created.
  std::printf("BUFFER=%d\n", qxFileLogDeviceTestAccess::BufferSize(qxFileLogDevice::GetInstance()));
}

TEST_F(LogFileChild, UnsafeNamesStayInDirectory) {
  // Both names carry path separators and dots, which the parent expects to be replaced so the name
  // stays inside the day directory.
  qxApplicationData::SetApplicationName("../up/app");
  qxApplicationData::SetApplicationInstanceName("a\\b..c");
  std::printf("NAME=%s\n", qxFileLogDevice::GenerateFileName(".log", true, 3, false, false).c_str());
}

TEST_F(LogFileChild, MissingRootParentFallsBackToCurrentDirectory) {
  // Changing into the test directory makes a fallback to the current directory land inside it.
  ASSERT_EQ(::chdir(dir.c_str()), 0);
  qxFileLogDevice& device = qxFileLogDevice::GetInstance();
  ASSERT_TRUE(qxFileLogDeviceTestAccess::Create(device, qxFileLogDevice::SizeLimit()));
  std::printf("NAME=%s\n", qxFileLogDeviceTestAccess::FileName(device).c_str());
  (void)qxLogManager::GetInstance().Destroy();
}

TEST_F(LogFileChild, OpenFailureIsReported) {
  // Replaces the open call so every file open fails with EACCES and Create reports failure.
  qxLogFileSystem::SetCalls(nullptr, [](const char*, int, mode_t) -> int {
    errno = EACCES;
    return -1;
  });
  qxFileLogDevice& device = qxFileLogDevice::GetInstance();
  EXPECT_FALSE(qxFileLogDeviceTestAccess::Create(device, qxFileLogDevice::SizeLimit()));
  Log("goes nowhere");  // no file: ignored
  // Null restores the real calls, so the following reopen can create the file.
  qxLogFileSystem::SetCalls(nullptr, nullptr);
  EXPECT_TRUE(device.CloseAndReopenLogFile());
  (void)qxLogManager::GetInstance().Destroy();
}

// Every directory creation fails (a full disk): the file goes where a
// directory could be had, and the process logs on.
TEST_F(LogFileChild, DirectoryCreationFails) {
  // Replaces directory creation with a call that always fails with ENOSPC.
  qxLogFileSystem::SetCalls([](const char*, mode_t) -> int {
    errno = ENOSPC;
    return -1;
  }, nullptr);
  ASSERT_EQ(::chdir(dir.c_str()), 0);
  qxFileLogDevice& device = qxFileLogDevice::GetInstance();
  ASSERT_TRUE(qxFileLogDeviceTestAccess::Create(device, qxFileLogDevice::SizeLimit()));
  std::printf("NAME=%s\n", qxFileLogDeviceTestAccess::FileName(device).c_str());
  Log("still logged");
  (void)qxLogManager::GetInstance().Destroy();
  qxLogFileSystem::SetCalls(nullptr, nullptr);
}

// A file that takes a given number of bytes and then refuses with an error
// number (a full disk, the file-size limit); every write after a refusal is
// refused until the budget is raised again.
std::atomic<int64_t> g_writeBudget{-1};  // -1: no limit
std::atomic<int> g_writeError{ENOSPC};
// A write longer than the remaining budget is cut to the budget and spends it, so the next call
// fails with g_writeError; for example 64 bytes against 20 writes 20 and the one after fails.
ssize_t BudgetedWrite(int descriptor, const void* data, size_t length) {
  const int64_t budget = g_writeBudget.load();
  if (budget < 0) return ::write(descriptor, data, length);
  if (budget == 0) {
    errno = g_writeError.load();
    return -1;
  }
  const size_t n = length < static_cast<size_t>(budget) ? length : static_cast<size_t>(budget);
  g_writeBudget -= static_cast<int64_t>(n);
  return ::write(descriptor, data, n);
}

// Lines of 64 bytes; the budget runs out in the middle of the fourth; two
// lines go while the file refuses; then the file takes lines again.
void WriteThroughARefusingFile(int error) {
  qxFileLogDevice& device = qxFileLogDevice::GetInstance();
  ASSERT_TRUE(qxFileLogDeviceTestAccess::Create(device, qxFileLogDevice::SizeLimit()));
  g_writeError = error;
  // 212 bytes: three 64-byte lines take 192, the fourth gets 20 bytes and then the budget is
  // spent.
  g_writeBudget = 3 * 64 + 20;
  qxLogFileSystem::SetWriteCall(&BudgetedWrite);
  auto log = [](const std::string& text) {
    qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), "file.cpp", 12) << text << qxLog::qxLogTerminator();
    // Waiting after each line makes each line reach the file as its own write before the next is
    // logged.
    qxLogManager::GetInstance().WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper::GetNullInstance());
  };
  for (int i = 0; i < 4; ++i) log("kept " + std::to_string(i) + std::string(10, 'x'));
  log("lost 4" + std::string(10, 'x'));
  // Lifting the budget lets the file take lines again.
  g_writeBudget = -1;
  log("after 5" + std::string(9, 'x'));
  (void)qxLogManager::GetInstance().Destroy();
  qxLogFileSystem::SetWriteCall(nullptr);
}

TEST_F(LogFileChild, FullDisk) { WriteThroughARefusingFile(ENOSPC); }
TEST_F(LogFileChild, FileTooLarge) { WriteThroughARefusingFile(EFBIG); }

// The real file-size limit: past it the kernel refuses with EFBIG and would
// raise SIGXFSZ, whose default ends the process.
TEST_F(LogFileChild, ProcessFileSizeLimit) {
  qxFileLogDevice& device = qxFileLogDevice::GetInstance();
  ASSERT_TRUE(qxFileLogDeviceTestAccess::Create(device, qxFileLogDevice::SizeLimit()));
  // A 1000-byte limit holds at most 15 of the 64-byte lines, 960 bytes, out of the 40 logged.
  const rlimit limit{1000, 1000};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  for (int i = 0; i < 40; ++i) Log("line " + std::to_string(100 + i) + std::string(8, 'x'));
  (void)qxLogManager::GetInstance().Destroy();
  std::printf("ALIVE\n");
}

// The clock fails for the writer thread while a file rolls over: writing goes
// on in the full file, and the first line after the clock is back opens the
// next one.
std::thread::id g_mainThread;
std::atomic<bool> g_clockFails{false};
int ClockFailingOffTheMainThread(clockid_t clock, timespec* time) {
  // Only CLOCK_REALTIME off the main thread fails, so the main thread still stamps its entries
  // while the other threads' clock calls fail.
  if (g_clockFails.load() && clock == CLOCK_REALTIME && std::this_thread::get_id() != g_mainThread) {
    errno = EINVAL;
    return -1;
  }
  return ::clock_gettime(clock, time);
}

TEST_F(LogFileChild, RolloverWithAFailingClock) {
  g_mainThread = std::this_thread::get_id();
  qxFileLogDevice& device = qxFileLogDevice::GetInstance();
  // With 64-byte lines and a 200-byte limit, full 3 and full 4 cross it while the clock fails and
  // stay in the first file; full 5 crosses with the clock back and ends it at 6 lines, 384 bytes.
  ASSERT_TRUE(qxFileLogDeviceTestAccess::Create(device, qxFileLogDevice::SizeLimit(200)));
  qxClock::SetClockFunction(&ClockFailingOffTheMainThread);
  g_clockFails = true;
  auto log = [](const std::string& text) {
    qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), "file.cpp", 12) << text << qxLog::qxLogTerminator();
    qxLogManager::GetInstance().WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper::GetNullInstance());
  };
  for (int i = 0; i < 5; ++i) log("full " + std::to_string(i) + std::string(10, 'x'));
  g_clockFails = false;
  log("full 5" + std::string(10, 'x'));  // crosses again: now the next file opens
  log("next 6" + std::string(10, 'x'));
  (void)qxLogManager::GetInstance().Destroy();
  // Null restores the default clock function.
  qxClock::SetClockFunction(nullptr);
  std::printf("ALIVE\n");
}

// ---------------------------------------------------------------------------
// Parent cases.

struct LevelCase {
  const char* value;  // nullptr: unset
  uint32_t minimum;   // 0: every level passes
};

TEST(LogManager, LevelFromEnvironment) {
  // Traced from the table: unset and 1 give 32, 0 and abc give 31, a leading space still parses ("
  // 3" gives 34), trailing text is ignored ("5x" acts as 5), and 8, 99, -1 and -29 give 0, so
  // every level is expected.
  const LevelCase cases[] = {{nullptr, 32}, {"", 32}, {"0", 31}, {"1", 32}, {"2", 33}, {"5", 36},
                             {"7", 38},     {"8", 0}, {"-1", 0}, {"99", 0}, {"abc", 31}, {" 3", 34},
                             {"5x", 36},    {"-29", 0}};
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    std::vector<std::string> env = {"KVX_LOG_TO_CONSOLE=brief"};
    if (c.value) env.push_back(std::string("KVX_LOG_LEVEL=") + c.value);
    const ChildResult result = RunChild("LogChild.EmitEveryLevel", env);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    std::vector<std::string> expected;
    for (const qxLogLevelEnum& level : kLevels) {
      // Each expected line is the brief form, the bracketed tag then the text, for each level at
      // or above the minimum.
      if (level.GetValue() >= c.minimum) {
        expected.push_back("[" + level.GetShortDescription() + "] level " + level.GetShortDescription());
      }
    }
    EXPECT_EQ(LogLines(result.out), expected);
  }
}

TEST(LogManager, ManagerCreationAndFiltering) {
  // Both children must exit 0; their own EXPECT checks decide that.
  ChildResult result = RunChild("LogChild.DebugBeforeManagerIsDropped", {"KVX_LOG_LEVEL=0"});
  EXPECT_EQ(result.exitCode, 0) << result.out;
  result = RunChild("LogChild.FirstEntryCreatesManagerThenIsFiltered", {"KVX_LOG_LEVEL=6", "KVX_LOG_TO_CONSOLE=TERSE"});
  EXPECT_EQ(result.exitCode, 0) << result.out;
  // Under level 6 only the Error entry is printed.
  EXPECT_EQ(LogLines(result.out), std::vector<std::string>({"[ERR] kept"}));
}

TEST(LogManager, ConsoleLineForms) {
  // Console time stamps: two-digit day, three-letter month, two-digit year, then the time to
  // milliseconds.
  const std::string time = "\\d{2}[A-Z][a-z]{2}\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3}";
  struct ConsoleCase {
    std::vector<std::string> env;
    std::string pattern;  // empty: no line
  };
  // Defaults and OFF both give the full form with time and source; Terse and brief give only tag
  // and text, brief ignoring the thread index; no and False give no line, and values match
  // regardless of case.
  const ConsoleCase cases[] = {
      {{}, "\\[WRN\\]\\[" + time + "\\] hello 7 \\[source\\.cpp:42\\]"},
      {{"KVX_LOG_THREAD_INDEX=yes"}, "\\[WRN\\]\\[" + time + "\\]\\[\\d+\\] hello 7 \\[source\\.cpp:42\\]"},
      {{"KVX_LOG_TO_CONSOLE=Terse"}, "\\[WRN\\] hello 7"},
      {{"KVX_LOG_TO_CONSOLE=brief", "KVX_LOG_THREAD_INDEX=TRUE"}, "\\[WRN\\] hello 7"},
      {{"KVX_LOG_TO_CONSOLE=OFF"}, "\\[WRN\\]\\[" + time + "\\] hello 7 \\[source\\.cpp:42\\]"},
      {{"KVX_LOG_TO_CONSOLE=no"}, ""},
      {{"KVX_LOG_TO_CONSOLE=False"}, ""},
      {{"KVX_LOG_FORCE_FLUSH=YES"}, "\\[WRN\\]\\[" + time + "\\] hello 7 \\[source\\.cpp:42\\]"},
  };
  for (const ConsoleCase& c : cases) {
    SCOPED_TRACE(c.env.empty() ? "(defaults)" : c.env[0]);
    const ChildResult result = RunChild("LogChild.ConsoleLines", c.env);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    const std::vector<std::string> lines = LogLines(result.out);
    if (c.pattern.empty()) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << result.out;
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(c.pattern))) << lines[0];
  }
}

TEST(LogManager, ReserveEntriesFromEnvironment) {
  // Unset gives 0; 50000 is capped at 20000; 1e4 does not parse and gives 0; with forced flush the
  // reserve is not applied.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{}, "0"},
      {{"KVX_LOG_BUFF_RESERVE_ENTRIES=100"}, "100"},
      {{"KVX_LOG_BUFF_RESERVE_ENTRIES=50000"}, "20000"},
      {{"KVX_LOG_BUFF_RESERVE_ENTRIES=1e4"}, "0"},
      {{"KVX_LOG_BUFF_RESERVE_ENTRIES=100", "KVX_LOG_FORCE_FLUSH=yes"}, "0"},
  };
  for (const auto& [env, expected] : cases) {
    SCOPED_TRACE(env.empty() ? "(unset)" : env.back());
    std::vector<std::string> all = env;
    // The console is off so no log line lands in the output the capacity line is searched in.
    all.push_back("KVX_LOG_TO_CONSOLE=NO");
    const ChildResult result = RunChild("LogChild.ReportQueueCapacity", all);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_NE(result.out.find(std::string("CAPACITY=") + expected + "\n"), std::string::npos) << result.out;
  }
}

TEST(LogManager, ForcedFlush) {
  const ChildResult result = RunChild("LogChild.ForcedFlushWritesAtOnce", {"KVX_LOG_FORCE_FLUSH=true", "KVX_LOG_TO_CONSOLE=NO"});
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

TEST(LogManager, ExitWritesEverythingQueued) {
  // A flush interval of 5 leaves the exit path to write all 100 lines, which must appear in order.
  const ChildResult result = RunChild("LogChild.ExitWritesQueuedEntries", {"KVX_LOG_TO_CONSOLE=brief", "KVX_LOG_TIME_BETWEEN_FLUSHES=5"});
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  std::vector<std::string> expected;
  for (int i = 0; i < 100; ++i) expected.push_back("[INF] queued " + std::to_string(i));
  EXPECT_EQ(LogLines(result.out), expected);
}

// The same no-loss child runs under three settings: a 0.01 flush interval here, a small reserve
// and forced flush below.
TEST(LogManager, NoLossDeferred) {
  const ChildResult result = RunChild("LogChild.NoLoss", {"KVX_LOG_TO_CONSOLE=NO", "KVX_LOG_TIME_BETWEEN_FLUSHES=0.01"});
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

TEST(LogManager, NoLossDeferredSmallReserve) {
  // A reserve of 16 entries, far below the 80,000 lines of each round.
  const ChildResult result = RunChild("LogChild.NoLoss", {"KVX_LOG_TO_CONSOLE=NO", "KVX_LOG_BUFF_RESERVE_ENTRIES=16"});
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

TEST(LogManager, EndedThreadsLoseNothing) {
  const ChildResult result =
      RunChild("LogChild.EndedThreadsLoseNothing", {"KVX_LOG_TO_CONSOLE=NO", "KVX_LOG_TIME_BETWEEN_FLUSHES=0.01"});
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

TEST(LogManager, NoLossForcedFlush) {
  // With forced flush each terminator writes at once, as ForcedFlushWritesAtOnce checks, and the
  // counts and order must still hold across eight threads.
  const ChildResult result = RunChild("LogChild.NoLoss", {"KVX_LOG_TO_CONSOLE=NO", "KVX_LOG_FORCE_FLUSH=YES"});
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

// Registration, hand-over and capacity, on this process's manager, whose
// console device is set aside for the test.
class LogManagerFixture : public ::testing::Test {
 protected:
  // Removes the console device so test entries print nothing and sends them to the recording
  // device; TearDown puts the console back.
  void SetUp() override {
    qxLogManager& manager = qxLogManager::GetInstance();
    manager.UnregisterLogDevice(&qxConsoleLogDevice::GetInstance());
    manager.RegisterLogDevice(&device);
  }
  void TearDown() override {
    qxLogManager& manager = qxLogManager::GetInstance();
    manager.UnregisterLogDevice(&device);
    manager.RegisterLogDevice(&qxConsoleLogDevice::GetInstance());
  }
  std::vector<std::string> Written() {
    // Waits for the writer so the copy holds everything handed over so far.
    qxLogManager::GetInstance().WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper::GetNullInstance());
    return device.Texts();
  }
  RecordingDevice device;
};

TEST_F(LogManagerFixture, HandOverTakesTheText) {
  qxLog entry(qxLogLevelEnum(QX_LOG_LEVEL_INF), "test.cpp", 1);
  entry << "first";
  entry << qxLog::qxLogTerminator();
  // Without forced flush the terminator moves the text out and leaves the entry without one; in
  // ForcedFlushWritesAtOnce the text stays.
  EXPECT_EQ(entry.GetLogEntry(), nullptr);
  // Appends to an entry without text do nothing; a second hand-over queues
  // an entry without text.
  entry << "ignored" << 5 << true;
  entry << qxLog::qxLogTerminator();
  EXPECT_EQ(Written(), std::vector<std::string>({"first", ""}));
}

// A device that keeps every field of the entries written to it.
class FieldDevice : public qxLogDevice {
 public:
  struct Fields {
    uint32_t level;
    std::string file;
    uint32_t line;
    uint32_t userID;
    std::string application;  // "<none>" when absent
    int64_t seconds;
    uint32_t nanoseconds;
    uint32_t threadIndex;
    std::string text;  // "<none>" when absent
  };
  ~FieldDevice() override { qxLogManager::GetInstance().UnregisterLogDevice(this); }
  qxErrorEnum Destroy() override { return qxErrorEnum(); }
  void Write(const qxLog& entry) override {
    std::lock_guard<std::mutex> lock(mutex);
    written.push_back({entry.GetLogLevel().GetValue(), entry.GetSourceFile(), entry.GetLineNumber(),
                       entry.GetDestinationUserID().GetValue(),
                       entry.GetSourceApplication() ? *entry.GetSourceApplication() : "<none>",
                       entry.GetTimeStamp().GetAsTimeValue(), entry.GetTimeStamp().GetNanoseconds(),
                       entry.GetThreadIndex(), EntryText(entry)});
  }
  void Flush() override {}
  std::mutex mutex;
  std::vector<Fields> written;
};

// What a statement hands over reaches the devices field for field: tags,
// time stamp, NULs inside the text, a text longer than the queue's blocks.
TEST_F(LogManagerFixture, QueuedEntriesKeepEveryField) {
  // A second device beside the fixture's, to see the same entries field by field.
  FieldDevice fields;
  qxLogManager& manager = qxLogManager::GetInstance();
  manager.RegisterLogDevice(&fields);
  const char withNul[] = {'a', '\0', 'b'};
  const std::string longText(200000, 'x');
  qxTimeStamp first(0, 0);
  qxTimeStamp second(0, 0);
  {
    qxLog entry(qxLogLevelEnum(QX_LOG_LEVEL_WRN), "fields.cpp", 11, first);
    // The pair's length of 3 carries the NUL and the b after it into the text.
    entry << qxLog::qxLogSourceApplicationDestUserID(qxLog::UserID(18u), "pelmora") << qxLogCharLenPair(withNul, 3)
          << qxLog::qxLogTerminator();
  }
  {
    qxLog entry(qxLogLevelEnum(QX_LOG_LEVEL_ERR), "fields.cpp", 12, second);
    entry << qxLog::qxLogDestinationUserID(qxLog::UserID(7u)) << longText << qxLog::qxLogTerminator();
  }
  manager.WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper::GetNullInstance());
  // Unregistered before reading so no further entries reach it; the copy is still taken under its
  // mutex.
  manager.UnregisterLogDevice(&fields);
  std::vector<FieldDevice::Fields> written;
  {
    std::lock_guard<std::mutex> lock(fields.mutex);
    written = fields.written;
  }
  ASSERT_EQ(written.size(), 2u);
  const FieldDevice::Fields& a = written[0];
  EXPECT_EQ(a.level, static_cast<uint32_t>(QX_LOG_LEVEL_WRN));
  EXPECT_EQ(a.file, "fields.cpp");
  EXPECT_EQ(a.line, 11u);
  EXPECT_EQ(a.userID, 18u);
  EXPECT_EQ(a.application, "pelmora");
  EXPECT_EQ(a.seconds, first.GetAsTimeValue());
  EXPECT_EQ(a.nanoseconds, first.GetNanoseconds());
  EXPECT_EQ(a.text, std::string(withNul, 3));
  const FieldDevice::Fields& b = written[1];
  EXPECT_EQ(b.level, static_cast<uint32_t>(QX_LOG_LEVEL_ERR));
  EXPECT_EQ(b.line, 12u);
  EXPECT_EQ(b.userID, 7u);
  EXPECT_EQ(b.application, "<none>");
  EXPECT_EQ(b.seconds, second.GetAsTimeValue());
  EXPECT_EQ(b.nanoseconds, second.GetNanoseconds());
  EXPECT_EQ(b.text, longText);
  // The fixture's device must receive the same two texts in the same order.
  EXPECT_EQ(Written(), std::vector<std::string>({std::string(withNul, 3), longText}));
}

// Entries of different threads are written in the order of their time
// stamps, each thread's in its own order.
TEST_F(LogManagerFixture, ThreadsInterleaveByTime) {
  std::mutex mutex;
  std::condition_variable turnChanged;
  int turn = 0;
  auto player = [&](int me) {
    for (int round = 0; round < 3; ++round) {
      std::unique_lock<std::mutex> lock(mutex);
      // Thread 0 runs on even turns and thread 1 on odd ones, so the turn numbers are logged in
      // sequence by alternating threads.
      turnChanged.wait(lock, [&] { return turn % 2 == me; });
      // Apart by more than the time stamps' resolution.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), "order.cpp", 1) << "turn " << turn << qxLog::qxLogTerminator();
      ++turn;
      turnChanged.notify_all();
    }
  };
  std::thread a(player, 0);
  std::thread b(player, 1);
  a.join();
  b.join();
  // Written in turn order although each thread handed its entries over separately.
  EXPECT_EQ(Written(), std::vector<std::string>({"turn 0", "turn 1", "turn 2", "turn 3", "turn 4", "turn 5"}));
}

TEST_F(LogManagerFixture, RegistrationKeepsOneCopyInOrder) {
  RecordingDevice second;
  qxLogManager& manager = qxLogManager::GetInstance();
  manager.RegisterLogDevice(&second);
  // The fixture's device is already registered; registering it again must not add a second copy,
  // so once appears once in it.
  manager.RegisterLogDevice(&device);
  manager.UnregisterLogDevice(reinterpret_cast<qxLogDevice*>(&manager));  // unknown: nothing changes
  qxLog(qxLogLevelEnum(QX_LOG_LEVEL_WRN), "test.cpp", 2) << "once" << qxLog::qxLogTerminator();
  EXPECT_EQ(Written(), std::vector<std::string>({"once"}));
  EXPECT_EQ(second.Texts(), std::vector<std::string>({"once"}));
  manager.UnregisterLogDevice(&second);
}

TEST_F(LogManagerFixture, DeviceLeavingUnregistersItself) {
  {
    RecordingDevice shortLived;
    qxLogManager::GetInstance().RegisterLogDevice(&shortLived);
  }
  // Had the short-lived device stayed registered, writing this entry would call into a destroyed
  // object.
  qxLog(qxLogLevelEnum(QX_LOG_LEVEL_WRN), "test.cpp", 3) << "after" << qxLog::qxLogTerminator();
  EXPECT_EQ(Written(), std::vector<std::string>({"after"}));
}

TEST_F(LogManagerFixture, BufferCapacity) {
  qxLogManager& manager = qxLogManager::GetInstance();
  manager.SetRecommendedBufferCapacity(100000);
  // A recommendation of 100000 is capped at 20000.
  EXPECT_EQ(manager.GetLogEntriesQueue().Capacity(), 20000u);
  manager.SetRecommendedBufferCapacity(10);
  // The queue only grows (a swap with the writer's batch keeps the larger).
  EXPECT_GE(manager.GetLogEntriesQueue().Capacity(), 10u);
}

TEST_F(LogManagerFixture, WaitWithTimeoutReturns) {
  const auto start = std::chrono::steady_clock::now();
  // With nothing logged in this case, the wait must come back in under 4 seconds rather than use
  // the 5.0 passed in.
  qxLogManager::GetInstance().WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper(5.0));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

TEST_F(LogManagerFixture, TagsAndTimeStamp) {
  qxTimeStamp stamp(0, 0);
  qxLog entry(qxLogLevelEnum(QX_LOG_LEVEL_INF), "test.cpp", 4, stamp);
  // The entry keeps the time stamp it was built with.
  EXPECT_EQ(stamp.GetAsTimeValue(), entry.GetTimeStamp().GetAsTimeValue());
  EXPECT_TRUE(entry.GetDestinationUserID().IsNull());
  EXPECT_EQ(entry.GetSourceApplication(), nullptr);
  entry << qxLog::qxLogDestinationUserID(qxLog::UserID(17u));
  EXPECT_EQ(entry.GetDestinationUserID().GetValue(), 17u);
  // The later tag replaces the user id, 17 becoming 18, and adds the source application.
  entry << qxLog::qxLogSourceApplicationDestUserID(qxLog::UserID(18u), "pelmora");
  EXPECT_EQ(entry.GetDestinationUserID().GetValue(), 18u);
  ASSERT_NE(entry.GetSourceApplication(), nullptr);
  EXPECT_EQ(*entry.GetSourceApplication(), "pelmora");
  EXPECT_EQ(EntryText(entry), "");
  // Thread CPU reads 0 on an entry not yet handed over.
  EXPECT_EQ(entry.GetThreadCPU(), 0u);
  const char withNul[] = {'a', '\0', 'b'};
  // The pair appends all three bytes, while the std::string holding c, NUL, d is expected to add
  // only c, giving the four bytes a, NUL, b, c.
  entry << qxLogCharLenPair(withNul, 3) << std::string("c\0d", 3);
  EXPECT_EQ(EntryText(entry), std::string("a\0bc", 4));
}

// The hex dump, as the entries reach a device.
struct HexCase {
  std::string bytes;
  uint32_t perLine;
  uint32_t lines;
  bool sohAsBar;
  std::vector<std::string> expected;
};

TEST_F(LogManagerFixture, HexDumpLayout) {
  // First case: 4 bytes per line and 10 lines cap the dump at 40; 0x01 shows as | with sohAsBar
  // set; the short last line pads each absent byte with 3 spaces, so 0A is followed by 2 + 9 = 11
  // spaces and the text column is padded to 4.
  const HexCase cases[] = {
      {std::string("AB\x01""C\n", 5), 4, 10, true,
       {"Dumping memory as hex and ascii. At most 40 bytes of data will be dumped", "41 42 01 43  AB|C",
        "0A" + std::string(11, ' ') + "." + std::string(3, ' ')}},
      {std::string("AB\x01""C", 4), 4, 10, false,
       {"Dumping memory as hex and ascii. At most 40 bytes of data will be dumped", "41 42 01 43  AB.C"}},
      {std::string("\x7F\xC8 ~", 4), 2, 10, false,
       {"Dumping memory as hex and ascii. At most 20 bytes of data will be dumped", "7F C8  ..", "20 7E   ~"}},
      {"ABCDEF", 2, 2, false,
       {"Dumping memory as hex and ascii. At most 4 bytes of data will be dumped", "41 42  AB", "43 44  CD"}},
      {"ABC", 4, 0, false, {"Dumping memory as hex and ascii. At most 0 bytes of data will be dumped"}},
      {"", 4, 3, false, {"Dumping memory as hex and ascii. At most 12 bytes of data will be dumped"}},
  };
  // Bytes past perLine × lines are cut (ABCDEF at 2 × 2 keeps ABCD), 0x7F and 0xC8 print the .
  // substitute, and zero lines or empty input give only the header.
  for (const HexCase& c : cases) {
    SCOPED_TRACE(c.expected[0]);
    // Each case starts from an empty record; Written waits for the writer before comparing.
    device.texts.clear();
    EXPECT_TRUE(qxLog::LogBufferAsHex(c.bytes.data(), c.bytes.size(), c.perLine, c.lines, '.', c.sohAsBar).IsOK());
    EXPECT_EQ(Written(), c.expected);
  }
}

TEST_F(LogManagerFixture, HexDumpRefusesBadArguments) {
  const uint32_t four = 4, zero = 0, ten = 10;
  // A null buffer is reported before the bytes-per-line check, so a null buffer with 0 per line
  // still names the buffer.
  EXPECT_EQ(qxLog::LogBufferAsHex(nullptr, 5, zero, ten, '.', false), qxErrorEnum(QX_ERR_INVALID_PARAMETER));
  EXPECT_EQ(qxLog::LogBufferAsHex("abc", 3, zero, ten, '.', false), qxErrorEnum(QX_ERR_INVALID_PARAMETER));
  EXPECT_EQ(qxLog::LogBufferAsHex(nullptr, 3, four, ten, '.', false), qxErrorEnum(QX_ERR_INVALID_PARAMETER));
  EXPECT_EQ(Written(), std::vector<std::string>(
                           {"Unable to dump memory as hex and ascii. A null buffer was passed in",
                            "Unable to dump memory as hex and ascii. Bytes per line value is not valid",
                            "Unable to dump memory as hex and ascii. A null buffer was passed in"}));
  // Each refusal also logs one Error entry.
  EXPECT_EQ(device.levels, std::vector<uint32_t>(3, QX_LOG_LEVEL_ERR));
}

// ---------------------------------------------------------------------------
// Value texts: each row appends exactly its text.

template <typename T>
std::string Text(const T& value) {
  // The text is read from the entry itself before any hand-over.
  qxLog entry(qxLogLevelEnum(QX_LOG_LEVEL_INF), "test.cpp", 1);
  entry << value;
  return EntryText(entry);
}

TEST(LogValues, Numbers) {
  struct Row {
    std::string actual;
    std::string expected;
  };
  // Characters print as numbers ('A' is 65); doubles print up to nine decimals with trailing zeros
  // dropped (1/3 gives 0.333333333, 0.0000000004 rounds to 0); 3.0e9 is expected in exponent form
  // while 2147483647.0 is not.
  const Row rows[] = {
      {Text(true), "TRUE"},
      {Text(false), "FALSE"},
      {Text('A'), "65"},
      {Text(static_cast<char>(-1)), "-1"},
      {Text(static_cast<unsigned char>(255)), "255"},
      {Text(static_cast<short>(-32768)), "-32768"},
      {Text(static_cast<unsigned short>(65535)), "65535"},
      {Text(0), "0"},
      {Text(std::numeric_limits<int>::min()), "-2147483648"},
      {Text(4294967295u), "4294967295"},
      {Text(static_cast<long>(-7)), "-7"},
      {Text(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
      {Text(std::numeric_limits<int64_t>::max()), "9223372036854775807"},
      {Text(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
      {Text(std::numeric_limits<long long>::min()), "-9223372036854775808"},
      {Text(0.5), "0.5"},
      {Text(2.0), "2"},
      {Text(1.0 / 3.0), "0.333333333"},
      {Text(-1.25), "-1.25"},
      {Text(0.5f), "0.5"},
      {Text(0.1234567891), "0.123456789"},
      {Text(0.0000000004), "0"},
      {Text(2147483647.0), "2147483647"},
      {Text(3.0e9), "3.000000e+09"},
      {Text(-3.0e9), "-3.000000e+09"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected);
  // A double reads as the string helper writes it, wherever it is printed.
  for (const double value : {12.5, 1e-10, 99.999999999, -7.0000000005, 1e300}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(Text(value), qxStringHelper::GetAsString(value));
  }
}

TEST(LogValues, ValueTypes) {
  // Set null after construction; null money prints NULL whatever amount and currency it held.
  qxMoney nullMoney(qxDecimal::ConstructFromValueAndDecimalPlaces(1250, 2), qxCurrencyEnum(QX_CURRENCY_GBP));
  nullMoney.SetNull();
  const std::pair<std::string, std::string> rows[] = {
      {Text(qxLog::UserID(4294967295u)), "NULL"},
      {Text(qxLog::UserID(4294967294u)), "NO_CHANGE"},
      {Text(qxLog::UserID(7u)), "7"},
      {Text(qxDecimal(qxNoChangeInit)), "NO_CHANGE"},
      {Text(qxDecimal(qxNullInit)), "NULL"},
      {Text(qxDecimal::ConstructFromValueAndDecimalPlaces(1250, 3)), "1.250"},
      {Text(qxMoney(qxDecimal::ConstructFromValueAndDecimalPlaces(1250, 2), qxCurrencyEnum())), "12.50???"},
      {Text(qxMoney(qxDecimal::ConstructFromValueAndDecimalPlaces(1250, 2), qxCurrencyEnum(QX_CURRENCY_GBP))), "12.50GBP"},
      {Text(nullMoney), "NULL"},
      {Text(qxDateTime(2024, 3, 5, 14, 7, 9, 123456)), qxDateTime(2024, 3, 5, 14, 7, 9, 123456).GetAsLogString_Microseconds()},
      {Text(qxDateTime(qxNullInit)), "NULL"},
  };
  for (const auto& [actual, expected] : rows) EXPECT_EQ(actual, expected);
}

// A 32-bit mask class with two named bits.
class LogTestMask : public qxBitMask {
 public:
  explicit LogTestMask(uint32_t value) : qxBitMask(value) {
    // The static lambda runs the registration once, on the first construction.
    static const bool registered = [this] {
      _Register(0x1, "FIRST", "First bit");
      _Register(0x4, "THIRD", "Third bit");
      return true;
    }();
    (void)registered;
  }
  std::string GetClassNameA() const override { return "LogTestMask"; }
};

TEST(LogValues, BitMasks) {
  const std::pair<uint32_t, const char*> rows[] = {
      {0x5, "FIRST THIRD"},
      {0x1, "FIRST"},
      {0x3, "FIRST ???"},
      {qxBitMask::NULL_BIT, "Null"},
      {qxBitMask::NO_CHANGE_BIT, "No Change"},
  };
  for (const auto& [value, expected] : rows) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(Text(LogTestMask(value)), expected);
    // Through the base class, as callers hold masks.
    const LogTestMask mask(value);
    // The same text is expected through a base reference, so the output must not depend on the
    // static type.
    EXPECT_EQ(Text(static_cast<const qxBitMask&>(mask)), expected);
  }
}

TEST(LogValues, Enumerations) {
  qxGenericEnum unregistered;
  unregistered = NOT_REGISTERED_VALUE;
  EXPECT_EQ(Text(qxLogLevelEnum(QX_LOG_LEVEL_WRN)), "WRN");
  EXPECT_EQ(Text(qxCurrencyEnum(QX_CURRENCY_USD)), "USD");
  EXPECT_EQ(Text(unregistered), "NOT_REGISTERED");
  // An error prints as its code in parentheses, its name and its quoted description.
  EXPECT_EQ(Text(qxErrorEnum(QX_ERR_INVALID_PARAMETER)), "(1000002) QX_ERR_INVALID_PARAMETER - 'invalid parameter'");
}

// ---------------------------------------------------------------------------
// File device cases, run in children with a temporary log directory.

ChildResult RunFileChild(const std::string& name, const std::string& dir, std::vector<std::string> env = {}) {
  // Console off leaves standard output to the child's printed results; KVX_LOG_DIRECTORY defaults
  // to <dir>/root unless the caller gave one.
  env.push_back("KVX_LOG_TO_CONSOLE=NO");
  env.push_back(std::string(kDirectoryVariable) + "=" + dir);
  bool hasRoot = false;
  for (const std::string& v : env) hasRoot = hasRoot || v.rfind("KVX_LOG_DIRECTORY=", 0) == 0;
  if (!hasRoot) env.push_back("KVX_LOG_DIRECTORY=" + dir + "/root");
  return RunChild("LogFileChild." + name, env);
}

std::vector<fs::path> LogFiles(const std::string& root) {
  std::vector<fs::path> files;
  // Recursive, since files sit in a day directory below the root; sorted so the order does not
  // depend on directory iteration.
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// File lines carry a second three-digit group after the milliseconds, unlike the console form, and
// end with file.cpp:12; group 1 captures the text.
const char* kFileLine =
    "\\[INF\\]\\[\\d{2}[A-Z][a-z]{2}\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3}\\.\\d{3}\\] (.*) \\[file\\.cpp:12\\]";

TEST(LogFileDevice, LinesNamesAndRollover) {
  TempDirectory temp;
  const ChildResult result = RunFileChild("LinesAndRollover", temp.path);
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  const std::vector<fs::path> files = LogFiles(temp.path + "/root");
  ASSERT_EQ(files.size(), 2u);
  // root/<ddMmmYYYY>/app_<HHMMSS>_<pid>_<index>.log
  const std::regex name("app_\\d{6}_\\d+_([12])\\.log");
  std::smatch match;
  const std::string first = files[0].filename().string();
  ASSERT_TRUE(std::regex_match(first, match, name)) << first;
  EXPECT_EQ(match[1], "1");
  EXPECT_TRUE(std::regex_match(files[1].filename().string(), std::regex("app_\\d{6}_\\d+_2\\.log")));
  EXPECT_TRUE(std::regex_match(files[0].parent_path().filename().string(),
                               std::regex("\\d{2}[A-Z][a-z]{2}\\d{4}")));
  // Files are expected with mode 0640 and the day directory with 0750.
  EXPECT_EQ((fs::status(files[0]).permissions() & fs::perms::all), fs::perms(0640));
  EXPECT_EQ((fs::status(files[0].parent_path()).permissions() & fs::perms::all), fs::perms(0750));
  const std::string one = ReadFile(files[0].string());
  const std::string two = ReadFile(files[1].string());
  const std::vector<std::string> lines = Lines(one, '\n');
  ASSERT_EQ(lines.size(), 4u) << one;
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    ASSERT_FALSE(lines[i].empty());
    EXPECT_EQ(lines[i].back(), '\r');
    // getline drops the \n, so a 64-byte line is 63 characters here, ending in \r.
    EXPECT_EQ(lines[i].size() + 1, 64u);
    std::smatch text;
    const std::string body = lines[i].substr(0, lines[i].size() - 1);
    ASSERT_TRUE(std::regex_match(body, text, std::regex(kFileLine)));
    EXPECT_EQ(text[1], "line " + std::to_string(i) + std::string(10, 'x'));
  }
  // The fifth line stands alone in the second file.
  EXPECT_EQ(Lines(two, '\n').size(), 1u);
  EXPECT_NE(two.find("line 4xxxxxxxxxx"), std::string::npos);
}

TEST(LogFileDevice, AppendsToExistingFile) {
  TempDirectory temp;
  const ChildResult result = RunFileChild("AppendsToExistingFile", temp.path);
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  const std::vector<fs::path> files = LogFiles(temp.path + "/root");
  ASSERT_EQ(files.size(), 1u);
  const std::vector<std::string> lines = Lines(ReadFile(files[0].string()), '\n');
  ASSERT_EQ(lines.size(), 2u);
  // The earlier line is kept byte for byte, so the file was opened for appending.
  EXPECT_EQ(lines[0], "earlier line\r");
  EXPECT_NE(lines[1].find("later line"), std::string::npos);
  // The appended-to file's name has no index part.
  EXPECT_TRUE(std::regex_match(files[0].filename().string(), std::regex("app_\\d{6}_\\d+\\.log")));
}

TEST(LogFileDevice, CloseAndReopen) {
  TempDirectory temp;
  const ChildResult result = RunFileChild("CloseAndReopen", temp.path, {"KVX_LOG_TIME_BETWEEN_FLUSHES=0.02"});
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  std::smatch match;
  ASSERT_TRUE(std::regex_search(result.out, match, std::regex("FIRST=(.*)\nSECOND=(.*)\n")));
  const std::string first = match[1], second = match[2];
  const std::string one = ReadFile(first);
  // The old file holds the line before and the closing notice; the new one holds the opening
  // notice naming both files and the line after.
  EXPECT_NE(one.find("] before [file.cpp"), std::string::npos);
  EXPECT_NE(one.find("] Closing log file: " + first + " [qxLogDevice:"), std::string::npos) << one;
  const std::string two = first == second ? one : ReadFile(second);
  EXPECT_NE(two.find("Successfully opened log file: " + second + ", Previous log file: " + first), std::string::npos);
  EXPECT_NE(two.find("] after [file.cpp"), std::string::npos);
}

TEST(LogFileDevice, BufferSizeFromEnvironment) {
  // Sizes in megabytes: unset, 0 and abc give 1048576; 4 gives 4 × 1048576 = 4194304; 4096 is held
  // to 268435456, that is 256 × 1048576.
  const std::pair<const char*, const char*> cases[] = {
      {nullptr, "1048576"}, {"0", "1048576"}, {"abc", "1048576"}, {"4", "4194304"}, {"4096", "268435456"}};
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value ? value : "(unset)");
    TempDirectory temp;
    std::vector<std::string> env;
    if (value) env.push_back(std::string("KVX_LOG_FILE_BUFF_SIZE_MB=") + value);
    const ChildResult result = RunFileChild("BufferSize", temp.path, env);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_NE(result.out.find(std::string("BUFFER=") + expected + "\n"), std::string::npos) << result.out;
  }
}

TEST(LogFileDevice, UnsafeNamesStayInDirectory) {
  TempDirectory temp;
  // Traced: ../up/app becomes ___up_app and a\b..c becomes a_b__c, joined with the index 3 into
  // ___up_app_a_b__c_3.log.
  const ChildResult result = RunFileChild("UnsafeNamesStayInDirectory", temp.path);
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  // '/' and '\\' become '_', ".." becomes "__": the name cannot leave the day directory.
  EXPECT_TRUE(std::regex_search(
      result.out, std::regex("NAME=" + temp.path + "/root/\\d{2}[A-Z][a-z]{2}\\d{4}/___up_app_a_b__c_3\\.log\n")))
      << result.out;
}

TEST(LogFileDevice, MissingRootParentFallsBackToCurrentDirectory) {
  TempDirectory temp;
  const std::string root = temp.path + "/missing/root";
  const ChildResult result =
      RunFileChild("MissingRootParentFallsBackToCurrentDirectory", temp.path, {"KVX_LOG_DIRECTORY=" + root});
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  // errno 2 is ENOENT: the root's parent does not exist, so the root cannot be created and the
  // file lands in the current directory, the test directory the child changed into.
  EXPECT_NE(result.out.find("Failed to create directory " + root + ", errno: 2\n"), std::string::npos) << result.out;
  EXPECT_TRUE(std::regex_search(result.out, std::regex("NAME=app_\\d{6}_\\d+\\.log\n"))) << result.out;
  // Counted recursively under the test directory: only the one fallback file exists.
  EXPECT_EQ(LogFiles(temp.path).size(), 1u);
}

TEST(LogFileDevice, DirectoryThatCannotBeCreated) {
  struct Case {
    const char* name;
    bool rootExists;
  } cases[] = {{"day directory fails: the root holds the file", true},
               {"root fails: the current directory holds the file", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory temp;
    const std::string root = temp.path + "/root";
    // With the root made in advance, only the day directory below it has to be created, so that is
    // the directory the failure names.
    if (c.rootExists) fs::create_directory(root);
    const ChildResult result = RunFileChild("DirectoryCreationFails", temp.path, {"KVX_LOG_DIRECTORY=" + root});
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    // errno 28 is ENOSPC, from the replaced creation call.
    const std::string failed = c.rootExists ? root + "/\\d{2}[A-Z][a-z]{2}\\d{4}" : root;
    EXPECT_TRUE(std::regex_search(result.out, std::regex("Failed to create directory " + failed + ", errno: 28\n")))
        << result.out;
    const std::string where = c.rootExists ? root + "/" : "";
    EXPECT_TRUE(std::regex_search(result.out, std::regex("NAME=" + where + "app_\\d{6}_\\d+\\.log\n"))) << result.out;
    const std::vector<fs::path> files = LogFiles(c.rootExists ? root : temp.path);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(ReadFile(files[0].string()).find("] still logged [file.cpp:12]"), std::string::npos);
  }
}

// Every line in the files is whole: the time stamp, the text, the source and
// the line end.
void ExpectWholeLines(const std::string& text) {
  for (const std::string& line : Lines(text, '\n')) {
    SCOPED_TRACE(line);
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\r');
    EXPECT_TRUE(std::regex_match(line.substr(0, line.size() - 1), std::regex(kFileLine)));
  }
  // The text must end in a newline, so no cut line is left at the end.
  EXPECT_TRUE(text.empty() || text.back() == '\n');
}

TEST(LogFileDevice, RefusedWritesLoseWholeLinesOnly) {
  for (const char* name : {"FullDisk", "FileTooLarge"}) {
    SCOPED_TRACE(name);
    TempDirectory temp;
    const ChildResult result = RunFileChild(name, temp.path, {"KVX_LOG_TIME_BETWEEN_FLUSHES=0.01"});
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    // Reported once for the streak of refusals.
    EXPECT_TRUE(std::regex_search(result.err, std::regex("Failed to write log file, entries lost\\. Filename: .*\\.log, errno: \\d+\n")))
        << result.err;
    // A second report, searched for after the first, must be absent.
    EXPECT_EQ(result.err.find("Failed to write log file", result.err.find("Failed to write log file") + 1),
              std::string::npos);
    const std::vector<fs::path> files = LogFiles(temp.path + "/root");
    ASSERT_EQ(files.size(), 1u);
    const std::string text = ReadFile(files[0].string());
    ExpectWholeLines(text);
    // The three lines that fit stay; the one the refusal cut and the one
    // written while refused are lost; the file takes lines again afterwards.
    for (int i = 0; i < 3; ++i) EXPECT_NE(text.find("] kept " + std::to_string(i)), std::string::npos) << text;
    // The cut fourth line must leave nothing behind; ExpectWholeLines above rules out its 20-byte
    // fragment.
    EXPECT_EQ(text.find("kept 3"), std::string::npos) << text;
    EXPECT_EQ(text.find("lost 4"), std::string::npos) << text;
    EXPECT_NE(text.find("] after 5"), std::string::npos) << text;
  }
}

TEST(LogFileDevice, FileSizeLimitOfTheProcessDoesNotEndIt) {
  TempDirectory temp;
  const ChildResult result = RunFileChild("ProcessFileSizeLimit", temp.path);
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  EXPECT_NE(result.out.find("ALIVE\n"), std::string::npos) << result.out;
  const std::vector<fs::path> files = LogFiles(temp.path + "/root");
  ASSERT_EQ(files.size(), 1u);
  const std::string text = ReadFile(files[0].string());
  // At most the 1000-byte limit, and ExpectWholeLines rules out a line cut at it.
  EXPECT_LE(text.size(), 1000u);
  EXPECT_GT(text.size(), 0u);
  ExpectWholeLines(text);
}

TEST(LogFileDevice, ClockFailingDuringARolloverDoesNotEndTheProcess) {
  TempDirectory temp;
  const ChildResult result = RunFileChild("RolloverWithAFailingClock", temp.path, {"KVX_LOG_TIME_BETWEEN_FLUSHES=0.01"});
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  EXPECT_NE(result.out.find("ALIVE\n"), std::string::npos) << result.out;
  const std::vector<fs::path> files = LogFiles(temp.path + "/root");
  // Two files: the full one and the one opened by the first crossing line after the clock came
  // back.
  ASSERT_EQ(files.size(), 2u);
  const std::string full = ReadFile(files[0].string());
  const std::string next = ReadFile(files[1].string());
  ExpectWholeLines(full);
  ExpectWholeLines(next);
  // Nothing lost: the lines written while no next file could be opened stay
  // in the full one.
  for (int i = 0; i <= 5; ++i) EXPECT_NE(full.find("] full " + std::to_string(i)), std::string::npos) << full;
  EXPECT_NE(next.find("] next 6"), std::string::npos) << next;
  EXPECT_EQ(Lines(next, '\n').size(), 1u);
}

TEST(LogFileDevice, OpenFailureIsReported) {
  TempDirectory temp;
  const ChildResult result = RunFileChild("OpenFailureIsReported", temp.path);
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  // The failed open is reported on standard error with the file name that was tried.
  EXPECT_TRUE(std::regex_search(result.err, std::regex("Failed to create log file\\. Filename: .*app_\\d{6}_\\d+\\.log\n")))
      << result.err;
  // A later reopen succeeds; nothing was written while there was no file.
  const std::vector<fs::path> files = LogFiles(temp.path + "/root");
  ASSERT_EQ(files.size(), 1u);
  const std::string text = ReadFile(files[0].string());
  EXPECT_NE(text.find("Successfully opened log file: "), std::string::npos) << text;
  // The line logged while no file existed is not in the reopened file.
  EXPECT_EQ(text.find("goes nowhere"), std::string::npos);
}

}  // namespace
