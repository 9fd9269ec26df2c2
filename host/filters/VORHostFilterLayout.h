// A sample layout for the filters: a document whose container carries the layout's filter strategy and
// application contexts, with a view (the 2D context), a part (the 3D context) and 3D objects to filter.
#pragma once
#include <string>

#include "VORIContainer.h"
#include "VORPlxFilterTypes.h"

class VORHostLayoutFilterStrategy;

class VOR_EXPORT VORHostFilterLayout {
 public:
  explicit VORHostFilterLayout(const char* iName = "Layout");
  // Closes the container: every feature of the layout is deleted.
  ~VORHostFilterLayout();
  VORHostFilterLayout(const VORHostFilterLayout&) = delete;
  VORHostFilterLayout& operator=(const VORHostFilterLayout&) = delete;

  VORIContainer* Container() const { return _container; }
  VORBaseUnknown* View() const { return _view; }
  VORBaseUnknown* Part() const { return _part; }
  // The container's strategy, configured with the layout's view and part (and a product when given).
  VORHostLayoutFilterStrategy* Strategy();
  void SetProduct(VORBaseUnknown* iValidProduct, VORBaseUnknown* iFiltersOwner);
  // A new 3D object ("HostSolid" feature) of the layout; iFilterable is its "Filterable" attribute.
  VORBaseUnknown_var CreateObject(const char* iName, int iFilterable = 1);
  VORBaseUnknown_var CreateFilter(VORPlxFilterMode iMode);

  // The host's startups, defined once for every layout.
  static void DefineStartups();

 private:
  VORIContainer_var _container;
  VORBaseUnknown_var _view;
  VORBaseUnknown_var _part;
  VORBaseUnknown_WR _product;
  VORBaseUnknown_WR _owner;
};
