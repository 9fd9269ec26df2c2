/*
 * Reads and writes a grid's label, axis and box settings as named attributes, and works out a box
 * when none is stored. Access to an attribute starts in _Attribute, which fetches the accessor and
 * key afresh, so the object holds no state between calls. Get2DBox alone looks beyond the
 * attributes: it asks the grid's VORIMelBansenPriv for the WOS's grid, the WOS plane and the owner
 * view, then carries two opposite corners from one plane to the other. An absent value is mostly
 * answered with a success code other than S_OK, and a failed access asserts and comes back as
 * E_UNEXPECTED, so callers should compare with S_OK rather than test SUCCEEDED.
 */
#include "VORENuvBansenProperties.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "VORIGSMCartesianGrid.h"
#include "VORIGSMIrregularGrid.h"
#include "VORIMelBansenOwner.h"
#include "VORIMelBansenPriv.h"
#include "VORIMfGeom.h"
#include "VORIParmAsStored.h"
#include "VORPoint.h"
#include "VORSysLog.h"

// One implementation serves both grid types. What differs between them, how the WOS is held, is
// reached through VORIMelBansenPriv, which each type implements in its own class.
VOR_IMPLEMENT_CLASS(VORENuvBansenProperties, CodeExtension, VORIMelBansenProperties, "BansenExternalWOS", "BansenPlx")
VOR_REGISTER_BOA(0069, VORIMelBansenProperties, VORENuvBansenProperties)

namespace {
// These names are the keys of the stored data: changing one leaves values saved under the old name
// unread.
const char* const kHLabelPosition = "HLabelPosition";
const char* const kVLabelPosition = "VLabelPosition";
const char* const kLabelPositioningMode = "LabelPositioningMode";
const char* const kLabelGAS = "LabelGAS";
const char* const kLabelFontName = "LabelFontName";
const char* const kLabelHeight = "LabelHeight";
const char* const kAxisShown = "AxisShown";
const char* const k2DBoxAutoMode = "2DBoxAutoMode";
const char* const k2DBox = "2DBox";
const char* const k2DBoxOverrun = "2DBoxOverrun";

// What a label position reads as when none is stored, and when the stored one is out of range.
constexpr int kNoLabelPosition = 4;
constexpr int kBadLabelPosition = 5;
// The answers of Get2DBox besides the stored box (S_OK).
constexpr HRESULT kNoDefaultBox = S_FALSE;
// S_FALSE and 2 are both success codes, so SUCCEEDED cannot tell a stored box from a computed one
// or from none.
constexpr HRESULT kDefaultBox = 2;
// Only a bounded cartesian grid has a box of its own.
constexpr int kBoundedGridStyle = 1;
}  // namespace

VORENuvBansenProperties::VORENuvBansenProperties() = default;
VORENuvBansenProperties::~VORENuvBansenProperties() = default;

// Fills both handles for one attribute of this grid. They may be used only after a true answer; on
// false the assertion has already been raised, so callers just return.
bool VORENuvBansenProperties::_Attribute(const char* iName, VORISpecAttrAccess_var& oAttributes,
                                         VORISpecAttrKey_var& oKey) {
  oAttributes = VORISpecAttrAccess_var(this);
  if (oAttributes) oKey.Attach(oAttributes->GetAttrKey(iName));
  if (!oAttributes || !oKey) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  return true;
}

// ---- Labels --------------------------------------------------------------------------------------------------

HRESULT VORENuvBansenProperties::_SetLabelPosition(const char* iName, int iPosition) {
  // Positions 0 to 3 are stored shifted by one, as 1 to 4; anything else is stored as -1. So 2 is
  // written as 3 and reads back as 2, while 7 is written as -1 and reads back as 5. Passing 4, the
  // "none stored" answer, does not clear the attribute: it too reads back as 5.
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!_Attribute(iName, attributes, key)) return E_UNEXPECTED;
  HRESULT written = attributes->SetInteger(key, iPosition >= 0 && iPosition <= 3 ? iPosition + 1 : -1, 0);
  if (FAILED(written)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // The write's S_FALSE is handed on to the caller; any other success becomes S_OK.
  return written == S_FALSE ? S_FALSE : S_OK;
}

HRESULT VORENuvBansenProperties::_GetLabelPosition(const char* iName, int& oPosition) {
  // Set before anything can fail, so the caller gets 4 on every path that reads no position.
  oPosition = kNoLabelPosition;
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!_Attribute(iName, attributes, key)) return E_UNEXPECTED;
  if (!attributes->TestAttributeValue(key)) return S_FALSE;
  int stored = 0;
  if (FAILED(attributes->GetInteger(key, stored, 0))) {
    // An unreadable position is no position: it is not answered as one out of range.
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Undoes the shift made by _SetLabelPosition: a stored 1 gives 0 and a stored 4 gives 3. A
  // stored 0 or -1 gives 5, still with S_OK, so callers must check the range themselves.
  oPosition = stored >= 1 && stored <= 4 ? stored - 1 : kBadLabelPosition;
  return S_OK;
}

