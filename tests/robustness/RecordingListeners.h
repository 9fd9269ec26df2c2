// Listeners of every registry kind: they count the notices they hear (and the after-notices among them) and, at
// their first notice, run what the test gave them (typically: remove every listener of the registry).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "VOREventSubscriber.h"
#include "VORIDftFrameMiniBoxProvider.h"
#include "VORIFiltersObserver.h"
#include "VORIMel2DBoxAutoObserver.h"
#include "VORIMel3DClippingObserver.h"
#include "VORIMelBansenOwnerObserver.h"
#include "VORIPLMModelerEventListener.h"
#include "VORIPlxBckgndVisuListener.h"
#include "VORIPlxClippingObserver.h"
#include "VORIPlxViewVisuFilterListener.h"
#include "VORIPlxVisuFilterAccessListener.h"
#include "VORIPlxVisuFilterableListener.h"

// What every listener of these tests does with a notice.
struct VORTestRecorder {
  // Counts before- and after-notices alike, so heard minus after gives the before-notices. It
  // stays 0 for a listener that a dispatch did not reach.
  int heard = 0;
  // Notices sent once a change is made (every notice but the before-notices).
  int after = 0;
  // One-shot: Hit empties it before running it, so later notices only count. An action that sets
  // it again from inside arms the next notice.
  std::function<void()> firstNotice;
  // Where the notices of several listeners are written down in the order heard, as "<name>.<operation>".
  std::vector<std::string>* journal = nullptr;
  // Goes in front of the dot in a journal line: "L1" with OnRefresh gives "L1.OnRefresh". Only the
  // journal uses it.
  std::string name;
  // Counts and writes the journal before it runs the action, so whatever the action sets off is
  // recorded after the notice that caused it. The default operation name serves the listeners that
  // do not pass one on.
  void Hit(bool iAfter = true, const char* iOperation = "notice") {
    ++heard;
    if (iAfter) ++after;
    if (journal) journal->push_back(name + "." + iOperation);
    // The action leaves the member before it runs. A notice it causes on this same listener then
    // finds nothing to run and cannot recurse, and the callable lives on in this local even if the
    // action lets go of the listener. No member is touched after the call.
    std::function<void()> action = std::move(firstNotice);
    // A moved-from std::function holds an unspecified value, so the member has to be cleared by
    // hand for the one-shot rule to hold.
    firstNotice = nullptr;
    if (action) action();
  }
};

// The overrides ignore their arguments and go through Note, which adds the HRESULT the interface
// wants to a plain count. An add or a removal heard both before and after raises heard by two and
// after by one.
class VORTestRecordingViewFilterListener : public VORIPlxViewVisuFilterListener, public VORTestRecorder {
  VOR_DECLARE_CLASS(VORTestRecordingViewFilterListener)
 public:
  // With false only heard goes up: the change is still to come.
  HRESULT OnBeforeAdd(VORBaseUnknown*, VORBaseUnknown*) override { return Note(false); }
  HRESULT OnAfterAdd(VORBaseUnknown*, VORBaseUnknown*) override { return Note(); }
  HRESULT OnBeforeRemove(VORBaseUnknown*, VORBaseUnknown*) override { return Note(false); }
  HRESULT OnAfterRemove(VORBaseUnknown*, VORBaseUnknown*) override { return Note(); }
  HRESULT OnUpdate(VORBaseUnknown*, VORBaseUnknown*) override { return Note(); }
  HRESULT Note(bool iAfter = true) {
    Hit(iAfter);
    return S_OK;
  }
};

// Passes the operation's name on, since one call on a filter can send two different notices:
// SetFilterInfo on a new object gives OnAddObject, then OnSetFilterInfo, and the journal must tell
// them apart.
class VORTestRecordingFilterListener : public VORIPlxVisuFilterAccessListener, public VORTestRecorder {
  VOR_DECLARE_CLASS(VORTestRecordingFilterListener)
 public:
  HRESULT OnSetFilterInfo(VORBaseUnknown*, VORBaseUnknown*, int, unsigned char) override {
    return Note("OnSetFilterInfo");
  }
  HRESULT OnAddObject(VORBaseUnknown*, VORBaseUnknown*) override { return Note("OnAddObject"); }
  HRESULT OnRemoveObject(VORBaseUnknown*, VORBaseUnknown*) override { return Note("OnRemoveObject"); }
  HRESULT OnRefresh(VORBaseUnknown*) override { return Note("OnRefresh"); }
  // Takes no before flag: the four notices of this interface all count as sent after the change,
  // so heard and after stay equal.
  HRESULT Note(const char* iOperation) {
    Hit(true, iOperation);
    return S_OK;
  }
};

