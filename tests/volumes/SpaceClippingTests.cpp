// Bodies and geometrical sets of a part as space objects: the body they clip with, and its visualization mesh.
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORHostSolidPart.h"
#include "VORIMel3DSpaceClipping.h"
#include "VORIPolyMesh.h"
#include "VORMel3DClippingToolbox.h"
#include "VORPLMOccurrenceWrapper.h"
#include "VORPLMProductReference.h"
#include "VolumeTestSupport.h"

// A space object that makes its body anew for every call and leaves it to the caller to remove.
class VORTestTemporarySpace : public VORIMel3DSpaceClipping {
  VOR_DECLARE_CLASS(VORTestTemporarySpace)
 public:
  // A 1 in oTemporary passes the duty of removing the body to the caller. Each call adds one more
  // body to the factory, so any the caller forgets shows up in the factory's count.
  HRESULT GetClippingBody(VORBaseUnknown_var& oBody, int& oTemporary) override {
    oBody = factory->CreateBody(shape);
    oTemporary = 1;
    return S_OK;
  }
  // Not owned; a test must set it before the first call for a body.
  VORGeoFactory* factory = nullptr;
  VORBRepShape shape;
};
VOR_IMPLEMENT_CLASS(VORTestTemporarySpace, Implementation, VORIMel3DSpaceClipping)

