// The limit export: the limits of one account or user, or of every active
// one, as CSV lines on standard output in the layout the import reads.
#include <iostream>
#include <string>
#include <vector>

#include "qxClientLimitInterface.h"
#include "qxCmdLineArgs.h"
#include "qxLimit.h"
#include "qxPelmoraApplication.h"
#include "qxPelmoraText.h"
#include "qxPelmoraWords.h"
#include "qxSecurityInterface.h"
#include "qxStringHelper.h"
#include "qxTreeNodeDefinition.h"

using namespace qxPelmoraWords;

namespace {

using qxUIntWrapper = qxValueWrapper<unsigned int, -1, -2>;

bool IsDefined(const std::string& word) { return qxCmdLineArgs::GetInstance().IsArgDefined(word); }

// An ID: "NULL", "NO_CHANGE" or the number.
std::string IDText(const qxUIntWrapper& id) {
  if (id.IsNull()) return "NULL";
  if (id.IsNoChange()) return "NO_CHANGE";
  return qxStringHelper::GetAsString(static_cast<uint32_t>(id.GetValue()));
}

// A position, count or clip limit: empty for NULL and NO_CHANGE.
std::string VolumeText(const qxUIntWrapper& value) {
  if (!value.IsValid()) return std::string();
  return qxStringHelper::GetAsString(static_cast<uint32_t>(value.GetValue()));
}

// Tokens with "useCodes", descriptions without.
std::string EnumText(const qxEnum& value, bool useCodes) {
  return useCodes ? value.GetShortDescription() : value.GetLongDescription();
}

// Names and product IDs come from the trading system as they were entered;
// a control character in one must not start a new line (a forged row).
std::string ProductText(const qxLimit& limit) {
  return qxPelmoraText::GetAsExportField(limit.GetProductID().GetAsString());
}
std::string NameText(const std::string& name) { return qxPelmoraText::GetAsExportField(name); }

std::string LineOf(const qxLimitByAccount& limit, bool useCodes) {
  const qxAccountID& id = limit.GetAccountID();
  return IDText(id.GetID()) + "," + NameText(id.GetAccountNodeName()) + "," + ProductText(limit) + "," +
         VolumeText(limit.GetMaxLongPosition()) + "," + VolumeText(limit.GetMaxShortPosition()) + "," +
         EnumText(limit.GetLimitType(), useCodes) + "," + EnumText(limit.GetLimitWildcardAggregation(), useCodes);
}

std::string LineOf(const qxLimitByAccountPAndL& limit, bool useCodes) {
  const qxAccountID& id = limit.GetAccountID();
  return IDText(id.GetID()) + "," + NameText(id.GetAccountNodeName()) + "," + ProductText(limit) + "," +
         EnumText(limit.GetAction(), useCodes) + "," + limit.GetMaxLossTotalDayPAndL().GetAsString('.') + "," +
         limit.GetMaxLossTotalDayPercent().GetAsString('.') + "," + limit.GetMaxLossTotalPAndL().GetAsString('.') +
         "," + VolumeText(limit.GetMaxSpreads()) + "," + VolumeText(limit.GetMaxOutrights()) + "," +
         EnumText(limit.GetLimitType(), useCodes);
}

std::string LineOf(const qxLimitByAccountClip& limit, bool useCodes) {
  const qxAccountID& id = limit.GetAccountID();
  return IDText(id.GetID()) + "," + NameText(id.GetAccountNodeName()) + "," + ProductText(limit) + "," +
         VolumeText(limit.GetOrderClipLimit()) + "," + EnumText(limit.GetLimitType(), useCodes);
}

std::string LineOf(const qxLimitByUser& limit, bool useCodes) {
  const qxUserID& id = limit.GetUserID();
  return IDText(id.GetID()) + "," + NameText(id.GetUserNodeName()) + "," + ProductText(limit) + "," +
         VolumeText(limit.GetOrderClipLimit()) + "," + EnumText(limit.GetLimitType(), useCodes);
}

uint32_t OwnerOf(const qxLimitByAccount& limit) { return limit.GetAccountID().GetID().GetValue(); }
uint32_t OwnerOf(const qxLimitByAccountPAndL& limit) { return limit.GetAccountID().GetID().GetValue(); }
uint32_t OwnerOf(const qxLimitByAccountClip& limit) { return limit.GetAccountID().GetID().GetValue(); }
uint32_t OwnerOf(const qxLimitByUser& limit) { return limit.GetUserID().GetID().GetValue(); }

// Writes the snapshot's limits; the library keeps owning them.
template <typename LimitT>
void WriteLimits(const std::vector<LimitT*>& limits, uint32_t askedID, bool useCodes, bool excludeInherited) {
  for (const LimitT* limit : limits) {
    if (limit == nullptr) continue;
    // An inherited limit carries its owner's ID.
    if (excludeInherited && OwnerOf(*limit) != askedID) continue;
    std::cout << LineOf(*limit, useCodes) << std::endl;
  }
}

// Collects the IDs of every node of the active trees; the caller owns the
// nodes it receives and frees each flat node once, after ClearChildNodes.
template <typename NodeT>
void CollectNodeIDs(std::vector<NodeT*>& flat, std::vector<qxUIntWrapper>& ids) {
  for (NodeT* node : flat) {
    ids.emplace_back(node->GetID());
    node->ClearChildNodes();
  }
  for (NodeT* node : flat) delete node;
  flat.clear();
}

}  // namespace

