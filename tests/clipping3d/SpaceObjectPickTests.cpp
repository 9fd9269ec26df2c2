/*
 * Builds a small product tree and checks what VORMel3DClippingToolbox::BuildSPLFromPathElement
 * makes of a path picked in it: a link descriptor or a null handle. SetUp makes the feature and
 * its shape, and Build then places them under A, so a test calls Build before it asks for a path.
 * PickPath turns the tree into a path, and ExpectLinkThroughRA compares a returned link with the
 * handles the fixture kept. Cases that yield no link also check the log, because some of them must
 * raise an assertion and others must stay silent.
 */
#include "Clipping3DTestSupport.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORIMel3DSpaceClippingAddOn.h"
#include "VORIPLMNavOccurrence.h"
#include "VORMel3DClippingToolbox.h"
#include "VORPLMOccurrenceWrapper.h"
#include "VORPLMProductReference.h"
#include "VORPLMRepOccurrence.h"
#include "VORPLMRepReference.h"
#include "VORPathElement.h"
#include "VORSpecCatalog.h"

// A feature of the model that serves as a clipping volume, with the body the test gives it.
class VORTestSpaceFeature : public VORIMel3DSpaceClipping {
  VOR_DECLARE_CLASS(VORTestSpaceFeature)
 public:
  HRESULT GetClippingBody(VORBaseUnknown_var& oBody, int& oTemporary) override {
    oBody = body;
    oTemporary = 0;
    return S_OK;
  }
  VORBaseUnknown_var body;
};

VOR_IMPLEMENT_CLASS(VORTestSpaceFeature, DataExtension, VORIMel3DSpaceClipping, "SpaceLinkFeaturePlx")
VOR_REGISTER_BOA(0006, VORIMel3DSpaceClipping, VORTestSpaceFeature)

// A 3D clipping that records the links offered to it and answers them with the code of the test's choice.
class VORTestOfferedClipping : public VORIMel3DClipping {
  VOR_DECLARE_CLASS(VORTestOfferedClipping)
 public:
  HRESULT SetActivation(bool) override { return S_OK; }
  bool GetActivation() override { return false; }
  HRESULT SetClipINorOUT(bool) override { return S_OK; }
  bool GetClipINorOUT() override { return false; }
  HRESULT SetSAG3D(double) override { return S_OK; }
  double GetSAG3D() override { return 0.1; }
  HRESULT CheckSpaceObjectLinkBeforeStore(const VORBaseUnknown_var&) override {
    // Counted before the answer is given, so a refused link counts as an offer too.
    ++offers;
    return answer;
  }
  HRESULT CheckSpaceObjectLinkWhenStored(const VORBaseUnknown_var&) override { return S_OK; }
  HRESULT AddSpaceObjectLink(const VORBaseUnknown_var&, int& oIndex) override {
    oIndex = 0;
    return E_FAIL;
  }
  int GetSpaceObjectLinkCount() override { return 0; }
  HRESULT GetSpaceObjectLink(int, VORBaseUnknown_var&) override { return E_FAIL; }
  HRESULT GetSpaceObjectLinkStatus(int) override { return E_FAIL; }
  HRESULT RemoveSpaceObjectLink(int) override { return E_FAIL; }
  HRESULT RemoveAllSpaceObjectLink() override { return S_OK; }

  HRESULT answer = S_OK;
  int offers = 0;
};

VOR_IMPLEMENT_CLASS(VORTestOfferedClipping, Implementation, VORIMel3DClipping)

namespace {

// A product reference that is a space object through the feature it names.
class __VORPickAddOn : public VORIMel3DSpaceClippingAddOn {
 public:
  __VORPickAddOn(VORBaseUnknown* iOwner, VORBaseUnknown* iFeature) : _feature(iFeature) {
    _VORSetPrincipal(iOwner);
  }
  HRESULT GetClippingFeature(VORBaseUnknown_var& oFeature) override {
    oFeature = _feature.Get();
    // The output handle decides the result: a null feature gives E_FAIL together with a null
    // output.
    return oFeature ? S_OK : E_FAIL;
  }

