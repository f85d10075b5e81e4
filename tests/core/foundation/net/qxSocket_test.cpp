// qxSocket over the loopback interface only (127.0.0.1, ephemeral ports), and
// through a replaced socket-call table for the failures the kernel will not
// produce on demand.
#include "qxSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "qxByteArray.h"
#include "qxLogInCallerThread.h"  // log lines are on standard output when their statement returns
#include "qxSocketCalls.h"

namespace {

using Wrapper = qxValueWrapper<unsigned int, -1, -2>;

// Every socket in these tests binds or connects to this address, so no datagram or connection ever
// leaves the machine.
constexpr const char* kLoopback = "127.0.0.1";
// The handle value expected from GetSocket whenever a socket holds no descriptor: never created,
// closed, or after a failed close. All 64 bits are set.
constexpr uint64_t kAllBits = ~static_cast<uint64_t>(0);

// Narrows the socket's handle to the int the system calls take. Only meaningful while the socket
// holds a descriptor.
int Descriptor(const qxSocket& socket) { return static_cast<int>(socket.GetSocket()); }

// Asks the kernel which port a socket ended up on. The fixtures bind to port 0 so the kernel picks
// a free ephemeral port, and this is the only way to learn it. If getsockname fails the answer is
// -1, which the tests catch with ASSERT_GT(port, 0).
int LocalPort(const qxSocket& socket) {
  sockaddr_in address{};
  socklen_t length = sizeof(address);
  if (::getsockname(Descriptor(socket), reinterpret_cast<sockaddr*>(&address), &length) != 0) return -1;
  // sin_port is in network byte order, so ntohs turns it into the port number as an int; for
  // example the bytes 0x9C 0x40 read as 40000.
  return ntohs(address.sin_port);
}

// Standard output written while `action` runs.
template <typename Action>
std::string CapturedOutput(Action action) {
  ::testing::internal::CaptureStdout();
  // The capture started above must always be ended by the next call, so `action` must not throw.
  // Only output written between the two calls is returned.
  action();
  return ::testing::internal::GetCapturedStdout();
}

// A full console line of the socket source file at `level` with exactly `text`.
std::regex SocketLine(const std::string& level, const std::string& text) {
  // Escapes every regular-expression metacharacter in `text` so the message matches literally. For
  // example "(1000002)" becomes "\(1000002\)" and "size." becomes "size\.".
  std::string escaped;
  for (char c : text) {
    if (std::strchr(".^$|()[]{}*+?\\", c) != nullptr) escaped.push_back('\\');
    escaped.push_back(c);
  }
  // The line must start the output or follow a newline, and hold "[level]", one bracketed field
  // without ']', an optional bracketed number, one space, the whole message, one space,
  // "[qxSocket:<digits>]" and a newline. So a message that merely contains `text` does not match;
  // the whole message must equal it.
  return std::regex("(^|\n)\\[" + level + "\\]\\[[^\\]]+\\](\\[[0-9]+\\])? " + escaped +
                    " \\[qxSocket:[0-9]+\\]\n");
}

// F_GETFD fails with EBADF on a descriptor number that is not open, so -1 here means the number is
// free or closed.
bool IsOpenDescriptor(int descriptor) { return ::fcntl(descriptor, F_GETFD) != -1; }

// Starts at -1 so that a failed getsockopt and an untouched value both read as -1. Callers compare
// against concrete expected values, so a failure shows up as a mismatch.
int GetIntOption(const qxSocket& socket, int level, int option) {
  int value = -1;
  socklen_t length = sizeof(value);
  if (::getsockopt(Descriptor(socket), level, option, &value, &length) != 0) return -1;
  return value;
}

// Reads until `expected` bytes have arrived or the peer stops sending within
// a second; bounded.
std::string ReceiveAll(qxSocket& socket, size_t expected) {
  // Bounded by 100 rounds of at most 256 bytes each, and each round waits at most one second. A
  // stalled peer therefore ends the loop instead of hanging the test.
  std::string collected;
  char buffer[256];
  for (int round = 0; round < 100 && collected.size() < expected; ++round) {
    unsigned int ready = 0;
    // Stops when the wait fails or times out with nothing ready (ready == 0). Whatever arrived so
    // far is returned, so a short answer shows up in the test's string comparison.
    if (!socket.Select(1000000, ready).IsOK() || ready == 0) break;
    int received = 0;
    // A failed receipt also ends the loop, including the 0-byte receipt after the peer's shutdown,
    // which Receive reports as a failure (see the orderly-shutdown test).
    if (!socket.Receive(buffer, sizeof(buffer), received).IsOK()) break;
    // Only reached after a successful Receive, so `received` is the count of bytes now in
    // `buffer`.
    collected.append(buffer, static_cast<size_t>(received));
  }
  return collected;
}

// A listening TCP socket on 127.0.0.1 and an ephemeral port.
struct TcpListener {
  // Destroyed with the listener, so the listening port is given back when the object leaves scope.
  // ConnectFailures relies on this.
  qxSocket socket;
  int port = -1;
  // Each step needs the one before it: Listen needs a bound socket and Bind needs a created one.
  // The first failure stops the constructor and leaves port at -1.
  TcpListener() {
    if (!socket.Create().IsOK()) return;
    // Port 0 lets the kernel choose a free port, so parallel or repeated runs do not collide.
    if (!socket.Bind(kLoopback, 0).IsOK()) return;
    if (!socket.Listen().IsOK()) return;
    // Only set after all three steps succeeded, so a positive port proves the listener is ready to
    // accept.
    port = LocalPort(socket);
  }
};

// A UDP socket bound to 127.0.0.1 and an ephemeral port.
struct UdpEndpoint {
  qxSocket socket;
  // Stays -1 when Create or Bind fails, which the tests detect with ASSERT_GT(port, 0).
  int port = -1;
  UdpEndpoint() {
    if (!socket.Create(QX_SOCKET_TYPE_UDP).IsOK()) return;
    if (!socket.Bind(kLoopback, 0).IsOK()) return;
    port = LocalPort(socket);
  }
};

// Puts a copy of the system's call table in force for the test and restores
// the system's table afterwards.
class SocketCallsTest : public ::testing::Test {
 protected:
  // Each test starts from a fresh copy of the system's table. It then replaces single members of
  // table_ and calls Install.
  void SetUp() override { table_ = qxSocketCalls::GetSystemTable(); }
  // Runs even after a failed ASSERT, so a replaced call never leaks into the next test.
  void TearDown() override { qxSocketCalls::SetTable(nullptr); }
  // The installed table is read through this pointer. The tests rely on this: changing a member of
  // table_ after Install takes effect at once without a second Install, as CreateFailures and
  // WaitResumesAfterASignalAndReportsFailures do. table_ must outlive the installation, which
  // TearDown guarantees.
  void Install() { qxSocketCalls::SetTable(&table_); }

