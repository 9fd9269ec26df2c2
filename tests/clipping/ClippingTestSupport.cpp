/*
 * Builds what the clipping tests run on and gives them a way around the adapter's checks. SetUp
 * defines the test view types, creates a document with one view, takes the clipping interface from
 * it and attaches a recorder; TearDown undoes this in reverse. Notices end in _Record, which also
 * reads the mode back through the sender. The Store and Read helpers go straight to the feature's
 * attributes, so a test can plant values the setters refuse and see what was really written.
 */
#include "ClippingTestSupport.h"

#include "VOROsmSUHandler.h"
#include "VORSpecCatalog.h"
#include "VORSpecFaults.h"

VOR_DEFINE_MODULE()

VOR_IMPLEMENT_CLASS(VORTestClipObserver, Implementation, VORIPlxClippingObserver)
VOR_IMPLEMENT_CLASS(VORTestBoxClipping, DataExtension, VORIMel3DBoxClipping, "BoxedViewPlx")
VOR_IMPLEMENT_CLASS(VORTestPosition3D, Implementation, VORIMelPosition3D)
VOR_IMPLEMENT_CLASS(VORTestClippingAdapter, Implementation, VORIPlxClipping)

VOR_REGISTER_BOA(0001, VORIMel3DBoxClipping, VORTestBoxClipping)

VORIPlxClippingObserver_var VORTestClipObserver::Create() {
  VORIPlxClippingObserver_var observer;
  observer.Attach(new VORTestClipObserver);
  return observer;
}

std::vector<int> VORTestClipObserver::Kinds() const {
  std::vector<int> kinds;
  for (const Notice& n : notices) kinds.push_back(n.kind);
  return kinds;
}

// Every observer method ends here with its own number. The mode is read while the notice is being
// delivered, so modesSeen holds the state observers meet and not the final one. Both lists grow
// together, one entry per notice.
HRESULT VORTestClipObserver::_Record(int iKind, VORBaseUnknown* iSender) {
  notices.push_back({iKind, iSender ? iSender->GetImpl() : nullptr});
  VORIPlxClipping_var sender(iSender);
  VORIPlxClipping::ClippingProfileMode mode = VORIPlxClipping::None;
  // -1 stands for a null sender, one without the clipping interface, or a failed read.
  modesSeen.push_back(sender && SUCCEEDED(sender->GetClipProfileMode(mode)) ? static_cast<int>(mode) : -1);
  return S_OK;
}

VORBaseUnknown_var VORTestPosition3D::Create(const VORMathPlane& iPlane, bool iGivesPlane) {
  VORTestPosition3D* position = new VORTestPosition3D;
  position->_plane = iPlane;
  position->_givesPlane = iGivesPlane;
  VORBaseUnknown_var handle;
  handle.Attach(position);
  return handle;
}

VORIPlxClipping_var VORTestClippingAdapter::Create(const VORBaseUnknown_var& iFeature) {
  VORTestClippingAdapter* adapter = new VORTestClippingAdapter;
  adapter->feature = iFeature;
  // Ready for use by default; a test empties this field to see the setters refuse.
  adapter->tolerances = VORMelScaledTolerancesManager::Create(1.0);
  VORIPlxClipping_var handle;
  handle.Attach(adapter);
  return handle;
}

void DefineTestViewTypes() {
  static bool defined = false;
  if (defined) return;
  // Set before the work is done, so the types are defined once per process and a failure is
  // reported by the first test only.
  defined = true;
  std::string message;
  // Has to come first: the boxed type is derived from ViewPlx, while the bare type has no parent
  // and so inherits no attributes.
  ASSERT_EQ(S_OK, VORSpecCatalog::Load("LayoutViews.feat", &message)) << message;
  ASSERT_EQ(S_OK, VORSpecCatalog::DefineStartup(kTestCatalog, kBoxedViewType, "ViewPlx", {}, &message)) << message;
  ASSERT_EQ(S_OK, VORSpecCatalog::DefineStartup(kTestCatalog, kBareViewType, nullptr, {}, &message)) << message;
}

void ClippingViewTest::SetUp() {
  DefineTestViewTypes();
  document = new VORHostDocument("Clipping");
  view = NewView();
  clipping = view;
  // The assignment above leaves the handle empty when the view lacks the interface, and Observe
  // would then call through it.
  ASSERT_TRUE(clipping) << "the host view answers no VORIPlxClipping";
  observer = Observe();
}

void ClippingViewTest::TearDown() {
  // TearDown also runs after a fatal failure in SetUp, when either handle may still be empty.
  if (clipping && observer) clipping->RemoveClipObserver(observer);
  VORSpecFaults::Clear();
  // The handles are let go before the document that contains the view is deleted.
  observer = nullptr;
  clipping = nullptr;
  view = nullptr;
  delete document;
  document = nullptr;
}

VORBaseUnknown_var ClippingViewTest::NewView(const char* iType, const char* iCatalog) {
  VORBaseUnknown_var feature;
  VOROsmSUHandler handler(iType, "", iCatalog);
  EXPECT_EQ(S_OK, handler.Instanciate(feature, document->Container(), "View")) << iType;
  return feature;
}

VORIPlxClippingObserver_var ClippingViewTest::Observe() {
  VORIPlxClippingObserver_var recorder = VORTestClipObserver::Create();
  EXPECT_EQ(S_OK, clipping->AddClipObserver(recorder));
  return recorder;
}

void ClippingViewTest::StoreInteger(const char* iName, int iValue, const VORBaseUnknown_var& iFeature) {
  // Without a feature argument the fixture's own view is meant.
  VORBaseUnknown* feature = iFeature ? iFeature._raw() : view._raw();
  ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetInteger(feature, iName, iValue)) << iName;
}

void ClippingViewTest::StoreDoubles(const char* iName, const std::vector<double>& iValues,
                                    const VORBaseUnknown_var& iFeature) {
  VORBaseUnknown* feature = iFeature ? iFeature._raw() : view._raw();
  // The old list is emptied first, since index 0 appends: {1, 2} stored over three values leaves
  // two, not five.
  ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::RemoveAll(feature, iName)) << iName;
  for (double value : iValues) ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetDouble(feature, iName, value, 0)) << iName;
}

void ClippingViewTest::StoreIntegers(const char* iName, const std::vector<int>& iValues,
                                     const VORBaseUnknown_var& iFeature) {
  VORBaseUnknown* feature = iFeature ? iFeature._raw() : view._raw();
  ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::RemoveAll(feature, iName)) << iName;
  for (int value : iValues) ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetInteger(feature, iName, value, 0)) << iName;
}

int ClippingViewTest::ReadInteger(const char* iName) {
  // An unlikely start value, so a read that fails is not mistaken for a stored 0.
  int value = -12345;
  EXPECT_EQ(S_OK, VORMelAttrAccessToolbox::GetInteger(view, iName, value)) << iName;
  return value;
}

std::vector<double> ClippingViewTest::ReadDoubles(const char* iName) {
  std::vector<double> values;
  int size = VORMelAttrAccessToolbox::GetListSize(view, iName);
  // List positions count from 1, and 0 is not a position to read.
  for (int i = 1; i <= size; ++i) {
    double value = 0;
    EXPECT_EQ(S_OK, VORMelAttrAccessToolbox::GetDouble(view, iName, value, i));
    values.push_back(value);
  }
  return values;
}
