/*
 * Chooses the storage for each attribute type and counts its entries.
 */
#include "VORSpecAttrValue.h"

VORSpecAttrValue VORSpecEmptyValue(VORSpecAttrType iType) {
  switch (iType) {
    case tk_double: return VORSpecDoubles();
    case tk_boolean: return VORSpecBooleans();
    case tk_string: return VORSpecStrings();
    case tk_specobject:
    // Feature references and link objects share one storage, while external links get weak
    // entries.
    case tk_link: return VORSpecHandles();
    case tk_external: return VORSpecWeakLinks();
    // Integers, and tk_unknown as well, end here.
    default: return VORSpecIntegers();
  }
}

std::size_t VORSpecValueSize(const VORSpecAttrValue& iValue) {
  return std::visit([](const auto& iEntries) { return iEntries.size(); }, iValue);
}
