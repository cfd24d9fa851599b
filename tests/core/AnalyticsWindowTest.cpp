/*
 * Checks that an analytics event names the popup open at the time it is sent, and leaves the field
 * out when none is open. The fixture adds the cloud client and the analytics manager to the window
 * world and sends their traffic to a local server. The test triggers events and then reads the
 * payloads that server recorded, by position.
 */
#include <gtest/gtest.h>

#include "CloudFixture.h"
#include "WindowFixture.h"
#include "core/AnalyticsManager.h"

namespace {

// Analytics beside the real popup layer, to see which window an event comes from.
class AnalyticsWindow : public windowtest::WindowFixture {
  protected:
    // The initializer saves the platform before the body changes it, so the destructor can restore
    // it for later tests.
    AnalyticsWindow() : platform_(engine::Application::platform()) {
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
        engine::HttpClient::Install(w.world());
        RiloCore::ServerHost::SetOverride(server.url());
        RiloCore::RiloCloud::DevInfo::Set(
            {cloudtest::PASSPHRASE, cloudtest::USER_TOKEN, cloudtest::DEVICE_TOKEN});
        engine::GameObject::Create("RiloCloudManager")->AddComponent<RiloCore::RiloCloud::RiloCloudManager>();
        analytics = engine::GameObject::Create("AnalyticsManager")
                        ->AddComponent<RiloCore::Analytics::AnalyticsManager>();
    }
    ~AnalyticsWindow() override {
        RiloCore::ServerHost::ClearOverride();
        RiloCore::RiloCloud::DevInfo::Set({});
        engine::Application::SetPlatform(platform_);
    }

    farmtest::CloudTestServer server{cloudtest::PASSPHRASE};
    RiloCore::Analytics::AnalyticsManager* analytics = nullptr;

  private:
    engine::RuntimePlatform platform_;
};

TEST_F(AnalyticsWindow, AnEventNamesTheOpenWindowByItsWholeClassName) {
    // One call arrives before the test sends an event. Waiting for it first makes calls[1] the
    // event without a window and calls[2] the one with it.
    ASSERT_TRUE(w.StepUntil([&] { return server.calls().size() == 1; }));
    analytics->SendRateAppEvent();
    ASSERT_TRUE(w.StepUntil([&] { return server.calls().size() == 2; }));
    ASSERT_NE(manager->OpenWindow("Message"), nullptr);
    w.Step();
    analytics->SendRateAppEvent();
    ASSERT_TRUE(w.StepUntil([&] { return server.calls().size() == 3; }));
    const auto calls = server.calls();
    EXPECT_FALSE(calls[1].payload["analytics_data"].Contains("source_window")) << "no window was open";
    EXPECT_EQ(calls[2].payload["analytics_data"]["source_window"].AsString(), "RiloCore.Message");
}

}  // namespace
