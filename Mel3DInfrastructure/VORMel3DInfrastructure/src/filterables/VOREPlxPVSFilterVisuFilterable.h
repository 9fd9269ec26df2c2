// Filterable of a workspace product filter ("PCCMemPLMWspSpecPVS"): filterable by its name, it gives the layout
// the occurrences the workspace filter keeps as packed paths of PLM instances, computed once until reset.
#pragma once
#include <memory>

#include "PackedPathCollector.h"
#include "VORPlxExtVisuFilterable.h"
#include "VORSpecIterator.h"

class VORPathElement;

class VOREPlxPVSFilterVisuFilterable : public VORPlxExtVisuFilterable {
  VOR_DECLARE_CLASS(VOREPlxPVSFilterVisuFilterable)
 public:
  VOREPlxPVSFilterVisuFilterable();
  ~VOREPlxPVSFilterVisuFilterable() override;

  // VORIPlxPackedPathAccess
  HRESULT GetPackedPathIterator(VORSpecIterator*& oIterator);
  HRESULT GetPackedPathCount(unsigned int& oCount);
  HRESULT ContainsPackedPath(VORPathElement* iPath);
  HRESULT ResetPackedPaths();
  int NeedsPackedPathComputation();
  // VORIPlxVisuFilterableInUIContext
  HRESULT IsUsableInUIContext(VORPathElement* iUIPath);

 protected:
  VORPlxFilterableStatus EvaluateFilterability(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext) override;

 private:
  void CollectPackedPaths();
  // The path with its occurrences replaced by their instances, built from a copy of iPath.
  static VORBaseUnknown_var BuildInstancePath(VORPathElement* iPath);
  // Appends the element, or the instance (else the reference) an occurrence stands for.
  static void AppendAsInstance(VORPathElement& ioPath, VORBaseUnknown* iElement);

  unsigned char _computed = 0;
  std::unique_ptr<PackedPathCollector> _collector;
  unsigned int _count = 0;
};
