/*
 * Collects per-product price usage counters for one user and moves them to and from XML.
 * AddStatisticForProduct creates a product's counters on first use and adds to them, and Dump logs
 * them. ConvertToXML writes the user ID and then one ProductStatistic element per product.
 * ConvertFromXML reads these back, replacing the entries of products it meets and keeping the
 * others.
 */
#include "qxKorvanePriceUsageStatistics.h"

#include "qxLog.h"

namespace {

const char* const SOURCE = "qxKorvanePriceUsageStatistics";

}  // namespace

// ---- qxKorvanePriceUsageStatisticsForProduct ----------------------------------------

void qxKorvanePriceUsageStatisticsForProduct::SaveToXML(qxXMLElement& element) const {
  (void)element.AddChildValue("productID", _productID);
  (void)element.AddChildValue("noOfPriceUpdates", _noOfPriceUpdates);
  (void)element.AddChildValue("noOfPriceDataObjects", _noOfPriceDataObjects);
  (void)element.AddChildValue("noOfUnobservedPriceDataObjects", _noOfUnobservedPriceDataObjects);
  (void)element.AddChildValue("noOfPriceUpdatesForUnobservedProducts", _noOfPriceUpdatesForUnobservedProducts);
}

void qxKorvanePriceUsageStatisticsForProduct::LoadFromXML(qxXMLElement& element) {
  (void)element.GetChildValue("productID", _productID);
  (void)element.GetChildValue("noOfPriceUpdates", _noOfPriceUpdates);
  (void)element.GetChildValue("noOfPriceDataObjects", _noOfPriceDataObjects);
  (void)element.GetChildValue("noOfUnobservedPriceDataObjects", _noOfUnobservedPriceDataObjects);
  (void)element.GetChildValue("noOfPriceUpdatesForUnobservedProducts", _noOfPriceUpdatesForUnobservedProducts);
}

// ---- qxKorvanePriceUsageStatistics ---------------------------------------------------

qxKorvanePriceUsageStatistics::qxKorvanePriceUsageStatistics() = default;
qxKorvanePriceUsageStatistics::qxKorvanePriceUsageStatistics(const qxKorvanePriceUsageStatistics& other) = default;
qxKorvanePriceUsageStatistics& qxKorvanePriceUsageStatistics::operator=(const qxKorvanePriceUsageStatistics& other) =
    default;
qxKorvanePriceUsageStatistics::~qxKorvanePriceUsageStatistics() = default;

qxXMLDataObject::CategoryID qxKorvanePriceUsageStatistics::GetDataCategoryTypeID() const {
  return CategoryCode("KPUS");
}

qxXMLDataObject* qxKorvanePriceUsageStatistics::CreateInstance() const { return new qxKorvanePriceUsageStatistics(); }

qxKorvanePriceUsageStatistics* qxKorvanePriceUsageStatistics::CopyInstance() const {
  return new qxKorvanePriceUsageStatistics(*this);
}

qxErrorEnum qxKorvanePriceUsageStatistics::IsValid() const {
  return _userID.IsValid() ? qxErrorEnum() : qxErrorEnum(QX_ERR_INVALID_USER_ID);
}

void qxKorvanePriceUsageStatistics::AddStatisticForProduct(const std::string& productID, uint64_t noOfPriceUpdates,
                                                           bool observed) {
  // try_emplace builds zeroed counters only for an unseen ID, and the ID is stored just then; an
  // existing entry is reused as it stands.
  auto [entry, added] = _products.try_emplace(productID);
  qxKorvanePriceUsageStatisticsForProduct& product = entry->second;
  if (added) product.SetProductID(productID);
  // Example: ("P", 5, true) then ("P", 3, false) leaves 2 objects, 8 updates, 1 unobserved object
  // and 3 unobserved updates.
  product.SetNoOfPriceDataObjects(product.GetNoOfPriceDataObjects() + 1);
  product.SetNoOfPriceUpdates(product.GetNoOfPriceUpdates() + noOfPriceUpdates);
  if (!observed) {
    product.SetNoOfUnobservedPriceDataObjects(product.GetNoOfUnobservedPriceDataObjects() + 1);
    product.SetNoOfPriceUpdatesForUnobservedProducts(product.GetNoOfPriceUpdatesForUnobservedProducts() +
                                                     noOfPriceUpdates);
  }
}

void qxKorvanePriceUsageStatistics::Dump(const qxLogLevelEnum& level) const {
  if (qxLogManager::ShouldLog(level)) {
    qxLog(level, SOURCE, __LINE__) << "Usage statistics for userID: " << _userID << qxLog::qxLogTerminator();
  }
  // Product lines always use Info, whatever level was passed; with Info off the method returns
  // after at most the user line.
  const qxLogLevelEnum info(QX_LOG_LEVEL_INF);
  if (!qxLogManager::ShouldLog(info)) return;
  for (const auto& [productID, product] : _products) {
    qxLog(info, SOURCE, __LINE__) << productID << " objectCount: " << product.GetNoOfPriceDataObjects()
                                  << " noPriceUpdates: " << product.GetNoOfPriceUpdates()
                                  << " unobservedObjectCount: " << product.GetNoOfUnobservedPriceDataObjects()
                                  << " noUpdatesForUnobservedDataObjects: "
                                  << product.GetNoOfPriceUpdatesForUnobservedProducts() << qxLog::qxLogTerminator();
  }
}

qxErrorEnum qxKorvanePriceUsageStatistics::ConvertFromXML(const std::string& xml, const std::string& logPrefix) {
  return _ConvertFromXMLFrame(xml, logPrefix, SOURCE, "price usage statistics", [this](qxXMLElement& root) {
    (void)root.GetChildValue("userID", _userID);
    // Reading stops at the first child not named ProductStatistic, so product elements must stand
    // together.
    for (qxXMLElement element = root.GetNextChildElement(); element.IsValid() && element.GetName() == "ProductStatistic";
         element = root.GetNextChildElement()) {
      // A fresh object for each element, so a child missing from one element reads as zero or
      // empty rather than as the previous product's value.
      qxKorvanePriceUsageStatisticsForProduct product;
      product.LoadFromXML(element);
      // Assignment through operator[]: a repeated product ID keeps the later element's counters.
      _products[product.GetProductID()] = product;
    }
    return qxErrorEnum();
  });
}

qxErrorEnum qxKorvanePriceUsageStatistics::ConvertToXML(std::string& xml, const std::string& logPrefix) {
  return _ConvertToXMLFrame("KorvanePriceStatistics", xml, logPrefix, SOURCE, [this](qxXMLElement& root) {
    (void)root.AddChildValue("userID", _userID);
    for (const auto& [productID, product] : _products) {
      qxXMLElement element = root.AddChildElement("ProductStatistic");
      // An element that could not be added is skipped, so that product goes unwritten instead of
      // failing the save.
      if (element.IsValid()) product.SaveToXML(element);
    }
  });
}
