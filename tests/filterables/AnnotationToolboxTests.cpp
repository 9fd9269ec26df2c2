// Filtered paths turned into annotation values, and the process-wide annotation styles.
#include <gtest/gtest.h>

#include "VORLogCapture.h"
#include "VORMelFilterToolbox.h"
#include "VORPathElement.h"
#include "VORPlxVisAnnotationManager.h"
#include "VORSceneGraphFaults.h"
#include "VORSettingRepository.h"
#include "VORVisAnnotation.h"

namespace {
constexpr uint32_t kDefaultFlags = VORVisAnnotationValue::DefaultFlags;
constexpr uint32_t kDefaultColor = VORVisAnnotationValue::DefaultColor;

// Looks the repository up by name at each call and dereferences the answer, so a repository of
// that name has to exist.
VORSettingRepository& Repository() { return *VORSettingRepository::GetRepository("VisualizationRepository"); }

// Three unit axes followed by the offset: Translation(4) moves by 4 along x and turns nothing. Any
// value but 0 differs from the identity.
VOR4x4Matrix Translation(double iX) {
  return VOR4x4Matrix(VORMathVector(1, 0, 0), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1), VORMathVector(iX, 0, 0));
}

// Every argument of AddPathToVisFilterWithUncut after the path, "nothing asked" by default.
struct Request {
  // For the colour components and alpha, "not asked" is -1 and not 0, because 0 is a real value: a
  // request with red, green and blue at 0 sets black.
  int show = 0, pick = 0, lowlight = 0, uncut = 0;
  unsigned int style = 0;
  int override_ = 0, red = -1, green = -1, blue = -1, colorInheritance = 0, alpha = -1, alphaInheritance = 0;
  VOR4x4Matrix matrix;
};

class AnnotationToolboxTest : public testing::Test {
 protected:
  // The manager lives until unload: made before the first test's census mark so no test owns it.
  static void SetUpTestSuite() {
    VORPlxVisAnnotationManager* manager = VORPlxVisAnnotationManager::GetVisFilterManager();
    ASSERT_NE(nullptr, manager);
    // The two styles that tests may replace are saved here once, and each test's destructor puts
    // them back.
    s_style3 = manager->GetStyle(3);
    s_style4 = manager->GetStyle(4);
  }

  // Each test starts with an empty annotation, a path of two elements and no Lowlight setting, so
  // a value stored earlier cannot colour its results.
  AnnotationToolboxTest() {
    annotation = new VORVisAnnotation;
    path = new VORPathElement;
    top = new VORPathElement;
    leaf = new VORPathElement;
    path->AddChildElement(top);
    path->AddChildElement(leaf);
    Repository().RemoveSetting("Lowlight");
  }
  // Undoes what a test may have changed in state shared by the whole process: styles 3 and 4, the
  // Lowlight setting and the injected allocation failures. It also runs when an ASSERT ends a test
  // early. The four releases balance the four objects made in the constructor.
  ~AnnotationToolboxTest() override {
    VORPlxVisAnnotationManager* manager = VORPlxVisAnnotationManager::GetVisFilterManager();
    manager->SetCustomStyle(3, s_style3);
    manager->SetCustomStyle(4, s_style4);
    Repository().RemoveSetting("Lowlight");
    VORSceneGraphFaults::Clear();
    leaf->Release();
    top->Release();
    path->Release();
    annotation->Release();
  }

  // Most of these arguments are plain integers, so the compiler would not notice two that are
  // swapped. Their order must follow the parameters of AddPathToVisFilterWithUncut exactly.
  HRESULT Add(const Request& iRequest) {
    return VORMelFilterToolbox::AddPathToVisFilterWithUncut(
        *annotation, *path, iRequest.show, iRequest.pick, iRequest.lowlight, iRequest.uncut, iRequest.style,
        iRequest.override_, iRequest.red, iRequest.green, iRequest.blue, iRequest.colorInheritance, iRequest.alpha,
        iRequest.alphaInheritance, iRequest.matrix);
  }
  // The value of the only path added.
  const VORVisAnnotationValue& Added() {
    EXPECT_EQ(1, annotation->GetPathCount());
    // Returned when no value was added, so the expectations of the caller fail without a null
    // dereference. It is static because a reference to it leaves the function.
    static const VORVisAnnotationValue none;
    const VORVisAnnotationValue* value = annotation->GetValue(0);
    return value ? *value : none;
  }

  static VORVisAnnotationValue s_style3;
  static VORVisAnnotationValue s_style4;
  VORLogCapture log;
  VORVisAnnotation* annotation = nullptr;
  VORPathElement* path = nullptr;
  VORPathElement* top = nullptr;
  VORPathElement* leaf = nullptr;
};
VORVisAnnotationValue AnnotationToolboxTest::s_style3;
VORVisAnnotationValue AnnotationToolboxTest::s_style4;

