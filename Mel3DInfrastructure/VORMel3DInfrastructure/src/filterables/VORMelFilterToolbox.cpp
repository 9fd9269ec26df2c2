/*
 * Converts between paths in the product structure and assembly links, decides which paths and
 * links can be filtered, and copies, cleans and displays filters. A path becomes a link by a walk
 * that first classifies it against the strategy's valid product and then fills a descriptor with
 * root, instances, representation and feature; the way back reads the same parts in the same
 * order. The strategy supplies the valid product and may replace a rebuilt path by one of its own.
 * The functions keep no state between calls, and mostly report bad input by an assertion together
 * with null, 0 or E_UNEXPECTED, while a path that merely does not qualify gives S_FALSE or a
 * silent null.
 */
#include "VORMelFilterToolbox.h"

#include <memory>
#include <new>
#include <vector>

#include "VORIMelSupplementalGeometry.h"
#include "VORIMelSupportPlaneManager.h"
#include "VORIPLMComponent.h"
#include "VORIPLMNavInstance.h"
#include "VORIPLMNavOccurrence.h"
#include "VORIPLMNavReference.h"
#include "VORIPLMNavRepInstance.h"
#include "VORIPLMNavRepOccurrence.h"
#include "VORIPLOInfo.h"
#include "VORIPlxFilterKey.h"
#include "VORIPlxFilterLinkInfo.h"
#include "VORIPlxFilterLinkSetInfo.h"
#include "VORIPlxFilterableAccess.h"
#include "VORIPlxVisuFilterable.h"
#include "VORIPlxVisuFilterAccess2.h"
#include "VORIPlxVisuFilterFactory.h"
#include "VORIPrdObject.h"
#include "VORISpecObject.h"
#include "VORIUnknownList.h"
#include "VORMelContextualLinkServices.h"
#include "VORMelProtectedServices.h"
#include "VORPathElement.h"
#include "VORPlxFilterFactoryPrivateToolbox.h"
#include "VORPlxFilterIterator.h"
#include "VORPlxVisAnnotationManager.h"
#include "VORSettingRepository.h"
#include "VORString.h"
#include "VORSysLog.h"
#include "VORVisAnnotation.h"

namespace {
constexpr uint32_t kShowBit = 0x1u;
constexpr uint32_t kPickBit = 0x2u;
constexpr uint32_t kColorBit = 0x4u;
constexpr uint32_t kAlphaBit = 0x8u;
// This mask covers 0x6000 and so includes kCutBit. Asking for uncut sets both bits, whereas the
// opposite request clears only 0x2000 and leaves 0x4000 as it was.
constexpr uint32_t kUncutBits = 0x2000u | 0x4000u;
constexpr uint32_t kCutBit = 0x2000u;
constexpr uint32_t kMatrixBit = 0x2000000u;
// Colour and alpha share one inheritance property of the scene graph, so the last mode set wins.
constexpr int kColorProperty = 4;

// Keeps a component within one byte, so that the shifts in PackRGBA cannot spill into a
// neighbouring colour: -5 becomes 0 and 300 becomes 255.
uint32_t Clamp(int iComponent) {
  if (iComponent < 0) return 0;
  if (iComponent > 255) return 255;
  return static_cast<uint32_t>(iComponent);
}

// Red, green and blue in the three high bytes; the low (alpha) byte stays 0.
uint32_t PackRGBA(int iRed, int iGreen, int iBlue) {
  // For example (255, 128, 0) gives 0xFF800000. The components are unsigned before the shift, so
  // 255 << 24 does not run into a sign bit.
  return Clamp(iRed) << 24 | Clamp(iGreen) << 16 | Clamp(iBlue) << 8;
}

// Replaces the three high bytes only: a value of 0x00FFFF40 given (16, 32, 48) becomes 0x10203040.
// Colour and alpha can therefore be set one after the other without losing the first.
void SetRGBKeepingAlpha(VORVisAnnotationValue& ioValue, int iRed, int iGreen, int iBlue) {
  ioValue.SetColor(PackRGBA(iRed, iGreen, iBlue) | (ioValue.GetColor() & 0xFFu));
}

// Turns the callers' modes 1, 2 and 3 into 0, 1 and 2. Any other number, such as 0 or 7, is
// treated like mode 2 and gives 1.
int MapInheritance(int iMode) {
  switch (iMode) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    default: return 1;
  }
}

// Changes the given bits and leaves the others, so the calls in AddPathToVisFilterWithUncut can
// build up the flags step by step.
void SetFlag(VORVisAnnotationValue& ioValue, uint32_t iBits, bool iSet) {
  ioValue.SetFlags(iSet ? ioValue.GetFlags() | iBits : ioValue.GetFlags() & ~iBits);
}

// The reference of an occurrence or an instance; null when the call fails or gives none.
VORBaseUnknown_var ReferenceOf(VORBaseUnknown* iElement) {
  VORBaseUnknown_var reference;
  // The occurrence interface is tried first, so an element that answers both is resolved as an
  // occurrence. An element that answers neither falls through with a null reference.
  if (VORIPLMNavOccurrence_var occurrence = iElement) {
    if (FAILED(occurrence->GetReference(reference))) return nullptr;
  } else if (VORIPLMNavInstance_var instance = iElement) {
    if (FAILED(instance->GetReference(reference))) return nullptr;
  }
  return reference;
}

