// The data-object prototypes, registered while the library loads in this
// order (one definition per registered class; the code in the comment):
//   ALID qxAlgoIDMappingList, BROK qxBrokerMap, EXCH qxExchangeDefinitionList,
//   XMIC qxMICDefinitionList, ALGO qxTolvaneAlgorithmSpec, TJOB qxTolvaneJobSpec,
//   TMOD qxTolvaneModuleSpec, SPSI qxSyntheticPriceServerInstanceList,
//   SPRD qxSyntheticSpreadOrderSpec_XML, TRSL qxTradingHoursSchemeList,
//   URTL qxUserTextList.
// The price usage statistics (KPUS) register no prototype.
// Definitions in one file run in the order they stand; each stands apart
// with its include so that classes are added independently.
#include "qxXMLDataObject.h"

// ALID
#include "qxAlgoIDMappingList.h"
bool qxAlgoIDMappingList::_registered = _Register(new qxAlgoIDMappingList());

// BROK
#include "qxBrokerMap.h"
bool qxBrokerMap::_registered = _Register(new qxBrokerMap());

// EXCH
#include "qxExchangeDefinitionList.h"
bool qxExchangeDefinitionList::_registered = _Register(new qxExchangeDefinitionList());

// XMIC
#include "qxMICDefinitionList.h"
bool qxMICDefinitionList::_registered = _Register(new qxMICDefinitionList());

// ALGO
#include "qxTolvaneAlgorithmSpec.h"
bool qxTolvaneAlgorithmSpec::_registered = _Register(new qxTolvaneAlgorithmSpec());

// TJOB
#include "qxTolvaneJobSpec.h"
bool qxTolvaneJobSpec::_registered = _Register(new qxTolvaneJobSpec());

// TMOD
#include "qxTolvaneModuleSpec.h"
bool qxTolvaneModuleSpec::_registered = _Register(new qxTolvaneModuleSpec());

// SPSI
#include "qxSyntheticPriceServerInstanceList.h"
bool qxSyntheticPriceServerInstanceList::_registered = _Register(new qxSyntheticPriceServerInstanceList());

// SPRD
#include "qxSyntheticSpreadOrderSpec_XML.h"
bool qxSyntheticSpreadOrderSpec_XML::_registered = _Register(new qxSyntheticSpreadOrderSpec_XML());

// TRSL
#include "qxTradingHoursSchemeList.h"
bool qxTradingHoursSchemeList::_registered = _Register(new qxTradingHoursSchemeList());

// URTL
#include "qxUserTextList.h"
bool qxUserTextList::_registered = _Register(new qxUserTextList());
