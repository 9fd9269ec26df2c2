// Base of the scene-graph filters that cut what a bag rep draws; reference counted, the creator's reference
// goes to the caller.
#pragma once
#include "VORClassMacros.h"
#include "VORGraphicAttributeSet.h"
#include "VORMathPoint.h"

class VOR_EXPORT VORVisFilter : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORVisFilter)
 public:
  VORVisFilter() = default;
  explicit VORVisFilter(const VORGraphicAttributeSet& iAttributes) : _attributes(iAttributes) {}
  ~VORVisFilter() override;

  // Whether the filter's own boundaries are drawn: 1 shown, 0 hidden.
  void SetBoundariesVisible(int iVisible) { _boundariesVisible = iVisible ? 1 : 0; }
  int GetBoundariesVisible() const { return _boundariesVisible; }
  const VORGraphicAttributeSet& GetGraphicAttributeSet() const { return _attributes; }

  // 1 when the filter lets the point of model space through.
  virtual int Keeps(const VORMathPointf& iPoint) const;

 private:
  VORGraphicAttributeSet _attributes;
  int _boundariesVisible = 1;
};
