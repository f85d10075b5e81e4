// The limit interface: snapshots of the limits that apply to an account or a
// user, and updates that store all limits of one account or user at once.
#pragma once

#include <memory>
#include <vector>

#include "qxAPI.h"
#include "qxAPIExport.h"
#include "qxErrorEnum.h"
#include "qxLimit.h"
#include "qxNodeID.h"

class QX_CLIENT_API qxClientLimitInterface : public qxInterface {
 public:
  static qxClientLimitInterface& GetInstance();

  // Fill limits (cleared first) with the node's own limits of the kind and
  // the inheritable ones of its ancestors (whose owner ID differs), each ID
  // with its node's name. The library owns the limits until the next
  // snapshot call, Logout or Destroy. Needs the kind's snapshot function and
  // the node in the user's scope; otherwise a security error and no limits
  // (QX_ERR_DB_GENERAL_ERROR when the store, the user's scope among it,
  // cannot be read).
  qxErrorEnum GetLimitByAccountSnapshot(const qxAccountID& accountID, std::vector<qxLimitByAccount*>& limits);
  qxErrorEnum GetLimitByAccountPAndLSnapshot(const qxAccountID& accountID,
                                             std::vector<qxLimitByAccountPAndL*>& limits);
  qxErrorEnum GetLimitByAccountClipSnapshot(const qxAccountID& accountID, std::vector<qxLimitByAccountClip*>& limits);
  qxErrorEnum GetLimitByUserSnapshot(const qxUserID& userID, std::vector<qxLimitByUser*>& limits);

  // Store all limits of one account or user in one transaction: a limit
  // with the key of a stored one replaces it, others are added, stored ones
  // not named stay. The caller keeps owning the limits. When any limit is
  // invalid (null, no product, a limit type that is not SIMPLE, INHERITABLE
  // or GROUP, another owner, a P&L amount without a currency) nothing is
  // stored, QX_ERR_UPDATE_REJECTED is returned and rejected (cleared first)
  // receives the caller's pointers of the invalid limits.
  qxErrorEnum SetAccountLimits(const qxAccountID& accountID, std::vector<qxLimitByAccount*> limits,
                               std::vector<qxLimitByAccount*>* rejected);
  qxErrorEnum SetAccountPAndLLimits(const qxAccountID& accountID, std::vector<qxLimitByAccountPAndL*> limits,
                                    std::vector<qxLimitByAccountPAndL*>* rejected);
  qxErrorEnum SetAccountClipLimits(const qxAccountID& accountID, std::vector<qxLimitByAccountClip*> limits);
  qxErrorEnum SetUserLimits(const qxUserID& userID, std::vector<qxLimitByUser*> limits);

  // Frees the limits of the last snapshot (Logout and Destroy call it).
  void _ReleaseSnapshot();

 private:
  qxClientLimitInterface() = default;
  template <typename Limit>
  qxErrorEnum _Snapshot(uint32_t kind, uint32_t function, bool user, uint32_t id, std::vector<Limit*>& limits);
  template <typename Limit>
  qxErrorEnum _Update(uint32_t kind, uint32_t function, bool user, uint32_t id, const std::vector<Limit*>& limits,
                      std::vector<Limit*>* rejected);

  std::vector<std::unique_ptr<qxLimit>> _snapshot;
};
