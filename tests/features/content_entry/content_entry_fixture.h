#pragma once
#include <flatbuffers/flatbuffers.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "dungeon_entries_generated.h"
#include "features/content_entry/arena_content_popup.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/team_editing/deck_view_fixture.h"
#include "features/team_editing/unit_deck_location_popup.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "support/unanswered_replies.h"
#include "team_list_generated.h"
#include "toolkit/zub_label.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace content_entry_test {

namespace proto = GameWeb::Document::Protocol::Definition;

// A HUD popup standing in for the screen that opened an entry popup.
class OpenerPopup : public PopupBase {
public:
    static OpenerPopup* create(const std::string& name) {
        auto* popup = new OpenerPopup;
        popup->init();
        popup->setName(name);
        popup->autorelease();
        return popup;
    }
    void initUI() override {}
};

// The team editor's fixture with the entry popups' pictures and texts, dungeon 5 of two cleared
// floors (numbered 1 and 2) as the shown dungeon, and the content deck reads answered with deck 2
// for every content but the dungeon (deck 1).
class ContentEntryTest : public deck_test::DeckViewTest {
protected:
    static constexpr int kContentDeck = 2;

    // Replies of a read the frame refuses before the screen reads them: a body that is no table of
    // its message, and the server's error.
    static std::vector<support::ScriptedReply> refusedReads() {
        return {{200, std::string("\x05\x00\x00\x00garbage", 11)}, {500, ""}};
    }
    // The popups of that name the HUD lists, shown or hidden.
    static std::size_t listedNamed(const std::string& name) {
        std::size_t listed = 0;
        for (const PopupBase* popup : GameSceneUI::getInstance()->popupList) listed += popup->getName() == name ? 1 : 0;
        return listed;
    }

    void SetUp() override {
        DeckViewTest::SetUp();
        for (const char* image : {"res/ui/common/popup/common_popup_bg_1.png", "res/ui/common/popup/common_popup_x.png",
                                  "res/ui/common/popup/common_popup_bottom_1.png", "res/ui/common/common_ad_icon_3.png"})
            resources.writePng(image, 40, 40);
        Language::TextTable table = texts();
        for (const char* key : {"common_800", "common_1660", "common_2294", "common_1092", "common_2293", "common_611",
                                "common_674", "common_1216", "common_1217", "common_393", "common_942", "common_396",
                                "common_1936", "common_1937", "common_2163", "common_1718", "common_1221",
                                "common_1716", "common_1046", "common_677", "common_1091", "common_555", "common_533"})
            table[key] = key;
        table["common_676"] = "common_676 %d %d";
        table["common_167"] = "common_167 %d";
        table["common_1004"] = "common_1004 %d";
        Language::SetTextTable(0, table);
        dungeon = new InfoDungeon();
        dungeon->setIdx(5);
        dungeon->setCleared(true);
        for (int floor = 0; floor < 2; ++floor) {
            auto* map = new InfoWorldMap();
            map->setState(2);
            map->setKillCur(4);
            map->setFloorNum(floor + 1);
            dungeon->addFloor(map);
        }
        GameManager::getInstance().world().dungeonMap.adopt(5, dungeon);
        GameScene::getInstance()->setCurrentDungeon(dungeon);
        for (int slot : {2, 3, 4, 5, 6, 8, 11, 16, 19, 22, 26})
            answerDeckIdx(slot, slot == kDungeon ? 1 : kContentDeck);
        // Put back after the case: a later case's screen may open on another tab past a quest.
        questBefore = user().mainQuestIdx;
        user().mainQuestIdx = 200;
    }

    void TearDown() override {
        if (capturingLog) platform::Log::setSink(nullptr);
        if (GameScene* scene = GameScene::getInstance()) scene->setCurrentDungeon(nullptr);
        UserInfo& info = user();
        info.setGoods(2, 0);
        info.setDungeonFreeCount(0);
        info.setDungeonPaidCount(0);
        info.relicDefence = {};
        info.eggDungeon = {};
        info.setDungeonTowerFreeCount(0);
        info.setDungeonTowerPaidCount(0);
        info.setContaminatedLabPlayCount(0);
        info.setContaminatedLabBoss(30001);
        info.fieldDungeonIdx = 0;
        info.fieldX = 30;
        info.fieldY = 20;
        info.mainQuestIdx = questBefore;
        DeckViewTest::TearDown();
    }

