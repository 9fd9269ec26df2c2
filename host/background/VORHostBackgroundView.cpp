/*
 * Gives layout views their background settings and makes views of three types. The types are
 * defined in the catalog once, before the first view is made, and one extension class serves them
 * all. Reading and changing go through two TIEs on that class, while the announcement finds the
 * extension behind a view and fires its notices directly.
 */
#include "VORHostBackgroundView.h"

#include "VORIPlxBckgndVisuSet.h"
#include "VOROsmSUHandler.h"
#include "VORSpecCatalog.h"

VOR_IMPLEMENT_CLASS(VORHostBackgroundView, DataExtension, VORVq4ExtIBckgndVisuAdapter, "HostBackgroundView",
                    "HostUnvaluedBackgroundView", "HostBareBackgroundView")
VOR_REGISTER_TIE(0450, VORIPlxBckgndVisuGet, VORHostBackgroundView)
VOR_REGISTER_TIE(0451, VORIPlxBckgndVisuSet, VORHostBackgroundView)

namespace {
const char* const kCatalog = "HostBackgroundViews.feat";

VORSpecAttrDefinition IntegerAttribute(const char* iName, const char* iDefault) {
  VORSpecAttrDefinition attribute;
  attribute.name = iName;
  attribute.type = tk_integer;
  attribute.defaultValue = iDefault;
  return attribute;
}

void DefineViewStartups() {
  // The initialiser of a local static runs once, even with several threads, so later calls define
  // nothing twice.
  static const bool defined = [] {
    VORSpecCatalog::DefineStartup(kCatalog, "HostBackgroundView", nullptr,
                                  {IntegerAttribute("BckgndVisuMode", "0"), IntegerAttribute("Background2DMode", "0")});
    VORSpecCatalog::DefineStartup(kCatalog, "HostUnvaluedBackgroundView", nullptr,
                                  {IntegerAttribute("BckgndVisuMode", ""), IntegerAttribute("Background2DMode", "")});
    VORSpecCatalog::DefineStartup(kCatalog, "HostBareBackgroundView", nullptr, {});
    return true;
  }();
  (void)defined;
}
}  // namespace

VORHostBackgroundView::VORHostBackgroundView() = default;

VORHostBackgroundView::~VORHostBackgroundView() = default;

bool VORHostBackgroundView::AnnounceHasBackground(VORBaseUnknown* iView, unsigned char iOld, unsigned char iNew) {
  // The view's extension is reached through its TIE, once the TIE is known to be this class's.
  typedef TIEVORIPlxBckgndVisuGet<VORHostBackgroundView> Tie;
  VORIPlxBckgndVisuGet_var get(iView);
  // Another class may answer the same interface through its own TIE; the casts below are valid
  // only for this class's, so the meta-object is compared first.
  if (!get || get->GetMetaObject() != Tie::TieMetaObject()) return false;
  VORHostBackgroundView* self = static_cast<Tie*>(static_cast<VORIPlxBckgndVisuGet*>(get))->_Impl();
  // Listeners hear of the change before and after it, in this order; no state is stored in
  // between.
  self->firePreHasBackgroundChanged(iOld, iNew);
  self->firePostHasBackgroundChanged(iOld, iNew);
  return true;
}

VORBaseUnknown_var VORHostBackgroundView::CreateView(VORBaseUnknown* iContainer, const char* iName, ViewKind iKind) {
  DefineViewStartups();
  // Any kind other than Valued and Unvalued gives the bare type.
  const char* type = iKind == Valued     ? "HostBackgroundView"
                     : iKind == Unvalued ? "HostUnvaluedBackgroundView"
                                         : "HostBareBackgroundView";
  VOROsmSUHandler handler(type, "", kCatalog);
  VORBaseUnknown_var view;
  // The status is not passed on, so a caller has to test the handle returned.
  handler.Instanciate(view, iContainer, VORUnicodeString(iName));
  return view;
}