namespace {

class SpaceClippingTest : public VolumeTest {
 protected:
  void SetUp() override {
    VolumeTest::SetUp();
    // The part lives in the document's container, so it is created after the base SetUp and
    // deleted before the base TearDown.
    part = new VORHostSolidPart(document->Container());
    root = VORPLMProductReference::Create("Root");
  }
  void TearDown() override {
    root = nullptr;
    delete part;
    VolumeTest::TearDown();
  }
  // A link from the root occurrence to the object.
  PLMIOmbVirtualObjectDescriptor_var LinkTo(const VORBaseUnknown_var& iObject) {
    VORBaseUnknown_var rootOccurrence, descriptor;
    VORPLMOccurrenceWrapper(root._raw()).GetRootOccurrence(rootOccurrence);
    // EXPECT and not ASSERT, because ASSERT can only be used in functions returning void. The
    // check on the link below then covers a descriptor that was not delivered, and an empty link
    // is returned.
    EXPECT_EQ(S_OK, VORPLMOccurrenceWrapper(rootOccurrence._raw(), VORListValVORBaseUnknown_var()).GetVODescriptor(descriptor));
    PLMIOmbVirtualObjectDescriptor_var link(descriptor);
    if (link) link->SetLeafObject(iObject->GetImpl());
    return link;
  }
  // Takes over the mesh and releases it, so a build can be passed in directly. The answer -1 keeps
  // "no mesh" apart from a mesh with zero triangles.
  int TrianglesOf(VORIPolyMesh* iMesh) {
    if (!iMesh) return -1;
    int count = iMesh->GetTriangleCount();
    iMesh->Release();
    return count;
  }
  VORHostSolidPart* part = nullptr;
  VORBaseUnknown_var root;
};

TEST_F(SpaceClippingTest, BodiesWithOneClosedVolumeHandOutTheirOwnBody) {
  for (const VORBaseUnknown_var& object : {part->Box(), part->Cylinder()}) {
    VORIMel3DSpaceClipping_var space(object);
    ASSERT_TRUE(space);
    VORBaseUnknown_var body;
    // Starts at -1, a value neither kind of body gives, so a 0 afterwards must have been written
    // by the call.
    int temporary = -1;
    EXPECT_EQ(S_OK, space->GetClippingBody(body, temporary));
    EXPECT_TRUE(body);
    EXPECT_EQ(0, temporary);
    EXPECT_TRUE(VORMel3DClippingToolbox::CheckSpaceObjectValidity(space));
  }
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(SpaceClippingTest, TwoSolidsAnOpenShellOrNoResultGiveNoBody) {
  // A second structure in the same container supplies a geometrical set with nothing in it, the
  // case without a result.
  VORHostPartStructure more(document->Container(), "Other");
  VORBaseUnknown_var empty = more.AddOrderedGeometricalSet(more.Part(), "Empty");
  for (const VORBaseUnknown_var& object : {part->TwoSolids(), part->OpenShell(), empty}) {
    VORIMel3DSpaceClipping_var space(object);
    ASSERT_TRUE(space);
    VORBaseUnknown_var body;
    int temporary = -1;
    EXPECT_EQ(E_FAIL, space->GetClippingBody(body, temporary));
    // The outputs are defined on failure too: no body, and 0, so a caller that cleans up by the
    // flag has nothing to remove.
    EXPECT_FALSE(body);
    EXPECT_EQ(0, temporary);
  }
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(SpaceClippingTest, VisuMeshOfACylinderGrowsFinerWithASmallerSag) {
  PLMIOmbVirtualObjectDescriptor_var link = LinkTo(part->Cylinder());
  int coarse = TrianglesOf(VORMel3DClippingToolbox::BuildVisuMeshFromSPL(link, 1.0));
  int fine = TrianglesOf(VORMel3DClippingToolbox::BuildVisuMeshFromSPL(link, 0.05));
  EXPECT_GT(coarse, 0);
  // The number of segments around a circle grows roughly with 1 / sqrt(sag). From 1.0 to 0.05 that
  // is about sqrt(20) = 4.5 times as many, so a factor of 2 leaves ample margin for rounding.
  EXPECT_GT(fine, 2 * coarse);
  VORIPolyMesh* mesh = VORMel3DClippingToolbox::BuildVisuMeshFromSPL(LinkTo(part->Box()), 0.1);
  ASSERT_NE(nullptr, mesh);
  // Flat faces need no refinement: six faces of two triangles each, whatever the sag.
  EXPECT_EQ(12, mesh->GetTriangleCount());
  VORMathPoint vertex;
  mesh->GetVertex(1, vertex);
  // The bounds are the box's own extent in x and z, so the vertices come in the part's
  // coordinates.
  EXPECT_TRUE(vertex.x >= 0 && vertex.x <= 40 && vertex.z >= 0 && vertex.z <= 20);
  mesh->Release();
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(SpaceClippingTest, NoMeshWithoutUsableBodyOrSag) {
  EXPECT_EQ(nullptr, VORMel3DClippingToolbox::BuildVisuMeshFromSPL(LinkTo(part->TwoSolids()), 0.1));
  EXPECT_EQ(nullptr, VORMel3DClippingToolbox::BuildVisuMeshFromSPL(LinkTo(part->Box()), 0.0));
  // Checked before the next call on purpose: an unusable body or sag is refused silently, whereas
  // a null link leaves an entry in the log.
  EXPECT_TRUE(log.Assertions().empty());
  EXPECT_EQ(nullptr, VORMel3DClippingToolbox::BuildVisuMeshFromSPL(nullptr, 0.1));
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
}

TEST_F(SpaceClippingTest, TemporaryBodiesAreRemovedOnEveryPath) {
  VORTestTemporarySpace* space = new VORTestTemporarySpace;
  space->factory = part->Factory();
  // Counted after the part has made its own bodies, so that only those of the temporary space can
  // change the number.
  int before = part->Factory()->GetNbBodies();
  VORBaseUnknown_var object;
  // The handler takes over the reference from new. The raw pointer stays usable for changing the
  // shape as long as the handler lives.
  object.Attach(space);
  // The three cases end at different points: a finished mesh, a body with a negative sag, and a
  // body that is an open shell. In each of them the body has already been made and has to go.
  struct Case {
    VORBRepShape shape;
    double sag;
    bool mesh;
  } cases[] = {{VORBRepShape::Box(VORMathO, 1, 1, 1), 0.1, true},
               {VORBRepShape::Box(VORMathO, 1, 1, 1), -1.0, false},
               {VORBRepShape::OpenBoxShell(VORMathO, 1, 1, 1), 0.1, false}};
  for (const Case& c : cases) {
    space->shape = c.shape;
    VORIPolyMesh* mesh = VORMel3DClippingToolbox::BuildVisuMeshFromSPL(LinkTo(object), c.sag);
    EXPECT_EQ(c.mesh, mesh != nullptr);
    if (mesh) mesh->Release();
    // Compared within the loop, so a body left behind is reported for the case that left it.
    EXPECT_EQ(before, part->Factory()->GetNbBodies());
  }
}

}  // namespace
