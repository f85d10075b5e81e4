/*
 * Holds the settings of one leg of a synthetic spread order, moves them to and from the child
 * elements of an XML element, checks them for consistency and renders them as a log string. The
 * payup method is the centre of several rules: the setter and loading never leave it undefined, it
 * is written both as its own element and as older boolean flags, and a document without it has it
 * rebuilt from those flags. Saving writes nullable numbers only when they are set, and loading
 * changes only the fields whose elements appear, so reading into an existing leg merges into it.
 * IsValid logs each problem at error level and answers whether the leg may be used.
 */
#include "qxSyntheticSpreadOrderSpecLeg_XML.h"

#include "qxLog.h"
#include "qxStringHelper.h"
#include "qxXMLElement.h"

namespace {

const char* const SOURCE = "qxSyntheticSpreadOrderSpecLeg_XML";

// Checked before each message is built, so the text is only assembled when error logging is on.
bool ShouldLogError() { return qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR)); }

const qxEnumValue PAYUP_IMMEDIATE = QX_SYNTHETIC_SPREAD_PAYUP_METHOD_SYNTHETIC_SPREAD_PAYUP_METHOD_IMMEDIATE;
const qxEnumValue PAYUP_CONDITIONAL = QX_SYNTHETIC_SPREAD_PAYUP_METHOD_SYNTHETIC_SPREAD_PAYUP_METHOD_CONDITIONAL;
const qxEnumValue PAYUP_CASCADE = QX_SYNTHETIC_SPREAD_PAYUP_METHOD_SYNTHETIC_SPREAD_PAYUP_METHOD_CASCADE;

// Element names of the sensitivity pairs, range N and ticks N.
const char* const SENSITIVITY_TICKS_NAMES[] = {"SensitivityTicks1", "SensitivityTicks2", "SensitivityTicks3",
                                               "SensitivityTicks4", "SensitivityTicks5"};
// Index i holds the element names for _sensitivity[i]; the loops below index both arrays with
// every i below SENSITIVITY_RANGE_COUNT, so each array needs at least that many names.
const char* const SENSITIVITY_RANGE_NAMES[] = {"SensitivityRangeTicks1", "SensitivityRangeTicks2",
                                               "SensitivityRangeTicks3", "SensitivityRangeTicks4",
                                               "SensitivityRangeTicks5"};

std::string Bool(bool value) { return qxStringHelper::GetAsString(value); }

// The element API's results are dropped throughout: an invalid element adds
// nothing, and the leg answers 0 whatever happened.
void Add(qxXMLElement& element, const std::string& name, const std::string& text) {
  (void)element.AddChildValue(name, text);
}

// The parse result is dropped, so the caller cannot tell whether the text was read.
void ReadBool(const std::string& text, bool& field) { (void)qxStringHelper::SetFromString(text, field); }

// Parsing goes into a local first and the field is assigned only on success, so text such as "abc"
// leaves the field as it was, while "12" sets it to 12.
void ReadUnsigned(const std::string& text, qxSyntheticSpreadOrderSpecLeg_XML::UnsignedWrapper& field) {
  uint32_t number = 0;
  if (qxStringHelper::SetFromString(text, number).IsOK()) field = number;
}

// Same pattern as ReadUnsigned, with a signed parse, so "-3" is stored as -3.
void ReadSigned(const std::string& text, qxSyntheticSpreadOrderSpecLeg_XML::SignedWrapper& field) {
  int32_t number = 0;
  if (qxStringHelper::SetFromString(text, number).IsOK()) field = number;
}

}  // namespace

// Booleans start false, the payup method starts as Immediate and both ratios start null; the other
// wrappers keep their own default state.
qxSyntheticSpreadOrderSpecLeg_XML::qxSyntheticSpreadOrderSpecLeg_XML()
    : _workingLeg(false),
      _payupMethod(PAYUP_IMMEDIATE),
      _conditionalTriggerRatio(qxNullInit),
      _pessimisticVWAP(false),
      _finesse(false),
      _finesseTriggerRatio(qxNullInit),
      _isAuctionModeLeg(false),
      _inheritsTimeRestrictionFromSpreadOrder(false) {}

qxSyntheticSpreadOrderSpecLeg_XML::qxSyntheticSpreadOrderSpecLeg_XML(const qxSyntheticSpreadOrderSpecLeg_XML& other) =
    default;

