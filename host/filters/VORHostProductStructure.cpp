/*
 * Builds a fixed tree of PLM references and instances and derives from it what an assembly link
 * needs. The root and a path of up to two instances give an occurrence, the occurrence gives a
 * descriptor, and CreateASMLink stores that descriptor in a new link.
 */
#include "VORHostProductStructure.h"

#include "VORIPlxFilterLinkSetInfo.h"
#include "VORLists.h"
#include "VORPLMOccurrenceWrapper.h"
#include "VORPLMProductInstance.h"
#include "VORPLMProductReference.h"
#include "VORPlxFilterFactoryPrivateToolbox.h"

namespace {
// The object must not be null and must be implemented by a product reference, as callers use the
// result directly.
VORPLMProductReference* Reference(const VORBaseUnknown_var& iObject) {
  return dynamic_cast<VORPLMProductReference*>(iObject->GetImpl());
}
}  // namespace

VORHostProductStructure::VORHostProductStructure()
    : _root(VORPLMProductReference::Create("Root")),
      _a(VORPLMProductReference::Create("A")),
      _b(VORPLMProductReference::Create("B")),
      _c(VORPLMProductReference::Create("C")) {
  // AddInstance hands back the new instance in its last argument.
  Reference(_root)->AddInstance(_a, "I1", _i1);
  Reference(_root)->AddInstance(_b, "I2", _i2);
  Reference(_a)->AddInstance(_c, "I3", _i3);
}

VORHostProductStructure::~VORHostProductStructure() = default;

VORBaseUnknown_var VORHostProductStructure::Occurrence(VORBaseUnknown* iFirst, VORBaseUnknown* iSecond) const {
  VORBaseUnknown_var root;
  Reference(_root)->GetRootOccurrence(root);
  VORListValVORBaseUnknown_var instances;
  // Null arguments are skipped: I1 and I3 make a two-step path down to C, while no arguments leave
  // the list empty and give the root's occurrence.
  if (iFirst) instances.Append(VORBaseUnknown_var(iFirst));
  if (iSecond) instances.Append(VORBaseUnknown_var(iSecond));
  VORPLMOccurrenceWrapper wrapper(root, instances);
  return wrapper.GetLeafOccurrence();
}

VORBaseUnknown_var VORHostProductStructure::Descriptor(VORBaseUnknown* iOccurrence) const {
  VORPLMOccurrenceWrapper wrapper(iOccurrence);
  VORBaseUnknown_var descriptor;
  wrapper.GetVODescriptor(descriptor);
  return descriptor;
}

VORBaseUnknown_var VORHostProductStructure::CreateASMLink(VORBaseUnknown* iOccurrence) const {
  VORBaseUnknown_var link = VORPlxFilterFactoryPrivateToolbox::CreateASMLink();
  VORIPlxFilterLinkSetInfo_var setInfo(link);
  // A link that cannot take the descriptor is dropped, so a link that is returned has accepted
  // one.
  if (!setInfo || FAILED(setInfo->SetLinkInfo(Descriptor(iOccurrence)))) return nullptr;
  return link;
}

void VORHostProductStructure::RemoveInstance(VORBaseUnknown* iInstance) {
  VORPLMProductInstance* instance = iInstance ? dynamic_cast<VORPLMProductInstance*>(iInstance->GetImpl()) : nullptr;
  if (!instance) return;
  // The father comes from the instance itself, so I3 is taken out of A and not out of Root. The
  // member that holds the instance is not cleared, and I3() still answers it afterwards.
  VORBaseUnknown_var father;
  instance->GetFatherReference(father);
  if (auto* reference = father ? dynamic_cast<VORPLMProductReference*>(father->GetImpl()) : nullptr)
    reference->RemoveInstance(iInstance);
}
