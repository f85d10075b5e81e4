// Pelmora: exports the trading limits of accounts and users as CSV and
// imports them from CSV files through the client API. One command per run.
// Exit codes: 0 the command did all it was asked; 1 it failed in part or
// whole, or its output could not be written; 2 the command line was refused;
// 255 the API could not be created or the log-in failed.
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>

#include "qxAPI.h"
#include "qxApplicationEnums.h"
#include "qxCmdLineArgs.h"
#include "qxEnvironmentKeys.h"
#include "qxErrorEnum.h"
#include "qxPelmoraApplication.h"

namespace {

// API application type under which Pelmora registers with the client API.
constexpr unsigned int PELMORA_API_APPLICATION_TYPE = 1353895;

constexpr int EXIT_DONE = 0;
constexpr int EXIT_COMMAND_FAILED = 1;
constexpr int EXIT_COMMAND_REFUSED = 2;
constexpr int EXIT_NO_API = -1;  // 255 to the shell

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
    return EXIT_NO_API;
  }

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  qxCmdLineArgs& args = qxCmdLineArgs::GetInstance();
  std::string userName = args.GetEnvValue(KVX_USERNAME);
  std::string password = args.GetEnvValue(KVX_PASSWORD);
  const qxErrorEnum loggedIn = api.Login(userName, password);
  // The password is not needed after the log-in.
  password.assign(password.size(), '\0');
  password.clear();
  int exitCode = EXIT_NO_API;
  if (!loggedIn.IsOK()) {
    std::printf("Failed to login. Error: %s\n", loggedIn.GetLongDescription().c_str());
    std::fflush(stdout);
  } else {
    const qxErrorEnum ran = application.Run();
    if (ran.IsOK()) {
      exitCode = EXIT_DONE;
    } else if (ran.GetValue() == QX_ERR_INVALID_PARAMETER) {
      exitCode = EXIT_COMMAND_REFUSED;
    } else {
      exitCode = EXIT_COMMAND_FAILED;
    }
    (void)api.Logout();
  }
  (void)api.Destroy();
  return exitCode;
}
