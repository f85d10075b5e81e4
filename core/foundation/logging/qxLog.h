// The process-wide log: qxLog is one entry, filled with << and handed over
// with the terminator; qxLogManager writes entries to the registered devices,
// at once (forced flush) or through its deferred writer thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qxBaseEnums.h"
#include "qxConditionRaw.h"
#include "qxCoreExport.h"
#include "qxDoubleValueWrapper.h"
#include "qxErrorEnum.h"
#include "qxMutex.h"
#include "qxSemaphore.h"
#include "qxSpinLock.h"
#include "qxThread.h"
#include "qxTimeStamp.h"
#include "qxValueWrapper.h"

class qxBitMask;
class qxDateTime;
class qxDecimal;
class qxMoney;
class qxLogDevice;
class qxLogManager;
class qxLogThreadSlot;
struct qxLogRecord;

// Characters that need not be terminated, and their count; NULs included.
class QX_CORE_API qxLogCharLenPair {
 public:
  qxLogCharLenPair(const char* buffer, const uint64_t& length) : _buffer(buffer), _length(length) {}
  qxLogCharLenPair(const qxLogCharLenPair& other) = default;
  qxLogCharLenPair& operator=(const qxLogCharLenPair& other) = default;
  qxLogCharLenPair& operator=(qxLogCharLenPair&& other) = default;

  const char* GetUnterminatedCharBuffer() const { return _buffer; }
  uint64_t GetLength() const { return _length; }

 private:
  qxLogCharLenPair() : _buffer(nullptr), _length(0) {}

  const char* _buffer;
  uint64_t _length;
};

// Frees an entry's text, or keeps it (emptied, with its reserve) for a
// later entry of the same thread.
struct QX_CORE_API qxLogTextDeleter {
  void operator()(std::string* text) const;
};

class QX_CORE_API qxLog {
 public:
  using UserID = qxValueWrapper<unsigned int, -1, -2>;

  // Heap entries are made and reused by the takers of the queue (the writer),
  // never by a statement's thread.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory) noexcept;

  // Streaming it hands the entry to the log manager.
  class QX_CORE_API qxLogTerminator {};

  class QX_CORE_API qxLogDestinationUserID {
   public:
    qxLogDestinationUserID(const UserID& userID) : _userID(userID) {}
    qxLogDestinationUserID(const qxLogDestinationUserID& other) = default;
    const UserID& GetUserID() const { return _userID; }

   private:
    qxLogDestinationUserID() {}
    UserID _userID;
  };

  class QX_CORE_API qxLogSourceApplicationDestUserID {
   public:
    qxLogSourceApplicationDestUserID(const UserID& userID, const std::string& sourceApplication)
        : _userID(userID), _sourceApplication(sourceApplication) {}
    qxLogSourceApplicationDestUserID(const qxLogSourceApplicationDestUserID& other) = default;
    qxLogSourceApplicationDestUserID& operator=(const qxLogSourceApplicationDestUserID& other) = default;
    const UserID& GetUserID() const { return _userID; }
    const std::string& GetSourceApplication() const { return _sourceApplication; }

   private:
    UserID _userID;
    std::string _sourceApplication;
  };

  // The first entry of the process creates the log manager; the level is not
  // tested here (the statement asks qxLogManager::ShouldLog first).
  qxLog(const qxLogLevelEnum& level, const char* sourceFile, uint32_t line);
  // The same, and the entry's time stamp copied into the caller's object.
  qxLog(const qxLogLevelEnum& level, const char* sourceFile, uint32_t line, qxTimeStamp& timeStamp);
  ~qxLog();
  qxLog& operator=(const qxLog&) = delete;

  // A heap copy that takes over this entry's text and source application;
  // the caller owns it.
  qxLog* CreateCopyWithOwnershipTransfer();

  void Flush() { _Flush(); }

  qxLog& operator<<(const char* text);
  qxLog& operator<<(const std::string& text);
  qxLog& operator<<(const qxLogCharLenPair& pair);
  qxLog& operator<<(const qxLogDestinationUserID& tag);
  qxLog& operator<<(const qxLogSourceApplicationDestUserID& tag);
  qxLog& operator<<(const qxLogTerminator& terminator);

