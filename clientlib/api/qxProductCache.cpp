#include "qxProductCache.h"

#include <mutex>
#include <vector>

#include "qxKvxSession.h"

namespace {

// The subscription of one product type and name: its snapshot reads the
// definitions from the store and hands them to the cache.
class qxProductCacheSubscription : public qxDataObjectCacheSubscription {
 public:
  qxProductCacheSubscription(qxProductCache& cache, const qxGenericProductID& key) : _cache(cache), _key(key) {}

  qxErrorEnum Subscribe() override {
    qxKvxSession& session = qxKvxSession::GetInstance();
    std::lock_guard<std::recursive_mutex> guard(session.mutex);
    if (!session.created || !session.loggedIn) return qxErrorEnum(QX_ERR_SECURITY_SESSION_ID_INVALID);
    _subscribed = true;
    return qxErrorEnum();
  }

  qxErrorEnum GetSnapshot(qxDataObjectCacheEntry* entry, bool /*flag*/) override {
    if (!_subscribed) return qxErrorEnum(QX_ERR_MSG_SUBSCRIPTION_DOES_NOT_EXIST);
    std::vector<qxKvxProductRecord> records;
    {
      qxKvxSession& session = qxKvxSession::GetInstance();
      std::lock_guard<std::recursive_mutex> guard(session.mutex);
      if (!session.created || !session.loggedIn) return qxErrorEnum(QX_ERR_SECURITY_SESSION_ID_INVALID);
      if (!session.store.GetProducts(_key.GetProductType().GetValue(), _key.GetName(), records))
        return qxErrorEnum(QX_ERR_DB_GENERAL_ERROR);
    }
    std::vector<qxProductDefinition> definitions(records.size());
    size_t count = 0;
    qxGenericProductID id;
    for (const qxKvxProductRecord& record : records) {
      if (!id.SetFromString(record.productID)) continue;  // a malformed row is skipped
      qxProductDefinition& definition = definitions[count++];
      definition.SetProductID(id);
      definition.SetDescription(record.description);
    }
    std::vector<const qxProductDefinition*> delivered(count);
    for (size_t i = 0; i < count; ++i) delivered[i] = &definitions[i];
    // Delivered before returning: the caller looks at the cache right after.
    _cache.OnDataObjectSnapshot(qxErrorEnum(), delivered, entry);
    return qxErrorEnum();
  }

  qxErrorEnum Unsubscribe() override {
    _subscribed = false;
    return qxErrorEnum();
  }

 private:
  qxProductCache& _cache;
  qxGenericProductID _key;
  bool _subscribed = false;
};

// Stops at the first entry with a definition.
class FirstCopyAction : public qxIndexedMap<qxDataObjectCacheEntry, '.'>::qxIndexedMapAction {
 public:
  void Execute(qxDataObjectCacheEntry* entry) override {
    copy = static_cast<qxProductCacheEntry*>(entry)->GetDataObjectCopy();
    if (copy != nullptr) _stop = true;
  }
  qxProductDefinition* copy = nullptr;
};

// Stops at the first entry with a definition, copying nothing.
class FirstMatchAction : public qxIndexedMap<qxDataObjectCacheEntry, '.'>::qxIndexedMapAction {
 public:
  void Execute(qxDataObjectCacheEntry* entry) override {
    if (dynamic_cast<const qxProductDefinition*>(entry->GetDataObject()) != nullptr) {
      found = true;
      _stop = true;
    }
  }
  bool found = false;
};

}  // namespace

qxProductCacheEntry::~qxProductCacheEntry() = default;

void qxProductCacheEntry::OnDataObjectUpdate(const qxProductDefinition* dataObject) {
  if (dataObject == nullptr) return;
  // A wildcard update keeps the entry's own product ID.
  if (GetDataObject() != nullptr && dataObject->GetProductID() != static_cast<const qxProductDefinition*>(GetDataObject())->GetProductID()) {
    qxProductDefinition merged(*dataObject);
    merged.SetProductID(static_cast<const qxProductDefinition*>(GetDataObject())->GetProductID());
    SetDataObject(&merged);
  } else {
    SetDataObject(dataObject);
  }
  NotifyObserversOfDataObjectUpdate(dataObject);
}

qxProductObserver::~qxProductObserver() = default;

qxProductCache& qxProductCache::GetInstance() {
  static qxProductCache* cache = new qxProductCache();  // the API's; lives until the process ends
  return *cache;
}

qxProductCache::qxProductCache() {
  // Type and name are what subscriptions and most lookups give.
  _entries.AddIndex(new EntryMap::qxIndexedMapPartsIndex(0x3, true));
}

qxProductCache::~qxProductCache() = default;

std::string qxProductCache::GetIndexedMapKeyForDataObject(const qxProductDefinition* dataObject) {
  return dataObject->GetProductID().GetAsIndexedMapKey();
}

bool qxProductCache::IsWildcardUpdate(const qxProductDefinition* dataObject) {
  for (const std::string& part : dataObject->GetProductID().GetParts())
    if (part == "*") return true;
  return false;
}

bool qxProductCache::ShouldCacheDataObject(const qxProductDefinition* dataObject) {
  return dataObject != nullptr && !dataObject->GetProductID().IsEmpty();
}

qxDataObjectCacheSubscription* qxProductCache::CreateSubscription(const qxGenericProductID& key) {
  return new qxProductCacheSubscription(*this, key);
}

qxProductDefinition* qxProductCache::GetFirstMatchingProductDefinitionCopy(const qxGenericProductID& productID) {
  if (productID.IsEmpty()) return nullptr;
  FirstCopyAction action;
  qxMutexGuard guard(_entryLock);
  _entries.ForEach(productID.GetAsIndexedMapKey(), action);
  return action.copy;
}

bool qxProductCache::HasMatchingProductDefinition(const qxGenericProductID& productID) {
  if (productID.IsEmpty()) return false;
  const std::string key = _entries.NormaliseKey(productID.GetAsIndexedMapKey());
  qxMutexGuard guard(_entryLock);
  // A key matches itself, so an entry held under the very key answers at
  // once; only otherwise are the other entries it matches looked at.
  const auto held = _entries.GetMainMap().find(key);
  const qxDataObjectCacheEntry* exact = held != _entries.GetMainMap().end() ? held->second : nullptr;
  // This cache's entries hold nothing but product definitions.
  if (exact != nullptr && exact->GetDataObject() != nullptr) return true;
  FirstMatchAction action;
  _entries.ForEach(key, action);
  return action.found;
}