// Assigns member by member; a new field must be added here as well as in IsEqual and in both XML
// conversions, or copies and comparisons will silently ignore it.
const qxSyntheticSpreadOrderSpecLeg_XML& qxSyntheticSpreadOrderSpecLeg_XML::operator=(
    const qxSyntheticSpreadOrderSpecLeg_XML& other) {
  if (this == &other) return *this;
  _workingLeg = other._workingLeg;
  _orderType = other._orderType;
  _leaningLegRiskRatio = other._leaningLegRiskRatio;
  _tailSize = other._tailSize;
  _payupTicks = other._payupTicks;
  _payupMethod = other._payupMethod;
  _conditionalTriggerVolume = other._conditionalTriggerVolume;
  _conditionalTriggerRatio = other._conditionalTriggerRatio;
  _pessimisticVWAP = other._pessimisticVWAP;
  _finesse = other._finesse;
  _finesseTriggerVolume = other._finesseTriggerVolume;
  _finesseTriggerRatio = other._finesseTriggerRatio;
  _isAuctionModeLeg = other._isAuctionModeLeg;
  _hedgeAggressionMethod = other._hedgeAggressionMethod;
  _scratchPayupTicks = other._scratchPayupTicks;
  // The sensitivity ranges are an array and are copied element by element.
  for (uint32_t i = 0; i < SENSITIVITY_RANGE_COUNT; ++i) _sensitivity[i] = other._sensitivity[i];
  _inheritsTimeRestrictionFromSpreadOrder = other._inheritsTimeRestrictionFromSpreadOrder;
  _accountIDOverride = other._accountIDOverride;
  _executionRestriction = other._executionRestriction;
  return *this;
}

qxSyntheticSpreadOrderSpecLeg_XML::~qxSyntheticSpreadOrderSpecLeg_XML() = default;

void qxSyntheticSpreadOrderSpecLeg_XML::SetPayupMethod(const qxSyntheticSpreadPayupMethodEnum& value) {
  // Undefined and NoChange both fall back to Immediate, so the setter never stores either of them.
  if (value.IsUndefined() || value.IsNoChange()) {
    _payupMethod = qxSyntheticSpreadPayupMethodEnum(PAYUP_IMMEDIATE);
  } else {
    _payupMethod = value;
  }
}

// Cascade counts as conditional, so every conditional rule in IsValid and GetAsLogString applies
// to cascade legs too.
bool qxSyntheticSpreadOrderSpecLeg_XML::_IsConditionalOrCascade() const {
  return _payupMethod == PAYUP_CONDITIONAL || _payupMethod == PAYUP_CASCADE;
}

bool qxSyntheticSpreadOrderSpecLeg_XML::_IsCascade() const { return _payupMethod == PAYUP_CASCADE; }

bool qxSyntheticSpreadOrderSpecLeg_XML::IsEqual(const qxSyntheticSpreadOrderSpecLeg_XML& other) const {
  // The sensitivity ranges are compared first, and the first differing range returns false before
  // the other fields are looked at.
  for (uint32_t i = 0; i < SENSITIVITY_RANGE_COUNT; ++i) {
    if (_sensitivity[i].rangeTicks != other._sensitivity[i].rangeTicks ||
        _sensitivity[i].ticks != other._sensitivity[i].ticks) {
      return false;
    }
  }
  return _workingLeg == other._workingLeg && _orderType == other._orderType &&
         _leaningLegRiskRatio == other._leaningLegRiskRatio && _tailSize == other._tailSize &&
         _payupTicks == other._payupTicks && _payupMethod == other._payupMethod &&
         _conditionalTriggerVolume == other._conditionalTriggerVolume &&
         _conditionalTriggerRatio == other._conditionalTriggerRatio && _pessimisticVWAP == other._pessimisticVWAP &&
         _finesse == other._finesse && _finesseTriggerVolume == other._finesseTriggerVolume &&
         _finesseTriggerRatio == other._finesseTriggerRatio && _isAuctionModeLeg == other._isAuctionModeLeg &&
         _hedgeAggressionMethod == other._hedgeAggressionMethod && _scratchPayupTicks == other._scratchPayupTicks &&
         _inheritsTimeRestrictionFromSpreadOrder == other._inheritsTimeRestrictionFromSpreadOrder &&
         _accountIDOverride == other._accountIDOverride && _executionRestriction == other._executionRestriction;
}

