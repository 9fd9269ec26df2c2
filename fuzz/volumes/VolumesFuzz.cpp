// Fills a volume result's and a breakout's attributes with arbitrary sizes and values (or leaves them out), then
// calls every getter, ComputeResult of both results and the breakout prism builder. Nothing may crash, read
// outside a list, leave an object alive, or hand out a triangle index outside the point array.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "VORHostDocument.h"
#include "VORIDftViewPositioning.h"
#include "VORIMel3DClipping.h"
#include "VORIMel3DClippingVolumeResult.h"
#include "VORIMelBreakoutClippingManager.h"
#include "VORIMelBreakoutDescriptionAccess.h"
#include "VORIMelBreakoutModificationSender.h"
#include "VORIMelVolumeResultBuilder.h"
#include "VORISpecAttrAccess.h"
#include "VORISpecObject.h"
#include "VORMelAttrAccessToolbox.h"
#include "VOROsmSUHandler.h"
#include "VORRawColl.h"
#include "VORSpecCatalog.h"
#include "VORSysLog.h"

VOR_DEFINE_MODULE()

// The host view: its positioning, its 3D clipping (scale and sag from the input) and the breakout notices.
class FuzzView : public VORIDftViewPositioning {
  VOR_DECLARE_CLASS(FuzzView)
 public:
  HRESULT AddPositioningObserver(const VORIDftViewPositioningObserver_var&) override { return S_OK; }
  HRESULT RemovePositioningObserver(const VORIDftViewPositioningObserver_var&) override { return S_OK; }
  double GetViewScale() override { return scale; }
  static double scale;
};
double FuzzView::scale = 1.0;

