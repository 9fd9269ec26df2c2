// The automatic 2D box of a view: its extension of the eight view types, the registries of observers and
// providers, the union of the providers' boxes (views as providers of views included) and the notices.
#include <gtest/gtest.h>

#include "FramingTestSupport.h"
#include "VORENuvView2DBoxObservable.h"
#include "VORFillDictionary.h"
#include "VORIDftFrameMiniBoxController.h"
#include "VORIMel2DBoxAutoObservable.h"
#include "VORLogCapture.h"
#include "VORLiveObjects.h"

namespace {
// The eight type names that should get the box extension. The first test also writes the count 8
// and the first name as literals, so a change to this list needs a change there too.
const char* const kViewTypes[] = {"PCCMemNUVViewInstance", "PCCMemNUVView",          "PCCMemMBDView",
                                  "PCCMemMBDViewInstance", "PCCMemLocationPlanView", "PCCMemLocationPlanViewInstance",
                                  "PCCMemNUVCapture",      "PCCMemNUVCaptureInstance"};

// One view with the three interface handles the tests work through. The view is declared first
// because members are initialised in declaration order and the handles are built from it. For a
// type without the extension the handles test as false.
struct ViewFacets {
  explicit ViewFacets(const char* iType = "PCCMemNUVCapture")
      : view(FramingViewStandIn::Create(iType)), controller(view), observable(view), provider(view) {}
  VORBaseUnknown_var view;
  VORIDftFrameMiniBoxController_var controller;
  VORIMel2DBoxAutoObservable_var observable;
  VORIDftFrameMiniBoxProvider_var provider;
};

// Brings the handles and raw pointers of the tests to the one handle type they pass to the
// controller's add and remove calls.
VORBaseUnknown_var AsUnknown(VORBaseUnknown* iObject) { return VORBaseUnknown_var(iObject); }
}  // namespace

// Comparing the delegates shows that the three handles lead to one extension object. That is what
// lets a provider added through the controller count in the box asked for through the provider
// interface.
TEST(AutoObservable, EveryViewTypeAnswersTheThreeInterfacesThroughOneExtension) {
  for (const char* type : kViewTypes) {
    ViewFacets v(type);
    ASSERT_TRUE(v.controller && v.observable && v.provider) << type;
    EXPECT_EQ(v.controller->_VORDelegate(), v.observable->_VORDelegate()) << type;
    EXPECT_EQ(v.controller->_VORDelegate(), v.provider->_VORDelegate()) << type;
    EXPECT_TRUE(v.controller->_VORDelegate()->IsAKindOf("VORENuvView2DBoxObservable"));
    // The handle belongs to the extension, yet it has to compare as the same object as the view it
    // extends.
    EXPECT_TRUE(v.provider->IsEqual(v.view)) << type;
  }
  // The counter-example: a type name outside the list must bind none of the three interfaces.
  ViewFacets other("PCCMemSomethingElse");
  EXPECT_FALSE(other.controller || other.observable || other.provider);
  const VORMetaClass* meta = VORENuvView2DBoxObservable::MetaObject();
  EXPECT_EQ(DataExtension, meta->Kind());
  EXPECT_EQ(8u, meta->ExtendedTypes().size());
  EXPECT_STREQ("PCCMemNUVViewInstance", meta->ExtendedTypes()[0]->Name());
  for (const IID& iid : {VORIDftFrameMiniBoxController::ClassId(), VORIMel2DBoxAutoObservable::ClassId(),
                         VORIDftFrameMiniBoxProvider::ClassId()})
    EXPECT_NE(nullptr, VORFillDictionary::Find("PCCMemNUVCaptureInstance", iid));
}

