/*
 * Checks that resources are found by a path without extension, cached, shared and refused with a
 * logged reason. Each test writes its files into a fresh temporary content root, loads them by
 * type and path, and looks at the result and at the captured log lines. The requested type decides
 * which file is read and what a missing one means: an image becomes a flat colour, while other
 * types give null. Scene files and prefabs go through the same names, but there a missing prefab
 * or clip throws.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/resources/Resources.h"
#include "support/GameProcess.h"
#include "support/Recorder.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// A component with resource fields, as UI images and sound players will have.
class Decor : public MonoBehaviour {
    // Together with the registration below, this lets scene JSON name the component by its type,
    // "Decor".
    WM_COMPONENT(Decor, MonoBehaviour)
public:
    std::shared_ptr<Sprite> icon;
    std::shared_ptr<const AudioClip> sound;
    // The same visit serves reading and writing: a scene's path string turns into a resource here,
    // and a dump turns it back into the path.
    void visit(FieldVisitor& v) override {
        v.field("icon", icon);
        v.field("sound", sound);
    }
};
WM_REGISTER_COMPONENT(Decor)

// A content root of its own in a temporary folder, filled by each test.
class ResourceFiles : public EngineFixture {
protected:
    // The base fixture goes first, then the root, since the paths need it. The sink keeps every
    // line in `log`, so tests can check the reasons in the order they were given.
    void SetUp() override {
        EngineFixture::SetUp();
        root = FreshDataDir();
        Application::SetPaths(root, root);
        Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }
    // The sink goes first because it writes into this fixture's `log`. The paths are moved off the
    // temporary folder before that folder is deleted.
    void TearDown() override {
        Log::SetSink(nullptr);
        EngineFixture::TearDown();
        Application::SetPaths(".", ".");
        fs::remove_all(root);
    }
    // Paths are taken from assets/resources, so "../outside.txt" lands in assets, beyond the
    // resource root but still in the temporary folder. Binary mode keeps line ends as written, and
    // the unnamed stream closes at the end of its statement, so the file is complete on return.
    fs::path Put(const std::string& relative, const std::string& text) {
        const fs::path file = fs::path(root) / "assets/resources" / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    // A 2x1 PNG: a red pixel, then a half-transparent blue one.
    void PutPng(const std::string& relative) {
        // Called with empty text for the folders and the path it returns; the PNG then overwrites
        // the empty file.
        const fs::path file = Put(relative, "");
        const unsigned char pixels[] = {255, 0, 0, 255, 0, 0, 255, 128};
        // The 4 is the number of bytes per pixel and the 8 the bytes per row, 2 * 4.
        ASSERT_TRUE(stbi_write_png(file.c_str(), 2, 1, 4, pixels, 8));
    }

    std::string root;
    std::vector<std::string> log;
};

TEST_F(ResourceFiles, PngLoadsAsATextureAndASpriteSharingIt) {
    PutPng("Store/Sprites/crib.png");
    auto texture = Resources::Load<Texture2D>("Store/Sprites/crib");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, 2);
    EXPECT_EQ(texture->height, 1);
    EXPECT_FALSE(texture->placeholder);
    EXPECT_EQ(texture->GetPixel(0, 0), Color::Red());
    EXPECT_NEAR(texture->GetPixel(1, 0).a, 128 / 255.0f, 1e-6f);
    // The two pixels differ, so there is no single colour to report.
    EXPECT_FALSE(texture->UniformColor());

    auto sprite = Resources::Load<Sprite>("Store/Sprites/crib");
    ASSERT_TRUE(sprite);
    // Compares pointers: the sprite is built on the texture already in the cache and does not load
    // a second one.
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(sprite->name, "crib");
    EXPECT_EQ(sprite->rect, glm::vec4(0, 0, 2, 1));
    EXPECT_EQ(Resources::Load<Sprite>("Store/Sprites/crib"), sprite);  // loaded once
}

TEST_F(ResourceFiles, MissingImageIsAFlatColourNamedByItsPath) {
    auto red = Resources::Load<Sprite>("badges/lock/red");
    ASSERT_TRUE(red);
    EXPECT_TRUE(red->texture->placeholder);
    EXPECT_EQ(red->texture->GetPixel(3, 3), Color::Red());
    EXPECT_EQ(red->texture->UniformColor(), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    auto other = Resources::Load<Texture2D>("badges/unlock/3");
    ASSERT_TRUE(other);
    const Color c = other->GetPixel(0, 0), expected = Texture2D::PlaceholderColor("badges/unlock/3");
    // Pixels are stored as bytes, so a channel may differ from the computed colour by up to one
    // step of 255.
    EXPECT_NEAR(c.r, expected.r, 1 / 255.0f);
    EXPECT_NEAR(c.g, expected.g, 1 / 255.0f);
    EXPECT_NEAR(c.b, expected.b, 1 / 255.0f);
    EXPECT_NE(expected, Texture2D::PlaceholderColor("badges/unlock/4"));
    EXPECT_EQ(c.a, 1);
    EXPECT_THAT(log, IsEmpty());  // placeholder art is deliberate
}

TEST_F(ResourceFiles, BrokenFilesGiveNullWithAReasonNotACrash) {
    Put("bad/image.png", "not a png");
    Put("bad/prefab.prefab", "{\"name\": ");
    Put("bad/named.prefab", R"({"name": [1, 1, 1]})");
    Put("bad/clip.audio", R"({"length": "long"})");
    Put("bad/extra.audio", R"({"length": 1, "volume": 2})");
    Put("bad/video.video", R"({"length": 3, "frameRate": 0})");
    // The order of these loads matters, because each adds one log line and the checks below index
    // them: log[2] belongs to "bad/named" and log[4] to "bad/extra". The last one shows that a
    // missing text is logged, unlike a missing image.
    EXPECT_FALSE(Resources::Load<Texture2D>("bad/image"));
    EXPECT_FALSE(Resources::Load<Prefab>("bad/prefab"));
    EXPECT_FALSE(Resources::Load<Prefab>("bad/named"));
    EXPECT_FALSE(Resources::Load<AudioClip>("bad/clip"));
    EXPECT_FALSE(Resources::Load<AudioClip>("bad/extra"));
    EXPECT_FALSE(Resources::Load<VideoClip>("bad/video"));
    EXPECT_FALSE(Resources::Load<TextAsset>("bad/none"));
    ASSERT_THAT(log, SizeIs(7));
    EXPECT_THAT(log[0], HasSubstr("texture 'bad/image'"));
    EXPECT_THAT(log[2], HasSubstr("'name' must be a string"));
    EXPECT_THAT(log[4], HasSubstr("volume"));
    // A failed load can be passed straight on: Instantiate turns a null prefab into a null object.
    EXPECT_EQ(Instantiate(Resources::Load<Prefab>("bad/missing")), nullptr);
    // Read well but built badly: the half-built copy goes with the error.
    Put("bad/builds.prefab", R"({"name": "Half", "children": [{"name": "Kid", "zz": 1}]})");
    // Loading succeeds because the unknown key sits in a child and is noticed when the objects are
    // built. Instantiate therefore has to handle errors of its own.
    auto half = Resources::Load<Prefab>("bad/builds");
    ASSERT_TRUE(half);
    EXPECT_EQ(Instantiate(half), nullptr);
    EXPECT_EQ(World::FindByPath("Half"), nullptr) << "nothing of a prefab that does not build is left behind";
    EXPECT_THAT(log.back(), HasSubstr("object 'Half/Kid': unknown key 'zz'"));
}

TEST_F(ResourceFiles, DescriptorsAndTextAssets) {
    Put("Sounds/click.audio", R"({"length": 0.25})");
    // A comment line ahead of the JSON is accepted. The frame count is derived: 12 seconds at 25 a
    // second make 300.
    Put("Videos/intro.video", "// the first-run cut-scene\n{\"length\": 12, \"frameRate\": 25, \"width\": 640, \"height\": 360}");
    Put("Texts/level.json", R"({"levels": [1, 2]})");
    Put("Texts/notes.txt", "line one\nline two");
    auto clip = Resources::Load<AudioClip>("Sounds/click");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.25f, 1e-4);
    // A clip is named by its whole path, whereas a sprite gets just the last part, like "crib"
    // above.
    EXPECT_EQ(clip->name(), "Sounds/click");
    auto video = Resources::Load<VideoClip>("Videos/intro");
    ASSERT_TRUE(video);
    EXPECT_EQ(video->frameCount, 300);
    EXPECT_EQ(video->width, 640);
    ASSERT_TRUE(Resources::Load<TextAsset>("Texts/level"));
    // Text assets hand out the file's text as it stands, and .json and .txt files are both found
    // without their extension.
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/level")->text, R"({"levels": [1, 2]})");
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/notes")->text, "line one\nline two");
}

TEST_F(ResourceFiles, PrefabsInstanceAsCopiesAndSceneFilesCanNameThem) {
    Put("ParticlesCamera3.prefab", R"({"name": "ParticlesCamera3", "position": [1, 2, 3],
        "components": [{"type": "Recorder", "fields": {"number": 7}}],
        "children": [{"name": "Glow"}]})");
    auto prefab = Resources::Load<Prefab>("ParticlesCamera3");
    ASSERT_TRUE(prefab);
    GameObject* parent = GameObject::Create("Holder");
    // With a parent, the prefab's own position is kept as the local one. The call below gives a
    // position and rotation instead, and these replace it; glm::quat takes w first, so that
    // rotation is none.
    GameObject* a = Instantiate(prefab, parent->transform());
    GameObject* b = Instantiate(prefab, {5, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "ParticlesCamera3(Clone)");
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    EXPECT_EQ(a->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(b->transform()->position(), glm::vec3(5, 0, 0));
    EXPECT_EQ(a->GetComponent<Recorder>()->number, 7);
    EXPECT_TRUE(a->transform()->Find("Glow"));

    // A scene entry can name a prefab and override parts of it. The object is then called "Fx"
    // without "(Clone)", while its components and children come from the prefab.
    ObjectSerializer::Load(Json::parse(R"([{"prefab": "ParticlesCamera3", "name": "Fx"}])"), nullptr,
                           World::activeScene(), "scene.json");
    ASSERT_TRUE(World::FindByPath("Fx/Glow"));
    EXPECT_EQ(World::FindByPath("Fx")->GetComponent<Recorder>()->number, 7);
    // Inside a scene a missing prefab is an error that throws, where Resources::Load would return
    // null.
    EXPECT_THROW(ObjectSerializer::Load(Json::parse(R"([{"prefab": "Nowhere"}])"), nullptr, World::activeScene(),
                                        "scene.json"),
                 SceneFileError);
}

TEST_F(ResourceFiles, SceneFieldsNameResourcesByPath) {
    Put("Sounds/coin.audio", R"({"length": 0.5})");
    auto objects = ObjectSerializer::Load(Json::parse(R"([{"name": "Wallet", "components": [
        {"type": "Decor", "fields": {"icon": "Store/Sprites/coin", "sound": "Sounds/coin"}}]}])"),
                                          nullptr, World::activeScene(), "scene.json");
    auto* decor = objects.front()->GetComponent<Decor>();
    ASSERT_TRUE(decor->icon && decor->sound);
    EXPECT_NEAR(decor->sound->length(), 0.5f, 1e-4);
    // The dump gives the full path and not the sprite's short name, so it can be loaded again.
    EXPECT_EQ(ObjectSerializer::DumpComponent(decor)["icon"], "Store/Sprites/coin");
    try {
        ObjectSerializer::Load(Json::parse(R"([{"name": "W", "components": [
            {"type": "Decor", "fields": {"sound": "Sounds/none"}}]}])"),
                               nullptr, World::activeScene(), "scene.json");
        FAIL() << "a missing clip is a broken scene";
    } catch (const SceneFileError& e) {
        EXPECT_THAT(e.what(), HasSubstr("field 'sound': no audio clip named 'Sounds/none'"));
    }
}

TEST_F(ResourceFiles, PathsLeavingTheResourceRootAreRefused) {
    // These files do exist just beyond the root, so a path that slipped through would find one and
    // fail the test.
    Put("../outside.txt", "secret");
    Put("../outside.png", "");
    // The link sits inside the root but leads to its parent folder, so "link/outside" leaves the
    // root without any ".." in the path.
    fs::create_symlink(fs::path(root) / "assets", fs::path(root) / "assets/resources/link");
    const char* paths[] = {"../outside", "/etc/passwd", "a/../../outside", "a\\b", "", "link/outside"};
    for (const char* path : paths) {
        // Cleared for each path, so that every refusal has to log a line of its own.
        log.clear();
        EXPECT_FALSE(Resources::Load<TextAsset>(path)) << path;
        EXPECT_FALSE(Resources::Load<Sprite>(path)) << path << ": no stand-in colour either";
        EXPECT_FALSE(log.empty()) << path;
    }
}

// Links that stay inside are followed, whether in the path or on the way to the root, and a
// link made after earlier loads is checked all the same.
TEST_F(ResourceFiles, LinksInsideTheRootAreFollowedAndLaterLinksChecked) {
    Put("Texts/real/a.txt", "inner");
    Put("Texts/b.txt", "file");
    fs::create_symlink(fs::path(root) / "assets/resources/Texts/real", fs::path(root) / "assets/resources/Texts/inner");
    fs::create_symlink(fs::path(root) / "assets/resources/Texts/b.txt", fs::path(root) / "assets/resources/Texts/c.txt");
    // Lies beside the root and not in it, so TearDown's removal of the root would miss it. The
    // last line of this test deletes it.
    const fs::path linkedRoot = fs::path(root).string() + "-link";
    fs::create_symlink(root, linkedRoot);
    const struct {
        std::string contentRoot;
        const char* path;
        const char* text;  // null: refused
    } cases[] = {
        {root, "Texts/real/a", "inner"},
        {root, "Texts/inner/a", "inner"},
        {root, "Texts/c", "file"},
        {linkedRoot, "Texts/real/a", "inner"},
        {linkedRoot, "Texts/inner/a", "inner"},
    };
    for (const auto& c : cases) {
        // Empties the cache, as otherwise a later case with the same path would get the earlier
        // text without touching the disk.
        Resources::Reset();
        Application::SetPaths(root, c.contentRoot);
        auto text = Resources::Load<TextAsset>(c.path);
        ASSERT_TRUE(text) << c.contentRoot << " " << c.path;
        EXPECT_EQ(text->text, c.text) << c.contentRoot << " " << c.path;
    }
    Application::SetPaths(root, root);
    // A load from the Texts folder before the bad link appears there. What was learnt about the
    // folder by then must not vouch for the new link.
    ASSERT_TRUE(Resources::Load<TextAsset>("Texts/b"));
    Put("../outside.txt", "secret");
    fs::create_symlink(fs::path(root) / "assets", fs::path(root) / "assets/resources/Texts/out");
    log.clear();
    EXPECT_FALSE(Resources::Load<TextAsset>("Texts/out/outside"));
    EXPECT_FALSE(log.empty());
    fs::remove(linkedRoot);
}

TEST_F(ResourceFiles, UnloadUnusedDropsWhatOnlyTheCacheHolds) {
    Put("t/a.txt", "a");
    // Keeping the sprite also keeps its texture, which the sprite points to.
    auto kept = Resources::Load<Sprite>("ui/kept");
    Resources::Load<Sprite>("ui/dropped");
    Resources::Load<TextAsset>("t/a");
    EXPECT_EQ(Resources::loadedCount(), 5u);  // two sprites, their two textures, the text
    // Three go: the dropped sprite, its texture and the text. The texture is held by the sprite
    // until that is dropped, so one call has to clear both.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 3);
    EXPECT_EQ(Resources::loadedCount(), 2u);
    EXPECT_EQ(Resources::Load<Sprite>("ui/kept"), kept);
    EXPECT_EQ(Resources::Load<Texture2D>("ui/kept"), kept->texture);
}

}  // namespace
}  // namespace wm::test
