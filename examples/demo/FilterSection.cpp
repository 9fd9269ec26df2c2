// What a layout view shows: a displaying and a concealing filter over a few objects of a layout, with their
// flags, colour, transparency, matrix, a sorted object and an assembly link; then one held object is deleted.
#include <cstdio>
#include <string>
#include <vector>

#include "DemoSections.h"
#include "VORHostFilterLayout.h"
#include "VORHostProductStructure.h"
#include "VORIAlias.h"
#include "VORIPlxFilterLinkInfo.h"
#include "VORIPlxFilterableAccess.h"
#include "VORIPlxVisuFilterAccess2.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORMelProtectedServices.h"
#include "VORPlxFilterFactoryPrivateToolbox.h"
#include "VORPlxFilterIterator.h"
#include "VORSysLog.h"

namespace {
// The order of the tests matters: filter records and assembly links are recognised by their
// interfaces first, and whatever is left is looked up by its alias.
std::string NameOf(const VORBaseUnknown_var& iObject) {
  if (VORIPlxFilterableAccess_var(iObject)) return "(record without object)";
  if (VORIPlxFilterLinkInfo_var(iObject)) return "assembly link";
  return __VORMelAliasName(iObject->GetImpl());
}

// Takes ownership: the iterator is deleted at the end, so the caller must not touch it afterwards.
// A null iterator is accepted and reported.
void PrintIterator(const char* iTitle, VORPlxFilterIterator* iIterator) {
  std::printf("    %-22s", iTitle);
  if (!iIterator) {
    std::printf("(no iterator for this mode)\n");
    return;
  }
  VORBaseUnknown_var object;
  // Counts the objects and also decides the separator: the first is printed at count 0 without a
  // comma, the later ones with one. The walk ends at the first result other than S_OK.
  int count = 0;
  while (iIterator->Next(object) == S_OK) std::printf("%s%s", count++ ? ", " : "", NameOf(object).c_str());
  std::printf("%s\n", count ? "" : "(nothing)");
  delete iIterator;
}

void PrintFilter(const char* iTitle, const VORBaseUnknown_var& iFilter) {
  VORIPlxVisuFilterAccess2_var iterators(iFilter);
  std::printf("  %s\n", iTitle);
  VORPlxFilterIterator* iterator = nullptr;
  iterators->GetDisplayingIterator(iterator, 0, nullptr);
  PrintIterator("displaying:", iterator);
  // PrintIterator has deleted the previous iterator, so the pointer is cleared before each
  // request. If a call then sets nothing, null is printed as no iterator and a dead pointer is not
  // walked again.
  iterator = nullptr;
  iterators->GetConcealingIterator(iterator, 0, nullptr);
  PrintIterator("concealing:", iterator);
  iterator = nullptr;
  iterators->GetInvalidObjectIterator(iterator, nullptr);
  PrintIterator("invalid:", iterator);
}
}  // namespace

void PrintFilterSection() {
  std::printf("== What a layout view shows ==\n");
  // Expected refusals of the walk below (a record whose object is gone) go to no log here.
  VORSysLogSink old = VORSetSysLogSink([](VORSysLogEntry, const std::string&) {});
  // Declared outside the block so that it outlives the layout, which is given its root and holds a
  // link to one of its occurrences.
  VORHostProductStructure product;
  {
    VORHostFilterLayout layout("Layout");
    layout.SetProduct(product.Root(), product.Root());
    VORBaseUnknown_var shaft = layout.CreateObject("Shaft");
    VORBaseUnknown_var gear = layout.CreateObject("Gear");
    VORBaseUnknown_var cover = layout.CreateObject("Cover");
    VORBaseUnknown_var bolt = layout.CreateObject("Bolt");
    VORBaseUnknown_var housing = layout.CreateObject("Housing");
    VORBaseUnknown_var link = product.CreateASMLink(product.Occurrence(product.I1()));

    VORBaseUnknown_var shown = layout.CreateFilter(VORPlxDisplayingMode);
    VORIPlxVisuFilterAccess_var display(shown);
    display->SetFilterInfo(shaft, VORIPlxVisuFilterAccess::FilterFlag0, true);
    display->SetFilterColor(gear, 255, 128, 0, 1);
    display->SetFilterTransparency(cover, 40, 1);
    // The value 25 is entry 14, which is 3 * 4 + 2, so it sits in row 3, column 2, the element
    // read back below as the lift. The rest is the identity.
    double lifted[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 25, 1};
    display->SetFilterMatrix(bolt, VOR4x4Matrix(lifted));
    display->AddSortedFilterable(housing, -1);
    display->SetFilterInfo(link, VORIPlxVisuFilterAccess::FilterFlag0, true);

    // Cover and Bolt are now in both filters, so the printed walks show the same objects from the
    // displaying and the concealing side.
    VORBaseUnknown_var hidden = layout.CreateFilter(VORPlxConcealingMode);
    VORIPlxVisuFilterAccess_var conceal(hidden);
    conceal->SetFilterInfo(cover, VORIPlxVisuFilterAccess::FilterFlag0, false);
    conceal->SetFilterInfo(bolt, VORIPlxVisuFilterAccess::FilterFlag0, false);

    // Filled by the getters below, which read back what was set on Gear and Cover. Both write the
    // same mode variable, so it ends up holding the one for the transparency.
    int r = 0, g = 0, b = 0, t = 0;
    unsigned char mode = 0;
    display->GetFilterColor(gear, r, g, b, mode);
    display->GetFilterTransparency(cover, t, mode);
    VOR4x4Matrix matrix;
    display->GetFilterMatrix(bolt, matrix);
    unsigned int count = 0;
    // Only this count is read from the filter; the "1 sorted object" in the text is fixed and has
    // to follow any change to the sorted additions above.
    display->GetObjectCount(count);
    std::printf("  displaying filter holds %u objects and 1 sorted object: Gear colour (%d, %d, %d), Cover "
                "transparency %d, Bolt lifted by %g\n",
                count, r, g, b, t, matrix.GetElement(3, 2));

    // Bolt stops being filterable in the view, and a stray record has lost the link to its object.
    VORMelAttrAccessToolbox::SetInteger(bolt, "Filterable", 2);
    // Made after the count was printed, so the record for Washer is not part of that number but is
    // met by the walks that follow.
    VORBaseUnknown_var stray = VORPlxFilterFactoryPrivateToolbox::CreateObjectFilterPlx(shown, layout.CreateObject("Washer"));
    VORMelAttrAccessToolbox::UnsetExternalLink(stray, "FilteredObject");
    PrintFilter("before deleting Gear:", shown);
    PrintFilter("concealing filter:", hidden);
    // Gear was put in the displaying filter only, so that one alone is printed again. The local
    // handle still exists, but the object is not used through it after this.
    VORMelProtectedServices::DeleteSpec(gear);
    PrintFilter("after deleting Gear:", shown);
  }
  // Put back after the block has closed, so messages raised while the layout is torn down are
  // swallowed as well.
  VORSetSysLogSink(old);
}
