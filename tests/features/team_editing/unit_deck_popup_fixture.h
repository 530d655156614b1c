/*
 * Drives the unit deck popup against a loopback server whose replies are scripted in advance.
 * SetUp routes a default answer for the slot reads and the unit-slot change, open() shows the
 * popup and waits for the read, and the helpers then touch tabs and cells or read back labels,
 * requests and log lines. A test that needs another team calls its answer helper before open(),
 * because the popup lays out what that read returns. The log sink points into the fixture, so
 * TearDown takes it off again.
 */
#pragma once
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "features/team_editing/deck_view_fixture.h"
#include "features/team_editing/unit_deck_popup.h"
#include "hero_generated.h"
#include "platform/core/log.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "team_generated.h"
#include "team_list_generated.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace unit_deck_test {

namespace proto = GameWeb::Document::Protocol::Definition;

// The team editor's fixture F (six heroes, four Zuvuvors, settings, open locks, a loopback server)
// with the HUD's team-editing popup, the slot reads of the ten-hero arena and the monster park,
// the unit-slot change, and the log lines kept.
class UnitDeckPopupFlowTest : public deck_test::DeckViewTest {
protected:
    // Slot types as showPopup takes them; the same numbers end the paths of the team reads routed
    // below, 9 for the ten-hero arena and 14 for the park.
    static constexpr int kTenHero = 9;
    static constexpr int kPark = 14;
    // Deck number written on both rows of the ten-hero reply.
    static constexpr int kTenHeroDeck = 101;

