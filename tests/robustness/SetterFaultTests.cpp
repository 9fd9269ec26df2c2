// Every setter of the module that writes stored attributes, with each of its writes failed in turn: the stored
// state afterwards is the state before, no after-notice is sent and nothing new is left in the containers, unless
// the row says the behaviour is meant otherwise.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "RecordingListeners.h"
#include "VORHostBackgroundView.h"
#include "VORHost3DClippingView.h"
#include "VORHostClippingView.h"
#include "VORHostDocument.h"
#include "VORHostFilterLayout.h"
#include "VORHostGridView.h"
#include "VORHostSketchDocument.h"
#include "VORHostViewVisuFilterAdapter.h"
#include "VORHostVisuFilterFactoryAdapter.h"
#include "VORHostWorkingSupport.h"
#include "VORIAlias.h"
#include "VORIMel3DClippingBoxObjectDescription.h"
#include "VORIMel3DClippingObservable.h"
#include "VORIMelBreakoutClippingManager.h"
#include "VORIMelBreakoutDescription.h"
#include "VORIMelBansenOwner.h"
#include "VORIMelBansenOwnerObservable.h"
#include "VORIMelBansenOwnerPriv.h"
#include "VORIPlxBckgndVisuSet.h"
#include "VORIPlxClipping.h"
#include "VORIPlxViewVisuFilter.h"
#include "VORIPlxVisuFilterAccess.h"
#include "VORIPlxVisuFilterAccessPriv.h"
#include "VORIPlxVisuFilterFactory.h"
#include "VORIUnknownList.h"
#include "VORLogCapture.h"
#include "VORMelAttrAccessToolbox.h"
#include "VOROsmSUHandler.h"
#include "VORPlxClippingToolbox.h"
#include "VORSpecFaults.h"
#include "VORSpecSnapshot.h"

namespace {

// How a row's outcome departs, on purpose, from "nothing changed, nothing told".
enum Meant : unsigned {
  // The values are single bits, so a row may join them: WritesDoneStay | NoticeWhatever is 3, and
  // the test then skips both the comparison of the stored state and the count of notices. Zero is
  // the strict case, in which the answer, the state and the notices are all checked.
  Restored = 0,
  WritesDoneStay = 1,    // the writes before the failed one stay written
  NoticeWhatever = 2,    // the setter tells its observers whatever its write answered
  AnswersNothing = 4,    // the setter has no result to fail with
};

// The documents a row works in, its subjects and listeners; a new one for every run of a setter.
class Bench {
 public:
  // The body of a destructor runs before the members go, so the listeners are removed while the
  // containers and the subjects they listen to still stand.
  ~Bench() {
    for (auto& detach : _detach) detach();
  }
  // The three containers are read together as one text, so a change or a leftover object in any of
  // them shows, and a row need not say which container its setter writes to.
  std::string Snapshot() {
    return VORSpecSnapshot::Of(layout.Container()) + VORSpecSnapshot::Of(document.Container()) +
           VORSpecSnapshot::Of(sketches.Container());
  }
  // The sum covers every listener of the bench, so a row with several of them fails when a single
  // one is told.
  int AfterNotices() const {
    int count = 0;
    for (VORTestRecorder* r : _recorders) count += r->after;
    return count;
  }
  // Clears what the recorders counted while a row was being arranged. Only the after-notices are
  // reset, as they are all that AfterNotices sums.
  void ForgetNotices() {
    for (VORTestRecorder* r : _recorders) r->after = 0;
  }
  // A listener of the kind, registered with add and removed with remove when the bench ends.
  template <class T>
  void Listen(const std::function<void(const VORBaseUnknown_var&)>& iAdd,
              const std::function<void(const VORBaseUnknown_var&)>& iRemove) {
    // T has to derive both from VORTestRecorder, to be counted, and from VORBaseUnknown, to be
    // registered. The handle takes over the new recorder, and the raw pointer is kept beside it
    // only for reading the count.
    VORBaseUnknown_var listener;
    T* recorder = new T();
    listener.Attach(static_cast<VORBaseUnknown*>(recorder));
    _recorders.push_back(recorder);
    iAdd(listener);
    // The copies are taken by value: iRemove, with the subject handle inside it, and the listener.
    // That keeps the recorder behind the raw pointer in _recorders until the bench ends, long
    // after the references given to Listen are gone.
    _detach.push_back([=] { iRemove(listener); });
  }

  // Members are destroyed in reverse order of declaration: first the detach functions with the
  // handles they hold, then the three hosts, and the log last. A member that holds handles into a
  // container therefore belongs below the hosts.
  VORLogCapture log;
  VORHostFilterLayout layout;
  VORHostDocument document{"Faults"};
  VORHostSketchDocument sketches{"Faults"};

 private:
  // These pointers own nothing. They stay usable because the matching entry of _detach holds a
  // handle on the same recorder.
  std::vector<VORTestRecorder*> _recorders;
  std::vector<std::function<void()>> _detach;
};

// A setter call that is ready but not yet made. It holds its subject and arguments by value, since
// the function that built it has returned by the time it runs. It must be run, and dropped, before
// the bench it was arranged on ends.
typedef std::function<HRESULT()> Call;

// A row splits a setter in two steps: arrange does all the preparing, and the Call it answers does
// nothing but the setter. Only the writes of the second step are counted and failed, so
// preparation put inside the Call would be tested as part of the setter.
struct SetterRow {
  const char* name;
  // Builds what stands before the setter, listens to its subject and answers the call of the setter.
  Call (*arrange)(Bench&);
  // A row that gives only a name and a function gets the strict check by this default.
  unsigned meant = Restored;
};

// ---- Filters -------------------------------------------------------------------------------------------------------

VORIPlxVisuFilterAccess_var ListenedFilter(Bench& ioBench) {
  ioBench.layout.Strategy();
  VORIPlxVisuFilterAccess_var filter(ioBench.layout.CreateFilter(VORPlxDisplayingMode));
  // Both functions copy the filter handle. The one that removes the listener stays in the bench,
  // so the filter can still be reached when the listener is detached.
  ioBench.Listen<VORTestRecordingFilterListener>([=](const VORBaseUnknown_var& l) { filter->AddListener(l); },
                                                 [=](const VORBaseUnknown_var& l) { filter->RemoveListener(l); });
  return filter;
}

// The filter holds nothing about this object yet, so the setter has to add what it stores for it.
// After a failed write that addition has to be gone again, which the snapshot of the containers
// shows.
Call FilterInfoOfANewObject(Bench& ioBench) {
  VORIPlxVisuFilterAccess_var filter = ListenedFilter(ioBench);
  VORBaseUnknown_var object = ioBench.layout.CreateObject("Solid");
  return [=] { return filter->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, true); };
}

Call FilterInfoOfAHeldObject(Bench& ioBench) {
  VORIPlxVisuFilterAccess_var filter = ListenedFilter(ioBench);
  VORBaseUnknown_var object = ioBench.layout.CreateObject("Solid");
  // This first flag gives the object its record, so the call under test changes a record that is
  // already there instead of adding one.
  filter->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, true);
  return [=] { return filter->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag1, true); };
}

