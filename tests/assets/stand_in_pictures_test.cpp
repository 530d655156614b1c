/*
 * Checks the generated pictures from their bytes up to the tool that writes them. First the PNG is
 * taken apart chunk by chunk and its pixels are unpacked, then malformed lists are tried against
 * the parser. The file tests write a list into a resource folder and load it through the
 * platform's sprite frame cache. The last one runs the tool repeatedly over one folder, where a
 * record file per step decides what the next run may remove.
 */
#include "stand_in_pictures.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/png_header.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/runtime/director.h"
#include "support/resource_dir.h"
#include "stand_in_skeletons.h"
#include "stand_in_tool.h"
#include "table_files.h"

namespace {

// Reads four bytes with the highest first, so 00 00 02 EE gives 750. The caller makes sure that
// four bytes are there.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // The cast matters where char is signed: a byte such as EE would widen to a negative number
    // and overwrite the higher bits.
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Chunk {
    std::string type;
    std::string data;
    bool crcMatches = false;
};

// The chunks after the signature, each with whether its checksum holds.
std::vector<Chunk> chunksOf(const std::string& png) {
    std::vector<Chunk> chunks;
    // The PNG signature takes up the first eight bytes.
    std::size_t at = 8;
    // A chunk without data still needs twelve bytes: four each for length, type and checksum.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = bigEndian(png, at);
        // A chunk that claims more bytes than remain ends the walk, so a truncated picture shows
        // up as too few chunks.
        if (at + 12 + length > png.size()) break;
        Chunk chunk{png.substr(at + 4, 4), png.substr(at + 8, length), false};
        // The checksum covers the type and the data but not the length.
        const std::string typed = chunk.type + chunk.data;
        const auto crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(typed.data()),
                               static_cast<uInt>(typed.size()));
        chunk.crcMatches = crc == bigEndian(png, at + 8 + length);
        chunks.push_back(chunk);
        // An IHDR has 13 bytes of data, so the walk goes from 8 to 33, where the next chunk
        // begins.
        at += 12 + length;
    }
    return chunks;
}

TEST(StandInPicturesTest, APictureIsAWholePngOfItsSize) {
    // The widths include ones that do not fill their last byte, such as 1, 9 and 750, so the
    // rounding up of a row is tested too.
    const StandInPictures::Size sizes[] = {{1, 1}, {9, 3}, {69, 69}, {750, 200}};
    for (const StandInPictures::Size size : sizes) {
        const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height);
        const std::string png = StandInPictures::png(size);
        platform::png_header::Size read;
        ASSERT_EQ(platform::png_header::read(reinterpret_cast<const unsigned char*>(png.data()), png.size(), read),
                  platform::png_header::Result::Png)
            << what;
        EXPECT_EQ(read.width, size.width) << what;
        EXPECT_EQ(read.height, size.height) << what;

        const std::vector<Chunk> chunks = chunksOf(png);
        // Exactly three chunks means that all the pixel data sits in a single IDAT, which can be
        // unpacked on its own below.
        ASSERT_EQ(chunks.size(), 3u) << what;
        EXPECT_EQ(chunks[0].type, "IHDR");
        EXPECT_EQ(chunks[1].type, "IDAT");
        EXPECT_EQ(chunks[2].type, "IEND");
        for (const Chunk& chunk : chunks) EXPECT_TRUE(chunk.crcMatches) << what << " " << chunk.type;
        // One filter byte and the row's bits (one a pixel) for every row, as a reader inflates them.
        const std::size_t rowBytes = 1 + (static_cast<std::size_t>(size.width) + 7) / 8;
        // For 9x3 a row is 1 + 2 bytes and the picture 9. The 16 spare bytes let slightly too much
        // data unpack and be caught as a wrong size, not as a full buffer.
        std::string pixels(rowBytes * static_cast<std::size_t>(size.height) + 16, '\0');
        // Goes in as the room available and comes back as the number of bytes unpacked.
        uLongf unpacked = static_cast<uLongf>(pixels.size());
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(pixels.data()), &unpacked,
                             reinterpret_cast<const Bytef*>(chunks[1].data.data()),
                             static_cast<uLong>(chunks[1].data.size())),
                  Z_OK)
            << what;
        EXPECT_EQ(unpacked, rowBytes * static_cast<std::size_t>(size.height)) << what;
    }
}

