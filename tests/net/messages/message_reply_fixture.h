/*
 * Runs message handlers end to end against a loopback server and turns their effects into text.
 * Setup points the shared web client at the server and swaps the packet manager's screens, scene
 * gate and failure display for hooks that append to `reports` or `calls` or answer from the
 * fixture's flags. A case scripts a reply with answer(), sends through handled(), which pumps the
 * main thread until the reply has been worked through, and then compares the lists and the player
 * state. Teardown puts the screens and the gate back.
 */
#pragma once
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/loader_kit.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/temp_dir.h"
#include "toolkit/language.h"

// Message handlers against scripted replies of a loopback server: the transport signed in as
// player 123, and every report, popup and main-scene call the handlers make recorded as text.
class MessageReplyFixture : public testing::Test {
protected:
    static constexpr std::uint32_t kUser = 123;

    void SetUp() override {
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_1017", "Notice"},
                                   {"common_1688", "Too late"},
                                   {"common_691", "Not done"},
                                   {"common_1989", "Rewards"},
                                   {"common_357", "Received"},
                                   {"common_754", "Collected"},
                                   {"common_611", "No gems"},
                                   {"common_994", "Alert"},
                                   {"common_1062", "No floor"},
                                   {"common_1222", "Closed"},
                                   {"common_774", "Refused"},
                                   {"common_1154", "Failed"}});
        loader_kit::reset();
        PacketManager& packets = *PacketManager::getInstance();
        installedGate = packets.getSceneGate();
        packets.setSceneGate([this] { return sceneUp; });
        packets.setFailureShow([this](const ResultTexts::Report& report) {
            reports.push_back(report.title + "|" + report.text);
        });
        MessageScreens& screens = PacketManager::screens();
        // This has to be a copy: the next line resets the very object `screens` refers to, and
        // TearDown needs the old hooks.
        installedScreens = screens;
        screens = {};
        // A toast has no title, so its entry starts with the bar: "Error 0" is recorded as "|Error
        // 0", which keeps it apart from an alert with a title.
        screens.toast = [this](const std::string& text) { reports.push_back("|" + text); };
        screens.fittedToast = [this](const std::string& text) { reports.push_back("fitted|" + text); };
        screens.alert = [this](const std::string& title, const std::string& text) {
            reports.push_back(title + "|" + text);
        };
        screens.mainSceneExists = [this] { return sceneUp; };
        // The flag is left out of the record, so two calls that differ only in it look the same to
        // a case.
        screens.addReward = [this](const StructReward& reward, bool) {
            calls.push_back("addReward " + rewardText(reward));
        };
        screens.setReward = [this](int type, int index, unsigned int amount) {
            calls.push_back("setReward " + std::to_string(type) + " " + std::to_string(index) + " " +
                            std::to_string(amount));
        };
        // Makes one hook per counter. The inner lambda keeps only the `name` pointer, which stays
        // valid because the names passed below are string literals. The "passQuest" hook called
        // with 2 and 5 records "passQuest 2 5".
        const auto counter = [this](const char* name) {
            return [this, name](int type, int amount) {
                calls.push_back(std::string(name) + " " + std::to_string(type) + " " + std::to_string(amount));
            };
        };
        screens.addUserDailyQuestCount = counter("dailyQuest");
        screens.addUserPassQuestCount = counter("passQuest");
        screens.addUserAchievementCount = counter("achievement");
        screens.addUserGuildQuestCount = counter("guildQuest");
        screens.checkPortraitCondition = [this](int trigger, int value, int extra) {
            calls.push_back("portrait " + std::to_string(trigger) + " " + std::to_string(value) + " " +
                            std::to_string(extra));
        };
        screens.drawTopInfo = [this] { calls.push_back("topInfo"); };
        screens.addPopupReward = [this](const StructReward& reward) {
            calls.push_back("popupReward " + rewardText(reward));
        };
        screens.showRewardPopup = [this](const std::string& title, const std::string& text) {
            calls.push_back("rewardPopup " + title + "|" + text);
        };
        screens.rewardToast = [this](const std::string& title, const std::vector<int>& kinds,
                                     const std::vector<int>& indexes, const std::vector<int>& counts) {
            std::string text = "rewardToast " + title;
            // The three lists are read in step, so `indexes` and `counts` must be at least as long
            // as `kinds`. Kind 1, index 2 and count 30 add " (1,2,30)".
            for (std::size_t i = 0; i < kinds.size(); ++i)
                text += " (" + std::to_string(kinds[i]) + "," + std::to_string(indexes[i]) + "," +
                        std::to_string(counts[i]) + ")";
            calls.push_back(text);
        };
        screens.missionTabVisible = [this] { return missionTabShown; };
        screens.drawAchieveList = [this] { calls.push_back("drawAchieveList"); };
        screens.setLayerMissionAlarms = [this] { calls.push_back("missionAlarms"); };
        UserInfo::getInstance().setUserIdx(static_cast<int>(kUser));
        WebClient& web = *Global::Instance()->Web();
        // Each fixture object has a loopback server of its own, so the shared client gets its
        // address anew in every setup.
        web.SetBaseUrl(server.baseUrl());
        web.SetHeader(kUser, "1.0.0", "aos", 9295, 4242);
    }

    void TearDown() override {
        // The hooks capture this fixture, so none may stay in the shared packet manager once it is
        // destroyed. The failure display is emptied instead of put back, since setup keeps no copy
        // of it.
        PacketManager::screens() = installedScreens;
        PacketManager::getInstance()->setSceneGate(installedGate);
        PacketManager::getInstance()->setFailureShow({});
        UserInfo::getInstance().setUserIdx(0);
        Global::Close();
        loader_kit::reset();
        Language::SetTextTable(0, {});
    }

    static std::string rewardText(const StructReward& reward) {
        return std::to_string(reward.type) + " " + std::to_string(reward.index) + " " + std::to_string(reward.count);
    }

    // Answers every request of that method and path with the buffer `fill` builds.
    template <class Fill>
    void answer(const std::string& method, const std::string& path, Fill fill) {
        // `fill` receives the builder and returns the offset of the root table. Status and content
        // type stay at the defaults of ScriptedReply.
        support::ScriptedReply reply;
        reply.body = support::finishedBuffer(fill);
        server.route(method, path, reply);
    }

    // Sends through `send(callback)`, then waits until the reply has been handled: for handlers that
    // may not call back, a second request is sent after it and awaited, the transport answering
    // them in order. Returns how often the callback ran.
    template <class Send>
    int handled(Send send) {
        // The callback writes to this local, so it must not run after the return; waiting for the
        // later settling reply sees to that.
        int called = 0;
        send([&called](const char*) { ++called; });
        bool settled = false;
        server.route("GET", "/v0/test/settle/123", support::ScriptedReply{200, settleReply(), "application/octet-stream"});
        // The user index becomes the last part of the path, which gives the GET
        // /v0/test/settle/123 routed above.
        PacketManager::send(kSettle, std::vector<std::string>{std::to_string(kUser)},
                            [&settled](const VerifiedReply<GameWeb::Document::Protocol::Definition::proto_unreadReply>&) {
                                settled = true;
                            });
        // If the settling reply does not come, the case is marked as failed here but the count is
        // still returned.
        EXPECT_TRUE(support::pumpMainThreadUntil([&settled] { return settled; }));
        return called;
    }

    // An empty table is enough, since only the arrival of this reply matters.
    static std::string settleReply() {
        return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
            return GameWeb::Document::Protocol::Definition::Createproto_unreadReply(fbb);
        });
    }

    static constexpr Message<NoBody, GameWeb::Document::Protocol::Definition::proto_unreadReply> kSettle{
        .name = "settle", .path = "v0/test/settle", .method = platform::HttpMethod::Get};

    testing_support::WritableDir writable;
    support::LoopbackServer server;
    std::vector<std::string> reports;
    std::vector<std::string> calls;
    // Answers both the scene gate and mainSceneExists. The hooks read it at each call, so a case
    // can change it between two sends.
    bool sceneUp = true;
    bool missionTabShown = false;
    MessageScreens installedScreens;
    std::function<bool()> installedGate;
};
