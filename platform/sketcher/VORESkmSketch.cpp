/*
 * Reads and writes a sketch's absolute axis and lists its geometry. Both axis methods look the
 * axis up afresh and move three triples of doubles in the order of kAxisData. GetComponents
 * gathers the "Geometry" entries, then the imported ones, keeping those that answer the requested
 * interface.
 */
#include "VORESkmSketch.h"

#include "VORMelAttrAccessToolbox.h"
#include "VORSkmGeometryData.h"

VOR_IMPLEMENT_CLASS(VORESkmSketch, DataExtension, VORISketch, "PRTSketch")
VOR_REGISTER_BOA(0717, VORISketch, VORESkmSketch)

namespace {
// The axis feature's data, in the order of the axis operations' arguments.
const char* const kAxisData[3] = {"Origin", "HDirection", "VDirection"};

VORBaseUnknown_var Axis(VORBaseUnknown* iSketch) {
  VORBaseUnknown_var axis;
  VORMelAttrAccessToolbox::GetSpecObject(iSketch, "AbsoluteAxis", axis);
  return axis;
}
}  // namespace

HRESULT VORESkmSketch::GetAbsolutAxisData(double oOrigin[3], double oFirst[3], double oSecond[3]) {
  VORBaseUnknown_var axis = Axis(GetImpl());
  if (!axis || !oOrigin || !oFirst || !oSecond) return E_FAIL;
  double* values[3] = {oOrigin, oFirst, oSecond};
  // The outputs fill in turn: if "HDirection" cannot be read, oOrigin has already been
  // overwritten.
  for (int i = 0; i < 3; ++i)
    if (FAILED(VORSkmGeometryData::Read(axis, kAxisData[i], values[i], 3))) return E_FAIL;
  return S_OK;
}

HRESULT VORESkmSketch::SetAbsolutAxisData(const double iOrigin[3], const double iFirst[3], const double iSecond[3]) {
  VORBaseUnknown_var axis = Axis(GetImpl());
  if (!axis || !iOrigin || !iFirst || !iSecond) return E_FAIL;
  // The axis as it was, put back when a write fails part way: a sketch with the new origin and the old directions
  // would lie on neither plane.
  double was[3][3];
  bool kept = true;
  // One failed read clears kept; the new values are still written, but a later failure then
  // restores nothing, since was is incomplete.
  for (int i = 0; i < 3 && kept; ++i) kept = SUCCEEDED(VORSkmGeometryData::Read(axis, kAxisData[i], was[i], 3));
  const double* values[3] = {iOrigin, iFirst, iSecond};
  for (int i = 0; i < 3; ++i)
    if (FAILED(VORSkmGeometryData::Write(axis, kAxisData[i], values[i], 3))) {
      // The entry whose write failed is put back too: a failure at i = 2 rewrites all three.
      for (int j = 0; kept && j <= i; ++j) VORSkmGeometryData::Write(axis, kAxisData[j], was[j], 3);
      return E_FAIL;
    }
  return S_OK;
}

HRESULT VORESkmSketch::GetComponents(const char* iInterfaceName, VORListValVORI2DWFGeometry_var& oComponents) {
  oComponents.RemoveAll();
  if (!iInterfaceName) return E_FAIL;
  VORBaseUnknown* sketch = GetImpl();
  const int count = VORMelAttrAccessToolbox::GetListSize(sketch, "Geometry");
  // Zero is no error: the imported geometry is still listed.
  if (count < 0) return E_FAIL;
  auto take = [&](const VORBaseUnknown_var& iGeometry) {
    void* answer = nullptr;
    if (iGeometry && SUCCEEDED(iGeometry->QueryInterface(iInterfaceName, &answer)) && answer) {
      VORBaseUnknown* geometry = static_cast<VORBaseUnknown*>(answer);
      oComponents.Append(VORBaseUnknown_var(geometry));
      // Gives back the reference QueryInterface added; the list holds its own handle.
      geometry->Release();
    }
  };
  // Entries count from 1; an unreadable one ends the call, leaving those already gathered in
  // oComponents.
  for (int i = 1; i <= count; ++i) {
    VORBaseUnknown_var geometry;
    if (FAILED(VORMelAttrAccessToolbox::GetSpecObject(sketch, "Geometry", geometry, i))) return E_FAIL;
    take(geometry);
  }
  for (const VORBaseUnknown_var& geometry : _imported) take(geometry);
  return S_OK;
}
