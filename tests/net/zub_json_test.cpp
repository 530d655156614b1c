#include "net/zub_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace {

class ZubJsonTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::setSink([this](const platform::LogLine& line) {
            if (line.level == platform::LogLevel::Warning) warnings.push_back(line.text);
        });
    }
    void TearDown() override { platform::Log::setSink({}); }

    std::vector<std::string> warnings;
};

TEST_F(ZubJsonTest, ReadsMembersOfTheRootObject) {
    const std::string json = R"({"id": -12, "name": "Abc", "nested": {"id": 3}, "text": "a\u0000b"})";
    EXPECT_EQ(ZubJson::GetDataInt(json, "id"), -12);
    EXPECT_EQ(ZubJson::GetDataString(json, "name"), "Abc");
    EXPECT_EQ(ZubJson::GetDataString(json, "text"), std::string("a\0b", 3));
    EXPECT_TRUE(warnings.empty());
}

struct Unreadable {
    const char* name;
    std::string json;
    const char* key;
};

class ZubJsonUnreadableTest : public ZubJsonTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(ZubJsonUnreadableTest, GivesZeroOrEmptyAndWarns) {
    const Unreadable& c = GetParam();
    EXPECT_EQ(ZubJson::GetDataInt(c.json, c.key), 0);
    EXPECT_EQ(ZubJson::GetDataString(c.json, c.key), "");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find(c.key), std::string::npos) << warnings[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZubJsonUnreadableTest,
    ::testing::Values(Unreadable{"Empty", "", "id"}, Unreadable{"CutShort", R"({"id": 7,)", "id"},
                      Unreadable{"TrailingGarbage", R"({"id": 7} x)", "id"},
                      Unreadable{"NotAnObject", "[7]", "id"}, Unreadable{"Missing", R"({"idx": 7})", "id"},
                      Unreadable{"NullMember", R"({"id": null})", "id"},
                      Unreadable{"ObjectMember", R"({"id": {}})", "id"},
                      Unreadable{"DeeplyNested", std::string(200000, '[') + std::string(200000, ']'), "id"}),
    [](const ::testing::TestParamInfo<Unreadable>& info) { return std::string(info.param.name); });

TEST_F(ZubJsonTest, AMemberOfTheOtherTypeIsNotConverted) {
    const std::string json = R"({"id": "7", "name": 7, "big": 4294967296, "half": 1.5})";
    EXPECT_EQ(ZubJson::GetDataInt(json, "id"), 0);
    EXPECT_EQ(ZubJson::GetDataString(json, "name"), "");
    EXPECT_EQ(ZubJson::GetDataInt(json, "big"), 0);
    EXPECT_EQ(ZubJson::GetDataInt(json, "half"), 0);
    EXPECT_EQ(warnings.size(), 4u);
}

}  // namespace
