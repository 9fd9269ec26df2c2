// Catalogs as data files: defaults, supertypes, the search by plain file name, and refused catalogs.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "VORBody.h"
#include "VORFeatureTest.h"
#include "VORIAlias.h"
#include "VORLogCapture.h"
#include "VORMetaClass.h"
#include "VOROsmSUHandler.h"
#include "VORSpecCatalog.h"

// Feeds small catalog texts and code definitions to VORSpecCatalog and checks what becomes of
// them: types, default values, supertypes, or a refusal with a message. The path is a text written
// with WriteCatalog, read by Load, HasStartup or a VOROsmSUHandler, then a feature made in the
// container and examined through attribute keys. The catalog functions are static and a catalog
// once read stays known, so the tests give their files and types names of their own. Refused
// catalogs may reuse names such as "A" because a refusal must leave nothing behind. Several tests
// depend on the order of their calls, since an earlier load or feature changes what a later
// definition may do.
class CatalogTest : public VORFeatureTest {
 protected:
  // Writes a catalog that must be refused at a line (":<n>:"), with no startup "A" nor "B" taken; its message.
  static std::string LoadRefused(const std::string& iName, const std::string& iText, const char* iLine) {
    WriteCatalog(iName, iText);
    std::string message;
    EXPECT_EQ(E_FAIL, VORSpecCatalog::Load(iName.c_str(), &message));
    // The name and the line are searched for as one piece: "Bad1.feat" with ":3:" must appear as
    // "Bad1.feat:3:", so a right line reported for another file does not pass.
    EXPECT_NE(std::string::npos, message.find(iName + iLine)) << message;
    // Both names are asked for whatever the text defines. Where a good startup "A" stands above
    // the bad line, this shows that it was dropped with the rest.
    EXPECT_EQ(0, VORSpecCatalog::HasStartup(iName.c_str(), "A"));
    EXPECT_EQ(0, VORSpecCatalog::HasStartup(iName.c_str(), "B"));
    return message;
  }
};

TEST_F(CatalogTest, AFeatureStartsWithTheDefaultsOfItsStartup) {
  VORBaseUnknown_var filter = Make("TestFilter", "F1");
  VORISpecAttrAccess_var access(filter);
  int mode = 0;
  EXPECT_EQ(S_OK, access->GetInteger(Key(filter, "FilterMode"), mode));
  EXPECT_EQ(1, mode);
  EXPECT_EQ((std::vector<int>{1, 1, 1, -1}), Integers(filter, "FilterValueList"));
  double weight = 0;
  VORISpecAttrKey_var weights = Key(filter, "Weights");
  // List positions count from 1, so 2 reads the second weight.
  EXPECT_EQ(S_OK, access->GetDouble(weights, weight, 2));
  EXPECT_EQ(-2000.0, weight);
  VORUnicodeString tag;
  VORISpecAttrKey_var tags = Key(filter, "Tags");
  // The first of the two default strings holds a comma itself. Splitting at every comma would give
  // more than two entries, so the reader has to keep "a, b" together.
  EXPECT_EQ(2, access->GetListSize(tags));
  EXPECT_EQ(S_OK, access->GetString(tags, tag, 1));
  EXPECT_EQ("a, b", tag.Std());
  // Inherited from the supertype, with its defaults.
  bool shown = false;
  EXPECT_EQ(S_OK, access->GetBoolean(Key(filter, "Shown"), shown));
  EXPECT_TRUE(shown);
  VORUnicodeString label;
  EXPECT_EQ(S_OK, access->GetString(Key(filter, "Label"), label));
  EXPECT_EQ("untitled", label.Std());
  // Nothing has been written to these two, and neither reports a value: the list has no entries
  // and Count tests as 0.
  EXPECT_EQ(0, access->GetListSize(Key(filter, "ObjectFilterList")));
  EXPECT_EQ(0, access->TestAttributeValue(Key(filter, "Count")));
  EXPECT_EQ(VORISpecObject_var(filter)->GetName(), VORUnicodeString("F1"));
  EXPECT_STREQ("TestFilter", VORISpecObject_var(filter)->GetType());
}

