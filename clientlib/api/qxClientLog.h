// Log statements of the client libraries and the cache template: each entry
// is built only when its level passes the log manager's test, from the source
// file "qxDataObjectCache" unless another is named. The stand-in's own
// entries are Debug, but for the reasons the API cannot be created, so a
// program's standard output carries little of them at the default level.
#pragma once

#include <cstdint>
#include <string>

#include "qxBaseEnums.h"
#include "qxErrorEnum.h"
#include "qxLog.h"

namespace qxClientLog {

inline void _Write(qxEnumValue level, const std::string& text, const char* sourceFile = "qxDataObjectCache",
                   uint32_t line = __LINE__) {
  const qxLogLevelEnum logLevel(level);
  if (!qxLogManager::ShouldLog(logLevel)) return;
  qxLog(logLevel, sourceFile, line) << text << qxLog::qxLogTerminator();
}
inline void Debug(const std::string& text) { _Write(QX_LOG_LEVEL_DBG, text); }
inline void Info(const std::string& text) { _Write(QX_LOG_LEVEL_INF, text); }
inline void Error(const std::string& text) { _Write(QX_LOG_LEVEL_ERR, text); }
// The text followed by the error in the log's own form of an error code.
inline void Error(const std::string& text, const qxErrorEnum& error) {
  const qxLogLevelEnum logLevel(QX_LOG_LEVEL_ERR);
  if (!qxLogManager::ShouldLog(logLevel)) return;
  qxLog(logLevel, "qxDataObjectCache", __LINE__) << text << error << qxLog::qxLogTerminator();
}

}  // namespace qxClientLog
