// Volume results of a body tessellated to about T triangles: the tessellation alone (BM_Tessellate/T), and
// ComputeResult + GetPoints + GetTriangles after it (BM_ComputeResult/T), whose time per triangle must not grow
// with T.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "VORBody.h"
#include "VORGeoFactory.h"
#include "VORHostDocument.h"
#include "VORIDftViewPositioning.h"
#include "VORIMel3DClipping.h"
#include "VORIMel3DClippingVolumeResult.h"
#include "VORIMelVolumeResultBuilder.h"
#include "VORISpecObject.h"
#include "VORMathConstants.h"
#include "VOROsmSUHandler.h"
#include "VORPolyFactoryImpl.h"
#include "VORSpecCatalog.h"
#include "VORTessPolyMeshTessellator.h"

VOR_DEFINE_MODULE()

// The view: a positioning of scale 1 and a 3D clipping of sag 0.1.
class VORBenchViewPositioning : public VORIDftViewPositioning {
  VOR_DECLARE_CLASS(VORBenchViewPositioning)
 public:
  HRESULT AddPositioningObserver(const VORIDftViewPositioningObserver_var&) override { return S_OK; }
  HRESULT RemovePositioningObserver(const VORIDftViewPositioningObserver_var&) override { return S_OK; }
  double GetViewScale() override { return 1.0; }
};

