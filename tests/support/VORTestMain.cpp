// Test entry of every test program: each test fails when it leaves a component object alive or releases one
// too many times, and the message names the classes.
#include <gtest/gtest.h>

#include "VORLiveObjects.h"
#include "VORSysLog.h"

namespace {
class LiveObjectCheck : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    VORLiveObjects::Mark();
    VORLiveObjects::ResetReleaseErrors();
  }
  void OnTestEnd(const testing::TestInfo& iInfo) override {
    std::vector<std::string> alive = VORLiveObjects::DescribeSinceMark();
    if (!alive.empty()) {
      std::string text;
      for (const std::string& line : alive) text += "\n  " + line;
      ADD_FAILURE_AT(iInfo.file(), iInfo.line()) << "component objects left alive:" << text;
    }
    if (std::size_t errors = VORLiveObjects::ReleaseErrors())
      ADD_FAILURE_AT(iInfo.file(), iInfo.line()) << errors << " release(s) of objects already destroyed";
  }
};
}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new LiveObjectCheck);
  return RUN_ALL_TESTS();
}
