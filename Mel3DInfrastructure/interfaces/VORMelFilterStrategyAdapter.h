// Base of the filter strategies that host modules derive: it keeps a weak copy of the view's scene path, builds
// the context pair and the valid product once through two hooks, and forwards each operation to a hook.
#pragma once
#include "VORIPlxFilterStrategy.h"
#include "VOROmbLifeCycleRootsBag.h"

class VORMelPathElementWR;

class VOR_EXPORT VORMelFilterStrategyAdapter : public VORIPlxFilterStrategy {
 public:
  ~VORMelFilterStrategyAdapter() override;
  // A new adapter on the path; the caller owns its one reference.
  static VORIPlxFilterStrategy* Create(const VORPathElement& iPath);

  VORIPLMComponent_var GetValidProduct() override;
  VORPathElement* CreatePathFromPath(VORPathElement* iPath) override;
  unsigned char CheckASMLink(const VORBaseUnknown_var& iLink) override;
  HRESULT GetContext(VORBaseUnknown_var& o2DContext, VORBaseUnknown_var& o3DContext) override;
  VORBaseUnknown_var GetFiltersOwner() override;

 protected:
  explicit VORMelFilterStrategyAdapter(const VORPathElement& iPath);
  virtual VORPathElement* DoCreatePathFromPath(VORPathElement* iPath);
  virtual unsigned char DoCheckASMLink(const VORBaseUnknown_var& iLink);
  virtual HRESULT DoGetContext(VORBaseUnknown_var& o2DContext, VORBaseUnknown_var& o3DContext);
  virtual void BuildContext();
  virtual void BuildRootProduct();

  // A new path rebuilt from the copy (the caller releases it), null when the copy cannot be rebuilt.
  VORPathElement* GetPath();
  HRESULT SetContext(const VORBaseUnknown_var& i2DContext, const VORBaseUnknown_var& i3DContext);
  HRESULT SetValidProduct(const VORIPLMComponent_var& iProduct);
  bool HasPathCopy() const { return _pathCopy != nullptr; }

  VOROmbLifeCycleRootsBag _productRoots;
  VOROmbLifeCycleRootsBag _contextRoots;

 private:
  void InitContext();
  void InitRootProduct();

  VORMelPathElementWR* _pathCopy = nullptr;
  VORBaseUnknown_WR _validProduct;
  VORBaseUnknown_WR _2DContext;
  VORBaseUnknown_WR _3DContext;
  unsigned char _contextBuilt = 0;
  unsigned char _rootProductBuilt = 0;
};
