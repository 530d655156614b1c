/*
 * Checks that ReplyReader::read returns a usable record for a well-formed error reply, and null
 * plus one log line for a damaged or null one. The fixture redirects the log into a vector and
 * copies a body into an aligned buffer, so a test controls both the bytes and the alignment of the
 * address the reader gets. Bodies come from the FlatBuffers builder or from a hand-written byte
 * list, and the damaged ones are run as parameters of one shared test.
 */
#include "net/reply_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common_generated.h"
#include "platform/core/log.h"

namespace {

using GameWeb::Document::Protocol::Definition::Createproto_onException;
using GameWeb::Document::Protocol::Definition::proto_onException;

std::vector<std::uint8_t> errorRecordBytes(std::uint16_t code, std::uint16_t subCode) {
    flatbuffers::FlatBufferBuilder fbb(128);
    fbb.Finish(Createproto_onException(fbb, code, subCode));
    // The builder frees its buffer on return, so the finished bytes are copied out first.
    return {fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize()};
}

// An error record written by hand: root offset, a vtable with field 0 only, the table, and the
// 16-bit code 7 at table offset 4. Moving field 0 to table offset 5 makes it odd.
std::vector<std::uint8_t> handWrittenRecord(std::uint8_t fieldOffset) {
    std::vector<std::uint8_t> bytes = {
        12, 0, 0, 0,                  // root table at 12
        6,  0, 8, 0, fieldOffset, 0,  // vtable: 6 bytes, table of 8 bytes, field 0
        0,  0,                        // padding
        8,  0, 0, 0,                  // table: its vtable lies 8 bytes before it
        0,  0, 0, 0,
    };
    // Field offset 4 puts the code at byte 16 and offset 5 at byte 17. Both fit in the 20 bytes,
    // so the odd offset breaks nothing but the alignment.
    bytes[12 + fieldOffset] = 7;
    return bytes;
}

class ReplyReaderTest : public testing::Test {
protected:
    void SetUp() override {
        platform::Log::setSink([this](const platform::LogLine& line) { lines.push_back(line); });
    }
    // The sink captures this fixture, so it is replaced before the fixture dies; a later log line
    // would otherwise be written into a destroyed vector.
    void TearDown() override { platform::Log::setSink({}); }

    // Copies the body to `shift` bytes past an 8-byte boundary, as a network buffer could leave it.
    const proto_onException* read(const std::vector<std::uint8_t>& body, std::size_t shift = 0) {
        // Callers often pass a temporary vector, so the record has to be read from the fixture's
        // own storage. Body size plus shift must stay within its 256 bytes.
        std::copy(body.begin(), body.end(), storage.begin() + shift);
        return ReplyReader::read<proto_onException>(reinterpret_cast<const char*>(storage.data() + shift),
                                                    body.size(), "onException");
    }

    alignas(8) std::array<std::uint8_t, 256> storage{};
    std::vector<platform::LogLine> lines;
};

TEST_F(ReplyReaderTest, ValidRecordIsReadWithoutComplaint) {
    const proto_onException* record = read(errorRecordBytes(7, 3));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->code(), 7);
    EXPECT_EQ(record->sub_code(), 3);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ReplyReaderTest, HandWrittenRecordWithAlignedFieldIsRead) {
    const proto_onException* record = read(handWrittenRecord(4));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->code(), 7);
    EXPECT_EQ(record->sub_code(), 0);
}

struct BadBody {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::size_t shift;
};

void PrintTo(const BadBody& body, std::ostream* out) { *out << body.name; }

std::vector<BadBody> badBodies() {
    std::vector<std::uint8_t> truncated = errorRecordBytes(7, 3);
    // The builder fills its buffer from the end, so the table lies last and the cut takes bytes
    // off the table itself.
    truncated.resize(truncated.size() - 4);
    std::vector<std::uint8_t> pastEnd = errorRecordBytes(7, 3);
    pastEnd[0] = 200;
    return {
        {"empty", {}, 0},
        {"eightZeroBytes", std::vector<std::uint8_t>(8, 0), 0},
        {"rootOffsetPastTheEnd", pastEnd, 0},
        {"truncated", truncated, 0},
        {"oddFieldOffset", handWrittenRecord(5), 0},
        {"misalignedStart", errorRecordBytes(7, 3), 1},
    };
}

// Uses WithParamInterface because TestWithParam would bring in a second testing::Test base.
class ReplyReaderBadBodyTest : public ReplyReaderTest, public testing::WithParamInterface<BadBody> {};

TEST_P(ReplyReaderBadBodyTest, IsRefusedWithOneErrorLine) {
    EXPECT_EQ(read(GetParam().bytes, GetParam().shift), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, platform::LogLevel::Error);
    EXPECT_NE(lines[0].text.find("onException"), std::string::npos) << lines[0].text;
}

INSTANTIATE_TEST_SUITE_P(Bodies, ReplyReaderBadBodyTest, testing::ValuesIn(badBodies()),
                         [](const testing::TestParamInfo<BadBody>& info) { return info.param.name; });

// The empty body above still has a non-null address, so a null pointer needs its own test.
TEST_F(ReplyReaderTest, NullBodyIsRefused) {
    EXPECT_EQ(ReplyReader::read<proto_onException>(nullptr, 0, "onException"), nullptr);
    EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
