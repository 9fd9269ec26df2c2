// The 3D clipping section of the example: a box activated on a view and the six planes of its clipping filter,
// the switch to one plane cut by the view's section plane, and a space object added, checked and removed.
#include <cstdio>

#include "DemoSections.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORBody.h"
#include "VORGeoFactory.h"
#include "VORHost3DClippingView.h"
#include "VORHostClippingView.h"
#include "VORHostDocument.h"
#include "VORIMel3DSpaceClipping.h"
#include "VORMelContextualLinkServices.h"
#include "VORPLMProductReference.h"
#include "VORSysLog.h"
#include "VORTrace.h"
#include "VORVisClippingFilter.h"

// A 3D object whose body, one volume, clips.
class DemoSpaceObject : public VORIMel3DSpaceClipping {
  VOR_DECLARE_CLASS(DemoSpaceObject)
 public:
  HRESULT GetClippingBody(VORBaseUnknown_var& oBody, int& oTemporary) override {
    oBody = body;
    oTemporary = 0;
    return S_OK;
  }
  VORBaseUnknown_var body;
};
VOR_IMPLEMENT_CLASS(DemoSpaceObject, Implementation, VORIMel3DSpaceClipping)

namespace {
void PrintBoxFilter(VORHost3DClippingView* iHost, bool iUseCuttingPlane) {
  auto* filter = dynamic_cast<VORVisClippingFilter*>(iHost->RefreshBoxFilter(iUseCuttingPlane, true));
  if (!filter) {
    std::printf("  no box filter\n");
    return;
  }
  std::printf("  box filter: %d planes, mask %d\n", filter->GetPlaneCount(), filter->GetMask());
  for (int i = 0; i < filter->GetPlaneCount(); ++i) {
    VORMathPointf point, normal;
    int first = 0, second = 0;
    filter->GetPlane(i, point, normal, first, second);
    // + 0.0f prints a negative zero as 0.
    std::printf("    %d. point (%g, %g, %g) normal (%g, %g, %g)\n", i + 1, point.x + 0.0f, point.y + 0.0f,
                point.z + 0.0f, normal.x + 0.0f, normal.y + 0.0f, normal.z + 0.0f);
  }
}
}  // namespace

void PrintClipping3DSection() {
  std::printf("== 3D clipping ==\n");
  VORHostDocument document("Clipping3D");
  VORBaseUnknown_var view;
  if (FAILED(VORHostClippingView::CreateView(document.Container(), "Front view", view))) {
    std::printf("  cannot create the view\n");
    return;
  }
  VORHost3DClippingView* host = VORHost3DClippingView::Of(view);
  VORMathPoint p0(0, 0, -5), p1(10, 0, -5), p2(0, 10, -5), p3(0, 0, 5);
  std::printf("  box from (0, 0, -5) to (10, 10, 5): %s\n",
              VORResultText(host->SetBoxObject(p0, p1, p2, p3, VORIMel3DBoxClipping::ClosedBox)));
  HRESULT rc = host->SetBoxActivation(true);
  std::printf("  box activation: %s, active %s\n", VORResultText(rc), host->GetBoxActivation() ? "yes" : "no");
  PrintBoxFilter(host, false);

  std::printf("  one plane, cut by the section plane: %s\n",
              VORResultText(host->SetBoxObject(p0, p1, p2, p3, VORIMel3DBoxClipping::OnePlane)));
  PrintBoxFilter(host, true);

  VORGeoFactory* factory = VORGeoFactory::Create();
  {
    VORBody* body = factory->CreateBody();
    VORDomain* volume = VORDomain::Create(3);
    body->AddDomain(volume);
    volume->Release();
    auto* object = new DemoSpaceObject;
    object->body = body;
    VORBaseUnknown_var designated;
    designated.Attach(object);
    VORBaseUnknown_var root;
    root.Attach(new VORPLMProductReference("Housing"));
    PLMIOmbVirtualObjectDescriptor_var link = VORMelContextualLinkServices::InstantiateEmptyVOD();
    link->SetRootComponent(root);
    link->SetLeafObject(designated);
    int index = 0;
    rc = host->AddSpaceObjectLink(link, index);
    std::printf("  space object added: %s, index %d of %d\n", VORResultText(rc), index,
                host->GetSpaceObjectLinkCount());
    std::printf("  its link status: %s\n", VORResultText(host->GetSpaceObjectLinkStatus(index)));
    rc = host->RemoveSpaceObjectLink(index);
    std::printf("  removed: %s, %d left\n", VORResultText(rc), host->GetSpaceObjectLinkCount());
  }
  factory->Release();
}
