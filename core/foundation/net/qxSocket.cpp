/*
 * Wraps one IPv4 socket descriptor for TCP and UDP: creating it with address reuse, binding,
 * listening, accepting, connecting, sending, receiving, multicast membership, socket options,
 * readiness waits and dotted-address parsing. Every system call goes through the table from
 * qxSocketCalls::Get(), so the calls can be replaced as one set. The object keeps the handle, a
 * connected flag and one sockaddr_in buffer. Create must come first: it sets up that buffer, which
 * Bind, Connect, Accept, SendTo and the receive calls then share for the bound, target or sender
 * address. Failures come back as qxErrorEnum codes, and a receive failure or an orderly shutdown
 * also clears the connected flag.
 */
#include "qxSocket.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <new>

#include "qxBaseEnums.h"
#include "qxClock.h"
#include "qxCmdLineArgs.h"
#include "qxEnvironmentKeys.h"
#include "qxLog.h"
#include "qxSocketCalls.h"
#include "qxStringParser.h"

namespace {

// Log entries name their source file without its extension.
constexpr const char* kSourceFile = "qxSocket";

// A call interrupted by a signal before it moved any data is made again: a
// handled signal is no failure of the connection.
template <typename CallT>
ssize_t RetryInterrupted(CallT call) {
  ssize_t result;
  do {
    // errno is read only when the call returned a negative value, so a stale errno left over from
    // an earlier failure cannot cause a retry after a success.
    result = call();
  } while (result < 0 && errno == EINTR);
  return result;
}

// Passed to listen as the length of the queue of connections not yet accepted.
constexpr int kListenBacklog = 5;
// Select refuses a timeout above one second with QX_ERR_INVALID_PARAMETER rather than waiting
// longer.
constexpr unsigned int kMaximumTimeoutMicroseconds = 1000000;
// The multi-socket Select polls at most this many distinct handles; a socket whose handle would
// come after them is reported as not readable.
constexpr size_t kMaximumSelectHandles = 64;
// Room for the ancillary data that arrives with a message; only an IP_PKTINFO header is read from
// it.
constexpr size_t kControlBufferSize = 1024;
// Used when a buffer-size key is unset or does not read as a number.
constexpr uint64_t kDefaultBufferSize = 1048576;
constexpr int64_t kNanosecondsPerSecond = 1000000000;
// What a wait counts as readable, as a read set does: data, a pending
// connection, the peer's shutdown or a pending error.
constexpr short kReadableEvents = POLLIN | POLLHUP | POLLERR;

// Every socket call below goes through this table rather than straight to the system.
const qxSocketCallTable& Calls() { return qxSocketCalls::Get(); }

// Checked before each log statement, so that no entry is built when its level is switched off.
bool ShouldLog(qxEnumValue level) { return qxLogManager::ShouldLog(qxLogLevelEnum(level)); }

// A port outside 0..65535 would otherwise wrap silently to another port.
bool IsPortInRange(int64_t port) { return port >= 0 && port <= 65535; }

// The sockets layer's dotted-address conversion: all bits set when the text
// does not convert (and for 255.255.255.255).
in_addr_t ConvertDottedAddress(const std::string& text) { return ::inet_addr(text.c_str()); }

timespec MicrosecondsToTimespec(unsigned int microseconds) {
  // 1,000,000 microseconds is one whole second, not an out-of-range fraction.
  timespec limit{};
  // Example: 1,000,000 gives 1 s and 0 ns; 250,000 gives 0 s and 250,000,000 ns, so tv_nsec always
  // stays below one second.
  limit.tv_sec = static_cast<time_t>(microseconds / 1000000u);
  limit.tv_nsec = static_cast<long>(microseconds % 1000000u) * 1000L;
  return limit;
}

// One poll for readability. A signal does not end the wait early: the wait
// resumes with the time that is left.
int WaitForReadable(pollfd* entries, nfds_t count, const timespec* limit) {
  const auto waitCall = Calls().ppoll;
  // No limit: the wait goes on until readiness or a failure other than EINTR.
  if (limit == nullptr) {
    for (;;) {
      const int answer = waitCall(entries, count, nullptr, nullptr);
      if (answer >= 0 || errno != EINTR) return answer;
    }
  }
  // The whole limit in nanoseconds, against which the time already spent is measured after each
  // interruption; 0 s and 250,000,000 ns give 250,000,000.
  const int64_t total = static_cast<int64_t>(limit->tv_sec) * kNanosecondsPerSecond + limit->tv_nsec;
  int64_t start = 0;
  // Without a monotonic clock the time left cannot be known, so an interrupted wait then returns
  // -1 with EINTR instead of starting the full limit again.
  const bool haveClock = qxClock::GetMonotonicCount(start);
  timespec remaining = *limit;
  for (;;) {
    const int answer = waitCall(entries, count, &remaining, nullptr);
    if (answer >= 0 || errno != EINTR || !haveClock) return answer;
    int64_t now = 0;
    if (!qxClock::GetMonotonicCount(now)) {
      // A clock failure mid-wait gives up; errno is set to EINTR again so the caller sees why the
      // wait ended.
      errno = EINTR;
      return answer;
    }
    // Example: a 500 ms limit interrupted after 200 ms leaves 300,000,000 ns for the next ppoll.
    const int64_t left = total - (now - start);
    if (left <= 0) {
      // The time ran out during the interruption: it is reported as a timeout, with revents
      // cleared so that no leftover event reads as readiness.
      for (nfds_t i = 0; i < count; ++i) entries[i].revents = 0;
      return 0;
    }
    remaining.tv_sec = static_cast<time_t>(left / kNanosecondsPerSecond);
    remaining.tv_nsec = static_cast<long>(left % kNanosecondsPerSecond);
  }
}

// A socket buffer size from configuration; 1 MiB when unset or not a number.
uint64_t ReadBufferSize(const std::string& key) {
  const qxValueWrapper<uint64_t, -1, -2> configured = qxCmdLineArgs::GetInstance().GetEnvValueAsUInteger64(key);
  return configured.IsValid() ? configured.GetValue() : kDefaultBufferSize;
}

// Decimal digits only, at most maximum; anything else (an empty text
// included) is refused. Stops early so that long texts cannot overflow.
bool ParseBoundedNumber(const std::string& text, unsigned int maximum, unsigned int& value) {
  // An empty text has no digits and is refused before the loop.
  if (text.empty()) return false;
  uint64_t number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + static_cast<uint64_t>(c - '0');
    // Checked after each digit, so number never exceeds maximum*10+9 and cannot overflow. Example:
    // "256" with maximum 255 is refused at its third digit, and "0007" is accepted as 7.
    if (number > maximum) return false;
  }
  value = static_cast<unsigned int>(number);
  return true;
}

}  // namespace

