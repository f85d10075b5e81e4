// Many threads at once on the environment layer, the command-line reader and
// the process identity; run under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "qxApplicationData.h"
#include "qxCmdLineArgs.h"
#include "qxProcessEnvironment.h"

namespace {

const char* const kName = "KVX_TEST_CONCURRENT_ENVIRONMENT";

// Readers and writers of the same variable may run at once.
TEST(qxConfigConcurrency, EnvironmentReadsAndChanges) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 500; ++i) {
        if (t % 2 == 0) {
          (void)qxProcessEnvironment::Set(kName, std::string(static_cast<size_t>(i % 50), 'x'));
        } else {
          std::string value;
          if (qxProcessEnvironment::Get(kName, value)) {
            EXPECT_EQ(value.find_first_not_of('x'), std::string::npos);
          }
        }
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  ::unsetenv(kName);
}

// Setters and getters from many threads at once (run under ThreadSanitizer too).
TEST(qxConfigConcurrency, IdentitySettersAndGetters) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 300; ++i) {
        const std::string text(static_cast<size_t>(10 + i % 40), static_cast<char>('a' + t));
        qxApplicationData::SetDaemonHostName(text);
        qxApplicationData::SetLocation(text);
        qxApplicationData::SetMifidEnabled(i % 2 == 0);
        const std::string host = qxApplicationData::GetDaemonHostName();
        const std::string location = qxApplicationData::GetLocation();
        EXPECT_EQ(host.find_first_not_of(host.empty() ? ' ' : host[0]), std::string::npos);
        EXPECT_EQ(location.find_first_not_of(location.empty() ? ' ' : location[0]), std::string::npos);
        (void)qxApplicationData::GetMifidEnabled();
        (void)qxApplicationData::GetProcessID();
      }
    });
  }
  for (auto& thread : threads) thread.join();
}

class Reader : public qxCmdLineArgs {
 public:
  Reader() = default;
};

// Lookups, changes and dumps of one reader from several threads; none of them
// may wait on a lock its own thread holds.
TEST(qxConfigConcurrency, ReaderLookupsChangesAndDumps) {
  Reader reader;
  char entry[] = "KVX_TEST_CONCURRENT_ENVIRONMENT=start";
  char* envp[] = {entry, nullptr};
  reader.Initialise(nullptr, envp);
  ::testing::internal::CaptureStdout();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &reader] {
      for (int i = 0; i < 200; ++i) {
        switch (t) {
          case 0:
            EXPECT_TRUE(reader.SetEnvValue(kName, std::to_string(i)));
            break;
          case 1:
            (void)reader.GetEnvValueAsUInteger64(kName);
            (void)reader.GetEnvValueAsHHMMSS(kName);
            break;
          case 2: {
            std::map<std::string, std::string> envs;
            reader.GetEnvs(envs);
            break;
          }
          default:
            if (i % 20 == 0) reader.Dump(qxLogLevelEnum(QX_LOG_LEVEL_INF));
            break;
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  (void)::testing::internal::GetCapturedStdout();
  EXPECT_EQ(reader.GetEnvValue(kName), "199");
  ::unsetenv(kName);
}

}  // namespace
