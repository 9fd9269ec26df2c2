// Scale of a view's 3D clipping with many space objects: the loops over all of them (dropping every volume
// result, isolating every link) walk the mixed list once. The time per object must not grow with their number.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORHostClippingView.h"
#include "VORHostDocument.h"
#include "VORIIsolate.h"
#include "VORIMel3DClipping.h"
#include "VORIMel3DClippingPrivate.h"
#include "VORIMel3DClippingSpaceObjectDescription.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORMelContextualLinkServices.h"
#include "VOROsmSUHandler.h"
#include "VORPLMProductReference.h"
#include "VORSpecCatalog.h"

namespace {
// A view with its 3D clipping feature, whose list holds iCount space object descriptions, all
// given one shared link. The benchmarks take their interfaces from the feature, not from the view.
struct Scene {
  explicit Scene(int iCount) : document(new VORHostDocument("Bench")) {
    VORSpecCatalog::Load("LayoutViews.feat");
    VORHostClippingView::CreateView(document->Container(), "View", view);
    VORIMel3DClipping_var(view)->SetClipINorOUT(true);
    VORMelAttrAccessToolbox::GetSpecObject(view, "Clipping3D", feature);
    root.Attach(new VORPLMProductReference("Root"));
    link = VORMelContextualLinkServices::InstantiateEmptyVOD();
    // Root and leaf are the same product, so the link needs no assembly beneath it.
    link->SetRootComponent(root);
    link->SetLeafObject(root);
    VOROsmSUHandler handler("SpaceObjectDescription", "", "Mel3DInfrastructure.feat");
    for (int i = 0; i < iCount; ++i) {
      VORBaseUnknown_var description;
      handler.Instanciate(description, document->Container(), "");
      descriptions.push_back(description);
      VORMelAttrAccessToolbox::SetSpecObject(feature, "VolumeDescriptionList", description);
      // A breakout now and then, as views mix them with their space objects.
      if (i % 10 == 9) {
        // Breakouts come after the descriptions 9, 19, 29 and so on: 100 descriptions make a list
        // of 110 entries. They are not kept in descriptions, so Link() passes them by and the item
        // counts leave them out.
        VORBaseUnknown_var breakout;
        VOROsmSUHandler("BreakOutDescription", "", "Mel3DInfrastructure.feat")
            .Instanciate(breakout, document->Container(), "");
        VORMelAttrAccessToolbox::SetSpecObject(feature, "VolumeDescriptionList", breakout);
      }
    }
    Link();
  }
  // Gives the link to each description again. The constructor uses it once, and BM_IsolateAll
  // before each timed call.
  void Link() {
    for (const VORBaseUnknown_var& description : descriptions)
      VORIMel3DClippingSpaceObjectDescription_var(description)->SetVolumeDescription(VORBaseUnknown_var(link));
  }
  ~Scene() {
    // Every reference into the document is dropped before the document itself, which must go last.
    descriptions.clear();
    feature = nullptr;
    view = nullptr;
    link = nullptr;
    root = nullptr;
    document.reset();
  }
  std::unique_ptr<VORHostDocument> document;
  VORBaseUnknown_var view, feature, root;
  PLMIOmbVirtualObjectDescriptor_var link;
  std::vector<VORBaseUnknown_var> descriptions;
};

void BM_RemoveAllVolumeResults(benchmark::State& ioState) {
  const int count = static_cast<int>(ioState.range(0));
  Scene scene(count);
  VORIMel3DClippingPrivate_var clipping(scene.feature);
  // The scene is built once and nothing is restored between iterations. No volume result is
  // computed here beforehand, so the walk over the list is what gets timed.
  for (auto _ : ioState) benchmark::DoNotOptimize(clipping->RemoveAllVolumeResults());
  // Reported as descriptions per second: an equal rate at 100 and at 10 000 means a constant time
  // per object.
  ioState.SetItemsProcessed(ioState.iterations() * count);
}

void BM_IsolateAll(benchmark::State& ioState) {
  const int count = static_cast<int>(ioState.range(0));
  Scene scene(count);
  VORIIsolate_var isolate(scene.feature);
  for (auto _ : ioState) {
    // Isolating uses up the links, so they are set again with the clock stopped. Without this,
    // iterations after the first would time descriptions already isolated.
    ioState.PauseTiming();
    scene.Link();
    ioState.ResumeTiming();
    benchmark::DoNotOptimize(isolate->Isolate(nullptr));
  }
  ioState.SetItemsProcessed(ioState.iterations() * count);
}
}  // namespace

BENCHMARK(BM_RemoveAllVolumeResults)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_IsolateAll)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK_MAIN();
