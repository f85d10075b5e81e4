// The data-object cache template of the client API: entries holding one copy
// of a data object each, observers attached to entries, monitors told of new
// entries and updates, and the population of the cache through one
// subscription per subscription key. The product cache is an instance.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qxClientLog.h"
#include "qxDisplayBitMasks.h"
#include "qxErrorEnum.h"
#include "qxGenericProductID.h"
#include "qxIndexedMap.h"
#include "qxMutex.h"
#include "qxObject.h"

class qxDataObjectCache;
class qxDataObjectCacheEntry;

// The options of an observer and the entry it observes.
class qxDataObjectCacheObserver {
 public:
  qxDataObjectCacheObserver() = default;
  qxDataObjectCacheObserver(const qxDataObjectCacheObserver& other) = default;
  qxDataObjectCacheObserver& operator=(const qxDataObjectCacheObserver& other) = default;
  virtual ~qxDataObjectCacheObserver() {}

  // The pointer is null until an entry's Attach sets it. The entry resets it to null on detach and
  // in its destructor.
  virtual qxDataObjectCacheEntry* GetObservedCacheEntry() { return _observedEntry; }
  virtual const qxDataObjectCacheEntry* GetObservedCacheEntry() const { return _observedEntry; }
  const qxDataObjectCacheObserverBitMask& GetObserverOptionsBitMask() const { return _options; }

 protected:
  // AttachObserver on the cache overwrites these options through _SetObserverOptionsBitMask before
  // attaching.
  void SetObserverOptionsBitMask(const qxDataObjectCacheObserverBitMask& options) { _options = options; }

 private:
  friend class qxDataObjectCacheEntry;
  friend class qxDataObjectCache;
  // This back pointer lets DetachObserver find the entry without a lookup.
  qxDataObjectCacheEntry* _observedEntry = nullptr;  // not owned
  qxDataObjectCacheObserverBitMask _options;
};

class qxDataObjectCacheEntry {
 public:
  qxDataObjectCacheEntry() = default;
  qxDataObjectCacheEntry(const qxDataObjectCacheEntry&) = delete;
  qxDataObjectCacheEntry& operator=(const qxDataObjectCacheEntry&) = delete;
  virtual ~qxDataObjectCacheEntry() {}

  virtual qxDataObject* GetDataObject() = 0;
  virtual const qxDataObject* GetDataObject() const = 0;
  virtual void Attach(qxDataObjectCacheObserver* observer) = 0;
  virtual void Detach(qxDataObjectCacheObserver* observer) = 0;
  // Called once, right after the cache creates the entry and sets its owning cache.
  virtual void OnInstanceCreated(qxDataObjectCache* /*cache*/) {}
  virtual void LockEntry() {}
  virtual void UnlockEntry() {}
  // Reads the observer's private back pointer, which only the friend classes can do.
  virtual qxDataObjectCacheEntry* _GetObservedCacheEntry(qxDataObjectCacheObserver* observer) {
    return observer->_observedEntry;
  }

  // Update notifications reach the cache's monitors through this pointer. With null, only the
  // entry's observers are told.
  qxDataObjectCache* GetOwningCache() const { return _owningCache; }
  void SetOwningCache(qxDataObjectCache* cache) { _owningCache = cache; }

 protected:
  // Declared static and protected so derived entries can set the observer's private field through
  // the base class's friendship.
  static void _SetObservedCacheEntry(qxDataObjectCacheObserver* observer, qxDataObjectCacheEntry* entry) {
    observer->_observedEntry = entry;
  }

 private:
  qxDataObjectCache* _owningCache = nullptr;  // not owned
};

// The non-template base of every cache.
class qxDataObjectCache {
 public:
  qxDataObjectCache() = default;
  qxDataObjectCache(const qxDataObjectCache&) = delete;
  qxDataObjectCache& operator=(const qxDataObjectCache&) = delete;
  virtual ~qxDataObjectCache() {}

  virtual void NotifyMonitorsOfDataUpdate(const qxDataObject* dataObject) = 0;
  // Returns the entry an observer is attached to, or null. DetachObserver uses it to find which
  // entry to detach from.
  virtual qxDataObjectCacheEntry* _GetObservedCacheEntry(qxDataObjectCacheObserver* observer) {
    return observer->_observedEntry;
  }

