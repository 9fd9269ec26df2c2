// Fills a volume result's and a breakout's attributes with arbitrary sizes and values (or leaves them out), then
// calls every getter, ComputeResult of both results and the breakout prism builder. Then a host view gets
// breakouts and space objects of any kind, whose attributes and results hold anything, and its breakout filter
// and space-object filter are made, built and copied. Nothing may crash, read outside a list, leave an object
// alive, hand out a triangle index outside the point array or a point that is not a number, or a valid plane that
// is no frame. One document serves the whole run; each input's features are deleted.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "VORHostSpaceObject.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VOR3DPointsRep.h"
#include "VORBody.h"
#include "VORFuzzFeatureScope.h"
#include "VORFuzzQuarantine.h"
#include "VORGeoFactory.h"
#include "VORHost3DClippingView.h"
#include "VORHostClippingView.h"
#include "VORHostDocument.h"
#include "VORHostSolidPart.h"
#include "VORIMel3DClippingPrivate.h"
#include "VORIMel3DClippingSpaceObjectDescription.h"
#include "VORIMel3DSpaceClipping.h"
#include "VORIPlxViewInSection.h"
#include "VORMel3DClippingPrivateToolbox.h"
#include "VORMelContextualLinkServices.h"
#include "VORPLMOccurrenceWrapper.h"
#include "VORPLMProductReference.h"
#include "VORRepPtr.h"
#include "VORVisClippingVolumesFilter.h"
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

// Decodes the input into a fixed sequence of draws from one Reader, so adding, dropping or
// reordering a draw changes what saved inputs mean from that point on. Small extension classes
// answer the view and breakout interfaces for two feature types that exist only here, taking their
// scale and sag from static members. The entry point first works on one breakout built by hand
// with two volume results, then passes the same Reader to Breakouts and SpaceObjects for a host
// view. Filters made in either end in CheckVolumes, which aborts on bad contents. The document and
// the part come from the initializer, which has to run first; the body factory is remade for each
// input.
VOR_DEFINE_MODULE()

// The host view: its positioning, its 3D clipping (scale and sag from the input) and the breakout notices.
class FuzzView : public VORIDftViewPositioning {
  VOR_DECLARE_CLASS(FuzzView)
 public:
  HRESULT AddPositioningObserver(const VORIDftViewPositioningObserver_var&) override { return S_OK; }
  HRESULT RemovePositioningObserver(const VORIDftViewPositioningObserver_var&) override { return S_OK; }
  double GetViewScale() override { return scale; }
  // Static, because the entry point sets it for each input without holding the extension object
  // that answers GetViewScale.
  static double scale;
};
double FuzzView::scale = 1.0;

// Holds no links: the count is 0, and adding, reading or removing a single one gives E_NOTIMPL,
// while the checks and the removal of all links succeed. SpaceObjects takes its clipping from the
// host view, so the links it adds do not come here.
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

// Answers for the holder feature. It makes no breakout, and its list call succeeds without
// touching the caller's list, so a reader sees success with nothing added. Breakouts uses the host
// view's manager, not this one.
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


// A view lying in the section given (none: the section cannot be read).
class FuzzViewInSection : public VORIPlxViewInSection {
  VOR_DECLARE_CLASS(FuzzViewInSection)
 public:
  // The output is overwritten in both cases: without a section the caller gets a null handle
  // together with E_FAIL.
  HRESULT GetSection(VORBaseUnknown_var& oSection) override {
    oSection = section;
    return section ? S_OK : E_FAIL;
  }
  VORBaseUnknown_var section;
};

// This class is created with new in Breakouts, so it names no feature type. The four extensions
// after it name the types they serve, and those strings must match the types defined in
// LLVMFuzzerInitialize and instantiated by the entry point.
VOR_IMPLEMENT_CLASS(FuzzViewInSection, Implementation, VORIPlxViewInSection)
VOR_IMPLEMENT_CLASS(FuzzView, CodeExtension, VORIDftViewPositioning, "FuzzVolumeView")
VOR_IMPLEMENT_CLASS(FuzzClipping, CodeExtension, VORIMel3DClipping, "FuzzVolumeView", "FuzzBreakoutHolder")
VOR_IMPLEMENT_CLASS(FuzzSender, CodeExtension, VORIMelBreakoutModificationSender, "FuzzVolumeView")
VOR_IMPLEMENT_CLASS(FuzzManager, CodeExtension, VORIMelBreakoutClippingManager, "FuzzBreakoutHolder")
VOR_REGISTER_BOA(0001, VORIDftViewPositioning, FuzzView)
VOR_REGISTER_BOA(0002, VORIMel3DClipping, FuzzClipping)
VOR_REGISTER_BOA(0003, VORIMelBreakoutModificationSender, FuzzSender)
VOR_REGISTER_BOA(0004, VORIMelBreakoutClippingManager, FuzzManager)

