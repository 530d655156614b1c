/*
 * Gives pass tests a main scene at a fixed clock, with scripted server replies in place of a
 * network. A pass comes from two sources that meet by level order: the static rows that addLevels
 * puts in GameManager, and the user's progress and claim marks that readReply encodes. A test
 * therefore adds rows and events and scripts the read before it calls openPass, which pushes the
 * popup and pumps the main thread until the read has had its effect. Language texts, the clock,
 * user state and stored defaults are shared by the whole process, so SetUp and TearDown put them
 * in a known state.
 */
#pragma once
#include <flatbuffers/flatbuffers.h>

#include <chrono>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "event_generated.h"
#include "features/missions/mission_fixture.h"
#include "features/passes/event_pass_popups.h"
#include "net/messages/packet_manager_pass.h"
#include "pass_generated.h"
#include "platform/core/wall_clock.h"
#include "platform/io/user_default.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"

namespace event_pass_test {

namespace proto = GameWeb::Document::Protocol::Definition;

// A level of a pass as the server reports it.
struct Level {
    int target = 10;
    // Counts against the target of the static row, which addLevels sets to 10 by default, so a
    // progress of 10 completes such a level.
    int progress = 0;
    // Marks the free reward as taken; passRewarded does the same for the reward that needs the
    // pass, and the two are independent.
    bool rewarded = false;
    bool passRewarded = false;
};

// The main scene over a recording transport with the event (36) and premium (56) passes' level
// rows, read through "v1/user/event/readEventPass" as the popups do.
class EventPassTest : public mission_test::MissionTest {
protected:
    static constexpr int kEventIdx = 36;
    static constexpr int kPremiumIdx = 56;
    static constexpr const char* kRead = "http://game.test/v1/user/event/readEventPass/123";
    static constexpr const char* kReward = "http://game.test/v1/user/seasonPass/reward";
    static constexpr const char* kBuy = "http://game.test/v0/user/event/buyEventSeasonPass";

