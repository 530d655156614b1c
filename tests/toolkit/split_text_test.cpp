/*
 * Pins how text is split at a delimiter: empty parts at the front and in the middle are kept, but
 * nothing is added after a final delimiter.
 */
#include "toolkit/split_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SplitTextTest, PartsBetweenDelimitersAreAppended) {
    const struct {
        const char* text;
        std::vector<std::string> parts;
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b"}},
        {",a", {"", "a"}},
        {",", {""}},
        {"", {}},
        {"abc", {"abc"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> parts;
        // Comparing addresses shows that the caller's own vector is returned, not a copy.
        EXPECT_EQ(&split__(c.text, ',', parts), &parts);
        EXPECT_EQ(parts, c.parts) << c.text;
    }
    // Appends after what the vector held.
    std::vector<std::string> parts{"x"};
    split__("y;z", ';', parts);
    EXPECT_EQ(parts, (std::vector<std::string>{"x", "y", "z"}));
}

}  // namespace
