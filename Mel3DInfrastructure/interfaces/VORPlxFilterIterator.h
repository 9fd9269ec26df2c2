// Walks one visualization filter's records and hands out, one per call, the objects a layout view shows,
// conceals or reports as invalid. Made by the filter's iterator getters; the caller deletes it.
#pragma once
#include "VORLists.h"
#include "VORPlxFilterTypes.h"
#include "VORSpecIterator.h"

class VOR_EXPORT VORPlxFilterIterator : public VORSpecIterator {
 public:
  VORPlxFilterIterator(VORBaseUnknown* iFilter, VORPlxFilterMode iMode, unsigned char iReturnAll,
                       VORBaseUnknown* iStrategy);
  VORPlxFilterIterator(const VORPlxFilterIterator& iOther);
  VORPlxFilterIterator& operator=(const VORPlxFilterIterator& iOther);
  ~VORPlxFilterIterator() override;

  // S_OK with the next object, E_FAIL when none is left or the iterator cannot work, E_UNEXPECTED when broken.
  HRESULT Next(VORBaseUnknown_var& oObject) override;

 private:
  HRESULT _Init();
  VORBaseUnknown_var _GetFilterStrategy();

  VORPlxFilterMode _mode;
  VORBaseUnknown_WR _filter;
  VORBaseUnknown_WR _strategy;
  VORBaseUnknown_WR _validProduct;
  VORListValVORBaseUnknown_var _records;
  unsigned char _initialised = 0;
  unsigned char _returnAll;
  int _count = 0;
  int _nextPosition = 0;
};
