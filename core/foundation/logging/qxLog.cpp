#include "qxLog.h"

#include <cmath>
#include <cstdlib>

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
constexpr const char* kSourceFile = "qxLog.cpp";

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
// Spare texts and blocks a slot keeps in each of its lists; the rest are freed.
constexpr size_t kSlotSpareLimit = kMaximumReserveEntries;

}  // namespace

// One thread's hand-over point and its spare storage. Entries the thread hands
// over wait in pending; the writer takes them with a swap, writes them and
// gives them back whole through returned. Only the thread itself takes
// them apart for their text and block, so the writer never writes to memory
// that the thread writes next: a statement finds its text and block ready in
// its own cache instead of fetching them back from the writer's.
class qxLogThreadSlot {
 public:
  // Guards pending, returned and ended.
  qxSpinLock lock;
  std::vector<qxLog*> pending;   // owned, in hand-over order
  std::vector<qxLog*> returned;  // owned, written
  bool ended = false;  // the thread is gone; its slot waits to be freed

  // The owning thread's own stock, used without a lock (by the taker only
  // once the thread has ended): written entries, and what is left of the
  // ones taken apart.
  std::vector<qxLog*> written;
  std::vector<std::string*> texts;
  std::vector<void*> blocks;

  // The taker's: empty storage exchanged for pending at a swap.
  std::vector<qxLog*> drained;

  std::string* TakeText() {
    while (texts.empty()) {
      if (!_TakeApart()) return nullptr;
    }
    std::string* text = texts.back();
    texts.pop_back();
    return text;
  }

  void* TakeBlock() {
    while (blocks.empty()) {
      if (!_TakeApart()) return nullptr;
    }
    void* block = blocks.back();
    blocks.pop_back();
    return block;
  }

  // By the owning thread: an emptied text of its own entry that was not
  // handed over.
  void KeepText(std::string* text) {
    if (texts.size() < kSlotSpareLimit) {
      texts.push_back(text);
    } else {
      delete text;
    }
  }

  // By the taker: written entries, under one acquisition of the lock; what
  // does not fit is freed.
  void GiveBack(qxLog* const* entries, size_t count) {
    size_t kept = 0;
    {
      qxSpinLockGuard guard(lock);
      const size_t room = returned.size() < kSlotSpareLimit ? kSlotSpareLimit - returned.size() : 0;
      kept = count < room ? count : room;
      returned.insert(returned.end(), entries, entries + kept);
    }
    for (size_t i = kept; i < count; ++i) Free(entries[i]);
  }

  // Deletes an entry without handing its text to any thread's stock.
  static void Free(qxLog* entry) {
    delete entry->_text.release();
    entry->~qxLog();
    ::operator delete(entry);
  }

  ~qxLogThreadSlot() {
    for (qxLog* entry : pending) Free(entry);
    for (qxLog* entry : returned) Free(entry);
    for (qxLog* entry : written) Free(entry);
    for (std::string* text : texts) delete text;
    for (void* block : blocks) ::operator delete(block);
  }

 private:
  // One written entry into a spare block and, unless it had none or an
  // oversized one, a spare text. False when no written entry is left.
  bool _TakeApart() {
    if (written.empty()) {
      qxSpinLockGuard guard(lock);
      written.swap(returned);
    }
    if (written.empty()) return false;
    qxLog* entry = written.back();
    written.pop_back();
    std::string* text = entry->_text.release();
    entry->~qxLog();
    blocks.push_back(entry);
    if (text != nullptr) {
      if (text->capacity() > kLargestRecycledText || texts.size() >= kSlotSpareLimit) {
        delete text;
      } else {
        text->clear();
        texts.push_back(text);
      }
    }
    return true;
  }
};

