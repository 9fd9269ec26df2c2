// Fills a view's 3D clipping (its feature, box description and volume list) with arbitrary sizes, members and
// values, or leaves attributes unreadable, then calls every reader, the checks, the box clipping filter and the
// redisplay. Nothing may crash, read outside a list, leave an object alive or put a plane that is not a number
// into a filter. One document serves the whole run; each input's features are deleted.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "VORHostSpaceObject.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORHost3DClippingView.h"
#include "VORFuzzFeatureScope.h"
#include "VORFuzzQuarantine.h"
#include "VORHostClippingView.h"
#include "VORHostDocument.h"
#include "VORIMel3DBoxClippingPrivate.h"
#include "VORIMel3DClippingPrivate.h"
#include "VORIMel3DClippingSpaceObjectDescription.h"
#include "VORIMel3DSpaceClipping.h"
#include "VORGeoFactory.h"
#include "VORBody.h"
#include "VORMel3DClippingToolbox.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORMelContextualLinkServices.h"
#include "VOROsmSUHandler.h"
#include "VORPLMProductReference.h"
#include "VORSpecCatalog.h"
#include "VORSpecFaults.h"
#include "VORSysLog.h"
#include "VORVisClippingFilter.h"


namespace {
VORHostDocument* document = nullptr;

// Takes values from the front of the input; an exhausted input gives zeros.
class Input {
 public:
  Input(const uint8_t* iData, size_t iSize) : _data(iData), _size(iSize) {}
  uint8_t Byte() { return _at < _size ? _data[_at++] : 0; }
  bool Bool() { return Byte() & 1; }
  int Count(int iMax) { return Byte() % (iMax + 1); }
  template <class T>
  T Bits() {
    unsigned char bytes[sizeof(T)];
    for (unsigned char& byte : bytes) byte = Byte();
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }
  // Mostly small values, now and then any bit pattern: NaN, infinities, huge and tiny values.
  double Double() { return Byte() < 200 ? static_cast<double>(static_cast<int8_t>(Byte())) : Bits<double>(); }
  int Integer() { return Bool() ? Byte() % 8 - 2 : Bits<int>(); }

