/*
 * Keeps a copy of a path and prepares, once and on first demand, the 2D and 3D contexts and the
 * valid product that its answers depend on. CreatePathFromPath and CheckASMLink run both
 * preparations before they hand over to their Do methods, while GetContext needs only the contexts
 * and GetValidProduct only the product. The Build steps here derive nothing; the stored objects
 * are filled through SetContext and SetValidProduct.
 */
#include "VORMelFilterStrategyAdapter.h"

#include "VORMelPathElementWR.h"
#include "VORPathElement.h"
#include "VORSysLog.h"

VORMelFilterStrategyAdapter::VORMelFilterStrategyAdapter(const VORPathElement& iPath)
    : _pathCopy(CreatePathElementWR(iPath)) {}

VORMelFilterStrategyAdapter::~VORMelFilterStrategyAdapter() {
  _productRoots.RemoveAll();
  _contextRoots.RemoveAll();
  if (_pathCopy) _pathCopy->Release();
  _pathCopy = nullptr;
}

VORIPlxFilterStrategy* VORMelFilterStrategyAdapter::Create(const VORPathElement& iPath) {
  VORMelFilterStrategyAdapter* adapter = new (std::nothrow) VORMelFilterStrategyAdapter(iPath);
  if (!adapter) VOR_ASSERT_NULL_POINTER();
  return adapter;
}

void VORMelFilterStrategyAdapter::InitContext() {
  if (_contextBuilt) return;
  // The flag is raised before the build, so a failed build is not tried again and a call back into
  // InitContext during it returns at once.
  _contextBuilt = 1;
  if (!_pathCopy) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  BuildContext();
  // One live context is enough; the assertion fires only when both are missing.
  if (!_2DContext.IsAlive() && !_3DContext.IsAlive()) VOR_ASSERT_BOOL();
}

void VORMelFilterStrategyAdapter::InitRootProduct() {
  if (_rootProductBuilt) return;
  _rootProductBuilt = 1;
  if (!_pathCopy) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  BuildRootProduct();
}

VORIPLMComponent_var VORMelFilterStrategyAdapter::GetValidProduct() {
  InitRootProduct();
  return VORIPLMComponent_var(_validProduct.Get());
}

VORPathElement* VORMelFilterStrategyAdapter::CreatePathFromPath(VORPathElement* iPath) {
  InitContext();
  InitRootProduct();
  return DoCreatePathFromPath(iPath);
}

unsigned char VORMelFilterStrategyAdapter::CheckASMLink(const VORBaseUnknown_var& iLink) {
  InitContext();
  InitRootProduct();
  return DoCheckASMLink(iLink);
}

HRESULT VORMelFilterStrategyAdapter::GetContext(VORBaseUnknown_var& o2DContext, VORBaseUnknown_var& o3DContext) {
  InitContext();
  return DoGetContext(o2DContext, o3DContext);
}

VORBaseUnknown_var VORMelFilterStrategyAdapter::GetFiltersOwner() {
  if (!_pathCopy) VOR_ASSERT_NULL_POINTER();
  return nullptr;
}

// Null stands for no mapping: VORMelFilterToolbox::CreatePathFromASMLink then keeps the path it
// built itself.
VORPathElement* VORMelFilterStrategyAdapter::DoCreatePathFromPath(VORPathElement*) { return nullptr; }

unsigned char VORMelFilterStrategyAdapter::DoCheckASMLink(const VORBaseUnknown_var& iLink) {
  if (iLink) return 1;
  VOR_ASSERT_NULL_HANDLER();
  return 0;
}

HRESULT VORMelFilterStrategyAdapter::DoGetContext(VORBaseUnknown_var& o2DContext, VORBaseUnknown_var& o3DContext) {
  o2DContext = _2DContext.Get();
  o3DContext = _3DContext.Get();
  return S_OK;
}

void VORMelFilterStrategyAdapter::BuildContext() {
  if (!_pathCopy) VOR_ASSERT_NULL_POINTER();
}

void VORMelFilterStrategyAdapter::BuildRootProduct() {
  if (!_pathCopy) VOR_ASSERT_NULL_POINTER();
}

VORPathElement* VORMelFilterStrategyAdapter::GetPath() { return _pathCopy ? _pathCopy->RebuildPath() : nullptr; }

HRESULT VORMelFilterStrategyAdapter::SetContext(const VORBaseUnknown_var& i2DContext,
                                                const VORBaseUnknown_var& i3DContext) {
  _contextRoots.RemoveAll();
  // A null argument leaves the earlier context in place, but the context roots are dropped in
  // either case.
  if (i2DContext) _2DContext = i2DContext->GetImpl(0);
  if (i3DContext) _3DContext = i3DContext->GetImpl(0);
  return S_OK;
}

HRESULT VORMelFilterStrategyAdapter::SetValidProduct(const VORIPLMComponent_var& iProduct) {
  if (!iProduct) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // A null product has been refused by now, so a failed call keeps the former product and its
  // roots.
  _productRoots.RemoveAll();
  _validProduct = iProduct->GetImpl(0);
  return S_OK;
}