  // Logs every change of the flag before storing it.
  void SetEnableEntryLevelLocking(bool flag) {
    qxClientLog::Info(std::string("EnableEntryLevelLocking: ") + (flag ? "TRUE" : "FALSE"));
    _enableEntryLevelLocking = flag;
  }
  bool GetEnableEntryLevelLocking() const { return _enableEntryLevelLocking; }

  // The observer's options field is private, and this cache-side setter lets AttachObserver set it
  // before the attach.
  static void _SetObserverOptionsBitMask(qxDataObjectCacheObserver* observer,
                                         const qxDataObjectCacheObserverBitMask& options) {
    observer->_options = options;
  }

 private:
  bool _enableEntryLevelLocking = false;
};

// One subscription of a cache: subscribe, ask for the snapshot (delivered
// through the cache's OnDataObjectSnapshot), unsubscribe.
class qxDataObjectCacheSubscription {
 public:
  virtual ~qxDataObjectCacheSubscription() {}
  virtual qxErrorEnum Subscribe() = 0;
  // The snapshot arrives through the cache's OnDataObjectSnapshot, not as a return value.
  // _PopulateCache is the only shown caller, and it passes the entry it was given.
  virtual qxErrorEnum GetSnapshot(qxDataObjectCacheEntry* entry, bool flag) = 0;
  virtual qxErrorEnum Unsubscribe() = 0;
};

template <typename DataObject, typename DataObject2>
class qxDataObjectCacheObserverTemplate : public qxDataObjectCacheObserver {
 public:
  // DataObject is the type an entry holds. DataObject2 is the type updates arrive as.
  virtual void OnDataObjectSnapshot(const qxErrorEnum& error, const DataObject* dataObject) = 0;
  virtual void OnDataObjectUpdate(const DataObject2* dataObject) = 0;
  // A per-observer filter, checked on each update only for observers with the OBSERVE option.
  virtual bool ShouldProcessUpdate(const DataObject2* /*dataObject*/) { return true; }

  virtual const DataObject* GetCachedDataObject() const {
    const qxDataObjectCacheEntry* entry = GetObservedCacheEntry();
    // dynamic_cast gives null when the held object is not a DataObject.
    return entry != nullptr ? dynamic_cast<const DataObject*>(entry->GetDataObject()) : nullptr;
  }
  // A new copy the caller deletes, or null.
  virtual DataObject* GetCachedDataObjectCopy() const {
    const DataObject* cached = GetCachedDataObject();
    if (cached == nullptr) return nullptr;
    qxDataObject* copy = cached->CopyInstance();
    DataObject* typed = dynamic_cast<DataObject*>(copy);
    // When the copy is not a DataObject, it is freed here and null is returned, so nothing leaks.
    if (typed == nullptr) delete copy;
    return typed;
  }
};

template <typename CacheEntry, typename DataObject>
class qxDataObjectCacheMonitorCallback {
 public:
  virtual ~qxDataObjectCacheMonitorCallback() {}
  // fromSnapshot is true when the entry was created while a snapshot was applied, and false when
  // an update created it.
  virtual void OnCacheEntryAddition(CacheEntry* entry, bool fromSnapshot) = 0;
  virtual void OnCacheUpdate(const DataObject* /*dataObject*/) {}
};

template <typename DataObject, typename Observer, typename DataObject2>
class qxDataObjectCacheEntryTemplate : public qxDataObjectCacheEntry {
 public:
  qxDataObjectCacheEntryTemplate() = default;
  ~qxDataObjectCacheEntryTemplate() override {
    // Observers still attached are left with a null entry pointer rather than one to freed memory.
    for (Observer* observer : _observers) _SetObservedCacheEntry(observer, nullptr);
    delete _dataObject;
  }

  qxDataObject* GetDataObject() override { return _dataObject; }
  const qxDataObject* GetDataObject() const override { return _dataObject; }
  bool IsSnapshotReceived() const { return _snapshotReceived; }

  void Attach(qxDataObjectCacheObserver* observer) override {
    // Only the cache's Observer type may be attached, because the cast is unchecked. Attaching the
    // same observer twice leaves one copy in the set.
    Observer* typed = static_cast<Observer*>(observer);
    _observers.insert(typed);
    _SetObservedCacheEntry(observer, this);
  }