  // Values, as every program's log shows them.
  qxLog& operator<<(bool value);
  qxLog& operator<<(char value);
  qxLog& operator<<(unsigned char value);
  qxLog& operator<<(short value);
  qxLog& operator<<(unsigned short value);
  qxLog& operator<<(int value);
  qxLog& operator<<(unsigned int value);
  qxLog& operator<<(const long& value);
  qxLog& operator<<(unsigned long value);
  qxLog& operator<<(long long value);
  qxLog& operator<<(unsigned long long value);
  qxLog& operator<<(double value);
  qxLog& operator<<(float value);
  qxLog& operator<<(const UserID& value);
  qxLog& operator<<(const qxDecimal& value);
  qxLog& operator<<(const qxMoney& value);
  qxLog& operator<<(const qxDateTime& value);
  qxLog& operator<<(const qxEnum& value);
  qxLog& operator<<(const qxErrorEnum& value);
  qxLog& operator<<(const qxBitMask& value);

  // Logs the buffer at Info as lines of hexadecimal bytes beside their
  // printable characters. Returns QX_ERR_INVALID_PARAMETER for a null buffer
  // or zero bytes per line, else success.
  static qxErrorEnum LogBufferAsHex(const char* buffer, uint64_t length, const uint32_t& bytesPerLine,
                                    const uint32_t& maximumLines, char replacement, bool sohAsBar);

  const qxLogLevelEnum& GetLogLevel() const { return _level; }
  const std::string* GetLogEntry() const { return _text.get(); }
  const char* GetSourceFile() const { return _sourceFile; }
  uint32_t GetLineNumber() const { return _line; }
  const UserID& GetDestinationUserID() const { return _destinationUserID; }
  const qxTimeStamp& GetTimeStamp() const { return _timeStamp; }
  uint32_t GetThreadIndex() const { return _threadIndex; }
  uint32_t GetThreadCPU() const { return _threadCPU; }
  const std::string* GetSourceApplication() const { return _sourceApplication.get(); }

 private:
  friend class qxLogEntriesQueue;
  friend class qxLogDeferredWriteThread;
  friend class qxLogManager;
  friend class qxLogThreadSlot;

  // Takes over the other entry's strings, leaving it without text.
  qxLog(qxLog& other);
  // An entry a taker fills from a queued record.
  struct _BlankTag {};
  explicit qxLog(_BlankTag);
  static qxLog* _FromRecord(const qxLogRecord& record, const char* characters);
  // Deletes the entry, freeing its text without keeping it for the calling
  // thread.
  static void _Free(qxLog* entry);

  // Deletes every entry and empties the vector; entries a taker built are
  // kept, a chunk at a time, for the next ones.
  static void _DeleteEntries(std::vector<qxLog*>& entries);

  void _Flush();
  void _Write(const char* text);
  void _Append(const char* chars, size_t count) {
    if (_text) _text->append(chars, count);
  }
  void _AppendUnsigned(uint64_t value);
  void _AppendSigned(int64_t value);

  qxLogLevelEnum _level;
  std::unique_ptr<std::string, qxLogTextDeleter> _text;
  const char* _sourceFile;  // not owned
  uint32_t _line;
  UserID _destinationUserID;
  qxTimeStamp _timeStamp;
  uint32_t _threadIndex;
  uint32_t _threadCPU;
  std::unique_ptr<std::string> _sourceApplication;
  // Built by a taker from a queued record: goes back to the takers' stock
  // when deleted with the others of its batch.
  bool _recycled = false;
};

// Entries waiting for the writer. The manager's queue gives every handing-over
// thread a slot of its own: a push copies the entry's fields and characters
// into the thread's chunks, in hand-over order, and publishes them without a
// lock, so threads do not queue behind one another; a swap builds heap entries
// from every slot, threads merged by time stamp. Other queues, threads that
// are ending and texts beyond a gibibyte use one vector under one spin lock,
// held for the vector operation alone.
class QX_CORE_API qxLogEntriesQueue {
 public:
  qxLogEntriesQueue() = default;
  ~qxLogEntriesQueue();
  qxLogEntriesQueue(const qxLogEntriesQueue&) = delete;
  qxLogEntriesQueue& operator=(const qxLogEntriesQueue&) = delete;

  // Queues a copy that takes over the entry's text.
  void Push(qxLog& entry);
  // Takes every queued entry into the vector (each thread's in hand-over
  // order, threads merged by time stamp); entries the vector held are queued.
  void Swap(std::vector<qxLog*>& entries);
  // Raises the capacity to min(n, 20000); never lowers it.
  void Reserve(uint64_t n);
  uint64_t Capacity();

