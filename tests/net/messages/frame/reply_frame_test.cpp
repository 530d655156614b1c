/*
 * Checks two small pieces of reply handling: the text shown for a result code, built from a
 * downloadable format, and a deferred callback that has to outlive the buffer its reply came in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/messages/frame/reply_rewards.h"
#include "net/messages/frame/result_texts.h"
#include "toolkit/language.h"

namespace {

TEST(CodeTextTest, TheDownloadedFormatIsUsedOnlyWhenItTakesExactlyOneInteger) {
    // A format that is not used is shown as it stands, with a space and the number after it, so an
    // empty one gives " 9".
    const struct {
        const char* format;
        const char* shown;
    } cases[] = {
        {"Error %d", "Error 9"},
        {"Error (%i)", "Error (9)"},
        {"100%% failed: %d", "100% failed: 9"},
        {"Error", "Error 9"},
        {"Error %s", "Error %s 9"},
        {"Error %d of %d", "Error %d of %d 9"},
        {"Error %*d", "Error %*d 9"},
        {"", " 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        Language::SetTextTable(0, {{"common_1004", c.format}});
        EXPECT_EQ(ResultTexts::codeText(9), c.shown);
    }
    Language::SetTextTable(0, {});
}

TEST(ReplyRewardsTest, ALaterCallbackHandsOnItsOwnCopyOfTheReply) {
    std::vector<std::string> received;
    std::function<void()> later;
    {
        std::string reply("reply\0bytes", 11);
        later = ReplyRewards::later([&received](const char* body) { received.emplace_back(body, 11); }, reply.data(),
                                    reply.size());
        // Overwriting the source before the call exposes a callback that kept only the pointer.
        reply.assign(11, 'x');
    }
    later();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], std::string("reply\0bytes", 11));
    // Without a callback nothing runs.
    ReplyRewards::later({}, "x", 1)();
}

}  // namespace
