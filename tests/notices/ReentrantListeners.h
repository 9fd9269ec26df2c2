// Listeners of every registry kind that, at their first notice, run what the test gave them (typically: remove
// every listener of the registry, themselves last) and count the notices they hear.
#pragma once
#include <functional>

#include "VOREventSubscriber.h"
#include "VORIDftFrameMiniBoxProvider.h"
#include "VORIFiltersObserver.h"
#include "VORIMel2DBoxAutoObserver.h"
#include "VORIMelBansenOwnerObserver.h"
#include "VORIPLMModelerEventListener.h"
#include "VORIPlxBckgndVisuListener.h"
#include "VORIPlxClippingObserver.h"
#include "VORIPlxViewVisuFilterListener.h"
#include "VORIPlxVisuFilterAccessListener.h"
#include "VORIPlxVisuFilterableListener.h"

// What every listener of these tests does with a notice.
struct VORTestReentry {
  // Goes up at each notice, also when no action was given or the action has already run.
  int heard = 0;
  // Runs at most once for each time it is set; left empty, the listener only counts.
  std::function<void()> firstNotice;
  // Counts first, then takes the action out of the member before running it. A notice that arrives
  // while the action runs finds the member empty and only counts: with one nested notice, heard
  // ends at 2 and the action has run once.
  void Hit() {
    ++heard;
    // Moved into a local because the action may remove this very listener. The function being
    // executed must then not be destroyed along with the object that held it.
    std::function<void()> action = std::move(firstNotice);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly;
    // otherwise a nested notice might find something to call.
    firstNotice = nullptr;
    // Kept last: the object may be gone when the action returns, so no member is used after this
    // call.
    if (action) action();
  }
};

// The second base is public, so a test can set firstNotice and read heard directly on the listener
// it registers.
class VORTestReentrantViewFilterListener : public VORIPlxViewVisuFilterListener, public VORTestReentry {
  VOR_DECLARE_CLASS(VORTestReentrantViewFilterListener)
 public:
  // The notices before and after a change count separately: an add announced on both sides brings
  // heard to 2, and the action runs at the first of them.
  HRESULT OnBeforeAdd(VORBaseUnknown*, VORBaseUnknown*) override { return Note(); }
  HRESULT OnAfterAdd(VORBaseUnknown*, VORBaseUnknown*) override { return Note(); }
  HRESULT OnBeforeRemove(VORBaseUnknown*, VORBaseUnknown*) override { return Note(); }
  HRESULT OnAfterRemove(VORBaseUnknown*, VORBaseUnknown*) override { return Note(); }
  HRESULT OnUpdate(VORBaseUnknown*, VORBaseUnknown*) override { return Note(); }
  // Returns a constant and reads no member after Hit, since the action may have led to the release
  // of this listener.
  HRESULT Note() {
    Hit();
    return S_OK;
  }
};

// The arguments are ignored, so any of the four notices can be the one that sets off the action.
class VORTestReentrantFilterListener : public VORIPlxVisuFilterAccessListener, public VORTestReentry {
  VOR_DECLARE_CLASS(VORTestReentrantFilterListener)
 public:
  HRESULT OnSetFilterInfo(VORBaseUnknown*, VORBaseUnknown*, int, unsigned char) override { return Note(); }
  HRESULT OnAddObject(VORBaseUnknown*, VORBaseUnknown*) override { return Note(); }
  HRESULT OnRemoveObject(VORBaseUnknown*, VORBaseUnknown*) override { return Note(); }
  HRESULT OnRefresh(VORBaseUnknown*) override { return Note(); }
  HRESULT Note() {
    Hit();
    return S_OK;
  }
};

class VORTestReentrantStatusListener : public VORIPlxVisuFilterableListener, public VORTestReentry {
  VOR_DECLARE_CLASS(VORTestReentrantStatusListener)
 public:
  // This notice has no result to give back, so it calls Hit directly.
  void OnFilterableStatusChange(VORBaseUnknown*, VORPlxFilterableStatus, VORPlxFilterableStatus) override { Hit(); }
};

class VORTestReentrantFiltersObserver : public VORIFiltersObserver, public VORTestReentry {
  VOR_DECLARE_CLASS(VORTestReentrantFiltersObserver)
 public:
  HRESULT OnFilterAdded(VORBaseUnknown*, const VORBaseUnknown_var&) override { return Note(); }
  // The position of the deleted filter is not looked at; a test that needs it has to take it from
  // elsewhere.
  HRESULT OnFilterDeleted(VORBaseUnknown*, const VORBaseUnknown_var&, int) override { return Note(); }
  HRESULT OnFiltersReordered(VORBaseUnknown*, const VORListValVORBaseUnknown_var&) override { return Note(); }
  HRESULT Note() {
    Hit();
    return S_OK;
  }
};

