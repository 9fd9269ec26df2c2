// The background section of the example: a layout view's background mode and 2D flag changed through its
// settings interface, with each notice that a listener hears printed in turn.
#include <cstdio>

#include "DemoSections.h"
#include "VORHostBackgroundView.h"
#include "VORHostDocument.h"
#include "VORIPlxBckgndVisuSet.h"

// Prints every background notice it hears.
class DemoBckgndListener : public VORIPlxBckgndVisuListener {
  VOR_DECLARE_CLASS(DemoBckgndListener)
 public:
  // Both values come as pointers and are read at once, so the notifier has to pass two valid
  // addresses. The unsigned char widens to int on the way into Say, which prints it as a number
  // and not as a character.
  HRESULT PreHasBackgroundChanged(VORIPlxBckgndVisuGet*, unsigned char* iOld, unsigned char* iNew) override {
    return Say("before background", *iOld, *iNew);
  }
  HRESULT PostHasBackgroundChanged(VORIPlxBckgndVisuGet*, unsigned char* iOld, unsigned char* iNew) override {
    return Say("after background", *iOld, *iNew);
  }
  HRESULT PreDisplayModeChanged(VORIPlxBckgndVisuGet*, int* iOld, int* iNew) override {
    return Say("before mode", *iOld, *iNew);
  }
  HRESULT PostDisplayModeChanged(VORIPlxBckgndVisuGet*, int* iOld, int* iNew) override {
    return Say("after mode", *iOld, *iNew);
  }
  // The 2D mode notices carry no values, so they use the one-argument Say and print no transition.
  HRESULT PreBckgnd2DModeChanged(VORIPlxBckgndVisuGet*) override { return Say("before 2D mode"); }
  HRESULT PostBckgnd2DModeChanged(VORIPlxBckgndVisuGet*) override { return Say("after 2D mode"); }
  HRESULT Bckgnd3DBackgroundModeIn(VORIPlxBckgndVisuGet*) override { return Say("3D background in"); }
  HRESULT Bckgnd3DBackgroundModeOut(VORIPlxBckgndVisuGet*) override { return Say("3D background out"); }
  HRESULT CustomRenderStyleChanged(VORIPlxBckgndVisuGet*, unsigned int iStyle) override {
    std::printf("    render style %u\n", iStyle);
    return S_OK;
  }

 private:
  // Returns S_OK so that a handler can print and answer the notifier in one statement.
  HRESULT Say(const char* iWhat) {
    std::printf("    %s\n", iWhat);
    return S_OK;
  }
  HRESULT Say(const char* iWhat, int iOld, int iNew) {
    std::printf("    %s %d -> %d\n", iWhat, iOld, iNew);
    return S_OK;
  }
};

// Completes VOR_DECLARE_CLASS in the class body and ties the class to the listener interface under
// which it is registered below.
VOR_IMPLEMENT_CLASS(DemoBckgndListener, Implementation, VORIPlxBckgndVisuListener)

void PrintBackgroundSection() {
  std::printf("== Background of a layout view ==\n");
  // Declared first and so destroyed last, after the view and all interface handles taken from it.
  VORHostDocument document("BackgroundDemo");
  VORBaseUnknown_var view = VORHostBackgroundView::CreateView(document.Container(), "Front view");
  VORIPlxBckgndVisuSet_var set(view);
  VORIPlxBckgndVisuGet_var get(view);
  // Both interfaces are asked of the same view; either one missing ends the section before
  // anything is called through a null handle.
  if (!set || !get) {
    std::printf("    the view has no background settings\n");
    return;
  }
  VORIPlxBckgndVisuListener_var listener;
  // Attach hands the reference that comes with new to the handle, so no Release is written for the
  // listener.
  listener.Attach(new DemoBckgndListener());
  // Registered before the first setter runs; a change made earlier would go unprinted.
  set->AddBckgndVisuListener(listener);

  VORIPlxBckgndVisuGet::VORPlxBckgndDisplayMode mode = VORIPlxBckgndVisuGet::BckgndDisplayMode3;
  set->SetBckgndDisplayMode(mode);
  set->SetBckgnd2DMode(1);
  set->SetBckgnd2DMode(1);  // already set: no notice
  set->SetBckgnd3DBackgroundMode(1);
  set->SetCustomRenderStyle(5);
  // Here the caller supplies the old value 0 and the new value 1 itself, while the setters above
  // are given just the new one.
  VORHostBackgroundView::AnnounceHasBackground(view, 0, 1);

  // The start values differ from what was set, mode 0 against mode 3 and flag 0 against 1, so a
  // getter that wrote nothing would show in the printed line.
  VORIPlxBckgndVisuGet::VORPlxBckgndDisplayMode read = VORIPlxBckgndVisuGet::BckgndDisplayMode0;
  unsigned char flag = 0;
  get->GetBckgndDisplayMode(read);
  get->GetBckgnd2DMode(flag);
  std::printf("    stored: mode %d, 2D mode %d\n", static_cast<int>(read), flag);
  // Unregistered while the view and the listener are both still alive.
  set->RemoveBckgndVisuListener(listener);
}
