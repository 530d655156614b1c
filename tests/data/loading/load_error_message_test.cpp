#include "data/loading/load_error_message.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Write = std::function<void(LoadErrorMessage&)>;

Write notFound(std::string key, int version) {
    return [key, version](LoadErrorMessage& message) { message.assignNotFound(key, version); };
}

Write row(int rowNumber, std::string key, std::string failure, int version) {
    return [=](LoadErrorMessage& message) { message.assignRow(rowNumber, key, failure, version); };
}

Write text(std::string body) {
    return [body](LoadErrorMessage& message) { message.assign(body); };
}

// A repeated Not Found write may keep the text it left; any write between, or another key or
// version, must show in the text as if every write had been made in full.
TEST(LoadErrorMessageTest, EachWriteLeavesExactlyItsOwnText) {
    const struct {
        const char* name;
        std::vector<Write> writes;
        std::string expected;
    } cases[] = {
        {"repeated not found", {notFound("table_version", 9), notFound("table_version", 9)},
         "[table_version] is Not Found, version 9"},
        {"other key", {notFound("table_version", 9), notFound("level", 9)}, "[level] is Not Found, version 9"},
        // Same length and version, another key: the key's text is what tells them apart.
        {"other key of the same length", {notFound("abc", 9), notFound("abd", 9)}, "[abd] is Not Found, version 9"},
        {"other version", {notFound("table_version", 9), notFound("table_version", 10)},
         "[table_version] is Not Found, version 10"},
        {"row message between", {notFound("table_version", 9), row(4, "level", "Null", 9), notFound("table_version", 9)},
         "[table_version] is Not Found, version 9"},
        {"direct write between",
         {notFound("table_version", 9), text("[hero] is Parse Error"), notFound("table_version", 9)},
         "[table_version] is Not Found, version 9"},
        // A direct write of the very same text still counts as someone else's write.
        {"direct write of the same text",
         {text("[table_version] is Not Found, version 9"), notFound("table_version", 9)},
         "[table_version] is Not Found, version 9"},
        {"direct write last", {notFound("table_version", 9), text("[hero] File Not Found")}, "[hero] File Not Found"},
        {"row message last", {notFound("name", 9), row(12, "name", "Not String", 9)},
         "[12][name] is Not String, version 9"},
        {"long key", {notFound(std::string(200, 'k'), 9)}, "[" + std::string(200, 'k') + "] is Not Found, version 9"},
        {"empty key then other", {notFound("", 9), notFound("a", 9)}, "[a] is Not Found, version 9"},
    };
    for (const auto& testCase : cases) {
        LoadErrorMessage message;
        for (const Write& write : testCase.writes) write(message);
        EXPECT_EQ(message.text(), testCase.expected) << testCase.name;
    }
}

}  // namespace
