// A demo database in a fresh temporary directory, with random passwords set
// for the demo users, and KVX_DB_CONNECTION pointing at it for the test's
// lifetime (restored afterwards). The API is destroyed when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "qxAPI.h"
#include "qxKvxDemoData.h"
#include "qxKvxPassword.h"
#include "qxKvxStore.h"

class qxKvxTestDatabase : public ::testing::Test {
 public:
  static std::string RandomPassword() {
    std::random_device device;
    std::string text;
    for (int i = 0; i < 16; ++i) text += static_cast<char>('a' + device() % 26);
    return text;
  }

 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kvxtestXXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    _directory = pattern;
    _path = _directory + "/kvx.db";
    std::string error;
    ASSERT_TRUE(qxKvxStore::CreateEmpty(_path, error)) << error;
    qxKvxStore store;
    ASSERT_EQ(store.Open(_path), qxKvxStore::OpenResult::OK);
    ASSERT_TRUE(qxKvxDemoData::Load(store, error)) << error;
    _password = RandomPassword();
    std::string hash;
    ASSERT_TRUE(qxKvxPassword::Hash(_password, hash));
    for (const char* user : {"admin", "riskmgr", "viewer", "norights", "disabled", "trader1"})
      ASSERT_TRUE(store.SetPasswordHash(user, hash));
    const char* previous = std::getenv("KVX_DB_CONNECTION");
    _hadPrevious = previous != nullptr;
    if (_hadPrevious) _previous = previous;
    ::setenv("KVX_DB_CONNECTION", _path.c_str(), 1);
  }

  void TearDown() override {
    qxAPI& api = qxAPI::GetInstance();
    if (api.IsCreated()) (void)api.Destroy();
    if (_hadPrevious) ::setenv("KVX_DB_CONNECTION", _previous.c_str(), 1);
    else ::unsetenv("KVX_DB_CONNECTION");
    std::error_code ignored;
    std::filesystem::remove_all(_directory, ignored);
  }

  // Creates the API and logs the user in with the demo password.
  void LoginAs(const std::string& user) {
    qxAPI& api = qxAPI::GetInstance();
    ASSERT_EQ(api.Create("test", qxApplicationTypeEnum(QX_APPLICATION_TYPE_UNLOGGED_APP_TRANSIENT), nullptr, false,
                         nullptr, false, nullptr)
                  .GetValue(),
              0u);
    ASSERT_EQ(api.Login(user, _password).GetValue(), 0u);
  }

  std::string _directory;
  std::string _path;
  std::string _password;

 private:
  bool _hadPrevious = false;
  std::string _previous;
};