qxSocket::qxSocket() : _addressFamily(AF_INET) {
  // The sockets library needs no start-up here.
}

qxSocket::~qxSocket() {
  // Only a valid handle is closed, so an object that was never created or was already closed
  // releases nothing.
  if (IsValid()) (void)Close();
}

int qxSocket::_Descriptor() const {
  // A handle that does not fit in int becomes -1, which the system calls reject with EBADF instead
  // of acting on a cut-down number.
  return _socketHandle <= static_cast<uint64_t>(INT_MAX) ? static_cast<int>(_socketHandle) : -1;
}

qxErrorEnum qxSocket::_GetDomainSetting(QX_SOCKET_DOMAIN domain, int32_t& family) {
  // Only IPv4 is accepted; on refusal the family output is left as it was.
  if (domain != QX_SOCKET_DOMAIN_INET) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  family = AF_INET;
  return qxErrorEnum();
}

qxErrorEnum qxSocket::_InitialiseAddressBuffer() {
  // Allocated once and reused; every call zeroes it, so an earlier peer or target address does not
  // carry over. A failed allocation is reported as a create failure.
  if (!_addressBuffer) _addressBuffer.reset(new (std::nothrow) sockaddr_in{});
  if (!_addressBuffer) return qxErrorEnum(QX_ERR_SOCKET_CREATE_FAILED);
  *_addressBuffer = sockaddr_in{};
  return qxErrorEnum();
}

qxValueWrapper<unsigned int, -1, -2> qxSocket::_GetAddressBufferSize() {
  return qxValueWrapper<unsigned int, -1, -2>(static_cast<unsigned int>(sizeof(sockaddr_in)));
}

qxErrorEnum qxSocket::Create(QX_SOCKET_DOMAIN domain, QX_SOCKET_TYPE type) {
  // Set before the domain check, so a refused domain still leaves the family at AF_INET.
  _addressFamily = AF_INET;
  qxErrorEnum result = _GetDomainSetting(domain, _addressFamily);
  if (!result.IsOK()) return result;
  result = _InitialiseAddressBuffer();
  if (!result.IsOK()) return result;

  // TCP keeps protocol 0, letting the system choose the default stream protocol.
  int socketType = 0;
  int protocol = 0;
  switch (type) {
    case QX_SOCKET_TYPE_TCP:
      socketType = SOCK_STREAM;
      break;
    case QX_SOCKET_TYPE_UDP:
      socketType = SOCK_DGRAM;
      protocol = IPPROTO_UDP;
      break;
    default:
      // Nothing is opened, so nothing was created, whatever handle the
      // object already holds.
      return qxErrorEnum(QX_ERR_SOCKET_CREATE_FAILED);
  }

  // A second Create releases the socket the object held instead of leaking it.
  if (IsValid()) (void)Close();

  // When this fails, any earlier socket has already been closed above, so the object is left
  // without a socket.
  const int descriptor = Calls().socket(_addressFamily, socketType, protocol);
  if (descriptor < 0) return qxErrorEnum(QX_ERR_SOCKET_CREATE_FAILED);
  _socketHandle = static_cast<uint64_t>(descriptor);

  const int on = 1;
  // SO_REUSEADDR lets a restarted server bind a port that still has connections in TIME_WAIT. When
  // setting it fails, the new descriptor stays in the object and is released by Close or the
  // destructor.
  if (Calls().setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0) {
    return qxErrorEnum(QX_ERR_SOCKET_CREATE_FAILED);
  }
  return qxErrorEnum();
}

