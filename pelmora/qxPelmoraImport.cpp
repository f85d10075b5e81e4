// The limit import: reads one kind of limits from a CSV file, checks every
// row, groups the rows by account or user, sends each group without an
// invalid row in one update call and prints one result line per row.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <memory_resource>
#include <set>
#include <string>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "qxCSVFileReader.h"
#include "qxClientLimitInterface.h"
#include "qxCmdLineArgs.h"
#include "qxCurrencyEnums.h"
#include "qxDecimal.h"
#include "qxGenericProductID.h"
#include "qxLimit.h"
#include "qxLimitEnums.h"
#include "qxLimitImportRecord.h"
#include "qxMoney.h"
#include "qxPelmoraApplication.h"
#include "qxPelmoraRowCheck.h"
#include "qxPelmoraText.h"
#include "qxPelmoraWords.h"
#include "qxProductCache.h"
#include "qxSecurityInterface.h"
#include "qxTreeNodeDefinition.h"

using namespace qxPelmoraWords;

namespace {

using qxUIntWrapper = qxValueWrapper<unsigned int, -1, -2>;

// The two largest numbers of an unsigned column are NULL and NO_CHANGE.
constexpr uint64_t MAX_UNSIGNED_COLUMN_VALUE = 4294967293u;

bool IsDefined(const std::string& word) { return qxCmdLineArgs::GetInstance().IsArgDefined(word); }

// Digits only, and a number a column can hold: a value above 4294967293 would
// turn into NULL or NO_CHANGE, one beyond 32 bits would wrap onto another
// number, so both fail instead.
bool ParseUnsigned(const std::string& text, uint32_t& value) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  uint64_t parsed = 0;
  const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  if (parsed > MAX_UNSIGNED_COLUMN_VALUE) return false;
  value = static_cast<uint32_t>(parsed);
  return true;
}

// The check of one product column text, kept for the rest of the import: a
// file names each product many times, and parsing, populating and looking up
// once per distinct text gives every row the same answer.
struct qxProductCheck {
  // Null when the text is no product ID; deleted when the import ends.
  std::unique_ptr<qxGenericProductID> productID;
  // The lookup's outcome is known. A failed population is not: the cache
  // tries the key again on the next call, so the next row asks again.
  bool settled = false;
  // What a row naming this product appends to its reason.
  std::string reason;
  // The product's type and name, by which the cache subscribes.
  std::string group;
};

// By product column text. The checks are looked up for every row in no
// particular order, so they are held side by side in a pool of their own
// rather than spread among the rows' and the cache's blocks.
using qxProductChecks = std::pmr::unordered_map<std::string, qxProductCheck>;

// What every row check needs besides the row.
struct qxImportContext {
  const std::set<uint32_t>* validIDs = nullptr;
  bool disableProductValidation = false;
  // By product column text.
  qxProductChecks* productChecks = nullptr;
  // Types and names the cache was populated with in this import: populating
  // one again answers success and does nothing, so it is not asked again.
  std::unordered_set<std::string>* populatedGroups = nullptr;
};

// Column 0: the ID variable takes the parsed value (it keeps 0 when the text
// does not parse); the value must be one of the active IDs.
bool CheckID(const std::string& text, const qxImportContext& context, uint32_t& idVariable, std::string& reason,
             const char* invalidText, const char* unknownText) {
  uint32_t id = 0;
  if (!ParseUnsigned(text, id)) {
    reason += invalidText;
    return false;
  }
  idVariable = id;
  if (context.validIDs->count(id) == 0) {
    reason += unknownText;
    return false;
  }
  return true;
}

