// Log statements of the client libraries and the cache template: each entry
// is built only when its level passes the log manager's test, from the source
// file "qxDataObjectCache". The stand-in's own entries are Debug only, so a
// program's standard output carries nothing of them at the default level.
#pragma once

#include <string>

#include "qxBaseEnums.h"
#include "qxLog.h"

namespace qxClientLog {

inline void _Write(qxEnumValue level, const std::string& text) {
  const qxLogLevelEnum logLevel(level);
  if (!qxLogManager::ShouldLog(logLevel)) return;
  qxLog(logLevel, "qxDataObjectCache", __LINE__) << text << qxLog::qxLogTerminator();
}
inline void Debug(const std::string& text) { _Write(QX_LOG_LEVEL_DBG, text); }
inline void Info(const std::string& text) { _Write(QX_LOG_LEVEL_INF, text); }
inline void Error(const std::string& text) { _Write(QX_LOG_LEVEL_ERR, text); }

}  // namespace qxClientLog
