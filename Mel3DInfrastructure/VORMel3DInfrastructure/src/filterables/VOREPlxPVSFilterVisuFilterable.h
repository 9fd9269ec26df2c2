// Filterable of a workspace product filter ("PCCMemPLMWspSpecPVS"): filterable by its name, it gives the layout
// the occurrences the workspace filter keeps as packed paths of PLM instances, computed once until reset.
#pragma once
#include <memory>
#include <unordered_set>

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
  typedef std::unordered_set<const VORBaseUnknown*> ImplementationSet;
  void CollectPackedPaths();
  // The instances that lead to no kept geometry, by implementation; E_UNEXPECTED when the product cannot be read.
  static HRESULT ComputeExcludedInstances(const VORListValVORBaseUnknown_var& iInstances,
                                          const VORListValVORBaseUnknown_var& iRepInstances,
                                          ImplementationSet& oExcluded);
  static VORBaseUnknown_var BuildInstancePath(VORPathElement* iPath);

  unsigned char _computed = 0;
  std::unique_ptr<PackedPathCollector> _collector;
  unsigned int _count = 0;
};