qxErrorEnum qxSocket::Create(QX_SOCKET_TYPE type) { return Create(QX_SOCKET_DOMAIN_INET, type); }

qxErrorEnum qxSocket::Create() { return Create(QX_SOCKET_DOMAIN_INET, QX_SOCKET_TYPE_TCP); }

qxErrorEnum qxSocket::CreateAndSetBufferSize(QX_SOCKET_DOMAIN domain, QX_SOCKET_TYPE type) {
  const qxErrorEnum result = Create(domain, type);
  if (!result.IsOK()) return result;

  // Both sizes are read and applied before either outcome is logged; a size that cannot be set is
  // only logged and never fails the call, which returns Create's result.
  const uint64_t inboundSize = ReadBufferSize(KVX_INBOUND_BUFFER_SIZE);
  const uint64_t outboundSize = ReadBufferSize(KVX_OUTBOUND_BUFFER_SIZE);
  const qxErrorEnum inbound = SetInboundBufferSize(static_cast<unsigned int>(inboundSize));
  const qxErrorEnum outbound = SetOutboundBufferSize(static_cast<unsigned int>(outboundSize));

  if (!inbound.IsOK()) {
    if (ShouldLog(QX_LOG_LEVEL_ERR)) {
      qxLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR), kSourceFile, __LINE__)
          << "Failed to set inbound buffer size. Error: " << inbound << ", Buffer size: " << inboundSize
          << qxLog::qxLogTerminator();
    }
  } else if (ShouldLog(QX_LOG_LEVEL_INF)) {
    qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), kSourceFile, __LINE__)
        << "Set socket inbound buffer size: " << inboundSize << qxLog::qxLogTerminator();
  }
  if (!outbound.IsOK()) {
    if (ShouldLog(QX_LOG_LEVEL_ERR)) {
      qxLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR), kSourceFile, __LINE__)
          << "Failed to set outbound buffer size. Error: " << outbound << ", Buffer size: " << outboundSize
          << qxLog::qxLogTerminator();
    }
  } else if (ShouldLog(QX_LOG_LEVEL_INF)) {
    qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), kSourceFile, __LINE__)
        << "Set socket outbound buffer size: " << outboundSize << qxLog::qxLogTerminator();
  }
  return result;
}

qxErrorEnum qxSocket::CreateAndSetBufferSize(QX_SOCKET_TYPE type) {
  return CreateAndSetBufferSize(QX_SOCKET_DOMAIN_INET, type);
}

qxErrorEnum qxSocket::Close() {
  // _connected is cleared whatever close answers.
  const int answer = Calls().close(_Descriptor());
  _connected = false;
  qxErrorEnum result;
  if (answer != 0) {
    _LogError("close");
    result = QX_ERR_SOCKET_CLOSE_FAILED;
  }
  // The descriptor is released even when close reports an error; it must
  // never be closed again, as the system may already have handed the number
  // to another socket.
  _socketHandle = INVALID_HANDLE;
  return result;
}

qxErrorEnum qxSocket::Bind(const std::string& address, const int& port) {
  // Needs Create's address buffer and a valid handle; the port is checked before any field of the
  // buffer is written.
  if (!_addressBuffer) return qxErrorEnum(QX_ERR_NOT_INITIALISED);
  if (!IsValid()) return qxErrorEnum(QX_ERR_SOCKET_INVALID_HANDLE);
  if (!IsPortInRange(port)) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  _addressBuffer->sin_family = static_cast<sa_family_t>(_addressFamily);
  _addressBuffer->sin_port = htons(static_cast<uint16_t>(port));
  _addressBuffer->sin_addr.s_addr = ConvertDottedAddress(address);
  if (Calls().bind(_Descriptor(), reinterpret_cast<const sockaddr*>(_addressBuffer.get()), sizeof(sockaddr_in)) != 0) {
    return qxErrorEnum(QX_ERR_SOCKET_BIND_FAILED);
  }
  return qxErrorEnum();
}

qxErrorEnum qxSocket::Bind(const int& port) {
  if (!_addressBuffer) return qxErrorEnum(QX_ERR_NOT_INITIALISED);
  if (!IsValid()) return qxErrorEnum(QX_ERR_SOCKET_INVALID_HANDLE);
  if (!IsPortInRange(port)) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  _addressBuffer->sin_family = static_cast<sa_family_t>(_addressFamily);
  _addressBuffer->sin_port = htons(static_cast<uint16_t>(port));
  // INADDR_ANY binds the port on every local interface.
  _addressBuffer->sin_addr.s_addr = htonl(INADDR_ANY);
  if (Calls().bind(_Descriptor(), reinterpret_cast<const sockaddr*>(_addressBuffer.get()), sizeof(sockaddr_in)) != 0) {
    return qxErrorEnum(QX_ERR_SOCKET_BIND_FAILED);
  }
  return qxErrorEnum();
}

