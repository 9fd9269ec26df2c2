#include "VOROsmCloningService.h"

#include <vector>

#include "VORSpecContainerImpl.h"
#include "VORSpecFaults.h"
#include "VORSpecObjectImpl.h"

namespace {
// The original, then what it owns, what that owns and so on, each once: a loop over the list, since ownership
// may chain deep. Each is entered in oCopies, its copy still to make.
std::vector<VORSpecObjectImpl*> OwnedTree(VORSpecObjectImpl* iOriginal, VORSpecObjectImpl::Copies& oCopies) {
  std::vector<VORSpecObjectImpl*> originals{iOriginal};
  oCopies.emplace(iOriginal, nullptr);
  std::vector<VORSpecObjectImpl*> owned;
  for (std::size_t next = 0; next < originals.size(); ++next) {
    owned.clear();
    originals[next]->_ListOwned(owned);
    for (VORSpecObjectImpl* feature : owned)
      if (oCopies.emplace(feature, nullptr).second) originals.push_back(feature);
  }
  return originals;
}

// A copy of each original, with no value yet; none when one cannot be made.
std::vector<VORBaseUnknown_var> NewCopies(const std::vector<VORSpecObjectImpl*>& iOriginals,
                                          VORSpecObjectImpl::Copies& ioCopies) {
  std::vector<VORBaseUnknown_var> copies;
  copies.reserve(iOriginals.size());
  for (VORSpecObjectImpl* original : iOriginals) {
    VORSpecObjectImpl* copy = VORSpecFaults::_TakeCopy()
                                  ? nullptr
                                  : new (std::nothrow) VORSpecObjectImpl(original->_Startup(), original->_Name());
    if (!copy) return {};
    copies.emplace_back().Attach(copy);
    ioCopies[original] = copy;
  }
  return copies;
}
}  // namespace

HRESULT VOROsmCloningService::SimpleClone(VORBaseUnknown* iFeature, VORBaseUnknown_var& oClone,
                                          VORBaseUnknown* iTargetContainer) {
  oClone = nullptr;
  VORSpecObjectImpl* original = VORSpecObjectImpl::_From(iFeature);
  if (!original || original->_IsDeleted()) return E_FAIL;
  VORSpecContainerImpl* container =
      iTargetContainer ? VORSpecContainerImpl::_From(iTargetContainer) : original->_Container();
  if (!container || !container->_IsOpen()) return E_FAIL;
  VORSpecObjectImpl::Copies copies;
  std::vector<VORSpecObjectImpl*> originals = OwnedTree(original, copies);
  // Every copy is made before any is filled: one that cannot be made leaves the others valueless, and they go.
  std::vector<VORBaseUnknown_var> made = NewCopies(originals, copies);
  if (made.empty()) return E_OUTOFMEMORY;
  // Fathers first, so that no aggregating entry adopts a copy on the way.
  for (VORSpecObjectImpl* feature : originals) {
    auto father = copies.find(VORSpecObjectImpl::_From(feature->_Father()));
    if (father != copies.end() && feature != original) copies[feature]->_SetCopiedFather(father->second);
  }
  for (VORSpecObjectImpl* feature : originals) copies[feature]->_CopyValuesFrom(*feature, copies);
  for (VORSpecObjectImpl* feature : originals) container->_Adopt(copies[feature]);
  oClone = made.front();
  return S_OK;
}