TEST(StandInPicturesTest, AMalformedListIsRefusedWithItsReason) {
    // Sizes that are zero, too large, fractional or incomplete share one message. Names that are
    // absolute or contain ".." are refused, even "res/../ui.plist", which would still end up
    // inside the folder.
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"files\": {\"res/a.png\": [0, 10]}}", "\"res/a.png\" needs [width, height]"},
        {"{\"files\": {\"res/a.png\": [10, 5000]}}", "\"res/a.png\" needs [width, height]"},
        {"{\"files\": {\"res/a.png\": [10.5, 4]}}", "\"res/a.png\" needs [width, height]"},
        {"{\"files\": {\"res/a.png\": [10]}}", "\"res/a.png\" needs [width, height]"},
        {"{\"files\": {\"../a.png\": [1, 1]}}", "bad picture name \"../a.png\""},
        {"{\"files\": {\"/tmp/a.png\": [1, 1]}}", "bad picture name \"/tmp/a.png\""},
        {"{\"sheets\": [{\"sheet\": \"res/ui.plist\", \"frames\": {}}]}", "sheet \"res/ui.plist\" has no frames"},
        {"{\"sheets\": [{\"frames\": {\"a.png\": [1, 1]}}]}", "a sheet needs \"sheet\" and \"frames\""},
        {"{\"sheets\": [{\"sheet\": \"res/../ui.plist\", \"frames\": {\"a.png\": [1, 1]}}]}",
         "bad sheet path \"res/../ui.plist\""},
    };
    for (const auto& one : cases) {
        std::string error;
        EXPECT_FALSE(StandInPictures::parse(one.json, error)) << one.json;
        // The reason only has to occur somewhere in the message, which may say more around it.
        EXPECT_NE(error.find(one.reason), std::string::npos) << one.json << " gave: " << error;
    }
    std::string error;
    // Text that does not parse at all gets its own reason, apart from valid JSON such as [1, 2]
    // that is merely not an object.
    EXPECT_FALSE(StandInPictures::parse("{\"files\": ", error));
    EXPECT_NE(error.find("not JSON"), std::string::npos) << error;
}

class StandInPicturesFilesTest : public ::testing::Test {
protected:
    void TearDown() override { platform::Director::getInstance()->reset(); }

    testing_support::ResourceDir resources_;
};

// What the tool writes is what the platform reads: the sheet's frames at their listed sizes, cut
// from one texture as large as the largest, and each file picture at its own size.
TEST_F(StandInPicturesFilesTest, TheWrittenSheetAndFilesLoadAtTheirSizes) {
    std::string error;
    const std::optional<StandInPictures> pictures = StandInPictures::parse(R"({
        "sheets": [{"sheet": "res/atlas/hud.plist",
                    "frames": {"wide.png": [750, 100], "tall.png": [40, 200], "dot.png": [12, 12]}}],
        "files": {"res/icon/skill/i1.png": [72, 72]}
    })",
                                                                           error);
    // The optional has to hold a list before the next line may reach through it.
    ASSERT_TRUE(pictures) << error;
    ASSERT_TRUE(pictures->write(resources_.path(), error)) << error;

    platform::SpriteFrameCache& frames = platform::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("res/atlas/hud.plist"));
    const struct {
        const char* name;
        float width;
        float height;
    } expected[] = {{"wide.png", 750, 100}, {"tall.png", 40, 200}, {"dot.png", 12, 12}};
    for (const auto& frame : expected) {
        const platform::SpriteFrame* found = frames.getSpriteFrameByName(frame.name);
        ASSERT_NE(found, nullptr) << frame.name;
        EXPECT_EQ(found->getOriginalSize(), platform::Size(frame.width, frame.height)) << frame.name;
    }
    // The texture spans the widest and the tallest frame.
    const struct {
        const char* path;
        int width;
        int height;
    } files[] = {{"res/atlas/hud.png", 750, 200}, {"res/icon/skill/i1.png", 72, 72}};
    // The list names only the sheet's plist. Its picture is written beside it under the same name,
    // ending in .png.
    for (const auto& file : files) {
        const std::optional<std::string> bytes = TableFiles::read(resources_.path() + file.path);
        ASSERT_TRUE(bytes) << file.path;
        platform::png_header::Size read;
        ASSERT_EQ(platform::png_header::read(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size(), read),
                  platform::png_header::Result::Png)
            << file.path;
        EXPECT_EQ(read.width, file.width) << file.path;
        EXPECT_EQ(read.height, file.height) << file.path;
    }
}