// The notice returns nothing, so Hit is called straight, with no Note in between. The two statuses
// are not compared: a notice counts even if they are the same.
class VORTestRecordingStatusListener : public VORIPlxVisuFilterableListener, public VORTestRecorder {
  VOR_DECLARE_CLASS(VORTestRecordingStatusListener)
 public:
  void OnFilterableStatusChange(VORBaseUnknown*, VORPlxFilterableStatus, VORPlxFilterableStatus) override { Hit(); }
};

// The three notices all use Note's default, so heard and after stay equal here.
class VORTestRecordingFiltersObserver : public VORIFiltersObserver, public VORTestRecorder {
  VOR_DECLARE_CLASS(VORTestRecordingFiltersObserver)
 public:
  HRESULT OnFilterAdded(VORBaseUnknown*, const VORBaseUnknown_var&) override { return Note(); }
  HRESULT OnFilterDeleted(VORBaseUnknown*, const VORBaseUnknown_var&, int) override { return Note(); }
  HRESULT OnFiltersReordered(VORBaseUnknown*, const VORListValVORBaseUnknown_var&) override { return Note(); }
  HRESULT Note(bool iAfter = true) {
    Hit(iAfter);
    return S_OK;
  }
};

// A change heard through both its Pre and its Post notice gives heard 2 and after 1. The pointers
// handed in are neither read nor written, so the values behind them stay as the sender set them.
class VORTestRecordingBckgndListener : public VORIPlxBckgndVisuListener, public VORTestRecorder {
  VOR_DECLARE_CLASS(VORTestRecordingBckgndListener)
 public:
  HRESULT PreHasBackgroundChanged(VORIPlxBckgndVisuGet*, unsigned char*, unsigned char*) override {
    return Note(false);
  }
  HRESULT PostHasBackgroundChanged(VORIPlxBckgndVisuGet*, unsigned char*, unsigned char*) override { return Note(); }
  HRESULT PreDisplayModeChanged(VORIPlxBckgndVisuGet*, int*, int*) override { return Note(false); }
  HRESULT PostDisplayModeChanged(VORIPlxBckgndVisuGet*, int*, int*) override { return Note(); }
  HRESULT PreBckgnd2DModeChanged(VORIPlxBckgndVisuGet*) override { return Note(false); }
  HRESULT PostBckgnd2DModeChanged(VORIPlxBckgndVisuGet*) override { return Note(); }
  HRESULT Bckgnd3DBackgroundModeIn(VORIPlxBckgndVisuGet*) override { return Note(); }
  HRESULT Bckgnd3DBackgroundModeOut(VORIPlxBckgndVisuGet*) override { return Note(); }
  HRESULT CustomRenderStyleChanged(VORIPlxBckgndVisuGet*, unsigned int) override { return Note(); }
  HRESULT Note(bool iAfter = true) {
    Hit(iAfter);
    return S_OK;
  }
};

// Profile, offset and activation notices all end in the same count. A test that wants an exact
// number has to change one property at a time.
class VORTestRecordingClipObserver : public VORIPlxClippingObserver, public VORTestRecorder {
  VOR_DECLARE_CLASS(VORTestRecordingClipObserver)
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
  HRESULT Note(bool iAfter = true) {
    Hit(iAfter);
    return S_OK;
  }
};

class VORTestRecording2DBoxObserver : public VORIMel2DBoxAutoObserver, public VORTestRecorder {
  VOR_DECLARE_CLASS(VORTestRecording2DBoxObserver)
 public:
  HRESULT On2DBoxAutoChanged(VORBaseUnknown*) override {
    Hit();
    return S_OK;
  }
};