qxErrorEnum qxSocket::Listen() {
  if (!IsValid()) return qxErrorEnum(QX_ERR_SOCKET_INVALID_HANDLE);
  if (Calls().listen(_Descriptor(), kListenBacklog) != 0) return qxErrorEnum(QX_ERR_SOCKET_LISTEN_FAILED);
  return qxErrorEnum();
}

qxErrorEnum qxSocket::Accept(qxSocket& client) {
  if (!IsValid()) return qxErrorEnum(QX_ERR_SOCKET_INVALID_HANDLE);
  socklen_t length = sizeof(sockaddr_in);
  // The peer's address lands in the shared buffer, overwriting the address held there; without a
  // buffer no peer address is asked for.
  sockaddr* peer = reinterpret_cast<sockaddr*>(_addressBuffer.get());
  const int descriptor = Calls().accept(_Descriptor(), peer, peer != nullptr ? &length : nullptr);
  if (descriptor < 0) return qxErrorEnum(QX_ERR_SOCKET_ACCEPT_FAILED);
  // A socket the client still held would otherwise be lost open.
  if (client.IsValid()) (void)client.Close();
  // client is changed only after accept succeeded, so a failed accept leaves it as it was.
  client._socketHandle = static_cast<uint64_t>(descriptor);
  client._connected = true;
  return qxErrorEnum();
}

qxErrorEnum qxSocket::Connect(const std::string& address, const int& port) {
  if (!_addressBuffer) return qxErrorEnum(QX_ERR_NOT_INITIALISED);
  if (!IsValid()) return qxErrorEnum(QX_ERR_SOCKET_INVALID_HANDLE);
  if (!IsPortInRange(port)) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  _addressBuffer->sin_family = static_cast<sa_family_t>(_addressFamily);
  _addressBuffer->sin_port = htons(static_cast<uint16_t>(port));
  const in_addr_t host = ConvertDottedAddress(address);
  if (host == INADDR_NONE) return qxErrorEnum(QX_ERR_SOCKET_INVALID_HOST_ADDRESS);
  _addressBuffer->sin_addr.s_addr = host;
  if (Calls().connect(_Descriptor(), reinterpret_cast<const sockaddr*>(_addressBuffer.get()), sizeof(sockaddr_in)) !=
      0) {
    // Logged with the errno left by connect, before anything else can change it.
    _LogError("connect");
    return qxErrorEnum(QX_ERR_SOCKET_CONNECT_FAILED);
  }
  _connected = true;
  return qxErrorEnum();
}

qxErrorEnum qxSocket::ConnectLocal(const std::string& /*path*/) {
  // Always refuses and logs at error level; the path is never read.
  if (ShouldLog(QX_LOG_LEVEL_ERR)) {
    qxLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR), kSourceFile, __LINE__)
        << "Unable to connect to domain socket. Not supported on Windows" << qxLog::qxLogTerminator();
  }
  return qxErrorEnum(QX_ERR_NOT_IMPLEMENTED);
}

qxErrorEnum qxSocket::BindLocal(const std::string& /*path*/) {
  if (ShouldLog(QX_LOG_LEVEL_ERR)) {
    qxLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR), kSourceFile, __LINE__)
        << "Unable to bind to domain socket. Not supported on Windows" << qxLog::qxLogTerminator();
  }
  return qxErrorEnum(QX_ERR_NOT_IMPLEMENTED);
}

qxErrorEnum qxSocket::_SendBytes(const void* data, size_t length) const {
  if (!IsValid()) return qxErrorEnum(QX_ERR_SOCKET_INVALID_HANDLE);
  // A stream may take fewer bytes than offered (a signal, a full buffer): the
  // rest is sent on, or the caller's message would arrive cut with success
  // reported. An interrupted send is made again. MSG_NOSIGNAL: a peer that
  // has gone away is a failed send, not a SIGPIPE that ends the process.
  const char* next = static_cast<const char*>(data);
  size_t left = length;
  do {
    // Each pass offers what is left from next. Example: for 10 bytes, the first send takes 6 and
    // the second pass offers the last 4.
    const ssize_t sent = RetryInterrupted([&] { return Calls().send(_Descriptor(), next, left, MSG_NOSIGNAL); });
    // A send that takes nothing while bytes remain would loop for ever, so it counts as a failure.
    // An empty message makes one zero-byte send and succeeds.
    if (sent < 0 || (sent == 0 && left > 0)) return qxErrorEnum(QX_ERR_SOCKET_SEND_FAILED);
    next += sent;
    left -= static_cast<size_t>(sent);
  } while (left > 0);
  return qxErrorEnum();
}