 private:
  const uint8_t* _data;
  size_t _size;
  size_t _at = 0;
};

void Check(bool iCondition) {
  if (!iCondition) std::abort();
}

// What the links designate, kept for the run.
struct Designated {
  std::vector<VORBaseUnknown_var> objects;
};

VORBaseUnknown_var NewFeature(const char* iType) {
  VORBaseUnknown_var feature;
  VOROsmSUHandler(iType, "", "Mel3DInfrastructure.feat").Instanciate(feature, document->Container(), "");
  return feature;
}

PLMIOmbVirtualObjectDescriptor_var NewLink(Input& ioInput, VORGeoFactory* iFactory, Designated& ioKept) {
  VORBaseUnknown_var root;
  root.Attach(new VORPLMProductReference("Root"));
  auto* object = new VORHostSpaceObject;
  VORBody* body = iFactory->CreateBody();
  for (int d = ioInput.Count(2); d >= 0; --d) {
    VORDomain* domain = VORDomain::Create(ioInput.Bool() ? 3 : 1);
    body->AddDomain(domain);
    domain->Release();
  }
  object->body = body;
  VORBaseUnknown_var held;
  held.Attach(object);
  // A root that is not kept makes a link that no longer resolves.
  if (ioInput.Byte() % 4) ioKept.objects.push_back(root);
  ioKept.objects.push_back(held);
  PLMIOmbVirtualObjectDescriptor_var link = VORMelContextualLinkServices::InstantiateEmptyVOD();
  link->SetRootComponent(root);
  link->SetLeafObject(held);
  return link;
}

const char* const kFeatureAttributes[] = {"IsActiv", "IsBreakOut", "Sag3D", "IndexBoxActiv", "BoxDescriptionList",
                                          "VolumeDescriptionList"};

void Fill(Input& ioInput, VORGeoFactory* iFactory, const VORBaseUnknown_var& iFeature,
          Designated& ioKept) {
  if (ioInput.Bool()) VORMelAttrAccessToolbox::SetDouble(iFeature, "Sag3D", ioInput.Double());
  if (ioInput.Bool()) VORMelAttrAccessToolbox::SetInteger(iFeature, "IndexBoxActiv", ioInput.Integer());
  if (ioInput.Bool()) VORMelAttrAccessToolbox::SetBoolean(iFeature, "IsActiv", ioInput.Bool());
  for (int m = ioInput.Count(3); m > 0; --m) {
    VORBaseUnknown_var member = NewFeature(ioInput.Byte() % 4 ? "BoxObjectDescription" : "VolumeResult");
    if (ioInput.Bool()) {
      for (int v = ioInput.Count(14); v > 0; --v)
        VORMelAttrAccessToolbox::SetDouble(member, "BoxDescription", ioInput.Double(), 0);
      VORMelAttrAccessToolbox::SetInteger(member, "ClippingType", ioInput.Integer());
    }
    VORMelAttrAccessToolbox::SetSpecObject(iFeature, "BoxDescriptionList", member);
  }
  for (int m = ioInput.Count(6); m > 0; --m) {
    static const char* const kTypes[] = {"SpaceObjectDescription", "SpaceObjectDescription", "BreakOutDescription",
                                         "BoxObjectDescription", "VolumeResult"};
    const char* type = kTypes[ioInput.Byte() % 5];
    VORBaseUnknown_var member = NewFeature(type);
    VORIMel3DClippingSpaceObjectDescription_var space(member);
    if (space && ioInput.Bool()) space->SetVolumeDescription(VORBaseUnknown_var(NewLink(ioInput, iFactory, ioKept)));
    VORMelAttrAccessToolbox::SetSpecObject(iFeature, "VolumeDescriptionList", member);
  }
  // Attributes that cannot be read, as in a damaged document.
  for (const char* name : kFeatureAttributes)
    if (ioInput.Byte() % 8 == 0) VORSpecFaults::FailReads(iFeature, name);
}

void CheckFilter(VORVisFilter* iFilter) {
  auto* filter = dynamic_cast<VORVisClippingFilter*>(iFilter);
  if (!filter) return;
  Check(filter->GetPlaneCount() >= 0 && filter->GetPlaneCount() <= 6);
  for (int i = 0; i < filter->GetPlaneCount(); ++i) {
    VORMathPointf point, normal;
    int first = 0, second = 0;
    Check(filter->GetPlane(i, point, normal, first, second) == S_OK);
    for (float value : {point.x, point.y, point.z, normal.x, normal.y, normal.z}) Check(std::isfinite(value));
  }
}

void ReadEverything(Input& ioInput, VORHost3DClippingView* iHost, VORIMel3DClipping* iClipping,
                    VORGeoFactory* iFactory, Designated& ioKept) {
  iClipping->GetActivation();
  iClipping->GetClipINorOUT();
  double sag = iClipping->GetSAG3D();
  Check(std::isfinite(sag) && sag > 0.0);
  int count = iClipping->GetSpaceObjectLinkCount();
  Check(count >= 0);
  for (int i = 0; i <= count + 1; ++i) {
    VORBaseUnknown_var object;
    HRESULT link = iClipping->GetSpaceObjectLink(i, object);
    Check((link == S_OK) == static_cast<bool>(object));
    iClipping->GetSpaceObjectLinkStatus(i);
    VORBaseUnknown_var description;
    iHost->GetSpaceObjectDescription(i, description);
  }
  VORMathPoint p[4];
  VORIMel3DBoxClipping::VORMel3DBoxClippingType type = VORIMel3DBoxClipping::ClosedBox;
  iHost->GetBoxObject(p[0], p[1], p[2], p[3], type);
  iHost->GetBoxActivation();
  iHost->IsIsolatedFromVolumeLink();
  VORListValVORBaseUnknown_var breakouts;
  iHost->GetBreakoutDescriptions(breakouts);
  PLMIOmbVirtualObjectDescriptor_var link = NewLink(ioInput, iFactory, ioKept);
  iClipping->CheckSpaceObjectLinkBeforeStore(VORBaseUnknown_var(link));
  iClipping->CheckSpaceObjectLinkWhenStored(VORBaseUnknown_var(link));
  VORMel3DClippingToolbox::CheckBoxActivation(VORIMel3DBoxClipping_var(iHost->GetImpl()));
  for (bool cut : {false, true}) CheckFilter(iHost->RefreshBoxFilter(cut, ioInput.Bool()));
  VORMel3DClippingToolbox::RefreshVisu(VORIMel3DClipping_var(iHost->GetImpl()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  VORFuzzPrepareProcess();
  VORSpecCatalog::Load("LayoutViews.feat");
  document = new VORHostDocument("Fuzz");
  // What the document makes on first use is made here, once.
  LLVMFuzzerTestOneInput(nullptr, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  Input input(iData, iSize);
  // The factory keeps every body it made until it goes: one per input.
  VORGeoFactory* factory = VORGeoFactory::Create();
  {
    // What the links designate outlives the features deleted at the end of the input.
    Designated kept;
    VORFuzzFeatureScope scope(document->Container());
    VORBaseUnknown_var view;
    if (FAILED(VORHostClippingView::CreateView(document->Container(), "View", view))) std::abort();
    VORIMel3DClipping_var clipping(view);
    VORHost3DClippingView* host = VORHost3DClippingView::Of(view);
    if (!clipping || !host) std::abort();
    clipping->SetClipINorOUT(!clipping->GetClipINorOUT());
    VORBaseUnknown_var feature;
    VORMelAttrAccessToolbox::GetSpecObject(view, "Clipping3D", feature);
    if (!feature) std::abort();
    Fill(input, factory, feature, kept);
    ReadEverything(input, host, clipping, factory, kept);
    // Changes on top of what was read, then everything again.
    int index = 0;
    clipping->AddSpaceObjectLink(VORBaseUnknown_var(NewLink(input, factory, kept)), index);
    clipping->SetSAG3D(input.Double());
    clipping->SetActivation(input.Bool());
    host->SetBoxObject({0, 0, 0}, {input.Double(), 0, 0}, {0, input.Double(), 0}, {0, 0, input.Double()},
                       static_cast<VORIMel3DBoxClipping::VORMel3DBoxClippingType>(input.Byte() % 3));
    host->SetBoxActivation(input.Bool());
    clipping->RemoveSpaceObjectLink(input.Count(4));
    ReadEverything(input, host, clipping, factory, kept);
    clipping->RemoveAllSpaceObjectLink();
    VORSpecFaults::Clear();
  }
  factory->Release();
  return 0;
}
