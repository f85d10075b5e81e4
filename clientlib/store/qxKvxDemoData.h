// The demo data set of the local trading system, loaded by "kvxadmin
// load-demo" into an empty database. Its contents are documented in
// clientlib/kvxadmin/README.md; the users have no passwords until an
// administrator sets them.
#pragma once

#include <string>

#include "qxKvxStore.h"

namespace qxKvxDemoData {

// Loads the data set in one transaction. Refuses a database that already
// holds nodes. False with a reason in error otherwise.
bool Load(qxKvxStore& store, std::string& error);

}  // namespace qxKvxDemoData
