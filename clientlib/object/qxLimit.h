// Trading limits: the base qxLimit (product, limit type, key) and the four
// kinds: account position limits, account P&L limits, account order clip
// limits and user order clip limits.
#pragma once

#include <string>

#include "qxCurrencyEnums.h"
#include "qxDecimal.h"
#include "qxGenericProductID.h"
#include "qxLimitEnums.h"
#include "qxMoney.h"
#include "qxNodeID.h"
#include "qxObject.h"
#include "qxObjectExport.h"
#include "qxValueWrapper.h"

// Abstract base of the four limit kinds: it holds the product and limit type, and leaves the kind
// and owner to each subclass, which GetLimitKey combines.
class QX_OBJECT_API qxLimit : public qxDataObject {
 public:
  qxLimit() = default;
  qxLimit(const qxLimit& other) = default;
  qxLimit& operator=(const qxLimit& other) = default;
  ~qxLimit() override;

  // Returned by value; the copy shares the parts vector with the stored ID instead of copying it.
  qxGenericProductID GetProductID() const { return _productID; }
  void SetProductID(const qxGenericProductID& productID) { _productID = productID; }
  const qxLimitTypeEnum& GetLimitType() const { return _limitType; }
  void SetLimitType(const qxLimitTypeEnum& limitType) { _limitType = limitType; }

  // The limit's kind (qxLimitCategoryEnum) and owner.
  virtual qxLimitCategoryEnum GetLimitCategory() const = 0;
  // Each kind returns the number of its own account or user ID; the node name plays no part in the
  // key.
  virtual qxValueWrapper<unsigned int, -1, -2> GetOwnerID() const = 0;
  // "<kind>|<owner ID>|<product ID>": equal for limits that one update would
  // store in the same place.
  virtual std::string GetLimitKey() const;

 private:
  // May be an empty ID, which makes the product part of the key empty.
  qxGenericProductID _productID;
  qxLimitTypeEnum _limitType;
};

// Position limits of one account: the largest long and short position, and how wildcard products
// are aggregated.
class QX_OBJECT_API qxLimitByAccount : public qxLimit {
 public:
  qxLimitByAccount() = default;
  qxLimitByAccount(const qxLimitByAccount& other) = default;
  qxLimitByAccount& operator=(const qxLimitByAccount& other) = default;
  ~qxLimitByAccount() override;
  // A package stores and hands out limits through this copy, so it must create this exact
  // subclass.
  qxDataObject* CopyInstance() const override { return new qxLimitByAccount(*this); }
  qxLimitCategoryEnum GetLimitCategory() const override { return qxLimitCategoryEnum(QX_LIMIT_CATEGORY_BY_ACCOUNT); }
  // The account's number, not its name: two account IDs with the same number but different names
  // give the same key.
  qxValueWrapper<unsigned int, -1, -2> GetOwnerID() const override { return _accountID.GetID(); }

  const qxAccountID& GetAccountID() const { return _accountID; }
  void SetAccountID(const qxAccountID& accountID) { _accountID = accountID; }
  // The getters return copies of the wrapped values; changing a returned value leaves the limit
  // unchanged.
  qxValueWrapper<unsigned int, -1, -2> GetMaxLongPosition() const { return _maxLong; }
  void SetMaxLongPosition(const qxValueWrapper<unsigned int, -1, -2>& value) { _maxLong = value; }
  qxValueWrapper<unsigned int, -1, -2> GetMaxShortPosition() const { return _maxShort; }
  void SetMaxShortPosition(const qxValueWrapper<unsigned int, -1, -2>& value) { _maxShort = value; }
  const qxLimitWildcardAggregationEnum& GetLimitWildcardAggregation() const { return _aggregation; }
  void SetLimitWildcardAggregation(const qxLimitWildcardAggregationEnum& value) { _aggregation = value; }

 private:
  qxAccountID _accountID;
  // These wrappers keep their default value until a setter assigns one.
  qxValueWrapper<unsigned int, -1, -2> _maxLong;
  qxValueWrapper<unsigned int, -1, -2> _maxShort;
  qxLimitWildcardAggregationEnum _aggregation;
};

// Loss limits of one account: daily and total amounts in one currency, a daily percentage, an
// action, and the largest number of spreads and outrights.
class QX_OBJECT_API qxLimitByAccountPAndL : public qxLimit {
 public:
  // User-defined so that the three loss amounts start NULL; see the definition.
  qxLimitByAccountPAndL();
  qxLimitByAccountPAndL(const qxLimitByAccountPAndL& other) = default;
  qxLimitByAccountPAndL& operator=(const qxLimitByAccountPAndL& other) = default;
  ~qxLimitByAccountPAndL() override;
  // The copy keeps the currency and any NULL amounts exactly as they are.
  qxDataObject* CopyInstance() const override { return new qxLimitByAccountPAndL(*this); }
  qxLimitCategoryEnum GetLimitCategory() const override {
    return qxLimitCategoryEnum(QX_LIMIT_CATEGORY_BY_ACCOUNT_P_AND_L);
  }
  qxValueWrapper<unsigned int, -1, -2> GetOwnerID() const override { return _accountID.GetID(); }

