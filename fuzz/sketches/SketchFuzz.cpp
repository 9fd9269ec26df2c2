// Builds a sketch from arbitrary bytes (an axis, then lines, circles, polylines, points, imported curves and
// corrupted coordinate lists, on a small grid so that ends meet, with now and then a value that is not a number),
// then runs the clip-profile, section-profile, placement and check services on it. Nothing may crash, read outside
// a list, leave an object alive, or hand out a plane, point or direction that is not a number. One document
// serves the whole run; each input's sketch is deleted.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "VORFuzzFeatureScope.h"
#include "VORFuzzQuarantine.h"
#include "VORHostSketchDocument.h"
#include "VORISketch.h"
#include "VORISpecObject.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORMelProfileToolbox.h"
#include "VORPlxClippingToolbox.h"
#include "VORSkmGeometryFactory.h"
#include "VORSysLog.h"

namespace {
VORHostSketchDocument* document = nullptr;

// Reads the input byte by byte; past its end every byte is 0.
class SketchBytes {
 public:
  SketchBytes(const uint8_t* iData, size_t iSize) : _data(iData), _end(iData + iSize) {}
  uint8_t Next() { return _data < _end ? *_data++ : 0; }
  // A coordinate on a grid of step 2.5 from -10 to 27.5, or one of the values a sketch should never hold.
  double Coordinate() {
    const uint8_t b = Next();
    switch (b) {
      case 250: return NAN;
      case 251: return INFINITY;
      case 252: return -INFINITY;
      case 253: return 1e300;
      case 254: return 1e-12;
      case 255: return -0.0;
      default: return (b % 16) * 2.5 - 10.0;
    }
  }

 private:
  const uint8_t* _data;
  const uint8_t* _end;
};

void Check(bool iCondition) {
  if (!iCondition) std::abort();
}

VORMathPlane Axis(SketchBytes& ioBytes) {
  switch (ioBytes.Next() % 5) {
    case 1: return VORMathPlane(VORMathPoint(1, 2, 3), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1));
    case 2: return VORMathPlane(VORMathPoint(ioBytes.Coordinate(), 0, 0), VORMathVector(1, 1, 0), VORMathVector(0, 0, 1));
    case 3: return VORMathPlane(VORMathPoint(0, 0, 0), VORMathVector(1, 0, 0), VORMathVector(2, 0, 0));
    case 4: return VORMathPlane(VORMathPoint(0, 0, 0), VORMathVector(ioBytes.Coordinate(), 1, 0), VORMathVector(0, 1, 1));
    default: return VORMathPlane();
  }
}

void AddGeometry(SketchBytes& ioBytes, VORBaseUnknown* iSketch) {
  const int count = ioBytes.Next() % 17;
  for (int g = 0; g < count; ++g) {
    switch (ioBytes.Next() % 7) {
      case 0:
      case 1:
        VORSkmGeometryFactory::AddLine(iSketch, ioBytes.Coordinate(), ioBytes.Coordinate(), ioBytes.Coordinate(),
                                       ioBytes.Coordinate());
        break;
      case 2:
        VORSkmGeometryFactory::AddCircle(iSketch, ioBytes.Coordinate(), ioBytes.Coordinate(), ioBytes.Coordinate());
        break;
      case 3: {
        std::vector<double> coords;
        for (int n = 2 * (ioBytes.Next() % 6) + ioBytes.Next() % 2; n > 0; --n) coords.push_back(ioBytes.Coordinate());
        VORSkmGeometryFactory::AddPolyline(iSketch, coords);
        break;
      }
      case 4: VORSkmGeometryFactory::AddPoint(iSketch, ioBytes.Coordinate(), ioBytes.Coordinate()); break;
      case 5:
        VORSkmGeometryFactory::AddImported(iSketch, ioBytes.Coordinate(), ioBytes.Coordinate(), ioBytes.Coordinate(),
                                           ioBytes.Coordinate());
        break;
      default: {
        // A line whose stored start holds one value too many or too few.
        VORBaseUnknown_var line = VORSkmGeometryFactory::AddLine(iSketch, 0, 0, 2.5, 0);
        if (ioBytes.Next() % 2)
          VORMelAttrAccessToolbox::SetDouble(line, "Start", ioBytes.Coordinate(), 0);
        else
          VORMelAttrAccessToolbox::RemoveAt(line, "Start", 1);
        break;
      }
    }
  }
}

