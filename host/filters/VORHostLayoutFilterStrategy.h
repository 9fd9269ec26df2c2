// The filter strategy of a sample layout: an extension of the layout's container, configured by the layout with
// its view (2D context), its 3D context, its valid product and its filters owner.
#pragma once
#include "VORMelFilterStrategyAdapter.h"

class VOR_EXPORT VORHostLayoutFilterStrategy : public VORMelFilterStrategyAdapter {
  VOR_DECLARE_CLASS(VORHostLayoutFilterStrategy)
 public:
  VORHostLayoutFilterStrategy();
  ~VORHostLayoutFilterStrategy() override;
  // What the strategy answers from its first use on; null arguments leave that part unset.
  void Configure(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext, VORBaseUnknown* iValidProduct,
                 VORBaseUnknown* iFiltersOwner);
  VORBaseUnknown_var GetFiltersOwner() override;
  int BuildContextCount() const { return _buildContextCount; }

 protected:
  void BuildContext() override;
  void BuildRootProduct() override;

 private:
  VORBaseUnknown_WR _configured2D;
  VORBaseUnknown_WR _configured3D;
  VORBaseUnknown_WR _configuredProduct;
  VORBaseUnknown_WR _filtersOwner;
  int _buildContextCount = 0;
};
