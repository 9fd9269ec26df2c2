// Fills a view's ten clipping attributes with arbitrary sizes and values (or leaves them out), then calls every
// reader and writer of the view clipping, the plane synthesis and the scissor filters. Nothing may crash, read
// outside a list, leave an object alive or hand out a plane or value that is not a number. One document serves
// the whole run; each input's view is deleted after it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "VORFuzzFeatureScope.h"
#include "VORFuzzQuarantine.h"
#include "VORHostClippingView.h"
#include "VORHostDocument.h"
#include "VORIMelPosition3D.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORMelTolerances.h"
#include "VOROsmSUHandler.h"
#include "VORPlxClippingToolbox.h"
#include "VORSpecCatalog.h"
#include "VORSysLog.h"
#include "VORVisFilter.h"

// The adapter over the fuzzed feature, so that any feature type can be tried.
class FuzzClippingAdapter : public VORMelClippingAdapter {
  VOR_DECLARE_CLASS(FuzzClippingAdapter)
 public:
  // Answers from a plain field, so the input decides the flag directly without a host view behind
  // it.
  HRESULT GetFrontPlanesFlag(bool& oFlag) override {
    oFlag = front;
    return S_OK;
  }
  HRESULT GetAllPlanesFlag(bool& oFlag) override {
    oFlag = all;
    return S_OK;
  }
  // Must be set before the adapter is used, since the inherited readers and writers reach their
  // attributes through GetFeature.
  VORBaseUnknown_var feature;
  // Every adapter gets its own tolerance manager, made at scale 1.
  VORBaseUnknown_var tolerances = VORMelScaledTolerancesManager::Create(1.0);
  bool front = false, all = false;

 protected:
  VORBaseUnknown_var GetFeature(bool) override { return feature; }
  VORBaseUnknown_var GetToleranceManager() override { return tolerances; }
};
VOR_IMPLEMENT_CLASS(FuzzClippingAdapter, Implementation, VORIPlxClipping)

namespace {
// Takes values from the front of the input; an exhausted input gives zeros.
class Input {
 public:
  // Keeps the pointer without copying, so the data must outlive this object.
  Input(const uint8_t* iData, size_t iSize) : _data(iData), _size(iSize) {}
  // Past the end it gives 0 and does not advance, so each reader built on it still ends and a
  // short input stays valid.
  uint8_t Byte() { return _at < _size ? _data[_at++] : 0; }
  bool Bool() { return Byte() & 1; }
  // Builds the value with the lowest byte first, so an input means the same on any machine: bytes
  // 01 02 00 00 give 513. The bits are then copied into an int, which makes FF FF FF FF -1 without
  // a narrowing conversion.
  int Integer() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(Byte()) << (8 * i);
    int result;
    std::memcpy(&result, &value, sizeof result);
    return result;
  }
  // Mostly small integers, and now and then any bit pattern: NaN, infinities, huge and tiny values.
  double Double() {
    uint8_t kind = Byte();
    // 200 of the 256 values of the first byte lead here and give a whole number from -128 to 127;
    // byte FE gives -2. The other 56 take eight more bytes as a raw bit pattern.
    if (kind < 200) return static_cast<double>(static_cast<int8_t>(Byte()));
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(Byte()) << (8 * i);
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
  }
  // Gives 0 to iMax inclusive; one byte is drawn, so an iMax above 255 would never be reached.
  int Count(int iMax) { return Byte() % (iMax + 1); }

 private:
  const uint8_t* _data;
  size_t _size;
  size_t _at = 0;
};

// Aborts instead of using assert, so the checks also work in builds that define NDEBUG, and the
// fuzzer reports the input as a crash.
void Check(bool iCondition) {
  if (!iCondition) std::abort();
}


// The attributes holding a single integer. ClipProfileColor is a list and is filled separately in
// Fill.
const char* const kIntegers[] = {"ClipMode", "pClipInit", "ClipStates", "ClipProfileDisplay", "ClipProfileLineType",
                                 "ClipProfileLineWidth"};
const char* const kDoubleLists[] = {"ClipOffsets", "ClipCircleData", "ClipPolygonData"};

