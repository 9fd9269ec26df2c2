/*
 * Holds one VORMelViewBox, which callers fill from a document's standard or field by field, and
 * read back field by field. Filling from the standard leads from the given object to its
 * container, to that container's default standard and on to eleven parameters, from which a new
 * box is built. That box replaces the held one only once its planes have proved finite. The
 * setters that check their argument do so before they write, so a refused value leaves the box as
 * it was.
 */
#include "VORMelViewBoxImpl.h"

#include <cstdint>
#include <string>

#include "VORIContainer.h"
#include "VORIDftStandardManager.h"
#include "VORISpecObject.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORMelViewBoxImpl, Implementation, VORBaseUnknown)
VOR_REGISTER_TIE(0008, VORIMelViewBox, VORMelViewBoxImpl)

namespace {
// The container whose standard manager serves an object: the object itself when it is a container,
// else the container of the feature it is.
VORBaseUnknown_var GetStandardContainer(VORBaseUnknown* iObject) {
  VORBaseUnknown_var object(iObject);
  if (!object) {
    VOR_ASSERT_NULL_HANDLER();
    return VORBaseUnknown_var();
  }
  VORIContainer_var container(object);
  if (container) return VORBaseUnknown_var(container._raw());
  VORISpecObject_var feature(object);
  if (!feature) {
    VOR_ASSERT_NULL_HANDLER();
    return VORBaseUnknown_var();
  }
  VORIContainer_var featureContainer;
  featureContainer.Attach(feature->GetFeatContainer());
  if (!featureContainer) {
    VOR_ASSERT_NULL_HANDLER();
    return VORBaseUnknown_var();
  }
  return VORBaseUnknown_var(featureContainer._raw());
}

// The eleven parameters of the view box in the standard, read in this order.
struct StandardValues {
  // These starting values stand in for parameters that are never read. The three sizes start at 1
  // rather than 0, so a box built after an early failure still has an extent in each direction.
  int primaryView = 1, h = 0, v = 0, n = 0, position = 0;
  double x = 0.0, y = 0.0, z = 0.0, frontRear = 1.0, rightLeft = 1.0, topBottom = 1.0;
};

// One pass over the parameters under a prefix; false at the first read that fails.
bool ReadStandardValues(VORIDftStandard* iStandard, const char* iPrefix, StandardValues& ioValues) {
  const std::string prefix = iPrefix;
  auto readInt = [&](const char* iName, int& oValue) {
    return SUCCEEDED(iStandard->GetIntegerParameter((prefix + iName).c_str(), oValue, 0));
  };
  auto readDouble = [&](const char* iName, double& oValue) {
    return SUCCEEDED(iStandard->GetDoubleParameter((prefix + iName).c_str(), oValue, 0));
  };
  // The chain of && stops at the first failing read and leaves the values read before it in
  // ioValues. The caller passes the same struct to a second pass, so a value found under the first
  // prefix survives if the second pass stops before reaching it.
  return readInt("PrimaryView", ioValues.primaryView) && readInt("H", ioValues.h) && readInt("V", ioValues.v) &&
         readInt("N", ioValues.n) && readInt("Position", ioValues.position) && readDouble("X", ioValues.x) &&
         readDouble("Y", ioValues.y) && readDouble("Z", ioValues.z) &&
         readDouble("FrontRear", ioValues.frontRear) && readDouble("RightLeft", ioValues.rightLeft) &&
         readDouble("TopBottom", ioValues.topBottom);
}

// Checking the inputs alone would not do: finite but huge origins and sizes can overflow to
// infinity once the box works out a plane from them. So the planes of the six view types are tried
// one by one. A type for which the box gives no plane is skipped and does not count against it.
bool HasPlanesOfNumbers(const VORMelViewBox& iBox) {
  if (!iBox.GetOrigin().IsFinite()) return false;
  for (int type = NuvViewType1; type <= NuvViewType6; ++type) {
    VORMathPlane plane;
    if (SUCCEEDED(iBox.GetPlaneFromProjectionType(static_cast<NuvViewType>(type), plane)) &&
        !(plane.GetOrigin().IsFinite() && plane.GetFirstDirection().IsFinite() && plane.GetSecondDirection().IsFinite()))
      return false;
  }
  return true;
}
}  // namespace

