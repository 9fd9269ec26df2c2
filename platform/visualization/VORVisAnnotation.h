// Scene-graph annotation: display overrides for a set of scene paths, each path with the value it was given.
#pragma once
#include <vector>

#include "VORClassMacros.h"
#include "VORPathElement.h"
#include "VORVar.h"
#include "VORVisAnnotationValue.h"

class VOR_EXPORT VORVisAnnotation : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORVisAnnotation)
 public:
  VORVisAnnotation();
  ~VORVisAnnotation() override;

  // Keeps its own reference to the path and a copy of the value; E_FAIL for a null path.
  HRESULT AddPath(VORPathElement* iPath, const VORVisAnnotationValue& iValue);
  int GetPathCount() const { return static_cast<int>(_entries.size()); }
  // 0-based; null outside 0..count-1.
  VORPathElement* GetPath(int iIndex) const;
  const VORVisAnnotationValue* GetValue(int iIndex) const;
  void Empty() { _entries.clear(); }

 private:
  struct Entry {
    VORBaseUnknown_var path;
    VORVisAnnotationValue value;
  };
  std::vector<Entry> _entries;
};
