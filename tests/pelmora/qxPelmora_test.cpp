// Pelmora run as a real process against a real database that kvxadmin builds
// in a temporary directory: command-line handling, log-in failures, the
// export layouts, the import of valid and invalid files, simulation, rejected
// updates and an export-import round trip. Outputs are compared with golden
// transcripts in golden/ (KVX_UPDATE_GOLDEN=1 rewrites them).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "qxPelmoraProcess.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// A password made for this run only.
std::string GeneratePassword() {
  std::random_device random;
  static const char digits[] = "0123456789abcdef";
  std::string password = "Pw-";
  for (int i = 0; i < 24; ++i) password += digits[random() % 16];
  return password;
}

// Sanitizer settings reach the children so their reports land in the test.
std::vector<std::string> PassedThroughEnvironment() {
  std::vector<std::string> entries;
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) entries.push_back(std::string(name) + "=" + value);
  }
  return entries;
}

struct Credentials {
  bool hasDatabase = true;
  std::string userName = "admin";
  bool hasUserName = true;
  bool hasPassword = true;
  std::string password;  // empty: the run's password
};

class PelmoraTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/pelmora_test.XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (dir == nullptr) return;
    s_dir = dir;
    s_password = GeneratePassword();
    s_template = (fs::path(s_dir) / "template.db").string();
    const std::vector<std::string> env = PassedThroughEnvironment();
    bool ok = Admin({"create", s_template}, "") && Admin({"load-demo", s_template}, "");
    for (const char* user : {"admin", "riskmgr", "viewer", "norights", "disabled"}) {
      ok = ok && Admin({"set-password", s_template, user}, s_password + "\n");
    }
    s_ready = ok;
  }

  static void TearDownTestSuite() {
    if (!s_dir.empty()) fs::remove_all(s_dir);
    s_dir.clear();
  }

  static bool Admin(const std::vector<std::string>& args, const std::string& input) {
    const qxProcessResult result = RunProcess(KVX_KVXADMIN_PATH, args, PassedThroughEnvironment(), input, s_dir);
    if (result.exitCode != 0) ADD_FAILURE() << "kvxadmin failed: " << result.out << result.err;
    return result.exitCode == 0;
  }

  void SetUp() override {
    ASSERT_TRUE(s_ready) << "the test database could not be built";
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    _dir = fs::path(s_dir) / info->name();
    fs::create_directories(_dir);
    _database = (_dir / "kvx.db").string();
    fs::copy_file(s_template, _database, fs::copy_options::overwrite_existing);
  }

  qxProcessResult Run(const std::vector<std::string>& args, const Credentials& credentials = Credentials()) {
    return WaitForProcess(Start(args, credentials), _dir.string());
  }

  int Start(const std::vector<std::string>& args, const Credentials& credentials = Credentials()) {
    std::vector<std::string> env = PassedThroughEnvironment();
    if (credentials.hasDatabase) env.push_back("KVX_DB_CONNECTION=" + _database);
    if (credentials.hasUserName) env.push_back("KVX_USERNAME=" + credentials.userName);
    if (credentials.hasPassword) {
      env.push_back("KVX_PASSWORD=" + (credentials.password.empty() ? s_password : credentials.password));
    }
    return StartProcess(KVX_PELMORA_PATH, args, env, "", _dir.string());
  }

  // Appends one run to a transcript: the command line, what it printed and
  // its exit code. Standard error must stay empty.
  void Record(std::string& transcript, const std::vector<std::string>& args, const qxProcessResult& result) {
    transcript += "$ pelmora";
    for (const std::string& arg : args) transcript += " " + arg;
    transcript += "\n" + result.out + "[exit " + std::to_string(result.exitCode) + "]\n";
    EXPECT_EQ(result.err, "") << "stderr of pelmora with " << transcript;
  }

  std::string RunAndRecord(std::string& transcript, const std::vector<std::string>& args,
                           const Credentials& credentials = Credentials()) {
    const qxProcessResult result = Run(args, credentials);
    Record(transcript, args, result);
    return result.out;
  }

  // Every limit stored, owners' own limits only: the database's limit state.
  std::string DumpLimits() {
    std::string dump;
    for (const char* modifier : {"-account", "-accountPAndL", "-accountClip"}) {
      dump += Run({"-export", modifier, "-allAccounts", "-useCodes", "-excludeInherited"}).out;
    }
    dump += Run({"-export", "-user", "-allUsers", "-useCodes", "-excludeInherited"}).out;
    return dump;
  }

  // A data file of the tests, copied into the test's directory.
  std::string DataFile(const std::string& name) {
    const fs::path target = _dir / name;
    fs::copy_file(fs::path(KVX_PELMORA_TEST_DIR) / "data" / name, target, fs::copy_options::overwrite_existing);
    return target.string();
  }

  std::string LocalFile(const std::string& name, const std::string& text) {
    const fs::path target = _dir / name;
    WriteFile(target, text);
    return target.string();
  }

  // The transcript names files relative to the test's directory.
  std::string Relative(std::string text) {
    const std::string prefix = _dir.string() + "/";
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) {
      text.replace(at, prefix.size(), "");
    }
    return text;
  }

  void ExpectGolden(const std::string& name, const std::string& transcript) {
    const fs::path golden = fs::path(KVX_PELMORA_TEST_DIR) / "golden" / (name + ".txt");
    const std::string text = Relative(transcript);
    if (std::getenv("KVX_UPDATE_GOLDEN") != nullptr) {
      WriteFile(golden, text);
      return;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden;
    EXPECT_EQ(text, ReadFile(golden)) << "golden " << golden;
  }

  static inline std::string s_dir;
  static inline std::string s_template;
  static inline std::string s_password;
  static inline bool s_ready = false;
  fs::path _dir;
  std::string _database;
};

