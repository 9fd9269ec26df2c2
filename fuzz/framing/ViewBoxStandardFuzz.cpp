// Fills a drawing's drafting standard with the view-box parameters under either set of names, each left out,
// of the wrong kind or of any value (NaN, infinities, huge and fractional doubles, any integer), then fills a view
// box from it and reads the box, the plane of every view and a view beside each. A box taken in has an
// isometric axis and a primary view of the six; every plane handed out holds only numbers. One drawing serves the
// whole run.
#include <cmath>
#include <cstdint>
#include <string>

#include "VORFuzzInput.h"
#include "VORFuzzQuarantine.h"
#include "VORHostFramingDocument.h"
#include "VORMelViewBoxToolbox.h"
#include "VORSysLog.h"

namespace {
VORHostFramingDocument* drawing = nullptr;

const char* const kIntegers[] = {"PrimaryView", "H", "V", "N", "Position"};
const char* const kDoubles[] = {"X", "Y", "Z", "FrontRear", "RightLeft", "TopBottom"};

void FillStandard(VORFuzzInput& ioInput, VORDftStandard* ioStandard) {
  ioStandard->RemoveAllParameters();
  for (const char* prefix : {"ViewsSet.ViewsBox.", "ViewsBox."}) {
    if (ioInput.Byte() % 4 == 0) continue;  // no parameter under these names
    for (const char* name : kIntegers) {
      const std::string full = std::string(prefix) + name;
      switch (ioInput.Byte() % 4) {
        case 0: break;
        case 1: ioStandard->SetDoubleParameter(full.c_str(), ioInput.Double()); break;
        case 2: ioStandard->SetIntegerParameter(full.c_str(), ioInput.Integer()); break;
        default: ioStandard->SetIntegerParameter(full.c_str(), ioInput.Byte() % 8 - 1); break;
      }
    }
    for (const char* name : kDoubles) {
      const std::string full = std::string(prefix) + name;
      switch (ioInput.Byte() % 4) {
        case 0: break;
        case 1: ioStandard->SetIntegerParameter(full.c_str(), ioInput.Integer()); break;
        default: ioStandard->SetDoubleParameter(full.c_str(), ioInput.Double()); break;
      }
    }
  }
}

bool IsSound(const VORMathPlane& iPlane) {
  return iPlane.GetOrigin().IsFinite() && iPlane.GetFirstDirection().IsFinite() &&
         iPlane.GetSecondDirection().IsFinite();
}

void ReadBox(VORFuzzInput& ioInput, VORIMelViewBox* iBox) {
  NuvViewType primary = NuvViewType1, top = NuvViewType1;
  iBox->GetViewBoxRefViews(primary, top);
  VORFuzzCheck(primary >= NuvViewType1 && primary <= NuvViewType6);
  VORMath3x3Matrix axis;
  iBox->GetViewBoxAxis(axis);
  VORFuzzCheck(axis.IsIsometry());
  VORMathPoint origin;
  iBox->GetViewBoxAxisPos(origin);
  double dimension = 0;
  for (int dim = 0; dim < 3; ++dim) iBox->GetViewBoxDim(static_cast<VORMelViewBoxDefs::NuvViewBoxDim>(dim), dimension);
  VORMathPlane plane;
  if (SUCCEEDED(VORMelViewBoxToolbox::GetPrimaryViewProp(iBox, primary, plane))) VORFuzzCheck(IsSound(plane));
  for (int type = 1; type <= 8; ++type) {
    if (SUCCEEDED(VORMelViewBoxToolbox::GetPlaneFromProjectionType(iBox, static_cast<NuvViewType>(type), plane)))
      VORFuzzCheck(IsSound(plane));
    NuvViewType related = NuvViewType1;
    const auto side = static_cast<VORNuvViewEnum::NuvViewSide>(ioInput.Byte() % 8);
    if (VORMelViewBoxToolbox::GetRelatedViewProp(iBox, static_cast<NuvViewType>(type), side, related, plane) == S_OK)
      VORFuzzCheck(IsSound(plane));
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  VORFuzzPrepareProcess();
  drawing = new VORHostFramingDocument("Fuzz");
  // What the drawing makes on first use (its standards) is made here, once.
  LLVMFuzzerTestOneInput(nullptr, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  VORFuzzInput input(iData, iSize);
  VORDftStandard* standard = drawing->Standard();
  if (!standard) return 0;
  FillStandard(input, standard);
  VORIMelViewBox* raw = nullptr;
  if (FAILED(VORMelViewBoxToolbox::CreateOvoViewBoxParam(&raw)) || !raw) return 0;
  VORIMelViewBox_var box;
  box.Attach(raw);
  box->SetViewBoxFromStandard(drawing->Container());
  ReadBox(input, box);
  if (input.Bool()) VORMelViewBoxToolbox::SelectPrimaryView(box, static_cast<VORNuvViewEnum::NuvViewSide>(input.Byte() % 4));
  ReadBox(input, box);
  return 0;
}