// Booleans, the order type, the account override and the scratch payup ticks are always written,
// and nullable numbers only when set. The method is non-const because it may set the payup method,
// and logPrefix is unused.
qxErrorEnum qxSyntheticSpreadOrderSpecLeg_XML::ConvertToXML(qxXMLElement& element, const std::string& /*logPrefix*/) {
  Add(element, "WorkingLeg", Bool(_workingLeg));
  if (!_tailSize.IsNull()) Add(element, "TailSize", _tailSize.GetAsLogString());
  Add(element, "OrderType", _orderType.GetShortDescription());
  if (!_leaningLegRiskRatio.IsNull()) Add(element, "RiskRatio", _leaningLegRiskRatio.GetAsLogString());
  Add(element, "PessimisticVWAP", Bool(_pessimisticVWAP));
  if (!_payupTicks.IsNull()) Add(element, "PayupTicks", _payupTicks.GetAsLogString());
  if (!_conditionalTriggerVolume.IsNull()) {
    Add(element, "ConditionalTriggerVolume", _conditionalTriggerVolume.GetAsLogString());
  }
  if (!_conditionalTriggerRatio.IsNull()) {
    // Ratios use '.' as the decimal separator, the same one ConvertFromXML passes when parsing
    // them.
    Add(element, "ConditionalTriggerRatio", _conditionalTriggerRatio.GetAsLogString('.'));
  }
  Add(element, "Finesse", Bool(_finesse));
  if (!_finesseTriggerVolume.IsNull()) Add(element, "FinesseTriggerVolume", _finesseTriggerVolume.GetAsLogString());
  if (!_finesseTriggerRatio.IsNull()) Add(element, "FinesseTriggerRatio", _finesseTriggerRatio.GetAsLogString('.'));
  Add(element, "IsOpenAuctionModeLeg", Bool(_isAuctionModeLeg));
  Add(element, "InheritTimeRestrictionFromSpreadOrder", Bool(_inheritsTimeRestrictionFromSpreadOrder));
  Add(element, "AccountIDOverride", _accountIDOverride.GetAsLogString());
  if (!_hedgeAggressionMethod.IsUndefined()) {
    Add(element, "HedgeAggressionMethod", _hedgeAggressionMethod.GetShortDescription());
  }
  Add(element, "ScratchPayupTicks", _scratchPayupTicks.GetAsLogString());
  // A leg written without a method has always been read back as Immediate.
  if (_payupMethod.IsUndefined()) _payupMethod = qxSyntheticSpreadPayupMethodEnum(PAYUP_IMMEDIATE);
  Add(element, "PayupMethod", _payupMethod.GetShortDescription());
  // The flags that readers from before the payup method still look at.
  Add(element, "ConditionalPayup", Bool(_IsConditionalOrCascade()));
  Add(element, "CascadeConditionalPayup", Bool(_IsCascade()));
  // CascadeFinessePayup is only written when finesse is on, which matches the load rule where this
  // flag only counts together with Finesse.
  if (_finesse) Add(element, "CascadeFinessePayup", Bool(_IsCascade()));
  // FinessePayupTicks is only written for a non-negative count because it is read back as
  // unsigned; a payup of -2 goes out as PayupTicks alone.
  if (!_payupTicks.IsNull() && _payupTicks.GetValue() >= 0) {
    Add(element, "FinessePayupTicks", _payupTicks.GetAsLogString());
  }
  // Each range writes its ticks and its width under its own pair of names, each only when set.
  for (uint32_t i = 0; i < SENSITIVITY_RANGE_COUNT; ++i) {
    if (!_sensitivity[i].ticks.IsNull())
      Add(element, SENSITIVITY_TICKS_NAMES[i], _sensitivity[i].ticks.GetAsLogString());
    if (!_sensitivity[i].rangeTicks.IsNull()) {
      Add(element, SENSITIVITY_RANGE_NAMES[i], _sensitivity[i].rangeTicks.GetAsLogString());
    }
  }
  if (!_executionRestriction.IsUndefined()) {
    Add(element, "ExecutionRestriction", _executionRestriction.GetShortDescription());
  }
  return qxErrorEnum();
}

