// The 2,767 market identifier codes of the ISO 10383 list as one XML
// document (one element of 13 text fields per code): built and saved to a
// string, and loaded from that string and walked into strings, through
// Dorvel, through Xerces-C directly and through libxml2, in one program.
//
// Every side does the same work: UTF-8 texts in, a compact UTF-8 document out;
// the document parsed with document types refused and nothing outside the
// input read, each field's text copied into a std::string. Each iteration
// builds its own document and parser, as every Dorvel conversion does.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLUniDefs.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "qxCSVFileReader.h"
#include "qxXMLDocument.h"

using namespace xercesc;

namespace {

// Every side writes and reads exactly FIELDS child elements per definition; a Row holds their
// texts at the same index as their names in NAMES.
constexpr size_t FIELDS = 13;
// This is the order in which each writer emits the fields. It is also the order the Xerces and
// libxml2 walkers demand: they stop reading a definition at the first element whose name differs
// from NAMES[i].
const std::array<const char*, FIELDS> NAMES = {"MIC",  "Country", "ISOCountryCode", "OperatingMIC", "IsOperatingMIC",
                                               "Name", "Acronym", "City",           "Website",      "StatusDate",
                                               "IsActive", "CreationDate", "Comments"};
using Row = std::array<std::string, FIELDS>;

// The rows of the new-layout list, mapped onto the 13 fields of a MIC
// definition (the layout has no country name: its code stands in).
const std::vector<Row>& Rows() {
  // A function-local static built by a lambda, so the list is read on the first call only, with
  // thread-safe initialization. Every later call returns the same vector, so the benchmarks can
  // call Rows() both inside and outside their timed loops.
  static const std::vector<Row> rows = [] {
    // The environment may name the data directory of a checkout elsewhere.
    const char* dir = std::getenv("KVX_SHARED_DATA_DIR");
    qxCSVFileReader reader(',', true);
    // The environment value wins over the build-time KVX_SHARED_DATA_DIR. An unreadable file
    // aborts, since no benchmark can run without the rows.
    if (!reader.ReadFile(std::string(dir != nullptr ? dir : KVX_SHARED_DATA_DIR) + "/mic/ISO10383_MIC_new.csv").IsOK()) {
      std::fprintf(stderr, "cannot read the MIC list\n");
      std::abort();
    }
    std::vector<Row> result;
    // Row 0 is the header, so the loop starts at 1: a GetRowCount() of 2,768 gives 2,767 rows.
    for (uint32_t i = 1; i < reader.GetRowCount(); ++i) {  // the header line first
      const qxCSVFileRow& r = *reader.GetRow(i);
      const auto c = [&](uint32_t column) { return r.GetColValue(column); };
      // Columns map to fields in NAMES order, and column 8 fills both Country and ISOCountryCode.
      // IsOperatingMIC becomes "TRUE" only when column 2 equals "OPRT", and IsActive only when
      // column 11 equals "ACTIVE". Any other text, an empty one included, gives "FALSE".
      result.push_back({c(0), c(8), c(8), c(1), c(2) == "OPRT" ? "TRUE" : "FALSE", c(3), c(7), c(9), c(10), c(13),
                        c(11) == "ACTIVE" ? "TRUE" : "FALSE", c(12), c(16)});
    }
    return result;
  }();
  return rows;
}

// ---- Dorvel ------------------------------------------------------------------------

std::string DorvelBuildAndSave() {
  // A new document per call, so each timed iteration pays for building the whole tree.
  qxXMLDocument document;
  (void)document.CreateDocument("MICDefinitionList");
  qxXMLElement root = document.GetRootElement();
  for (const Row& row : Rows()) {
    qxXMLElement definition = root.AddChildElement("MICDefinition");
    // The results of AddChildValue are dropped; only the save is checked. A tree that came out
    // different is caught by the byte comparison in Document().
    for (size_t i = 0; i < FIELDS; ++i) (void)definition.AddChildValue(NAMES[i], row[i]);
  }
  std::string xml;
  // A failed save aborts the run rather than timing an empty string.
  if (!document.SaveToString(xml).IsOK()) std::abort();
  return xml;
}

// rows is the caller's vector, cleared and refilled, so the capacity LoadAndWalk reserved carries
// over between iterations. The return value counts the root's child elements.
size_t DorvelLoadAndWalk(const std::string& xml, std::vector<Row>& rows) {
  qxXMLDocument document;
  if (!document.LoadFromString(xml).IsOK()) std::abort();
  qxXMLElement root = document.GetRootElement();
  rows.clear();
  // GetNextChildElement takes no argument, so root itself keeps the walk's position, and nothing
  // else may move that position inside the loop.
  for (qxXMLElement definition = root.GetFirstChildElement(); definition.IsValid();
       definition = root.GetNextChildElement()) {
    Row& row = rows.emplace_back();
    // Each emplaced row starts as 13 empty strings. GetChildValue's status is ignored, so a field
    // read wrong shows up only in the rows check after the timed loop.
    for (size_t i = 0; i < FIELDS; ++i) (void)definition.GetChildValue(NAMES[i], row[i]);
  }
  return rows.size();
}

// ---- Xerces-C directly ---------------------------------------------------------------

const XMLCh LS[] = {chLatin_L, chLatin_S, chNull};
// "UTF-8" spelled as a null-terminated XMLCh array, the encoding name the LS output takes.
const XMLCh UTF8_NAME[] = {chLatin_U, chLatin_T, chLatin_F, chDash, chDigit_8, chNull};

// One UTF-8 transcoder for the whole run, as a careful user keeps it.
XMLTranscoder& Utf8() {
  // Made once on first use and never released. The Xerces platform must be initialized before this
  // first call, since fgTransService is read here.
  static XMLTranscoder* transcoder = [] {
    XMLTransService::Codes code;
    // 16 * 1024 = 16,384 is the transcoder's block size. code receives the reason for a failure,
    // and a null transcoder aborts.
    XMLTranscoder* t = XMLPlatformUtils::fgTransService->makeNewTranscoderFor(XMLRecognizer::UTF_8, code, 16 * 1024);
    if (t == nullptr) std::abort();
    return t;
  }();
  return *transcoder;
}

// The UTF-16 text is copied into a std::u16string so that it outlives the TranscodeFromStr buffer.
// This compiles only where XMLCh is char16_t.
std::u16string ToXerces(const std::string& text) {
  TranscodeFromStr from(reinterpret_cast<const XMLByte*>(text.data()), text.size(), &Utf8());
  return std::u16string(from.str(), from.length());
}

// assign reuses out's capacity when it is already large enough.
void FromXerces(const XMLCh* text, std::string& out) {
  TranscodeToStr to(text, &Utf8());
  out.assign(reinterpret_cast<const char*>(to.str()), to.length());
}

std::string XercesBuildAndSave() {
  DOMImplementation* implementation = DOMImplementationRegistry::getDOMImplementation(LS);
  std::array<std::u16string, FIELDS> names;
  // The 13 element names are transcoded once per call, not once per element.
  for (size_t i = 0; i < FIELDS; ++i) names[i] = ToXerces(NAMES[i]);
  const std::u16string definitionName = ToXerces("MICDefinition");
  // The document comes with its root element already made, with no namespace and no document type.
  DOMDocument* document = implementation->createDocument(nullptr, ToXerces("MICDefinitionList").c_str(), nullptr);
  DOMElement* root = document->getDocumentElement();
  for (const Row& row : Rows()) {
    DOMElement* definition = document->createElement(definitionName.c_str());
    root->appendChild(definition);
    for (size_t i = 0; i < FIELDS; ++i) {
      DOMElement* field = document->createElement(names[i].c_str());
      // Each text is transcoded per field, so the timing includes 13 conversions per row.
      field->appendChild(document->createTextNode(ToXerces(row[i]).c_str()));
      definition->appendChild(field);
    }
  }
  DOMLSSerializer* serializer = implementation->createLSSerializer();
  // With pretty printing off, the output is compact, with no whitespace between elements.
  // Document() needs this for its byte comparison with Dorvel's output.
  serializer->getDomConfig()->setParameter(XMLUni::fgDOMWRTFormatPrettyPrint, false);
  // 1023 is only the buffer's starting capacity.
  MemBufFormatTarget target(1023);
  DOMLSOutput* output = implementation->createLSOutput();
  output->setEncoding(UTF8_NAME);
  output->setByteStream(&target);
  // The root element is written, not the document node. A failed write aborts.
  if (!serializer->write(root, output)) std::abort();
  // The bytes are copied out while target, output and serializer are still alive.
  std::string xml(reinterpret_cast<const char*>(target.getRawBuffer()), target.getLen());
  output->release();
  serializer->release();
  // Releasing the document frees every node created from it.
  document->release();
  return xml;
}

// Records that some error was reported and returns true, asking the parser to go on.
// XercesLoadAndWalk checks failed once parse returns.
class Refuse : public DOMErrorHandler {
 public:
  bool handleError(const DOMError&) override {
    failed = true;
    return true;
  }
  bool failed = false;
};

size_t XercesLoadAndWalk(const std::string& xml, std::vector<Row>& rows) {
  DOMImplementationLS* implementation =
      static_cast<DOMImplementationLS*>(DOMImplementationRegistry::getDOMImplementation(LS));
  DOMLSParser* parser = implementation->createLSParser(DOMImplementationLS::MODE_SYNCHRONOUS, nullptr);
  DOMConfiguration* config = parser->getDomConfig();
  Refuse handler;
  // Namespaces are off, matching the namespace-free document.
  config->setParameter(XMLUni::fgDOMNamespaces, false);
  config->setParameter(XMLUni::fgDOMErrorHandler, &handler);
  // A DOCTYPE becomes a reported error, so handler.failed turns true and the run aborts. The next
  // two settings keep the parser from loading an external DTD or resolving entities by default
  // means.
  config->setParameter(XMLUni::fgDOMDisallowDoctype, true);
  config->setParameter(XMLUni::fgXercesLoadExternalDTD, false);
  config->setParameter(XMLUni::fgXercesDisableDefaultEntityResolution, true);
  const XMLCh id[] = {chLatin_x, chNull};
  // The source reads xml's bytes in place and does not adopt them (false), so xml must outlive the
  // parse. "x" serves only as the system id.
  MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), id, false);
  // false means the wrapper does not delete the stack-allocated source.
  Wrapper4InputSource input(&source, false);
  DOMDocument* document = parser->parse(&input);
  // Either a null document or any reported error aborts.
  if (document == nullptr || handler.failed) std::abort();
  rows.clear();
  for (DOMNode* definition = document->getDocumentElement()->getFirstChild(); definition != nullptr;
       definition = definition->getNextSibling()) {
    // Non-element children, such as whitespace text, are skipped without adding a row.
    if (definition->getNodeType() != DOMNode::ELEMENT_NODE) continue;
    Row& row = rows.emplace_back();
    size_t i = 0;
    // i counts the fields read, and the loop ends after the 13th even if more children follow.
    for (DOMNode* field = definition->getFirstChild(); field != nullptr && i < FIELDS;
         field = field->getNextSibling()) {
      if (field->getNodeType() != DOMNode::ELEMENT_NODE) continue;
      // A name out of order stops this definition, leaving the rest of its row empty. The expected
      // name is transcoded anew for every comparison, and that cost is timed.
      if (!XMLString::equals(field->getNodeName(), ToXerces(NAMES[i]).c_str())) break;
      const DOMNode* text = field->getFirstChild();
      // Only a first child that is a text node is read. An empty element has no child, so its
      // field stays "".
      if (text != nullptr && text->getNodeType() == DOMNode::TEXT_NODE) FromXerces(text->getNodeValue(), row[i]);
      ++i;
    }
  }
  // The parsed document is not released on its own; it goes with the parser.
  parser->release();
  return rows.size();
}

