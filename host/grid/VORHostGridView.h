// A layout view of the sample host that owns a grid: an extension of "GridViewPlx" derived from the module's
// owner-side adapter. It keeps its grid in the view's "Bansen" attribute; what it answers can be changed.
#pragma once
#include <string>

#include "VORIContainer.h"
#include "VORMelBansenOwnerPrivAdapter.h"

class VOR_EXPORT VORHostGridView : public VORMelBansenOwnerPrivAdapter {
  VOR_DECLARE_CLASS(VORHostGridView)
 public:
  VORHostGridView();
  ~VORHostGridView() override;

  bool IsWoSValid(const VORBaseUnknown_var& iWOS) override;
  VORBaseUnknown_var GetClipping() override;
  VORBaseUnknown_var GetViewPositioning() override;
  VORBaseUnknown_var Get2DBoxAuto() override { return boxAuto; }
  VORBaseUnknown_var GetViewPlaneObject() override;
  VORBaseUnknown_var GetOwnerSpecObject() override;
  const char* GetBansenStartupType() override { return startupType; }
  const char* GetBansenAttributeName() override { return attributeName; }

  // A new "GridViewPlx" view in the container.
  static VORBaseUnknown_var CreateView(VORIContainer* iContainer, const char* iName = "GridView");
  // The extension behind a view's VORIMelBansenOwnerPriv, or null.
  static VORHostGridView* Of(const VORBaseUnknown_var& iView);

  // What the view answers; a null name or type stands for a host that gives none.
  const char* startupType = "BansenPlx";
  const char* attributeName = "Bansen";
  bool wosValid = true;
  // Decide with the adapter's own test of a WOS of the document instead.
  bool simpleCheck = false;
  bool ownsSpecObject = true;
  VORBaseUnknown_var boxAuto;
  // Every view has its positioning on the sheet; a test may take it away.
  VORBaseUnknown_var viewPositioning;
  // The view's own object unless the test gives another.
  VORBaseUnknown_var viewPlaneObject;
};