// Results of the setters are ignored on purpose: the partial view type lacks some of these
// attributes, and a refused setting is an ordinary case here.
void Fill(Input& ioInput, VORBaseUnknown* iView) {
  for (const char* name : kIntegers) {
    uint8_t how = ioInput.Byte() % 4;
    if (how == 0) continue;  // left as the catalog made it
    // One way in four gives -8 to 71, which covers the valid line types and widths and a little on
    // either side; the other two take any integer.
    int value = how == 1 ? ioInput.Byte() % 80 - 8 : ioInput.Integer();
    VORMelAttrAccessToolbox::SetInteger(iView, name, value);
  }
  for (const char* name : kDoubleLists) {
    // An odd byte keeps the list as it is. An exhausted input gives false, so the list is then
    // emptied and stays empty.
    if (ioInput.Bool()) continue;
    VORMelAttrAccessToolbox::RemoveAll(iView, name);
    // Up to 20 values, so a list may be empty, too short, or longer than its readers expect.
    int count = ioInput.Count(20);
    for (int i = 0; i < count; ++i) VORMelAttrAccessToolbox::SetDouble(iView, name, ioInput.Double(), 0);
  }
  if (!ioInput.Bool()) {
    VORMelAttrAccessToolbox::RemoveAll(iView, "ClipProfileColor");
    int count = ioInput.Count(5);
    for (int i = 0; i < count; ++i)
      VORMelAttrAccessToolbox::SetInteger(iView, "ClipProfileColor", ioInput.Byte() % 2 ? ioInput.Integer() : ioInput.Byte(), 0);
  }
}

// A reader may refuse, but when it answers S_OK its values must be usable. It runs before and
// after the writes, so both raw attributes and those left by the setters are covered.
void ReadEverything(VORIPlxClipping* iClipping) {
  VORIPlxClipping::ClippingProfileMode mode = VORIPlxClipping::None;
  if (iClipping->GetClipProfileMode(mode) == S_OK) Check(mode >= 0 && mode <= 3);
  bool flag = false;
  // These answers are not checked, since either value can be right; the calls are made to see that
  // they survive lists of any size.
  iClipping->IsClipCircleDefined(flag);
  iClipping->IsClipPolygonDefined(flag);
  iClipping->IsClipRectangleDefined(flag);
  iClipping->IsBackClippingOffsetDefined(flag);
  iClipping->IsFrontClippingOffsetDefined(flag);
  iClipping->GetBackClippingActivation(flag);
  iClipping->GetFrontClippingActivation(flag);
  VORMathPoint2D center;
  double radius = 0;
  if (iClipping->GetClipCircle(center, radius) == S_OK) Check(center.IsFinite() && std::isfinite(radius));
  VORListValVORMathPoint2D points;
  if (iClipping->GetClipPolygon(points) == S_OK) {
    // An accepted polygon needs three points to enclose an area, and the list counts them from 1.
    Check(points.Size() >= 3);
    for (int i = 1; i <= points.Size(); ++i) Check(points[i].IsFinite());
  }
  double l = 0, r = 0, b = 0, t = 0;
  if (iClipping->GetClipRectangle(l, r, b, t) == S_OK)
    Check(std::isfinite(l) && std::isfinite(r) && std::isfinite(b) && std::isfinite(t));
  double offset = 0;
  if (iClipping->GetBackClippingOffset(offset) == S_OK) Check(std::isfinite(offset));
  if (iClipping->GetFrontClippingOffset(offset) == S_OK) Check(std::isfinite(offset));
  VORPlxClipProfileVP properties;
  // Uses SUCCEEDED where the other reads want S_OK, so the limits on line type and width must hold
  // for every success code.
  if (SUCCEEDED(iClipping->GetClipProfileVP(properties))) {
    Check(properties.GetLineType() >= 1 && properties.GetLineType() <= 63);
    Check(properties.GetLineWidth() >= 1 && properties.GetLineWidth() <= 55);
  }
}