// ---- libxml2 --------------------------------------------------------------------------

const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

std::string Libxml2BuildAndSave() {
  xmlDocPtr document = xmlNewDoc(X("1.0"));
  xmlNodePtr root = xmlNewNode(nullptr, X("MICDefinitionList"));
  xmlDocSetRootElement(document, root);
  for (const Row& row : Rows()) {
    // Null content makes an empty MICDefinition element.
    xmlNodePtr definition = xmlNewChild(root, nullptr, X("MICDefinition"), nullptr);
    // xmlNewTextChild escapes special characters in the text, so values holding & or < still give
    // well-formed XML.
    for (size_t i = 0; i < FIELDS; ++i) xmlNewTextChild(definition, nullptr, X(NAMES[i]), X(row[i].c_str()));
  }
  xmlBufferPtr buffer = xmlBufferCreate();
  // Level 0 and format 0 dump the root element alone, with no indentation. A negative result means
  // failure.
  if (xmlNodeDump(buffer, document, root, 0, 0) < 0) std::abort();
  std::string xml(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
  xmlBufferFree(buffer);
  // Freeing the document frees every node under it.
  xmlFreeDoc(document);
  return xml;
}

size_t Libxml2LoadAndWalk(const std::string& xml, std::vector<Row>& rows) {
  // No network, no DTD loaded, no entity substitution (the defaults besides
  // XML_PARSE_NONET); a document type is not refused by libxml2 itself.
  xmlDocPtr document =
      xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "x", "UTF-8", XML_PARSE_NONET | XML_PARSE_NOERROR);
  // XML_PARSE_NOERROR silences error reports, so a failure shows only as a null document.
  if (document == nullptr) std::abort();
  rows.clear();
  for (xmlNodePtr definition = xmlDocGetRootElement(document)->children; definition != nullptr;
       definition = definition->next) {
    if (definition->type != XML_ELEMENT_NODE) continue;
    Row& row = rows.emplace_back();
    size_t i = 0;
    for (xmlNodePtr field = definition->children; field != nullptr && i < FIELDS; field = field->next) {
      if (field->type != XML_ELEMENT_NODE) continue;
      // The same order rule as the Xerces walker: a mismatched name ends the definition.
      if (xmlStrcmp(field->name, X(NAMES[i])) != 0) break;
      // content is UTF-8 and null-terminated, so it is assigned without conversion.
      if (field->children != nullptr && field->children->type == XML_TEXT_NODE) {
        row[i].assign(reinterpret_cast<const char*>(field->children->content));
      }
      ++i;
    }
  }
  xmlFreeDoc(document);
  return rows.size();
}

