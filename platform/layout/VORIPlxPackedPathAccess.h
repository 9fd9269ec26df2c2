// The packed paths of a filtered object: the scene paths of PLM instances, from the top of the product, that it
// stands for.
#pragma once
#include "VORClassMacros.h"
#include "VORSpecIterator.h"

class VORPathElement;

class VOR_EXPORT VORIPlxPackedPathAccess : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxPackedPathAccess)
 public:
  // A new iterator that the caller deletes, or null.
  virtual HRESULT GetPackedPathIterator(VORSpecIterator*& oIterator) = 0;
  virtual HRESULT GetPackedPathCount(unsigned int& oCount) = 0;
  virtual HRESULT ContainsPackedPath(VORPathElement* iPath) = 0;
  virtual HRESULT ResetPackedPaths() = 0;
  virtual int NeedsPackedPathComputation() = 0;
};
VOR_DECLARE_HANDLE(VORIPlxPackedPathAccess)

template <class T>
class TIEVORIPlxPackedPathAccess : public VORIPlxPackedPathAccess {
  VOR_TIE_BODY(VORIPlxPackedPathAccess, TIEKind)
  HRESULT GetPackedPathIterator(VORSpecIterator*& oIterator) override { return _Impl()->GetPackedPathIterator(oIterator); }
  HRESULT GetPackedPathCount(unsigned int& oCount) override { return _Impl()->GetPackedPathCount(oCount); }
  HRESULT ContainsPackedPath(VORPathElement* iPath) override { return _Impl()->ContainsPackedPath(iPath); }
  HRESULT ResetPackedPaths() override { return _Impl()->ResetPackedPaths(); }
  int NeedsPackedPathComputation() override { return _Impl()->NeedsPackedPathComputation(); }
};
