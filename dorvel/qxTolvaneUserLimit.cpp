/*
 * Writes one user's three limits as children of a TolvaneUserLimit root and reads them back. Only
 * text that fails to load as a document counts as a read error.
 */
#include "qxTolvaneUserLimit.h"

#include "qxLog.h"
#include "qxXMLDocument.h"
#include "qxXMLElement.h"

namespace {

const char* const SOURCE = "qxTolvaneUserLimit";

}  // namespace

// The codes of CreateDocument and of each AddChildValue are discarded, so only SaveToString
// decides the result.
qxErrorEnum qxTolvaneUserLimit::ConvertToXML(std::string& xml, const std::string& /*logPrefix*/) const {
  qxXMLDocument document;
  (void)document.CreateDocument("TolvaneUserLimit");
  qxXMLElement root = document.GetRootElement();
  (void)root.AddChildValue("maxTransactions", _maxTransactions);
  (void)root.AddChildValue("maxTransactionsPS", _maxTransactionsPerSecond);
  (void)root.AddChildValue("maxConcurrentJobs", _maxConcurrentJobs);
  return document.SaveToString(xml);
}

qxErrorEnum qxTolvaneUserLimit::ConvertFromXML(const std::string& xml, const std::string& logPrefix) {
  qxXMLDocument document;
  if (!document.LoadFromString(xml).IsOK()) {
    // Checks the level first so the message is built only when it will be logged.
    if (qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR))) {
      qxLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR), SOURCE, __LINE__)
          << logPrefix
          << "Failed to convert XML data to tolvane user limit. Unable to create XML document from XML string"
          << qxLog::qxLogTerminator();
    }
    return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  }
  qxXMLElement root = document.GetRootElement();
  (void)root.GetChildValue("maxTransactions", _maxTransactions);
  (void)root.GetChildValue("maxTransactionsPS", _maxTransactionsPerSecond);
  (void)root.GetChildValue("maxConcurrentJobs", _maxConcurrentJobs);
  return qxErrorEnum();
}
