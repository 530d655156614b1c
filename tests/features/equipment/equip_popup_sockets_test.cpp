/*
 * Checks the equipment popup's socket rows by tapping them as a player would and reading back the
 * piece, the gold, the chip counts and the recorded requests. The fixture opens the full popup on
 * one owned piece, and the tests follow a tap into the unlock alert, the chip popup or the chip
 * list. A socket value of 0 is locked, 1 is open and empty, and a larger value is the index of the
 * mounted chip. Rows and the piece's socket values count from 0, while the popups and the unlock
 * request count sockets from 1. An unlock needs the main thread pumped until the reply is applied,
 * whereas a chip chosen from the list is checked at once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "features/equipment/data_chip_list_popup.h"
#include "features/equipment/data_chip_popup.h"
#include "features/equipment/equip_popup_fixture.h"
#include "features/equipment/equip_socket_rows.h"
#include "features/equipment/mini_equip_popup.h"
#include "item_generated.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene_ui.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Used both to script the reply and to pick out the recorded requests. The match is on the whole
// path, and the query string is checked separately.
constexpr const char* kUnlockPath = "/v0/user/equipment/unlockSocket";

// The grade-9 piece 90 with socket 1 open and socket 2 locked; sockets exist from grade 7 and 9,
// socket 2 costs 20000 gold, and chips 3001 (grade 2) and 3002 are held three times each.
class EquipSocketsTest : public equip_test::EquipPopupTest {
protected:
    void SetUp() override {
        EquipPopupTest::SetUp();
        GameManager::SetSettingValue(E_SETTING::EQUIP_SOCKET1_CONDITION, 7.0f);
        GameManager::SetSettingValue(E_SETTING::EQUIP_SOCKET2_CONDITION, 9.0f);
        GameManager::SetSettingValue(E_SETTING::EQUIP_SOCKET2_COST, 20000.0f);
        for (const char* image :
             {"res/ui/usim/usim_icon_bg_rectangle_1.png", "res/ui/usim/usim_icon_bg_rectangle_2.png",
              "res/ui/usim/usim_text_bg_02.png", "res/ui/craft/craft_material_plus_1.png",
              "res/icon/goods/gold_s.png"})
            resources.writePng(image, 40, 40);
        // One index ties the chip's record, its item row and the held count together. The value
        // 0.05 of type 101 reads "option101 5" in a row: the percentage goes through the "%.0f"
        // text.
        for (int idx : {3001, 3002}) {
            auto* chip = new InfoEquipDataChip();
            chip->setIdx(idx);
            chip->setGrade(2);
            chip->setPassiveType(101);
            chip->setPassiveValue(0.05f);
            tables().equipDataChipList.adopt(chip);
            auto* item = new InfoItem();
            item->setIdx(idx);
            item->setType(5);
            tables().itemList.adopt(item);
            user().setItem(idx, 3);
        }
        // The table row is grade 1 but the owned copy is grade 9, and it is the copy's grade that
        // meets the socket conditions of 7 and 9.
        addRecord(1001, 1, 2, 1);
        piece = own(1001, 90, 9, R"({"socket1":1,"socket2":0})");
        user().setGoods(1, 50000);
        // Comes last because the rows are drawn from the settings, the chips and the piece set up
        // above.
        popup().showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 0);
    }

    // Looks the row up in the live panel on each call, so a test can read it again after a redraw.
    // The index is 0 or 1.
    const EquipSocketRows::Row& row(int i) const {
        return popup().getPanel().sockets.rows[static_cast<std::size_t>(i)];
    }
    // A label that was never built and one that is merely invisible both read as "<hidden>".
    std::string priceText(int i) const {
        auto* cost = row(i).textBg->getChildByName<ZubNode::ZubLabel>("COST_" + std::to_string(i));
        return cost && cost->isVisible() ? cost->getString() : "<hidden>";
    }
    bool coinShown(int i) const {
        platform::Node* coin = row(i).textBg->getChildByName("COIN_" + std::to_string(i));
        return coin && coin->isVisible();
    }
    // Sets the reply for the unlocks that follow, so it has to run before the alert is confirmed.
    // The failure test calls it again for each result code.
    void answerUnlock(std::int32_t result, std::uint32_t gold) {
        answer(kUnlockPath, [=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateUserEquipmentUnlockSocketReply(fbb, result, gold);
        });
    }
    // Presses "LOCK_1" and says yes to the alert.
    void unlockSocketTwo() {
        // The tap only raises the alert; the request leaves with the yes button. A failed ASSERT
        // here returns from this helper alone, so the calling test runs on.
        tap(row(1).change);
        ZubNode::ZubButtonItem* yes = PopupManager::getInstance()->getAlertButtonYes();
        ASSERT_NE(yes, nullptr);
        ASSERT_TRUE(yes->isVisibleInTree());
        tap(yes);
    }
    // A supporter of the battle with a value no record gives: a refresh writes the record's own over it.
    Character* staleSupporter() {
        giveHeroes({{101, 2, 10}});
        Character* supporter = Character::create(user().getCharacter(101), true, CharacterNode::PLACE_FIELD, false);
        EXPECT_NE(supporter, nullptr);
        // The extra reference keeps the supporter alive through the frames that run before the
        // test reads it again.
        supporter->retain();
        Battle::getInstance()->mySupportTeamList().push_back(supporter);
        // Written after creation so that nothing done there replaces it. The tests then need only
        // see that -1 is gone, without working out the real speed.
        supporter->moveSpeed = -1.0f;
        return supporter;
    }
    void TearDown() override {
        // The supporters go first, since they were created from the hero records that the base
        // teardown clears.
        if (Battle* battle = Battle::getInstance()) battle->removeMySupportTeam();
        EquipPopupTest::TearDown();
    }

    // Belongs to the player's equipment list, which the base teardown empties; the fixture must
    // not delete it.
    InfoEquip* piece = nullptr;
};

TEST_F(EquipSocketsTest, AnOpenRowOffersAChipAndALockedRowItsPrice) {
    EXPECT_EQ(textOf(row(0).text), "common_2242");
    EXPECT_EQ(textOf(row(0).change->label), "common_1286");
    EXPECT_EQ(row(0).change->getName(), "CHANGE_0");
    EXPECT_TRUE(row(0).changeDot->isVisible());
    EXPECT_FALSE(coinShown(0));
    EXPECT_EQ(priceText(0), "<hidden>");

    EXPECT_EQ(textOf(row(1).text), "common_1007");
    EXPECT_TRUE(coinShown(1));
    EXPECT_EQ(priceText(1), "20000");
    EXPECT_EQ(textOf(row(1).change->label), "common_1008");
    EXPECT_EQ(row(1).change->getName(), "LOCK_1");
    EXPECT_TRUE(row(1).changeDot->isVisible());

    // The icon of a locked or empty socket does nothing.
    tap(row(1).iconButton);
    tap(row(0).iconButton);
    EXPECT_FALSE(DataChipPopup::shared()->isVisible());
    // Also shows that opening the popup sends no request.
    EXPECT_EQ(server.requestCount(), 0u);

    // This writes the piece directly, so the row shows the chip only after the explicit redraw.
    piece->setSocketValue(0, 3001);
    popup().redrawUI();
    EXPECT_EQ(relative(row(0).iconButton->sprite->getFileName()), "res/ui/usim/usim_icon_bg_rectangle_2.png");
    EXPECT_EQ(textOf(row(0).change->label), "common_726");
    EXPECT_EQ(row(0).change->getName(), "CHANGE_0");
    EXPECT_FALSE(row(0).changeDot->isVisible());
    // The chip's PVP type 0 adds the text for both.
    EXPECT_EQ(textOf(row(0).text), "option101 5 (ALL)");
    // Its icon opens the chip popup on the socket.
    tap(row(0).iconButton);
    DataChipPopup* chipPopup = DataChipPopup::shared();
    ASSERT_TRUE(chipPopup->isVisible());
    EXPECT_EQ(chipPopup->getChip()->getIdx(), 3001);
    EXPECT_EQ(chipPopup->getUniqueId(), 90u);
    // Row 0 is socket 1 to the popup.
    EXPECT_EQ(chipPopup->getSocket(), 1);
    chipPopup->socketChanged(1);
    // The chip popup writes the piece and redraws the row itself: no redrawUI call stands between
    // this and the text check.
    EXPECT_EQ(piece->getSocketValue(0), 1);
    EXPECT_EQ(textOf(row(0).text), "common_2242");
}

TEST_F(EquipSocketsTest, AnUnlockAsksFirstAndAppliesTheGoldTheServerAnswers) {
    // Installs its links before the unlock and must live until the counts are read.
    const equip_test::HeroWindowRedraws heroWindow;
    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->goldLabel, nullptr);
    // 127 is the result that is applied. The price would leave 50000 - 20000 = 30000, so a reply
    // of 7000 shows that the server's figure is taken rather than a local subtraction.
    answerUnlock(127, 7000);
    Character* supporter = staleSupporter();
    unlockSocketTwo();
    ASSERT_TRUE(until([&] { return piece->getSocketValue(1) == 1; }));
    EXPECT_NE(supporter->moveSpeed, -1.0f) << "the battle's supporters wear the piece anew";
    EXPECT_EQ(hud->goldLabel->getString(), "7,000") << "the top bar shows the gold left";
    // Exactly one redraw, with the rebuild flag off.
    EXPECT_EQ(heroWindow.top, std::vector<bool>{false}) << "the shown hero window's top is redrawn";
    EXPECT_EQ(heroWindow.tabs, 1) << "and its equipment tab";
    const auto sent = requestsTo(kUnlockPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_NE(sent[0].query.find("&&useridx=123"), std::string::npos);
    const auto& body = bodyOf<proto::proto_updateUserEquipmentUnlockSocket>(sent[0]);
    EXPECT_EQ(body.unique_id(), 90u);
    EXPECT_EQ(body.socket(), 2u);
    EXPECT_EQ(user().getGoods(1), 7000u);
    EXPECT_EQ(textOf(row(1).text), "common_2242");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(EquipSocketsTest, AFailedUnlockToastsAndChangesNothing) {
    // Result 3 is the one whose toast carries the code itself, through the "%d" in that text.
    const struct {
        std::int32_t result;
        const char* toast;
    } cases[] = {{50, "common_981"}, {3, "common_1004 3"}, {0, "common_1002"}, {6, "common_1010"},
                   {1, "common_2244"}, {12, "common_1011"}, {20, "common_1012"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // The failing reply carries 1 gold, so applying it by mistake would show as 1 instead of
        // 50000.
        answerUnlock(c.result, 1);
        // The toast before runs out.
        pass(2.5f);
        // The wait below ends on any toast, so one left from the previous case would satisfy it
        // too early.
        ASSERT_EQ(toastText(), "");
        unlockSocketTwo();
        ASSERT_TRUE(until([&] { return !toastText().empty(); }));
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(piece->getSocketValue(1), 0);
        EXPECT_EQ(user().getGoods(1), 50000u);
    }
    // The alert's other button sends nothing.
    const std::size_t sent = server.requestCount();
    tap(row(1).change);
    PopupManager::getInstance()->hideAlertPopup();
    EXPECT_EQ(server.requestCount(), sent);
}

// The compact popup draws the detail popup's rows for reading only: no change button, the same
// pending rows below a socket's grade, chip rows and prices.
TEST_F(EquipSocketsTest, TheCompactPopupDrawsTheSameRowsForReading) {
    // Sockets exist from grades 7 and 9. At grade 6 row 0 names grade 7 and row 1 is hidden; at
    // grade 8 row 0 works and row 1 names grade 9; at grade 9 row 1 is locked and shows its price.
    const struct {
        int grade;
        const char* sockets;
        // "" hidden.
        const char* texts[2];
        const char* icon0;
        bool price1;
    } cases[] = {
        {6, R"({"socket1":0})", {"str_datachip_lock 7", ""}, "res/ui/usim/usim_icon_bg_rectangle_1.png", false},
        {8, R"({"socket1":3001})", {"option101 5 (ALL)", "str_datachip_lock 9"},
         "res/ui/usim/usim_icon_bg_rectangle_2.png", false},
        {9, R"({"socket1":1,"socket2":0})", {"common_2242", "common_1007"}, "res/ui/usim/usim_icon_bg_rectangle_1.png",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("grade " + std::to_string(c.grade));
        // Unique ids 106, 108 and 109 keep these copies apart from each other and from the
        // fixture's piece 90.
        InfoEquip* shown = own(1001, 100u + static_cast<std::uint32_t>(c.grade), c.grade, c.sockets);
        MiniEquipPopup* mini = MiniEquipPopup::create();
        ASSERT_NE(mini, nullptr);
        mini->showPopup(shown, nullptr, MiniEquipPopup::VIEW_OWNED);
        GameSceneUI::getInstance()->addPopup(mini, true);
        mini->redrawUI();
        const EquipSocketRows& sockets = mini->getPanel().sockets;
        ASSERT_TRUE(sockets.block->isVisible());
        for (int i = 0; i < EquipSocketRows::kRows; ++i) {
            const EquipSocketRows::Row& compact = sockets.rows[static_cast<std::size_t>(i)];
            const std::string expected = c.texts[i];
            EXPECT_EQ(compact.change, nullptr);
            // The text background stands for the whole row's visibility, so the text of a hidden
            // row is not compared.
            EXPECT_EQ(compact.textBg->isVisible(), !expected.empty()) << "row " << i;
            if (!expected.empty()) {
                EXPECT_EQ(textOf(compact.text), expected) << "row " << i;
            }
        }
        EXPECT_EQ(relative(sockets.rows[0].iconSprite->getFileName()), c.icon0);
        platform::Node* coin = sockets.rows[1].textBg->getChildByName("COIN_1");
        // A missing coin counts as hidden, and a row still waiting for its grade shows none.
        EXPECT_EQ(coin && coin->isVisible(), c.price1);
        mini->hidePopup();
    }
}

TEST_F(EquipSocketsTest, TheChipListMountsChangesAndReleasesKeepingTheItemsInStep) {
    // Each tap on the row's button points the shared list at the socket and its current value;
    // choose then acts on that socket.
    tap(row(0).change);
    DataChipListPopup* list = DataChipListPopup::shared();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->getSelectType(), 0);
    EXPECT_EQ(list->getUniqueId(), 90u);
    EXPECT_EQ(list->getSocket(), 1);
    EXPECT_EQ(list->getKind(), 1);
    EXPECT_EQ(list->getSocketValue(), 1);
    Character* supporter = staleSupporter();
    list->choose(3001);
    EXPECT_EQ(piece->getSocketValue(0), 3001);
    // Mounting uses up one of the three held.
    EXPECT_EQ(user().getItemCount(3001), 2u);
    EXPECT_NE(supporter->moveSpeed, -1.0f) << "the battle's supporters wear the piece anew";

    // A change gives the old chip back and takes the new one.
    tap(row(0).change);
    EXPECT_EQ(list->getSocketValue(), 3001);
    list->choose(3002);
    EXPECT_EQ(piece->getSocketValue(0), 3002);
    EXPECT_EQ(user().getItemCount(3001), 3u);
    EXPECT_EQ(user().getItemCount(3002), 2u);

    // A release empties the socket.
    tap(row(0).change);
    list->choose(0);
    // Choosing 0 means no chip: the socket ends at 1, open and empty, and not at 0, which would
    // lock it.
    EXPECT_EQ(piece->getSocketValue(0), 1);
    EXPECT_EQ(user().getItemCount(3002), 3u);

    // A chip none of which is held is mounted without its count wrapping round.
    user().setItem(3001, 0);
    tap(row(0).change);
    list->choose(3001);
    EXPECT_EQ(piece->getSocketValue(0), 3001);
    EXPECT_EQ(user().getItemCount(3001), 0u);
}

}  // namespace
