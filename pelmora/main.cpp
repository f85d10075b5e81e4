// Pelmora: exports the trading limits of accounts and users as CSV and
// imports them from CSV files through the client API. One command per run;
// the exit code tells only whether the API could be used (0) or not (-1).
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>

#include "qxAPI.h"
#include "qxApplicationEnums.h"
#include "qxCmdLineArgs.h"
#include "qxErrorEnum.h"
#include "qxPelmoraApplication.h"

namespace {

// API application type under which Pelmora registers with the client API.
constexpr unsigned int PELMORA_API_APPLICATION_TYPE = 1353895;

// Set by SIGINT and SIGTERM; the command runs to its end all the same.
std::atomic<uint8_t> g_stopRequested{0};
static_assert(std::atomic<uint8_t>::is_always_lock_free, "the stop flag must be safe to set from a signal handler");

extern "C" void OnSignal(int) { g_stopRequested.store(1); }

}  // namespace

int main(int /*argc*/, char** argv, char** envp) {
  qxCmdLineArgs::GetInstance().Initialise(argv, envp);
  qxPelmoraApplication application;

  qxInternalAPISettings::GetInstance().SetAPIApplicationType(PELMORA_API_APPLICATION_TYPE);
  qxAPI& api = qxAPI::GetInstance();
  const qxErrorEnum created = api.Create("Pelmora", qxApplicationTypeEnum(QX_APPLICATION_TYPE_UNLOGGED_APP_TRANSIENT),
                                         nullptr, false, nullptr, false, nullptr);
  if (!created.IsOK()) {
    std::printf("Failed to initialise Korvane API. Error: %s\n", created.GetLongDescription().c_str());
    std::fflush(stdout);
    return -1;
  }

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  qxCmdLineArgs& args = qxCmdLineArgs::GetInstance();
  std::string userName = args.GetEnvValue("KVX_USERNAME");
  std::string password = args.GetEnvValue("KVX_PASSWORD");
  qxErrorEnum status = api.Login(userName, password);
  // The password is not needed after the log-in.
  password.assign(password.size(), '\0');
  password.clear();
  if (!status.IsOK()) {
    std::printf("Failed to login. Error: %s\n", status.GetLongDescription().c_str());
    std::fflush(stdout);
  } else {
    status = application.Run();
    (void)api.Logout();
  }
  (void)api.Destroy();
  return status.IsOK() ? 0 : -1;
}
