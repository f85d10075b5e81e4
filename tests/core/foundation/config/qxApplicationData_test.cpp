// The process identity: names, the lazily filled host name, IP address and
// process ID (each asked of the system once), failures logged and retried,
// and the secure-connection test over KVX_DAEMON. The lazy members keep their
// first value for the life of a process, so those cases run in child
// processes.
#include "qxApplicationData.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "qxHostInfo.h"
#include "qxProcessInfo.h"
#include "qxLogInCallerThread.h"  // the tests read log lines from standard output

namespace {

// The counters start at zero in every child, because each child runs only its own test from the
// start.
int gHostNameCalls = 0;
int gLookupCalls = 0;
int gProcessIDCalls = 0;
// When true, FakeLookup fails even for the known host name.
bool gLookupFails = false;
sockaddr_in gAddress{};
addrinfo gAnswer{};

int FakeHostName(char* buffer, size_t size) {
  ++gHostNameCalls;
  std::strncpy(buffer, "TRADER01.desk.example", size);
  return 0;
}

int FailingHostName(char*, size_t) {
  ++gHostNameCalls;
  errno = ENAMETOOLONG;
  return -1;
}

// The fake answers only for the full host name, and only while gLookupFails is false. The answer
// points at static storage, which is why FakeFree has nothing to release.
int FakeLookup(const char* host, const char*, const addrinfo*, addrinfo** answer) {
  ++gLookupCalls;
  if (gLookupFails || std::strcmp(host, "TRADER01.desk.example") != 0) return EAI_NONAME;
  gAddress.sin_family = AF_INET;
  inet_pton(AF_INET, "192.168.7.21", &gAddress.sin_addr);
  gAnswer = addrinfo{};
  gAnswer.ai_family = AF_INET;
  gAnswer.ai_addr = reinterpret_cast<sockaddr*>(&gAddress);
  gAnswer.ai_addrlen = sizeof(gAddress);
  *answer = &gAnswer;
  return 0;
}

void FakeFree(addrinfo*) {}

pid_t FakeProcessID() {
  ++gProcessIDCalls;
  return 31337;
}

// Each table gives the host-name call, the lookup and the free, in that order; they differ only in
// the host-name call.
const qxHostInfo::Calls kFakeHost = {&FakeHostName, &FakeLookup, &FakeFree};
const qxHostInfo::Calls kFailingHost = {&FailingHostName, &FakeLookup, &FakeFree};

// Counts occurrences of part, including overlapping ones, since each search restarts one character
// past the last match. For example, "aa" occurs twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class qxApplicationDataChild : public ::testing::Test {
 protected:
  // With the threadsafe style, each child runs this test afresh. Lazy members already filled in
  // the parent therefore start unfilled in the child.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// The child exits 1 if any expectation in body failed, so a failure inside the child shows as a
// wrong exit code. The empty pattern accepts any standard error output.
#define EXPECT_IN_CHILD(body)                             \
  EXPECT_EXIT(                                            \
      {                                                   \
        body;                                             \
        std::exit(::testing::Test::HasFailure() ? 1 : 0); \
      },                                                  \
      ::testing::ExitedWithCode(0), "")

TEST_F(qxApplicationDataChild, HostNameIsCutAtTheFirstDotAndAskedOnce) {
  // "TRADER01.desk.example" is cut at its first dot. The second call uses the stored value, so the
  // system is asked only once.
  EXPECT_IN_CHILD({
    qxHostInfo::SetCalls(&kFakeHost);
    EXPECT_EQ(qxApplicationData::GetHostName(), "TRADER01");
    EXPECT_EQ(qxApplicationData::GetHostName(), "TRADER01");
    EXPECT_EQ(gHostNameCalls, 1);
  });
}

TEST_F(qxApplicationDataChild, HostNameIsAskedAgainAfterAFailure) {
  // A failed attempt stores nothing and returns "". The next call asks again through the new
  // table, which makes two calls.
  EXPECT_IN_CHILD({
    qxHostInfo::SetCalls(&kFailingHost);
    EXPECT_EQ(qxApplicationData::GetHostName(), "");
    qxHostInfo::SetCalls(&kFakeHost);
    EXPECT_EQ(qxApplicationData::GetHostName(), "TRADER01");
    EXPECT_EQ(gHostNameCalls, 2);
  });
}

TEST_F(qxApplicationDataChild, IPAddressFailuresAreLoggedAndRetriedUntilOneSucceeds) {
  // The two failing lookups each log an error and store nothing. The third succeeds and is kept,
  // so the fourth does no lookup: three lookups and two error lines in all.
  EXPECT_IN_CHILD({
    ::testing::internal::CaptureStdout();
    qxHostInfo::SetCalls(&kFakeHost);
    gLookupFails = true;
    EXPECT_EQ(qxApplicationData::GetIPAddress(), "");
    EXPECT_EQ(qxApplicationData::GetIPAddress(), "");
    gLookupFails = false;
    EXPECT_EQ(qxApplicationData::GetIPAddress(), "192.168.7.21");
    EXPECT_EQ(qxApplicationData::GetIPAddress(), "192.168.7.21");
    EXPECT_EQ(gLookupCalls, 3);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(Count(out, "ERROR - Failed to get IP address for host"), 2u) << out;
    // Named by its source file, as every other entry is.
    EXPECT_NE(out.find("ERROR - Failed to get IP address for host [qxApplicationData:"), std::string::npos) << out;
  });
}

TEST_F(qxApplicationDataChild, IPAddressWhenTheHostNameIsRefused) {
  // When the host name is refused, no lookup is made. Both the host-name error with its errno and
  // the IP address error are logged.
  EXPECT_IN_CHILD({
    ::testing::internal::CaptureStdout();
    qxHostInfo::SetCalls(&kFailingHost);
    EXPECT_EQ(qxApplicationData::GetIPAddress(), "");
    EXPECT_EQ(gLookupCalls, 0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(
        out.find("ERROR - Failed to get the hostname. Windows sockets error code: " + std::to_string(ENAMETOOLONG)),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("ERROR - Failed to get IP address for host"), std::string::npos) << out;
  });
}

TEST_F(qxApplicationDataChild, ProcessIDIsReadOnce) {
  // The process ID is read through the function set first and is kept after that.
  EXPECT_IN_CHILD({
    qxProcessInfo::SetProcessIDFunction(&FakeProcessID);
    EXPECT_EQ(qxApplicationData::GetProcessID(), 31337u);
    EXPECT_EQ(qxApplicationData::GetProcessID(), 31337u);
    EXPECT_EQ(gProcessIDCalls, 1);
  });
}

TEST_F(qxApplicationDataChild, NamesAreEmptyUntilSet) {
  // A fresh child has set nothing: every name is empty, the flag is false, and the enum and the
  // mask are 0.
  EXPECT_IN_CHILD({
    EXPECT_EQ(qxApplicationData::GetApplicationName(), "");
    EXPECT_EQ(qxApplicationData::GetApplicationInstanceName(), "");
    EXPECT_EQ(qxApplicationData::GetUserNameA(), "");
    EXPECT_EQ(qxApplicationData::GetDaemonHostName(), "");
    EXPECT_EQ(qxApplicationData::GetLocation(), "");
    EXPECT_FALSE(qxApplicationData::GetMifidEnabled());
    EXPECT_EQ(qxApplicationData::GetAPIConnectionType().GetValue(), 0u);
    EXPECT_EQ(qxApplicationData::GetServerCapabilities().GetValue(), 0u);
  });
}

// Runs in the main process. Repeated calls return the same stored time.
TEST(qxApplicationData, StartTimeIsFromLoad) {
  const qxDateTime start = qxApplicationData::GetStartTime();
  ASSERT_TRUE(start.IsValid());
  EXPECT_LE(start, qxDateTime());
  EXPECT_EQ(qxApplicationData::GetStartTime(), start);
}

// Runs in the main process, so the flag, connection type and capabilities are reset at the end.
// The names stay set, but the child-run tests start fresh and do not see them.
TEST(qxApplicationData, SettersStoreAndGettersCopy) {
  qxApplicationData::SetApplicationName("pelmora");
  qxApplicationData::SetApplicationInstanceName("pelmora_1");
  qxApplicationData::SetUserName("trader");
  qxApplicationData::SetDaemonHostName("daemonhost");
  qxApplicationData::SetLocation("London");
  std::string name = qxApplicationData::GetApplicationName();
  qxApplicationData::SetApplicationName("other");
  EXPECT_EQ(name, "pelmora");  // a copy, not a view of the stored text
  EXPECT_EQ(qxApplicationData::GetApplicationName(), "other");
  EXPECT_EQ(qxApplicationData::GetApplicationInstanceName(), "pelmora_1");
  EXPECT_EQ(qxApplicationData::GetUserNameA(), "trader");
  EXPECT_EQ(qxApplicationData::GetDaemonHostName(), "daemonhost");
  EXPECT_EQ(qxApplicationData::GetLocation(), "London");

  qxApplicationData::SetMifidEnabled(true);
  EXPECT_TRUE(qxApplicationData::GetMifidEnabled());
  qxApplicationData::SetAPIConnectionType(qxAPIConnectionTypeEnum(QX_API_CONNECTION_TYPE_REMOTE_DAEMON));
  EXPECT_EQ(qxApplicationData::GetAPIConnectionType().GetValue(), 17002u);
  qxApplicationData::SetServerCapabilities(qxServerCapabilityBitMask(uint64_t{0x5}));
  EXPECT_EQ(qxApplicationData::GetServerCapabilities().GetValue(), 0x5u);

  qxApplicationData::SetMifidEnabled(false);
  qxApplicationData::SetAPIConnectionType(qxAPIConnectionTypeEnum());
  qxApplicationData::SetServerCapabilities(qxServerCapabilityBitMask());
}

TEST(qxApplicationData, SecureConnectionFromTheDaemonKey) {
  struct Case {
    const char* daemon;  // nullptr: unset
    bool secure;
  };
  // By these cases, the connection counts as secure when the value holds "ssl:" in any letter
  // case, at any position. A trailing "ssl" without a colon, an empty value and an unset key all
  // give false.
  const Case cases[] = {
      {"SSL:host:7500", true},  {"tcp:ssl:7500", true},   {"ssl:", true},
      {"tcp:host:7500", false}, {"host:7500:ssl", false}, {"", false},
      {nullptr, false},
  };
  const char* old = std::getenv("KVX_DAEMON");
  // The value is copied before setenv and unsetenv run, because those calls may change the memory
  // the getenv pointer refers to. It is restored at the end for later tests.
  const std::string saved = old != nullptr ? old : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.daemon != nullptr ? c.daemon : "unset");
    if (c.daemon != nullptr) {
      ::setenv("KVX_DAEMON", c.daemon, 1);
    } else {
      ::unsetenv("KVX_DAEMON");
    }
    EXPECT_EQ(qxApplicationData::GetIsSecureSSLConnection(), c.secure);
  }
  if (old != nullptr) {
    ::setenv("KVX_DAEMON", saved.c_str(), 1);
  } else {
    ::unsetenv("KVX_DAEMON");
  }
}

}  // namespace
