// The command-line and configuration reader: option rules, the environment
// snapshot, every conversion, changes of the environment and the dump.
// Fresh readers are built through a derived class, so no case depends on
// what another did to the process instance; the instance itself is tried in
// child processes.
#include "qxCmdLineArgs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qxClock.h"
#include "qxEnvironmentKeys.h"
#include "qxLogInCallerThread.h"  // the tests read log lines from standard output

namespace {

class Reader : public qxCmdLineArgs {
 public:
  // Each Reader starts with neither vector read, so its raw argument and environment pointers are
  // null until an Initialise call supplies them, as EachHalfIsReadOnce checks.
  Reader() = default;
};

// Owns the texts an argument or environment vector points into.
class Vector {
 public:
  // The pointers aim into the strings held in _words, so a Vector must outlive any reader given
  // Get(), and _words must not change after construction.
  explicit Vector(std::vector<std::string> words) : _words(std::move(words)) {
    for (std::string& word : _words) {
      _pointers.push_back(word.data());
    }
    // A null terminator ends the vector, as main's argument and environment vectors are ended; an
    // empty word list gives a vector holding only this null.
    _pointers.push_back(nullptr);
  }
  // The address stays the same for the object's lifetime because _pointers is never changed after
  // construction.
  char** Get() { return _pointers.data(); }

 private:
  std::vector<std::string> _words;
  std::vector<char*> _pointers;
};

using Options = std::map<std::string, std::string>;
using Words = std::vector<std::string>;

// Changes one live variable for a case and puts it back afterwards.
class ScopedVariable {
 public:
  // The old text is copied at once, because the pointer getenv returns may not survive a later
  // setenv of the same name.
  explicit ScopedVariable(const char* name) : _name(name) {
    const char* old = std::getenv(name);
    _had = old != nullptr;
    if (_had) _old = old;
  }
  // Restores the state seen at construction: the old text is written back if the variable existed,
  // otherwise the variable is removed.
  ~ScopedVariable() {
    if (_had) {
      ::setenv(_name, _old.c_str(), 1);
    } else {
      ::unsetenv(_name);
    }
  }
  void Set(const char* value) { ::setenv(_name, value, 1); }
  void Unset() { ::unsetenv(_name); }

