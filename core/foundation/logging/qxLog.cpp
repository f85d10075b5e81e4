#include "qxLog.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "qxBitMask.h"
#include "qxClock.h"
#include "qxCmdLineArgs.h"
#include "qxDateTime.h"
#include "qxDecimal.h"
#include "qxMoney.h"
#include "qxStringHelper.h"
#include "qxEnvironmentKeys.h"
#include "qxLogDevice.h"
#include "qxThreadIndex.h"

namespace {

constexpr uint64_t kMaximumReserveEntries = 20000;
constexpr size_t kReservedTextCharacters = 256;
constexpr size_t kReservedSourceApplicationCharacters = 64;
constexpr float kDefaultPeriodSeconds = 0.1f;
constexpr float kMinimumPeriodSeconds = 0.01f;
// A longer period only delays every entry; nothing needs more than a minute.
constexpr float kMaximumPeriodSeconds = 60.0f;
constexpr const char* kSourceFile = "qxLog";

const qxLogLevelEnum& InfoLevel() {
  static const qxLogLevelEnum level(QX_LOG_LEVEL_INF);
  return level;
}

const qxLogLevelEnum& ErrorLevel() {
  static const qxLogLevelEnum level(QX_LOG_LEVEL_ERR);
  return level;
}

bool IsSet(const qxDoubleValueWrapper& value) { return !value.IsNull() && !value.IsNoChange(); }

// A text that grew far beyond the reserve is not kept.
constexpr size_t kLargestRecycledText = 4096;
// Spare texts a thread keeps; entries the takers keep for reuse.
constexpr size_t kSpareTextLimit = 64;
constexpr size_t kSpareEntryLimit = kMaximumReserveEntries;
// A slot's records go into chunks of this size (a larger record gets a chunk
// of its own size); a slot keeps this many spare chunks. A thread's first
// chunk is small: most threads log little.
constexpr uint32_t kChunkBytes = 64 * 1024;
constexpr uint32_t kFirstChunkBytes = 4 * 1024;
constexpr size_t kSpareChunkLimit = 16;
// A record length that stands for "no text" or "no source application".
constexpr uint32_t kAbsent = 0xFFFFFFFFu;

}  // namespace

// One queued entry in a slot's chunk, followed by its text and its source
// application's characters, padded to 8 bytes.
struct qxLogRecord {
  uint32_t size;
  uint32_t level;
  const char* sourceFile;
  int64_t seconds;
  uint32_t nanoseconds;
  uint32_t line;
  uint32_t destinationUserID;
  uint32_t threadIndex;
  uint32_t threadCPU;
  uint32_t textLength;
  uint32_t applicationLength;
  uint32_t reserved;
};

namespace {

constexpr uint32_t Padded(uint64_t size) { return static_cast<uint32_t>((size + 7u) & ~uint64_t{7u}); }

// Written by one thread, read by the taker: the writing thread publishes how
// far it has written through committed, and links the next chunk when this
// one is full.
struct qxLogChunk {
  std::atomic<qxLogChunk*> next{nullptr};
  std::atomic<uint32_t> committed{0};
  uint32_t capacity = 0;
  char* Data() { return reinterpret_cast<char*>(this + 1); }

  static qxLogChunk* Create(uint32_t capacity) {
    void* memory = ::operator new(sizeof(qxLogChunk) + capacity);
    qxLogChunk* chunk = new (memory) qxLogChunk();
    chunk->capacity = capacity;
    return chunk;
  }
  static void Destroy(qxLogChunk* chunk) {
    chunk->~qxLogChunk();
    ::operator delete(chunk);
  }
};

}  // namespace

// One thread's hand-over point. A statement copies its entry (fields and
// characters) into the thread's current chunk and publishes it; the taker
// reads the chunks in order and builds the heap entries it hands on from
// storage of its own. So a statement writes only memory that its own thread
// wrote last, in sequence, and keeps its text for the next statement; the
// taker never writes what a statement writes next.
class qxLogThreadSlot {
 public:
  explicit qxLogThreadSlot(qxLogChunk* first) : _writeChunk(first), _readChunk(first) {}

  ~qxLogThreadSlot() {
    for (qxLogChunk* chunk = _readChunk; chunk != nullptr;) {
      qxLogChunk* next = chunk->next.load(std::memory_order_acquire);
      qxLogChunk::Destroy(chunk);
      chunk = next;
    }
    for (qxLogChunk* chunk : _spareChunks) qxLogChunk::Destroy(chunk);
    for (std::string* text : _texts) delete text;
  }

  // ---- the owning thread (the taker, once the thread has ended) ----

  std::string* TakeText() {
    if (_texts.empty()) return nullptr;
    std::string* text = _texts.back();
    _texts.pop_back();
    return text;
  }

  // An emptied text of one of the thread's entries.
  void KeepText(std::string* text) {
    if (_texts.size() < kSpareTextLimit) {
      _texts.push_back(text);
    } else {
      delete text;
    }
  }

  // Whether the entry fits one record (texts of up to a gibibyte do).
  static bool Fits(const qxLog& entry) {
    const std::string* text = entry.GetLogEntry();
    const std::string* application = entry.GetSourceApplication();
    constexpr uint64_t kLargest = uint64_t{1} << 30;
    return (text == nullptr || text->size() <= kLargest) && (application == nullptr || application->size() <= kLargest);
  }

