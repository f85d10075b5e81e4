/*
 * Implements the static file helpers. Status queries and directory creation go through
 * qxPosixFileSystem, and each wide-name overload first converts the name to UTF-8 with qxWideName
 * and then takes the narrow path. GetLastLineOfFile works on the caller's open stream: it moves
 * the stream's position to the end and back by at most maxBytes, reads that tail into a heap
 * buffer and scans it backwards for the start of the last line.
 */
#include "qxFileHelper.h"

#include <cerrno>
#include <memory>
#include <new>
#include <utility>

#include "qxPosixFileSystem.h"
#include "qxWideName.h"

void qxFileHelper::RemoveFileTypeSuffix(const std::string& fileName, std::string& nameWithoutSuffix,
                                        std::string& suffix) {
  // Searching for either character at once finds a point only if it follows the last separator:
  // for "dir.d/readme" the last match is '/', so there is no suffix.
  const size_t last = fileName.find_last_of(std::string(QX_DIRECTORY_SEPARATOR) + ".");
  if (last == std::string::npos || fileName[last] != '.') {
    nameWithoutSuffix = fileName;
    return;
  }
  // Both parts are taken before either is stored: an output may be the file name.
  std::string name = fileName.substr(0, last);
  std::string type = fileName.substr(last);
  suffix = std::move(type);
  nameWithoutSuffix = std::move(name);
}

qxErrorEnum qxFileHelper::GetLastLineOfFile(FILE* stream, const uint32_t maxBytes, std::string& line) {
  if (stream == nullptr || maxBytes == 0) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  if (std::fseek(stream, 0, SEEK_END) != 0) return qxErrorEnum(QX_ERR_FILE_SEEK_ERR);
  const long length = std::ftell(stream);
  if (length < 0) return qxErrorEnum(QX_ERR_FILE_SEEK_ERR);
  // A 10-byte file with maxBytes 4096 gives toRead 10, the whole file.
  const uint64_t toRead = static_cast<uint64_t>(length) < maxBytes ? static_cast<uint64_t>(length) : maxBytes;
  if (std::fseek(stream, -static_cast<long>(toRead), SEEK_END) != 0) return qxErrorEnum(QX_ERR_FILE_SEEK_ERR);

  // No more room than the file can fill; at least one byte so an empty file
  // reaches the read and reports it.
  const size_t capacity = toRead > 0 ? static_cast<size_t>(toRead) : 1u;
  std::unique_ptr<char[]> buffer(new (std::nothrow) char[capacity]);
  if (!buffer) return qxErrorEnum(QX_ERR_INSUFFICIENT_MEMORY);
  const size_t count = std::fread(buffer.get(), 1, capacity, stream);
  if (count == 0) return qxErrorEnum(QX_ERR_FILE_READ_ERR);

  // A final line feed ends the last line rather than starting an empty one, so it is stepped over
  // before the backward scan.
  size_t j = count - 1;
  if (buffer[j] == '\n') {
    if (count == 1) return qxErrorEnum();
    --j;
  }
  while (j > 0 && buffer[j - 1] != '\n') --j;
  line.assign(buffer.get() + j, count - j);
  const size_t size = line.size();
  // A "\r\n" ending is removed whole; a lone '\r' at the end is kept.
  if (size >= 2 && line[size - 2] == '\r' && line[size - 1] == '\n') {
    line.resize(size - 2);
  } else if (size >= 1 && line[size - 1] == '\n') {
    line.resize(size - 1);
  }
  return qxErrorEnum();
}

uint64_t qxFileHelper::GetFileSize(const std::string& path) {
  qxPosixFileSystem::Status status;
  // A status that cannot be read and an empty file both give 0.
  return qxPosixFileSystem::GetStatus(path, status) ? status.size : 0;
}

qxDateTime qxFileHelper::GetModificationTime(const std::string& path) {
  qxPosixFileSystem::Status status;
  if (!qxPosixFileSystem::GetStatus(path, status)) return qxDateTime(qxNullInit);
  return qxDateTime(status.modificationSeconds);
}

bool qxFileHelper::CreateDirectoryA(const std::string& path) {
  int error = 0;
  if (qxPosixFileSystem::MakeDirectory(path, error)) return true;
  std::printf("Failed to create directory %s, errno: %d\n", path.c_str(), error);
  return false;
}

bool qxFileHelper::CreateDirectoryA(const std::wstring& path) {
  std::string utf8;
  // The error number printed when the wide name cannot be converted.
  int error = EILSEQ;
  if (qxWideName::ToUtf8(path, utf8) && qxPosixFileSystem::MakeDirectory(utf8, error)) return true;
  std::printf("Failed to create directory %s, errno: %d\n", utf8.c_str(), error);
  return false;
}

bool qxFileHelper::DoesDirectoryExist(const std::string& path) {
  qxPosixFileSystem::Status status;
  return qxPosixFileSystem::GetStatus(path, status) && status.isDirectory;
}

bool qxFileHelper::DoesDirectoryExist(const std::wstring& path) {
  std::string utf8;
  return qxWideName::ToUtf8(path, utf8) && DoesDirectoryExist(utf8);
}
