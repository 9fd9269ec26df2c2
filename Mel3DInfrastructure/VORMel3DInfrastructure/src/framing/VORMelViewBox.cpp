/*
 * Models a box whose six faces carry orthographic views, and computes which view lies beside
 * another and the plane of each. The constructors settle primary view, unfolding scheme and
 * dimensions before the axis. The scheme then turns view types into positions, kRelation turns two
 * positions into an orientation index, and kOrientation gives the matrix relative to the primary
 * view. Multiplying the box axis by that matrix gives the plane's directions. Neighbours are found
 * by searching the same matrices, and the box centre and plane origins are built from those
 * neighbours.
 */
#include "VORMelViewBox.h"

#include "VORMathConstants.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VORMelViewBox, Implementation, VORBaseUnknown)

namespace {
// Orientation of one view relative to another: identity, -90 and +90 degrees about the second axis, -90 and
// +90 degrees about the first axis, 180 degrees about the second axis.
constexpr VORMath3x3Matrix kOrientation[6] = {
    VORMath3x3Matrix(1, 0, 0, 0, 1, 0, 0, 0, 1),   VORMath3x3Matrix(0, 0, -1, 0, 1, 0, 1, 0, 0),
    VORMath3x3Matrix(0, 0, 1, 0, 1, 0, -1, 0, 0),  VORMath3x3Matrix(1, 0, 0, 0, 0, 1, 0, -1, 0),
    VORMath3x3Matrix(1, 0, 0, 0, 0, -1, 0, 1, 0),  VORMath3x3Matrix(-1, 0, 0, 0, 1, 0, 0, 0, -1)};

// Per unfolding scheme, the position of each view index (view type minus 1).
constexpr int kScheme[4][6] = {{0, 1, 2, 3, 4, 5}, {0, 3, 4, 2, 1, 5}, {0, 4, 3, 1, 2, 5}, {0, 2, 1, 4, 3, 5}};

// [position of the primary view][position of the other view] -> index of the orientation table.
constexpr int kRelation[6][6] = {{0, 1, 2, 3, 4, 5}, {2, 0, 5, 3, 4, 1}, {1, 5, 0, 3, 4, 2},
                                 {4, 1, 2, 0, 5, 3}, {3, 1, 2, 5, 0, 4}, {5, 2, 1, 3, 4, 0}};

// Orientation index of each orthographic side: top, bottom, left, right.
constexpr int kSideOrientation[4] = {3, 4, 1, 2};

// The 24 rotations mapping the axes onto the axes: value 4h + r has the direction of code h (+X, -X, +Y, -Y,
// +Z, -Z) as first column and the r-th direction off that axis as second column.
constexpr VORMath3x3Matrix kPrimaryPlane[24] = {
    VORMath3x3Matrix(1, 0, 0, 0, 1, 0, 0, 0, 1),    VORMath3x3Matrix(1, 0, 0, 0, -1, 0, 0, 0, -1),
    VORMath3x3Matrix(1, 0, 0, 0, 0, -1, 0, 1, 0),   VORMath3x3Matrix(1, 0, 0, 0, 0, 1, 0, -1, 0),
    VORMath3x3Matrix(-1, 0, 0, 0, 1, 0, 0, 0, -1),  VORMath3x3Matrix(-1, 0, 0, 0, -1, 0, 0, 0, 1),
    VORMath3x3Matrix(-1, 0, 0, 0, 0, 1, 0, 1, 0),   VORMath3x3Matrix(-1, 0, 0, 0, 0, -1, 0, -1, 0),
    VORMath3x3Matrix(0, 1, 0, 1, 0, 0, 0, 0, -1),   VORMath3x3Matrix(0, -1, 0, 1, 0, 0, 0, 0, 1),
    VORMath3x3Matrix(0, 0, 1, 1, 0, 0, 0, 1, 0),    VORMath3x3Matrix(0, 0, -1, 1, 0, 0, 0, -1, 0),
    VORMath3x3Matrix(0, 1, 0, -1, 0, 0, 0, 0, 1),   VORMath3x3Matrix(0, -1, 0, -1, 0, 0, 0, 0, -1),
    VORMath3x3Matrix(0, 0, -1, -1, 0, 0, 0, 1, 0),  VORMath3x3Matrix(0, 0, 1, -1, 0, 0, 0, -1, 0),
    VORMath3x3Matrix(0, 1, 0, 0, 0, 1, 1, 0, 0),    VORMath3x3Matrix(0, -1, 0, 0, 0, -1, 1, 0, 0),
    VORMath3x3Matrix(0, 0, -1, 0, 1, 0, 1, 0, 0),   VORMath3x3Matrix(0, 0, 1, 0, -1, 0, 1, 0, 0),
    VORMath3x3Matrix(0, 1, 0, 0, 0, -1, -1, 0, 0),  VORMath3x3Matrix(0, -1, 0, 0, 0, 1, -1, 0, 0),
    VORMath3x3Matrix(0, 0, 1, 0, 1, 0, -1, 0, 0),   VORMath3x3Matrix(0, 0, -1, 0, -1, 0, -1, 0, 0)};

// The four isometric sides; only the first two columns are read, the third completes a direct frame.
constexpr double kS = VORSqrt2 * 0.5;
// kS is about 0.707, kA about 0.816 and kC about 0.408. In the first matrix, column 1 is (kS, 0,
// kS) and column 2 is (kC, kA, -kC): both have length 1, and their product kS*kC - kS*kC is 0, so
// they can span a plane.
constexpr double kA = VORInvSqrt3 * VORSqrt2;
constexpr double kC = VORInvSqrt3 * VORInvSqrt2;
constexpr VORMath3x3Matrix kIsometric[4] = {
    VORMath3x3Matrix(kS, kC, -kA * kS, 0, kA, kS * kC + kC * kS, kS, -kC, kS * kA),
    VORMath3x3Matrix(kS, -kC, kA * kS, 0, kA, kS * kC + kC * kS, -kS, -kC, kS * kA),
    VORMath3x3Matrix(kS, -kC, -kA * kS, 0, kA, -kS * kC - kC * kS, kS, kC, kS * kA),
    VORMath3x3Matrix(kS, kC, kA * kS, 0, kA, -kS * kC - kC * kS, -kS, kC, kS * kA)};

// Relies on the six orthographic types being consecutive; the table lookups by type minus 1 need
// the same.
bool IsOrthographicViewType(NuvViewType iType) { return iType >= NuvViewType1 && iType <= NuvViewType6; }

int ViewTypeIndex(NuvViewType iType) {
  if (IsOrthographicViewType(iType)) return iType - 1;
  VOR_ASSERT_MESSAGE("Internal error.");
  // Index 0 keeps the caller's table lookup in range after the assertion.
  return 0;
}

// The box axis a view looks along: 0 for views 1 and 6, 1 for views 2 and 3, 2 for views 4 and 5.
int ViewAxisClass(NuvViewType iType) {
  switch (iType) {
    case NuvViewType1:
    case NuvViewType6:
      return 0;
    case NuvViewType2:
    case NuvViewType3:
      return 1;
    case NuvViewType4:
    case NuvViewType5:
      return 2;
    default:
      break;
  }
  VOR_ASSERT_BOOL();
  return 0;
}

// A view of the axis that neither of two views of different axes looks along.
NuvViewType ThirdAxisViewType(NuvViewType iFirst, NuvViewType iSecond) {
  if (IsOrthographicViewType(iFirst) && IsOrthographicViewType(iSecond)) {
    int a = ViewAxisClass(iFirst), b = ViewAxisClass(iSecond);
    if (a != b) {
      // The three classes 0, 1 and 2 add up to 3, so the rest is the missing one: views 1 and 2
      // have classes 0 and 1, which leaves 2 and gives view 4.
      int other = 3 - a - b;
      return other == 2 ? NuvViewType4 : other == 1 ? NuvViewType3 : NuvViewType1;
    }
  }
  VOR_ASSERT_BOOL();
  return NuvViewType1;
}

VORMath3x3Matrix IsometricSideMatrix(VORNuvViewEnum::NuvViewSide iSide) {
  if (iSide >= VORNuvViewEnum::NuvViewSideIsometric1 && iSide <= VORNuvViewEnum::NuvViewSideIsometric4)
    return kIsometric[iSide - VORNuvViewEnum::NuvViewSideIsometric1];
  VOR_ASSERT_MESSAGE("Unknown side.");
  return VORMath3x3Matrix();
}
}  // namespace