// The return codes tell three outcomes apart: S_OK when the registry changed, S_FALSE when there
// was nothing to do, and E_UNEXPECTED for a null handle.
TEST(AutoObservable, ObserversAreRegisteredOnceAndNullOnesAreRefused) {
  ViewFacets v;
  VORVar<FramingObserver> a = FramingObserver::Create(), b = FramingObserver::Create();
  VORIMel2DBoxAutoObserver_var aa(a), bb(b);
  EXPECT_EQ(S_OK, v.observable->Add2DBoxAutoObserver(aa));
  EXPECT_EQ(S_FALSE, v.observable->Add2DBoxAutoObserver(aa));
  EXPECT_EQ(S_OK, v.observable->Add2DBoxAutoObserver(bb));
  EXPECT_EQ(S_OK, v.observable->Remove2DBoxAutoObserver(aa));
  EXPECT_EQ(S_FALSE, v.observable->Remove2DBoxAutoObserver(aa));
  EXPECT_EQ(S_OK, v.observable->Remove2DBoxAutoObserver(bb));
  EXPECT_EQ(S_FALSE, v.observable->Remove2DBoxAutoObserver(bb)) << "empty registry";
  VORLogCapture log;
  EXPECT_EQ(E_UNEXPECTED, v.observable->Add2DBoxAutoObserver(VORIMel2DBoxAutoObserver_var()));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  // Without the clearing, text left by the refused add could be mistaken for the message of the
  // refused remove, which has its own wording.
  log.Clear();
  EXPECT_EQ(E_UNEXPECTED, v.observable->Remove2DBoxAutoObserver(VORIMel2DBoxAutoObserver_var()));
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
}

// Counts the notices through the life of one provider: adding it gives the first, removing it the
// second and the direct call to FireFrameMiniBoxChanged the third.
TEST(AutoObservable, ProvidersComeAndGoWithANoticeToEachObserverFromTheView) {
  ViewFacets v;
  VORVar<FramingObserver> a = FramingObserver::Create(), b = FramingObserver::Create();
  v.observable->Add2DBoxAutoObserver(VORIMel2DBoxAutoObserver_var(a));
  v.observable->Add2DBoxAutoObserver(VORIMel2DBoxAutoObserver_var(b));
  VORVar<FramingProvider> p = FramingProvider::Create(VOR2DBoundingBox(0, 1, 0, 1));
  // Taken after the observers are registered and before the provider is added, so that a
  // difference seen later comes from the notices or the provider.
  const uint32_t viewCount = v.view->_VORRefCount();
  EXPECT_EQ(S_OK, v.controller->AddFrameMiniBoxProvider(AsUnknown(p)));
  ASSERT_EQ(1u, a->senders.size());
  // The sender has to be the view itself, by address, and not the provider that was added.
  EXPECT_EQ(v.view._raw(), a->senders[0]);
  EXPECT_EQ(1u, b->senders.size());
  // The notice holds one reference on its sender while it runs, and gives it back once.
  EXPECT_EQ(viewCount + 1, a->senderCounts[0]);
  EXPECT_EQ(viewCount, v.view->_VORRefCount());
  EXPECT_EQ(S_OK, v.controller->RemoveFrameMiniBoxProvider(AsUnknown(p)));
  EXPECT_EQ(2u, a->senders.size());
  v.controller->FireFrameMiniBoxChanged();
  EXPECT_EQ(3u, b->senders.size());
  EXPECT_EQ(viewCount, v.view->_VORRefCount());
  EXPECT_EQ(0u, VORLiveObjects::ReleaseErrors());

  VORLogCapture log;
  // An object that exists but offers no provider interface is refused in the same way as the null
  // handle below. Each of the two calls leaves one assertion in the log.
  VORBaseUnknown_var notAProvider = FramingViewStandIn::Create("Nothing");
  EXPECT_EQ(E_UNEXPECTED, v.controller->AddFrameMiniBoxProvider(notAProvider));
  EXPECT_EQ(E_UNEXPECTED, v.controller->RemoveFrameMiniBoxProvider(VORBaseUnknown_var()));
  EXPECT_EQ(2u, log.Assertions().size());
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
  EXPECT_EQ(3u, a->senders.size()) << "a refused provider is not announced";
}

