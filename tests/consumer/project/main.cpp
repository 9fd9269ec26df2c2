// A host program of a project of its own: loads the module by name from the folders of VOR_MODULE_PATH, checks
// that the module registered its whole table, then makes a filter with one record and a clipped view.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "VORFillDictionary.h"
#include "VORHostClippingView.h"
#include "VORHostDocument.h"
#include "VORHostFilterLayout.h"
#include "VORIMelPosition3D.h"
#include "VORIPlxClipping.h"
#include "VORIPlxVisuFilterAccess.h"
#include "VORLiveObjects.h"
#include "VOROMModule.h"
#include "VORPlxClippingToolbox.h"
#include "VORSysLog.h"
#include "VORVisFilter.h"

namespace {
int failures = 0;
// What the system log received.
std::vector<std::string> logged;

// Reports and counts a failure without stopping, so one run shows all failed checks; main turns
// the count into the exit code.
void Check(bool iCondition, const char* iWhat) {
  if (iCondition) return;
  std::fprintf(stderr, "consumer: %s\n", iWhat);
  ++failures;
}

// The module's library is the one of the first folder of the module path.
bool LoadedFromModulePath(const void* iObjectOfTheModule) {
  Dl_info info{};
  const char* path = std::getenv("VOR_MODULE_PATH");
  // dladdr finds the library that contains the given address, so the object passed must lie inside
  // the module itself.
  if (!path || !dladdr(iObjectOfTheModule, &info) || !info.dli_fname) return false;
  // Takes the text up to the first colon: "/a:/b" gives "/a", and a path without a colon is taken
  // whole.
  std::string first(path, std::strcspn(path, ":"));
  std::error_code error;
  // Both sides are made canonical so that symbolic links and relative folders compare equal. The
  // error code overload does not throw, and the code is tested after each call because the second
  // call reuses it.
  std::filesystem::path library = std::filesystem::canonical(info.dli_fname, error);
  return !error && library.parent_path() == std::filesystem::canonical(first, error) && !error;
}

const VOROMModule* CheckRegistration() {
  const VOROMModule* module = nullptr;
  std::set<std::string> interfaces;
  for (const VORDictionaryDeclaration& decl : VORFillDictionary::Declarations())
    if (std::strcmp(decl.interfaceMeta->Framework(), "Mel3DInfrastructure") == 0) {
      module = decl.module;
      interfaces.insert(decl.interfaceMeta->Name());
    }
  if (!module) return nullptr;
  const std::set<std::string> expected = {
      "VORIMel3DBoxClipping", "VORIMel3DBoxClippingPrivate", "VORIMel3DClippingBoxObjectDescription",
      "VORIMel3DClippingPrivate", "VORIMel3DClippingSpaceObjectDescription", "VORIMel3DClippingVolumeResult",
      "VORIMelBansen3DViewpoint", "VORIMelBansenDisplayEditor", "VORIMelBansenVisuPriv",
      "VORIMelBreakoutClippingManager", "VORIMelBreakoutDescription", "VORIMelBreakoutDescriptionAccess",
      "VORIMelBreakoutModificationSender", "VORIMelGridManager", "VORIMelViewBox", "VORIMelVolumeResultBuilder"};
  // Comparing whole sets makes a missing interface and an extra one fail alike.
  Check(interfaces == expected, "the module did not declare its sixteen interfaces");
  const VOROMModuleInfo& info = module->Info();
  Check(LoadedFromModulePath(info.begin), "the module was not loaded from the module path");
  // The table has a null entry at each end: begin points to the first and end to the last, so
  // *info.end is read as an entry. The real functions lie strictly between them.
  bool complete = info.begin && info.begin < info.end && !*info.begin && !*info.end;
  // A table without its null ends starts the loop at end and calls nothing. Otherwise each
  // function must return this module, and after the first failure no more are called.
  for (const VORRegistrationFunction* entry = complete ? info.begin + 1 : info.end; entry < info.end; ++entry)
    complete = complete && *entry && (*entry)() == module;
  Check(complete, "the registration table is not complete");
  Check(module->RegistrationCount() == 1 && module->StrayRegistrations() == 0, "the module registered wrongly");
  return module;
}

void CheckFilter() {
  VORHostFilterLayout layout("Layout");
  layout.Strategy();
  VORBaseUnknown_var shaft = layout.CreateObject("Shaft");
  VORIPlxVisuFilterAccess_var filter(layout.CreateFilter(VORPlxDisplayingMode));
  Check(filter && SUCCEEDED(filter->SetFilterInfo(shaft, VORIPlxVisuFilterAccess::FilterFlag0, true)),
        "cannot record an object in a filter");
  // Stays 0 when the filter is null, and the check then fails without a dereference.
  unsigned int count = 0;
  Check(filter && SUCCEEDED(filter->GetObjectCount(count)) && count == 1, "the filter does not hold one record");
}

void CheckClippedView() {
  VORHostDocument document("Clipping");
  VORBaseUnknown_var view;
  Check(SUCCEEDED(VORHostClippingView::CreateView(document.Container(), "Front view", view)),
        "cannot make a view (are the catalogs installed beside the libraries?)");
  VORIPlxClipping_var clipping(view);
  VORIMelPosition3D_var position(view);
  // Both handles are dereferenced below, so a view that lacks either interface ends the test here.
  if (!clipping || !position) {
    Check(false, "the view answers no clipping");
    return;
  }
  // The plane lies at height 50 and is spanned by X and Y, so the rectangle below is 80 by 60
  // around its origin.
  const VORMathPlane plane(VORMathPoint(0, 0, 50), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0));
  position->SetPositionPlane(plane);
  Check(SUCCEEDED(clipping->SetClipRectangle(-40, 40, -30, 30)) &&
            SUCCEEDED(clipping->SetClipProfileMode(VORIPlxClipping::Rectangle)),
        "cannot clip the view by a rectangle");
  VORVisFilter* scissor = VORPlxClippingToolbox::CreateClippingVisFilter(view, plane, true);
  Check(scissor != nullptr, "the clipped view gives no scissor filter");
  if (scissor) scissor->Release();

