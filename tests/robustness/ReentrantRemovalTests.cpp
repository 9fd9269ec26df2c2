// Every registry of listeners of the module and the platform, asked from inside one of its own notices to let go
// of all its listeners, the one being told last: the dispatch ends safely, the listeners removed before their
// turn hear that notice where the registry walks a copy of its list and nothing elsewhere, and the registry serves
// again afterwards. The registries that walk a copy are then followed notice by notice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingListeners.h"
#include "VORHostBackgroundView.h"
#include "VORHostClippingView.h"
#include "VORHostDocument.h"
#include "VORHostFilterLayout.h"
#include "VORHostFilterableObject.h"
#include "VORHostGridView.h"
#include "VORHostViewVisuFilterAdapter.h"
#include "VORHostVisuFilterFactoryAdapter.h"
#include "VORIDftFrameMiniBoxController.h"
#include "VORIMel2DBoxAutoObservable.h"
#include "VORIMel3DClipping.h"
#include "VORIMel3DClippingObservable.h"
#include "VORIMelBansenOwner.h"
#include "VORIMelBansenOwnerObservable.h"
#include "VORIPLMModelerEventRegister.h"
#include "VORIPlxBckgndVisuSet.h"
#include "VORIPlxClipping.h"
#include "VORIPlxViewVisuFilter.h"
#include "VORIPlxVisuFilterAccess.h"
#include "VORIPlxVisuFilterFactory.h"
#include "VORIPlxVisuFilterable.h"
#include "VORObservable.h"
#include "VOROsmSUHandler.h"

namespace {

// One registry under test: how to make a listener of its kind, register it, drop it and make the registry speak.
struct Registry {
  // Returns the handle that keeps the listener alive and sets the reference parameter to the
  // recorder part of the same object, through which a test arms it and reads its counts.
  std::function<VORBaseUnknown_var(VORTestRecorder*&)> newListener;
  // Both take the plain handle; a registry that wants its own listener interface converts it
  // inside its lambda.
  std::function<void(const VORBaseUnknown_var&)> add, remove;
  // Has to cause a notice at every call, not just the first. Makers whose registry speaks of
  // changed values therefore keep a counter and set another value each time.
  std::function<void()> fire;
};

// The documents the registries live in; they outlive every registry of a case.
struct World {
  // FilterNewObject keeps a reference to the World in its fire, so a registry must not be used
  // after its World is gone.
  VORHostFilterLayout layout;
  VORHostDocument document{"Notices"};
};

// T has to derive from both VORBaseUnknown and VORTestRecorder. The recorder pointer given out
// owns nothing: it is good only while some handle or registry still holds the listener.
template <class T>
VORBaseUnknown_var Make(VORTestRecorder*& oReentry) {
  T* listener = new T();
  oReentry = listener;
  VORBaseUnknown_var handle;
  // Attach takes over the reference the new object starts with. An extra one would keep a listener
  // alive after its last handle is cleared, and the dead listener case below would not see it die.
  handle.Attach(static_cast<VORBaseUnknown*>(listener));
  return handle;
}

// A plain observable and its notice, as the runtime offers them.
class Shout : public VORMelInvokeOperation {
 public:
  // The cast is unchecked, so only VORTestRecordingSubscriber objects may be registered with an
  // observable that is invoked with this operation.
  HRESULT Invoke(VORBaseUnknown* iListener) override {
    static_cast<VORTestRecordingSubscriber*>(iListener)->Hit();
    return S_OK;
  }
};

// A view stand-in of a late type that has the automatic 2D box.
class FramedView : public VORBaseUnknown {
 public:
  FramedView() { _VORSetLateType(qnt::internal::fct_FindMetaObject("PCCMemNUVCapture")); }
};

// The two filters take turns, so each SetFilter puts another filter in place of the present one:
// calls 1, 2 and 3 set filters 0, 1 and 0.
Registry ViewFilterLink(World& iWorld) {
  VORBaseUnknown_var view = VORHostViewVisuFilterAdapter::CreateView(iWorld.layout.Container(), "Link");
  VORIPlxViewVisuFilter_var link(view);
  // Shared pointers, because the lambda captures by copy and its captures are const: the counter
  // can still be advanced, and copies of fire go on with the same count.
  auto filters = std::make_shared<std::vector<VORBaseUnknown_var>>(std::vector<VORBaseUnknown_var>{
      iWorld.layout.CreateFilter(VORPlxDisplayingMode), iWorld.layout.CreateFilter(VORPlxDisplayingMode)});
  auto turn = std::make_shared<int>(0);
  return {Make<VORTestRecordingViewFilterListener>, [=](const VORBaseUnknown_var& l) { link->AddListener(l); },
          [=](const VORBaseUnknown_var& l) { link->RemoveListener(l); },
          [=] { link->SetFilter((*filters)[static_cast<std::size_t>((*turn)++ % 2)]); }};
}

// DispatchRefresh sends its notice without a change to the filter, so this registry needs no
// counter.
Registry Filter(World& iWorld) {
  VORIPlxVisuFilterAccess_var filter(iWorld.layout.CreateFilter(VORPlxDisplayingMode));
  return {Make<VORTestRecordingFilterListener>, [=](const VORBaseUnknown_var& l) { filter->AddListener(l); },
          [=](const VORBaseUnknown_var& l) { filter->RemoveListener(l); }, [=] { filter->DispatchRefresh(); }};
}

// The filter again, told of a new object each time: it hears of the object, then of its filter info.
Registry FilterNewObject(World& iWorld) {
  iWorld.layout.Strategy();
  VORIPlxVisuFilterAccess_var filter(iWorld.layout.CreateFilter(VORPlxDisplayingMode));
  // Raised before use, so the objects are named "Object 1", "Object 2" and so on. A repeated
  // object would no longer be new to the filter, and the OnAddObject part of the notice pair would
  // be missing.
  auto objects = std::make_shared<int>(0);
  return {Make<VORTestRecordingFilterListener>, [=](const VORBaseUnknown_var& l) { filter->AddListener(l); },
          [=](const VORBaseUnknown_var& l) { filter->RemoveListener(l); },
          [=, &iWorld] {
            // Made inside the call, before SetFilterInfo, so the filter has not met it. The local
            // handle goes at the end of the call.
            VORBaseUnknown_var object = iWorld.layout.CreateObject(("Object " + std::to_string(++*objects)).c_str());
            EXPECT_EQ(S_OK, filter->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag1, true));
          }};
}

