/*
 * Binds the clipping doubles to the host types named in the macros and builds what each test
 * stands on. SetUp defines the feature types on its first run only, then makes a document and a
 * factory for every test. NewFeature and NewBody draw on those two, so they work only between
 * SetUp and TearDown.
 */
#include "Clipping3DTestSupport.h"

#include "VOROsmSUHandler.h"
#include "VORShell.h"
#include "VORSpecCatalog.h"
#include "VORSpecFaults.h"

VOR_DEFINE_MODULE()

VOR_IMPLEMENT_CLASS(VORTestBox3DClipping, CodeExtension, VORIMel3DBoxClipping, "Box3DViewPlx", "BareBox3DHostPlx",
                    "UncutBox3DHostPlx")
VOR_IMPLEMENT_CLASS(VORTestCuttingPlane, DataExtension, VORIMelCuttingPlane, "Box3DViewPlx")
VOR_IMPLEMENT_CLASS(VORTestClipTolerances, CodeExtension, VORIMelTolerancesManager, "UncutBox3DHostPlx",
                    "Test3DClipping")
VOR_IMPLEMENT_CLASS(VORTestSpaceObject, Implementation, VORIMel3DSpaceClipping)

VOR_REGISTER_BOA(0001, VORIMel3DBoxClipping, VORTestBox3DClipping)
VOR_REGISTER_BOA(0002, VORIMelCuttingPlane, VORTestCuttingPlane)
VOR_REGISTER_BOA(0003, VORIMelTolerancesManager, VORTestClipTolerances)

VORTestCuttingPlane* VORTestCuttingPlane::Of(const VORBaseUnknown_var& iHost) {
  VORIMelCuttingPlane_var cutting(iHost._raw());
  // The cast is unchecked: the host must be of a type whose cutting plane facet is this class,
  // which the macro above declares for Box3DViewPlx.
  return static_cast<VORTestCuttingPlane*>(cutting._raw());
}

VORIMel3DSpaceClipping_var VORTestSpaceObject::Create(VORBaseUnknown* iBody, int iTemporary, HRESULT iResult) {
  VORTestSpaceObject* object = new VORTestSpaceObject;
  object->body = iBody;
  object->temporary = iTemporary;
  object->result = iResult;
  VORIMel3DSpaceClipping_var handle;
  handle.Attach(object);
  return handle;
}

namespace {

void DefineTestTypes() {
  static bool defined = false;
  if (defined) return;
  // Set before the loading starts, so the catalog is loaded at most once per process, even when an
  // assertion below fails.
  defined = true;
  std::string message;
  ASSERT_EQ(S_OK, VORSpecCatalog::Load("LayoutViews.feat", &message)) << message;
  ASSERT_EQ(S_OK, VORSpecCatalog::DefineStartup(kTest3DCatalog, kBoxHostType, "ViewPlx", {}, &message)) << message;
  for (const char* type : {kBareBoxHostType, kUncutBoxHostType, kClippingType, kUntoleratedClippingType,
                           kManagerOnlyType})
    ASSERT_EQ(S_OK, VORSpecCatalog::DefineStartup(kTest3DCatalog, type, nullptr, {}, &message)) << message;
}

}  // namespace

void Clipping3DTest::SetUp() {
  DefineTestTypes();
  document = new VORHostDocument("Clipping3D");
  factory = VORGeoFactory::Create();
}

void Clipping3DTest::TearDown() {
  VORSpecFaults::Clear();
  factory->Release();
  factory = nullptr;
  delete document;
  document = nullptr;
}

VORBaseUnknown_var Clipping3DTest::NewFeature(const char* iType) {
  VORBaseUnknown_var feature;
  const char* catalog = kTest3DCatalog;
  VOROsmSUHandler handler(iType, "", catalog);
  // EXPECT and not ASSERT, because a gtest ASSERT needs a function that returns void. On failure
  // the caller still gets the handle.
  EXPECT_EQ(S_OK, handler.Instanciate(feature, document->Container(), "Host")) << iType;
  return feature;
}

VORBody* Clipping3DTest::NewBody(const std::vector<int>& iDomains) {
  VORBody* body = factory->CreateBody();
  for (int kind : iDomains) {
    // The sign tells the shells apart: -2 passes true for closed, 2 passes false. 22 becomes a
    // plain domain of dimension 2.
    VORDomain* domain = kind == 2 || kind == -2 ? VORShell::Create(kind < 0)
                        : kind == 22        ? VORDomain::Create(2)
                                            : VORDomain::Create(kind);
    body->AddDomain(domain);
    domain->Release();
  }
  return body;
}