TEST_F(CatalogTest, UnsetGoesBackToTheDefault) {
  VORBaseUnknown_var filter = Make("TestFilter");
  VORISpecAttrAccess_var access(filter);
  VORISpecAttrKey_var mode = Key(filter, "FilterMode");
  // 2 differs from the default 1, so the 1 read later can come only from Unset.
  ASSERT_EQ(S_OK, access->SetInteger(mode, 2));
  ASSERT_EQ(S_OK, access->Unset(mode));
  int value = 0;
  EXPECT_EQ(S_OK, access->GetInteger(mode, value));
  EXPECT_EQ(1, value);
  VORISpecAttrKey_var list = Key(filter, "FilterValueList");
  // An emptied list is a value of its own: after RemoveAll the size is 0 and the defaults do not
  // return. It takes Unset to bring back the four default entries.
  ASSERT_EQ(S_OK, access->RemoveAll(list));
  EXPECT_EQ(0, access->GetListSize(list));
  ASSERT_EQ(S_OK, access->Unset(list));
  EXPECT_EQ((std::vector<int>{1, 1, 1, -1}), Integers(filter, "FilterValueList"));
}

TEST_F(CatalogTest, EveryStartupTypeDerivesFromTheRoot) {
  // The feature itself is dropped. The call is made for its effect, as the lookup by name below
  // relies on the type being known by then.
  Make("TestLeaf");
  const VORMetaClass* leaf = VORLookupMetaObject("TestLeaf");
  ASSERT_TRUE(leaf);
  EXPECT_EQ(LateTypeKind, leaf->Kind());
  // The supertypes have to be reached through the whole chain up to the root, while a type outside
  // that chain must answer false.
  for (const char* type : {"TestSpecial", "TestFilter", "TestOwner", VORSpecCatalog::RootType()})
    EXPECT_TRUE(leaf->IsAKindOf(type)) << type;
  EXPECT_FALSE(leaf->IsAKindOf("TestOther"));
}

TEST_F(CatalogTest, AKeyOfTheSupertypeReachesTheSubtypesAttribute) {
  VORBaseUnknown_var owner = Make("TestOwner");
  VORBaseUnknown_var leaf = Make("TestLeaf");
  // The key comes from one feature and is used on another of a derived type. Reading 33 back
  // through the leaf's own key shows that both keys lead to one slot and not to two.
  VORISpecAttrKey_var count = Key(owner, "Count");
  VORISpecAttrAccess_var access(leaf);
  ASSERT_EQ(S_OK, access->SetInteger(count, 33));
  int value = 0;
  EXPECT_EQ(S_OK, access->GetInteger(Key(leaf, "Count"), value));
  EXPECT_EQ(33, value);
  // The subtype's own attributes are not the supertype's.
  EXPECT_FALSE(Key(owner, "FilterMode"));
}

TEST_F(CatalogTest, UnknownCatalogsAndStartupsMakeNothing) {
  // Each case has one wrong half: a known type with a missing catalog, or the known catalog with
  // an unknown, empty or null type.
  struct Case {
    const char* type;
    const char* catalog;
  } cases[] = {{"TestFilter", "NoSuchCatalog.feat"}, {"NoSuchStartup", kCatalog}, {"", kCatalog}, {nullptr, kCatalog}};
  for (const Case& c : cases) {
    VOROsmSUHandler handler(c.type, "", c.catalog);
    VORBaseUnknown_var feature = container;  // must come back empty
    // IsValid has to refuse before anything is made, and Instanciate has to refuse again by
    // itself, so a caller that skips the check still gets no feature.
    EXPECT_EQ(E_FAIL, handler.IsValid());
    EXPECT_EQ(E_FAIL, handler.Instanciate(feature, container, "x"));
    EXPECT_FALSE(feature);
  }
  // An empty handle alone would not show a feature made and then left in the container; the count
  // does.
  EXPECT_EQ(0, container->FeatureCount());
}

