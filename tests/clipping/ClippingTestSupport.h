// What the clipping tests share: a document with a clipped host view, an observer that records the notices,
// a box clipping double, a position double, a standalone adapter over any feature, and raw attribute access
// for storing corrupt models.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VORHostClippingView.h"
#include "VORHostDocument.h"
#include "VORIMel3DBoxClipping.h"
#include "VORIMelPosition3D.h"
#include "VORIPlxClipping.h"
#include "VORLogCapture.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORMelClippingAdapter.h"
#include "VORMelTolerances.h"
#include "VORSpecFaults.h"

// Records every notice it is given, in order; an optional reader looks at the new state at once.
class VORTestClipObserver : public VORIPlxClippingObserver {
  VOR_DECLARE_CLASS(VORTestClipObserver)
 public:
  struct Notice {
    int kind;
    const VORBaseUnknown* sender;
  };
  static VORIPlxClippingObserver_var Create();
  static VORTestClipObserver* From(const VORIPlxClippingObserver_var& iObserver) {
    return static_cast<VORTestClipObserver*>(iObserver._raw());
  }
  HRESULT OnClipProfileModeChanged(VORBaseUnknown* iSender) override { return _Record(0, iSender); }
  HRESULT OnClipCircleChanged(VORBaseUnknown* iSender) override { return _Record(1, iSender); }
  HRESULT OnClipPolygonChanged(VORBaseUnknown* iSender) override { return _Record(2, iSender); }
  HRESULT OnClipRectangleChanged(VORBaseUnknown* iSender) override { return _Record(3, iSender); }
  HRESULT OnClipProfileVPChanged(VORBaseUnknown* iSender) override { return _Record(4, iSender); }
  HRESULT OnBackClippingOffsetChanged(VORBaseUnknown* iSender) override { return _Record(5, iSender); }
  HRESULT OnBackClippingActivationChanged(VORBaseUnknown* iSender) override { return _Record(6, iSender); }
  HRESULT OnFrontClippingOffsetChanged(VORBaseUnknown* iSender) override { return _Record(7, iSender); }
  HRESULT OnFrontClippingActivationChanged(VORBaseUnknown* iSender) override { return _Record(8, iSender); }

  std::vector<int> Kinds() const;
  std::vector<Notice> notices;
  // The profile mode each notice could read through its sender, -1 when it could not.
  std::vector<int> modesSeen;

 private:
  HRESULT _Record(int iKind, VORBaseUnknown* iSender);
};

// Box clipping of the test view type "BoxedViewPlx": only its activation matters to the view clipping.
class VORTestBoxClipping : public VORIMel3DBoxClipping {
  VOR_DECLARE_CLASS(VORTestBoxClipping)
 public:
  HRESULT SetBoxObject(const VORMathPoint&, const VORMathPoint&, const VORMathPoint&, const VORMathPoint&,
                       VORMel3DBoxClippingType) override {
    return S_OK;
  }
  HRESULT GetBoxObject(VORMathPoint&, VORMathPoint&, VORMathPoint&, VORMathPoint&,
                       VORMel3DBoxClippingType& oType) override {
    oType = ClosedBox;
    return S_FALSE;
  }
  HRESULT SetBoxActivation(bool iActive) override {
    _active = iActive;
    return S_OK;
  }
  bool GetBoxActivation() override { return _active; }
  HRESULT SetBoxOutlineShown(bool) override { return S_OK; }

 private:
  bool _active = false;
};

// A position object whose plane the test chooses; it may also hand out no plane at all.
class VORTestPosition3D : public VORIMelPosition3D {
  VOR_DECLARE_CLASS(VORTestPosition3D)
 public:
  static VORBaseUnknown_var Create(const VORMathPlane& iPlane, bool iGivesPlane = true);
  HRESULT GetPositionPlane(VORMathPlane*& oPlane) override {
    oPlane = _givesPlane ? new VORMathPlane(_plane) : nullptr;
    return _givesPlane ? S_OK : E_FAIL;
  }
  HRESULT SetPositionPlane(const VORMathPlane& iPlane) override {
    _plane = iPlane;
    return S_OK;
  }

 private:
  VORMathPlane _plane;
  bool _givesPlane = true;
};

// The adapter over a feature of any type, with every hook under the test's control.
class VORTestClippingAdapter : public VORMelClippingAdapter {
  VOR_DECLARE_CLASS(VORTestClippingAdapter)
 public:
  static VORIPlxClipping_var Create(const VORBaseUnknown_var& iFeature);
  static VORTestClippingAdapter* From(const VORIPlxClipping_var& iClipping) {
    return static_cast<VORTestClippingAdapter*>(iClipping._raw());
  }
  HRESULT GetFrontPlanesFlag(bool& oFlag) override {
    oFlag = frontPlanes;
    return S_OK;
  }
  HRESULT GetAllPlanesFlag(bool& oFlag) override {
    oFlag = allPlanes;
    return S_OK;
  }

  VORBaseUnknown_var feature;
  VORBaseUnknown_var tolerances;
  bool useOwnSender = true;
  bool authorized = true;
  bool frontPlanes = false, allPlanes = false;

 protected:
  VORBaseUnknown_var GetFeature(bool) override { return feature; }
  bool IsAuthorized() override { return authorized; }
  VORBaseUnknown_var GetToleranceManager() override { return tolerances; }
  VORBaseUnknown_var GetEventSenderObject() override {
    return useOwnSender ? VORBaseUnknown_var(this) : VORBaseUnknown_var();
  }
};

// The catalog of test-only view types, made from code over "LayoutViews.feat".
constexpr const char* kTestCatalog = "ClippingTests.feat";
// A view type with the host's clipping and a box clipping double.
constexpr const char* kBoxedViewType = "BoxedViewPlx";
// Feature types that lack clipping attributes.
constexpr const char* kBareViewType = "BareViewPlx";  // no attribute at all
void DefineTestViewTypes();

// A document with one host view: its feature, its clipping and its position.
class ClippingViewTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  VORBaseUnknown_var NewView(const char* iType = "ViewPlx", const char* iCatalog = "LayoutViews.feat");
  // Raw writes of the model, checked or not by the modeler only.
  void StoreInteger(const char* iName, int iValue, const VORBaseUnknown_var& iFeature = nullptr);
  void StoreDoubles(const char* iName, const std::vector<double>& iValues, const VORBaseUnknown_var& iFeature = nullptr);
  void StoreIntegers(const char* iName, const std::vector<int>& iValues, const VORBaseUnknown_var& iFeature = nullptr);
  int ReadInteger(const char* iName);
  std::vector<double> ReadDoubles(const char* iName);
  VORIPlxClippingObserver_var Observe();
  VORTestClipObserver* Recorded() { return VORTestClipObserver::From(observer); }

  VORLogCapture log;
  VORHostDocument* document = nullptr;
  VORBaseUnknown_var view;
  VORIPlxClipping_var clipping;
  VORIPlxClippingObserver_var observer;
  double t0 = VORMelTolerances().GetTolerance(MelTolCoordinateBound);
  double t1 = VORMelTolerances().GetTolerance(MelTolLength);
};
