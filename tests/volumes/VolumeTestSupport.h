// What the volume tests share: a host view (positioning with a scale, 3D clipping with a sag, breakout notices
// counted), a 3D clipping feature under it holding breakouts, a description whose builder hands out a mesh of the
// test's choice, and the features of the module's catalog below them.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "VORHostDocument.h"
#include "VORIDftViewPositioning.h"
#include "VORIMel3DClipping.h"
#include "VORIMel3DClippingVolumeResult.h"
#include "VORIMelBreakoutClippingManager.h"
#include "VORIMelBreakoutDescription.h"
#include "VORIMelBreakoutDescriptionAccess.h"
#include "VORIMelBreakoutModificationSender.h"
#include "VORIMelVolumeResultBuilder.h"
#include "VORLogCapture.h"

constexpr const char* kVolumeCatalog = "VolumeTests.feat";

class VORTestViewPositioning : public VORIDftViewPositioning {
  VOR_DECLARE_CLASS(VORTestViewPositioning)
 public:
  HRESULT AddPositioningObserver(const VORIDftViewPositioningObserver_var&) override { return S_OK; }
  HRESULT RemovePositioningObserver(const VORIDftViewPositioningObserver_var&) override { return S_OK; }
  double GetViewScale() override { return scale; }
  double scale = 1.0;
};

// The 3D clipping of the view and of the clipping feature: activation and sag.
class VORTestVolumeClipping : public VORIMel3DClipping {
  VOR_DECLARE_CLASS(VORTestVolumeClipping)
 public:
  static VORTestVolumeClipping* Of(const VORBaseUnknown_var& iFeature);
  HRESULT SetActivation(bool iActive) override {
    active = iActive;
    return S_OK;
  }
  bool GetActivation() override { return active; }
  HRESULT SetClipINorOUT(bool) override { return S_OK; }
  bool GetClipINorOUT() override { return false; }
  HRESULT SetSAG3D(double iSag) override {
    sag = iSag;
    return S_OK;
  }
  double GetSAG3D() override { return sag; }
  HRESULT CheckSpaceObjectLinkBeforeStore(const VORBaseUnknown_var&) override { return S_OK; }
  HRESULT CheckSpaceObjectLinkWhenStored(const VORBaseUnknown_var&) override { return S_OK; }
  HRESULT AddSpaceObjectLink(const VORBaseUnknown_var&, int& oIndex) override {
    oIndex = 0;
    return E_NOTIMPL;
  }
  int GetSpaceObjectLinkCount() override { return 0; }
  HRESULT GetSpaceObjectLink(int, VORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetSpaceObjectLinkStatus(int) override { return E_NOTIMPL; }
  HRESULT RemoveSpaceObjectLink(int) override { return E_NOTIMPL; }
  HRESULT RemoveAllSpaceObjectLink() override { return S_OK; }
  bool active = false;
  double sag = 0.1;
};

// Counts the breakout notices that reach the view.
class VORTestBreakoutListener : public VORIMelBreakoutModificationSender {
  VOR_DECLARE_CLASS(VORTestBreakoutListener)
 public:
  static VORTestBreakoutListener* Of(const VORBaseUnknown_var& iView);
  HRESULT FireBreakoutModifEvent() override {
    ++notices;
    return S_OK;
  }
  int notices = 0;
};

class VORTestBreakoutHolder : public VORIMelBreakoutClippingManager {
  VOR_DECLARE_CLASS(VORTestBreakoutHolder)
 public:
  VORIMelBreakoutDescription_var CreateBreakout(const VORMathPlane&, const VORListPtrVORMathPoint2D&) override {
    return nullptr;
  }
  HRESULT AddBreakout(const VORIMelBreakoutDescription_var&) override { return E_NOTIMPL; }
  HRESULT RemoveBreakout(const VORIMelBreakoutDescription_var&) override { return E_NOTIMPL; }
  HRESULT GetBreakoutDescriptions(VORListValVORBaseUnknown_var&) override { return S_OK; }
  bool IsBreakoutAllowed() override { return true; }
};

// Hands out a new mesh of the vertices and triangles given (null when told to).
class VORTestMeshBuilder : public VORIMelVolumeResultBuilder {
  VOR_DECLARE_CLASS(VORTestMeshBuilder)
 public:
  static VORTestMeshBuilder* Of(const VORBaseUnknown_var& iDescription);
  VORIPolyMesh* BuildVolumeMesh(const VORBaseUnknown_var& iVolumeResult, double iSag, double iExtent,
                                const VORMathTransformation& iTransfo) override;
  std::vector<VORMathPoint> vertices;
  std::vector<int> triangles;  // three vertex numbers (from 1) each
  bool none = false;
  double lastSag = 0.0;
  int builds = 0;
};

class VolumeTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  VORBaseUnknown_var NewFeature(const char* iType, const char* iCatalog, VORBaseUnknown* iFather);
  // A breakout under the clipping feature, with its volume result.
  VORBaseUnknown_var NewBreakout();
  VORIMel3DClippingVolumeResult_var ResultOf(const VORBaseUnknown_var& iBreakout);

  VORLogCapture log;
  VORHostDocument* document = nullptr;
  VORBaseUnknown_var view, clipping, description, result;
};