    void SetUp() override {
        DeckViewTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is asked for
        // here before the popup is touched.
        if (HasFatalFailure()) return;
        popup = UnitDeckPopup::shared();
        ASSERT_NE(popup, nullptr);
        popup->arenaAutoMode = 0;
        // The matchings are sent for the arena kind chosen last: the classic one here.
        UserInfo::getInstance().setArenaSelectType(0);
        // Each key becomes its own text, so a label check can compare with the key alone.
        Language::TextTable table = texts();
        for (const char* key : {"common_968", "common_2286", "common_1185", "common_1644", "common_1230", "common_1038",
                                "common_1517", "common_1092", "common_611", "common_800", "common_2293", "common_159",
                                "common_782", "common_1516", "common_825"})
            table[key] = key;
        // Texts with numbers keep their placeholders: common_2284 filled with 3 reads "common_2284
        // 3", which shows both the text chosen and the value put in.
        table["common_679"] = "common_679 %d %d";
        table["common_676"] = "common_676 %d %d";
        table["common_2289"] = "common_2289 %d";
        table["common_2284"] = "common_2284 %d";
        table["common_2288"] = "common_2288 %d %d";
        Language::SetTextTable(0, table);
        GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVP_10_ARENA, 1);
        answerTenHeroTeam({1, 2, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
        answerPark({0, 0, 0, 0, 0});
        answerUnitSlot(127, kTenHero, 1, 0);
        // The lambda holds this, so the sink must not outlive the fixture.
        platform::Log::setSink([this](const platform::LogLine& line) { lines.emplace_back(line.text); });
    }
    void TearDown() override {
        // The sink goes first, so nothing logged by the rest of the teardown is written into
        // lines.
        platform::Log::setSink({});
        PopupManager::getInstance()->hideAlertPopup();
        DeckViewTest::TearDown();
    }

    using Five = std::array<int, 5>;
    // Builds one slot row per entry: the deck number, five unit ids from members[0] and five
    // supporter ids from members[1], where 0 is an empty place. The one Zuvuvor id is repeated in
    // every row. An entry {101, {{1, 2, 0, 0, 0}, {4, 0, 0, 0, 0}}} gives units 1 and 2 with
    // supporter 4.
    static std::string teamReply(const std::vector<std::pair<int, std::array<Five, 2>>>& teams, int zuvuvor) {
        return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_userHeroSlotInfo>> made;
            for (const auto& [deck, members] : teams) {
                const Five& u = members[0];
                const Five& s = members[1];
                // Rows are completed before the table that lists them is started, since
                // FlatBuffers does not allow one table to be built inside another.
                made.push_back(proto::Createproto_userHeroSlotInfo(fbb, deck, flatbuffers::Offset<flatbuffers::String>(), u[0], u[1], u[2], u[3], u[4], 0,
                                                                   zuvuvor, s[0], s[1], s[2], s[3], s[4]));
            }
            return proto::Createproto_userHeroSlotAllDirect(fbb, &made, nullptr, nullptr);
        });
    }
    // The ten-hero team as the server keeps it: places 1..5, 6..10 and the supporters.
    void answerTenHeroTeam(const Five& front, const Five& back, const Five& supporters, int zuvuvor = 0) {
        // Two rows under one deck number: the supporters travel with the front row, and the back
        // row's are zero.
        server.route("GET", "/v1/user/hero/slot/all/77/9",
                     support::ScriptedReply{
                         200, teamReply({{kTenHeroDeck, {front, supporters}}, {kTenHeroDeck, {back, Five{}}}}, zuvuvor)});
    }
    void answerPark(const Five& park) {
        server.route("GET", "/v1/user/hero/slot/all/77/14",
                     support::ScriptedReply{200, teamReply({{0, {park, Five{}}}}, 0)});
    }
    // The scripted reply is fixed, so the test names the change it answers.
    void answerUnitSlot(int result, int slotType, int position, int hero) {
        server.route("POST", "/v0/user/hero/updateUserHeroSlot",
                     support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_updateUserHeroSlotResult(
                                                    fbb, result, static_cast<proto::E_SlotType>(slotType), position,
                                                    hero);
                                            })});
    }
    // Every unit-slot change sent: (slot type, position, hero).
    std::vector<std::array<int, 3>> unitSlotChanges() const {
        std::vector<std::array<int, 3>> sent;
        for (const support::RecordedRequest& request : server.requests()) {
            // The body is read unverified as one table type, so requests to other paths have to be
            // skipped first.
            if (request.path != "/v0/user/hero/updateUserHeroSlot") continue;
            const auto* body = flatbuffers::GetRoot<proto::proto_updateUserHeroSlot>(request.body.data());
            sent.push_back({static_cast<int>(body->slot_type()), static_cast<int>(body->position()),
                            static_cast<int>(body->hero_id())});
        }
        return sent;
    }

    // Opens the popup for the content and waits for the read's reply.
    void open(int slotType) {
        popup->showPopup(slotType);
        awaitReply();
        settle();
        // A failure here ends only open(); the calling test goes on.
        ASSERT_TRUE(popup->isVisible());
    }
    void openTab(int tab) { tapNode(popup->getTabButtons().at(static_cast<std::size_t>(tab))); }
    // Finds unit records only, and only in visible cells; null means the id is not on show. Pet
    // cells have to be searched through getInfoPet.
    CellUnit* listCellShowing(int id) const {
        for (CellUnit* cell : popup->getListCells())
            if (cell->isVisible() && cell->getInfo() != nullptr && cell->getInfo()->getIdx() == id) return cell;
        return nullptr;
    }
    void tapListCell(int id) {
        CellUnit* cell = listCellShowing(id);
        ASSERT_NE(cell, nullptr) << id;
        popup->getListView()->setContentOffset(popup->getListView()->getMinContainerOffset(), false);
        // The select handler is called directly, so the cell need not lie inside the visible part
        // of the list.
        popup->onClick_UnitListSelect(cell);
    }
    // Counts lines, not occurrences: a line holding the text twice counts once.
    int linesWith(const std::string& text) const {
        int count = 0;
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }
    // A missing label reads as an empty string, the same as a label without text.
    static std::string startText(const UnitDeckPopup* shown) {
        const TextButton* button = shown->getStartButtonNode();
        return button->label != nullptr ? button->label->getString() : std::string();
    }
    static std::string priceText(const UnitDeckPopup* shown) {
        const PriceButton* button = shown->getPriceStartButton();
        return button->label2 != nullptr ? button->label2->getString() : std::string();
    }

    // Borrowed from UnitDeckPopup::shared(); the fixture does not delete it.
    UnitDeckPopup* popup = nullptr;
    std::vector<std::string> lines;
};

}  // namespace unit_deck_test
