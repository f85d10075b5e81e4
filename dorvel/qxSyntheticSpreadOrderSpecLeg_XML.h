// qxSyntheticSpreadOrderSpecLeg_XML: the settings of one leg of a synthetic
// spread order specification (working or hedged, order type, payup, finesse,
// sensitivity ranges, overrides), its XML children, checks and log line.
#pragma once

#include <cstdint>
#include <string>

#include "qxDecimal.h"
#include "qxDorvelExport.h"
#include "qxErrorEnum.h"
#include "qxOrderTradeEnums.h"
#include "qxSyntheticOrderEnums.h"
#include "qxValueWrapper.h"

// The header takes qxXMLElement only by reference, so this declaration is enough and users of the
// leg need not include the element's header.
class qxXMLElement;

// Every setting is held directly as a member of the leg, with no pointers; the spread spec keeps
// its legs by pointer and duplicates each one through the copy constructor.
class QX_DORVEL_API qxSyntheticSpreadOrderSpecLeg_XML {
 public:
  using UnsignedWrapper = qxValueWrapper<uint32_t, -1, -2>;
  using SignedWrapper = qxValueWrapper<int32_t, 2147483647, 2147483646>;

  // The spread spec's reader builds each leg with this constructor before reading its element, so
  // the values set here are the ones kept by any setting the element does not name.
  qxSyntheticSpreadOrderSpecLeg_XML();
  // Used by the spread spec's operator= to give the copy its own legs.
  qxSyntheticSpreadOrderSpecLeg_XML(const qxSyntheticSpreadOrderSpecLeg_XML& other);
  const qxSyntheticSpreadOrderSpecLeg_XML& operator=(const qxSyntheticSpreadOrderSpecLeg_XML& other);
  ~qxSyntheticSpreadOrderSpecLeg_XML();

  // Every field equal; two NULLs are equal.
  bool IsEqual(const qxSyntheticSpreadOrderSpecLeg_XML& other) const;

  // Appends the leg's children to `element` (nothing when it is invalid);
  // always 0. An UNDEFINED payup method becomes Immediate in the leg itself.
  qxErrorEnum ConvertToXML(qxXMLElement& element, const std::string& logPrefix);
  // Reads the children of `element` by name into the leg; what no child
  // names keeps its value. Always 0.
  qxErrorEnum ConvertFromXML(qxXMLElement& element, const std::string& logPrefix);
  // Consistency of the settings; each failure is one Error entry, the log
  // prefix followed by the message.
  bool IsValid(const std::string& logPrefix) const;
  // The spread spec appends this text directly after ", Leg #: " and the leg's index, with nothing
  // in between, so whatever separates the index from the settings is part of this text.
  std::string GetAsLogString() const;

