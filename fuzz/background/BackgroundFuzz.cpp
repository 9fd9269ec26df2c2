// Stores any integers (or nothing) in a view's "BckgndVisuMode" and "Background2DMode", on views whose attributes
// are valued, unvalued or missing, then runs a script of reads and settings with a listener that may remove
// itself during a notice. A mode read is 0 to 4 and a 2D mode 0 or 1; a display-mode setting that answers S_OK
// has told a listener that stayed. One document serves the whole run.
#include <cstdint>

#include "VORFuzzFeatureScope.h"
#include "VORFuzzInput.h"
#include "VORFuzzQuarantine.h"
#include "VORHostBackgroundView.h"
#include "VORHostDocument.h"
#include "VORIPlxBckgndVisuListener.h"
#include "VORIPlxBckgndVisuSet.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORSysLog.h"

typedef VORIPlxBckgndVisuGet::VORPlxBckgndDisplayMode Mode;

// Counts the notices; may take itself off the view's listeners from inside one.
class FuzzBckgndListener : public VORIPlxBckgndVisuListener {
  VOR_DECLARE_CLASS(FuzzBckgndListener)
 public:
  HRESULT PreHasBackgroundChanged(VORIPlxBckgndVisuGet*, unsigned char*, unsigned char*) override { return Note(); }
  HRESULT PostHasBackgroundChanged(VORIPlxBckgndVisuGet*, unsigned char*, unsigned char*) override { return Note(); }
  HRESULT PreDisplayModeChanged(VORIPlxBckgndVisuGet*, int*, int*) override {
    ++pre;
    return Note();
  }
  HRESULT PostDisplayModeChanged(VORIPlxBckgndVisuGet*, int*, int*) override {
    ++post;
    return Note();
  }
  HRESULT PreBckgnd2DModeChanged(VORIPlxBckgndVisuGet*) override { return Note(); }
  HRESULT PostBckgnd2DModeChanged(VORIPlxBckgndVisuGet*) override { return Note(); }
  HRESULT Bckgnd3DBackgroundModeIn(VORIPlxBckgndVisuGet*) override { return Note(); }
  HRESULT Bckgnd3DBackgroundModeOut(VORIPlxBckgndVisuGet*) override { return Note(); }
  HRESULT CustomRenderStyleChanged(VORIPlxBckgndVisuGet*, unsigned int) override { return Note(); }
  HRESULT Note() {
    if (leaveAfter > 0 && --leaveAfter == 0 && from) {
      from->RemoveBckgndVisuListener(this);
      from = nullptr;
    }
    return E_FAIL;
  }
  int pre = 0, post = 0;
  int leaveAfter = 0;
  VORIPlxBckgndVisuSet* from = nullptr;
};
VOR_IMPLEMENT_CLASS(FuzzBckgndListener, Implementation, VORIPlxBckgndVisuListener)

namespace {
VORHostDocument* document = nullptr;

void Read(VORIPlxBckgndVisuGet* iGet) {
  Mode mode = static_cast<Mode>(0);
  if (iGet->GetBckgndDisplayMode(mode) == S_OK) VORFuzzCheck(mode >= 0 && mode <= 4);
  unsigned char flag = 7;
  if (iGet->GetBckgnd2DMode(flag) == S_OK) VORFuzzCheck(flag == 0 || flag == 1);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  VORFuzzPrepareProcess();
  document = new VORHostDocument("Fuzz");
  // What the document makes on first use (the view types among it) is made here, once.
  LLVMFuzzerTestOneInput(nullptr, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  VORFuzzFeatureScope scope(document->Container());
  VORFuzzInput input(iData, iSize);
  const auto kind = static_cast<VORHostBackgroundView::ViewKind>(input.Byte() % 3);
  VORBaseUnknown_var view = VORHostBackgroundView::CreateView(document->Container(), "View", kind);
  VORIPlxBckgndVisuGet_var get(view);
  VORIPlxBckgndVisuSet_var set(view);
  if (!get || !set) return 0;
  for (const char* name : {"BckgndVisuMode", "Background2DMode"})
    if (input.Bool()) VORMelAttrAccessToolbox::SetInteger(view, name, input.Bool() ? input.Integer() : input.Byte() % 8 - 2);
  VORVar<FuzzBckgndListener> listener;
  listener.Attach(new FuzzBckgndListener);
  listener->from = set;
  listener->leaveAfter = input.Byte() % 4;
  set->AddBckgndVisuListener(listener);
  Read(get);
  for (int steps = input.Count(12); steps > 0; --steps) {
    switch (input.Byte() % 6) {
      case 0: {
        Mode mode = static_cast<Mode>(input.Byte() % 8 - 2);
        const int post = listener->post;
        // A setting that answers S_OK has sent its post-notice, unless the listener left on the way.
        if (set->SetBckgndDisplayMode(mode) == S_OK && listener->from) VORFuzzCheck(listener->post > post);
        break;
      }
      case 1: set->SetBckgnd2DMode(input.Byte() % 3); break;
      case 2: set->SetBckgnd3DBackgroundMode(input.Bool()); break;
      case 3: set->SetCustomRenderStyle(static_cast<unsigned>(input.Integer())); break;
      case 4: VORHostBackgroundView::AnnounceHasBackground(view, input.Byte(), input.Byte()); break;
      default: Read(get); break;
    }
  }
  Read(get);
  if (listener->from) set->RemoveBckgndVisuListener(listener);
  return 0;
}