void CheckPlane(const VORMathPlane* iPlane) {
  if (iPlane) Check(iPlane->IsFinite());
}

void RunServices(SketchBytes& ioBytes, const VORISpecObject_var& iSketch) {
  std::vector<VORMathPoint2D> outline;
  VORMathPlane* plane = nullptr;
  if (VORPlxClippingToolbox::GetGeometriesFromSketchClippingProfile(iSketch, plane, outline) == S_OK)
    for (const VORMathPoint2D& point : outline) Check(point.IsFinite());
  CheckPlane(plane);
  delete plane;

  VORListValVORMathPoint2D points;
  std::vector<std::pair<VORMathPoint, VORMathVector>> pairs;
  plane = nullptr;
  const HRESULT section = VORPlxClippingToolbox::GetGeometriesFromSketchProfile(iSketch, plane, points, pairs);
  Check((section == S_OK) == (plane != nullptr));
  CheckPlane(plane);
  delete plane;
  for (int i = 1; i <= points.Size(); ++i) Check(points[i].IsFinite());
  for (const auto& [point, direction] : pairs) Check(point.IsFinite() && std::fabs(direction.GetNorm() - 1.0) < 1e-6);

  for (int mode : {0, 1}) {
    plane = nullptr;
    const HRESULT rc = VORPlxClippingToolbox::RetrivePlaneFromProfile(iSketch, mode, plane);
    Check((rc == S_OK) == (plane != nullptr));
    CheckPlane(plane);
    delete plane;
  }

  VORListValVORBaseUnknown_var lines;
  VORPlxClippingToolbox::GetLinesFromSketchProfile(iSketch, lines);
  VORISpecObject_var profile = iSketch;
  if (lines.Size() && ioBytes.Next() % 2) profile = lines[1 + ioBytes.Next() % lines.Size()];
  VORMathTransformation transformation;
  VORMathPlane placed;
  const VORMathPlane reference(VORMathPoint(0, 0, 0), VORMathVector(0, 1, 0), VORMathVector(1, 0, 0));
  if (VORPlxClippingToolbox::GetMathTransfoFromProfile(profile, nullptr, ioBytes.Next() % 2 ? &reference : nullptr,
                                                       ioBytes.Next() % 2, transformation, placed) == S_OK)
    Check(placed.IsFinite());
  VORListValVORBaseUnknown_var descriptors;
  VORPlxClippingToolbox::GetVODLinesFromSketchProfile(iSketch, ioBytes.Next() % 3, nullptr, descriptors);
  Check(descriptors.Size() <= lines.Size());

  // One view kind per input (from -1 to 8): each check analyses the whole sketch again.
  VORMelProfileToolbox::IsSketchGeometryValid(iSketch,
                                              static_cast<VORMelProfileToolbox::ViewType>(ioBytes.Next() % 10 - 1));
  bool valid = false;
  VORMelProfileToolbox::CheckSketchConsistancy(iSketch, VORMelProfileToolbox::Section, valid);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  VORFuzzPrepareProcess();
  document = new VORHostSketchDocument("Fuzz");
  // What the document makes on first use is made here, once: two lines, whose services navigate its product.
  static const uint8_t kLines[] = {3, 2, 0, 4, 4, 8, 4, 0, 8, 4, 8, 8};
  LLVMFuzzerTestOneInput(kLines, sizeof kLines);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  VORFuzzFeatureScope scope(document->Container());
  SketchBytes bytes(iData, iSize);
  VORISpecObject_var sketch(document->CreateSketch(Axis(bytes)));
  if (!sketch) return 0;
  AddGeometry(bytes, sketch);
  RunServices(bytes, sketch);
  return 0;
}
