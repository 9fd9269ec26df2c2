// Base of the visitors: visits everything and keeps everything, so a visitor redefines only what it needs.
#pragma once
#include "VORIVisitor.h"

class VOR_EXPORT VORVisitorAdapter : public VORIVisitor {
  VOR_DECLARE_CLASS(VORVisitorAdapter)
 public:
  HRESULT Visit(VORBaseUnknown* iObject, VORBaseUnknown* iContext = nullptr, void* iData = nullptr) override;
};