// Accepts null and answers false for it; AnalyzeASMLinkPath relies on this when its walk ended
// without a stopping reference.
bool IsMarkedReference(VORBaseUnknown* iReference) {
  return iReference && (VORIMelSupplementalGeometry_var(iReference) || VORIMelSupportPlaneManager_var(iReference));
}

VORBaseUnknown_var CreateEmptyPLOInfo() {
  VORIPLOInfoFactory* factory = nullptr;
  // The result code is not looked at: the pointer starts as null, and a pointer that is still null
  // afterwards is what counts as failure.
  VORInstantiateComponent("VORPrdLOFactory", VORIPLOInfoFactory::ClassId(), reinterpret_cast<void**>(&factory));
  if (!factory) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORBaseUnknown_var info;
  HRESULT rc = factory->CreateInfo(info);
  // Released before the result is tested, so that the failing and the successful exit both give
  // the factory back.
  factory->Release();
  if (FAILED(rc) || !info) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  return info;
}

// Whether the path reaches V, or (with no occurrence on the way) a supplemental-geometry or support-plane
// reference, from at least one level below it.
HRESULT AnalyzeASMLinkPath(VORBaseUnknown* iValidProduct, VORPathElement* iPath, bool& oFound) {
  // The return code must be read before oFound. S_OK with true means a path through the valid
  // product, S_OK with false a path under a marked reference, and S_FALSE neither. S_FALSE can
  // come with oFound true, when the valid product was met with no level below it.
  oFound = false;
  if (!iValidProduct || !iPath) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (!VORIPLMNavReference_var(iValidProduct)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Counts representation instances, and the occurrences and instances passed before the valid
  // product. Take a feature under a representation instance, under an occurrence of A, under the
  // root occurrence of V: the representation makes 1, A makes 2, then V is found and the path
  // qualifies. A feature directly under V leaves the count at 0 and does not.
  int levels = 0;
  bool occurrenceMet = false;
  VORBaseUnknown_var stop;
  iPath->InitToLeafElement();
  while (VORBaseUnknown* element = iPath->NextFatherElement()) {
    if (VORIPLMNavRepInstance_var(element)) {
      ++levels;
    } else if (VORIPLMNavOccurrence_var(element)) {
      occurrenceMet = true;
      VORBaseUnknown_var reference = ReferenceOf(element);
      if (!reference) {
        VOR_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
      }
      if (reference->IsEqual(iValidProduct)) {
        oFound = true;
        break;
      }
      ++levels;
    } else if (VORIPLMNavInstance_var(element)) {
      VORBaseUnknown_var reference = ReferenceOf(element);
      if (!reference) {
        VOR_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
      }
      if (reference->IsEqual(iValidProduct)) {
        oFound = true;
        break;
      }
      // Only a bare instance is tested for a marked reference. An occurrence needs no such test,
      // because one occurrence on the way already rules out that outcome at the end.
      if (IsMarkedReference(reference)) {
        stop = reference;
        break;
      }
      ++levels;
    } else if (VORIPLMNavReference_var(element)) {
      // A reference ends the walk whether it matches or not; one that does not match is kept, to
      // be tested for the markers below.
      if (element->IsEqual(iValidProduct))
        oFound = true;
      else
        stop = element;
      break;
    }
  }
  // The valid product takes precedence. When it was found without a level below it, stop is still
  // null, so the next test fails too and the result is S_FALSE.
  if (oFound && levels >= 1) return S_OK;
  if (!occurrenceMet && IsMarkedReference(stop)) return S_OK;
  return S_FALSE;
}

HRESULT IsPathUnderProduct(VORBaseUnknown* iValidProduct, VORPathElement* iPath) {
  if (!iValidProduct || !iPath) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (!VORIPLMNavReference_var(iValidProduct)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // This is stricter than AnalyzeASMLinkPath: marked references do not count, and the valid
  // product must have a representation, instance or occurrence below it on the path.
  bool levelSeen = false;
  iPath->InitToLeafElement();
  while (VORBaseUnknown* element = iPath->NextFatherElement()) {
    if (VORIPLMNavRepInstance_var(element)) {
      levelSeen = true;
    } else if (VORIPLMNavOccurrence_var(element) || VORIPLMNavInstance_var(element)) {
      VORBaseUnknown_var reference = ReferenceOf(element);
      if (!reference) {
        VOR_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
      }
      // The level is recorded after the comparison, so an element never counts as being below
      // itself. An occurrence of the valid product with nothing under it is passed over, and the
      // search goes on upwards.
      if (levelSeen && reference->IsEqual(iValidProduct)) return S_OK;
      levelSeen = true;
    } else if (VORIPLMNavReference_var(element)) {
      return levelSeen && element->IsEqual(iValidProduct) ? S_OK : S_FALSE;
    }
  }
  return S_FALSE;
}

// The descriptor of a path that goes through the valid product: its instances below V, its representation
// instance and the feature nearest the leaf.
PLMIOmbVirtualObjectDescriptor_var BuildVODUnderValidProduct(VORBaseUnknown* iValidProduct, VORPathElement* iPath) {
  if (!iPath) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  // The path is read from the top down, and these states enforce its order: one root, then
  // instances, then a representation occurrence. A second root, or an instance before any root,
  // means a malformed path and ends in an assertion and null.
  enum class State { Start, Root, Instances, Representation } state = State::Start;
  // Turns true once the valid product is met; from then on instances are collected. With a root
  // occurrence of P, then an occurrence of V, then one of B, P and V are only compared, and the
  // list ends up holding just B's instance.
  bool underV = false;
  VORListValVORBaseUnknown_var components;
  VORBaseUnknown_var lastFeature;
  VORBaseUnknown_var repInstance;
  for (int index = 0; index < iPath->GetSize(); ++index) {
    VORBaseUnknown* element = (*iPath)[index];
    VORIPLMNavOccurrence_var occurrence(element);
    VORBaseUnknown_var father;
    // An occurrence without a father is a root occurrence and is handled below like a reference at
    // the top of the path.
    if (occurrence) occurrence->GetFather(father);
    if (VORIPLMNavReference_var(element)) {
      if (state != State::Start) {
        VOR_ASSERT_BOOL();
        return nullptr;
      }
      state = State::Root;
      if (element->IsEqual(iValidProduct)) underV = true;
    } else if (occurrence && !father) {
      if (state != State::Start) {
        VOR_ASSERT_BOOL();
        return nullptr;
      }
      state = State::Root;
      VORBaseUnknown_var reference = ReferenceOf(element);
      if (!reference) {
        VOR_ASSERT_NULL_HANDLER();
        return nullptr;
      }
      if (reference->IsEqual(iValidProduct)) underV = true;
    } else if (occurrence || VORIPLMNavInstance_var(element)) {
      if (state != State::Root && state != State::Instances) {
        VOR_ASSERT_BOOL();
        return nullptr;
      }
      state = State::Instances;
      if (underV) {
        VORBaseUnknown_var instance(element);
        // The descriptor is made of instances, so an occurrence is exchanged for its instance,
        // while a bare instance is already the element itself. Both must answer the product object
        // and component interfaces before they are listed.
        if (occurrence) occurrence->GetInstance(instance);
        if (!instance || !VORIPrdObject_var(instance) || !VORIPLMComponent_var(instance)) {
          VOR_ASSERT_NULL_HANDLER();
          return nullptr;
        }
        components.Append(VORBaseUnknown_var(VORIPLMComponent_var(instance)));
      } else if (!occurrence) {
        // A bare instance above V cannot be placed in a descriptor.
        return nullptr;
      } else {
        VORBaseUnknown_var reference = ReferenceOf(element);
        if (!reference) {
          VOR_ASSERT_NULL_HANDLER();
          return nullptr;
        }
        if (reference->IsEqual(iValidProduct)) underV = true;
      }
    } else if (VORIPLMNavRepOccurrence_var repOccurrence = element) {
      if (state != State::Root && state != State::Instances) {
        VOR_ASSERT_BOOL();
        return nullptr;
      }
      state = State::Representation;
      VORBaseUnknown_var rep;
      repOccurrence->GetRepInstance(rep);
      if (!rep || !VORILinkableObject_var(rep)) {
        VOR_ASSERT_NULL_HANDLER();
        return nullptr;
      }
      repInstance = rep;
    } else if (VORIPLMNavRepInstance_var(element)) {
      if (!VORILinkableObject_var(element)) {
        VOR_ASSERT_NULL_HANDLER();
        return nullptr;
      }
      repInstance = element;
    } else if (VORISpecObject_var(element)) {
      // Each feature further down overwrites the one before, which leaves the feature nearest the
      // leaf.
      lastFeature = element;
    } else if (state == State::Instances) {
      // An element of no known kind directly after the instances ends the reading, and the
      // descriptor is made from what has been gathered. In the other states such an element is
      // skipped.
      break;
    }
  }
  PLMIOmbVirtualObjectDescriptor_var descriptor = VORMelFilterToolbox::CreateEmptyVOD();
  if (!descriptor) return nullptr;
  if (repInstance && FAILED(descriptor->SetRepComponent(VORIPLMComponent_var(repInstance)))) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  // The instances are listed below V, so V is the descriptor's root: without it no descriptor checks.
  if (underV) descriptor->SetRootComponent(iValidProduct);
  if (components.Size()) descriptor->SetComponentPath(components);
  if (lastFeature) descriptor->SetLeafObject(lastFeature);
  // The setters for root, instances and leaf are not checked one by one; this check decides
  // whether the assembled descriptor may leave the function.
  if (FAILED(descriptor->CheckDescriptor())) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  return descriptor;
}

// The descriptor of a path of features under a reference that answers the marker interface: its only
// representation instance and the features, nearest the top first. Null, without assertion, for any other path.
PLMIOmbVirtualObjectDescriptor_var BuildVODUnderMarkedReference(VORPathElement* iPath, const IID& iMarker) {
  if (!iPath) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  std::vector<VORBaseUnknown_var> features;
  VORBaseUnknown_var repInstance;
  VORBaseUnknown_var target;
  iPath->InitToLeafElement();
  while (VORBaseUnknown* element = iPath->NextFatherElement()) {
    // This test stands apart from the chain below it, so an element that is a feature and also
    // answers one of the other interfaces is handled as both.
    if (VORISpecObject_var(element)) features.emplace_back(element);
    if (VORIPLMNavRepInstance_var(element)) {
      repInstance = element;
    } else if (VORIPLMNavOccurrence_var(element)) {
      // An occurrence belongs to a product path, which BuildVODUnderValidProduct handles; only
      // instances and references are accepted here.
      return nullptr;
    } else if (VORIPLMNavInstance_var(element)) {
      VORBaseUnknown_var reference = ReferenceOf(element);
      if (!reference) {
        VOR_ASSERT_NULL_HANDLER();
        return nullptr;
      }
      void* marker = nullptr;
      // The interface is asked for only as a test, so the reference it hands out is released at
      // once. The first instance or reference met from the leaf decides: if it lacks the marker,
      // nothing higher up is tried.
      if (FAILED(reference->QueryInterface(iMarker, &marker)) || !marker) return nullptr;
      static_cast<VORBaseUnknown*>(marker)->Release();
      target = reference;
      break;
    } else if (VORIPLMNavReference_var(element)) {
      void* marker = nullptr;
      if (FAILED(element->QueryInterface(iMarker, &marker)) || !marker) return nullptr;
      static_cast<VORBaseUnknown*>(marker)->Release();
      target = element;
      break;
    }
  }
  PLMIOmbVirtualObjectDescriptor_var descriptor = VORMelFilterToolbox::CreateEmptyVOD();
  if (!descriptor) return nullptr;
  // The representation is looked up among the children of the marked reference, not taken from the
  // path, so a path that carries its own representation instance is turned down, as is one without
  // a marked reference.
  if (repInstance || !target) return nullptr;
  // The features hang under the marked reference, which is therefore the descriptor's root.
  descriptor->SetRootComponent(target);
  VORListPtrVORIPLMNavEntity entities;
  if (FAILED(VORIPLMNavReference_var(target)->ListChildEntities(1, 3, entities))) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  // The representation is used only if it is the sole entity returned. With two there would be no
  // ground to choose, so none is set. The list counts from 1.
  if (entities.Size() == 1 && VORIPLMNavRepInstance_var(entities[1])) repInstance = entities[1];
  if (repInstance) {
    VORIPLMComponent_var component(repInstance);
    if (!component) return nullptr;
    if (FAILED(descriptor->SetRepComponent(component))) {
      VOR_ASSERT_BOOL();
      return nullptr;
    }
  }
  // The features were gathered from the leaf upwards, so they are passed on in reverse: gathered
  // as c, b, a, they are set as a, b, c, and the last call is for the feature nearest the leaf.
  for (auto feature = features.rbegin(); feature != features.rend(); ++feature) descriptor->SetLeafObject(*feature);
  return SUCCEEDED(descriptor->CheckDescriptor()) ? descriptor : nullptr;
}

PLMIOmbVirtualObjectDescriptor_var BuildVODFromPath(VORBaseUnknown* iValidProduct, VORPathElement* iPath) {
  if (!iValidProduct || !iPath) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  bool found = false;
  HRESULT rc = AnalyzeASMLinkPath(iValidProduct, iPath, found);
  // S_FALSE is an ordinary answer for a path that cannot be linked and stays silent; other codes
  // besides S_OK are errors and assert.
  if (rc == S_FALSE) return nullptr;
  if (rc != S_OK) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  if (found) return BuildVODUnderValidProduct(iValidProduct, iPath);
  PLMIOmbVirtualObjectDescriptor_var descriptor =
      BuildVODUnderMarkedReference(iPath, VORIMelSupplementalGeometry::ClassId());
  // The supplemental-geometry marker was tried first; a null from it is no error, only the signal
  // to try the support-plane marker.
  if (!descriptor) descriptor = BuildVODUnderMarkedReference(iPath, VORIMelSupportPlaneManager::ClassId());
  return descriptor;
}

// The path from the descriptor's root through its instances and representation down to its leaf object. The
// path is handed out as soon as it is made, so a later failure leaves what was built so far.
HRESULT BuildPathFromASMLink(VORBaseUnknown* iLink, VORPathElement*& oPath) {
  oPath = nullptr;
  if (!iLink) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORIPlxFilterLinkInfo_var linkInfo(iLink);
  if (!linkInfo) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  PLMIOmbVirtualObjectDescriptor_var descriptor(linkInfo->GetLinkInfo());
  // The target of a link can be something other than such a descriptor, so this exit does not
  // assert.
  if (!descriptor) return E_UNEXPECTED;
  VORBaseUnknown_var root;
  descriptor->GetRootComponent(root);
  VORIPLMComponent_var rootComponent(root);
  if (!rootComponent) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  oPath = new (std::nothrow) VORPathElement;
  if (!oPath) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // From here on the caller owns a path even if an error is returned, and has to release it.
  oPath->AddChildElement(rootComponent);

  VORListValVORBaseUnknown_var instances;
  if (FAILED(descriptor->GetComponentPath(instances))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // The list counts from 1 and runs from the root downwards, so the elements can be appended as
  // they come. An entry that is not an instance stops the work and leaves the path at the level
  // above it.
  for (int i = 1; i <= instances.Size(); ++i) {
    if (!VORIPLMNavInstance_var(instances[i])) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    oPath->AddChildElement(instances[i]);
  }
  VORBaseUnknown_var rep;
  if (FAILED(descriptor->GetRepComponent(rep))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (rep) oPath->AddChildElement(rep);
  VORBaseUnknown_var leaf;
  if (FAILED(descriptor->GetLeafObject(leaf))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (leaf) {
    // A component or an occurrence is a single path element. A feature needs its fathers as well,
    // and a leaf of any other kind is left out while the call still succeeds.
    if (VORIPLMComponent_var(leaf) || VORIPLMNavOccurrence_var(leaf) || VORIPLMNavRepOccurrence_var(leaf)) {
      oPath->AddChildElement(leaf);
    } else if (VORISpecObject_var(leaf)) {
      // The feature and its fathers, from the top-most down to the feature itself.
      std::vector<VORBaseUnknown_var> chain;
      // The climb ends at the feature that has no father. For a feature F under S the chain is F,
      // S, and the reversed loop below appends S and then F.
      for (VORISpecObject_var feature(leaf); feature;) {
        chain.emplace_back(feature);
        // GetFather hands out a reference of its own.
        VORBaseUnknown_var father;
        father.Attach(feature->GetFather());
        feature = father;
      }
      for (auto feature = chain.rbegin(); feature != chain.rend(); ++feature) oPath->AddChildElement(*feature);
    }
  }
  return S_OK;
}
}  // namespace

VORPathElement* VORMelFilterToolbox::CreatePathFromASMLink(const VORIPlxFilterStrategy_var& iStrategy,
                                                           VORBaseUnknown* iLink) {
  if (!iStrategy || !iLink) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  if (!iStrategy->CheckASMLink(iLink)) return nullptr;
  VORPathElement* built = nullptr;
  // The return code is ignored on purpose of the contract above: a path that was begun is used
  // even if a later part failed, and only a missing path counts as failure.
  BuildPathFromASMLink(iLink, built);
  if (!built) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  // The strategy may replace the path. The built one is then released, since only one path goes to
  // the caller; a null answer keeps the built path.
  if (VORPathElement* mapped = iStrategy->CreatePathFromPath(built)) {
    built->Release();
    return mapped;
  }
  return built;
}

VORBaseUnknown_var VORMelFilterToolbox::CreateASMLinkFromPath(const VORIPlxFilterStrategy_var& iStrategy,
                                                            VORPathElement* iPath) {
  if (!iStrategy || !iPath) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VORIPLMNavReference_var validProduct(iStrategy->GetValidProduct());
  if (!validProduct) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  // The descriptor comes first, so that a path that does not qualify ends here in a silent null
  // before a link is created.
  PLMIOmbVirtualObjectDescriptor_var descriptor = BuildVODFromPath(validProduct, iPath);
  if (!descriptor) return nullptr;
  VORBaseUnknown_var link = VORPlxFilterFactoryPrivateToolbox::CreateASMLink();
  VORIPlxFilterLinkSetInfo_var setInfo(link);
  if (!setInfo) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  setInfo->SetLinkInfo(descriptor);
  return link;
}

// Makes a link whose target is a list of product objects instead of a descriptor. It climbs from
// the occurrence to the given root, collects the instances on the way, and hands the link out only
// after the information has been validated and its root confirmed.
VORBaseUnknown_var VORMelFilterToolbox::CreateASMLinkFromOccurrence(VORBaseUnknown* iRoot, VORBaseUnknown* iOccurrence) {
  if (!iRoot || !iOccurrence) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VORIPLMNavReference_var root(iRoot);
  VORIPLMNavOccurrence_var occurrence(iOccurrence);
  if (!root || !occurrence) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORBaseUnknown_var link = VORPlxFilterFactoryPrivateToolbox::CreateASMLink();
  VORIPLOInfo_var info(CreateEmptyPLOInfo());
  if (!link || !info) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  // The product objects from R down to the occurrence.
  VORListValVORIPrdObject_var products;
  VORIPLMNavOccurrence_var current(occurrence);
  while (true) {
    VORBaseUnknown_var reference;
    if (FAILED(current->GetReference(reference)) || !reference) {
      VOR_ASSERT_NULL_HANDLER();
      return nullptr;
    }
    // The comparison comes before the insertion, so the root itself is not listed. If the
    // occurrence already refers to the root, the list stays empty.
    if (reference->IsEqual(root)) break;
    VORBaseUnknown_var instance;
    if (FAILED(current->GetInstance(instance)) || !instance || !VORIPrdObject_var(instance)) {
      VOR_ASSERT_NULL_HANDLER();
      return nullptr;
    }
    // Inserting at the front turns the upward climb into a top-down list: for B under A under the
    // root, B goes in first, then A in front of it, which gives A, B.
    products.InsertAt(1, VORBaseUnknown_var(VORIPrdObject_var(instance)));
    VORBaseUnknown_var father;
    current->GetFather(father);
    current = father;
    // The climb ran past the top without meeting the root, so the occurrence does not lie under it
    // and no link can be made.
    if (!current) {
      VOR_ASSERT_NULL_HANDLER();
      return nullptr;
    }
  }
  // The stand-in's information takes the root reference itself as its target when it holds no product object.
  HRESULT rc = products.Size() ? info->SetProductObjects(products) : info->SetTarget(iRoot);
  if (FAILED(rc) || FAILED(info->Validate())) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  VORBaseUnknown_var infoRoot;
  if (FAILED(info->GetRootReference(infoRoot)) || !VORIPLMNavReference_var(infoRoot)) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  // The information works out its own root from the product objects; one that differs from the
  // requested root would make the link designate another structure.
  if (!infoRoot->IsEqual(root)) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  VORIPlxFilterLinkSetInfo_var setInfo(link);
  if (!setInfo) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  setInfo->SetLinkInfo(info);
  return link;
}

HRESULT VORMelFilterToolbox::IsPathValidForASMLinkFiltering(const VORIPlxFilterStrategy_var& iStrategy,
                                                            VORPathElement* iPath) {
  if (!iStrategy || !iPath) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORIPLMNavReference_var validProduct(iStrategy->GetValidProduct());
  // A strategy without a valid product makes the path unsuitable, not the call wrong, so there is
  // no assertion here, unlike in CreateASMLinkFromPath.
  if (!validProduct) return S_FALSE;
  // A capture's paths need not reach below it through product levels.
  if (validProduct->GetImpl(0)->IsAKindOf("PCCMemNUVCapture")) {
    bool found = false;
    // The found flag is dropped: for this question a path under a marked reference is as good as
    // one through the valid product, and both give S_OK.
    return AnalyzeASMLinkPath(validProduct, iPath, found);
  }
  return IsPathUnderProduct(validProduct, iPath);
}

VORPathElement* VORMelFilterToolbox::CreatePathFromPathOfRefInst(const VORIPlxFilterStrategy_var& iStrategy,
                                                                 VORPathElement* iPath) {
  if (!iStrategy) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  // There is no fallback here: a null from the strategy goes to the caller, whereas
  // CreatePathFromASMLink would keep its own path.
  return iStrategy->CreatePathFromPath(iPath);
}

VORBaseUnknown_var VORMelFilterToolbox::GetASMLinkRootProduct(const VORBaseUnknown_var& iLink) {
  VORIPlxFilterLinkInfo_var linkInfo(iLink);
  if (!linkInfo) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  PLMIOmbVirtualObjectDescriptor_var descriptor(linkInfo->GetLinkInfo());
  // A link whose target is not a descriptor gives null without assertion; a descriptor without a
  // usable root component does assert.
  if (!descriptor) return nullptr;
  VORBaseUnknown_var root;
  descriptor->GetRootComponent(root);
  VORIPLMComponent_var component(root);
  if (!component) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  return VORBaseUnknown_var(component);
}

unsigned char VORMelFilterToolbox::IsASMLinkEqual(VORBaseUnknown* iFirst, VORBaseUnknown* iSecond) {
  VORIPlxFilterLinkInfo_var first(iFirst);
  VORIPlxFilterLinkInfo_var second(iSecond);
  if (!first || !second) {
    VOR_ASSERT_NULL_HANDLER();
    return 0;
  }
  // The implementations are compared because two interface pointers to the same object may differ.
  // Distinct link objects can still be equal, which the key objects below decide.
  if (first->GetImpl(0) == second->GetImpl(0)) return 1;
  VORIPlxFilterKey_var firstKey(iFirst);
  VORIPlxFilterKey_var secondKey(iSecond);
  if (!firstKey || !secondKey) {
    VOR_ASSERT_NULL_HANDLER();
    return 0;
  }
  // Two links without a target have no key: they designate nothing, so nothing makes them the same.
  VORBaseUnknown* key = firstKey->GetKeyObject();
  return key && key == secondKey->GetKeyObject() ? 1 : 0;
}

unsigned char VORMelFilterToolbox::IsPLMComponent(const VORBaseUnknown_var& iObject) {
  if (!iObject) {
    VOR_ASSERT_NULL_HANDLER();
    return 0;
  }
  // These are the same three interfaces by which BuildPathFromASMLink recognises a leaf that is
  // added without its fathers.
  if (VORIPLMComponent_var(iObject) || VORIPLMNavOccurrence_var(iObject) || VORIPLMNavRepOccurrence_var(iObject))
    return 1;
  return 0;
}

unsigned char VORMelFilterToolbox::IsFilterable(const VORIPlxFilterStrategy_var& iStrategy, VORPathElement* iPath) {
  if (!iStrategy || !iPath) {
    VOR_ASSERT_NULL_POINTER();
    return 0;
  }
  VORBaseUnknown_var context2D;
  VORBaseUnknown_var context3D;
  if (FAILED(iStrategy->GetContext(context2D, context3D))) {
    VOR_ASSERT_BOOL();
    return 0;
  }
  // Only the leaf is asked, within the strategy's contexts; the elements above it play no part. A
  // leaf without the filterable interface, or any answer other than S_OK, gives 0.
  VORIPlxVisuFilterable_var leaf((*iPath)[iPath->GetSize() - 1]);
  if (!leaf) return 0;
  return leaf->IsFilterable(context2D, context3D) == S_OK ? 1 : 0;
}

unsigned char VORMelFilterToolbox::CheckValidPath(VORPathElement* iPath) {
  if (!iPath) {
    VOR_ASSERT_NULL_POINTER();
    return 0;
  }
  // Only the top element is examined. A reference is accepted at once; an occurrence must have no
  // instance, which marks it as a root, and must have a reference.
  VORBaseUnknown* top = (*iPath)[0];
  if (VORIPLMNavReference_var(top)) return 1;
  VORIPLMNavOccurrence_var occurrence(top);
  if (!occurrence) return 0;
  VORBaseUnknown_var instance;
  occurrence->GetInstance(instance);
  if (instance) {
    // A valid path starts at a root occurrence.
    VOR_ASSERT_BOOL();
    return 0;
  }
  VORBaseUnknown_var reference;
  occurrence->GetReference(reference);
  if (!reference) {
    VOR_ASSERT_NULL_HANDLER();
    return 0;
  }
  return 1;
}

VORPathElement* VORMelFilterToolbox::ExtractValidFilterablePath(VORPathElement* iPath) {
  if (!iPath) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  // The elements are removed from this clone while the loop reads the caller's path, so the
  // indexes stay valid and the input is unchanged. The caller receives the clone and has to
  // release it.
  VORPathElement* cut = iPath->Clone();
  if (!cut) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  if (!CheckValidPath(cut)) {
    cut->Release();
    return nullptr;
  }
  const int leafIndex = iPath->GetSize() - 1;
  // Removes what lies between the leaf and the nearest representation instance above it. With P,
  // A, R, F, G, where R is the representation instance and G the leaf, G is kept, F is removed and
  // R stops the loop, leaving P, A, R, G. If the leaf is itself a representation instance, nothing
  // is removed.
  for (int index = leafIndex; index >= 0; --index) {
    VORBaseUnknown* element = (*iPath)[index];
    if (VORIPLMNavRepInstance_var(element)) break;
    if (index != leafIndex) cut->RemoveElement(element);
  }
  return cut;
}

PLMIOmbVirtualObjectDescriptor_var VORMelFilterToolbox::CreateEmptyVOD() {
  PLMIOmbVirtualObjectDescriptor_var descriptor = VORMelContextualLinkServices::InstantiateEmptyVOD();
  // The assertion is made here, so callers that get null simply return.
  if (!descriptor) VOR_ASSERT_NULL_HANDLER();
  return descriptor;
}

HRESULT VORMelFilterToolbox::CreateFilterFrom(VORBaseUnknown* iFilter, const IID& iInterfaceId, void** oFilter) {
  if (!iFilter || !oFilter) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  *oFilter = nullptr;
  VORIPlxVisuFilterAccess_var source(iFilter);
  VORISpecObject_var feature(iFilter);
  if (!source || !feature) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  const VORPlxFilterMode mode = source->GetMode();
  VORBaseUnknown_var father;
  father.Attach(feature->GetFather());
  // The father of the source filter serves as the factory, so the new filter is made by the same
  // object that holds the source, and in the same mode.
  VORIPlxVisuFilterFactory_var factory(father);
  if (!factory) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIPlxVisuFilterAccess* created = nullptr;
  if (FAILED(factory->CreateFilter(VORIPlxVisuFilterAccess::ClassId(), reinterpret_cast<void**>(&created), mode)) ||
      !created) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORIPlxVisuFilterAccess_var target;
  // Takes over the reference that the factory handed out, so each exit from here releases it. The
  // caller's pointer gets a reference of its own through QueryInterface.
  target.Attach(created);
  DuplicateFilterInfo(source, target);
  if (FAILED(target->QueryInterface(iInterfaceId, oFilter))) {
    *oFilter = nullptr;
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VORMelFilterToolbox::DuplicateFilterInfo(const VORIPlxVisuFilterAccess_var& iSource,
                                                 const VORIPlxVisuFilterAccess_var& iTarget) {
  if (!iSource || !iTarget) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  unsigned int count = 0;
  iSource->GetObjectCount(count);
  // Positions count from 1 and are read from the last to the first. The unsigned index stops at 0
  // before it could wrap, and a count of 0 makes no pass at all.
  for (unsigned int index = count; index >= 1; --index) {
    VORBaseUnknown* raw = nullptr;
    // Only S_OK counts, so another success code also skips the entry; a pointer delivered with it
    // is released first.
    if (iSource->GetObject(index, IID_VORBaseUnknown, reinterpret_cast<void**>(&raw)) != S_OK || !raw) {
      if (raw) raw->Release();
      continue;
    }
    VORBaseUnknown_var object;
    object.Attach(raw);
    for (VORIPlxVisuFilterAccess::FilterType type :
         {VORIPlxVisuFilterAccess::FilterFlag0, VORIPlxVisuFilterAccess::FilterFlag1,
          VORIPlxVisuFilterAccess::FilterFlag2}) {
      // Declared inside the loop, so the value read for one filter type cannot carry over to the
      // next.
      bool flag = false;
      iSource->GetFilterInfo(object, type, flag);
      iTarget->SetFilterInfo(object, type, flag);
    }
    VOR4x4Matrix matrix;
    iSource->GetFilterMatrix(object, matrix);
    iTarget->SetFilterMatrix(object, matrix);
  }
  return S_OK;
}

HRESULT VORMelFilterToolbox::CleanFilter(VORBaseUnknown* iFilter) {
  if (!iFilter) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORIPlxVisuFilterAccess_var access(iFilter);
  VORIPlxVisuFilterAccess2_var access2(iFilter);
  if (!access || !access2) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The iterator belongs to this function once it is handed out, so it is deleted on the failing
  // exit as well as at the end; deleting null does nothing.
  VORPlxFilterIterator* iterator = nullptr;
  if (FAILED(access2->GetInvalidObjectIterator(iterator, nullptr))) {
    VOR_ASSERT_BOOL();
    delete iterator;
    return E_UNEXPECTED;
  }
  if (!iterator) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var invalidList;
  invalidList.Attach(new VORIUnknownListImpl);
  VORIUnknownList_var list(invalidList);
  // Serves both as the insert position, which starts at 0, and as the number of collected objects.
  // Null objects and records deleted on the spot do not advance it, so the list has no gaps.
  unsigned int taken = 0;
  VORBaseUnknown_var object;
  while (iterator->Next(object) == S_OK) {
    if (!object) continue;
    // A record whose link is broken comes instead of its object: the list removal cannot find it, so it goes here.
    if (VORIPlxFilterableAccess_var(object)) {
      VORMelProtectedServices::DeleteSpec(object);
      continue;
    }
    list->Add(taken++, object->GetImpl(0));
  }
  // The collected objects are removed in one call after the iteration has ended, and not at all
  // when there are none.
  if (taken) access->RemoveObjectList(list);
  delete iterator;
  return S_OK;
}

HRESULT VORMelFilterToolbox::AddPathToVisFilterWithUncut(VORVisAnnotation& ioAnnotation, const VORPathElement& iPath,
                                                         int iShow, int iPick, int iLowlight, int iUncut,
                                                         unsigned int iStyle, int iOverride, int iRed, int iGreen,
                                                         int iBlue, int iColorInheritance, int iAlpha,
                                                         int iAlphaInheritance, VOR4x4Matrix iMatrix) {
  static const VORUnicodeString repositoryName("VisualizationRepository");

  // The steps below write into this one value, and later steps win over earlier ones: override,
  // lowlight, explicit colour, alpha, matrix and finally the style. The annotation is touched only
  // at the end, so an early error leaves it unchanged.
  VORVisAnnotationValue value;
  // With an override, iShow does not set the show bit, which keeps its default; iShow still
  // matters for the style further down.
  if (!iOverride) SetFlag(value, kShowBit, iShow != 0);
  SetFlag(value, kPickBit, iPick != 0);
  if (iUncut)
    SetFlag(value, kUncutBits, true);
  else
    SetFlag(value, kCutBit, false);
  if (iOverride) {
    SetFlag(value, kColorBit | kAlphaBit, true);
    // In the packed layout this is red 0, green 255, blue 255 and alpha 0.
    value.SetColor(0x00FFFF00u);
  }

  if (iLowlight) {
    value.SetInheritance(kColorProperty, 1);
    SetFlag(value, kColorBit, true);
    VORSettingRepository* repository = VORSettingRepository::GetRepository(repositoryName.ConvertToChar());
    if (!repository) {
      VOR_ASSERT_NULL_POINTER();
      return E_UNEXPECTED;
    }
    int rgb[3] = {0, 0, 0};
    // All three components are required. A shorter setting fails the whole call instead of showing
    // a colour filled up with zeros.
    if (repository->ReadSetting("Lowlight", rgb, 3) != 3) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    SetRGBKeepingAlpha(value, rgb[0], rgb[1], rgb[2]);
  } else {
    // Also drops the colour that the override asked for: only a lowlight or an explicit colour shows.
    SetFlag(value, kColorBit, false);
  }

  // One negative component means that no colour was given, so (-1, 10, 10) is ignored while (0, 0,
  // 0) is an explicit black. An explicit colour replaces the lowlight colour set above.
  if (iRed >= 0 && iGreen >= 0 && iBlue >= 0) {
    value.SetInheritance(kColorProperty, MapInheritance(iColorInheritance));
    SetFlag(value, kColorBit, true);
    SetRGBKeepingAlpha(value, iRed, iGreen, iBlue);
  }
  if (iAlpha >= 0) {
    // This overwrites the mode that the colour has just set: with colour mode 1 and alpha mode 3,
    // the property is first 0 and ends as 2.
    value.SetInheritance(kColorProperty, MapInheritance(iAlphaInheritance));
    SetFlag(value, kAlphaBit, true);
    // The colour bytes are kept and only the low byte is replaced. Alpha is cut to that byte, not
    // clamped, so 0 to 255 is the range that keeps its value.
    value.SetColor((value.GetColor() & ~0xFFu) | (static_cast<uint32_t>(iAlpha) & 0xFFu));
  }

  // A matrix equal to a default-constructed one counts as not given and leaves the bit unset.
  // Otherwise the value shares ownership of a constant copy, which outlives this call's parameter.
  if (!(iMatrix == VOR4x4Matrix())) {
    SetFlag(value, kMatrixBit, true);
    value.SetMatrix(std::make_shared<const VOR4x4Matrix>(iMatrix));
  }

  // Style 3 on a shown path replaces the whole value, so the flags, colours and matrix set above
  // are lost. Without a manager the value built above is used.
  if (iShow && iStyle == 3) {
    if (VORPlxVisAnnotationManager* manager = VORPlxVisAnnotationManager::GetVisFilterManager())
      value = manager->GetStyle(3);
  }

  VORPathElement* clone = iPath.Clone();
  if (!clone) return E_FAIL;
  ioAnnotation.AddPath(clone, value);
  // Gives back this function's own reference to the clone, once the path has been added.
  clone->Release();
  return S_OK;
}

HRESULT VORMelFilterToolbox::AddPathToVisFilter(VORVisAnnotation& ioAnnotation, const VORPathElement& iPath, int iShow,
                                                int iPick, int iLowlight, unsigned int iStyle, int iOverride,
                                                int iRed, int iGreen, int iBlue, int iColorInheritance, int iAlpha,
                                                int iAlphaInheritance, VOR4x4Matrix iMatrix) {
  // Passes 0 for iUncut, which clears the 0x2000 bit; everything else, return code included, is as
  // in the longer form.
  return AddPathToVisFilterWithUncut(ioAnnotation, iPath, iShow, iPick, iLowlight, 0, iStyle, iOverride, iRed,
                                     iGreen, iBlue, iColorInheritance, iAlpha, iAlphaInheritance, iMatrix);
}