TEST_F(CatalogTest, OnlyPlainFileNamesAreLookedFor) {
  // A catalog beside the search folder: a name that climbs out of the folder must not reach it.
  std::filesystem::path folder(CatalogFolder());
  // The file lands in the parent folder, which the test shares with others. Carrying the search
  // folder's own name keeps it apart from files written beside other folders.
  std::string file = "Outside_" + folder.filename().string() + ".feat";
  std::filesystem::path outside = folder.parent_path() / file;
  // The stream is a temporary, destroyed at the end of this statement, so the text is flushed and
  // the file closed before a load tries to read it.
  std::ofstream(outside) << "startup Outside\n";
  std::string up = "../" + file, upFromHere = "./../" + file;
  // The first two names lead to a file that does exist, so their refusal cannot come from a file
  // that is not found. The pointers stay valid because both strings live until the end of the
  // test.
  const char* names[] = {up.c_str(), upFromHere.c_str(), "sub/FeatureTests.feat", "sub\\FeatureTests.feat", "..",
                         "", nullptr};
  for (const char* name : names) {
    std::string message;
    EXPECT_EQ(E_FAIL, VORSpecCatalog::Load(name, &message)) << (name ? name : "null");
    EXPECT_FALSE(message.empty());
    // The name check, the load, the startup query and the handler are asked one by one, since a
    // caller can enter through each of them.
    EXPECT_EQ(0, VORSpecCatalog::IsValidName(name));
    EXPECT_EQ(0, VORSpecCatalog::HasStartup(name, "Outside"));
    VORBaseUnknown_var feature;
    EXPECT_EQ(E_FAIL, VOROsmSUHandler("Outside", "", name).Instanciate(feature, container, ""));
    EXPECT_FALSE(feature);
  }
  // The same file by its plain name once its folder is searched: it was the name that was refused.
  VORSpecCatalog::AddSearchFolder(folder.parent_path().c_str());
  // No Load with the plain name comes before this, so HasStartup has to find and read the file
  // itself. The file may be removed only after that.
  EXPECT_EQ(1, VORSpecCatalog::HasStartup(file.c_str(), "Outside"));
  std::filesystem::remove(outside);
  EXPECT_EQ(1, VORSpecCatalog::IsValidName(kCatalog));
}

TEST_F(CatalogTest, ACatalogWithABadLineIsNotTakenAtAll) {
  struct Case {
    const char* what;
    const char* text;
    const char* line;
  } cases[] = {
      {"unknown type", "startup A\n  attribute X integer\n  attribute Y float\n", ":3:"},
      {"attribute outside a startup", "attribute X integer\nstartup A\n", ":1:"},
      {"bad integer default", "startup A\n  attribute X integer = 1.5\n", ":2:"},
      {"bad list entry", "startup A\n  attribute X integer list = 1, two\n", ":2:"},
      {"a default that is no number", "startup A\n  attribute X double = nan\n", ":2:"},
      {"an infinite list entry", "startup A\n  attribute X double list = 1.5, -inf\n", ":2:"},
      {"bad boolean", "startup A\n  attribute X boolean = yes\n", ":2:"},
      {"default of a reference", "startup A\n  attribute X spec = 1\n", ":2:"},
      {"aggregate on a value", "startup A\n  attribute X integer aggregate\n", ":2:"},
      {"attribute twice", "startup A\n  attribute X integer\n  attribute X double\n", ":3:"},
      {"startup twice", "startup A\nstartup A\n", ":2:"},
      {"unknown word", "startup A\n  atribute X integer\n", ":2:"},
      {"startup of another catalog", "startup A\nstartup TestOwner\n", ":2:"},
      {"derives from itself", "startup A : B\nstartup B : A\n", ":1:"},
      {"three on a cycle", "startup A : C\nstartup B : A\nstartup C : B\n", ":1:"},
      {"a chain into a cycle", "startup A : B\nstartup B : C\nstartup C : B\n", ":2:"},
      {"a cycle through a known startup", "startup A : EarlierType\nstartup LaterType : A\n", ":1:"},
  };
  // A startup read before, whose supertype no catalog defines yet.
  WriteCatalog("Earlier.feat", "startup EarlierType : LaterType\n");
  // A supertype that is still undefined is accepted here. The last case then closes the ring A,
  // EarlierType, LaterType, A, so the cycle check has to follow startups of catalogs read earlier
  // as well as those of the new text.
  ASSERT_EQ(S_OK, VORSpecCatalog::Load("Earlier.feat"));
  int n = 0;
  for (const Case& c : cases) {
    // The checks sit in a helper, where a failure shows the same source line for each case; the
    // trace adds which case it was.
    SCOPED_TRACE(c.what);
    // Counting up gives each case a file of its own, starting with Bad1.feat, so what became of
    // one case cannot influence the next.
    LoadRefused("Bad" + std::to_string(++n) + ".feat", c.text, c.line);
  }
}