  // A refused profile's check names the module's source by its path inside the repository.
  std::size_t before = logged.size();
  // The side from (0,0) to (10,10) crosses the one from (10,0) to (0,10) at (5,5), so the profile
  // cuts itself.
  HRESULT rc = clipping->SetClipPolygon(VORListValVORMathPoint2D{{0, 0}, {10, 10}, {10, 0}, {0, 10}});
  Check(FAILED(rc) && logged.size() == before + 1 &&
            logged.back().find("[File: Mel3DInfrastructure/") != std::string::npos,
        "a refused profile's check does not name the module's source by its repository path");
  // Drops the one expected entry, since main requires an empty log; anything logged earlier is
  // kept and still reported.
  logged.resize(before);
}
}  // namespace

int main() {
  if (FAILED(VORLoadModule("Mel3DInfrastructure"))) {
    std::fprintf(stderr, "consumer: cannot load the module Mel3DInfrastructure\n");
    return 1;
  }
  if (!CheckRegistration()) {
    std::fprintf(stderr, "consumer: the module declared nothing\n");
    return 1;
  }
  // Marked after loading and registration, so only objects made by the two checks below count as
  // left alive. Their handles are locals and are gone when the functions return.
  VORLiveObjects::Mark();
  VORSysLogSink previous = VORSetSysLogSink([](VORSysLogEntry, const std::string& iText) { logged.push_back(iText); });
  CheckFilter();
  CheckClippedView();
  // The earlier sink is restored before the collected texts are printed, so nothing is added to
  // the list while it is being read.
  VORSetSysLogSink(previous);
  for (const std::string& text : logged) std::fprintf(stderr, "consumer: logged: %s", text.c_str());
  Check(logged.empty(), "the host's calls logged failed checks");
  for (const std::string& alive : VORLiveObjects::DescribeSinceMark())
    std::fprintf(stderr, "consumer: left alive: %s\n", alive.c_str());
  Check(VORLiveObjects::DescribeSinceMark().empty() && VORLiveObjects::ReleaseErrors() == 0,
        "component objects were left alive or released too often");
  if (!failures) std::printf("consumer: the installed module loads, registers and serves its host\n");
  return failures ? 1 : 0;
}
