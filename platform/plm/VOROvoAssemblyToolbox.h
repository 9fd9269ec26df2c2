// Placement services of assemblies: where a part lies in the context of the root of a scene path.
#pragma once
#include "VORMathTransformation.h"
#include "VORPathElement.h"

class VOR_EXPORT VOROvoAssemblyToolbox {
 public:
  // The product of the positions of the path's instances, the root's first: it carries the coordinates of the
  // deepest part into the root's. Elements without a placed instance count as the identity. E_FAIL for an
  // empty path.
  static HRESULT GetMechPartToContextTransfo(const VORPathElement& iPath, VORMathTransformation& oTransformation);
};