HRESULT VORENuvBansenProperties::SetHLabelPosition(int iPosition) { return _SetLabelPosition(kHLabelPosition, iPosition); }
HRESULT VORENuvBansenProperties::GetHLabelPosition(int& oPosition) { return _GetLabelPosition(kHLabelPosition, oPosition); }
HRESULT VORENuvBansenProperties::SetVLabelPosition(int iPosition) { return _SetLabelPosition(kVLabelPosition, iPosition); }
HRESULT VORENuvBansenProperties::GetVLabelPosition(int& oPosition) { return _GetLabelPosition(kVLabelPosition, oPosition); }

// Any mode but 1 is stored as 0, so no other value can reach the attribute from here.
HRESULT VORENuvBansenProperties::SetLabelPositioningMode(int iMode) {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!_Attribute(kLabelPositioningMode, attributes, key)) return E_UNEXPECTED;
  if (FAILED(attributes->SetInteger(key, iMode == 1 ? 1 : 0, 0))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// S_OK here does not mean that a mode was read: when the value is unreadable or neither 0 nor 1,
// oMode keeps what the caller put in it. Callers should set their default first.
HRESULT VORENuvBansenProperties::GetLabelPositioningMode(int& oMode) {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!_Attribute(kLabelPositioningMode, attributes, key)) return E_UNEXPECTED;
  int stored = -1;
  if (SUCCEEDED(attributes->GetInteger(key, stored, 0)) && (stored == 0 || stored == 1)) oMode = stored;
  return S_OK;
}