// Follows the union as providers join. Each box answered belongs to the caller, hence the deletes,
// and no box at all is answered as null, not as an empty box.
TEST(AutoObservable, TheBoxIsTheUnionOfTheProvidersBoxesAsANewObject) {
  ViewFacets v;
  EXPECT_EQ(nullptr, v.provider->GetFrameMiniBox()) << "no provider";
  VORVar<FramingProvider> p1 = FramingProvider::Create(VOR2DBoundingBox(0, 1, 0, 1));
  VORVar<FramingProvider> p2 = FramingProvider::Create(VOR2DBoundingBox(-2, 0.5f, 3, 4));
  // An empty box makes this provider answer null, so the union has to pass over it both alone and
  // beside providers that do have a box.
  VORVar<FramingProvider> none = FramingProvider::Create(VOR2DBoundingBox());
  v.controller->AddFrameMiniBoxProvider(AsUnknown(none));
  EXPECT_EQ(nullptr, v.provider->GetFrameMiniBox()) << "providers without a box";
  v.controller->AddFrameMiniBoxProvider(AsUnknown(p1));
  VOR2DBoundingBox* single = v.provider->GetFrameMiniBox();
  ASSERT_NE(nullptr, single);
  EXPECT_EQ((std::vector<float>{0, 1, 0, 1}), Limits(single));
  delete single;
  EXPECT_EQ((std::vector<float>{0, 1, 0, 1}), Limits(&p1->box)) << "the provider's own box is untouched";
  v.controller->AddFrameMiniBoxProvider(AsUnknown(p2));
  // The limits are low x, high x, low y, high y. Joining (0, 1, 0, 1) with (-2, 0.5, 3, 4) takes
  // the smaller lows, -2 and 0, and the larger highs, 1 and 4.
  VOR2DBoundingBox* both = v.provider->GetFrameMiniBox();
  EXPECT_EQ((std::vector<float>{-2, 1, 0, 4}), Limits(both));
  delete both;
  // The other two unions ask their own operation of each provider.
  VORMathTransformation shift = VORMathTransformation::Translation({1, 2, 3});
  delete v.provider->ComputeFrameMiniBox(shift);
  EXPECT_EQ(1, p1->computeCalls);
  EXPECT_EQ(VORMathVector(1, 2, 3), p1->lastTransformation.GetTranslation());
  // Only p2 gets a section box, so the union is exactly that box. p1 is still asked once, and its
  // null answer adds nothing.
  p2->sectionBox = VOR2DBoundingBox(5, 6, 5, 6);
  VOR2DBoundingBox* cut = v.provider->GetSectionCutFrameMiniBox();
  EXPECT_EQ((std::vector<float>{5, 6, 5, 6}), Limits(cut));
  delete cut;
  EXPECT_EQ(1, p1->sectionCalls);
  for (FramingProvider* p : {p1._raw(), p2._raw(), none._raw()}) v.controller->RemoveFrameMiniBoxProvider(AsUnknown(p));
}

// A view asked for its box while it is in its own registry would call itself without end unless it
// passed over itself. The answer must then be the box of the other provider, asked exactly once.
TEST(AutoObservable, AViewThatIsItsOwnProviderIsSkipped) {
  ViewFacets v;
  VORVar<FramingProvider> p = FramingProvider::Create(VOR2DBoundingBox(0, 1, 0, 1));
  v.controller->AddFrameMiniBoxProvider(AsUnknown(v.provider));
  v.controller->AddFrameMiniBoxProvider(AsUnknown(p));
  VOR2DBoundingBox* box = v.provider->GetFrameMiniBox();
  EXPECT_EQ((std::vector<float>{0, 1, 0, 1}), Limits(box));
  delete box;
  EXPECT_EQ(1, p->getCalls);
  // The registry holds its providers: the view lets go of itself before it can go.
  v.controller->RemoveFrameMiniBoxProvider(AsUnknown(v.provider));
  v.controller->RemoveFrameMiniBoxProvider(AsUnknown(p));
}