  // While notifying, the detach waits until the walk is over.
  void Detach(qxDataObjectCacheObserver* observer) override {
    Observer* typed = static_cast<Observer*>(observer);
    // Erasing from _observers while a notify loop iterates it would invalidate that loop's
    // iterator. The detach is queued and done by _FlushDetaches after the walk.
    if (_notifying) {
      _observersToDetach.insert(typed);
      return;
    }
    _SetObservedCacheEntry(observer, nullptr);
    _observers.erase(typed);
  }

  // Returns a copy owned by the caller, made the same way as the observer's
  // GetCachedDataObjectCopy.
  virtual DataObject* GetDataObjectCopy() const {
    if (_dataObject == nullptr) return nullptr;
    qxDataObject* copy = _dataObject->CopyInstance();
    DataObject* typed = dynamic_cast<DataObject*>(copy);
    if (typed == nullptr) delete copy;
    return typed;
  }

  virtual void NotifyObserverOfDataObjectSnapshot(Observer* observer, const qxErrorEnum& error) {
    observer->OnDataObjectSnapshot(error, _dataObject);
  }

  virtual void OnDataObjectSnapshot(const qxErrorEnum& error, const DataObject* dataObject) {
    // A failed snapshot leaves _snapshotReceived as it was, and a null object keeps whatever
    // object is already held.
    if (error.IsOK()) _snapshotReceived = true;
    if (dataObject != nullptr) SetDataObject(dataObject);
    _notifying = true;
    for (Observer* observer : _observers) {
      const qxDataObjectCacheObserverBitMask& options = observer->GetObserverOptionsBitMask();
      // An observer whose options include NOTIFY_SNAPSHOT but not OBSERVE is told once and then
      // detached. On an error, every observer is detached whatever its options. All of these
      // detaches are deferred until after the walk.
      if (options.AreAllBitsSet(qxDataObjectCacheObserverBitMask::NOTIFY_SNAPSHOT)) {
        NotifyObserverOfDataObjectSnapshot(observer, error);
        if (!options.AreAllBitsSet(qxDataObjectCacheObserverBitMask::OBSERVE)) Detach(observer);
      }
      if (!error.IsOK()) Detach(observer);
    }
    _notifying = false;
    _FlushDetaches();
  }

  virtual void NotifyObserversOfDataObjectUpdate(const DataObject2* dataObject) {
    _notifying = true;
    // Only observers with OBSERVE that accept this update are called. Detaches they request are
    // done once the walk ends.
    for (Observer* observer : _observers) {
      if (observer->GetObserverOptionsBitMask().AreAllBitsSet(qxDataObjectCacheObserverBitMask::OBSERVE) &&
          observer->ShouldProcessUpdate(dataObject)) {
        observer->OnDataObjectUpdate(dataObject);
      }
    }
    _notifying = false;
    _FlushDetaches();
    // Monitors are told after observers and after the deferred detaches have run.
    if (GetOwningCache() != nullptr) GetOwningCache()->NotifyMonitorsOfDataUpdate(dataObject);
  }

 protected:
  // The object held already (handed back from GetDataObject) is kept as it
  // is: the callers tell observers of the pointer they passed in.
  virtual void SetDataObject(const DataObject* dataObject) {
    if (dataObject == _dataObject) return;
    // The copy is made before the old object is deleted. If the copy is not a DataObject, it is
    // freed and the entry holds nothing. dataObject must not be null, which both callers ensure.
    qxDataObject* copy = dataObject->CopyInstance();
    delete _dataObject;
    _dataObject = dynamic_cast<DataObject*>(copy);
    if (_dataObject == nullptr) delete copy;
  }

 private:
  void _FlushDetaches() {
    // The pending set is copied and cleared first. _notifying is false by now, so each Detach
    // removes the observer straight away.
    const std::set<Observer*> pending = _observersToDetach;
    _observersToDetach.clear();
    for (Observer* observer : pending) Detach(observer);
  }

  // Set by the first successful snapshot and never reset.
  bool _snapshotReceived = false;
  bool _notifying = false;
  std::set<Observer*> _observers;          // not owned
  std::set<Observer*> _observersToDetach;  // not owned
  DataObject* _dataObject = nullptr;       // owned
};

template <typename DataObject, typename CacheEntry, typename Observer, typename Key, int ENTRY_LEVELS,
          int WILDCARD_LEVELS, typename DataObject2>
class qxDataObjectCacheTemplate : public qxDataObjectCache {
 public:
  using EntryMap = qxIndexedMap<qxDataObjectCacheEntry, '.'>;
  using Monitor = qxDataObjectCacheMonitorCallback<CacheEntry, DataObject2>;