Registry FilterableObject(World& iWorld) {
  VORIPlxVisuFilterable_var filterable(iWorld.layout.CreateObject("Solid"));
  // ChangeStatus is called on the host class, hence the cast down from the interface. The pointer
  // owns nothing, and fire captures only it and the counter: the object is held by the filterable
  // handles inside add and remove, so the three lambdas belong together.
  auto* object = dynamic_cast<VORHostFilterableObject*>(static_cast<VORIPlxVisuFilterable*>(filterable));
  // Starts at 0, so the first call sets NotFilterable, the second Filterable, and the status
  // differs from one call to the next.
  auto turn = std::make_shared<int>(0);
  return {Make<VORTestRecordingStatusListener>, [=](const VORBaseUnknown_var& l) { filterable->AddListener(l); },
          [=](const VORBaseUnknown_var& l) { filterable->RemoveListener(l); },
          [=] { object->ChangeStatus((*turn)++ % 2 ? VORPlxFilterableStatus::Filterable : VORPlxFilterableStatus::NotFilterable); }};
}

Registry FilterFactory(World& iWorld) {
  VORIPlxVisuFilterFactory_var factory(VORHostVisuFilterFactoryAdapter::CreateOwner(iWorld.layout.Container(), "Owner"));
  return {Make<VORTestRecordingFiltersObserver>, [=](const VORBaseUnknown_var& l) { factory->AddFiltersListener(l); },
          [=](const VORBaseUnknown_var& l) { factory->RemoveFiltersListener(l); },
          [=] {
            // The new filter comes back as a bare pointer with a reference to give up. The local
            // handle takes it and lets it go at the end of the call; the notice was sent during
            // CreateFilter.
            void* created = nullptr;
            factory->CreateFilter(VORIPlxVisuFilterAccess::ClassId(), &created, VORPlxDisplayingMode);
            VORBaseUnknown_var filter;
            filter.Attach(static_cast<VORBaseUnknown*>(created));
          }};
}