VORMelViewBox::VORMelViewBox() = default;
VORMelViewBox::~VORMelViewBox() = default;

VORMelViewBox::VORMelViewBox(const VORMelViewBox& iOther)
    : VORBaseUnknown(iOther), _origin(iOther._origin), _dim{iOther._dim[0], iOther._dim[1], iOther._dim[2]},
      _primary(iOther._primary), _scheme(iOther._scheme), _axis(iOther._axis), _axisMode(iOther._axisMode) {}

// A new member must be added both here and in the copy constructor, as each lists the members by
// hand.
VORMelViewBox& VORMelViewBox::operator=(const VORMelViewBox& iOther) {
  if (this != &iOther) {
    _origin = iOther._origin;
    for (int i = 0; i < 3; ++i) _dim[i] = iOther._dim[i];
    _primary = iOther._primary;
    _scheme = iOther._scheme;
    _axis = iOther._axis;
    _axisMode = iOther._axisMode;
  }
  return *this;
}

VORMelViewBox::VORMelViewBox(const VORMathPoint& iOrigin, double iDim0, double iDim1, double iDim2,
                             NuvViewType iPrimaryView, const VORMath3x3Matrix& iAxis,
                             VORMelViewBoxDefs::NuvViewBoxAxisMode iAxisMode, const NuvViewType* iTopView)
    : _origin(iOrigin), _dim{iDim0, iDim1, iDim2}, _primary(iPrimaryView), _axisMode(iAxisMode) {
  // Runs after the initialiser list because it corrects the primary view and dimensions stored
  // there. A refused axis leaves _axis at its initial value, and the box is still built.
  ForceConsistency(iTopView);
  // A mirrored axis would turn every view plane against the box: it is refused like any other non-isometry.
  if (iAxis.IsRotation())
    _axis = iAxis;
  else
    VOR_ASSERT_MESSAGE("Matrix not isometry");
}