qxErrorEnum qxSocket::Send(const char* data, int length) const {
  if (!IsValid()) return qxErrorEnum(QX_ERR_SOCKET_INVALID_HANDLE);
  // A negative length is refused before the conversion to size_t, where it would turn into a huge
  // count.
  if (length < 0) return qxErrorEnum(QX_ERR_SOCKET_SEND_FAILED);
  return _SendBytes(data, static_cast<size_t>(length));
}

qxErrorEnum qxSocket::Send(const std::string& data) const { return _SendBytes(data.data(), data.size()); }

qxErrorEnum qxSocket::Send(const qxByteArray& data) const {
  return _SendBytes(data.data, static_cast<size_t>(data.count));
}

qxErrorEnum qxSocket::GatherSend(qxGatherBuffer* buffers, const unsigned int& count, unsigned int& bytesSent) const {
  // One sendmsg with no target address; unlike Send, a partial send is not continued, and
  // bytesSent tells the caller how much went.
  msghdr message{};
  message.msg_iov = buffers;
  message.msg_iovlen = count;
  const ssize_t sent = Calls().sendmsg(_Descriptor(), &message, MSG_NOSIGNAL);
  if (sent < 0) {
    bytesSent = 0;
    _LogError("WSASend");
    return qxErrorEnum(QX_ERR_SOCKET_SEND_FAILED);
  }
  bytesSent = static_cast<unsigned int>(sent);
  return qxErrorEnum();
}

void qxSocket::SetGatherSendArrayEntry(qxGatherBuffer* buffers, const unsigned int& index, const void* data,
                                       const unsigned int& length) {
  // index is not checked against the array size; the caller keeps it within the array later given
  // to GatherSend.
  if (buffers == nullptr) return;
  // The kernel only reads a send buffer.
  buffers[index].iov_base = const_cast<void*>(data);
  buffers[index].iov_len = length;
}

qxErrorEnum qxSocket::SendTo(const char* data, uint64_t length) const {
  if (!IsValid()) return qxErrorEnum(QX_ERR_SOCKET_INVALID_HANDLE);
  // Sends to whatever address the shared buffer holds last: the one written by Bind, Connect or
  // the latest ReceiveFrom sender. Without a buffer no address is passed, as for a connected
  // socket.
  const sockaddr* target = reinterpret_cast<const sockaddr*>(_addressBuffer.get());
  const socklen_t targetLength = target != nullptr ? sizeof(sockaddr_in) : 0;
  if (Calls().sendto(_Descriptor(), data, static_cast<size_t>(length), MSG_NOSIGNAL, target, targetLength) < 0) {
    return qxErrorEnum(QX_ERR_SOCKET_SEND_FAILED);
  }
  return qxErrorEnum();
}

qxErrorEnum qxSocket::SendTo(const std::string& data) const { return SendTo(data.data(), data.size()); }

qxErrorEnum qxSocket::SendToDestination(const char* data, uint64_t length, const std::string& host,
                                        unsigned int port) const {
  if (!IsValid()) return qxErrorEnum(QX_ERR_SOCKET_INVALID_HANDLE);
  // port is unsigned, so only the upper bound of 65535 can refuse it here.
  if (!IsPortInRange(port)) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  sockaddr_in target{};
  target.sin_family = static_cast<sa_family_t>(_addressFamily);
  target.sin_port = htons(static_cast<uint16_t>(port));
  target.sin_addr.s_addr = ConvertDottedAddress(host);
  if (Calls().sendto(_Descriptor(), data, static_cast<size_t>(length), MSG_NOSIGNAL,
                     reinterpret_cast<const sockaddr*>(&target), sizeof(target)) < 0) {
    return qxErrorEnum(QX_ERR_SOCKET_SEND_FAILED);
  }
  return qxErrorEnum();
}

// Maps a receive count to an outcome: positive is success, zero the peer's orderly shutdown,
// negative a failed call logged with its errno; both failures clear _connected.
qxErrorEnum qxSocket::_ReceiptOutcome(int received, const char* function) {
  if (received >= 1) return qxErrorEnum();
  if (received == 0) {
    if (ShouldLog(QX_LOG_LEVEL_ERR)) {
      qxLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR), kSourceFile, __LINE__)
          << "Bytes received on socket: " << received
          << ". This indicates that the peer has performed an orderly shutdown" << qxLog::qxLogTerminator();
    }
  } else {
    _LogError(function);
  }
  _connected = false;
  return qxErrorEnum(QX_ERR_SOCKET_RECEIVE_FAILED);
}

qxErrorEnum qxSocket::Receive(char* buffer, int size, int& received) {
  if (!IsValid()) return qxErrorEnum(QX_ERR_SOCKET_INVALID_HANDLE);
  if (size < 0) {
    // Refused as the system refuses a bad length.
    errno = EINVAL;
    received = -1;
  } else {
    // The count fits in int because size is an int and recv never returns more bytes than it was
    // offered.
    received = static_cast<int>(
        RetryInterrupted([&] { return Calls().recv(_Descriptor(), buffer, static_cast<size_t>(size), 0); }));
  }
  return _ReceiptOutcome(received, "recv");
}

