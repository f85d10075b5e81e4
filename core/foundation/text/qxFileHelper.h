// qxFileHelper: file type suffixes, the last line of an open file, file size
// and modification time, and creating and testing directories (narrow names,
// and wide names, which are converted to UTF-8). Static members only.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "qxCoreExport.h"
#include "qxDateTime.h"
#include "qxErrorEnum.h"

// The directory separator of file names on this platform.
inline constexpr char QX_DIRECTORY_SEPARATOR[] = "/";

class QX_CORE_API qxFileHelper {
 public:
  // Splits at the last '.' that comes after the last directory separator:
  // "report.tar.gz" gives "report.tar" and ".gz". Without such a point the
  // name is the whole file name and the suffix is left as it was.
  static void RemoveFileTypeSuffix(const std::string& fileName, std::string& nameWithoutSuffix,
                                   std::string& suffix);

  // Reads at most maxBytes from the end of the stream and sets line to the
  // last line without its line end. Returns 0; QX_ERR_INVALID_PARAMETER for a
  // null stream or a maximum of 0; QX_ERR_INSUFFICIENT_MEMORY,
  // QX_ERR_FILE_SEEK_ERR, or QX_ERR_FILE_READ_ERR when nothing could be read.
  // On failure (and for a file holding one line feed) line is unchanged.
  [[nodiscard]] static qxErrorEnum GetLastLineOfFile(FILE* stream, const uint32_t maxBytes, std::string& line);

  // 0 when the status cannot be read.
  static uint64_t GetFileSize(const std::string& path);
  // The last modification in whole seconds; NULL when the status cannot be read.
  static qxDateTime GetModificationTime(const std::string& path);

  // Creates one directory level (its parent must exist). On failure, also
  // when it already exists, prints the path and the error number to standard
  // output and returns false.
  static bool CreateDirectoryA(const std::string& path);
  static bool CreateDirectoryA(const std::wstring& path);

  static bool DoesDirectoryExist(const std::string& path);
  static bool DoesDirectoryExist(const std::wstring& path);

 private:
  qxFileHelper() = default;
  ~qxFileHelper() = default;
  qxFileHelper(const qxFileHelper&) = default;
  qxFileHelper& operator=(const qxFileHelper&) = default;
};
