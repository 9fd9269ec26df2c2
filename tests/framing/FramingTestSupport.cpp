#include "FramingTestSupport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "VORMetaClass.h"

std::string Describe(const VORMathPlane& iPlane) {
  char text[256];
  const VORMathPoint& o = iPlane.GetOrigin();
  const VORMathVector& u = iPlane.GetFirstDirection();
  const VORMathVector& v = iPlane.GetSecondDirection();
  std::snprintf(text, sizeof text, "origin (%g, %g, %g) u (%g, %g, %g) v (%g, %g, %g)", o.x, o.y, o.z, u.x, u.y, u.z,
                v.x, v.y, v.z);
  return text;
}

// Measures the length of the difference, so both direction and length have to agree; a difference
// equal to the tolerance still passes.
bool Near(const VORMathVector& iA, const VORMathVector& iB, double iTolerance) {
  return (iA - iB).GetNorm() <= iTolerance;
}

// Compares the origin and both directions, not just the plane as a set of points. The same plane
// with its directions turned or its origin shifted within it fails.
testing::AssertionResult PlaneIs(const VORMathPlane& iPlane, const VORMathPoint& iOrigin, const VORMathVector& iU,
                                 const VORMathVector& iV, double iTolerance) {
  if (iPlane.GetOrigin().DistanceTo(iOrigin) <= iTolerance && Near(iPlane.GetFirstDirection(), iU, iTolerance) &&
      Near(iPlane.GetSecondDirection(), iV, iTolerance))
    return testing::AssertionSuccess();
  VORMathPlane wanted(iOrigin, iU, iV);
  return testing::AssertionFailure() << Describe(iPlane) << " instead of " << Describe(wanted);
}

// Keeps a copy of the old value, because the text that getenv points to may change once the
// variable is set. A null value removes the variable instead of setting it.
ScopedEnv::ScopedEnv(const char* iName, const char* iValue) : _name(iName) {
  if (const char* old = std::getenv(iName)) {
    _had = true;
    _old = old;
  }
  if (iValue)
    setenv(iName, iValue, 1);
  else
    unsetenv(iName);
}

// Puts back what the constructor found, including the case where there was no variable. Nested
// objects for the same name therefore have to end in reverse order, as scopes do.
ScopedEnv::~ScopedEnv() {
  if (_had)
    setenv(_name.c_str(), _old.c_str(), 1);
  else
    unsetenv(_name.c_str());
}

// The late type makes one C++ class pass for whichever view type is named, so the extensions
// registered for that name apply to it.
FramingViewStandIn::FramingViewStandIn(const char* iLateType) {
  _VORSetLateType(qnt::internal::fct_FindMetaObject(iLateType));
}

VORBaseUnknown_var FramingViewStandIn::Create(const char* iLateType) {
  VORBaseUnknown_var view;
  view.Attach(new FramingViewStandIn(iLateType));
  return view;
}

VOR_IMPLEMENT_CLASS(FramingObserver, Implementation, VORIMel2DBoxAutoObserver)

VORVar<FramingObserver> FramingObserver::Create() {
  VORVar<FramingObserver> observer;
  observer.Attach(new FramingObserver);
  return observer;
}

// Keeps the sender only as an address to compare, without a reference. The count is read while the
// notice runs, which is the only time the sender's extra reference can be seen.
HRESULT FramingObserver::On2DBoxAutoChanged(VORBaseUnknown* iSender) {
  senders.push_back(iSender);
  senderCounts.push_back(iSender ? iSender->_VORRefCount() : 0);
  return S_OK;
}

VOR_IMPLEMENT_CLASS(FramingProvider, Implementation, VORIDftFrameMiniBoxProvider)

VORVar<FramingProvider> FramingProvider::Create(const VOR2DBoundingBox& iBox) {
  VORVar<FramingProvider> provider;
  provider.Attach(new FramingProvider);
  provider->box = iBox;
  return provider;
}

// Answers a new copy each time, because the caller deletes it, and null for an empty box. The call
// is counted in both cases.
VOR2DBoundingBox* FramingProvider::GetFrameMiniBox() {
  ++getCalls;
  return box.IsEmpty() ? nullptr : new VOR2DBoundingBox(box);
}

// Records the transformation but does not apply it: the answer is the same box as from
// GetFrameMiniBox.
VOR2DBoundingBox* FramingProvider::ComputeFrameMiniBox(const VORMathTransformation& iTransformation) {
  ++computeCalls;
  lastTransformation = iTransformation;
  return box.IsEmpty() ? nullptr : new VOR2DBoundingBox(box);
}

// Uses a box of its own, so a test can tell whether the section cut was asked for or the ordinary
// box.
VOR2DBoundingBox* FramingProvider::GetSectionCutFrameMiniBox() {
  ++sectionCalls;
  return sectionBox.IsEmpty() ? nullptr : new VOR2DBoundingBox(sectionBox);
}