// Runs up to eight random steps on the same object, so that a setter also meets the state earlier
// ones left behind.
void WriteSomething(Input& ioInput, VORIPlxClipping* iClipping) {
  int steps = ioInput.Count(8);
  for (int s = 0; s < steps; ++s) {
    switch (ioInput.Byte() % 10) {
      // Gives -1 to 4, one step beyond each end of the range 0 to 3 that ReadEverything accepts.
      case 0: iClipping->SetClipProfileMode(static_cast<VORIPlxClipping::ClippingProfileMode>(ioInput.Byte() % 6 - 1)); break;
      case 1: iClipping->SetClipCircle(VORMathPoint2D(ioInput.Double(), ioInput.Double()), ioInput.Double()); break;
      case 2: {
        VORListValVORMathPoint2D points;
        int count = ioInput.Count(8);
        for (int i = 0; i < count; ++i) points.Append(VORMathPoint2D(ioInput.Double(), ioInput.Double()));
        iClipping->SetClipPolygon(points);
        break;
      }
      case 3: iClipping->SetClipRectangle(ioInput.Double(), ioInput.Double(), ioInput.Double(), ioInput.Double()); break;
      case 4:
        // Line type and width are drawn from -64 to 191, well past both ends of what may be read
        // back.
        iClipping->SetClipProfileVP(VORPlxClipProfileVP(ioInput.Bool(), ioInput.Byte() - 64, ioInput.Byte() - 64,
                                                        ioInput.Integer(), ioInput.Byte(), ioInput.Byte()));
        break;
      case 5: iClipping->SetBackClippingOffset(ioInput.Double()); break;
      case 6: iClipping->SetFrontClippingOffset(ioInput.Double()); break;
      case 7: iClipping->SetBackClippingActivation(ioInput.Bool()); break;
      case 8: iClipping->SetFrontClippingActivation(ioInput.Bool()); break;
      // The one remaining value, 9, reads everything between two writes, so states that a later
      // write would cover up are checked too.
      default: ReadEverything(iClipping); break;
    }
  }
}

void Synthesise(Input& ioInput, const VORBaseUnknown_var& iPosition, const VORBaseUnknown_var& iClipping) {
  // Room for three planes of three floats each. This is why a count above 3 is an error: the
  // entries would not fit.
  float origins[9], normals[9];
  int first[3], second[3];
  for (bool withSection : {false, true}) {
    // Starts at an impossible value, so an S_OK that never set the count fails the check below.
    int count = -1;
    bool added = false;
    // The shift is drawn even when it is not used, so the choice that follows is read in the same
    // way in both cases.
    VORMathTransformation shift = VORMathTransformation::Translation(VORMathVector(ioInput.Double(), 0, 0));
    const VORMathTransformation* transformation = ioInput.Bool() ? &shift : nullptr;
    if (VORPlxClippingToolbox::GetClipPlaneSynthesis(iPosition, iClipping, transformation, withSection, origins,
                                                     normals, first, second, count, added) == S_OK) {
      Check(count >= 0 && count <= 3);
      // Only the entries of the planes reported are tested; the rest of the arrays was never
      // initialised.
      for (int i = 0; i < 3 * count; ++i) Check(std::isfinite(origins[i]) && std::isfinite(normals[i]));
    }
  }
  VORMathPlane plane;
  // The plane number runs from -1 to 7, so invalid ones occur. The result code is ignored because
  // the plane must hold finite numbers even after a refusal.
  VORPlxClippingToolbox::GetClipPlane(iPosition, ioInput.Byte() % 9 - 1, ioInput.Double(), plane);
  Check(plane.GetOrigin().IsFinite() && plane.GetNormal().IsFinite());
}

void Scissors(const VORBaseUnknown_var& iView, const VORBaseUnknown_var& iPosition) {
  VORIMelPosition3D_var position(iPosition);
  // Stays null when the object has no position interface or gives no plane; a default plane is
  // then used.
  VORMathPlane* given = nullptr;
  if (position) position->GetPositionPlane(given);
  VORMathPlane plane = given ? *given : VORMathPlane();
  // The plane handed out belongs to this function. It has been copied by now, and deleting null
  // does nothing.
  delete given;
  // Tries both kinds of outline. Getting no filter is a valid answer; one that is returned must
  // hide its boundaries and is released here.
  for (bool rectangle : {false, true})
    if (VORVisFilter* filter = VORPlxClippingToolbox::CreateClippingVisFilter(iView, plane, rectangle)) {
      Check(filter->GetBoundariesVisible() == 0);
      filter->Release();
    }
}