Registry Background(World& iWorld) {
  VORIPlxBckgndVisuSet_var set(VORHostBackgroundView::CreateView(iWorld.document.Container(), "Background"));
  // Raised before use: the styles set are 1, 2, 3, no two calls in a row alike.
  auto turn = std::make_shared<unsigned int>(0);
  return {Make<VORTestRecordingBckgndListener>,
          [=](const VORBaseUnknown_var& l) { set->AddBckgndVisuListener(VORIPlxBckgndVisuListener_var(l)); },
          [=](const VORBaseUnknown_var& l) { set->RemoveBckgndVisuListener(VORIPlxBckgndVisuListener_var(l)); },
          [=] { set->SetCustomRenderStyle(++*turn); }};
}

Registry ViewClipping(World& iWorld) {
  VORBaseUnknown_var view;
  // Fills the view handle, so it has to run before the clipping interface is asked of it.
  VOROsmSUHandler("ViewPlx", "", "LayoutViews.feat").Instanciate(view, iWorld.document.Container(), "Clipped");
  VORIPlxClipping_var clipping(view);
  // Gives offsets of 11.0, 12.0 and so on, a new value at each call.
  auto turn = std::make_shared<int>(0);
  return {Make<VORTestRecordingClipObserver>,
          [=](const VORBaseUnknown_var& l) { clipping->AddClipObserver(VORIPlxClippingObserver_var(l)); },
          [=](const VORBaseUnknown_var& l) { clipping->RemoveClipObserver(VORIPlxClippingObserver_var(l)); },
          [=] { clipping->SetBackClippingOffset(10.0 + ++*turn); }};
}

Registry Clipping3D(World& iWorld) {
  VORBaseUnknown_var view;
  VORHostClippingView::CreateView(iWorld.document.Container(), "Clipped in 3D", view);
  VORIMel3DClipping_var clipping(view);
  // The feature exists first: observers the host keeps before it are handed over newest first.
  clipping->SetClipINorOUT(true);
  VORIMel3DClippingObservable_var observable(view);
  // Starts at 1 to match the true set above: the first call raises it to 2 and sets false, the
  // second to 3 and sets true. Starting at 0 would make the first call set true again, which
  // changes nothing.
  auto turn = std::make_shared<int>(1);
  return {Make<VORTestRecording3DClippingObserver>,
          [=](const VORBaseUnknown_var& l) { observable->AddObserver(VORIMel3DClippingObserver_var(l)); },
          [=](const VORBaseUnknown_var& l) { observable->RemoveObserver(VORIMel3DClippingObserver_var(l)); },
          [=] { clipping->SetClipINorOUT(++*turn % 2 == 1); }};
}

// Needs no document: the view stands alone and lives through the interface handles the lambdas
// capture.
Registry AutoBoxObservers(World&) {
  VORBaseUnknown_var view;
  view.Attach(new FramedView());
  VORIMel2DBoxAutoObservable_var observable(view);
  VORIDftFrameMiniBoxController_var controller(view);
  return {Make<VORTestRecording2DBoxObserver>,
          [=](const VORBaseUnknown_var& l) { observable->Add2DBoxAutoObserver(VORIMel2DBoxAutoObserver_var(l)); },
          [=](const VORBaseUnknown_var& l) { observable->Remove2DBoxAutoObserver(VORIMel2DBoxAutoObserver_var(l)); },
          [=] { controller->FireFrameMiniBoxChanged(); }};
}

