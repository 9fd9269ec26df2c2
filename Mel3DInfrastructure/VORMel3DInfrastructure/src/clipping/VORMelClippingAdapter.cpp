/*
 * Keeps the clipping settings of a feature (six planes, a circle, a polygon and the look of the
 * profile) as attributes of that feature, and tells observers when they are set. Public setters
 * check the authorization, get the feature through a hook, validate the input, write through the
 * shared attribute routines and then send a notice. Readers take the same path back and turn
 * missing or corrupt data into a result code. Three attributes share the plane state: one mask for
 * planes that have an offset, one mask for active planes, and the list of offsets. Offsets or
 * profile data must therefore be stored before the matching plane or mode can be activated.
 */
#include "VORMelClippingAdapter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "VORClipID.h"
#include "VORIMel3DBoxClipping.h"
#include "VORIMelTolerancesManager.h"
#include "VORMelClipChangeOperation.h"
#include "VORMathNearPairs.h"
#include "VORMelTraIndent.h"
#include "VORPlxClippingToolbox.h"
#include "VORSysLog.h"
#include "VORTrace.h"

namespace {
VORTrace s_clippingTrace("Plx_CLIPPINGBOX", "Clipping box Plx", 0, "STDERR", 1024);

// Holds 0, 1 or 2. The value 1 means circle and 2 means polygon, while 0 covers both no profile
// and the rectangle, which are told apart by the rectangle bits of the two plane masks.
const char* const kClipMode = "ClipMode";
// Mask of the planes whose offset has been set. An offset in the list means nothing until its bit
// is present here, so a stored 0.0 can be either a real position or an unused slot.
const char* const kClipInit = "pClipInit";
// Mask of the active planes. A bit here counts only together with the same bit in the mask of
// initialized planes.
const char* const kClipStates = "ClipStates";
const char* const kClipOffsets = "ClipOffsets";
// Three doubles: the two centre coordinates, then the radius.
const char* const kClipCircleData = "ClipCircleData";
// A flat list of coordinates, x then y for each point, so a triangle takes six doubles.
const char* const kClipPolygonData = "ClipPolygonData";
const char* const kClipProfileDisplay = "ClipProfileDisplay";
const char* const kClipProfileLineType = "ClipProfileLineType";
const char* const kClipProfileLineWidth = "ClipProfileLineWidth";
const char* const kClipProfileColor = "ClipProfileColor";

// The planes in the order of their offsets in "ClipOffsets".
const int kPlaneBits[6] = {VORClipL, VORClipR, VORClipT, VORClipB, VORClipF, VORClipN};

// Turns one plane bit into its slot in the offset arrays; VORClipT gives 2, for example. A mask of
// several bits matches no entry and gives -1, and callers use the result as an index without
// testing it, so they must pass exactly one plane bit.
int PlaneIndex(int iBit) {
  for (int i = 0; i < 6; ++i)
    if (kPlaneBits[i] == iBit) return i;
  return -1;
}

// A plane mask may only hold the six plane bits; anything else (a negative value included) is a corrupt model.
bool IsCorruptMask(int iMask) { return (iMask & ~VORClipAllPlanesMask) != 0; }

// A null access gives a null key instead of a crash. Callers rely on this to fetch several keys
// first and then test the access and the keys in one condition.
VORISpecAttrKey_var Key(VORISpecAttrAccess* iAccess, const char* iName) {
  VORISpecAttrKey_var key;
  if (iAccess) key.Attach(iAccess->GetAttrKey(iName));
  return key;
}

bool HasFeature(const VORBaseUnknown_var& iFeature) { return !iFeature.IsNull(); }

// The list readers and writers of integers and doubles differ only in the attribute operation they call.
template <class T>
HRESULT ReadListAttribute(const VORBaseUnknown_var& iFeature, VORISpecAttrKey* iKey, int iCount, T* oValues,
                          HRESULT (VORISpecAttrAccess::*iGet)(VORISpecAttrKey*, T&, int)) {
  if (!HasFeature(iFeature) || !iKey || !oValues) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  // A negative count would read nothing sensible either.
  if (iCount <= 0) {
    VOR_ASSERT_INT(iCount);
    return E_UNEXPECTED;
  }
  VORISpecAttrAccess_var access(iFeature);
  if (!access) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (!access->HasAttribute(iKey)) {
    VOR_ASSERT_MESSAGE("This feature doesnt have the requested attribute");
    return E_FAIL;
  }
  // The count must match exactly: a stored list of seven values is refused when six are asked for,
  // rather than cut short, because a different length means the attribute does not have the layout
  // the caller expects.
  if (access->GetListSize(iKey) != iCount) {
    VOR_ASSERT_MESSAGE("Size of the attribute not coherent with the requested size.");
    return E_FAIL;
  }
  // Read apart, so that a failed read leaves the caller's values as they were.
  std::vector<T> values(static_cast<std::size_t>(iCount));
  // Positions in the attribute list start at 1 and those in the vector at 0, so list element 1
  // goes to values[0].
  for (int i = 1; i <= iCount; ++i)
    if (FAILED(((*access).*iGet)(iKey, values[static_cast<std::size_t>(i - 1)], i))) return E_FAIL;
  for (int i = 0; i < iCount; ++i) oValues[i] = values[static_cast<std::size_t>(i)];
  return S_OK;
}

// The list is stored in one write that replaces it whole: a failed write leaves the stored list as it was.
template <class T>
HRESULT WriteListAttribute(const VORBaseUnknown_var& iFeature, VORISpecAttrKey* iKey, int iCount, const T* iValues,
                           HRESULT (VORISpecAttrAccess::*iSetList)(VORISpecAttrKey*, const VORRawColl<T>&)) {
  if (!HasFeature(iFeature) || !iKey || !iValues) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORISpecAttrAccess_var access(iFeature);
  if (!access) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (!access->HasAttribute(iKey)) {
    VOR_ASSERT_MESSAGE("This feature doesnt have the requested attribute");
    return E_FAIL;
  }
  VORRawColl<T> values(iCount);
  for (int i = 0; i < iCount; ++i) values.Append(iValues[i]);
  return FAILED(((*access).*iSetList)(iKey, values)) ? E_FAIL : S_OK;
}

// A single integer attribute as it stands: whether it holds a value, and which.
struct HeldInteger {
  bool held = false;
  // Meaningful only when held is true; otherwise it keeps its initial 0, which must not be taken
  // for a stored value.
  int value = 0;
};

// An attribute without a value is a normal answer, not a failure: held becomes false and
// GetInteger is not called. The access and the key are used without a test, so the caller must
// have checked both.
HRESULT ReadHeldInteger(VORISpecAttrAccess* iAccess, VORISpecAttrKey* iKey, HeldInteger& oHeld) {
  oHeld.held = iAccess->TestAttributeValue(iKey) != 0;
  return oHeld.held ? iAccess->GetInteger(iKey, oHeld.value, 0) : S_OK;
}

// Puts back what ReadHeldInteger read: a value that was not held goes back to none.
void PutBack(VORISpecAttrAccess* iAccess, VORISpecAttrKey* iKey, const HeldInteger& iHeld) {
  // Restoring none as a stored 0 would not be the same state: GetClipProfileVP counts how many
  // attributes hold a value, and a 0 would be counted. The results are ignored because this
  // already runs on a failure path.
  if (iHeld.held)
    iAccess->SetInteger(iKey, iHeld.value, 0);
  else
    iAccess->Unset(iKey);
}

// Each column shows the value of the bit itself, or 0 when it is absent, not a plain 1. Bits
// outside the six planes do not appear. The columns follow kPlaneBits, so the heading must change
// along with that array.
void TraceMask(const char* iIndent, int iMask) {
  if (!s_clippingTrace.IsActive()) return;
  s_clippingTrace.TraPrint("%sL R T B F N\n", iIndent);
  for (int bit : kPlaneBits) s_clippingTrace.TraPrint("%s%d ", iIndent, iMask & bit);
  s_clippingTrace.TraPrint("%s\n", iIndent);
}

void TraceOffsets(const char* iIndent, const double* iOffsets) {
  if (!s_clippingTrace.IsActive()) return;
  s_clippingTrace.TraPrint("%sL R T B F N\n", iIndent);
  for (int i = 0; i < 6; ++i) s_clippingTrace.TraPrint("%s%f ", iIndent, iOffsets[i]);
  s_clippingTrace.TraPrint("%s\n", iIndent);
}

// Whether every two of the points (finite) lie strictly farther apart than the length. Two points that are
// not farther apart differ by at most the length on each axis: only those pairs are measured.
bool AllPointsApart(const VORListValVORMathPoint2D& iPoints, double iLength) {
  // No usable search distance can be made from such a length, so the answer is given directly.
  // Every distance is greater than minus infinity, so the points are apart. None is greater than
  // plus infinity or comparable with a NaN, so two points are already too close, and only a list
  // of fewer than two passes.
  if (std::isnan(iLength) || std::isinf(iLength)) return iLength < 0.0 || iPoints.Size() < 2;
  std::vector<VORMathPoint2D> points;
  points.reserve(static_cast<std::size_t>(iPoints.Size()));
  for (int i = 1; i <= iPoints.Size(); ++i) points.push_back(iPoints[i]);
  // Widened past the rounding of a distance, and past squares too small to be represented.
  const double reach = std::max(iLength, 0.0) * (1.0 + 0x1p-40) + 1e-150;
  // The widened reach only selects candidates; the exact distance decides, so the widening cannot
  // refuse a good polygon. The comparison is strict: with a length of 0.001, two points exactly
  // 0.001 apart count as too close.
  return !VORMathNearPairs::Find(points, reach, [&](int i, int j) {
    return !(points[static_cast<std::size_t>(i)].DistanceTo(points[static_cast<std::size_t>(j)]) > iLength);
  });
}

// Covers the three answers AdjustClipPlanePair can give; any other code would be printed as
// E_FAIL.
const char* AdjustText(HRESULT iRc) { return iRc == S_OK ? "S_OK" : iRc == S_FALSE ? "S_FALSE" : "E_FAIL"; }
}  // namespace

