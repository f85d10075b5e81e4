// The product-definition cache of the client API: an instance of the cache
// template keyed by product ID, populated through one subscription per
// product type and name, whose snapshot loads the matching definitions from
// the local trading system.
#pragma once

#include <string>

#include "qxAPIExport.h"
#include "qxDataObjectCache.h"
#include "qxGenericProductID.h"
#include "qxProductDefinition.h"

class qxProductObserver;

class QX_CLIENT_API qxProductCacheEntry
    : public qxDataObjectCacheEntryTemplate<qxProductDefinition, qxProductObserver, qxProductDefinition> {
 public:
  qxProductCacheEntry() = default;
  ~qxProductCacheEntry() override;
  // An update replaces the held definition and tells the observers.
  virtual void OnDataObjectUpdate(const qxProductDefinition* dataObject);
};

class QX_CLIENT_API qxProductObserver
    : public qxDataObjectCacheObserverTemplate<qxProductDefinition, qxProductDefinition> {
 public:
  ~qxProductObserver() override;
};

class QX_CLIENT_API qxProductCache : public qxProductBasedCache<qxProductDefinition, qxProductCacheEntry, qxProductObserver> {
 public:
  static qxProductCache& GetInstance();

  std::string GetIndexedMapKeyForDataObject(const qxProductDefinition* dataObject) override;
  // An update for a product ID with "*" parts applies to every match.
  bool IsWildcardUpdate(const qxProductDefinition* dataObject) override;
  bool ShouldCacheDataObject(const qxProductDefinition* dataObject) override;
  qxDataObjectCacheSubscription* CreateSubscription(const qxGenericProductID& key) override;

  // A copy of the first cached definition that productID matches ("*" parts
  // match anything), which the caller deletes; null when none matches.
  qxProductDefinition* GetFirstMatchingProductDefinitionCopy(const qxGenericProductID& productID);
  // Whether GetFirstMatchingProductDefinitionCopy would find a definition,
  // without copying it.
  bool HasMatchingProductDefinition(const qxGenericProductID& productID);

  qxProductCache();
  ~qxProductCache() override;
};
