// The process environment layer: reads and changes, names no variable can
// have, and a refused change through the replaceable calls.
#include "qxProcessEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

const char* const kName = "KVX_TEST_PROCESS_ENVIRONMENT";

class qxProcessEnvironmentTest : public ::testing::Test {
 protected:
  void TearDown() override {
    qxProcessEnvironment::SetCalls(nullptr);
    ::unsetenv(kName);
  }
};

TEST_F(qxProcessEnvironmentTest, SetThenGet) {
  std::string value = "stale";
  EXPECT_FALSE(qxProcessEnvironment::Get(kName, value));
  EXPECT_EQ(value, "");
  ASSERT_EQ(qxProcessEnvironment::Set(kName, "a=b c"), 0);
  EXPECT_TRUE(qxProcessEnvironment::Get(kName, value));
  EXPECT_EQ(value, "a=b c");
  ASSERT_EQ(qxProcessEnvironment::Set(kName, ""), 0);
  EXPECT_TRUE(qxProcessEnvironment::Get(kName, value));
  EXPECT_EQ(value, "");
}

TEST_F(qxProcessEnvironmentTest, NamesNoVariableCanHave) {
  ASSERT_EQ(qxProcessEnvironment::Set(kName, "1"), 0);
  struct Case {
    std::string name;
    std::string value;
  };
  const Case cases[] = {
      {"", "1"},
      {"A=B", "1"},
      {std::string(kName) + std::string(1, '\0') + "X", "1"},
      {kName, std::string("1") + std::string(1, '\0') + "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(qxProcessEnvironment::Set(c.name, c.value), EINVAL);
  }
  std::string value;
  EXPECT_TRUE(qxProcessEnvironment::Get(kName, value));
  EXPECT_EQ(value, "1");  // the cut-short name and value changed nothing
  // A name holding '=' must not match a variable whose value begins with the rest.
  ASSERT_EQ(qxProcessEnvironment::Set(kName, "X=Y"), 0);
  EXPECT_FALSE(qxProcessEnvironment::Get(std::string(kName) + "=X", value));
  EXPECT_FALSE(qxProcessEnvironment::Get("", value));
}

// The value read into the name itself: the answer is that for an equal copy
// of the name.
TEST_F(qxProcessEnvironmentTest, ValueThatIsTheNameActsAsOnACopy) {
  ASSERT_EQ(qxProcessEnvironment::Set(kName, "a=b c"), 0);
  const std::string names[] = {kName, "KVX_TEST_PROCESS_ENVIRONMENT_UNSET", "A=B", ""};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::string own = name;
    const bool ownFound = qxProcessEnvironment::Get(own, own);
    std::string copied = "stale";
    const bool found = qxProcessEnvironment::Get(name, copied);
    EXPECT_EQ(ownFound, found);
    EXPECT_EQ(own, copied);
  }
}

TEST_F(qxProcessEnvironmentTest, RefusedChangeReportsTheSystemError) {
  static const qxProcessEnvironment::Calls failing = {&::getenv, [](const char*, const char*, int) -> int {
                                                        errno = ENOMEM;
                                                        return -1;
                                                      }};
  qxProcessEnvironment::SetCalls(&failing);
  EXPECT_EQ(qxProcessEnvironment::Set(kName, "1"), ENOMEM);
  qxProcessEnvironment::SetCalls(nullptr);
  std::string value;
  EXPECT_FALSE(qxProcessEnvironment::Get(kName, value));
}

}  // namespace
