// Gives three sketches an "AbsoluteAxis" of any kind: nothing, a view with a stored plane of any values, a body
// that answers no position, another sketch or the sketch itself (chains and loops), then asks each sketch for its
// position plane and the clip planes built on it. A plane handed out is valid and holds only numbers; a refused one
// leaves the caller's pointer as it was. One document and part serve the whole run.
#include <cmath>
#include <cstdint>
#include <vector>

#include "VORFuzzFeatureScope.h"
#include "VORFuzzInput.h"
#include "VORFuzzQuarantine.h"
#include "VORHostDocument.h"
#include "VORHostPartStructure.h"
#include "VORIMelPosition3D.h"
#include "VORMathPlane.h"
#include "VORMelAttrAccessToolbox.h"
#include "VOROsmSUHandler.h"
#include "VORPlxClippingToolbox.h"
#include "VORSpecCatalog.h"
#include "VORSysLog.h"

namespace {
VORHostDocument* document = nullptr;
VORHostPartStructure* part = nullptr;

VORBaseUnknown_var View(VORFuzzInput& ioInput) {
  VORBaseUnknown_var view;
  VOROsmSUHandler("ViewPlx", "", "LayoutViews.feat").Instanciate(view, document->Container(), "Axis");
  if (!view) return view;
  VORMelAttrAccessToolbox::RemoveAll(view, "ViewPlaneData");
  const int count = ioInput.Bool() ? 9 : ioInput.Count(12);
  for (int i = 0; i < count; ++i) VORMelAttrAccessToolbox::SetDouble(view, "ViewPlaneData", ioInput.Double(), 0);
  return view;
}

bool IsSound(const VORMathPlane& iPlane) {
  return iPlane.IsValid() && iPlane.GetOrigin().IsFinite() && iPlane.GetFirstDirection().IsFinite() &&
         iPlane.GetSecondDirection().IsFinite();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  VORFuzzPrepareProcess();
  VORSpecCatalog::Load("LayoutViews.feat");
  document = new VORHostDocument("Fuzz");
  part = new VORHostPartStructure(document->Container(), "P");
  // What the document makes on first use is made here, once.
  LLVMFuzzerTestOneInput(nullptr, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  VORFuzzFeatureScope scope(document->Container());
  VORFuzzInput input(iData, iSize);
  std::vector<VORBaseUnknown_var> sketches;
  for (const char* name : {"S1", "S2", "S3"}) sketches.push_back(part->AddWireframe("PRTSketch", part->Part(), name, 1));
  for (const VORBaseUnknown_var& sketch : sketches) {
    if (!sketch) return 0;
    VORBaseUnknown_var axis;
    switch (input.Byte() % 5) {
      case 0: break;
      case 1: axis = View(input); break;
      case 2: axis = part->AddBody(part->Part(), "B"); break;
      default: axis = sketches[input.Byte() % sketches.size()]; break;
    }
    if (axis) VORMelAttrAccessToolbox::SetSpecObject(sketch, "AbsoluteAxis", axis);
  }
  for (const VORBaseUnknown_var& sketch : sketches) {
    VORIMelPosition3D_var position(sketch);
    if (!position) continue;
    VORMathPlane sentinel;
    VORMathPlane* plane = &sentinel;
    if (position->GetPositionPlane(plane) == S_OK) {
      VORFuzzCheck(plane && plane != &sentinel && IsSound(*plane));
      delete plane;
    } else {
      VORFuzzCheck(plane == &sentinel || plane == nullptr);
      if (plane != &sentinel) delete plane;
    }
    VORMathPlane clip;
    if (VORPlxClippingToolbox::GetClipPlane(sketch, input.Byte() % 9 - 1, input.Double(), clip) == S_OK)
      VORFuzzCheck(clip.GetOrigin().IsFinite() && clip.GetNormal().IsFinite());
  }
  return 0;
}
