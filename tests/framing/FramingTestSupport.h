// Helpers of the framing tests: plane checks, a scoped environment variable, and small stand-ins for what the
// view framing meets (views of a late type, 2D-box observers, frame-mini-box providers, a counting bag rep and
// a view box component that answers what a test tells it to).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VOR3DPointsRep.h"
#include "VORDftFMB3DBagRep.h"
#include "VORIDftFrameMiniBoxProvider.h"
#include "VORIMel2DBoxAutoObserver.h"
#include "VORIMelViewBox.h"
#include "VORMathPlane.h"
#include "VORRepPtr.h"
#include "VORVisFilter.h"

// Exact comparison is right for the view box: every coefficient it handles is 0, 1, -1 or a half-dimension.
testing::AssertionResult PlaneIs(const VORMathPlane& iPlane, const VORMathPoint& iOrigin, const VORMathVector& iU,
                                 const VORMathVector& iV, double iTolerance = 1e-12);
std::string Describe(const VORMathPlane& iPlane);
bool Near(const VORMathVector& iA, const VORMathVector& iB, double iTolerance = 1e-12);

// Sets (or unsets) an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* iName, const char* iValue);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string _name;
  std::string _old;
  bool _had = false;
};

// Stands for a view, view instance or capture of a layout: a principal of a late type, nothing else.
class FramingViewStandIn : public VORBaseUnknown {
 public:
  explicit FramingViewStandIn(const char* iLateType);
  static VORBaseUnknown_var Create(const char* iLateType);
};

class FramingObserver : public VORIMel2DBoxAutoObserver {
  VOR_DECLARE_CLASS(FramingObserver)
 public:
  static VORVar<FramingObserver> Create();
  HRESULT On2DBoxAutoChanged(VORBaseUnknown* iSender) override;
  std::vector<const VORBaseUnknown*> senders;
  // Counts of references on the sender seen during the call.
  std::vector<uint32_t> senderCounts;
};

class FramingProvider : public VORIDftFrameMiniBoxProvider {
  VOR_DECLARE_CLASS(FramingProvider)
 public:
  // A provider answering a copy of the box every time, or null for an empty box.
  static VORVar<FramingProvider> Create(const VOR2DBoundingBox& iBox);
  VOR2DBoundingBox* GetFrameMiniBox() override;
  VOR2DBoundingBox* ComputeFrameMiniBox(const VORMathTransformation& iTransformation) override;
  VOR2DBoundingBox* GetSectionCutFrameMiniBox() override;
  VOR2DBoundingBox box;
  VOR2DBoundingBox sectionBox;
  int getCalls = 0, computeCalls = 0, sectionCalls = 0;
  VORMathTransformation lastTransformation;
};

// A frame-mini-box bag that counts its measurements.
class CountingBagRep : public VORDftFMB3DBagRep {
 public:
  static VORRepPtr<CountingBagRep> Create();
  VOR2DBoundingBox* ComputeFrameMiniBox(const VORMathTransformation& iTransformation) override;
  int measures = 0;
};

// Leaves out every point whose x is above a bound.
class FramingHalfSpaceFilter : public VORVisFilter {
 public:
  explicit FramingHalfSpaceFilter(float iMaxX) : _maxX(iMaxX) {}
  int Keeps(const VORMathPointf& iPoint) const override { return iPoint.x <= _maxX; }

 private:
  float _maxX;
};

// A view box component answering the fields (and failures) a test sets: for the toolbox's checks.
class FramingFakeViewBox : public VORIMelViewBox {
  VOR_DECLARE_CLASS(FramingFakeViewBox)
 public:
  static VORVar<FramingFakeViewBox> Create();
  HRESULT SetViewBoxFromStandard(VORBaseUnknown*) override { return E_NOTIMPL; }
  HRESULT SetViewBoxAxis(const VORMath3x3Matrix& iAxis) override;
  HRESULT SetViewBoxAxisPos(const VORMathPoint& iOrigin) override;
  HRESULT SetViewBoxDim(VORMelViewBoxDefs::NuvViewBoxDim iDim, double iValue) override;
  HRESULT SetViewBoxRefViews(NuvViewType iPrimaryView, NuvViewType iTopView) override;
  HRESULT SetViewBoxMode(VORMelViewBoxDefs::NuvViewBoxAxisMode iMode) override;
  HRESULT GetViewBoxRefViews(NuvViewType& oPrimaryView, NuvViewType& oTopView) override;
  HRESULT GetViewBoxDim(VORMelViewBoxDefs::NuvViewBoxDim iDim, double& oValue) override;
  HRESULT GetViewBoxAxis(VORMath3x3Matrix& oAxis) override;
  HRESULT GetViewBoxAxisPos(VORMathPoint& oOrigin) override;
  HRESULT GetViewBoxMode(VORMelViewBoxDefs::NuvViewBoxAxisMode& oMode) override;

  double dims[3] = {10, 20, 30};
  VORMathPoint origin{0, 0, 0};
  int primary = 1, top = 4, mode = 0;
  VORMath3x3Matrix axis;
  // The read that fails: "dim", "pos", "refs", "mode", "axis" or "" for none.
  std::string failingRead;
  // The setter that fails: "refs", "pos", "axis" or "".
  std::string failingWrite;
  std::vector<std::string> writes;
};

// A bag of points reps, one per given point set, each kept by the bag only.
void AddPart(VORDftFMB3DBagRep* iBag, const std::vector<VORMathPointf>& iPoints);
// How a message of an empty-kind assertion appears in its text: after ": ", cut at 40 characters.
std::string AssertionMessage(const std::string& iMessage);
// The four limits of a box in the order of GetParameter.
std::vector<float> Limits(const VOR2DBoundingBox* iBox);