  // Value-initialised so that every member is null until SetUp copies the system table in.
  qxSocketCallTable table_{};
};

// ---------------------------------------------------------------------------
// Address parsing

TEST(SocketParseTest, ParseAddressTable) {
  struct Case {
    const char* text;
    bool ok;
    unsigned int address;
  };
  const Case cases[] = {
      {"10.1.2.3", true, 167838211u},
      {"10.1.2.3.", true, 167838211u},  // a final '.' adds no piece
      {"192.168.1.10", true, 3232235786u},
      {"0.0.0.0", true, 0u},
      {"255.255.255.255", true, 4294967295u},
      {"010.001.002.003", true, 167838211u},
      {"10.1.2", false, 0},
      {"10.1..3", false, 0},
      {"10.1.2.256", false, 0},
      {"10.1.2.-3", false, 0},
      {"10.1.2.+3", false, 0},
      {"1.2.3.4.5", false, 0},
      {".1.2.3", false, 0},
      {"", false, 0},
      {" 1.2.3.4", false, 0},
      {"1.2.3.4 ", false, 0},
      {"1.2.3.4x", false, 0},
      {"99999999999999999999.1.2.3", false, 0},
      {"4294967296.1.2.3", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Primed with 77 so the failure branch can show that a rejected text leaves the output
    // untouched.
    unsigned int address = 77;
    const qxErrorEnum result = qxSocket::ParseAddress(c.text, address);
    if (c.ok) {
      EXPECT_TRUE(result.IsOK());
      EXPECT_EQ(address, c.address);
    } else {
      EXPECT_EQ(result, QX_ERR_INVALID_PARAMETER);
      EXPECT_EQ(address, 77u);  // unchanged
    }
  }
}

TEST(SocketParseTest, ParseAddressAndMaskTable) {
  struct Case {
    const char* text;
    bool ok;
    const char* addressText;
    unsigned int address;
    std::optional<unsigned int> mask;  // nullopt: mask, network and host NULL
    unsigned int network;
    unsigned int host;
  };
  // Worked example for "/24": the mask keeps the top 24 bits, 4294967040. The network is address &
  // mask = 167838208, that is 10.1.2.0. The host is address & ~mask = 3. For "/8" the mask is
  // 4278190080, the network is 167772160 and the host is 1·65536 + 2·256 + 3 = 66051. For "/1" the
  // top bit of 10 is clear, so the network is 0. A missing or empty prefix leaves all three NULL,
  // and "/32" is rejected.
  const Case cases[] = {
      {"10.1.2.3/24", true, "10.1.2.3", 167838211u, 4294967040u, 167838208u, 3u},
      {"10.1.2.3", true, "10.1.2.3", 167838211u, std::nullopt, 0, 0},
      {"10.1.2.3/", true, "10.1.2.3", 167838211u, std::nullopt, 0, 0},
      {"10.1.2.3/0", true, "10.1.2.3", 167838211u, 0u, 0u, 167838211u},
      {"10.1.2.3/8", true, "10.1.2.3", 167838211u, 4278190080u, 167772160u, 66051u},
      {"10.1.2.3/1", true, "10.1.2.3", 167838211u, 2147483648u, 0u, 167838211u},
      {"10.1.2.3/30", true, "10.1.2.3", 167838211u, 4294967292u, 167838208u, 3u},
      {"10.1.2.3/32", false, "", 0, std::nullopt, 0, 0},
      {"10.1.2.3/x", false, "", 0, std::nullopt, 0, 0},
      {"10.1.2.3/-1", false, "", 0, std::nullopt, 0, 0},
      {"10.1.2.3/+8", false, "", 0, std::nullopt, 0, 0},
      {"10.1.2.3/ 8", false, "", 0, std::nullopt, 0, 0},
      {"10.1.2.3/99999999999999999999", false, "", 0, std::nullopt, 0, 0},
      {"10.1.2/24", false, "", 0, std::nullopt, 0, 0},
      {"/24", false, "", 0, std::nullopt, 0, 0},
      {"", false, "", 0, std::nullopt, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Every field is primed with a stale value. The expectations then show that success and
    // failure alike overwrite addressText and address: a failure writes "" and 0, unlike
    // ParseAddress, which leaves its output alone.
    std::string addressText = "stale";
    unsigned int address = 77;
    // Non-null starting values 5, 6 and 7, so IsNull afterwards proves that the parse itself
    // nulled them.
    Wrapper mask(5), network(6), host(7);
    const qxErrorEnum result = qxSocket::ParseAddressAndMask(c.text, addressText, address, mask, network, host);
    if (c.ok) {
      EXPECT_TRUE(result.IsOK());
    } else {
      EXPECT_EQ(result, QX_ERR_INVALID_PARAMETER);
    }
    // Checked for failures too: a rejected text must reset the address text and address to the
    // table's "" and 0.
    EXPECT_EQ(addressText, c.addressText);
    EXPECT_EQ(address, c.address);
    if (c.mask.has_value()) {
      EXPECT_EQ(mask.GetValue(), *c.mask);
      EXPECT_EQ(network.GetValue(), c.network);
      EXPECT_EQ(host.GetValue(), c.host);
    } else {
      EXPECT_TRUE(mask.IsNull());
      EXPECT_TRUE(network.IsNull());
      EXPECT_TRUE(host.IsNull());
    }
  }
}

// The address text written into the text being parsed: the answer is that
// for an equal copy of the text.
TEST(SocketParseTest, AddressTextThatIsTheTextActsAsOnACopy) {
  const char* const texts[] = {"10.1.2.3/24", "10.1.2.3", "10.1.2.3/x", ""};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::string own = text;
    unsigned int ownAddress = 77;
    Wrapper ownMask(5), ownNetwork(6), ownHost(7);
    // `own` is passed both as the text to parse and as the address-text output. If
    // ParseAddressAndMask wrote the output before it had finished reading the input, this call
    // would answer differently from the copy made below.
    const qxErrorEnum ownResult = qxSocket::ParseAddressAndMask(own, own, ownAddress, ownMask, ownNetwork, ownHost);
    std::string copied = "stale";
    unsigned int address = 77;
    Wrapper mask(5), network(6), host(7);
    const qxErrorEnum result = qxSocket::ParseAddressAndMask(text, copied, address, mask, network, host);
    EXPECT_EQ(ownResult.GetValue(), result.GetValue());
    EXPECT_EQ(own, copied);
    EXPECT_EQ(ownAddress, address);
    EXPECT_EQ(ownMask, mask);
    EXPECT_EQ(ownNetwork, network);
    EXPECT_EQ(ownHost, host);
  }
}

// ---------------------------------------------------------------------------
// A socket that was never created

TEST(SocketStateTest, UncreatedSocketAnswersItsCodes) {
  struct Case {
    const char* name;
    std::function<qxErrorEnum(qxSocket&)> call;
    qxEnumValue expected;
  };
  // Shared by the receive cases, which capture it by reference; each case runs on its own socket.
  char buffer[8] = {};
  const std::string text = "abc";
  const qxByteArray bytes{reinterpret_cast<const uint8_t*>(text.data()), text.size()};
  // The codes group by method. Bind and Connect answer QX_ERR_NOT_INITIALISED, the data calls and
  // multicast calls answer QX_ERR_SOCKET_INVALID_HANDLE, and waits answer
  // QX_ERR_SOCKET_SELECT_FAILED. Option setters pass the system's refusal on as
  // QX_ERR_INVALID_PARAMETER. Close answers QX_ERR_SOCKET_CLOSE_FAILED, and the local-address
  // calls answer QX_ERR_NOT_IMPLEMENTED. An unknown domain is a parameter error, while an unknown
  // type is a create failure.
  const Case cases[] = {
      {"Bind address", [](qxSocket& s) { return s.Bind(kLoopback, 0); }, QX_ERR_NOT_INITIALISED},
      {"Bind port", [](qxSocket& s) { return s.Bind(0); }, QX_ERR_NOT_INITIALISED},
      {"Connect", [](qxSocket& s) { return s.Connect(kLoopback, 1); }, QX_ERR_NOT_INITIALISED},
      {"Listen", [](qxSocket& s) { return s.Listen(); }, QX_ERR_SOCKET_INVALID_HANDLE},
      {"Accept",
       [](qxSocket& s) {
         qxSocket client;
         return s.Accept(client);
       },
       QX_ERR_SOCKET_INVALID_HANDLE},
      {"Send chars", [](qxSocket& s) { return s.Send("abc", 3); }, QX_ERR_SOCKET_INVALID_HANDLE},
      {"Send string", [&](qxSocket& s) { return s.Send(text); }, QX_ERR_SOCKET_INVALID_HANDLE},
      {"Send bytes", [&](qxSocket& s) { return s.Send(bytes); }, QX_ERR_SOCKET_INVALID_HANDLE},
      {"SendTo", [&](qxSocket& s) { return s.SendTo(text); }, QX_ERR_SOCKET_INVALID_HANDLE},
      {"SendToDestination", [](qxSocket& s) { return s.SendToDestination("a", 1, kLoopback, 9); },
       QX_ERR_SOCKET_INVALID_HANDLE},
      {"Receive",
       [&](qxSocket& s) {
         // Primed with 5; only the returned code is checked for the receive cases here.
         int received = 5;
         return s.Receive(buffer, sizeof(buffer), received);
       },
       QX_ERR_SOCKET_INVALID_HANDLE},
      {"ReceiveFrom",
       [&](qxSocket& s) {
         int received = 5;
         return s.ReceiveFrom(buffer, sizeof(buffer), received);
       },
       QX_ERR_SOCKET_INVALID_HANDLE},
      {"ReceiveMsgWithDestinationAddress",
       [&](qxSocket& s) {
         int received = 5;
         std::string destination;
         return s.ReceiveMsgWithDestinationAddress(buffer, sizeof(buffer), received, destination);
       },
       QX_ERR_SOCKET_INVALID_HANDLE},
      {"SelectWithoutTimeout", [](qxSocket& s) { return s.SelectWithoutTimeout(); }, QX_ERR_SOCKET_SELECT_FAILED},
      {"Select", [](qxSocket& s) { return s.Select(0); }, QX_ERR_SOCKET_SELECT_FAILED},
      {"Select with ready",
       [](qxSocket& s) {
         // Two seconds is above the one-second limit, yet the expected code is a select failure
         // rather than a parameter error: the missing handle is detected first.
         unsigned int ready = 9;
         const qxErrorEnum result = s.Select(2000000, ready);
         EXPECT_EQ(ready, 9u);  // answered before any wait: unwritten
         return result;
       },
       QX_ERR_SOCKET_SELECT_FAILED},
      {"MulticastJoin", [](qxSocket& s) { return s.MulticastJoin("239.255.0.1"); }, QX_ERR_SOCKET_INVALID_HANDLE},
      {"MulticastLeave", [](qxSocket& s) { return s.MulticastLeave("239.255.0.1"); }, QX_ERR_SOCKET_INVALID_HANDLE},
      // The options do not test the handle: the system refuses them.
      {"SetSocketOptionFlag", [](qxSocket& s) { return s.SetSocketOptionFlag(SOL_SOCKET, SO_KEEPALIVE, true); },
       QX_ERR_INVALID_PARAMETER},
      {"SetSocketOptionFlag_NoDelay", [](qxSocket& s) { return s.SetSocketOptionFlag_NoDelay(true); },
       QX_ERR_INVALID_PARAMETER},
      {"SetInboundBufferSize", [](qxSocket& s) { return s.SetInboundBufferSize(4096); }, QX_ERR_INVALID_PARAMETER},
      {"SetOutboundBufferSize", [](qxSocket& s) { return s.SetOutboundBufferSize(4096); }, QX_ERR_INVALID_PARAMETER},
      {"SetReceiveMsgWithDestinationAddressSockOpts",
       [](qxSocket& s) { return s.SetReceiveMsgWithDestinationAddressSockOpts(true); }, QX_ERR_INVALID_PARAMETER},
      {"GatherSend",
       [](qxSocket& s) {
         // One gather entry pointing at the one-byte text "a", filled by the static helper, which
         // needs no socket.
         qxGatherBuffer buffers[1];
         qxSocket::SetGatherSendArrayEntry(buffers, 0, "a", 1);
         // Primed with 99 so the check below proves that a failed gather send writes 0 rather than
         // leaving the count alone.
         unsigned int sent = 99;
         const qxErrorEnum result = s.GatherSend(buffers, 1, sent);
         EXPECT_EQ(sent, 0u);
         return result;
       },
       QX_ERR_SOCKET_SEND_FAILED},
      {"Close", [](qxSocket& s) { return s.Close(); }, QX_ERR_SOCKET_CLOSE_FAILED},
      {"ConnectLocal", [](qxSocket& s) { return s.ConnectLocal("/tmp/x"); }, QX_ERR_NOT_IMPLEMENTED},
      {"BindLocal", [](qxSocket& s) { return s.BindLocal("/tmp/x"); }, QX_ERR_NOT_IMPLEMENTED},
      {"Create unknown domain",
       [](qxSocket& s) { return s.Create(static_cast<QX_SOCKET_DOMAIN>(1), QX_SOCKET_TYPE_TCP); },
       QX_ERR_INVALID_PARAMETER},
      {"Create unknown type", [](qxSocket& s) { return s.Create(static_cast<QX_SOCKET_TYPE>(7)); },
       QX_ERR_SOCKET_CREATE_FAILED},
  };
  // Each case gets a fresh socket, so a failing call cannot leave state behind for the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qxSocket socket;
    EXPECT_EQ(c.call(socket), c.expected);
    // Besides the code, no failed call may create a handle or mark the socket as connected.
    EXPECT_FALSE(socket.IsValid());
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_EQ(socket.GetSocket(), kAllBits);
  }
}

TEST(SocketStateTest, CloseReleasesTheDescriptorOnce) {
  // Held by pointer so the first object can be destroyed at a chosen point, after the second
  // socket exists.
  auto first = std::make_unique<qxSocket>();
  ASSERT_TRUE(first->Create().IsOK());
  const int descriptor = Descriptor(*first);
  EXPECT_TRUE(first->Close().IsOK());
  EXPECT_FALSE(first->IsValid());
  EXPECT_FALSE(IsOpenDescriptor(descriptor));
  // A second Close on an already closed socket reports a failure instead of acting on a stale
  // number.
  EXPECT_EQ(first->Close(), QX_ERR_SOCKET_CLOSE_FAILED);  // nothing left to close

  // The system hands the number out again; destroying the first object must
  // not close the second socket.
  qxSocket second;
  ASSERT_TRUE(second.Create(QX_SOCKET_TYPE_UDP).IsOK());
  // socket() returns the lowest free descriptor number, so the number the first Close freed comes
  // back here. That makes the following reset a real test.
  ASSERT_EQ(Descriptor(second), descriptor);
  // If the destructor closed the old number again, the second socket's descriptor would be closed,
  // and the check below would fail.
  first.reset();
  EXPECT_TRUE(IsOpenDescriptor(descriptor));
}

TEST(SocketStateTest, SecondCreateReleasesTheFirstSocket) {
  qxSocket socket;
  ASSERT_TRUE(socket.Create().IsOK());
  const int first = Descriptor(socket);
  // Create on a socket that already holds a descriptor replaces it. SO_TYPE proves the new
  // descriptor is a datagram socket.
  ASSERT_TRUE(socket.Create(QX_SOCKET_TYPE_UDP).IsOK());
  EXPECT_EQ(GetIntOption(socket, SOL_SOCKET, SO_TYPE), SOCK_DGRAM);
  // When the old descriptor is closed before the new one is opened, the new socket may reuse the
  // same number. Only a different number can be checked for being closed.
  if (Descriptor(socket) != first) {
    EXPECT_FALSE(IsOpenDescriptor(first));
  }

  // An unknown type opens nothing and leaves the open socket alone.
  const int current = Descriptor(socket);
  // The unknown-type failure must come before anything touches the open socket, so the current
  // descriptor stays both held and open.
  EXPECT_EQ(socket.Create(static_cast<QX_SOCKET_TYPE>(7)), QX_ERR_SOCKET_CREATE_FAILED);
  EXPECT_EQ(Descriptor(socket), current);
  EXPECT_TRUE(IsOpenDescriptor(current));
}

// ---------------------------------------------------------------------------
// Options

TEST(SocketOptionTest, FlagsRoundTrip) {
  qxSocket tcp;
  ASSERT_TRUE(tcp.Create().IsOK());
  // Create itself turns on address reuse, so a fresh socket already reads 1.
  EXPECT_EQ(GetIntOption(tcp, SOL_SOCKET, SO_REUSEADDR), 1);  // set by Create
  EXPECT_EQ(GetIntOption(tcp, SOL_SOCKET, SO_TYPE), SOCK_STREAM);

  struct Case {
    const char* name;
    std::function<qxErrorEnum(qxSocket&, bool)> set;
    int level;
    int option;
  };
  const Case cases[] = {
      {"no delay", [](qxSocket& s, bool on) { return s.SetSocketOptionFlag_NoDelay(on); }, IPPROTO_TCP, TCP_NODELAY},
      {"keep alive", [](qxSocket& s, bool on) { return s.SetSocketOptionFlag(SOL_SOCKET, SO_KEEPALIVE, on); },
       SOL_SOCKET, SO_KEEPALIVE},
      {"packet information", [](qxSocket& s, bool on) { return s.SetReceiveMsgWithDestinationAddressSockOpts(on); },
       IPPROTO_IP, IP_PKTINFO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set, clear, set again shows that each setter can both enable and disable its option, not
    // just turn it on once.
    for (const bool on : {true, false, true}) {
      EXPECT_TRUE(c.set(tcp, on).IsOK());
      // The system may report an enabled flag as any non-zero value, so only zero versus non-zero
      // is compared.
      EXPECT_EQ(GetIntOption(tcp, c.level, c.option) != 0, on);
    }
  }
  // An option number the system does not know is refused by setsockopt and reported as
  // QX_ERR_INVALID_PARAMETER.
  EXPECT_EQ(tcp.SetSocketOptionFlag(SOL_SOCKET, 987654, true), QX_ERR_INVALID_PARAMETER);
  const int value = 1;
  // A negative length is likewise reported as a parameter error.
  EXPECT_EQ(tcp.SetSocketOption(SOL_SOCKET, SO_KEEPALIVE, &value, -1), QX_ERR_INVALID_PARAMETER);
}

TEST(SocketOptionTest, BufferSizes) {
  qxSocket udp;
  ASSERT_TRUE(udp.Create(QX_SOCKET_TYPE_UDP).IsOK());
  // Read first so the check below can show that SetBufferSize leaves the send buffer untouched.
  const int sendBefore = GetIntOption(udp, SOL_SOCKET, SO_SNDBUF);
  // Linux doubles the requested size for its own bookkeeping.
  ASSERT_TRUE(udp.SetBufferSize(8192).IsOK());
  // Linux stores twice the requested size: 8192 is read back as 16384.
  EXPECT_EQ(GetIntOption(udp, SOL_SOCKET, SO_RCVBUF), 16384);
  EXPECT_EQ(GetIntOption(udp, SOL_SOCKET, SO_SNDBUF), sendBefore);  // the receive buffer only
  ASSERT_TRUE(udp.SetInboundBufferSize(10000).IsOK());
  // The doubled value again: 10000 requested is read back as 20000, and 12000 below is read back
  // as 24000.
  EXPECT_EQ(GetIntOption(udp, SOL_SOCKET, SO_RCVBUF), 20000);
  ASSERT_TRUE(udp.SetOutboundBufferSize(12000).IsOK());
  EXPECT_EQ(GetIntOption(udp, SOL_SOCKET, SO_SNDBUF), 24000);
}

// Records the buffer sizes that reach the system.
struct BufferSizeRecord {
  // -1 marks a size that never reached the system, since a real buffer size is positive.
  int receive = -1;
  int send = -1;
};
// Global because the replacement is a plain function pointer, which cannot carry captured state.
BufferSizeRecord g_bufferSizes;

// Records the receive and send buffer sizes, then forwards every call to the real setsockopt.
// Create's other options, such as address reuse, still take effect.
int RecordingSetsockopt(int descriptor, int level, int option, const void* value, socklen_t length) {
  if (level == SOL_SOCKET && length == sizeof(int)) {
    int number = 0;
    // memcpy reads the int without assuming anything about the alignment of `value`.
    std::memcpy(&number, value, sizeof(number));
    if (option == SO_RCVBUF) g_bufferSizes.receive = number;
    if (option == SO_SNDBUF) g_bufferSizes.send = number;
  }
  return ::setsockopt(descriptor, level, option, value, length);
}

// Sets or clears one environment variable for the life of the object.
class ScopedEnvironment {
 public:
  // name_ keeps the pointer, not a copy, so `name` must outlive the object. The tests pass string
  // literals. A null `value` unsets the variable for the object's lifetime.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string because the setenv or unsetenv that follows may
    // invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // Puts back the value saved by the constructor, or unsets the variable if it had none before.
  ~ScopedEnvironment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // Not copyable, so exactly one object restores each saved value.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(SocketCallsTest, CreateAndSetBufferSizeTakesTheConfiguredSizes) {
  table_.setsockopt = &RecordingSetsockopt;
  Install();
  struct Case {
    const char* inbound;  // nullptr: unset
    const char* outbound;
    int receive;
    int send;
  };
  // Worked through: unset variables give the default 1048576. "abc" and "" fall back to the
  // default as well. "4294967297" is 2^32 + 1, which cut to 32 bits leaves 1. "-5" is not read as
  // a number, so the default applies.
  const Case cases[] = {
      {nullptr, nullptr, 1048576, 1048576},
      {"65536", "abc", 65536, 1048576},
      {"", "131072", 1048576, 131072},
      {"4294967297", "-5", 1, 1048576},  // cut to 32 bits; a sign is not a number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.inbound ? c.inbound : "unset") + " / " + (c.outbound ? c.outbound : "unset"));
    // The variables are set inside the loop, so each case's destructors restore the environment
    // before the next case sets its own.
    ScopedEnvironment inbound("KVX_INBOUND_BUFFER_SIZE", c.inbound);
    ScopedEnvironment outbound("KVX_OUTBOUND_BUFFER_SIZE", c.outbound);
    // Reset before each case so a size left over from the previous case cannot pass for this one.
    g_bufferSizes = BufferSizeRecord{};
    qxSocket socket;
    EXPECT_TRUE(socket.CreateAndSetBufferSize(QX_SOCKET_TYPE_UDP).IsOK());
    EXPECT_EQ(g_bufferSizes.receive, c.receive);
    EXPECT_EQ(g_bufferSizes.send, c.send);
  }
  // A failed Create sets nothing.
  g_bufferSizes = BufferSizeRecord{};
  qxSocket socket;
  // The unknown domain fails inside Create, so CreateAndSetBufferSize returns before any buffer
  // size reaches the system.
  EXPECT_EQ(socket.CreateAndSetBufferSize(static_cast<QX_SOCKET_DOMAIN>(1), QX_SOCKET_TYPE_TCP),
            QX_ERR_INVALID_PARAMETER);
  EXPECT_EQ(g_bufferSizes.receive, -1);
}

// The two buffer-size outcomes are logged, inbound first, with the size as
// configured (before it is cut to 32 bits); a failure carries the error code
// in its log form.
int FailingReceiveBufferSetsockopt(int descriptor, int level, int option, const void* value, socklen_t length) {
  // Only the receive-buffer option fails, with ENOBUFS; all other options reach the system, so
  // Create and the send-buffer step still succeed.
  if (level == SOL_SOCKET && option == SO_RCVBUF) {
    errno = ENOBUFS;
    return -1;
  }
  return ::setsockopt(descriptor, level, option, value, length);
}

TEST_F(SocketCallsTest, CreateAndSetBufferSizeLogsBothOutcomes) {
  struct Case {
    const char* inbound;  // nullptr: unset
    const char* outbound;
    bool failReceive;
    std::string inboundLine;  // level and text
    std::string outboundLine;
  };
  // The expected error text for a failed receive buffer, with the size appended per case. The
  // error is reported as QX_ERR_INVALID_PARAMETER in its log form, not as the system's error
  // number.
  const std::string failure = "Failed to set inbound buffer size. Error: (1000002) QX_ERR_INVALID_PARAMETER - 'invalid parameter', Buffer size: ";
  const Case cases[] = {
      {nullptr, nullptr, false, "INF|Set socket inbound buffer size: 1048576", "INF|Set socket outbound buffer size: 1048576"},
      {"4294967297", "abc", false, "INF|Set socket inbound buffer size: 4294967297",
       "INF|Set socket outbound buffer size: 1048576"},
      {"65536", "131072", true, "ERR|" + failure + "65536", "INF|Set socket outbound buffer size: 131072"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inboundLine);
    // Reloaded for each case, because the previous case may have left the failing setsockopt in
    // table_.
    table_ = qxSocketCalls::GetSystemTable();
    if (c.failReceive) table_.setsockopt = &FailingReceiveBufferSetsockopt;
    Install();
    ScopedEnvironment inbound("KVX_INBOUND_BUFFER_SIZE", c.inbound);
    ScopedEnvironment outbound("KVX_OUTBOUND_BUFFER_SIZE", c.outbound);
    qxSocket socket;
    // CreateAndSetBufferSize returns OK even in the failing case: a buffer-size failure is only
    // logged.
    const std::string output =
        CapturedOutput([&] { EXPECT_TRUE(socket.CreateAndSetBufferSize(QX_SOCKET_TYPE_UDP).IsOK()); });
    // Each expected line is written as "LEVEL|text"; the bar splits it into the two arguments of
    // SocketLine.
    const size_t bar1 = c.inboundLine.find('|');
    const size_t bar2 = c.outboundLine.find('|');
    std::smatch first;
    std::smatch second;
    ASSERT_TRUE(std::regex_search(output, first, SocketLine(c.inboundLine.substr(0, bar1), c.inboundLine.substr(bar1 + 1))))
        << output;
    ASSERT_TRUE(
        std::regex_search(output, second, SocketLine(c.outboundLine.substr(0, bar2), c.outboundLine.substr(bar2 + 1))))
        << output;
    // Compares where the two matches start in the output: the inbound line must come first.
    EXPECT_LT(first.position(0), second.position(0)) << output;
  }
}

// ---------------------------------------------------------------------------
// TCP

TEST(SocketTcpTest, ConnectAcceptSendReceiveAndOrderlyShutdown) {
  TcpListener listener;
  ASSERT_GT(listener.port, 0);

  qxSocket client;
  ASSERT_TRUE(client.Create().IsOK());
  EXPECT_FALSE(client.IsConnected());
  // IsConnected turns true only after Connect succeeds; a created socket alone reads false.
  ASSERT_TRUE(client.Connect(kLoopback, listener.port).IsOK());
  EXPECT_TRUE(client.IsConnected());

  // The client object of Accept holds a socket already: it is released.
  qxSocket served;
  // Given a descriptor first so the test can show that Accept releases what the client object held
  // before storing the accepted connection.
  ASSERT_TRUE(served.Create().IsOK());
  const int previous = Descriptor(served);
  ASSERT_TRUE(listener.socket.Accept(served).IsOK());
  EXPECT_TRUE(served.IsValid());
  EXPECT_TRUE(served.IsConnected());
  EXPECT_NE(Descriptor(served), previous);
  // The replaced descriptor is really closed, not just forgotten.
  EXPECT_FALSE(IsOpenDescriptor(previous));

  // Nothing sent yet: the wait times out.
  unsigned int ready = 9;
  // A zero time limit only polls. With nothing sent, ready is written as 0 instead of keeping the
  // primed 9.
  EXPECT_TRUE(served.Select(0, ready).IsOK());
  EXPECT_EQ(ready, 0u);

  const std::string text = "hello";
  // Built with an explicit length so the embedded zero byte is part of the data, which proves the
  // byte-array Send does not stop at a zero.
  const std::string raw("\x01\x00\x02", 3);
  const qxByteArray bytes{reinterpret_cast<const uint8_t*>(raw.data()), raw.size()};
  ASSERT_TRUE(client.Send("abc", 3).IsOK());
  ASSERT_TRUE(client.Send(text).IsOK());
  ASSERT_TRUE(client.Send(bytes).IsOK());

  qxGatherBuffer buffers[3];
  qxSocket::SetGatherSendArrayEntry(buffers, 0, "one,", 4);
  qxSocket::SetGatherSendArrayEntry(buffers, 1, "two,", 4);
  qxSocket::SetGatherSendArrayEntry(buffers, 2, "three", 5);
  unsigned int sent = 0;
  // sendmsg over three entries: 4 + 4 + 5 = 13 bytes, reported through `sent`.
  ASSERT_TRUE(client.GatherSend(buffers, 3, sent).IsOK());
  EXPECT_EQ(sent, 13u);

  // A stream keeps the order of sends: 3 + 5 + 3 + 13 = 24 bytes, read back as one string by
  // ReceiveAll.
  const std::string expected = "abc" + text + raw + "one,two,three";
  EXPECT_EQ(ReceiveAll(served, expected.size()), expected);
  EXPECT_TRUE(served.IsConnected());

  // Data flows back the other way as well.
  ASSERT_TRUE(served.Send(std::string("pong")).IsOK());
  EXPECT_EQ(ReceiveAll(client, 4), "pong");

  // The peer closes: readable, then a receipt of 0 bytes is a failure.
  EXPECT_TRUE(client.Close().IsOK());
  EXPECT_FALSE(client.IsConnected());
  EXPECT_TRUE(served.Select(1000000, ready).IsOK());
  EXPECT_EQ(ready, 1u);
  char buffer[16];
  int received = 7;
  // Captured so the logged message for the 0-byte receipt can be matched exactly.
  const std::string output = CapturedOutput(
      [&] { EXPECT_EQ(served.Receive(buffer, sizeof(buffer), received), QX_ERR_SOCKET_RECEIVE_FAILED); });
  EXPECT_TRUE(std::regex_search(
      output, SocketLine("ERR", "Bytes received on socket: 0. This indicates that the peer has performed an orderly shutdown")))
      << output;
  // A 0-byte receipt writes 0 into `received` and clears the connected flag, but keeps the handle,
  // so the socket stays valid until Close.
  EXPECT_EQ(received, 0);
  EXPECT_FALSE(served.IsConnected());
  EXPECT_TRUE(served.IsValid());
}

TEST(SocketTcpTest, SendingToAClosedPeerFailsWithoutSignal) {
  TcpListener listener;
  ASSERT_GT(listener.port, 0);
  qxSocket client;
  ASSERT_TRUE(client.Create().IsOK());
  ASSERT_TRUE(client.Connect(kLoopback, listener.port).IsOK());
  qxSocket served;
  ASSERT_TRUE(listener.socket.Accept(served).IsOK());
  ASSERT_TRUE(served.Close().IsOK());

  // The first sends may still be taken; once the reset has arrived a send
  // fails. Without MSG_NOSIGNAL the process would die of SIGPIPE here.
  const std::string block(4096, 'x');
  bool failed = false;
  // Up to 200 sends, 1 ms apart. The kernel may still accept the first blocks before the peer's
  // reset arrives, so only an eventual failure is required.
  for (int i = 0; i < 200 && !failed; ++i) {
    failed = client.Send(block) == QX_ERR_SOCKET_SEND_FAILED;
    if (!failed) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(failed);

  qxGatherBuffer buffers[1];
  qxSocket::SetGatherSendArrayEntry(buffers, 0, "x", 1);
  unsigned int sent = 99;
  // After the reset, the gather send fails too, and writes 0 into `sent`.
  EXPECT_EQ(client.GatherSend(buffers, 1, sent), QX_ERR_SOCKET_SEND_FAILED);
  EXPECT_EQ(sent, 0u);
}

TEST(SocketTcpTest, ConnectFailures) {
  // A port that was free a moment ago: nothing listens there.
  int freePort = -1;
  {
    // The listener is destroyed at the end of this block, which frees its port. A connect to that
    // port is then refused.
    TcpListener probe;
    freePort = probe.port;
  }
  ASSERT_GT(freePort, 0);
  qxSocket client;
  ASSERT_TRUE(client.Create().IsOK());
  EXPECT_EQ(client.Connect(kLoopback, freePort), QX_ERR_SOCKET_CONNECT_FAILED);
  EXPECT_FALSE(client.IsConnected());

  struct Case {
    const char* address;
    int port;
    qxEnumValue expected;
  };
  const Case cases[] = {
      {"255.255.255.255", 80, QX_ERR_SOCKET_INVALID_HOST_ADDRESS},
      {"not an address", 80, QX_ERR_SOCKET_INVALID_HOST_ADDRESS},
      {"", 80, QX_ERR_SOCKET_INVALID_HOST_ADDRESS},
      {kLoopback, 65536, QX_ERR_INVALID_PARAMETER},
      {kLoopback, -1, QX_ERR_INVALID_PARAMETER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.address) + ":" + std::to_string(c.port));
    qxSocket socket;
    ASSERT_TRUE(socket.Create().IsOK());
    EXPECT_EQ(socket.Connect(c.address, c.port), c.expected);
    EXPECT_FALSE(socket.IsConnected());
  }
}

TEST(SocketTcpTest, BindAndListenFailures) {
  TcpListener listener;
  ASSERT_GT(listener.port, 0);
  // Without SO_REUSEPORT a second listener cannot take a listening port.
  qxSocket second;
  ASSERT_TRUE(second.Create().IsOK());
  // The port is already taken by the listening socket, so the kernel refuses the bind.
  EXPECT_EQ(second.Bind(kLoopback, listener.port), QX_ERR_SOCKET_BIND_FAILED);
  // 70000 is above 65535 and is rejected as a parameter before any system call; -3 below is
  // rejected the same way.
  EXPECT_EQ(second.Bind(kLoopback, 70000), QX_ERR_INVALID_PARAMETER);
  EXPECT_EQ(second.Bind(-3), QX_ERR_INVALID_PARAMETER);

  // A datagram socket cannot listen.
  qxSocket udp;
  ASSERT_TRUE(udp.Create(QX_SOCKET_TYPE_UDP).IsOK());
  // The kernel refuses listen and accept on a datagram socket. The accept failure leaves the
  // client object without a handle.
  EXPECT_EQ(udp.Listen(), QX_ERR_SOCKET_LISTEN_FAILED);
  qxSocket client;
  EXPECT_EQ(udp.Accept(client), QX_ERR_SOCKET_ACCEPT_FAILED);
  EXPECT_FALSE(client.IsValid());
}

// One thread waits without a time limit and receives; the other sends.
TEST(SocketTcpTest, WaitWithoutTimeoutIsWokenByAnotherThread) {
  TcpListener listener;
  ASSERT_GT(listener.port, 0);
  qxSocket client;
  ASSERT_TRUE(client.Create().IsOK());
  ASSERT_TRUE(client.Connect(kLoopback, listener.port).IsOK());
  qxSocket served;
  ASSERT_TRUE(listener.socket.Accept(served).IsOK());

  std::string got;
  qxErrorEnum waited(QX_ERR_UNSPECIFIED);
  // The receiver blocks in SelectWithoutTimeout and then reads. It captures by reference, so
  // served, got and waited must outlive the thread, which the join below guarantees.
  std::thread receiver([&] {
    waited = served.SelectWithoutTimeout();
    got = ReceiveAll(served, 5);
  });
  // Gives the thread time to enter the wait. The test passes either way, since data that is
  // already queued also makes the socket readable.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(client.Send(std::string("wake!")).IsOK());
  receiver.join();
  EXPECT_TRUE(waited.IsOK());
  EXPECT_EQ(got, "wake!");
}

// ---------------------------------------------------------------------------
// UDP

TEST(SocketUdpTest, DatagramWithDestinationAddressAndReply) {
  UdpEndpoint receiver;
  ASSERT_GT(receiver.port, 0);
  UdpEndpoint sender;
  ASSERT_GT(sender.port, 0);
  // Must be on before the datagram arrives, so the kernel attaches the packet information carrying
  // the destination address.
  ASSERT_TRUE(receiver.socket.SetReceiveMsgWithDestinationAddressSockOpts(true).IsOK());

  ASSERT_TRUE(sender.socket.SendToDestination("hello", 5, kLoopback, static_cast<unsigned int>(receiver.port)).IsOK());
  unsigned int ready = 0;
  ASSERT_TRUE(receiver.socket.Select(1000000, ready).IsOK());
  ASSERT_EQ(ready, 1u);
  char buffer[64] = {};
  int received = 0;
  std::string destination = "stale";
  ASSERT_TRUE(receiver.socket.ReceiveMsgWithDestinationAddress(buffer, sizeof(buffer), received, destination).IsOK());
  EXPECT_EQ(std::string(buffer, static_cast<size_t>(received)), "hello");
  // The destination is the local address the datagram was sent to, taken from the packet
  // information.
  EXPECT_EQ(destination, kLoopback);

  // The sender's address is now the receiver's address record: SendTo
  // answers it.
  ASSERT_TRUE(receiver.socket.SendTo(std::string("reply")).IsOK());
  ASSERT_TRUE(sender.socket.Select(1000000, ready).IsOK());
  ASSERT_EQ(ready, 1u);
  ASSERT_TRUE(sender.socket.ReceiveFrom(buffer, sizeof(buffer), received).IsOK());
  EXPECT_EQ(std::string(buffer, static_cast<size_t>(received)), "reply");

  // Without the packet information the destination stays empty.
  ASSERT_TRUE(receiver.socket.SetReceiveMsgWithDestinationAddressSockOpts(false).IsOK());
  ASSERT_TRUE(sender.socket.SendToDestination("again", 5, kLoopback, static_cast<unsigned int>(receiver.port)).IsOK());
  ASSERT_TRUE(receiver.socket.Select(1000000, ready).IsOK());
  ASSERT_TRUE(receiver.socket.ReceiveMsgWithDestinationAddress(buffer, sizeof(buffer), received, destination).IsOK());
  EXPECT_EQ(received, 5);
  // With packet information turned off, no destination is attached, so the output is reset to
  // empty rather than kept stale.
  EXPECT_EQ(destination, "");

  // 65536 is outside the port range and is rejected before any send.
  EXPECT_EQ(sender.socket.SendToDestination("x", 1, kLoopback, 65536), QX_ERR_INVALID_PARAMETER);
}

TEST(SocketUdpTest, EmptyDatagramCountsAsShutdown) {
  UdpEndpoint receiver;
  ASSERT_GT(receiver.port, 0);
  UdpEndpoint sender;
  ASSERT_TRUE(receiver.socket.SetReceiveMsgWithDestinationAddressSockOpts(true).IsOK());
  char buffer[8];
  int received = 9;
  unsigned int ready = 0;

  ASSERT_TRUE(sender.socket.SendToDestination("", 0, kLoopback, static_cast<unsigned int>(receiver.port)).IsOK());
  ASSERT_TRUE(receiver.socket.Select(1000000, ready).IsOK());
  // A zero-length datagram is read as 0 bytes, and the receive treats a 0-byte receipt as a
  // failure, the same way as a stream's orderly shutdown.
  EXPECT_EQ(receiver.socket.ReceiveFrom(buffer, sizeof(buffer), received), QX_ERR_SOCKET_RECEIVE_FAILED);
  EXPECT_EQ(received, 0);

  ASSERT_TRUE(sender.socket.SendToDestination("", 0, kLoopback, static_cast<unsigned int>(receiver.port)).IsOK());
  ASSERT_TRUE(receiver.socket.Select(1000000, ready).IsOK());
  std::string destination;
  received = 9;
  EXPECT_EQ(receiver.socket.ReceiveMsgWithDestinationAddress(buffer, sizeof(buffer), received, destination),
            QX_ERR_SOCKET_RECEIVE_FAILED);
  EXPECT_EQ(received, 0);
  // Even though the receipt counts as failed, the destination from the packet information is still
  // written.
  EXPECT_EQ(destination, kLoopback);  // the packet information came with it
}

// ---------------------------------------------------------------------------
// Multicast, kept on the loopback interface: the join and leave ask for any
// interface, which the replaced call redirects to 127.0.0.1 so that no
// membership report leaves the machine.

struct MembershipRecord {
  int calls = 0;
  // Group and interface as the socket asked for them, in network byte order, before the rewrite to
  // loopback.
  in_addr_t group = 0;
  in_addr_t interface = 0;
};
MembershipRecord g_membership;

int LoopbackMembership(int descriptor, int level, int option, const void* value, socklen_t length) {
  if (level == IPPROTO_IP && (option == IP_ADD_MEMBERSHIP || option == IP_DROP_MEMBERSHIP) &&
      length == sizeof(ip_mreq)) {
    ip_mreq request{};
    std::memcpy(&request, value, sizeof(request));
    ++g_membership.calls;
    g_membership.group = request.imr_multiaddr.s_addr;
    g_membership.interface = request.imr_interface.s_addr;
    request.imr_interface.s_addr = ::inet_addr(kLoopback);
    return ::setsockopt(descriptor, level, option, &request, sizeof(request));
  }
  return ::setsockopt(descriptor, level, option, value, length);
}

TEST_F(SocketCallsTest, MulticastGroupOnLoopback) {
  table_.setsockopt = &LoopbackMembership;
  Install();
  const char* group = "239.255.42.99";
  g_membership = MembershipRecord{};

  // Bound to the group itself, so nothing but the group's datagrams arrive.
  qxSocket receiver;
  ASSERT_TRUE(receiver.Create(QX_SOCKET_TYPE_UDP).IsOK());
  // Binding to the group address, not to any address, filters out unicast datagrams sent to the
  // same port.
  ASSERT_TRUE(receiver.Bind(group, 0).IsOK());
  const int port = LocalPort(receiver);
  ASSERT_GT(port, 0);
  const qxErrorEnum joined = receiver.MulticastJoin(group);
  ASSERT_EQ(g_membership.calls, 1);
  EXPECT_EQ(g_membership.group, ::inet_addr(group));
  // The join asks for any interface. The replaced call is what moves it onto loopback.
  EXPECT_EQ(g_membership.interface, htonl(INADDR_ANY));
  if (!joined.IsOK()) GTEST_SKIP() << "the kernel refuses a multicast membership on the loopback interface";
  // The join also sets O_NONBLOCK on the descriptor, which the empty receive below depends on.
  EXPECT_NE(::fcntl(Descriptor(receiver), F_GETFL) & O_NONBLOCK, 0);  // the join switches to non-blocking

  qxSocket sender;
  ASSERT_TRUE(sender.Create(QX_SOCKET_TYPE_UDP).IsOK());
  // Sends the multicast datagram out through the loopback interface rather than the default route.
  const in_addr loopback{::inet_addr(kLoopback)};
  ASSERT_TRUE(sender.SetSocketOption(IPPROTO_IP, IP_MULTICAST_IF, &loopback, sizeof(loopback)).IsOK());
  const unsigned char ttl = 0;  // never beyond this host
  ASSERT_TRUE(sender.SetSocketOption(IPPROTO_IP, IP_MULTICAST_TTL, &ttl, sizeof(ttl)).IsOK());
  ASSERT_TRUE(sender.SendToDestination("group", 5, group, static_cast<unsigned int>(port)).IsOK());

  unsigned int ready = 0;
  ASSERT_TRUE(receiver.Select(1000000, ready).IsOK());
  if (ready == 0) GTEST_SKIP() << "the kernel does not loop multicast datagrams back over 127.0.0.1";
  char buffer[16];
  int received = 0;
  ASSERT_TRUE(receiver.ReceiveFrom(buffer, sizeof(buffer), received).IsOK());
  EXPECT_EQ(std::string(buffer, static_cast<size_t>(received)), "group");

  // Non-blocking now: an empty queue is a failed receipt at once.
  EXPECT_EQ(receiver.ReceiveFrom(buffer, sizeof(buffer), received), QX_ERR_SOCKET_RECEIVE_FAILED);
  EXPECT_LT(received, 0);

  EXPECT_TRUE(receiver.MulticastLeave(group).IsOK());
  // Once the membership is dropped, a second leave is refused by the system and reported as
  // QX_ERR_SOCKET_CONNECT_FAILED.
  EXPECT_EQ(receiver.MulticastLeave(group), QX_ERR_SOCKET_CONNECT_FAILED);  // no longer a member
}

TEST_F(SocketCallsTest, MulticastJoinOfANonGroupAddressFails) {
  table_.setsockopt = &LoopbackMembership;
  Install();
  qxSocket receiver;
  ASSERT_TRUE(receiver.Create(QX_SOCKET_TYPE_UDP).IsOK());
  EXPECT_EQ(receiver.MulticastJoin(kLoopback), QX_ERR_SOCKET_CONNECT_FAILED);
  EXPECT_FALSE(receiver.IsConnected());
}

// ---------------------------------------------------------------------------
// Waiting

TEST(SocketSelectTest, TimeoutLimits) {
  UdpEndpoint endpoint;
  ASSERT_GT(endpoint.port, 0);
  unsigned int ready = 9;
  // Time limits are in microseconds. 1000001 is one microsecond over a second and is rejected
  // before any wait, leaving ready untouched.
  EXPECT_EQ(endpoint.socket.Select(1000001, ready), QX_ERR_INVALID_PARAMETER);
  EXPECT_EQ(ready, 9u);
  EXPECT_EQ(endpoint.socket.Select(1000001), QX_ERR_INVALID_PARAMETER);

  // 0 polls.
  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(endpoint.socket.Select(0, ready).IsOK());
  EXPECT_EQ(ready, 0u);
  // 500 ms of slack for a poll that should return at once, so a slow machine does not fail the
  // test.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));

  // Exactly one second is a valid time limit, waited in full.
  ready = 9;
  start = std::chrono::steady_clock::now();
  EXPECT_TRUE(endpoint.socket.Select(1000000, ready).IsOK());
  EXPECT_EQ(ready, 0u);
  // 950 ms instead of 1000 allows for clock granularity while still proving the full second was
  // waited.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(950));
}

TEST(SocketSelectTest, ManySocketsReportEachHandle) {
  UdpEndpoint a;
  UdpEndpoint b;
  UdpEndpoint c;
  ASSERT_GT(a.port, 0);
  ASSERT_GT(b.port, 0);
  ASSERT_GT(c.port, 0);
  ASSERT_TRUE(a.socket.SendToDestination("x", 1, kLoopback, static_cast<unsigned int>(b.port)).IsOK());
  // Let the datagram arrive before the zero-time poll.
  ASSERT_TRUE(b.socket.Select(1000000).IsOK());

  unsigned int ready = 9;
  // Starts with one entry. After the call it holds one flag per listed socket, so it is resized to
  // four.
  std::vector<bool> readable{true};
  // b is listed twice. ready counts distinct handles, so it is 1, while both of b's positions are
  // marked readable.
  const std::vector<qxSocket*> sockets{&a.socket, &b.socket, &c.socket, &b.socket};
  ASSERT_TRUE(qxSocket::Select(sockets, 0, ready, readable).IsOK());
  EXPECT_EQ(ready, 1u);  // each handle counted once
  EXPECT_EQ(readable, (std::vector<bool>{false, true, false, true}));

  EXPECT_EQ(qxSocket::Select(sockets, 1000001, ready, readable), QX_ERR_INVALID_PARAMETER);

  // A socket without a handle makes the wait fail; readable is kept.
  qxSocket uncreated;
  ready = 9;
  const std::vector<qxSocket*> withInvalid{&b.socket, &uncreated};
  // The handle-less socket makes the whole wait fail: ready is written as 0, and readable keeps
  // its previous contents.
  EXPECT_EQ(qxSocket::Select(withInvalid, 0, ready, readable), QX_ERR_SOCKET_SELECT_FAILED);
  EXPECT_EQ(ready, 0u);
  EXPECT_EQ(readable, (std::vector<bool>{false, true, false, true}));
}

TEST(SocketSelectTest, AtMostSixtyFourHandlesAreWaitedFor) {
  std::vector<std::unique_ptr<UdpEndpoint>> endpoints;
  // 66 sockets, two more than the wait accepts, so one ready socket lies past the limit.
  for (int i = 0; i < 66; ++i) {
    endpoints.push_back(std::make_unique<UdpEndpoint>());
    ASSERT_GT(endpoints.back()->port, 0);
  }
  std::vector<qxSocket*> sockets;
  for (const auto& endpoint : endpoints) sockets.push_back(&endpoint->socket);

  UdpEndpoint sender;
  for (const size_t index : {size_t{0}, size_t{65}}) {
    ASSERT_TRUE(
        sender.socket.SendToDestination("x", 1, kLoopback, static_cast<unsigned int>(endpoints[index]->port)).IsOK());
    // Makes sure each datagram has arrived before the zero-time poll below.
    ASSERT_TRUE(endpoints[index]->socket.Select(1000000).IsOK());
  }
  unsigned int ready = 0;
  std::vector<bool> readable;
  ASSERT_TRUE(qxSocket::Select(sockets, 0, ready, readable).IsOK());
  // Only endpoint 0 counts: endpoint 65 has data too, but it is past the 64 handles that are
  // waited for.
  EXPECT_EQ(ready, 1u);
  // readable still has one entry per listed socket; the entries past the limit stay false.
  ASSERT_EQ(readable.size(), 66u);
  EXPECT_TRUE(readable[0]);
  EXPECT_FALSE(readable[65]);  // beyond the 64th handle: never reported
}

// A socket whose descriptor lies beyond the 1024 of a select set.
int g_highDescriptorFloor = 1100;
// Opens the socket normally, then duplicates it to the lowest free number at or above the floor
// and closes the original. If F_DUPFD fails, -1 is returned with errno set by fcntl, and Create
// sees a failed socket call.
int HighDescriptorSocket(int domain, int type, int protocol) {
  const int descriptor = ::socket(domain, type, protocol);
  if (descriptor < 0) return descriptor;
  const int high = ::fcntl(descriptor, F_DUPFD, g_highDescriptorFloor);
  ::close(descriptor);
  return high;
}

// Restores the descriptor limit the test raised.
struct DescriptorLimitGuard {
  rlimit original{};
  // Saved in the member initializer, so the destructor restores the limit only if it was read
  // successfully.
  bool saved = ::getrlimit(RLIMIT_NOFILE, &original) == 0;
  ~DescriptorLimitGuard() {
    if (saved) ::setrlimit(RLIMIT_NOFILE, &original);
  }
};

TEST_F(SocketCallsTest, WaitingWorksForHighDescriptors) {
  DescriptorLimitGuard guard;
  ASSERT_TRUE(guard.saved);
  rlimit limit = guard.original;
  // F_DUPFD to 1100 needs a soft limit above 1100. It is raised to 1200 if the hard limit allows,
  // and the test is skipped otherwise.
  if (limit.rlim_cur < 1200) {
    if (limit.rlim_max < 1200) GTEST_SKIP() << "the descriptor limit does not reach past 1024";
    limit.rlim_cur = 1200;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
  }
  // Only the socket call is replaced, so only sockets created while this table is installed get
  // high descriptors.
  table_.socket = &HighDescriptorSocket;
  Install();
  {
    UdpEndpoint high;
    ASSERT_GT(high.port, 0);
    ASSERT_GE(Descriptor(high.socket), g_highDescriptorFloor);
    // Put back before the sender is created, so the sender gets an ordinary low descriptor and one
    // wait mixes a low and a high handle.
    qxSocketCalls::SetTable(nullptr);
    UdpEndpoint sender;
    ASSERT_TRUE(sender.socket.SendToDestination("far", 3, kLoopback, static_cast<unsigned int>(high.port)).IsOK());
    unsigned int ready = 0;
    ASSERT_TRUE(high.socket.Select(1000000, ready).IsOK());
    EXPECT_EQ(ready, 1u);
    std::vector<bool> readable;
    // One low and one high handle in the same wait. Only the high one has data, so readable marks
    // the second position alone.
    ASSERT_TRUE(qxSocket::Select({&sender.socket, &high.socket}, 0, ready, readable).IsOK());
    EXPECT_EQ(readable, (std::vector<bool>{false, true}));
  }
}

int g_interruptions = 0;
// The first call fails with EINTR as if a signal had arrived, and later calls forward to the real
// ppoll. A counter of 2 afterwards shows the wait retried exactly once.
int InterruptedOncePoll(pollfd* descriptors, nfds_t count, const timespec* timeout, const sigset_t* mask) {
  if (g_interruptions++ == 0) {
    errno = EINTR;
    return -1;
  }
  return ::ppoll(descriptors, count, timeout, mask);
}

// Fails every wait with ENOMEM, an error that is not an interruption, so no retry may hide it.
int FailingPoll(pollfd*, nfds_t, const timespec*, const sigset_t*) {
  errno = ENOMEM;
  return -1;
}

TEST_F(SocketCallsTest, WaitResumesAfterASignalAndReportsFailures) {
  UdpEndpoint endpoint;
  ASSERT_GT(endpoint.port, 0);
  UdpEndpoint sender;
  // Sent with the plain calls before Install, so the datagram is queued and the retried wait finds
  // it readable at once.
  ASSERT_TRUE(sender.socket.SendToDestination("x", 1, kLoopback, static_cast<unsigned int>(endpoint.port)).IsOK());

  table_.ppoll = &InterruptedOncePoll;
  Install();
  g_interruptions = 0;
  unsigned int ready = 0;
  EXPECT_TRUE(endpoint.socket.Select(1000000, ready).IsOK());
  EXPECT_EQ(ready, 1u);
  EXPECT_EQ(g_interruptions, 2);
  g_interruptions = 0;
  // The wait without a time limit retries the same way. The datagram is still queued because waits
  // do not read.
  EXPECT_TRUE(endpoint.socket.SelectWithoutTimeout().IsOK());
  EXPECT_EQ(g_interruptions, 2);

  // Takes effect without a new Install, since the installed table is table_ itself.
  table_.ppoll = &FailingPoll;
  ready = 9;
  EXPECT_EQ(endpoint.socket.Select(0, ready), QX_ERR_SOCKET_SELECT_FAILED);
  // Even a failed wait writes 0 into ready rather than keeping the primed 9.
  EXPECT_EQ(ready, 0u);
  EXPECT_EQ(endpoint.socket.SelectWithoutTimeout(), QX_ERR_SOCKET_SELECT_FAILED);
  std::vector<bool> readable{true};
  ready = 9;
  EXPECT_EQ(qxSocket::Select({&endpoint.socket}, 0, ready, readable), QX_ERR_SOCKET_SELECT_FAILED);
  EXPECT_EQ(ready, 0u);
  // The failed multi-socket wait leaves readable exactly as the caller passed it.
  EXPECT_EQ(readable, std::vector<bool>{true});
}

// ---------------------------------------------------------------------------
// Failures of the system calls

int FailWithBadDescriptor() {
  // One failure for every replaced call: -1 with EBADF, the result a closed descriptor would give.
  errno = EBADF;
  return -1;
}
// Each stub has the exact signature of its table member, so it can be stored there in place of the
// system call.
int FailingSocket(int, int, int) { return FailWithBadDescriptor(); }
int FailingSetsockopt(int, int, int, const void*, socklen_t) { return FailWithBadDescriptor(); }
int FailingBind(int, const sockaddr*, socklen_t) { return FailWithBadDescriptor(); }
int FailingListen(int, int) { return FailWithBadDescriptor(); }
int FailingAccept(int, sockaddr*, socklen_t*) { return FailWithBadDescriptor(); }
int FailingConnect(int, const sockaddr*, socklen_t) { return FailWithBadDescriptor(); }
ssize_t FailingSend(int, const void*, size_t, int) { return FailWithBadDescriptor(); }
ssize_t FailingSendto(int, const void*, size_t, int, const sockaddr*, socklen_t) { return FailWithBadDescriptor(); }
ssize_t FailingSendmsg(int, const msghdr*, int) { return FailWithBadDescriptor(); }
ssize_t FailingRecv(int, void*, size_t, int) { return FailWithBadDescriptor(); }
ssize_t FailingRecvfrom(int, void*, size_t, int, sockaddr*, socklen_t*) { return FailWithBadDescriptor(); }
ssize_t FailingRecvmsg(int, msghdr*, int) { return FailWithBadDescriptor(); }
int FailingClose(int) { return FailWithBadDescriptor(); }

TEST_F(SocketCallsTest, CreateFailures) {
  table_.socket = &FailingSocket;
  Install();
  qxSocket unopened;
  // The socket call itself fails, so no descriptor exists and the object stays invalid.
  EXPECT_EQ(unopened.Create(), QX_ERR_SOCKET_CREATE_FAILED);
  EXPECT_FALSE(unopened.IsValid());

  // The address option fails: the socket stays open.
  table_.socket = qxSocketCalls::GetSystemTable().socket;
  table_.setsockopt = &FailingSetsockopt;
  qxSocket opened;
  EXPECT_EQ(opened.Create(QX_SOCKET_TYPE_UDP), QX_ERR_SOCKET_CREATE_FAILED);
  // Create reports failure, yet it keeps the descriptor it opened. The object is valid and its
  // descriptor is open.
  EXPECT_TRUE(opened.IsValid());
  EXPECT_TRUE(IsOpenDescriptor(Descriptor(opened)));
}

TEST_F(SocketCallsTest, CallFailuresGiveTheirCodes) {
  struct Case {
    const char* name;
    std::function<void(qxSocketCallTable&)> breakCall;
    std::function<qxErrorEnum(qxSocket&)> call;
    qxEnumValue expected;
    // Whether IsConnected must still be true after the failed call. Receive failures and a failed
    // multicast join clear it; every other failure leaves the connected pair marked connected.
    bool connectedAfter;
  };
  char buffer[8];
  // "send negative length" and "recv negative size" break no call: their lengths alone make the
  // call fail. A recvmsg failure writes 0 and an empty destination, where recv and recvfrom write
  // -1. A missing recvmsg entry answers QX_ERR_SOCKET_INVALID_HANDLE.
  const Case cases[] = {
      {"bind", [](qxSocketCallTable& t) { t.bind = &FailingBind; }, [](qxSocket& s) { return s.Bind(0); },
       QX_ERR_SOCKET_BIND_FAILED, true},
      {"listen", [](qxSocketCallTable& t) { t.listen = &FailingListen; }, [](qxSocket& s) { return s.Listen(); },
       QX_ERR_SOCKET_LISTEN_FAILED, true},
      {"accept", [](qxSocketCallTable& t) { t.accept = &FailingAccept; },
       [](qxSocket& s) {
         qxSocket client;
         const qxErrorEnum result = s.Accept(client);
         EXPECT_FALSE(client.IsValid());
         EXPECT_FALSE(client.IsConnected());
         return result;
       },
       QX_ERR_SOCKET_ACCEPT_FAILED, true},
      {"connect", [](qxSocketCallTable& t) { t.connect = &FailingConnect; },
       [](qxSocket& s) { return s.Connect(kLoopback, 9); }, QX_ERR_SOCKET_CONNECT_FAILED, true},
      {"send", [](qxSocketCallTable& t) { t.send = &FailingSend; },
       [](qxSocket& s) { return s.Send(std::string("x")); }, QX_ERR_SOCKET_SEND_FAILED, true},
      {"send negative length", [](qxSocketCallTable&) {}, [](qxSocket& s) { return s.Send("x", -1); },
       QX_ERR_SOCKET_SEND_FAILED, true},
      {"sendto", [](qxSocketCallTable& t) { t.sendto = &FailingSendto; }, [](qxSocket& s) { return s.SendTo("x", 1); },
       QX_ERR_SOCKET_SEND_FAILED, true},
      {"sendto destination", [](qxSocketCallTable& t) { t.sendto = &FailingSendto; },
       [](qxSocket& s) { return s.SendToDestination("x", 1, kLoopback, 9); }, QX_ERR_SOCKET_SEND_FAILED, true},
      {"sendmsg", [](qxSocketCallTable& t) { t.sendmsg = &FailingSendmsg; },
       [](qxSocket& s) {
         qxGatherBuffer buffers[2];
         qxSocket::SetGatherSendArrayEntry(buffers, 0, "a", 1);
         qxSocket::SetGatherSendArrayEntry(buffers, 1, "b", 1);
         unsigned int sent = 99;
         const qxErrorEnum result = s.GatherSend(buffers, 2, sent);
         EXPECT_EQ(sent, 0u);
         return result;
       },
       QX_ERR_SOCKET_SEND_FAILED, true},
      {"recv", [](qxSocketCallTable& t) { t.recv = &FailingRecv; },
       [&](qxSocket& s) {
         int received = 9;
         const qxErrorEnum result = s.Receive(buffer, sizeof(buffer), received);
         EXPECT_EQ(received, -1);
         return result;
       },
       QX_ERR_SOCKET_RECEIVE_FAILED, false},
      {"recv negative size", [](qxSocketCallTable&) {},
       [&](qxSocket& s) {
         int received = 9;
         const qxErrorEnum result = s.Receive(buffer, -5, received);
         EXPECT_EQ(received, -1);
         return result;
       },
       QX_ERR_SOCKET_RECEIVE_FAILED, false},
      {"recvfrom", [](qxSocketCallTable& t) { t.recvfrom = &FailingRecvfrom; },
       [&](qxSocket& s) {
         int received = 9;
         const qxErrorEnum result = s.ReceiveFrom(buffer, sizeof(buffer), received);
         EXPECT_EQ(received, -1);
         return result;
       },
       QX_ERR_SOCKET_RECEIVE_FAILED, false},
      {"recvmsg", [](qxSocketCallTable& t) { t.recvmsg = &FailingRecvmsg; },
       [&](qxSocket& s) {
         int received = 9;
         std::string destination = "stale";
         const qxErrorEnum result = s.ReceiveMsgWithDestinationAddress(buffer, sizeof(buffer), received, destination);
         EXPECT_EQ(received, 0);
         EXPECT_EQ(destination, "");
         return result;
       },
       QX_ERR_SOCKET_RECEIVE_FAILED, false},
      {"recvmsg unavailable", [](qxSocketCallTable& t) { t.recvmsg = nullptr; },
       [&](qxSocket& s) {
         int received = 9;
         std::string destination;
         return s.ReceiveMsgWithDestinationAddress(buffer, sizeof(buffer), received, destination);
       },
       QX_ERR_SOCKET_INVALID_HANDLE, true},
      {"packet information option", [](qxSocketCallTable& t) { t.setsockopt = &FailingSetsockopt; },
       [](qxSocket& s) { return s.SetReceiveMsgWithDestinationAddressSockOpts(true); }, QX_ERR_INVALID_PARAMETER, true},
      {"multicast join", [](qxSocketCallTable& t) { t.setsockopt = &FailingSetsockopt; },
       [](qxSocket& s) { return s.MulticastJoin("239.255.0.1"); }, QX_ERR_SOCKET_CONNECT_FAILED, false},
      {"multicast leave", [](qxSocketCallTable& t) { t.setsockopt = &FailingSetsockopt; },
       [](qxSocket& s) { return s.MulticastLeave("239.255.0.1"); }, QX_ERR_SOCKET_CONNECT_FAILED, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A connected pair made with the plain calls; then one call is broken.
    qxSocketCalls::SetTable(nullptr);
    TcpListener listener;
    ASSERT_GT(listener.port, 0);
    qxSocket socket;
    ASSERT_TRUE(socket.Create().IsOK());
    ASSERT_TRUE(socket.Connect(kLoopback, listener.port).IsOK());
    // A fresh copy of the system table for each case, so only the one call named by the case is
    // broken.
    table_ = qxSocketCalls::GetSystemTable();
    c.breakCall(table_);
    Install();
    EXPECT_EQ(c.call(socket), c.expected);
    EXPECT_EQ(socket.IsConnected(), c.connectedAfter);
    // Every case keeps the descriptor: none of these failures releases the socket.
    EXPECT_TRUE(socket.IsValid());
    // Reset before the loop's objects are destroyed, so they close with the real close call.
    qxSocketCalls::SetTable(nullptr);
  }
}

TEST_F(SocketCallsTest, FailedCloseStillForgetsTheHandle) {
  qxSocket socket;
  ASSERT_TRUE(socket.Create().IsOK());
  const int descriptor = Descriptor(socket);
  table_.close = &FailingClose;
  Install();
  // The close call fails, yet the object drops its handle: it is invalid afterwards and answers
  // all bits set.
  EXPECT_EQ(socket.Close(), QX_ERR_SOCKET_CLOSE_FAILED);
  EXPECT_FALSE(socket.IsValid());
  EXPECT_EQ(socket.GetSocket(), kAllBits);
  // Put back before the real close below, which the replaced close had never performed.
  qxSocketCalls::SetTable(nullptr);
  // The fake close left it open; the test releases it itself.
  EXPECT_EQ(::close(descriptor), 0);
}

}  // namespace

// ---- Sends and receives that the system cuts short or interrupts ----------------

namespace {

// A stream that takes at most three bytes a call and is interrupted by a
// signal before every other call.
std::string g_taken;
int g_sendCalls = 0;
ssize_t ShortInterruptedSend(int, const void* data, size_t length, int) {
  // Odd-numbered calls fail with EINTR and even-numbered calls take at most 3 bytes. The 36-byte
  // message below therefore needs 12 accepting calls and 24 calls in all, so Send must both retry
  // on EINTR and continue after short writes.
  if (++g_sendCalls % 2 == 1) {
    errno = EINTR;
    return -1;
  }
  const size_t n = length < 3 ? length : 3;
  g_taken.append(static_cast<const char*>(data), n);
  return static_cast<ssize_t>(n);
}
// Takes two bytes, then the peer is gone.
ssize_t SendThenBrokenPipe(int, const void* data, size_t length, int) {
  // The first call with data takes two bytes. g_taken was empty before, so its size is exactly the
  // count returned. Every later call fails with EPIPE, so g_taken must be cleared before each use.
  if (g_taken.empty() && length > 0) {
    g_taken.append(static_cast<const char*>(data), length < 2 ? length : 2);
    return static_cast<ssize_t>(g_taken.size());
  }
  errno = EPIPE;
  return -1;
}
int g_receiveCalls = 0;
ssize_t InterruptedOnceRecv(int descriptor, void* buffer, size_t length, int flags) {
  // Only the first call is interrupted; the second forwards to the real recv.
  if (g_receiveCalls++ == 0) {
    errno = EINTR;
    return -1;
  }
  return ::recv(descriptor, buffer, length, flags);
}

}  // namespace

TEST_F(SocketCallsTest, ShortAndInterruptedSendsSendEveryByte) {
  TcpListener listener;
  ASSERT_GT(listener.port, 0);
  qxSocket socket;
  ASSERT_TRUE(socket.Create().IsOK());
  ASSERT_TRUE(socket.Connect(kLoopback, listener.port).IsOK());
  // The pair was connected with the plain calls; only send is replaced from here on.
  table_.send = &ShortInterruptedSend;
  Install();

  // 36 bytes: longer than one accepted chunk of 3, so several short sends are needed.
  const std::string message = "a message longer than one short send";
  struct Case {
    const char* name;
    std::function<qxErrorEnum()> send;
  } cases[] = {
      {"text", [&] { return socket.Send(message); }},
      {"characters", [&] { return socket.Send(message.data(), static_cast<int>(message.size())); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_taken.clear();
    g_sendCalls = 0;
    EXPECT_TRUE(c.send().IsOK());
    // Every byte arrived in order, with no chunk repeated after an interruption.
    EXPECT_EQ(g_taken, message);
  }

  // A failure after part of the bytes went is a failed send.
  table_.send = &SendThenBrokenPipe;
  Install();
  g_taken.clear();
  // Two bytes went before the broken pipe, yet the send as a whole reports failure.
  EXPECT_EQ(socket.Send(message), QX_ERR_SOCKET_SEND_FAILED);
  EXPECT_EQ(g_taken, "a ");
  qxSocketCalls::SetTable(nullptr);
}

TEST_F(SocketCallsTest, InterruptedReceiveKeepsTheConnection) {
  TcpListener listener;
  ASSERT_GT(listener.port, 0);
  qxSocket client;
  ASSERT_TRUE(client.Create().IsOK());
  ASSERT_TRUE(client.Connect(kLoopback, listener.port).IsOK());
  qxSocket server;
  ASSERT_TRUE(listener.socket.Accept(server).IsOK());
  // Sent before Install with the real calls, so "hello" is already queued when the interrupted
  // receive starts.
  ASSERT_TRUE(server.Send(std::string("hello")).IsOK());

  table_.recv = &InterruptedOnceRecv;
  Install();
  g_receiveCalls = 0;
  char buffer[16];
  int received = 0;
  // The receive retries after EINTR instead of reporting failure, and gets the queued data on its
  // second call.
  EXPECT_TRUE(client.Receive(buffer, sizeof(buffer), received).IsOK());
  EXPECT_EQ(std::string(buffer, static_cast<size_t>(received > 0 ? received : 0)), "hello");
  // An interrupted call is not a failure, so the connected flag is kept, unlike the receive
  // failures in CallFailuresGiveTheirCodes.
  EXPECT_TRUE(client.IsConnected());
  EXPECT_EQ(g_receiveCalls, 2);
  qxSocketCalls::SetTable(nullptr);
}