TEST_F(PelmoraTest, CommandLineErrorsPrintTheirMessageAndExitZero) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"-?"},
      {"-help", "-export", "-account", "-accountID", "11"},
      {"-export", "-Account", "-zzz"},
      {"--export", "-account"},
      {"-export", "-account", "-accountid", "11"},
      {"-export"},
      {"-export", "-account"},
      {"-export", "-user"},
      {"-import", "-file", "limits.csv"},
      {"-import", "-account"},
      {"-import", "-account", "-file", "no-such-file.csv"},
      {"-import", "-account", "-file"},
  };
  std::string transcript;
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const qxProcessResult result = Run(args);
    EXPECT_EQ(result.exitCode, 0);
    Record(transcript, args, result);
  }
  ExpectGolden("command_errors", transcript);
}

TEST_F(PelmoraTest, DispatchPicksExportBeforeImportAndAccountKindsBeforeUser) {
  const std::string file = LocalFile("limits.csv", "21,FUT-DESK-A,F.FGBL.202606,1,1,SIMPLE,QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE\n");
  const std::string before = DumpLimits();
  std::string transcript;
  // Export and import together: the export runs, nothing is imported.
  RunAndRecord(transcript, {"-export", "-import", "-account", "-accountID", "21", "-file", file, "-useCodes"});
  // User and account modifiers: account limits; account and P&L: account.
  RunAndRecord(transcript, {"-export", "-user", "-account", "-accountID", "21", "-userID", "106"});
  RunAndRecord(transcript, {"-export", "-accountPAndL", "-account", "-accountID", "21"});
  // A stray word after an option's value is neither rejected nor used.
  RunAndRecord(transcript, {"-export", "-accountClip", "-accountID", "21", "stray", "-useCodes"});
  // allAccounts wins over accountID.
  RunAndRecord(transcript, {"-export", "-accountClip", "-accountID", "21", "-allAccounts", "-excludeInherited"});
  ExpectGolden("dispatch", transcript);
  EXPECT_EQ(DumpLimits(), before);
}

TEST_F(PelmoraTest, LogInFailuresExitWith255AndPrintOnlyTheFailure) {
  struct Case {
    const char* name;
    Credentials credentials;
  };
  Credentials wrongPassword;
  wrongPassword.password = "not-the-password";
  Credentials unknownUser;
  unknownUser.userName = "nobody";
  Credentials noPassword;
  noPassword.hasPassword = false;
  Credentials noUser;
  noUser.hasUserName = false;
  Credentials disabledUser;
  disabledUser.userName = "disabled";
  Credentials noDatabase;
  noDatabase.hasDatabase = false;
  const Case cases[] = {
      {"wrong password", wrongPassword}, {"unknown user", unknownUser},   {"no password", noPassword},
      {"no user name", noUser},          {"disabled user", disabledUser}, {"no database", noDatabase},
  };
  std::string transcript;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const qxProcessResult result = Run({"-export", "-account", "-allAccounts"}, c.credentials);
    EXPECT_EQ(result.exitCode, 255);
    transcript += std::string("# ") + c.name + "\n";
    Record(transcript, {"-export", "-account", "-allAccounts"}, result);
  }
  // The password never appears in what Pelmora prints.
  EXPECT_EQ(transcript.find(s_password), std::string::npos);
  ExpectGolden("login_failures", transcript);
}

