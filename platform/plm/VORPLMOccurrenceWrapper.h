// Walks a chain of product occurrences from a root occurrence down, and converts it to and from scene paths,
// descriptors and lists of instances.
#pragma once
#include <vector>

#include "VORLists.h"

class VORPathElement;

class VOR_EXPORT VORPLMOccurrenceWrapper {
 public:
  // On a product reference (its root occurrence) or on an occurrence (its chain up to the root).
  explicit VORPLMOccurrenceWrapper(VORBaseUnknown* iObject);
  // On a scene path whose first element is a root occurrence; the occurrences that follow it make the chain.
  explicit VORPLMOccurrenceWrapper(const VORPathElement& iPath);
  // From a root occurrence down through the occurrences of the instances, in order.
  VORPLMOccurrenceWrapper(VORBaseUnknown* iRootOccurrence, const VORListValVORBaseUnknown_var& iInstances);

  int IsValid() const { return !_chain.empty(); }
  HRESULT GetRootOccurrence(VORBaseUnknown_var& oOccurrence) const;
  VORBaseUnknown_var GetLeafOccurrence() const;
  // A new path of the base path's elements (when given), then the chain; the caller releases it.
  HRESULT BuildPathElement(VORPathElement*& oPath, VORPathElement* iBasePath) const;
  // A new descriptor of the chain's leaf: its root reference and the instances down to it.
  HRESULT GetVODescriptor(VORBaseUnknown_var& oDescriptor, int iFlag = 0) const;
  // The instances of the chain, from the root down.
  HRESULT GetPathOfInstances(VORListValVORBaseUnknown_var& oInstances) const;

 private:
  std::vector<VORBaseUnknown_var> _chain;
};