VORMelViewBox::VORMelViewBox(const VORMathPoint& iOrigin, double iDim0, double iDim1, double iDim2,
                             NuvViewType iPrimaryView, VORPlxPrimaryViewPlane iPrimaryViewPlane,
                             VORMelViewBoxDefs::NuvViewBoxAxisMode iAxisMode, const NuvViewType* iTopView)
    : _origin(iOrigin), _dim{iDim0, iDim1, iDim2}, _primary(iPrimaryView), _axisMode(iAxisMode) {
  ForceConsistency(iTopView);
  VORMath3x3Matrix matrix;
  // The plane code picks one of 24 fixed rotations, so no rotation check is needed here; a code
  // out of range leaves _axis as it was.
  if (SUCCEEDED(ValuePrimaryMatrix(iPrimaryViewPlane, matrix)))
    _axis = matrix;
  else
    VOR_ASSERT_MESSAGE("Unable to map the pvmatrix to a real matrix.");
}

double VORMelViewBox::GetDimension(VORMelViewBoxDefs::NuvViewBoxDim iDim) const {
  return iDim >= 0 && iDim <= 2 ? _dim[iDim] : 0.0;
}

// With primary view 1 and top view 2, scheme 0 gives positions 0 and 1 and relation 1, which is
// not the wanted 3; scheme 1 puts view 2 at position 3, the relation is 3, and the answer is 1. A
// top view equal to the primary or opposite to it, such as 6 for 1, matches no scheme and fails.
HRESULT VORMelViewBox::ComputeUnfoldingScheme(NuvViewType iPrimaryView, NuvViewType iTopView, int& oScheme) {
  if (!IsOrthographicViewType(iPrimaryView) || !IsOrthographicViewType(iTopView)) return E_FAIL;
  // The scheme in which the top view lies on side 0 of the primary view; a valid pair has exactly one.
  for (int s = 0; s < 4; ++s)
    if (kRelation[kScheme[s][iPrimaryView - 1]][kScheme[s][iTopView - 1]] == kSideOrientation[0]) {
      oScheme = s;
      return S_OK;
    }
  return E_FAIL;
}