// Child elements are taken in document order, and names that are not recognised are ignored. The
// payup method, its flags and FinessePayupTicks are collected in locals and settled only after the
// loop, so their order in the document does not matter.
qxErrorEnum qxSyntheticSpreadOrderSpecLeg_XML::ConvertFromXML(qxXMLElement& element, const std::string& /*logPrefix*/) {
  qxSyntheticSpreadPayupMethodEnum payupMethod;
  bool conditional = false;
  bool cascadeConditional = false;
  bool cascadeFinesse = false;
  UnsignedWrapper legacyPayupTicks;

  for (qxXMLElement child = element.GetNextChildElement(); child.IsValid(); child = element.GetNextChildElement()) {
    std::string text;
    // A child without a text node leaves everything as it was.
    if (!child.GetValue(text).IsOK()) continue;
    const std::string name = child.GetName();

    if (name == "WorkingLeg") {
      ReadBool(text, _workingLeg);
    } else if (name == "PessimisticVWAP") {
      ReadBool(text, _pessimisticVWAP);
    } else if (name == "Finesse") {
      ReadBool(text, _finesse);
    } else if (name == "InheritTimeRestrictionFromSpreadOrder") {
      ReadBool(text, _inheritsTimeRestrictionFromSpreadOrder);
    } else if (name == "IsOpenAuctionModeLeg" || name == "IsAuctionModeLeg") {
      ReadBool(text, _isAuctionModeLeg);
    } else if (name == "TailSize") {
      ReadUnsigned(text, _tailSize);
    } else if (name == "RiskRatio") {
      ReadUnsigned(text, _leaningLegRiskRatio);
    } else if (name == "ConditionalTriggerVolume") {
      ReadUnsigned(text, _conditionalTriggerVolume);
    } else if (name == "FinesseTriggerVolume") {
      ReadUnsigned(text, _finesseTriggerVolume);
    } else if (name == "AccountIDOverride") {
      ReadUnsigned(text, _accountIDOverride);
    } else if (name == "PayupTicks") {
      ReadSigned(text, _payupTicks);
    } else if (name == "ScratchPayupTicks") {
      // Signed like the payup ticks, so a negative count written by this
      // class reads back.
      ReadSigned(text, _scratchPayupTicks);
    } else if (name == "ConditionalTriggerRatio") {
      (void)qxStringHelper::SetFromString(text, _conditionalTriggerRatio, '.');
    } else if (name == "FinesseTriggerRatio") {
      (void)qxStringHelper::SetFromString(text, _finesseTriggerRatio, '.');
    } else if (name == "OrderType") {
      // The counterpart of GetShortDescription, which ConvertToXML uses for this element and the
      // other enum elements.
      _orderType.SetFromShortDescriptionString(text);
    } else if (name == "HedgeAggressionMethod") {
      _hedgeAggressionMethod.SetFromShortDescriptionString(text);
    } else if (name == "ExecutionRestriction") {
      _executionRestriction.SetFromShortDescriptionString(text);
    } else if (name == "PayupMethod") {
      payupMethod.SetFromShortDescriptionString(text);
    } else if (name == "ConditionalPayup") {
      ReadBool(text, conditional);
    } else if (name == "CascadeConditionalPayup") {
      ReadBool(text, cascadeConditional);
    } else if (name == "CascadeFinessePayup") {
      ReadBool(text, cascadeFinesse);
    } else if (name == "FinessePayupTicks") {
      ReadUnsigned(text, legacyPayupTicks);
    } else {
      // Any name left over is tried against each sensitivity name pair; names that match none of
      // them are skipped.
      bool matched = false;
      for (uint32_t i = 0; i < SENSITIVITY_RANGE_COUNT && !matched; ++i) {
        if (name == SENSITIVITY_TICKS_NAMES[i]) {
          ReadUnsigned(text, _sensitivity[i].ticks);
          matched = true;
        } else if (name == SENSITIVITY_RANGE_NAMES[i]) {
          ReadUnsigned(text, _sensitivity[i].rangeTicks);
          matched = true;
        }
      }
    }
  }

  // A defined PayupMethod wins outright: the flags are ignored, and the early return also skips
  // the FinessePayupTicks copy below.
  if (!payupMethod.IsUndefined()) {
    _payupMethod = payupMethod;
    return qxErrorEnum();
  }
  // Documents from before the payup method carry it as flags.
  if (cascadeConditional || (_finesse && cascadeFinesse)) {
    // _finesse here is the value after the whole loop, so Finesse true with CascadeFinessePayup
    // true gives Cascade in any element order; ConditionalPayup alone gives Conditional, and no
    // flags give Immediate.
    _payupMethod = PAYUP_CASCADE;
  } else if (conditional) {
    _payupMethod = PAYUP_CONDITIONAL;
  } else {
    _payupMethod = PAYUP_IMMEDIATE;
  }
  // The old ticks only fill a gap: with FinessePayupTicks 4 and no valid payup ticks, the payup
  // becomes 4, while payup ticks already held or just read are kept.
  if (legacyPayupTicks.IsValid() && !_payupTicks.IsValid()) {
    _payupTicks = static_cast<int32_t>(legacyPayupTicks.GetValue());
  }
  return qxErrorEnum();
}