// Providers are added and removed through the controller but asked through the provider interface
// of the same view. The box that comes back belongs to the caller, so fire deletes it; null is
// fine there.
Registry AutoBoxProviders(World&) {
  VORBaseUnknown_var view;
  view.Attach(new FramedView());
  VORIDftFrameMiniBoxController_var controller(view);
  VORIDftFrameMiniBoxProvider_var provider(view);
  return {Make<VORTestRecordingBoxProvider>, [=](const VORBaseUnknown_var& l) { controller->AddFrameMiniBoxProvider(l); },
          [=](const VORBaseUnknown_var& l) { controller->RemoveFrameMiniBoxProvider(l); },
          [=] { delete provider->GetFrameMiniBox(); }};
}

Registry GridOwner(World& iWorld) {
  VORBaseUnknown_var view = VORHostGridView::CreateView(iWorld.document.Container());
  VORIMelBansenOwner_var owner(view);
  VORIMelBansenOwnerObservable_var observable(view);
  return {Make<VORTestRecordingOwnerObserver>, [=](const VORBaseUnknown_var& l) { observable->AddObserver(l); },
          [=](const VORBaseUnknown_var& l) { observable->RemoveObserver(l); }, [=] { owner->UpdateBansen(); }};
}

// The register comes from a static function and is not made for the case, so listeners have to be
// taken off it before the case ends. The same null first argument is passed when registering and
// unregistering.
Registry PLMEvents(World&) {
  VORIPLMModelerEventRegister_var events = VORPLMModelerEventProvider::GetEventRegister();
  return {Make<VORTestRecordingPLMListener>,
          [=](const VORBaseUnknown_var& l) { events->RegisterListener(nullptr, VORIPLMModelerEventListener_var(l)); },
          [=](const VORBaseUnknown_var& l) { events->UnregisterListener(nullptr, VORIPLMModelerEventListener_var(l)); },
          [=] { events->SendEvent(VORPLMModelerEvent{}); }};
}

Registry PlainObservable(World&) {
  // Shared by the three lambdas, which would otherwise each work on a separate copy.
  auto observable = std::make_shared<VORMelObservable>("Notices");
  return {Make<VORTestRecordingSubscriber>,
          [=](const VORBaseUnknown_var& l) { observable->AddListener(l); },
          [=](const VORBaseUnknown_var& l) { observable->RemoveListener(l); },
          [=] {
            // On the stack is enough: the operation is used only during InvokeClients.
            Shout shout;
            observable->InvokeClients(&shout, 0);
          }};
}

Registry EventCallbacks(World&) {
  // Behind a shared pointer the handle stays non-const inside the lambdas, whose own captures are
  // const.
  auto publisher = std::make_shared<VORBaseUnknown_var>();
  publisher->Attach(new FramedView());
  // An unchecked cast, right only because newListener below makes nothing but
  // VORTestRecordingSubscriber objects.
  auto subscriber = [](const VORBaseUnknown_var& l) { return static_cast<VORTestRecordingSubscriber*>(l._raw()); };
  return {Make<VORTestRecordingSubscriber>,
          [=](const VORBaseUnknown_var& l) {
            // The id is stored on the listener itself, so remove finds it from the handle alone.
            subscriber(l)->callbackId = AddCallback(subscriber(l), *publisher, "Changed",
                                                    VOR_CALLBACK(&VORTestRecordingSubscriber::OnEvent), nullptr);
          },
          [=](const VORBaseUnknown_var& l) { RemoveCallback(subscriber(l), *publisher, subscriber(l)->callbackId); },
          [=] { VORDispatchEvent(*publisher, "Changed", nullptr); }};
}

// Holds a function pointer and not a finished Registry, because a registry needs the World of the
// running test.
struct RegistryKind {
  const char* name;
  Registry (*make)(World&);
  // The registry walks a copy of its list: a listener removed during a notice still hears it.
  bool walksACopy = false;
};

class ReentrantRemoval : public testing::TestWithParam<RegistryKind> {};