void VORMelViewBox::ForceConsistency(const NuvViewType* iTopView) {
  bool consistent = IsOrthographicViewType(_primary) && (!iTopView || IsOrthographicViewType(*iTopView));
  int scheme = 0;
  // Without a top view the scheme stays 0.
  if (consistent && iTopView) consistent = SUCCEEDED(ComputeUnfoldingScheme(_primary, *iTopView, scheme));
  if (consistent) {
    _scheme = scheme;
  } else {
    VOR_ASSERT_MESSAGE("Illegal primary/top view type.");
    // View and scheme are reset together, because a scheme has been chosen for one particular
    // primary view.
    _primary = NuvViewType1;
    _scheme = 0;
  }
  // A dimension that is not a number is no more a length than a negative one.
  if (!(_dim[0] >= 0.0) || !(_dim[1] >= 0.0) || !(_dim[2] >= 0.0)) {
    VOR_ASSERT_MESSAGE("Illegal box dimensions.");
    _dim[0] = _dim[1] = _dim[2] = 0.0;
  }
}

HRESULT VORMelViewBox::ValuePrimaryMatrix(VORPlxPrimaryViewPlane iPrimaryViewPlane, VORMath3x3Matrix& oMatrix) {
  if (iPrimaryViewPlane < 0 || iPrimaryViewPlane > 23) return E_FAIL;
  // Code 9 is 4*2 + 1, so the first column is +Y and the second is -X.
  oMatrix = kPrimaryPlane[iPrimaryViewPlane];
  return S_OK;
}

VORMath3x3Matrix VORMelViewBox::GetPrimaryToProjectionViewMatrix(NuvViewType iType) const {
  if (!IsOrthographicViewType(iType)) {
    VOR_ASSERT_MESSAGE("Illegal view type");
    return VORMath3x3Matrix();
  }
  if (_scheme < 0 || _scheme > 3 || !IsOrthographicViewType(_primary)) {
    VOR_ASSERT_MESSAGE("Unable to compute prim->type matrix.");
    return VORMath3x3Matrix();
  }
  // With scheme 0, primary view 2 and type 1, the positions are 1 and 0, the relation is 2, and
  // the result is the +90 degree turn about the second axis. The primary view itself gives
  // relation 0, the identity.
  int p = kScheme[_scheme][ViewTypeIndex(_primary)];
  int q = kScheme[_scheme][ViewTypeIndex(iType)];
  return kOrientation[kRelation[p][q]];
}

// Half the box dimension along the view's axis, so opposite views share a value; the isometric
// view has no face and gets 0.
double VORMelViewBox::GetDistanceCenterToPlane(NuvViewType iType) const {
  switch (iType) {
    case NuvViewType1:
    case NuvViewType6:
      return 0.5 * _dim[0];
    case NuvViewType2:
    case NuvViewType3:
      return 0.5 * _dim[1];
    case NuvViewType4:
    case NuvViewType5:
      return 0.5 * _dim[2];
    case NuvViewTypeIsometric:
      return 0.0;
  }
  VOR_ASSERT_MESSAGE("Unknown view type.");
  return 0.0;
}