class FuzzClipping : public VORIMel3DClipping {
  VOR_DECLARE_CLASS(FuzzClipping)
 public:
  HRESULT SetActivation(bool) override { return S_OK; }
  bool GetActivation() override { return false; }
  HRESULT SetClipINorOUT(bool) override { return S_OK; }
  bool GetClipINorOUT() override { return false; }
  HRESULT SetSAG3D(double) override { return S_OK; }
  double GetSAG3D() override { return sag; }
  HRESULT CheckSpaceObjectLinkBeforeStore(const VORBaseUnknown_var&) override { return S_OK; }
  HRESULT CheckSpaceObjectLinkWhenStored(const VORBaseUnknown_var&) override { return S_OK; }
  HRESULT AddSpaceObjectLink(const VORBaseUnknown_var&, int&) override { return E_NOTIMPL; }
  int GetSpaceObjectLinkCount() override { return 0; }
  HRESULT GetSpaceObjectLink(int, VORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetSpaceObjectLinkStatus(int) override { return E_NOTIMPL; }
  HRESULT RemoveSpaceObjectLink(int) override { return E_NOTIMPL; }
  HRESULT RemoveAllSpaceObjectLink() override { return S_OK; }
  static double sag;
};
double FuzzClipping::sag = 0.1;

class FuzzSender : public VORIMelBreakoutModificationSender {
  VOR_DECLARE_CLASS(FuzzSender)
 public:
  HRESULT FireBreakoutModifEvent() override { return S_OK; }
};

class FuzzManager : public VORIMelBreakoutClippingManager {
  VOR_DECLARE_CLASS(FuzzManager)
 public:
  VORIMelBreakoutDescription_var CreateBreakout(const VORMathPlane&, const VORListPtrVORMathPoint2D&) override {
    return nullptr;
  }
  HRESULT AddBreakout(const VORIMelBreakoutDescription_var&) override { return E_NOTIMPL; }
  HRESULT RemoveBreakout(const VORIMelBreakoutDescription_var&) override { return E_NOTIMPL; }
  HRESULT GetBreakoutDescriptions(VORListValVORBaseUnknown_var&) override { return S_OK; }
  bool IsBreakoutAllowed() override { return true; }
};

VOR_IMPLEMENT_CLASS(FuzzView, CodeExtension, VORIDftViewPositioning, "FuzzVolumeView")
VOR_IMPLEMENT_CLASS(FuzzClipping, CodeExtension, VORIMel3DClipping, "FuzzVolumeView", "FuzzBreakoutHolder")
VOR_IMPLEMENT_CLASS(FuzzSender, CodeExtension, VORIMelBreakoutModificationSender, "FuzzVolumeView")
VOR_IMPLEMENT_CLASS(FuzzManager, CodeExtension, VORIMelBreakoutClippingManager, "FuzzBreakoutHolder")
VOR_REGISTER_BOA(0001, VORIDftViewPositioning, FuzzView)
VOR_REGISTER_BOA(0002, VORIMel3DClipping, FuzzClipping)
VOR_REGISTER_BOA(0003, VORIMelBreakoutModificationSender, FuzzSender)
VOR_REGISTER_BOA(0004, VORIMelBreakoutClippingManager, FuzzManager)

namespace {

struct Reader {
  const uint8_t* data;
  size_t size, at = 0;
  uint8_t Byte() { return at < size ? data[at++] : 0; }
  int Int() {
    int32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<int32_t>(Byte()) << (8 * i);
    return v;
  }
  // Small integers mostly, sometimes the odd value: NaN, infinities, huge.
  double Double() {
    switch (uint8_t kind = Byte(); kind % 16) {
      case 0: return std::nan("");
      case 1: return kind & 16 ? HUGE_VAL : -HUGE_VAL;
      case 2: return 1e300;
      default: return static_cast<int8_t>(Byte()) / (1.0 + kind % 4);
    }
  }
};

VORBaseUnknown_var Make(VORHostDocument& ioDocument, const char* iType, const char* iCatalog, VORBaseUnknown* iFather) {
  VORBaseUnknown_var feature;
  VOROsmSUHandler(iType, "", iCatalog).Instanciate(feature, ioDocument.Container(), iType);
  if (VORISpecObject_var spec = feature; spec && iFather) spec->SetFather(iFather);
  return feature;
}

void FillDoubles(Reader& ioIn, const VORBaseUnknown_var& iFeature, const char* iName, int iLimit) {
  int count = ioIn.Byte() % (iLimit + 1);
  if (count == iLimit) return;  // left as it is
  VORISpecAttrAccess_var access(iFeature);
  VORISpecAttrKey_var key;
  key.Attach(access->GetAttrKey(iName));
  VORRawColldouble values;
  for (int i = 0; i < count; ++i) values.Append(ioIn.Double());
  access->SetDoubleList(key, values);
}

void Exercise(const VORIMel3DClippingVolumeResult_var& iResult) {
  if (!iResult) return;
  iResult->ComputeResult(nullptr, 0.0, VORMathTransformation());
  int points = iResult->GetPointCount(), count = iResult->GetTriangleCount();
  const VORMathPoint* array = nullptr;
  const int* triangles = nullptr;
  iResult->GetPoints(array);
  if (SUCCEEDED(iResult->GetTriangles(triangles)) && triangles)
    for (int i = 0; i < 3 * count; ++i)
      if (triangles[i] < 0 || triangles[i] >= points) std::abort();
  double x, y, z;
  int a, b, c;
  for (int i : {-1, 0, 1, points, points + 1}) iResult->GetPoint(i, x, y, z);
  for (int i : {-1, 0, 1, count, count + 1}) iResult->GetTriangle(i, a, b, c);
  int status = 0;
  iResult->GetErrorTesselStatus(status);
  iResult->ResetResult();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  static bool defined = false;
  if (!defined) {
    defined = true;
    VORSetSysLogSink([](VORSysLogEntry, const std::string&) {});
    for (const char* type : {"FuzzVolumeView", "FuzzBreakoutHolder"}) VORSpecCatalog::DefineStartup("Fuzz.feat", type, nullptr, {});
  }
  Reader in{iData, iSize};
  FuzzView::scale = in.Double();
  FuzzClipping::sag = in.Double();
  {
    VORHostDocument document("Fuzz");
    VORBaseUnknown_var view = Make(document, "FuzzVolumeView", "Fuzz.feat", nullptr);
    VORBaseUnknown_var holder = Make(document, "FuzzBreakoutHolder", "Fuzz.feat", view);
    VORBaseUnknown_var breakout = Make(document, "BreakOutDescription", "Mel3DInfrastructure.feat", holder);
    VORBaseUnknown_var result = Make(document, "VolumeResult", "Mel3DInfrastructure.feat", breakout);
    if (in.Byte() % 4) VORMelAttrAccessToolbox::SetSpecObject(breakout, "BreakoutVolumeResult", result);
    // A stray result of its own, whose lists hold anything.
    VORBaseUnknown_var stray = Make(document, "VolumeResult", "Mel3DInfrastructure.feat", breakout);
    FillDoubles(in, stray, "PointsCoord", 40);
    {
      VORISpecAttrAccess_var access(stray);
      VORISpecAttrKey_var key;
      key.Attach(access->GetAttrKey("TrianglesIndex"));
      VORRawCollint values;
      for (int i = 0, n = in.Byte() % 32; i < n; ++i) values.Append(in.Byte() % 8 ? in.Byte() % 16 - 2 : in.Int());
      access->SetIntegerList(key, values);
    }
    FillDoubles(in, breakout, "PolygonDefPlane", 14);
    if (in.Byte() % 3 == 0) {
      // A valid plane most of the time, so that the profile is what gets tried.
      VORIMelBreakoutDescriptionAccess_var(breakout)->SetPolygonDefPlane(VORMathOIJ);
    }
    FillDoubles(in, breakout, "PolygonDef", 24);
    VORMelAttrAccessToolbox::SetDouble(breakout, "DepthOffset", in.Double());
    VORMelAttrAccessToolbox::SetBoolean(breakout, "IsActive", in.Byte() % 2);

    VORIMelBreakoutDescriptionAccess_var access(breakout);
    VORMathPlane plane;
    access->GetPolygonDefPlane(plane);
    access->GetDepthPlane(plane);
    VORListPtrVORMathPoint2D profile;
    access->GetPolygonDef(profile);
    for (int i = 1; i <= profile.Size(); ++i) delete profile[i];
    bool active = false;
    access->GetActive(active);
    double depth = 0;
    access->GetDepthOffset(depth);
    PLMIOmbVirtualObjectDescriptor_var entity;
    access->GetAssocEntity(entity);
    access->SynchronizeAssocEntity();
    VORIPolyMesh* mesh = VORIMelVolumeResultBuilder_var(breakout)->BuildVolumeMesh(result, 0.1, in.Double(),
                                                                                  VORMathTransformation());
    if (mesh) mesh->Release();
    Exercise(VORIMel3DClippingVolumeResult_var(result));
    Exercise(VORIMel3DClippingVolumeResult_var(stray));
    access->SetActive(in.Byte() % 2);
  }
  return 0;
}
