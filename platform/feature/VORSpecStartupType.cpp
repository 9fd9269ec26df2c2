/*
 * Turns catalog attribute definitions into the slot layout that features index into. Definitions
 * go through CheckAttributes first, then AddAttributes, which parses their defaults into own
 * slots; Freeze then puts those slots behind the supertype's and builds the name index. SlotOf,
 * SlotAt and Keys work on that frozen layout, so they see nothing of the own slots before Freeze.
 * Checking and adding share ParseDefault, so a default that passed the check parses the same way
 * when it is stored.
 */
#include "VORSpecStartupType.h"

#include <cmath>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
std::string Trim(const std::string& iText) {
  std::size_t begin = iText.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return std::string();
  std::size_t end = iText.find_last_not_of(" \t\r\n");
  return iText.substr(begin, end - begin + 1);
}

// Takes off one surrounding pair of quotes. The size test keeps a lone quote character as it is,
// since it would otherwise count as both ends.
std::string Unquote(const std::string& iText) {
  if (iText.size() >= 2 && iText.front() == '"' && iText.back() == '"') return iText.substr(1, iText.size() - 2);
  return iText;
}

// Splits a list default at the commas that stand outside quotes.
std::vector<std::string> SplitEntries(const std::string& iText) {
  // Quotes stay in the entries for Unquote to remove: a,"b,c" gives a and "b,c". An empty place
  // between commas, or after the last one, still makes an empty entry, which the number and
  // boolean parsers then refuse.
  std::vector<std::string> entries;
  std::string current;
  bool quoted = false;
  for (char c : iText) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      entries.push_back(Trim(current));
      current.clear();
    } else {
      current += c;
    }
  }
  entries.push_back(Trim(current));
  return entries;
}

bool ParseInteger(const std::string& iText, int& oValue) {
  if (iText.empty()) return false;
  // strtol reports overflow only through errno, so it is cleared first. The test of *end refuses
  // trailing text such as 12x, and the range test matters where long is wider than 32 bits.
  errno = 0;
  char* end = nullptr;
  long value = std::strtol(iText.c_str(), &end, 10);
  if (errno || *end || value < INT32_MIN || value > INT32_MAX) return false;
  oValue = static_cast<int>(value);
  return true;
}

bool ParseDouble(const std::string& iText, double& oValue) {
  if (iText.empty()) return false;
  errno = 0;
  char* end = nullptr;
  double value = std::strtod(iText.c_str(), &end);
  // NaN and infinities are no values a feature may hold.
  if (errno || *end || !std::isfinite(value)) return false;
  oValue = value;
  return true;
}

// Only these four spellings pass, in lower case. The result is a char so that it can bind directly
// to an element of VORSpecBooleans.
bool ParseBoolean(const std::string& iText, char& oValue) {
  if (iText == "true" || iText == "1") {
    oValue = 1;
    return true;
  }
  if (iText == "false" || iText == "0") {
    oValue = 0;
    return true;
  }
  return false;
}
}  // namespace

VORSpecStartupType::VORSpecStartupType(const std::string& iType, const std::string& iCatalog,
                                       const std::string& iSuperType, const VORMetaClass* iLateType)
    : _type(iType), _catalog(iCatalog), _superType(iSuperType), _lateType(iLateType) {}

// Looks among this startup's own attributes only, which is why a name of the supertype does not
// count as a duplicate.
const VORSpecStartupType::Slot* VORSpecStartupType::_FindOwn(const std::string& iName) const {
  for (const Slot& slot : _own)
    if (slot.name == iName) return &slot;
  return nullptr;
}

HRESULT VORSpecStartupType::CheckAttributes(const std::vector<VORSpecAttrDefinition>& iAttributes,
                                            std::string& oMessage) const {
  if (_frozen && !iAttributes.empty()) {
    oMessage = "startup " + _type + " already has features: it cannot take new attributes";
    return E_FAIL;
  }
  // Each definition is compared with the slots already there and with the earlier ones of the same
  // batch. Nothing is stored here, so a refused batch leaves the startup unchanged.
  for (std::size_t i = 0; i < iAttributes.size(); ++i) {
    const VORSpecAttrDefinition& definition = iAttributes[i];
    if (FAILED(CheckDefinition(definition, oMessage))) return E_FAIL;
    bool duplicate = _FindOwn(definition.name) != nullptr;
    for (std::size_t j = 0; j < i && !duplicate; ++j) duplicate = iAttributes[j].name == definition.name;
    if (duplicate) {
      oMessage = "attribute " + definition.name + " defined twice in startup " + _type;
      return E_FAIL;
    }
  }
  return S_OK;
}

HRESULT VORSpecStartupType::CheckDefinition(const VORSpecAttrDefinition& iDefinition, std::string& oMessage) {
  if (iDefinition.name.empty() || iDefinition.name.find_first_of(" \t\r\n=") != std::string::npos) {
    oMessage = "bad attribute name \"" + iDefinition.name + "\"";
    return E_FAIL;
  }
  // Relies on the order of the enumeration: the valid types run from tk_integer to tk_link without
  // a gap.
  if (iDefinition.type < tk_integer || iDefinition.type > tk_link) {
    oMessage = "attribute " + iDefinition.name + " has no type";
    return E_FAIL;
  }
  if (iDefinition.aggregate && iDefinition.type != tk_specobject) {
    oMessage = "attribute " + iDefinition.name + ": only feature references aggregate";
    return E_FAIL;
  }
  // The parsed value is thrown away; only the success and the message count here.
  VORSpecAttrValue value;
  return ParseDefault(iDefinition, value, oMessage) ? S_OK : E_FAIL;
}

