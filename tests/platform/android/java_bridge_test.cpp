/*
 * Defines static Java methods on a bridge, calls them by class, name and signature, and reads back
 * the calls it recorded. A call has to match all three parts; its arguments are then checked
 * against the signature, and the answer is a fixed value or whatever a handler returns. A miss
 * gives nullopt and unfit arguments throw, and neither leaves a record. The last test parses
 * signature strings by themselves, since they settle which types may pass.
 */
#include "platform/android/java_bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

constexpr const char* kActivity = JavaBridge::kActivityClass;

class JavaBridgeTest : public ::testing::Test {
protected:
    JavaBridge bridge;
};

TEST_F(JavaBridgeTest, DefinedMethodIsCalledWithItsArguments) {
    // Defined with neither a value nor a handler: such a method can still be called, and the call
    // is recorded.
    bridge.defineStaticMethod(kActivity, "SendLocalNotifiaction",
                              "(ILjava/lang/String;Ljava/lang/String;I)V");
    bridge.defineStaticMethod(kActivity, "GetGameVersion", "()Ljava/lang/String;",
                              JavaValue{std::string("1.4.2")});
    bridge.defineStaticMethod(kActivity, "GetBatteryLevel", "()F",
                              [](const std::vector<JavaValue>&) { return JavaValue{0.37f}; });

    ASSERT_TRUE(bridge.callStatic(kActivity, "SendLocalNotifiaction",
                                  "(ILjava/lang/String;Ljava/lang/String;I)V",
                                  {1000, "title", "text", 3600}));
    EXPECT_EQ(bridge.callStaticAs<std::string>(kActivity, "GetGameVersion", "()Ljava/lang/String;"), "1.4.2");
    EXPECT_EQ(bridge.callStaticAs<float>(kActivity, "GetBatteryLevel", "()F"), 0.37f);

    // callsTo picks out the calls by method name alone, while calls() below holds all three made
    // in this test.
    const std::vector<JavaCall> calls = bridge.callsTo("SendLocalNotifiaction");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].className, "com/zub/iab/ZubActivity");
    EXPECT_EQ(calls[0].arguments, (std::vector<JavaValue>{1000, "title", "text", 3600}));
    EXPECT_EQ(bridge.calls().size(), 3u);
}

TEST_F(JavaBridgeTest, HandlerAnswersFromTheArguments) {
    bridge.defineStaticMethod(kActivity, "CheckPermission", "([ILjava/lang/String;)V");
    // J is Java's long, carried as std::int64_t. std::get throws for any other alternative, so the
    // 21 below is passed with its type spelt out.
    bridge.defineStaticMethod(kActivity, "Twice", "(J)J", [](const std::vector<JavaValue>& args) {
        return JavaValue{2 * std::get<std::int64_t>(args[0])};
    });
    EXPECT_EQ(bridge.callStaticAs<std::int64_t>(kActivity, "Twice", "(J)J", {std::int64_t{21}}), 42);
    bridge.callStatic(kActivity, "CheckPermission", "([ILjava/lang/String;)V",
                      {std::vector<std::int32_t>{2}, std::string("why")});
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(bridge.callsTo("CheckPermission").at(0).arguments[0]),
              std::vector<std::int32_t>{2});
}

TEST_F(JavaBridgeTest, MissingMethodLeavesTheCallersDefault) {
    bridge.defineStaticMethod(kActivity, "GetGameVersion", "()Ljava/lang/String;",
                              JavaValue{std::string("1.4.2")});
    struct Case {
        const char* className;
        const char* name;
        const char* signature;
    };
    // Each case differs from the defined method in one part: the name, then the signature, then
    // the class.
    const Case misses[] = {
        {kActivity, "GetDeviceModel", "()Ljava/lang/String;"},  // never defined
        {kActivity, "GetGameVersion", "()F"},                   // other signature
        {"com/zub/iab/Other", "GetGameVersion", "()Ljava/lang/String;"},
    };
    for (const Case& c : misses) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(bridge.hasStaticMethod(c.className, c.name, c.signature));
        EXPECT_EQ(bridge.callStatic(c.className, c.name, c.signature), std::nullopt);
    }
    // The typed call gives an empty optional on a miss, so the caller picks its own default with
    // value_or.
    EXPECT_EQ(
        bridge.callStaticAs<std::string>(kActivity, "GetDeviceModel", "()Ljava/lang/String;").value_or("0"),
        "0");
    EXPECT_TRUE(bridge.calls().empty());

    // Removal takes the same three parts as the definition; after it the method is a miss like
    // those above.
    bridge.removeStaticMethod(kActivity, "GetGameVersion", "()Ljava/lang/String;");
    EXPECT_EQ(bridge.callStatic(kActivity, "GetGameVersion", "()Ljava/lang/String;"), std::nullopt);
}

TEST_F(JavaBridgeTest, ArgumentsThatDoNotFitTheSignatureAreRefused) {
    bridge.defineStaticMethod(kActivity, "deleteNotification", "(I)V");
    // One int is expected: the three calls give too few arguments, one of the wrong type, and one
    // too many.
    EXPECT_THROW(bridge.callStatic(kActivity, "deleteNotification", "(I)V"), std::invalid_argument);
    EXPECT_THROW(bridge.callStatic(kActivity, "deleteNotification", "(I)V", {std::string("1000")}),
                 std::invalid_argument);
    EXPECT_THROW(bridge.callStatic(kActivity, "deleteNotification", "(I)V", {1000, 1}),
                 std::invalid_argument);
    EXPECT_TRUE(bridge.calls().empty());

    // A fixed value is checked against the result type when the method is defined, so a float for
    // a String result is refused before any call.
    EXPECT_THROW(
        bridge.defineStaticMethod(kActivity, "GetOSVersion", "()Ljava/lang/String;", JavaValue{1.0f}),
        std::invalid_argument);
    // Object is not among the types the bridge carries, so the definition itself is refused.
    EXPECT_THROW(bridge.defineStaticMethod(kActivity, "Odd", "(Ljava/lang/Object;)V"), std::invalid_argument);
}

TEST(JavaSignatureTest, ReadsTheTypesTheBridgeCarries) {
    // Seven parameters: an int, two strings, then four ints. The letters follow each other without
    // separators, and a class name ends at its semicolon.
    const auto parsed = JavaSignature::parse("(ILjava/lang/String;Ljava/lang/String;IIII)V");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->parameters,
              (std::vector<JavaType>{JavaType::Int, JavaType::String, JavaType::String, JavaType::Int,
                                     JavaType::Int, JavaType::Int, JavaType::Int}));
    EXPECT_EQ(parsed->result, JavaType::Void);

    EXPECT_EQ(JavaSignature::parse("([ILjava/lang/String;)V")->parameters,
              (std::vector<JavaType>{JavaType::IntArray, JavaType::String}));
    EXPECT_EQ(JavaSignature::parse("()F")->result, JavaType::Float);
    EXPECT_EQ(JavaSignature::parse("(ZJD)Ljava/lang/String;")->result, JavaType::String);

    // In order: empty text, no parameter list, no result, an unclosed list, void as a parameter,
    // text after the result, a class name without its semicolon, and two types known to Java but
    // not carried here, long arrays and char.
    for (const char* bad : {"", "V", "()", "(I", "(V)V", "(I)VV", "(Ljava/lang/String)V", "([J)V", "(C)V"}) {
        EXPECT_FALSE(JavaSignature::parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace platform
