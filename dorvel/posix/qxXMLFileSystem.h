// qxXMLFileSystem: the file calls of the XML documents (reading a whole file,
// writing a whole file). File names are UTF-8 text, handed to the system as
// they are. One seam, so tests can make a write fail.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

#include "qxDorvelExport.h"

class QX_DORVEL_API qxXMLFileSystem {
 public:
  using WriteCall = ssize_t (*)(int descriptor, const void* buffer, size_t count);

  qxXMLFileSystem() = delete;

  // Replaces content with the file's bytes. False when the file cannot be
  // opened (opened is false then) or a read fails (opened is true).
  static bool ReadWholeFile(const std::string& path, std::string& content, bool& opened);
  // Replaces the file with the bytes: they go to a new file in the same
  // folder, which is closed and then renamed over the file, so that a save
  // that fails part-way leaves the file as it was and no new file behind. A
  // symbolic link stays and the file it finally names is replaced. An
  // existing file keeps its permission bits and stays refused when it cannot
  // be written; a new file gets 0666 less the umask. A file that is not a
  // regular file (a device, say) is written in place. False with the
  // system's reason in error when a step fails.
  static bool WriteWholeFile(const std::string& path, const char* data, size_t size, std::string& error);

  // Test seam: replaces the write call; null restores the system's. Returns
  // the call in force before.
  static WriteCall SetWriteCall(WriteCall call);
};