// Column 2. The product is looked up in the product-definition cache unless
// validation is switched off or the ID names no single product (wildcard or
// unknown type); the ID is set on the limit whatever the lookup gave.
void CheckProduct(const std::string& text, const qxImportContext& context, qxLimit& limit, std::string& reason,
                  const char* unparsableText) {
  auto [it, first] = context.productChecks->try_emplace(text);
  qxProductCheck& check = it->second;
  if (first) {
    check.productID.reset(qxGenericProductID::CreateFromVariableLengthString(text));
    if (check.productID) {
      const qxProductTypeEnum productType = check.productID->GetProductType();
      const std::string name = check.productID->GetName();
      const bool validate = !context.disableProductValidation && !productType.IsUndefined() &&
                            !productType.IsNoChange() && !name.empty() && name != "*";
      check.settled = !validate;
      if (validate) check.group = std::to_string(productType.GetValue()) + '.' + name;
    }
  }
  if (!check.productID) {
    reason += unparsableText;
    return;
  }
  if (!check.settled) {
    qxProductCache& cache = qxProductCache::GetInstance();
    qxErrorEnum populated;
    if (context.populatedGroups->count(check.group) == 0) {
      populated = cache.PopulateCache(*check.productID, false);
      if (populated.IsOK()) context.populatedGroups->insert(check.group);
    }
    if (!populated.IsOK()) {
      reason += "Failed to populate product cache (" + populated.GetAsString() + "), ";
    } else {
      check.settled = true;
      if (!cache.HasMatchingProductDefinition(*check.productID)) check.reason = "Invalid product, ";
    }
  }
  reason += check.reason;
  limit.SetProductID(*check.productID);
}

// An unsigned column that must parse.
template <typename SetterT>
void CheckUnsigned(const std::string& text, std::string& reason, const char* failureText, SetterT set) {
  uint32_t value = 0;
  if (ParseUnsigned(text, value)) {
    set(qxUIntWrapper(value));
  } else {
    reason += failureText;
  }
}

// A registered name of the enumeration class, or UNDEFINED or NO_CHANGE.
template <typename EnumT, typename SetterT>
void CheckName(const std::string& text, std::string& reason, const char* failureText, SetterT set) {
  EnumT value;
  if (value.SetFromString(text)) {
    set(value);
  } else {
    reason += failureText;
  }
}

// The kinds: limit class, row checks and update call.

struct qxAccountKind {
  using Limit = qxLimitByAccount;
  using ID = qxAccountID;
  static constexpr bool HAS_REJECTED = true;

  static void CheckRow(const qxCSVFileRow& row, const qxImportContext& context, Limit& limit, uint32_t& id,
                       std::string& reason) {
    if (CheckID(row.GetColValue(0), context, id, reason, "Invalid account id value, ",
                "Invalid unknown account id, ")) {
      limit.SetAccountID(qxAccountID(qxUIntWrapper(id)));
    }
    CheckProduct(row.GetColValue(2), context, limit, reason, "Invalid product, ");
    CheckUnsigned(row.GetColValue(3), reason, "Invalid max long, ",
                  [&](const qxUIntWrapper& v) { limit.SetMaxLongPosition(v); });
    CheckUnsigned(row.GetColValue(4), reason, "Invalid max short, ",
                  [&](const qxUIntWrapper& v) { limit.SetMaxShortPosition(v); });
    CheckName<qxLimitTypeEnum>(row.GetColValue(5), reason, "Invalid limit type, ",
                               [&](const qxLimitTypeEnum& v) { limit.SetLimitType(v); });
    CheckName<qxLimitWildcardAggregationEnum>(
        row.GetColValue(6), reason, "Invalid aggreation type, ",
        [&](const qxLimitWildcardAggregationEnum& v) { limit.SetLimitWildcardAggregation(v); });
  }

  static qxErrorEnum Send(const ID& id, std::vector<Limit*> limits, std::vector<Limit*>& rejected) {
    return qxClientLimitInterface::GetInstance().SetAccountLimits(id, limits, &rejected);
  }
};

struct qxAccountPAndLKind {
  using Limit = qxLimitByAccountPAndL;
  using ID = qxAccountID;
  static constexpr bool HAS_REJECTED = true;