  // Calls the entry's OnDataObjectUpdate for each entry an update matches.
  class qxDataObjectUpdateAction : public EntryMap::qxIndexedMapAction {
   public:
    explicit qxDataObjectUpdateAction(const DataObject2* dataObject) : _dataObject(dataObject) {}
    void Execute(qxDataObjectCacheEntry* entry) override {
      static_cast<CacheEntry*>(entry)->OnDataObjectUpdate(_dataObject);
    }

   private:
    const DataObject2* _dataObject;  // not owned
  };

  // The two template level counts are passed to the two indexed maps' constructors.
  qxDataObjectCacheTemplate() : _entries(ENTRY_LEVELS), _wildcardEntries(WILDCARD_LEVELS) {}
  // A virtual call made from a destructor runs this class's Destroy, not a derived override.
  ~qxDataObjectCacheTemplate() override { Destroy(); }

  void NotifyMonitorsOfDataUpdate(const qxDataObject* dataObject) override {
    // The monitor lock is held through every callback. If the update is not a DataObject2,
    // monitors receive null.
    qxMutexGuard guard(_monitorLock);
    if (_updateMonitors.empty()) return;
    const DataObject2* typed = dynamic_cast<const DataObject2*>(dataObject);
    for (Monitor* monitor : _updateMonitors) monitor->OnCacheUpdate(typed);
  }

  // Ends every subscription and empties the cache.
  virtual void Destroy() {
    // The subscription lock is taken before the entry lock, and both are held together.
    qxMutexGuard subscriptionGuard(_subscriptionLock);
    for (auto& entry : _subscriptions) {
      (void)entry.second->Unsubscribe();
      delete entry.second;
    }
    _subscriptions.clear();
    qxMutexGuard entryGuard(_entryLock);
    // The maps' memory goes back before the entries' many small blocks are
    // freed: large blocks freed after them would make the allocator merge
    // every one of them.
    std::vector<qxDataObjectCacheEntry*> entries;
    entries.reserve(_entries.GetMainMap().size());
    // Only the main map is walked. The wildcard map holds pointers to the same entries, so each
    // entry is deleted exactly once.
    for (auto& entry : _entries.GetMainMap()) entries.push_back(entry.second);
    _entries.Clear();
    _wildcardEntries.Clear();
    for (qxDataObjectCacheEntry* entry : entries) delete entry;
  }

  virtual std::string GetIndexedMapKey(const Key& key) = 0;
  // By default the wildcard map uses the same key as the main map.
  virtual std::string GetWildcardMapKey(const Key& key) { return GetIndexedMapKey(key); }
  virtual std::string GetIndexedMapKeyForDataObject(const DataObject2* dataObject) = 0;
  virtual std::string GetWildcardMapKeyForDataObject(const DataObject2* dataObject) {
    return GetIndexedMapKeyForDataObject(dataObject);
  }
  // A false return makes _PopulateCache fail with QX_ERR_INVALID_PARAMETER.
  virtual bool GetSubscriptionKey(const Key& key, std::string& subscriptionKey) = 0;
  virtual bool IsWildcardUpdate(const DataObject2* dataObject) = 0;
  virtual bool ShouldCacheDataObject(const DataObject2* dataObject) = 0;
  virtual bool RequiresAttachObserverLocking() { return true; }

  // Copy of the entry's data object under key (the caller deletes it), with
  // the cache populated first when populate is set and nothing is held yet.
  virtual qxErrorEnum GetCachedDataObjectCopy(const Key& key, DataObject*& dataObject, bool populate, bool flag) {
    dataObject = nullptr;
    const std::string mapKey = GetIndexedMapKey(key);
    {
      qxMutexGuard guard(_entryLock);
      // The entry lock is dropped before _PopulateCache, which takes the subscription lock.
      // Holding both would reverse the subscription-then-entry order that Destroy uses.
      dataObject = _CopyOf(mapKey);
    }
    // An object already held, or populate set false, returns OK. In the second case the copy may
    // be null.
    if (dataObject != nullptr || !populate) return qxErrorEnum();
    const qxErrorEnum error = _PopulateCache(key, flag, nullptr);
    qxMutexGuard guard(_entryLock);
    // The snapshot may not have arrived yet. Example: when the subscription key is already
    // subscribed, _PopulateCache returns OK at once and the copy can still be null. Populate's
    // error is returned even when a copy was found.
    dataObject = _CopyOf(mapKey);
    return error;
  }
  virtual DataObject* GetCachedDataObjectCopy(const Key& key, bool populate, bool flag) {
    DataObject* dataObject = nullptr;
    (void)GetCachedDataObjectCopy(key, dataObject, populate, flag);
    return dataObject;
  }

