#pragma once
// The event mini-game screens over the main scene and its HUD, with a transport that answers from a
// script: the skeleton of the machine and the wheel with the animations the screens wait on, the
// pictures their layouts measure, and player 123.
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "event_generated.h"
#include "features/event/event_popup.h"
#include "features/event/event_popup_list.h"
#include "features/event/event_screen_fixture.h"
#include "platform/core/geometry.h"
#include "platform/core/ref_ptr.h"
#include "platform/runtime/director.h"
#include "platform/scene/node.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "support/main_thread_pump.h"
#include "support/popup_texts.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"
#include "ui/toast_popup_parts.h"

namespace event_games_test {

class EventGamesTest : public event_test::EventScreenTest {
protected:
    static constexpr const char* kBase = "http://game.test/";

    void SetUp() override {
        EventScreenTest::SetUp();
        setUpEventScreens({"common_755",  "common_691",  "common_1135",      "common_2253", "common_1154",
                           "common_988",  "common_1822", "event_16_reward2", "common_2368", "common_1989",
                           "common_2807", "common_414",  "common_2804",      "common_2821", "common_2820",
                           "common_1161", "common_2113", "common_2180",      "common_2413", "common_2414",
                           "common_629",  "common_2415", "common_2063",      "common_2064", "common_2052",
                           "common_2412", "common_1731", "event_48_bottom"});
        setText("common_1004", "refused %d");
        setText("common_2253", "no %s");
        setText("event_16_auto_ing", "auto %d");
        setText("common_213", "chances of %s");
        setText("common_2065", "stage %d");
        setText("common_2066", "stage %d");
        setText("common_2073", "left %s");
        setText("common_114", "%dh %dm");
        std::string animations =
            R"({"name": "coin", "duration": 1}, {"name": "coin_in", "duration": 1},)"
            R"( {"name": "roulette_light", "duration": 1}, {"name": "event_effect", "duration": 1},)"
            R"( {"name": "r_p_s_win", "duration": 1}, {"name": "r_p_s_lose", "duration": 2},)"
            R"( {"name": "r_p_s_draw", "duration": 2})";
        for (const char* state : {"idle", "coin"}) {
            animations += std::string(R"(, {"name": "r_p_s_)") + state + R"(", "duration": 1})";
            animations += std::string(R"(, {"name": "r_p_s_LED_)") + state + R"(", "duration": 1})";
            animations += std::string(R"(, {"name": "r_p_s_LED_button_)") + state + R"(", "duration": 1})";
        }
        for (const char* hand : {"rock", "paper", "scissors"}) {
            animations += std::string(R"(, {"name": "r_p_s_LED_button_)") + hand + R"(", "duration": 1})";
            for (const char* part : {"", "_win", "_win_loop", "_lose", "_draw"})
                animations += std::string(R"(, {"name": "r_p_s_LED_)") + hand + part + R"(", "duration": 1})";
        }
        // Slot 16's animation is left out: a win there cannot end.
        for (int slot = 1; slot <= 15; ++slot)
            animations += R"(, {"name": "r_p_s_win_)" + std::to_string(slot) + R"(", "duration": 3})";
        resources.write("res/ui/effect/special_event.json", R"({"animations": [)" + animations + "]}");
        resources.write("res/ui/effect/account_levelup.json",
                        R"({"animations": [{"name": "event_effect", "duration": 2}]})");
        resources.writePng("res/ui/common/common_gauge_bg_3.png", 415, 30);
        resources.writePng("res/ui/common/common_gauge_5.png", 415, 30);
        resources.writePng("res/ui/common/popup/common_popup_bg_1.png", 100, 100);
        resources.writePng("res/ui/common/popup/common_popup_x.png", 40, 40);
        resources.writePng("res/ui/common/common_btn_transparent.png", 10, 10);
        UserInfo::getInstance().setUserIdx(123);
    }

    void TearDown() override {
        UserInfo::getInstance().setUserIdx(0);
        EventScreenTest::TearDown();
    }

    static GameSceneUI* hud() { return GameSceneUI::getInstance(); }

    // Every request answered and the frame after it played.
    static void settle() {
        support::pumpMainThreadUntil([] { return Global::Instance()->Web()->unansweredCount() == 0; });
        platform::Director::getInstance()->step(0.0f);
    }

    static void tapNode(const platform::Node* node) {
        ASSERT_NE(node, nullptr);
        const platform::Size size = node->getContentSize();
        const platform::Vec2 at = node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
        down(at);
        up(at);
    }

    // The requests sent to that path (the user index and query left aside).
    std::vector<platform::HttpTransfer> sentTo(const std::string& path) const {
        std::vector<platform::HttpTransfer> found;
        for (const platform::HttpTransfer& transfer : sent()) {
            if (transfer.url.rfind(kBase + path, 0) == 0) found.push_back(transfer);
        }
        return found;
    }
    void script(const std::string& path, std::vector<support::ScriptedTransport::Reply> replies) {
        transport->script(kBase + path, std::move(replies));
    }

    // The title of the reward toast shown now, empty when none.
    static std::string shownRewardToastTitle() {
        platform::Node* host = PopupManager::getInstance()->getCurrentScene();
        if (host == nullptr) return {};
        for (platform::Node* child : host->getChildren()) {
            if (child->getLocalZOrder() != PopupManager::kToastZOrder || !child->isVisible()) continue;
            platform::Node* dim = child->getChildByTag(toast_popup::kRewardDimTag);
            platform::Node* panel = dim != nullptr && dim->isVisible()
                                        ? dim->getChildByTag(toast_popup::kRewardPanelTag)
                                        : nullptr;
            if (panel == nullptr) continue;
            if (auto* title = panel->getChildByTag<ZubNode::ZubLabel>(toast_popup::kRewardTitleTag))
                return title->getString();
        }
        return {};
    }

    template <class Table>
    static const Table* bodyOf(const platform::HttpTransfer& transfer) {
        return flatbuffers::GetRoot<Table>(transfer.body.data());
    }

    // The event runs, with its row in the "event" table and in the server's event list.
    void runEvent(int type) {
        namespace proto = GameWeb::Document::Protocol::Definition;
        auto* row = new InfoEventData();
        row->setIdx(type);
        row->setEventIdx(type);
        row->setCategory(1);
        row->setButtonPosition(2);
        row->setUrl1("null");
        row->setUrl2("null");
        GameManager::getInstance().events().eventList.adopt(row);
        UserInfo::getInstance().addEvent(type, type, false, 3600);
        transport->script(std::string(kBase) + "v4/user/event",
                          {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                               std::vector<flatbuffers::Offset<proto::proto_eventInfo>> list{
                                   proto::Createproto_eventInfo(fbb, false, type, type, 3600)};
                               return proto::Createproto_eventListReplyDirect(fbb, &list);
                           }),
                           ""});
    }

    // The HUD's event button, each of the list's reads answered. The list reads some events'
    // states itself, with the message their screen opens with.
    EventPopup* openList() {
        GameSceneUI* ui = hud();
        ui->onClick_TopMenu(ui->getTopButton(GameSceneUI::TOP_EVENT));
        EventPopup* list = ui->getEventPopup();
        EXPECT_NE(list, nullptr);
        if (list == nullptr) return nullptr;
        EXPECT_TRUE(support::pumpMainThreadUntil([list] { return list->isBuilt(); }));
        settle();
        return list;
    }

    // The list open over the field with the running event's row, as its screen is opened from it;
    // null when the row is not listed.
    EventPopupList* openEventListRow(int type) {
        runEvent(type);
        setLock(27, true);
        EventPopup* list = openList();
        return list != nullptr ? list->getEventList(static_cast<E_EVENTPOPUPTYPE>(type)) : nullptr;
    }

    // The closing rule of a board bound to an event dungeon: its close leaves the dungeon when the
    // player stands in it and otherwise puts an edited team back; the board's other way out (a
    // hide by name, a hand-over) does neither. `after` checks what else the case's way out did.
    template <class Board>
    static void checkLeaving(int dungeonCode, bool (GameScene::*standsIn)() const, const std::function<Board*()>& open,
                             const std::function<void(Board*)>& hideWithoutLeaving,
                             const std::function<void(bool closed)>& after = {}) {
        const struct {
            const char* name;
            bool inside;
            bool close;
            bool leaves;
            bool editKept;
        } cases[] = {{"close inside", true, true, true, true},
                     {"close outside", false, true, false, false},
                     {"other way out inside", true, false, false, true}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            Board* board = open();
            ASSERT_NE(board, nullptr);
            const platform::RefPtr<Board> held(board);
            UserInfo& user = UserInfo::getInstance();
            user.fieldX = user.fieldY = c.inside ? dungeonCode : 0;
            board->onChangeDeck(true);
            GameScene* scene = GameScene::getInstance();
            ASSERT_EQ((scene->*standsIn)(), c.inside);
            ASSERT_FALSE(scene->getChangeCharacter());
            if (c.close)
                tapNode(board->getCloseButton());
            else
                hideWithoutLeaving(board);
            EXPECT_EQ(hud()->getPopup(Board::kName), nullptr);
            EXPECT_EQ(scene->getChangeCharacter(), c.leaves) << "the walk out of the dungeon started";
            EXPECT_EQ(board->getDeckChanged(), c.editKept) << "outside, the close put the edited team back";
            if (after) after(c.close);
        }
    }
};

}  // namespace event_games_test
