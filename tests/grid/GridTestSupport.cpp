/*
 * Builds the objects the grid tests run against and the fixture that holds them. SetUp creates a
 * document and one view in it, then keeps several handles to that same view for its different
 * interfaces. The helpers wrap grids in working supports inside that document, so they can be used
 * only between SetUp and TearDown. The Create functions return new test doubles already owned by a
 * handle.
 */
#include "GridTestSupport.h"

#include "VOROmbVirtualObjectDescriptor.h"
#include "VORPLMProductReference.h"
#include "VORSpecFaults.h"

VOR_DEFINE_MODULE()

VOR_IMPLEMENT_CLASS(VORTestFrameBoxProvider, Implementation, VORIDftFrameMiniBoxProvider)
VOR_IMPLEMENT_CLASS(VORTestPlacedInstance, Implementation, VORIPLMNavEntityPosition)
VOR_IMPLEMENT_CLASS(VORTestOwnerObserver, Implementation, VORIMelBansenOwnerObserver)

VOR_IMPLEMENT_CLASS(VORTestPointGeometry, Implementation, VORPoint)
VOR_IMPLEMENT_CLASS(VORTestViewPlane, Implementation, VORIViewPlaneObservable)
VOR_IMPLEMENT_CLASS(VORTestBoxObservable, Implementation, VORIMel2DBoxAutoObservable)
VOR_IMPLEMENT_CLASS(VORTestPointFeature, Implementation, VORIMfGeom)

VORBaseUnknown_var VORTestPointFeature::Create(const VORMathPoint& iPlace, bool iWithGeometry) {
  VORTestPointFeature* feature = new VORTestPointFeature;
  // Without geometry the member handle stays null, and GetGeometry returns that null handle.
  if (iWithGeometry) {
    VORTestPointGeometry* point = new VORTestPointGeometry;
    point->place = iPlace;
    feature->geometry.Attach(point);
  }
  VORBaseUnknown_var handle;
  // Attach takes over the reference the new object starts with, so the returned handle is its only
  // owner.
  handle.Attach(feature);
  return handle;
}

// Returns the concrete type, not a base handle, so that tests can read the recorded notices.
VORVar<VORTestOwnerObserver> VORTestOwnerObserver::Create() {
  VORVar<VORTestOwnerObserver> observer;
  observer.Attach(new VORTestOwnerObserver);
  return observer;
}

// An empty iBox makes GetFrameMiniBox return null; otherwise each call allocates a new copy.
VORBaseUnknown_var VORTestFrameBoxProvider::Create(std::optional<VOR2DBoundingBox> iBox) {
  VORTestFrameBoxProvider* provider = new VORTestFrameBoxProvider;
  provider->_box = iBox;
  VORBaseUnknown_var handle;
  handle.Attach(provider);
  return handle;
}

VORBaseUnknown_var VORTestPlacedInstance::Create(const VORMathTransformation& iPosition) {
  VORTestPlacedInstance* instance = new VORTestPlacedInstance;
  instance->_position = iPosition;
  VORBaseUnknown_var handle;
  handle.Attach(instance);
  return handle;
}

VORMathPlane PlaneOf(const VORMathPoint& iOrigin, const VORMathVector& iFirst, const VORMathVector& iSecond) {
  VORMathPlane plane;
  plane.Set(iOrigin, iFirst, iSecond);
  return plane;
}

// Compares the origins as well as the directions, so two descriptions of the same geometric plane
// with different origins do not pass.
void ExpectSamePlane(const VORMathPlane& iExpected, const VORMathPlane& iActual) {
  const double tolerance = 1e-9;
  EXPECT_NEAR(0, (iExpected.GetOrigin() - iActual.GetOrigin()).GetNorm(), tolerance);
  EXPECT_NEAR(0, (iExpected.GetFirstDirection() - iActual.GetFirstDirection()).GetNorm(), tolerance);
  EXPECT_NEAR(0, (iExpected.GetSecondDirection() - iActual.GetSecondDirection()).GetNorm(), tolerance);
}

void GridTest::SetUp() {
  document = new VORHostDocument("Grid");
  view = VORHostGridView::CreateView(document->Container());
  ASSERT_TRUE(view) << "no grid-owner view";
  owner = view;
  // A plain pointer that keeps nothing alive; it is valid only as long as the view is.
  host = VORHostGridView::Of(view);
  ASSERT_TRUE(host) << "the view answers no host owner-side adapter";
  root = VORPLMProductReference::Create("Root");
}

void GridTest::TearDown() {
  // Faults are set through static calls rather than on the fixture, so one left by a test could
  // reach the next.
  VORSpecFaults::Clear();
  host = nullptr;
  owner = nullptr;
  view = nullptr;
  root = nullptr;
  // The fixture owns the document and deletes it last, after releasing its handles to objects in
  // it. If SetUp stopped early, TearDown still runs.
  delete document;
  document = nullptr;
}

// The grid's type is not checked here; a test may pass any object, such as the root reference.
VORBaseUnknown_var GridTest::WOSWithGrid(const VORBaseUnknown_var& iGrid) {
  return VORHostWorkingSupport::Create(document->Container(), iGrid);
}

VORBaseUnknown_var GridTest::CartesianWOS(const VORMathPlane& iPlane, int iStyle) {
  return WOSWithGrid(VORHostWorkingSupport::CartesianGrid(iPlane.GetOrigin(), iPlane.GetFirstDirection(),
                                                          iPlane.GetSecondDirection(), iStyle));
}

VORBaseUnknown_var GridTest::IrregularWOS(const VORMathPlane& iPlane) {
  return WOSWithGrid(VORHostWorkingSupport::IrregularGrid(iPlane.GetOrigin(), iPlane.GetFirstDirection(),
                                                          iPlane.GetSecondDirection()));
}

VORBaseUnknown_var GridTest::Descriptor(const VORBaseUnknown_var& iLeaf,
                                        const std::vector<VORBaseUnknown_var>& iInstances) {
  VORBaseUnknown_var factoryHandle;
  factoryHandle.Attach(new VOROmbVirtualObjectDescriptorFactory);
  PLMIOmbVirtualObjectDescriptorFactory_var factory(factoryHandle);
  VORBaseUnknown_var handle;
  factory->CreateDescriptor(handle);
  PLMIOmbVirtualObjectDescriptor_var descriptor(handle);
  VORListValVORBaseUnknown_var path;
  // The path runs from the root through the instances in the order given. The leaf is set
  // separately and is not part of the path; with no instances the path holds the root alone.
  path.Append(root);
  for (const VORBaseUnknown_var& instance : iInstances) path.Append(instance);
  descriptor->SetComponentPath(path);
  descriptor->SetLeafObject(iLeaf);
  return handle;
}

VORBaseUnknown_var GridTest::NewGrid(const char* iType) {
  // The type has to be set before the grid is created. The null argument means that the grid gets
  // no WOS.
  host->startupType = iType;
  return owner->CreateAndStoreBansen(nullptr);
}