namespace {
// Made once in LLVMFuzzerInitialize and used without a null test by Make and the entry point.
VORHostDocument* document = nullptr;
// Lives as long as the document. Its box is the shared target of the links that NewLink makes for
// odd bytes, so it is not rebuilt per input.
VORHostSolidPart* part = nullptr;
// The factory of the input's bodies: it keeps every body it made until it goes.
VORGeoFactory* factory = nullptr;

// An aggregate filled from pointer and size alone, with the position starting at 0. Past the end
// Byte gives 0 and does not touch the pointer, so a null pointer with size 0 works and loops whose
// count is drawn from it stop.
struct Reader {
  const uint8_t* data;
  size_t size, at = 0;
  uint8_t Byte() { return at < size ? data[at++] : 0; }
  // Puts the lowest byte first: 01 02 00 00 gives 1 + 2 * 256 = 513, and four bytes FF give -1.
  int Int() {
    int32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<int32_t>(Byte()) << (8 * i);
    return v;
  }
  // Small integers mostly, sometimes the odd value: NaN, infinities, huge.
  double Double() {
    // The low four bits choose the case. Kind 17 has remainder 1 and bit 16 set, so it gives plus
    // infinity; kind 1 gives minus infinity. Kind 6 divides the next byte by 1 + 6 % 4 = 3, so a
    // following 9 gives 3.0. Kind 0 is NaN, which means that an exhausted input yields NaN here,
    // not zero.
    switch (uint8_t kind = Byte(); kind % 16) {
      case 0: return std::nan("");
      case 1: return kind & 16 ? HUGE_VAL : -HUGE_VAL;
      case 2: return 1e300;
      default: return static_cast<int8_t>(Byte()) / (1.0 + kind % 4);
    }
  }
};

// A null father leaves the feature without one. The entry point does that only for the view; the
// holder then goes under the view, the breakout under the holder and both results under the
// breakout.
VORBaseUnknown_var Make(const char* iType, const char* iCatalog, VORBaseUnknown* iFather) {
  VORBaseUnknown_var feature;
  VOROsmSUHandler(iType, "", iCatalog).Instanciate(feature, document->Container(), iType);
  if (VORISpecObject_var spec = feature; spec && iFather) spec->SetFather(iFather);
  return feature;
}

void FillDoubles(Reader& ioIn, const VORBaseUnknown_var& iFeature, const char* iName, int iLimit) {
  // The remainder runs from 0 to iLimit, and iLimit itself means no write, so the longest list
  // stored has iLimit - 1 values. With a limit of 14, byte 9 stores nine values, byte 14 leaves
  // the attribute alone, and byte 15 wraps to 0 and stores an empty list.
  int count = ioIn.Byte() % (iLimit + 1);
  if (count == iLimit) return;  // left as it is
  VORISpecAttrAccess_var access(iFeature);
  VORISpecAttrKey_var key;
  key.Attach(access->GetAttrKey(iName));
  VORRawColldouble values;
  for (int i = 0; i < count; ++i) values.Append(ioIn.Double());
  access->SetDoubleList(key, values);
}

void FillIntegers(Reader& ioIn, const VORBaseUnknown_var& iFeature, const char* iName) {
  VORISpecAttrAccess_var access(iFeature);
  VORISpecAttrKey_var key;
  key.Attach(access->GetAttrKey(iName));
  VORRawCollint values;
  // Up to 31 integers. Seven first bytes in eight lead to a small value from -2 to 13, which falls
  // on both sides of the start of a point list; a first byte divisible by 8 takes four more bytes
  // as any int. Bytes 3 and 18 give 18 % 16 - 2 = 0. Unlike FillDoubles, this writes a list even
  // when the count is 0.
  for (int i = 0, n = ioIn.Byte() % 32; i < n; ++i) values.Append(ioIn.Byte() % 8 ? ioIn.Byte() % 16 - 2 : ioIn.Int());
  access->SetIntegerList(key, values);
}

// Runs one result through its whole life and ends by resetting it, so anything that needs the
// result's contents has to come before this call. A null handle is accepted. Apart from the
// triangle list, return codes are ignored, because the calls only have to survive.
void Exercise(const VORIMel3DClippingVolumeResult_var& iResult) {
  if (!iResult) return;
  iResult->ComputeResult(nullptr, 0.0, VORMathTransformation());
  // Read after ComputeResult, so that the indices below are compared with the counts of the state
  // being examined.
  int points = iResult->GetPointCount(), count = iResult->GetTriangleCount();
  const VORMathPoint* array = nullptr;
  const int* triangles = nullptr;
  iResult->GetPoints(array);
  if (SUCCEEDED(iResult->GetTriangles(triangles)) && triangles)
    for (int i = 0; i < 3 * count; ++i)
      if (triangles[i] < 0 || triangles[i] >= points) std::abort();
  double x, y, z;
  int a, b, c;
  // Tries one index before the start, the first two, and the count and the one after it, so both
  // ends are crossed whether numbering starts at 0 or at 1. The outputs are not read, since a
  // refused call need not set them.
  for (int i : {-1, 0, 1, points, points + 1}) iResult->GetPoint(i, x, y, z);
  for (int i : {-1, 0, 1, count, count + 1}) iResult->GetTriangle(i, a, b, c);
  int status = 0;
  iResult->GetErrorTesselStatus(status);
  iResult->ResetResult();
}

// Every volume of the filter holds numbers only and triangles over its own points.
void CheckVolumes(VORVisFilter* iFilter) {
  // The cast gives null for a null filter as well as for a filter of another kind, so callers may
  // pass whatever the toolbox returned.
  auto* volumes = dynamic_cast<VORVisClippingVolumesFilter*>(iFilter);
  if (!volumes) return;
  for (int v = 0; v < volumes->GetVolumeCount(); ++v) {
    const VORVisClippingVolume* volume = volumes->GetVolume(v);
    if (!volume) std::abort();
    const int points = volume->GetPointCount();
    for (int i = 0; i < points; ++i)
      if (!volume->GetPoints()[i].IsFinite()) std::abort();
    // Indices start at 0: with 4 points, 3 passes and 4 aborts. A volume without points may
    // therefore have no triangles at all.
    for (int i = 0; i < volume->GetTriangleCount(); ++i)
      for (int vertex : volume->GetTriangles()[i].vertex)
        if (vertex < 0 || vertex >= points) std::abort();
  }
}

// A link to a new space object over a body without shape, or to the solid part's box.
PLMIOmbVirtualObjectDescriptor_var NewLink(Reader& ioIn, std::vector<VORBaseUnknown_var>& ioKept) {
  // An odd byte links to the part's box through an assembly occurrence; an even one, including the
  // 0 of an exhausted input, links to a new space object. The objects made here go into ioKept,
  // because the caller needs them to outlast this function.
  if (ioIn.Byte() % 2) {
    VORBaseUnknown_var root = VORPLMProductReference::Create("Assembly");
    VORBaseUnknown_var rootOccurrence, descriptor;
    VORPLMOccurrenceWrapper(root._raw()).GetRootOccurrence(rootOccurrence);
    VORPLMOccurrenceWrapper(rootOccurrence._raw(), VORListValVORBaseUnknown_var()).GetVODescriptor(descriptor);
    PLMIOmbVirtualObjectDescriptor_var link(descriptor);
    if (link) link->SetLeafObject(part->Box()->GetImpl());
    ioKept.push_back(root);
    return link;
  }
  VORBaseUnknown_var root;
  root.Attach(new VORPLMProductReference("Root"));
  auto* object = new VORHostSpaceObject;
  VORBody* body = factory->CreateBody();
  // Counts down to 0 inclusive, so the body gets one to three domains: byte 5 gives 5 % 3 = 2 and
  // three rounds. The reference from Create is released once the domain is in the body.
  for (int d = ioIn.Byte() % 3; d >= 0; --d) {
    VORDomain* domain = VORDomain::Create(ioIn.Byte() % 4);
    body->AddDomain(domain);
    domain->Release();
  }
  object->body = body;
  VORBaseUnknown_var held;
  held.Attach(object);
  ioKept.push_back(root);
  ioKept.push_back(held);
  PLMIOmbVirtualObjectDescriptor_var link = VORMelContextualLinkServices::InstantiateEmptyVOD();
  link->SetRootComponent(root);
  link->SetLeafObject(held);
  return link;
}

// A host view's breakouts (made through its manager, then damaged) and its breakout filter, twice.
void Breakouts(Reader& ioIn, const VORBaseUnknown_var& iView, VORHost3DClippingView* iHost,
               const VORIDftViewPositioning_var& iPositioning, const VORBaseUnknown_var& iHolder) {
  VORIMelBreakoutClippingManager_var manager(iView);
  // Makes at most three breakouts. Each starts from a regular creation call and is damaged only
  // afterwards, so the damage reaches the code that reads stored attributes instead of being
  // stopped at creation.
  for (int b = ioIn.Byte() % 4; b > 0; --b) {
    std::vector<VORMathPoint2D> points(ioIn.Byte() % 8);
    for (VORMathPoint2D& point : points) {
      // Two separate declarations fix the order of the draws. As arguments of one constructor call
      // they could be evaluated in either order, and the same input would give different points
      // under different compilers.
      const double u = ioIn.Double(), v = ioIn.Double();
      point = VORMathPoint2D(u, v);
    }
    VORListPtrVORMathPoint2D profile;
    // The profile holds addresses into the vector, so the vector must not grow after this and has
    // to live until CreateBreakout returns. The points belong to the vector and are not deleted
    // through the list.
    for (VORMathPoint2D& point : points) profile.Append(&point);
    const double depth = ioIn.Double();
    VORIMelBreakoutDescription_var made = manager->CreateBreakout(
        VORMathPlane(VORMathPoint(0, 0, depth), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)), profile);
    if (!made) continue;
    if (ioIn.Byte() % 4 == 0) made->SetActive(false);
    VORBaseUnknown_var breakout(made);
    // Values 4 and 5 leave the breakout as created, so whole and damaged ones can meet in the same
    // filter. Cases 0 and 1 may also change nothing, when FillDoubles draws its limit.
    switch (ioIn.Byte() % 6) {
      case 0: FillDoubles(ioIn, breakout, "PolygonDefPlane", 14); break;
      case 1: FillDoubles(ioIn, breakout, "PolygonDef", 24); break;
      case 2: VORMelAttrAccessToolbox::SetDouble(breakout, "DepthOffset", ioIn.Double()); break;
      case 3: {
        VORBaseUnknown_var result;
        VORMelAttrAccessToolbox::GetSpecObject(breakout, "BreakoutVolumeResult", result);
        if (result) {
          FillDoubles(ioIn, result, "PointsCoord", 40);
          FillIntegers(ioIn, result, "TrianglesIndex");
        }
        break;
      }
      default: break;
    }
  }
  iHost->SetBreakoutAllowed(ioIn.Byte() % 8);
  VORIPlxViewInSection_var inSection;
  // 0 gives a view whose section cannot be read, 1 one lying in the host view itself, 2 one lying
  // in the holder feature. From 3 to 5 the handle stays null and no section view is passed.
  if (const int where = ioIn.Byte() % 6; where < 3) {
    auto* section = new FuzzViewInSection;
    section->section = where == 0 ? VORBaseUnknown_var() : where == 1 ? iView : iHolder;
    inSection.Attach(section);
  }
  VORDftFMB3DBagRep* bagRep = iHost->GetBagRep();
  VORVisFilter* filter = nullptr;
  // The first round passes a null filter and the second passes back what the first returned, so
  // one call site covers both making a filter and updating an existing one. The contents are
  // checked after each round.
  for (int round = 0; round < 2; ++round) {
    filter = VORMel3DClippingPrivateToolbox::CreateBreakoutClipping(bagRep, filter, inSection, manager,
                                                                     VORMathTransformation(), iPositioning);
    CheckVolumes(filter);
  }
  // The filter is taken off the bag while the reference held here still keeps it alive, and only
  // then is that reference released.
  if (filter) {
    bagRep->RemoveFilter(filter);
    filter->Release();
  }
}