  virtual void OnDataObjectSnapshot(const qxErrorEnum& error, const std::vector<const DataObject2*>& dataObjects,
                                    qxDataObjectCacheEntry* entry) {
    qxMutexGuard guard(_entryLock);
    std::vector<CacheEntry*> created;
    // With an error or no objects, only the entry passed in is told, and it keeps its current
    // object. With objects, that entry is told only if one of the objects maps to it.
    if (!error.IsOK() || dataObjects.empty()) {
      if (entry != nullptr) static_cast<CacheEntry*>(entry)->OnDataObjectSnapshot(error, nullptr);
    } else {
      // Where the previous definition went: the next one, in key order, goes right after it.
      _Positions positions{_entries.GetMainMap().end(), _wildcardEntries.GetMainMap().end()};
      for (const DataObject2* dataObject : dataObjects) {
        if (!ShouldCacheDataObject(dataObject)) continue;
        bool isNew = false;
        CacheEntry* found = _GetOrCreateCacheEntryByDataObjectKey(dataObject, true, isNew, positions);
        if (isNew) created.push_back(found);
        found->OnDataObjectSnapshot(error, dataObject);
      }
    }
    // Addition monitors are called with the entry lock still held, since the guard covers the
    // whole method.
    if (!created.empty()) _NotifyAdditionMonitors(created, true);
  }

  // The entry lock is held only for each lookup. Entry callbacks and addition monitors run without
  // it, unlike OnDataObjectUpdate.
  virtual void OnDataObjectUpdate_FineGrained(const std::vector<const DataObject2*>& dataObjects) {
    std::vector<CacheEntry*> created;
    for (const DataObject2* dataObject : dataObjects) {
      if (!ShouldCacheDataObject(dataObject)) continue;
      const std::string key = GetIndexedMapKeyForDataObject(dataObject);
      // A wildcard update goes to every existing entry the map's ForEach matches for the key. It
      // never creates an entry or notifies addition monitors.
      if (IsWildcardUpdate(dataObject)) {
        qxDataObjectUpdateAction action(dataObject);
        qxMutexGuard guard(_entryLock);
        _entries.ForEach(key, action);
        continue;
      }
      bool isNew = false;
      CacheEntry* found = nullptr;
      {
        qxMutexGuard guard(_entryLock);
        found = _GetOrCreateCacheEntryByDataObjectKey(dataObject, true, isNew);
      }
      if (isNew) created.push_back(found);
      found->OnDataObjectUpdate(dataObject);
    }
    if (!created.empty()) _NotifyAdditionMonitors(created, false);
  }

  virtual void OnDataObjectUpdate(const std::vector<const DataObject2*>& dataObjects) {
    // The whole batch runs under the entry lock, including entry callbacks and addition monitors.
    qxMutexGuard guard(_entryLock);
    std::vector<CacheEntry*> created;
    for (const DataObject2* dataObject : dataObjects) {
      if (!ShouldCacheDataObject(dataObject)) continue;
      const std::string key = GetIndexedMapKeyForDataObject(dataObject);
      if (IsWildcardUpdate(dataObject)) {
        qxDataObjectUpdateAction action(dataObject);
        _entries.ForEach(key, action);
        continue;
      }
      bool isNew = false;
      CacheEntry* found = _GetOrCreateCacheEntryByDataObjectKey(dataObject, true, isNew);
      if (isNew) created.push_back(found);
      found->OnDataObjectUpdate(dataObject);
    }
    if (!created.empty()) _NotifyAdditionMonitors(created, false);
  }

  // Subclasses may override this to create a derived entry type. The cache owns what it returns.
  virtual CacheEntry* CreateCacheEntryInstance() { return new CacheEntry(); }
  virtual qxDataObjectCacheSubscription* CreateSubscription(const Key& key) = 0;

  // The public form passes no entry, so the snapshot request is not tied to an entry.
  qxErrorEnum PopulateCache(const Key& key, bool flag) { return _PopulateCache(key, flag, nullptr); }

