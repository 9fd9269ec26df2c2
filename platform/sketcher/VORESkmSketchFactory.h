// Part documents (containers of late type "VORPartDocument") create sketches on an absolute axis; a new sketch
// joins the shape that holds the document.
#pragma once
#include "VORISketchFactory.h"

class VOR_EXPORT VORESkmSketchFactory : public VORISketchFactory {
  VOR_DECLARE_CLASS(VORESkmSketchFactory)
 public:
  static constexpr const char* kDocumentType = "VORPartDocument";
  HRESULT CreateSketch(const double iOrigin[3], const double iFirst[3], const double iSecond[3], int iMode,
                       VORISketch_var& oSketch) override;
};