class VORBenchClipping : public VORIMel3DClipping {
  VOR_DECLARE_CLASS(VORBenchClipping)
 public:
  HRESULT SetActivation(bool) override { return S_OK; }
  bool GetActivation() override { return false; }
  HRESULT SetClipINorOUT(bool) override { return S_OK; }
  bool GetClipINorOUT() override { return false; }
  HRESULT SetSAG3D(double) override { return S_OK; }
  double GetSAG3D() override { return 0.1; }
  HRESULT CheckSpaceObjectLinkBeforeStore(const VORBaseUnknown_var&) override { return S_OK; }
  HRESULT CheckSpaceObjectLinkWhenStored(const VORBaseUnknown_var&) override { return S_OK; }
  HRESULT AddSpaceObjectLink(const VORBaseUnknown_var&, int&) override { return E_NOTIMPL; }
  int GetSpaceObjectLinkCount() override { return 0; }
  HRESULT GetSpaceObjectLink(int, VORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetSpaceObjectLinkStatus(int) override { return E_NOTIMPL; }
  HRESULT RemoveSpaceObjectLink(int) override { return E_NOTIMPL; }
  HRESULT RemoveAllSpaceObjectLink() override { return S_OK; }
};

// Hands out a copy of the body's tessellation, made once.
class VORBenchBuilder : public VORIMelVolumeResultBuilder {
  VOR_DECLARE_CLASS(VORBenchBuilder)
 public:
  // The description, the two numbers and the transformation are ignored: every call gives the same
  // mesh. The caller gets a new mesh and source is left untouched, so the benchmark can reuse it.
  // The copying is linear in the mesh size and counts in the time of whoever calls this.
  VORIPolyMesh* BuildVolumeMesh(const VORBaseUnknown_var&, double, double, const VORMathTransformation&) override {
    VORIPolyMesh* copy = VORPolyFactoryImpl::CreateEmptyPolyMesh(0);
    // Indexes start at 1. Vertices are added in their original order to an empty mesh, so the
    // triangles' indexes can be copied unchanged.
    for (int v = 1; v <= source->GetVertexCount(); ++v) {
      VORMathPoint p;
      source->GetVertex(v, p);
      copy->AddVertex(p);
    }
    for (int t = 1; t <= source->GetTriangleCount(); ++t) {
      int a, b, c;
      source->GetTriangle(t, a, b, c);
      copy->AddTriangle(a, b, c);
    }
    return copy;
  }
  // Borrowed, not released here. It must be set before BuildVolumeMesh is called, which does not
  // test for null, and must outlive the builder's last use.
  VORIPolyMesh* source = nullptr;
};

// The view's two extensions hold no state and are code extensions; the builder keeps its source
// and is a data extension. Both view classes extend the one type BenchView, so a single feature
// answers for scale and sag.
VOR_IMPLEMENT_CLASS(VORBenchViewPositioning, CodeExtension, VORIDftViewPositioning, "BenchView")
VOR_IMPLEMENT_CLASS(VORBenchClipping, CodeExtension, VORIMel3DClipping, "BenchView")
VOR_IMPLEMENT_CLASS(VORBenchBuilder, DataExtension, VORIMelVolumeResultBuilder, "BenchDescription")
VOR_REGISTER_BOA(0001, VORIDftViewPositioning, VORBenchViewPositioning)
VOR_REGISTER_BOA(0002, VORIMel3DClipping, VORBenchClipping)
VOR_REGISTER_BOA(0003, VORIMelVolumeResultBuilder, VORBenchBuilder)

namespace {

// A body of T / 12 box solids in a row: twelve triangles each whatever the sag, so that the tessellation's own
// cost stays linear and the count is exact.
VORBody* BodyOf(VORGeoFactory* iFactory, int iTriangles) {
  // The division rounds down: 1000 gives 83 boxes and 996 triangles, 100 000 gives 8333 boxes and
  // 99 996 triangles. Unit boxes placed 2 apart leave a gap of 1, so none touch.
  std::vector<VORBRepShape> boxes;
  for (int i = 0; i < iTriangles / 12; ++i) boxes.push_back(VORBRepShape::Box(VORMathPoint(2.0 * i, 0, 0), 1, 1, 1));
  return iFactory->CreateBody(VORBRepShape::Compound(boxes));
}

// A mesh of the body; the caller releases it.
VORIPolyMesh* Tessellate(VORBody* iBody) {
  VORIPolyMesh* mesh = VORPolyFactoryImpl::CreateEmptyPolyMesh(0);
  VORTessSettings settings(0.1, VORMathInfinite, VORPI * 0.25, 0, 2, 3, "Bench");
  VORTessPolyMeshTessellator::Compute(iBody, settings, mesh, nullptr, "Bench");
  return mesh;
}

void BM_Tessellate(benchmark::State& ioState) {
  VORGeoFactory* factory = VORGeoFactory::Create();
  // The body is built before the loop; the timing covers making, filling and releasing a mesh.
  VORBody* body = BodyOf(factory, static_cast<int>(ioState.range(0)));
  int triangles = 0;
  for (auto _ : ioState) {
    VORIPolyMesh* mesh = Tessellate(body);
    triangles = mesh->GetTriangleCount();
    mesh->Release();
  }
  // The count really obtained, which can lie a little under the argument in the benchmark's name.
  ioState.counters["triangles"] = triangles;
  factory->Release();
}

void BM_ComputeResult(benchmark::State& ioState) {
  // The library calls this function several times, for each size and while it looks for an
  // iteration count, but the two startups are to be defined once per process.
  static bool defined = false;
  if (!defined) {
    defined = true;
    for (const char* type : {"BenchView", "BenchDescription"}) VORSpecCatalog::DefineStartup("Bench.feat", type, nullptr, {});
  }
  VORGeoFactory* factory = VORGeoFactory::Create();
  VORIPolyMesh* mesh = Tessellate(BodyOf(factory, static_cast<int>(ioState.range(0))));
  {
    // This scope ends before the mesh is released: the builder of the description points to the
    // mesh without owning it.
    VORHostDocument document("Bench");
    // Creates a feature of the given type in the document, named after its type, and hangs it
    // under iFather if there is one.
    auto make = [&](const char* iType, const char* iCatalog, VORBaseUnknown* iFather) {
      VORBaseUnknown_var feature;
      VOROsmSUHandler(iType, "", iCatalog).Instanciate(feature, document.Container(), iType);
      if (iFather) VORISpecObject_var(feature)->SetFather(iFather);
      return feature;
    };
    VORBaseUnknown_var view = make("BenchView", "Bench.feat", nullptr);
    VORBaseUnknown_var description = make("BenchDescription", "Bench.feat", view);
    // The cast holds only while VORBenchBuilder is the class registered for this interface on
    // BenchDescription. The source is set here, ahead of the first ComputeResult.
    static_cast<VORBenchBuilder*>(VORIMelVolumeResultBuilder_var(description)._raw())->source = mesh;
    // The fathers form a chain from result to description to view: the builder sits one step above
    // the result, the scale and the sag two steps.
    VORIMel3DClippingVolumeResult_var result(make("VolumeResult", "Mel3DInfrastructure.feat", description));
    for (auto _ : ioState) {
      ioState.PauseTiming();
      // The previous result is dropped with the clock stopped, so that each timed ComputeResult
      // has its work to do again.
      result->ResetResult();
      ioState.ResumeTiming();
      result->ComputeResult(nullptr, 0.0, VORMathTransformation());
      // Both arrays are fetched inside the timing, so any work put off until they are asked for is
      // counted too.
      const VORMathPoint* points = nullptr;
      const int* triangles = nullptr;
      result->GetPoints(points);
      result->GetTriangles(triangles);
      benchmark::DoNotOptimize(points);
      benchmark::DoNotOptimize(triangles);
    }
    ioState.counters["triangles"] = result->GetTriangleCount();
    // Triangles stored per second: equal rates at every size mean a time per triangle that does not grow.
    ioState.counters["rate"] = benchmark::Counter(result->GetTriangleCount(), benchmark::Counter::kIsIterationInvariantRate);
  }
  // Released only now that the document and its features are gone, and before the factory that
  // made the body.
  mesh->Release();
  factory->Release();
}

}  // namespace

BENCHMARK(BM_Tessellate)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeResult)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
