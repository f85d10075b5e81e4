/*
 * Tests cover three layers: the indexed map, the product-based cache template, and the product
 * cache singleton over a test database. The indexed map tests check key normalisation to a fixed
 * level count, wildcard matching, walks with and without parts indexes, hinted insertion and index
 * choice. The cache template is driven by TestCache and TestSubscription, which share a Script.
 * The Script decides each Subscribe and GetSnapshot result and counts creations, subscriptions,
 * unsubscriptions and deletions. The last test runs the real product cache against the demo store,
 * before and after log-in, and after the API is destroyed.
 */
#include "qxDataObjectCache.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qxCapturedLogDevice.h"
#include "qxIndexedMap.h"
#include "qxKvxTestDatabase.h"
#include "qxProductCache.h"

namespace {

using Map = qxIndexedMap<int, '.'>;

// Keys are cut or padded to the map's three levels, and an empty or missing part becomes "*". The
// mask sets bit n when level n is concrete. Example: "a..c" becomes "a.*.c"; levels 0 and 2 are
// concrete, so the mask is 0x1|0x4 = 0x5. "a.b.c.d" loses its fourth part.
TEST(qxIndexedMapTest, KeyNormalisationAndLevelMasks) {
  Map map(3);
  struct Case {
    const char* key;
    const char* normalised;
    uint32_t mask;
  };
  const Case cases[] = {
      {"a.b.c", "a.b.c", 0x7}, {"a.b", "a.b.*", 0x3},   {"a..c", "a.*.c", 0x5}, {"a.b.c.d", "a.b.c", 0x7},
      {"", "*.*.*", 0x0},      {"*.b", "*.b.*", 0x2},   {".", "*.*.*", 0x0},    {"a.*.", "a.*.*", 0x1},
      {"a.b.c.", "a.b.c", 0x7}, {"*.*.*", "*.*.*", 0x0}, {"..", "*.*.*", 0x0},  {"a.b.c..", "a.b.c", 0x7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(map.NormaliseKey(c.key), c.normalised);
    EXPECT_EQ(map.NormaliseKey(std::string(c.key)), c.normalised);  // the form that may keep the key
    // The mask is taken from the normalised form, so "*" and empty parts both leave their bit
    // clear.
    EXPECT_EQ(map.GetLevelMask(map.NormaliseKey(c.key)), c.mask);
  }
  // A map with no levels normalises every key to the empty string.
  EXPECT_EQ(Map(0).NormaliseKey("a.b"), "");
}

// Matching splits both strings on '.', and the two must have the same number of parts. Parts
// compare case-sensitively, and a pattern "*" matches any one part, empty included. "a.b" against
// "a.bc" fails on the second part rather than matching as a prefix.
TEST(qxIndexedMapTest, WildcardMatch) {
  struct Case {
    const char* pattern;
    const char* key;
    bool match;
  };
  const Case cases[] = {
      {"a.*.c", "a.b.c", true}, {"a.*.c", "a.b.d", false}, {"*.*.*", "x.y.z", true},
      {"a.b", "a.b.c", false},  {"a.b.c", "a.b", false},   {"A.b.c", "a.b.c", false},
      // Empty parts count as parts; "*" matches an empty one.
      {"a..c", "a..c", true},   {"a..c", "a.b.c", false},  {"a.*", "a.", true},
      {"", "", true},           {"*", "", true},           {"", "a", false},
      {"a.b", "a.bc", false},   {"ab.c", "a.b", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.key);
    // KeyMatch is static, so no map is needed.
    EXPECT_EQ(Map::KeyMatch(c.pattern, c.key), c.match);
  }
}

// Action for ForEach that records each value it is given. It sets the inherited _stop once
// stopAfter values are held; the firstOnly check below shows that this ends the walk.
class Collect : public Map::qxIndexedMapAction {
 public:
  // The default of 100 is above any result count here, so no walk is cut short unless asked.
  explicit Collect(size_t stopAfter = 100) : _stopAfter(stopAfter) {}
  void Execute(int* value) override {
    values.push_back(*value);
    if (values.size() >= _stopAfter) _stop = true;
  }
  std::vector<int> values;

 private:
  size_t _stopAfter;
};

// Both maps hold the same five values. The plain map's walk is checked in key order. The indexed
// map's walk is checked only as a sorted set, because its order is not asserted.
TEST(qxIndexedMapTest, ForEachGivesTheSameWithAndWithoutIndexes) {
  int values[] = {0, 1, 2, 3, 4};
  const char* keys[] = {"F.FGBL.1", "F.FGBL.2", "F.FDAX.1", "O.ODAX.1", "F.FGBL"};
  Map plain(3);
  Map indexed(3);
  // This index covers levels 0 and 1 and is added before the inserts, so it is filled as keys
  // arrive.
  indexed.AddIndex(new Map::qxIndexedMapPartsIndex(0x3));
  for (int i = 0; i < 5; ++i) {
    plain.Insert(keys[i], &values[i]);
    indexed.Insert(keys[i], &values[i]);
  }
  // This index covers level 2 and carries the preference flag used in IndexChoice.
  indexed.AddIndex(new Map::qxIndexedMapPartsIndex(0x4, true));  // filled from what is held
  struct Case {
    const char* key;
    std::vector<int> found;  // in key order
  };
  // Expected lists follow the normalised key order, where '*' sorts before digits and letters. For
  // "*" the order is F.FDAX.1, F.FGBL.*, F.FGBL.1, F.FGBL.2, O.ODAX.1, giving {2, 4, 0, 1, 3}. A
  // "*" held in a key does not match a concrete pattern part, so "*.*.1" leaves out value 4.
  const Case cases[] = {
      {"F.FGBL.1", {0}},
      {"F.FGBL", {4, 0, 1}},  // a short key leaves its last level open
      {"F.FGBL.*", {4, 0, 1}}, {"*.*.1", {2, 0, 3}},
      {"F.*.1", {2, 0}},       {"*", {2, 4, 0, 1, 3}}, {"X.Y.Z", {}}, {"*.FGBL.2", {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Collect fromPlain;
    plain.ForEach(c.key, fromPlain);
    Collect fromIndexed;
    indexed.ForEach(c.key, fromIndexed);
    EXPECT_EQ(fromPlain.values, c.found);
    // The indexed walk's order is not asserted, only its contents.
    std::sort(fromIndexed.values.begin(), fromIndexed.values.end());
    std::vector<int> sorted = c.found;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(fromIndexed.values, sorted);
  }
  // With stopAfter 1 the walk ends after its first value, although three keys match.
  Collect firstOnly(1);
  plain.ForEach("F.*.*", firstOnly);
  EXPECT_EQ(firstOnly.values.size(), 1u);
  // Replacing a value under a key keeps one entry.
  indexed.Insert("F.FGBL.1", &values[3]);
  Collect again;
  indexed.ForEach("F.FGBL.*", again);
  // The held pointer for "F.FGBL.1" changes, but the count of F.FGBL.* entries stays at 3.
  EXPECT_EQ(again.values.size(), 3u);
}

// Whatever the hint, inserting gives the map a search would: each key once,
// in order, with its last value, and found through the index; emptying the
// map leaves it usable.
TEST(qxIndexedMapTest, HintedInsertionsKeepTheMapSound) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"ascending", {"a.1.x", "a.1.y", "a.2.x", "b.1.x", "b.1.y"}},
      {"descending", {"b.1.y", "b.1.x", "a.2.x", "a.1.y", "a.1.x"}},
      {"mixed, with repeats", {"a.2.x", "a.1.x", "a.2.x", "b.1.y", "a.1.y", "b.1.x", "a.1.x"}},
      {"prefixes", {"a.b.c", "a.bb.c", "a.b.cc", "a.b", "a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hint kind 0 passes the position returned by the previous insert, 1 passes begin() and 2
    // passes end().
    for (int hintKind = 0; hintKind < 3; ++hintKind) {  // the previous position, begin, end
      SCOPED_TRACE(hintKind);
      Map map(3);
      auto* index = new Map::qxIndexedMapPartsIndex(0x3);
      map.AddIndex(index);
      std::vector<int> values(c.keys.size());
      std::map<std::string, int*> expected;
      // The second round repeats the inserts after Clear, so it checks that the map and index
      // still work once emptied.
      for (int round = 0; round < 2; ++round) {  // the second after the map was emptied
        // The previous position starts at end() in each round, since iterators from before Clear
        // no longer apply.
        auto previous = map.GetMainMap().end();
        for (size_t i = 0; i < c.keys.size(); ++i) {
          // Keys are normalised first, so "a" in the prefixes case becomes "a.*.*" and sorts with
          // the rest.
          std::string key = map.NormaliseKey(c.keys[i]);
          // Repeated keys overwrite here, so the expected map keeps each key's last value.
          expected[key] = &values[i];
          auto from = hintKind == 0 ? previous : hintKind == 1 ? map.GetMainMap().begin() : map.GetMainMap().end();
          // Whatever position LowerBound starts from, it must land where a plain lower_bound
          // search would.
          const auto hint = map.LowerBound(key, from);
          ASSERT_EQ(hint, map.GetMainMap().lower_bound(key));
          // Kind 0 inserts at the computed lower bound; kinds 1 and 2 pass their raw begin or end
          // position as the hint.
          previous = map.InsertNormalised(std::move(key), &values[i], hintKind == 0 ? hint : from);
          EXPECT_EQ(previous->second, &values[i]);
        }
        // The repeats case has seven keys but five distinct ones, so five entries must remain.
        ASSERT_EQ(map.GetMainMap().size(), expected.size());
        auto held = map.GetMainMap().begin();
        for (const auto& [key, value] : expected) {
          EXPECT_EQ(std::string_view(held->first), key);
          EXPECT_EQ(held->second, value);
          // The parts index on levels 0 and 1 must resolve each full key to its current value.
          EXPECT_EQ(index->Find(key), value);
          ++held;
        }
        map.Clear();
        EXPECT_TRUE(map.GetMainMap().empty());
        // Clear must empty the index too, so the first key is no longer found.
        EXPECT_EQ(index->Find(map.NormaliseKey(c.keys[0])), nullptr);
        expected.clear();
      }
    }
  }
}

// Four-level map with three indexes. Against query 0x5, each index shares exactly one level, and
// the preferred 0xC index wins. Against 0x7, typeAndName shares two levels while the others share
// one. A query with no concrete level gets no index.
TEST(qxIndexedMapTest, IndexChoice) {
  Map map(4);
  auto* typeAndName = new Map::qxIndexedMapPartsIndex(0x3);
  auto* series = new Map::qxIndexedMapPartsIndex(0x4);
  auto* seriesPreferred = new Map::qxIndexedMapPartsIndex(0xC, true);
  map.AddIndex(typeAndName);
  map.AddIndex(series);
  map.AddIndex(seriesPreferred);
  uint32_t coverage = 0;
  EXPECT_EQ(map.FindIndex(0x3, coverage), typeAndName);
  EXPECT_EQ(coverage, 1u);
  EXPECT_EQ(map.FindIndex(0x1, coverage), typeAndName);  // shares one level, has more
  EXPECT_EQ(coverage, 3u);
  EXPECT_EQ(map.FindIndex(0x7, coverage), typeAndName);  // shares two
  EXPECT_EQ(coverage, 2u);
  EXPECT_EQ(map.FindIndex(0x5, coverage), seriesPreferred);  // ties broken by preference
  EXPECT_EQ(map.FindIndex(0x0, coverage), nullptr);
  // Once series is registered through AddSubsetIndex, it is chosen for 0x7 over the index sharing
  // two levels, with coverage 1.
  map.AddSubsetIndex(series);
  EXPECT_EQ(map.FindIndex(0x7, coverage), series);
  EXPECT_EQ(coverage, 1u);
}

// ---- the cache template with a subscription under the test's control ----

qxProductDefinition Definition(const char* text, const char* description = "") {
  // A string that fails to parse gives no ID, and the definition keeps its default one.
  qxProductDefinition definition;
  std::unique_ptr<qxGenericProductID> id(qxGenericProductID::CreateFromVariableLengthString(text));
  if (id != nullptr) definition.SetProductID(*id);
  definition.SetDescription(description);
  return definition;
}

// Parsing goes through Definition, so IDs and definitions built from the same text compare alike.
qxGenericProductID ID(const char* text) { return Definition(text).GetProductID(); }

// Shared by the test, every TestSubscription and the TestCache. The result lists script what
// Subscribe and GetSnapshot return, and the counters record each lifecycle call.
struct Script {
  std::vector<qxErrorEnum> subscribeResults;  // taken in turn; success when used up
  std::vector<qxErrorEnum> snapshotResults;
  // Every successful snapshot delivers all of these, in this order.
  std::vector<qxProductDefinition> products;
  int created = 0;
  int subscribed = 0;
  int unsubscribed = 0;
  int deleted = 0;
};

class TestCache;

// Subscription whose results come from the Script. A successful snapshot is delivered back into
// the owning cache, as a real subscription would.
class TestSubscription : public qxDataObjectCacheSubscription {
 public:
  TestSubscription(TestCache& cache, Script& script) : _cache(cache), _script(script) { ++_script.created; }
  ~TestSubscription() override { ++_script.deleted; }
  qxErrorEnum Subscribe() override {
    ++_script.subscribed;
    return Take(_script.subscribeResults);
  }
  qxErrorEnum GetSnapshot(qxDataObjectCacheEntry* entry, bool flag) override;
  qxErrorEnum Unsubscribe() override {
    ++_script.unsubscribed;
    return qxErrorEnum();
  }
  // Results are consumed front first, so they apply in call order. For example, {failure} makes
  // the first call fail and every later one succeed with a default qxErrorEnum.
  static qxErrorEnum Take(std::vector<qxErrorEnum>& results) {
    if (results.empty()) return qxErrorEnum();
    const qxErrorEnum result = results.front();
    results.erase(results.begin());
    return result;
  }

 private:
  TestCache& _cache;
  Script& _script;
};

// Product cache whose keys come from the product ID and whose subscriptions are TestSubscriptions.
// shortKeys makes the data object's key the raw ID string.
class TestCache : public qxProductBasedCache<qxProductDefinition, qxProductCacheEntry, qxProductObserver> {
 public:
  explicit TestCache(Script& script, bool shortKeys = false) : _script(script), _shortKeys(shortKeys) {}
  // Destroy runs here, while the overrides above are still this class's.
  ~TestCache() override { Destroy(); }
  // With short keys the data object's key is left unnormalised ("F.FGBL").
  std::string GetIndexedMapKeyForDataObject(const qxProductDefinition* dataObject) override {
    return _shortKeys ? dataObject->GetProductID().GetAsString() : dataObject->GetProductID().GetAsIndexedMapKey();
  }
  bool IsWildcardUpdate(const qxProductDefinition* dataObject) override {
    // Any '*' in the ID string, at any level, makes the update a wildcard one.
    return dataObject->GetProductID().GetAsString().find('*') != std::string::npos;
  }
  bool ShouldCacheDataObject(const qxProductDefinition* dataObject) override {
    // Definitions with an empty product ID are not cached.
    return !dataObject->GetProductID().IsEmpty();
  }
  qxDataObjectCacheSubscription* CreateSubscription(const qxGenericProductID&) override {
    // Each call builds a new subscription, and that shows in script.created.
    return new TestSubscription(*this, _script);
  }
  size_t EntryCount() {
    // _entryLock is held while the main map's size is read.
    qxMutexGuard guard(_entryLock);
    return _entries.GetMainMap().size();
  }

 private:
  Script& _script;
  bool _shortKeys;
};

// The next scripted result decides the outcome; a failure is returned before anything is
// delivered. On success, every Script product is passed by pointer to the cache with an OK error
// and the entry given.
qxErrorEnum TestSubscription::GetSnapshot(qxDataObjectCacheEntry* entry, bool) {
  const qxErrorEnum result = Take(_script.snapshotResults);
  if (!result.IsOK()) return result;
  std::vector<const qxProductDefinition*> delivered;
  for (const qxProductDefinition& product : _script.products) delivered.push_back(&product);
  _cache.OnDataObjectSnapshot(qxErrorEnum(), delivered, entry);
  return qxErrorEnum();
}

// IDs sharing type and name share one subscription: the full IDs and "F.FGBL" create only one. IDs
// with a wildcard at type or name are refused with an invalid parameter error and create none.
// Destroy unsubscribes, deletes the subscription and empties the entries.
TEST(qxDataObjectCacheTest, OneSubscriptionPerKey) {
  Script script;
  script.products = {Definition("F.FGBL.202606"), Definition("F.FGBL.202609")};
  TestCache cache(script);
  EXPECT_TRUE(cache.PopulateCache(ID("F.FGBL.202606"), false).IsOK());
  EXPECT_TRUE(cache.PopulateCache(ID("F.FGBL.202609"), false).IsOK());  // same type and name
  EXPECT_TRUE(cache.PopulateCache(ID("F.FGBL"), false).IsOK());
  EXPECT_EQ(script.created, 1);
  EXPECT_EQ(cache.GetSubscriptionCount(), 1u);
  // The entry count is the number of products the one snapshot delivered.
  EXPECT_EQ(cache.EntryCount(), 2u);
  for (const char* noKey : {"F.*", "*.FGBL", "*.*"}) {
    SCOPED_TRACE(noKey);
    EXPECT_EQ(cache.PopulateCache(ID(noKey), false).GetValue(), static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
  }
  EXPECT_EQ(script.created, 1);
  cache.Destroy();
  EXPECT_EQ(script.unsubscribed, 1);
  EXPECT_EQ(script.deleted, 1);
  EXPECT_EQ(cache.EntryCount(), 0u);
}

// A snapshot's definitions in any order, repeats included, each give one
// entry holding the last one delivered.
TEST(qxDataObjectCacheTest, SnapshotInAnyOrder) {
  Script script;
  script.products = {Definition("F.FGBL.202609", "a"), Definition("F.FGBL.202606", "b"),
                     Definition("F.FGBL.202612", "c"), Definition("F.FGBL.202606", "d"),
                     Definition("F.FGBL", "e"),        Definition("F.FGBL.202609.X", "f")};
  TestCache cache(script);
  ASSERT_TRUE(cache.PopulateCache(ID("F.FGBL"), false).IsOK());
  // Six definitions are delivered, but two share an ID, so five entries are held.
  EXPECT_EQ(cache.EntryCount(), 5u);
  // The repeated ID holds "d", the later of its two deliveries. The short and the four-part IDs
  // are each held as their own entry.
  const std::pair<const char*, const char*> held[] = {{"F.FGBL.202606", "d"}, {"F.FGBL.202609", "a"},
                                                      {"F.FGBL.202612", "c"}, {"F.FGBL", "e"},
                                                      {"F.FGBL.202609.X", "f"}};
  for (const auto& [id, description] : held) {
    SCOPED_TRACE(id);
    std::unique_ptr<qxProductDefinition> copy(cache.GetCachedDataObjectCopy(ID(id), false, false));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetDescription(), description);
  }
}

// Neither failure is remembered. The first call fails in Subscribe, so no Unsubscribe follows. The
// second subscribes, then its snapshot fails, so it unsubscribes. Both subscriptions are deleted
// and none is kept, so the third call creates a third subscription and succeeds.
TEST(qxDataObjectCacheTest, AFailedKeyIsTriedAgain) {
  Script script;
  script.subscribeResults = {qxErrorEnum(QX_ERR_MSG_SUBSCRIPTION_CREATION_FAILED)};
  script.snapshotResults = {qxErrorEnum(QX_ERR_DB_GENERAL_ERROR)};
  TestCache cache(script);
  EXPECT_EQ(cache.PopulateCache(ID("F.FGBL"), false).GetValue(),
            static_cast<uint32_t>(QX_ERR_MSG_SUBSCRIPTION_CREATION_FAILED));
  EXPECT_EQ(script.unsubscribed, 0);  // never subscribed
  EXPECT_EQ(cache.PopulateCache(ID("F.FGBL"), false).GetValue(), static_cast<uint32_t>(QX_ERR_DB_GENERAL_ERROR));
  EXPECT_EQ(script.unsubscribed, 1);  // subscribed, then the snapshot failed
  EXPECT_EQ(script.deleted, 2);
  EXPECT_EQ(cache.GetSubscriptionCount(), 0u);
  EXPECT_TRUE(cache.PopulateCache(ID("F.FGBL"), false).IsOK());
  EXPECT_EQ(script.created, 3);
  EXPECT_EQ(cache.GetSubscriptionCount(), 1u);
}

// The failure line carries the error in the log's own form of an error code.
TEST(qxDataObjectCacheTest, AFailedSubscriptionIsLoggedWithTheErrorCode) {
  qxCapturedLogDevice device;
  // Console output is captured from here until RestoreConsole. It is restored before comparing, so
  // later output is not taken.
  device.ReplaceConsole();

  Script script;
  script.subscribeResults = {qxErrorEnum(QX_ERR_CSV_FILE_READ_ERROR)};
  TestCache cache(script);
  EXPECT_EQ(cache.PopulateCache(ID("F.FGBL.202606"), false).GetValue(),
            static_cast<uint32_t>(QX_ERR_CSV_FILE_READ_ERROR));
  device.RestoreConsole();

  // The logged key is only the type and name levels of the requested ID.
  EXPECT_EQ(device.TakeTexts(),
            std::vector<std::string>{"Failed to add subscription in data object cache. Key: F.FGBL, "
                                     "Error: (1003000) QX_ERR_CSV_FILE_READ_ERROR - 'csv file read error'"});
}

// With short keys, updates carry "F.FGBL" unnormalised. Updates through both update paths must
// still reach the one entry, which keeps the last value delivered.
TEST(qxDataObjectCacheTest, UpdatesFindTheirEntryWhateverTheKeyForm) {
  Script script;
  TestCache cache(script, true);
  const qxProductDefinition first = Definition("F.FGBL", "first");
  const qxProductDefinition second = Definition("F.FGBL", "second");
  cache.OnDataObjectUpdate({&first});
  cache.OnDataObjectUpdate({&second});
  cache.OnDataObjectUpdate_FineGrained({&second});
  EXPECT_EQ(cache.EntryCount(), 1u);
  std::unique_ptr<qxProductDefinition> copy(cache.GetCachedDataObjectCopy(ID("F.FGBL"), false, false));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetDescription(), "second");
}

// Observer that records each notification as text. A default qxErrorEnum shows as "UNDEFINED".
class RecordingObserver : public qxProductObserver {
 public:
  void OnDataObjectSnapshot(const qxErrorEnum& error, const qxProductDefinition* dataObject) override {
    events.push_back(std::string("snapshot ") + error.GetShortDescription() + " " +
                     (dataObject != nullptr ? dataObject->GetDescription() : "null"));
    // Set by DetachWhileNotifyingIsDeferred so the observer detaches itself inside its own
    // callback.
    if (detachDuringNotification != nullptr) detachDuringNotification->Detach(this);
  }
  void OnDataObjectUpdate(const qxProductDefinition* dataObject) override {
    events.push_back("update " + dataObject->GetDescription());
  }
  void SetOptions(unsigned int bits) { SetObserverOptionsBitMask(qxDataObjectCacheObserverBitMask(bits)); }
  std::vector<std::string> events;
  qxDataObjectCacheEntry* detachDuringNotification = nullptr;
};

// Monitor that records additions, with whether a snapshot or an update made them, and updates.
class RecordingMonitor : public qxDataObjectCacheMonitorCallback<qxProductCacheEntry, qxProductDefinition> {
 public:
  void OnCacheEntryAddition(qxProductCacheEntry* entry, bool fromSnapshot) override {
    events.push_back(std::string(fromSnapshot ? "added by snapshot " : "added by update ") +
                     static_cast<const qxProductDefinition*>(entry->GetDataObject())->GetDescription());
  }
  void OnCacheUpdate(const qxProductDefinition* dataObject) override {
    events.push_back("updated " + dataObject->GetDescription());
  }
  std::vector<std::string> events;
};

TEST(qxDataObjectCacheTest, SnapshotsAndUpdatesReachObserversAndMonitors) {
  Script script;
  TestCache cache(script);
  RecordingMonitor monitor;
  // The same monitor is registered for both additions and updates.
  cache.AddAdditionMonitor(&monitor);
  cache.AddUpdateMonitor(&monitor);
  const qxProductDefinition v1 = Definition("F.FGBL.202606", "v1");
  // A snapshot with no entry creates the entry, and the monitor hears it as added by snapshot.
  cache.OnDataObjectSnapshot(qxErrorEnum(), {&v1}, nullptr);
  EXPECT_EQ(monitor.events, (std::vector<std::string>{"added by snapshot v1"}));

  RecordingObserver observing;   // snapshot and updates
  RecordingObserver onceOnly;    // the snapshot only, then detached
  RecordingObserver updatesOnly;
  // OBSERVE is for updates and NOTIFY_SNAPSHOT is for snapshots; onceOnly is detached after its
  // first snapshot.
  observing.SetOptions(qxDataObjectCacheObserverBitMask::OBSERVE | qxDataObjectCacheObserverBitMask::NOTIFY_SNAPSHOT);
  onceOnly.SetOptions(qxDataObjectCacheObserverBitMask::NOTIFY_SNAPSHOT);
  updatesOnly.SetOptions(qxDataObjectCacheObserverBitMask::OBSERVE);
  const qxDataObjectCacheObserverBitMask keep = observing.GetObserverOptionsBitMask();
  ASSERT_TRUE(cache.AttachObserver(ID("F.FGBL.202606"), &observing, keep));
  ASSERT_TRUE(cache.AttachObserver(ID("F.FGBL.202606"), &onceOnly, onceOnly.GetObserverOptionsBitMask()));
  ASSERT_TRUE(cache.AttachObserver(ID("F.FGBL.202606"), &updatesOnly, updatesOnly.GetObserverOptionsBitMask()));
  // No entry exists for this ID, so attaching fails.
  EXPECT_FALSE(cache.AttachObserver(ID("F.FGBL.209912"), &updatesOnly, keep));
  ASSERT_NE(observing.GetObservedCacheEntry(), nullptr);

  const qxProductDefinition v2 = Definition("F.FGBL.202606", "v2");
  // Only observers with NOTIFY_SNAPSHOT hear the snapshot.
  cache.OnDataObjectSnapshot(qxErrorEnum(), {&v2}, nullptr);
  EXPECT_EQ(observing.events, (std::vector<std::string>{"snapshot UNDEFINED v2"}));
  EXPECT_EQ(onceOnly.events, observing.events);
  EXPECT_EQ(onceOnly.GetObservedCacheEntry(), nullptr);  // detached after its snapshot
  EXPECT_TRUE(updatesOnly.events.empty());

  const qxProductDefinition v3 = Definition("F.FGBL.202606", "v3");
  // Only observers with OBSERVE hear updates, and the update monitor hears them too.
  cache.OnDataObjectUpdate({&v3});
  EXPECT_EQ(observing.events.back(), "update v3");
  EXPECT_EQ(updatesOnly.events, (std::vector<std::string>{"update v3"}));
  EXPECT_EQ(onceOnly.events.size(), 1u);
  EXPECT_EQ(monitor.events.back(), "updated v3");

  // A wildcard update reaches every matching entry.
  const qxProductDefinition other = Definition("F.FGBL.202609", "other");
  cache.OnDataObjectUpdate({&other});
  // The entry's own update comes first, then the addition.
  EXPECT_EQ(monitor.events[monitor.events.size() - 2], "updated other");
  EXPECT_EQ(monitor.events.back(), "added by update other");
  const qxProductDefinition all = Definition("F.FGBL.*", "all");
  // The update's ID contains '*', so it reaches every matching entry.
  cache.OnDataObjectUpdate({&all});
  EXPECT_EQ(updatesOnly.events.back(), "update all");
  std::unique_ptr<qxProductDefinition> copy(cache.GetCachedDataObjectCopy(ID("F.FGBL.202609"), false, false));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetDescription(), "all");
  // The entry takes the wildcard object's description but keeps its own product ID.
  EXPECT_EQ(copy->GetProductID().GetAsString(), "F.FGBL.202609");

  // A failed snapshot detaches every observer, whatever its options.
  qxDataObjectCacheEntry* entry = observing.GetObservedCacheEntry();
  // The failing observer hears the error together with the entry's current object.
  cache.OnDataObjectSnapshot(qxErrorEnum(QX_ERR_DB_GENERAL_ERROR), {}, entry);
  EXPECT_EQ(observing.events.back(), "snapshot QX_ERR_DB_GENERAL_ERROR all");
  EXPECT_EQ(observing.GetObservedCacheEntry(), nullptr);
  EXPECT_EQ(updatesOnly.GetObservedCacheEntry(), nullptr);
  // The monitor was declared after the cache and is destroyed before it; removing it leaves the
  // cache no pointer to it.
  cache.RemoveMonitor(&monitor);
}

// Both observers detach themselves during the same snapshot notification. Each is still told once,
// and neither hears the following update.
TEST(qxDataObjectCacheTest, DetachWhileNotifyingIsDeferred) {
  Script script;
  TestCache cache(script);
  const qxProductDefinition v1 = Definition("E.VOD", "v1");
  cache.OnDataObjectSnapshot(qxErrorEnum(), {&v1}, nullptr);
  RecordingObserver first;
  RecordingObserver second;
  const qxDataObjectCacheObserverBitMask options(qxDataObjectCacheObserverBitMask::OBSERVE |
                                                 qxDataObjectCacheObserverBitMask::NOTIFY_SNAPSHOT);
  ASSERT_TRUE(cache.AttachObserver(ID("E.VOD"), &first, options));
  ASSERT_TRUE(cache.AttachObserver(ID("E.VOD"), &second, options));
  qxDataObjectCacheEntry* entry = first.GetObservedCacheEntry();
  first.detachDuringNotification = entry;
  second.detachDuringNotification = entry;
  const qxProductDefinition v2 = Definition("E.VOD", "v2");
  cache.OnDataObjectSnapshot(qxErrorEnum(), {&v2}, nullptr);
  // Both were told although each detached itself during the walk.
  EXPECT_EQ(first.events.size(), 1u);
  EXPECT_EQ(second.events.size(), 1u);
  EXPECT_EQ(first.GetObservedCacheEntry(), nullptr);
  EXPECT_EQ(second.GetObservedCacheEntry(), nullptr);
  const qxProductDefinition v3 = Definition("E.VOD", "v3");
  cache.OnDataObjectUpdate({&v3});
  EXPECT_EQ(first.events.size(), 1u);
}

// An entry handed the very object it holds, as GetDataObject gives it,
// keeps that object; its observers and monitors read it intact and hear what
// they hear when an equal copy is handed over instead.
TEST(qxDataObjectCacheTest, AnEntryHandedItsOwnObjectKeepsIt) {
  using Deliver = void (*)(TestCache&, qxProductCacheEntry&, const qxProductDefinition*);
  // Delivery goes either straight to the entry or through the cache, as a snapshot or as an
  // update.
  struct Case {
    const char* what;
    Deliver deliver;
  };
  const Case cases[] = {
      {"snapshot of the entry",
       [](TestCache&, qxProductCacheEntry& entry, const qxProductDefinition* dataObject) {
         entry.OnDataObjectSnapshot(qxErrorEnum(), dataObject);
       }},
      {"update of the entry",
       [](TestCache&, qxProductCacheEntry& entry, const qxProductDefinition* dataObject) {
         entry.OnDataObjectUpdate(dataObject);
       }},
      {"snapshot through the cache",
       [](TestCache& cache, qxProductCacheEntry&, const qxProductDefinition* dataObject) {
         cache.OnDataObjectSnapshot(qxErrorEnum(), {dataObject}, nullptr);
       }},
      {"update through the cache",
       [](TestCache& cache, qxProductCacheEntry&, const qxProductDefinition* dataObject) {
         cache.OnDataObjectUpdate({dataObject});
       }},
  };
  const qxDataObjectCacheObserverBitMask options(qxDataObjectCacheObserverBitMask::OBSERVE |
                                                 qxDataObjectCacheObserverBitMask::NOTIFY_SNAPSHOT);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Index 0 holds the run given an equal copy, and index 1 the run given the entry's own object.
    std::vector<std::string> heard[2];
    std::string held[2];
    for (const bool own : {false, true}) {
      Script script;
      TestCache cache(script);
      RecordingMonitor monitor;
      cache.AddUpdateMonitor(&monitor);
      // Longer than a string keeps inside itself, so a freed text shows.
      const qxProductDefinition first = Definition("F.FGBL.202606", "Euro-Bund Future June 2026, as first delivered");
      cache.OnDataObjectSnapshot(qxErrorEnum(), {&first}, nullptr);
      RecordingObserver observer;
      ASSERT_TRUE(cache.AttachObserver(ID("F.FGBL.202606"), &observer, options));
      // The entry is reached through the observer, which is attached to it.
      auto& entry = *static_cast<qxProductCacheEntry*>(observer.GetObservedCacheEntry());
      const auto* current = static_cast<const qxProductDefinition*>(entry.GetDataObject());
      // The copy is made before delivery, while the current object is still intact.
      const qxProductDefinition copy(*current);
      c.deliver(cache, entry, own ? current : &copy);
      heard[own] = observer.events;
      heard[own].insert(heard[own].end(), monitor.events.begin(), monitor.events.end());
      const auto* after = static_cast<const qxProductDefinition*>(entry.GetDataObject());
      held[own] = after->GetProductID().GetAsString() + " " + after->GetDescription();
      if (own) {
        EXPECT_EQ(after, current);  // neither freed nor replaced by a copy
      }
      // The observer and monitor are declared after the cache and destroyed before it, so they are
      // removed first.
      cache.DetachObserver(&observer);
      cache.RemoveMonitor(&monitor);
    }
    EXPECT_FALSE(heard[0].empty());
    // Handing over the entry's own object must produce the same notifications and state as handing
    // over an equal copy.
    EXPECT_EQ(heard[1], heard[0]);
    EXPECT_EQ(held[1], held[0]);
  }
}

