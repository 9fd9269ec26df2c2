// The stored value of one attribute: the entries of its type, none or one for a single value, any number for a list.
// Feature references and link objects are strong handles, external links weak references.
#pragma once
#include <string>
#include <variant>
#include <vector>

#include "VORISpecAttrKey.h"
#include "VORVar.h"

typedef std::vector<int> VORSpecIntegers;
typedef std::vector<double> VORSpecDoubles;
typedef std::vector<char> VORSpecBooleans;
typedef std::vector<std::string> VORSpecStrings;
typedef std::vector<VORBaseUnknown_var> VORSpecHandles;
typedef std::vector<VORBaseUnknown_WR> VORSpecWeakLinks;

typedef std::variant<VORSpecIntegers, VORSpecDoubles, VORSpecBooleans, VORSpecStrings, VORSpecHandles,
                     VORSpecWeakLinks>
    VORSpecAttrValue;

// A value of the type with no entry yet.
VORSpecAttrValue VORSpecEmptyValue(VORSpecAttrType iType);
// The number of entries, whatever the type.
std::size_t VORSpecValueSize(const VORSpecAttrValue& iValue);