TEST_F(PelmoraTest, ExportLayoutsWithAndWithoutCodesAndInheritedLimits) {
  std::string transcript;
  const std::vector<std::pair<std::string, std::string>> kinds = {
      {"-account", "-allAccounts"}, {"-accountPAndL", "-allAccounts"}, {"-accountClip", "-allAccounts"},
      {"-user", "-allUsers"}};
  for (const auto& [modifier, selection] : kinds) {
    for (bool useCodes : {false, true}) {
      for (bool excludeInherited : {false, true}) {
        std::vector<std::string> args = {"-export", modifier, selection};
        if (useCodes) args.push_back("-useCodes");
        if (excludeInherited) args.push_back("-excludeInherited");
        const qxProcessResult result = Run(args);
        EXPECT_EQ(result.exitCode, 0);
        Record(transcript, args, result);
      }
    }
  }
  ExpectGolden("export_layouts", transcript);
}

TEST_F(PelmoraTest, ExportOfOneAccountOrUser) {
  std::string transcript;
  const std::vector<std::vector<std::string>> cases = {
      {"-export", "-account", "-accountID", "21", "-useCodes"},
      {"-export", "-account", "-accountID", "21"},
      {"-export", "-account", "-accountID", "21", "-excludeInherited"},
      {"-export", "-accountPAndL", "-accountID", "21", "-useCodes"},
      {"-export", "-user", "-userID", "106", "-useCodes"},
      // Not a plain number: the NULL ID's snapshot, which holds nothing.
      {"-export", "-account", "-accountID", "abc"},
      {"-export", "-account", "-accountID", "-5"},
      // Unknown, inactive and out-of-scope IDs print no line.
      {"-export", "-account", "-accountID", "99"},
      {"-export", "-account", "-accountID", "22"},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    EXPECT_EQ(Run(args).exitCode, 0);
    RunAndRecord(transcript, args);
  }
  // A user who sees part of the account tree exports that part only.
  Credentials viewer;
  viewer.userName = "viewer";
  transcript += "# as viewer, who sees the EQUITIES accounts only\n";
  RunAndRecord(transcript, {"-export", "-account", "-allAccounts", "-useCodes"}, viewer);
  ExpectGolden("export_single", transcript);
}

struct ImportCase {
  const char* modifier;
  const char* file;
};

const ImportCase VALID_FILES[] = {
    {"-account", "account_valid.csv"},
    {"-accountPAndL", "pandl_valid.csv"},
    {"-accountClip", "clip_valid.csv"},
    {"-user", "user_valid.csv"},
};

const ImportCase INVALID_FILES[] = {
    {"-account", "account_invalid.csv"},
    {"-accountPAndL", "pandl_invalid.csv"},
    {"-accountClip", "clip_invalid.csv"},
    {"-user", "user_invalid.csv"},
};

TEST_F(PelmoraTest, ImportOfValidFilesStoresEveryGroup) {
  std::string transcript;
  for (const ImportCase& c : VALID_FILES) {
    SCOPED_TRACE(c.file);
    const std::vector<std::string> args = {"-import", c.modifier, "-file", DataFile(c.file)};
    const std::string out = RunAndRecord(transcript, args);
    EXPECT_EQ(out.find(",FAILED,"), std::string::npos);
  }
  transcript += "# stored afterwards\n" + DumpLimits();
  ExpectGolden("import_valid", transcript);
}

TEST_F(PelmoraTest, ImportOfInvalidFilesReportsEveryReasonAndStoresOnlyValidGroups) {
  std::string transcript;
  for (const ImportCase& c : INVALID_FILES) {
    SCOPED_TRACE(c.file);
    RunAndRecord(transcript, {"-import", c.modifier, "-file", DataFile(c.file)});
  }
  transcript += "# stored afterwards\n" + DumpLimits();
  ExpectGolden("import_invalid", transcript);
}

TEST_F(PelmoraTest, SimulationSendsNothing) {
  const std::string before = DumpLimits();
  std::string transcript;
  for (const ImportCase& c : VALID_FILES) {
    SCOPED_TRACE(c.file);
    RunAndRecord(transcript, {"-import", c.modifier, "-file", DataFile(c.file), "-simulate"});
  }
  for (const ImportCase& c : INVALID_FILES) {
    SCOPED_TRACE(c.file);
    RunAndRecord(transcript, {"-import", c.modifier, "-file", DataFile(c.file), "-simulate"});
  }
  // Only comments and empty lines: nothing but the simulation line.
  RunAndRecord(transcript, {"-import", "-account", "-file", LocalFile("empty.csv", "# none\n\n; none\n   \n"),
                            "-simulate"});
  EXPECT_EQ(DumpLimits(), before);
  ExpectGolden("import_simulate", transcript);
}