// Created once in LLVMFuzzerInitialize and kept until the process ends, so inputs do not pay for a
// new document.
VORHostDocument* document = nullptr;

bool Setup() {
  // Swallows the log, which would otherwise fill up with messages about the bad values fed in on
  // purpose.
  VORSetSysLogSink([](VORSysLogEntry, const std::string&) {});
  VORSetDevelopmentStage(0);
  VORSpecCatalog::Load("LayoutViews.feat");
  // A view type that lacks the graphic properties and the polygon.
  std::vector<VORSpecAttrDefinition> partial = {{"ClipMode", tk_integer, false, false, "0"},
                                                {"pClipInit", tk_integer, false, false, "0"},
                                                {"ClipStates", tk_integer, false, false, "0"},
                                                {"ClipOffsets", tk_double, true, false, "0,0,0,0,0,0"},
                                                {"ClipCircleData", tk_double, true, false, ""}};
  // Registered under the catalog and type names that LLVMFuzzerTestOneInput uses for its partial
  // view; the names must stay the same in both places.
  VORSpecCatalog::DefineStartup("ClippingFuzz.feat", "PartialViewPlx", nullptr, partial);
  return true;
}
}  // namespace

// Declared ahead because the initialisation below already calls it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  VORFuzzFillQuarantine();
  // Comes before the document and the first run, because that run needs the view types defined
  // here.
  Setup();
  document = new VORHostDocument("Fuzz");
  // What the document makes on first use is made here, once.
  LLVMFuzzerTestOneInput(nullptr, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  // Declared before everything that refers to a feature, so it is destroyed last. The inner block
  // lets go of the view, the adapter and the handler before the scope ends.
  VORFuzzFeatureScope scope(document->Container());
  Input input(iData, iSize);
  {
    // A quarter of the byte values pick the view type without polygon and graphic attributes; so
    // does an empty input, whose first byte reads as 0.
    const bool partial = input.Byte() % 4 == 0;
    VORBaseUnknown_var view;
    VOROsmSUHandler handler(partial ? "PartialViewPlx" : "ViewPlx", "", partial ? "ClippingFuzz.feat" : "LayoutViews.feat");
    if (FAILED(handler.Instanciate(view, document->Container(), "View"))) return 0;
    Fill(input, view);
    VORIPlxClipping_var clipping;
    if (partial) {
      // The partial view is reached through the adapter, whose flags come from the input. The full
      // view answers the clipping interface itself and gets its flags through the host.
      FuzzClippingAdapter* adapter = new FuzzClippingAdapter;
      adapter->feature = view;
      adapter->front = input.Bool();
      adapter->all = input.Bool();
      clipping.Attach(adapter);
    } else {
      clipping = view;
      if (VORHostClippingView* host = VORHostClippingView::Of(view)) host->SetPlanesFlags(input.Bool(), input.Bool());
      if (input.Bool()) {
        // A position plane of any values.
        std::vector<double> c(9);
        // All nine values are drawn before the attribute is emptied and refilled, so the plane
        // data has its full length even when the input runs out and the rest are zeros.
        for (double& value : c) value = input.Double();
        VORMelAttrAccessToolbox::RemoveAll(view, "ViewPlaneData");
        for (double value : c) VORMelAttrAccessToolbox::SetDouble(view, "ViewPlaneData", value, 0);
      }
    }
    // Both branches must produce a clipping object, so a missing one is a failure of the program
    // and not a property of the input.
    if (!clipping) std::abort();
    ReadEverything(clipping);
    WriteSomething(input, clipping);
    ReadEverything(clipping);
    Synthesise(input, view, clipping);
    // The clipping object goes in as the view and the feature as the position, so for a partial
    // view the filter is built from the adapter.
    Scissors(clipping, view);
  }
  return 0;
}