// The build's steps share one folder with the tables: a second run removes only what its own earlier
// run wrote and its list no longer names.
TEST_F(StandInPicturesFilesTest, ARunRemovesWhatItsListNoLongerNames) {
    const std::string folder = resources_.path();
    // Runs the tool as a command line would and returns its exit code. The tag is an empty struct
    // whose type member names the list class, since the lambda can deduce a type only from an
    // argument.
    const auto run = [&folder](auto tag, const std::string& json, const std::string& record) {
        using List = typename decltype(tag)::type;
        // Both steps reuse this list file, but each passes its own record, which keeps their
        // clean-ups apart.
        const std::string list = folder + "lists/list.json";
        EXPECT_TRUE(TableFiles::write(list, json));
        std::string args[] = {"tool", "--list", list, "--out", folder, "--record", folder + record};
        // The tool takes writable char pointers, so argv points into the strings of args, which
        // stay alive until the call returns.
        char* argv[7];
        for (int i = 0; i < 7; ++i) argv[i] = args[i].data();
        return makeStandIns<List>("tool", 7, argv);
    };
    struct Pictures {
        using type = StandInPictures;
    };
    struct Skeletons {
        using type = StandInSkeletons;
    };
    const auto exists = [&folder](const char* path) { return TableFiles::read(folder + path).has_value(); };
    // No list or record names this file, so no run may touch it.
    resources_.write("build_data/table.txt", "kept");
    ASSERT_EQ(run(Pictures{}, R"({"sheets": [{"sheet": "res/atlas/hud.plist", "frames": {"a.png": [4, 4]}}],
                                 "files": {"res/ui/a.png": [2, 2], "res/ui/b.png": [2, 2]}})",
                  "pictures.files"),
              0);
    ASSERT_EQ(run(Skeletons{}, R"({"skeletons": [{"path": "res/ui/effect/fx.json", "size": [10, 10],
                                  "animations": [{"name": "play", "duration": 1}]}]})",
                  "skeletons.files"),
              0);
    // Confirms that the files exist first; otherwise their absence later would prove nothing.
    ASSERT_TRUE(exists("res/ui/b.png") && exists("res/atlas/hud.png") && exists("res/ui/effect/fx.json"));

    // The shorter list drops b.png and the whole sheet, which accounts for two files, the plist
    // and its picture.
    ASSERT_EQ(run(Pictures{}, R"({"files": {"res/ui/a.png": [2, 2]}})", "pictures.files"), 0);
    EXPECT_TRUE(exists("res/ui/a.png"));
    for (const char* gone : {"res/ui/b.png", "res/atlas/hud.png", "res/atlas/hud.plist"}) EXPECT_FALSE(exists(gone)) << gone;
    // The tables and the other step's files stay.
    EXPECT_TRUE(exists("build_data/table.txt"));
    EXPECT_TRUE(exists("res/ui/effect/fx.json"));
    // The record is rewritten to the current list, one path a line relative to the folder, so the
    // next run of this step starts from a.png alone.
    EXPECT_EQ(TableFiles::read(folder + "pictures.files"), "res/ui/a.png\n");

    // An empty list is valid and clears everything in the step's own record. The picture stays
    // because that record never named it.
    ASSERT_EQ(run(Skeletons{}, R"({"skeletons": []})", "skeletons.files"), 0);
    EXPECT_FALSE(exists("res/ui/effect/fx.json"));
    EXPECT_TRUE(exists("res/ui/a.png"));
}

}  // namespace
