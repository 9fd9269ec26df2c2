/*
 * Stores parameters in two maps, one for integers and one for doubles. Each setter erases the name
 * from the other map, so a name has one type at a time and a getter of the other type fails.
 */
#include "VORDftStandard.h"

VOR_IMPLEMENT_CLASS(VORDftStandard, Implementation, VORIDftStandard)

VORIDftStandard_var VORDftStandard::Create() {
  VORIDftStandard_var standard;
  standard.Attach(new (std::nothrow) VORDftStandard());
  return standard;
}

VORDftStandard::VORDftStandard() = default;
VORDftStandard::~VORDftStandard() = default;

HRESULT VORDftStandard::GetIntegerParameter(const char* iName, int& oValue, int) {
  // The null test must precede the lookup, since building a std::string key from null is
  // undefined.
  if (!iName) return E_FAIL;
  auto found = _integers.find(iName);
  if (found == _integers.end()) return E_FAIL;
  oValue = found->second;
  return S_OK;
}

HRESULT VORDftStandard::GetDoubleParameter(const char* iName, double& oValue, int) {
  if (!iName) return E_FAIL;
  auto found = _doubles.find(iName);
  if (found == _doubles.end()) return E_FAIL;
  oValue = found->second;
  return S_OK;
}

void VORDftStandard::SetIntegerParameter(const char* iName, int iValue) {
  if (!iName) return;
  // After a double 2.5 is set under a name, setting the integer 3 leaves only the integer.
  _doubles.erase(iName);
  _integers[iName] = iValue;
}

void VORDftStandard::SetDoubleParameter(const char* iName, double iValue) {
  if (!iName) return;
  _integers.erase(iName);
  _doubles[iName] = iValue;
}

void VORDftStandard::RemoveParameter(const char* iName) {
  if (!iName) return;
  _integers.erase(iName);
  _doubles.erase(iName);
}

void VORDftStandard::RemoveAllParameters() {
  _integers.clear();
  _doubles.clear();
}
