// The view clipping's trace channel and what its plane writers print on it.
#include <algorithm>
#include <cstdio>

#include "ClippingTestSupport.h"
#include "VORTrace.h"

namespace {
// Hands back the first channel registered under that name, or null when there is none, so a caller
// has to assert on the result before reading through it.
const VORTrace* ClippingChannel() {
  for (const VORTrace* channel : VORTrace::Channels())
    if (std::string(channel->Name()) == "Plx_CLIPPINGBOX") return channel;
  return nullptr;
}

// Activates the channel for a scope and puts it back as it was.
struct ActiveChannel {
  explicit ActiveChannel(bool iActive) { VORTrace::Activate("Plx_CLIPPINGBOX", iActive); }
  ~ActiveChannel() { VORTrace::Activate("Plx_CLIPPINGBOX", false); }
};

// Matches a fragment anywhere inside any captured trace. Neither the order of the traces nor their
// number is checked, so a test must clear the log to tie a text to one call.
bool Traced(const VORLogCapture& iLog, const std::string& iText) {
  return std::any_of(iLog.traces.begin(), iLog.traces.end(),
                     [&](const std::string& t) { return t.find(iText) != std::string::npos; });
}
}  // namespace

class ClippingTraceTest : public ClippingViewTest {};

TEST_F(ClippingTraceTest, TheChannelIsMadeAtLoadWithItsDescription) {
  const VORTrace* channel = ClippingChannel();
  ASSERT_NE(nullptr, channel);
  EXPECT_STREQ("Clipping box Plx", channel->Description());
  EXPECT_STREQ("STDERR", channel->Output());
  EXPECT_EQ(1024, channel->BufferSize());
}

TEST_F(ClippingTraceTest, ThePlaneWritersPrintMasksOffsetsAndTheFullFeatureAddress) {
  ActiveChannel active(true);
  ASSERT_EQ(S_OK, clipping->SetBackClippingOffset(5));
  EXPECT_TRUE(Traced(log, "Current initialized planes:"));
  EXPECT_TRUE(Traced(log, "L R T B F N"));
  // The back offset 5 is stored negated, so the trace shows -5 with six decimals.
  EXPECT_TRUE(Traced(log, "-5.000000 "));
  EXPECT_TRUE(Traced(log, "L/R planes adjustement returned S_FALSE"));
  EXPECT_TRUE(Traced(log, "F/N planes adjustement returned S_OK"));
  EXPECT_TRUE(Traced(log, "Plx_CLIPPINGBOX: 16 ")) << "the F bit of the working mask";

  // Drops what the offset setter printed, so that the matches below can only come from the
  // activation.
  log.Clear();
  ASSERT_EQ(S_OK, clipping->SetBackClippingActivation(true));
  char address[64];
  // The expected text is built with the same pointer format, which keeps the comparison
  // independent of the platform's address width.
  std::snprintf(address, sizeof address, "impl=%p", static_cast<const void*>(view->GetImpl()));
  EXPECT_TRUE(Traced(log, std::string("-> VORViewPlxExtIClippingBoxPlx::__SetClipActivations") + address))
      << "the whole address, not its low 32 bits";
  EXPECT_TRUE(Traced(log, "Requested planes:"));
  EXPECT_TRUE(Traced(log, "Current states"));
  EXPECT_TRUE(Traced(log, "<- VORViewPlxExtIClippingBoxPlx::__SetClipActivations"));
}

TEST_F(ClippingTraceTest, AnInactiveChannelPrintsNothing) {
  ActiveChannel inactive(false);
  // Both calls must still succeed: the silence below has to come from the channel being off, not
  // from a setter that gave up early.
  ASSERT_EQ(S_OK, clipping->SetClipRectangle(0, 1, 0, 1));
  ASSERT_EQ(S_OK, clipping->SetClipProfileMode(VORIPlxClipping::Rectangle));
  EXPECT_TRUE(log.traces.empty());
}