VORRepPtr<CountingBagRep> CountingBagRep::Create() { return VORRepPtr<CountingBagRep>(new CountingBagRep); }

// Counts before passing the work on, so a measurement that fails is counted too. The cached
// request arrives here when it has to measure, which is how the tests tell a measurement from a
// cached answer.
VOR2DBoundingBox* CountingBagRep::ComputeFrameMiniBox(const VORMathTransformation& iTransformation) {
  ++measures;
  return VORDftFMB3DBagRep::ComputeFrameMiniBox(iTransformation);
}

VOR_IMPLEMENT_CLASS(FramingFakeViewBox, Implementation, VORIMelViewBox)

VORVar<FramingFakeViewBox> FramingFakeViewBox::Create() {
  VORVar<FramingFakeViewBox> box;
  box.Attach(new FramingFakeViewBox);
  return box;
}

// The attempt is noted before the planned failure, so the order of writes includes the one that
// failed. A failed write leaves the stored axis as it was.
HRESULT FramingFakeViewBox::SetViewBoxAxis(const VORMath3x3Matrix& iAxis) {
  writes.push_back("axis");
  if (failingWrite == "axis") return E_FAIL;
  axis = iAxis;
  return S_OK;
}

HRESULT FramingFakeViewBox::SetViewBoxAxisPos(const VORMathPoint& iOrigin) {
  writes.push_back("pos");
  if (failingWrite == "pos") return E_FAIL;
  origin = iOrigin;
  return S_OK;
}

// Refuses an index outside the three dimensions before touching the array. Unlike the axis,
// position and reference views, this write is neither noted nor open to a planned failure.
HRESULT FramingFakeViewBox::SetViewBoxDim(VORMelViewBoxDefs::NuvViewBoxDim iDim, double iValue) {
  if (iDim < 0 || iDim > 2) return E_FAIL;
  dims[iDim] = iValue;
  return S_OK;
}

HRESULT FramingFakeViewBox::SetViewBoxRefViews(NuvViewType iPrimaryView, NuvViewType iTopView) {
  writes.push_back("refs");
  if (failingWrite == "refs") return E_FAIL;
  primary = iPrimaryView;
  top = iTopView;
  return S_OK;
}

HRESULT FramingFakeViewBox::SetViewBoxMode(VORMelViewBoxDefs::NuvViewBoxAxisMode iMode) {
  mode = iMode;
  return S_OK;
}

// A planned failure returns before the outputs are written, so the caller's variables keep what
// they held.
HRESULT FramingFakeViewBox::GetViewBoxRefViews(NuvViewType& oPrimaryView, NuvViewType& oTopView) {
  if (failingRead == "refs") return E_FAIL;
  oPrimaryView = static_cast<NuvViewType>(primary);
  oTopView = static_cast<NuvViewType>(top);
  return S_OK;
}

HRESULT FramingFakeViewBox::GetViewBoxDim(VORMelViewBoxDefs::NuvViewBoxDim iDim, double& oValue) {
  if (failingRead == "dim" || iDim < 0 || iDim > 2) return E_FAIL;
  oValue = dims[iDim];
  return S_OK;
}

HRESULT FramingFakeViewBox::GetViewBoxAxis(VORMath3x3Matrix& oAxis) {
  if (failingRead == "axis") return E_FAIL;
  oAxis = axis;
  return S_OK;
}

HRESULT FramingFakeViewBox::GetViewBoxAxisPos(VORMathPoint& oOrigin) {
  if (failingRead == "pos") return E_FAIL;
  oOrigin = origin;
  return S_OK;
}

HRESULT FramingFakeViewBox::GetViewBoxMode(VORMelViewBoxDefs::NuvViewBoxAxisMode& oMode) {
  if (failingRead == "mode") return E_FAIL;
  oMode = static_cast<VORMelViewBoxDefs::NuvViewBoxAxisMode>(mode);
  return S_OK;
}

// The bag has to keep its own hold on the part, since the local handle is gone when this returns.
void AddPart(VORDftFMB3DBagRep* iBag, const std::vector<VORMathPointf>& iPoints) {
  VORRepPtr<VOR3DPointsRep> part(VOR3DPointsRep::CreateRep(iPoints));
  iBag->AddChild(part.get());
}

// Turns a null box into an empty list, so a test can compare any answer, null included, without
// checking the pointer first.
std::vector<float> Limits(const VOR2DBoundingBox* iBox) {
  if (!iBox) return {};
  float a = 0, b = 0, c = 0, d = 0;
  iBox->GetParameter(a, b, c, d);
  return {a, b, c, d};
}

// Keeps at most the first 40 characters; a shorter message is kept whole.
std::string AssertionMessage(const std::string& iMessage) { return ": " + iMessage.substr(0, 40); }