qxErrorEnum qxSocket::ReceiveFrom(char* buffer, int size, int& received) {
  if (!IsValid()) return qxErrorEnum(QX_ERR_SOCKET_INVALID_HANDLE);
  if (size < 0) {
    errno = EINVAL;
    received = -1;
  } else {
    // The sender's address overwrites the shared buffer, so a later SendTo answers that sender.
    sockaddr* sender = reinterpret_cast<sockaddr*>(_addressBuffer.get());
    socklen_t senderLength = sizeof(sockaddr_in);
    received = static_cast<int>(RetryInterrupted([&] {
      return Calls().recvfrom(_Descriptor(), buffer, static_cast<size_t>(size), 0, sender,
                              sender != nullptr ? &senderLength : nullptr);
    }));
  }
  return _ReceiptOutcome(received, "recvfrom");
}

qxErrorEnum qxSocket::ReceiveMsgWithDestinationAddress(char* buffer, int size, int& received,
                                                       std::string& destinationAddress) {
  if (!IsValid()) return qxErrorEnum(QX_ERR_SOCKET_INVALID_HANDLE);
  const auto receiveMessage = Calls().recvmsg;
  // Without recvmsg in the call table the receive cannot be made and an invalid handle is
  // reported.
  if (receiveMessage == nullptr) return qxErrorEnum(QX_ERR_SOCKET_INVALID_HANDLE);

  iovec data{};
  data.iov_base = buffer;
  // A negative size gives an empty buffer here, but the call below is then skipped and EINVAL
  // reported.
  data.iov_len = size > 0 ? static_cast<size_t>(size) : 0;
  // Aligned for cmsghdr, so CMSG_FIRSTHDR and CMSG_NXTHDR walk properly aligned headers.
  alignas(cmsghdr) unsigned char control[kControlBufferSize];
  msghdr message{};
  message.msg_name = _addressBuffer.get();
  message.msg_namelen = _addressBuffer ? sizeof(sockaddr_in) : 0;
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof(control);
  message.msg_flags = 0;
  // Outputs are reset before the call, so every failure leaves them empty and zero.
  destinationAddress.clear();
  received = 0;

  ssize_t answer = -1;
  if (size < 0) {
    errno = EINVAL;
  } else {
    answer = RetryInterrupted([&] { return receiveMessage(_Descriptor(), &message, 0); });
  }
  if (answer < 0) {
    _LogError("WSARecvMsg");
    received = 0;
    _connected = false;
    return qxErrorEnum(QX_ERR_SOCKET_RECEIVE_FAILED);
  }
  received = static_cast<int>(answer);

  // Only the first IP_PKTINFO header is used; the destination stays empty when none arrived, as
  // when SetReceiveMsgWithDestinationAddressSockOpts(true) was never called.
  for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr; header = CMSG_NXTHDR(&message, header)) {
    if (header->cmsg_level != IPPROTO_IP || header->cmsg_type != IP_PKTINFO) continue;
    // A header too short to hold in_pktinfo ends the search rather than reading past its data.
    if (header->cmsg_len < CMSG_LEN(sizeof(in_pktinfo))) break;
    in_pktinfo information{};
    // Copied out, because CMSG_DATA gives no alignment promise for in_pktinfo.
    std::memcpy(&information, CMSG_DATA(header), sizeof(information));
    char text[INET_ADDRSTRLEN] = {};
    if (::inet_ntop(AF_INET, &information.ipi_addr, text, sizeof(text)) != nullptr) destinationAddress = text;
    break;
  }

  // A zero-length message also counts as a failure and clears _connected, although the destination
  // address may already have been filled.
  if (received > 0) return qxErrorEnum();
  _connected = false;
  return qxErrorEnum(QX_ERR_SOCKET_RECEIVE_FAILED);
}

qxErrorEnum qxSocket::SetReceiveMsgWithDestinationAddressSockOpts(bool enable) {
  const int value = enable ? 1 : 0;
  // With IP_PKTINFO on, each received datagram carries the address it was sent to, which
  // ReceiveMsgWithDestinationAddress reads.
  if (Calls().setsockopt(_Descriptor(), IPPROTO_IP, IP_PKTINFO, &value, sizeof(value)) != 0) {
    _LogError("setsockopt - receive msg with destination address socket options");
    return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  }
  return qxErrorEnum();
}

qxErrorEnum qxSocket::MulticastJoin(const std::string& group) {
  if (!IsValid()) {
    if (ShouldLog(QX_LOG_LEVEL_INF)) {
      qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), kSourceFile, __LINE__)
          << "MulticastJoin failed - socket handle invalid" << qxLog::qxLogTerminator();
    }
    return qxErrorEnum(QX_ERR_SOCKET_INVALID_HANDLE);
  }
  int nonBlocking = 1;
  (void)Calls().ioctl(_Descriptor(), FIONBIO, &nonBlocking);
  ip_mreq request{};
  request.imr_multiaddr.s_addr = ConvertDottedAddress(group);
  // INADDR_ANY lets the system choose the interface on which the group is joined.
  request.imr_interface.s_addr = htonl(INADDR_ANY);
  if (Calls().setsockopt(_Descriptor(), IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof(request)) != 0) {
    _LogError("setsockopt - multicast join");
    _connected = false;
    return qxErrorEnum(QX_ERR_SOCKET_CONNECT_FAILED);
  }
  return qxErrorEnum();
}