HRESULT VORMelViewBox::GetBoxCenter(VORMathPoint& oCenter) const {
  // Outside corner mode the origin already is the centre.
  if (_axisMode != VORMelViewBoxDefs::NuvViewBoxAxisCorner) {
    oCenter = _origin;
    return S_OK;
  }
  NuvViewType left = NuvViewType1, bottom = NuvViewType1;
  if (GetRelatedViewType(_primary, VORNuvViewEnum::NuvViewSideLeft, left) != S_OK) {
    VOR_ASSERT_MESSAGE("Failed to get left side view type");
    return E_FAIL;
  }
  if (GetRelatedViewType(_primary, VORNuvViewEnum::NuvViewSideBottom, bottom) != S_OK) {
    VOR_ASSERT_MESSAGE("Failed to get bottom side view type");
    return E_FAIL;
  }
  // The stored corner is the lower left of the primary view's plane, so the centre lies half a
  // width right, half a height up and half a depth behind. With origin 0, identity axis, primary
  // view 1, scheme 0 and dimensions 10, 20, 30, left is view 2 and bottom is view 5, which gives
  // (10, 15, -5).
  oCenter = _origin + GetDistanceCenterToPlane(left) * _axis.GetColumn(1) +
            GetDistanceCenterToPlane(bottom) * _axis.GetColumn(2) - GetDistanceCenterToPlane(_primary) * _axis.GetColumn(3);
  return S_OK;
}

