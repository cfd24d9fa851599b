/*
 * Plays small clips on a video player component, one game frame at a time, and checks what is on
 * show. The fixture writes a clip to a temporary folder, gives it to a player and counts the
 * completion notices; each test then prepares, plays or steps and compares the frame number, the
 * clock and a pixel. Every frame of a clip has its own red, so one pixel tells which frame is up.
 * Sixty steps make one second of game time: at 10 frames per second the picture changes every
 * sixth step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "TestWorld.h"
#include "VideoFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoClipLoader.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Texture.h"
#include "engine/services/TestTempDir.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RawImage.h"

namespace mediatest {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Rgba8;
using engine::VideoClip;
using engine::VideoPlayer;
using farmtest::TestWorld;

// Each call makes a new clip object, even for the same file, with no look at whether the file
// exists; the failure tests below rely on that.
std::shared_ptr<const VideoClip> ClipAt(const std::filesystem::path& file) {
    return std::make_shared<VideoClip>(VideoClip{"Preview", file});
}

// Asks its player to prepare in its first update, before the player's own update in that frame.
class PrepareInUpdate : public engine::Component {
  public:
    // Must be set before the first update: asked_ turns true there even when this is empty, so a
    // player given later would not be asked.
    engine::Ref<VideoPlayer> player;

  protected:
    void Update() override {
        if (player && !asked_) player->Prepare();
        asked_ = true;
    }

  private:
    bool asked_ = false;
};

// A player of a four-frame clip at 10 frames per second (0.4 s), not yet prepared.
class Video : public ::testing::Test {
  protected:
    // The world and the temporary folder are members, so both exist by the time this body writes
    // the clip and creates the object.
    Video() {
        EXPECT_TRUE(WriteClip(file, 10, 4));
        player = GameObject::Create("Preview")->AddComponent<VideoPlayer>();
        player->clip = ClipAt(file);
        player->prepareCompleted.Add([this] { ++completions; });
    }

    // A failed ASSERT in here leaves only this helper; the calling test runs on.
    void Prepared() {
        player->Prepare();
        w.Step();
        ASSERT_TRUE(player->isPrepared());
    }
    // Follows the texture without a check, so the player has to be prepared. The frames are flat,
    // so any pixel inside 8 x 6 would do.
    Rgba8 shown() const { return player->texture()->image->At(3, 2); }

    TestWorld w;
    engine::testing::TempDir dir;
    std::filesystem::path file = dir / "clip.fvid";
    VideoPlayer* player = nullptr;
    // A repeated request for the same clip, or one that fails, must leave this count as it is.
    int completions = 0;
};

TEST_F(Video, PreparingCompletesAFrameLaterOnTheFirstFrame) {
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->texture());
    // -1 stands for no frame while nothing is prepared.
    EXPECT_EQ(player->frame(), -1);
    player->Prepare();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(completions, 0);
    w.Step();
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 0);
    EXPECT_EQ(shown(), ColourOf(0));
    EXPECT_EQ(player->texture()->width(), 8);
    EXPECT_EQ(player->texture()->height(), 6);
    EXPECT_DOUBLE_EQ(player->frameRate(), 10);
    EXPECT_EQ(player->frameCount(), 4);
    player->Prepare();  // the same clip again
    w.Step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(player->frame(), 0);  // prepared is not playing

    // Asked during a frame, before the player's own update, it still completes only in the next.
    GameObject* other = GameObject::Create("Other");
    // The asker is added before the second player so that its update runs first in the frame. The
    // other way round, the request would come after the player's own update and the case would not
    // be tested.
    auto* asker = other->AddComponent<PrepareInUpdate>();
    auto* second = other->AddComponent<VideoPlayer>();
    asker->player = second;
    second->clip = ClipAt(file);
    w.Step();
    EXPECT_FALSE(second->isPrepared());
    w.Step();
    EXPECT_TRUE(second->isPrepared());
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 0u);
}

TEST_F(Video, FramesFollowTheFilesRateAndWrapAround) {
    // At 10 a frame lasts 6 steps, at 12.5 it lasts 4.8 and at 24 it lasts 2.5, so changes also
    // fall between two steps.
    for (double fps : {10.0, 12.5, 24.0}) {
        SCOPED_TRACE(fps);
        const auto rated = dir / ("clip" + std::to_string(fps) + ".fvid");
        ASSERT_TRUE(WriteClip(rated, fps, 4));
        player->clip = ClipAt(rated);
        Prepared();
        EXPECT_DOUBLE_EQ(player->frameRate(), fps);
        // A weak pointer watches the first image without keeping it alive, so it expires once the
        // player lets go of it.
        std::weak_ptr<const engine::Image> firstFrame = player->texture()->image;
        player->Play();
        EXPECT_TRUE(player->isPlaying());
        for (int step = 1; step <= 90; ++step) {
            w.Step();
            // At 12.5 frames per second, step 24 is 0.4 s, giving 5, and 5 % 4 is frame 1. The
            // small addition keeps a product that rounds to just under 5 from being floored to 4.
            const int expected = static_cast<int>(std::floor(step / 60.0 * fps + 1e-6)) % 4;
            ASSERT_EQ(player->frame(), expected) << "game frame " << step;
            ASSERT_EQ(shown(), ColourOf(expected)) << "game frame " << step;
            // Only the frame on show is kept.
            if (expected != 0) {
                EXPECT_TRUE(firstFrame.expired());
            }
        }
        // 90 steps are 1.5 s. The 0.4 s clip is then 0.3 s into its fourth round, the 0.32 s clip
        // 0.22 s into its fifth.
        EXPECT_NEAR(player->time(), std::fmod(1.5, 4 / fps), 1e-6);
        EXPECT_TRUE(player->isPlaying());
    }
}

TEST_F(Video, AClipThatDoesNotLoopStopsOnItsLastFrameAndPlaysAgainFromTheStart) {
    player->isLooping = false;
    Prepared();
    player->Play();
    // Half a second outlasts the 0.4 s clip, and the clock must stop at the clip's end, not at
    // 0.5.
    w.Advance(0.5);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 3);
    EXPECT_DOUBLE_EQ(player->time(), 0.4);
    w.Step(10);
    EXPECT_EQ(player->frame(), 3);
    // Play at the end starts over from 0, so six steps later the clock is at 0.1 s and frame 1 is
    // up.
    player->Play();
    w.Step(6);
    EXPECT_EQ(player->frame(), 1);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(Video, PauseHoldsTheFrameAndStopGoesBackToTheFirst) {
    Prepared();
    player->Play();
    w.Step(12);
    EXPECT_EQ(player->frame(), 2);
    player->Pause();
    const double paused = player->time();
    w.Advance(1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 2);
    EXPECT_EQ(player->time(), paused);
    // Play goes on from the held 0.2 s: five steps reach 0.283 s, still frame 2, and the sixth
    // reaches 0.3 s.
    player->Play();
    w.Step(5);
    EXPECT_EQ(player->frame(), 2);
    w.Step();
    EXPECT_EQ(player->frame(), 3);  // 0.3 s of play

    // Stop rewinds the clock and the picture but keeps the clip prepared, so no new Prepare is
    // needed.
    player->Stop();
    EXPECT_EQ(player->frame(), 0);
    EXPECT_EQ(shown(), ColourOf(0));
    EXPECT_EQ(player->time(), 0);
    EXPECT_TRUE(player->isPrepared());
    w.Step(10);
    EXPECT_EQ(player->frame(), 0);
}

TEST_F(Video, TheClipRunsOnGameTime) {
    Prepared();
    player->Play();
    engine::Time::SetTimeScale(0.5);
    // Twelve steps at half speed are 0.1 s of clip. At scale 0 the clock stands still, yet the
    // player still counts as playing.
    w.Step(12);
    EXPECT_NEAR(player->time(), 0.1, 1e-9);
    EXPECT_EQ(player->frame(), 1);
    engine::Time::SetTimeScale(0);
    w.Step(30);
    EXPECT_EQ(player->frame(), 1);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(Video, PlayingBeforePreparingPreparesAndThenPlays) {
    // The request to play is kept until preparing completes. The completing frame adds no play
    // time, so frame 1 comes six steps after it.
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    w.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->frame(), 0);
    w.Step(5);
    EXPECT_EQ(player->frame(), 0);
    w.Step();
    EXPECT_EQ(player->frame(), 1);
}

TEST_F(Video, ARawImageShowsTheFrameOnShow) {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::ui::Canvas>()->FitToScreen();
    auto* image = GameObject::CreateUI("Screen", canvas->transform())->AddComponent<engine::ui::RawImage>();
    Prepared();
    // The texture is handed over once, and only after preparing, as there is none before. Later
    // frames show through this same texture: 13 steps are 0.217 s, which is frame 2.
    image->texture = player->texture();
    player->Play();
    w.Step(13);
    const engine::ui::DrawList list = engine::ui::BuildDrawList();
    ASSERT_EQ(list.items.size(), 1u);
    ASSERT_TRUE(list.items[0].texture);
    EXPECT_EQ(list.items[0].texture->image->At(0, 0), ColourOf(2));
}

TEST_F(Video, AMissingOrDamagedClipLogsOnceAndIsNeverPrepared) {
    std::vector<char> bytes = ReadBytes(file);
    // Overwrites the first byte of frame 0's data and leaves the index as it was.
    bytes[FrameOffset(bytes, 0)] = 0;
    const auto damagedFirstFrame = dir / "first.fvid";
    WriteBytes(damagedFirstFrame, bytes);
    const auto notAVideo = dir / "notes.fvid";
    WriteBytes(notAVideo, std::vector<char>(100, 'n'));

    struct Case {
        const char* name;
        std::shared_ptr<const VideoClip> clip;
    };
    const Case cases[] = {
        {"missing file", ClipAt(dir / "missing.fvid")},
        {"not a video", ClipAt(notAVideo)},
        {"damaged first frame", ClipAt(damagedFirstFrame)},
        {"no clip", nullptr},
    };
    // One player goes through all the cases. The log is cleared for each, so the single error must
    // cover both the Prepare and the later Play of that clip.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.logs().Clear();
        player->clip = c.clip;
        player->Prepare();
        w.Step(3);
        player->Play();  // asks for the same clip again
        w.Step(3);
        EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u);
        EXPECT_FALSE(player->isPrepared());
        EXPECT_FALSE(player->isPlaying());
        EXPECT_FALSE(player->texture());
        EXPECT_EQ(completions, 0);
    }

    // A good clip set afterwards plays.
    player->clip = ClipAt(file);
    Prepared();
    EXPECT_EQ(completions, 1);
}

TEST_F(Video, AFrameFoundDamagedDuringPlayLogsOnceAndTheVideoStaysOnTheFrameBefore) {
    std::vector<char> bytes = ReadBytes(file);
    // Preparing needs only frame 0, so this damage shows up when play reaches frame 2 at 0.2 s.
    // Play then ends with frame 1 still up.
    bytes[FrameOffset(bytes, 2) + 2] = 'X';
    WriteBytes(file, bytes);
    Prepared();
    player->Play();
    w.Advance(1);
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(w.logs().Contains("has a damaged frame [2]"));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 1);
    EXPECT_EQ(shown(), ColourOf(1));
    // Play and Stop with no step between them must not bring the error up a second time.
    player->Play();
    player->Stop();
    w.Advance(1);
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u);
}

TEST_F(Video, ClipsAreFoundAmongTheResourcesByPath) {
    engine::RegisterVideoClipLoader();
    std::filesystem::create_directories(dir / "assets/Videos");
    ASSERT_TRUE(WriteClip(dir / "assets/Videos/Farm.fvid", 10, 2));
    engine::Resources::Mount(dir / "assets");
    // The path is relative to the mounted folder and has no extension; it also becomes the clip's
    // name. A path without a file gives an empty result.
    auto clip = engine::Resources::Load<VideoClip>("Videos/Farm");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Videos/Farm");
    EXPECT_FALSE(engine::Resources::Load<VideoClip>("Videos/Pond"));
    player->clip = clip;
    Prepared();
    EXPECT_EQ(player->frameCount(), 2);
    EXPECT_EQ(player->texture()->name, "Videos/Farm");
}

}  // namespace
}  // namespace mediatest