TEST_P(ReentrantRemoval, AListenerThatRemovesEveryListenerItselfLastEndsTheDispatchSafely) {
  // Declared outside the inner block, so the registry and the listeners are destroyed first and
  // the documents they live in last.
  World world;
  {
    Registry registry = GetParam().make(world);
    VORTestRecorder* reentry[3] = {};
    std::vector<VORBaseUnknown_var> listeners;
    for (VORTestRecorder*& r : reentry) listeners.push_back(registry.newListener(r));
    // The order of adding matters: the zeros expected below hold only if listeners[0] is told
    // first and removes the others before their turn.
    for (const VORBaseUnknown_var& l : listeners) registry.add(l);
    // Captures by reference, which is fine because registry and listeners live to the end of the
    // block. The vector still holds all three listeners, so removing them destroys none, not even
    // the one whose notice is running.
    reentry[0]->firstNotice = [&] {
      registry.remove(listeners[1]);
      registry.remove(listeners[2]);
      registry.remove(listeners[0]);
    };
    registry.fire();
    EXPECT_EQ(1, reentry[0]->heard);
    // For Filter and AutoBoxProviders the walk started with three listeners, so the two removed
    // ones are still reached and count 1. For the other kinds they count 0.
    EXPECT_EQ(GetParam().walksACopy ? 1 : 0, reentry[1]->heard);
    EXPECT_EQ(GetParam().walksACopy ? 1 : 0, reentry[2]->heard);

    // Nobody is left, and the registry takes listeners again.
    registry.fire();
    // Same numbers as after the first round: had one of the removals not taken effect, this second
    // notice would have raised a count.
    EXPECT_EQ(1, reentry[0]->heard);
    EXPECT_EQ(GetParam().walksACopy ? 1 : 0, reentry[2]->heard);
    registry.add(listeners[1]);
    registry.fire();
    // A lower bound, as one call to fire may send more than one notice, such as a before- and an
    // after-notice.
    EXPECT_LE(1, reentry[1]->heard);
    registry.remove(listeners[1]);
  }
}

// The last argument gives each case its name, as in EveryKind/ReentrantRemoval.<test>/Filter.
// GoogleTest wants these names unique and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ReentrantRemoval,
    testing::Values(RegistryKind{"ViewFilterLink", ViewFilterLink}, RegistryKind{"Filter", Filter, true},
                    RegistryKind{"Filterable", FilterableObject}, RegistryKind{"FilterFactory", FilterFactory},
                    RegistryKind{"Background", Background}, RegistryKind{"ViewClipping", ViewClipping},
                    RegistryKind{"Clipping3D", Clipping3D},
                    RegistryKind{"AutoBoxObservers", AutoBoxObservers},
                    RegistryKind{"AutoBoxProviders", AutoBoxProviders, true}, RegistryKind{"GridOwner", GridOwner},
                    RegistryKind{"PLMEvents", PLMEvents}, RegistryKind{"PlainObservable", PlainObservable},
                    RegistryKind{"EventCallbacks", EventCallbacks}),
    [](const testing::TestParamInfo<RegistryKind>& iInfo) { return std::string(iInfo.param.name); });

// What the first listener does at its first notice, to the second one and a third.
enum class Meddling {
  RemoveSecond,
  // The second is removed and the last reference on it let go: it dies during the notice.
  RemoveAndReleaseSecond,
  // The third joins while the notice is on its way, so it hears nothing of that one and is told
  // from the next notice on.
  RemoveSecondAddThird,
};

struct CopyWalkCase {
  const char* name;
  Registry (*make)(World&);
  Meddling meddling;
  // The notices of two rounds (the second with no meddling), in the order heard.
  std::vector<std::string> journal;
};

class RemovedDuringANotice : public testing::TestWithParam<CopyWalkCase> {};

