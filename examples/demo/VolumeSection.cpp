// Clipping volumes: a cylinder of the sample part as a space object meshed at two sags, and the prism of a
// breakout with a five-point non-convex profile.
#include <cstdio>

#include "DemoSections.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORHostDocument.h"
#include "VORHostSolidPart.h"
#include "VORIMel3DSpaceClipping.h"
#include "VORIMelBreakoutDescriptionAccess.h"
#include "VORIMelVolumeResultBuilder.h"
#include "VORIPolyMesh.h"
#include "VORMel3DClippingToolbox.h"
#include "VORMelAttrAccessToolbox.h"
#include "VOROsmSUHandler.h"
#include "VORPLMOccurrenceWrapper.h"
#include "VORPLMProductReference.h"

namespace {

// Takes over the caller's reference and releases it after printing, so the result of a build call
// can be passed directly. Null means that no mesh was built.
void PrintMesh(const char* iWhat, VORIPolyMesh* iMesh) {
  if (!iMesh) {
    std::printf("  %s: no mesh\n", iWhat);
    return;
  }
  std::printf("  %s: %d vertices, %d triangles\n", iWhat, iMesh->GetVertexCount(), iMesh->GetTriangleCount());
  iMesh->Release();
}

// The type name serves twice, as the startup to instantiate and as the name of the new feature.
VORBaseUnknown_var NewFeature(VORHostDocument& ioDocument, const char* iType) {
  VORBaseUnknown_var feature;
  VOROsmSUHandler(iType, "", "Mel3DInfrastructure.feat").Instanciate(feature, ioDocument.Container(), iType);
  return feature;
}

}  // namespace

void PrintVolumeSection() {
  std::printf("\n== Clipping volumes ==\n");
  VORHostDocument document("Volumes");
  {
    // The part lives in this inner block only, so it is gone before the breakout is built, while
    // the document serves both halves.
    VORHostSolidPart part(document.Container());
    VORIMel3DSpaceClipping_var cylinder(part.Cylinder());
    VORBaseUnknown_var body;
    int temporary = 0;
    // The test of the smart pointer comes first, so an object without the space clipping interface
    // counts as "no body" and is never called.
    std::printf("  cylinder as a space object: %s\n",
                cylinder && SUCCEEDED(cylinder->GetClippingBody(body, temporary)) ? "usable body" : "no body");
    VORIMel3DSpaceClipping_var open(part.OpenShell());
    std::printf("  open shell as a space object: %s\n",
                open && SUCCEEDED(open->GetClippingBody(body, temporary)) ? "usable body" : "refused");

    VORBaseUnknown_var root = VORPLMProductReference::Create("Root"), rootOccurrence, descriptor;
    // The mesh builder wants a descriptor, which is reached in steps: a product reference gives
    // its root occurrence, and that occurrence gives the descriptor.
    VORPLMOccurrenceWrapper(root._raw()).GetRootOccurrence(rootOccurrence);
    VORPLMOccurrenceWrapper(rootOccurrence._raw(), VORListValVORBaseUnknown_var()).GetVODescriptor(descriptor);
    PLMIOmbVirtualObjectDescriptor_var link(descriptor);
    // Makes the cylinder the object the descriptor leads to; this has to happen before the two
    // mesh calls, which receive nothing but the link.
    link->SetLeafObject(part.Cylinder()->GetImpl());
    PrintMesh("cylinder mesh at sag 1", VORMel3DClippingToolbox::BuildVisuMeshFromSPL(link, 1.0));
    // The sag bounds how far a facet may stray from the true surface, so 0.05 asks for a closer
    // approximation of the round wall than 1 does.
    PrintMesh("cylinder mesh at sag 0.05", VORMel3DClippingToolbox::BuildVisuMeshFromSPL(link, 0.05));
  }

  // A breakout drawn on the plane z = 10, cut 5 deep, with a notch in its top edge.
  VORBaseUnknown_var breakout = NewFeature(document, "BreakOutDescription");
  VORBaseUnknown_var result = NewFeature(document, "VolumeResult");
  // Ties the result feature to the breakout by attribute; the same feature is also passed to
  // BuildVolumeMesh below.
  VORMelAttrAccessToolbox::SetSpecObject(breakout, "BreakoutVolumeResult", result);
  VORIMelBreakoutDescriptionAccess_var access(breakout);
  access->SetPolygonDefPlane(VORMathPlane(VORMathPoint(0, 0, 10), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)));
  // The point (5, 3) is a dent in the edge from (10, 10) to (0, 10). A plain fan from (0, 0) would
  // turn its middle triangle, (0, 0), (10, 10), (5, 3), the wrong way round, so the profile needs
  // a real triangulation. Its area is 100 - 35 = 65.
  VORMathPoint2D points[] = {{0, 0}, {10, 0}, {10, 10}, {5, 3}, {0, 10}};
  VORListPtrVORMathPoint2D profile;
  // The list stores addresses, so the loop variable must be a reference; a copy would leave
  // pointers to a dead variable. The array also has to outlive the use of the list.
  for (VORMathPoint2D& point : points) profile.Append(&point);
  access->SetPolygonDef(profile);
  access->SetDepthOffset(-5);
  PrintMesh("breakout prism of a five-point notched profile",
            VORIMelVolumeResultBuilder_var(breakout)->BuildVolumeMesh(result, 0.1, 0.0, VORMathTransformation()));
}
