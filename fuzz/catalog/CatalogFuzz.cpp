// Reads any text as a catalog. A refused catalog gives no startup and a message "<catalog>:<line>: <reason>" with
// a line of the text; a taken one gives startups named once each, attributes named once in their startup, and
// defaults that parse into values a feature may hold.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "VORFuzzInput.h"
#include "VORSpecAttrValue.h"
#include "VORSpecCatalogParser.h"
#include "VORSpecStartupType.h"

namespace {
int Lines(const std::string& iText) {
  int lines = 0;
  for (char c : iText) lines += c == '\n';
  return lines + (iText.empty() || iText.back() == '\n' ? 0 : 1);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  VORFuzzInput input(iData, iSize);
  const std::string text = input.Rest();
  std::vector<VORSpecCatalogParser::Startup> startups;
  std::string message;
  if (FAILED(VORSpecCatalogParser::Parse(text, "Fuzz.feat", startups, message))) {
    VORFuzzCheck(startups.empty());
    VORFuzzCheck(message.rfind("Fuzz.feat:", 0) == 0);
    const int line = std::atoi(message.c_str() + 10);
    VORFuzzCheck(line >= 1 && line <= Lines(text));
    return 0;
  }
  std::set<std::string> types;
  for (const VORSpecCatalogParser::Startup& startup : startups) {
    VORFuzzCheck(!startup.type.empty() && types.insert(startup.type).second);
    VORFuzzCheck(startup.line >= 1 && startup.line <= Lines(text));
    std::set<std::string> names;
    for (const VORSpecAttrDefinition& definition : startup.attributes) {
      VORFuzzCheck(names.insert(definition.name).second);
      std::string reason;
      VORSpecAttrValue value;
      VORFuzzCheck(VORSpecStartupType::ParseDefault(definition, value, reason));
      // A default is a value a feature may hold: no NaN, no infinity.
      if (const VORSpecDoubles* doubles = std::get_if<VORSpecDoubles>(&value))
        for (double entry : *doubles) VORFuzzCheck(std::isfinite(entry));
    }
  }
  return 0;
}
