// Every message of the message areas, sent from a running main scene with its HUD and battle, answered
// with generated replies, with each known failure code and an unknown one, and given up without a
// reply. The sanitizers catch what a handler does wrong with the values; after each reply the
// loading cover must be down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content_play_field.h"
#include "data/guild/info_guild.h"
#include "message_descriptors.h"
#include "message_sweep_drivers.h"
#include "net/global.h"
#include "platform/core/log.h"
#include "platform/net/http_client.h"
#include "reply_transport.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"
#include "support/reply_generator.h"
#include "ui/popup_manager.h"

namespace {

using message_sweep::Descriptor;
using message_sweep::MessageDriver;
using message_sweep::ReplyTransport;

// The generated replies each message gets; fixed, so that a failure repeats.
constexpr std::uint32_t kSweepSeeds[] = {1, 2, 3, 4, 5};
// The drivers are swept in this many parts, each its own test, to keep each one short.
constexpr std::size_t kSweepParts = 8;

// The content slot types the player's teams are kept under.
constexpr int kSweepSlotTypes = 30;
// Sent only with state the battle's main scene does not build: the pub dungeon's floor, the event
// contents behind their content lock, and a saved team for the content's slot type.
const char* const kSweepUnreachedPaths[] = {
    "v0/user/pub/clearUserPubDungeonTile",         "v0/user/event/readLegendHeroEvent",
    "v3/user/event/readMirrorEvent",               "v0/user/hero/updateUserHeroSupportSkillSlot",
    "v0/user/event/changeHeroAncientBossEvent",    "v2/user/hero/updateUserHeroBattlePower"};

// A code no message lists, of the result field's width.
std::int32_t sweepUnknownCode(ResultKind kind) { return kind == ResultKind::OneByte ? 201 : 77777; }

class MessageSweepTest : public ContentPlayTest {
protected:
    void SetUp() override {
        ContentPlayTest::SetUp();
        // The system popups' own cover, which the check reads.
        PacketManager::screens().showLoading = installed.showLoading;
        PacketManager::screens().hideLoading = installed.hideLoading;
        platform::Log::setSink([](const platform::LogLine&) {});
        std::string error;
        generator = support::ReplyGenerator::load(ZUB_SOURCE_DIR "/schema", error);
        ASSERT_TRUE(generator) << error;
        std::vector<std::string> problems;
        all = message_sweep::readDescriptors(ZUB_SOURCE_DIR "/src/net/messages", problems);
        EXPECT_TRUE(problems.empty()) << "declarations not read: " << testing::PrintToString(problems);
        transport = std::make_shared<ReplyTransport>(*generator, all);
        platform::HttpClient::getInstance().setTransport(transport);
        // A player in a guild with gems to spend, so the messages that check first are sent.
        UserInfo::getInstance().getGuildInfo()->setIdx(7);
        UserInfo::getInstance().setGoods(2, 100000000);
        // Every content's team is the first saved team, so the team messages have one to send.
        if (UserInfo::getInstance().getDeckInfoByIdx(1) != nullptr)
            for (int slotType = 0; slotType <= kSweepSlotTypes; ++slotType) UserInfo::getInstance().setContentDeckIdx(slotType, 1);
    }
    void TearDown() override {
        UserInfo::getInstance().getGuildInfo()->setIdx(0);
        UserInfo::getInstance().setGoods(2, 0);
        web().ClearPendingRequest();
        platform::HttpClient::getInstance().setTransport({});
        platform::Log::setSink({});
        ContentPlayTest::TearDown();
    }

    static WebClient& web() { return *Global::Instance()->Web(); }

    // Until every request has its answer and what the answers started has run.
    static void settle() {
        for (int round = 0; round < 3; ++round) {
            support::pumpMainThreadUntil([] { return web().unansweredCount() == 0; }, 100,
                                         std::chrono::milliseconds(20));
            step(0.1f);
        }
        // A parked request waits for the retry popup; the sweep gives it up.
        web().ClearPendingRequest();
    }

