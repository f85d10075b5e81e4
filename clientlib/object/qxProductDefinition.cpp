/*
 * Defines the product definition's out-of-line virtual destructor.
 */
#include "qxProductDefinition.h"

qxProductDefinition::~qxProductDefinition() = default;
