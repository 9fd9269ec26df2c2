// What the 3D clipping tests share: host views with a box clipping and a cutting plane of the test's choice,
// the shared 3D clipping and breakout manager doubles, and a space object over a body of a test factory.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "VORBody.h"
#include "VORGeoFactory.h"
#include "VORHostDocument.h"
#include "VORIMel3DBoxClipping.h"
#include "VORIMel3DSpaceClipping.h"
#include "VORIMelCuttingPlane.h"
#include "VORIMelTolerancesManager.h"
#include "VORLogCapture.h"
#include "VORTest3DClipping.h"
#include "VORTestBreakoutManager.h"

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

// The space clipping facet of a product reference (its principal) whose shape serves as a clipping volume.
class VORTestSpaceFacet : public VORIMel3DSpaceClipping {
 public:
  VORTestSpaceFacet(VORBaseUnknown* iOwner, VORBaseUnknown* iBody) : _body(iBody) { _VORSetPrincipal(iOwner); }
  HRESULT GetClippingBody(VORBaseUnknown_var& oBody, int& oTemporary) override {
    oBody = _body;
    oTemporary = 0;
    return S_OK;
  }

 private:
  VORBaseUnknown_var _body;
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
