/*
 * Defines the out-of-line virtual destructors of the order and mapping classes.
 */
#include "qxOrder.h"

qxOrderTransaction::~qxOrderTransaction() = default;
qxOrder::~qxOrder() = default;
qxExchangeUserAccountMapping::~qxExchangeUserAccountMapping() = default;