qxErrorEnum qxSocket::MulticastLeave(const std::string& group) {
  if (!IsValid()) return qxErrorEnum(QX_ERR_SOCKET_INVALID_HANDLE);
  ip_mreq request{};
  request.imr_multiaddr.s_addr = ConvertDottedAddress(group);
  request.imr_interface.s_addr = htonl(INADDR_ANY);
  if (Calls().setsockopt(_Descriptor(), IPPROTO_IP, IP_DROP_MEMBERSHIP, &request, sizeof(request)) != 0) {
    _LogError("setsockopt - multicast leave");
    return qxErrorEnum(QX_ERR_SOCKET_CONNECT_FAILED);
  }
  return qxErrorEnum();
}

qxErrorEnum qxSocket::SetSocketOption(int level, int option, const void* value, int length) {
  // A negative length is refused before it is converted to socklen_t.
  if (length < 0) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  if (Calls().setsockopt(_Descriptor(), level, option, value, static_cast<socklen_t>(length)) != 0) {
    return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  }
  return qxErrorEnum();
}

qxErrorEnum qxSocket::SetSocketOptionFlag(int level, int option, bool on) {
  const int32_t value = on ? 1 : 0;
  // Flag options read a 4-byte int, 1 for on and 0 for off.
  return SetSocketOption(level, option, &value, sizeof(value));
}

qxErrorEnum qxSocket::SetSocketOptionFlag_NoDelay(bool on) { return SetSocketOptionFlag(IPPROTO_TCP, TCP_NODELAY, on); }

qxErrorEnum qxSocket::SetInboundBufferSize(const unsigned int& bytes) {
  return SetSocketOption(SOL_SOCKET, SO_RCVBUF, &bytes, sizeof(bytes));
}

qxErrorEnum qxSocket::SetOutboundBufferSize(const unsigned int& bytes) {
  return SetSocketOption(SOL_SOCKET, SO_SNDBUF, &bytes, sizeof(bytes));
}

// Sets only the receive buffer; SetOutboundBufferSize sets the send buffer.
qxErrorEnum qxSocket::SetBufferSize(const unsigned int& bytes) { return SetInboundBufferSize(bytes); }

qxErrorEnum qxSocket::_Select(const timespec* limit, unsigned int& ready) const {
  pollfd entry{};
  entry.fd = _Descriptor();
  // Only POLLIN is asked for; ppoll reports POLLHUP, POLLERR and POLLNVAL without being asked.
  entry.events = POLLIN;
  const int answer = WaitForReadable(&entry, 1, limit);
  // POLLNVAL means the descriptor is not open; it fails the wait just as a negative answer does.
  if (answer < 0 || (entry.revents & POLLNVAL) != 0) {
    ready = 0;
    return qxErrorEnum(QX_ERR_SOCKET_SELECT_FAILED);
  }
  // ready is 1 when the socket is readable and 0 after a timeout.
  ready = (entry.revents & kReadableEvents) != 0 ? 1u : 0u;
  return qxErrorEnum();
}

qxErrorEnum qxSocket::SelectWithoutTimeout() {
  if (!IsValid()) return qxErrorEnum(QX_ERR_SOCKET_SELECT_FAILED);
  unsigned int ready = 0;
  // Waits until the socket is readable or the wait fails; the readiness count is dropped.
  return _Select(nullptr, ready);
}

qxErrorEnum qxSocket::Select(const unsigned int& timeoutMicroseconds) {
  unsigned int ready = 0;
  return Select(timeoutMicroseconds, ready);
}

qxErrorEnum qxSocket::Select(const unsigned int& timeoutMicroseconds, unsigned int& ready) {
  if (!IsValid()) return qxErrorEnum(QX_ERR_SOCKET_SELECT_FAILED);
  if (timeoutMicroseconds > kMaximumTimeoutMicroseconds) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  const timespec limit = MicrosecondsToTimespec(timeoutMicroseconds);
  return _Select(&limit, ready);
}

