// What the 3D clipping tests share: host views with a box clipping and a cutting plane of the test's choice,
// a 3D clipping double that records its activation switches, and a space object over a body of a test factory.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "VORBody.h"
#include "VORGeoFactory.h"
#include "VORHostDocument.h"
#include "VORIMel3DBoxClipping.h"
#include "VORIMel3DClipping.h"
#include "VORIMel3DSpaceClipping.h"
#include "VORIMelBreakoutClippingManager.h"
#include "VORIMelCuttingPlane.h"
#include "VORIMelTolerancesManager.h"
#include "VORLogCapture.h"

constexpr const char* kTest3DCatalog = "Clipping3DTests.feat";
// A host view (the sample host's clipping and tolerances) with a box clipping and a cutting plane.
constexpr const char* kBoxHostType = "Box3DViewPlx";
// A host with a box clipping and nothing else.
constexpr const char* kBareBoxHostType = "BareBox3DHostPlx";
// A host with a box clipping and tolerances, but no cutting plane.
constexpr const char* kUncutBoxHostType = "UncutBox3DHostPlx";
// A 3D clipping with breakouts and tolerances; the same without tolerances; breakouts without a 3D clipping.
constexpr const char* kClippingType = "Test3DClipping";
constexpr const char* kUntoleratedClippingType = "Untolerated3DClipping";
constexpr const char* kManagerOnlyType = "BreakoutsOnly3DClipping";

class VORTestBox3DClipping : public VORIMel3DBoxClipping {
  VOR_DECLARE_CLASS(VORTestBox3DClipping)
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
  HRESULT SetBoxActivation(bool) override { return S_OK; }
  bool GetBoxActivation() override { return false; }
  HRESULT SetBoxOutlineShown(bool) override { return S_OK; }
};

// The host's cutting plane; with no plane set it answers E_FAIL, as a view that is no section does.
class VORTestCuttingPlane : public VORIMelCuttingPlane {
  VOR_DECLARE_CLASS(VORTestCuttingPlane)
 public:
  static VORTestCuttingPlane* Of(const VORBaseUnknown_var& iHost);
  HRESULT GetCuttingPlane(VORMathPlane& oPlane) override {
    if (!hasPlane) return E_FAIL;
    oPlane = plane;
    return S_OK;
  }
  bool hasPlane = false;
  VORMathPlane plane;
};

class VORTestClipTolerances : public VORIMelTolerancesManager {
  VOR_DECLARE_CLASS(VORTestClipTolerances)
 public:
  static constexpr double kLength = 1e-3;
  double GetTolerance(MelToleranceType iType) override { return iType == MelTolAngle ? 1e-6 : kLength; }
};

// A 3D clipping that records each activation switch; it refuses activation while a breakout is active.
class VORTest3DClipping : public VORIMel3DClipping {
  VOR_DECLARE_CLASS(VORTest3DClipping)
 public:
  static VORTest3DClipping* Of(const VORBaseUnknown_var& iClipping);
  HRESULT SetActivation(bool iActive) override {
    if (iActive && breakoutActive) return E_FAIL;
    if (refusals > 0 && ++calls == refuseCall) {
      --refusals;
      refuseCall += 1;
      return E_UNEXPECTED;
    }
    if (iActive != active) switches.push_back(iActive);
    active = iActive;
    return S_OK;
  }
  bool GetActivation() override { return active; }
  HRESULT SetClipINorOUT(bool) override { return S_OK; }
  bool GetClipINorOUT() override { return false; }
  HRESULT SetSAG3D(double) override { return S_OK; }
  double GetSAG3D() override { return 0.1; }
  HRESULT CheckSpaceObjectLinkBeforeStore(const VORBaseUnknown_var&) override { return S_OK; }
  HRESULT CheckSpaceObjectLinkWhenStored(const VORBaseUnknown_var&) override { return S_OK; }
  HRESULT AddSpaceObjectLink(const VORBaseUnknown_var&, int& oIndex) override {
    oIndex = 0;
    return E_FAIL;
  }
  int GetSpaceObjectLinkCount() override { return 0; }
  HRESULT GetSpaceObjectLink(int, VORBaseUnknown_var&) override { return E_FAIL; }
  HRESULT GetSpaceObjectLinkStatus(int) override { return E_FAIL; }
  HRESULT RemoveSpaceObjectLink(int) override { return E_FAIL; }
  HRESULT RemoveAllSpaceObjectLink() override { return S_OK; }

  bool active = false;
  bool breakoutActive = false;
  // The call (1-based) from which `refusals` calls in a row are refused.
  int refuseCall = 0, refusals = 0, calls = 0;
  std::vector<bool> switches;
};

class VORTestBreakoutManager : public VORIMelBreakoutClippingManager {
  VOR_DECLARE_CLASS(VORTestBreakoutManager)
 public:
  VORIMelBreakoutDescription_var CreateBreakout(const VORMathPlane&, const VORListPtrVORMathPoint2D&) override {
    return nullptr;
  }
  HRESULT AddBreakout(const VORIMelBreakoutDescription_var&) override { return E_FAIL; }
  HRESULT RemoveBreakout(const VORIMelBreakoutDescription_var&) override { return E_FAIL; }
  HRESULT GetBreakoutDescriptions(VORListValVORBaseUnknown_var&) override { return S_OK; }
  bool IsBreakoutAllowed() override { return true; }
};

// A space object handing out a body; it can fail, hand out nothing or mark the body as made for the call.
class VORTestSpaceObject : public VORIMel3DSpaceClipping {
  VOR_DECLARE_CLASS(VORTestSpaceObject)
 public:
  static VORIMel3DSpaceClipping_var Create(VORBaseUnknown* iBody, int iTemporary, HRESULT iResult = S_OK);
  HRESULT GetClippingBody(VORBaseUnknown_var& oBody, int& oTemporary) override {
    oBody = body;
    oTemporary = temporary;
    return result;
  }
  VORBaseUnknown_var body;
  int temporary = 0;
  HRESULT result = S_OK;
};

// A document with test hosts, and a geometric factory for bodies.
class Clipping3DTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  VORBaseUnknown_var NewFeature(const char* iType);
  // A body of the factory with the domains given: 3 a volume, 2 an open shell, -2 a closed shell,
  // 22 a surface domain that is no shell, any other a domain of that dimension.
  VORBody* NewBody(const std::vector<int>& iDomains);

  VORLogCapture log;
  VORHostDocument* document = nullptr;
  VORGeoFactory* factory = nullptr;
};
