// The host and process layer: the host name, the first IPv4 address of an
// answer, failures through the replaceable calls.
#include "qxHostInfo.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "qxProcessInfo.h"

namespace {

// A fake answer: an IPv6 entry first, then two IPv4 entries.
sockaddr_in6 gV6{};
// gFirst holds the address the test expects back; gSecond follows it in the chain, so a resolver
// that returned the last IPv4 entry instead of the first would fail the check.
sockaddr_in gFirst{};
sockaddr_in gSecond{};
addrinfo gEntries[3]{};
// Counts calls to FakeFree, so tests can check that an answer is released once after a successful
// lookup and not at all after a failed one.
int gFreed = 0;

// Stands in for getaddrinfo: only the host "known" succeeds, and any other name returns EAI_NONAME
// without writing answer. The entries live in static storage, which is why FakeFree only counts
// and releases nothing.
int FakeLookup(const char* host, const char*, const addrinfo*, addrinfo** answer) {
  if (std::strcmp(host, "known") != 0) {
    return EAI_NONAME;
  }
  gV6.sin6_family = AF_INET6;
  gFirst.sin_family = AF_INET;
  inet_pton(AF_INET, "10.1.2.3", &gFirst.sin_addr);
  gSecond.sin_family = AF_INET;
  inet_pton(AF_INET, "10.9.9.9", &gSecond.sin_addr);
  // Each entry is reset before it is filled, because these globals persist across calls and tests.
  gEntries[0] = addrinfo{};
  gEntries[0].ai_family = AF_INET6;
  gEntries[0].ai_addr = reinterpret_cast<sockaddr*>(&gV6);
  gEntries[0].ai_addrlen = sizeof(gV6);
  gEntries[0].ai_next = &gEntries[1];
  gEntries[1] = addrinfo{};
  gEntries[1].ai_family = AF_INET;
  gEntries[1].ai_addr = reinterpret_cast<sockaddr*>(&gFirst);
  gEntries[1].ai_addrlen = sizeof(gFirst);
  gEntries[1].ai_next = &gEntries[2];
  // Entry 2 copies entry 1's family and length; only its address and link change, and its null
  // link ends the chain.
  gEntries[2] = gEntries[1];
  gEntries[2].ai_addr = reinterpret_cast<sockaddr*>(&gSecond);
  gEntries[2].ai_next = nullptr;
  *answer = gEntries;
  return 0;
}

void FakeFree(addrinfo*) { ++gFreed; }

// Fails the way gethostname does, with -1 and errno set; GetHostName is expected to return that
// errno value.
int FailingHostName(char*, size_t) {
  errno = EPERM;
  return -1;
}

class qxHostInfoTest : public ::testing::Test {
 protected:
  // Passing nullptr puts the real calls back, so a fake installed by one test does not reach the
  // next.
  void TearDown() override {
    qxHostInfo::SetCalls(nullptr);
    qxProcessInfo::SetProcessIDFunction(nullptr);
  }
};

TEST_F(qxHostInfoTest, HostNameIsTheSystemsName) {
  char expected[256] = {};
  // Passing one less than the buffer size keeps the last byte zero even if the name fills the
  // rest, so expected is always terminated.
  ASSERT_EQ(::gethostname(expected, sizeof(expected) - 1), 0);
  std::string name;
  EXPECT_EQ(qxHostInfo::GetHostName(name), 0);
  EXPECT_EQ(name, expected);
}

TEST_F(qxHostInfoTest, RefusedHostNameGivesTheErrorAndNoName) {
  static const qxHostInfo::Calls failing = {&FailingHostName, &::getaddrinfo, &::freeaddrinfo};
  qxHostInfo::SetCalls(&failing);
  std::string name = "stale";
  EXPECT_EQ(qxHostInfo::GetHostName(name), EPERM);
  EXPECT_EQ(name, "");
}

TEST_F(qxHostInfoTest, FirstIPv4AddressOfTheAnswer) {
  static const qxHostInfo::Calls fake = {&::gethostname, &FakeLookup, &FakeFree};
  qxHostInfo::SetCalls(&fake);
  gFreed = 0;
  std::string address;
  EXPECT_TRUE(qxHostInfo::ResolveIPv4("known", address));
  EXPECT_EQ(address, "10.1.2.3");
  EXPECT_EQ(gFreed, 1);
  address = "stale";
  // A failed lookup must clear the stale output and must not call the free function.
  EXPECT_FALSE(qxHostInfo::ResolveIPv4("unknown", address));
  EXPECT_EQ(address, "");
  EXPECT_EQ(gFreed, 1);  // nothing to free after a failed lookup
}

// The address written into the host name itself: the answer is that for an
// equal copy of the name.
TEST_F(qxHostInfoTest, AddressThatIsTheHostActsAsOnACopy) {
  static const qxHostInfo::Calls fake = {&::gethostname, &FakeLookup, &FakeFree};
  qxHostInfo::SetCalls(&fake);
  const std::string hosts[] = {"known", "unknown"};
  for (const std::string& host : hosts) {
    SCOPED_TRACE(host);
    std::string own = host;
    // Using one string as both host and output checks that the output is not cleared before the
    // name has been read.
    const bool ownResolved = qxHostInfo::ResolveIPv4(own, own);
    std::string copied = "stale";
    const bool resolved = qxHostInfo::ResolveIPv4(host, copied);
    EXPECT_EQ(ownResolved, resolved);
    EXPECT_EQ(own, copied);
  }
}

TEST_F(qxHostInfoTest, LocalhostResolves) {
  std::string address;
  // Skips rather than fails where localhost has no IPv4 answer.
  if (!qxHostInfo::ResolveIPv4("localhost", address)) {
    GTEST_SKIP() << "no resolver for localhost here";
  }
  // rfind from position 0 matches only at the start, so this tests for the prefix "127.".
  EXPECT_EQ(address.rfind("127.", 0), 0u) << address;
}

TEST_F(qxHostInfoTest, ProcessIDIsThisProcesss) {
  EXPECT_EQ(qxProcessInfo::GetProcessID(), static_cast<uint32_t>(::getpid()));
  // The replacement makes GetProcessID report its value; TearDown restores the real function.
  qxProcessInfo::SetProcessIDFunction([]() -> pid_t { return 4242; });
  EXPECT_EQ(qxProcessInfo::GetProcessID(), 4242u);
}

}  // namespace