void VORSpecStartupType::AddAttributes(const std::vector<VORSpecAttrDefinition>& iAttributes) {
  for (const VORSpecAttrDefinition& definition : iAttributes) {
    Slot slot;
    slot.name = definition.name;
    slot.type = definition.type;
    slot.list = definition.list;
    slot.aggregate = definition.aggregate;
    std::string message;
    // The result is not tested, because the definitions must already have passed CheckAttributes.
    ParseDefault(definition, slot.defaultValue, message);
    _own.push_back(std::move(slot));
  }
}

void VORSpecStartupType::Freeze(const VORSpecStartupType* iSuper) {
  if (_frozen) return;
  _super = iSuper;
  // The supertype's slots keep their places, so that a key of the supertype reaches the same slot here.
  if (iSuper) _slots = iSuper->_slots;
  for (const Slot& slot : _own) _slots.push_back(slot);
  // A later slot overwrites an earlier one of the same name. With supertype slots A, B and own
  // slots B, C the layout is A 0, B 1, B 2, C 3, and the name B finds 2, while slot 1 keeps its
  // place for the supertype's keys.
  for (std::size_t i = 0; i < _slots.size(); ++i) _byName[_slots[i].name] = static_cast<int>(i);
  _frozen = true;
}

bool VORSpecStartupType::Derives(const VORSpecStartupType* iOther) const {
  // The chain is linked by Freeze, so a startup not yet frozen derives only from itself.
  for (const VORSpecStartupType* s = this; s; s = s->_super)
    if (s == iOther) return true;
  return false;
}

int VORSpecStartupType::SlotOf(const char* iName) const {
  if (!iName) return -1;
  auto found = _byName.find(iName);
  return found == _byName.end() ? -1 : found->second;
}

std::shared_ptr<VORSpecStartupType::KeyTable> VORSpecStartupType::Keys() {
  // Only a weak reference is kept here: the table lives as long as some holder shares it, and the
  // next request after that makes a new one. Its size is the slot count, so the layout must be
  // frozen first.
  std::shared_ptr<KeyTable> keys = _keys.lock();
  if (!keys) {
    keys = std::make_shared<KeyTable>(_slots.size());
    _keys = keys;
  }
  return keys;
}

bool VORSpecStartupType::ParseDefault(const VORSpecAttrDefinition& iDefinition, VORSpecAttrValue& oValue,
                                      std::string& oMessage) {
  oValue = VORSpecEmptyValue(iDefinition.type);
  std::string text = Trim(iDefinition.defaultValue);
  // A blank default is accepted for every type, references and links included, and leaves the
  // type's empty value.
  if (text.empty()) return true;
  std::vector<std::string> entries;
  if (iDefinition.list)
    entries = SplitEntries(text);
  else
    entries.push_back(text);
  // Parsing stops at the first bad entry. For the integer list 1, x, 3 the x fails, the message
  // quotes the whole text, and the partly filled value is replaced by the empty one below.
  bool good = true;
  switch (iDefinition.type) {
    case tk_integer: {
      VORSpecIntegers values(entries.size());
      for (std::size_t i = 0; i < entries.size() && good; ++i) good = ParseInteger(entries[i], values[i]);
      oValue = std::move(values);
      break;
    }
    case tk_double: {
      VORSpecDoubles values(entries.size());
      for (std::size_t i = 0; i < entries.size() && good; ++i) good = ParseDouble(entries[i], values[i]);
      oValue = std::move(values);
      break;
    }
    case tk_boolean: {
      VORSpecBooleans values(entries.size());
      for (std::size_t i = 0; i < entries.size() && good; ++i) good = ParseBoolean(entries[i], values[i]);
      oValue = std::move(values);
      break;
    }
    case tk_string: {
      VORSpecStrings values;
      for (const std::string& entry : entries) values.push_back(Unquote(entry));
      oValue = std::move(values);
      break;
    }
    default:
      oMessage = "attribute " + iDefinition.name + ": a " + TypeName(iDefinition.type) + " takes no default";
      return false;
  }
  if (!good) {
    oMessage = "attribute " + iDefinition.name + ": \"" + text + "\" is no " + TypeName(iDefinition.type) +
               (iDefinition.list ? " list" : "");
    oValue = VORSpecEmptyValue(iDefinition.type);
  }
  return good;
}

const char* VORSpecStartupType::TypeName(VORSpecAttrType iType) {
  switch (iType) {
    case tk_integer: return "integer";
    case tk_double: return "double";
    case tk_boolean: return "boolean";
    case tk_string: return "string";
    case tk_specobject: return "spec";
    case tk_external: return "external";
    case tk_link: return "link";
    default: return "unknown";
  }
}