HRESULT VORMelViewBox::ComputePlaneFromProjectionType(NuvViewType iType, const VORMath3x3Matrix& iMatrix,
                                                      VORMathPlane& oPlane) const {
  VORMathPoint center;
  if (FAILED(GetBoxCenter(center))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORMathVector c1 = iMatrix.GetColumn(1), c2 = iMatrix.GetColumn(2), c3 = iMatrix.GetColumn(3);
  VORMathPoint origin;
  if (_axisMode == VORMelViewBoxDefs::NuvViewBoxAxisCorner && IsOrthographicViewType(iType)) {
    // The plane starts at the corner of the box that the view sees at its lower left.
    double h = GetDistanceCenterToPlane(iType);
    // The neighbours serve to find the half height and half width of the view. Opposite sides have
    // the same half size, so bottom may replace top and left may replace right.
    NuvViewType topBottom = NuvViewType1, rightLeft = NuvViewType1;
    HRESULT rcTB = GetRelatedViewType(iType, VORNuvViewEnum::NuvViewSideTop, topBottom);
    if (rcTB == S_FALSE) rcTB = GetRelatedViewType(iType, VORNuvViewEnum::NuvViewSideBottom, topBottom);
    HRESULT rcRL = FAILED(rcTB) ? rcTB : GetRelatedViewType(iType, VORNuvViewEnum::NuvViewSideRight, rightLeft);
    if (rcRL == S_FALSE) rcRL = GetRelatedViewType(iType, VORNuvViewEnum::NuvViewSideLeft, rightLeft);
    // At least one direction must have a neighbour, since the other can then be worked out as the
    // remaining axis.
    if (FAILED(rcTB) || FAILED(rcRL) || (rcTB == S_FALSE && rcRL == S_FALSE)) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    // For view 4 with primary view 1 and scheme 0, just the bottom neighbour exists, view 1. The
    // remaining axis gives view 3 for the width, so with dimensions 10, 20, 30 the origin is the
    // centre + 15*c3 - 10*c1 - 5*c2.
    if (rcTB == S_FALSE) topBottom = ThirdAxisViewType(iType, rightLeft);
    if (rcRL == S_FALSE) rightLeft = ThirdAxisViewType(iType, topBottom);
    origin = center + h * c3 - GetDistanceCenterToPlane(rightLeft) * c1 - GetDistanceCenterToPlane(topBottom) * c2;
  } else {
    // The plane starts at the centre of the face, or at the box centre for the isometric view,
    // whose distance is 0.
    origin = center + GetDistanceCenterToPlane(iType) * c3;
  }
  oPlane = VORMathPlane(origin, c1, c2);
  return S_OK;
}

HRESULT VORMelViewBox::GetPrimaryViewType(NuvViewType& oType) const {
  oType = _primary;
  return S_OK;
}

HRESULT VORMelViewBox::GetPrimaryViewProp(NuvViewType& oType, VORMathPlane& oPlane) const {
  VORMathPlane plane;
  // The outputs are written after the plane succeeds, so a failure leaves both as the caller had
  // them.
  if (FAILED(GetPlaneFromProjectionType(_primary, plane))) {
    VOR_ASSERT_MESSAGE("Unable to get the plane.");
    return E_FAIL;
  }
  oType = _primary;
  oPlane = plane;
  return S_OK;
}

HRESULT VORMelViewBox::GetPlaneFromProjectionType(NuvViewType iType, VORMathPlane& oPlane) const {
  if (!IsOrthographicViewType(iType)) {
    VOR_ASSERT_MESSAGE("Illegal view type");
    return E_FAIL;
  }
  // The order of the product matters: the right-hand matrix is expressed in the primary view's
  // frame, and _axis carries it into the frame of the box origin.
  return ComputePlaneFromProjectionType(iType, _axis * GetPrimaryToProjectionViewMatrix(iType), oPlane);
}

HRESULT VORMelViewBox::GetRelatedViewType(NuvViewType iType, VORNuvViewEnum::NuvViewSide iSide,
                                          NuvViewType& oType) const {
  if (!IsOrthographicViewType(iType)) {
    VOR_ASSERT_MESSAGE("Illegal view type.");
    return E_FAIL;
  }
  if (iSide >= VORNuvViewEnum::NuvViewSideIsometric1 && iSide <= VORNuvViewEnum::NuvViewSideIsometric4) {
    oType = NuvViewTypeIsometric;
    return S_OK;
  }
  if (iSide < VORNuvViewEnum::NuvViewSideTop || iSide > VORNuvViewEnum::NuvViewSideRight) {
    // Searching with the identity would answer the view itself as its own neighbour.
    VOR_ASSERT_MESSAGE("Internal error.");
    return E_FAIL;
  }
  // Turns the view's own orientation towards the side, then looks for the view that has the
  // result. The entries are just 0, 1 and -1, so the products are exact and can be compared
  // directly. The side is used as an index, which needs top, bottom, left and right to run from 0
  // in that order.
  VORMath3x3Matrix wanted = GetPrimaryToProjectionViewMatrix(iType) * kOrientation[kSideOrientation[iSide]];
  for (int u = NuvViewType1; u <= NuvViewType6; ++u)
    if (GetPrimaryToProjectionViewMatrix(static_cast<NuvViewType>(u)) == wanted) {
      oType = static_cast<NuvViewType>(u);
      return S_OK;
    }
  // No view on that side is a normal answer, not an error. With primary view 1 and scheme 0, view
  // 2 has view 1 on its right and view 6 on its left, but nothing above or below. The primary view
  // has a neighbour on all four sides, as each row of kRelation holds all six orientations.
  return S_FALSE;
}

HRESULT VORMelViewBox::GetRelatedViewProp(NuvViewType iType, VORNuvViewEnum::NuvViewSide iSide,
                                          NuvViewType& oType, VORMathPlane& oPlane) const {
  NuvViewType related = NuvViewType1;
  HRESULT rc = GetRelatedViewType(iType, iSide, related);
  // Passed on without an assertion and with the outputs untouched; a caller that tests FAILED
  // alone would miss it.
  if (rc == S_FALSE) return S_FALSE;
  if (FAILED(rc)) {
    VOR_ASSERT_MESSAGE("Unable to retrieve the related view type.");
    return E_FAIL;
  }
  // An orthographic neighbour has its own matrix in the tables. The isometric type has none, so
  // its directions come from the starting view turned by the chosen isometric side.
  VORMath3x3Matrix relative = IsOrthographicViewType(related)
                                  ? GetPrimaryToProjectionViewMatrix(related)
                                  : GetPrimaryToProjectionViewMatrix(iType) * IsometricSideMatrix(iSide);
  VORMathPlane plane;
  rc = ComputePlaneFromProjectionType(related, _axis * relative, plane);
  if (FAILED(rc)) return rc;
  oType = related;
  oPlane = plane;
  return S_OK;
}
