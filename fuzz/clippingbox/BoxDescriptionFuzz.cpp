// Fills a clipping box's description with a "BoxDescription" of any size and values (NaN, infinities, huge and
// fractional ones), any "ClippingType" and break-out flag, then reads it, writes a box and reads it again. A box
// handed out holds only numbers; a refused one is four points at the origin. One document serves the whole run.
#include <cmath>
#include <cstdint>

#include "VORFuzzFeatureScope.h"
#include "VORFuzzInput.h"
#include "VORFuzzQuarantine.h"
#include "VORHostDocument.h"
#include "VORIMel3DClippingBoxObjectDescription.h"
#include "VORMelAttrAccessToolbox.h"
#include "VOROsmSUHandler.h"
#include "VORSysLog.h"

namespace {
VORHostDocument* document = nullptr;

VORMathPoint Point(VORFuzzInput& ioInput) {
  const double x = ioInput.Double(), y = ioInput.Double(), z = ioInput.Double();
  return VORMathPoint(x, y, z);
}

void ReadBox(const VORIMel3DClippingBoxObjectDescription_var& iBox) {
  VORMathPoint p[4] = {VORMathPoint(7, 7, 7), VORMathPoint(7, 7, 7), VORMathPoint(7, 7, 7), VORMathPoint(7, 7, 7)};
  const HRESULT rc = iBox->GetBox(p[0], p[1], p[2], p[3]);
  for (const VORMathPoint& point : p) {
    VORFuzzCheck(point.IsFinite());
    if (rc != S_OK) VORFuzzCheck(point.x == 0 && point.y == 0 && point.z == 0);
  }
  VORIMel3DBoxClipping::VORMel3DBoxClippingType type = VORIMel3DBoxClipping::ClosedBox;
  iBox->GetClippingType(type);
  iBox->GetIsBreakOut();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  VORFuzzPrepareProcess();
  document = new VORHostDocument("Fuzz");
  // What the document makes on first use is made here, once.
  LLVMFuzzerTestOneInput(nullptr, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  VORFuzzFeatureScope scope(document->Container());
  VORFuzzInput input(iData, iSize);
  VORBaseUnknown_var feature;
  VOROsmSUHandler("BoxObjectDescription", "", "Mel3DInfrastructure.feat").Instanciate(feature, document->Container(), "");
  VORIMel3DClippingBoxObjectDescription_var box(feature);
  if (!box) return 0;
  if (input.Bool()) {
    const int count = input.Count(16);
    for (int i = 0; i < count; ++i) VORMelAttrAccessToolbox::SetDouble(feature, "BoxDescription", input.Double(), 0);
  }
  if (input.Bool()) VORMelAttrAccessToolbox::SetInteger(feature, "ClippingType", input.Bool() ? input.Integer() : input.Byte() % 4);
  if (input.Bool()) VORMelAttrAccessToolbox::SetBoolean(feature, "IsBreakOut", input.Bool());
  ReadBox(box);
  const VORMathPoint p0 = Point(input), p1 = Point(input), p2 = Point(input), p3 = Point(input);
  if (box->SetBox(p0, p1, p2, p3) == S_OK) {
    VORMathPoint q[4];
    // What was written comes back exactly, or is refused when it is no number.
    if (box->GetBox(q[0], q[1], q[2], q[3]) == S_OK)
      VORFuzzCheck(q[0] == p0 && q[1] == p1 && q[2] == p2 && q[3] == p3);
  }
  box->SetClippingType(static_cast<VORIMel3DBoxClipping::VORMel3DBoxClippingType>(input.Byte() % 4));
  box->SetIsBreakOut(input.Bool());
  ReadBox(box);
  return 0;
}