  // The spread spec's GetWorkingLegCount counts the legs for which this is true.
  bool GetWorkingLeg() const { return _workingLeg; }
  void SetWorkingLeg(bool value) { _workingLeg = value; }
  // The getters return const references into the leg: they show later changes and must not be kept
  // past the leg's lifetime.
  const qxOrderTypeEnum& GetOrderType() const { return _orderType; }
  void SetOrderType(const qxOrderTypeEnum& value) { _orderType = value; }
  const UnsignedWrapper& GetLeaningLegRiskRatio() const { return _leaningLegRiskRatio; }
  void SetLeaningLegRiskRatio(const UnsignedWrapper& value) { _leaningLegRiskRatio = value; }
  const UnsignedWrapper& GetTailSize() const { return _tailSize; }
  void SetTailSize(const UnsignedWrapper& value) { _tailSize = value; }
  const SignedWrapper& GetPayupTicks() const { return _payupTicks; }
  void SetPayupTicks(const SignedWrapper& value) { _payupTicks = value; }
  const qxSyntheticSpreadPayupMethodEnum& GetPayupMethod() const { return _payupMethod; }
  // UNDEFINED and NO_CHANGE store Immediate.
  void SetPayupMethod(const qxSyntheticSpreadPayupMethodEnum& value);
  const UnsignedWrapper& GetConditionalTriggerVolume() const { return _conditionalTriggerVolume; }
  void SetConditionalTriggerVolume(const UnsignedWrapper& value) { _conditionalTriggerVolume = value; }
  const qxDecimal& GetConditionalTriggerRatio() const { return _conditionalTriggerRatio; }
  void SetConditionalTriggerRatio(const qxDecimal& value) { _conditionalTriggerRatio = value; }
  bool GetPessimisticVWAP() const { return _pessimisticVWAP; }
  void SetPessimisticVWAP(bool value) { _pessimisticVWAP = value; }
  bool GetFinesse() const { return _finesse; }
  void SetFinesse(bool value) { _finesse = value; }
  const UnsignedWrapper& GetFinesseTriggerVolume() const { return _finesseTriggerVolume; }
  void SetFinesseTriggerVolume(const UnsignedWrapper& value) { _finesseTriggerVolume = value; }
  const qxDecimal& GetFinesseTriggerRatio() const { return _finesseTriggerRatio; }
  void SetFinesseTriggerRatio(const qxDecimal& value) { _finesseTriggerRatio = value; }
  // The spread spec's ContainsAuctionModeLegs is true as soon as any one leg returns true here.
  bool GetIsAuctionModeLeg() const { return _isAuctionModeLeg; }
  void SetIsAuctionModeLeg(bool value) { _isAuctionModeLeg = value; }
  const qxSpreadMachineHedgeAggressionMethodEnum& GetHedgeAggressionMethod() const { return _hedgeAggressionMethod; }
  void SetHedgeAggressionMethod(const qxSpreadMachineHedgeAggressionMethodEnum& value) {
    _hedgeAggressionMethod = value;
  }
  const SignedWrapper& GetScratchPayupTicks() const { return _scratchPayupTicks; }
  void SetScratchPayupTicks(const SignedWrapper& value) { _scratchPayupTicks = value; }
  // The numbered sensitivity accessors map n to _sensitivity[n - 1], so _1 reaches index 0 and _5
  // reaches index 4; each index holds one rangeTicks and ticks pair.
  const UnsignedWrapper& GetSensitivityRangeTicks_1() const { return _sensitivity[0].rangeTicks; }
  void SetSensitivityRangeTicks_1(const UnsignedWrapper& value) { _sensitivity[0].rangeTicks = value; }
  const UnsignedWrapper& GetSensitivityTicks_1() const { return _sensitivity[0].ticks; }
  void SetSensitivityTicks_1(const UnsignedWrapper& value) { _sensitivity[0].ticks = value; }
  const UnsignedWrapper& GetSensitivityRangeTicks_2() const { return _sensitivity[1].rangeTicks; }
  void SetSensitivityRangeTicks_2(const UnsignedWrapper& value) { _sensitivity[1].rangeTicks = value; }
  const UnsignedWrapper& GetSensitivityTicks_2() const { return _sensitivity[1].ticks; }
  void SetSensitivityTicks_2(const UnsignedWrapper& value) { _sensitivity[1].ticks = value; }
  const UnsignedWrapper& GetSensitivityRangeTicks_3() const { return _sensitivity[2].rangeTicks; }
  void SetSensitivityRangeTicks_3(const UnsignedWrapper& value) { _sensitivity[2].rangeTicks = value; }
  const UnsignedWrapper& GetSensitivityTicks_3() const { return _sensitivity[2].ticks; }
  void SetSensitivityTicks_3(const UnsignedWrapper& value) { _sensitivity[2].ticks = value; }
  const UnsignedWrapper& GetSensitivityRangeTicks_4() const { return _sensitivity[3].rangeTicks; }
  void SetSensitivityRangeTicks_4(const UnsignedWrapper& value) { _sensitivity[3].rangeTicks = value; }
  const UnsignedWrapper& GetSensitivityTicks_4() const { return _sensitivity[3].ticks; }
  void SetSensitivityTicks_4(const UnsignedWrapper& value) { _sensitivity[3].ticks = value; }
  const UnsignedWrapper& GetSensitivityRangeTicks_5() const { return _sensitivity[4].rangeTicks; }
  void SetSensitivityRangeTicks_5(const UnsignedWrapper& value) { _sensitivity[4].rangeTicks = value; }
  const UnsignedWrapper& GetSensitivityTicks_5() const { return _sensitivity[4].ticks; }
  void SetSensitivityTicks_5(const UnsignedWrapper& value) { _sensitivity[4].ticks = value; }
  bool GetInheritsTimeRestrictionFromSpreadOrder() const { return _inheritsTimeRestrictionFromSpreadOrder; }
  void SetInheritsTimeRestrictionFromSpreadOrder(bool value) { _inheritsTimeRestrictionFromSpreadOrder = value; }
  const UnsignedWrapper& GetAccountIDOverride() const { return _accountIDOverride; }
  void SetAccountIDOverride(const UnsignedWrapper& value) { _accountIDOverride = value; }
  const qxExecutionRestrictionEnum& GetExecutionRestriction() const { return _executionRestriction; }
  void SetExecutionRestriction(const qxExecutionRestrictionEnum& value) { _executionRestriction = value; }

 private:
  // Sets the size of _sensitivity; the five numbered accessor pairs index it by hand, so a
  // different count needs accessors that match it.
  static constexpr uint32_t SENSITIVITY_RANGE_COUNT = 5;
  struct SensitivityRange {
    UnsignedWrapper rangeTicks;
    UnsignedWrapper ticks;
  };

  bool _IsConditionalOrCascade() const;
  bool _IsCascade() const;

  bool _workingLeg;
  qxOrderTypeEnum _orderType;
  UnsignedWrapper _leaningLegRiskRatio;
  UnsignedWrapper _tailSize;
  SignedWrapper _payupTicks;
  // Not changed only through SetPayupMethod: ConvertToXML can also rewrite it, so reading it after
  // a save may not give the value last set.
  qxSyntheticSpreadPayupMethodEnum _payupMethod;
  UnsignedWrapper _conditionalTriggerVolume;
  qxDecimal _conditionalTriggerRatio;
  bool _pessimisticVWAP;
  bool _finesse;
  UnsignedWrapper _finesseTriggerVolume;
  qxDecimal _finesseTriggerRatio;
  bool _isAuctionModeLeg;
  qxSpreadMachineHedgeAggressionMethodEnum _hedgeAggressionMethod;
  SignedWrapper _scratchPayupTicks;
  // Fixed slots rather than a list: all five pairs exist in every leg, set or not, and are copied
  // along with it.
  SensitivityRange _sensitivity[SENSITIVITY_RANGE_COUNT];
  bool _inheritsTimeRestrictionFromSpreadOrder;
  UnsignedWrapper _accountIDOverride;
  qxExecutionRestrictionEnum _executionRestriction;
};
