/*
 * Builds a small feature tree for each test and puts test doubles on it. The view stands at the
 * top, with the clipping feature and the description under it and a volume result under the
 * description. The doubles answer interface queries on the view and the description, so the code
 * being tested finds its scale and mesh by the usual route. Tests reach the same objects through
 * the Of methods to set values or read counters.
 */
#include "VolumeTestSupport.h"

#include "VORISpecObject.h"
#include "VORMelAttrAccessToolbox.h"
#include "VOROsmSUHandler.h"
#include "VORPolyFactoryImpl.h"
#include "VORSceneGraphFaults.h"
#include "VORSpecCatalog.h"
#include "VORSpecFaults.h"

VOR_DEFINE_MODULE()

VOR_IMPLEMENT_CLASS(VORTestViewPositioning, DataExtension, VORIDftViewPositioning, "VolumeTestView")
VOR_IMPLEMENT_CLASS(VORTestBreakoutListener, DataExtension, VORIMelBreakoutModificationSender, "VolumeTestView")
VOR_IMPLEMENT_CLASS(VORTestMeshBuilder, DataExtension, VORIMelVolumeResultBuilder, "VolumeTestDescription")

VOR_REGISTER_BOA(0001, VORIDftViewPositioning, VORTestViewPositioning)
VOR_REGISTER_BOA(0003, VORIMelBreakoutModificationSender, VORTestBreakoutListener)
VOR_REGISTER_BOA(0005, VORIMelVolumeResultBuilder, VORTestMeshBuilder)

VORTestBreakoutListener* VORTestBreakoutListener::Of(const VORBaseUnknown_var& iView) {
  // The cast is unchecked: it holds because this class implements the interface on VolumeTestView,
  // so pass only a feature of that type.
  return static_cast<VORTestBreakoutListener*>(VORIMelBreakoutModificationSender_var(iView)._raw());
}

VORTestMeshBuilder* VORTestMeshBuilder::Of(const VORBaseUnknown_var& iDescription) {
  return static_cast<VORTestMeshBuilder*>(VORIMelVolumeResultBuilder_var(iDescription)._raw());
}

VORIPolyMesh* VORTestMeshBuilder::BuildVolumeMesh(const VORBaseUnknown_var&, double iSag, double,
                                                  const VORMathTransformation&) {
  // Counted and recorded before the null return, so a build that yields no mesh still shows in the
  // counters.
  ++builds;
  lastSag = iSag;
  if (none) return nullptr;
  VORIPolyMesh* mesh = VORPolyFactoryImpl::CreateEmptyPolyMesh(0);
  for (const VORMathPoint& vertex : vertices) mesh->AddVertex(vertex);
  // Written as t + 2 < size because size - 2 would wrap around on an empty list. One or two
  // leftover numbers are dropped.
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) mesh->AddTriangle(triangles[t], triangles[t + 1], triangles[t + 2]);
  return mesh;
}

void VolumeTest::SetUp() {
  // The catalog types are defined once per process, though SetUp runs for every test.
  static bool defined = false;
  if (!defined) {
    defined = true;
    std::string message;
    for (const char* type : {"VolumeTestView", "VolumeTestClipping", "VolumeTestDescription"})
      ASSERT_EQ(S_OK, VORSpecCatalog::DefineStartup(kVolumeCatalog, type, nullptr, {}, &message)) << message;
  }
  document = new VORHostDocument("Volumes");
  // Fathers are made before their children, since each call links the new feature to an existing
  // one.
  view = NewFeature("VolumeTestView", kVolumeCatalog, nullptr);
  clipping = NewFeature("VolumeTestClipping", kVolumeCatalog, view);
  description = NewFeature("VolumeTestDescription", kVolumeCatalog, view);
  result = NewFeature("VolumeResult", "Mel3DInfrastructure.feat", description);
}

void VolumeTest::TearDown() {
  // Faults are set through static calls, so they are cleared here to keep them out of the next
  // test.
  VORSpecFaults::Clear();
  VORSceneGraphFaults::Clear();
  // The handlers are released while the document that holds their features still exists.
  view = clipping = description = result = nullptr;
  delete document;
  document = nullptr;
}

VORBaseUnknown_var VolumeTest::NewFeature(const char* iType, const char* iCatalog, VORBaseUnknown* iFather) {
  VORBaseUnknown_var feature;
  VOROsmSUHandler handler(iType, "", iCatalog);
  // EXPECT is used because ASSERT cannot stand in a function that returns a value.
  EXPECT_EQ(S_OK, handler.Instanciate(feature, document->Container(), iType)) << iType;
  VORISpecObject_var spec(feature);
  if (spec && iFather) spec->SetFather(iFather);
  return feature;
}

VORBaseUnknown_var VolumeTest::NewBreakout() {
  VORBaseUnknown_var breakout = NewFeature("BreakOutDescription", "Mel3DInfrastructure.feat", clipping);
  VORBaseUnknown_var volume = NewFeature("VolumeResult", "Mel3DInfrastructure.feat", breakout);
  // Being a child is not enough: ResultOf finds the volume through this attribute.
  EXPECT_EQ(S_OK, VORMelAttrAccessToolbox::SetSpecObject(breakout, "BreakoutVolumeResult", volume));
  return breakout;
}

VORIMel3DClippingVolumeResult_var VolumeTest::ResultOf(const VORBaseUnknown_var& iBreakout) {
  VORBaseUnknown_var volume;
  VORMelAttrAccessToolbox::GetSpecObject(iBreakout, "BreakoutVolumeResult", volume);
  return VORIMel3DClippingVolumeResult_var(volume);
}
