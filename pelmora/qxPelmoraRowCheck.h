// The checks the limit import makes of one CSV row, callable on their own
// (the fuzz harness drives them in-process, without a session). Each fills
// the limit from the row's columns, sets id to the row's owner ID (0 when
// the column does not parse) and answers the row's failure texts, empty
// when the row is valid. validIDs are the active account or user IDs; with
// product validation the product-definition cache is asked, which needs a
// logged-in API.
#pragma once

#include <cstdint>
#include <set>
#include <string>

class qxCSVFileRow;
class qxLimitByAccount;
class qxLimitByAccountPAndL;
class qxLimitByAccountClip;
class qxLimitByUser;

namespace qxPelmoraRowCheck {

std::string CheckRow(const qxCSVFileRow& row, const std::set<uint32_t>& validIDs, bool validateProducts,
                     qxLimitByAccount& limit, uint32_t& id);
std::string CheckRow(const qxCSVFileRow& row, const std::set<uint32_t>& validIDs, bool validateProducts,
                     qxLimitByAccountPAndL& limit, uint32_t& id);
std::string CheckRow(const qxCSVFileRow& row, const std::set<uint32_t>& validIDs, bool validateProducts,
                     qxLimitByAccountClip& limit, uint32_t& id);
std::string CheckRow(const qxCSVFileRow& row, const std::set<uint32_t>& validIDs, bool validateProducts,
                     qxLimitByUser& limit, uint32_t& id);

}  // namespace qxPelmoraRowCheck
