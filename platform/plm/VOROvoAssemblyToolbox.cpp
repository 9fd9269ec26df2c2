/*
 * Accumulates the placement of a part along a scene path by multiplying, element by element, the
 * positions of the instances behind its product and representation occurrences.
 */
#include "VOROvoAssemblyToolbox.h"

#include "VORIPLMNavEntityPosition.h"
#include "VORIPLMNavOccurrence.h"
#include "VORIPLMNavRepOccurrence.h"

HRESULT VOROvoAssemblyToolbox::GetMechPartToContextTransfo(const VORPathElement& iPath,
                                                           VORMathTransformation& oTransformation) {
  oTransformation = VORMathTransformation();
  if (iPath.GetSize() == 0) return E_FAIL;
  for (int i = 0; i < iPath.GetSize(); ++i) {
    VORBaseUnknown_var instance;
    if (VORIPLMNavOccurrence_var occurrence(iPath[i]); occurrence)
      occurrence->GetInstance(instance);
    else if (VORIPLMNavRepOccurrence_var repOccurrence(iPath[i]); repOccurrence)
      repOccurrence->GetRepInstance(instance);
    VORIPLMNavEntityPosition_var placed(instance);
    VORMathTransformation position;
    // Multiplying on the right keeps the root's position leftmost: positions P1 and then P2 give
    // P1 * P2.
    if (placed && SUCCEEDED(placed->GetPosition(position))) oTransformation = oTransformation * position;
  }
  return S_OK;
}
