// Runs the kvxadmin program against a database in a temporary directory and
// logs in through the API with the password it set.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "qxAPI.h"
#include "qxClientLimitInterface.h"
#include "qxKvxTestDatabase.h"

namespace {

// Gives each test a fresh temporary directory and database path. Unlike qxKvxTestDatabase, the
// database is created by kvxadmin itself, and KVX_DB_CONNECTION is set by the test and unset, not
// restored, at the end.
class kvxadminTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kvxadminXXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    _directory = pattern;
    _path = _directory + "/demo.db";
  }
  void TearDown() override {
    // Destroys the API only if a test created it, so the next test's Create starts over;
    // remove_all without an error_code throws if it fails.
    if (qxAPI::GetInstance().IsCreated()) (void)qxAPI::GetInstance().Destroy();
    ::unsetenv("KVX_DB_CONNECTION");
    std::filesystem::remove_all(_directory);
  }

  // Runs kvxadmin with arguments, giving it input on standard input; the exit
  // status and what it wrote.
  int Run(const std::string& arguments, const std::string& input, std::string& output) {
    // Standard input goes through a file and shell redirection, because popen in "r" mode only
    // gives the child's output.
    const std::string inputFile = _directory + "/input";
    FILE* in = std::fopen(inputFile.c_str(), "w");
    std::fputs(input.c_str(), in);
    std::fclose(in);
    // Arguments pass through the shell unquoted, so tests can use shell substitution; 2>&1 puts
    // error messages into the captured output.
    const std::string command = std::string(KVXADMIN_PATH) + " " + arguments + " < " + inputFile + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    output.clear();
    char buffer[256];
    while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr) output += buffer;
    const int status = ::pclose(pipe);
    // Reports -1 when kvxadmin did not exit normally, for instance when killed by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string _directory;
  std::string _path;
};

TEST_F(kvxadminTest, CreatesTheDemoDatabaseThatTheAPIRunsAgainst) {
  std::string output;
  ASSERT_EQ(Run("create " + _path, "", output), 0) << output;
  struct stat info;
  ASSERT_EQ(::stat(_path.c_str(), &info), 0);
  // Only the owner may read and write the new database file.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_NE(Run("create " + _path, "", output), 0);  // never overwrites
  EXPECT_NE(output.find("exists"), std::string::npos);
  ASSERT_EQ(Run("load-demo " + _path, "", output), 0) << output;
  EXPECT_NE(Run("load-demo " + _path, "", output), 0);  // only into an empty database

  const std::string password = qxKvxTestDatabase::RandomPassword();
  // The password is fed on standard input followed by a newline, and must not appear in the
  // output.
  ASSERT_EQ(Run("set-password " + _path + " riskmgr", password + "\n", output), 0) << output;
  EXPECT_EQ(output.find(password), std::string::npos);
  EXPECT_NE(Run("set-password " + _path + " riskmgr", "\n", output), 0);  // empty password refused
  EXPECT_NE(Run("set-password " + _path + " nobody", password + "\n", output), 0);

  // Creates user 300 under parent 100 with one right given by name and one by number, and access
  // to account 30.
  ASSERT_EQ(Run("add-user " + _path + " 300 auditor -parent 100 -rights QX_FUNCTION_LOGIN,100702 -accounts 30", "",
                output),
            0)
      << output;
  ASSERT_EQ(Run("set-password " + _path + " auditor", password + "\n", output), 0) << output;
  EXPECT_NE(Run("add-user " + _path + " 301 x -rights NO_SUCH_FUNCTION", "", output), 0);
  // 4294967295 is the largest 32-bit value and is refused as a user ID.
  EXPECT_NE(Run("add-user " + _path + " 4294967295 y", "", output), 0);

  ::setenv("KVX_DB_CONNECTION", _path.c_str(), 1);
  qxAPI& api = qxAPI::GetInstance();
  ASSERT_TRUE(api.Create("test", qxApplicationTypeEnum(QX_APPLICATION_TYPE_UNLOGGED_APP_TRANSIENT), nullptr, false,
                         nullptr, false, nullptr)
                  .IsOK());
  // This test never set a password for admin, so the random password fails authentication.
  EXPECT_EQ(api.Login("admin", password).GetValue(), static_cast<uint32_t>(QX_ERR_SECURITY_AUTHENTICATION_ERROR));
  ASSERT_TRUE(api.Login("auditor", password).IsOK());
  std::vector<qxLimitByAccount*> limits;
  // Account 31 is readable by auditor but has no limits, while account 21 lies outside its
  // permissions.
  EXPECT_TRUE(qxClientLimitInterface::GetInstance().GetLimitByAccountSnapshot(qxAccountID(31u), limits).IsOK());
  EXPECT_TRUE(limits.empty());  // KORVANE's inheritable limits do not reach the CLIENTS tree
  EXPECT_EQ(qxClientLimitInterface::GetInstance().GetLimitByAccountSnapshot(qxAccountID(21u), limits).GetValue(),
            static_cast<uint32_t>(QX_ERR_SECURITY_TARGET_ACCT_NOT_PERMISSIONED));
  (void)api.Logout();
  // The password set for riskmgr at the start still works after logging out auditor.
  ASSERT_TRUE(api.Login("riskmgr", password).IsOK());
}