    // The driver sent once with its requests answered so; the cover down afterwards. Answers the
    // descriptors its requests named.
    std::set<const Descriptor*> send(const MessageDriver& driver, ReplyTransport::Mode mode, std::uint32_t seed,
                                     std::int32_t code, const std::string& how) {
        transport->answer(mode, seed, code);
        driver.send();
        settle();
        ++replies;
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << driver.name << " " << how;
        // Out of the way of the next message.
        PopupManager::getInstance()->hideLoadingPopup(true);
        PopupManager::getInstance()->hideAlertPopup();
        transport->takePaths();
        return transport->takeReached();
    }

    void sweep(const MessageDriver& driver) {
        SCOPED_TRACE(driver.name);
        std::set<const Descriptor*> reached;
        for (std::uint32_t seed : kSweepSeeds) {
            const std::set<const Descriptor*> named =
                send(driver, ReplyTransport::Mode::Generated, seed, 0, "seed " + std::to_string(seed));
            reached.insert(named.begin(), named.end());
        }
        std::set<std::int32_t> codes;
        for (const Descriptor* d : reached) {
            if (d->result == ResultKind::None) continue;
            codes.insert(d->failures.begin(), d->failures.end());
            codes.insert(sweepUnknownCode(d->result));
        }
        for (std::int32_t code : codes)
            send(driver, ReplyTransport::Mode::Code, static_cast<std::uint32_t>(code), code, "code " + std::to_string(code));
        if (!reached.empty()) send(driver, ReplyTransport::Mode::Dropped, 0, 0, "dropped");
    }

    std::optional<support::ReplyGenerator> generator;
    std::vector<Descriptor> all;
    std::shared_ptr<ReplyTransport> transport;
    std::size_t replies = 0;
};

TEST_F(MessageSweepTest, TheDriversReachEveryMessageDescriptor) {
    ASSERT_GT(all.size(), 300u);
    std::set<const Descriptor*> reached;
    // Answered, so that the messages sent after a reply are reached too.
    for (const MessageDriver& driver : message_sweep::messageDrivers()) {
        const std::set<const Descriptor*> named = send(driver, ReplyTransport::Mode::Generated, 1, 0, "seed 1");
        reached.insert(named.begin(), named.end());
    }
    std::vector<std::string> missed;
    for (const Descriptor& d : all) {
        bool sameRoute = std::find(std::begin(kSweepUnreachedPaths), std::end(kSweepUnreachedPaths), d.path) !=
                         std::end(kSweepUnreachedPaths);
        for (const Descriptor* r : reached) sameRoute = sameRoute || r->path == d.path;
        if (!sameRoute) missed.push_back(d.file + ": " + d.constant + " (" + d.path + ")");
        if (generator->table(d.reply) == nullptr)
            missed.push_back(d.file + ": " + d.constant + " replies " + d.reply + ", which the schema lacks");
    }
    EXPECT_TRUE(missed.empty()) << missed.size() << " not reached:\n" << testing::PrintToString(missed);
    std::printf("message sweep: %zu descriptors, %zu reached by %zu drivers\n", all.size(), reached.size(),
                message_sweep::messageDrivers().size());
}

class MessageSweepPart : public MessageSweepTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(MessageSweepPart, HostileRepliesLeaveNoCoverUpAndNoSanitizerReport) {
    const std::vector<MessageDriver>& drivers = message_sweep::messageDrivers();
    for (std::size_t i = GetParam(); i < drivers.size(); i += kSweepParts) sweep(drivers[i]);
    std::printf("message sweep part %zu: %zu replies\n", GetParam(), replies);
}

INSTANTIATE_TEST_SUITE_P(Parts, MessageSweepPart, testing::Range<std::size_t>(0, kSweepParts));

}  // namespace