VORMelViewBoxImpl::VORMelViewBoxImpl() = default;
VORMelViewBoxImpl::VORMelViewBoxImpl(const VORMelViewBoxImpl& iOther) : VORBaseUnknown(iOther), _box(iOther._box) {}
// Only the box is taken over; the VORBaseUnknown part of the target is left as it is.
VORMelViewBoxImpl& VORMelViewBoxImpl::operator=(const VORMelViewBoxImpl& iOther) {
  if (this != &iOther) _box = iOther._box;
  return *this;
}
VORMelViewBoxImpl::~VORMelViewBoxImpl() = default;

// The box is assigned in just two places, each after its planes were checked, so a failed return
// leaves the former box whole. S_OK does not prove that the standard was complete: a failed read
// of the parameters ends in a fallback box and still succeeds.
HRESULT VORMelViewBoxImpl::SetViewBoxFromStandard(VORBaseUnknown* iObject) {
  if (!iObject) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var container = GetStandardContainer(iObject);
  if (!container) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIDftStandardManager_var manager(container);
  if (!manager) {
    VOR_ASSERT_MESSAGE("Unable to retrieve itf VORIDftStandardManager.");
    return E_FAIL;
  }
  VORIDftStandard_var standard;
  if (FAILED(manager->GetDefaultStandard(standard)) || !standard) {
    VOR_ASSERT_MESSAGE("Unable to retrieve the default standard.");
    return E_FAIL;
  }

  StandardValues values;
  // The second prefix is tried only when the first pass fails, and it starts again from the first
  // parameter, overwriting what the first pass had read.
  if (!ReadStandardValues(standard, "ViewsSet.ViewsBox.", values) && !ReadStandardValues(standard, "ViewsBox.", values)) {
    VOR_ASSERT_MESSAGE("Unable to retrieve the required values from the standard.");
    // Only the three sizes come from the values read; the origin, the primary view, the plane code
    // and the axis mode are fixed. If both passes stop at RightLeft, for instance, FrontRear is
    // the value read while TopBottom is still 1.
    const VORMelViewBox fallback(VORMathPoint(0, 0, 0), values.frontRear, values.rightLeft, values.topBottom,
                                 NuvViewType1, static_cast<VORMelViewBox::VORPlxPrimaryViewPlane>(0),
                                 VORMelViewBoxDefs::NuvViewBoxAxisCenter, nullptr);
    // The dimensions read before the failing one are taken as they stand, unless they give planes of no numbers.
    if (!HasPlanesOfNumbers(fallback)) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    _box = fallback;
    return S_OK;
  }

  // In 64 bits: the values come from a document and may be anything an int holds.
  bool failed = false;
  // The standard counts the views from 0 and NuvViewType from 1, so 0 to 5 become 1 to 6. The
  // largest int plus 1 would overflow in 32 bits, and the sum is formed before the range check
  // below.
  const int64_t primaryView = static_cast<int64_t>(values.primaryView) + 1;
  // A bad view type or position only sets the flag, so one call reports both of them before it
  // gives up.
  if (values.primaryView < 0 || values.primaryView > 5) {
    VOR_ASSERT_MESSAGE("Incoherent View type.");
    failed = true;
  }
  if (values.position < 0 || values.position > 1) {
    VOR_ASSERT_MESSAGE("Incoherent position type.");
    failed = true;
  }
  // H and V are direction codes; V' is V's rank among the four codes off H's axis.
  const int64_t h = values.h, v = values.v;
  // Codes pair up by axis as 0-1, 2-3 and 4-5. Leaving out H's own pair moves the codes above it
  // down by two: for H = 2 the codes 0, 1, 4, 5 get the ranks 0, 1, 2, 3.
  const int64_t rank = v < h ? v : (v > 1 ? v - 2 : v);
  // Four ranks for each of six H codes number the planes 0 to 23: H = 2 with V = 4 gives 4 * 2 + 2
  // = 10, and H = 5 with V = 3 gives 23. H = 5 with V = 4 gives 24, which the next test refuses.
  const int64_t plane = 4 * h + rank;
  if (plane < 0 || plane > 23) {
    VOR_ASSERT_MESSAGE("Internal computation error.");
    return E_FAIL;
  }
  if (failed) return E_FAIL;
  const VORMelViewBox box(VORMathPoint(values.x, values.y, values.z), values.frontRear, values.rightLeft,
                          values.topBottom, static_cast<NuvViewType>(primaryView),
                          static_cast<VORMelViewBox::VORPlxPrimaryViewPlane>(plane),
                          static_cast<VORMelViewBoxDefs::NuvViewBoxAxisMode>(values.position), nullptr);
  // Values that are no numbers, or so large that the views' planes are none, are corrupt: the box stays.
  if (!HasPlanesOfNumbers(box)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  _box = box;
  return S_OK;
}

HRESULT VORMelViewBoxImpl::SetViewBoxAxis(const VORMath3x3Matrix& iAxis) {
  // A mirrored axis is no frame of the box.
  if (!iAxis.IsRotation()) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Rows and columns count from 1. The rotation test comes first, so a refused axis changes none
  // of the nine coefficients.
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column) _box._axis.SetCoef(row, column, iAxis.GetCoef(row, column));
  return S_OK;
}