// The record of an object in a filter, cut back to the one flag that older records may hold: type 0 off.
VORBaseUnknown_var OldRecordOf(const VORIPlxVisuFilterAccess_var& iFilter, const VORBaseUnknown_var& iObject) {
  // The flag is set only to have the filter make a record, whose flag list is then replaced by
  // hand.
  iFilter->SetFilterInfo(iObject, VORIPlxVisuFilterAccess::FilterFlag0, false);
  VORBaseUnknown_var record;
  // Position 1 is the record of iObject only as long as the filter holds no other object, so this
  // has to be called on a filter that is still empty.
  VORMelAttrAccessToolbox::GetSpecObject(iFilter, "ObjectFilterList", record, 1);
  VORMelAttrAccessToolbox::RemoveAll(record, "FilterValueList");
  // The last two arguments are the value and the position: the list is left as the single entry 0
  // at position 1, and the entries for the other types are missing.
  VORMelAttrAccessToolbox::SetInteger(record, "FilterValueList", 0, 1);
  return record;
}

Call FilterInfoOfAnOldRecord(Bench& ioBench) {
  VORIPlxVisuFilterAccess_var filter = ListenedFilter(ioBench);
  VORBaseUnknown_var object = ioBench.layout.CreateObject("Solid");
  OldRecordOf(filter, object);
  ioBench.ForgetNotices();
  // The flag of type 2 belongs at position 3, but the list has only one entry. The setter
  // therefore pads the gap as well: the list 0 becomes 0 1 0, as the row OldRecordFlag further
  // down reads it back. A failure between those writes must not leave a half-padded list.
  return [=] { return filter->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag2, false); };
}

Call FilterColorOfANewObject(Bench& ioBench) {
  VORIPlxVisuFilterAccess_var filter = ListenedFilter(ioBench);
  VORBaseUnknown_var object = ioBench.layout.CreateObject("Solid");
  return [=] { return filter->SetFilterColor(object, 10, 20, 30, 1); };
}

Call FilterTransparencyOfANewObject(Bench& ioBench) {
  VORIPlxVisuFilterAccess_var filter = ListenedFilter(ioBench);
  VORBaseUnknown_var object = ioBench.layout.CreateObject("Solid");
  return [=] { return filter->SetFilterTransparency(object, 128, 1); };
}