 private:
  VORBaseUnknown_WR _feature;
};

class __VORPickReference : public VORPLMProductReference {
 public:
  __VORPickReference(VORBaseUnknown* iBody, VORBaseUnknown* iFeature) : VORPLMProductReference("A") {
    // Both helpers get this reference as their owner and live exactly as long as it does: they are
    // made here and deleted in the destructor.
    _facet = new VORTestSpaceFacet(this, iBody);
    _addOn = new __VORPickAddOn(this, iFeature);
  }
  ~__VORPickReference() override {
    delete _facet;
    delete _addOn;
  }
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override {
    // Only the two space clipping interfaces are answered here; any other one, and a null oPPV,
    // goes on to the base class. This is what sets this reference apart from the plain one that
    // Build(false) makes.
    VORBaseUnknown* facet = iIID == VORIMel3DSpaceClipping::ClassId()        ? _facet
                            : iIID == VORIMel3DSpaceClippingAddOn::ClassId() ? _addOn
                                                                             : nullptr;
    if (oPPV && facet) {
      // The caller receives a counted reference, as QueryInterface requires.
      facet->AddRef();
      *oPPV = facet;
      return S_OK;
    }
    return VORPLMProductReference::QueryInterface(iIID, oPPV);
  }

 private:
  VORBaseUnknown* _facet = nullptr;
  VORBaseUnknown* _addOn = nullptr;
};

constexpr const char* kSpaceFeatureType = "SpaceLinkFeaturePlx";

// Root holds IA (of A); the shape S holds the feature F and is used under A by RA.
class SpaceObjectPickTest : public Clipping3DTest {
 protected:
  void SetUp() override {
    Clipping3DTest::SetUp();
    // The type is defined once per process, by the first test that runs. The flag is set before
    // the definition is tried, so a failure is reported once and not tried again by later tests.
    static bool defined = false;
    if (!defined) {
      defined = true;
      std::string message;
      ASSERT_EQ(S_OK, VORSpecCatalog::DefineStartup(kTest3DCatalog, kSpaceFeatureType, nullptr, {}, &message))
          << message;
    }
    featureObject = NewFeature(kSpaceFeatureType);
    VORIMel3DSpaceClipping_var asSpace(featureObject);
    // The downcast relies on the registration above, by which this late type answers the interface
    // with VORTestSpaceFeature. The body {3} is the one accepted as a volume; a later test swaps
    // in {2} to have the pick refused.
    static_cast<VORTestSpaceFeature*>(asSpace._raw())->body = NewBody({3});
    shape = VORPLMRepReference::Create("S");
    Shape()->AddObject(featureObject);
  }
  void TearDown() override {
    // Members are destroyed only with the fixture, which is after TearDown, so the handles are
    // emptied here to let go of the objects before the base class cleans up.
    ra = ia = featureObject = nullptr;
    root = a = shape = nullptr;
    Clipping3DTest::TearDown();
  }
  // With a space reference A the pick goes through the shape's instance; with a plain one through the path.
  void Build(bool iSpaceReference) {
    root = VORPLMProductReference::Create("Root");
    if (iSpaceReference)
      a.Attach(new __VORPickReference(NewBody({3}), featureObject));
    else
      a = VORPLMProductReference::Create("A");
    // A must exist by now: this call fills ia with its instance under the root, and the next one
    // fills ra with the shape's instance under A.
    static_cast<VORPLMProductReference*>(root._raw())->AddInstance(a, "IA", ia);
    Shape()->AddRepInstance(a, "RA", ra);
  }
  VORPLMRepReference* Shape() const { return static_cast<VORPLMRepReference*>(shape._raw()); }
  // Resolves the occurrence from the root occurrence and the instance path, which here is the
  // single step IA. It needs the root and ia that Build sets.
  VORBaseUnknown_var OccurrenceOfA() const {
    VORBaseUnknown_var rootOccurrence;
    VORPLMOccurrenceWrapper(root._raw()).GetRootOccurrence(rootOccurrence);
    VORListValVORBaseUnknown_var instances;
    instances.Append(ia);
    return VORPLMOccurrenceWrapper(rootOccurrence._raw(), instances).GetLeafOccurrence();
  }
  // Root occurrence, A's occurrence, then the extra elements.
  VORPathElement PickPath(std::initializer_list<VORBaseUnknown*> iMore) const {
    VORPathElement path;
    VORBaseUnknown_var occurrenceOfA = OccurrenceOfA();
    VORBaseUnknown_var father;
    // The root occurrence is taken as the father of A's occurrence, so both path elements come
    // from one chain.
    VORIPLMNavOccurrence_var(occurrenceOfA)->GetFather(father);
    path.AddChildElement(father);
    path.AddChildElement(occurrenceOfA);
    for (VORBaseUnknown* element : iMore) path.AddChildElement(element);
    return path;
  }
  // A failed ASSERT leaves only this helper, and the calling test goes on with its next line.
  void ExpectLinkThroughRA(const PLMIOmbVirtualObjectDescriptor_var& iLink) const {
    ASSERT_TRUE(iLink);
    VORBaseUnknown_var rep, leaf, linkRoot;
    iLink->GetRepComponent(rep);
    iLink->GetLeafObject(leaf);
    iLink->GetRootComponent(linkRoot);
    // Guards the three dereferences below.
    ASSERT_TRUE(rep && leaf && linkRoot);
    EXPECT_TRUE(rep->IsEqual(ra));
    EXPECT_TRUE(leaf->IsEqual(featureObject));
    EXPECT_TRUE(linkRoot->IsEqual(root));
    VORListValVORBaseUnknown_var instances;
    iLink->GetComponentPath(instances);
    // The list is 1-based, so the only step of the path is instances[1]; the size is asserted
    // before it is read.
    ASSERT_EQ(1, instances.Size());
    EXPECT_TRUE(instances[1]->IsEqual(ia));
  }