qxErrorEnum qxSocket::Select(const std::vector<qxSocket*>& sockets, const unsigned int& timeoutMicroseconds,
                             unsigned int& ready, std::vector<bool>& readable) {
  if (timeoutMicroseconds > kMaximumTimeoutMicroseconds) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);

  // Each handle once, in the order of the vector, at most 64 of them.
  std::vector<uint64_t> handles;
  std::vector<pollfd> entries;
  handles.reserve(kMaximumSelectHandles);
  entries.reserve(kMaximumSelectHandles);
  bool waitable = true;
  for (const qxSocket* socket : sockets) {
    // Past 64 distinct handles the rest are not polled.
    if (handles.size() == kMaximumSelectHandles) break;
    const uint64_t handle = socket != nullptr ? socket->_socketHandle : INVALID_HANDLE;
    bool present = false;
    // A linear search, at most 64 comparisons per socket; null or invalid sockets sharing
    // INVALID_HANDLE are polled once as one entry.
    for (const uint64_t known : handles) present = present || known == handle;
    if (present) continue;
    handles.push_back(handle);
    pollfd entry{};
    entry.fd = socket != nullptr ? socket->_Descriptor() : -1;
    entry.events = POLLIN;
    // A socket without a descriptor cannot be waited for: the whole wait
    // fails, as it does for a descriptor that is not open.
    if (entry.fd < 0) waitable = false;
    entries.push_back(entry);
  }

  const timespec limit = MicrosecondsToTimespec(timeoutMicroseconds);
  int answer = -1;
  // When a socket has no descriptor no wait is made and answer stays -1, so the call fails without
  // touching readable.
  if (waitable) answer = WaitForReadable(entries.data(), static_cast<nfds_t>(entries.size()), &limit);
  bool failed = answer < 0;
  for (const pollfd& entry : entries) failed = failed || (entry.revents & POLLNVAL) != 0;
  if (failed) {
    ready = 0;
    return qxErrorEnum(QX_ERR_SOCKET_SELECT_FAILED);
  }

  ready = 0;
  // ready counts distinct handles, so a socket listed twice counts once.
  for (const pollfd& entry : entries) ready += (entry.revents & kReadableEvents) != 0 ? 1u : 0u;
  readable.clear();
  readable.reserve(sockets.size());
  // readable holds one entry per input socket in input order; duplicates share their handle's
  // result, and a socket whose handle was left out past the 64th reads false.
  for (const qxSocket* socket : sockets) {
    const uint64_t handle = socket != nullptr ? socket->_socketHandle : INVALID_HANDLE;
    bool isReadable = false;
    for (size_t i = 0; i < handles.size(); ++i) {
      if (handles[i] == handle) {
        isReadable = (entries[i].revents & kReadableEvents) != 0;
        break;
      }
    }
    readable.push_back(isReadable);
  }
  return qxErrorEnum();
}

qxErrorEnum qxSocket::ParseAddress(const std::string& text, unsigned int& address) {
  std::deque<std::string> pieces;
  qxStringParser::ExtractAllSubstrings(text, pieces, false, '.');
  if (pieces.size() != 4) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  unsigned int value = 0;
  for (const std::string& piece : pieces) {
    unsigned int octet = 0;
    if (!ParseBoundedNumber(piece, 255, octet)) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
    value = value * 256u + octet;
  }
  address = value;
  return qxErrorEnum();
}

qxErrorEnum qxSocket::ParseAddressAndMask(const std::string& text, std::string& addressText, unsigned int& address,
                                          qxValueWrapper<unsigned int, -1, -2>& mask,
                                          qxValueWrapper<unsigned int, -1, -2>& network,
                                          qxValueWrapper<unsigned int, -1, -2>& host) {
  // The text is split before the outputs are reset: addressText may be the text.
  const bool empty = text.empty();
  const std::string::size_type slash = text.find('/');
  // Without a slash, substr(0, npos) takes the whole text and prefixPart stays empty.
  const std::string addressPart = text.substr(0, slash);
  const std::string prefixPart = slash == std::string::npos ? std::string() : text.substr(slash + 1);
  addressText.clear();
  address = 0;
  mask.SetNull();
  network.SetNull();
  host.SetNull();
  // Tested only after the outputs were reset, so an empty text still leaves them cleared.
  if (empty) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  unsigned int prefix = 0;
  if (!prefixPart.empty() && !ParseBoundedNumber(prefixPart, 31, prefix)) {
    return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  }

  const qxErrorEnum result = ParseAddress(addressPart, address);
  if (!result.IsOK()) return result;
  addressText = addressPart;

  if (!prefixPart.empty()) {
    const unsigned int bits = prefix == 0 ? 0u : ~0u << (32u - prefix);
    mask = bits;
    network = address & bits;
    host = address & ~bits;
  }
  return qxErrorEnum();
}

void qxSocket::_LogError(const char* function, int& error) const {
  // errno is taken first, before logging can change it, so this must be called straight after the
  // failed call.
  error = errno;
  if (ShouldLog(QX_LOG_LEVEL_ERR)) {
    qxLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR), kSourceFile, __LINE__)
        << "Error on socket call. Function: " << function << ". Error: " << static_cast<int32_t>(error)
        << ", Socket descriptor: " << _socketHandle << qxLog::qxLogTerminator();
  }
}

void qxSocket::_LogError(const char* function) const {
  int error = 0;
  // For callers that only want the failure logged; the captured error is dropped.
  _LogError(function, error);
}