Call FilterMatrixOfANewObject(Bench& ioBench) {
  VORIPlxVisuFilterAccess_var filter = ListenedFilter(ioBench);
  VORBaseUnknown_var object = ioBench.layout.CreateObject("Solid");
  const double elements[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
  // The lambda copies the whole array and not a pointer to it, so the matrix can still be built
  // after this function has returned.
  return [=] { return filter->SetFilterMatrix(object, VOR4x4Matrix(elements)); };
}

Call FilterColorOfAHeldObject(Bench& ioBench) {
  VORIPlxVisuFilterAccess_var filter = ListenedFilter(ioBench);
  VORBaseUnknown_var object = ioBench.layout.CreateObject("Solid");
  // Colour and transparency are both stored beforehand, so a failed colour write has two things to
  // leave alone: the old colour 1 2 3 and the transparency 50 beside it.
  filter->SetFilterColor(object, 1, 2, 3, 1);
  filter->SetFilterTransparency(object, 50, 1);
  ioBench.ForgetNotices();
  return [=] { return filter->SetFilterColor(object, 10, 20, 30, 1); };
}

Call FilterMatrixOfAHeldObject(Bench& ioBench) {
  VORIPlxVisuFilterAccess_var filter = ListenedFilter(ioBench);
  VORBaseUnknown_var object = ioBench.layout.CreateObject("Solid");
  const double shifted[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1};
  filter->SetFilterMatrix(object, VOR4x4Matrix(shifted));
  // This matrix differs from the stored one both in its first two groups of four and in the last
  // one, where 1 1 1 becomes 5 6 7. A matrix that was only partly put back would not match the
  // snapshot.
  const double elements[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
  return [=] { return filter->SetFilterMatrix(object, VOR4x4Matrix(elements)); };
}

Call SortedObjectAdded(Bench& ioBench) {
  VORIPlxVisuFilterAccess_var filter = ListenedFilter(ioBench);
  VORBaseUnknown_var object = ioBench.layout.CreateObject("Solid");
  return [=] { return filter->AddSortedFilterable(object, 0); };
}

Call SortedObjectsReordered(Bench& ioBench) {
  VORIPlxVisuFilterAccess_var filter = ListenedFilter(ioBench);
  // Three objects are needed so that the positions 1 and 3 given to the setter both exist; they
  // are the two ends of the list.
  for (const char* name : {"First", "Second", "Third"}) filter->AddSortedFilterable(ioBench.layout.CreateObject(name), 0);
  return [=] { return filter->ReorderSortedFilterable(1, 3); };
}

Call ObjectListReplaced(Bench& ioBench) {
  VORIPlxVisuFilterAccess_var filter = ListenedFilter(ioBench);
  // The filter holds Old and the new list holds only New, so the replacement has both an object to
  // remove and one to add.
  filter->SetFilterInfo(ioBench.layout.CreateObject("Old"), VORIPlxVisuFilterAccess::FilterFlag0, true);
  VORBaseUnknown_var list;
  list.Attach(new VORIUnknownListImpl);
  VORIUnknownList_var(list)->Add(0, ioBench.layout.CreateObject("New"));
  VORIPlxVisuFilterAccessPriv_var priv(filter);
  return [=] { return priv->SetObjectList(VORIUnknownList_var(list), nullptr); };
}

Call ObjectListMasked(Bench& ioBench) {
  VORIPlxVisuFilterAccess_var filter = ListenedFilter(ioBench);
  VORBaseUnknown_var list;
  list.Attach(new VORIUnknownListImpl);
  VORIUnknownList_var(list)->Add(0, ioBench.layout.CreateObject("Hidden"));
  VORIPlxVisuFilterAccessPriv_var priv(filter);
  return [=] {
    // The setter gives no result, so the lambda answers S_OK for it even when a write failed. The
    // row has to carry AnswersNothing, or the check for a failed answer could not pass.
    priv->SetObjectListFilterInfoMasked(VORIUnknownList_var(list), nullptr, std::vector<unsigned char>{0});
    return S_OK;
  };
}

Call FilterRenamed(Bench& ioBench) {
  // No listener is registered on this bench, so the count of notices stays zero and the row rests
  // on the stored state alone. The same goes for the rows of the box description, of GridStored
  // and of the sketch.
  VORIAlias_var alias(ioBench.layout.CreateFilter(VORPlxDisplayingMode));
  return [=] {
    alias->SetAlias("Front parts");
    return S_OK;
  };
}

VORIPlxViewVisuFilter_var ListenedView(Bench& ioBench, const VORBaseUnknown_var& iFilter) {
  VORIPlxViewVisuFilter_var link(VORHostViewVisuFilterAdapter::CreateView(ioBench.layout.Container(), "View"));
  // The view gets its first filter before the listener is added, so the recorder starts with the
  // change under test.
  link->SetFilter(iFilter);
  ioBench.Listen<VORTestRecordingViewFilterListener>([=](const VORBaseUnknown_var& l) { link->AddListener(l); },
                                                     [=](const VORBaseUnknown_var& l) { link->RemoveListener(l); });
  return link;
}

Call ViewFilterReplaced(Bench& ioBench) {
  VORIPlxViewVisuFilter_var link = ListenedView(ioBench, ioBench.layout.CreateFilter(VORPlxDisplayingMode));
  // The second filter is made while arranging. Its own writes are thus neither counted nor failed,
  // and it is already part of the snapshot taken before the setter.
  VORBaseUnknown_var other = ioBench.layout.CreateFilter(VORPlxDisplayingMode);
  return [=] { return link->SetFilter(other); };
}

Call ViewFilterDropped(Bench& ioBench) {
  VORIPlxViewVisuFilter_var link = ListenedView(ioBench, ioBench.layout.CreateFilter(VORPlxDisplayingMode));
  return [=] { return link->SetFilter(nullptr); };
}

VORIPlxVisuFilterFactory_var ListenedOwner(Bench& ioBench) {
  VORIPlxVisuFilterFactory_var factory(VORHostVisuFilterFactoryAdapter::CreateOwner(ioBench.layout.Container(), "Owner"));
  ioBench.Listen<VORTestRecordingFiltersObserver>(
      [=](const VORBaseUnknown_var& l) { factory->AddFiltersListener(l); },
      [=](const VORBaseUnknown_var& l) { factory->RemoveFiltersListener(l); });
  return factory;
}

Call FilterCreated(Bench& ioBench) {
  VORIPlxVisuFilterFactory_var factory = ListenedOwner(ioBench);
  return [=] {
    // Starting from null leaves the handle below empty if the factory fails without setting the
    // pointer.
    void* created = nullptr;
    HRESULT rc = factory->CreateFilter(VORIPlxVisuFilterAccess::ClassId(), &created, VORPlxDisplayingMode);
    VORBaseUnknown_var filter;
    // The handle takes over the created filter and lets go of it when the lambda returns. The
    // snapshot that follows is thus taken with no reference held here.
    filter.Attach(static_cast<VORBaseUnknown*>(created));
    return rc;
  };
}

Call FiltersReordered(Bench& ioBench) {
  VORIPlxVisuFilterFactory_var factory = ListenedOwner(ioBench);
  VORListValVORBaseUnknown_var reversed;
  for (int i = 0; i < 3; ++i) {
    void* created = nullptr;
    factory->CreateFilter(VORIPlxVisuFilterAccess::ClassId(), &created, VORPlxDisplayingMode);
    VORBaseUnknown_var filter;
    filter.Attach(static_cast<VORBaseUnknown*>(created));
    // Positions count from 1, so each filter goes in front of the earlier ones: filters made as A,
    // B, C end up in the list as C, B, A. The first and the last position change and the middle
    // one keeps its filter.
    reversed.InsertAt(1, filter);
  }
  // The returned function holds only this raw pointer. The factory handle lives on in the detach
  // function that ListenedOwner left in the bench, so the call is good only while the bench
  // stands.
  VORHostVisuFilterFactoryAdapter* adapter = VORHostVisuFilterFactoryAdapter::From(factory);
  return [=] { return adapter->ReorderFilters(reversed); };
}

// ---- Background ------------------------------------------------------------------------------------------------------

VORIPlxBckgndVisuSet_var ListenedBackground(Bench& ioBench) {
  VORIPlxBckgndVisuSet_var set(VORHostBackgroundView::CreateView(ioBench.document.Container(), "Background"));
  ioBench.Listen<VORTestRecordingBckgndListener>(
      [=](const VORBaseUnknown_var& l) { set->AddBckgndVisuListener(VORIPlxBckgndVisuListener_var(l)); },
      [=](const VORBaseUnknown_var& l) { set->RemoveBckgndVisuListener(VORIPlxBckgndVisuListener_var(l)); });
  return set;
}

Call BackgroundDisplayMode(Bench& ioBench) {
  VORIPlxBckgndVisuSet_var set = ListenedBackground(ioBench);
  return [=] {
    VORIPlxBckgndVisuGet::VORPlxBckgndDisplayMode mode = VORIPlxBckgndVisuGet::BckgndDisplayMode3;
    return set->SetBckgndDisplayMode(mode);
  };
}

Call Background2DMode(Bench& ioBench) {
  VORIPlxBckgndVisuSet_var set = ListenedBackground(ioBench);
  VORIPlxBckgndVisuGet_var get(set);
  unsigned char mode = 0;
  get->GetBckgnd2DMode(mode);
  // The mode is turned round from what the view answers now: 0 becomes 1 and anything else becomes
  // 0. The write therefore changes the value; writing the same value again would leave a snapshot
  // that looks restored whether it was or not.
  return [=] { return set->SetBckgnd2DMode(mode ? 0 : 1); };
}

// ---- View clipping ---------------------------------------------------------------------------------------------------

VORIPlxClipping_var ListenedClipping(Bench& ioBench) {
  VORBaseUnknown_var view;
  // The view is created in the document's container, which the snapshot covers. Its clipping
  // values are left to each row, which sets them after the listener is in place; the test forgets
  // those notices before it fails a write.
  VOROsmSUHandler("ViewPlx", "", "LayoutViews.feat").Instanciate(view, ioBench.document.Container(), "Clipped");
  VORIPlxClipping_var clipping(view);
  ioBench.Listen<VORTestRecordingClipObserver>(
      [=](const VORBaseUnknown_var& l) { clipping->AddClipObserver(VORIPlxClippingObserver_var(l)); },
      [=](const VORBaseUnknown_var& l) { clipping->RemoveClipObserver(VORIPlxClippingObserver_var(l)); });
  return clipping;
}

// Three points, against the four that the polygon rows store first. The setter under test thus has
// to shorten a list as well as overwrite it, and a failure halfway has to bring the fourth point
// back.
VORListValVORMathPoint2D Triangle() {
  VORListValVORMathPoint2D points;
  points.Append(VORMathPoint2D(0, 0));
  points.Append(VORMathPoint2D(10, 0));
  points.Append(VORMathPoint2D(0, 10));
  return points;
}

Call ClipProfileMode(Bench& ioBench) {
  VORIPlxClipping_var clipping = ListenedClipping(ioBench);
  // The circle is stored first, so the mode Circle is chosen for a profile that exists.
  clipping->SetClipCircle(VORMathPoint2D(1, 2), 3);
  return [=] { return clipping->SetClipProfileMode(VORIPlxClipping::Circle); };
}

Call ClipCircle(Bench& ioBench) {
  VORIPlxClipping_var clipping = ListenedClipping(ioBench);
  clipping->SetClipCircle(VORMathPoint2D(1, 2), 3);
  return [=] { return clipping->SetClipCircle(VORMathPoint2D(4, 5), 6); };
}

Call ClipPolygon(Bench& ioBench) {
  VORIPlxClipping_var clipping = ListenedClipping(ioBench);
  VORListValVORMathPoint2D square = Triangle();
  square.Append(VORMathPoint2D(-5, 5));
  clipping->SetClipPolygon(square);
  return [=] { return clipping->SetClipPolygon(Triangle()); };
}

Call ClipRectangle(Bench& ioBench) {
  VORIPlxClipping_var clipping = ListenedClipping(ioBench);
  clipping->SetClipRectangle(0, 10, 0, 10);
  return [=] { return clipping->SetClipRectangle(1, 20, 2, 30); };
}

Call ClipProfileProperties(Bench& ioBench) {
  VORIPlxClipping_var clipping = ListenedClipping(ioBench);
  VORPlxClipProfileVP properties;
  // The properties start from what the view answers, so those not set below keep their current
  // values.
  clipping->GetClipProfileVP(properties);
  properties.SetColor(10, 20, 30);
  properties.SetLineWidth(3);
  properties.SetLineType(2);
  return [=] { return clipping->SetClipProfileVP(properties); };
}

Call BackClippingOffset(Bench& ioBench) {
  VORIPlxClipping_var clipping = ListenedClipping(ioBench);
  // An offset is stored first, so the setter replaces a value and the snapshot holds -50 as the
  // one that has to come back.
  clipping->SetBackClippingOffset(-50);
  return [=] { return clipping->SetBackClippingOffset(-60); };
}

Call FrontClippingOffset(Bench& ioBench) {
  VORIPlxClipping_var clipping = ListenedClipping(ioBench);
  clipping->SetFrontClippingOffset(50);
  return [=] { return clipping->SetFrontClippingOffset(60); };
}

Call BackClippingActivation(Bench& ioBench) {
  VORIPlxClipping_var clipping = ListenedClipping(ioBench);
  // The activation is tried on a view that already has an offset, so the offset too has to survive
  // a failed write.
  clipping->SetBackClippingOffset(-50);
  return [=] { return clipping->SetBackClippingActivation(true); };
}

Call FrontClippingActivation(Bench& ioBench) {
  VORIPlxClipping_var clipping = ListenedClipping(ioBench);
  clipping->SetFrontClippingOffset(50);
  return [=] { return clipping->SetFrontClippingActivation(true); };
}

// ---- 3D clipping box description -----------------------------------------------------------------------------------

VORIMel3DClippingBoxObjectDescription_var BoxDescription(Bench& ioBench) {
  VORBaseUnknown_var feature;
  VOROsmSUHandler("BoxObjectDescription", "", "Mel3DInfrastructure.feat")
      .Instanciate(feature, ioBench.document.Container(), "");
  VORIMel3DClippingBoxObjectDescription_var box(feature);
  // A box with edges of length 1 is stored first, so each setter of the description works on one
  // that already has its four points.
  box->SetBox(VORMathPoint(0, 0, 0), VORMathPoint(1, 0, 0), VORMathPoint(0, 1, 0), VORMathPoint(0, 0, 1));
  return box;
}

Call BoxSet(Bench& ioBench) {
  VORIMel3DClippingBoxObjectDescription_var box = BoxDescription(ioBench);
  // All four points differ from the stored ones: the corner moves to 1 2 3 and the other points
  // lie 10, 20 and 30 away from it along the axes. A point left unrestored would show in the
  // snapshot.
  return [=] { return box->SetBox(VORMathPoint(1, 2, 3), VORMathPoint(11, 2, 3), VORMathPoint(1, 22, 3),
                                  VORMathPoint(1, 2, 33)); };
}

Call BoxClippingType(Bench& ioBench) {
  VORIMel3DClippingBoxObjectDescription_var box = BoxDescription(ioBench);
  VORIMel3DBoxClipping::VORMel3DBoxClippingType type{};
  box->GetClippingType(type);
  return [=] {
    // Type 0 is changed to 1 and any other type to 0, so the written value differs from the stored
    // one whatever the description starts with.
    return box->SetClippingType(static_cast<VORIMel3DBoxClipping::VORMel3DBoxClippingType>(type == 0 ? 1 : 0));
  };
}

Call BoxBreakoutFlag(Bench& ioBench) {
  VORIMel3DClippingBoxObjectDescription_var box = BoxDescription(ioBench);
  // The flag is read while arranging and kept by value, so the Call contains the write alone.
  const bool flag = box->GetIsBreakOut();
  return [=] { return box->SetIsBreakOut(!flag); };
}

// ---- 3D clipping of a view ------------------------------------------------------------------------------------------

// A view whose 3D clipping feature exists, observed.
VORHost3DClippingView* ListenedClipping3D(Bench& ioBench) {
  VORBaseUnknown_var view;
  VORHostClippingView::CreateView(ioBench.document.Container(), "Clipped in 3D", view);
  VORHost3DClippingView* host = VORHost3DClippingView::Of(view);
  // This first call brings the 3D clipping feature into being before the observer is added.
  // Without it, the setter under test would have to create the feature too, and the writes of that
  // creation would be counted with its own.
  host->SetClipINorOUT(true);
  VORIMel3DClippingObservable_var observable(view);
  ioBench.Listen<VORTestRecording3DClippingObserver>(
      [=](const VORBaseUnknown_var& l) { observable->AddObserver(VORIMel3DClippingObserver_var(l)); },
      [=](const VORBaseUnknown_var& l) { observable->RemoveObserver(VORIMel3DClippingObserver_var(l)); });
  // A raw pointer is answered, while the handles on the view are local. The observable handle kept
  // by the detach function in the bench still refers to the view, so the pointer must not be used
  // after the bench has ended.
  return host;
}

const VORMathPlane kBreakoutPlane(VORMathPoint(0, 0, 1), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0));

VORListPtrVORMathPoint2D BreakoutProfile() {
  // The list holds pointers to the points, so they have to outlive this function, and static
  // storage gives them that. Every profile built here shares the same three points, so nothing may
  // change them.
  static VORMathPoint2D points[3] = {{0, 0}, {1, 0}, {0, 1}};
  VORListPtrVORMathPoint2D profile;
  for (VORMathPoint2D& point : points) profile.Append(&point);
  return profile;
}

VORListPtrVORMathPoint2D SquareProfile() {
  // Static for the same reason as in BreakoutProfile. The four points replace a profile of three,
  // so the setter has to lengthen the stored profile.
  static VORMathPoint2D points[4] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  VORListPtrVORMathPoint2D profile;
  for (VORMathPoint2D& point : points) profile.Append(&point);
  return profile;
}

Call Clipping3DActivation(Bench& ioBench) {
  VORHost3DClippingView* host = ListenedClipping3D(ioBench);
  return [=] { return host->SetActivation(true); };
}

Call Clipping3DClipInOrOut(Bench& ioBench) {
  VORHost3DClippingView* host = ListenedClipping3D(ioBench);
  // ListenedClipping3D has set this to true, so false is a real change.
  return [=] { return host->SetClipINorOUT(false); };
}

Call Clipping3DSag(Bench& ioBench) {
  VORHost3DClippingView* host = ListenedClipping3D(ioBench);
  return [=] { return host->SetSAG3D(0.5); };
}

Call Clipping3DBoxObject(Bench& ioBench) {
  VORHost3DClippingView* host = ListenedClipping3D(ioBench);
  // No box has been set before, so this covers the whole sequence that builds one, whereas the
  // activation row below starts from a finished box.
  return [=] {
    return host->SetBoxObject(VORMathPoint(0, 0, 0), VORMathPoint(10, 0, 0), VORMathPoint(0, 10, 0),
                              VORMathPoint(0, 0, 10), VORIMel3DBoxClipping::ClosedBox);
  };
}

Call Clipping3DBoxActivation(Bench& ioBench) {
  VORHost3DClippingView* host = ListenedClipping3D(ioBench);
  host->SetBoxObject(VORMathPoint(0, 0, 0), VORMathPoint(10, 0, 0), VORMathPoint(0, 10, 0), VORMathPoint(0, 0, 10),
                     VORIMel3DBoxClipping::ClosedBox);
  return [=] { return host->SetBoxActivation(true); };
}

Call Clipping3DBreakoutCreated(Bench& ioBench) {
  VORHost3DClippingView* host = ListenedClipping3D(ioBench);
  // The manager answers the new breakout and not a result code, so an empty answer is turned into
  // E_FAIL for the test to see as a failure.
  return [=] { return VORIMelBreakoutClippingManager_var(host)->CreateBreakout(kBreakoutPlane, BreakoutProfile()) ? S_OK : E_FAIL; };
}

Call Clipping3DBreakoutRemoved(Bench& ioBench) {
  VORHost3DClippingView* host = ListenedClipping3D(ioBench);
  VORIMelBreakoutDescription_var breakout =
      VORIMelBreakoutClippingManager_var(host)->CreateBreakout(kBreakoutPlane, BreakoutProfile());
  return [=] { return VORIMelBreakoutClippingManager_var(host)->RemoveBreakout(breakout); };
}

// A breakout setter, on a breakout of an observed view.
template <class Setter>
Call BreakoutSetter(Bench& ioBench, Setter iSetter) {
  // The breakout is created while arranging, so only the setter's own writes are counted. iSetter
  // is copied into the answered Call along with the breakout handle.
  VORHost3DClippingView* host = ListenedClipping3D(ioBench);
  VORIMelBreakoutDescription_var breakout =
      VORIMelBreakoutClippingManager_var(host)->CreateBreakout(kBreakoutPlane, BreakoutProfile());
  return [=] { return iSetter(breakout); };
}

// Each use defines one arranging function whose Call runs Body on a breakout b. A comma in Body
// has to stand inside round brackets, since the preprocessor would otherwise take it as the start
// of a third argument. Braces alone give no such cover.
#define BREAKOUT_SETTER(Name, Body)                                                                     \
  Call Name(Bench& ioBench) {                                                                           \
    return BreakoutSetter(ioBench, [](const VORIMelBreakoutDescription_var& b) -> HRESULT { Body; }); \
  }
// The function named BreakoutProfile made here shares its name with the one that answers the three
// points. They are overloads: an empty argument list selects the points, and in a SetterRow the
// type of the field arrange selects this one.
BREAKOUT_SETTER(BreakoutActive, return b->SetActive(false))
BREAKOUT_SETTER(BreakoutPlane, return b->SetPolygonDefPlane(VORMathPlane(VORMathPoint(0, 0, 2), VORMathVector(0, 1, 0),
                                                                         VORMathVector(0, 0, 1))))
BREAKOUT_SETTER(BreakoutProfile, return b->SetPolygonDef(SquareProfile()))
BREAKOUT_SETTER(BreakoutDepth, return b->SetDepthOffset(-3))
#undef BREAKOUT_SETTER

// ---- Grids -----------------------------------------------------------------------------------------------------------

VORBaseUnknown_var SupportOn(Bench& ioBench, double iHeight) {
  // The height is all that tells one support from another: the rows use 0 for the first grid and 5
  // for its replacement.
  return VORHostWorkingSupport::Create(
      ioBench.document.Container(),
      VORHostWorkingSupport::CartesianGrid(VORMathPoint(0, 0, iHeight), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)));
}

