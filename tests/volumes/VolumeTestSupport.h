// What the volume tests share: a host view (positioning with a scale, 3D clipping with a sag, breakout notices
// counted), a 3D clipping feature under it holding breakouts, a description whose builder hands out a mesh of the
// test's choice, and the features of the module's catalog below them.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "VORHostDocument.h"
#include "VORIDftViewPositioning.h"
#include "VORIMel3DClippingVolumeResult.h"
#include "VORIMelBreakoutDescription.h"
#include "VORIMelBreakoutDescriptionAccess.h"
#include "VORIMelBreakoutModificationSender.h"
#include "VORIMelVolumeResultBuilder.h"
#include "VORLogCapture.h"
#include "VORTest3DClipping.h"
#include "VORTestBreakoutManager.h"

constexpr const char* kVolumeCatalog = "VolumeTests.feat";

class VORTestViewPositioning : public VORIDftViewPositioning {
  VOR_DECLARE_CLASS(VORTestViewPositioning)
 public:
  HRESULT AddPositioningObserver(const VORIDftViewPositioningObserver_var&) override { return S_OK; }
  HRESULT RemovePositioningObserver(const VORIDftViewPositioningObserver_var&) override { return S_OK; }
  double GetViewScale() override { return scale; }
  double scale = 1.0;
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