  // Monitors are not owned; remove them before they go.
  void AddAdditionMonitor(Monitor* monitor) {
    qxMutexGuard guard(_monitorLock);
    _additionMonitors.insert(monitor);
  }
  void AddUpdateMonitor(Monitor* monitor) {
    qxMutexGuard guard(_monitorLock);
    _updateMonitors.insert(monitor);
  }
  // A monitor is removed from both sets whichever one it was added to.
  void RemoveMonitor(Monitor* monitor) {
    qxMutexGuard guard(_monitorLock);
    _additionMonitors.erase(monitor);
    _updateMonitors.erase(monitor);
  }

  // Attaches the observer with its options to the entry under key, creating
  // no entry: false when the cache holds none.
  bool AttachObserver(const Key& key, Observer* observer, const qxDataObjectCacheObserverBitMask& options) {
    qxMutexGuard guard(_entryLock);
    // Only the main map is searched. An observer cannot attach to a key that has not been cached
    // yet.
    auto found = _entries.GetMainMap().find(GetIndexedMapKey(key));
    if (found == _entries.GetMainMap().end() || found->second == nullptr) return false;
    _SetObserverOptionsBitMask(observer, options);
    found->second->Attach(observer);
    // The hook runs with the entry lock held and only after a successful attach.
    _OnAttachedObserverKey(key);
    return true;
  }
  void DetachObserver(Observer* observer) {
    qxMutexGuard guard(_entryLock);
    qxDataObjectCacheEntry* entry = _GetObservedCacheEntry(observer);
    // An observer that is not attached is ignored. During a notify walk, the detach is deferred by
    // the entry.
    if (entry != nullptr) entry->Detach(observer);
  }

  size_t GetSubscriptionCount() {
    qxMutexGuard guard(_subscriptionLock);
    return _subscriptions.size();
  }

 protected:
  // Does nothing by default. Subclasses can react to each key an observer attaches to.
  virtual void _OnAttachedObserverKey(const Key& /*key*/) {}

  qxErrorEnum _PopulateCache(const Key& key, bool flag, qxDataObjectCacheEntry* entry) {
    qxMutexGuard guard(_subscriptionLock);
    std::string subscriptionKey;
    if (!GetSubscriptionKey(key, subscriptionKey)) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
    // One subscription per subscription key. If the key is already subscribed, OK is returned
    // without a new snapshot request.
    if (_subscriptions.find(subscriptionKey) != _subscriptions.end()) return qxErrorEnum();
    qxDataObjectCacheSubscription* subscription = CreateSubscription(key);
    if (subscription == nullptr) return qxErrorEnum(QX_ERR_MSG_SUBSCRIPTION_CREATION_FAILED);
    qxErrorEnum error = subscription->Subscribe();
    const bool subscribed = error.IsOK();
    // The snapshot is requested only after a successful subscribe. The subscription is kept only
    // if both steps succeed.
    if (subscribed) error = subscription->GetSnapshot(entry, flag);
    if (error.IsOK()) {
      _subscriptions[subscriptionKey] = subscription;
      qxClientLog::Debug("Added Subscriptions and requested snapshot in data object cache. Key: " + subscriptionKey);
      return qxErrorEnum();
    }
    // Unsubscribe is called only when the subscribe worked. The failed subscription is always
    // deleted.
    if (subscribed) (void)subscription->Unsubscribe();
    delete subscription;
    qxClientLog::Error("Failed to add subscription in data object cache. Key: " + subscriptionKey + ", Error: ",
                       error);
    return error;
  }

  // With the entry lock held. The key is normalised as Insert stores it, so
  // an update for a known object finds its entry instead of adding another.
  CacheEntry* _GetOrCreateCacheEntryByDataObjectKey(const DataObject2* dataObject, bool create, bool& created) {
    // End iterators mean no hint, so each map is searched from scratch.
    _Positions positions{_entries.GetMainMap().end(), _wildcardEntries.GetMainMap().end()};
    return _GetOrCreateCacheEntryByDataObjectKey(dataObject, create, created, positions);
  }