TEST_F(CatalogTest, AHandlerOfABadCatalogLogsWhereTheCatalogIsWrong) {
  WriteCatalog("Malformed.feat", "startup Good\n  attribute X integer\n  attribute Y float\n");
  // The capture has to exist before the handler runs, or the error would be logged before anything
  // collects it.
  VORLogCapture log;
  VORBaseUnknown_var feature;
  EXPECT_EQ(E_FAIL, VOROsmSUHandler("Good", "", "Malformed.feat").Instanciate(feature, container, "x"));
  EXPECT_FALSE(feature);
  // Exactly one error is expected for one failure. As an ASSERT it also keeps the index 0 below
  // from reading an empty list.
  ASSERT_EQ(1u, log.errors.size());
  EXPECT_NE(std::string::npos, log.errors[0].find("Malformed.feat:3: unknown attribute type \"float\"")) << log.errors[0];
  // The log has to name the startup that was asked for too, although the fault lies in a later
  // attribute line of the catalog.
  EXPECT_NE(std::string::npos, log.errors[0].find("Good")) << log.errors[0];
}

TEST_F(CatalogTest, ACatalogIsReadOnceAndFoundAgain) {
  WriteCatalog("Once.feat", "startup OnceType\n  attribute N integer = 4\n");
  EXPECT_EQ(S_OK, VORSpecCatalog::Load("Once.feat"));
  // A later change of the file is not seen: the catalog is known already.
  WriteCatalog("Once.feat", "startup Other\n");
  EXPECT_EQ(S_OK, VORSpecCatalog::Load("Once.feat"));
  EXPECT_EQ(1, VORSpecCatalog::HasStartup("Once.feat", "OnceType"));
  EXPECT_EQ(0, VORSpecCatalog::HasStartup("Once.feat", "Other"));
}

TEST_F(CatalogTest, StartupsDefinedInCodeBehaveLikeTheFilesOnes) {
  // A default is given as text, as in a catalog file, and converted by the attribute's type: "2.5"
  // on a tk_double reads back as 2.5.
  std::vector<VORSpecAttrDefinition> attributes(2);
  attributes[0].name = "Size";
  attributes[0].type = tk_double;
  attributes[0].defaultValue = "2.5";
  attributes[1].name = "Pieces";
  attributes[1].type = tk_specobject;
  attributes[1].list = true;
  // No file of this name is written: the definition alone brings the catalog into being, and its
  // supertype may belong to another catalog.
  ASSERT_EQ(S_OK, VORSpecCatalog::DefineStartup("CodeCatalog.feat", "CodeType", "TestOwner", attributes));
  VORBaseUnknown_var feature;
  // This first feature also fixes CodeType's attributes, which the refusal further down depends
  // on.
  ASSERT_EQ(S_OK, VOROsmSUHandler("CodeType", "", "CodeCatalog.feat").Instanciate(feature, container, "c"));
  double size = 0;
  EXPECT_EQ(S_OK, VORISpecAttrAccess_var(feature)->GetDouble(Key(feature, "Size"), size));
  EXPECT_EQ(2.5, size);
  EXPECT_TRUE(Key(feature, "Children"));  // from the supertype of the file catalog
  EXPECT_TRUE(VORLookupMetaObject("CodeType")->IsAKindOf("TestOwner"));

  // Once a feature of it exists, a startup keeps its attributes.
  std::vector<VORSpecAttrDefinition> more(1);
  more[0].name = "Late";
  more[0].type = tk_integer;
  std::string message;
  EXPECT_EQ(E_FAIL, VORSpecCatalog::DefineStartup("CodeCatalog.feat", "CodeType", nullptr, more, &message));
  EXPECT_FALSE(message.empty());
  // Before that, it takes more.
  ASSERT_EQ(S_OK, VORSpecCatalog::DefineStartup("CodeCatalog.feat", "CodeType2", nullptr, more));
  more[0].name = "Later";
  ASSERT_EQ(S_OK, VORSpecCatalog::DefineStartup("CodeCatalog.feat", "CodeType2", nullptr, more));
  // The two definitions add up instead of replacing each other, so the feature must have Late from
  // the first and Later from the second.
  ASSERT_EQ(S_OK, VOROsmSUHandler("CodeType2", "", "CodeCatalog.feat").Instanciate(feature, container, ""));
  EXPECT_TRUE(Key(feature, "Late"));
  EXPECT_TRUE(Key(feature, "Later"));
}

