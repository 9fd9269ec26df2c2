// The iterators of a visualization filter: its displayed, concealed and invalid objects.
#pragma once
#include "VORClassMacros.h"

// Enough to pass the pointer along, but code that deletes an iterator must include its full
// definition: deleting an incomplete type can skip the destructor.
class VORPlxFilterIterator;

// An interface separate from VORIPlxVisuFilterAccess: a client holding that one has to ask the
// object for this one.
class VOR_EXPORT VORIPlxVisuFilterAccess2 : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxVisuFilterAccess2)
 public:
  // The caller deletes the iterator it is given.
  virtual HRESULT GetDisplayingIterator(VORPlxFilterIterator*& oIterator, unsigned char iReturnAll,
                                        VORBaseUnknown* iStrategy) = 0;
  // The pointer is an output, so an iterator still held in it would be lost when overwritten. Pass
  // a null pointer, which also leaves nothing to delete after a failure that writes nothing.
  virtual HRESULT GetConcealingIterator(VORPlxFilterIterator*& oIterator, unsigned char iReturnAll,
                                        VORBaseUnknown* iStrategy) = 0;
  // Unlike the other two, this one has no iReturnAll choice.
  virtual HRESULT GetInvalidObjectIterator(VORPlxFilterIterator*& oIterator, VORBaseUnknown* iStrategy) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxVisuFilterAccess2)

template <class T>
class TIEVORIPlxVisuFilterAccess2 : public VORIPlxVisuFilterAccess2 {
  VOR_TIE_BODY(VORIPlxVisuFilterAccess2, TIEKind)
  HRESULT GetDisplayingIterator(VORPlxFilterIterator*& oIterator, unsigned char iReturnAll,
                                VORBaseUnknown* iStrategy) override {
    // The tie hands the pointer reference on and keeps no iterator, so ownership goes directly to
    // the caller.
    return _Impl()->GetDisplayingIterator(oIterator, iReturnAll, iStrategy);
  }
  HRESULT GetConcealingIterator(VORPlxFilterIterator*& oIterator, unsigned char iReturnAll,
                                VORBaseUnknown* iStrategy) override {
    return _Impl()->GetConcealingIterator(oIterator, iReturnAll, iStrategy);
  }
  HRESULT GetInvalidObjectIterator(VORPlxFilterIterator*& oIterator, VORBaseUnknown* iStrategy) override {
    return _Impl()->GetInvalidObjectIterator(oIterator, iStrategy);
  }
};