struct ValueCase {
  const char* name;
  Request request;
  uint32_t flags;
  uint32_t color;
  int inheritance;  // of property 4; -1 when never set
};

// Lets a row of the table name just the fields it changes. The lambdas capture nothing, so they
// convert to the plain function pointer taken here.
Request With(void (*iSet)(Request&)) {
  Request request;
  iSet(request);
  return request;
}

// The default flags without the bits that the arguments decide: 0x1 for show, 0x2 for pick, 0x4
// for an explicit colour and 0x2000 for uncut. Each row adds back what its request should set.
constexpr uint32_t kCleared = kDefaultFlags & ~(0x1u | 0x2u | 0x4u | 0x2000u);

// Colours are packed as red, green, blue, alpha from the high byte down. Red 300 is clamped to
// 255, so 300, 20, 128 gives FF, 14, 80, and the default alpha stays in the low byte. Alpha is not
// clamped but cut to its low byte: 0x143 becomes 0x43. An explicit colour after an override
// replaces the colour bytes but keeps the override's alpha of 0.
const ValueCase kValueCases[] = {
    {"nothing asked", Request{}, kCleared, kDefaultColor, -1},
    {"shown and pickable", With([](Request& r) { r.show = r.pick = 1; }), kCleared | 0x1u | 0x2u, kDefaultColor, -1},
    // The override keeps bit 0x1 as the default has it, and its colour bit is dropped again without lowlight.
    {"override", With([](Request& r) { r.override_ = 1; }), (kCleared | 0x1u | 0x8u), 0x00FFFF00u, -1},
    {"uncut", With([](Request& r) { r.uncut = 1; }), kCleared | 0x2000u | 0x4000u, kDefaultColor, -1},
    {"colour with one component missing", With([](Request& r) { r.red = 10, r.green = 20; }), kCleared,
     kDefaultColor, -1},
    {"colour clamped, alpha kept", With([](Request& r) { r.red = 300, r.green = 20, r.blue = 128, r.colorInheritance = 1; }),
     kCleared | 0x4u, 0xFF1480FFu, 0},
    {"unknown colour inheritance maps to 1", With([](Request& r) { r.red = r.green = r.blue = 0, r.colorInheritance = 7; }),
     kCleared | 0x4u, 0x000000FFu, 1},
    {"alpha only, low byte taken", With([](Request& r) { r.alpha = 0x143, r.alphaInheritance = 3; }),
     kCleared | 0x8u, (kDefaultColor & ~0xFFu) | 0x43u, 2},
    {"alpha inheritance set last wins", With([](Request& r) {
       // Colour and alpha write the same property. The alpha inheritance of 2, stored as 1,
       // replaces whatever the colour inheritance of 3 has set before it.
       r.red = 1, r.green = 2, r.blue = 3, r.colorInheritance = 3, r.alpha = 9, r.alphaInheritance = 2;
     }),
     kCleared | 0x4u | 0x8u, 0x01020309u, 1},
    {"override then explicit colour", With([](Request& r) { r.override_ = 1, r.red = 5, r.green = 6, r.blue = 7; }),
     kCleared | 0x1u | 0x4u | 0x8u, 0x05060700u, 1},
};