// A host view's space objects (with results that hold anything) and their filter: made, built, copied.
void SpaceObjects(Reader& ioIn, const VORBaseUnknown_var& iView, const VORIDftViewPositioning_var& iPositioning,
                  std::vector<VORBaseUnknown_var>& ioKept) {
  VORIMel3DClipping_var clipping(iView);
  VORIMel3DClippingPrivate_var clippingPrivate(iView);
  if (!clipping || !clippingPrivate) return;
  for (int s = ioIn.Byte() % 3; s > 0; --s) {
    int index = 0;
    // A refused link is skipped, but NewLink has already drawn its bytes, so the next round reads
    // on from there.
    if (clipping->AddSpaceObjectLink(VORBaseUnknown_var(NewLink(ioIn, ioKept)), index) != S_OK) continue;
    VORBaseUnknown_var held;
    clippingPrivate->GetSpaceObjectDescription(index, held);
    VORIMel3DClippingSpaceObjectDescription_var description(held);
    if (!description) continue;
    // Up to two results per space object, filled directly through their attributes, so their
    // points and indices need not agree with each other or with any body.
    for (int r = ioIn.Byte() % 3; r > 0; --r) {
      int at = 0;
      if (description->CreateVolumeResult(at) != S_OK) continue;
      VORBaseUnknown_var result = description->GetVolumeResult(at);
      FillDoubles(ioIn, result, "PointsCoord", 40);
      FillIntegers(ioIn, result, "TrianglesIndex");
    }
  }
  bool created = false, needs = false;
  VORVisClippingVolumesFilter* filter = VORMel3DClippingPrivateToolbox::CreateVisClippingVolumeFilter(
      VORHost3DClippingView::Of(iView)->GetBagRep(), clipping, nullptr, created, needs);
  if (!filter) return;
  VORMel3DClippingPrivateToolbox::IsVolumeResultUpToDate(clipping);
  // Building is optional, so the copy below meets the stored lists as they were filled as well as
  // results that have been through a build. Either way the filter must pass CheckVolumes.
  if (ioIn.Byte() % 2) VORMel3DClippingPrivateToolbox::BuildVolumeResult(iPositioning, clipping);
  VORMel3DClippingPrivateToolbox::CopyResultFromModelToVisuFilter(clipping, *filter);
  CheckVolumes(filter);
  filter->Release();
}

}  // namespace

