// qxSocket: one IPv4 TCP or UDP socket. Every operation answers a qxErrorEnum
// (0 on success) instead of throwing; failures of the calls that matter are
// logged. Also waits for readability, gather sends, datagram receipt with the
// address the datagram was sent to, multicast membership and the parsing of
// dotted IPv4 addresses with an optional prefix length.
#pragma once

#include <netinet/in.h>
#include <sys/uio.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "qxByteArray.h"
#include "qxCoreExport.h"
#include "qxErrorEnum.h"
#include "qxValueWrapper.h"

// What Create makes.
enum QX_SOCKET_DOMAIN : int32_t { QX_SOCKET_DOMAIN_INET = 0 };
enum QX_SOCKET_TYPE : int32_t { QX_SOCKET_TYPE_TCP = 0, QX_SOCKET_TYPE_UDP = 1 };

// One buffer of a gather send: a pointer and a length, passed to the kernel
// as it stands.
using qxGatherBuffer = iovec;

class QX_CORE_API qxSocket {
 public:
  // The handle value for "no socket".
  static constexpr uint64_t INVALID_HANDLE = ~static_cast<uint64_t>(0);

  qxSocket();
  // Closes a handle that is still open; frees the address buffer.
  ~qxSocket();

  // A copy would share the handle and the address buffer, and both copies
  // would release them.
  qxSocket(const qxSocket&) = delete;
  qxSocket& operator=(const qxSocket&) = delete;

  // Opens a socket: QX_ERR_INVALID_PARAMETER for an unknown domain,
  // QX_ERR_SOCKET_CREATE_FAILED when no socket opens (an unknown type
  // included) or SO_REUSEADDR cannot be set (the socket then stays open).
  // A handle the object already holds is closed first.
  [[nodiscard]] qxErrorEnum Create(QX_SOCKET_DOMAIN domain, QX_SOCKET_TYPE type);
  [[nodiscard]] qxErrorEnum Create(QX_SOCKET_TYPE type);
  [[nodiscard]] qxErrorEnum Create();

  // Create, then the receive and send buffer sizes from KVX_INBOUND_BUFFER_SIZE
  // and KVX_OUTBOUND_BUFFER_SIZE (1 MiB when unset); their failures are only
  // logged. Answers Create's result.
  [[nodiscard]] qxErrorEnum CreateAndSetBufferSize(QX_SOCKET_DOMAIN domain, QX_SOCKET_TYPE type);
  [[nodiscard]] qxErrorEnum CreateAndSetBufferSize(QX_SOCKET_TYPE type);

  // Releases the handle (once: afterwards the object holds no handle) and
  // clears the connected flag. QX_ERR_SOCKET_CLOSE_FAILED, logged, when the
  // system refuses or there was no handle.
  qxErrorEnum Close();

  bool IsValid() const { return _socketHandle != INVALID_HANDLE; }
  bool IsConnected() const { return _connected; }
  uint64_t GetSocket() const { return _socketHandle; }

  // Binds to the dotted address (or any address) and port.
  // QX_ERR_NOT_INITIALISED before Create, QX_ERR_SOCKET_INVALID_HANDLE,
  // QX_ERR_SOCKET_BIND_FAILED.
  [[nodiscard]] qxErrorEnum Bind(const std::string& address, const int& port);
  [[nodiscard]] qxErrorEnum Bind(const int& port);
  // Backlog 5. QX_ERR_SOCKET_INVALID_HANDLE, QX_ERR_SOCKET_LISTEN_FAILED.
  [[nodiscard]] qxErrorEnum Listen();
  // Accepts one connection into client, which becomes connected (a handle it
  // held is closed first); the peer's address goes into this socket's address
  // buffer. QX_ERR_SOCKET_INVALID_HANDLE, QX_ERR_SOCKET_ACCEPT_FAILED (client
  // untouched).
  [[nodiscard]] qxErrorEnum Accept(qxSocket& client);
  // QX_ERR_NOT_INITIALISED before Create, QX_ERR_SOCKET_INVALID_HANDLE,
  // QX_ERR_SOCKET_INVALID_HOST_ADDRESS (nothing attempted),
  // QX_ERR_SOCKET_CONNECT_FAILED (logged).
  [[nodiscard]] qxErrorEnum Connect(const std::string& address, const int& port);
  // Local-domain sockets are not offered: QX_ERR_NOT_IMPLEMENTED, logged.
  [[nodiscard]] qxErrorEnum ConnectLocal(const std::string& path);
  [[nodiscard]] qxErrorEnum BindLocal(const std::string& path);

  // Sends every byte: what a send did not take is sent on, and an
  // interrupted send is made again. QX_ERR_SOCKET_INVALID_HANDLE,
  // QX_ERR_SOCKET_SEND_FAILED (also for a negative length; bytes already
  // taken stay sent). Never raises SIGPIPE.
  [[nodiscard]] qxErrorEnum Send(const char* data, int length) const;
  [[nodiscard]] qxErrorEnum Send(const std::string& data) const;
  [[nodiscard]] qxErrorEnum Send(const qxByteArray& data) const;
  // One send of count buffers. Failure: bytesSent 0, logged,
  // QX_ERR_SOCKET_SEND_FAILED.
  [[nodiscard]] qxErrorEnum GatherSend(qxGatherBuffer* buffers, const unsigned int& count,
                                       unsigned int& bytesSent) const;
  static void SetGatherSendArrayEntry(qxGatherBuffer* buffers, const unsigned int& index, const void* data,
                                      const unsigned int& length);
  // One datagram to the address in the address buffer.
  [[nodiscard]] qxErrorEnum SendTo(const char* data, uint64_t length) const;
  [[nodiscard]] qxErrorEnum SendTo(const std::string& data) const;
  // One datagram to host:port; the address buffer is not touched.
  [[nodiscard]] qxErrorEnum SendToDestination(const char* data, uint64_t length, const std::string& host,
                                              unsigned int port) const;

