// qxTolvaneUserLimit: the Tolvane limits of one user (maximum transactions,
// transactions per second and concurrent jobs), read from and written to its
// own "TolvaneUserLimit" document. Not a registered data object.
#pragma once

#include <string>

#include "qxDorvelExport.h"
#include "qxErrorEnum.h"
#include "qxValueWrapper.h"

class QX_DORVEL_API qxTolvaneUserLimit {
 public:
  using Limit = qxValueWrapper<unsigned int, -1, -2>;

  qxTolvaneUserLimit() = default;
  qxTolvaneUserLimit(const qxTolvaneUserLimit& other) = default;
  qxTolvaneUserLimit& operator=(const qxTolvaneUserLimit& other) = default;
  virtual ~qxTolvaneUserLimit() = default;

  // A new copy; the caller deletes it.
  qxTolvaneUserLimit* CopyInstance() const { return new qxTolvaneUserLimit(*this); }

  const Limit& GetMaxTransactions() const { return _maxTransactions; }
  void SetMaxTransactions(const Limit& value) { _maxTransactions = value; }
  const Limit& GetMaxTransactionsPerSecond() const { return _maxTransactionsPerSecond; }
  void SetMaxTransactionsPerSecond(const Limit& value) { _maxTransactionsPerSecond = value; }
  const Limit& GetMaxConcurrentJobs() const { return _maxConcurrentJobs; }
  void SetMaxConcurrentJobs(const Limit& value) { _maxConcurrentJobs = value; }

  // NULL values are written 4294967295. Returns SaveToString's code.
  [[nodiscard]] qxErrorEnum ConvertToXML(std::string& xml, const std::string& logPrefix) const;
  // Returns 0, or QX_ERR_INVALID_PARAMETER (one Error entry, nothing read)
  // when xml is not a document. A missing element leaves its field; a text
  // that is not a number sets NULL.
  [[nodiscard]] qxErrorEnum ConvertFromXML(const std::string& xml, const std::string& logPrefix);

 private:
  Limit _maxTransactions;
  Limit _maxTransactionsPerSecond;
  Limit _maxConcurrentJobs;
};
