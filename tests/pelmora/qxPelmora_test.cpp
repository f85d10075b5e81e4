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
#include <map>
#include <random>
#include <regex>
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
  std::string database;  // empty: the test's database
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
    return StartProcess(KVX_PELMORA_PATH, args, Environment(credentials), "", _dir.string());
  }

  // Runs Pelmora with its standard output redirected by the shell ("> /dev/full",
  // ">&-"); what it writes there is lost.
  qxProcessResult RunRedirected(const std::vector<std::string>& args, const Credentials& credentials,
                                const std::string& redirection) {
    std::vector<std::string> shellArgs = {"-c", "exec \"$0\" \"$@\" " + redirection, KVX_PELMORA_PATH};
    shellArgs.insert(shellArgs.end(), args.begin(), args.end());
    return RunProcess("/bin/sh", shellArgs, Environment(credentials), "", _dir.string());
  }

  std::vector<std::string> Environment(const Credentials& credentials) {
    std::vector<std::string> env = PassedThroughEnvironment();
    if (credentials.hasDatabase) {
      env.push_back("KVX_DB_CONNECTION=" + (credentials.database.empty() ? _database : credentials.database));
    }
    if (credentials.hasUserName) env.push_back("KVX_USERNAME=" + credentials.userName);
    if (credentials.hasPassword) {
      env.push_back("KVX_PASSWORD=" + (credentials.password.empty() ? s_password : credentials.password));
    }
    return env;
  }

  // Appends one run to a transcript: the command line, what it printed and
  // its exit code. Standard error must stay empty. Log lines lose their time
  // and source line, which change from run to run and edit to edit.
  void Record(std::string& transcript, const std::vector<std::string>& args, const qxProcessResult& result) {
    static const std::regex logLine(R"(\[([A-Z0-9]{3})\]\[[^\]]*\](.*) \[([A-Za-z]+):[0-9]+\])");
    transcript += "$ pelmora";
    for (const std::string& arg : args) transcript += " " + arg;
    transcript += "\n";
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
      transcript += std::regex_match(line, logLine) ? std::regex_replace(line, logLine, "[$1][time]$2 [$3]") : line;
      transcript += "\n";
    }
    transcript += "[exit " + std::to_string(result.exitCode) + "]\n";
    EXPECT_EQ(result.err, "") << "stderr of pelmora with " << transcript;
  }

  // Runs SQL on a database with the sqlite3 program, for states that the
  // stand-in itself refuses to make.
  void Sqlite(const std::string& database, const std::string& sql) {
    const char* path = std::getenv("PATH");
    const qxProcessResult result = RunProcess("/bin/sh", {"-c", "exec sqlite3 -bail \"$0\"", database},
                                              {std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin")},
                                              sql, _dir.string());
    ASSERT_EQ(result.exitCode, 0) << sql << "\n" << result.out << result.err;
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

// A refused command line exits with 2, a file that cannot be loaded with 1;
// the help exits with 0.
TEST_F(PelmoraTest, CommandLineErrorsPrintTheirMessageAndExitCode) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
  };
  const Case cases[] = {
      {{}, 2},
      {{"-?"}, 0},
      {{"-help", "-export", "-account", "-accountID", "11"}, 0},
      {{"-export", "-Account", "-zzz"}, 2},
      {{"--export", "-account"}, 2},
      {{"-export", "-account", "-accountid", "11"}, 2},
      {{"-export"}, 2},
      {{"-export", "-account"}, 2},
      {{"-export", "-user"}, 2},
      {{"-import", "-file", "limits.csv"}, 2},
      {{"-import", "-account"}, 2},
      {{"-import", "-account", "-file", "no-such-file.csv"}, 1},
      {{"-import", "-account", "-file"}, 1},
  };
  std::string transcript;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const qxProcessResult result = Run(c.args);
    EXPECT_EQ(result.exitCode, c.exitCode);
    Record(transcript, c.args, result);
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
  struct Case {
    std::vector<std::string> args;
    int exitCode;
  };
  const Case cases[] = {
      {{"-export", "-account", "-accountID", "21", "-useCodes"}, 0},
      {{"-export", "-account", "-accountID", "21"}, 0},
      {{"-export", "-account", "-accountID", "21", "-excludeInherited"}, 0},
      {{"-export", "-accountPAndL", "-accountID", "21", "-useCodes"}, 0},
      {{"-export", "-user", "-userID", "106", "-useCodes"}, 0},
      // Not a plain number: the NULL ID's snapshot, which fails.
      {{"-export", "-account", "-accountID", "abc"}, 1},
      {{"-export", "-account", "-accountID", "-5"}, 1},
      // Unknown and inactive IDs print no line; their snapshot fails.
      {{"-export", "-account", "-accountID", "99"}, 1},
      {{"-export", "-account", "-accountID", "22"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const qxProcessResult result = Run(c.args);
    EXPECT_EQ(result.exitCode, c.exitCode);
    Record(transcript, c.args, result);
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

// A product named by several rows is checked once, and every row naming it
// gets the same answer; a product of a type and name already populated is
// still looked up on its own.
TEST_F(PelmoraTest, RepeatedProductsGetTheSameCheckOnEveryRow) {
  const std::string tail = ",SIMPLE,QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE";
  const std::string file = LocalFile("repeated_products.csv", "21,FUT-DESK-A,F.NOSUCH.202606,1,1" + tail + "\n" +
                                                                  "21,FUT-DESK-A,F.FGBL.202606,1,1" + tail + "\n" +
                                                                  "21,FUT-DESK-A,F.NOSUCH.202606,2,2" + tail + "\n" +
                                                                  "21,FUT-DESK-A,F.FGBL.202606,2,2" + tail + "\n" +
                                                                  "21,FUT-DESK-A,F.FGBL.209912,3,3" + tail + "\n");
  const qxProcessResult result = Run({"-import", "-account", "-file", file, "-simulate"});
  EXPECT_EQ(result.out, "Running in simulation mode...\n"
                        "21,FUT-DESK-A,F.NOSUCH.202606,1,1" + tail + ",FAILED,Invalid product, \n" +
                        "21,FUT-DESK-A,F.FGBL.202606,1,1" + tail + ",FAILED,\n" +
                        "21,FUT-DESK-A,F.NOSUCH.202606,2,2" + tail + ",FAILED,Invalid product, \n" +
                        "21,FUT-DESK-A,F.FGBL.202606,2,2" + tail + ",FAILED,\n" +
                        "21,FUT-DESK-A,F.FGBL.209912,3,3" + tail + ",FAILED,Invalid product, \n");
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

// Scripts read the exit code: 0 all done, 1 failed in part or whole (its
// output not written among it), 2 the command line refused, 255 no API or no
// log-in.
TEST_F(PelmoraTest, ExitCodesTellScriptsWhatHappened) {
  Credentials viewer;
  viewer.userName = "viewer";
  Credentials wrongPassword;
  wrongPassword.password = "not-the-password";
  // A user who is no super user, on a database whose scope table is gone.
  Credentials unreadableScope;
  unreadableScope.userName = "riskmgr";
  unreadableScope.database = (_dir / "noscope.db").string();
  fs::copy_file(_database, unreadableScope.database);
  Sqlite(unreadableScope.database, "DROP TABLE user_account_scope;");
  const std::string valid = DataFile("account_valid.csv");
  const std::string allFail = DataFile("user_invalid.csv");
  const std::string viewerFile =
      LocalFile("viewer.csv", "11,EQ-DESK-A,E.VOD,1,1,SIMPLE,QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE\n");
  struct Case {
    const char* what;
    std::vector<std::string> args;
    Credentials credentials;
    int exitCode;
    std::string redirection = "";  // of standard output, by the shell
  };
  const Case cases[] = {
      {"help", {"-help"}, {}, 0},
      {"export", {"-export", "-account", "-allAccounts"}, {}, 0},
      {"simulated import", {"-import", "-account", "-file", valid, "-simulate"}, {}, 0},
      {"import", {"-import", "-account", "-file", valid}, {}, 0},
      {"missing file", {"-import", "-account", "-file", (_dir / "missing.csv").string()}, {}, 1},
      {"every row fails", {"-import", "-user", "-file", allFail}, {}, 1},
      {"every row fails, simulated", {"-import", "-user", "-file", allFail, "-simulate"}, {}, 1},
      {"update refused", {"-import", "-account", "-file", viewerFile}, viewer, 1},
      {"nodes not retrieved", {"-import", "-user", "-file", viewerFile}, viewer, 1},
      {"limits not retrieved", {"-export", "-accountPAndL", "-allAccounts"}, viewer, 1},
      {"scope not readable", {"-export", "-account", "-allAccounts"}, unreadableScope, 1},
      {"export to a full disk", {"-export", "-account", "-allAccounts", "-useCodes"}, {}, 1, "> /dev/full"},
      {"export to a closed output", {"-export", "-account", "-allAccounts", "-useCodes"}, {}, 1, ">&-"},
      {"simulated import to a full disk", {"-import", "-account", "-file", valid, "-simulate"}, {}, 1, "> /dev/full"},
      {"help to a full disk", {"-help"}, {}, 1, "> /dev/full"},
      {"refused, to a full disk", {"-export", "-user"}, {}, 2, "> /dev/full"},
      {"unknown parameter", {"-export", "-account", "-allAccounts", "-verbose"}, {}, 2},
      {"no command", {"-account"}, {}, 2},
      {"no file", {"-import", "-account"}, {}, 2},
      {"no selection", {"-export", "-user"}, {}, 2},
      {"failed log-in", {"-export", "-account", "-allAccounts"}, wrongPassword, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const qxProcessResult result =
        c.redirection.empty() ? Run(c.args, c.credentials) : RunRedirected(c.args, c.credentials, c.redirection);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.out;
    EXPECT_EQ(result.err, "");
  }
}

// Each reason the API cannot be created is one Error line naming the setting,
// followed by Pelmora's own message; nothing is written to the files named.
TEST_F(PelmoraTest, StartUpErrorsNameTheSetting) {
  const std::string empty = LocalFile("empty.db", "");
  const std::string text = LocalFile("notes.db", "this is not a database, just some text that is long enough\n");
  const std::string foreign = (_dir / "foreign.db").string();
  Sqlite(foreign, "CREATE TABLE accounts (id INTEGER);");
  const std::string otherVersion = (_dir / "v2.db").string();
  fs::copy_file(_database, otherVersion);
  Sqlite(otherVersion, "UPDATE schema_version SET version = 2;");
  struct Case {
    const char* what;
    bool hasDatabase;
    std::string database;
  };
  const Case cases[] = {
      {"not set", false, ""},
      {"set but empty", true, ""},
      {"URI name", true, "file:kvx.db"},
      {"missing file", true, (_dir / "missing.db").string()},
      {"empty file", true, empty},
      {"no database", true, text},
      {"another schema", true, foreign},
      {"another schema version", true, otherVersion},
  };
  std::string transcript;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> env = PassedThroughEnvironment();
    if (c.hasDatabase) env.push_back("KVX_DB_CONNECTION=" + c.database);
    env.push_back("KVX_USERNAME=admin");
    env.push_back("KVX_PASSWORD=" + s_password);
    const std::vector<std::string> args = {"-help"};
    const qxProcessResult result = RunProcess(KVX_PELMORA_PATH, args, env, "", _dir.string());
    EXPECT_EQ(result.exitCode, 255);
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 2) << result.out;
    EXPECT_EQ(result.out.rfind("[ERR]", 0), 0u) << result.out;
    transcript += std::string("# ") + c.what + "\n";
    Record(transcript, args, result);
  }
  EXPECT_FALSE(fs::exists(_dir / "missing.db"));
  EXPECT_EQ(fs::file_size(empty), 0u);
  ExpectGolden("startup_errors", transcript);
}

// A node name holding a line end must not become a row of its own in the
// export, or an import of that export would change another node's limits.
TEST_F(PelmoraTest, ControlCharactersInNamesCannotForgeRows) {
  // The stand-in refuses such names, so they are written straight into the
  // database, as another tool or an older version might have.
  Sqlite(_database,
         "INSERT INTO user_nodes (id, parent_id, name, node_type, state, super_user)"
         "  SELECT 107, parent_id, 'evil' || char(10) || '106,trader1,*.*,1,SIMPLE', node_type, state, 0"
         "  FROM user_nodes WHERE id = 106;"
         "CREATE TEMP TABLE copied AS SELECT * FROM limits WHERE owner_id = 106;"
         "UPDATE copied SET owner_id = 107;"
         "INSERT INTO limits SELECT * FROM copied;"
         "UPDATE account_nodes SET name = 'EQ' || char(13) || 'DESK' || char(27) || '[2J' || char(9) || 'A'"
         "  WHERE id = 11;");
  std::string transcript;
  const std::string users = RunAndRecord(transcript, {"-export", "-user", "-allUsers", "-useCodes"});
  const std::string accounts =
      RunAndRecord(transcript, {"-export", "-account", "-accountID", "11", "-useCodes", "-excludeInherited"});
  for (const std::string* out : {&users, &accounts}) {
    for (char c : *out) {
      EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\n') << static_cast<int>(c);
    }
  }
  EXPECT_NE(users.find("\n107,evil 106,trader1,*.*,1,SIMPLE,F.FGBL,25,SIMPLE\n"), std::string::npos) << users;
  EXPECT_EQ(accounts, "11,EQ DESK [2J A,E.VOD,10000,0,SIMPLE,QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE\n");

  // The forged line fails as a whole on the way back; nothing else changes.
  const std::string before = DumpLimits();
  const qxProcessResult imported = Run({"-import", "-user", "-file", LocalFile("users.csv", users)});
  Record(transcript, {"-import", "-user", "-file", "users.csv"}, imported);
  EXPECT_EQ(imported.exitCode, 1);
  EXPECT_EQ(DumpLimits(), before);
  ExpectGolden("forged_names", transcript);
}

// A file of random bytes, with terminal escapes among them: every row fails,
// nothing is stored, and the echo holds no control byte but tab and line end.
TEST_F(PelmoraTest, ImportOfHostileBytesEchoesNoControlCharacter) {
  std::mt19937 random(24);
  std::string bytes;
  for (int i = 0; i < 64 * 1024; ++i) bytes += static_cast<char>(random() & 0xFF);
  bytes += "\n21,\x1b]0;owned\x07,F.FGBL.202606,1,1\x1b[2J,SIMPLE\x7f,Y\tX\r\n";
  const std::string before = DumpLimits();
  const qxProcessResult result = Run({"-import", "-account", "-file", LocalFile("random.csv", bytes)});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "");
  size_t lines = 0;
  for (char c : result.out) {
    if (c == '\n') ++lines;
    const bool control = (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') || c == '\x7f';
    EXPECT_FALSE(control) << static_cast<int>(c);
  }
  EXPECT_GT(lines, 100u);
  EXPECT_NE(result.out.find("\n21,?]0;owned?,F.FGBL.202606,1,1?[2J,SIMPLE?,Y\tX,FAILED,"), std::string::npos);
  EXPECT_EQ(DumpLimits(), before);
}

// Spreadsheet programs save CSV with a byte-order mark in front.
TEST_F(PelmoraTest, ImportOfAFileWithAByteOrderMarkReadsItsFirstRow) {
  const std::string file = LocalFile(
      "bom.csv",
      "\xEF\xBB\xBF"
      "21,FUT-DESK-A,F.FGBL.202606,7,8,SIMPLE,QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE\r\n"
      "21,FUT-DESK-A,F.FDAX,9,10,SIMPLE,QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE\r\n");
  const qxProcessResult result = Run({"-import", "-account", "-file", file});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            "21,FUT-DESK-A,F.FGBL.202606,7,8,SIMPLE,QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE,SUCCESS,\n"
            "21,FUT-DESK-A,F.FDAX,9,10,SIMPLE,QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE,SUCCESS,\n");
  EXPECT_EQ(Run({"-export", "-account", "-accountID", "21", "-useCodes", "-excludeInherited"}).out,
            "21,FUT-DESK-A,F.FDAX,9,10,SIMPLE,QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE\n"
            "21,FUT-DESK-A,F.FGBL.202606,7,8,SIMPLE,QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE\n");
}

// An import killed part-way (SIGKILL, which no handler sees) leaves every
// group either stored whole or untouched: each group is one update, and an
// update is all or nothing. Eight groups of many rows; the kill comes once the
// first group's result lines show, while later groups are checked or sent.
TEST_F(PelmoraTest, ImportKilledPartWayStoresEachGroupWholeOrNotAtAll) {
  const std::vector<std::string> accounts = {"1", "10", "11", "12", "20", "21", "30", "31"};
  constexpr int kRows = 4000;
  std::string rows;
  for (const std::string& account : accounts) {
    for (int i = 0; i < kRows; ++i) rows += account + ",x,F.K" + std::to_string(i) + ",777,SIMPLE\n";
  }
  const std::string file = LocalFile("many.csv", rows);
  const std::string pristine = (_dir / "pristine.db").string();
  fs::copy_file(_database, pristine, fs::copy_options::overwrite_existing);
  const std::vector<std::string> args = {"-import", "-accountClip", "-file", file, "-disableProductValidation"};
  const std::string stdoutPath = (_dir / "stdout.txt").string();

  int killedPartWay = 0;
  for (int trial = 0; trial < 4; ++trial) {
    SCOPED_TRACE(trial);
    fs::copy_file(pristine, _database, fs::copy_options::overwrite_existing);
    fs::remove(stdoutPath);  // the last run's output must not pass for this one's
    const int pid = Start(args);
    ASSERT_GT(pid, 0);
    // Wait for the first group's lines (or the end), then a little longer
    // on later trials, so the kill lands at different points.
    const auto started = [&] {
      std::error_code error;
      return fs::exists(stdoutPath, error) && fs::file_size(stdoutPath, error) > 0;
    };
    for (int polls = 0; polls < 40000 && !started(); ++polls) usleep(250);
    usleep(static_cast<useconds_t>(trial * 40000));
    kill(pid, SIGKILL);
    const qxProcessResult result = WaitForProcess(pid, _dir.string());

    // Per account: none of the file's limits, or all of them with the file's values.
    const std::string dump = Run({"-export", "-accountClip", "-allAccounts", "-useCodes", "-excludeInherited"}).out;
    std::map<std::string, int> stored;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
      const size_t comma = line.find(',');
      if (line.find(",F.K") == std::string::npos) continue;
      EXPECT_NE(line.find(",777,SIMPLE"), std::string::npos) << line;
      ++stored[line.substr(0, comma)];
    }
    int whole = 0;
    for (const std::string& account : accounts) {
      const int count = stored.count(account) != 0 ? stored[account] : 0;
      EXPECT_TRUE(count == 0 || count == kRows) << "account " << account << " holds " << count << " of the file's rows";
      if (count == kRows) ++whole;
    }
    std::printf("trial %d: exit %d, %d of %zu groups stored\n", trial, result.exitCode, whole, accounts.size());
    if (result.exitCode == 0) {
      EXPECT_EQ(whole, static_cast<int>(accounts.size()));
    } else if (whole > 0 && whole < static_cast<int>(accounts.size())) {
      ++killedPartWay;
    }
  }
  // At least one kill landed between groups' updates: some stored, some not.
  EXPECT_GT(killedPartWay, 0);
}

}  // namespace