  VORBaseUnknown_var featureObject, shape, root, a, ia, ra;
};

TEST_F(SpaceObjectPickTest, PickThroughTheLoadedInstanceOfTheShape) {
  Build(true);
  // Without a clipping the first link made is the answer.
  ExpectLinkThroughRA(VORMel3DClippingToolbox::BuildSPLFromPathElement(nullptr, PickPath({})));

  // The raw pointer is kept beside the handle to reach the double's own members, offers and
  // answer.
  VORTestOfferedClipping* clipping = new VORTestOfferedClipping;
  VORIMel3DClipping_var handle;
  handle.Attach(clipping);
  ExpectLinkThroughRA(VORMel3DClippingToolbox::BuildSPLFromPathElement(handle, PickPath({})));
  // There is one candidate link, and it is offered exactly once.
  EXPECT_EQ(1, clipping->offers);
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(SpaceObjectPickTest, RefusedLinkIsNoLink) {
  Build(true);
  VORTestOfferedClipping* clipping = new VORTestOfferedClipping;
  VORIMel3DClipping_var handle;
  handle.Attach(clipping);
  // A negative HRESULT is a failure. The refusal must come back as a null link with no assertion
  // logged.
  clipping->answer = -10201;
  EXPECT_FALSE(VORMel3DClippingToolbox::BuildSPLFromPathElement(handle, PickPath({})));
  EXPECT_EQ(1, clipping->offers);
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(SpaceObjectPickTest, ShapeUsedTwiceCannotTellThePick) {
  Build(true);
  VORBaseUnknown_var second;
  // A now holds the shape through RA and RA2, while the path ends at A and names neither, so no
  // single instance can be chosen.
  Shape()->AddRepInstance(a, "RA2", second);
  EXPECT_FALSE(VORMel3DClippingToolbox::BuildSPLFromPathElement(nullptr, PickPath({})));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));

  // The session knows only the live use; a shape that is not loaded counts every use the database has.
  log.Clear();
  // One live use is left, RA, and the same path gives a link again.
  Shape()->RemoveRepInstance(second);
  ExpectLinkThroughRA(VORMel3DClippingToolbox::BuildSPLFromPathElement(nullptr, PickPath({})));
  EXPECT_TRUE(log.Assertions().empty());
  // Nothing but the loaded state changes here, and the pick that has just succeeded fails. The log
  // was empty a line earlier, so the message below comes from this call.
  Shape()->SetLoaded(0);
  EXPECT_FALSE(VORMel3DClippingToolbox::BuildSPLFromPathElement(nullptr, PickPath({})));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
}

TEST_F(SpaceObjectPickTest, PickThroughTheRepresentationOccurrence) {
  Build(false);
  // This element carries RA into the path, which a plain A cannot supply by itself.
  VORBaseUnknown_var repOccurrence = VORPLMRepOccurrence::Create(OccurrenceOfA(), ra);
  ExpectLinkThroughRA(VORMel3DClippingToolbox::BuildSPLFromPathElement(nullptr, PickPath({repOccurrence, featureObject})));

  // A feature picked without its representation occurrence, or one whose body is no volume, makes no link.
  EXPECT_FALSE(VORMel3DClippingToolbox::BuildSPLFromPathElement(nullptr, PickPath({featureObject})));
  VORIMel3DSpaceClipping_var asSpace(featureObject);
  // The path is the one that gave a link above; only the body differs.
  static_cast<VORTestSpaceFeature*>(asSpace._raw())->body = NewBody({2});
  EXPECT_FALSE(VORMel3DClippingToolbox::BuildSPLFromPathElement(nullptr, PickPath({repOccurrence, featureObject})));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(SpaceObjectPickTest, PathWithoutARootOccurrenceAsserts) {
  Build(true);
  VORPathElement path;
  // The feature is the sole element, so the path has no occurrence to start from.
  path.AddChildElement(featureObject);
  EXPECT_FALSE(VORMel3DClippingToolbox::BuildSPLFromPathElement(nullptr, path));
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
}

}  // namespace
