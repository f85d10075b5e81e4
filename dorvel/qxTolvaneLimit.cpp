/*
 * Holds one per-product limit and moves it between its fields and a "Limit" XML element.
 * ProductID, MaxShort and MaxLong form a chain: the first failure among them is the result, and
 * the other fields are written or read whatever happens. Static list helpers own the raw-pointer
 * lists of limits held by the job and algorithm specifications. They deep-copy and delete those
 * lists and carry them across "Limit" elements, stopping at the first limit that fails.
 */
#include "qxTolvaneLimit.h"

#include <memory>

#include "qxStringHelper.h"
#include "qxXMLElement.h"

namespace {

// The product ID that marks a context limit; IsContextLimit compares against it exactly.
const std::string CONTEXT_PRODUCT_ID = "[CONTEXT]";

}  // namespace

// All numbers start at zero, the flags start false, and the product ID and account ID are
// default-constructed.
qxTolvaneLimit::qxTolvaneLimit()
    : _maxLong(0),
      _maxShort(0),
      _maxBuys(0),
      _maxSells(0),
      _clipLimit(0),
      _isPartOfStrategy(false),
      _allowNetting(false),
      _marginRiskStrategy(false) {}

qxTolvaneLimit::qxTolvaneLimit(const std::string& productID, uint32_t maxShort, uint32_t maxLong, uint32_t maxBuys,
                               uint32_t maxSells, uint32_t clipLimit, const std::string& /*unused*/,
                               const AccountID& accountID)
    : _productID(productID),
      _maxLong(maxLong),
      _maxShort(maxShort),
      _maxBuys(maxBuys),
      _maxSells(maxSells),
      _clipLimit(clipLimit),
      _isPartOfStrategy(false),
      _allowNetting(false),
      _marginRiskStrategy(false),
      _accountID(accountID) {}

bool qxTolvaneLimit::IsContextLimit() const { return _productID == CONTEXT_PRODUCT_ID; }

void qxTolvaneLimit::SetContextLimit() { _productID = CONTEXT_PRODUCT_ID; }

// Each of the first three writes runs only if the one before it succeeded, so an invalid element
// gives its code from the first write.
qxErrorEnum qxTolvaneLimit::ConvertToXML(qxXMLElement& element) const {
  qxErrorEnum result = element.AddChildValue("ProductID", _productID);
  if (result.IsOK()) result = element.AddChildValue("MaxShort", qxStringHelper::GetAsString(_maxShort));
  if (result.IsOK()) result = element.AddChildValue("MaxLong", qxStringHelper::GetAsString(_maxLong));
  (void)element.AddChildValue("MaxBuys", qxStringHelper::GetAsString(_maxBuys));
  (void)element.AddChildValue("MaxSells", qxStringHelper::GetAsString(_maxSells));
  (void)element.AddChildValue("ClipLimit", qxStringHelper::GetAsString(_clipLimit));
  (void)element.AddChildValue("Strategy", qxStringHelper::GetAsString(_isPartOfStrategy));
  (void)element.AddChildValue("Netting", qxStringHelper::GetAsString(_allowNetting));
  (void)element.AddChildValue("MarginRiskStrategy", qxStringHelper::GetAsString(_marginRiskStrategy));
  // The raw number: NULL is written 4294967295.
  (void)element.AddChildValue("AccountID", qxStringHelper::GetAsString(_accountID.GetValue()));
  // The result reflects only ProductID, MaxShort and MaxLong.
  return result;
}

qxErrorEnum qxTolvaneLimit::ConvertFromXML(qxXMLElement& element) {
  qxErrorEnum result = element.GetChildValue("ProductID", _productID);
  // Same chain as the writer: a missing ProductID leaves MaxShort and MaxLong unread and returns
  // that code.
  if (result.IsOK()) result = element.GetChildValue("MaxShort", _maxShort);
  if (result.IsOK()) result = element.GetChildValue("MaxLong", _maxLong);
  (void)element.GetChildValue("MaxBuys", _maxBuys);
  (void)element.GetChildValue("MaxSells", _maxSells);
  (void)element.GetChildValue("ClipLimit", _clipLimit);
  (void)element.GetChildValue("Strategy", _isPartOfStrategy);
  (void)element.GetChildValue("Netting", _allowNetting);
  (void)element.GetChildValue("MarginRiskStrategy", _marginRiskStrategy);
  (void)element.GetChildValue("AccountID", _accountID);
  return result;
}

// The text lists MaxSells before MaxBuys, unlike the XML order. A flag is printed by
// AppendAsString's bool form.
std::string qxTolvaneLimit::GetAsString() const {
  std::string text = "Product : ";
  text += _productID;
  text += " , MaxShort : ";
  qxStringHelper::AppendAsString(text, _maxShort);
  text += " , MaxLong : ";
  qxStringHelper::AppendAsString(text, _maxLong);
  text += " , MaxSells : ";
  qxStringHelper::AppendAsString(text, _maxSells);
  text += " , MaxBuys : ";
  qxStringHelper::AppendAsString(text, _maxBuys);
  text += " , ClipLimit : ";
  qxStringHelper::AppendAsString(text, _clipLimit);
  text += " , Strategy : ";
  qxStringHelper::AppendAsString(text, _isPartOfStrategy);
  text += " , Netting : ";
  qxStringHelper::AppendAsString(text, _allowNetting);
  text += " , MarginRiskStrategy : ";
  qxStringHelper::AppendAsString(text, _marginRiskStrategy);
  text += " , AccountID : ";
  // An invalid account leaves nothing after "AccountID : ", so the text ends there.
  if (_accountID.IsValid()) qxStringHelper::AppendAsString(text, _accountID.GetValue());
  return text;
}

// The list owns its pointers; each is deleted before the list is emptied.
void qxTolvaneLimit::ClearList(List& limits) {
  for (qxTolvaneLimit* limit : limits) delete limit;
  limits.clear();
}

void qxTolvaneLimit::CopyList(const List& from, List& to) {
  // Copied before the limits held go: from may be to itself or hold some of them.
  List copies;
  // Reserving for every entry covers the case with no null entries.
  copies.reserve(from.size());
  for (const qxTolvaneLimit* limit : from) {
    if (limit != nullptr) copies.push_back(limit->CopyInstance());
  }
  // Only after all copies are made are the old limits deleted; with from == to, clearing first
  // would leave nothing to copy.
  ClearList(to);
  // The swap hands the copies to `to` and leaves the local vector empty.
  to.swap(copies);
}

qxErrorEnum qxTolvaneLimit::ConvertListToXML(const List& limits, qxXMLElement& list) {
  qxErrorEnum result;
  for (const qxTolvaneLimit* limit : limits) {
    // The check at the top of the loop means the element of a failed limit stays added, but no
    // element follows it.
    if (!result.IsOK()) break;
    qxXMLElement element = list.AddChildElement("Limit");
    result = limit->ConvertToXML(element);
  }
  return result;
}

qxErrorEnum qxTolvaneLimit::ConvertListFromXML(qxXMLElement& list, List& limits) {
  qxErrorEnum result;
  // The loop ends when no further "Limit" child exists or the previous limit failed.
  for (qxXMLElement element = list.GetFirstChildElement("Limit"); element.IsValid() && result.IsOK();
       element = list.GetNextChildElement("Limit")) {
    // The unique_ptr deletes a limit that fails to read, so the list never holds a partly read
    // limit.
    auto limit = std::make_unique<qxTolvaneLimit>();
    result = limit->ConvertFromXML(element);
    if (!result.IsOK()) break;
    // Ownership passes to the list only after a successful read.
    limits.push_back(limit.release());
  }
  return result;
}