 private:
  friend class qxLogManager;
  friend class qxLogDeferredWriteThread;

  // Frees the slots of threads that have ended once nothing of theirs is
  // queued; only between the deletion of one swap's entries and the next swap.
  void _ReleaseEndedSlots();

  std::vector<qxLog*> _entries;  // owned
  qxSpinLock _lock;
  uint64_t _capacity = 0;     // under _lock
  bool _threadSlots = false;  // set once, before the first push
};

// Wakes every period, swaps out the queue, writes the batch to every device
// and flushes them, then ends its cycle.
class QX_CORE_API qxLogDeferredWriteThread : public qxThread {
 public:
  explicit qxLogDeferredWriteThread(uint64_t reserveEntries);
  ~qxLogDeferredWriteThread() override;

  qxErrorEnum Run() override;
  // Clears running, wakes the thread and joins it.
  void Stop();
  // Waits for the end of the first cycle that takes the queue after this
  // call began; returns at once when the thread is not running. A NULL or
  // NO_CHANGE time-out waits without limit.
  void WaitForCycle(const qxDoubleValueWrapper& timeoutSeconds);
  void SetReserveEntries(uint64_t n);
  void SetPeriod(float seconds) { _period = seconds; }
  float GetPeriod() const { return _period; }
  uint64_t GetReserveEntries() const { return _reserveEntries.load(); }
  // Records whether Create started the thread, for the waits.
  void SetStarted(bool started);

 private:
  std::atomic<bool> _running;
  float _period;
  std::atomic<uint64_t> _reserveEntries;
  // Cycle state under its own mutex: waiters check the counters, so a
  // spurious wake-up does not end a wait early.
  qxMutex _cycleMutex;
  qxConditionRaw _cycleCondition;
  uint64_t _cyclesStarted;
  uint64_t _cyclesEnded;
  bool _active;
  // The writer's sleep; posted to end it early at Stop, and once per cycle
  // when someone waits for the queue to be written, so the wait lasts the
  // writing rather than the rest of a period.
  qxSemaphore _sleep;
  std::atomic<bool> _wakeRequested;
};

class QX_CORE_API qxLogManager {
 public:
  static qxLogManager& GetInstance();

  // Never creates the manager; Info is the minimum until it exists.
  static bool ShouldLog(const qxLogLevelEnum& level) {
    return level.GetValue() >= _minimumLogLevel.load(std::memory_order_relaxed);
  }

  void Write(qxLog& entry);
  void ImmediateWrite(const qxLog& entry);
  void ImmediateWrite(const std::vector<qxLog*>& entries);
  void FlushDevices();
  void RegisterLogDevice(qxLogDevice* device);
  void UnregisterLogDevice(qxLogDevice* device);
  void UnregisterAllLogDevices();
  void SetRecommendedBufferCapacity(uint64_t n);
  // Returns at the end of the writer's next cycle, or at the time-out; at
  // once when there is no running writer.
  void WaitForWriteThreadToWriteQueueToDisk(const qxDoubleValueWrapper& timeoutSeconds);
  // Stops the writer, writes what is queued, destroys the devices. Success.
  qxErrorEnum Destroy();

  bool GetLogThreadIndex() const { return _logThreadIndex; }
  bool GetLogThreadCPU() const { return _logThreadCPU; }
  qxLogEntriesQueue& GetLogEntriesQueue() { return _entriesQueue; }

  // For a device that is going away: removes it when the manager exists,
  // without creating the manager.
  static void UnregisterIfExists(qxLogDevice* device);

 private:
  friend class qxLogManagerLifetime;

  qxLogManager();
  ~qxLogManager();
  qxLogManager(const qxLogManager&) = delete;
  qxLogManager& operator=(const qxLogManager&) = delete;

  void _DestroyAllDevices();
  // Process exit: Destroy, then later entries go straight to the devices
  // still registered (none, normally) instead of a queue nothing drains.
  void _ShutDown();

  qxMutex _deviceListMutex;
  std::vector<qxLogDevice*> _devices;  // not owned
  bool _forceFlush;
  std::unique_ptr<qxLogDeferredWriteThread> _writer;
  qxMutex _destroyMutex;
  bool _logThreadIndex;
  bool _logThreadCPU;
  qxLogEntriesQueue _entriesQueue;
  std::atomic<bool> _shutDown;

  static std::atomic<uint32_t> _minimumLogLevel;
  static std::atomic<qxLogManager*> _instance;
};
