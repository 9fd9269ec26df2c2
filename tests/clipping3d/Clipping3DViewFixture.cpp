/*
 * Builds the view, links, breakouts and recording observer that the feature tests work with. SetUp
 * creates the view in the test document and takes its clipping; Observe() registers a recorder
 * that writes into the shared notices. The helpers read and write the stored attributes directly,
 * so a test can check or prepare a state without going through the clipping's own methods.
 */
#include "Clipping3DViewFixture.h"

#include "VORHostClippingView.h"
#include "VORIMel3DClippingObservable.h"
#include "VORISpecObject.h"
#include "VORMel3DClippingAdapter.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORMelContextualLinkServices.h"
#include "VOROsmSUHandler.h"
#include "VORPLMProductReference.h"

VOR_IMPLEMENT_CLASS(VORTest3DClippingObserver, Implementation, VORIMel3DClippingObserver)

VORIMel3DClippingObserver_var VORTest3DClippingObserver::Create(const char* iName, std::vector<VORTestNotice>* iLog) {
  auto* observer = new VORTest3DClippingObserver;
  observer->_name = iName;
  observer->_log = iLog;
  VORIMel3DClippingObserver_var handle;
  // Attach takes over the reference that new gives, so the handle returned is the only owner.
  handle.Attach(observer);
  return handle;
}

HRESULT VORTest3DClippingObserver::_Note(const VORBaseUnknown_var& iHost, int iKind, int iFirst, int iSecond,
                                         int iThird) {
  // The host is held weakly, so a recorder that outlives a test step does not keep the view alive.
  lastHost = iHost;
  if (_log) _log->push_back({iKind, iFirst, iSecond, iThird, _name});
  return S_OK;
}

void Clipping3DViewTest::SetUp() {
  Clipping3DTest::SetUp();
  ASSERT_EQ(S_OK, VORHostClippingView::CreateView(document->Container(), "View", view));
  clipping = view;
  ASSERT_TRUE(clipping);
  // The tests cast the clipping to this class without a check, so a wrong adapter has to stop them
  // here.
  ASSERT_TRUE(clipping->IsAKindOf("VORMel3DClippingAdapter"));
}

void Clipping3DViewTest::TearDown() {
  // The handles are released before the base class takes its part down, so none of them is left
  // over afterwards.
  observer = nullptr;
  clipping = nullptr;
  view = nullptr;
  designated.clear();
  Clipping3DTest::TearDown();
}

void Clipping3DViewTest::Observe() {
  // The member has to hold the observer, because registering it does not keep it alive. A second
  // call replaces it but goes on with the same notices.
  observer = VORTest3DClippingObserver::Create("O", &notices);
  VORIMel3DClippingObservable_var observable(view);
  ASSERT_TRUE(observable);
  ASSERT_EQ(S_OK, observable->AddObserver(observer));
}

PLMIOmbVirtualObjectDescriptor_var Clipping3DViewTest::NewLink(bool iUsableBody) {
  VORBaseUnknown_var root;
  root.Attach(new VORPLMProductReference("Root"));
  // One volume domain makes a usable body; two of them, {3, 3}, make one that the clipping
  // refuses.
  VORBody* body = NewBody(iUsableBody ? std::vector<int>{3} : std::vector<int>{3, 3});
  VORBaseUnknown_var object(VORTestSpaceObject::Create(body, 0));
  designated.push_back(root);
  designated.push_back(object);
  PLMIOmbVirtualObjectDescriptor_var link = VORMelContextualLinkServices::InstantiateEmptyVOD();
  link->SetRootComponent(root);
  link->SetLeafObject(object);
  return link;
}

VORBaseUnknown_var Clipping3DViewTest::Feature() {
  VORBaseUnknown_var feature;
  // The return code is not looked at: without a feature the handle simply stays null, which is
  // what the tests check.
  VORMelAttrAccessToolbox::GetSpecObject(view, "Clipping3D", feature);
  return feature;
}

std::vector<std::string> Clipping3DViewTest::VolumeMembers() {
  std::vector<std::string> types;
  VORBaseUnknown_var feature = Feature();
  int size = VORMelAttrAccessToolbox::GetListSize(feature, "VolumeDescriptionList");
  // List positions start at 1. A member that is no spec object is shown as "?", so it still counts
  // in the comparison.
  for (int i = 1; i <= size; ++i) {
    VORBaseUnknown_var member;
    VORMelAttrAccessToolbox::GetSpecObject(feature, "VolumeDescriptionList", member, i);
    VORISpecObject_var spec(member);
    types.push_back(spec ? spec->GetType() : "?");
  }
  return types;
}

VORBaseUnknown_var Clipping3DViewTest::NewBreakout() {
  VORBaseUnknown_var breakout;
  VOROsmSUHandler handler("BreakOutDescription", "", "Mel3DInfrastructure.feat");
  EXPECT_EQ(S_OK, handler.Instanciate(breakout, document->Container(), ""));
  return breakout;
}

VORBaseUnknown_var Clipping3DViewTest::AppendBreakout() {
  VORBaseUnknown_var breakout = NewBreakout();
  // The feature must exist already. Writing to the list directly sends no breakout notice.
  EXPECT_EQ(S_OK, VORMelAttrAccessToolbox::SetSpecObject(Feature(), "VolumeDescriptionList", breakout));
  return breakout;
}

int Clipping3DViewTest::FeatureCount(const char* iType) {
  VORListValVORBaseUnknown_var features;
  // Goes through the whole container, so features that nothing refers to are counted too.
  document->Container()->ListFeatures(features);
  int count = 0;
  for (int i = 1; i <= features.Size(); ++i)
    if (std::string(VORISpecObject_var(features[i])->GetType()) == iType) ++count;
  return count;
}
