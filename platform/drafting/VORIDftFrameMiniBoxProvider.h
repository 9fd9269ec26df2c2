// Anything that can tell the frame mini box of what it shows: the projected 2D bounds of its 3D content.
// Every answer is a new box that the caller deletes, or null when there is nothing to bound.
#pragma once
#include "VOR2DBoundingBox.h"
#include "VORClassMacros.h"
#include "VORMathTransformation.h"

class VOR_EXPORT VORIDftFrameMiniBoxProvider : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIDftFrameMiniBoxProvider)
 public:
  virtual VOR2DBoundingBox* GetFrameMiniBox() = 0;
  virtual VOR2DBoundingBox* ComputeFrameMiniBox(const VORMathTransformation& iTransformation) = 0;
  // The box of the content cut by the view's section, for the views that have one.
  virtual VOR2DBoundingBox* GetSectionCutFrameMiniBox() = 0;
};
VOR_DECLARE_HANDLE(VORIDftFrameMiniBoxProvider)

template <class T>
class TIEVORIDftFrameMiniBoxProvider : public VORIDftFrameMiniBoxProvider {
  VOR_TIE_BODY(VORIDftFrameMiniBoxProvider, TIEKind)
  VOR2DBoundingBox* GetFrameMiniBox() override { return _Impl()->GetFrameMiniBox(); }
  VOR2DBoundingBox* ComputeFrameMiniBox(const VORMathTransformation& iTransformation) override {
    return _Impl()->ComputeFrameMiniBox(iTransformation);
  }
  VOR2DBoundingBox* GetSectionCutFrameMiniBox() override { return _Impl()->GetSectionCutFrameMiniBox(); }
};