    void answerDeckIdx(int slotType, int deckIdx) {
        server.route("GET", "/v0/user/hero/contents/slot/" + std::to_string(kUser) + "/" + std::to_string(slotType),
                     support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_userContentSlot(
                                                    fbb, static_cast<std::uint8_t>(slotType), deckIdx);
                                            })});
    }

    // A team of `heroes` heroes (ids 1, 2, 4, 5, 6 in turn) and the pet, on the content deck.
    static DeckInfo& contentTeam(int heroes, int pet) {
        DeckInfo* deck = user().getDeckInfoByIdx(kContentDeck);
        const int ids[] = {1, 2, 4, 5, 6};
        for (int slot = 0; slot < DeckInfo::kUnitSlots; ++slot) deck->setUnit(slot, slot < heroes ? ids[slot] : 0);
        deck->setPet(pet);
        return *deck;
    }

    // Adds the popup to the HUD the way the content deck manager does, and opens it.
    template <class Popup>
    Popup* open(Popup* popup) {
        GameSceneUI::getInstance()->addMenuPopup(popup);
        popup->showPopup(ContentDeckPopup::DeckChanged{});
        EXPECT_TRUE(support::pumpMainThreadUntil([popup] { return popup->isVisible(); }));
        awaitReply();
        return popup;
    }

    OpenerPopup* shownOpener(const std::string& name) {
        OpenerPopup* opener = OpenerPopup::create(name);
        GameSceneUI::getInstance()->addMenuPopup(opener);
        opener->showPopup();
        return opener;
    }

    // Each way a request ends without a handled reply, the request sent by `send`: the loading
    // cover comes down and the popup is held no more than before.
    void expectUnansweredLeaveNoHold(const platform::Ref& popup, const std::string& method,
                                     const std::string& path, const std::string& goodBody,
                                     const std::function<void()>& send) {
        const unsigned held = popup.getReferenceCount();
        for (const support::UnansweredReply& c : support::unansweredReplies(goodBody)) {
            server.route(method, path, c.reply);
            const std::size_t sent = requestsTo(path);
            send();
            awaitRequests(path, sent + 1);
            settle();
            EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << path << " " << c.outcome;
            EXPECT_EQ(popup.getReferenceCount(), held) << path << " " << c.outcome;
        }
    }

    // Taps an arena entry's place button: the HUD shows the formation board of that arena kind
    // over the entry, which stays open.
    static void expectPlaceOpensBoard(const ArenaEntryPopup& popup, int arenaType) {
        tapNode(popup.getPlaceButton());
        auto* board =
            dynamic_cast<UnitDeckLocationPopup*>(GameSceneUI::getInstance()->getPopup(UnitDeckLocationPopup::kName));
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(board->isVisible());
        EXPECT_EQ(board->getArenaType(), arenaType);
        EXPECT_TRUE(popup.isVisible());
    }

    // Hero 1 wears a piece that the field team's outfit ("[]") does not hold; the caller releases it.
    static InfoEquip* dressHeroOutsideTheFieldTeam() {
        DeckInfo* field = user().getDeckInfo(0);
        InfoUnit* hero = user().getCharacter(1);
        EXPECT_NE(field, nullptr);
        EXPECT_NE(hero, nullptr);
        auto* piece = new InfoEquip();
        if (field != nullptr) field->setEquipments("[]");
        if (hero != nullptr) hero->setEquipment(1, piece);
        return piece;
    }

    // The log's lines from here to the end of the case.
    void captureLog() {
        capturingLog = true;
        platform::Log::setSink([this](const platform::LogLine& line) { logLines.push_back(line.text); });
    }
    // How often the portrait and title conditions of that trigger were checked since captureLog.
    int portraitChecks(int trigger) const {
        int checks = 0;
        for (const std::string& line : logLines) {
            int seen = 0;
            if (std::sscanf(line.c_str(), "portrait condition %d re-tested", &seen) == 1 && seen == trigger) ++checks;
        }
        return checks;
    }

    static std::vector<std::string> joins() { return GameScene::getInstance()->getContentJoins(); }
    static std::string freeText(const ContentDeckPopup& popup) { return popup.getFreeButton()->label->getString(); }
    static std::string priceText(const ContentDeckPopup& popup) { return popup.getPriceButton()->label2->getString(); }
    static void tapFree(const ContentDeckPopup& popup) { tapNode(popup.getFreeButton()); }
    static void tapPrice(const ContentDeckPopup& popup) { tapNode(popup.getPriceButton()); }
    // The free start tapped past a team warning, if one asks; the content joined last, empty for none.
    std::string startFreePastWarning(const ContentDeckPopup& popup) {
        tapFree(popup);
        if (!alertText().empty()) tapAlertYes();
        settle();
        return joins().empty() ? std::string() : joins().back();
    }

    InfoDungeon* dungeon = nullptr;

private:
    int questBefore = 0;
    bool capturingLog = false;
    std::vector<std::string> logLines;
};

}  // namespace content_entry_test