VORMelClippingAdapter::VORMelClippingAdapter() : _observable(nullptr) {}

VORMelClippingAdapter::~VORMelClippingAdapter() = default;

// ---- Hooks --------------------------------------------------------------------------------------------------

VORBaseUnknown_var VORMelClippingAdapter::GetFeature(bool) { return VORBaseUnknown_var(this); }

// Grants access by default. The profile, rectangle, circle, polygon and depth methods ask this
// first and answer S_FALSE on a refusal, with their outputs untouched. S_FALSE is a success code,
// so a caller that tests only FAILED does not notice the refusal and must preset its output
// variables.
bool VORMelClippingAdapter::IsAuthorized() { return true; }

// By default this object is its own tolerance source, so it must offer VORIMelTolerancesManager;
// otherwise _GetTolerances fails and the setters that depend on it refuse every value.
VORBaseUnknown_var VORMelClippingAdapter::GetToleranceManager() { return VORBaseUnknown_var(this); }

// The object named as the sender in change notices. _NotifyClipChange needs it to offer
// VORIPlxClipping, while SetClipProfileMode only needs it to be non-null.
VORBaseUnknown_var VORMelClippingAdapter::GetEventSenderObject() { return VORBaseUnknown_var(this); }

// ---- Attribute routines -------------------------------------------------------------------------------------

HRESULT VORMelClippingAdapter::ReadIntegerAttribute(const VORBaseUnknown_var& iFeature, VORISpecAttrKey* iKey,
                                                    int& oValue) {
  if (!HasFeature(iFeature) || !iKey) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORISpecAttrAccess_var access(iFeature);
  if (!access) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (!access->HasAttribute(iKey)) {
    VOR_ASSERT_MESSAGE("This feature doesnt have the requested attribute");
    return E_FAIL;
  }
  // Read into a local so that a failed read leaves the caller's value alone. The position argument
  // is 0 for a single attribute, whereas the list reader counts from 1.
  int value = 0;
  if (FAILED(access->GetInteger(iKey, value, 0))) return E_FAIL;
  oValue = value;
  return S_OK;
}

HRESULT VORMelClippingAdapter::WriteIntegerAttribute(const VORBaseUnknown_var& iFeature, VORISpecAttrKey* iKey,
                                                     int iValue) {
  if (!HasFeature(iFeature) || !iKey) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORISpecAttrAccess_var access(iFeature);
  if (!access) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (!access->HasAttribute(iKey)) {
    VOR_ASSERT_MESSAGE("This feature doesnt have the requested attribute");
    return E_FAIL;
  }
  return FAILED(access->SetInteger(iKey, iValue, 0)) ? E_FAIL : S_OK;
}

// oValues must have room for iCount values, and iCount must be the exact size of the stored list.
// The member pointer passed on selects the overload that matches the element type.
HRESULT VORMelClippingAdapter::ReadDoubleListAttribute(const VORBaseUnknown_var& iFeature, VORISpecAttrKey* iKey,
                                                       int iCount, double* oValues) {
  return ReadListAttribute(iFeature, iKey, iCount, oValues, &VORISpecAttrAccess::GetDouble);
}

HRESULT VORMelClippingAdapter::ReadIntegerListAttribute(const VORBaseUnknown_var& iFeature, VORISpecAttrKey* iKey,
                                                        int iCount, int* oValues) {
  return ReadListAttribute(iFeature, iKey, iCount, oValues, &VORISpecAttrAccess::GetInteger);
}

// The stored list takes the new length whatever it was before, which lets a polygon be replaced by
// one with more or fewer points. The caller answers for iValues holding iCount values.
HRESULT VORMelClippingAdapter::WriteDoubleListAttribute(const VORBaseUnknown_var& iFeature, VORISpecAttrKey* iKey,
                                                        int iCount, const double* iValues) {
  return WriteListAttribute(iFeature, iKey, iCount, iValues, &VORISpecAttrAccess::SetDoubleList);
}

HRESULT VORMelClippingAdapter::WriteIntegerListAttribute(const VORBaseUnknown_var& iFeature, VORISpecAttrKey* iKey,
                                                         int iCount, const int* iValues) {
  return WriteListAttribute(iFeature, iKey, iCount, iValues, &VORISpecAttrAccess::SetIntegerList);
}

// ---- Plane masks and offsets --------------------------------------------------------------------------------

