// Process-wide store of the five annotation styles of filtered paths; styles 3 and 4 can be replaced by
// host modules, the others never change.
#pragma once
#include "VORBaseUnknown.h"
#include "VORVisAnnotationValue.h"

class VOR_EXPORT VORPlxVisAnnotationManager : public VORBaseUnknown {
 public:
  VORPlxVisAnnotationManager();

  // The singleton, made on the first call; null when it cannot be allocated (a later call tries again).
  // It is made without a lock: its first use must not race with another.
  static VORPlxVisAnnotationManager* GetVisFilterManager();

  // A copy of the style; an index of 5 or more asserts and answers style 1.
  VORVisAnnotationValue GetStyle(unsigned int iIndex) const;
  // Replaces custom style 3 or 4 by a copy of the value; any other index asserts and changes nothing.
  void SetCustomStyle(unsigned int iIndex, VORVisAnnotationValue& iValue);

 private:
  ~VORPlxVisAnnotationManager() override;

  static constexpr unsigned int StyleCount = 5;
  VORVisAnnotationValue _styles[StyleCount];
};
