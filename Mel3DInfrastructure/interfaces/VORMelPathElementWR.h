// A scene path kept by weak references: it never keeps the path's objects alive, and rebuilds the path while
// every one of them still lives.
#pragma once
#include "VORLists.h"

class VORPathElement;

class VOR_EXPORT VORMelPathElementWR : public VORBaseUnknown {
 public:
  explicit VORMelPathElementWR(const VORPathElement& iPath);
  ~VORMelPathElementWR() override;
  // A new path of the same objects (the caller releases it), or null when one of them is gone.
  VORPathElement* RebuildPath() const;

 private:
  VORListValVORBaseUnknown_WR* _elements = nullptr;
};

// A new weak copy of the path, with a reference for the caller.
VOR_EXPORT VORMelPathElementWR* CreatePathElementWR(const VORPathElement& iPath);