  // Where the last key went in each map; end when there is none.
  struct _Positions {
    // Iterator into the main map where the last key was found or inserted.
    typename EntryMap::MainMap::iterator entry;
    typename EntryMap::MainMap::iterator wildcard;
  };
  // The same, the search of each map starting at positions, which are left
  // where this object's keys are (unchanged when nothing is created).
  CacheEntry* _GetOrCreateCacheEntryByDataObjectKey(const DataObject2* dataObject, bool create, bool& created,
                                                    _Positions& positions) {
    created = false;
    // One search of each map: where a key is not found is where it goes.
    std::string key = _entries.NormaliseKey(GetIndexedMapKeyForDataObject(dataObject));
    CacheEntry* entry = nullptr;
    // The lower bound found here serves both as the match check and as the insertion point, so
    // there is no second search.
    const auto found = _entries.LowerBound(key, positions.entry);
    if (found != _entries.GetMainMap().end() && std::string_view(found->first) == key && found->second != nullptr) {
      entry = static_cast<CacheEntry*>(found->second);
      positions.entry = found;
    } else {
      // With create false and no match, null is returned and positions is left unchanged.
      if (!create) return nullptr;
      entry = CreateCacheEntryInstance();
      entry->SetOwningCache(this);
      entry->OnInstanceCreated(this);
      positions.entry = _entries.InsertNormalised(std::move(key), entry, found);
      created = true;
    }
    std::string wildcardKey = _wildcardEntries.NormaliseKey(GetWildcardMapKeyForDataObject(dataObject));
    const auto wildcard = _wildcardEntries.LowerBound(wildcardKey, positions.wildcard);
    // A wildcard key already in the map keeps its first entry. Example: if objects A and B share a
    // wildcard key, that key keeps pointing to A's entry after B's entry is created. The wildcard
    // key is also added for an existing entry that lacks one.
    if (wildcard == _wildcardEntries.GetMainMap().end() || std::string_view(wildcard->first) != wildcardKey ||
        wildcard->second == nullptr)
      positions.wildcard = _wildcardEntries.InsertNormalised(std::move(wildcardKey), entry, wildcard);
    else
      positions.wildcard = wildcard;
    return entry;
  }

  void _NotifyAdditionMonitors(const std::vector<CacheEntry*>& entries, bool fromSnapshot) {
    qxMutexGuard guard(_monitorLock);
    // Monitors are called with the monitor lock held. Each monitor sees every new entry, in
    // creation order.
    for (Monitor* monitor : _additionMonitors)
      for (CacheEntry* entry : entries) monitor->OnCacheEntryAddition(entry, fromSnapshot);
  }

  // With the entry lock held.
  DataObject* _CopyOf(const std::string& mapKey) {
    auto found = _entries.GetMainMap().find(mapKey);
    if (found == _entries.GetMainMap().end() || found->second == nullptr) return nullptr;
    // Returns null both for a missing key and for a key whose entry is null.
    return static_cast<CacheEntry*>(found->second)->GetDataObjectCopy();
  }

  // Guards both entry maps. _subscriptionLock guards _subscriptions, and _monitorLock guards both
  // monitor sets.
  qxMutex _entryLock;
  EntryMap _entries;
  EntryMap _wildcardEntries;
  qxMutex _subscriptionLock;
  std::map<std::string, qxDataObjectCacheSubscription*> _subscriptions;  // owned
  qxMutex _monitorLock;
  std::set<Monitor*> _additionMonitors;  // not owned
  std::set<Monitor*> _updateMonitors;    // not owned
  qxMutex _furtherLock;
};

// A cache keyed by product ID: subscription key "<type code>.<name>".
template <typename DataObject, typename CacheEntry, typename Observer>
class qxProductBasedCache
    : public qxDataObjectCacheTemplate<DataObject, CacheEntry, Observer, qxGenericProductID, 9, 9, DataObject> {
 public:
  // The map key comes from the product ID, and the same key is used for the wildcard map.
  std::string GetIndexedMapKey(const qxGenericProductID& key) override { return key.GetAsIndexedMapKey(); }

  // The key is cleared first. A false return may still leave the type code in it when the name is
  // empty. Example: a type with code X and name ABC gives X.ABC. A wildcard name of * cannot be
  // subscribed, which makes _PopulateCache return QX_ERR_INVALID_PARAMETER.
  bool GetSubscriptionKey(const qxGenericProductID& key, std::string& subscriptionKey) override {
    subscriptionKey.clear();
    const qxProductTypeEnum type = key.GetProductType();
    if (type.IsUndefined()) return false;
    subscriptionKey = type.GetAsCode();
    const std::string name = key.GetName();
    if (name.empty() || name == "*") return false;
    subscriptionKey += ".";
    subscriptionKey += name;
    return true;
  }
};