// Builds the ring a to b to c and back to a, with a real box at a and another at c. Starting from
// a, the request runs through b to c, which adds (5, 6, 5, 6) and does not ask a again; a then
// adds (0, 1, 0, 1), which makes (0, 6, 0, 6).
TEST(AutoObservable, ViewsThatAreEachOthersProvidersAnswerWithoutAskingEachOtherAgain) {
  ViewFacets a("PCCMemNUVView"), b("PCCMemMBDView"), c("PCCMemNUVCapture");
  VORVar<FramingProvider> pa = FramingProvider::Create(VOR2DBoundingBox(0, 1, 0, 1));
  VORVar<FramingProvider> pc = FramingProvider::Create(VOR2DBoundingBox(5, 6, 5, 6));
  a.controller->AddFrameMiniBoxProvider(AsUnknown(b.provider));
  b.controller->AddFrameMiniBoxProvider(AsUnknown(c.provider));
  c.controller->AddFrameMiniBoxProvider(AsUnknown(a.provider));
  a.controller->AddFrameMiniBoxProvider(AsUnknown(pa));
  c.controller->AddFrameMiniBoxProvider(AsUnknown(pc));
  // Starting at each view in turn, with both operations, also shows that whatever stops the
  // recursion is undone after each request. A mark left behind would make a later answer too
  // small.
  for (ViewFacets* v : {&a, &b, &c}) {
    VOR2DBoundingBox* box = v->provider->GetFrameMiniBox();
    EXPECT_EQ((std::vector<float>{0, 6, 0, 6}), Limits(box));
    delete box;
    box = v->provider->ComputeFrameMiniBox(VORMathTransformation());
    EXPECT_EQ((std::vector<float>{0, 6, 0, 6}), Limits(box));
    delete box;
  }
  // Takes the ring apart by hand, since each registry holds its providers and the views would
  // otherwise keep one another alive.
  a.controller->RemoveFrameMiniBoxProvider(AsUnknown(b.provider));
  b.controller->RemoveFrameMiniBoxProvider(AsUnknown(c.provider));
  c.controller->RemoveFrameMiniBoxProvider(AsUnknown(a.provider));
  a.controller->RemoveFrameMiniBoxProvider(AsUnknown(pa));
  c.controller->RemoveFrameMiniBoxProvider(AsUnknown(pc));
}

// The first observer removes itself from inside the notice, while the view is still going through
// its observers. The other one must miss no notice because of it.
TEST(AutoObservable, AnObserverMayLeaveDuringANotice) {
  ViewFacets v;
  class Leaving : public FramingObserver {
   public:
    HRESULT On2DBoxAutoChanged(VORBaseUnknown* iSender) override {
      // Records the notice before leaving, so the one notice received is still counted.
      FramingObserver::On2DBoxAutoChanged(iSender);
      if (observable) observable->Remove2DBoxAutoObserver(VORIMel2DBoxAutoObserver_var(this));
      return S_OK;
    }
    // A plain pointer that holds no reference, so the observer does not keep the view alive.
    VORIMel2DBoxAutoObservable* observable = nullptr;
  };
  VORVar<FramingObserver> leaving;
  // The raw pointer keeps the derived type, which is needed to set the member below; the handle
  // only knows the base class.
  Leaving* raw = new Leaving;
  leaving.Attach(raw);
  raw->observable = v.observable;
  VORVar<FramingObserver> staying = FramingObserver::Create();
  v.observable->Add2DBoxAutoObserver(VORIMel2DBoxAutoObserver_var(leaving));
  v.observable->Add2DBoxAutoObserver(VORIMel2DBoxAutoObserver_var(staying));
  // The first notice reaches both observers and the second only the one that stayed, which gives
  // the counts 1 and 2.
  v.controller->FireFrameMiniBoxChanged();
  v.controller->FireFrameMiniBoxChanged();
  EXPECT_EQ(1u, leaving->senders.size());
  EXPECT_EQ(2u, staying->senders.size());
  v.observable->Remove2DBoxAutoObserver(VORIMel2DBoxAutoObserver_var(staying));
}