TEST_F(PelmoraTest, DisabledProductValidationAcceptsUnknownProducts) {
  const std::string file = LocalFile("unknown_products.csv",
                                     "21,FUT-DESK-A,F.NOSUCH.202606,5,5,SIMPLE,QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE\n"
                                     "21,FUT-DESK-A,F.FGBL.209912,5,5,SIMPLE,QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE\n");
  std::string transcript;
  RunAndRecord(transcript, {"-import", "-account", "-file", file, "-simulate"});
  RunAndRecord(transcript, {"-import", "-account", "-file", file, "-simulate", "-disableProductValidation"});
  ExpectGolden("import_product_validation", transcript);
}

TEST_F(PelmoraTest, RejectedUpdateMarksOnlyTheFirstRejectedKeysRows) {
  std::string transcript;
  RunAndRecord(transcript, {"-import", "-account", "-file", DataFile("account_rejected.csv")});
  RunAndRecord(transcript, {"-import", "-accountClip", "-file", DataFile("clip_rejected.csv")});
  // A user without the update right: the whole group carries the failure.
  Credentials viewer;
  viewer.userName = "viewer";
  const std::string file =
      LocalFile("viewer.csv", "11,EQ-DESK-A,E.VOD,1,1,SIMPLE,QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE\n"
                              "12,EQ-DESK-B,E.VOD,1,1,SIMPLE,QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE\n"
                              "21,FUT-DESK-A,E.VOD,1,1,SIMPLE,QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE\n");
  transcript += "# as viewer, who may not update limits\n";
  RunAndRecord(transcript, {"-import", "-account", "-file", file}, viewer);
  // Without the right to list the active nodes nothing is read.
  transcript += "# as viewer, who may not list the user nodes\n";
  RunAndRecord(transcript, {"-import", "-user", "-file", file}, viewer);
  transcript += "# as norights, who may only log in\n";
  Credentials noRights;
  noRights.userName = "norights";
  RunAndRecord(transcript, {"-import", "-account", "-file", file}, noRights);
  transcript += "# stored afterwards\n" + DumpLimits();
  ExpectGolden("import_rejected", transcript);
}

TEST_F(PelmoraTest, RoundTripOfEveryKindLeavesTheDatabaseUnchanged) {
  const std::string before = DumpLimits();
  const std::vector<std::pair<std::string, std::string>> kinds = {
      {"-account", "-allAccounts"}, {"-accountPAndL", "-allAccounts"}, {"-accountClip", "-allAccounts"},
      {"-user", "-allUsers"}};
  std::string transcript;
  for (const auto& [modifier, selection] : kinds) {
    SCOPED_TRACE(modifier);
    // Inherited limits come back with their owners' IDs, so the whole export
    // can be imported as it is. A NULL position is written as an empty column,
    // which the import refuses, so that account's group stays as it was.
    const qxProcessResult exported = Run({"-export", modifier, selection, "-useCodes"});
    ASSERT_EQ(exported.exitCode, 0);
    ASSERT_FALSE(exported.out.empty());
    const std::string file = LocalFile("export" + modifier + ".csv", exported.out);
    const std::string imported = RunAndRecord(transcript, {"-import", modifier, "-file", file});
    EXPECT_EQ(static_cast<size_t>(std::count(imported.begin(), imported.end(), '\n')),
              static_cast<size_t>(std::count(exported.out.begin(), exported.out.end(), '\n')));
    EXPECT_EQ(Run({"-export", modifier, selection, "-useCodes"}).out, exported.out);
  }
  EXPECT_EQ(DumpLimits(), before);
  ExpectGolden("round_trip", transcript);
}

TEST_F(PelmoraTest, InterruptAndTerminateSignalsDoNotCutTheCommandShort) {
  // The import file is a pipe: Pelmora has logged in and installed its
  // handler by the time it opens the file, and then waits for the rows.
  const std::string fifo = (_dir / "rows.csv").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::vector<std::string> args = {"-import", "-user", "-file", fifo};
  const int pid = Start(args);
  ASSERT_GT(pid, 0);
  const int writer = open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(writer, 0);
  EXPECT_EQ(kill(pid, SIGINT), 0);
  EXPECT_EQ(kill(pid, SIGTERM), 0);
  const std::string rows = "106,trader1,F.FGBL,30,SIMPLE\n106,trader1,F.FDAX.202606,5,SIMPLE\n";
  EXPECT_EQ(write(writer, rows.data(), rows.size()), static_cast<ssize_t>(rows.size()));
  close(writer);
  const qxProcessResult result = WaitForProcess(pid, _dir.string());
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            "106,trader1,F.FGBL,30,SIMPLE,SUCCESS,\n"
            "106,trader1,F.FDAX.202606,5,SIMPLE,SUCCESS,\n");
  EXPECT_EQ(result.err, "");
}

}  // namespace