// A grid-owner view whose grid exists with a WOS, its owner observed.
VORIMelBansenOwner_var ListenedGridOwner(Bench& ioBench) {
  VORBaseUnknown_var view = VORHostGridView::CreateView(ioBench.document.Container());
  VORIMelBansenOwner_var owner(view);
  // The WOS is set before the observer is added, so the recorder hears nothing of how the grid
  // came about.
  owner->SetWOS(SupportOn(ioBench, 0));
  VORIMelBansenOwnerObservable_var observable(view);
  ioBench.Listen<VORTestRecordingOwnerObserver>([=](const VORBaseUnknown_var& l) { observable->AddObserver(l); },
                                                [=](const VORBaseUnknown_var& l) { observable->RemoveObserver(l); });
  return owner;
}

Call GridWOSReplaced(Bench& ioBench) {
  VORIMelBansenOwner_var owner = ListenedGridOwner(ioBench);
  // The second support is created here and not in the Call, so a failed write always falls in the
  // replacement itself.
  VORBaseUnknown_var support = SupportOn(ioBench, 5);
  return [=] { return owner->SetWOS(support); };
}

Call GridWOSRemoved(Bench& ioBench) {
  VORIMelBansenOwner_var owner = ListenedGridOwner(ioBench);
  return [=] { return owner->RemoveWOS(); };
}