// The finesse, payup and trigger volume checks each return false at the first failure. The
// sensitivity checks record failures in valid and keep going, so every bad range is logged, and
// the execution restriction check after them can still return false.
bool qxSyntheticSpreadOrderSpecLeg_XML::IsValid(const std::string& logPrefix) const {
  const qxLogLevelEnum error(QX_LOG_LEVEL_ERR);
  // Invalid and zero both count as unset.
  auto isUnset = [](const UnsignedWrapper& value) { return !value.IsValid() || value.GetValue() == 0; };

  if (_finesse && isUnset(_finesseTriggerVolume)) {
    if (ShouldLogError()) {
      qxLog(error, SOURCE, __LINE__) << logPrefix
                                     << "Finesse is enabled, but trigger volume is not set. Trigger volume: "
                                     << _finesseTriggerVolume << qxLog::qxLogTerminator();
    }
    return false;
  }

  if (_IsConditionalOrCascade()) {
    // Only invalid or zero fails here; a negative payup count passes this check.
    if (!_payupTicks.IsValid() || _payupTicks.GetValue() == 0) {
      if (ShouldLogError()) {
        qxLog(error, SOURCE, __LINE__)
            << logPrefix << "Conditional/cascade payup is enabled, but payup ticks is not set. Payup ticks: "
            << _payupTicks.GetValue() << ", Payup method: " << _payupMethod.GetLongDescription()
            << qxLog::qxLogTerminator();
      }
      return false;
    }
    // Applies to cascade as well, since _IsConditionalOrCascade covers both methods.
    if (isUnset(_conditionalTriggerVolume)) {
      if (ShouldLogError()) {
        qxLog(error, SOURCE, __LINE__)
            << logPrefix << "Conditional/cascade payup is enabled, but trigger volume is not set. Trigger volume: "
            << _conditionalTriggerVolume << ", Payup method: " << _payupMethod.GetLongDescription()
            << qxLog::qxLogTerminator();
      }
      return false;
    }
  }

  // Only compared when both volumes are valid: finesse 5 against conditional 10 fails, while equal
  // volumes pass.
  if (_finesse && _IsConditionalOrCascade() && _finesseTriggerVolume.IsValid() && _conditionalTriggerVolume.IsValid() &&
      _finesseTriggerVolume.GetValue() < _conditionalTriggerVolume.GetValue()) {
    if (ShouldLogError()) {
      qxLog(error, SOURCE, __LINE__)
          << logPrefix
          << "Finesse trigger volume must be greater than or equal to conditional trigger volume. Finesse trigger "
             "volume: "
          << _finesseTriggerVolume << ", Conditional trigger volume: " << _conditionalTriggerVolume
          << ", Payup method: " << _payupMethod.GetLongDescription() << qxLog::qxLogTerminator();
    }
    return false;
  }

  bool valid = true;
  bool laterRangeDefined = false;
  // Starts at index 1: records whether any range after the first has either its width or its ticks
  // set, which decides whether the first range may have zero width.
  for (uint32_t i = 1; i < SENSITIVITY_RANGE_COUNT; ++i) {
    if (_sensitivity[i].rangeTicks.IsValid() || _sensitivity[i].ticks.IsValid()) laterRangeDefined = true;
  }
  for (uint32_t i = 0; i < SENSITIVITY_RANGE_COUNT; ++i) {
    const SensitivityRange& range = _sensitivity[i];
    // A range without a valid width is skipped even when its ticks are set.
    if (!range.rangeTicks.IsValid()) continue;
    // One-based, so the messages number the ranges from 1.
    const uint32_t number = i + 1;
    if (!range.ticks.IsValid()) {
      valid = false;
      if (ShouldLogError()) {
        qxLog(error, SOURCE, __LINE__) << logPrefix << "Sensitivity range #" << number
                                       << " is set but doesn't have valid sensitivity ticks setting"
                                       << qxLog::qxLogTerminator();
      }
    } else if (range.rangeTicks.GetValue() == 0) {
      // A zero-width range is never allowed after the first range. The first range may only have
      // zero width when no later range is defined, so width 0 with range 2 empty passes, while
      // range 2 ticks of 3 make it fail.
      if (i > 0) {
        valid = false;
        if (ShouldLogError()) {
          qxLog(error, SOURCE, __LINE__) << logPrefix << "Sensitivity range #" << number << " is zero ticks wide"
                                         << qxLog::qxLogTerminator();
        }
      } else if (laterRangeDefined) {
        valid = false;
        if (ShouldLogError()) {
          qxLog(error, SOURCE, __LINE__) << logPrefix
                                         << "Sensitivity range #1 is zero ticks wide (and other ranges are defined)"
                                         << qxLog::qxLogTerminator();
        }
      }
    }
  }

  // Only IOC or an undefined restriction passes.
  if (!_executionRestriction.IsUndefined() && _executionRestriction != QX_EXECUTION_RESTRICTION_IOC) {
    if (ShouldLogError()) {
      qxLog(error, SOURCE, __LINE__) << logPrefix << "Execution restriction is not supported: "
                                     << _executionRestriction.GetLongDescription() << qxLog::qxLogTerminator();
    }
    return false;
  }
  return valid;
}