void qxPelmoraApplication::ExportAccountLimits() {
  std::vector<qxUIntWrapper> ids;
  if (IsDefined(ALL_ACCOUNTS)) {
    std::vector<qxAccountNodeDefinition*> roots;
    std::vector<qxAccountNodeDefinition*> flat;
    if (!qxSecurityInterface::GetInstance().GetActiveAccountNodes(roots).IsOK()) _Fail();
    qxSecurityInterface::FlattenAccountNodeTree(roots, flat);
    CollectNodeIDs(flat, ids);
  } else if (IsDefined(ACCOUNT_ID)) {
    ids.push_back(qxCmdLineArgs::GetInstance().GetArgValueAsVolume(ACCOUNT_ID));
  } else {
    std::cout << "Valid account selection not specified" << std::endl;
    PrintUsage();
    _Refuse();
    return;
  }
  for (const qxUIntWrapper& id : ids) ExportLimitsForAccount(qxAccountID(id));
}

void qxPelmoraApplication::ExportUserLimits() {
  std::vector<qxUIntWrapper> ids;
  if (IsDefined(ALL_USERS)) {
    std::vector<qxUserNodeDefinition*> roots;
    std::vector<qxUserNodeDefinition*> flat;
    if (!qxSecurityInterface::GetInstance().GetActiveUserNodes(roots, false).IsOK()) _Fail();
    qxSecurityInterface::FlattenUserNodeTree(roots, flat);
    CollectNodeIDs(flat, ids);
  } else if (IsDefined(USER_ID)) {
    ids.push_back(qxCmdLineArgs::GetInstance().GetArgValueAsVolume(USER_ID));
  } else {
    std::cout << "Valid user selection not specified" << std::endl;
    PrintUsage();
    _Refuse();
    return;
  }
  for (const qxUIntWrapper& id : ids) ExportLimitsForUser(qxUserID(id));
}

void qxPelmoraApplication::ExportLimitsForAccount(const qxAccountID& accountID) {
  const bool useCodes = IsDefined(USE_CODES);
  const bool excludeInherited = IsDefined(EXCLUDE_INHERITED);
  const uint32_t askedID = accountID.GetID().GetValue();
  qxClientLimitInterface& limits = qxClientLimitInterface::GetInstance();
  // Only the first kind given is exported. A snapshot that fails prints what
  // it holds (nothing, as a rule) and the command counts as failed.
  if (IsDefined(ACCOUNT)) {
    std::vector<qxLimitByAccount*> snapshot;
    if (!limits.GetLimitByAccountSnapshot(accountID, snapshot).IsOK()) _Fail();
    WriteLimits(snapshot, askedID, useCodes, excludeInherited);
  } else if (IsDefined(ACCOUNT_P_AND_L)) {
    std::vector<qxLimitByAccountPAndL*> snapshot;
    if (!limits.GetLimitByAccountPAndLSnapshot(accountID, snapshot).IsOK()) _Fail();
    WriteLimits(snapshot, askedID, useCodes, excludeInherited);
  } else if (IsDefined(ACCOUNT_CLIP)) {
    std::vector<qxLimitByAccountClip*> snapshot;
    if (!limits.GetLimitByAccountClipSnapshot(accountID, snapshot).IsOK()) _Fail();
    WriteLimits(snapshot, askedID, useCodes, excludeInherited);
  }
}

void qxPelmoraApplication::ExportLimitsForUser(const qxUserID& userID) {
  const bool useCodes = IsDefined(USE_CODES);
  const bool excludeInherited = IsDefined(EXCLUDE_INHERITED);
  std::vector<qxLimitByUser*> snapshot;
  if (!qxClientLimitInterface::GetInstance().GetLimitByUserSnapshot(userID, snapshot).IsOK()) _Fail();
  WriteLimits(snapshot, userID.GetID().GetValue(), useCodes, excludeInherited);
}
