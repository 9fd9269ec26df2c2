// Static checks of sketches used as the profile of a detail, auxiliary or section view.
#pragma once
#include <vector>

#include "VORISketch.h"
#include "VORISpecObject.h"
#include "VORMath2D.h"

class VOR_EXPORT VORMelProfileToolbox {
 public:
  // 0 to 2 detail (0 a circle or lines, 1 circles only, 2 lines only), 3 auxiliary, 4 to 7 section (4 and 5 also
  // checked for right angles and direction, 6 and 7 not for lines split in segments).
  enum ViewType : int { Detail = 0, DetailCircle = 1, DetailLines = 2, Auxiliary = 3, Section = 4,
                        SectionAligned = 5, SectionFree = 6, SectionFreeAligned = 7 };

  static bool IsSketchGeometryValid(const VORISpecObject_var& iSketch, ViewType iViewType);
  // S_OK with the valid flag; E_UNEXPECTED for no sketch, E_FAIL for an object that is no sketch or a sketch
  // without curves of its own.
  static HRESULT CheckSketchConsistancy(const VORISpecObject_var& iSketch, ViewType iViewType, bool& oValid);
  static bool CheckDetailSketchConsistancy(const VORISpecObject_var& iSketch, ViewType iViewType);
  static bool CheckAuxiliarySketchConsistancy(const VORISpecObject_var& iSketch);
  static bool IsASketch(const VORISpecObject_var& iObject);

 private:
  static HRESULT CheckSketchConsistancy(const VORISketch_var& iSketch, ViewType iViewType, bool& oValid);
  static HRESULT RetrieveProfileFrom3DSketch(const VORISketch_var& iSketch, VORListValVORI2DWFGeometry_var& oCurves);
  static bool CheckNoSeveralLinesInSegments(const VORISketch_var& iSketch, ViewType iViewType);
  static HRESULT CheckPointsAttachment(const VORISketch_var& iSketch, VORListValVORI2DWFGeometry_var iCurves,
                                       ViewType iViewType, int& oError);
  static HRESULT CheckLinesOrthogonality(const VORISketch_var& iSketch, VORListValVORI2DWFGeometry_var iCurves,
                                         int& oError);
  static HRESULT CheckLinesOrthogonalityUsingMathPoints(const VORISketch_var& iSketch,
                                                        const std::vector<const VORMathPoint2D*>& iPoints,
                                                        int& oError);
  static HRESULT IsProfileDirectionReversed(const VORISketch_var& iSketch, VORListValVORI2DWFGeometry_var iCurves);
};