Call GridShown(Bench& ioBench) {
  VORIMelBansenOwner_var owner = ListenedGridOwner(ioBench);
  // The opposite of the current mode is written, so there is something to change and to restore.
  const unsigned char shown = owner->GetBansenShowMode() ? 0 : 1;
  return [=] { return owner->SetBansenShowMode(shown); };
}

Call GridStored(Bench& ioBench) {
  // This view has been given no WOS, unlike those of ListenedGridOwner, so the call has to create
  // the grid as well as store it.
  VORIMelBansenOwnerPriv_var adapter(VORHostGridView::CreateView(ioBench.document.Container()));
  VORBaseUnknown_var support = SupportOn(ioBench, 0);
  return [=] { return adapter->CreateAndStoreBansen(support) ? S_OK : E_FAIL; };
}

// A grid property setter, through the owner of a view whose grid exists.
template <class Setter>
Call GridProperty(Bench& ioBench, Setter iSetter) {
  VORIMelBansenOwner_var owner = ListenedGridOwner(ioBench);
  VORIMelBansenProperties_var properties(owner);
  // These three values give the setters something to replace and the two unset rows something to
  // take away. The rows write other values, such as label position 2 over 0 and the pair 7 8 over
  // 1 2.
  properties->SetHLabelPosition(0);
  properties->SetLabelGAS(VORMelBansenLabelGAS{1, 2});
  properties->Set2DBox(VORMathPoint2D(-1, -2), VORMathPoint2D(3, 4));
  return [=] { return iSetter(properties); };
}

// Works as the macro for the breakouts does, on the grid properties p. The braces in
// VORMelBansenLabelGAS{7, 8} pass as one argument only because the brackets of the call enclose
// them.
#define GRID_PROPERTY(Name, Body)                                                                   \
  Call Name(Bench& ioBench) {                                                                       \
    return GridProperty(ioBench, [](const VORIMelBansenProperties_var& p) -> HRESULT { Body; }); \
  }
// In this list UnsetLabelGAS is the one setter without a result. Its body answers S_OK itself, so
// its row carries AnswersNothing.
GRID_PROPERTY(GridHLabelPosition, return p->SetHLabelPosition(2))
GRID_PROPERTY(GridVLabelPosition, return p->SetVLabelPosition(3))
GRID_PROPERTY(GridLabelPositioningMode, return p->SetLabelPositioningMode(1))
GRID_PROPERTY(GridLabelGAS, return p->SetLabelGAS(VORMelBansenLabelGAS{7, 8}))
GRID_PROPERTY(GridLabelGASUnset, p->UnsetLabelGAS(); return S_OK)
GRID_PROPERTY(GridLabelFontName, return p->SetLabelFontName("Serif"))
GRID_PROPERTY(GridLabelHeight, return p->SetLabelHeight(3.5))
GRID_PROPERTY(GridAxisShown, return p->SetAxisShown(1))
GRID_PROPERTY(Grid2DBoxAutoMode, return p->Set2DBoxAutoMode(1))
GRID_PROPERTY(Grid2DBox, return p->Set2DBox(VORMathPoint2D(5, 6), VORMathPoint2D(7, 8)))
GRID_PROPERTY(Grid2DBoxUnset, return p->Unset2DBox())
GRID_PROPERTY(Grid2DBoxOverrun, return p->Set2DBoxOverrun(0.5))
#undef GRID_PROPERTY