    // The texts and the clock are set before openScene, so the scene is built with them. Most keys
    // map to themselves, which lets a test compare a shown text with its key.
    void SetUp() override {
        MissionTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_994", "common_2033", "common_1161", "common_611", "common_1353", "common_3126",
                                "common_410", "common_3130", "common_3209"})
            texts[key] = key;
        // These texts keep a placeholder, so a test can see the value that was formatted into
        // them.
        texts["common_458"] = "ends in %s";
        texts["common_1004"] = "error %d";
        texts["common_3118"] = "to level %d";
        texts["common_3119"] = "buy %d";
        Language::SetTextTable(0, texts);
        // 2024-03-05 12:00 UTC; the tests run in UTC.
        platform::WallClock::setTimeSource([] { return std::chrono::system_clock::from_time_t(1709640000); });
        // A day stored by an earlier test would hold back the premium offer, so each test starts
        // without one.
        platform::UserDefault::getInstance().deleteValueForKey("56_premium_pass_event_no_show");
        openScene();
    }
    void TearDown() override {
        // The time source is static, so the fixed clock would otherwise reach tests that run later
        // in the process.
        platform::WallClock::setTimeSource({});
        UserInfo& user = UserInfo::getInstance();
        user.clearEvents();
        PacketManager::Pass::clearEventPasses(user);
        user.setCurrentByPassType(0);
        user.setGoods(2, 0);
        platform::UserDefault::getInstance().deleteValueForKey("56_premium_pass_event_no_show");
        MissionTest::TearDown();
    }

    // The pass's level rows 0 to n - 1, free reward gold 100 and pass reward gems 5 unless given.
    static void addLevels(int passIdx, int count, int target = 10) {
        // Orders start at 0, and a second call for the same pass adds further rows with the same
        // orders.
        for (int order = 0; order < count; ++order) {
            auto* level = new InfoPass();
            level->setIdx(passIdx);
            level->setOrder(order);
            level->setQuestType(1);
            level->setQuestCount(target);
            level->setRewardType(1);
            level->setRewardIdx(1);
            level->setRewardCount(100);
            level->setPassRewardType(1);
            level->setPassRewardIdx(2);
            level->setPassRewardCount(5);
            // The list receives the raw pointer, and nothing here deletes the row afterwards.
            GameManager::getInstance().passes().passList.adopt(level);
        }
    }
    // Returns the stored row itself, so a setter called on it changes what is drawn from it later.
    static InfoPass* level(int passIdx, int order) { return GameManager::getInstance().passes().GetInfoPass(passIdx, order); }

    // The kind is sent both as the pass kind and as the pass index; left is the time left in
    // seconds.
    struct Pass {
        int kind;
        bool bought = false;
        bool deluxe = false;
        unsigned left = 3600;
        std::vector<Level> levels;
    };
    // Encodes the passes as a finished read reply. A level's position in the vector becomes its
    // mission order, so levels[2] describes the static row with order 2.
    static std::string readReply(const std::vector<Pass>& passes) {
        return support::finishedBuffer([&](auto& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_eventPassInfo>> list;
            for (const Pass& pass : passes) {
                // FlatBuffers cannot nest table building, so the mission tables are finished and
                // their offsets collected before the pass that refers to them is created.
                std::vector<flatbuffers::Offset<proto::proto_passMissionInfo>> missions;
                for (std::size_t i = 0; i < pass.levels.size(); ++i)
                    missions.push_back(proto::Createproto_passMissionInfo(fbb, static_cast<int>(i), pass.levels[i].progress,
                                                                          pass.levels[i].rewarded, pass.levels[i].passRewarded));
                // The season is fixed at 3, the number that claim requests are checked against.
                list.push_back(proto::Createproto_eventPassInfoDirect(fbb, static_cast<std::uint8_t>(pass.kind), pass.kind, 3,
                                                                      pass.bought, pass.deluxe, pass.left, &missions));
            }
            return proto::Createproto_readEventPassReplyDirect(fbb, &list);
        });
    }
    // Scripts the same reply several times, for tests that open the pass more than once.
    void answerRead(const std::vector<Pass>& passes, int times = 1) {
        transport->script(kRead, std::vector<support::ScriptedTransport::Reply>(
                                     static_cast<std::size_t>(times), {200, readReply(passes), ""}));
    }
    std::vector<platform::HttpTransfer> sentTo(const std::string& url) const {
        std::vector<platform::HttpTransfer> found;
        for (const platform::HttpTransfer& transfer : sent()) {
            // Matches by prefix, so an address with something added after the given text is found
            // too.
            if (transfer.url.rfind(url, 0) == 0) found.push_back(transfer);
        }
        return found;
    }
    // Opens the pass as the top event button does and waits for the read's reply.
    template <class Popup>
    Popup* openPass() {
        auto* popup = dynamic_cast<Popup*>(GameSceneUI::getInstance()->pushScreen(Popup::kName));
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr) return nullptr;
        EXPECT_FALSE(popup->isVisible());
        // Shown, closed, or hidden behind the offer it opened.
        support::pumpMainThreadUntil([popup] {
            return popup->isVisible() || popup->getParent() == nullptr || GameSceneUI::getInstance()->getPopup("PremiumPassBuyPopup");
        });
        return popup;
    }
    template <class Popup>
    static int listed() {
        int n = 0;
        // Counts by type and not by name or visibility, so a hidden popup that is still in the
        // list counts.
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList) n += dynamic_cast<Popup*>(popup) != nullptr ? 1 : 0;
        return n;
    }
    // Taps the node's centre through the scene's touch path and does not call the button's handler
    // directly.
    void tapNode(const platform::Node* node) {
        const platform::Size size = node->getContentSize();
        tap(node->convertToWorldSpace(platform::Vec2(size.width / 2.0f, size.height / 2.0f)));
    }
};

}  // namespace event_pass_test