namespace {

// Every slot, for the taker. Never destroyed: threads end after static
// destruction has begun.
struct SlotRegistry {
  qxMutex mutex;
  std::vector<qxLogThreadSlot*> slots;  // owned
};

SlotRegistry& Slots() {
  static SlotRegistry* registry = new SlotRegistry();
  return *registry;
}

// Read by every statement: in the static block of thread-local storage, where
// a read is one instruction rather than a call.
[[gnu::tls_model("initial-exec")]] thread_local qxLogThreadSlot* t_slot = nullptr;
// Set once the thread's slot has been let go: later statements of the thread
// (in other thread-local destructors) take the shared path.
[[gnu::tls_model("initial-exec")]] thread_local bool t_slotEnded = false;

// Marks the thread's slot ended when the thread ends; the taker frees it once
// its entries are written.
struct SlotRelease {
  bool armed = false;
  ~SlotRelease() {
    qxLogThreadSlot* slot = t_slot;
    t_slot = nullptr;
    t_slotEnded = true;
    if (slot == nullptr) return;
    qxSpinLockGuard guard(slot->lock);
    slot->ended = true;
  }
};
thread_local SlotRelease t_slotRelease;

// The calling thread's slot, made on its first statement; null once it ended.
qxLogThreadSlot* CurrentSlot() {
  qxLogThreadSlot* slot = t_slot;
  if (slot != nullptr || t_slotEnded) return slot;
  slot = new qxLogThreadSlot();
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
void MergeRuns(std::vector<std::vector<qxLog*>*>& runs, std::vector<qxLog*>& out) {
  size_t total = 0;
  for (const std::vector<qxLog*>* run : runs) total += run->size();
  out.reserve(out.size() + total);
  if (runs.size() == 1) {
    out.insert(out.end(), runs[0]->begin(), runs[0]->end());
    return;
  }
  std::vector<size_t> next(runs.size(), 0);
  for (size_t taken = 0; taken < total; ++taken) {
    size_t best = runs.size();
    for (size_t r = 0; r < runs.size(); ++r) {
      if (next[r] == runs[r]->size()) continue;
      if (best == runs.size() || LessByTimeStamp((*runs[r])[next[r]], (*runs[best])[next[best]])) best = r;
    }
    out.push_back((*runs[best])[next[best]++]);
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

void* qxLog::operator new(std::size_t size) {
  if (size == sizeof(qxLog)) {
    if (qxLogThreadSlot* slot = CurrentSlot()) {
      if (void* block = slot->TakeBlock()) return block;
    }
  }
  return ::operator new(size);
}

void qxLog::operator delete(void* memory) noexcept { ::operator delete(memory); }

void qxLog::_DeleteEntries(std::vector<qxLog*>& entries) {
  // Entries go back whole, in chunks, to the slot of the thread that handed
  // them over; consecutive entries mostly share one.
  constexpr size_t kChunk = 256;
  qxLog* chunk[kChunk];
  size_t count = 0;
  qxLogThreadSlot* home = nullptr;
  auto flush = [&] {
    if (home != nullptr) {
      home->GiveBack(chunk, count);
    } else {
      for (size_t i = 0; i < count; ++i) qxLogThreadSlot::Free(chunk[i]);
    }
    count = 0;
  };
  for (qxLog* entry : entries) {
    if (entry->_home != home || count == kChunk) {
      flush();
      home = entry->_home;
    }
    chunk[count++] = entry;
  }
  flush();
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
  // The copy is made before the lock: the lock covers the vector alone.
  qxLog* copy = entry.CreateCopyWithOwnershipTransfer();
  if (_threadSlots) {
    if (qxLogThreadSlot* slot = CurrentSlot()) {
      copy->_home = slot;
      qxSpinLockGuard guard(slot->lock);
      slot->pending.push_back(copy);
      return;
    }
  }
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
  // Held for the whole swap: one taker at a time uses the slots' drained
  // storage.
  SlotRegistry& registry = Slots();
  qxMutexGuard registryGuard(registry.mutex);
  std::vector<std::vector<qxLog*>*> runs;
  for (qxLogThreadSlot* slot : registry.slots) {
    {
      qxSpinLockGuard guard(slot->lock);
      if (slot->pending.empty()) continue;
      slot->pending.swap(slot->drained);
    }
    runs.push_back(&slot->drained);
  }
  if (!shared.empty()) runs.push_back(&shared);
  if (!runs.empty()) MergeRuns(runs, entries);
  for (qxLogThreadSlot* slot : registry.slots) slot->drained.clear();
}

void qxLogEntriesQueue::_ReleaseEndedSlots() {
  if (!_threadSlots) return;
  SlotRegistry& registry = Slots();
  qxMutexGuard registryGuard(registry.mutex);
  auto ended = [](qxLogThreadSlot* slot) {
    qxSpinLockGuard guard(slot->lock);
    return slot->ended && slot->pending.empty();
  };
  std::vector<qxLogThreadSlot*> kept;
  kept.reserve(registry.slots.size());
  for (qxLogThreadSlot* slot : registry.slots) {
    if (ended(slot)) {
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

void qxLogManager::ImmediateWrite(const qxLog& entry) {
  qxMutexGuard guard(_deviceListMutex);
  for (qxLogDevice* device : _devices) device->Write(entry);
}

void qxLogManager::ImmediateWrite(const std::vector<qxLog*>& entries) {
  qxMutexGuard guard(_deviceListMutex);
  for (qxLogDevice* device : _devices) {
    for (const qxLog* entry : entries) device->Write(*entry);
  }
}

void qxLogManager::FlushDevices() {
  qxMutexGuard guard(_deviceListMutex);
  for (qxLogDevice* device : _devices) device->Flush();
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