// A provider is asked rather than told: being asked for its box counts as its notice.
class VORTestRecordingBoxProvider : public VORIDftFrameMiniBoxProvider, public VORTestRecorder {
  VOR_DECLARE_CLASS(VORTestRecordingBoxProvider)
 public:
  VOR2DBoundingBox* GetFrameMiniBox() override { return Asked("GetFrameMiniBox"); }
  VOR2DBoundingBox* ComputeFrameMiniBox(const VORMathTransformation&) override { return Asked("ComputeFrameMiniBox"); }
  VOR2DBoundingBox* GetSectionCutFrameMiniBox() override { return Asked("GetSectionCutFrameMiniBox"); }
  // Null stands for no box, and a caller may delete what it got, as deleting a null pointer does
  // nothing. The operation's name shows in the journal which of the three ways of asking was used.
  VOR2DBoundingBox* Asked(const char* iOperation) {
    Hit(true, iOperation);
    return nullptr;
  }
};

class VORTestRecordingOwnerObserver : public VORIMelBansenOwnerObserver, public VORTestRecorder {
  VOR_DECLARE_CLASS(VORTestRecordingOwnerObserver)
 public:
  HRESULT OnSetBansenShowMode(VORBaseUnknown*) override { return Note(); }
  HRESULT OnUpdateBansen(VORBaseUnknown*) override { return Note(); }
  HRESULT OnDisableBansen(VORBaseUnknown*) override { return Note(); }
  HRESULT OnEnableBansen(VORBaseUnknown*) override { return Note(); }
  HRESULT OnMoveBansen(VORBaseUnknown*, VORIMelBansenOwner::BansenTransfoKind) override { return Note(); }
  HRESULT Note(bool iAfter = true) {
    Hit(iAfter);
    return S_OK;
  }
};

// The event's content is not looked at, so an empty VORPLMModelerEvent counts like a filled one.
class VORTestRecordingPLMListener : public VORIPLMModelerEventListener, public VORTestRecorder {
  VOR_DECLARE_CLASS(VORTestRecordingPLMListener)
 public:
  HRESULT OnPLMModelerEvent(const VORPLMModelerEvent&) override {
    Hit();
    return S_OK;
  }
};

// A listener of a plain observable and a subscriber of event callbacks.
class VORTestRecordingSubscriber : public VOREventSubscriber, public VORTestRecorder {
 public:
  // Not an override: it is bound by member pointer through VOR_CALLBACK, so its parameter list has
  // to fit that callback type. A plain observable does not come this way; its invoke operation
  // calls Hit directly.
  void OnEvent(VORBaseUnknown*, const char*, void*, void*, int) { Hit(); }
  // The id AddCallback returned for this subscriber, kept because RemoveCallback asks for it.
  // There is room for one, so a second registration would overwrite the first id.
  int callbackId = 0;
};

// Mixes both kinds: the two Removing notices count as before-notices, the others as after-notices.
class VORTestRecording3DClippingObserver : public VORIMel3DClippingObserver, public VORTestRecorder {
  VOR_DECLARE_CLASS(VORTestRecording3DClippingObserver)
 public:
  HRESULT OnActivationChanged(const VORBaseUnknown_var&) override { return Note(); }
  HRESULT OnClipINorOUTChanged(const VORBaseUnknown_var&) override { return Note(); }
  HRESULT OnSAG3DChanged(const VORBaseUnknown_var&) override { return Note(); }
  HRESULT OnSpaceObjectLinkAdded(const VORBaseUnknown_var&, int) override { return Note(); }
  HRESULT OnSpaceObjectLinkRemoving(const VORBaseUnknown_var&, int) override { return Note(false); }
  HRESULT OnAllSpaceObjectLinksRemoving(const VORBaseUnknown_var&) override { return Note(false); }
  HRESULT OnVolumeResultErrorStatusChanged(const VORBaseUnknown_var&, int, int, int) override { return Note(); }
  HRESULT OnBoxChanged(const VORBaseUnknown_var&) override { return Note(); }
  HRESULT OnBreakoutsChanged(const VORBaseUnknown_var&) override { return Note(); }
  HRESULT Note(bool iAfter = true) {
    Hit(iAfter);
    return S_OK;
  }
};