 private:
  // Only the pointer is kept, so the name must outlive the object; every use here passes a string
  // literal.
  const char* _name;
  bool _had = false;
  std::string _old;
};

TEST(qxCmdLineArgs, OptionRules) {
  struct Case {
    Words argv;
    Options options;
    Words unprocessed;
  };
  // A word starting with a dash names an option, whose name is everything after that first dash
  // ("--5" names "-5", "-" names ""). The next word becomes its value unless it also starts with a
  // dash and is not a plain negative number of digits with at most one point: "-5", "-.5" and
  // "-5." are values, "-1e3", "-1.5.2" and "-." start new options. A repeated name keeps its last
  // value, an empty one included, and words no option takes stay unprocessed in order.
  const Case cases[] = {
      {{"prog", "-import", "-account", "-file", "limits.csv"},
       {{"import", ""}, {"account", ""}, {"file", "limits.csv"}},
       {}},
      {{"prog", "a", "-x", "1", "b"}, {{"x", "1"}}, {"a", "b"}},
      {{"prog", "stray", "-a", "1", "words", "here"}, {{"a", "1"}}, {"stray", "words", "here"}},
      {{"prog", "-x", "-5"}, {{"x", "-5"}}, {}},
      {{"prog", "-x", "-0.25"}, {{"x", "-0.25"}}, {}},
      {{"prog", "-x", "-.5"}, {{"x", "-.5"}}, {}},
      {{"prog", "-x", "-5."}, {{"x", "-5."}}, {}},
      {{"prog", "-x", "-1.5.2"}, {{"x", ""}, {"1.5.2", ""}}, {}},
      {{"prog", "-x", "-1e3"}, {{"x", ""}, {"1e3", ""}}, {}},
      {{"prog", "-x", "--5"}, {{"x", ""}, {"-5", ""}}, {}},
      {{"prog", "-x", "-."}, {{"x", ""}, {".", ""}}, {}},
      {{"prog", "-x", "-"}, {{"x", ""}, {"", ""}}, {}},
      {{"prog", "-x", "--x"}, {{"x", ""}, {"-x", ""}}, {}},
      {{"prog", "-x", "-y"}, {{"x", ""}, {"y", ""}}, {}},
      {{"prog", "-x"}, {{"x", ""}}, {}},
      {{"prog", "-5"}, {{"5", ""}}, {}},
      {{"prog", "-5", "-6"}, {{"5", "-6"}}, {}},
      {{"prog", "--x", "1"}, {{"-x", "1"}}, {}},
      {{"prog", "-", "v"}, {{"", "v"}}, {}},
      {{"prog", "-x", "1", "-x", "2"}, {{"x", "2"}}, {}},
      {{"prog", "-x", "1", "-x"}, {{"x", ""}}, {}},
      {{"prog", "-x", "1", "-y", "-x", "3", "4"}, {{"x", "3"}, {"y", ""}}, {"4"}},
      {{"prog", "-x", ""}, {{"x", ""}}, {}},
      {{"prog", "", "a"}, {}, {"", "a"}},
      {{"prog"}, {}, {}},
  };
  for (const Case& c : cases) {
    std::string line;
    // Each word is quoted in the trace so that empty words show up.
    for (const std::string& word : c.argv) line += "'" + word + "' ";
    SCOPED_TRACE(line);
    Reader reader;
    Vector argv(c.argv);
    // A null environment vector leaves the environment half unread; only the arguments are taken.
    reader.Initialise(argv.Get(), nullptr);
    EXPECT_EQ(reader.GetCommand(), "prog");
    Options options;
    reader.GetArgs(options);
    EXPECT_EQ(options, c.options);
    // Seeded with a stale word to show that GetUnprocessedArgs replaces the vector's contents
    // rather than appending to them.
    Words unprocessed{"stale"};
    reader.GetUnprocessedArgs(unprocessed);
    EXPECT_EQ(unprocessed, c.unprocessed);
    // Every expected option must also be found by the single-name lookups, not only in the full
    // map.
    for (const auto& [name, value] : c.options) {
      EXPECT_TRUE(reader.IsArgDefined(name));
      EXPECT_EQ(reader.GetArgValue(name), value);
    }
  }
}

// Names are compared exactly, and a name that is not defined reads as an empty value rather than
// failing.
TEST(qxCmdLineArgs, OptionNamesAreCaseSensitive) {
  Reader reader;
  Vector argv({"prog", "-File", "a.csv"});
  reader.Initialise(argv.Get(), nullptr);
  EXPECT_TRUE(reader.IsArgDefined("File"));
  EXPECT_FALSE(reader.IsArgDefined("file"));
  EXPECT_EQ(reader.GetArgValue("file"), "");
}

// The arguments and the environment are each taken from the first Initialise call that passes a
// non-null vector for them, and later vectors for a half already read are ignored. Traced: the
// first call takes envp with A=1, the second takes argv but keeps that envp, and the third changes
// nothing.
TEST(qxCmdLineArgs, EachHalfIsReadOnce) {
  Reader reader;
  EXPECT_EQ(reader.GetRawArgv(), nullptr);
  EXPECT_EQ(reader.GetRawEnvp(), nullptr);
  Vector envp({"A=1"});
  reader.Initialise(nullptr, envp.Get());  // the arguments stay for a later call
  EXPECT_EQ(reader.GetRawArgv(), nullptr);
  EXPECT_EQ(reader.GetRawEnvp(), envp.Get());

  Vector argv({"prog", "-x", "1"});
  Vector otherEnvp({"A=2"});
  reader.Initialise(argv.Get(), otherEnvp.Get());
  EXPECT_EQ(reader.GetRawArgv(), argv.Get());
  // The second environment vector is ignored, so A still reads "1", not "2".
  EXPECT_EQ(reader.GetRawEnvp(), envp.Get());
  EXPECT_EQ(reader.GetEnvValue("A"), "1");

  Vector otherArgv({"other", "-y"});
  // The arguments were already read, so this vector's command and its option y are ignored.
  reader.Initialise(otherArgv.Get(), nullptr);
  EXPECT_EQ(reader.GetCommand(), "prog");
  EXPECT_EQ(reader.GetRawArgv(), argv.Get());
  EXPECT_FALSE(reader.IsArgDefined("y"));
  EXPECT_EQ(reader.GetArgValue("x"), "1");
}

// An argument vector without its command is read as empty, not walked past.
TEST(qxCmdLineArgs, ArgumentVectorWithoutCommand) {
  Reader reader;
  // Only the terminator is present, so there is no command word at all.
  char* argv[] = {nullptr};
  reader.Initialise(argv, nullptr);
  EXPECT_EQ(reader.GetCommand(), "");
  // The raw pointer is still recorded, although nothing could be read from it.
  EXPECT_EQ(reader.GetRawArgv(), argv);
  Options options{{"stale", ""}};
  reader.GetArgs(options);
  EXPECT_TRUE(options.empty());
}

TEST(qxCmdLineArgs, EnvironmentSnapshot) {
  Reader reader;
  // An entry splits at its first '=': "A=B=C" gives A the value "B=C", "B=" gives an empty value,
  // "=X" gives an empty name, and an entry with no '=' is dropped. A repeated name keeps its last
  // value (C is "2"), and names keep their case.
  Vector envp({"A=B=C", "B=", "=X", "NOEQUALS", "C=1", "C=2", "lower=v"});
  reader.Initialise(nullptr, envp.Get());
  Options envs;
  reader.GetEnvs(envs);
  const Options expected{{"A", "B=C"}, {"B", ""}, {"", "X"}, {"C", "2"}, {"lower", "v"}};
  EXPECT_EQ(envs, expected);
  EXPECT_EQ(reader.GetEnvValue("A"), "B=C");
  EXPECT_EQ(reader.GetEnvValue(""), "X");
  EXPECT_EQ(reader.GetEnvValue("NOEQUALS"), "");
  EXPECT_EQ(reader.GetEnvValue("LOWER"), "");
}

TEST(qxCmdLineArgs, EmptyEnvironmentVectorStillTakesTheSnapshot) {
  // An empty vector still counts as the snapshot, so the live variable set here is not seen
  // through the reader.
  ScopedVariable variable("KVX_TEST_CMDLINE_LIVE");
  variable.Set("live");
  Reader reader;
  Vector envp({});
  reader.Initialise(nullptr, envp.Get());
  EXPECT_EQ(reader.GetEnvValue("KVX_TEST_CMDLINE_LIVE"), "");
}

TEST(qxCmdLineArgs, LiveEnvironmentUntilTheSnapshot) {
  // Until a snapshot is taken, GetEnvValue reads the live process environment on every call, while
  // GetEnvs yields an empty map. Once Initialise gets a vector, only the snapshot is read and
  // later live changes go unseen.
  ScopedVariable variable("KVX_TEST_CMDLINE_LIVE");
  Reader reader;
  variable.Unset();
  EXPECT_EQ(reader.GetEnvValue("KVX_TEST_CMDLINE_LIVE"), "");
  variable.Set("first");
  EXPECT_EQ(reader.GetEnvValue("KVX_TEST_CMDLINE_LIVE"), "first");
  variable.Set(std::string(3000, 'v').c_str());  // longer than any fixed buffer
  EXPECT_EQ(reader.GetEnvValue("KVX_TEST_CMDLINE_LIVE"), std::string(3000, 'v'));
  // Seeded with a stale entry to show that GetEnvs clears the map even when it has nothing to add.
  Options envs{{"stale", ""}};
  reader.GetEnvs(envs);
  EXPECT_TRUE(envs.empty());

  Vector envp({"KVX_TEST_CMDLINE_LIVE=snapshot"});
  reader.Initialise(nullptr, envp.Get());
  variable.Set("changed");
  EXPECT_EQ(reader.GetEnvValue("KVX_TEST_CMDLINE_LIVE"), "snapshot");
}

// A reader whose snapshot holds the given variables.
void InitialiseWith(Reader& reader, const Options& variables) {
  Words entries;
  // Each pair becomes one "name=value" entry, in the map's name order.
  for (const auto& [name, value] : variables) entries.push_back(name + "=" + value);
  // The vectors are kept until the program exits, so a reader still points at live text after this
  // function returns.
  static std::vector<std::unique_ptr<Vector>> keep;  // the reader keeps the raw vector
  keep.push_back(std::make_unique<Vector>(entries));
  // A null argument vector leaves the reader's arguments unread.
  reader.Initialise(nullptr, keep.back()->Get());
}

TEST(qxCmdLineArgs, Flags) {
  struct Case {
    const char* value;  // nullptr: not set
    bool plain;
    bool withDefaultTrue;
    bool withDefaultFalse;
  };
  // Expected: TRUE, true, yes and Yes give true, and FALSE, No and no give false. Any other text
  // ("1", "on", padded words, an empty value) and an unset variable give the default, which is
  // false when none is passed.
  const Case cases[] = {
      {"TRUE", true, true, true},    {"true", true, true, true},     {"yes", true, true, true},
      {"Yes", true, true, true},     {"FALSE", false, false, false}, {"No", false, false, false},
      {"no", false, false, false},   {"1", false, true, false},      {"on", false, true, false},
      {" TRUE", false, true, false}, {"TRUE ", false, true, false},  {"", false, true, false},
      {nullptr, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value != nullptr ? std::string("'") + c.value + "'" : "unset");
    Reader reader;
    InitialiseWith(reader, c.value != nullptr ? Options{{"F", c.value}} : Options{});
    EXPECT_EQ(reader.GetEnvValueAsBool("F"), c.plain);
    EXPECT_EQ(reader.GetEnvValueAsBool("F", true), c.withDefaultTrue);
    EXPECT_EQ(reader.GetEnvValueAsBool("F", false), c.withDefaultFalse);
  }
}

TEST(qxCmdLineArgs, UnsignedNumbers) {
  // All bits set is the NULL value of the 64-bit wrapper, as the case comments below state for the
  // 32-bit one.
  const uint64_t kNull64 = ~uint64_t{0};
  const uint32_t kNull32 = ~uint32_t{0};
  struct Case {
    const char* value;
    uint64_t as64;
    uint32_t as32;
  };
  // Only plain digits are accepted, leading zeros included; a sign, a space, an exponent, a point
  // or a letter gives NULL. Overflow wraps rather than failing: 4294967296 is 0 in 32 bits, and
  // 2^64 is 0 in both widths.
  const Case cases[] = {
      {"", kNull64, kNull32},
      {"0", 0, 0},
      {"007", 7, 7},
      {"4294967294", 4294967294u, 4294967294u},
      {"4294967295", 4294967295u, kNull32},        // all bits set is NULL
      {"4294967296", 4294967296u, 0},              // wraps
      {"18446744073709551615", kNull64, kNull32},  // 2^64 - 1 wraps to 2^32 - 1
      {"18446744073709551616", 0, 0},
      {"+7", kNull64, kNull32},
      {"-7", kNull64, kNull32},
      {"7 ", kNull64, kNull32},
      {" 7", kNull64, kNull32},
      {"1e3", kNull64, kNull32},
      {"1.0", kNull64, kNull32},
      {"x", kNull64, kNull32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.value + "'");
    Reader reader;
    InitialiseWith(reader, {{"N", c.value}});
    EXPECT_EQ(reader.GetEnvValueAsUInteger64("N").GetValue(), c.as64);
    EXPECT_EQ(reader.GetEnvValueAsVolume("N").GetValue(), c.as32);
    Reader args;
    // The same text is also read as an option value, which must convert the same way.
    Vector argv({"prog", "-n", c.value});
    args.Initialise(argv.Get(), nullptr);
    EXPECT_EQ(args.GetArgValueAsVolume("n").GetValue(), c.as32);
  }
  // An unset variable and an undefined option both give NULL.
  Reader reader;
  InitialiseWith(reader, {});
  EXPECT_TRUE(reader.GetEnvValueAsUInteger64("N").IsNull());
  EXPECT_TRUE(reader.GetEnvValueAsVolume("N").IsNull());
  EXPECT_TRUE(reader.GetArgValueAsVolume("n").IsNull());
}

TEST(qxCmdLineArgs, Decimals) {
  struct Case {
    const char* value;
    bool valid;
    int64_t mantissa;
    unsigned char places;
  };
  // The mantissa holds the digits with the point removed, and places counts the digits after it:
  // "+1.50" gives 150 with 2 places, ".5" gives 5 with 1, and "1." gives 1 with 0. A comma, an
  // empty text, a lone point, two points, letters or a leading space make the result invalid and
  // NULL.
  const Case cases[] = {
      {"+1.50", true, 150, 2}, {"1.", true, 1, 0},   {".5", true, 5, 1},  {"-2.25", true, -225, 2},
      {"42", true, 42, 0},     {"1,5", false, 0, 0}, {"", false, 0, 0},   {".", false, 0, 0},
      {"1.2.3", false, 0, 0},  {"abc", false, 0, 0}, {" 1", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.value + "'");
    Reader reader;
    InitialiseWith(reader, {{"D", c.value}});
    Reader args;
    Vector argv({"prog", "-d", c.value});
    args.Initialise(argv.Get(), nullptr);
    // Both the environment reading and the option reading go through the same checks in each case.
    for (const qxDecimal& d : {reader.GetEnvValueAsDecimal("D"), args.GetArgValueAsDecimal("d")}) {
      EXPECT_EQ(d.IsValid(), c.valid);
      EXPECT_EQ(d.IsNull(), !c.valid);
      if (c.valid) {
        EXPECT_EQ(d.GetValue(), c.mantissa);
        EXPECT_EQ(d.GetDecimalPlaces(), c.places);
      }
    }
  }
  Reader reader;
  InitialiseWith(reader, {});
  EXPECT_TRUE(reader.GetEnvValueAsDecimal("D").IsNull());
}

TEST(qxCmdLineArgs, Doubles) {
  struct Case {
    const char* value;
    bool valid;
    double number;
  };
  // Unlike the decimal reading, a leading '+' is rejected here, and exponents are rejected too.
  const Case cases[] = {
      {"-2.5", true, -2.5}, {"0.125", true, 0.125}, {"7", true, 7.0},  {"+2.5", false, 0}, {"", false, 0},
      {"1.2.3", false, 0},  {"1e3", false, 0},      {"2,5", false, 0}, {" 1", false, 0},   {".", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.value + "'");
    Reader reader;
    InitialiseWith(reader, {{"V", c.value}});
    Reader args;
    Vector argv({"prog", "-v", c.value});
    args.Initialise(argv.Get(), nullptr);
    for (const qxDoubleValueWrapper& d : {reader.GetEnvValueAsDoubleValue("V"), args.GetArgValueAsDoubleValue("v")}) {
      EXPECT_EQ(d.IsValid(), c.valid);
      EXPECT_EQ(d.IsNull(), !c.valid);
      if (c.valid) {
        // An exact comparison is sound because every valid number here is exactly representable in
        // binary.
        EXPECT_EQ(d.GetValue(), c.number);
      }
    }
  }
}

TEST(qxCmdLineArgs, TimesOfDay) {
  struct Case {
    const char* value;
    bool valid;
    int hour, minute, second;
  };
  // Only two-digit fields are accepted, as HH:MM or HH:MM:SS separated by colons, with hours 0 to
  // 23 and minutes and seconds 0 to 59. Any other character, a one-digit hour or trailing text
  // makes the result NULL.
  const Case cases[] = {
      {"09:30", true, 9, 30, 0},    {"23:59:59", true, 23, 59, 59}, {"00:00:00", true, 0, 0, 0},
      {"9:30", false, 0, 0, 0},     {"24:00", false, 0, 0, 0},      {"09:60", false, 0, 0, 0},
      {"12:00:60", false, 0, 0, 0}, {"12:00.00", false, 0, 0, 0},   {"12.00.00", false, 0, 0, 0},
      {"12:00:0a", false, 0, 0, 0}, {"", false, 0, 0, 0},           {"12:00:00 ", false, 0, 0, 0},
      {"1a:00", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.value + "'");
    Reader reader;
    InitialiseWith(reader, {{"T", c.value}});
    // Taken before the call so that the date check below can allow for midnight passing during it.
    const qxDateTime before;
    const qxDateTime t = reader.GetEnvValueAsHHMMSS("T");
    EXPECT_EQ(t.IsNull(), !c.valid);
    if (!c.valid) continue;
    // Stops this case before the fields of an invalid time are read.
    ASSERT_TRUE(t.IsValid());
    EXPECT_EQ(t.GetHour(), c.hour);
    EXPECT_EQ(t.GetMinute(), c.minute);
    EXPECT_EQ(t.GetSecond(), c.second);
    const qxDateTime after;
    // Today: the date of the moment before or after the call (midnight may pass).
    EXPECT_TRUE(t.GetAsISODate() == before.GetAsISODate() || t.GetAsISODate() == after.GetAsISODate());
  }
}

// When the clock cannot be read the answer is NULL, not a time that passes as valid.
TEST(qxCmdLineArgs, TimeOfDayIsNullWhenNowCannotBeRead) {
  Reader reader;
  InitialiseWith(reader, {{"T", "09:30"}});
  // The installed function fails every clock read, so the current date cannot be obtained.
  qxClock::SetClockFunction([](clockid_t, timespec*) -> int { return -1; });
  const qxDateTime t = reader.GetEnvValueAsHHMMSS("T");
  // The normal clock is restored before any check, so later tests see it whatever this one finds.
  qxClock::SetClockFunction(nullptr);
  EXPECT_TRUE(t.IsNull());
  EXPECT_FALSE(t.IsValid());
}

// SetUp starts capturing standard output and Output ends the capture. Each test must therefore
// call Output before it finishes, and any second capture has to be started explicitly.
class qxCmdLineArgsOutput : public ::testing::Test {
 protected:
  void SetUp() override { ::testing::internal::CaptureStdout(); }
  std::string Output() { return ::testing::internal::GetCapturedStdout(); }
};

TEST_F(qxCmdLineArgsOutput, SetEnvValueChangesTheProcessAndTheSnapshot) {
  ScopedVariable variable("KVX_TEST_CMDLINE_SET");
  Reader reader;
  InitialiseWith(reader, {{"KVX_TEST_CMDLINE_SET", "old"}});
  // A change is written to both the process environment and the snapshot, and success is logged as
  // name=value.
  EXPECT_TRUE(reader.SetEnvValue("KVX_TEST_CMDLINE_SET", "new"));
  EXPECT_EQ(reader.GetEnvValue("KVX_TEST_CMDLINE_SET"), "new");
  EXPECT_STREQ(std::getenv("KVX_TEST_CMDLINE_SET"), "new");
  // An empty value removes the name from the snapshot instead of storing an empty text.
  EXPECT_TRUE(reader.SetEnvValue("KVX_TEST_CMDLINE_SET", ""));
  Options envs;
  reader.GetEnvs(envs);
  EXPECT_EQ(envs.count("KVX_TEST_CMDLINE_SET"), 0u);
  EXPECT_EQ(reader.GetEnvValue("KVX_TEST_CMDLINE_SET"), "");
  const std::string out = Output();
  EXPECT_NE(out.find("Successfully changed environment variable.  KVX_TEST_CMDLINE_SET=new"), std::string::npos) << out;
}

TEST_F(qxCmdLineArgsOutput, SetEnvValueBeforeTheSnapshotIsSeenLive) {
  ScopedVariable variable("KVX_TEST_CMDLINE_SET");
  Reader reader;
  // Before any snapshot the change goes only to the live environment, so GetEnvValue sees it while
  // GetEnvs stays empty.
  EXPECT_TRUE(reader.SetEnvValue("KVX_TEST_CMDLINE_SET", "live"));
  EXPECT_EQ(reader.GetEnvValue("KVX_TEST_CMDLINE_SET"), "live");
  Options envs;
  reader.GetEnvs(envs);
  EXPECT_TRUE(envs.empty());
  // Called only to end the capture that SetUp started.
  Output();
}

TEST_F(qxCmdLineArgsOutput, SetEnvValueFailures) {
  Reader reader;
  InitialiseWith(reader, {{"A", "1"}});
  // An empty name is refused at once.
  EXPECT_FALSE(reader.SetEnvValue("", "x"));
  EXPECT_EQ(Output(), "");  // nothing is logged for an empty name

  ::testing::internal::CaptureStdout();
  // A name containing '=' is refused and logged, and the snapshot keeps its old entry.
  EXPECT_FALSE(reader.SetEnvValue("A=B", "x"));
  const std::string out = Output();
  EXPECT_NE(out.find("Failed to change environment variable. A=B=x"), std::string::npos) << out;
  Options envs;
  reader.GetEnvs(envs);
  EXPECT_EQ(envs, (Options{{"A", "1"}}));
}

TEST_F(qxCmdLineArgsOutput, SetEnvValueNeverShowsAPassword) {
  // The value of a name containing PASSWORD is logged as **** on both the success and the failure
  // path.
  ScopedVariable variable("KVX_TEST_DB_PASSWORD");
  Reader reader;
  EXPECT_TRUE(reader.SetEnvValue("KVX_TEST_DB_PASSWORD", "s3cret"));
  EXPECT_FALSE(reader.SetEnvValue("KVX_PASSWORD=", "s3cret"));
  const std::string out = Output();
  EXPECT_EQ(out.find("s3cret"), std::string::npos) << out;
  EXPECT_NE(out.find("KVX_TEST_DB_PASSWORD=****"), std::string::npos) << out;
  EXPECT_NE(out.find("Failed to change environment variable. KVX_PASSWORD==****"), std::string::npos) << out;
}

// The dump lists options and variables by name; secrets are masked.
TEST_F(qxCmdLineArgsOutput, DumpMasksPasswords) {
  Reader reader;
  // The dump lists options as "name value" and variables as "NAME=value", each sorted by name,
  // with uppercase before lowercase. The value of any name containing "password", in either case,
  // is shown as ****, even when that value is empty.
  Vector argv({"prog", "-file", "a.csv", "-password", "hunter2", "-b"});
  Vector envp(
      {"KVX_USERNAME=trader", "KVX_PASSWORD=hunter2", "KVX_DB_PASSWORD=", "kvx_exchange_password=x=hunter2", "A=1"});
  reader.Initialise(argv.Get(), envp.Get());
  reader.Dump(qxLogLevelEnum(QX_LOG_LEVEL_INF));
  const std::string out = Output();
  EXPECT_EQ(out.find("hunter2"), std::string::npos) << out;
  // Each fragment is searched from where the previous one was found, so this checks order as well
  // as presence.
  const char* const inOrder[] = {"Command Line Args:",
                                 "b ",
                                 "file a.csv",
                                 "password ****",
                                 "Environment Variables:",
                                 "A=1",
                                 "KVX_DB_PASSWORD=****",
                                 "KVX_PASSWORD=****",
                                 "KVX_USERNAME=trader",
                                 "kvx_exchange_password=****"};
  std::string::size_type at = 0;
  for (const char* line : inOrder) {
    SCOPED_TRACE(line);
    const std::string::size_type found = out.find(line, at);
    ASSERT_NE(found, std::string::npos) << out;
    at = found;
  }
  EXPECT_EQ(out.find("prog"), std::string::npos);  // the command is not dumped
  // Named by its source file, as every other entry is.
  EXPECT_NE(out.find("] Command Line Args: [qxCmdLineArgs:"), std::string::npos) << out;
}

TEST_F(qxCmdLineArgsOutput, DumpOfAnEmptyReaderAndBelowTheLevel) {
  // A reader with nothing read still writes both headings, and nothing else, so exactly two lines
  // appear.
  Reader reader;
  reader.Dump(qxLogLevelEnum(QX_LOG_LEVEL_INF));
  const std::string out = Output();
  EXPECT_NE(out.find("Command Line Args:"), std::string::npos);
  EXPECT_NE(out.find("Environment Variables:"), std::string::npos);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;

  ::testing::internal::CaptureStdout();
  Vector argv({"prog", "-x"});
  reader.Initialise(argv.Get(), nullptr);
  // At DBG level nothing is written, even though an option is now defined.
  reader.Dump(qxLogLevelEnum(QX_LOG_LEVEL_DBG));
  EXPECT_EQ(Output(), "");
}

// The process instance: one object; Initialise reads the vectors main gets.
TEST(qxCmdLineArgsInstance, InitialiseInAChildProcess) {
  // In the threadsafe style the child re-executes the test program, so the process instance it
  // uses has not been touched by any other test.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child exits with 0 only if every check holds. PATH reads empty because the supplied
  // environment vector, not the live environment, becomes the snapshot. The statics keep both
  // vectors alive while the instance points into them.
  EXPECT_EXIT(
      {
        static Vector argv({"pelmora", "-import", "-account", "-file", "limits.csv"});
        static Vector envp({"KVX_USERNAME=trader", "KVX_PASSWORD=pw"});
        qxCmdLineArgs& instance = qxCmdLineArgs::GetInstance();
        instance.Initialise(argv.Get(), envp.Get());
        const bool ok = &instance == &qxCmdLineArgs::GetInstance() && instance.GetCommand() == "pelmora" &&
                        instance.IsArgDefined("import") && instance.IsArgDefined("account") &&
                        instance.GetArgValue("file") == "limits.csv" &&
                        instance.GetEnvValue(KVX_USERNAME) == "trader" && instance.GetEnvValue(KVX_PASSWORD) == "pw" &&
                        instance.GetEnvValue("PATH").empty();
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