TEST_F(CatalogTest, RefusedDefinitionsFromCode) {
  // The type is left as the constructor sets it, and a definition in that state must be refused.
  VORSpecAttrDefinition untyped;
  untyped.name = "X";
  VORSpecAttrDefinition badDefault;
  badDefault.name = "Y";
  badDefault.type = tk_integer;
  badDefault.defaultValue = "many";
  // Each row breaks one rule. The last one names a startup that exists in its own catalog, but
  // with a supertype other than the one it has.
  struct Case {
    const char* what;
    const char* catalog;
    const char* type;
    const char* super;
    std::vector<VORSpecAttrDefinition> attributes;
  } cases[] = {
      {"a path as catalog", "../Code.feat", "T1", nullptr, {}},
      {"no type", "Code.feat", "", nullptr, {}},
      {"an attribute without type", "Code.feat", "T2", nullptr, {untyped}},
      {"a bad default", "Code.feat", "T3", nullptr, {badDefault}},
      {"a type of another catalog", "Code.feat", "TestFilter", nullptr, {}},
      {"the root type", "Code.feat", VORSpecCatalog::RootType(), nullptr, {}},
      {"a class name", "Code.feat", container->GetMetaObject()->Name(), nullptr, {}},
      {"another supertype", kCatalog, "TestFilter", "TestOther", {}},
  };
  for (const Case& c : cases) {
    std::string message;
    EXPECT_EQ(E_FAIL, VORSpecCatalog::DefineStartup(c.catalog, c.type, c.super, c.attributes, &message)) << c.what;
    EXPECT_FALSE(message.empty()) << c.what;
  }
  // T2 and T3 are acceptable names whose attributes were refused, so this shows that the startup
  // is not kept without its attribute.
  EXPECT_EQ(0, VORSpecCatalog::HasStartup("Code.feat", "T2"));
  EXPECT_EQ(0, VORSpecCatalog::HasStartup("Code.feat", "T3"));
}

TEST_F(CatalogTest, ADeepSupertypeChainMakesFeaturesOfItsDeepestType) {
  // Every type derives from the one before it; the first carries the only attribute.
  constexpr int kDepth = 200000;
  // With 200000 types in a row, a walk that took one call per supertype could exhaust the stack,
  // so loading, making a feature and looking up have to manage without such recursion.
  std::ostringstream text;
  text << "startup Deep0\n  attribute Depth integer = 7\n";
  // The subtraction binds tighter than the stream operator, so i = 1 writes "startup Deep1 :
  // Deep0", and the last line defines Deep199999.
  for (int i = 1; i < kDepth; ++i) text << "startup Deep" << i << " : Deep" << i - 1 << "\n";
  WriteCatalog("Deep.feat", text.str());
  std::string message;
  ASSERT_EQ(S_OK, VORSpecCatalog::Load("Deep.feat", &message)) << message;
  const std::string deepest = "Deep" + std::to_string(kDepth - 1);
  VORBaseUnknown_var feature;
  ASSERT_EQ(S_OK, VOROsmSUHandler(deepest.c_str(), "", "Deep.feat").Instanciate(feature, container, ""));
  ASSERT_TRUE(feature);
  int depth = 0;
  // The attribute and its default 7 are declared on Deep0 alone and must arrive 199999 steps down.
  EXPECT_EQ(S_OK, VORISpecAttrAccess_var(feature)->GetInteger(Key(feature, "Depth"), depth));
  EXPECT_EQ(7, depth);
  // A feature of the first type: its key reaches the deepest feature's slot.
  VORBaseUnknown_var first;
  ASSERT_EQ(S_OK, VOROsmSUHandler("Deep0", "", "Deep.feat").Instanciate(first, container, ""));
  EXPECT_EQ(S_OK, VORISpecAttrAccess_var(feature)->SetInteger(Key(first, "Depth"), 9));
  EXPECT_EQ(S_OK, VORISpecAttrAccess_var(feature)->GetInteger(Key(feature, "Depth"), depth));
  EXPECT_EQ(9, depth);
  const VORMetaClass* lateType = VORLookupMetaObject(deepest.c_str());
  ASSERT_TRUE(lateType);
  EXPECT_TRUE(lateType->IsAKindOf("Deep0"));
  EXPECT_TRUE(lateType->IsAKindOf(VORSpecCatalog::RootType()));
  // A negative answer needs the full walk as well, since the type has to be missed at each step up
  // to the root.
  EXPECT_FALSE(lateType->IsAKindOf("TestOwner"));
  // The alias is bound to the root type only: its lookup walks the whole chain.
  EXPECT_TRUE(VORIAlias_var(feature));
}

