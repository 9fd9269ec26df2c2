/*
 * Stores a clipping box in the attributes of a feature: four points, a type and a break-out flag.
 * Every accessor goes through KeyOf for the attribute access and key before it reads or writes,
 * and the C++ object holds no state of its own, so calls need no particular order. The points are
 * flattened into one list of doubles, which is rebuilt into points only when all of it can be
 * read.
 */
#include "VOREMel3DClippingBoxObjectDescription.h"

#include <cmath>

#include "VORISpecAttrAccess.h"
#include "VORISpecAttrKey.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VOREMel3DClippingBoxObjectDescription, DataExtension, VORIMel3DClippingBoxObjectDescription,
                    "BoxObjectDescription")
VOR_REGISTER_BOA(0024, VORIMel3DClippingBoxObjectDescription, VOREMel3DClippingBoxObjectDescription)

namespace {
const char* const kBox = "BoxDescription";
const char* const kType = "ClippingType";
const char* const kBreakOut = "IsBreakOut";
// Four points of three coordinates make 4 * 3 = 12, the only list length that GetBox accepts.
constexpr int kBoxValues = 12;

// The feature's attribute access and the key of one attribute; asserts and answers false when either is missing.
bool KeyOf(VORBaseUnknown* iSelf, const char* iName, VORISpecAttrAccess_var& oAccess, VORISpecAttrKey_var& oKey) {
  oAccess = iSelf;
  if (oAccess) oKey.Attach(oAccess->GetAttrKey(iName));
  if (!oAccess || !oKey) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  return true;
}
}  // namespace

HRESULT VOREMel3DClippingBoxObjectDescription::SetBox(const VORMathPoint& iP0, const VORMathPoint& iP1,
                                                      const VORMathPoint& iP2, const VORMathPoint& iP3) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, kBox, access, key)) return E_UNEXPECTED;
  // Flattened point by point as x, y, z, so the y of iP2 lands at zero-based place 2 * 3 + 1 = 7.
  // GetBox relies on this same order.
  VORRawColldouble values;
  for (const VORMathPoint* point : {&iP0, &iP1, &iP2, &iP3})
    for (double value : {point->x, point->y, point->z}) values.Append(value);
  // One write replaces the whole list: a failed one leaves the previous box in place.
  if (FAILED(access->SetDoubleList(key, values))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VOREMel3DClippingBoxObjectDescription::GetBox(VORMathPoint& oP0, VORMathPoint& oP1, VORMathPoint& oP2,
                                                      VORMathPoint& oP3) {
  VORMathPoint* points[4] = {&oP0, &oP1, &oP2, &oP3};
  // Reset before the first early return, so a caller's old coordinates cannot pass for a box after
  // a failure.
  for (VORMathPoint* point : points) *point = VORMathPoint();
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, kBox, access, key)) return E_UNEXPECTED;
  // A list of another length, an empty one included, answers E_FAIL without an assert; an
  // attribute that cannot be read answers E_UNEXPECTED.
  if (access->GetListSize(key) != kBoxValues) return E_FAIL;
  double values[kBoxValues] = {};
  // List positions start at 1 and the array at 0, hence i + 1: values[0] comes from position 1,
  // values[11] from position 12.
  for (int i = 0; i < kBoxValues; ++i)
    if (FAILED(access->GetDouble(key, values[i], i + 1)) || !std::isfinite(values[i])) {
      // Half a box, or one with a value that is not a number, is no box: the points stay at the origin.
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
  // A stored coordinate that is no number is corrupt: no box, as for half a box.
  for (double value : values)
    if (!std::isfinite(value)) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
  // Point i takes three values from 3 * i on: for i = 2 these are values 6, 7 and 8.
  for (int i = 0; i < 4; ++i) points[i]->SetCoord(values[3 * i], values[3 * i + 1], values[3 * i + 2]);
  return S_OK;
}

HRESULT VOREMel3DClippingBoxObjectDescription::SetClippingType(VORIMel3DBoxClipping::VORMel3DBoxClippingType iType) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, kType, access, key)) return E_UNEXPECTED;
  // The type is stored as its integer value, so renumbering the enumerators would change the
  // meaning of boxes already stored.
  if (FAILED(access->SetInteger(key, static_cast<int>(iType)))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VOREMel3DClippingBoxObjectDescription::GetClippingType(
    VORIMel3DBoxClipping::VORMel3DBoxClippingType& oType) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, kType, access, key)) return E_UNEXPECTED;
  // Read into a local first: when the read fails, oType keeps what the caller had in it.
  int value = 0;
  if (FAILED(access->GetInteger(key, value))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  oType = static_cast<VORIMel3DBoxClipping::VORMel3DBoxClippingType>(value);
  return S_OK;
}

HRESULT VOREMel3DClippingBoxObjectDescription::SetIsBreakOut(bool iFlag) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, kBreakOut, access, key)) return E_UNEXPECTED;
  if (FAILED(access->SetBoolean(key, iFlag))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// False stands both for a stored false and for a flag that cannot be read; the return value alone
// does not tell them apart.
bool VOREMel3DClippingBoxObjectDescription::GetIsBreakOut() {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, kBreakOut, access, key)) return false;
  bool value = false;
  if (FAILED(access->GetBoolean(key, value))) {
    VOR_ASSERT_BOOL();
    return false;
  }
  return value;
}
