// Settings, texts and environment variables.
#include <gtest/gtest.h>

#include <cstdlib>

#include "VORGetEnv.h"
#include "VORSettingRepository.h"
#include "VORString.h"

TEST(Settings, RepositoriesKeepTheirSettingsAndReadOnlyWhatIsAsked) {
  EXPECT_EQ(nullptr, VORSettingRepository::GetRepository(nullptr));
  EXPECT_EQ(nullptr, VORSettingRepository::GetRepository(""));
  VORSettingRepository* repository = VORSettingRepository::GetRepository("TestRepository");
  ASSERT_NE(nullptr, repository);
  // One name leads to one repository object, so settings written through either pointer are seen
  // by both.
  EXPECT_EQ(repository, VORSettingRepository::GetRepository("TestRepository"));
  int values[3] = {-1, -1, -1};
  // A missing setting answers -1, which keeps it apart from a read that copied nothing.
  EXPECT_EQ(-1, repository->ReadSetting("Lowlight", values, 3));
  repository->WriteSetting("Lowlight", std::vector<int>{10, 20, 30, 40});
  // The setting holds four values and the caller has room for three: three are copied, and the
  // answer is the number copied.
  EXPECT_EQ(3, repository->ReadSetting("Lowlight", values, 3));
  EXPECT_EQ(30, values[2]);
  repository->WriteSetting("Short", std::vector<int>{7});
  // The 99 is a marker that shows whether the second element was written.
  int two[2] = {0, 99};
  EXPECT_EQ(1, repository->ReadSetting("Short", two, 2));
  EXPECT_EQ(99, two[1]);  // not written past what the setting holds
  // The setting exists, but with nowhere to copy to the answer is zero values, not -1.
  EXPECT_EQ(0, repository->ReadSetting("Short", static_cast<int*>(nullptr), 2));
  repository->RemoveSetting("Short");
  EXPECT_EQ(-1, repository->ReadSetting("Short", two, 2));
}

TEST(Texts, UnicodeLengthsCountCharactersNotBytes) {
  // Six bytes make four characters. A hexadecimal escape takes in all the hex digits that follow
  // it, so a letter from a to f directly after one would change the text.
  VORUnicodeString text("d\xC3\xA9j\xC3\xA0");  // two letters of two bytes each
  EXPECT_EQ(4, text.GetLengthInChar());
  EXPECT_EQ(VORUnicodeString("ab"), VORUnicodeString("a") + VORUnicodeString("b"));
  // A null pointer gives a null text instead of being read.
  EXPECT_TRUE(VORUnicodeString(static_cast<const char*>(nullptr)).IsNull());
  EXPECT_STREQ("xy", (VORString("x") + VORString("y")).CastToCharPtr());
}

TEST(Environment, AVariableIsDefinedWhenItAnswersNonNull) {
  ::setenv("VOR_TEST_DEFINED_EMPTY", "", 1);
  ::unsetenv("VOR_TEST_UNDEFINED");
  // A variable set to nothing still counts as defined; callers must test the pointer, not the
  // text.
  EXPECT_NE(nullptr, VORGetEnv("VOR_TEST_DEFINED_EMPTY"));
  EXPECT_EQ(nullptr, VORGetEnv("VOR_TEST_UNDEFINED"));
  EXPECT_EQ(nullptr, VORGetEnv(nullptr));
}