// Names are given to the shell as printf formats, so the control characters
// reach kvxadmin as bytes of one argument.
TEST_F(kvxadminTest, RefusesNamesWithControlCharactersAndWeakPasswords) {
  std::string output;
  ASSERT_EQ(Run("create " + _path, "", output), 0) << output;
  ASSERT_EQ(Run("load-demo " + _path, "", output), 0) << output;
  // The backslash escapes are expanded by printf in the shell; the first name embeds a newline
  // followed by comma-separated fields.
  const char* names[] = {"evil\\n106,trader1,*.*,1,SIMPLE", "cr\\rname", "tab\\tname", "esc\\033[2J", "del\\177"};
  uint32_t id = 300;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    // Wraps the name as "$(printf '...')", so the shell passes the expanded bytes as one argument.
    const std::string user = std::string("\"$(printf '") + name + "')\"";
    // The refusal must exit with exactly 1 and print the control-character message.
    EXPECT_EQ(Run("add-user " + _path + " " + std::to_string(id) + " " + user + " -parent 100", "", output), 1);
    EXPECT_NE(output.find("kvxadmin: a user name must not hold control characters"), std::string::npos) << output;
    // Because add-user refused the name, no such user exists for set-password.
    EXPECT_NE(Run("set-password " + _path + " " + user, "a-good-password\n", output), 0);  // no such user
    ++id;
  }

  struct Case {
    const char* what;
    std::string input;
    const char* message;
  };
  // Blank-only passwords are refused even when long enough, and a trailing carriage return counts
  // as blank.
  const Case weak[] = {
      {"one character", "x\n", "kvxadmin: a password needs at least 8 characters"},
      {"seven characters", "1234567\n", "kvxadmin: a password needs at least 8 characters"},
      {"blanks", "          \n", "kvxadmin: a password made only of blanks is not allowed"},
      {"blanks and tabs", " \t \t \t \t \r\n", "kvxadmin: a password made only of blanks is not allowed"},
      {"empty", "\n", "kvxadmin: an empty password is not allowed"},
  };
  for (const Case& c : weak) {
    SCOPED_TRACE(c.what);
    // Each refusal prints exactly one message line and nothing else.
    EXPECT_EQ(Run("set-password " + _path + " riskmgr", c.input, output), 1);
    EXPECT_EQ(output, std::string(c.message) + "\n");
  }
  // Nothing was stored: riskmgr still cannot log in with any of them.
  ::setenv("KVX_DB_CONNECTION", _path.c_str(), 1);
  qxAPI& api = qxAPI::GetInstance();
  ASSERT_TRUE(api.Create("test", qxApplicationTypeEnum(QX_APPLICATION_TYPE_UNLOGGED_APP_TRANSIENT), nullptr, false,
                         nullptr, false, nullptr)
                  .IsOK());
  // "1234567" was refused above, so riskmgr's login with it still fails authentication.
  EXPECT_EQ(api.Login("riskmgr", "1234567").GetValue(), static_cast<uint32_t>(QX_ERR_SECURITY_AUTHENTICATION_ERROR));
  (void)api.Destroy();
  // Eight characters, blanks among them, pass.
  EXPECT_EQ(Run("set-password " + _path + " riskmgr", "a b c d \n", output), 0) << output;
}

}  // namespace