  // Queues the entry's fields and characters; the entry keeps its text.
  void Push(const qxLog& entry) {
    const std::string* text = entry.GetLogEntry();
    const std::string* application = entry.GetSourceApplication();
    const uint64_t textLength = text != nullptr ? text->size() : 0;
    const uint64_t applicationLength = application != nullptr ? application->size() : 0;
    const uint32_t size = Padded(sizeof(qxLogRecord) + textLength + applicationLength);
    if (_writeChunk->capacity - _writePosition < size) _NextChunk(size);
    char* at = _writeChunk->Data() + _writePosition;
    qxLogRecord* record = reinterpret_cast<qxLogRecord*>(at);
    record->size = size;
    record->level = entry.GetLogLevel().GetValue();
    record->sourceFile = entry.GetSourceFile();
    record->seconds = entry.GetTimeStamp().GetAsTimeValue();
    record->nanoseconds = entry.GetTimeStamp().GetNanoseconds();
    record->line = entry.GetLineNumber();
    record->destinationUserID = entry.GetDestinationUserID().GetValue();
    record->threadIndex = entry.GetThreadIndex();
    record->threadCPU = entry.GetThreadCPU();
    record->textLength = text != nullptr ? static_cast<uint32_t>(textLength) : kAbsent;
    record->applicationLength = application != nullptr ? static_cast<uint32_t>(applicationLength) : kAbsent;
    record->reserved = 0;
    char* characters = at + sizeof(qxLogRecord);
    if (textLength > 0) std::memcpy(characters, text->data(), textLength);
    if (applicationLength > 0) std::memcpy(characters + textLength, application->data(), applicationLength);
    _writePosition += size;
    _writeChunk->committed.store(_writePosition, std::memory_order_release);
  }

  // ---- the taker ----

  // Appends the records published so far as heap entries, in order.
  void Drain(std::vector<qxLog*>& out) {
    for (;;) {
      const uint32_t committed = _readChunk->committed.load(std::memory_order_acquire);
      while (_readPosition < committed) {
        const char* at = _readChunk->Data() + _readPosition;
        const qxLogRecord* record = reinterpret_cast<const qxLogRecord*>(at);
        out.push_back(qxLog::_FromRecord(*record, at + sizeof(qxLogRecord)));
        _readPosition += record->size;
      }
      qxLogChunk* next = _readChunk->next.load(std::memory_order_acquire);
      if (next == nullptr) return;
      // The writer linked the next chunk after its last record in this one.
      if (_readPosition < _readChunk->committed.load(std::memory_order_acquire)) continue;
      qxLogChunk* done = _readChunk;
      _readChunk = next;
      _readPosition = 0;
      _GiveBackChunk(done);
    }
  }

  // Nothing published is left unread.
  bool IsDrained() const {
    return _readChunk->next.load(std::memory_order_acquire) == nullptr &&
           _readPosition == _readChunk->committed.load(std::memory_order_acquire);
  }

  // Guards ended and the spare chunks.
  qxSpinLock lock;
  bool ended = false;

 private:
  void _NextChunk(uint32_t size) {
    qxLogChunk* chunk = nullptr;
    if (size <= kChunkBytes) {
      qxSpinLockGuard guard(lock);
      if (!_spareChunks.empty()) {
        chunk = _spareChunks.back();
        _spareChunks.pop_back();
      }
    }
    if (chunk == nullptr) {
      chunk = qxLogChunk::Create(size <= kChunkBytes ? kChunkBytes : size);
    } else {
      chunk->next.store(nullptr, std::memory_order_relaxed);
      chunk->committed.store(0, std::memory_order_relaxed);
    }
    _writeChunk->next.store(chunk, std::memory_order_release);
    _writeChunk = chunk;
    _writePosition = 0;
  }

  void _GiveBackChunk(qxLogChunk* chunk) {
    if (chunk->capacity == kChunkBytes) {
      qxSpinLockGuard guard(lock);
      if (_spareChunks.size() < kSpareChunkLimit) {
        _spareChunks.push_back(chunk);
        return;
      }
    }
    qxLogChunk::Destroy(chunk);
  }

  // The owning thread's.
  std::vector<std::string*> _texts;
  qxLogChunk* _writeChunk;
  uint32_t _writePosition = 0;
  // The taker's.
  qxLogChunk* _readChunk;
  uint32_t _readPosition = 0;
  // Under lock: chunks read to their end, for the owning thread to reuse.
  std::vector<qxLogChunk*> _spareChunks;
};

