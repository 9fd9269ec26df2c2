// A filter of the mechanical-relations modeler: keeps in a sample the features that use, directly or through
// other features, one of the features of its own sample (polarity 1), or those that do not (polarity 0).
#pragma once
#include "VORMmrSample.h"

class VOR_EXPORT VORMmrFilter : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORMmrFilter)
 public:
  // A new filter, with a reference for the caller; E_INVALIDARG without a sample.
  static HRESULT CreateMmrFilter(int iPolarity, int iContextual, VORMmrSample* iSample, VORMmrFilter*& oFilter);
  HRESULT ApplyTo(VORMmrSample* ioSample) const;
  ~VORMmrFilter() override;

 private:
  int _polarity = 1;
  VORMmrSample* _sample = nullptr;
};
