// The check macro's exact text and its two stages, and the trace channels.
#include <gtest/gtest.h>

#include <string>

#include "VORLogCapture.h"
#include "VORSysLog.h"
#include "VORTrace.h"

namespace {
// Builds the full report text with the kind, message and line filled in. "%4d" pads short line
// numbers, so 45 becomes "  45", and the 8-byte buffer holds up to seven digits.
std::string Expected(const std::string& iKind, const std::string& iMessage, int iLine) {
  char line[8];
  std::snprintf(line, sizeof line, "%4d", iLine);
  return ">> ASSERTION FAILED " + iKind + ": " + iMessage + " [File: " + __FILE__ + ":" + line + "].<<\n";
}
}  // namespace

TEST(Assertions, TheKindsAndMessagesFormatExactly) {
  VORLogCapture log(0);
  // Each row takes __LINE__ beside its macro, so a row must stay on one source line; splitting it
  // could make the expected number differ from the reported one.
  struct Case {
    std::function<void()> fire;
    std::string kind, message;
    int line;
  } cases[] = {
      {[] { VOR_ASSERT_NULL_HANDLER(); }, "ON POINTER ", "NULL handler", __LINE__},
      {[] { VOR_ASSERT_NULL_POINTER(); }, "ON POINTER ", "", __LINE__},
      {[] { VOR_ASSERT_BOOL(); }, "BOOL IS FALSE", "", __LINE__},
      {[] { VOR_ASSERT_MESSAGE("MUST NOT BE USED HERE"); }, "", "MUST NOT BE USED HERE", __LINE__},
      {[] { VOR_ASSERT_INT(-7); }, "ON INT VALUE (VAL=-7)", "BAD Integer Value", __LINE__},
  };
  for (const Case& c : cases) {
    // Without the clear, errors[0] would still be the first row's report and the size check would
    // fail on the second row.
    log.Clear();
    c.fire();
    ASSERT_EQ(1u, log.errors.size()) << c.kind;
    EXPECT_EQ(Expected(c.kind, c.message, c.line), log.errors[0]);
    // Stage 0 only records an error; the printed and abend channels belong to stage 1, tested
    // next.
    EXPECT_TRUE(log.abends.empty());
    EXPECT_TRUE(log.printed.empty());
  }
}

TEST(Assertions, TheDevelopmentStagePrintsAndAbends) {
  VORLogCapture log(1);
  // The + 1 points at the macro directly below, so nothing may be inserted between the two lines.
  int line = __LINE__ + 1;
  VOR_ASSERT_BOOL();
  std::string text = Expected("BOOL IS FALSE", "", line);
  ASSERT_EQ(1u, log.printed.size());
  EXPECT_EQ(text, log.printed[0]);
  ASSERT_EQ(1u, log.abends.size());
  EXPECT_EQ(text, log.abends[0]);
  EXPECT_TRUE(log.errors.empty());
}

TEST(Assertions, LongPartsAreCutToTheirWidthsAndTheBuffer) {
  VORLogCapture log(0);
  std::string kind(50, 'k'), message(60, 'm'), file(200, 'f');
  // Kind is cut from 50 to 32 characters, message from 60 to 40 and file from 200 to 128, while
  // the six-digit line number passes whole because "%4d" sets only a minimum width.
  VORAssertionFailed(kind.c_str(), message.c_str(), file.c_str(), 123456);
  ASSERT_EQ(1u, log.errors.size());
  const std::string& text = log.errors[0];
  EXPECT_EQ(">> ASSERTION FAILED " + std::string(32, 'k') + ": " + std::string(40, 'm') + " [File: " +
                std::string(128, 'f') + ":123456].<<\n",
            text);
  // The widest parts with this line number add up to 242 characters, newline included.
  EXPECT_LT(text.size(), 287u);
  log.Clear();
  // Null texts read as empty ones, leaving the fixed frame and the padded line number.
  VORAssertionFailed(nullptr, nullptr, nullptr, 1);
  EXPECT_EQ(">> ASSERTION FAILED :  [File: :   1].<<\n", log.errors.at(0));
}

// Wherever the repository was cloned or built, a check names its file by the path inside the repository.
TEST(Assertions, NameTheirFileByItsPathInTheRepository) {
  VORLogCapture log(0);
  int line = __LINE__ + 1;
  VOR_ASSERT_BOOL();
  // The path is spelled out here because Expected() uses __FILE__ and would agree with whatever
  // path the compiler supplied.
  char expected[64];
  std::snprintf(expected, sizeof expected, "[File: tests/runtime/AssertionTests.cpp:%4d].<<", line);
  EXPECT_TRUE(log.Saw(expected)) << log.errors.at(0);
}

TEST(Traces, AChannelWritesOnlyWhileActiveWithScopedIndentation) {
  VORLogCapture log;
  VORTrace channel("Test_CHANNEL", "a test channel", 0, "STDERR", 1024);
  channel.TraPrint("silent %d\n", 1);
  EXPECT_TRUE(log.traces.empty());
  VORTrace::Activate("Test_CHANNEL", true);
  {
    // The entry line is written on construction and the exit line at the closing brace, so the
    // inner scope must end before the channel is deactivated or the "<-" line would be lost.
    VORMelTraAutoInOutAndIndent trace(g_VORMelTraceIndent, &channel, "VORTest::Operation", " @=" VOR_PTR_FMT "\n",
                                      static_cast<void*>(&channel));
    channel.TraPrint("%sHRESULT = %s\n", trace.Indent(), VORResultText(S_FALSE));
  }
  VORTrace::Activate("Test_CHANNEL", false);
  ASSERT_EQ(3u, log.traces.size());
  char address[32];
  std::snprintf(address, sizeof address, "%p", static_cast<void*>(&channel));
  EXPECT_EQ(std::string("Test_CHANNEL: -> VORTest::Operation @=") + address + "\n", log.traces[0]);
  EXPECT_EQ("Test_CHANNEL:   HRESULT = S_FALSE\n", log.traces[1]);
  EXPECT_EQ("Test_CHANNEL: <- VORTest::Operation\n", log.traces[2]);
  // The indent is a global shared between traces, so each scope has to restore the depth it
  // raised.
  EXPECT_EQ(0, g_VORMelTraceIndent.depth);
}

TEST(Traces, TextsAreCutAtTheChannelsBuffer) {
  VORLogCapture log;
  VORTrace channel("Test_SMALL", "", 0, "STDERR", 8);
  VORTrace::Activate("Test_SMALL", true);
  // A size of 8 leaves seven characters plus the terminator; the channel name prefix is not
  // counted against it.
  channel.TraPrint("%s", "0123456789");
  VORTrace::Activate("Test_SMALL", false);
  ASSERT_EQ(1u, log.traces.size());
  EXPECT_EQ("Test_SMALL: 0123456", log.traces[0]);
}