TEST_P(RemovedDuringANotice, TheNoticeGoesToTheListenersRegisteredWhenItStarts) {
  World world;
  {
    const CopyWalkCase& c = GetParam();
    Registry registry = c.make(world);
    std::vector<std::string> journal;
    // Plain pointers beside the owning handles. Once listeners[1] is cleared, recorder[1] may
    // point to a dead object and must not be used.
    VORTestRecorder* recorder[3] = {};
    std::vector<VORBaseUnknown_var> listeners;
    for (VORTestRecorder*& r : recorder) {
      listeners.push_back(registry.newListener(r));
      r->journal = &journal;
      // Named after the listener is in the vector, so the size is already 1 for the first, giving
      // L1, L2 and L3.
      r->name = "L" + std::to_string(listeners.size());
    }
    // Only two are registered; the third waits for the meddling that adds it.
    registry.add(listeners[0]);
    registry.add(listeners[1]);
    recorder[0]->firstNotice = [&] {
      registry.remove(listeners[1]);
      // Drops the test's own handle after the registry has let go, so only a reference held by the
      // walk itself can keep the listener alive until its turn.
      if (c.meddling == Meddling::RemoveAndReleaseSecond) listeners[1] = nullptr;
      if (c.meddling == Meddling::RemoveSecondAddThird) registry.add(listeners[2]);
    };
    registry.fire();
    // The action was used up in the first round, so this one shows the list as the meddling left
    // it.
    registry.fire();
    EXPECT_EQ(c.journal, journal);
    // Skips a handle cleared by the meddling. L2, and L3 when it was not added, are no longer or
    // not yet registered here, so remove is also called for listeners the registry does not have.
    for (const VORBaseUnknown_var& l : listeners)
      if (l) registry.remove(l);
  }
}

// The first journal, traced: L1 hears OnAddObject and removes L2, which is still in the copy and
// hears it too. OnSetFilterInfo starts a new walk, with L1 alone. The second round adds two lines
// from L1, five in all. With L3 added, it hears the first OnSetFilterInfo and both notices of
// round two, which makes eight.
INSTANTIATE_TEST_SUITE_P(
    CopyWalks, RemovedDuringANotice,
    testing::Values(
        CopyWalkCase{"FilterInfoOnANewObject", FilterNewObject, Meddling::RemoveSecond,
                     {"L1.OnAddObject", "L2.OnAddObject", "L1.OnSetFilterInfo", "L1.OnAddObject",
                      "L1.OnSetFilterInfo"}},
        // The filter holds its listeners weakly: one dead by its turn is skipped.
        CopyWalkCase{"FilterInfoOnANewObjectListenerDead", FilterNewObject, Meddling::RemoveAndReleaseSecond,
                     {"L1.OnAddObject", "L1.OnSetFilterInfo", "L1.OnAddObject", "L1.OnSetFilterInfo"}},
        CopyWalkCase{"FilterInfoOnANewObjectListenerAdded", FilterNewObject, Meddling::RemoveSecondAddThird,
                     {"L1.OnAddObject", "L2.OnAddObject", "L1.OnSetFilterInfo", "L3.OnSetFilterInfo",
                      "L1.OnAddObject", "L3.OnAddObject", "L1.OnSetFilterInfo", "L3.OnSetFilterInfo"}},
        CopyWalkCase{"FilterRefresh", Filter, Meddling::RemoveSecond, {"L1.OnRefresh", "L2.OnRefresh", "L1.OnRefresh"}},
        CopyWalkCase{"AutoBoxProviders", AutoBoxProviders, Meddling::RemoveSecond,
                     {"L1.GetFrameMiniBox", "L2.GetFrameMiniBox", "L1.GetFrameMiniBox"}},
        // The union holds the providers it asks: one let go of meanwhile lives until it has been asked.
        CopyWalkCase{"AutoBoxProvidersReleased", AutoBoxProviders, Meddling::RemoveAndReleaseSecond,
                     {"L1.GetFrameMiniBox", "L2.GetFrameMiniBox", "L1.GetFrameMiniBox"}},
        CopyWalkCase{"AutoBoxProvidersAdded", AutoBoxProviders, Meddling::RemoveSecondAddThird,
                     {"L1.GetFrameMiniBox", "L2.GetFrameMiniBox", "L1.GetFrameMiniBox", "L3.GetFrameMiniBox"}}),
    [](const testing::TestParamInfo<CopyWalkCase>& iInfo) { return std::string(iInfo.param.name); });

}  // namespace