HRESULT VORENuvBansenProperties::SetLabelGAS(const VORMelBansenLabelGAS& iGAS) {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!_Attribute(kLabelGAS, attributes, key)) return E_UNEXPECTED;
  // The order matters: GetLabelGAS reads the first word at position 1 of the list and the second
  // at position 2.
  VORRawCollint words(2);
  words.Append(iGAS.first);
  words.Append(iGAS.second);
  // Both words in one write: a failed write leaves the stored pair whole.
  if (FAILED(attributes->SetIntegerList(key, words))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

void VORENuvBansenProperties::UnsetLabelGAS() {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (_Attribute(kLabelGAS, attributes, key)) attributes->Unset(key);
}

HRESULT VORENuvBansenProperties::GetLabelGAS(VORMelBansenLabelGAS& oGAS) {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!_Attribute(kLabelGAS, attributes, key)) return E_UNEXPECTED;
  if (!attributes->TestAttributeValue(key)) return S_FALSE;
  // Read into a local pair first, so oGAS changes only when both words were read.
  VORMelBansenLabelGAS read;
  if (FAILED(attributes->GetInteger(key, read.first, 1)) || FAILED(attributes->GetInteger(key, read.second, 2))) {
    // A list cut short is not handed out half read.
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  oGAS = read;
  return S_OK;
}

HRESULT VORENuvBansenProperties::SetLabelFontName(const VORUnicodeString& iName) {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!_Attribute(kLabelFontName, attributes, key)) return E_UNEXPECTED;
  if (FAILED(attributes->SetString(key, iName, 0))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VORENuvBansenProperties::GetLabelFontName(VORUnicodeString& oName) {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!_Attribute(kLabelFontName, attributes, key)) return E_UNEXPECTED;
  // Without a stored name oName is left alone; no default font is supplied here.
  if (!attributes->TestAttributeValue(key)) return S_FALSE;
  if (FAILED(attributes->GetString(key, oName, 0))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VORENuvBansenProperties::SetLabelHeight(double iHeight) { return _SetDouble(kLabelHeight, iHeight); }
HRESULT VORENuvBansenProperties::GetLabelHeight(double& oHeight) { return _GetDouble(kLabelHeight, oHeight); }

// Catches calls with an integer argument, such as SetLabelHeight(5), which overload resolution
// sends here instead of to the double version. Nothing is written.
HRESULT VORENuvBansenProperties::SetLabelHeight(int) {
  VOR_ASSERT_MESSAGE("use SetLabelHeight(double iHeight)");
  return E_FAIL;
}

HRESULT VORENuvBansenProperties::GetLabelHeight(int&) {
  VOR_ASSERT_MESSAGE("use GetLabelHeight(double &iHeight)");
  return E_FAIL;
}

// ---- Single values -------------------------------------------------------------------------------------------

HRESULT VORENuvBansenProperties::_SetBoolean(const char* iName, unsigned char iValue) {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!_Attribute(iName, attributes, key)) return E_UNEXPECTED;
  if (FAILED(attributes->SetBoolean(key, iValue != 0, 0))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VORENuvBansenProperties::_GetBoolean(const char* iName, unsigned char& oValue) {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!_Attribute(iName, attributes, key)) return E_UNEXPECTED;
  // A flag that is not stored reads as 0 with S_FALSE, and one that cannot be read also leaves 0
  // behind. Only a missing attribute leaves oValue untouched.
  oValue = 0;
  if (!attributes->TestAttributeValue(key)) return S_FALSE;
  bool stored = false;
  if (FAILED(attributes->GetBoolean(key, stored, 0))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  oValue = stored ? 1 : 0;
  return S_OK;
}

HRESULT VORENuvBansenProperties::_SetDouble(const char* iName, double iValue) {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!_Attribute(iName, attributes, key)) return E_UNEXPECTED;
  if (FAILED(attributes->SetDouble(key, iValue, 0))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Unlike _GetBoolean, this supplies no default: oValue is written only with S_OK, so a caller that
// goes on after S_FALSE needs its own starting value.
HRESULT VORENuvBansenProperties::_GetDouble(const char* iName, double& oValue) {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!_Attribute(iName, attributes, key)) return E_UNEXPECTED;
  if (!attributes->TestAttributeValue(key)) return S_FALSE;
  double stored = 0;
  // A value that is not a number is corrupt: it is not handed out.
  if (FAILED(attributes->GetDouble(key, stored, 0)) || !std::isfinite(stored)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  oValue = stored;
  return S_OK;
}

HRESULT VORENuvBansenProperties::SetAxisShown(unsigned char iShown) { return _SetBoolean(kAxisShown, iShown); }
HRESULT VORENuvBansenProperties::GetAxisShown(unsigned char& oShown) { return _GetBoolean(kAxisShown, oShown); }
HRESULT VORENuvBansenProperties::Set2DBoxAutoMode(unsigned char iAuto) { return _SetBoolean(k2DBoxAutoMode, iAuto); }
HRESULT VORENuvBansenProperties::Get2DBoxAutoMode(unsigned char& oAuto) { return _GetBoolean(k2DBoxAutoMode, oAuto); }
HRESULT VORENuvBansenProperties::Set2DBoxOverrun(double iOverrun) { return _SetDouble(k2DBoxOverrun, iOverrun); }
HRESULT VORENuvBansenProperties::Get2DBoxOverrun(double& oOverrun) { return _GetDouble(k2DBoxOverrun, oOverrun); }

// ---- The 2D box ----------------------------------------------------------------------------------------------

HRESULT VORENuvBansenProperties::Set2DBox(const VORMathPoint2D& iMin, const VORMathPoint2D& iMax) {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!_Attribute(k2DBox, attributes, key)) return E_UNEXPECTED;
  VORRawColldouble corners(4);
  // The list order is min x, min y, max x, max y, and Get2DBox relies on it. The corners are
  // stored as given, without sorting: (10, 20) and (30, 40) become 10, 20, 30, 40.
  for (double value : {iMin.GetX(), iMin.GetY(), iMax.GetX(), iMax.GetY()}) corners.Append(value);
  // The four corners in one write: a failed write leaves the stored box whole.
  if (FAILED(attributes->SetDoubleList(key, corners))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Once the box is unset, Get2DBox falls back to the computed default.
HRESULT VORENuvBansenProperties::Unset2DBox() {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!_Attribute(k2DBox, attributes, key)) return E_UNEXPECTED;
  if (FAILED(attributes->Unset(key))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// A stored box wins over the computed one. The default is worked out on each call and never
// stored, so it follows later changes of the WOS's grid and of the planes.
HRESULT VORENuvBansenProperties::Get2DBox(VORMathPoint2D& oMin, VORMathPoint2D& oMax) {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!_Attribute(k2DBox, attributes, key)) return E_UNEXPECTED;
  if (attributes->TestAttributeValue(key)) {
    double values[4] = {};
    // List positions count from 1, the local array from 0. The corners are handed out only after
    // all four values have passed.
    for (int position = 1; position <= 4; ++position)
      if (FAILED(attributes->GetDouble(key, values[position - 1], position)) ||
          !std::isfinite(values[position - 1])) {
        // A box stored short, or with a corner that is not a number, is no box: it is not handed out.
        VOR_ASSERT_BOOL();
        return E_UNEXPECTED;
      }
    oMin = VORMathPoint2D(values[0], values[1]);
    oMax = VORMathPoint2D(values[2], values[3]);
    return S_OK;
  }
  HRESULT result = _ComputeDefault2DBox(oMin, oMax);
  if (FAILED(result)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // The computation's S_OK is turned into 2, because S_OK from this method is kept for a stored
  // box.
  return result == S_OK ? kDefaultBox : kNoDefaultBox;
}

// Answers S_OK with a box, S_FALSE when the WOS's grid offers none, and E_UNEXPECTED when
// something the computation needs is missing. The outputs are written only at the end, so the
// other answers leave them unchanged.
HRESULT VORENuvBansenProperties::_ComputeDefault2DBox(VORMathPoint2D& oMin, VORMathPoint2D& oMax) {
  VORIMelBansenPriv_var grid(this);
  if (!grid) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIGSMGrid_var wosGrid(grid->GetWOSGrid(false));
  if (!wosGrid) return S_FALSE;
  VORIGSMCartesianGrid_var cartesian(wosGrid);
  VORIGSMIrregularGrid_var irregular(wosGrid);
  if (!cartesian && !irregular) return S_FALSE;
  // The style test applies to cartesian grids only; an irregular grid goes on without it.
  if (cartesian && cartesian->GetGridStyle() != kBoundedGridStyle) return S_FALSE;

  // The owner is asked for only now, so a grid without a suitable WOS grid gets S_FALSE even when
  // it has no owner.
  VORIMelBansenOwner_var owner(grid->GetOwner());
  if (!owner) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORMathPlane viewPlane, wosPlane;
  // The WOS plane is tested against S_OK, not with FAILED: GetWOSPlane answers S_FALSE when it
  // left the plane as it was, and the corners must not be projected on such a plane.
  if (FAILED(owner->GetViewPlane(viewPlane)) || grid->GetWOSPlane(wosPlane) != S_OK) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORMathPoint origin(0, 0, 0);
  VORMathVector first(1, 0, 0), second(1, 0, 0);
  HRESULT axes = cartesian ? cartesian->GetAxisSystem(origin, first, second)
                           : irregular->GetAxisSystem(origin, first, second);
  if (FAILED(axes)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Two opposite corners of the grid, in the WOS plane's own parameters.
  double a[2] = {0, 0}, b[2] = {0, 0};
  if (cartesian) {
    // Only a flag of -1 reverses a direction; any other value counts as forward.
    const double s1 = cartesian->GetFirstDirectionFlag() == -1 ? -1 : 1;
    const double s2 = cartesian->GetSecondDirectionFlag() == -1 ? -1 : 1;
    VORIParmAsStored_var firstExtent(cartesian->GetFirstExtent());
    VORIParmAsStored_var secondExtent(cartesian->GetSecondExtent());
    if (!firstExtent || !secondExtent) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    // The grid starts at its start point if it has one, else at the origin of its axis system. A
    // start object that yields no point is an error and does not fall back to the origin.
    VORMathPoint start = origin;
    if (VORBaseUnknown_var startObject = cartesian->GetStartPoint()) {
      VORIMfGeom_var feature(startObject);
      VORPoint_var point(feature ? feature->GetGeometry() : VORBaseUnknown_var());
      if (!point) {
        VOR_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
      }
      start = point->GetCoord();
    }
    wosPlane.Project(start, a[0], a[1]);
    // The extent gives only the length and the flag gives the side. From a start at (10, 5),
    // extents of 100 and -50 with flags 1 and -1 give the opposite corner (110, -45).
    b[0] = a[0] + std::fabs(firstExtent->GetValue()) * s1;
    b[1] = a[1] + std::fabs(secondExtent->GetValue()) * s2;
  } else {
    std::vector<VORMathPoint> points;
    irregular->GetPoints(points);
    // The first and last points are taken as the opposite corners, so the result depends on the
    // order of the list. With fewer than two points both corners stay at (0, 0), and the box
    // shrinks to a single point, still answered with S_OK.
    if (points.size() > 1) {
      wosPlane.Project(points.front(), a[0], a[1]);
      wosPlane.Project(points.back(), b[0], b[1]);
    }
  }
  // From the WOS plane's parameters to the view plane's.
  auto toView = [&](const double iUV[2], double oXY[2]) {
    // The parameters become a point in space, which is projected on the view plane and then
    // expressed in that plane's parameters.
    VORMathPoint onWos = wosPlane.GetOrigin() + iUV[0] * wosPlane.GetFirstDirection() +
                         iUV[1] * wosPlane.GetSecondDirection();
    VORMathPoint onView = viewPlane.Project(wosPlane.Project(onWos));
    viewPlane.Project(onView, oXY[0], oXY[1]);
  };
  double p[2], q[2];
  toView(a, p);
  toView(b, q);
  // Reversed directions or differently turned planes can swap the corners, so each coordinate is
  // sorted separately. If both planes coincide, (10, 5) and (110, -45) give a minimum of (10, -45)
  // and a maximum of (110, 5).
  oMin = VORMathPoint2D(std::min(p[0], q[0]), std::min(p[1], q[1]));
  oMax = VORMathPoint2D(std::max(p[0], q[0]), std::max(p[1], q[1]));
  return S_OK;
}
