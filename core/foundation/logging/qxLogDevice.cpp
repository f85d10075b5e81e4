#include "qxLogDevice.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <ctime>

#include "qxApplicationData.h"
#include "qxCalendar.h"
#include "qxCmdLineArgs.h"
#include "qxEnvironmentKeys.h"
#include "qxLog.h"
#include "qxLogFileSystem.h"
#include "qxStringHelper.h"
#include "qxTimeStamp.h"

namespace {

constexpr const char* kSourceFile = "qxLogDevice";
constexpr const char* kDefaultLogDirectory = "/var/log/korvane";
constexpr char kSeparator = '/';
constexpr int32_t kMebibyte = 1048576;
// A larger stream buffer gains nothing and a size beyond int32 cannot be
// given to the stream at all.
constexpr uint64_t kMaximumBufferMebibytes = 256;

const qxLogLevelEnum& InfoLevel() {
  static const qxLogLevelEnum level(QX_LOG_LEVEL_INF);
  return level;
}

bool IsDirectory(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Creates the directory when missing; prints the failure. True when it is a
// directory afterwards.
bool EnsureDirectory(const std::string& path) {
  if (IsDirectory(path)) return true;
  const int error = qxLogFileSystem::MakeDirectory(path);
  if (error != 0) std::printf("Failed to create directory %s, errno: %d\n", path.c_str(), error);
  return IsDirectory(path);
}

// Names from the process identity enter a path: they must not leave the
// log directory.
std::string SafePathComponent(const std::string& name) {
  std::string safe = name;
  for (char& c : safe) {
    if (c == '/' || c == '\\') c = '_';
  }
  for (size_t at = safe.find(".."); at != std::string::npos; at = safe.find("..", at)) {
    safe.replace(at, 2, "__");
  }
  return safe;
}

void AppendLine(std::string& line, const qxLog& entry, const char* time, size_t timeLength, bool threadIndex,
                const char* lineEnd) {
  line.push_back('[');
  line.append(entry.GetLogLevel().GetShortDescription());
  line.append("][");
  line.append(time, timeLength);
  line.push_back(']');
  if (threadIndex) {
    line.push_back('[');
    qxStringHelper::AppendAsString(line, static_cast<int>(entry.GetThreadIndex()));
    line.push_back(']');
  }
  line.push_back(' ');
  // Up to the first NUL, as the line formats print the text.
  if (entry.GetLogEntry()) line.append(entry.GetLogEntry()->c_str());
  line.append(" [");
  if (entry.GetSourceFile()) line.append(entry.GetSourceFile());
  line.push_back(':');
  qxStringHelper::AppendAsString(line, static_cast<int>(entry.GetLineNumber()));
  line.push_back(']');
  line.append(lineEnd);
}

}  // namespace

// ---------------------------------------------------------------------------
// qxLogDevice

qxLogDevice::~qxLogDevice() { qxLogManager::UnregisterIfExists(this); }

// ---------------------------------------------------------------------------
// qxConsoleLogDevice

qxConsoleLogDevice& qxConsoleLogDevice::GetInstance() {
  // Never destroyed: the manager and late statements may still use it.
  static qxConsoleLogDevice* device = new qxConsoleLogDevice();
  return *device;
}

namespace {
// The console device exists from library load.
[[maybe_unused]] const qxConsoleLogDevice& g_consoleAtLoad = qxConsoleLogDevice::GetInstance();
}  // namespace

void qxConsoleLogDevice::Write(const qxLog& entry) {
  const char* level = entry.GetLogLevel().GetShortDescription().c_str();
  const char* text = entry.GetLogEntry() ? entry.GetLogEntry()->c_str() : "";
  if (!_verbose) {
    std::printf("[%s] %s\n", level, text);
    return;
  }
  const std::string time = entry.GetTimeStamp().GetAsString();
  const char* file = entry.GetSourceFile() ? entry.GetSourceFile() : "";
  const int line = static_cast<int>(entry.GetLineNumber());
  if (qxLogManager::GetInstance().GetLogThreadIndex()) {
    std::printf("[%s][%s][%d] %s [%s:%d]\n", level, time.c_str(), static_cast<int>(entry.GetThreadIndex()), text,
                file, line);
  } else {
    std::printf("[%s][%s] %s [%s:%d]\n", level, time.c_str(), text, file, line);
  }
}

void qxConsoleLogDevice::Flush() { std::fflush(stdout); }

// ---------------------------------------------------------------------------
// qxFileLogDevice

qxFileLogDevice& qxFileLogDevice::GetInstance() {
  // Never destroyed: the manager flushes and closes it at shut-down (or the
  // C library does at exit), and no write can reach a destroyed device.
  static qxFileLogDevice* device = new qxFileLogDevice();
  return *device;
}

qxFileLogDevice::qxFileLogDevice()
    : _file(nullptr), _bytesWritten(0), _index(1), _bufferSize(kMebibyte), _date() {
  const qxValueWrapper<uint64_t, -1, -2> mebibytes =
      qxCmdLineArgs::GetInstance().GetEnvValueAsUInteger64(KVX_LOG_FILE_BUFF_SIZE_MB);
  if (mebibytes.IsValid() && mebibytes.GetValue() >= 1) {
    const uint64_t clamped = mebibytes.GetValue() < kMaximumBufferMebibytes ? mebibytes.GetValue()
                                                                            : kMaximumBufferMebibytes;
    _bufferSize = static_cast<int32_t>(clamped * static_cast<uint64_t>(kMebibyte));
  }
}

qxFileLogDevice::~qxFileLogDevice() { _CloseLogFile(true); }

bool qxFileLogDevice::Create(const SizeLimit& maximumSize) {
  qxMutexGuard guard(_mutex);
  if (_file) return false;
  _maximumSize = maximumSize;
  _date = qxApplicationData::GetStartTime();
  return _CreateLogFile(_date, false);
}

qxErrorEnum qxFileLogDevice::Destroy() {
  _CloseLogFile(true);
  return qxErrorEnum();
}

void qxFileLogDevice::Flush() {
  qxMutexGuard guard(_mutex);
  _FlushPending();
}

void qxFileLogDevice::Write(const qxLog& entry) {
  qxMutexGuard guard(_mutex);
  if (!_file) return;
  // Local time is converted once per second; the writer's batches hold many
  // entries of the same second.
  if (!_cachedLocalTimeValid || entry.GetTimeStamp().GetAsTimeValue() != _cachedSeconds) {
    _cachedSeconds = entry.GetTimeStamp().GetAsTimeValue();
    (void)qxCalendar::LocalTime(_cachedSeconds, _cachedLocalTime);
    _cachedLocalTimeValid = true;
  }
  char time[25];
  (void)qxTimeStamp::_FormatLocalTime(time, _cachedLocalTime, entry.GetTimeStamp().GetNanoseconds());
  _line.clear();
  AppendLine(_line, entry, time, 24, qxLogManager::GetInstance().GetLogThreadIndex(), "\r\n");
  _pending.append(_line);
  _bytesWritten += _line.size();
  if (_pending.size() >= static_cast<size_t>(_bufferSize)) _FlushPending();
  if (_maximumSize.IsValid() && _bytesWritten > _maximumSize.GetValue()) _RollOver();
}

void qxFileLogDevice::_FlushPending() {
  if (_pending.empty()) return;
  if (!_file) {
    _pending.clear();
    return;
  }
  const int descriptor = ::fileno(_file);
  int error = 0;
  const size_t done = qxLogFileSystem::Write(descriptor, _pending.data(), _pending.size(), error);
  if (done < _pending.size()) {
    // A full disk or the file-size limit took part of the lines: the line it
    // cut is cut back off the file, so no half line passes for a whole one
    // and the next line written starts on a line of its own. The rest is lost.
    const size_t lineEnd = done == 0 ? std::string::npos : _pending.rfind('\n', done - 1);
    const size_t whole = lineEnd == std::string::npos ? 0 : lineEnd + 1;
    if (whole < done) {
      const off_t size = qxLogFileSystem::Size(descriptor);
      if (size >= static_cast<off_t>(done - whole)) {
        (void)qxLogFileSystem::Truncate(descriptor, size - static_cast<off_t>(done - whole));
      }
    }
    const uint64_t lost = _pending.size() - whole;
    _bytesWritten = _bytesWritten > lost ? _bytesWritten - lost : 0;
    if (!_writeFailed) {
      std::fprintf(stderr, "Failed to write log file, entries lost. Filename: %s, errno: %d\n", _fileName.c_str(),
                   error);
    }
    _writeFailed = true;
  } else {
    _writeFailed = false;
  }
  _pending.clear();
}

void qxFileLogDevice::_RollOver() {
  // The line that crossed the limit stays in the full file. The next file is
  // opened before the full one is closed: when it cannot be (the clock or the
  // file system fails), writing goes on in the full file and the next line
  // tries again.
  _FlushPending();
  std::string name;
  FILE* next = nullptr;
  try {
    name = GenerateFileName(".log", true, _index + 1, _date, true, true);
    next = qxLogFileSystem::OpenForAppend(name);
  } catch (const qxException&) {
    next = nullptr;
  }
  if (!next) {
    if (!_rollOverFailed) std::fprintf(stderr, "Failed to create log file. Filename: %s\n", name.c_str());
    _rollOverFailed = true;
    return;
  }
  _rollOverFailed = false;
  std::fclose(_file);
  _file = next;
  _fileName = name;
  ++_index;
  _bytesWritten = 0;
}

bool qxFileLogDevice::CloseAndReopenLogFile() {
  qxLogManager& manager = qxLogManager::GetInstance();
  std::string oldName;
  {
    qxMutexGuard guard(_mutex);
    oldName = _fileName;
  }
  if (qxLogManager::ShouldLog(InfoLevel())) {
    qxLog(InfoLevel(), kSourceFile, __LINE__) << "Closing log file: " << oldName << qxLog::qxLogTerminator();
  }
  // The line above reaches the devices before the file closes.
  manager.WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper::GetNullInstance());
  bool opened = false;
  std::string newName;
  {
    qxMutexGuard guard(_mutex);
    _CloseLogFile(false);
    _date = qxDateTime();
    opened = _CreateLogFile(_date, false);
    newName = _fileName;
  }
  if (opened && qxLogManager::ShouldLog(InfoLevel())) {
    qxLog(InfoLevel(), kSourceFile, __LINE__) << "Successfully opened log file: " << newName
                                              << ", Previous log file: " << oldName << qxLog::qxLogTerminator();
  }
  return opened;
}