TEST_F(CatalogTest, RuntimeClassNamesAreNoStartupTypes) {
  // A body's meta-object is built with the first body: no test of this program makes one before.
  ASSERT_EQ(nullptr, VORLookupMetaObject("VORBody"));
  // The fixture's container already exists, so its class has been built. That gives a name known
  // at run time to set against VORBody, which is not yet.
  const std::string built = container->GetMetaObject()->Name();
  // The text is a std::string here because two rows are put together from the name in built.
  struct Case {
    const char* what;
    std::string text;
    const char* line;
  } cases[] = {
      {"a class not built yet", "startup VORBody\n", ":1:"},
      {"a class built already", "startup " + built + "\n", ":1:"},
      {"a class after a good startup", "startup A\nstartup VORBody : A\n", ":2:"},
      {"an interface", "startup A\nstartup VORIAlias\n", ":2:"},
      {"a class as supertype", "startup A : VORBody\n", ":1:"},
      {"a built class as supertype", "startup B\nstartup A : " + built + "\n", ":2:"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "ClassName" + std::to_string(++n) + ".feat";
    // The helper also checks that "A" and "B" were not taken, which matters for the rows where a
    // good startup stands above or below the refused line.
    const std::string message = LoadRefused(name, c.text, c.line);
    EXPECT_NE(std::string::npos, message.find("is the name of a class")) << message;
    EXPECT_EQ(0, VORSpecCatalog::HasStartup(name.c_str(), "VORBody"));
  }
  std::string message;
  // A class name is refused from code in both places, as the new type and as the supertype.
  EXPECT_EQ(E_FAIL, VORSpecCatalog::DefineStartup("CodeClasses.feat", "VORBody", nullptr, {}, &message));
  EXPECT_EQ(E_FAIL, VORSpecCatalog::DefineStartup("CodeClasses.feat", "CodeBody", "VORBody", {}, &message));
  // The names still answer their classes, the lazy one once it is built.
  EXPECT_EQ(nullptr, VORLookupMetaObject("VORBody"));
  VORBaseUnknown_var body;
  // Making the first body is what builds its meta-object; a startup that had claimed the name
  // earlier would now stand in its way.
  body.Attach(new VORBody);
  const VORMetaClass* bodyMeta = body->GetMetaObject();
  EXPECT_EQ(Implementation, bodyMeta->Kind());
  // Comparing pointers shows that the name leads to the class's own meta-object and not to another
  // of the same name.
  EXPECT_EQ(bodyMeta, VORLookupMetaObject("VORBody"));
  EXPECT_EQ(container->GetMetaObject(), VORLookupMetaObject(built.c_str()));
}

TEST_F(CatalogTest, ARefusedCatalogLeavesNoTypeBehind) {
  // Fifty new types, some deriving from a type no catalog defines, before the line that is refused.
  const char* endings[] = {"startup TestOwner\n", "startup VORBody\n", "startup VORSpecObject\n",
                           "startup Loop1 : Loop2\nstartup Loop2 : Loop1\n", "startup Late : VORIAlias\n"};
  // Taken before the first refused load, so that each type left behind later would raise the
  // count.
  const std::size_t before = VORMetaObjectCount();
  for (int n = 0; n < 1000; ++n) {
    std::string prefix = "Refused" + std::to_string(n) + "_";
    std::ostringstream text;
    for (int i = 0; i < 50; ++i) {
      text << "startup " << prefix << i;
      // Odd startups get a supertype. For i = 1, 11, 21, 31 and 41 it is the undefined one, and
      // for the other odd i the startup just before, so 3 derives from 2.
      if (i % 2) text << " : " << prefix << (i % 10 == 1 ? "Undefined" : std::to_string(i - 1));
      text << "\n  attribute N" << i << " integer = " << i << "\n";
    }
    // The five endings take turns, which gives each of them 200 of the 1000 rounds.
    text << endings[n % std::size(endings)];
    std::string name = prefix + ".feat";
    WriteCatalog(name, text.str());
    std::string message;
    EXPECT_EQ(E_FAIL, VORSpecCatalog::Load(name.c_str(), &message)) << name;
    EXPECT_EQ(0u, message.rfind(name + ":101: ", 0)) << message;
    std::filesystem::remove(std::filesystem::path(CatalogFolder()) / name);
  }
  // The same from code: a new startup with an attribute that is refused.
  std::vector<VORSpecAttrDefinition> twice(2);
  twice[0].name = twice[1].name = "Twice";
  twice[0].type = twice[1].type = tk_integer;
  for (int n = 0; n < 100; ++n) {
    std::string type = "RefusedCode" + std::to_string(n);
    // The supertype is undefined as well, so nothing may remain for that name either.
    EXPECT_EQ(E_FAIL, VORSpecCatalog::DefineStartup("RefusedCode.feat", type.c_str(), "RefusedUndefined", twice));
  }
  EXPECT_EQ(before, VORMetaObjectCount());
}
