/*
 * Holds the list of features that a filter reads, narrows and puts back.
 */
#include "VORMmrSample.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORMmrSample, Implementation, VORBaseUnknown)

HRESULT VORMmrSample::CreateIDMmrSample(const VORListValVORBaseUnknown_var& iFeatures, VORMmrSample*& oSample) {
  oSample = new (std::nothrow) VORMmrSample();
  // On failure oSample is null; otherwise the caller owns the first reference.
  if (!oSample) return E_OUTOFMEMORY;
  oSample->_content = iFeatures;
  return S_OK;
}

HRESULT VORMmrSample::GetSampleContent(VORListValVORBaseUnknown_var& oFeatures) const {
  oFeatures = _content;
  return S_OK;
}
