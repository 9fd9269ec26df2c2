// The visitor that appends every visited object to an interface-pointer list, from a given index on; it never
// asks for an object to be dropped.
#pragma once
#include "VORIUnknownList.h"
#include "VORVisitorAdapter.h"

class __VORGetListVisitor : public VORVisitorAdapter {
  VOR_DECLARE_CLASS(__VORGetListVisitor)
 public:
  // The list is not owned: it must outlive the walk.
  __VORGetListVisitor(VORIUnknownList* iList, unsigned int iNextIndex) : _list(iList), _nextIndex(iNextIndex) {}
  HRESULT Visit(VORBaseUnknown* iObject, VORBaseUnknown* iContext = nullptr, void* iData = nullptr) override;

 private:
  VORIUnknownList* _list = nullptr;
  unsigned int _nextIndex = 0;
};
