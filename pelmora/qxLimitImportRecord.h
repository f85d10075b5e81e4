// One row of an imported limit file and the rows of one account or user.
// The record holds its limit as a member; the update calls receive the
// member's address, never the record cast to a limit.
#pragma once

#include <memory>
#include <string>
#include <vector>

class qxCSVFileRow;

template <typename LimitT>
struct qxLimitImportRecord {
  LimitT limit;
  // The reader's row, not owned: the reader outlives the records. Its
  // columns joined by "," start the result line; the text is made when the
  // line is printed rather than kept twice for every row of the file.
  const qxCSVFileRow* row = nullptr;
  // The failure texts of the row in column order; empty when the row is valid.
  std::string reason;
};

template <typename LimitT>
struct qxLimitImportGroup {
  // Set when a record with a reason joins; never cleared.
  bool failed = false;
  // In file order.
  std::vector<std::unique_ptr<qxLimitImportRecord<LimitT>>> records;
};
