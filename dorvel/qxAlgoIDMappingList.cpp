/*
 * Reads and writes the map of algorithm paths to IDs through the frame helpers of the base class.
 * ConvertFromXML walks every AlgoIDMappings child of the root, then each AlgoMapping inside it and
 * that mapping's AlgoPath and AlgoID children. It keeps the first mapping of each path and of each
 * ID, logs every reject, and builds a local map that it swaps into _mappings once the frame
 * returns. ConvertToXML writes one AlgoIDMappings list with one AlgoMapping per entry, in map
 * order. ParseID screens the ID text before it becomes an AlgoID.
 */
#include "qxAlgoIDMappingList.h"

#include <set>

#include "qxStringHelper.h"

namespace {

const char* const SOURCE = "qxAlgoIDMappingList";
const char* const FAILED = "Failed to create algo mapping from XML element. ";

using AlgoID = qxValueWrapper<uint64_t, -1, -2>;

// The numbers other programs write for a 32-bit NULL or NO_CHANGE ID.
constexpr uint64_t kNull32BitID = 4294967295u;
constexpr uint64_t kNoChange32BitID = 4294967294u;

// Decimal digits of a number that fits 64 bits; anything else (a sign, a
// blank, a number beyond 2^64 - 1) is no ID, and neither is a 32-bit NULL or
// NO_CHANGE number.
bool ParseID(const std::string& text, uint64_t& id) {
  uint64_t value = 0;
  if (!qxStringHelper::SetFromString(text, value).IsOK()) return false;
  // Leading zeros are stripped before the text is compared with the number written back, so "007"
  // gives digits "7", which matches, and is 7. "+7" or " 7", if the parser takes them, still
  // differ from "7" and fail. An all-zero text compares as "0".
  const size_t first = text.find_first_not_of('0');
  const std::string digits = first == std::string::npos ? std::string("0") : text.substr(first);
  if (qxStringHelper::GetAsString(value) != digits) return false;
  // These two values are refused even though they fit 64 bits, so another program's 32-bit NULL or
  // NO_CHANGE never becomes a real ID.
  if (value == kNull32BitID || value == kNoChange32BitID) return false;
  id = value;
  return true;
}

}  // namespace

qxAlgoIDMappingList::qxAlgoIDMappingList() = default;
qxAlgoIDMappingList::qxAlgoIDMappingList(const qxAlgoIDMappingList& other) = default;
qxAlgoIDMappingList& qxAlgoIDMappingList::operator=(const qxAlgoIDMappingList& other) = default;
qxAlgoIDMappingList::~qxAlgoIDMappingList() = default;

qxXMLDataObject::CategoryID qxAlgoIDMappingList::GetDataCategoryTypeID() const { return CategoryCode("ALID"); }

qxXMLDataObject* qxAlgoIDMappingList::CreateInstance() const { return new qxAlgoIDMappingList(); }

qxAlgoIDMappingList* qxAlgoIDMappingList::CopyInstance() const { return new qxAlgoIDMappingList(*this); }

qxErrorEnum qxAlgoIDMappingList::IsValid() const { return qxErrorEnum(); }

qxErrorEnum qxAlgoIDMappingList::ConvertFromXML(const std::string& xml, const std::string& logPrefix) {
  // Read into a map of its own that replaces the one held at the end: xml or
  // logPrefix may be a path of the map held.
  std::map<std::string, uint64_t> mappings;
  // seen holds only the IDs of mappings already kept, so a rejected mapping never reserves its ID.
  const auto read = [&mappings](qxXMLElement& root) {
    std::set<uint64_t> seen;
    for (qxXMLElement list = root.GetFirstChildElement(); list.IsValid(); list = root.GetNextChildElement()) {
      if (list.GetName() != "AlgoIDMappings") continue;
      for (qxXMLElement mapping = list.GetFirstChildElement(); mapping.IsValid();
           mapping = list.GetNextChildElement()) {
        if (mapping.GetName() != "AlgoMapping") continue;
        std::string path;
        bool pathSeen = false;
        AlgoID id;
        for (qxXMLElement field = mapping.GetFirstChildElement(); field.IsValid();
             field = mapping.GetNextChildElement()) {
          const std::string name = field.GetName();
          // With several AlgoPath children, the value read last is kept.
          if (name == "AlgoPath") {
            pathSeen = true;
            (void)field.GetValue(path);
          } else if (name == "AlgoID") {
            std::string text;
            // A later AlgoID child overwrites an earlier one. Text that fails ParseID resets id to
            // the default AlgoID, and a value that cannot be read leaves id as it was.
            if (field.GetValue(text).IsOK()) {
              uint64_t number = 0;
              id = ParseID(text, number) ? AlgoID(number) : AlgoID();
            }
          }
        }
        // The checks run in this order, so a mapping that repeats both path and ID is logged once,
        // as a duplicate path.
        if (!pathSeen) {
          _LogError(SOURCE, "", std::string(FAILED) + "Algo path element was not found");
        } else if (!id.IsValid()) {
          _LogError(SOURCE, "", std::string(FAILED) + "Algo ID is not specified or is not a valid number");
        } else if (mappings.count(path) != 0) {
          _LogError(SOURCE, "", std::string(FAILED) + "Algo path is duplicate. Algo path: " + path);
        } else if (!seen.insert(id.GetValue()).second) {
          _LogError(SOURCE, "", std::string(FAILED) + "Algo ID is duplicate. Algo ID: " + id.GetAsLogString());
        } else {
          mappings.emplace(path, id.GetValue());
        }
      }
    }
    // The lambda itself never fails, so only the frame's own result reaches the caller.
    return qxErrorEnum();
  };
  const qxErrorEnum result = _ConvertFromXMLFrame(xml, logPrefix, SOURCE, "algo mapping list", read);
  // The swap runs whatever the frame returned, so the held map becomes exactly what this read
  // collected.
  _mappings.swap(mappings);
  return result;
}

qxErrorEnum qxAlgoIDMappingList::ConvertToXML(std::string& xml, const std::string& logPrefix) {
  return _ConvertToXMLFrame("AlgoIDMappingList", xml, logPrefix, SOURCE, [this](qxXMLElement& root) {
    qxXMLElement list = root.AddChildElement("AlgoIDMappings");
    // _mappings is a std::map, so the entries are written in ascending byte-wise path order, one
    // list for all of them.
    for (const auto& [path, id] : _mappings) {
      qxXMLElement mapping = list.AddChildElement("AlgoMapping");
      (void)mapping.AddChildValue("AlgoPath", path);
      (void)mapping.AddChildValue("AlgoID", id);
    }
  });
}
