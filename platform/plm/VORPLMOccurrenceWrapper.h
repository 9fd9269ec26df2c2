// Walks a chain of product occurrences from a root occurrence down, and converts it to and from scene paths,
// descriptors and lists of instances.
#pragma once
#include <vector>

#include "VORLists.h"

class VORPathElement;
class PLMIOmbVirtualObjectDescriptor;

class VOR_EXPORT VORPLMOccurrenceWrapper {
 public:
  // On a product reference (its root occurrence) or on an occurrence (its chain up to the root).
  explicit VORPLMOccurrenceWrapper(VORBaseUnknown* iObject);
  // On a scene path whose first element is a root occurrence; the occurrences that follow it make the chain,
  // and a representation occurrence under the chain's leaf makes it a representation occurrence.
  explicit VORPLMOccurrenceWrapper(const VORPathElement& iPath);
  // From a root occurrence down through the occurrences of the instances, in order.
  VORPLMOccurrenceWrapper(VORBaseUnknown* iRootOccurrence, const VORListValVORBaseUnknown_var& iInstances);
  // The chain a descriptor designates, from the root occurrence of its root reference (or from the given
  // root occurrence, which must show that reference); invalid when a component no longer leads down.
  static VORPLMOccurrenceWrapper FromDescriptor(PLMIOmbVirtualObjectDescriptor* iDescriptor,
                                                VORBaseUnknown* iRootOccurrence = nullptr);

  int IsValid() const { return !_chain.empty(); }
  HRESULT GetRootOccurrence(VORBaseUnknown_var& oOccurrence) const;
  VORBaseUnknown_var GetLeafOccurrence() const;
  // A new path of the base path's elements (when given), then the chain; the caller releases it.
  HRESULT BuildPathElement(VORPathElement*& oPath, VORPathElement* iBasePath) const;
  // A new descriptor of the chain's leaf: its root reference and the instances down to it.
  HRESULT GetVODescriptor(VORBaseUnknown_var& oDescriptor, int iFlag = 0) const;
  // The instances of the chain, from the root down, then the representation instance of the descriptor the
  // wrapper was made from, when it names one.
  HRESULT GetPathOfInstances(VORListValVORBaseUnknown_var& oInstances) const;
  // 1 when the path it was made from goes on to a representation occurrence under the chain's leaf.
  int IsRepOccurrence() const { return static_cast<bool>(_repOccurrence); }
  HRESULT GetPLMNavRepOccurrenceObject(VORBaseUnknown_var& oRepOccurrence) const;

 private:
  VORPLMOccurrenceWrapper() = default;
  std::vector<VORBaseUnknown_var> _chain;
  VORBaseUnknown_var _repInstance;
  VORBaseUnknown_var _repOccurrence;
};
