// A result of a body or geometrical set that holds its body of the geometric modeler.
#pragma once
#include "VORIMmiUseGeometricalElement.h"

class VORBody;

class VOR_EXPORT VORPrtBodyResult : public VORIMmiUseGeometricalElement {
  VOR_DECLARE_CLASS(VORPrtBodyResult)
 public:
  // A new result over the body (which may be null), with a reference for the caller.
  static VORPrtBodyResult* Create(VORBody* iBody);
  HRESULT GetBodyResult(VORBaseUnknown_var& oBody) override;

 private:
  VORBaseUnknown_var _body;
};
