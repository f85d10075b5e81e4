// qxKorvanePriceUsageStatistics (category KPUS, no prototype registered):
// for one user, per product, how many price data objects were used and how
// many price updates they carried, observed and unobserved apart; logged by
// Dump, written as XML and read back.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "qxBaseEnums.h"
#include "qxDorvelExport.h"
#include "qxXMLDataObject.h"

// The counters of one product.
class QX_DORVEL_API qxKorvanePriceUsageStatisticsForProduct {
 public:
  qxKorvanePriceUsageStatisticsForProduct() = default;
  qxKorvanePriceUsageStatisticsForProduct(const qxKorvanePriceUsageStatisticsForProduct& other) = default;
  qxKorvanePriceUsageStatisticsForProduct& operator=(const qxKorvanePriceUsageStatisticsForProduct& other) = default;

  const std::string& GetProductID() const { return _productID; }
  void SetProductID(const std::string& productID) { _productID = productID; }
  uint32_t GetNoOfPriceDataObjects() const { return _noOfPriceDataObjects; }
  void SetNoOfPriceDataObjects(uint32_t n) { _noOfPriceDataObjects = n; }
  uint32_t GetNoOfUnobservedPriceDataObjects() const { return _noOfUnobservedPriceDataObjects; }
  void SetNoOfUnobservedPriceDataObjects(uint32_t n) { _noOfUnobservedPriceDataObjects = n; }
  uint64_t GetNoOfPriceUpdates() const { return _noOfPriceUpdates; }
  void SetNoOfPriceUpdates(uint64_t n) { _noOfPriceUpdates = n; }
  uint64_t GetNoOfPriceUpdatesForUnobservedProducts() const { return _noOfPriceUpdatesForUnobservedProducts; }
  void SetNoOfPriceUpdatesForUnobservedProducts(uint64_t n) { _noOfPriceUpdatesForUnobservedProducts = n; }

  // Adds the five children to element (nothing when it is invalid).
  void SaveToXML(qxXMLElement& element) const;
  // Reads the five children in the written order; a missing, empty or
  // unreadable child leaves its field as it was.
  void LoadFromXML(qxXMLElement& element);

 private:
  std::string _productID;
  uint32_t _noOfPriceDataObjects = 0;
  uint32_t _noOfUnobservedPriceDataObjects = 0;
  uint64_t _noOfPriceUpdates = 0;
  uint64_t _noOfPriceUpdatesForUnobservedProducts = 0;
};

class QX_DORVEL_API qxKorvanePriceUsageStatistics : public qxXMLDataObject {
 public:
  using UserID = qxValueWrapper<uint32_t, -1, -2>;

  qxKorvanePriceUsageStatistics();
  qxKorvanePriceUsageStatistics(const qxKorvanePriceUsageStatistics& other);
  qxKorvanePriceUsageStatistics& operator=(const qxKorvanePriceUsageStatistics& other);
  ~qxKorvanePriceUsageStatistics() override;

  // Reads the user ID and every "ProductStatistic" element that follows it,
  // replacing the entries of those products. QX_ERR_INVALID_PARAMETER
  // (logged, object unchanged) when the text does not load as XML.
  qxErrorEnum ConvertFromXML(const std::string& xml, const std::string& logPrefix) override;
  qxErrorEnum ConvertToXML(std::string& xml, const std::string& logPrefix) override;
  CategoryID GetDataCategoryTypeID() const override;
  qxXMLDataObject* CreateInstance() const override;
  qxKorvanePriceUsageStatistics* CopyInstance() const override;
  // QX_ERR_INVALID_USER_ID when the user ID is NULL or NO_CHANGE.
  virtual qxErrorEnum IsValid() const;

  const UserID& GetUserID() const { return _userID; }
  void SetUserID(const UserID& userID) { _userID = userID; }

  // One more price data object of the product carrying noOfPriceUpdates
  // updates, counted as unobserved too when observed is false. Counters wrap.
  void AddStatisticForProduct(const std::string& productID, uint64_t noOfPriceUpdates, bool observed);
  // The user ID at the given level, then one line per product at Info.
  void Dump(const qxLogLevelEnum& level) const;

 private:
  UserID _userID;
  std::map<std::string, qxKorvanePriceUsageStatisticsForProduct> _products;
};
