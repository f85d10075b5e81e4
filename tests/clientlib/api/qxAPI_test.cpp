/*
 * Checks the client API and the key-value store under it against the temporary database that the
 * qxKvxTestDatabase fixture provides through _directory, _path and _password. The tests cover
 * which files Create refuses and with which error, and how the store guards names, orders products
 * and fills outputs that alias its inputs. They also cover how passwords are judged, hashed and
 * compared, and how log-in weighs password, user state and the log-in right. CreateAPI picks its
 * database from KVX_DB_CONNECTION, as the first test shows by setting it per case; store-only
 * tests open the store by path.
 */
#include "qxAPI.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "qxKvxPassword.h"
#include "qxKvxStore.h"
#include "qxKvxTestDatabase.h"
#include "qxSecurityInterface.h"

namespace {

// Every API test creates the singleton the same way, as an unlogged transient application with
// each optional argument null or false, so only the database behind it varies.
qxErrorEnum CreateAPI() {
  return qxAPI::GetInstance().Create("test", qxApplicationTypeEnum(QX_APPLICATION_TYPE_UNLOGGED_APP_TRANSIENT),
                                     nullptr, false, nullptr, false, nullptr);
}

using qxAPITest = qxKvxTestDatabase;

// Each unusable database makes Create fail with its own code and text and leaves the API
// uncreated; the store's own Open then tells apart the files that Create reports alike.
TEST_F(qxAPITest, CreateRefusesWhatIsNoUsableDatabase) {
  const std::string textFile = _directory + "/notes.txt";
  // Plain text and no SQLite file at all, which Create reports as a general database error and
  // Open as NOT_A_DATABASE.
  std::ofstream(textFile) << "this is not a database, just some text that is long enough to read\n";
  const std::string otherVersion = _directory + "/v2.db";
  {
    std::string error;
    // A store made the regular way, then given schema version 2 by the sqlite3 command-line tool,
    // which must be on the PATH; only the version differs from a usable database.
    ASSERT_TRUE(qxKvxStore::CreateEmpty(otherVersion, error)) << error;
    ASSERT_EQ(std::system(("sqlite3 " + otherVersion + " 'UPDATE schema_version SET version = 2'").c_str()), 0);
  }
  // A zero-byte file: the stream inside the braces creates it and closes it at once.
  const std::string emptyFile = _directory + "/empty.db";
  { std::ofstream create(emptyFile); }
  const std::string otherSchema = _directory + "/other.db";
  // A real SQLite database whose one table is not the store's schema.
  ASSERT_EQ(std::system(("sqlite3 " + otherSchema + " 'CREATE TABLE accounts (id INTEGER)'").c_str()), 0);
  struct Case {
    const char* what;
    std::string path;
    uint32_t error;
    const char* description;
  };
  // The empty file, the foreign schema and the other version all give the same version-check error
  // from Create, while an empty path and a name starting with file: are both invalid parameters.
  const Case cases[] = {
      {"unset", "", QX_ERR_INVALID_PARAMETER, "invalid parameter"},
      {"URI name", "file:" + _path, QX_ERR_INVALID_PARAMETER, "invalid parameter"},
      {"missing", _directory + "/missing.db", QX_ERR_FAILED_TO_OPEN_FILE, "failed to open file"},
      {"no database", textFile, QX_ERR_DB_GENERAL_ERROR, "general database error"},
      {"other schema version", otherVersion, QX_ERR_VER_NUM_CHECK_INVALID_VER_NUM,
       "Application Version Number Check Failed - Version not compatible"},
      {"empty file", emptyFile, QX_ERR_VER_NUM_CHECK_INVALID_VER_NUM,
       "Application Version Number Check Failed - Version not compatible"},
      {"other schema", otherSchema, QX_ERR_VER_NUM_CHECK_INVALID_VER_NUM,
       "Application Version Number Check Failed - Version not compatible"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::setenv("KVX_DB_CONNECTION", c.path.c_str(), 1);
    // Create reads the path just set; because each failure leaves the API uncreated, the next case
    // can call Create again without a Destroy in between.
    const qxErrorEnum error = CreateAPI();
    EXPECT_EQ(error.GetValue(), c.error);
    EXPECT_EQ(error.GetLongDescription(), c.description);
    EXPECT_FALSE(qxAPI::GetInstance().IsCreated());
  }
  struct stat info;
  // stat failing shows that the failed attempt to open the missing file did not create it.
  EXPECT_NE(::stat((_directory + "/missing.db").c_str(), &info), 0);  // never created
  // The empty file must still exist with zero bytes, so the version check wrote no schema into it.
  ASSERT_EQ(::stat(emptyFile.c_str(), &info), 0);
  EXPECT_EQ(info.st_size, 0);  // left as it was

  // Open separates what Create lumps together: empty file, foreign schema, wrong version and
  // non-database each get their own result.
  qxKvxStore store;
  EXPECT_EQ(store.Open(emptyFile), qxKvxStore::OpenResult::EMPTY_FILE);
  EXPECT_EQ(store.Open(otherSchema), qxKvxStore::OpenResult::FOREIGN_SCHEMA);
  EXPECT_EQ(store.Open(otherVersion), qxKvxStore::OpenResult::WRONG_VERSION);
  EXPECT_EQ(store.Open(textFile), qxKvxStore::OpenResult::NOT_A_DATABASE);
}

// A name with a control character could start a new line wherever it is
// written as text; the store refuses it and keeps nothing.
TEST_F(qxAPITest, StoreRefusesNamesWithControlCharacters) {
  qxKvxStore store;
  ASSERT_EQ(store.Open(_path), qxKvxStore::OpenResult::OK);
  // Tab is refused here, although the echo helper keeps it, and DEL counts too. The NUL name takes
  // an explicit length of five so the byte after the NUL stays in it.
  const std::string names[] = {"evil\n106,trader1,*.*,1,SIMPLE", "a\rb", "tab\tbed", std::string("nul\0x", 5),
                               "\x1b[2J", "del\x7f"};
  // Each name gets a fresh ID, counted up from 200, so the lookups below see only what this name's
  // refused adds might have left.
  uint32_t id = 200;
  for (const std::string& name : names) {
    // PrintToString escapes the control bytes, so the trace line stays readable.
    SCOPED_TRACE(::testing::PrintToString(name));
    EXPECT_TRUE(qxKvxStore::HoldsControlCharacter(name));
    // The account node, the user node and the product are each refused, and the account refusal
    // leaves an error text naming control characters.
    EXPECT_FALSE(store.AddAccountNode(qxKvxNodeRecord{id, 1, name, QX_ACCOUNT_NODE_TYPE_ACCOUNT_NODE,
                                                      QX_ACCOUNT_NODE_STATE_ACTIVE}));
    EXPECT_NE(store.GetLastError().find("control characters"), std::string::npos);
    EXPECT_FALSE(store.AddUserNode(
        qxKvxNodeRecord{id, 100, name, QX_USER_NODE_TYPE_USER_NODE, QX_USER_NODE_STATE_ACTIVE}, false));
    EXPECT_FALSE(store.AddProduct(qxKvxProductRecord{"F." + name, QX_PRODUCT_TYPE_FUTURE, name, ""}));
    // found starts true so the lookups must clear it; each lookup itself succeeds and reports the
    // ID as absent.
    bool found = true;
    qxKvxNodeRecord node;
    ASSERT_TRUE(store.FindAccountNode(id, node, found));
    EXPECT_FALSE(found);
    ASSERT_TRUE(store.FindUserNode(id, node, found));
    EXPECT_FALSE(found);
    ++id;
  }
  // Blanks and bytes beyond ASCII are no control characters.
  for (const std::string name : {"EQ DESK A", "B\xc3\xb6rse"}) {
    EXPECT_FALSE(qxKvxStore::HoldsControlCharacter(name));
    EXPECT_TRUE(store.AddAccountNode(
        qxKvxNodeRecord{id++, 1, name, QX_ACCOUNT_NODE_TYPE_ACCOUNT_NODE, QX_ACCOUNT_NODE_STATE_ACTIVE}))
        << store.GetLastError();
  }
}

// Products come back in product ID order whatever order they were stored in,
// by name or for the whole type.
TEST_F(qxAPITest, StoreGivesProductsInProductIDOrder) {
  qxKvxStore store;
  ASSERT_EQ(store.Open(_path), qxKvxStore::OpenResult::OK);
  // Stored out of order, with a bare year, a longer ID sharing a prefix and one product of another
  // name.
  for (const char* id : {"F.ZZ.202609", "F.ZZ.202603", "F.ZZ.2026", "F.ZY.202606", "F.ZZ.202606.X"}) {
    const std::string text = id;
    // The name is the text between the first and second dot: for F.ZZ.202609 start is 2 and the
    // next dot is at 4, giving ZZ, while F.ZY.202606 gives ZY.
    const size_t start = text.find('.') + 1;
    const std::string name = text.substr(start, text.find('.', start) - start);
    ASSERT_TRUE(store.AddProduct(qxKvxProductRecord{text, QX_PRODUCT_TYPE_FUTURE, name, "d " + text}))
        << store.GetLastError();
  }
  std::vector<qxKvxProductRecord> products;
  // Asking by the name ZZ must leave out F.ZY.202606.
  ASSERT_TRUE(store.GetProducts(QX_PRODUCT_TYPE_FUTURE, "ZZ", products));
  std::vector<std::string> ids;
  for (const qxKvxProductRecord& product : products) {
    ids.push_back(product.productID);
    EXPECT_EQ(product.productType, static_cast<uint32_t>(QX_PRODUCT_TYPE_FUTURE));
    EXPECT_EQ(product.name, "ZZ");
    EXPECT_EQ(product.description, "d " + product.productID);
  }
  // This is plain byte order: F.ZZ.2026 comes before F.ZZ.202603 as its prefix, and F.ZZ.202606.X
  // comes before F.ZZ.202609 because 6 sorts before 9.
  EXPECT_EQ(ids, (std::vector<std::string>{"F.ZZ.2026", "F.ZZ.202603", "F.ZZ.202606.X", "F.ZZ.202609"}));
  // An empty name returns every future of the type; strict increase between neighbours checks the
  // order and also rules out duplicates.
  ASSERT_TRUE(store.GetProducts(QX_PRODUCT_TYPE_FUTURE, "", products));
  ASSERT_FALSE(products.empty());
  for (size_t i = 1; i < products.size(); ++i) EXPECT_LT(products[i - 1].productID, products[i].productID);
  bool sawOther = false;
  for (const qxKvxProductRecord& product : products) {
    EXPECT_EQ(product.productType, static_cast<uint32_t>(QX_PRODUCT_TYPE_FUTURE));
    // sawOther turns true only when the ZY product is present and carries its own name.
    if (product.productID == "F.ZY.202606") sawOther = product.name == "ZY";
  }
  EXPECT_TRUE(sawOther);
}

// A look-up by a name that the record being filled holds gives what a copy
// of the name gives, a name longer than a string keeps inside itself too.
TEST_F(qxAPITest, StoreLooksUpANameTheOutputHolds) {
  qxKvxStore store;
  ASSERT_EQ(store.Open(_path), qxKvxStore::OpenResult::OK);
  // Forty characters, for the long case beside the short names FGBL and riskmgr taken from the
  // fixture's data.
  const std::string longName(40, 'L');
  for (const char* expiry : {"202606", "202609"}) {
    ASSERT_TRUE(store.AddProduct(
        qxKvxProductRecord{"F." + longName + "." + expiry, QX_PRODUCT_TYPE_FUTURE, longName, expiry}))
        << store.GetLastError();
  }
  ASSERT_TRUE(
      store.AddUserNode(qxKvxNodeRecord{300, 100, longName, QX_USER_NODE_TYPE_USER_NODE, QX_USER_NODE_STATE_ACTIVE},
                        false))
      << store.GetLastError();
  // Joins every field of each record, so one string comparison covers them all.
  const auto productsText = [](const std::vector<qxKvxProductRecord>& products) {
    std::string text;
    for (const qxKvxProductRecord& product : products)
      text += product.productID + "|" + std::to_string(product.productType) + "|" + product.name + "|" +
              product.description + "\n";
    return text;
  };
  // Includes the password hash, so a changed hash would also show.
  const auto userText = [](const qxKvxUserRecord& user) {
    return std::to_string(user.id) + "|" + user.name + "|" + std::to_string(user.state) + "|" +
           std::to_string(user.superUser) + "|" + user.passwordHash;
  };
  struct Case {
    const char* what;
    std::string product;
    std::string user;
  };
  const Case cases[] = {
      {"short names", "FGBL", "riskmgr"},
      {"long names", longName, longName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<qxKvxProductRecord> products;
    ASSERT_TRUE(store.GetProducts(QX_PRODUCT_TYPE_FUTURE, c.product, products));
    ASSERT_GE(products.size(), 2u);
    std::vector<qxKvxProductRecord> fromCopy;
    // The baseline: the name is copied into its own string before the call, so nothing the call
    // writes can reach it.
    ASSERT_TRUE(store.GetProducts(products.back().productType, std::string(products.back().name), fromCopy));
    // Here the name passed in is a reference into products, the vector this same call fills; the
    // result must still match the copy's.
    EXPECT_TRUE(store.GetProducts(products.back().productType, products.back().name, products));
    EXPECT_EQ(productsText(products), productsText(fromCopy));

    qxKvxUserRecord user;
    ASSERT_TRUE(store.FindUser(c.user, user));
    qxKvxUserRecord userFromCopy;
    ASSERT_TRUE(store.FindUser(std::string(user.name), userFromCopy));
    // The same check for users: user.name is read from the record that the call overwrites.
    EXPECT_TRUE(store.FindUser(user.name, user));
    EXPECT_EQ(userText(user), userText(userFromCopy));
  }
}

// Checks both the verdict and the reason text for new passwords: empty, too short, all blanks, and
// length counted in characters rather than bytes.
TEST(qxKvxPasswordTest, NewPasswordsNeedEightCharactersNotAllBlanks) {
  struct Case {
    std::string password;
    bool accepted;
    const char* reason;
  };
  // The byte escapes are split from the digits after them, because \xbc1 would be read as a single
  // hex escape. The twelve-byte prefix plus 12 makes eight characters and is accepted. Tabs count
  // as blanks along with spaces, and letters between the blanks make a password pass.
  const Case cases[] = {
      {"", false, "an empty password is not allowed"},
      {"x", false, "a password needs at least 8 characters"},
      {"1234567", false, "a password needs at least 8 characters"},
      // Seven characters in thirteen bytes.
      {"\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4\xc3\xb6\xc3\xbc" "1", false, "a password needs at least 8 characters"},
      {"        ", false, "a password made only of blanks is not allowed"},
      {" \t \t \t \t ", false, "a password made only of blanks is not allowed"},
      {"12345678", true, ""},
      {"a b c d ", true, ""},
      {"\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4\xc3\xb6\xc3\xbc" "12", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.password));
    // reason starts as stale text, so an accepted password must empty it rather than leave it
    // untouched.
    std::string reason = "stale";
    EXPECT_EQ(qxKvxPassword::IsAcceptableNewPassword(c.password, reason), c.accepted);
    EXPECT_EQ(reason, c.reason);
    // The reason written over the password it was given.
    std::string both = c.password;
    // The verdict and final text must equal those of the separate-argument call, so the reason may
    // be written only after the password has been judged.
    EXPECT_EQ(qxKvxPassword::IsAcceptableNewPassword(both, both), c.accepted);
    EXPECT_EQ(both, c.reason);
  }
}

// A second Create reports already initialised; after Destroy the API is uncreated and Login
// answers not initialised even for a valid user.
TEST_F(qxAPITest, CreateTwiceAndDestroy) {
  ASSERT_TRUE(CreateAPI().IsOK());
  EXPECT_EQ(CreateAPI().GetValue(), static_cast<uint32_t>(QX_ERR_ALREADY_INITIALISED));
  EXPECT_TRUE(qxAPI::GetInstance().Destroy().IsOK());
  EXPECT_FALSE(qxAPI::GetInstance().IsCreated());
  EXPECT_EQ(qxAPI::GetInstance().Login("admin", _password).GetValue(), static_cast<uint32_t>(QX_ERR_NOT_INITIALISED));
}

// The block adds two users through the store directly and lets the store go out of scope before
// the API is created. nologin gets a password hash but no log-in right, and nopassword gets the
// right but no hash.
TEST_F(qxAPITest, LoginChecksPasswordStateAndRight) {
  {
    // A user with a password but without the log-in right.
    qxKvxStore store;
    ASSERT_EQ(store.Open(_path), qxKvxStore::OpenResult::OK);
    ASSERT_TRUE(store.AddUserNode(qxKvxNodeRecord{107, 100, "nologin", QX_USER_NODE_TYPE_USER_NODE,
                                                  QX_USER_NODE_STATE_ACTIVE},
                                  false));
    std::string hash;
    ASSERT_TRUE(qxKvxPassword::Hash(_password, hash));
    ASSERT_TRUE(store.SetPasswordHash("nologin", hash));
    ASSERT_TRUE(store.AddUserNode(qxKvxNodeRecord{108, 100, "nopassword", QX_USER_NODE_TYPE_USER_NODE,
                                                  QX_USER_NODE_STATE_ACTIVE},
                                  false));
    ASSERT_TRUE(store.GrantRight(108, QX_FUNCTION_LOGIN));
  }
  ASSERT_TRUE(CreateAPI().IsOK());
  struct Case {
    const char* user;
    std::string password;
    uint32_t error;
  };
  // Wrong, extended, truncated and empty passwords, an unknown name, a name in other case and a
  // group name all fail authentication alike. A disabled user and a missing right each get their
  // own code. The truncated case fails only because _password is longer than 15 characters.
  const Case cases[] = {
      {"viewer", _password, 0},
      {"viewer", _password + "x", QX_ERR_SECURITY_AUTHENTICATION_ERROR},
      {"viewer", _password.substr(0, 15), QX_ERR_SECURITY_AUTHENTICATION_ERROR},
      {"nobody", _password, QX_ERR_SECURITY_AUTHENTICATION_ERROR},
      {"viewer", "", QX_ERR_SECURITY_AUTHENTICATION_ERROR},
      {"nopassword", "", QX_ERR_SECURITY_AUTHENTICATION_ERROR},
      {"nopassword", "anything", QX_ERR_SECURITY_AUTHENTICATION_ERROR},
      {"VIEWER", _password, QX_ERR_SECURITY_AUTHENTICATION_ERROR},
      {"TRADING", _password, QX_ERR_SECURITY_AUTHENTICATION_ERROR},  // a group is no user
      {"disabled", _password, QX_ERR_SECURITY_INVALID_USER_NODE_STATE},
      {"nologin", _password, QX_ERR_SECURITY_FUNCTION_NOT_PERMISSIONED},
      {"admin", _password, 0},
  };
  for (const Case& c : cases) {
    // The trace names the password's length, not its text.
    SCOPED_TRACE(std::string(c.user) + " / password of " + std::to_string(c.password.size()) + " characters");
    EXPECT_EQ(qxAPI::GetInstance().Login(c.user, c.password).GetValue(), c.error);
    // IsLoggedIn follows each result, so a failed log-in leaves no session behind.
    EXPECT_EQ(qxAPI::GetInstance().IsLoggedIn(), c.error == 0);
    // Successful cases log out, so each case starts without a session.
    if (c.error == 0) {
      EXPECT_TRUE(qxAPI::GetInstance().Logout().IsOK());
    }
  }
}

TEST(qxKvxPasswordTest, HashAndVerify) {
  const std::string password = qxKvxTestDatabase::RandomPassword();
  std::string hash;
  ASSERT_TRUE(qxKvxPassword::Hash(password, hash));
  // The hash starts with $y$, does not contain the password, differs between calls, and verifies
  // the password but not the password with a blank added.
  EXPECT_EQ(hash.rfind("$y$", 0), 0u);
  EXPECT_EQ(hash.find(password), std::string::npos);
  std::string again;
  ASSERT_TRUE(qxKvxPassword::Hash(password, again));
  EXPECT_NE(hash, again);  // a fresh salt each time
  EXPECT_TRUE(qxKvxPassword::Verify(password, hash));
  EXPECT_FALSE(qxKvxPassword::Verify(password + " ", hash));
  EXPECT_FALSE(qxKvxPassword::Verify("", hash));
  // An empty or malformed stored hash verifies nothing.
  EXPECT_FALSE(qxKvxPassword::Verify(password, ""));
  EXPECT_FALSE(qxKvxPassword::Verify(password, "*0"));
  // hash held a valid hash before this call, so the empty check shows that a failed Hash clears
  // its output.
  EXPECT_FALSE(qxKvxPassword::Hash("", hash));
  EXPECT_TRUE(hash.empty());
  // The hash written over the password it was made from.
  std::string inPlace = password;
  ASSERT_TRUE(qxKvxPassword::Hash(inPlace, inPlace));
  EXPECT_TRUE(qxKvxPassword::Verify(password, inPlace));
  // Cleared in place, the empty input fails to hash and stays empty.
  inPlace.clear();
  EXPECT_FALSE(qxKvxPassword::Hash(inPlace, inPlace));
  EXPECT_TRUE(inPlace.empty());
}

// Lengths that differ in either direction compare unequal, and the NUL case shows the whole size
// is compared, not just the text up to the first NUL.
TEST(qxKvxPasswordTest, ConstantTimeEquals) {
  struct Case {
    std::string a, b;
    bool equal;
  };
  const Case cases[] = {
      {"", "", true},          {"abc", "abc", true},  {"abc", "abd", false}, {"abc", "ab", false},
      {"ab", "abc", false},    {"", "a", false},      {std::string("a\0b", 3), std::string("a\0c", 3), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_EQ(qxKvxPassword::ConstantTimeEquals(c.a, c.b), c.equal);
  }
}

TEST(qxKvxStoreTest, CreateEmptyIsPrivateAndNeverOverwrites) {
  char pattern[] = "/tmp/kvxstoreXXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string directory = pattern;
  const std::string path = directory + "/new.db";
  // With umask 0 any mode the call asks for would pass through, so the 0600 checked below must
  // come from CreateEmpty itself; the old mask is restored right after the call.
  const mode_t previous = ::umask(0);
  std::string error;
  const bool created = qxKvxStore::CreateEmpty(path, error);
  ::umask(previous);
  ASSERT_TRUE(created) << error;
  struct stat info;
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const off_t size = info.st_size;
  // A second call on the same path fails, sets an error text and leaves the file's size unchanged.
  EXPECT_FALSE(qxKvxStore::CreateEmpty(path, error));
  EXPECT_FALSE(error.empty());
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_size, size);
  // The error text written over the path it was given.
  std::string both = path;
  EXPECT_FALSE(qxKvxStore::CreateEmpty(both, both));
  // The aliased call yields the same text as the earlier call with separate arguments.
  EXPECT_EQ(both, error);
  const std::string other = directory + "/other.db";
  both = other;
  EXPECT_TRUE(qxKvxStore::CreateEmpty(both, both)) << both;
  // On success the aliased argument is emptied, so success clears the error text.
  EXPECT_EQ(both, "");
  EXPECT_TRUE(std::filesystem::exists(other));
  qxKvxStore store;
  // Despite the refused second attempt, the first file still opens as a store.
  EXPECT_EQ(store.Open(path), qxKvxStore::OpenResult::OK);
  store.Close();
  std::filesystem::remove_all(directory);
}

TEST_F(qxAPITest, LightSubscriptionSubjects) {
  std::string subject = "unchanged";
  // Price updates map to KVX.P. and theoretical prices to KVX.THEO., each followed by the product
  // text. An empty product, or a function such as log-in, is an invalid parameter and leaves the
  // subject untouched.
  EXPECT_TRUE(qxInterface::GetLightSubscriptionSubject(subject, qxFunctionEnum(QX_FUNCTION_PRICE_UPDATE), "X").IsOK());
  EXPECT_EQ(subject, "KVX.P.X");
  EXPECT_TRUE(
      qxInterface::GetLightSubscriptionSubject(subject, qxFunctionEnum(QX_FUNCTION_THEO_PRICE_UPDATE), "F.FGBL").IsOK());
  EXPECT_EQ(subject, "KVX.THEO.F.FGBL");
  subject = "unchanged";
  EXPECT_EQ(qxInterface::GetLightSubscriptionSubject(subject, qxFunctionEnum(QX_FUNCTION_PRICE_UPDATE), "").GetValue(),
            static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
  EXPECT_EQ(qxInterface::GetLightSubscriptionSubject(subject, qxFunctionEnum(QX_FUNCTION_LOGIN), "X").GetValue(),
            static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
  EXPECT_EQ(subject, "unchanged");
}

}  // namespace
