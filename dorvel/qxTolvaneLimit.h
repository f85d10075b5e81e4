// One per-product limit of a Tolvane algorithm or job: position, order count
// and clip limits for a product ID, three flags and an account, with the
// element form it takes in its owner's document and a one-line log text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qxDorvelExport.h"
#include "qxErrorEnum.h"
#include "qxValueWrapper.h"

class qxXMLElement;

class QX_DORVEL_API qxTolvaneLimit {
 public:
  using AccountID = qxValueWrapper<unsigned int, -1, -2>;

  qxTolvaneLimit();
  // Note the order: max short before max long. The text between the clip
  // limit and the account is accepted for existing callers and not used.
  qxTolvaneLimit(const std::string& productID, uint32_t maxShort, uint32_t maxLong, uint32_t maxBuys,
                 uint32_t maxSells, uint32_t clipLimit, const std::string& unused, const AccountID& accountID);
  qxTolvaneLimit(const qxTolvaneLimit& other) = default;
  qxTolvaneLimit& operator=(const qxTolvaneLimit& other) = default;
  virtual ~qxTolvaneLimit() = default;

  // A new copy; the caller deletes it.
  qxTolvaneLimit* CopyInstance() const { return new qxTolvaneLimit(*this); }

  const std::string& GetProductID() const { return _productID; }
  void SetProductID(const std::string& productID) { _productID = productID; }
  uint32_t GetMaxLong() const { return _maxLong; }
  void SetMaxLong(uint32_t maxLong) { _maxLong = maxLong; }
  uint32_t GetMaxShort() const { return _maxShort; }
  void SetMaxShort(uint32_t maxShort) { _maxShort = maxShort; }
  uint32_t GetMaxBuys() const { return _maxBuys; }
  void SetMaxBuys(uint32_t maxBuys) { _maxBuys = maxBuys; }
  uint32_t GetMaxSells() const { return _maxSells; }
  void SetMaxSells(uint32_t maxSells) { _maxSells = maxSells; }
  uint32_t GetClipLimit() const { return _clipLimit; }
  void SetClipLimit(uint32_t clipLimit) { _clipLimit = clipLimit; }
  bool GetIsPartOfStrategy() const { return _isPartOfStrategy; }
  void SetIsPartOfStrategy(bool isPartOfStrategy) { _isPartOfStrategy = isPartOfStrategy; }
  bool GetAllowNetting() const { return _allowNetting; }
  void SetAllowNetting(bool allowNetting) { _allowNetting = allowNetting; }
  bool GetMarginRiskStrategy() const { return _marginRiskStrategy; }
  void SetMarginRiskStrategy(bool marginRiskStrategy) { _marginRiskStrategy = marginRiskStrategy; }
  const AccountID& GetAccountID() const { return _accountID; }
  void SetAccountID(const AccountID& accountID) { _accountID = accountID; }

  // The limit that applies to the algorithm's context: product ID "[CONTEXT]".
  bool IsContextLimit() const;
  void SetContextLimit();

  // Writes the children into the "Limit" element. Returns 0, or
  // QX_ERR_MSG_INVALID_FIELD when element is invalid.
  [[nodiscard]] qxErrorEnum ConvertToXML(qxXMLElement& element) const;
  // Reads the children in the writer's order. Returns 0, or the code of a
  // missing or unreadable "ProductID", "MaxShort" or "MaxLong".
  [[nodiscard]] qxErrorEnum ConvertFromXML(qxXMLElement& element);

  // "Product : P , MaxShort : 5 , ..." for log entries.
  std::string GetAsString() const;

  // The lists of limits the algorithm and job specifications own.
  using List = std::vector<qxTolvaneLimit*>;
  // Deletes the limits and empties the list.
  static void ClearList(List& limits);
  // Replaces the limits of `to` (deleted) with a copy of each limit of
  // `from`; null entries are skipped. `from` may be `to` itself.
  static void CopyList(const List& from, List& to);
  // Adds a "Limit" element to `list` for each limit, stopping after the first
  // that fails. Returns 0, or that failure.
  [[nodiscard]] static qxErrorEnum ConvertListToXML(const List& limits, qxXMLElement& list);
  // Appends the limits of the "Limit" elements of `list`, in order, until one
  // does not read (not kept). Returns 0, or that one's code.
  [[nodiscard]] static qxErrorEnum ConvertListFromXML(qxXMLElement& list, List& limits);

 private:
  std::string _productID;
  uint32_t _maxLong;
  uint32_t _maxShort;
  uint32_t _maxBuys;
  uint32_t _maxSells;
  uint32_t _clipLimit;
  bool _isPartOfStrategy;
  bool _allowNetting;
  bool _marginRiskStrategy;
  AccountID _accountID;
};
