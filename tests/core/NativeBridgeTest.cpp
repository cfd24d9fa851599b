/*
 * Checks the static bridge through which game code reaches the native iOS side, and the receiver
 * that carries native messages the other way. The fixture sets a platform and, where a test asks
 * for it, installs a strict gMock layer; both are process-wide state, so it puts them back
 * afterwards. A table of callables lets two tests run the same checks over many operations,
 * reading results as text and messages through the test world's log. The remaining tests cover
 * answers passed on from the layer, the clean-up of paths and image names, and delivery of
 * messages by object and method name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "core/IOSNativeLayer.h"
#include "core/IOSRiloAPI.h"
#include "core/NativeEventsReceiver.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

using namespace RiloCore;
using engine::LogLevel;
using engine::RuntimePlatform;
using ::testing::Return;
using ::testing::StrictMock;

namespace {

// The tests create this through StrictMock, so a call without a matching expectation fails the
// test instead of quietly returning a default. gMock checks that the expected calls came when the
// object is destroyed.
class MockNativeLayer : public IOSNativeLayer {
  public:
    MOCK_METHOD(std::string, GetAppGroupSharedFolder, (), (override));
    MOCK_METHOD(std::string, GetUserJwtPassphrase, (), (override));
    MOCK_METHOD(std::string, GetUserToken, (), (override));
    MOCK_METHOD(std::string, GetDeviceToken, (), (override));
    // The bridge has separate icon and banner calls that both end here: true asks for the icon,
    // false for the banner.
    MOCK_METHOD(std::string, GetImageNameForMoreGamesButton, (bool isIcon), (override));
    // OpenForParents and OpenMoreGames have no method of their own in the layer; they arrive here
    // as the pages "parents" and "more_games".
    MOCK_METHOD(void, OpenPage, (const std::string& page), (override));
    MOCK_METHOD(void, RateApp, (), (override));
    MOCK_METHOD(void, EventHappened, (const std::string& eventName), (override));
    // Also answers GetAppLaunchCount, which arrives as the event "AppLaunch".
    MOCK_METHOD(int, GetEventCount, (const std::string& eventName), (override));
    MOCK_METHOD(int, GetInstalledGamesCount, (), (override));
    MOCK_METHOD(bool, IsGameInstalled, (const std::string& gameIdentifier), (override));
    MOCK_METHOD(void, OpenGame, (const std::string& gameIdentifier), (override));
    MOCK_METHOD(void, OpenGameWithInfo, (const std::string& gameIdentifier, const std::string& info),
                (override));
    MOCK_METHOD(void, OpenUrl, (const std::string& url), (override));
    MOCK_METHOD(void, ShowHUD, (), (override));
    MOCK_METHOD(void, HideHUD, (), (override));
    MOCK_METHOD(std::string, GetCountryCode, (), (override));
    MOCK_METHOD(bool, ShouldDisplayRateUsButton, (), (override));
    MOCK_METHOD(std::string, GetGameIconImageName, (const std::string& gameIdentifier), (override));
    MOCK_METHOD(std::string, GetKeychainValue, (const std::string& key), (override));
    MOCK_METHOD(bool, SetKeychainValue, (const std::string& key, const std::string& value), (override));
    MOCK_METHOD(bool, RemoveKeychainValue, (const std::string& key), (override));
};

// A platform and a native layer for one test; both are process-wide.
class NativeBridge : public ::testing::Test {
  protected:
    // Members are built in declaration order, so w exists before the platform is read, and the
    // saved value is the one in force once the test world is up.
    NativeBridge() : platform_(engine::Application::platform()) {}
    // The body runs before the members are destroyed, so the test world is still alive while the
    // layer and the platform are put back.
    ~NativeBridge() override {
        IOSRiloAPI::SetNativeLayer(nullptr);
        engine::Application::SetPlatform(platform_);
    }

    // Makes a new strict mock and hands it to the bridge. The local shared pointer ends with this
    // function, so the returned reference is good only while the bridge holds the layer: do not
    // use it after another InstallLayer or SetNativeLayer.
    MockNativeLayer& InstallLayer() {
        auto layer = std::make_shared<StrictMock<MockNativeLayer>>();
        IOSRiloAPI::SetNativeLayer(layer);
        return *layer;
    }

    farmtest::TestWorld w;

  private:
    RuntimePlatform platform_;
};

// Every operation, with what it gives when the call is not allowed ("" / 0 / false; none for the
// operations without a result).
struct Operation {
    // Serves as the trace label, so that a failure inside a loop tells which operation caused it.
    const char* name;
    // Gives the result as text whatever its real type, so one check fits strings, counts and
    // flags: a count of 0 becomes "0", a refused flag "false".
    std::function<std::string()> call;
};

std::string Text(bool value) {
    return value ? "true" : "false";
}

// An operation added to the bridge needs a row here, or the two tests that loop over this table
// will not cover it.
const std::vector<Operation>& Operations() {
    // Built once, on first use. Rows for void operations use the comma operator: the call runs
    // first, then an empty string is returned as its result, so for them the log is what tells
    // whether the call was refused.
    static const std::vector<Operation> operations{
        {"GetAppGroupSharedFolder", [] { return IOSRiloAPI::GetAppGroupSharedFolder(); }},
        {"GetUserJwtPassphrase", [] { return IOSRiloAPI::GetUserJwtPassphrase(); }},
        {"GetUserToken", [] { return IOSRiloAPI::GetUserToken(); }},
        {"GetDeviceToken", [] { return IOSRiloAPI::GetDeviceToken(); }},
        {"GetImageNameForMoreGamesButton", [] { return IOSRiloAPI::GetImageNameForMoreGamesButton(true); }},
        {"GetIconImageNameForMoreGamesButton",
         [] { return IOSRiloAPI::GetIconImageNameForMoreGamesButton(); }},
        {"GetBannerImageNameForMoreGamesButton",
         [] { return IOSRiloAPI::GetBannerImageNameForMoreGamesButton(); }},
        {"OpenForParents", [] { return IOSRiloAPI::OpenForParents(), std::string(); }},
        {"OpenMoreGames", [] { return IOSRiloAPI::OpenMoreGames(), std::string(); }},
        {"OpenPage", [] { return IOSRiloAPI::OpenPage("parents"), std::string(); }},
        {"RateApp", [] { return IOSRiloAPI::RateApp(), std::string(); }},
        {"EventHappened", [] { return IOSRiloAPI::EventHappened("OnHomeLayerOpen"), std::string(); }},
        {"GetEventCount", [] { return std::to_string(IOSRiloAPI::GetEventCount("OnHomeLayerOpen")); }},
        {"GetAppLaunchCount", [] { return std::to_string(IOSRiloAPI::GetAppLaunchCount()); }},
        {"GetInstalledGamesCount", [] { return std::to_string(IOSRiloAPI::GetInstalledGamesCount()); }},
        {"IsGameInstalled", [] { return Text(IOSRiloAPI::IsGameInstalled("com.littleacorn.zoo")); }},
        {"OpenGame", [] { return IOSRiloAPI::OpenGame("com.littleacorn.zoo"), std::string(); }},
        {"OpenGameWithInfo",
         [] { return IOSRiloAPI::OpenGameWithInfo("com.littleacorn.zoo", "home"), std::string(); }},
        {"OpenUrl", [] { return IOSRiloAPI::OpenUrl("https://example.org"), std::string(); }},
        {"ShowHUD", [] { return IOSRiloAPI::ShowHUD(), std::string(); }},
        {"HideHUD", [] { return IOSRiloAPI::HideHUD(), std::string(); }},
        {"GetCountryCode", [] { return IOSRiloAPI::GetCountryCode(); }},
        {"ShouldDisplayRateUsButton", [] { return Text(IOSRiloAPI::ShouldDisplayRateUsButton()); }},
        {"GetGameIconImageName", [] { return IOSRiloAPI::GetGameIconImageName("com.littleacorn.zoo"); }},
        {"GetKeychainValue", [] { return IOSRiloAPI::GetKeychainValue("user"); }},
        {"SetKeychainValue", [] { return Text(IOSRiloAPI::SetKeychainValue("user", "x")); }},
        {"RemoveKeychainValue", [] { return Text(IOSRiloAPI::RemoveKeychainValue("user")); }},
    };
    return operations;
}

// Accepts the neutral value of the three result kinds without knowing which kind the operation
// has. A text operation that wrongly gave "0" would pass as well.
bool IsNeutral(const std::string& result) {
    return result.empty() || result == "0" || result == "false";
}

TEST_F(NativeBridge, OffIOSEveryOperationLogsAnErrorAndGivesItsNeutralValue) {
    // One mobile platform and one editor platform, to show that the refusal depends on not being
    // iOS rather than on being a desktop.
    for (RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::LinuxEditor}) {
        engine::Application::SetPlatform(platform);
        InstallLayer();  // strict: any call into it fails the test
        for (const Operation& operation : Operations()) {
            SCOPED_TRACE(operation.name);
            // Cleared per operation, so that the count of 1 below belongs to this call alone.
            w.logs().Clear();
            // The streamed operand is evaluated only when the check fails, so a passing operation
            // is called once. On a failure the second call logs again and the count below fails
            // too.
            EXPECT_TRUE(IsNeutral(operation.call())) << operation.call();
            EXPECT_EQ(w.logs().Count(), 1u);
            EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "Current platform is not IOS!"));
        }
    }
}

// A desktop run of the iOS branch has no native layer: it is told apart from a device as the
// authoring editor is.
TEST_F(NativeBridge, OnIOSWithoutTheNativeLayerCallsAreLoggedAsInTheEditor) {
    // No InstallLayer here: the missing layer is the condition under test.
    engine::Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    // CheckCall is the gate itself. It returns false and puts the operation's name into the
    // message, which the loop below does not compare.
    EXPECT_FALSE(IOSRiloAPI::CheckCall("GetUserToken"));
    EXPECT_TRUE(w.logs().Contains(LogLevel::Info, "Called IOSRiloAPI[GetUserToken] in the Editor."));
    for (const Operation& operation : Operations()) {
        SCOPED_TRACE(operation.name);
        w.logs().Clear();
        EXPECT_TRUE(IsNeutral(operation.call()));
        EXPECT_EQ(w.logs().Count(LogLevel::Info), 1u);
        // Separates this case from the wrong platform, where the same calls log an error.
        EXPECT_EQ(w.logs().Count(LogLevel::Error), 0u);
    }
}

TEST_F(NativeBridge, OnAnIOSDeviceTheNativeLayerAnswers) {
    engine::Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    MockNativeLayer& native = InstallLayer();
    // With both the platform and the layer in place the gate opens, and it does so silently, as
    // the log count at the end confirms.
    EXPECT_TRUE(IOSRiloAPI::CheckCall("GetUserToken"));

    EXPECT_CALL(native, GetUserToken()).WillOnce(Return("token"));
    EXPECT_EQ(IOSRiloAPI::GetUserToken(), "token");
    // The launch count is an ordinary event count under a fixed event name, so 7 comes back
    // unchanged.
    EXPECT_CALL(native, GetEventCount("AppLaunch")).WillOnce(Return(7));
    EXPECT_EQ(IOSRiloAPI::GetAppLaunchCount(), 7);
    EXPECT_CALL(native, IsGameInstalled("com.littleacorn.zoo")).WillOnce(Return(true));
    EXPECT_TRUE(IOSRiloAPI::IsGameInstalled("com.littleacorn.zoo"));
    EXPECT_CALL(native, SetKeychainValue("user", "x")).WillOnce(Return(true));
    EXPECT_TRUE(IOSRiloAPI::SetKeychainValue("user", "x"));
    // Without WillOnce or Times the expectation means exactly one call, which suits a void method.
    EXPECT_CALL(native, OpenPage("parents"));
    IOSRiloAPI::OpenForParents();
    EXPECT_CALL(native, OpenPage("more_games"));
    IOSRiloAPI::OpenMoreGames();
    // The layer answers with a file name and the bridge strips the extension: "icon_farm.png"
    // becomes "icon_farm".
    EXPECT_CALL(native, GetImageNameForMoreGamesButton(true)).WillOnce(Return("icon_farm.png"));
    EXPECT_EQ(IOSRiloAPI::GetIconImageNameForMoreGamesButton(), "icon_farm");
    EXPECT_CALL(native, GetImageNameForMoreGamesButton(false)).WillOnce(Return("banner_farm.png"));
    EXPECT_EQ(IOSRiloAPI::GetBannerImageNameForMoreGamesButton(), "banner_farm");
    // Covers the whole test, so none of the successful calls above may log anything.
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST_F(NativeBridge, TheSharedFolderIsGivenFromVarOnWithoutATrailingSlash) {
    engine::Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    MockNativeLayer& native = InstallLayer();
    // Pairs of native path and expected result. With a "var" folder, what stands before it is cut,
    // the leading slash included; the path under "/Users" has none and keeps its leading slash,
    // losing just the trailing one. An empty path stays empty.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/private/var/mobile/Containers/Shared/AppGroup/ABC/", "var/mobile/Containers/Shared/AppGroup/ABC"},
        {"/var/mobile/Group", "var/mobile/Group"},
        {"/Users/dev/Group/", "/Users/dev/Group"},
        {"", ""},
    };
    for (const auto& [native_path, expected] : cases) {
        // gMock tries the newest matching expectation first, so this pass gets its own path
        // although the earlier, used-up expectations are still registered.
        EXPECT_CALL(native, GetAppGroupSharedFolder()).WillOnce(Return(native_path));
        EXPECT_EQ(IOSRiloAPI::GetAppGroupSharedFolder(), expected) << native_path;
    }
}

// Needs no fixture, since the function works on the name alone, without platform or layer.
TEST(NativeBridgeNames, OnlyAFinalPngExtensionIsRemoved) {
    // The match is case-sensitive and looks at the end only: "a.png.jpg" and "icon.PNG" stay
    // whole, while ".png" leaves an empty name.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"more_games.png", "more_games"},
        {"more_games", "more_games"},
        {"a.png.jpg", "a.png.jpg"},
        {"icon.PNG", "icon.PNG"},
        {".png", ""},
        {"", ""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(IOSRiloAPI::RemoveImageExtensionFromName(name), expected);
}

// The receiver's static lists outlive the test; each listener is taken away again.
TEST(NativeEventsReceiverTest, MessagesByObjectAndMethodNameReachTheSubscribers) {
    farmtest::TestWorld w;
    // The messages below are addressed to an object by name, so OBJECT_NAME has to equal the
    // literal "NativeEventsReceiver" used there.
    engine::GameObject::Create(NativeEventsReceiver::OBJECT_NAME)->AddComponent<NativeEventsReceiver>();
    std::vector<std::string> synced, merged;
    // The lambdas hold references to the local vectors, so the tokens must be kept for removing
    // them before this function ends.
    const auto syncToken =
        NativeEventsReceiver::OnSyncAction.Add([&](const std::string& m) { synced.push_back(m); });
    const auto mergeToken =
        NativeEventsReceiver::OnUserMergeAction.Add([&](const std::string& m) { merged.push_back(m); });

    EXPECT_TRUE(NativeEventsReceiver::SendNativeMessage("NativeEventsReceiver", "OnSync", "cloud"));
    EXPECT_TRUE(NativeEventsReceiver::SendNativeMessage("NativeEventsReceiver", "OnUserMerge", "secret-id"));
    EXPECT_EQ(synced, std::vector<std::string>{"cloud"});
    EXPECT_EQ(merged, std::vector<std::string>{"secret-id"});
    EXPECT_TRUE(w.logs().Contains(LogLevel::Info, "NativeEventsReceiver.OnSync: message[cloud]"));
    EXPECT_TRUE(w.logs().Contains(LogLevel::Info, "NativeEventsReceiver.OnUserMerge"));
    // The merge message carries an identifier: subscribers receive it, but the log names just the
    // method, unlike OnSync, which logs its text.
    EXPECT_FALSE(w.logs().Contains(LogLevel::Info, "secret-id"));

    w.logs().Clear();
    // An unknown method on a known object and a known method on an unknown object both return
    // false and log one error, hence the count of 2.
    EXPECT_FALSE(NativeEventsReceiver::SendNativeMessage("NativeEventsReceiver", "OnReset", "x"));
    EXPECT_FALSE(NativeEventsReceiver::SendNativeMessage("Nobody", "OnSync", "x"));
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 2u);
    // Still the one message from before: the refused sends did not reach the subscriber.
    EXPECT_EQ(synced.size(), 1u);

    // The checks above are EXPECT, not ASSERT, so a failed one does not return early and skip
    // these removals.
    NativeEventsReceiver::OnSyncAction.Remove(syncToken);
    NativeEventsReceiver::OnUserMergeAction.Remove(mergeToken);
}

}  // namespace
