/*
 * Exercises the FileManager against a real folder and a preference store of the test's own.
 * Pictures live in three places: the PNG on disk, the name list kept in the preferences, and a
 * cache in memory. The tests change one of them behind the manager's back and check how the others
 * are brought into line. The fixture sets up folder and store before it makes the manager, because
 * the manager reads the stored list as it starts.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TestWorld.h"
#include "core/FileManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture.h"
#include "engine/services/DataFolder.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/PrefsStore.h"

namespace fs = std::filesystem;
using engine::LogLevel;
using RiloCore::FileManager;

namespace {

// Colours depend on position, so a picture that is loaded back wrongly placed shows in a single
// pixel. Values past 255 wrap round, which does no harm as the expected pixel is computed the same
// way.
engine::Texture Picture(int width, int height, std::uint8_t shade = 90) {
    auto image = std::make_shared<engine::Image>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image->Set(x, y,
                       {static_cast<std::uint8_t>(shade + x * 7), static_cast<std::uint8_t>(y * 13),
                        static_cast<std::uint8_t>(x * y), 255});
    return {"picture", image};
}

// A file manager over a data folder of its own, on its first frame.
class FileManagerTest : public ::testing::Test {
  protected:
    // The process id keeps test programs that run side by side out of each other's folder, and the
    // first removal clears what an earlier run with the same id left behind.
    FileManagerTest() : folder(fs::temp_directory_path() / ("farm-files-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::DataFolder::Set(folder);
        engine::PlayerPrefs::Use(&prefs);
        Make();
        w.logs().Clear();
    }
    // The globals are detached here because the members die in reverse order: prefs goes before
    // the world w, which is declared first.
    ~FileManagerTest() override {
        engine::PlayerPrefs::Use(nullptr);
        engine::DataFolder::Set({});
        fs::remove_all(folder);
    }

    // Makes a manager and runs its first frame. The log is cleared before and not after, so a test
    // that calls this itself can still read what loading the list logged.
    void Make() {
        w.logs().Clear();
        files = engine::GameObject::Create("FileManager")->AddComponent<FileManager>();
        w.Step();
    }
    std::string Index() const { return engine::PlayerPrefs::GetString(FileManager::PLAYERPREFS_KEY); }
    // Writes past the manager, so neither its list nor its cache learns of the change. The
    // extension is added here.
    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / (name + ".png"), std::ios::binary) << bytes;
    }

    farmtest::TestWorld w;
    fs::path folder;
    engine::PrefsStore prefs;
    FileManager* files = nullptr;
};

TEST_F(FileManagerTest, ASavedPictureIsListedAndLoadsBackOncePerScene) {
    ASSERT_TRUE(files->IsReady());
    ASSERT_TRUE(files->SaveTexture("A1", Picture(8, 6)));
    EXPECT_EQ(Index(), R"({"list":["A1"]})");
    EXPECT_TRUE(fs::is_regular_file(folder / "A1.png"));
    // The temporary file beside the target must be gone once the save has succeeded.
    EXPECT_FALSE(fs::exists(folder / "A1.png.tmp"));

    std::shared_ptr<engine::Texture> first, second;
    ASSERT_TRUE(files->TryLoadTexture("A1", first));
    EXPECT_EQ(first->name, "A1");
    EXPECT_EQ(first->width(), 8);
    EXPECT_EQ(first->image->At(3, 2).r, Picture(8, 6).image->At(3, 2).r);
    // With the file gone, only the cache can answer the next load, and it must hand out the very
    // same texture object.
    fs::remove(folder / "A1.png");
    ASSERT_TRUE(files->TryLoadTexture("A1", second)) << "the second load comes from memory";
    EXPECT_EQ(first, second);

    // Raises the scene change by hand, without loading a scene, to empty the cache. The next load
    // then finds no file, fails and strikes the name from the stored list.
    engine::SceneManager::sceneUnloaded().Invoke(nullptr);
    EXPECT_FALSE(files->TryLoadTexture("A1", second)) << "after a scene change the disk is read again";
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "Name A1 is in the list but not actually exists!"));
    EXPECT_EQ(Index(), R"({"list":[]})");
}

// Merely asking whether a picture exists repairs the list in both directions: a file that is not
// listed is added, and a listed name without a file is dropped.
TEST_F(FileManagerTest, TheDiskWinsOverTheIndex) {
    ASSERT_TRUE(engine::PngCodec::SavePng((folder / "ByHand.png").string(), *Picture(4, 4).image));
    EXPECT_TRUE(files->TextureExists("ByHand"));
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "Name ByHand is NOT in the list but actually exists!"));
    EXPECT_EQ(files->GetFilesList(), std::vector<std::string>{"ByHand"});

    fs::remove(folder / "ByHand.png");
    EXPECT_FALSE(files->TextureExists("ByHand"));
    EXPECT_TRUE(files->GetFilesList().empty());
}

TEST_F(FileManagerTest, SavingATakenNameKeepsTheOldPicture) {
    ASSERT_TRUE(files->SaveTexture("Same", Picture(5, 5, 10)));
    const auto before = fs::file_size(folder / "Same.png");
    // The second picture is far larger, so an overwrite would change the file size.
    EXPECT_FALSE(files->SaveTexture("Same", Picture(50, 50, 200)));
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "Texture Same already exists!"));
    EXPECT_EQ(fs::file_size(folder / "Same.png"), before);
}

TEST_F(FileManagerTest, ACorruptPictureIsUnlistedButKeptOnDisk) {
    ASSERT_TRUE(files->SaveTexture("Torn", Picture(16, 16)));
    const std::string whole = [&] {
        std::ifstream in(folder / "Torn.png", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // Half of a valid PNG keeps its correct start, so the failure comes from decoding and not from
    // a missing or foreign file.
    WriteFile("Torn", whole.substr(0, whole.size() / 2));
    std::shared_ptr<engine::Texture> texture;
    EXPECT_FALSE(files->TryLoadTexture("Torn", texture));
    EXPECT_EQ(texture, nullptr);
    EXPECT_TRUE(files->GetFilesList().empty());
    // The name leaves the list, but the bytes stay where they are.
    EXPECT_TRUE(fs::exists(folder / "Torn.png"));
    EXPECT_EQ(files->GetSprite("Torn"), nullptr);
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "No texture found with name Torn"));
}

// Slashes, dots, spaces, control characters and non-ASCII letters are all refused, by saving and
// by looking up alike. The length limit is inclusive: 128 characters pass and 129 do not.
TEST_F(FileManagerTest, ANameMustBeAPlainFileName) {
    const char* refused[] = {"", "../escape", "a/b", "x.png", "with space", "dots..", "\xc3\xa9", "name\n"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        w.logs().Clear();
        EXPECT_FALSE(files->SaveTexture(name, Picture(2, 2)));
        EXPECT_FALSE(files->TextureExists(name));
        EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "is not a name of 1 to 128"));
    }
    EXPECT_FALSE(FileManager::IsValidTextureName(std::string(129, 'a')));
    EXPECT_TRUE(FileManager::IsValidTextureName(std::string(128, 'a')));
    EXPECT_TRUE(FileManager::IsValidTextureName("0123456789ABCDEF0123456789ABCDEF_x-y"));
    // This is where "../escape" would have landed, one level above the data folder.
    EXPECT_FALSE(fs::exists(folder.parent_path() / "escape.png"));
    EXPECT_TRUE(files->GetFilesList().empty());
}

TEST_F(FileManagerTest, AShortWriteIsAFailureAndLeavesNoFile) {
    // A file size limit stands in for a full disk: the write stops part way.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tight = saved;
    // Only the soft limit is lowered, so it can be raised again afterwards. SIGXFSZ is ignored
    // because by default it would end the process instead of letting the write fail.
    tight.rlim_cur = 200;
    ::setrlimit(RLIMIT_FSIZE, &tight);
    // A 256 by 256 picture needs more than 200 bytes, so the write is cut short. The limit is
    // restored before the checks, as it holds for every file the process writes.
    const bool saved_ = files->SaveTexture("Big", Picture(256, 256));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(saved_);
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "SaveTexture: Failed! path["));
    EXPECT_FALSE(fs::exists(folder / "Big.png"));
    EXPECT_FALSE(fs::exists(folder / "Big.png.tmp"));
    EXPECT_TRUE(files->GetFilesList().empty());
}

// Text that is not JSON, or whose list is not an array, is logged and gives an empty list. A
// single bad name inside a good list is dropped without a log entry, and its neighbour "ok" is
// kept.
TEST_F(FileManagerTest, AnUnreadableIndexIsLoggedAndStartsEmpty) {
    const struct {
        const char* stored;
        std::vector<std::string> kept;
        bool logged;
    } cases[] = {
        {R"({"list":["A","B"]})", {"A", "B"}, false},
        {"not json", {}, true},
        {R"({"list":"A"})", {}, true},
        {R"({"list":["ok","../../etc/x"]})", {"ok"}, false},
        {"", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The old manager goes, and a frame passes, before the stored text is replaced, so that
        // the new manager alone reads it.
        engine::Destroy(files->gameObject());
        w.Step();
        engine::PlayerPrefs::SetString(FileManager::PLAYERPREFS_KEY, c.stored);
        Make();
        EXPECT_EQ(files->GetFilesList(), c.kept);
        EXPECT_EQ(
            w.logs().Contains(LogLevel::Error, "LoadFilesList: Failed! PLAYERPREFS_KEY[RiloCore_FilesList]"),
            c.logged);
    }
}

TEST_F(FileManagerTest, DeletingRemovesFileCacheAndIndexEntry) {
    ASSERT_TRUE(files->SaveTexture("Gone", Picture(3, 3)));
    std::shared_ptr<engine::Texture> texture;
    // Loading first puts the picture in the cache, so the later load would succeed if deleting
    // forgot that copy.
    ASSERT_TRUE(files->TryLoadTexture("Gone", texture));
    EXPECT_TRUE(files->DeleteTexture("Gone"));
    EXPECT_FALSE(fs::exists(folder / "Gone.png"));
    EXPECT_FALSE(files->TryLoadTexture("Gone", texture)) << "not served from the cache either";
    EXPECT_FALSE(files->DeleteTexture("Gone"));
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "Texture Gone doesn't exists!"));
}

// Until a shared folder is set, loading, looking up and saving all fail. Afterwards the same calls
// work, and the loaded texture's name carries the prefix "SharedTexture_".
TEST_F(FileManagerTest, WithoutASharedFolderSharedPicturesAreRefused) {
    std::shared_ptr<engine::Texture> texture;
    EXPECT_FALSE(files->TryLoadSharedTexture("A", texture));
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "sharedFolderPath is null or empty"));
    EXPECT_FALSE(files->SharedTextureExists("A"));
    EXPECT_FALSE(files->SaveSharedTexture("A", Picture(2, 2)));

    files->SetSharedFolderPath((folder / "shared").string());
    ASSERT_TRUE(files->SaveSharedTexture("A", Picture(2, 2)));
    ASSERT_TRUE(files->TryLoadSharedTexture("A", texture));
    EXPECT_EQ(texture->name, "SharedTexture_A");
    EXPECT_TRUE(files->GetFilesList().empty()) << "shared pictures have no index";
}

TEST_F(FileManagerTest, LowMemoryEmptiesTheCache) {
    ASSERT_TRUE(files->SaveTexture("M", Picture(3, 3)));
    std::shared_ptr<engine::Texture> texture;
    ASSERT_TRUE(files->TryLoadTexture("M", texture));
    // A weak pointer does not keep the texture alive. Once the test drops its own pointer, the
    // texture can expire only if the cache lets go of it too.
    std::weak_ptr<engine::Texture> held = texture;
    texture.reset();
    w.world().SendLowMemory();
    EXPECT_TRUE(w.logs().Contains(LogLevel::Info, "OnLowMemory"));
    EXPECT_TRUE(held.expired());
}

}  // namespace