// All nine notices share one counter, so a change announced by a Pre and a Post notice counts
// twice.
class VORTestReentrantBckgndListener : public VORIPlxBckgndVisuListener, public VORTestReentry {
  VOR_DECLARE_CLASS(VORTestReentrantBckgndListener)
 public:
  // The pointed-to values are neither read nor changed, so this listener has no influence on the
  // change being announced.
  HRESULT PreHasBackgroundChanged(VORIPlxBckgndVisuGet*, unsigned char*, unsigned char*) override { return Note(); }
  HRESULT PostHasBackgroundChanged(VORIPlxBckgndVisuGet*, unsigned char*, unsigned char*) override { return Note(); }
  HRESULT PreDisplayModeChanged(VORIPlxBckgndVisuGet*, int*, int*) override { return Note(); }
  HRESULT PostDisplayModeChanged(VORIPlxBckgndVisuGet*, int*, int*) override { return Note(); }
  HRESULT PreBckgnd2DModeChanged(VORIPlxBckgndVisuGet*) override { return Note(); }
  HRESULT PostBckgnd2DModeChanged(VORIPlxBckgndVisuGet*) override { return Note(); }
  HRESULT Bckgnd3DBackgroundModeIn(VORIPlxBckgndVisuGet*) override { return Note(); }
  HRESULT Bckgnd3DBackgroundModeOut(VORIPlxBckgndVisuGet*) override { return Note(); }
  HRESULT CustomRenderStyleChanged(VORIPlxBckgndVisuGet*, unsigned int) override { return Note(); }
  HRESULT Note() {
    Hit();
    return S_OK;
  }
};

// The action runs at whichever notice comes first and the counter does not tell them apart, so a
// test has to know which change it made.
class VORTestReentrantClipObserver : public VORIPlxClippingObserver, public VORTestReentry {
  VOR_DECLARE_CLASS(VORTestReentrantClipObserver)
 public:
  HRESULT OnClipProfileModeChanged(VORBaseUnknown*) override { return Note(); }
  HRESULT OnClipCircleChanged(VORBaseUnknown*) override { return Note(); }
  HRESULT OnClipPolygonChanged(VORBaseUnknown*) override { return Note(); }
  HRESULT OnClipRectangleChanged(VORBaseUnknown*) override { return Note(); }
  HRESULT OnClipProfileVPChanged(VORBaseUnknown*) override { return Note(); }
  HRESULT OnBackClippingOffsetChanged(VORBaseUnknown*) override { return Note(); }
  HRESULT OnBackClippingActivationChanged(VORBaseUnknown*) override { return Note(); }
  HRESULT OnFrontClippingOffsetChanged(VORBaseUnknown*) override { return Note(); }
  HRESULT OnFrontClippingActivationChanged(VORBaseUnknown*) override { return Note(); }
  HRESULT Note() {
    Hit();
    return S_OK;
  }
};

class VORTestReentrant2DBoxObserver : public VORIMel2DBoxAutoObserver, public VORTestReentry {
  VOR_DECLARE_CLASS(VORTestReentrant2DBoxObserver)
 public:
  HRESULT On2DBoxAutoChanged(VORBaseUnknown*) override {
    Hit();
    return S_OK;
  }
};

// A provider is asked rather than told: being asked for its box counts as its notice.
class VORTestReentrantBoxProvider : public VORIDftFrameMiniBoxProvider, public VORTestReentry {
  VOR_DECLARE_CLASS(VORTestReentrantBoxProvider)
 public:
  // Answers with no box, whatever the action did, so the asking code must cope with null as well
  // as with a provider removed during its own question.
  VOR2DBoundingBox* GetFrameMiniBox() override {
    Hit();
    return nullptr;
  }
  // Passes the question on to GetFrameMiniBox instead of calling Hit as well, so that each
  // question counts exactly once. The transformation does not matter, as there is no box to
  // transform.
  VOR2DBoundingBox* ComputeFrameMiniBox(const VORMathTransformation&) override { return GetFrameMiniBox(); }
  VOR2DBoundingBox* GetSectionCutFrameMiniBox() override { return GetFrameMiniBox(); }
};

class VORTestReentrantOwnerObserver : public VORIMelBansenOwnerObserver, public VORTestReentry {
  VOR_DECLARE_CLASS(VORTestReentrantOwnerObserver)
 public:
  HRESULT OnSetBansenShowMode(VORBaseUnknown*) override { return Note(); }
  HRESULT OnUpdateBansen(VORBaseUnknown*) override { return Note(); }
  HRESULT OnDisableBansen(VORBaseUnknown*) override { return Note(); }
  HRESULT OnEnableBansen(VORBaseUnknown*) override { return Note(); }
  // The kind of move is ignored; a move counts like any other notice.
  HRESULT OnMoveBansen(VORBaseUnknown*, VORIMelBansenOwner::BansenTransfoKind) override { return Note(); }
  HRESULT Note() {
    Hit();
    return S_OK;
  }
};

class VORTestReentrantPLMListener : public VORIPLMModelerEventListener, public VORTestReentry {
  VOR_DECLARE_CLASS(VORTestReentrantPLMListener)
 public:
  // The event itself is not examined, so events of every kind count alike.
  HRESULT OnPLMModelerEvent(const VORPLMModelerEvent&) override {
    Hit();
    return S_OK;
  }
};

// A listener of a plain observable and a subscriber of event callbacks.
class VORTestReentrantSubscriber : public VOREventSubscriber, public VORTestReentry {
 public:
  // Ignores the sender, the event name and the data, so one object can serve for any event and
  // counts them all together.
  void OnEvent(VORBaseUnknown*, const char*, void*, void*, int) { Hit(); }
  // Starts at 0 and is not touched by OnEvent; it is left to the code that subscribes this object.
  int callbackId = 0;
};