HRESULT VORMelClippingAdapter::ReadClipStates(const VORBaseUnknown_var& iFeature, int& oInitialized, int& oActive) {
  if (!HasFeature(iFeature)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORISpecAttrAccess_var access(iFeature);
  if (!access) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORISpecAttrKey_var statesKey = Key(access, kClipStates), initKey = Key(access, kClipInit);
  if (!statesKey || !initKey) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  int initialized = 0, active = 0;
  // Only the initialized mask is tested for foreign bits. The active mask is handed out as stored,
  // so callers must keep masking it with plane bits before use. On this path oActive is cleared
  // but oInitialized is left as it was, so the result code has to be checked before either is
  // used.
  if (FAILED(ReadIntegerAttribute(iFeature, initKey, initialized)) || IsCorruptMask(initialized) ||
      FAILED(ReadIntegerAttribute(iFeature, statesKey, active))) {
    VOR_ASSERT_MESSAGE("Corrupted model.");
    oActive = 0;
    return E_FAIL;
  }
  oInitialized = initialized;
  oActive = active;
  return S_OK;
}

HRESULT VORMelClippingAdapter::ReadClipOffsets(const VORBaseUnknown_var& iFeature, int& oInitialized,
                                               double* oOffsets) {
  if (!oOffsets) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (!HasFeature(iFeature)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORISpecAttrAccess_var access(iFeature);
  if (!access) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORISpecAttrKey_var initKey = Key(access, kClipInit), offsetsKey = Key(access, kClipOffsets);
  if (!initKey || !offsetsKey) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Both are filled locally first, so the caller's six offsets change only when everything has
  // been read and checked.
  int initialized = 0;
  double offsets[6] = {0, 0, 0, 0, 0, 0};
  // The conditions stop at the first failure, so the offsets are not read once the mask is known
  // to be bad. The loop below then looks only at initialized planes: a NaN in the slot of a plane
  // that was never set does not condemn the model.
  bool corrupt = FAILED(ReadIntegerAttribute(iFeature, initKey, initialized)) || IsCorruptMask(initialized) ||
                 FAILED(ReadDoubleListAttribute(iFeature, offsetsKey, 6, offsets));
  // An offset that is not a number would reach the planes and scissors built from it.
  for (int i = 0; !corrupt && i < 6; ++i)
    if ((initialized & kPlaneBits[i]) && !std::isfinite(offsets[i])) corrupt = true;
  // Clearing the mask makes every plane look unset to a caller that goes on regardless. The
  // offsets array is not written in this case and may still be uninitialized on the caller's side.
  if (corrupt) {
    VOR_ASSERT_MESSAGE("Corrupted model.");
    oInitialized = 0;
    return E_FAIL;
  }
  oInitialized = initialized;
  for (int i = 0; i < 6; ++i) oOffsets[i] = offsets[i];
  return S_OK;
}

// Applies a request to one pair of opposite planes, in the caller's arrays only; nothing is stored
// here. Either plane of a pair names it. The answer is S_OK when something was set, S_FALSE when
// nothing was asked or nothing differs, and E_FAIL when the planes would be out of order or the id
// is unknown. A refusal leaves the arrays as they were.
HRESULT VORMelClippingAdapter::AdjustClipPlanePair(int iClipId, int iRequestedMask, const double* iRequestedOffsets,
                                                   int& ioInitialized, int& ioActive, double* ioOffsets,
                                                   int& ioChanged) {
  int lower = 0, upper = 0;
  switch (iClipId) {
    case VORClipL:
    case VORClipR: lower = VORClipL, upper = VORClipR; break;
    case VORClipT:
    case VORClipB: lower = VORClipB, upper = VORClipT; break;
    case VORClipF:
    case VORClipN: lower = VORClipF, upper = VORClipN; break;
    default:
      VOR_ASSERT_MESSAGE("Unknown VORClipID");
      return E_FAIL;
  }
  // The slots follow kPlaneBits, not the order of the values: for the top and bottom pair the
  // lower plane is in slot 3 and the upper one in slot 2.
  const int m = PlaneIndex(lower), M = PlaneIndex(upper);
  // An equal value is not enough, the plane must also be initialized. A first request for 0.0
  // equals the zero of an unused slot, yet it has to be recorded so that the plane gets its bit.
  auto isUnchanged = [&](int iBit, int iIndex) {
    return ioOffsets[iIndex] == iRequestedOffsets[iIndex] && (ioInitialized & iBit);
  };
  auto set = [&](int iBit, int iIndex) {
    ioOffsets[iIndex] = iRequestedOffsets[iIndex];
    ioInitialized |= iBit;
    ioChanged |= iBit;
  };
  // An active bit without an offset gives no position to compare with, so such a plane does not
  // restrict its partner.
  auto isActive = [&](int iBit) { return (ioInitialized & iBit) && (ioActive & iBit); };
  const bool lowerRequested = iRequestedMask & lower, upperRequested = iRequestedMask & upper;

  if (!lowerRequested && !upperRequested) return S_FALSE;
  // Written as negations so that an offset that is not a number is refused.
  if (lowerRequested && upperRequested) {
    // When both planes are requested they are compared with each other and the stored offsets play
    // no part, so a pair can be moved past its old position in one call. Equal offsets are refused
    // too, since nothing would be left between the planes.
    if (!(iRequestedOffsets[M] > iRequestedOffsets[m])) return E_FAIL;
    bool any = false;
    if (!isUnchanged(lower, m)) set(lower, m), any = true;
    if (!isUnchanged(upper, M)) set(upper, M), any = true;
    return any ? S_OK : S_FALSE;
  }
  if (lowerRequested) {
    // Only an active partner restricts the move. With R active at 10, a request for L at 12 is
    // refused; with R inactive it is accepted and the order is judged later. This test must stay
    // ahead of the unchanged test: CheckDepthPlanePair asks about an offset that is already
    // stored, and an early S_FALSE would hide a wrong order.
    if (isActive(upper) && !(ioOffsets[M] > iRequestedOffsets[m])) return E_FAIL;
    if (isUnchanged(lower, m)) return S_FALSE;
    set(lower, m);
    return S_OK;
  }
  // The mirror case: the upper plane alone is requested and must stay above an active lower plane,
  // again tested before looking for a change.
  if (isActive(lower) && !(iRequestedOffsets[M] > ioOffsets[m])) return E_FAIL;
  if (isUnchanged(upper, M)) return S_FALSE;
  set(upper, M);
  return S_OK;
}

// Loads what the plane routines work on: the three keys, the offsets and both masks. Callers go on
// only with S_OK and otherwise return the code as it is. On a failure oModel may be partly filled
// and must not be used.
HRESULT VORMelClippingAdapter::_ReadPlaneModel(const VORBaseUnknown_var& iFeature, const double* iRequestedOffsets,
                                               const char* iPad, _PlaneModel& oModel) {
  if (!HasFeature(iFeature)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (!iRequestedOffsets) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORISpecAttrAccess_var access(iFeature);
  oModel.offsetsKey = Key(access, kClipOffsets);
  oModel.initKey = Key(access, kClipInit);
  oModel.statesKey = Key(access, kClipStates);
  if (!access || !oModel.offsetsKey || !oModel.initKey || !oModel.statesKey) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(ReadDoubleListAttribute(iFeature, oModel.offsetsKey, 6, oModel.offsets)) ||
      FAILED(ReadIntegerAttribute(iFeature, oModel.initKey, oModel.initialized)) ||
      FAILED(ReadIntegerAttribute(iFeature, oModel.statesKey, oModel.active))) {
    VOR_ASSERT_MESSAGE("Unable to retrieve attributes");
    return E_FAIL;
  }
  if (IsCorruptMask(oModel.initialized)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  s_clippingTrace.TraPrint("%sCurrent initialized planes:\n", iPad);
  TraceMask(iPad, oModel.initialized);
  s_clippingTrace.TraPrint("%sCurrent offsets\n", iPad);
  TraceOffsets(iPad, oModel.offsets);
  return S_OK;
}

// Stores the offsets of the planes named in the mask; slots of other planes in iRequestedOffsets
// are ignored. The three pairs are judged separately, so E_FAIL does not mean that nothing
// changed: if L and R are good and F is refused, L and R are stored and the answer is still
// E_FAIL. Activation is left as it is.
HRESULT VORMelClippingAdapter::SetClipOffsets(const VORBaseUnknown_var& iFeature, int iRequestedMask,
                                              const double* iRequestedOffsets) {
  VORMelTraIndent indent(g_VORMelTraceIndent, 0);
  const char* pad = indent.Indent();
  _PlaneModel model;
  HRESULT rc = _ReadPlaneModel(iFeature, iRequestedOffsets, pad, model);
  if (rc != S_OK) return rc;

  static const struct {
    int id;
    const char* text;
  } kPairs[3] = {{VORClipL, "%sL/R planes adjustement returned %s\n"},
                 {VORClipT, "%sT/B planes adjustement returned %s\n"},
                 {VORClipF, "%sF/N planes adjustement returned %s\n"}};
  double stored[6];
  // Kept for _WritePlaneModel, because the adjustments below overwrite the offsets in the model.
  std::copy(model.offsets, model.offsets + 6, stored);
  int changed = 0;
  bool anySet = false, anyRefused = false;
  for (const auto& pair : kPairs) {
    HRESULT pairRc = AdjustClipPlanePair(pair.id, iRequestedMask, iRequestedOffsets, model.initialized, model.active,
                                         model.offsets, changed);
    anySet = anySet || pairRc == S_OK;
    anyRefused = anyRefused || pairRc == E_FAIL;
    s_clippingTrace.TraPrint(pair.text, pad, AdjustText(pairRc));
    s_clippingTrace.TraPrint("%sInitialized planes:\n", pad);
    TraceMask(pad, model.initialized);
    s_clippingTrace.TraPrint("%sOffsets:\n", pad);
    TraceOffsets(pad, model.offsets);
  }
  // When no pair was set, the model equals what is stored and the write is skipped. A refused pair
  // left its slots unchanged, so writing the whole list is harmless to it.
  if (anySet && FAILED(_WritePlaneModel(iFeature, model, stored))) {
    VOR_ASSERT_MESSAGE("Unable to update the model.");
    return E_FAIL;
  }
  return anyRefused ? E_FAIL : S_OK;
}

// Offsets go first and the mask second. In the other order, a failed offset write would leave
// planes marked as initialized while their slots still hold old or unused values.
HRESULT VORMelClippingAdapter::_WritePlaneModel(const VORBaseUnknown_var& iFeature, const _PlaneModel& iModel,
                                                const double* iStoredOffsets) {
  if (FAILED(WriteDoubleListAttribute(iFeature, iModel.offsetsKey, 6, iModel.offsets))) return E_FAIL;
  if (SUCCEEDED(WriteIntegerAttribute(iFeature, iModel.initKey, iModel.initialized))) return S_OK;
  // The offsets go back with the mask that stayed: the planes keep the offsets they had.
  WriteDoubleListAttribute(iFeature, iModel.offsetsKey, 6, iStoredOffsets);
  return E_FAIL;
}

// A trial run for activating a depth plane: the adjustment is made on a local copy of the model
// that is then dropped. S_FALSE, the usual answer for an offset that is already stored, is a
// success here, so callers must test with FAILED.
HRESULT VORMelClippingAdapter::CheckDepthPlanePair(const VORBaseUnknown_var& iFeature, int iRequestedMask,
                                                   const double* iRequestedOffsets) {
  VORMelTraIndent indent(g_VORMelTraceIndent, 0);
  _PlaneModel model;
  HRESULT rc = _ReadPlaneModel(iFeature, iRequestedOffsets, indent.Indent(), model);
  if (rc != S_OK) return rc;
  int changed = 0;
  return AdjustClipPlanePair(VORClipF, iRequestedMask, iRequestedOffsets, model.initialized, model.active,
                             model.offsets, changed);
}

// iPlanes says which planes to touch and iStates what they become; bits of iStates outside iPlanes
// are ignored. With L and R active, a call with F in both arguments leaves L, R and F active, and
// a call with F in iPlanes and 0 in iStates switches F off again. No notice is sent from here,
// that is left to the callers.
HRESULT VORMelClippingAdapter::__SetClipActivations(const VORBaseUnknown_var& iFeature, int iPlanes, int iStates) {
  if (!HasFeature(iFeature)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORMelTraAutoInOutAndIndent tracer(g_VORMelTraceIndent, &s_clippingTrace,
                                     "VORViewPlxExtIClippingBoxPlx::__SetClipActivations", "impl=" VOR_PTR_FMT "\n",
                                     static_cast<const void*>(iFeature->GetImpl()));
  const char* pad = tracer.Indent();
  s_clippingTrace.TraPrint("%sRequested planes:\n", pad);
  TraceMask(pad, iPlanes);
  s_clippingTrace.TraPrint("%sRequested states:\n", pad);
  TraceMask(pad, iStates);

  VORISpecAttrAccess_var access(iFeature);
  VORISpecAttrKey_var statesKey = Key(access, kClipStates), initKey = Key(access, kClipInit);
  if (!access || !statesKey || !initKey) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  int states = 0, initialized = 0;
  if (FAILED(ReadIntegerAttribute(iFeature, statesKey, states)) ||
      FAILED(ReadIntegerAttribute(iFeature, initKey, initialized))) {
    VOR_ASSERT_MESSAGE("Corrupted model.");
    return E_FAIL;
  }
  if (IsCorruptMask(initialized)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  s_clippingTrace.TraPrint("%sCurrent initialized planes:\n", pad);
  TraceMask(pad, initialized);
  s_clippingTrace.TraPrint("%sCurrent states\n", pad);
  TraceMask(pad, states);

  HRESULT rc = S_OK;
  bool changed = false;
  int working = states;
  for (int bit : kPlaneBits) {
    if (!(iPlanes & bit)) continue;
    // A plane without an offset cannot be switched in either direction. The loop still goes on, so
    // the other requested planes are changed and stored even though the method ends with E_FAIL.
    if (!(initialized & bit)) {
      VOR_ASSERT_MESSAGE("Illegal query");
      rc = E_FAIL;
      continue;
    }
    if ((iStates & bit) != (states & bit)) {
      working = (iStates & bit) ? (working | bit) : (working & ~bit);
      changed = true;
    }
  }
  if (changed) {
    // Bits outside the six planes mean nothing; they are not carried into the new mask.
    working &= VORClipAllPlanesMask;
    if (FAILED(WriteIntegerAttribute(iFeature, statesKey, working))) {
      VOR_ASSERT_MESSAGE("Corrupted model");
      return E_FAIL;
    }
  }
  return rc;
}

// ---- Notices and observers ----------------------------------------------------------------------------------

HRESULT VORMelClippingAdapter::_NotifyClipChange(int iKind) {
  // Setters call this after their write. A failure here therefore reaches the caller as
  // E_UNEXPECTED while the new value is already in the model.
  VORBaseUnknown_var senderObject = GetEventSenderObject();
  VORIPlxClipping_var sender(senderObject);
  if (!sender) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The notice lives on the stack and is passed by address, so an observer must not keep the
  // pointer after the dispatch.
  VORMelClipChangeOperation notice(sender, iKind);
  if (FAILED(_observable.InvokeClients(&notice, 0))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VORMelClippingAdapter::AddClipObserver(VORIPlxClippingObserver* iObserver) {
  if (!iObserver) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (FAILED(_observable.AddListener(iObserver))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VORMelClippingAdapter::RemoveClipObserver(VORIPlxClippingObserver* iObserver) {
  if (!iObserver) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (FAILED(_observable.RemoveListener(iObserver))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// ---- Shared checks ------------------------------------------------------------------------------------------

bool VORMelClippingAdapter::_IsBoxClippingActive(const VORBaseUnknown_var& iFeature) {
  VORIMel3DBoxClipping_var box(iFeature);
  // A feature that does not offer the box clipping interface counts as having no active box.
  return box && box->GetBoxActivation();
}

// Mind the order of the arguments: the coordinate bound comes first, the length second. Both are
// doubles, so a swapped call would compile. On false neither output has been written.
bool VORMelClippingAdapter::_GetTolerances(double& oBound, double& oLength) {
  VORBaseUnknown_var managerObject = GetToleranceManager();
  VORIMelTolerancesManager_var manager(managerObject);
  if (!manager) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  oLength = manager->GetTolerance(MelTolLength);
  oBound = manager->GetTolerance(MelTolCoordinateBound);
  return true;
}

// ---- Profile mode -------------------------------------------------------------------------------------------

HRESULT VORMelClippingAdapter::GetClipProfileMode(ClippingProfileMode& oMode) {
  if (!IsAuthorized()) return S_FALSE;
  VORBaseUnknown_var feature = GetFeature(false);
  if (!HasFeature(feature)) {
    oMode = None;
    return S_OK;
  }
  VORISpecAttrAccess_var access(feature);
  VORISpecAttrKey_var modeKey = Key(access, kClipMode);
  if (!access || !modeKey) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  int stored = 0;
  if (FAILED(ReadIntegerAttribute(feature, modeKey, stored))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  switch (stored) {
    case 0: {
      int initialized = 0, active = 0;
      if (FAILED(ReadClipStates(feature, initialized, active))) {
        VOR_ASSERT_BOOL();
        return E_UNEXPECTED;
      }
      // Mode 0 reads as Rectangle as soon as both masks hold a rectangle bit; all four are not
      // required. This is why switching to None has to clear the activations as well as the mode.
      oMode = (initialized & VORClipRectangleMask) && (active & VORClipRectangleMask) ? Rectangle : None;
      return S_OK;
    }
    case 1:
    case 2: {
      bool defined = false;
      HRESULT rc = stored == 1 ? IsClipCircleDefined(defined) : IsClipPolygonDefined(defined);
      if (FAILED(rc)) {
        VOR_ASSERT_BOOL();
        return E_UNEXPECTED;
      }
      // A circle or polygon mode without its data is reported as an invalid model instead of being
      // read as None.
      if (!defined) {
        VOR_ASSERT_MESSAGE("Invalid model");
        return E_FAIL;
      }
      oMode = stored == 1 ? Circle : Polygon;
      return S_OK;
    }
    default:
      VOR_ASSERT_MESSAGE("Invalid model");
      return E_FAIL;
  }
}

HRESULT VORMelClippingAdapter::SetClipProfileMode(ClippingProfileMode iMode) {
  if (!IsAuthorized()) return S_FALSE;
  // Setters here ask for the feature with true and readers with false. The default hook ignores
  // the flag and returns this object.
  VORBaseUnknown_var feature = GetFeature(true);
  if (!HasFeature(feature)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ClippingProfileMode current = None;
  if (FAILED(GetClipProfileMode(current))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Setting the mode that is already in force writes nothing and sends no notice.
  if (iMode == current) return S_OK;
  VORISpecAttrAccess_var access(feature);
  VORISpecAttrKey_var modeKey = Key(access, kClipMode);
  if (!access || !modeKey) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Fetched before the first write, so that a missing sender refuses the call while the model is
  // still unchanged.
  VORBaseUnknown_var sender = GetEventSenderObject();
  if (!sender) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }

  switch (iMode) {
    case None: {
      if (FAILED(WriteIntegerAttribute(feature, modeKey, 0))) {
        VOR_ASSERT_BOOL();
        return E_UNEXPECTED;
      }
      int initialized = 0, active = 0;
      if (FAILED(ReadClipStates(feature, initialized, active))) {
        VOR_ASSERT_BOOL();
        return E_UNEXPECTED;
      }
      // Choosing a circle or polygon leaves the rectangle planes active in the mask. Going from
      // Rectangle to Circle and then to None would bring the rectangle back if its bits were not
      // cleared here, because mode 0 with active rectangle planes means Rectangle.
      const int activeRectangle = initialized & active & VORClipRectangleMask;
      if (activeRectangle) {
        // A partly active rectangle is only reported; the planes that are active are switched off
        // all the same.
        if (activeRectangle != VORClipRectangleMask) VOR_ASSERTION("BOOL IS FALSE", "Invalid situation");
        if (FAILED(__SetClipActivations(feature, activeRectangle, 0))) {
          VOR_ASSERT_BOOL();
          return E_UNEXPECTED;
        }
      }
      break;
    }
    case Rectangle: {
      // A rectangle and an active box clipping exclude each other. CheckBoxActivation in the
      // toolbox guards the other direction by refusing the box while the mode is Rectangle.
      if (_IsBoxClippingActive(feature)) return E_FAIL;
      bool defined = false;
      if (FAILED(IsClipRectangleDefined(defined))) {
        VOR_ASSERT_BOOL();
        return E_UNEXPECTED;
      }
      if (!defined) {
        VOR_ASSERT_MESSAGE("Clipping rectangle data not defined!");
        return E_FAIL;
      }
      // All four planes are known to have offsets at this point, which __SetClipActivations
      // requires. The activation is attempted only after the mode has been written.
      if (FAILED(WriteIntegerAttribute(feature, modeKey, 0)) ||
          FAILED(__SetClipActivations(feature, VORClipRectangleMask, VORClipRectangleMask))) {
        VOR_ASSERT_BOOL();
        return E_UNEXPECTED;
      }
      break;
    }
    case Circle:
    case Polygon: {
      bool defined = false;
      HRESULT rc = iMode == Circle ? IsClipCircleDefined(defined) : IsClipPolygonDefined(defined);
      if (FAILED(rc)) {
        VOR_ASSERT_BOOL();
        return E_UNEXPECTED;
      }
      if (!defined) {
        VOR_ASSERT_MESSAGE(iMode == Circle ? "Clipping circle data not defined!" : "Clipping polygon data not defined!");
        return E_FAIL;
      }
      // The numbers must match the cases in GetClipProfileMode, which turns them back into modes.
      if (FAILED(WriteIntegerAttribute(feature, modeKey, iMode == Circle ? 1 : 2))) {
        VOR_ASSERT_BOOL();
        return E_UNEXPECTED;
      }
      break;
    }
    default:
      VOR_ASSERT_MESSAGE("Invlalid input");
      return E_FAIL;
  }
  // The mode notice goes to the sender object as it is; its dispatch result does not change the answer.
  VORMelClipChangeOperation notice(sender, VORMelClipProfileModeChanged);
  _observable.InvokeClients(&notice, 0);
  return S_OK;
}

// ---- Rectangle ----------------------------------------------------------------------------------------------

HRESULT VORMelClippingAdapter::IsClipRectangleDefined(bool& oDefined) {
  if (!IsAuthorized()) return S_FALSE;
  VORBaseUnknown_var feature = GetFeature(false);
  if (!HasFeature(feature)) {
    oDefined = false;
    return S_OK;
  }
  int initialized = 0;
  double offsets[6];
  if (FAILED(ReadClipOffsets(feature, initialized, offsets))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // All four sides are needed: with only left, right and top set, the rectangle is still
  // undefined. Whether the planes are active does not matter.
  oDefined = (initialized & VORClipRectangleMask) == VORClipRectangleMask;
  return S_OK;
}

// Stores the four sides without showing the rectangle; SetClipProfileMode activates it. An empty
// or reversed rectangle is refused before the model is touched.
HRESULT VORMelClippingAdapter::SetClipRectangle(double iLeft, double iRight, double iBottom, double iTop) {
  if (!IsAuthorized()) return S_FALSE;
  VORBaseUnknown_var feature = GetFeature(true);
  if (!HasFeature(feature)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  double bound = 0, length = 0;
  if (!_GetTolerances(bound, length)) return E_UNEXPECTED;
  // Written as negations so that a NaN, for which every comparison is false, is refused as well.
  if (!(iRight > iLeft) || !(iTop > iBottom)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  for (double value : {iLeft, iRight, iTop, iBottom})
    if (!(std::fabs(value) < bound)) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
  // Slot order is left, right, top, bottom, unlike the parameter order, which has bottom before
  // top. The two zeros belong to the depth planes and are not read, because their bits are absent
  // from the mask passed below.
  const double requested[6] = {iLeft, iRight, iTop, iBottom, 0.0, 0.0};
  HRESULT rc = SetClipOffsets(feature, VORClipRectangleMask, requested);
  return FAILED(_NotifyClipChange(VORMelClipRectangleChanged)) ? E_UNEXPECTED : rc;
}

HRESULT VORMelClippingAdapter::GetClipRectangle(double& oLeft, double& oRight, double& oBottom, double& oTop) {
  if (!IsAuthorized()) return S_FALSE;
  VORBaseUnknown_var feature = GetFeature(false);
  if (!HasFeature(feature)) return S_FALSE;
  int initialized = 0;
  double offsets[6];
  if (FAILED(ReadClipOffsets(feature, initialized, offsets))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // An incomplete rectangle is an error here, not S_FALSE, so callers should ask
  // IsClipRectangleDefined first. S_FALSE stands for a missing feature or authorization.
  if ((initialized & VORClipRectangleMask) != VORClipRectangleMask) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  oLeft = offsets[PlaneIndex(VORClipL)];
  oRight = offsets[PlaneIndex(VORClipR)];
  oBottom = offsets[PlaneIndex(VORClipB)];
  oTop = offsets[PlaneIndex(VORClipT)];
  return S_OK;
}

// ---- Circle and polygon -------------------------------------------------------------------------------------

// The circle and the polygon are defined when their attribute holds a value.
HRESULT VORMelClippingAdapter::_IsProfileDataDefined(const char* iAttribute, bool& oDefined) {
  if (!IsAuthorized()) return S_FALSE;
  VORBaseUnknown_var feature = GetFeature(false);
  if (!HasFeature(feature)) {
    oDefined = false;
    return S_OK;
  }
  VORISpecAttrAccess_var access(feature);
  VORISpecAttrKey_var key = Key(access, iAttribute);
  if (!access || !key) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Tests presence only. The length of the list and its values are checked when the data is read,
  // so data reported as defined can still fail in GetClipCircle or GetClipPolygon.
  oDefined = access->TestAttributeValue(key) != 0;
  return S_OK;
}

HRESULT VORMelClippingAdapter::IsClipCircleDefined(bool& oDefined) {
  return _IsProfileDataDefined(kClipCircleData, oDefined);
}

HRESULT VORMelClippingAdapter::IsClipPolygonDefined(bool& oDefined) {
  return _IsProfileDataDefined(kClipPolygonData, oDefined);
}

// Stores the circle but does not change the mode, so it can be set while another profile is in
// use. It has to be stored before SetClipProfileMode accepts Circle.
HRESULT VORMelClippingAdapter::SetClipCircle(const VORMathPoint2D& iCenter, double iRadius) {
  if (!IsAuthorized()) return S_FALSE;
  VORBaseUnknown_var feature = GetFeature(true);
  if (!HasFeature(feature)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  double bound = 0, length = 0;
  if (!_GetTolerances(bound, length)) return E_UNEXPECTED;
  // The whole circle must stay inside the bound: |u| + r and |v| + r, not |u + r|, which lets a circle on the
  // negative side reach as far out as it likes.
  if (!(iRadius > length) || !(iRadius < bound) || !(std::fabs(iCenter.x) + iRadius < bound) ||
      !(std::fabs(iCenter.y) + iRadius < bound)) {
    // With a bound of 1000, a centre at x = -900 and a radius of 200 end here, since 900 + 200 =
    // 1100. The sum without the absolute value would give |-900 + 200| = 700 and pass.
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORISpecAttrAccess_var access(feature);
  VORISpecAttrKey_var key = Key(access, kClipCircleData);
  if (!access || !key) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // GetClipCircle reads the values back in this order.
  const double data[3] = {iCenter.x, iCenter.y, iRadius};
  if (FAILED(WriteDoubleListAttribute(feature, key, 3, data))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return FAILED(_NotifyClipChange(VORMelClipCircleChanged)) ? E_UNEXPECTED : S_OK;
}

HRESULT VORMelClippingAdapter::GetClipCircle(VORMathPoint2D& oCenter, double& oRadius) {
  if (!IsAuthorized()) return S_FALSE;
  VORBaseUnknown_var feature = GetFeature(false);
  if (!HasFeature(feature)) return S_FALSE;
  VORISpecAttrAccess_var access(feature);
  VORISpecAttrKey_var key = Key(access, kClipCircleData);
  if (!access || !key) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  double data[3] = {0, 0, 0};
  // A stored value that is not a number is as corrupt as a list of the wrong size.
  if (FAILED(ReadDoubleListAttribute(feature, key, 3, data)) || !std::isfinite(data[0]) ||
      !std::isfinite(data[1]) || !std::isfinite(data[2])) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  oCenter.SetCoord(data[0], data[1]);
  oRadius = data[2];
  return S_OK;
}

// The checks build on each other: enough points, then coordinates within the bound, then points
// far enough apart, then a simple outline. The bound test must come before the distance test,
// because it removes NaN and infinite coordinates and AllPointsApart expects finite points.
HRESULT VORMelClippingAdapter::SetClipPolygon(const VORListValVORMathPoint2D& iPoints) {
  if (!IsAuthorized()) return S_FALSE;
  VORBaseUnknown_var feature = GetFeature(true);
  if (!HasFeature(feature)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  double bound = 0, length = 0;
  if (!_GetTolerances(bound, length)) return E_UNEXPECTED;
  const int n = iPoints.Size();
  if (n < 3) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  for (int i = 1; i <= n; ++i)
    if (!(std::fabs(iPoints[i].x) < bound) || !(std::fabs(iPoints[i].y) < bound)) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
  if (!AllPointsApart(iPoints, length)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (!VORPlxClippingToolbox::TestSimplePolygon(iPoints, 1.0)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORISpecAttrAccess_var access(feature);
  VORISpecAttrKey_var key = Key(access, kClipPolygonData);
  if (!access || !key) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Points are flattened in order: (0,0), (4,0), (0,3) become 0, 0, 4, 0, 0, 3. The closing edge
  // is implied, so the first point must not be repeated at the end; the distance test refuses such
  // a duplicate for any length tolerance of zero or more.
  std::vector<double> data;
  data.reserve(2 * static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) data.push_back(iPoints[i].x), data.push_back(iPoints[i].y);
  // Like the circle: a failed write is no change to announce.
  if (FAILED(WriteDoubleListAttribute(feature, key, 2 * n, data.data()))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return FAILED(_NotifyClipChange(VORMelClipPolygonChanged)) ? E_UNEXPECTED : S_OK;
}

HRESULT VORMelClippingAdapter::GetClipPolygon(VORListValVORMathPoint2D& oPoints) {
  if (!IsAuthorized()) return S_FALSE;
  VORBaseUnknown_var feature = GetFeature(false);
  if (!HasFeature(feature)) return S_FALSE;
  VORISpecAttrAccess_var access(feature);
  VORISpecAttrKey_var key = Key(access, kClipPolygonData);
  if (!access || !key) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The size is asked for first because ReadDoubleListAttribute accepts nothing but the exact
  // count.
  const int size = access->GetListSize(key);
  // An odd size would leave a point without its second coordinate, and fewer than six values
  // cannot make a triangle: 7 and 4 are both refused. An attribute with an empty list ends here
  // too.
  if (size % 2 != 0 || size < 6) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Everything is read before the caller's list is touched, so a failure leaves it as it was.
  std::vector<double> data(static_cast<std::size_t>(size));
  if (FAILED(ReadDoubleListAttribute(feature, key, size, data.data()))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  for (double value : data)
    if (!std::isfinite(value)) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
  oPoints.RemoveAll();
  // Points appended to a list that did not empty would join old and new outlines, so this is
  // checked before the first append.
  if (oPoints.Size() != 0) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  for (std::size_t i = 0; i + 1 < data.size(); i += 2) oPoints.Append(VORMathPoint2D(data[i], data[i + 1]));
  return S_OK;
}

// ---- Profile graphic properties -----------------------------------------------------------------------------

HRESULT VORMelClippingAdapter::SetClipProfileVP(const VORPlxClipProfileVP& iProperties) {
  if (!IsAuthorized()) return S_FALSE;
  VORBaseUnknown_var feature = GetFeature(true);
  if (!HasFeature(feature)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  const int lineType = iProperties.GetLineType(), lineWidth = iProperties.GetLineWidth();
  int color[3] = {0, 0, 0};
  iProperties.GetColor(color[0], color[1], color[2]);
  // Checked before anything is written, so one bad property refuses the whole set and leaves the
  // stored ones in place.
  bool valid = lineType >= 1 && lineType <= VORPlxClipProfileVP::kMaxLineType && lineWidth >= 1 &&
               lineWidth <= VORPlxClipProfileVP::kMaxLineWidth;
  // Compared unsigned, so that a negative component fails too.
  for (int component : color)
    valid = valid && static_cast<unsigned>(component) <= static_cast<unsigned>(VORPlxClipProfileVP::kMaxColorComponent);
  if (!valid) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORISpecAttrAccess_var access(feature);
  VORISpecAttrKey_var typeKey = Key(access, kClipProfileLineType), widthKey = Key(access, kClipProfileLineWidth),
                      colorKey = Key(access, kClipProfileColor), displayKey = Key(access, kClipProfileDisplay);
  if (!access || !typeKey || !widthKey || !colorKey || !displayKey) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Keys and values are paired by position, so both arrays must keep the same order: display, line
  // type, line width.
  VORISpecAttrKey* const singleKeys[3] = {displayKey, typeKey, widthKey};
  const int singles[3] = {iProperties.GetDisplay() ? 1 : 0, lineType, lineWidth};
  if (FAILED(_WriteClipProfileVP(feature, singleKeys, singles, colorKey, color))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return FAILED(_NotifyClipChange(VORMelClipProfileVPChanged)) ? E_UNEXPECTED : S_OK;
}

HRESULT VORMelClippingAdapter::_WriteClipProfileVP(const VORBaseUnknown_var& iFeature,
                                                   VORISpecAttrKey* const iSingleKeys[3], const int iSingles[3],
                                                   VORISpecAttrKey* iColorKey, const int iColor[3]) {
  VORISpecAttrAccess_var access(iFeature);
  if (!access) return E_UNEXPECTED;
  // What the display, line type and width hold now, put back when a later write fails: the properties change
  // whole or not at all. The colour is written last, so a failed colour write leaves it as it was.
  HeldInteger held[3];
  // All three are read before the first write. If one cannot be read there would be nothing to
  // restore it from, so the method stops while the model is unchanged.
  for (int i = 0; i < 3; ++i)
    if (FAILED(ReadHeldInteger(access, iSingleKeys[i], held[i]))) return E_FAIL;
  int written = 0;
  // Counts the successful writes and stops at the first failure. If the width fails, written is 2
  // and only display and line type are put back; if the colour fails, written is 3 and all three
  // are.
  while (written < 3 && SUCCEEDED(WriteIntegerAttribute(iFeature, iSingleKeys[written], iSingles[written])))
    ++written;
  if (written == 3 && SUCCEEDED(WriteIntegerListAttribute(iFeature, iColorKey, 3, iColor))) return S_OK;
  for (int i = 0; i < written; ++i) PutBack(access, iSingleKeys[i], held[i]);
  return E_FAIL;
}

HRESULT VORMelClippingAdapter::GetClipProfileVP(VORPlxClipProfileVP& oProperties) {
  if (!IsAuthorized()) return S_FALSE;
  VORBaseUnknown_var feature = GetFeature(false);
  if (!HasFeature(feature)) return S_FALSE;
  VORISpecAttrAccess_var access(feature);
  VORISpecAttrKey_var typeKey = Key(access, kClipProfileLineType), widthKey = Key(access, kClipProfileLineWidth),
                      colorKey = Key(access, kClipProfileColor), displayKey = Key(access, kClipProfileDisplay);
  if (!access || !typeKey || !widthKey || !colorKey || !displayKey) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Only two states are normal: all four attributes hold a value, or none does. SetClipProfileVP
  // keeps to this by restoring on failure.
  const int held = (access->TestAttributeValue(colorKey) ? 1 : 0) + (access->TestAttributeValue(typeKey) ? 1 : 0) +
                   (access->TestAttributeValue(widthKey) ? 1 : 0) + (access->TestAttributeValue(displayKey) ? 1 : 0);
  // Built apart and handed over whole: the caller gets all four stored values or all four defaults.
  VORPlxClipProfileVP properties = oProperties;
  if (held == 4) {
    int display = 0, lineType = 0, lineWidth = 0, color[3] = {0, 0, 0};
    if (FAILED(ReadIntegerAttribute(feature, displayKey, display)) ||
        FAILED(ReadIntegerAttribute(feature, typeKey, lineType)) ||
        FAILED(ReadIntegerAttribute(feature, widthKey, lineWidth)) ||
        FAILED(ReadIntegerListAttribute(feature, colorKey, 3, color))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    properties.SetDisplay(display != 0);
    if (FAILED(properties.SetLineType(lineType)) || FAILED(properties.SetLineWidth(lineWidth)) ||
        FAILED(properties.SetColor(color[0], color[1], color[2]))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    oProperties = properties;
    return S_OK;
  }
  // A partial set is reported and then treated like an empty one, so stored values and defaults
  // are not mixed.
  if (held != 0) VOR_ASSERTION("BOOL IS FALSE", "invalid state");
  properties.SetDisplay(true);
  if (FAILED(properties.SetLineType(4)) || FAILED(properties.SetLineWidth(1)) ||
      FAILED(properties.SetColor(255, 255, 255))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  oProperties = properties;
  // Tells the caller that the properties are defaults rather than stored values. The same code is
  // returned without a feature or authorization, but then oProperties has not been filled.
  return S_FALSE;
}

// ---- Depth clipping -----------------------------------------------------------------------------------------

HRESULT VORMelClippingAdapter::_SetDepthOffset(int iPlane, double iStoredValue, double iOffset, int iKind) {
  // iOffset is the value as the caller gave it and is what the range test uses; iStoredValue is
  // what goes into the slot. They differ in sign for the back plane. The limits are symmetric, so
  // testing one covers the other.
  if (!IsAuthorized()) return S_FALSE;
  VORBaseUnknown_var feature = GetFeature(true);
  if (!HasFeature(feature)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  double bound = 0, length = 0;
  if (!_GetTolerances(bound, length)) return E_UNEXPECTED;
  // Refused quietly, like any offset out of range; an offset that is not a number is no offset at all.
  if (!std::isfinite(iOffset) || iOffset < -bound || iOffset > bound) return E_FAIL;
  double requested[6] = {0, 0, 0, 0, 0, 0};
  // The mask passed below has this single bit, so the zeros in the other slots are never taken for
  // offsets.
  requested[PlaneIndex(iPlane)] = iStoredValue;
  HRESULT rc = SetClipOffsets(feature, iPlane, requested);
  // A failed notice replaces the answer of SetClipOffsets, even when the offset has already been
  // stored.
  return FAILED(_NotifyClipChange(iKind)) ? E_UNEXPECTED : rc;
}

HRESULT VORMelClippingAdapter::_SetDepthActivation(int iPlane, bool iActive, int iKind) {
  if (!IsAuthorized()) return S_FALSE;
  VORBaseUnknown_var feature = GetFeature(true);
  if (!HasFeature(feature)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // While a box is active, the depth planes can be switched neither on nor off.
  if (_IsBoxClippingActive(feature)) return E_FAIL;
  // Any plane other than VORClipF is handled as the front one, so iPlane must be VORClipF or
  // VORClipN.
  const bool back = iPlane == VORClipF;
  bool current = false;
  if (FAILED(back ? GetBackClippingActivation(current) : GetFrontClippingActivation(current))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (current == iActive) return S_OK;
  if (iActive) {
    double offset = 0;
    // Compared with S_OK, not tested with FAILED: S_FALSE is a success code that leaves the offset
    // at 0, and the plane would then be checked at a position nobody chose. A plane without an
    // offset fails here as well.
    if ((back ? GetBackClippingOffset(offset) : GetFrontClippingOffset(offset)) != S_OK) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    double requested[6] = {0, 0, 0, 0, 0, 0};
    // The getter has already undone the sign of the back offset, so it is negated again to compare
    // it in stored form.
    requested[PlaneIndex(iPlane)] = back ? -offset : offset;
    // Offsets may be stored out of order while the other plane is inactive, so the order is
    // settled here. A back offset of 5 is stored as -5; with the front plane active at -8, -8 is
    // not above -5 and the activation is refused. Switching off needs no such check.
    if (FAILED(CheckDepthPlanePair(feature, iPlane, requested))) return E_FAIL;
  }
  if (FAILED(__SetClipActivations(feature, iPlane, iActive ? iPlane : 0))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return FAILED(_NotifyClipChange(iKind)) ? E_UNEXPECTED : S_OK;
}

HRESULT VORMelClippingAdapter::SetBackClippingOffset(double iOffset) {
  // Negating the back offset lets both depth planes share one axis where back must be below front:
  // back 5 and front 3 become -5 and 3, which is in order. _GetDepthOffset reverses the sign on
  // reading.
  return _SetDepthOffset(VORClipF, -iOffset, iOffset, VORMelBackClippingOffsetChanged);
}

HRESULT VORMelClippingAdapter::SetFrontClippingOffset(double iOffset) {
  return _SetDepthOffset(VORClipN, iOffset, iOffset, VORMelFrontClippingOffsetChanged);
}

HRESULT VORMelClippingAdapter::SetBackClippingActivation(bool iActive) {
  return _SetDepthActivation(VORClipF, iActive, VORMelBackClippingActivationChanged);
}

HRESULT VORMelClippingAdapter::SetFrontClippingActivation(bool iActive) {
  return _SetDepthActivation(VORClipN, iActive, VORMelFrontClippingActivationChanged);
}

// The back and front readers differ only in their plane (the back offset is stored negated).
HRESULT VORMelClippingAdapter::_IsDepthOffsetDefined(int iPlane, bool& oDefined) {
  if (!IsAuthorized()) return S_FALSE;
  VORBaseUnknown_var feature = GetFeature(false);
  if (!HasFeature(feature)) {
    oDefined = false;
    return S_OK;
  }
  int initialized = 0;
  double offsets[6];
  if (FAILED(ReadClipOffsets(feature, initialized, offsets))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  oDefined = (initialized & iPlane) != 0;
  return S_OK;
}

HRESULT VORMelClippingAdapter::_GetDepthOffset(int iPlane, double& oOffset) {
  if (!IsAuthorized()) return S_FALSE;
  VORBaseUnknown_var feature = GetFeature(false);
  if (!HasFeature(feature)) return S_FALSE;
  int initialized = 0;
  double offsets[6];
  // A plane that was never set is an error here, unlike a missing feature, which gives S_FALSE. In
  // both cases oOffset keeps its value.
  if (FAILED(ReadClipOffsets(feature, initialized, offsets)) || !(initialized & iPlane)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  double stored = offsets[PlaneIndex(iPlane)];
  oOffset = iPlane == VORClipF ? -stored : stored;
  return S_OK;
}

HRESULT VORMelClippingAdapter::_GetDepthActivation(int iPlane, bool& oActive) {
  if (!IsAuthorized()) return S_FALSE;
  VORBaseUnknown_var feature = GetFeature(false);
  if (!HasFeature(feature)) {
    oActive = false;
    return S_OK;
  }
  int initialized = 0, active = 0;
  if (FAILED(ReadClipStates(feature, initialized, active))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // All three must agree: an active bit on a plane without an offset reads as inactive, in line
  // with the test in AdjustClipPlanePair.
  oActive = (initialized & active & iPlane) != 0;
  return S_OK;
}

// The question to ask before GetBackClippingOffset, which fails when no offset has been set. A
// missing feature answers false with S_OK.
HRESULT VORMelClippingAdapter::IsBackClippingOffsetDefined(bool& oDefined) {
  return _IsDepthOffsetDefined(VORClipF, oDefined);
}

HRESULT VORMelClippingAdapter::IsFrontClippingOffsetDefined(bool& oDefined) {
  return _IsDepthOffsetDefined(VORClipN, oDefined);
}

HRESULT VORMelClippingAdapter::GetBackClippingOffset(double& oOffset) { return _GetDepthOffset(VORClipF, oOffset); }

HRESULT VORMelClippingAdapter::GetFrontClippingOffset(double& oOffset) { return _GetDepthOffset(VORClipN, oOffset); }

// Tells whether the plane is switched on, which is separate from having an offset: a plane can be
// defined and inactive, but it does not read as active without an offset.
HRESULT VORMelClippingAdapter::GetBackClippingActivation(bool& oActive) {
  return _GetDepthActivation(VORClipF, oActive);
}

HRESULT VORMelClippingAdapter::GetFrontClippingActivation(bool& oActive) {
  return _GetDepthActivation(VORClipN, oActive);
}