// Every part starts with ", ", so the caller can append the result straight after its own text.
// The tail size and sensitivity ranges appear only for working legs, the conditional fields only
// for conditional or cascade legs, and the finesse fields only when finesse is on.
std::string qxSyntheticSpreadOrderSpecLeg_XML::GetAsLogString() const {
  std::string text;
  text.append(", Working Leg: ").append(Bool(_workingLeg));
  if (_workingLeg) {
    text.append(", Tail size: ").append(_tailSize.GetAsLogString());
    for (uint32_t i = 0; i < SENSITIVITY_RANGE_COUNT; ++i) {
      const std::string number = qxStringHelper::GetAsString(i + 1);
      text.append(", Sensitivity range ")
          .append(number)
          .append(": ")
          .append(_sensitivity[i].rangeTicks.GetAsLogString());
      text.append(", Sensitivity ticks ").append(number).append(": ").append(_sensitivity[i].ticks.GetAsLogString());
    }
  }
  text.append(", Risk ratio: ").append(_leaningLegRiskRatio.GetAsLogString());
  text.append(", Order type: ").append(_orderType.GetLongDescription());
  text.append(", Payup ticks: ");
  // When the payup ticks are not valid, only the label is written, with nothing after it.
  if (_payupTicks.IsValid()) text.append(qxStringHelper::GetAsString(_payupTicks.GetValue()));
  text.append(", Payup method: ").append(_payupMethod.GetAsString());
  if (_IsConditionalOrCascade()) {
    text.append(", Conditional trigger volume: ").append(_conditionalTriggerVolume.GetAsLogString());
    text.append(", Conditional trigger ratio: ");
    _conditionalTriggerRatio.AppendAsLogString(text, '.');
  }
  text.append(", Pessimistic VWAP: ").append(Bool(_pessimisticVWAP));
  text.append(", Finesse: ").append(Bool(_finesse));
  if (_finesse) {
    text.append(", Finesse trigger volume: ").append(_finesseTriggerVolume.GetAsLogString());
    text.append(", Finesse trigger ratio: ");
    _finesseTriggerRatio.AppendAsLogString(text, '.');
  }
  text.append(", Is auction mode leg: ").append(Bool(_isAuctionModeLeg));
  text.append(", Hedge aggression method: ").append(_hedgeAggressionMethod.GetLongDescription());
  text.append(", Scratch payup ticks: ").append(_scratchPayupTicks.GetAsLogString());
  text.append(", Execution restriction: ").append(_executionRestriction.GetLongDescription());
  text.append(", Inherits time restriction from spread order: ").append(Bool(_inheritsTimeRestrictionFromSpreadOrder));
  text.append(", Account ID ovrride: ").append(_accountIDOverride.GetAsLogString());
  return text;
}