  const qxAccountID& GetAccountID() const { return _accountID; }
  void SetAccountID(const qxAccountID& accountID) { _accountID = accountID; }
  const qxLimitActionEnum& GetAction() const { return _action; }
  void SetAction(const qxLimitActionEnum& action) { _action = action; }
  // The amounts in the limit's one currency.
  qxMoney GetMaxLossTotalDayPAndL() const;
  // Only the amount is stored; the currency comes from SetCurrency, in any order before the getter
  // is read.
  void SetMaxLossTotalDayPAndL(const qxDecimal& amount) { _maxLossDay = amount; }
  qxMoney GetMaxLossTotalPAndL() const;
  void SetMaxLossTotalPAndL(const qxDecimal& amount) { _maxLossTotal = amount; }
  const qxCurrencyEnum& GetCurrency() const { return _currency; }
  void SetCurrency(const qxCurrencyEnum& currency) { _currency = currency; }
  // A plain decimal with no currency; it starts NULL like the two amounts.
  const qxDecimal& GetMaxLossTotalDayPercent() const { return _maxLossDayPercent; }
  void SetMaxLossTotalDayPercent(const qxDecimal& percent) { _maxLossDayPercent = percent; }
  qxValueWrapper<unsigned int, -1, -2> GetMaxSpreads() const { return _maxSpreads; }
  void SetMaxSpreads(const qxValueWrapper<unsigned int, -1, -2>& value) { _maxSpreads = value; }
  qxValueWrapper<unsigned int, -1, -2> GetMaxOutrights() const { return _maxOutrights; }
  void SetMaxOutrights(const qxValueWrapper<unsigned int, -1, -2>& value) { _maxOutrights = value; }

 private:
  qxAccountID _accountID;
  qxLimitActionEnum _action;
  // All three decimals are set NULL by the constructor and not by their own defaults.
  qxDecimal _maxLossDay;
  qxDecimal _maxLossTotal;
  qxDecimal _maxLossDayPercent;
  // Shared by both money amounts; nothing stores a currency per amount.
  qxCurrencyEnum _currency;
  qxValueWrapper<unsigned int, -1, -2> _maxSpreads;
  qxValueWrapper<unsigned int, -1, -2> _maxOutrights;
};

// Order clip limit of one account; it has the same owner rule as the position limit.
class QX_OBJECT_API qxLimitByAccountClip : public qxLimit {
 public:
  qxLimitByAccountClip() = default;
  qxLimitByAccountClip(const qxLimitByAccountClip& other) = default;
  qxLimitByAccountClip& operator=(const qxLimitByAccountClip& other) = default;
  ~qxLimitByAccountClip() override;
  qxDataObject* CopyInstance() const override { return new qxLimitByAccountClip(*this); }
  qxLimitCategoryEnum GetLimitCategory() const override {
    return qxLimitCategoryEnum(QX_LIMIT_CATEGORY_BY_ACCOUNT_CLIP);
  }
  // Same account number as the other account kinds, so their keys differ only in the category
  // part.
  qxValueWrapper<unsigned int, -1, -2> GetOwnerID() const override { return _accountID.GetID(); }

  const qxAccountID& GetAccountID() const { return _accountID; }
  void SetAccountID(const qxAccountID& accountID) { _accountID = accountID; }
  qxValueWrapper<unsigned int, -1, -2> GetOrderClipLimit() const { return _orderClip; }
  void SetOrderClipLimit(const qxValueWrapper<unsigned int, -1, -2>& value) { _orderClip = value; }

 private:
  qxAccountID _accountID;
  qxValueWrapper<unsigned int, -1, -2> _orderClip;
};

// Order clip limit of one user; the owner is the user's number instead of an account's.
class QX_OBJECT_API qxLimitByUser : public qxLimit {
 public:
  qxLimitByUser() = default;
  qxLimitByUser(const qxLimitByUser& other) = default;
  qxLimitByUser& operator=(const qxLimitByUser& other) = default;
  ~qxLimitByUser() override;
  qxDataObject* CopyInstance() const override { return new qxLimitByUser(*this); }
  qxLimitCategoryEnum GetLimitCategory() const override { return qxLimitCategoryEnum(QX_LIMIT_CATEGORY_BY_USER); }
  // A user and an account with the same number can both own limits, because the key's category
  // part keeps them apart.
  qxValueWrapper<unsigned int, -1, -2> GetOwnerID() const override { return _userID.GetID(); }

  const qxUserID& GetUserID() const { return _userID; }
  void SetUserID(const qxUserID& userID) { _userID = userID; }
  qxValueWrapper<unsigned int, -1, -2> GetOrderClipLimit() const { return _orderClip; }
  void SetOrderClipLimit(const qxValueWrapper<unsigned int, -1, -2>& value) { _orderClip = value; }

 private:
  qxUserID _userID;
  // Same kind of wrapper as the account clip limit, but owned through a user ID.
  qxValueWrapper<unsigned int, -1, -2> _orderClip;
};