HRESULT VORMelViewBoxImpl::SetViewBoxAxisPos(const VORMathPoint& iOrigin) {
  _box._origin = iOrigin;
  return S_OK;
}

HRESULT VORMelViewBoxImpl::SetViewBoxDim(VORMelViewBoxDefs::NuvViewBoxDim iDim, double iValue) {
  // Written as a negated comparison so that not-a-number is refused along with negative values;
  // iValue < 0.0 would let it through. Zero is accepted.
  if (!(iValue >= 0.0)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // iDim is used as an index into the three sizes, so it has to be 0, 1 or 2 before the array is
  // touched.
  if (iDim < 0 || iDim > 2) {
    VOR_ASSERT_MESSAGE("Invalid arg");
    return E_FAIL;
  }
  _box._dim[iDim] = iValue;
  return S_OK;
}

HRESULT VORMelViewBoxImpl::SetViewBoxRefViews(NuvViewType iPrimaryView, NuvViewType iTopView) {
  int scheme = 0;
  // The range tests stand before the call, so ComputeUnfoldingScheme sees only the six view types.
  // It also decides whether the two views can go together; the scheme goes into a local so that a
  // refused pair changes neither field.
  if (iPrimaryView < NuvViewType1 || iPrimaryView > NuvViewType6 || iTopView < NuvViewType1 ||
      iTopView > NuvViewType6 || FAILED(VORMelViewBox::ComputeUnfoldingScheme(iPrimaryView, iTopView, scheme))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // The box keeps no top view: the scheme of the pair stands for it.
  _box._scheme = scheme;
  _box._primary = iPrimaryView;
  return S_OK;
}

HRESULT VORMelViewBoxImpl::SetViewBoxMode(VORMelViewBoxDefs::NuvViewBoxAxisMode iMode) {
  // The cast turns a negative mode into a very large number, so one comparison refuses both ends
  // and leaves 0 and 1.
  if (static_cast<unsigned int>(iMode) >= 2u) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  _box._axisMode = iMode;
  return S_OK;
}

HRESULT VORMelViewBoxImpl::GetViewBoxRefViews(NuvViewType& oPrimaryView, NuvViewType& oTopView) {
  NuvViewType top = NuvViewType1;
  // The top view is worked out again as the neighbour on the top side of the primary view, under
  // the stored scheme.
  HRESULT rc = _box.GetRelatedViewType(_box._primary, VORNuvViewEnum::NuvViewSideTop, top);
  if (FAILED(rc)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  oPrimaryView = _box._primary;
  // A success code other than S_OK leaves oTopView untouched, so a caller has to give it a
  // starting value by which it can tell that case.
  if (rc == S_OK) oTopView = top;
  return S_OK;
}

HRESULT VORMelViewBoxImpl::GetViewBoxDim(VORMelViewBoxDefs::NuvViewBoxDim iDim, double& oValue) {
  if (iDim < 0 || iDim > 2) {
    VOR_ASSERT_MESSAGE("Invalid arg");
    return E_FAIL;
  }
  oValue = _box._dim[iDim];
  return S_OK;
}

HRESULT VORMelViewBoxImpl::GetViewBoxAxis(VORMath3x3Matrix& oAxis) {
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column) oAxis.SetCoef(row, column, _box._axis.GetCoef(row, column));
  return S_OK;
}

HRESULT VORMelViewBoxImpl::GetViewBoxAxisPos(VORMathPoint& oOrigin) {
  oOrigin = _box._origin;
  return S_OK;
}

HRESULT VORMelViewBoxImpl::GetViewBoxMode(VORMelViewBoxDefs::NuvViewBoxAxisMode& oMode) {
  oMode = _box._axisMode;
  return S_OK;
}
