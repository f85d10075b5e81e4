/*
 * Builds a limit's key from its kind, owner and product, and pairs a P&L limit's stored amounts
 * with its currency on each read.
 */
#include "qxLimit.h"

qxAccountID::~qxAccountID() = default;
qxUserID::~qxUserID() = default;

qxLimit::~qxLimit() = default;

std::string qxLimit::GetLimitKey() const {
  // The category comes first, so an account limit and a user limit whose owners have the same
  // number still get different keys.
  return GetLimitCategory().GetShortDescription() + "|" + GetOwnerID().GetAsLogString() + "|" +
         _productID.GetAsString();
}

qxLimitByAccount::~qxLimitByAccount() = default;

// The amounts start NULL: a P&L limit states only the losses it limits.
qxLimitByAccountPAndL::qxLimitByAccountPAndL() {
  // Each of the three amounts starts NULL until a setter assigns it; copies keep that state.
  _maxLossDay.SetNull();
  _maxLossTotal.SetNull();
  _maxLossDayPercent.SetNull();
}

qxLimitByAccountPAndL::~qxLimitByAccountPAndL() = default;

// Built anew on each call, so it uses the currency set at the time of the call.
qxMoney qxLimitByAccountPAndL::GetMaxLossTotalDayPAndL() const { return qxMoney(_maxLossDay, _currency); }

qxMoney qxLimitByAccountPAndL::GetMaxLossTotalPAndL() const { return qxMoney(_maxLossTotal, _currency); }

qxLimitByAccountClip::~qxLimitByAccountClip() = default;
qxLimitByUser::~qxLimitByUser() = default;