// Declared ahead of its definition because the initializer calls it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  VORFuzzPrepareProcess();
  VORSpecCatalog::Load("LayoutViews.feat");
  // Both types must be defined before the first input runs, since Make instantiates them from this
  // catalog by name.
  for (const char* type : {"FuzzVolumeView", "FuzzBreakoutHolder"}) VORSpecCatalog::DefineStartup("Fuzz.feat", type, nullptr, {});
  document = new VORHostDocument("Fuzz");
  part = new VORHostSolidPart(document->Container());
  // The box keeps its space-clipping extension once asked for it.
  VORIMel3DSpaceClipping_var(part->Box());
  // What the document makes on first use is made here, once.
  LLVMFuzzerTestOneInput(nullptr, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  Reader in{iData, iSize};
  // Both statics are set anew at the start of each input, so no scale or sag carries over from the
  // previous one and a replayed input behaves the same. For an empty input both are NaN.
  FuzzView::scale = in.Double();
  FuzzClipping::sag = in.Double();
  // What the links designate outlives the features deleted at the end of the input.
  std::vector<VORBaseUnknown_var> kept;
  factory = VORGeoFactory::Create();
  // The order of the declarations matters, as destructors run in reverse: the handles and the
  // content go first, then the scope deletes the input's features, then this releases the factory,
  // and the kept objects go last.
  struct Drop {
    ~Drop() { factory->Release(); }
  } drop;
  VORFuzzFeatureScope scope(document->Container());
  VORBaseUnknown_var view = Make("FuzzVolumeView", "Fuzz.feat", nullptr);
  VORBaseUnknown_var holder = Make("FuzzBreakoutHolder", "Fuzz.feat", view);
  VORBaseUnknown_var breakout = Make("BreakOutDescription", "Mel3DInfrastructure.feat", holder);
  VORBaseUnknown_var result = Make("VolumeResult", "Mel3DInfrastructure.feat", breakout);
  // For one byte value in four the breakout has no link to its result, although the result still
  // exists and is passed to BuildVolumeMesh below.
  if (in.Byte() % 4) VORMelAttrAccessToolbox::SetSpecObject(breakout, "BreakoutVolumeResult", result);
  // A stray result of its own, whose lists hold anything.
  VORBaseUnknown_var stray = Make("VolumeResult", "Mel3DInfrastructure.feat", breakout);
  FillDoubles(in, stray, "PointsCoord", 40);
  FillIntegers(in, stray, "TrianglesIndex");
  FillDoubles(in, breakout, "PolygonDefPlane", 14);
  if (in.Byte() % 3 == 0) {
    // A valid plane most of the time, so that the profile is what gets tried.
    VORIMelBreakoutDescriptionAccess_var(breakout)->SetPolygonDefPlane(VORMathOIJ);
  }
  FillDoubles(in, breakout, "PolygonDef", 24);
  VORMelAttrAccessToolbox::SetDouble(breakout, "DepthOffset", in.Double());
  VORMelAttrAccessToolbox::SetBoolean(breakout, "IsActive", in.Byte() % 2);

  VORIMelBreakoutDescriptionAccess_var access(breakout);
  // A plane handed out as valid is a frame: finite unit directions, a unit normal.
  auto checkFrame = [](const VORMathPlane& iPlane) {
    if (!iPlane.IsValid()) return;
    // The comparison is negated so that a norm that is NaN fails too, since any comparison with
    // NaN is false. A length of 1.0000005 passes, 1.00001 aborts.
    for (const VORMathVector& v : {iPlane.GetFirstDirection(), iPlane.GetSecondDirection(), iPlane.GetNormal()})
      if (!v.IsFinite() || !(std::fabs(v.GetNorm() - 1.0) < 1e-6)) std::abort();
  };
  VORMathPlane plane;
  // The plane is examined only when the call returns S_OK; after a refusal the variable may still
  // hold an earlier value. The same variable serves both calls.
  if (access->GetPolygonDefPlane(plane) == S_OK) checkFrame(plane);
  if (access->GetDepthPlane(plane) == S_OK) checkFrame(plane);
  VORListPtrVORMathPoint2D profile;
  access->GetPolygonDef(profile);
  // The list counts from 1, and the points handed out belong to the caller, so they are deleted
  // here; otherwise they would count as left alive.
  for (int i = 1; i <= profile.Size(); ++i) delete profile[i];
  bool active = false;
  access->GetActive(active);
  double depth = 0;
  access->GetDepthOffset(depth);
  PLMIOmbVirtualObjectDescriptor_var entity;
  access->GetAssocEntity(entity);
  access->SynchronizeAssocEntity();
  // Comes before Exercise, which resets the result at its end. A null mesh is an accepted answer;
  // one that is returned carries a reference to release.
  VORIPolyMesh* mesh = VORIMelVolumeResultBuilder_var(breakout)->BuildVolumeMesh(result, 0.1, in.Double(),
                                                                                VORMathTransformation());
  if (mesh) mesh->Release();
  Exercise(VORIMel3DClippingVolumeResult_var(result));
  Exercise(VORIMel3DClippingVolumeResult_var(stray));
  access->SetActive(in.Byte() % 2);

  // A host view with content to cut through; its positioning is the fuzzed view's.
  VORBaseUnknown_var hostView;
  // A failed set-up aborts instead of returning, because a quiet return would leave the whole
  // second half of the target unexercised without anyone noticing.
  if (FAILED(VORHostClippingView::CreateView(document->Container(), "View", hostView))) std::abort();
  VORHost3DClippingView* host = VORHost3DClippingView::Of(hostView);
  if (!host) std::abort();
  VORRepPtr<VOR3DPointsRep> content(VOR3DPointsRep::CreateRep({{-5, -5, -5}, {5, 5, 5}}));
  host->GetBagRep()->AddChild(content.get());
  VORIMel3DClipping_var clipping(hostView);
  clipping->SetClipINorOUT(in.Byte() % 2);
  clipping->SetSAG3D(in.Double());
  // Activation happens for one byte value in eight, and also when the input has run out, since 0 %
  // 8 is 0.
  if (in.Byte() % 8 == 0) clipping->SetActivation(true);
  // Taken from the fuzzed view and not from the host view, so the scale that the filters and
  // builders ask for is the one drawn at the start.
  VORIDftViewPositioning_var positioning(view);
  Breakouts(in, hostView, host, positioning, holder);
  SpaceObjects(in, hostView, positioning, kept);
  // The links are removed while the objects they designate are still held in kept.
  clipping->RemoveAllSpaceObjectLink();
  return 0;
}