bool qxFileLogDevice::_CreateLogFile(const qxDateTime& date, bool lock) {
  qxConditionalMutexGuard guard(_mutex, lock);
  // The day directory's name reads the clock, which may fail.
  try {
    _fileName = GenerateFileName(".log", _maximumSize.IsValid(), _index, date, true, true);
  } catch (const qxException&) {
    std::fprintf(stderr, "Failed to create log file: the clock cannot be read.\n");
    return false;
  }
  // Appends: a name that exists already (a restart within the same second
  // under the same process ID) keeps its lines.
  _file = qxLogFileSystem::OpenForAppend(_fileName);
  if (!_file) {
    std::fprintf(stderr, "Failed to create log file. Filename: %s\n", _fileName.c_str());
    return false;
  }
  _writeFailed = false;
  _rollOverFailed = false;
  return true;
}

void qxFileLogDevice::_CloseLogFile(bool lock) {
  qxConditionalMutexGuard guard(_mutex, lock);
  if (!_file) return;
  _FlushPending();
  std::fclose(_file);
  _file = nullptr;
}

std::string qxFileLogDevice::GenerateFileName(const std::string& suffix, bool showIndex, uint32_t index,
                                              const qxDateTime& date, bool showTime, bool showProcessID) {
  std::string name = GenerateLogDirectoryFilenamePrefix(date);
  name.append(SafePathComponent(qxApplicationData::GetApplicationName()));
  const std::string instance = qxApplicationData::GetApplicationInstanceName();
  if (!instance.empty()) {
    name.push_back('_');
    name.append(SafePathComponent(instance));
  }
  if (showTime) {
    name.push_back('_');
    name.append(date.GetAsString("%H%M%S"));
  }
  if (showProcessID) {
    name.push_back('_');
    qxStringHelper::AppendAsString(name, qxApplicationData::GetProcessID());
  }
  if (showIndex) {
    name.push_back('_');
    qxStringHelper::AppendAsString(name, index);
  }
  name.append(suffix);
  return name;
}

std::string qxFileLogDevice::GenerateFileName(const std::string& suffix, bool showIndex, uint32_t index,
                                              bool showTime, bool showProcessID) {
  return GenerateFileName(suffix, showIndex, index, qxApplicationData::GetStartTime(), showTime, showProcessID);
}

std::string qxFileLogDevice::GenerateLogDirectoryFilenamePrefix(const qxDateTime&) {
  std::string root = qxCmdLineArgs::GetInstance().GetEnvValue(KVX_LOG_DIRECTORY);
  if (root.empty()) root = kDefaultLogDirectory;
  if (!EnsureDirectory(root)) return std::string();
  // The directory of the day on which the name is made.
  std::string day = root;
  day.push_back(kSeparator);
  day.append(qxDateTime().GetAsString("%d%b%Y"));
  if (!EnsureDirectory(day)) return root + kSeparator;
  return day + kSeparator;
}
