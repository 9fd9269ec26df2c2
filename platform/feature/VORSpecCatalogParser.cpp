/*
 * Turns catalog text into a list of startups, each with its attributes, in one pass over the
 * lines. A startup line opens a new entry, and the attribute lines after it go to the last entry
 * opened, so their order in the text matters. Only the form of a line and what can be checked
 * within this text are judged here; supertypes and clashes with known startups are left to whoever
 * takes the batch in. A failure empties the result, so a caller never sees half a catalog.
 */
#include "VORSpecCatalogParser.h"

#include <cctype>
#include <sstream>
#include <unordered_set>

#include "VORSpecStartupType.h"

namespace {
std::string Trim(const std::string& iText) {
  std::size_t begin = iText.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return std::string();
  std::size_t end = iText.find_last_not_of(" \t\r\n");
  return iText.substr(begin, end - begin + 1);
}

// The words between blanks, as a stream reads them; without a stream, since a catalog may have many lines.
std::vector<std::string> Words(const std::string& iText) {
  // Wider than the blanks of Trim: vertical tab and form feed separate words too.
  static const char* const kBlanks = " \t\n\v\f\r";
  std::vector<std::string> words;
  words.reserve(8);  // room for the words of any usual line
  for (std::size_t begin = iText.find_first_not_of(kBlanks); begin != std::string::npos;) {
    std::size_t end = iText.find_first_of(kBlanks, begin);
    words.push_back(iText.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    begin = end == std::string::npos ? end : iText.find_first_not_of(kBlanks, end);
  }
  return words;
}

// Letters, digits, '_' and '.' only, so a blank or a second colon left inside a name makes it bad:
// "A : B : C" gives the supertype "B : C", which is refused.
bool IsTypeName(const std::string& iName) {
  if (iName.empty()) return false;
  for (char c : iName)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.')) return false;
  return true;
}
}  // namespace

VORSpecAttrType VORSpecCatalogParser::TypeOfWord(const std::string& iWord) {
  if (iWord == "integer") return tk_integer;
  if (iWord == "double") return tk_double;
  if (iWord == "boolean") return tk_boolean;
  if (iWord == "string") return tk_string;
  if (iWord == "spec") return tk_specobject;
  if (iWord == "external") return tk_external;
  if (iWord == "link") return tk_link;
  return tk_unknown;
}

HRESULT VORSpecCatalogParser::Parse(const std::string& iText, const std::string& iCatalogName,
                                    std::vector<Startup>& oStartups, std::string& oMessage) {
  oStartups.clear();
  std::istringstream stream(iText);
  // Counts blank and comment lines too, so messages carry the line number an editor shows.
  int number = 0;
  std::unordered_set<std::string> types;
  auto fail = [&](const std::string& iReason) {
    oMessage = iCatalogName + ":" + std::to_string(number) + ": " + iReason;
    oStartups.clear();
    return E_FAIL;
  };
  for (std::string line; std::getline(stream, line);) {
    ++number;
    std::string text = Trim(line);
    if (text.empty() || text[0] == '#') continue;
    // Cut at the first '=' so that words of a default are not taken for qualities: "attribute Len
    // double = 2.5" gives the three words attribute, Len and double.
    std::vector<std::string> head = Words(text.substr(0, text.find('=')));
    if (head.empty()) return fail("a line cannot start with a default");
    if (head[0] == "startup") {
      if (text.find('=') != std::string::npos) return fail("a startup takes no default");
      // Skips the seven letters of "startup". From "startup Pad : Base" the rest is "Pad : Base",
      // split below into type "Pad" and supertype "Base".
      std::string rest = Trim(text.substr(7));
      std::string type = rest, superType;
      std::size_t colon = rest.find(':');
      if (colon != std::string::npos) {
        type = Trim(rest.substr(0, colon));
        superType = Trim(rest.substr(colon + 1));
        if (!IsTypeName(superType)) return fail("bad supertype \"" + superType + "\"");
      }
      if (!IsTypeName(type)) return fail("bad startup type \"" + type + "\"");
      if (!types.insert(type).second) return fail("startup " + type + " defined twice");
      Startup startup;
      startup.type = type;
      startup.superType = superType;
      // Kept for errors found after parsing, when the registry checks the startup against the
      // others.
      startup.line = number;
      oStartups.push_back(std::move(startup));
      continue;
    }
    if (head[0] != "attribute") return fail("unknown word \"" + head[0] + "\"");
    if (oStartups.empty()) return fail("attribute outside a startup");
    if (head.size() < 3) return fail("an attribute needs a name and a type");
    VORSpecAttrDefinition definition;
    definition.name = head[1];
    definition.type = TypeOfWord(head[2]);
    if (definition.type == tk_unknown) return fail("unknown attribute type \"" + head[2] + "\"");
    // Qualities come in either order, each at most once: a repeated one falls through to the
    // error.
    for (std::size_t i = 3; i < head.size(); ++i) {
      if (head[i] == "list" && !definition.list)
        definition.list = true;
      else if (head[i] == "aggregate" && !definition.aggregate)
        definition.aggregate = true;
      else
        return fail("unknown attribute quality \"" + head[i] + "\"");
    }
    std::size_t equal = text.find('=');
    if (equal != std::string::npos) {
      // Later '=' signs belong to the default: "= a=b" gives "a=b". Since a bare '=' is refused,
      // an empty defaultValue can only mean that none was written.
      definition.defaultValue = Trim(text.substr(equal + 1));
      if (definition.defaultValue.empty()) return fail("attribute " + definition.name + ": empty default");
    }
    // Checked here too, so that the message names the attribute's own line.
    std::string reason;
    if (FAILED(VORSpecStartupType::CheckDefinition(definition, reason))) return fail(reason);
    for (const VORSpecAttrDefinition& earlier : oStartups.back().attributes)
      if (earlier.name == definition.name)
        return fail("attribute " + definition.name + " defined twice in startup " + oStartups.back().type);
    oStartups.back().attributes.push_back(std::move(definition));
  }
  return S_OK;
}