// ---- Benchmarks --------------------------------------------------------------------------

// The same document for every loader: Dorvel's output, which the other two
// writers match byte for byte (checked once).
const std::string& Document() {
  static const std::string xml = [] {
    std::string dorvel = DorvelBuildAndSave();
    // Built once, before the first LoadAndWalk benchmark times anything. A byte difference from
    // the Xerces writer's output aborts the program.
    if (dorvel != XercesBuildAndSave()) std::abort();
    return dorvel;
  }();
  return xml;
}

// The writer is a template argument, so each instantiation calls it directly and registers as a
// benchmark of its own.
template <std::string (*Run)()>
void BuildAndSave(benchmark::State& state) {
  // Reads the CSV before timing starts.
  Rows();
  for (auto _ : state) {
    std::string xml = Run();
    // DoNotOptimize and ClobberMemory keep the compiler from dropping the otherwise unused result.
    benchmark::DoNotOptimize(xml.data());
    benchmark::ClobberMemory();
  }
  // One item per MIC definition: 100 iterations over 2,767 rows report 276,700 items, shown as
  // items per second.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Rows().size()));
}

template <size_t (*Run)(const std::string&, std::vector<Row>&)>
void LoadAndWalk(benchmark::State& state) {
  const std::string& xml = Document();
  std::vector<Row> rows;
  // Reserved once; the rows.clear() in each loader keeps this capacity, so vector growth is not
  // timed.
  rows.reserve(Rows().size());
  for (auto _ : state) {
    // A wrong row count aborts at once.
    if (Run(xml, rows) != Rows().size()) std::abort();
    benchmark::DoNotOptimize(rows.data());
    benchmark::ClobberMemory();
  }
  // Only the last iteration's rows are compared with the source. A difference marks the benchmark
  // as failed instead of aborting.
  if (rows != Rows()) state.SkipWithError("the rows read differ from the rows written");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Rows().size()));
}

// Extra statistics over the values of the repetitions, reported beside mean, median and standard
// deviation when a run repeats.
double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Every benchmark gets its name, millisecond units and the min and max statistics.
#define KVX_XML_BENCHMARK(function, name) \
  BENCHMARK(function)->Name(name)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min)->ComputeStatistics("max", Max)

// BENCHMARK registers through static objects, so these registrations run before main, even inside
// the anonymous namespace.
KVX_XML_BENCHMARK(BuildAndSave<DorvelBuildAndSave>, "BuildAndSave/Dorvel");
KVX_XML_BENCHMARK(BuildAndSave<XercesBuildAndSave>, "BuildAndSave/Xerces");
KVX_XML_BENCHMARK(BuildAndSave<Libxml2BuildAndSave>, "BuildAndSave/libxml2");
KVX_XML_BENCHMARK(LoadAndWalk<DorvelLoadAndWalk>, "LoadAndWalk/Dorvel");
KVX_XML_BENCHMARK(LoadAndWalk<XercesLoadAndWalk>, "LoadAndWalk/Xerces");
KVX_XML_BENCHMARK(LoadAndWalk<Libxml2LoadAndWalk>, "LoadAndWalk/libxml2");

}  // namespace