  static void CheckRow(const qxCSVFileRow& row, const qxImportContext& context, Limit& limit, uint32_t& id,
                       std::string& reason) {
    if (CheckID(row.GetColValue(0), context, id, reason, "Invalid account id, ", "Invalid unknown account id, ")) {
      limit.SetAccountID(qxAccountID(qxUIntWrapper(id)));
    }
    CheckProduct(row.GetColValue(2), context, limit, reason, "Invalid product, ");
    CheckName<qxLimitActionEnum>(row.GetColValue(3), reason, "Invalid action, ",
                                 [&](const qxLimitActionEnum& v) { limit.SetAction(v); });

    // Columns 4 to 8 are left unset when empty. The limit has one currency,
    // so two money columns in different currencies cannot both be stored.
    bool currencySet = false;
    qxCurrencyEnum currency;
    const std::string dayPAndL = row.GetColValue(4);
    if (!dayPAndL.empty()) {
      qxMoney money;
      if (money.SetFromString(dayPAndL, '.').IsOK()) {
        limit.SetMaxLossTotalDayPAndL(money.GetDecimalValue());
        limit.SetCurrency(money.GetCurrency());
        currency = money.GetCurrency();
        currencySet = true;
      } else {
        reason += "Invalid max loss total day p and l, ";
      }
    }
    const std::string dayPercent = row.GetColValue(5);
    if (!dayPercent.empty()) {
      qxDecimal percent;
      if (percent.SetFromString(dayPercent, '.').IsOK()) {
        limit.SetMaxLossTotalDayPercent(percent);
      } else {
        reason += "Invalid max loss total day percent, ";
      }
    }
    const std::string totalPAndL = row.GetColValue(6);
    if (!totalPAndL.empty()) {
      qxMoney money;
      if (money.SetFromString(totalPAndL, '.').IsOK() &&
          (!currencySet || money.GetCurrency().GetValue() == currency.GetValue())) {
        limit.SetMaxLossTotalPAndL(money.GetDecimalValue());
        limit.SetCurrency(money.GetCurrency());
      } else {
        reason += "Invalid max loss total p and l, ";
      }
    }
    if (!row.GetColValue(7).empty()) {
      CheckUnsigned(row.GetColValue(7), reason, "Invalid max spread, ",
                    [&](const qxUIntWrapper& v) { limit.SetMaxSpreads(v); });
    }
    if (!row.GetColValue(8).empty()) {
      CheckUnsigned(row.GetColValue(8), reason, "Invalid max outright, ",
                    [&](const qxUIntWrapper& v) { limit.SetMaxOutrights(v); });
    }
    CheckName<qxLimitTypeEnum>(row.GetColValue(9), reason, "Invalid limit type, ",
                               [&](const qxLimitTypeEnum& v) { limit.SetLimitType(v); });
  }

  static qxErrorEnum Send(const ID& id, std::vector<Limit*> limits, std::vector<Limit*>& rejected) {
    return qxClientLimitInterface::GetInstance().SetAccountPAndLLimits(id, limits, &rejected);
  }
};

struct qxAccountClipKind {
  using Limit = qxLimitByAccountClip;
  using ID = qxAccountID;
  static constexpr bool HAS_REJECTED = false;

  static void CheckRow(const qxCSVFileRow& row, const qxImportContext& context, Limit& limit, uint32_t& id,
                       std::string& reason) {
    if (CheckID(row.GetColValue(0), context, id, reason, "Invalid account, ", "Invalid unknown account id, ")) {
      limit.SetAccountID(qxAccountID(qxUIntWrapper(id)));
    }
    CheckProduct(row.GetColValue(2), context, limit, reason, "Invalid product id, ");
    CheckUnsigned(row.GetColValue(3), reason, "Invalid order clip limit, ",
                  [&](const qxUIntWrapper& v) { limit.SetOrderClipLimit(v); });
    CheckName<qxLimitTypeEnum>(row.GetColValue(4), reason, "Invalid limit type, ",
                               [&](const qxLimitTypeEnum& v) { limit.SetLimitType(v); });
  }

  static qxErrorEnum Send(const ID& id, std::vector<Limit*> limits, std::vector<Limit*>&) {
    return qxClientLimitInterface::GetInstance().SetAccountClipLimits(id, limits);
  }
};

struct qxUserKind {
  using Limit = qxLimitByUser;
  using ID = qxUserID;
  static constexpr bool HAS_REJECTED = false;

  static void CheckRow(const qxCSVFileRow& row, const qxImportContext& context, Limit& limit, uint32_t& id,
                       std::string& reason) {
    if (CheckID(row.GetColValue(0), context, id, reason, "Invalid user, ", "Invalid unknown user id, ")) {
      limit.SetUserID(qxUserID(qxUIntWrapper(id)));
    }
    CheckProduct(row.GetColValue(2), context, limit, reason, "Invalid product id, ");
    CheckUnsigned(row.GetColValue(3), reason, "Invalid clip limit, ",
                  [&](const qxUIntWrapper& v) { limit.SetOrderClipLimit(v); });
    CheckName<qxLimitTypeEnum>(row.GetColValue(4), reason, "Invalid limit type, ",
                               [&](const qxLimitTypeEnum& v) { limit.SetLimitType(v); });
  }

  static qxErrorEnum Send(const ID& id, std::vector<Limit*> limits, std::vector<Limit*>&) {
    return qxClientLimitInterface::GetInstance().SetUserLimits(id, limits);
  }
};

