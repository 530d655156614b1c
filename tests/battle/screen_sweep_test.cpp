// The main road's screens opened and tapped in the running main scene, with the replies to what
// they send generated, refused with each failure code and an unknown one, and dropped: the
// screens' own reading of the replies runs on hostile values. After each answer the loading cover
// is down, and the screen opens and sends again on the next round.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "message_sweep_fixture.h"
#include "screen_sweep_drivers.h"

namespace {

using message_sweep::Descriptor;
using message_sweep::MessageDriver;
using message_sweep::ReplyTransport;

class ScreenSweepTest : public message_sweep::SweepTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(ScreenSweepTest, HostileRepliesToTheScreensLeaveNoCoverUpAndNoSanitizerReport) {
    const MessageDriver& driver = message_sweep::screenDrivers()[GetParam()];
    SCOPED_TRACE(driver.name);
    // The screen opens and its tap sends; otherwise nothing of it is swept.
    const std::set<const Descriptor*> sent = send(driver, ReplyTransport::Mode::Generated, 1, 0, "opening");
    ASSERT_FALSE(sent.empty()) << driver.name << " sent nothing";
    sweep(driver);
    std::printf("screen sweep %s: %zu replies\n", driver.name, replies);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenSweepTest,
                         testing::Range<std::size_t>(0, message_sweep::screenDrivers().size()));

}  // namespace
