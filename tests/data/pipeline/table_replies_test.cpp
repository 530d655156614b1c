/*
 * Feeds reply bodies to MessageFrame::replyHandler and checks what TableReplies makes of the
 * verified result. A body is built with pipeline_test helpers or a FlatBufferBuilder, copied into
 * a Body, and passed through readUpperVersion or readLanguage. These return whether the body was
 * accepted and write the entries to an output argument. Several tests reuse that output across
 * calls, so leftovers from an earlier reply would show up as failures.
 */
#include "data/pipeline/table_replies.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/pipeline/pipeline_fixture.h"
#include "net/frame/message_frame.h"

namespace {

namespace proto = pipeline_test::proto;

// Reply bodies arrive in heap buffers, which the verifier needs aligned.
struct Body {
    // The text is copied to a vector because a short std::string may hold its characters inside
    // the object, without the alignment of a heap block. Empty text gives size 0, and data() may
    // then be null.
    explicit Body(const std::string& text) : bytes(text.begin(), text.end()) {}
    const char* data() const { return bytes.data(); }
    std::size_t size() const { return bytes.size(); }
    std::vector<char> bytes;
};

// Reads a body the way the pipeline's queries do: through the message frame.
bool readUpperVersion(const Body& body, std::vector<GameManager::structData>& entries) {
    // The handler is built and called within one expression, so the lambda can hold entries by
    // reference.
    return MessageFrame::replyHandler(TableReplies::kUpperVersion,
                                      [&](const VerifiedReply<proto::proto_getGameTableUpperVersion>& reply) {
                                          entries = TableReplies::entriesOf(*reply);
                                      })(body.data(), body.size());
}

bool readLanguage(const Body& body, std::optional<GameManager::structData>& entry) {
    return MessageFrame::replyHandler(TableReplies::kLanguage,
                                      [&](const VerifiedReply<proto::proto_getLanguageDataTable>& reply) {
                                          entry = TableReplies::entryOf(*reply);
                                      })(body.data(), body.size());
}

TEST(TableRepliesTest, VersionReplyEntriesInOrder) {
    const Body body(pipeline_test::upperVersionReply({{9300, "item", "http://h/item"}, {-1, "", ""}}));
    // The stale entry makes the size check below prove that a reply replaces the list; appending
    // would give three entries.
    std::vector<GameManager::structData> entries{{1, "stale", "x"}};
    ASSERT_TRUE(readUpperVersion(body, entries));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].version, 9300);
    EXPECT_EQ(entries[0].name, "item");
    EXPECT_EQ(entries[0].url, "http://h/item");
    EXPECT_EQ(entries[1].version, -1);
}

TEST(TableRepliesTest, AbsentFieldsReadAsEmpty) {
    flatbuffers::FlatBufferBuilder fbb;
    // Just the version is passed, so name and url are absent from the buffer, which is different
    // from present but empty.
    std::vector<flatbuffers::Offset<proto::proto_gameTableInfo>> infos{
        proto::Createproto_gameTableInfo(fbb, 7)};
    fbb.Finish(proto::Createproto_getGameTableUpperVersionDirect(fbb, &infos));
    const Body withEntry(pipeline_test::bufferText(fbb));
    std::vector<GameManager::structData> entries;
    ASSERT_TRUE(readUpperVersion(withEntry, entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].version, 7);
    EXPECT_EQ(entries[0].name, "");
    EXPECT_EQ(entries[0].url, "");

    // entries still holds version 7 here, so a reply without tables has to clear it.
    const Body none(pipeline_test::noTablesReply());
    ASSERT_TRUE(readUpperVersion(none, entries));
    EXPECT_TRUE(entries.empty());
}

TEST(TableRepliesTest, LanguageReplyWithAndWithoutEntry) {
    std::optional<GameManager::structData> entry;
    const Body with(pipeline_test::languageReply({{5, "language", "http://h/language.json"}}));
    ASSERT_TRUE(readLanguage(with, entry));
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->name, "language");
    EXPECT_EQ(entry->url, "http://h/language.json");

    // entry is still set from the first reply and has to be reset by one that is accepted but
    // carries no entry.
    const Body without(pipeline_test::languageReply(std::nullopt));
    ASSERT_TRUE(readLanguage(without, entry));
    EXPECT_FALSE(entry.has_value());
}

TEST(TableRepliesTest, BodiesThatFailVerificationAreRefused) {
    std::string truncated = pipeline_test::upperVersionReply({{1, "item", "http://h/item"}});
    truncated.resize(truncated.size() / 2);
    // The sizes printed on failure tell the cases apart: 0, 7, half a real reply, and 64 bytes
    // whose leading offset points far outside the buffer.
    for (const std::string& text :
         {std::string(), std::string("garbage"), truncated, std::string(64, '\xff')}) {
        const Body body(text);
        std::vector<GameManager::structData> entries;
        std::optional<GameManager::structData> entry;
        EXPECT_FALSE(readUpperVersion(body, entries)) << text.size();
        EXPECT_FALSE(readLanguage(body, entry)) << text.size();
    }
}

}  // namespace
