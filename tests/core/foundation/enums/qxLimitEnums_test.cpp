/*
 * Checks the limit-related enumeration wrappers through their public calls: the escalation rule of
 * the account state (IsWorse and SetIfWorse), the error each state maps to, ordering by raw
 * number, the log strings of the node states and parsing of the limit type from its names. Each
 * case builds a wrapper from a raw qxEnumValue and compares it with fixed expectations, with
 * UNDEFINED_VALUE and NO_CHANGE_VALUE included wherever their edge behaviour matters.
 */
#include "qxLimitEnums.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using State = qxLimitAccountStateEnum;

constexpr qxEnumValue kAwaiting = QX_LIMIT_ACCOUNT_STATE_ACCOUNT_STATE_AWAITING_DATA;
constexpr qxEnumValue kActive = QX_LIMIT_ACCOUNT_STATE_ACCOUNT_STATE_ACTIVE;
constexpr qxEnumValue kWarning = QX_LIMIT_ACCOUNT_STATE_ACCOUNT_STATE_WARNING_SENT;
constexpr qxEnumValue kSevere = QX_LIMIT_ACCOUNT_STATE_ACCOUNT_STATE_SEVERE_WARNING_SENT;
constexpr qxEnumValue kRestricted = QX_LIMIT_ACCOUNT_STATE_ACCOUNT_STATE_RESTRICTED;
constexpr qxEnumValue kDisabled = QX_LIMIT_ACCOUNT_STATE_ACCOUNT_STATE_DISABLED;

TEST(qxLimitAccountStateEnum, IsWorseOverEveryPair) {
  // The six states plus the two special values give 64 ordered pairs, so every transition,
  // including from a state to itself, is checked.
  const std::vector<qxEnumValue> all = {UNDEFINED_VALUE, NO_CHANGE_VALUE, kAwaiting, kActive,
                                        kWarning,        kSevere,         kRestricted, kDisabled};
  for (qxEnumValue from : all) {
    for (qxEnumValue to : all) {
      SCOPED_TRACE(testing::Message() << from << " -> " << to);
      // Only escalation along ACTIVE .. DISABLED counts.
      const bool expected = from >= kActive && from < kDisabled && to > from && to <= kDisabled;
      // Traced through the formula: WARNING to RESTRICTED is expected true, RESTRICTED to WARNING
      // false, DISABLED to anything false because nothing lies above it, and AWAITING_DATA to
      // anything false because it lies below ACTIVE.
      EXPECT_EQ(State(from).IsWorse(State(to)), expected);
      State state(from);
      EXPECT_EQ(state.SetIfWorse(State(to)), expected);
      // SetIfWorse must store the new value exactly when it reports true and leave the old one in
      // place otherwise.
      EXPECT_EQ(state.GetValue(), static_cast<uint32_t>(expected ? to : from));
    }
  }
}

TEST(qxLimitAccountStateEnum, EscalatesButNeverFallsBack) {
  State state(kWarning);
  EXPECT_TRUE(state.SetIfWorse(State(kRestricted)));
  EXPECT_EQ(state.GetValue(), static_cast<uint32_t>(kRestricted));
  // Once RESTRICTED, the lower escalation states SEVERE and ACTIVE are refused like AWAITING_DATA.
  EXPECT_FALSE(state.SetIfWorse(State(kSevere)));
  EXPECT_FALSE(state.SetIfWorse(State(kActive)));
  EXPECT_FALSE(state.SetIfWorse(State(kAwaiting)));
  EXPECT_EQ(state.GetValue(), static_cast<uint32_t>(kRestricted));
  EXPECT_TRUE(state.SetIfWorse(State(kDisabled)));
  EXPECT_FALSE(state.SetIfWorse(State(kDisabled)));

  State awaiting(kAwaiting);
  // AWAITING_DATA is outside the escalation range, so even DISABLED does not replace it.
  EXPECT_FALSE(awaiting.SetIfWorse(State(kDisabled)));
  EXPECT_EQ(awaiting.GetValue(), static_cast<uint32_t>(kAwaiting));
}

TEST(qxLimitAccountStateEnum, EquivalentErrors) {
  struct Case {
    qxEnumValue state;
    uint32_t error;
  } cases[] = {{kAwaiting, 1008006}, {kActive, 0},      {kWarning, 0},   {kSevere, 0},
               {kRestricted, 1008007}, {kDisabled, 1008008}, {UNDEFINED_VALUE, 0}, {NO_CHANGE_VALUE, 0}};
  // Only AWAITING_DATA, RESTRICTED and DISABLED map to a non-zero error; the warning states and
  // both special values map to the OK error, and IsOK must agree with a zero value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    const qxErrorEnum error = State(c.state).GetEquivalentError();
    EXPECT_EQ(error.GetValue(), c.error);
    EXPECT_EQ(error.IsOK(), c.error == 0);
  }
  EXPECT_EQ(State(kDisabled).GetEquivalentError().GetLongDescription(), "Account disabled");
}

TEST(qxLimitAccountStateEnum, OrdersByNumberNotSeverity) {
  EXPECT_TRUE(State(kAwaiting) < State(kActive));
  EXPECT_FALSE(State(kActive) < State(kAwaiting));
  // operator< compares raw numbers only, so two bare category values order by number whatever they
  // name.
  EXPECT_TRUE(qxLimitCategoryEnum(static_cast<qxEnumValue>(2101)) < qxLimitCategoryEnum(static_cast<qxEnumValue>(2105)));
}

TEST(qxNodeStateEnums, LogStrings) {
  struct Case {
    std::string text;
    const char* expected;
  } cases[] = {
      {qxAccountNodeStateEnum(QX_ACCOUNT_NODE_STATE_ACTIVE).GetAsLogString(), "ACTIVE"},
      {qxAccountNodeStateEnum(QX_ACCOUNT_NODE_STATE_DELETED).GetAsLogString(), "DELETED"},
      {qxAccountNodeStateEnum().GetAsLogString(), "UNDEFINED"},
      {qxAccountNodeStateEnum(NO_CHANGE_VALUE).GetAsLogString(), "NO_CHANGE"},
      {qxUserNodeStateEnum(QX_USER_NODE_STATE_ACTIVE).GetAsLogString(), "ACTIVE"},
      {qxUserNodeStateEnum(QX_USER_NODE_STATE_DISABLED).GetAsLogString(), "DISABLED"},
      {qxUserNodeStateEnum(QX_USER_NODE_STATE_DELETED).GetAsLogString(), "DELETED"},
      {qxUserNodeStateEnum(NO_CHANGE_VALUE).GetAsLogString(), "NO_CHANGE"},
      {qxUserNodeStateEnum().GetAsLogString(), "UNDEFINED"},
  };
  // A default-constructed wrapper must read UNDEFINED and NO_CHANGE_VALUE must read NO_CHANGE for
  // both node-state types.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.text, c.expected);
  }
}

TEST(qxLimitTypeEnum, ParsesNamesNotDescriptions) {
  qxLimitTypeEnum type(static_cast<qxEnumValue>(2201));
  // SetFromString accepts the short name and rejects the long description, and a rejected string
  // leaves the value as it was.
  EXPECT_FALSE(type.SetFromString("Group limit"));
  EXPECT_EQ(type.GetValue(), 2201u);
  EXPECT_TRUE(type.SetFromString("GROUP"));
  EXPECT_EQ(type.GetValue(), 2203u);
  EXPECT_EQ(type.GetLongDescription(), "Group limit");
}

}  // namespace
