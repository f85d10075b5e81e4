// The order classes' members that client programs compile in: an order
// transaction's temporary exchange order data, the originating user ID an
// order keeps for its next transaction, and exchange user/account mappings.
#pragma once

#include <string>

#include "qxObject.h"
#include "qxObjectExport.h"
#include "qxValueWrapper.h"

class QX_OBJECT_API qxOrderTransaction : public qxDataObject {
 public:
  qxOrderTransaction() = default;
  qxOrderTransaction(const qxOrderTransaction& other) = default;
  qxOrderTransaction& operator=(const qxOrderTransaction& other) = default;
  ~qxOrderTransaction() override;
  qxDataObject* CopyInstance() const override { return new qxOrderTransaction(*this); }

  // Data of the exchange's own order that travels with the transaction.
  const std::string& GetTemporaryExchangeOrderData() const { return _temporaryExchangeOrderData; }
  void SetTemporaryExchangeOrderData(const std::string& data) { _temporaryExchangeOrderData = data; }

 private:
  std::string _temporaryExchangeOrderData;
};

class QX_OBJECT_API qxOrder : public qxDataObject {
 public:
  qxOrder() = default;
  qxOrder(const qxOrder& other) = default;
  qxOrder& operator=(const qxOrder& other) = default;
  ~qxOrder() override;
  qxDataObject* CopyInstance() const override { return new qxOrder(*this); }

  qxValueWrapper<unsigned int, -1, -2> _GetTemporaryOriginatingUserIDForTransaction() const {
    return _temporaryOriginatingUserID;
  }
  void _SetTemporaryOriginatingUserIDForTransaction(const qxValueWrapper<unsigned int, -1, -2>& userID) {
    _temporaryOriginatingUserID = userID;
  }

 private:
  qxValueWrapper<unsigned int, -1, -2> _temporaryOriginatingUserID;
};

// Which exchange user and account a user of the trading system trades as.
class QX_OBJECT_API qxExchangeUserAccountMapping {
 public:
  qxExchangeUserAccountMapping() = default;
  qxExchangeUserAccountMapping(const qxExchangeUserAccountMapping& other) = default;
  // Member by member.
  qxExchangeUserAccountMapping& operator=(const qxExchangeUserAccountMapping& other) = default;
  virtual ~qxExchangeUserAccountMapping();

  std::string exchange;
  std::string exchangeUser;
  std::string exchangeAccount;
  qxValueWrapper<unsigned int, -1, -2> userID;
  qxValueWrapper<unsigned int, -1, -2> accountID;
};
