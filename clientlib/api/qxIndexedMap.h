// qxIndexedMap: values by keys of separator-joined parts, where "*" stands for
// any part. Keys are normalised to a fixed number of levels; lookups with
// wildcards go through an index when one serves the key's concrete levels.
// The keys and the nodes of the map and its indexes come from the map's own
// pool: a cache files thousands of small keys, and emptying the map hands
// the pool's memory back at once instead of block by block.
#pragma once

#include <cstdint>
#include <iterator>
#include <list>
#include <map>
#include <memory_resource>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <typename V, char SEPARATOR>
class qxIndexedMap {
 public:
  // Orders keys of either string type by their characters.
  struct qxKeyLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a < b; }
  };
  using MainMap = std::pmr::map<std::pmr::string, V*, qxKeyLess>;

  // Something done to each value found; setting _stop ends the walk.
  class qxIndexedMapAction {
   public:
    virtual ~qxIndexedMapAction() {}
    virtual void Execute(V* value) = 0;
    bool _stop = false;
  };

  // An index over the key parts whose bits are set in its level mask.
  class qxIndexedMapIndex {
   public:
    explicit qxIndexedMapIndex(uint32_t levelMask) : _levelMask(levelMask) {}
    virtual ~qxIndexedMapIndex() {}
    virtual bool IsPreferred() const { return false; }
    // normalisedKey is the map's own stored key, which outlives the index's
    // entry (the map clears its indexes whenever it drops keys): an index
    // may refer to it instead of copying it.
    virtual void Add(std::string_view normalisedKey, V* value) = 0;
    virtual void Clear() = 0;
    // Executes the action on every value whose key matches normalisedKey.
    virtual void ForEach(const std::string& normalisedKey, uint32_t coverage, qxIndexedMapAction& action) = 0;
    uint32_t GetLevelMask() const { return _levelMask; }
    // Where the index takes its nodes from: the map sets its own pool when
    // the index is added, before the index holds anything.
    void SetMemoryResource(std::pmr::memory_resource* resource) { _resource = resource; }

   protected:
    uint32_t _levelMask;
    std::pmr::memory_resource* _resource = std::pmr::get_default_resource();
  };

  // The plain index: values grouped by the parts of its levels.
  class qxIndexedMapPartsIndex : public qxIndexedMapIndex {
   public:
    qxIndexedMapPartsIndex(uint32_t levelMask, bool preferred = false)
        : qxIndexedMapIndex(levelMask), _preferred(preferred) {}
    qxIndexedMapPartsIndex(const qxIndexedMapPartsIndex&) = delete;
    qxIndexedMapPartsIndex& operator=(const qxIndexedMapPartsIndex&) = delete;
    bool IsPreferred() const override { return _preferred; }
    void Add(std::string_view normalisedKey, V* value) override {
      bool concrete = true;
      std::string indexKey = _IndexKey(normalisedKey, concrete);
      // Values come in groups (a snapshot's are of one type and name): the
      // group of the last one is tried first.
      if (_lastBucket == _buckets.end() || _lastBucket->first != indexKey)
        _lastBucket = _buckets.try_emplace(std::move(indexKey), this->_resource).first;
      _lastBucket->second.insert_or_assign(normalisedKey, value);
    }
    void Clear() override {
      _buckets.clear();
      _lastBucket = _buckets.end();
    }
    // The value held under exactly normalisedKey, or null: a lookup in one
    // small group instead of the whole main map.
    V* Find(std::string_view normalisedKey) const {
      bool concrete = true;
      const auto bucket = _buckets.find(_IndexKey(normalisedKey, concrete));
      if (bucket == _buckets.end()) return nullptr;
      const auto found = bucket->second.find(normalisedKey);
      return found != bucket->second.end() ? found->second : nullptr;
    }
    void ForEach(const std::string& normalisedKey, uint32_t /*coverage*/, qxIndexedMapAction& action) override {
      bool concrete = true;
      const std::string indexKey = _IndexKey(normalisedKey, concrete);
      if (concrete) {
        auto found = _buckets.find(indexKey);
        if (found != _buckets.end()) _Walk(found->second, normalisedKey, action);
        return;
      }
      // The key leaves some of this index's levels open: look at every group.
      for (auto& bucket : _buckets) {
        if (action._stop) return;
        _Walk(bucket.second, normalisedKey, action);
      }
    }

   private:
    // The parts of this index's levels, each followed by the separator;
    // concrete is cleared when one of them is "*".
    std::string _IndexKey(std::string_view normalisedKey, bool& concrete) const {
      std::string key;
      _ForEachPart(normalisedKey, [&](size_t i, std::string_view part) {
        if (i >= 32) return false;
        if ((this->_levelMask & (1u << i)) != 0) {
          if (part == "*") concrete = false;
          key += part;
          key += SEPARATOR;
        }
        return true;
      });
      return key;
    }
    using Bucket = std::pmr::map<std::string_view, V*>;
    static void _Walk(Bucket& values, const std::string& pattern, qxIndexedMapAction& action) {
      for (auto& entry : values) {
        if (action._stop) return;
        if (KeyMatch(pattern, entry.first)) action.Execute(entry.second);
      }
    }

    bool _preferred;
    std::map<std::string, Bucket> _buckets;  // keys: the map's stored keys
    typename std::map<std::string, Bucket>::iterator _lastBucket = _buckets.end();
  };

  explicit qxIndexedMap(size_t levels) : _mainMap(&_pool), _levels(levels) {}
  ~qxIndexedMap() {
    // Before the pool goes: the indexes hold nodes from it.
    for (qxIndexedMapIndex* index : _indexes) delete index;
  }
  qxIndexedMap(const qxIndexedMap&) = delete;
  qxIndexedMap& operator=(const qxIndexedMap&) = delete;

  size_t GetLevels() const { return _levels; }

  static std::vector<std::string> SplitKey(const std::string& key) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : key) {
      if (c == SEPARATOR) {
        parts.push_back(part);
        part.clear();
      } else {
        part += c;
      }
    }
    parts.push_back(part);
    return parts;
  }

  // At most levels parts, an empty part becoming "*", padded with "*" to levels.
  std::string NormaliseKey(const std::string& key) const {
    if (_levels == 0) return std::string();
    std::string normalised;
    normalised.reserve(key.size() + 2 * _levels);
    size_t count = 0;
    _ForEachPart(key, [&](size_t i, std::string_view part) {
      if (i >= _levels) return false;
      if (i > 0) normalised += SEPARATOR;
      if (part.empty()) normalised += '*';
      else normalised += part;
      count = i + 1;
      return true;
    });
    for (; count < _levels; ++count) {
      normalised += SEPARATOR;
      normalised += '*';
    }
    return normalised;
  }

  // The same for a key of the caller's own: a key already in normalised form
  // (the form the caches' key functions give) is kept as it is, uncopied.
  std::string NormaliseKey(std::string&& key) const {
    if (_IsNormalised(key)) return std::move(key);
    return NormaliseKey(static_cast<const std::string&>(key));
  }

  // Bit i set for every part i that is not exactly "*".
  uint32_t GetLevelMask(const std::string& normalisedKey) const {
    uint32_t mask = 0;
    _ForEachPart(normalisedKey, [&](size_t i, std::string_view part) {
      if (i >= _levels || i >= 32) return false;
      if (part != "*") mask |= 1u << i;
      return true;
    });
    return mask;
  }

  // Part by part, "*" in the pattern matching anything; same part count.
  static bool KeyMatch(std::string_view p, std::string_view k) {
    size_t patternStart = 0;
    size_t keyStart = 0;
    for (;;) {
      const size_t patternEnd = p.find(SEPARATOR, patternStart);
      const size_t keyEnd = k.find(SEPARATOR, keyStart);
      const std::string_view patternPart = p.substr(patternStart, patternEnd == std::string_view::npos
                                                                      ? std::string_view::npos
                                                                      : patternEnd - patternStart);
      const std::string_view keyPart =
          k.substr(keyStart, keyEnd == std::string_view::npos ? std::string_view::npos : keyEnd - keyStart);
      if (patternPart != "*" && patternPart != keyPart) return false;
      // Both must run out of parts together.
      if (patternEnd == std::string_view::npos || keyEnd == std::string_view::npos)
        return patternEnd == std::string_view::npos && keyEnd == std::string_view::npos;
      patternStart = patternEnd + 1;
      keyStart = keyEnd + 1;
    }
  }

  void Insert(const std::string& key, V* value) { InsertNormalised(NormaliseKey(key), value); }
  // Insert for a key that NormaliseKey gave, which the map takes over. The
  // hint is where the key goes (the main map's lower_bound of it), which
  // spares a second search; any other hint costs only that search.
  // Returns where the key is held.
  typename MainMap::iterator InsertNormalised(std::string&& normalisedKey, V* value) {
    return InsertNormalised(std::move(normalisedKey), value, _mainMap.lower_bound(normalisedKey));
  }
  typename MainMap::iterator InsertNormalised(std::string&& normalisedKey, V* value,
                                              typename MainMap::const_iterator hint) {
    const std::string_view key(normalisedKey);
    auto stored = _mainMap.end();
    if (hint != _mainMap.end() && std::string_view(hint->first) == key) {
      stored = _mainMap.erase(hint, hint);  // the same element, writable
      stored->second = value;
    } else {
      // The key goes right before the hint when the hint is its lower_bound;
      // else a search, so that a key already held makes no node of the pool.
      const bool before = hint == _mainMap.end() || key < std::string_view(hint->first);
      const bool after = hint == _mainMap.begin() || std::string_view(std::prev(hint)->first) < key;
      stored = before && after ? _mainMap.erase(hint, hint) : _mainMap.lower_bound(key);
      if (stored != _mainMap.end() && std::string_view(stored->first) == key) {
        stored->second = value;
      } else {
        stored = _mainMap.emplace_hint(stored, std::piecewise_construct, std::forward_as_tuple(key),
                                       std::forward_as_tuple(value));
      }
    }
    for (qxIndexedMapIndex* index : _indexes) index->Add(stored->first, value);
    return stored;
  }

  // The main map's lower_bound of key. When key goes right after previous (a
  // position of this map, or end), two comparisons find it instead of a
  // search of the whole tree: keys handed over in order, as a snapshot
  // delivers them, land one after the other.
  typename MainMap::iterator LowerBound(std::string_view key, typename MainMap::iterator previous) {
    if (previous != _mainMap.end() && std::string_view(previous->first) < key) {
      const auto next = std::next(previous);
      if (next == _mainMap.end() || !(std::string_view(next->first) < key)) return next;
    }
    return _mainMap.lower_bound(key);
  }

  void ForEach(const std::string& key, qxIndexedMapAction& action) {
    const std::string normalised = NormaliseKey(key);
    if (normalised.find('*') == std::string::npos) {
      auto found = _mainMap.find(normalised);
      if (found != _mainMap.end() && !action._stop) action.Execute(found->second);
      return;
    }
    const uint32_t mask = GetLevelMask(normalised);
    if (mask == 0) {
      for (auto& entry : _mainMap) {
        if (action._stop) return;
        action.Execute(entry.second);
      }
      return;
    }
    uint32_t coverage = 0;
    qxIndexedMapIndex* index = FindIndex(mask, coverage);
    if (index != nullptr) {
      index->ForEach(normalised, coverage, action);
      return;
    }
    for (auto& entry : _mainMap) {
      if (action._stop) return;
      if (KeyMatch(normalised, entry.first)) action.Execute(entry.second);
    }
  }

  // Subset indexes first (mask inside M: coverage 1); then an index with
  // exactly M (1); else the one sharing most levels with M, a preferred one
  // winning a tie (2, plus 1 when it also has levels outside M).
  qxIndexedMapIndex* FindIndex(uint32_t mask, uint32_t& coverage) const {
    for (qxIndexedMapIndex* index : _subsetIndexes) {
      if ((index->GetLevelMask() & ~mask) == 0) {
        coverage = 1;
        return index;
      }
    }
    qxIndexedMapIndex* best = nullptr;
    int bestShared = 0;
    for (qxIndexedMapIndex* index : _indexes) {
      if (index->GetLevelMask() == mask) {
        coverage = 1;
        return index;
      }
      const int shared = __builtin_popcount(index->GetLevelMask() & mask);
      if (shared == 0) continue;
      if (best == nullptr || shared > bestShared ||
          (shared == bestShared && index->IsPreferred() && !best->IsPreferred())) {
        best = index;
        bestShared = shared;
      }
    }
    if (best != nullptr) coverage = 2 + ((best->GetLevelMask() & ~mask) != 0 ? 1 : 0);
    return best;
  }

  // Takes ownership of the index; values already held are added to it.
  void AddIndex(qxIndexedMapIndex* index) {
    index->SetMemoryResource(&_pool);
    _indexes.push_back(index);
    for (auto& entry : _mainMap) index->Add(entry.first, entry.second);
  }
  // The index stays its owner's (usually also in the indexes list).
  void AddSubsetIndex(qxIndexedMapIndex* index) { _subsetIndexes.push_back(index); }

  MainMap& GetMainMap() { return _mainMap; }
  const MainMap& GetMainMap() const { return _mainMap; }
  void ClearIndexes() {
    for (qxIndexedMapIndex* index : _indexes) index->Clear();
  }
  // Drops every key and value (the values are not deleted) and hands the
  // pool's memory back.
  void Clear() {
    ClearIndexes();
    _mainMap.clear();
    _pool.release();
  }

 private:
  // Calls fn (part number, part) for each part of key in order, as SplitKey
  // gives them but without copying, until fn answers false.
  template <typename F>
  static void _ForEachPart(std::string_view key, F fn) {
    size_t start = 0;
    for (size_t index = 0;; ++index) {
      const size_t end = key.find(SEPARATOR, start);
      if (!fn(index, key.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start))) return;
      if (end == std::string_view::npos) return;
      start = end + 1;
    }
  }

  // levels parts, none of them empty.
  bool _IsNormalised(std::string_view key) const {
    if (_levels == 0) return key.empty();
    size_t parts = 1;
    size_t partLength = 0;
    for (char c : key) {
      if (c != SEPARATOR) {
        ++partLength;
        continue;
      }
      if (partLength == 0 || ++parts > _levels) return false;
      partLength = 0;
    }
    return partLength != 0 && parts == _levels;
  }

  std::pmr::unsynchronized_pool_resource _pool;  // keys and nodes; declared before their users
  MainMap _mainMap;
  std::list<qxIndexedMapIndex*> _indexes;         // owned
  std::list<qxIndexedMapIndex*> _subsetIndexes;  // not owned
  size_t _levels;
};
