// qxTolvaneJobSpec: the data object (category "TJOB") of one Tolvane job: the
// algorithm specification it runs, its parameter values as a user string,
// its per-product limits, accounts, transaction limits, preferred exchange
// user and two flags.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qxDorvelExport.h"
#include "qxErrorEnum.h"
#include "qxTolvaneLimit.h"
#include "qxValueWrapper.h"
#include "qxXMLDataObject.h"

class QX_DORVEL_API qxTolvaneJobSpec : public qxXMLDataObject {
 public:
  using AccountID = qxValueWrapper<unsigned int, -1, -2>;
  using LimitList = std::vector<qxTolvaneLimit*>;  // owned by the job

  qxTolvaneJobSpec();
  qxTolvaneJobSpec(const qxTolvaneJobSpec& other);
  ~qxTolvaneJobSpec() override;

  // Writes the document; the user string's 0x01 bytes become "^^|^^".
  [[nodiscard]] qxErrorEnum ConvertToXML(std::string& xml, const std::string& logPrefix) override;
  // Reads the document in the writer's order; limits are added to those held.
  [[nodiscard]] qxErrorEnum ConvertFromXML(const std::string& xml, const std::string& logPrefix) override;
  CategoryID GetDataCategoryTypeID() const override;
  qxXMLDataObject* CreateInstance() const override;
  qxTolvaneJobSpec* CopyInstance() const override;

  const std::string& GetAlgorithmSpecName() const { return _algorithmSpecName; }
  void SetAlgorithmSpecName(const std::string& name) { _algorithmSpecName = name; }
  // A user string: name "=" value and the byte 0x01 after each pair.
  const std::string& GetParameters() const { return _parameters; }
  void SetParameters(const std::string& parameters) { _parameters = parameters; }

  const LimitList& GetLimits() const { return _limits; }
  // Replaces the limits with copies of the given ones (null entries are
  // skipped); the given limits stay the caller's. The list given may be
  // this job's own.
  void SetLimits(const LimitList& limits);
  bool AddLimit(const qxTolvaneLimit& limit);
  void ClearLimits();

  const AccountID& GetAccountID() const { return _accountID; }
  void SetAccountID(const AccountID& accountID) { _accountID = accountID; }
  const AccountID& GetBackTestingAccountID() const { return _backTestingAccountID; }
  void SetBackTestingAccountID(const AccountID& accountID) { _backTestingAccountID = accountID; }
  const uint32_t& GetMaxTransactions() const { return _maxTransactions; }
  void SetMaxTransactions(const uint32_t& maxTransactions) { _maxTransactions = maxTransactions; }
  const uint32_t& GetMaxTransactionsPerSecond() const { return _maxTransactionsPerSecond; }
  void SetMaxTransactionsPerSecond(const uint32_t& maxTransactionsPerSecond) {
    _maxTransactionsPerSecond = maxTransactionsPerSecond;
  }
  const std::string& GetPreferredExchangeUser() const { return _preferredExchangeUser; }
  void SetPreferredExchangeUser(const std::string& user) { _preferredExchangeUser = user; }
  bool GetAntiCrossPullOrders() const { return _antiCrossPullOrders; }
  void SetAntiCrossPullOrders(bool antiCrossPullOrders) { _antiCrossPullOrders = antiCrossPullOrders; }
  bool GetDisablePreLimitCheck() const { return _disablePreLimitCheck; }
  void SetDisablePreLimitCheck(bool disablePreLimitCheck) { _disablePreLimitCheck = disablePreLimitCheck; }

 protected:
  static bool _registered;

 private:
  qxTolvaneJobSpec& operator=(const qxTolvaneJobSpec&) = delete;

  std::string _algorithmSpecName;
  std::string _parameters;
  LimitList _limits;
  AccountID _accountID;
  AccountID _backTestingAccountID;
  uint32_t _maxTransactions;
  uint32_t _maxTransactionsPerSecond;
  std::string _preferredExchangeUser;
  bool _antiCrossPullOrders;
  bool _disablePreLimitCheck;
};