  // One receive (made again when a signal interrupts it before any byte);
  // received holds the system's answer (-1 on error). 0 bytes (the peer's
  // orderly shutdown) or an error: logged, not connected,
  // QX_ERR_SOCKET_RECEIVE_FAILED.
  [[nodiscard]] qxErrorEnum Receive(char* buffer, int size, int& received);
  // As Receive; the sender's address goes into the address buffer.
  [[nodiscard]] qxErrorEnum ReceiveFrom(char* buffer, int size, int& received);
  // One datagram with the address it was sent to in destinationAddress
  // (dotted; empty unless SetReceiveMsgWithDestinationAddressSockOpts(true)
  // was called). Failure: received 0, not connected,
  // QX_ERR_SOCKET_RECEIVE_FAILED; QX_ERR_SOCKET_INVALID_HANDLE without a
  // handle or without the message receipt.
  [[nodiscard]] qxErrorEnum ReceiveMsgWithDestinationAddress(char* buffer, int size, int& received,
                                                             std::string& destinationAddress);
  // IP_PKTINFO on or off. QX_ERR_INVALID_PARAMETER (logged) on failure.
  qxErrorEnum SetReceiveMsgWithDestinationAddressSockOpts(bool enable);

  // Switches to non-blocking mode and joins the group on any interface.
  // QX_ERR_SOCKET_INVALID_HANDLE; QX_ERR_SOCKET_CONNECT_FAILED (logged, not
  // connected).
  qxErrorEnum MulticastJoin(const std::string& group);
  qxErrorEnum MulticastLeave(const std::string& group);

  // Options; none tests the handle first. QX_ERR_INVALID_PARAMETER on failure.
  qxErrorEnum SetSocketOption(int level, int option, const void* value, int length);
  qxErrorEnum SetSocketOptionFlag(int level, int option, bool on);
  qxErrorEnum SetSocketOptionFlag_NoDelay(bool on);
  qxErrorEnum SetInboundBufferSize(const unsigned int& bytes);
  qxErrorEnum SetOutboundBufferSize(const unsigned int& bytes);
  // The receive buffer only.
  qxErrorEnum SetBufferSize(const unsigned int& bytes);

  // Waits until the socket is readable. QX_ERR_SOCKET_SELECT_FAILED without
  // a handle or when the wait fails; QX_ERR_INVALID_PARAMETER for a timeout
  // above 1,000,000 microseconds (those two leave ready unwritten); 0 on
  // readiness or time-out (ready 1 or 0).
  [[nodiscard]] qxErrorEnum SelectWithoutTimeout();
  [[nodiscard]] qxErrorEnum Select(const unsigned int& timeoutMicroseconds);
  [[nodiscard]] qxErrorEnum Select(const unsigned int& timeoutMicroseconds, unsigned int& ready);
  // Waits for any of at most 64 distinct handles (later ones are left out).
  // readable gets one flag per socket of the vector. A socket without a handle
  // makes the wait fail: ready 0, readable untouched,
  // QX_ERR_SOCKET_SELECT_FAILED.
  [[nodiscard]] static qxErrorEnum Select(const std::vector<qxSocket*>& sockets,
                                          const unsigned int& timeoutMicroseconds, unsigned int& ready,
                                          std::vector<bool>& readable);

  // 'a.b.c.d' in host byte order. QX_ERR_INVALID_PARAMETER, address unchanged.
  [[nodiscard]] static qxErrorEnum ParseAddress(const std::string& text, unsigned int& address);
  // 'a.b.c.d' or 'a.b.c.d/n' (n from 0 to 31). Without a prefix mask, network
  // and host stay NULL. QX_ERR_INVALID_PARAMETER.
  [[nodiscard]] static qxErrorEnum ParseAddressAndMask(const std::string& text, std::string& addressText,
                                                       unsigned int& address,
                                                       qxValueWrapper<unsigned int, -1, -2>& mask,
                                                       qxValueWrapper<unsigned int, -1, -2>& network,
                                                       qxValueWrapper<unsigned int, -1, -2>& host);

 private:
  int _Descriptor() const;
  // Address family of a domain; QX_ERR_INVALID_PARAMETER for any but INET.
  static qxErrorEnum _GetDomainSetting(QX_SOCKET_DOMAIN domain, int32_t& family);
  // A zeroed address buffer; QX_ERR_SOCKET_CREATE_FAILED when none can be had.
  qxErrorEnum _InitialiseAddressBuffer();
  static qxValueWrapper<unsigned int, -1, -2> _GetAddressBufferSize();
  // One wait for readability; limit null waits without time limit.
  qxErrorEnum _Select(const timespec* limit, unsigned int& ready) const;
  // One send of length bytes, without SIGPIPE.
  qxErrorEnum _SendBytes(const void* data, size_t length) const;
  // The result of a receive that answered received: failures are logged
  // (function names the call) and clear the connected flag.
  qxErrorEnum _ReceiptOutcome(int received, const char* function);
  void _LogError(const char* function, int& error) const;
  void _LogError(const char* function) const;

  bool _connected = false;
  int32_t _addressFamily;
  uint64_t _socketHandle = INVALID_HANDLE;
  std::unique_ptr<sockaddr_in> _addressBuffer;
};