// A row is echoed with its control characters made harmless: the file may
// hold anything, and the echo goes to the operator's terminal.
template <typename LimitT>
void PrintFailedRows(const qxLimitImportGroup<LimitT>& group) {
  std::string rowText;
  for (const auto& record : group.records) {
    record->row->GetRowData(rowText, ',');
    std::cout << qxPelmoraText::GetAsEcho(rowText) << ",FAILED," << record->reason << std::endl;
  }
}

template <typename LimitT>
void PrintSucceededRows(const qxLimitImportGroup<LimitT>& group) {
  std::string rowText;
  for (const auto& record : group.records) {
    record->row->GetRowData(rowText, ',');
    std::cout << qxPelmoraText::GetAsEcho(rowText) << ",SUCCESS," << std::endl;
  }
}

// Sends one valid group in one update call and prints its result lines;
// false when the update was refused.
template <typename KindT>
bool SendGroup(uint32_t id, qxLimitImportGroup<typename KindT::Limit>& group) {
  using Limit = typename KindT::Limit;
  std::vector<Limit*> limits;
  limits.reserve(group.records.size());
  for (const auto& record : group.records) limits.push_back(&record->limit);
  // Rejected limits belong to the library and are only read here.
  std::vector<Limit*> rejected;
  const qxErrorEnum result = KindT::Send(typename KindT::ID(qxUIntWrapper(id)), limits, rejected);
  if (result.IsOK()) {
    PrintSucceededRows(group);
    return true;
  }
  const std::string& failureText = result.GetLongDescription();
  if (!KindT::HAS_REJECTED || rejected.empty() || rejected.front() == nullptr) {
    for (const auto& record : group.records) record->reason = failureText;
  } else {
    // Only the rows of the first rejected limit's key carry the text.
    const std::string rejectedKey = rejected.front()->GetLimitKey();
    for (const auto& record : group.records) {
      if (record->limit.GetLimitKey() == rejectedKey) record->reason = failureText;
    }
  }
  PrintFailedRows(group);
  return false;
}

// Checks, groups, sends and reports the rows; false when any row failed.
template <typename KindT>
bool ImportRows(const qxCSVFileReader& reader, const qxImportContext& context, bool simulate) {
  using Limit = typename KindT::Limit;
  std::map<uint32_t, std::unique_ptr<qxLimitImportGroup<Limit>>> groups;
  const uint32_t rowCount = static_cast<uint32_t>(reader.GetRowCount());
  for (uint32_t index = 0; index < rowCount; ++index) {
    const qxCSVFileRow* row = reader.GetRow(index);
    if (row == nullptr) continue;
    auto record = std::make_unique<qxLimitImportRecord<Limit>>();
    record->row = row;
    uint32_t id = 0;
    KindT::CheckRow(*row, context, record->limit, id, record->reason);

    std::unique_ptr<qxLimitImportGroup<Limit>>& group = groups[id];
    if (!group) group = std::make_unique<qxLimitImportGroup<Limit>>();
    if (!group->failed && !record->reason.empty()) group->failed = true;
    group->records.push_back(std::move(record));
  }

  // Ascending ID order, each group's rows in file order.
  bool allStored = true;
  for (auto& [id, group] : groups) {
    if (group->failed) {
      PrintFailedRows(*group);
      allStored = false;
    } else if (simulate) {
      PrintSucceededRows(*group);
    } else if (!SendGroup<KindT>(id, *group)) {
      allStored = false;
    }
  }
  return allStored;
}

// The IDs of every node of the active trees. The nodes received are freed
// here, each once, after ClearChildNodes.
template <typename NodeT, typename FlattenT>
void CollectActiveIDs(std::vector<NodeT*>& roots, FlattenT flatten, std::set<uint32_t>& ids) {
  std::vector<NodeT*> flat;
  flatten(roots, flat);
  for (NodeT* node : flat) {
    ids.insert(node->GetID());
    node->ClearChildNodes();
  }
  for (NodeT* node : flat) delete node;
}

}  // namespace

