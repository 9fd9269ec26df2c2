// A sample of mechanical features, narrowed by filters of the mechanical-relations modeler.
#pragma once
#include "VORClassMacros.h"
#include "VORLists.h"

class VOR_EXPORT VORMmrSample : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORMmrSample)
 public:
  // A new sample of the features, with a reference for the caller.
  static HRESULT CreateIDMmrSample(const VORListValVORBaseUnknown_var& iFeatures, VORMmrSample*& oSample);
  HRESULT GetSampleContent(VORListValVORBaseUnknown_var& oFeatures) const;
  void _SetContent(const VORListValVORBaseUnknown_var& iFeatures) { _content = iFeatures; }

 private:
  VORListValVORBaseUnknown_var _content;
};