// ---- Sketches -------------------------------------------------------------------------------------------------------

Call SketchMovedOntoAPlane(Bench& ioBench) {
  // The start and the target differ in origin and in their first direction, so a sketch that was
  // moved but not turned, or the reverse, would differ from the snapshot.
  const VORMathPlane start(VORMathPoint(1, 2, 3), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1));
  VORISpecObject_var sketch(ioBench.sketches.CreateSketch(start));
  return [=] {
    const VORMathPlane target(VORMathPoint(4, 5, 6), VORMathVector(1, 0, 0), VORMathVector(0, 0, 1));
    // Captured copies are const inside the lambda, so the toolbox is given a handle of its own
    // that it may set. It starts on the existing sketch, which makes this an update of that
    // sketch.
    VORISpecObject_var moved = sketch;
    VORBaseUnknown_var descriptor;
    return VORPlxClippingToolbox::CreateUpdateSketchFromPlane(&target, nullptr, moved, descriptor);
  };
}

// Calls the setter with every attribute write counted and the iFailNth of them failed (0 for none).
HRESULT CallCounted(const Call& iCall, int iFailNth, int* oWrites = nullptr) {
  // Counting starts only here. The Call was built before this function was entered, so the writes
  // made while arranging are left out.
  VORSpecFaults::CountWrites(iFailNth);
  const HRESULT rc = iCall();
  if (oWrites) *oWrites = VORSpecFaults::WritesCounted();
  // The fault is cleared as soon as the setter has answered. The reads, the detaching of the
  // listeners and the arranging of the next bench then run with no write set to fail.
  VORSpecFaults::Clear();
  return rc;
}

class SetterFaults : public testing::TestWithParam<SetterRow> {};

TEST_P(SetterFaults, EachFailedWriteLeavesTheStoredStateAsItWas) {
  const SetterRow& row = GetParam();
  int writes = 0;
  {
    // The first run has no fault and only finds out how many writes there are. A setter with 3
    // writes uses four benches: this one, then one each for a failure of write 1, 2 and 3. This
    // relies on equal benches leading to the same writes in the same order.
    Bench bench;
    // The row is arranged as an argument, so it is finished before CallCounted starts to count.
    const HRESULT rc = CallCounted(row.arrange(bench), 0, &writes);
    ASSERT_TRUE(SUCCEEDED(rc)) << "the setter fails without a fault";
  }
  // With no writes the loop below would not run at all, and the row would pass without having
  // checked anything.
  ASSERT_LT(0, writes) << "the setter writes nothing";
  for (int failed = 1; failed <= writes; ++failed) {
    Bench bench;
    // The order matters: arrange first, then take the snapshot, so that it includes the prepared
    // values, then forget the notices of that preparation, and only then run the setter with its
    // fault.
    Call call = row.arrange(bench);
    const std::string before = bench.Snapshot();
    bench.ForgetNotices();
    const HRESULT rc = CallCounted(call, failed);
    SCOPED_TRACE("write " + std::to_string(failed) + " of " + std::to_string(writes) + " failed");
    // Each bit of meant lifts one check and leaves the others. A row with AnswersNothing must
    // still restore its state and send no notice, and one with WritesDoneStay must still answer a
    // failure.
    if (!(row.meant & AnswersNothing)) {
      EXPECT_TRUE(FAILED(rc)) << "answered " << rc;
    }
    if (!(row.meant & WritesDoneStay)) {
      EXPECT_EQ(before, bench.Snapshot());
    }
    if (!(row.meant & NoticeWhatever)) {
      EXPECT_EQ(0, bench.AfterNotices());
    }
  }
}

// To cover another setter, write its arranging function and add a row here. The last argument
// turns the row's name into the test's name, so names have to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EverySetter, SetterFaults,
    testing::Values(SetterRow{"FilterInfoOfANewObject", FilterInfoOfANewObject},
                    SetterRow{"FilterInfoOfAHeldObject", FilterInfoOfAHeldObject},
                    SetterRow{"FilterInfoOfAnOldRecord", FilterInfoOfAnOldRecord},
                    SetterRow{"FilterColorOfANewObject", FilterColorOfANewObject},
                    SetterRow{"FilterTransparencyOfANewObject", FilterTransparencyOfANewObject},
                    SetterRow{"FilterMatrixOfANewObject", FilterMatrixOfANewObject},
                    SetterRow{"FilterColorOfAHeldObject", FilterColorOfAHeldObject},
                    SetterRow{"FilterMatrixOfAHeldObject", FilterMatrixOfAHeldObject},
                    SetterRow{"SortedObjectAdded", SortedObjectAdded},
                    SetterRow{"SortedObjectsReordered", SortedObjectsReordered},
                    // A batch: the removals and additions made before the failed write stay, and were told.
                    SetterRow{"ObjectListReplaced", ObjectListReplaced, WritesDoneStay | NoticeWhatever},
                    // Each object of the batch on its own: nothing is left of the one whose write failed.
                    SetterRow{"ObjectListMasked", ObjectListMasked, AnswersNothing},
                    // The alias setter has no result: a failed write simply leaves the name.
                    SetterRow{"FilterRenamed", FilterRenamed, AnswersNothing},
                    SetterRow{"ViewFilterReplaced", ViewFilterReplaced},
                    SetterRow{"ViewFilterDropped", ViewFilterDropped},
                    SetterRow{"FilterCreated", FilterCreated},
                    // Positions before the failed replacement stay replaced.
                    SetterRow{"FiltersReordered", FiltersReordered, WritesDoneStay},
                    SetterRow{"BackgroundDisplayMode", BackgroundDisplayMode},
                    SetterRow{"Background2DMode", Background2DMode},
                    SetterRow{"ClipProfileMode", ClipProfileMode}, SetterRow{"ClipCircle", ClipCircle},
                    SetterRow{"ClipPolygon", ClipPolygon},
                    // The rectangle and the offsets are announced whatever their write answered.
                    SetterRow{"ClipRectangle", ClipRectangle, NoticeWhatever},
                    SetterRow{"ClipProfileProperties", ClipProfileProperties},
                    SetterRow{"BackClippingOffset", BackClippingOffset, NoticeWhatever},
                    SetterRow{"FrontClippingOffset", FrontClippingOffset, NoticeWhatever},
                    SetterRow{"BackClippingActivation", BackClippingActivation},
                    SetterRow{"FrontClippingActivation", FrontClippingActivation},
                    SetterRow{"BoxSet", BoxSet}, SetterRow{"BoxClippingType", BoxClippingType},
                    SetterRow{"BoxBreakoutFlag", BoxBreakoutFlag},
                    SetterRow{"Clipping3DActivation", Clipping3DActivation},
                    SetterRow{"Clipping3DClipInOrOut", Clipping3DClipInOrOut},
                    SetterRow{"Clipping3DSag", Clipping3DSag},
                    // The description, then its box, type and flag, in this order: what was written stays.
                    SetterRow{"Clipping3DBoxObject", Clipping3DBoxObject, WritesDoneStay},
                    SetterRow{"Clipping3DBoxActivation", Clipping3DBoxActivation},
                    // The new breakout tells its plane and profile as it takes them; gone again, it is told.
                    SetterRow{"Clipping3DBreakoutCreated", Clipping3DBreakoutCreated, NoticeWhatever},
                    SetterRow{"Clipping3DBreakoutRemoved", Clipping3DBreakoutRemoved},
                    SetterRow{"BreakoutActive", BreakoutActive}, SetterRow{"BreakoutPlane", BreakoutPlane},
                    SetterRow{"BreakoutProfile", BreakoutProfile}, SetterRow{"BreakoutDepth", BreakoutDepth},
                    SetterRow{"GridWOSReplaced", GridWOSReplaced},
                    SetterRow{"GridWOSRemoved", GridWOSRemoved},
                    // The shown flag is announced whatever the grid answered.
                    SetterRow{"GridShown", GridShown, NoticeWhatever}, SetterRow{"GridStored", GridStored},
                    SetterRow{"GridHLabelPosition", GridHLabelPosition},
                    SetterRow{"GridVLabelPosition", GridVLabelPosition},
                    SetterRow{"GridLabelPositioningMode", GridLabelPositioningMode},
                    SetterRow{"GridLabelGAS", GridLabelGAS},
                    SetterRow{"GridLabelGASUnset", GridLabelGASUnset, AnswersNothing},
                    SetterRow{"GridLabelFontName", GridLabelFontName},
                    SetterRow{"GridLabelHeight", GridLabelHeight}, SetterRow{"GridAxisShown", GridAxisShown},
                    SetterRow{"Grid2DBoxAutoMode", Grid2DBoxAutoMode},
                    SetterRow{"Grid2DBox", Grid2DBox}, SetterRow{"Grid2DBoxUnset", Grid2DBoxUnset},
                    SetterRow{"Grid2DBoxOverrun", Grid2DBoxOverrun},
                    SetterRow{"SketchMovedOntoAPlane", SketchMovedOntoAPlane}),
    [](const testing::TestParamInfo<SetterRow>& iInfo) { return std::string(iInfo.param.name); });

