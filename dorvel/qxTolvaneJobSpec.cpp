/*
 * Converts a Tolvane job to and from its XML document through the base class's frame helpers. Each
 * helper is given a lambda that writes or reads the root's children in one fixed order. The user
 * string's 0x01 pair terminators become "^^|^^" on write and are turned back on read. Limits are
 * owned pointers: they are deep-copied on copy construction and by SetLimits, deleted in the
 * destructor, and written and read element by element through qxTolvaneLimit's list helpers.
 */
#include "qxTolvaneJobSpec.h"

#include "qxStringHelper.h"
#include "qxXMLElement.h"

namespace {

// Log source name handed to both frame helpers.
const char* const SOURCE = "qxTolvaneJobSpec";

constexpr uint32_t CATEGORY_ID = qxXMLDataObject::CategoryCode("TJOB");

// How the user string's pair terminator stands in the document.
const char* const PAIR_TERMINATOR_IN_XML = "^^|^^";
// The byte that ends each name=value pair in a user string.
const char* const PAIR_TERMINATOR = "\x01";

}  // namespace

// Account IDs and the text fields keep their default construction; the two counts start at zero
// and both flags start false.
qxTolvaneJobSpec::qxTolvaneJobSpec()
    : _maxTransactions(0), _maxTransactionsPerSecond(0), _antiCrossPullOrders(false), _disablePreLimitCheck(false) {}

// The base part is default-constructed, not copied. The limits are left to SetLimits below, so the
// two jobs never share a limit pointer.
qxTolvaneJobSpec::qxTolvaneJobSpec(const qxTolvaneJobSpec& other)
    : qxXMLDataObject(),
      _algorithmSpecName(other._algorithmSpecName),
      _parameters(other._parameters),
      _accountID(other._accountID),
      _backTestingAccountID(other._backTestingAccountID),
      _maxTransactions(other._maxTransactions),
      _maxTransactionsPerSecond(other._maxTransactionsPerSecond),
      _preferredExchangeUser(other._preferredExchangeUser),
      _antiCrossPullOrders(other._antiCrossPullOrders),
      _disablePreLimitCheck(other._disablePreLimitCheck) {
  // _limits is still empty here, so CopyList only adds copies of the non-null limits of other.
  SetLimits(other._limits);
}

// The job owns its limits, so they are deleted with it.
qxTolvaneJobSpec::~qxTolvaneJobSpec() { ClearLimits(); }

qxXMLDataObject::CategoryID qxTolvaneJobSpec::GetDataCategoryTypeID() const { return CATEGORY_ID; }

qxXMLDataObject* qxTolvaneJobSpec::CreateInstance() const { return new qxTolvaneJobSpec(); }

qxTolvaneJobSpec* qxTolvaneJobSpec::CopyInstance() const { return new qxTolvaneJobSpec(*this); }

void qxTolvaneJobSpec::SetLimits(const LimitList& limits) { qxTolvaneLimit::CopyList(limits, _limits); }

bool qxTolvaneJobSpec::AddLimit(const qxTolvaneLimit& limit) {
  // Stores a heap copy, so the caller keeps its own limit; never fails.
  _limits.push_back(limit.CopyInstance());
  return true;
}

void qxTolvaneJobSpec::ClearLimits() { qxTolvaneLimit::ClearList(_limits); }

qxErrorEnum qxTolvaneJobSpec::ConvertToXML(std::string& xml, const std::string& logPrefix) {
  // A limit fails only on an invalid element, and then the document itself
  // was not created and is not written.
  return _ConvertToXMLFrame("TolvaneJobSpec", xml, logPrefix, SOURCE, [this](qxXMLElement& root) {
    (void)root.AddChildValue("AlgorithmSpecName", _algorithmSpecName);
    // Works on a copy so the member keeps its 0x01 bytes after writing.
    std::string parameters = _parameters;
    qxStringHelper::Replace(parameters, PAIR_TERMINATOR, PAIR_TERMINATOR_IN_XML);
    (void)root.AddChildValue("Parameters", parameters);

    // The "Limits" element is added even with no limits, so the reader always finds one.
    qxXMLElement limits = root.AddChildElement("Limits");
    (void)qxTolvaneLimit::ConvertListToXML(_limits, limits);

    (void)root.AddChildValue("AccountID", _accountID);
    (void)root.AddChildValue("MaxTrans", _maxTransactions);
    (void)root.AddChildValue("MaxTransPS", _maxTransactionsPerSecond);
    (void)root.AddChildValue("PreferredExchangeUser", _preferredExchangeUser);
    (void)root.AddChildValue("BackTestingAccountID", _backTestingAccountID);
    (void)root.AddChildValue("AntiCrossPullOrders", _antiCrossPullOrders);
    (void)root.AddChildValue("DisablePreLimitCheck", _disablePreLimitCheck);
  });
}

qxErrorEnum qxTolvaneJobSpec::ConvertFromXML(const std::string& xml, const std::string& logPrefix) {
  return _ConvertFromXMLFrame(xml, logPrefix, SOURCE, "Tolvane Job Spec", [this](qxXMLElement& root) {
    // A default qxErrorEnum is the success code, returned when every limit reads.
    qxErrorEnum result;
    (void)root.GetChildValue("AlgorithmSpecName", _algorithmSpecName);
    // Replaced also when the element is missing or empty: the job then has no parameters.
    std::string parameters;
    (void)root.GetChildValue("Parameters", parameters);
    // Undoes the writer's replacement: each "^^|^^" becomes 0x01 again.
    qxStringHelper::Replace(parameters, PAIR_TERMINATOR_IN_XML, PAIR_TERMINATOR);
    _parameters = parameters;

    qxXMLElement limits = root.GetNextChildElement("Limits");
    // A failing limit does not stop the read: the fields after it are still read, and its code is
    // returned at the end.
    result = qxTolvaneLimit::ConvertListFromXML(limits, _limits);

    (void)root.GetChildValue("AccountID", _accountID);
    (void)root.GetChildValue("MaxTrans", _maxTransactions);
    (void)root.GetChildValue("MaxTransPS", _maxTransactionsPerSecond);
    (void)root.GetChildValue("PreferredExchangeUser", _preferredExchangeUser);
    (void)root.GetChildValue("BackTestingAccountID", _backTestingAccountID);
    (void)root.GetChildValue("AntiCrossPullOrders", _antiCrossPullOrders);
    (void)root.GetChildValue("DisablePreLimitCheck", _disablePreLimitCheck);
    return result;
  });
}
