/*
 * Defines the out-of-line virtual destructors of the subscription and both callback interfaces.
 */
#include "qxMessageSubscription.h"

qxMessageSubscription::~qxMessageSubscription() = default;
qxMessageManagerDisconnectedCallback::~qxMessageManagerDisconnectedCallback() = default;
qxEnqueueFunctorCallback::~qxEnqueueFunctorCallback() = default;