// ---- List writers ------------------------------------------------------------------------------------------------

// A subject whose stored value includes a list: what its public getters give, as text, and a setter of a new value.
struct ListSubject {
  // Both functions hold handles on the same subject, so read shows what write left behind. Only
  // write is run under the counter.
  std::function<std::string()> read;
  Call write;
};

// Where SetterRow compares whole containers, this row states the expected values as text, so it
// also shows that the getters still understand what a failed setter left.
struct ListWriterRow {
  const char* name;
  // Builds the subject with its stored value.
  ListSubject (*arrange)(Bench&);
  const char* stored;   // read before the setter, and after a setter that failed
  const char* written;  // read after a setter that succeeded
  HRESULT failure;      // the setter's answer when one of its writes fails
};

// The values a getter gave, or that it failed.
std::string Got(HRESULT iRc, const std::vector<double>& iValues) {
  // A getter that fails gives a word that no list of numbers can equal, so it cannot pass for a
  // stored value.
  if (FAILED(iRc)) return "failed";
  std::ostringstream text;
  // The blank goes in front of every value but the first, as the stream is still at position 0
  // then: -1, 2, -3, 4 gives "-1 2 -3 4". Whole numbers print without decimals, which the expected
  // texts rely on.
  for (double value : iValues) text << (text.tellp() > 0 ? " " : "") << value;
  return text.str();
}

std::string RectangleOf(const VORIPlxClipping_var& iClipping) {
  double left = 0, right = 0, bottom = 0, top = 0;
  const HRESULT rc = iClipping->GetClipRectangle(left, right, bottom, top);
  // The order left, right, bottom, top is that of the setter's arguments, so SetClipRectangle(-1,
  // 2, -3, 4) reads back as "-1 2 -3 4". Four different values make a swap visible.
  return Got(rc, {left, right, bottom, top});
}

ListSubject CircleList(Bench& ioBench) {
  VORIPlxClipping_var clipping = ListenedClipping(ioBench);
  clipping->SetClipCircle(VORMathPoint2D(1, 2), 3);
  return {[=] {
            VORMathPoint2D centre;
            double radius = 0;
            const HRESULT rc = clipping->GetClipCircle(centre, radius);
            return Got(rc, {centre.x, centre.y, radius});
          },
          [=] { return clipping->SetClipCircle(VORMathPoint2D(4, 5), 6); }};
}

ListSubject PolygonList(Bench& ioBench) {
  VORIPlxClipping_var clipping = ListenedClipping(ioBench);
  VORListValVORMathPoint2D square = Triangle();
  square.Append(VORMathPoint2D(-5, 5));
  clipping->SetClipPolygon(square);
  return {[=] {
            VORListValVORMathPoint2D points;
            const HRESULT rc = clipping->GetClipPolygon(points);
            std::vector<double> coordinates;
            // The list counts from 1. Four stored points give eight numbers and the triangle gives
            // six, so a point left over from the longer polygon would appear at the end of the
            // text.
            for (int i = 1; i <= points.Size(); ++i) coordinates.insert(coordinates.end(), {points[i].x, points[i].y});
            return Got(rc, coordinates);
          },
          [=] { return clipping->SetClipPolygon(Triangle()); }};
}

ListSubject RectangleList(Bench& ioBench) {
  VORIPlxClipping_var clipping = ListenedClipping(ioBench);
  clipping->SetClipRectangle(-1, 2, -3, 4);
  return {[=] { return RectangleOf(clipping); }, [=] { return clipping->SetClipRectangle(-5, 6, -7, 8); }};
}

// The depth offsets share "ClipOffsets" with the rectangle: both are read back.
template <HRESULT (VORIPlxClipping::*Set)(double), HRESULT (VORIPlxClipping::*Get)(double&)>
ListSubject DepthOffsetList(Bench& ioBench) {
  // The setter and getter are template arguments, so one function serves the back and the front
  // offset, and each instance still fits the plain function pointer of the row.
  VORIPlxClipping_var clipping = ListenedClipping(ioBench);
  clipping->SetClipRectangle(-1, 2, -3, 4);
  ((*clipping).*Set)(50);
  return {[=] {
            double offset = 0;
            const HRESULT rc = ((*clipping).*Get)(offset);
            // After the setter the text goes from "-1 2 -3 4 | 50" to "-1 2 -3 4 | 60": the offset
            // changes and the rectangle beside it must not.
            return RectangleOf(clipping) + " | " + Got(rc, {offset});
          },
          [=] { return ((*clipping).*Set)(60); }};
}

ListSubject ProfilePropertiesList(Bench& ioBench) {
  VORIPlxClipping_var clipping = ListenedClipping(ioBench);
  // Every number differs from its neighbours, so a mix-up shows. The text lists display, line
  // type, line width, then red, green and blue: "1 1 2 3 4 5" here and "0 5 6 7 8 9" after the
  // setter.
  clipping->SetClipProfileVP(VORPlxClipProfileVP(true, 1, 2, 3, 4, 5));
  return {[=] {
            VORPlxClipProfileVP properties;
            const HRESULT rc = clipping->GetClipProfileVP(properties);
            int red = 0, green = 0, blue = 0;
            properties.GetColor(red, green, blue);
            // The defaults come with S_FALSE: they are not what was stored.
            return Got(rc == S_OK ? rc : E_FAIL, {properties.GetDisplay() ? 1.0 : 0.0, double(properties.GetLineType()),
                                                  double(properties.GetLineWidth()), double(red), double(green),
                                                  double(blue)});
          },
          [=] { return clipping->SetClipProfileVP(VORPlxClipProfileVP(false, 5, 6, 7, 8, 9)); }};
}