// ---- the API's product cache over the demo database ----

using qxProductCacheTest = qxKvxTestDatabase;

// The qxKvxTestDatabase fixture supplies the demo store and _password.
TEST_F(qxProductCacheTest, PopulatesFromTheStoreBeforeReturning) {
  qxProductCache& cache = qxProductCache::GetInstance();
  ASSERT_TRUE(qxAPI::GetInstance()
                  .Create("test", qxApplicationTypeEnum(QX_APPLICATION_TYPE_UNLOGGED_APP_TRANSIENT), nullptr, false,
                          nullptr, false, nullptr)
                  .IsOK());
  // Not logged in: refused, not remembered, tried again after the log-in.
  EXPECT_EQ(cache.PopulateCache(ID("F.FGBL.202606"), false).GetValue(),
            static_cast<uint32_t>(QX_ERR_SECURITY_SESSION_ID_INVALID));
  ASSERT_TRUE(qxAPI::GetInstance().Login("viewer", _password).IsOK());
  ASSERT_TRUE(cache.PopulateCache(ID("F.FGBL.202606"), false).IsOK());
  struct Case {
    const char* id;
    const char* found;  // product ID of the copy, "" for none
  };
  // The short and the wildcard IDs yield the first match, the same product as the first case. IDs
  // without a stored product give none.
  const Case cases[] = {
      {"F.FGBL.202606", "F.FGBL.202606"}, {"F.FGBL.202609", "F.FGBL.202609"}, {"F.FGBL", "F.FGBL.202606"},
      {"F.FGBL.*", "F.FGBL.202606"},      {"F.FGBL.209912", ""},              {"F.FDAX.202606", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    std::unique_ptr<qxProductDefinition> copy(cache.GetFirstMatchingProductDefinitionCopy(ID(c.id)));
    EXPECT_EQ(copy != nullptr ? copy->GetProductID().GetAsString() : std::string(), c.found);
    EXPECT_EQ(cache.HasMatchingProductDefinition(ID(c.id)), *c.found != '\0');
  }
  // Lookups do not subscribe, so even the miss under another name leaves one subscription.
  EXPECT_EQ(cache.GetSubscriptionCount(), 1u);
  ASSERT_TRUE(cache.PopulateCache(ID("O.ODAX.202606.C.18000"), false).IsOK());
  // A pattern with fewer parts than the stored ID still finds the option populated just before.
  std::unique_ptr<qxProductDefinition> option(cache.GetFirstMatchingProductDefinitionCopy(ID("O.ODAX.*.C")));
  ASSERT_NE(option, nullptr);
  EXPECT_EQ(option->GetDescription(), "DAX Option Jun 2026 Call 18000");
  // Destroying the API ends the subscriptions and empties the cache.
  ASSERT_TRUE(qxAPI::GetInstance().Destroy().IsOK());
  EXPECT_EQ(cache.GetSubscriptionCount(), 0u);
  EXPECT_EQ(std::unique_ptr<qxProductDefinition>(cache.GetFirstMatchingProductDefinitionCopy(ID("F.FGBL"))), nullptr);
  EXPECT_FALSE(cache.HasMatchingProductDefinition(ID("F.FGBL")));
}

}  // namespace