namespace {

// Every slot, for the taker. Never destroyed: threads end after static
// destruction has begun. The mutex is held for a whole swap: one taker at a
// time reads the slots.
struct SlotRegistry {
  qxMutex mutex;
  std::vector<qxLogThreadSlot*> slots;  // owned
};

SlotRegistry& Slots() {
  static SlotRegistry* registry = new SlotRegistry();
  return *registry;
}

// Entries the takers built and got back, for the next ones. Never destroyed.
struct EntryStock {
  qxSpinLock lock;
  std::vector<qxLog*> entries;
};

EntryStock& Stock() {
  static EntryStock* stock = new EntryStock();
  return *stock;
}

// Read by every statement: in the static block of thread-local storage, where
// a read is one instruction rather than a call.
[[gnu::tls_model("initial-exec")]] thread_local qxLogThreadSlot* t_slot = nullptr;
// Set once the thread's slot has been let go: later statements of the thread
// (in other thread-local destructors) take the shared path.
[[gnu::tls_model("initial-exec")]] thread_local bool t_slotEnded = false;

// When the thread ends: frees its slot when nothing in it waits to be read
// (the slot's reading side belongs to whoever holds the registry's mutex),
// else marks it ended for the taker to free once it has read everything.
struct SlotRelease {
  bool armed = false;
  ~SlotRelease() {
    qxLogThreadSlot* slot = t_slot;
    t_slot = nullptr;
    t_slotEnded = true;
    if (slot == nullptr) return;
    SlotRegistry& registry = Slots();
    qxMutexGuard registryGuard(registry.mutex);
    {
      qxSpinLockGuard guard(slot->lock);
      slot->ended = true;
    }
    if (!slot->IsDrained()) return;
    for (auto it = registry.slots.begin(); it != registry.slots.end(); ++it) {
      if (*it == slot) {
        registry.slots.erase(it);
        break;
      }
    }
    delete slot;
  }
};
thread_local SlotRelease t_slotRelease;

// The calling thread's slot, made on its first statement; null once it ended.
qxLogThreadSlot* CurrentSlot() {
  qxLogThreadSlot* slot = t_slot;
  if (slot != nullptr || t_slotEnded) return slot;
  slot = new qxLogThreadSlot(qxLogChunk::Create(kFirstChunkBytes));
  {
    SlotRegistry& registry = Slots();
    qxMutexGuard guard(registry.mutex);
    registry.slots.push_back(slot);
  }
  t_slotRelease.armed = true;
  t_slot = slot;
  return slot;
}

std::string* TakeText() {
  if (qxLogThreadSlot* slot = CurrentSlot()) {
    if (std::string* text = slot->TakeText()) return text;
  }
  std::string* text = new std::string();
  text->reserve(kReservedTextCharacters);
  return text;
}

bool LessByTimeStamp(const qxLog* a, const qxLog* b) {
  const qxTimeStamp& x = a->GetTimeStamp();
  const qxTimeStamp& y = b->GetTimeStamp();
  if (x.GetAsTimeValue() != y.GetAsTimeValue()) return x.GetAsTimeValue() < y.GetAsTimeValue();
  return x.GetNanoseconds() < y.GetNanoseconds();
}

// Appends the runs to out, each run's order kept, taking at every step the
// earliest head (the first run on a tie).
void MergeRuns(std::vector<std::pair<const qxLog* const*, const qxLog* const*>>& runs, std::vector<qxLog*>& out) {
  size_t total = 0;
  for (const auto& run : runs) total += static_cast<size_t>(run.second - run.first);
  out.reserve(out.size() + total);
  for (size_t taken = 0; taken < total; ++taken) {
    size_t best = runs.size();
    for (size_t r = 0; r < runs.size(); ++r) {
      if (runs[r].first == runs[r].second) continue;
      if (best == runs.size() || LessByTimeStamp(*runs[r].first, *runs[best].first)) best = r;
    }
    out.push_back(const_cast<qxLog*>(*runs[best].first++));
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// qxLog

void qxLogTextDeleter::operator()(std::string* text) const {
  qxLogThreadSlot* slot = CurrentSlot();
  if (slot == nullptr || text->capacity() > kLargestRecycledText) {
    delete text;
    return;
  }
  text->clear();
  slot->KeepText(text);
}

void* qxLog::operator new(std::size_t size) { return ::operator new(size); }

void qxLog::_Free(qxLog* entry) {
  delete entry->_text.release();
  entry->~qxLog();
  ::operator delete(entry);
}

void qxLog::operator delete(void* memory) noexcept { ::operator delete(memory); }

qxLog* qxLog::_FromRecord(const qxLogRecord& record, const char* characters) {
  qxLog* entry = nullptr;
  {
    EntryStock& stock = Stock();
    qxSpinLockGuard guard(stock.lock);
    if (!stock.entries.empty()) {
      entry = stock.entries.back();
      stock.entries.pop_back();
    }
  }
  if (entry == nullptr) entry = new qxLog(_BlankTag());
  entry->_recycled = true;
  entry->_level = qxLogLevelEnum(static_cast<qxEnumValue>(record.level));
  entry->_sourceFile = record.sourceFile;
  entry->_line = record.line;
  entry->_destinationUserID = UserID(record.destinationUserID);
  entry->_timeStamp = qxTimeStamp(record.seconds, record.nanoseconds);
  entry->_threadIndex = record.threadIndex;
  entry->_threadCPU = record.threadCPU;
  if (record.textLength == kAbsent) {
    delete entry->_text.release();
  } else {
    if (!entry->_text || entry->_text->capacity() > kLargestRecycledText) {
      delete entry->_text.release();
      std::string* text = new std::string();
      text->reserve(kReservedTextCharacters);
      entry->_text.reset(text);
    }
    entry->_text->assign(characters, record.textLength);
    characters += record.textLength;
  }
  if (record.applicationLength == kAbsent) {
    entry->_sourceApplication.reset();
  } else {
    if (!entry->_sourceApplication) entry->_sourceApplication = std::make_unique<std::string>();
    entry->_sourceApplication->assign(characters, record.applicationLength);
  }
  return entry;
}

void qxLog::_DeleteEntries(std::vector<qxLog*>& entries) {
  // Entries a taker built go back to the stock for the next ones; the others
  // are freed. Their texts go nowhere else, so no thread's spare texts are
  // touched here.
  constexpr size_t kChunk = 256;
  qxLog* chunk[kChunk];
  size_t count = 0;
  auto flush = [&] {
    size_t kept = 0;
    {
      EntryStock& stock = Stock();
      qxSpinLockGuard guard(stock.lock);
      const size_t room = stock.entries.size() < kSpareEntryLimit ? kSpareEntryLimit - stock.entries.size() : 0;
      kept = count < room ? count : room;
      stock.entries.insert(stock.entries.end(), chunk, chunk + kept);
    }
    for (size_t i = kept; i < count; ++i) qxLog::_Free(chunk[i]);
    count = 0;
  };
  for (qxLog* entry : entries) {
    if (!entry->_recycled) {
      qxLog::_Free(entry);
      continue;
    }
    chunk[count++] = entry;
    if (count == kChunk) flush();
  }
  if (count > 0) flush();
  entries.clear();
}

qxLog::qxLog(const qxLogLevelEnum& level, const char* sourceFile, uint32_t line)
    : _level(level),
      _text(TakeText()),
      _sourceFile(sourceFile),
      _line(line),
      _threadIndex(0),
      _threadCPU(0) {
  if (qxLogManager::GetInstance().GetLogThreadIndex()) _threadIndex = qxThreadIndex::GetIndexOfCurrentThread();
}

qxLog::qxLog(const qxLogLevelEnum& level, const char* sourceFile, uint32_t line, qxTimeStamp& timeStamp)
    : qxLog(level, sourceFile, line) {
  timeStamp = _timeStamp;
}

qxLog::qxLog(qxLog& other)
    : _level(other._level),
      _text(std::move(other._text)),
      _sourceFile(other._sourceFile),
      _line(other._line),
      _destinationUserID(other._destinationUserID),
      _timeStamp(other._timeStamp),
      _threadIndex(other._threadIndex),
      _threadCPU(other._threadCPU),
      _sourceApplication(std::move(other._sourceApplication)) {}

qxLog::qxLog(_BlankTag)
    : _level(),
      _text(nullptr),
      _sourceFile(nullptr),
      _line(0),
      _timeStamp(0, 0),
      _threadIndex(0),
      _threadCPU(0) {}

qxLog::~qxLog() = default;

qxLog* qxLog::CreateCopyWithOwnershipTransfer() { return new qxLog(*this); }

void qxLog::_Flush() { qxLogManager::GetInstance().Write(*this); }

void qxLog::_Write(const char* text) {
  if (_text && text) _text->append(text);
}

qxLog& qxLog::operator<<(const char* text) {
  _Write(text);
  return *this;
}

qxLog& qxLog::operator<<(const std::string& text) {
  // Up to the first NUL, as for a C text.
  _Write(text.c_str());
  return *this;
}

qxLog& qxLog::operator<<(const qxLogCharLenPair& pair) {
  if (pair.GetUnterminatedCharBuffer()) _Append(pair.GetUnterminatedCharBuffer(), pair.GetLength());
  return *this;
}

qxLog& qxLog::operator<<(const qxLogDestinationUserID& tag) {
  _destinationUserID = tag.GetUserID();
  return *this;
}

qxLog& qxLog::operator<<(const qxLogSourceApplicationDestUserID& tag) {
  _destinationUserID = tag.GetUserID();
  if (!_sourceApplication) {
    _sourceApplication = std::make_unique<std::string>();
    _sourceApplication->reserve(kReservedSourceApplicationCharacters);
  }
  *_sourceApplication = tag.GetSourceApplication();
  return *this;
}

qxLog& qxLog::operator<<(const qxLogTerminator&) {
  _Flush();
  return *this;
}

// ---------------------------------------------------------------------------
// qxLogEntriesQueue

qxLogEntriesQueue::~qxLogEntriesQueue() {
  qxLog::_DeleteEntries(_entries);
  if (!_threadSlots) return;
  std::vector<qxLog*> rest;
  Swap(rest);
  qxLog::_DeleteEntries(rest);
}

void qxLogEntriesQueue::Push(qxLog& entry) {
  if (_threadSlots) {
    qxLogThreadSlot* slot = CurrentSlot();
    if (slot != nullptr && slot->Fits(entry)) {
      // The characters are copied and the text stays with the thread for its
      // next statement; the entry no longer has one, as after any hand-over.
      slot->Push(entry);
      entry._text.reset();
      entry._sourceApplication.reset();
      return;
    }
  }
  // The copy is made before the lock: the lock covers the vector alone.
  qxLog* copy = entry.CreateCopyWithOwnershipTransfer();
  qxSpinLockGuard guard(_lock);
  _entries.push_back(copy);
}

void qxLogEntriesQueue::Swap(std::vector<qxLog*>& entries) {
  if (!_threadSlots) {
    qxSpinLockGuard guard(_lock);
    _entries.swap(entries);
    return;
  }
  std::vector<qxLog*> given;
  if (!entries.empty()) {
    given.assign(entries.begin(), entries.end());
    entries.clear();
  }
  std::vector<qxLog*> shared;
  {
    qxSpinLockGuard guard(_lock);
    shared.swap(_entries);
    // Whatever the caller held takes the place of what it receives.
    _entries.insert(_entries.end(), given.begin(), given.end());
  }
  SlotRegistry& registry = Slots();
  qxMutexGuard registryGuard(registry.mutex);
  // Each slot's entries in order, one run per slot, then merged.
  std::vector<std::pair<size_t, size_t>> bounds;
  for (qxLogThreadSlot* slot : registry.slots) {
    const size_t begin = entries.size();
    slot->Drain(entries);
    if (entries.size() > begin) bounds.emplace_back(begin, entries.size());
  }
  if (!shared.empty()) {
    bounds.emplace_back(entries.size(), entries.size() + shared.size());
    entries.insert(entries.end(), shared.begin(), shared.end());
  }
  if (bounds.size() < 2) return;
  std::vector<std::pair<const qxLog* const*, const qxLog* const*>> runs;
  for (const auto& [begin, end] : bounds) runs.emplace_back(entries.data() + begin, entries.data() + end);
  std::vector<qxLog*> merged;
  MergeRuns(runs, merged);
  entries.swap(merged);
}

void qxLogEntriesQueue::_ReleaseEndedSlots() {
  if (!_threadSlots) return;
  SlotRegistry& registry = Slots();
  qxMutexGuard registryGuard(registry.mutex);
  std::vector<qxLogThreadSlot*> kept;
  kept.reserve(registry.slots.size());
  for (qxLogThreadSlot* slot : registry.slots) {
    bool ended = false;
    {
      qxSpinLockGuard guard(slot->lock);
      ended = slot->ended;
    }
    if (ended && slot->IsDrained()) {
      delete slot;
    } else {
      kept.push_back(slot);
    }
  }
  registry.slots.swap(kept);
}

void qxLogEntriesQueue::Reserve(uint64_t n) {
  const uint64_t wanted = n < kMaximumReserveEntries ? n : kMaximumReserveEntries;
  qxSpinLockGuard guard(_lock);
  if (wanted > _capacity) _capacity = wanted;
  if (wanted > _entries.capacity()) _entries.reserve(static_cast<size_t>(wanted));
}

uint64_t qxLogEntriesQueue::Capacity() {
  qxSpinLockGuard guard(_lock);
  return _threadSlots ? _capacity : _entries.capacity();
}

// ---------------------------------------------------------------------------
// qxLogDeferredWriteThread

qxLogDeferredWriteThread::qxLogDeferredWriteThread(uint64_t reserveEntries)
    : _running(true),
      _period(kDefaultPeriodSeconds),
      _reserveEntries(reserveEntries < kMaximumReserveEntries ? reserveEntries : kMaximumReserveEntries),
      _cyclesStarted(0),
      _cyclesEnded(0),
      _active(false),
      _sleep(0),
      _wakeRequested(false) {}

qxLogDeferredWriteThread::~qxLogDeferredWriteThread() = default;

void qxLogDeferredWriteThread::SetReserveEntries(uint64_t n) {
  _reserveEntries = n < kMaximumReserveEntries ? n : kMaximumReserveEntries;
}

void qxLogDeferredWriteThread::SetStarted(bool started) {
  qxMutexGuard guard(_cycleMutex);
  _active = started;
}

qxErrorEnum qxLogDeferredWriteThread::Run() {
  std::vector<qxLog*> batch;
  if (_reserveEntries.load() > 0) batch.reserve(static_cast<size_t>(_reserveEntries.load()));
  while (_running.load()) {
    (void)_sleep.TimedWait(static_cast<double>(_period));
    if (!_running.load()) break;
    // A wake-up asked for after this point is served by the next cycle.
    _wakeRequested.store(false);
    // Entries are deleted one cycle after they were written, off the path
    // that writes them; with none of theirs left anywhere, the slots of
    // threads that ended can go.
    qxLog::_DeleteEntries(batch);
    // Waiting for construction of the manager, on the first cycle.
    qxLogManager& manager = qxLogManager::GetInstance();
    manager.GetLogEntriesQueue()._ReleaseEndedSlots();
    const uint64_t reserve = _reserveEntries.load();
    if (reserve > batch.capacity()) batch.reserve(static_cast<size_t>(reserve));
    {
      qxMutexGuard guard(_cycleMutex);
      ++_cyclesStarted;
    }
    manager.GetLogEntriesQueue().Swap(batch);
    if (!batch.empty()) {
      manager.ImmediateWrite(batch);
      manager.FlushDevices();
    }
    qxMutexGuard guard(_cycleMutex);
    ++_cyclesEnded;
    (void)_cycleCondition.SignalAll();
  }
  qxLog::_DeleteEntries(batch);
  qxMutexGuard guard(_cycleMutex);
  _active = false;
  (void)_cycleCondition.SignalAll();
  return qxErrorEnum();
}

void qxLogDeferredWriteThread::Stop() {
  _running = false;
  (void)_sleep.Post();
  (void)Wait();
  SetStarted(false);
}

void qxLogDeferredWriteThread::WaitForCycle(const qxDoubleValueWrapper& timeoutSeconds) {
  const bool limited = IsSet(timeoutSeconds);
  const double timeout = limited ? timeoutSeconds.GetValue() : 0.0;
  int64_t start = 0;
  (void)qxClock::GetMonotonicCount(start);
  qxMutexGuard guard(_cycleMutex);
  // The first cycle that takes the queue after this point writes everything
  // handed over before the call.
  const uint64_t target = _cyclesStarted + 1;
  // One post per cycle at most, so the sleeps of later cycles are kept.
  if (_active && !_wakeRequested.exchange(true)) (void)_sleep.Post();
  while (_active && _cyclesEnded < target) {
    if (!limited) {
      (void)_cycleCondition.Wait(_cycleMutex);
      continue;
    }
    int64_t now = start;
    (void)qxClock::GetMonotonicCount(now);
    const double elapsed = static_cast<double>(now - start) / static_cast<double>(qxClock::GetMonotonicFrequency());
    if (elapsed >= timeout) return;
    (void)_cycleCondition.TimedWait(_cycleMutex, timeout - elapsed);
  }
}

// ---------------------------------------------------------------------------
// qxLogManager

std::atomic<uint32_t> qxLogManager::_minimumLogLevel{QX_LOG_LEVEL_INF};
std::atomic<qxLogManager*> qxLogManager::_instance{nullptr};

// Builds the manager on first use and shuts it down at process exit. The
// manager itself is never freed, so a statement in a late static destructor
// still finds it (and, after shut-down, no device to write to).
class qxLogManagerLifetime {
 public:
  qxLogManagerLifetime() : manager(new qxLogManager()) { qxLogManager::_instance = manager; }
  ~qxLogManagerLifetime() { manager->_ShutDown(); }
  qxLogManager* manager;
};

qxLogManager& qxLogManager::GetInstance() {
  static qxLogManagerLifetime lifetime;
  return *lifetime.manager;
}

void qxLogManager::UnregisterIfExists(qxLogDevice* device) {
  qxLogManager* manager = _instance.load();
  if (manager) manager->UnregisterLogDevice(device);
}

qxLogManager::qxLogManager()
    : _deviceListMutex(true), _forceFlush(false), _logThreadIndex(false), _logThreadCPU(false), _shutDown(false) {
  // Built with the manager, not by whichever later statement first needs it.
  (void)Slots();
  _entriesQueue._threadSlots = true;
  qxCmdLineArgs& args = qxCmdLineArgs::GetInstance();
  const bool forceFlush = args.GetEnvValueAsBool(KVX_LOG_FORCE_FLUSH);
  if (!forceFlush) {
    const qxValueWrapper<uint64_t, -1, -2> reserve = args.GetEnvValueAsUInteger64(KVX_LOG_BUFF_RESERVE_ENTRIES);
    if (!reserve.IsNull() && !reserve.IsNoChange()) _entriesQueue.Reserve(reserve.GetValue());
  }
  _forceFlush = forceFlush;

  if (!_forceFlush) {
    _writer = std::make_unique<qxLogDeferredWriteThread>(_entriesQueue.Capacity());
    const qxDoubleValueWrapper period = args.GetEnvValueAsDoubleValue(KVX_LOG_TIME_BETWEEN_FLUSHES);
    if (IsSet(period)) {
      float seconds = static_cast<float>(period.GetValue());
      if (!(seconds >= kMinimumPeriodSeconds)) seconds = kMinimumPeriodSeconds;
      if (seconds > kMaximumPeriodSeconds) seconds = kMaximumPeriodSeconds;
      _writer->SetPeriod(seconds);
    }
    // Marked active before the start, so that a wait begun at once does not
    // miss the first cycle; a failed start leaves it inactive and the queue
    // for Destroy.
    _writer->SetStarted(true);
    if (!_writer->Create().IsOK()) _writer->SetStarted(false);
  }

  _logThreadIndex = args.GetEnvValueAsBool(KVX_LOG_THREAD_INDEX);

  const std::string levelText = args.GetEnvValue(KVX_LOG_LEVEL);
  // The leading integer; strtoll saturates where atoi's overflow is undefined.
  const uint32_t n = levelText.empty() ? 1u : static_cast<uint32_t>(std::strtoll(levelText.c_str(), nullptr, 10));
  qxLogLevelEnum minimum;
  minimum.SetFromNumericLogLevel(n);
  _minimumLogLevel = minimum.GetValue();

  std::string console = args.GetEnvValue(KVX_LOG_TO_CONSOLE);
  qxStringHelper::ToUpper(console);
  if (console != "NO" && console != "FALSE") {
    qxConsoleLogDevice& device = qxConsoleLogDevice::GetInstance();
    if (console == "TERSE" || console == "BRIEF") device.SetVerboseOutput(false);
    RegisterLogDevice(&device);
  }
}

qxLogManager::~qxLogManager() { _ShutDown(); }

void qxLogManager::_ShutDown() {
  (void)Destroy();
  UnregisterLogDevice(&qxConsoleLogDevice::GetInstance());
  _shutDown = true;
  // Whatever was handed over while shutting down goes to the devices still
  // registered, like every later entry.
  std::vector<qxLog*> rest;
  _entriesQueue.Swap(rest);
  ImmediateWrite(rest);
  FlushDevices();
  qxLog::_DeleteEntries(rest);
}

void qxLogManager::Write(qxLog& entry) {
  if (!ShouldLog(entry.GetLogLevel())) return;
  if (_forceFlush || _shutDown.load()) {
    ImmediateWrite(entry);
    FlushDevices();
    return;
  }
  _entriesQueue.Push(entry);
}

namespace {

// A device that throws (a clock that fails while a file rolls over, memory
// that runs out) loses that entry, as a failed write does; the exception must
// not reach the writer thread, whose end would end the process.
template <typename CallT>
void SafelyOnDevice(CallT call) noexcept {
  try {
    call();
  } catch (...) {
  }
}

}  // namespace

void qxLogManager::ImmediateWrite(const qxLog& entry) {
  qxMutexGuard guard(_deviceListMutex);
  for (qxLogDevice* device : _devices) SafelyOnDevice([&] { device->Write(entry); });
}

void qxLogManager::ImmediateWrite(const std::vector<qxLog*>& entries) {
  qxMutexGuard guard(_deviceListMutex);
  for (qxLogDevice* device : _devices) {
    for (const qxLog* entry : entries) SafelyOnDevice([&] { device->Write(*entry); });
  }
}

void qxLogManager::FlushDevices() {
  qxMutexGuard guard(_deviceListMutex);
  for (qxLogDevice* device : _devices) SafelyOnDevice([&] { device->Flush(); });
}

void qxLogManager::RegisterLogDevice(qxLogDevice* device) {
  if (!device) return;
  qxMutexGuard guard(_deviceListMutex);
  for (qxLogDevice* registered : _devices) {
    if (registered == device) return;
  }
  _devices.push_back(device);
}

void qxLogManager::UnregisterLogDevice(qxLogDevice* device) {
  qxMutexGuard guard(_deviceListMutex);
  for (auto it = _devices.begin(); it != _devices.end(); ++it) {
    if (*it == device) {
      _devices.erase(it);
      return;
    }
  }
}

void qxLogManager::UnregisterAllLogDevices() {
  qxMutexGuard guard(_deviceListMutex);
  _devices.clear();
}

void qxLogManager::_DestroyAllDevices() {
  qxMutexGuard guard(_deviceListMutex);
  for (qxLogDevice* device : _devices) (void)device->Destroy();
  _devices.clear();
}

void qxLogManager::SetRecommendedBufferCapacity(uint64_t n) {
  const uint64_t m = n < kMaximumReserveEntries ? n : kMaximumReserveEntries;
  _entriesQueue.Reserve(m);
  qxMutexGuard guard(_destroyMutex);
  if (_writer) _writer->SetReserveEntries(m);
}

void qxLogManager::WaitForWriteThreadToWriteQueueToDisk(const qxDoubleValueWrapper& timeoutSeconds) {
  // Held so that Destroy cannot delete the writer under the wait; Destroy
  // then waits at most for the end of the cycle.
  qxMutexGuard guard(_destroyMutex);
  if (_writer) _writer->WaitForCycle(timeoutSeconds);
}

qxErrorEnum qxLogManager::Destroy() {
  if (_forceFlush) {
    _DestroyAllDevices();
    return qxErrorEnum();
  }
  {
    qxMutexGuard guard(_destroyMutex);
    if (_writer) {
      _writer->Stop();
      _writer.reset();
    }
    std::vector<qxLog*> rest;
    _entriesQueue.Swap(rest);
    ImmediateWrite(rest);
    qxLog::_DeleteEntries(rest);
    _entriesQueue._ReleaseEndedSlots();
    FlushDevices();
  }
  _DestroyAllDevices();
  return qxErrorEnum();
}

// ---------------------------------------------------------------------------
// Value formatting

void qxLog::_AppendUnsigned(uint64_t value) {
  if (!_text) return;
  // Two digits at a time, from the lowest up, into the end of a buffer that
  // is then appended in one piece.
  static const char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char digits[24];
  char* end = digits + sizeof(digits);
  char* p = end;
  while (value >= 100) {
    const uint64_t pair = value % 100;
    value /= 100;
    p -= 2;
    p[0] = kPairs[2 * pair];
    p[1] = kPairs[2 * pair + 1];
  }
  if (value >= 10) {
    p -= 2;
    p[0] = kPairs[2 * value];
    p[1] = kPairs[2 * value + 1];
  } else {
    *--p = static_cast<char>('0' + value);
  }
  _text->append(p, static_cast<size_t>(end - p));
}

void qxLog::_AppendSigned(int64_t value) {
  if (!_text) return;
  if (value >= 0) {
    _AppendUnsigned(static_cast<uint64_t>(value));
    return;
  }
  // Negated in unsigned arithmetic, so the most negative value prints in full.
  _text->push_back('-');
  _AppendUnsigned(0u - static_cast<uint64_t>(value));
}

qxLog& qxLog::operator<<(bool value) {
  _Write(value ? "TRUE" : "FALSE");
  return *this;
}

qxLog& qxLog::operator<<(char value) {
  _AppendSigned(static_cast<signed char>(value));
  return *this;
}

qxLog& qxLog::operator<<(unsigned char value) {
  _AppendUnsigned(value);
  return *this;
}

qxLog& qxLog::operator<<(short value) {
  _AppendSigned(value);
  return *this;
}

qxLog& qxLog::operator<<(unsigned short value) {
  _AppendUnsigned(value);
  return *this;
}

qxLog& qxLog::operator<<(int value) {
  _AppendSigned(value);
  return *this;
}

qxLog& qxLog::operator<<(unsigned int value) {
  _AppendUnsigned(value);
  return *this;
}

qxLog& qxLog::operator<<(const long& value) {
  _AppendSigned(value);
  return *this;
}

qxLog& qxLog::operator<<(unsigned long value) {
  _AppendUnsigned(value);
  return *this;
}

qxLog& qxLog::operator<<(long long value) {
  _AppendSigned(value);
  return *this;
}

qxLog& qxLog::operator<<(unsigned long long value) {
  _AppendUnsigned(value);
  return *this;
}

qxLog& qxLog::operator<<(float value) { return *this << static_cast<double>(value); }

qxLog& qxLog::operator<<(const UserID& value) {
  if (value.IsNull()) {
    _Write("NULL");
  } else if (value.IsNoChange()) {
    _Write("NO_CHANGE");
  } else {
    _AppendUnsigned(value.GetValue());
  }
  return *this;
}

qxLog& qxLog::operator<<(double value) {
  if (_text) qxStringHelper::AppendAsString(*_text, value);
  return *this;
}

qxLog& qxLog::operator<<(const qxDecimal& value) {
  if (_text) value.AppendAsLogString(*_text, '.');
  return *this;
}

qxLog& qxLog::operator<<(const qxMoney& value) {
  if (_text) _text->append(value.GetAsLogString('.'));
  return *this;
}

qxLog& qxLog::operator<<(const qxDateTime& value) {
  if (_text) value.AppendAsLogString_Microseconds(*_text);
  return *this;
}

qxLog& qxLog::operator<<(const qxBitMask& value) {
  if (_text) _text->append(value.GetShortDescription(" "));
  return *this;
}

qxLog& qxLog::operator<<(const qxEnum& value) {
  if (_text) _text->append(value.GetShortDescription());
  return *this;
}

qxLog& qxLog::operator<<(const qxErrorEnum& value) {
  if (!_text) return *this;
  _text->push_back('(');
  _AppendUnsigned(value.GetValue());
  _text->append(") ");
  _text->append(value.GetShortDescription());
  _text->append(" - '");
  _text->append(value.GetLongDescription());
  _text->push_back('\'');
  return *this;
}

// ---------------------------------------------------------------------------
// Hex dump

qxErrorEnum qxLog::LogBufferAsHex(const char* buffer, uint64_t length, const uint32_t& bytesPerLine,
                                  const uint32_t& maximumLines, char replacement, bool sohAsBar) {
  if (buffer == nullptr) {
    if (qxLogManager::ShouldLog(ErrorLevel())) {
      qxLog(ErrorLevel(), kSourceFile, __LINE__)
          << "Unable to dump memory as hex and ascii. A null buffer was passed in" << qxLogTerminator();
    }
    return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  }
  if (bytesPerLine == 0) {
    if (qxLogManager::ShouldLog(ErrorLevel())) {
      qxLog(ErrorLevel(), kSourceFile, __LINE__)
          << "Unable to dump memory as hex and ascii. Bytes per line value is not valid" << qxLogTerminator();
    }
    return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  }
  // The limit wraps in 32 bits, as the interface defines it.
  const uint32_t limit = bytesPerLine * maximumLines;
  const uint64_t count = length < limit ? length : limit;
  if (qxLogManager::ShouldLog(InfoLevel())) {
    qxLog(InfoLevel(), kSourceFile, __LINE__) << "Dumping memory as hex and ascii. At most " << limit
                                              << " bytes of data will be dumped" << qxLogTerminator();
  }
  static const char kHexDigits[] = "0123456789ABCDEF";
  std::string hex;
  std::string chars;
  uint32_t inLine = 0;
  for (uint64_t i = 0; i < count; ++i) {
    const unsigned char byte = static_cast<unsigned char>(buffer[i]);
    hex.push_back(kHexDigits[byte >> 4]);
    hex.push_back(kHexDigits[byte & 0x0F]);
    hex.push_back(' ');
    if (byte >= 32 && byte <= 126) {
      chars.push_back(static_cast<char>(byte));
    } else if (byte == 1 && sohAsBar) {
      chars.push_back('|');
    } else {
      chars.push_back(replacement);
    }
    if (++inLine == bytesPerLine) {
      if (qxLogManager::ShouldLog(InfoLevel())) {
        qxLog(InfoLevel(), kSourceFile, __LINE__) << hex << " " << chars << qxLogTerminator();
      }
      hex.clear();
      chars.clear();
      inLine = 0;
    }
  }
  if (inLine > 0 && qxLogManager::ShouldLog(InfoLevel())) {
    // Padded so the character column and the line width match full lines.
    const uint32_t missing = bytesPerLine - inLine;
    hex.append(3u * static_cast<size_t>(missing), ' ');
    chars.append(missing, ' ');
    qxLog(InfoLevel(), kSourceFile, __LINE__) << hex << " " << chars << qxLogTerminator();
  }
  return qxErrorEnum();
}