VORIMelBansenProperties_var GridPropertiesOf(Bench& ioBench) {
  VORIMelBansenProperties_var properties(ListenedGridOwner(ioBench));
  // Both lists are stored whichever of the two is under test, so each subject starts from a known
  // value.
  properties->SetLabelGAS(VORMelBansenLabelGAS{1, 2});
  properties->Set2DBox(VORMathPoint2D(-1, -2), VORMathPoint2D(3, 4));
  return properties;
}

ListSubject Grid2DBoxList(Bench& ioBench) {
  VORIMelBansenProperties_var properties = GridPropertiesOf(ioBench);
  return {[=] {
            VORMathPoint2D min, max;
            const HRESULT rc = properties->Get2DBox(min, max);
            // Any answer other than S_OK is read as a failure, including success codes such as
            // S_FALSE, which FAILED would let through.
            return Got(rc == S_OK ? rc : E_FAIL, {min.x, min.y, max.x, max.y});
          },
          [=] { return properties->Set2DBox(VORMathPoint2D(5, 6), VORMathPoint2D(7, 8)); }};
}

ListSubject GridLabelGASList(Bench& ioBench) {
  VORIMelBansenProperties_var properties = GridPropertiesOf(ioBench);
  return {[=] {
            VORMelBansenLabelGAS gas;
            const HRESULT rc = properties->GetLabelGAS(gas);
            return Got(rc == S_OK ? rc : E_FAIL, {double(gas.first), double(gas.second)});
          },
          [=] { return properties->SetLabelGAS(VORMelBansenLabelGAS{7, 8}); }};
}

// The flags read the same whether the missing ones are padded or not: the stored list is read back as well.
ListSubject OldRecordFlagList(Bench& ioBench) {
  VORIPlxVisuFilterAccess_var filter = ListenedFilter(ioBench);
  VORBaseUnknown_var object = ioBench.layout.CreateObject("Solid");
  VORBaseUnknown_var record = OldRecordOf(filter, object);
  return {[=] {
            std::string text;
            // The getter is asked for types 0 to 3 although the old record holds one entry.
            // Missing flags read as 1, so the first half starts as "0 1 1 1".
            for (int type = 0; type <= 3; ++type) {
              bool flag = false;
              const HRESULT rc =
                  filter->GetFilterInfo(object, static_cast<VORIPlxVisuFilterAccess::FilterType>(type), flag);
              text += Got(rc, {flag ? 1.0 : 0.0}) + " ";
            }
            text += "|";
            // The second half is the raw list. It starts as "0" and becomes "0 1 0" once type 2 is
            // switched off: position 2 is padded with 1 and type 3 stays missing, so the flags
            // read "0 1 0 1".
            const int size = VORMelAttrAccessToolbox::GetListSize(record, "FilterValueList");
            for (int position = 1; position <= size; ++position) {
              int value = 0;
              VORMelAttrAccessToolbox::GetInteger(record, "FilterValueList", value, position);
              text += " " + std::to_string(value);
            }
            return text;
          },
          [=] { return filter->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag2, false); }};
}

class ListWriterFaults : public testing::TestWithParam<ListWriterRow> {};

// Uses the same scheme as the test above, one counting run and then one bench for each write, but
// adds a second call of the setter after each failure.
TEST_P(ListWriterFaults, AFailedWriteKeepsTheStoredValueAndTheSetterWorksAgain) {
  const ListWriterRow& row = GetParam();
  int writes = 0;
  {
    Bench bench;
    ListSubject subject = row.arrange(bench);
    // Checks the starting value first, so that a mistake in the arranging is not taken for a fault
    // of the setter. One side is a std::string, so the texts are compared and not the pointers.
    ASSERT_EQ(row.stored, subject.read());
    const HRESULT rc = CallCounted(subject.write, 0, &writes);
    ASSERT_TRUE(SUCCEEDED(rc)) << "the setter fails without a fault";
    EXPECT_EQ(row.written, subject.read());
  }
  ASSERT_LT(0, writes) << "the setter writes nothing";
  for (int failed = 1; failed <= writes; ++failed) {
    SCOPED_TRACE("write " + std::to_string(failed) + " of " + std::to_string(writes) + " failed");
    Bench bench;
    ListSubject subject = row.arrange(bench);
    // The exact code is expected here, where the other test accepts any failure.
    EXPECT_EQ(row.failure, CallCounted(subject.write, failed));
    EXPECT_EQ(row.stored, subject.read());
    // CallCounted has cleared its fault, so this second call runs undisturbed on the same subject.
    // It shows that the failed one left nothing behind that blocks or spoils a later write.
    EXPECT_TRUE(SUCCEEDED(subject.write())) << "the setter fails again without a fault";
    EXPECT_EQ(row.written, subject.read());
  }
}

// The three rows that store into "ClipOffsets", the rectangle and both depth offsets, answer
// E_FAIL, and the others answer E_UNEXPECTED. A setter moved to another way of writing its list
// may need its expected code changed here.
INSTANTIATE_TEST_SUITE_P(
    EveryListWriter, ListWriterFaults,
    testing::Values(ListWriterRow{"ClipCircle", CircleList, "1 2 3", "4 5 6", E_UNEXPECTED},
                    ListWriterRow{"ClipPolygon", PolygonList, "0 0 10 0 0 10 -5 5", "0 0 10 0 0 10", E_UNEXPECTED},
                    ListWriterRow{"ClipRectangle", RectangleList, "-1 2 -3 4", "-5 6 -7 8", E_FAIL},
                    ListWriterRow{"BackClippingOffset",
                                  DepthOffsetList<&VORIPlxClipping::SetBackClippingOffset,
                                                  &VORIPlxClipping::GetBackClippingOffset>,
                                  "-1 2 -3 4 | 50", "-1 2 -3 4 | 60", E_FAIL},
                    ListWriterRow{"FrontClippingOffset",
                                  DepthOffsetList<&VORIPlxClipping::SetFrontClippingOffset,
                                                  &VORIPlxClipping::GetFrontClippingOffset>,
                                  "-1 2 -3 4 | 50", "-1 2 -3 4 | 60", E_FAIL},
                    ListWriterRow{"ClipProfileProperties", ProfilePropertiesList, "1 1 2 3 4 5", "0 5 6 7 8 9",
                                  E_UNEXPECTED},
                    ListWriterRow{"Grid2DBox", Grid2DBoxList, "-1 -2 3 4", "5 6 7 8", E_UNEXPECTED},
                    ListWriterRow{"GridLabelGAS", GridLabelGASList, "1 2", "7 8", E_UNEXPECTED},
                    ListWriterRow{"OldRecordFlag", OldRecordFlagList, "0 1 1 1 | 0", "0 1 0 1 | 0 1 0",
                                  E_UNEXPECTED}),
    [](const testing::TestParamInfo<ListWriterRow>& iInfo) { return std::string(iInfo.param.name); });

}  // namespace