void qxPelmoraApplication::ImportLimits() {
  const bool disableProductValidation = IsDefined(DISABLE_PRODUCT_VALIDATION);
  const bool simulate = IsDefined(SIMULATE);
  const std::string fileName = qxCmdLineArgs::GetInstance().GetArgValue(FILE_NAME);
  if (simulate) std::cout << "Running in simulation mode..." << std::endl;

  const bool account = IsDefined(ACCOUNT);
  const bool accountPAndL = !account && IsDefined(ACCOUNT_P_AND_L);
  const bool accountClip = !account && !accountPAndL && IsDefined(ACCOUNT_CLIP);
  const bool user = !account && !accountPAndL && !accountClip;

  std::set<uint32_t> validIDs;
  qxSecurityInterface& security = qxSecurityInterface::GetInstance();
  if (user) {
    std::vector<qxUserNodeDefinition*> roots;
    if (!security.GetActiveUserNodes(roots, false).IsOK()) {
      std::cout << "Failed to retrieve list of active user nodes" << std::endl;
      _Fail();
      return;
    }
    CollectActiveIDs(roots, &qxSecurityInterface::FlattenUserNodeTree, validIDs);
  } else {
    std::vector<qxAccountNodeDefinition*> roots;
    if (!security.GetActiveAccountNodes(roots).IsOK()) {
      std::cout << "Failed to retrieve list of active account nodes" << std::endl;
      _Fail();
      return;
    }
    CollectActiveIDs(roots, &qxSecurityInterface::FlattenAccountNodeTree, validIDs);
  }

  // The reader takes over the callback.
  qxCSVFileReader reader(',', false, new qxCSVFileReaderCallback());
  if (!reader.ReadFile(fileName).IsOK()) {
    std::cout << "Failed to load file '" << fileName << "'" << std::endl;
    _Fail();
    return;
  }

  std::pmr::monotonic_buffer_resource productCheckPool;
  qxProductChecks productChecks(&productCheckPool);
  qxImportContext context;
  context.validIDs = &validIDs;
  context.disableProductValidation = disableProductValidation;
  context.productChecks = &productChecks;
  std::unordered_set<std::string> populatedGroups;
  context.populatedGroups = &populatedGroups;
  bool allStored;
  if (account) {
    allStored = ImportRows<qxAccountKind>(reader, context, simulate);
  } else if (accountPAndL) {
    allStored = ImportRows<qxAccountPAndLKind>(reader, context, simulate);
  } else if (accountClip) {
    allStored = ImportRows<qxAccountClipKind>(reader, context, simulate);
  } else {
    allStored = ImportRows<qxUserKind>(reader, context, simulate);
  }
  if (!allStored) _Fail();
}

// ---- the row checks on their own ---------------------------------------------

namespace {

template <typename KindT>
std::string CheckOneRow(const qxCSVFileRow& row, const std::set<uint32_t>& validIDs, bool validateProducts,
                        typename KindT::Limit& limit, uint32_t& id) {
  // Each call checks its product afresh, as the first row naming it would.
  qxProductChecks productChecks;
  qxImportContext context;
  context.validIDs = &validIDs;
  context.disableProductValidation = !validateProducts;
  context.productChecks = &productChecks;
  std::unordered_set<std::string> populatedGroups;
  context.populatedGroups = &populatedGroups;
  std::string reason;
  id = 0;
  KindT::CheckRow(row, context, limit, id, reason);
  return reason;
}

}  // namespace

std::string qxPelmoraRowCheck::CheckRow(const qxCSVFileRow& row, const std::set<uint32_t>& validIDs,
                                        bool validateProducts, qxLimitByAccount& limit, uint32_t& id) {
  return CheckOneRow<qxAccountKind>(row, validIDs, validateProducts, limit, id);
}

std::string qxPelmoraRowCheck::CheckRow(const qxCSVFileRow& row, const std::set<uint32_t>& validIDs,
                                        bool validateProducts, qxLimitByAccountPAndL& limit, uint32_t& id) {
  return CheckOneRow<qxAccountPAndLKind>(row, validIDs, validateProducts, limit, id);
}

std::string qxPelmoraRowCheck::CheckRow(const qxCSVFileRow& row, const std::set<uint32_t>& validIDs,
                                        bool validateProducts, qxLimitByAccountClip& limit, uint32_t& id) {
  return CheckOneRow<qxAccountClipKind>(row, validIDs, validateProducts, limit, id);
}

std::string qxPelmoraRowCheck::CheckRow(const qxCSVFileRow& row, const std::set<uint32_t>& validIDs,
                                        bool validateProducts, qxLimitByUser& limit, uint32_t& id) {
  return CheckOneRow<qxUserKind>(row, validIDs, validateProducts, limit, id);
}