TEST_F(AnnotationToolboxTest, BuildsTheValueFromTheArguments) {
  for (const ValueCase& c : kValueCases) {
    SCOPED_TRACE(c.name);
    // Each case needs an annotation without paths, because Added() expects exactly one.
    annotation->Empty();
    ASSERT_EQ(S_OK, Add(c.request));
    const VORVisAnnotationValue& value = Added();
    EXPECT_EQ(c.flags, value.GetFlags()) << std::hex << value.GetFlags();
    EXPECT_EQ(c.color, value.GetColor()) << std::hex << value.GetColor();
    EXPECT_EQ(c.inheritance, value.GetInheritance(4));
    // None of the cases sets a matrix, and the default one is the identity, which is not stored.
    EXPECT_EQ(nullptr, value.GetMatrix());
  }
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(AnnotationToolboxTest, AddsACloneOfThePathAndKeepsNoReference) {
  uint32_t before = path->_VORRefCount();
  ASSERT_EQ(S_OK, Add(Request{}));
  VORPathElement* added = annotation->GetPath(0);
  ASSERT_NE(nullptr, added);
  EXPECT_NE(path, added);
  ASSERT_EQ(2, added->GetSize());
  // The clone is a new path object, but its elements are the very same ones, so they are compared
  // by address.
  EXPECT_EQ(top, (*added)[0]);
  EXPECT_EQ(leaf, (*added)[1]);
  EXPECT_EQ(before, path->_VORRefCount());
  // The annotation holds the only reference to the clone.
  EXPECT_EQ(1u, added->_VORRefCount());
}

TEST_F(AnnotationToolboxTest, PathThatCannotBeClonedAddsNothing) {
  // Makes the cloning of the path fail. The call must report E_FAIL and leave the annotation
  // without a half-made entry, and it does so without an assertion.
  VORSceneGraphFaults::FailAllocations(VORSceneGraphAllocation::PathClone);
  EXPECT_EQ(E_FAIL, Add(Request{}));
  EXPECT_EQ(0, annotation->GetPathCount());
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(AnnotationToolboxTest, LowlightTakesTheColourOfTheSetting) {
  // The setting holds red, green and blue, and is clamped like an explicit colour: 300, 20, 128
  // becomes FF1480. The alpha of 0x20 then fills the low byte, which gives FF148020.
  Repository().WriteSetting("Lowlight", std::vector<int>{300, 20, 128});
  Request request;
  request.lowlight = 1;
  request.alpha = 0x20;
  ASSERT_EQ(S_OK, Add(request));
  const VORVisAnnotationValue& value = Added();
  EXPECT_EQ(kCleared | 0x4u | 0x8u, value.GetFlags());
  EXPECT_EQ(0xFF148020u, value.GetColor());

  // An explicit colour comes after the lowlight and replaces it.
  annotation->Empty();
  // With alpha back at "not given", the low byte must come from the default value again, while the
  // explicit 1, 2, 3 overrides the colour of the setting.
  request.alpha = -1;
  request.red = 1, request.green = 2, request.blue = 3, request.colorInheritance = 2;
  ASSERT_EQ(S_OK, Add(request));
  EXPECT_EQ((0x010203u << 8) | (kDefaultColor & 0xFFu), Added().GetColor());
}

TEST_F(AnnotationToolboxTest, LowlightWithoutThreeValuesAddsNothing) {
  struct Case {
    const char* name;
    std::vector<int> stored;  // empty: no setting
  };
  for (const Case& c : {Case{"absent", {}}, Case{"two values", {10, 20}}}) {
    SCOPED_TRACE(c.name);
    // Each case must cause exactly one assertion of its own, so the log starts empty every time.
    log.Clear();
    Repository().RemoveSetting("Lowlight");
    if (!c.stored.empty()) Repository().WriteSetting("Lowlight", c.stored);
    Request request;
    request.lowlight = 1;
    EXPECT_EQ(E_UNEXPECTED, Add(request));
    EXPECT_EQ(0, annotation->GetPathCount());
    ASSERT_EQ(1u, log.Assertions().size());
    EXPECT_NE(std::string::npos, log.Assertions()[0].find("BOOL IS FALSE"));
  }
}

TEST_F(AnnotationToolboxTest, OnlyAMatrixOtherThanTheIdentityIsKept) {
  Request request;
  request.matrix = Translation(4);
  ASSERT_EQ(S_OK, Add(request));
  const VORVisAnnotationValue& moved = Added();
  // 0x2000000 is the bit that goes with a stored matrix. With the identity below, both the bit and
  // the matrix must be absent.
  EXPECT_EQ(kCleared | 0x2000000u, moved.GetFlags());
  ASSERT_NE(nullptr, moved.GetMatrix());
  EXPECT_TRUE(*moved.GetMatrix() == Translation(4));

  annotation->Empty();
  request.matrix = VOR4x4Matrix();
  ASSERT_EQ(S_OK, Add(request));
  EXPECT_EQ(kCleared, Added().GetFlags());
  EXPECT_EQ(nullptr, Added().GetMatrix());
}

TEST_F(AnnotationToolboxTest, ShownPathWithStyleThreeTakesExactlyTheStyle) {
  VORPlxVisAnnotationManager* manager = VORPlxVisAnnotationManager::GetVisFilterManager();
  Request request;
  // Sets nearly every argument, the matrix included, to show that a shown path with style 3
  // ignores them all and takes the style's value as it is.
  request.show = 1, request.style = 3, request.pick = 1, request.uncut = 1, request.red = 1, request.green = 1,
  request.blue = 1, request.alpha = 1, request.matrix = Translation(2);
  ASSERT_EQ(S_OK, Add(request));
  EXPECT_TRUE(Added() == manager->GetStyle(3));

  VORVisAnnotationValue custom;
  custom.SetFlags(0x12345u);
  custom.SetColor(0xABCDEF01u);
  // The style is read when a path is added, so a replacement made now reaches the next path.
  manager->SetCustomStyle(3, custom);
  annotation->Empty();
  ASSERT_EQ(S_OK, Add(request));
  EXPECT_TRUE(Added() == custom);

  // Hidden paths and other style numbers keep the value built from the arguments.
  for (auto [show, style] : {std::pair{0, 3u}, std::pair{1, 4u}}) {
    annotation->Empty();
    request.show = show, request.style = style;
    ASSERT_EQ(S_OK, Add(request));
    EXPECT_FALSE(Added() == custom);
    // Red, green, blue and alpha are all 1, so the packed colour has 01 in each byte. This proves
    // that the value came from the arguments and not from a style.
    EXPECT_EQ(0x01010101u, Added().GetColor());
  }
}

TEST_F(AnnotationToolboxTest, PlainVariantIsNeverUncut) {
  ASSERT_EQ(S_OK, VORMelFilterToolbox::AddPathToVisFilter(*annotation, *path, 1, 0, 0, 0, 0, -1, -1, -1, 0, 40, 1,
                                                          Translation(1)));
  const VORVisAnnotationValue& value = Added();
  // Show gives 0x1, alpha gives 0x8 and the translation gives 0x2000000. The bits 0x2000 and
  // 0x4000, which an uncut request adds, must be missing.
  EXPECT_EQ((kCleared | 0x1u | 0x8u | 0x2000000u), value.GetFlags());
  EXPECT_EQ((kDefaultColor & ~0xFFu) | 40u, value.GetColor());
  EXPECT_EQ(0, value.GetInheritance(4));
}

TEST_F(AnnotationToolboxTest, ManagerBuildsTheFiveStyles) {
  VORPlxVisAnnotationManager* manager = VORPlxVisAnnotationManager::GetVisFilterManager();
  // Repeated calls answer the same manager, which is why a style changed through one pointer is
  // changed for everyone.
  EXPECT_EQ(manager, VORPlxVisAnnotationManager::GetVisFilterManager());
  struct Case {
    unsigned int index;
    uint32_t flags;
    uint32_t color;
  };
  const Case cases[] = {
      {0, kDefaultFlags, kDefaultColor},
      {1, (kDefaultFlags & ~0xF80u) | 0x4Eu, 0x00FFFF0Au},
      {2, kDefaultFlags | 0x4u, 0x00FFFF00u | (kDefaultColor & 0xFFu)},
      {3, (kDefaultFlags & ~0xF80u) | 0x8u, (kDefaultColor & ~0xFFu) | 0x43u},
      {4, (kDefaultFlags & ~0xF80u) | 0x8u, (kDefaultColor & ~0xFFu) | 0x43u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Styles 3 and 4 have their built-in values here only because every test restores them when it
    // ends.
    VORVisAnnotationValue style = manager->GetStyle(c.index);
    EXPECT_EQ(c.flags, style.GetFlags()) << std::hex << style.GetFlags();
    EXPECT_EQ(c.color, style.GetColor()) << std::hex << style.GetColor();
  }
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(AnnotationToolboxTest, OnlyTheCustomStylesChange) {
  VORPlxVisAnnotationManager* manager = VORPlxVisAnnotationManager::GetVisFilterManager();
  VORVisAnnotationValue custom;
  custom.SetColor(0x11223344u);

  manager->SetCustomStyle(4, custom);
  EXPECT_TRUE(manager->GetStyle(4) == custom);
  EXPECT_TRUE(manager->GetStyle(3) == s_style3);
  EXPECT_TRUE(log.Assertions().empty());

  // Kept as a copy, so that it still shows the old value if one of the refused calls below were to
  // change the style.
  VORVisAnnotationValue style2 = manager->GetStyle(2);
  // Of the styles from 0 to 4, numbers 0 and 2 are tried as ones that may not be replaced, and 5
  // as the first number past the end. Each attempt must assert.
  for (unsigned int index : {0u, 2u, 5u}) {
    SCOPED_TRACE(index);
    log.Clear();
    manager->SetCustomStyle(index, custom);
    EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  }
  EXPECT_TRUE(manager->GetStyle(2) == style2);
  EXPECT_FALSE(manager->GetStyle(0) == custom);

  log.Clear();
  // A number out of range falls back to style 1. Of the two lookups in this line only the one for
  // 7 asserts, hence the count of one.
  EXPECT_TRUE(manager->GetStyle(7) == manager->GetStyle(1));
  ASSERT_EQ(1u, log.Assertions().size());
  EXPECT_NE(std::string::npos, log.Assertions()[0].find("BOOL IS FALSE"));
}
}  // namespace
