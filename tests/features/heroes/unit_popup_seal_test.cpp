/*
 * Exercises the seal tab of the creature popup: what its three widgets show, the bread that can be
 * added to raise the chance, the request a raise sends and what follows each reply. The fixture
 * fills shared tables, settings and user data, and scripts the two routes the tab depends on, the
 * seal list and the raise. A typical test calls sealLevel, showSealTab and answerRaise, then
 * clicks the upgrade and waits. Levels come from the server's list, so a new level has to be
 * scripted first and then read by the tab.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_zuvuvor_groth.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "package_generated.h"
#include "shop_generated.h"
#include "pet_generated.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "features/shop/timing_package_popup.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "support/language_texts.h"
#include "ui/price_button.h"
#include "ui/text_button.h"
#include "unit_popup_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kCreature = 5001;
// Indexed by slot from 0, like the widgets and onClick_ZazidudiUpgrade, whereas setSealIdx counts
// from 1. Seal 0 is the one the tests raise.
constexpr int kSeals[3] = {3001, 3002, 3003};
constexpr int kBread = 604;
const char* const kReadPath = "/v0/user/pet/readUserMonsterGrothList/123";
const char* const kRaisePath = "/v0/user/pet/updateUserMonsterGrothLevel";

// Creature 5001 at evolution 4 with seals 3001..3003 and the seal settings of the tab, on the seal tab.
class UnitPopupSealTest : public UnitPopupTest {
protected:
    void SetUp() override {
        UnitPopupTest::SetUp();
        // Starts from the texts already in place and adds to them, so that those set by the base
        // fixture are still in the table handed over.
        Language::TextTable texts = testing_support::currentTexts();
        for (const auto& [key, text] : Language::TextTable{{"common_3270", "Seals of %s"},
                                                           {"common_3271", "Chance %d%%"},
                                                           {"common_3272", "Opens at %d"},
                                                           {"common_3273", "No seals"},
                                                           {"common_178", "Not enough %s"},
                                                           {"common_315", "Raised"},
                                                           {"common_318", "Failed"},
                                                           {"common_2078", "Seal busy"},
                                                           {"common_1017", "Notice"},
                                                           {"str_zazidudi_prob_over", "Too much bread"},
                                                           {"item_name_3001", "Ember"},
                                                           {"item_name_604", "Bread"},
                                                           {"str_equipoption501", "Attack +%.0f%%"}})
            texts[key] = text;
        Language::SetTextTable(0, texts);
        // The replies to a raise play these two animations by name, and the reply test reads the
        // names back from the effect's track.
        resources.write("res/ui/effect/evolution.json", R"({"animations": [{"name": "evolution_zuvuvor_success", "duration": 1},)"
                                                        R"( {"name": "evolution_zuvuvor_fail", "duration": 1}]})");
        // These go to settings 469 to 478 in order. Setting 475 is the chance one bread adds,
        // 0.125, and 476 the most that bread may add, 0.5, which makes four pieces the cap.
        // TearDown zeroes the same ten numbers, so the two ranges have to change together.
        const float settings[] = {1, 3, 5, 10, 5, 10, 0.125f, 0.5f, 3, 6};
        for (int n = 0; n < 10; ++n) GameManager::SetSettingValue(static_cast<E_SETTING>(469 + n), settings[n]);
        for (int idx : {3001, 604}) itemRow(idx);
        GrowthTables& growth = GameManager::getInstance().growth();
        for (int seal : kSeals) {
            // The chance starts at 0.75 and loses 0.125 for each level past 1: aiming for level 3
            // gives 0.75 - 2 x 0.125 = 0.5. The passive starts at 0.5 and stands at 0.75 at level
            // 2. These fractions are exact in binary, so no rounding error shifts the percentages
            // the tests expect.
            auto* row = new InfoZuvuvorGroth();
            row->setIdx(seal);
            row->setDefaultValue(0.5f);
            row->setStatAddValue(0.25f);
            row->setRDefaultValue(0.75f);
            row->setRDecreaseValue(0.125f);
            // Buff 501 leads to the passive skill row below and to the text str_equipoption501,
            // which yields "Attack +75%". The number has to agree in all three places.
            row->setBuffIdx(501);
            growth.zuvuvorGrothList.adopt(row);
        }
        this->row("character_passive_skill",
                  "{\"idx\": 501, \"rare\": \"a\", \"desc\": \"passive_desc\", \"info\": \"i\", \"prob\": 1,"
                  " \"min\": 1, \"max\": 2, \"mon_prob\": 1, \"mon_min\": 3.5, \"mon_add\": 0.5}");
        // The table record carries the same three seals as the creature created further down. It
        // is made with new and handed to the list through adopt; nothing here deletes it.
        auto* record = new InfoMonster();
        CharacterTableValues values;
        values.type = E_CHARACTER_TYPE::MONSTER;
        values.idx = kCreature;
        record->setTableData(values);
        for (int slot = 0; slot < 3; ++slot) record->setSealIdx(slot + 1, kSeals[slot]);
        GameManager::getInstance().characters().zuvuvorList.adopt(record);
        resources.writePng("frames/sheet.png", 80, 80);
        std::vector<std::string> frames = {"s_ui_1.png", "s_ui_2.png", "s_ui_3.png", "7001_1.png"};
        // Icon frames are named after the seal and its grade, 1 to 4, so seal 3001 in grade 2
        // needs 3001_2.png. All frames share one corner of the same sheet, which is enough because
        // the tests compare frame names and not pictures.
        for (int seal : kSeals)
            for (int grade = 1; grade <= 4; ++grade) frames.push_back(std::to_string(seal) + "_" + std::to_string(grade) + ".png");
        for (const std::string& frame : frames)
            platform::SpriteFrameCache::getInstance().addSpriteFrame(
                platform::SpriteFrame::create("frames/sheet.png", platform::Rect(0, 0, 20, 20)), frame);

        creature = addCreature(kCreature);
        // One short of the evolution 5 that slot 2 needs, so that slot starts locked.
        creature->setEvolution(4);
        for (int slot = 0; slot < 3; ++slot) creature->setSealIdx(slot + 1, kSeals[slot]);
        // Seven seal items pay for one raise at 5 but not for two, so tests that raise again set
        // the count anew. Nine bread are more than the cap of four, so the cap and not the stock
        // limits the choice at first.
        UserInfo::getInstance().setItem(kSeals[0], 7);
        UserInfo::getInstance().setItem(kBread, 9);
        sealLevel(2);
    }

    // The tables and the user data are shared objects that outlive a test, so offers, missions,
    // seal levels or settings left in them would reach the next one.
    void TearDown() override {
        UserInfo::getInstance().clearZuvuvorSealLevel();
        UserInfo::getInstance().setZuvuvorPassIdx(0);
        UserInfo::getInstance().setZuvuvorPassType(0);
        GameManager::getInstance().packages().newTimingPackageList.clear();
        GameManager::getInstance().packages().specialLimitList.clear();
        GameManager::getInstance().passes().passList.clear();
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        for (int n = 469; n <= 478; ++n) GameManager::SetSettingValue(static_cast<E_SETTING>(n), 0.0f);
        UnitPopupTest::TearDown();
    }

    // The name column holds a text key built from the number, which the text table turns into the
    // name shown: 3001 becomes Ember and 604 becomes Bread.
    static void itemRow(int idx) {
        const std::string id = std::to_string(idx);
        row("item", "{\"idx\": " + id + ", \"type\": 1, \"inventype\": 0, \"name\": \"item_name_" + id +
                        "\", \"desc\": \"d\", \"value\": 0, \"price\": 0, \"continuity_type\": 0, \"gain_item_type\": 0,"
                        " \"gain_item_idx\": 0, \"is_piece\": 0, \"use_condition_lv\": 0, \"is_sell\": 0, \"is_find\": 0}");
    }

    // The server's seal list names seal 0 at that level from now on, and seals 1 and 2 at `others`.
    void sealLevel(int level, int others = 0) {
        support::ScriptedReply reply;
        reply.body = support::finishedBuffer([level, others](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<proto::proto_monsterGrothInfo> seals = {proto::proto_monsterGrothInfo(kCreature, kSeals[0], level)};
            // With `others` at 0 the list leaves seals 1 and 2 out altogether instead of naming
            // them at level 0.
            if (others > 0) {
                for (int slot = 1; slot < 3; ++slot) seals.emplace_back(kCreature, kSeals[slot], others);
            }
            return proto::Createproto_userMonsterGrothListDirect(fbb, &seals);
        });
        // This affects later reads only; a tab already open keeps its levels until it reads the
        // list again.
        server.route("GET", kReadPath, reply);
    }

    // Opening the tab reads the seal list, so this returns only after that read is answered.
    // Whatever the first draw should show has to be set or scripted before the call.
    void showSealTab() {
        window->showPopup(creature, 1, false, std::vector<InfoMonster*>{creature});
        window->onClick_Tab(window->tabButtons[UnitPopup::TAB_SEAL]);
        settle();
    }
    // Waits for every request to be answered too: a seal read still on its way would overwrite the
    // levels the next step sets up.
    void settle() {
        ASSERT_TRUE(until([&] {
            return !manager()->isLoadingPopup() && Global::Instance()->Web()->unansweredCount() == 0;
        }));
        step(0.0f);
    }
    UnitPopup::ZazidudiWidget* widget(int slot) const { return window->sealWidgets.at(static_cast<std::size_t>(slot)); }
    // Counts over the whole test and not since the last call, so loops take the number beforehand
    // and wait for one more.
    std::size_t raiseRequests() const {
        std::size_t n = 0;
        for (const std::string& path : paths()) n += path == kRaisePath ? 1 : 0;
        return n;
    }
    // Scripts the reply for seal 0. Code 127 is a raise and 102 a failed attempt; the other codes
    // used here are refusals. The 2 is the number of seal items left, which replaces the count
    // held: a further raise at a price of 5 needs setItem first.
    void answerRaise(int code, int newLevel) {
        answer(kRaisePath, [=](flatbuffers::FlatBufferBuilder& fbb) {
            const proto::proto_monsterGrothInfo seal(kCreature, kSeals[0], newLevel);
            return proto::Createproto_updateUserMonsterGrothLevelResult(fbb, code, &seal, 2, 6);
        });
    }
    static PopupManager* manager() { return PopupManager::getInstance(); }
    // The offer on sale as package `package`, and the server's limit list holding these offers open.
    static void onSale(int package) {
        // An offer refers to its package by number, so this row has to carry the same number as
        // the offer's setPackageID.
        auto* sale = new InfoWeekPackage();
        sale->setPackageIdx(package);
        sale->setPackageType(PackageTables::kSpecialLimitType);
        sale->setSellCount(1);
        GameManager::getInstance().packages().specialLimitList.adopt(sale);
    }
    // The list sent keeps the order of `offers`, and that order matters: the last one counts as
    // the newest.
    void holdOpen(const std::vector<int>& offers) {
        std::vector<proto::proto_limitPackageInfo> open;
        for (int idx : offers) open.emplace_back(idx, 600);
        support::ScriptedReply list;
        // The buffer is built before finishedBuffer returns, while `open` is still alive, so
        // capturing it by reference is enough.
        list.body = support::finishedBuffer([&open](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readLimitPackageReply(fbb, fbb.CreateVectorOfStructs(open));
        });
        server.route("GET", "/v0/limitpackagelist/123", list);
    }
    // Null while no popup of that name is up, because dynamic_cast passes a null pointer through,
    // and also if the popup is of another type. Tests poll on this.
    static TimingPackagePopup* shownOffer() {
        return dynamic_cast<TimingPackagePopup*>(GameSceneUI::getInstance()->getPopup(TimingPackagePopup::kName));
    }

    InfoMonster* creature = nullptr;
};

TEST_F(UnitPopupSealTest, WidgetsShowEachSealItsPriceAndChance) {
    // Set before the tab opens, so that the first draw already includes the bonus of three bread.
    window->useBread = true;
    window->breadCount = 3;
    showSealTab();
    ASSERT_EQ(window->sealWidgets.size(), 3u);
    EXPECT_TRUE(window->sealContent->isVisible());
    EXPECT_FALSE(window->noSealLabel->isVisible());
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix and leaves the creature's name open.
    EXPECT_EQ(window->sealTitleLabel->getString().rfind("Seals of ", 0), 0u);

    UnitPopup::ZazidudiWidget* first = widget(0);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->gradeFrame->getSpriteFrameName(), "s_ui_1.png");
    EXPECT_EQ(first->sealIcon->getSpriteFrameName(), "3001_2.png");
    EXPECT_EQ(first->sealNameLabel->getString(), "Ember");
    EXPECT_EQ(first->sealLevelLabel->getString(), "Lv 2");
    // The seal's passive at level 2: 0.5 + 0.25.
    EXPECT_EQ(first->passiveLabel->getString(), "Attack +75%");
    EXPECT_TRUE(first->sealLevelLabel->isVisible());
    EXPECT_TRUE(first->sealUpgradeButton->isEnabled());
    // Seal items held over seal items needed: seven against a price of five.
    EXPECT_EQ(first->sealUpgradeButton->label2->getString(), "7/5");
    EXPECT_EQ(first->sealUpgradeButton->label2->getColor(), platform::Color3B::WHITE);
    EXPECT_EQ(first->sealUpgradeButton->icon2->getSpriteFrameName(), "3001_2.png");
    // Level 3 is reached at 75 - 2 x 12.5 = 50 %; three bread add 3 x 12 = 36.
    // The label reads its colour markup and keeps the plain text.
    EXPECT_TRUE(first->probLabel->getBBCode());
    EXPECT_EQ(first->probLabel->getString(), "Chance 50%+36%");
    // The chance in the text colour, the bread's bonus in green.
    ASSERT_NE(first->probLabel->getLetter(0), nullptr);
    // Letter 10 is the plus sign, since "Chance 50%" fills positions 0 to 9; it is the first
    // letter of the bonus and so the first one in green.
    ASSERT_NE(first->probLabel->getLetter(10), nullptr);
    EXPECT_EQ(first->probLabel->getLetter(0)->getColor(), platform::Color3B(94, 72, 50));
    EXPECT_EQ(first->probLabel->getLetter(10)->getColor(), platform::Color3B(78, 176, 24));
    EXPECT_FALSE(first->sealLockLabel->isVisible());

    // Slot 2 opens at evolution 5: only the lock text shows.
    UnitPopup::ZazidudiWidget* third = widget(2);
    EXPECT_TRUE(third->isVisible());
    EXPECT_TRUE(third->sealLockLabel->isVisible());
    EXPECT_EQ(third->sealLockLabel->getString(), "Opens at 5");
    // The casts give the list a single element type; labels and buttons would otherwise not fit
    // into one initializer list.
    for (platform::Node* node : {static_cast<platform::Node*>(third->sealNameLabel), static_cast<platform::Node*>(third->passiveLabel),
                                 static_cast<platform::Node*>(third->probLabel), static_cast<platform::Node*>(third->sealUpgradeButton),
                                 static_cast<platform::Node*>(third->sealLevelLabel)})
        EXPECT_FALSE(node->isVisible());
    // A locked slot still carries a frame and an icon, both those of grade 1.
    EXPECT_EQ(third->gradeFrame->getSpriteFrameName(), "s_ui_1.png");
    EXPECT_EQ(third->sealIcon->getSpriteFrameName(), "3003_1.png");

    // Too few seal items: red price, button off; the toggle off drops the bread bonus.
    UserInfo::getInstance().setItem(kSeals[0], 4);
    window->useBread = false;
    // The item count and the toggle are known on this side, so drawing again is enough and no
    // request has to be awaited.
    window->drawZazidudiContent();
    EXPECT_EQ(first->sealUpgradeButton->label2->getString(), "4/5");
    EXPECT_EQ(first->sealUpgradeButton->label2->getColor(), platform::Color3B::RED);
    EXPECT_FALSE(first->sealUpgradeButton->isEnabled());
    EXPECT_EQ(first->probLabel->getString(), "Chance 50%");

    // At the top level: "MAX", button off, level hidden, the chance of the top level itself.
    sealLevel(10);
    // The new level exists only in the scripted list, so the tab has to read it again and settle
    // waits for the answer. `first` is used afterwards, so a redraw must refill the widgets and
    // not replace them.
    window->redrawZazidudiTab();
    settle();
    EXPECT_EQ(first->sealUpgradeButton->label2->getString(), "MAX");
    EXPECT_FALSE(first->sealUpgradeButton->isEnabled());
    EXPECT_FALSE(first->sealLevelLabel->isVisible());
    // Level 10 has no next level to aim for, so its own chance is shown: 75 - 9 x 12.5 = -37.5,
    // cut to -37. The value is printed as it comes, even below zero.
    EXPECT_EQ(first->probLabel->getString(), "Chance -37%");
}

TEST_F(UnitPopupSealTest, ACreatureWithoutSealsShowsOnlyTheMessage) {
    // A seal number of 0 means an empty slot. With all three emptied the seal count is 0, and the
    // message takes the place of the content.
    for (int slot = 1; slot <= 3; ++slot) creature->setSealIdx(slot, 0);
    showSealTab();
    EXPECT_EQ(window->getSealCount(), 0);
    EXPECT_FALSE(window->sealContent->isVisible());
    EXPECT_TRUE(window->noSealLabel->isVisible());
    EXPECT_EQ(window->noSealLabel->getString(), "No seals");
}

TEST_F(UnitPopupSealTest, BreadChoiceStaysWithinTheCapAndTheBreadHeld) {
    showSealTab();
    // Six presses against a cap of four: the last two change nothing, although nine bread are
    // held.
    for (int n = 0; n < 6; ++n) window->increaseBread();
    EXPECT_EQ(window->getBreadCount(), 4);  // 0.5 / 0.125
    window->drawZazidudiTop();
    EXPECT_EQ(window->breadCountLabel->getString(), "4");
    EXPECT_EQ(window->heldBreadLabel->getString(), "9");
    // The stock drops below the choice made. Drawing the top part is what brings the choice down
    // from 4 to 2.
    UserInfo::getInstance().setItem(kBread, 2);
    window->drawZazidudiTop();
    EXPECT_EQ(window->getBreadCount(), 2);
    EXPECT_EQ(window->breadCountLabel->getString(), "2");
    // Four presses from 2 stop at zero and do not go negative.
    for (int n = 0; n < 4; ++n) window->decreaseBread();
    EXPECT_EQ(window->getBreadCount(), 0);

    // The toggle reads ON in yellow and OFF in red.
    window->useBread = true;
    window->drawZazidudiTop();
    EXPECT_EQ(window->useBreadButton->label->getString(), "ON");
    EXPECT_EQ(window->useBreadButton->label->getColor(), platform::Color3B(246, 206, 44));
    window->useBread = false;
    window->drawZazidudiTop();
    EXPECT_EQ(window->useBreadButton->label->getString(), "OFF");
    EXPECT_EQ(window->useBreadButton->label->getColor(), platform::Color3B(255, 106, 73));
}

TEST_F(UnitPopupSealTest, UpgradeChecksItemsAndBreadBeforeSending) {
    sealLevel(1);
    showSealTab();
    window->useBread = true;

    // Level 2 is reached at 62 %; four bread (48) would pass 100.
    window->breadCount = 4;
    // Chances count in whole percent, 62 for the seal and 12 for each bread, so four bread make 62
    // + 48 = 110. The alert ends the click before anything is sent.
    window->onClick_ZazidudiUpgrade(0);
    ASSERT_TRUE(manager()->isAlertPopup());
    EXPECT_EQ(manager()->getAlertTitleLable()->getString(), "Notice");
    EXPECT_EQ(manager()->getAlertContentLable()->getString(), "Too much bread");
    EXPECT_EQ(raiseRequests(), 0u);

    // Three bread give 62 + 36 = 98 and pass the bread check, so the four seal items against a
    // price of five are what stops this click.
    UserInfo::getInstance().setItem(kSeals[0], 4);
    window->breadCount = 3;
    window->onClick_ZazidudiUpgrade(0);
    EXPECT_EQ(shownToast(), "Not enough Ember");
    EXPECT_EQ(raiseRequests(), 0u);

    UserInfo::getInstance().setItem(kSeals[0], 7);
    answerRaise(127, 2);
    window->onClick_ZazidudiUpgrade(0);
    ASSERT_TRUE(until([&] { return raiseRequests() == 1 && !manager()->isLoadingPopup(); }));
    // Other requests, such as a new read of the seal list, may come after the raise. The search
    // therefore keeps the index of the last request on the raise path and does not take the last
    // request of all.
    std::size_t sent = 0;
    for (std::size_t n = 0; n < server.requests().size(); ++n)
        if (server.requests().at(n).path == kRaisePath) sent = n;
    const auto& body = sentBody<proto::proto_updateUserMonsterGrothLevel>(sent);
    EXPECT_EQ(body.monster_index(), static_cast<std::uint32_t>(kCreature));
    EXPECT_EQ(body.seal_item_index(), 3001u);
    EXPECT_EQ(body.protection_count(), 3u);
}

// One bread adds 25 %, two at most; seal 0 at level 1 aims for level 2.
TEST_F(UnitPopupSealTest, TheBreadSentFollowsTheToggleAndTheChance) {
    // Doubles the fixture's 0.125 for each bread and keeps the cap at 0.5, so two pieces are now
    // the most.
    GameManager::SetSettingValue(static_cast<E_SETTING>(475), 0.25f);
    GameManager::SetSettingValue(static_cast<E_SETTING>(476), 0.5f);
    InfoZuvuvorGroth* growth = GameManager::getInstance().growth().GetInfoZuvuvorGroth(kSeals[0]);
    ASSERT_NE(growth, nullptr);
    struct Case {
        const char* what;
        float chanceAtLevel1;  // less 12.5 % per level past 1
        bool toggle;
        int bread;
        int sent;  // bread in the request, or -1 for no request
        bool toggleAfter;
    };
    // Aiming for level 2 takes 12.5 % off the figure given: 1.125 becomes 100 %, 0.875 becomes 75
    // % and 0.890625 becomes 76.56 %, cut to 76. One bread adds 25, so 75 lands on exactly 100 and
    // is still allowed, while 76 would make 101 and is stopped by the alert.
    const Case cases[] = {
        {"a sure chance turns the toggle off and spends no bread", 1.125f, true, 2, 0, false},
        {"the toggle on with no bread chosen", 0.875f, true, 0, 0, true},
        {"75 % and one bread make exactly 100", 0.875f, true, 1, 1, true},
        {"the toggle off spends none of the bread chosen", 0.875f, false, 2, 0, false},
        // Last: it leaves the alert on show.
        {"76 % and one bread would pass 100", 0.890625f, true, 1, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Chance, toggle, bread and list are all in place before showSealTab, because the tap goes
        // to the button as that call leaves it.
        growth->setRDefaultValue(c.chanceAtLevel1);
        window->useBread = c.toggle;
        window->breadCount = c.bread;
        sealLevel(1);
        // The last case's reply left its own seal item count.
        UserInfo::getInstance().setItem(kSeals[0], 7);
        showSealTab();
        answerRaise(127, 2);
        const std::size_t before = raiseRequests();
        ASSERT_TRUE(widget(0)->sealUpgradeButton->isEnabled());
        tap(widget(0)->sealUpgradeButton);
        if (c.sent < 0) {
            EXPECT_TRUE(manager()->isAlertPopup());
            EXPECT_EQ(manager()->getAlertContentLable()->getString(), "Too much bread");
            // One more frame before counting, so that a request started by the tap would have had
            // its chance to go out.
            step(0.0f);
            EXPECT_EQ(raiseRequests(), before);
        } else {
            ASSERT_TRUE(until([&] { return raiseRequests() == before + 1 && !manager()->isLoadingPopup(); }));
            EXPECT_FALSE(manager()->isAlertPopup());
            std::size_t sent = 0;
            for (std::size_t n = 0; n < server.requests().size(); ++n)
                if (server.requests().at(n).path == kRaisePath) sent = n;
            EXPECT_EQ(sentBody<proto::proto_updateUserMonsterGrothLevel>(sent).protection_count(),
                      static_cast<std::uint32_t>(c.sent));
        }
        // The click itself may switch the toggle off, as it does for a sure chance, so both the
        // flag and the label on the button are compared afterwards.
        EXPECT_EQ(window->useBread, c.toggleAfter);
        EXPECT_EQ(window->useBreadButton->label->getString(), c.toggleAfter ? "ON" : "OFF");
        settle();
    }
}

TEST_F(UnitPopupSealTest, TheUpgradeButtonSoundsItsTap) {
    showSealTab();
    // Code 20 refuses the raise, so neither a success nor a failure effect follows the tap.
    answerRaise(20, 2);
    ASSERT_TRUE(widget(0)->sealUpgradeButton->isEnabled());
    EXPECT_TRUE(soundsButton([&] { tap(widget(0)->sealUpgradeButton); }));
    settle();
    // Exactly one request shows that the tap reached the upgrade and was sent only once.
    EXPECT_EQ(raiseRequests(), 1u);
}

TEST_F(UnitPopupSealTest, RepliesPlayTheirEffectAndToast) {
    struct Case {
        const char* what;
        int level;
        int code;
        int newLevel;
        const char* animation;  // on the slot's effect, or null
        const char* toast;
        bool overlay;
    };
    // Levels 2 and 3 lie in different grades and levels 3 and 4 in the same one, which decides
    // between the full overlay and the slot's own animation. A null animation or an empty toast
    // means that this part is not checked, not that nothing may appear.
    const Case cases[] = {
        {"raised within a grade", 3, 127, 4, "evolution_zuvuvor_success", "Raised", false},
        {"raised to the next grade", 2, 127, 3, nullptr, "", true},
        {"failed", 2, 102, 2, "evolution_zuvuvor_fail", "Failed", false},
        {"short of seal items", 2, 5, 2, nullptr, "Not enough Ember", false},
        {"short of bread", 2, 6, 2, nullptr, "Not enough Bread", false},
        {"refused with code 20", 2, 20, 2, nullptr, "Seal busy", false},
        // Shown as the key itself, not looked up.
        {"refused with code 51", 2, 51, 2, nullptr, "responseResultType_no_math", false},
        // Levels 0 and 1 are of different grades, yet the first raise never plays the grade-up.
        {"raised from level 0", 0, 127, 1, "evolution_zuvuvor_success", "Raised", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sealLevel(c.level);
        showSealTab();
        platform::SkeletonAnimation* effect = window->sealEffects.size() > 0 ? window->sealEffects.at(0) : nullptr;
        // The effect lives on from case to case. Emptying its tracks keeps an animation of an
        // earlier case from passing for the one expected now.
        if (effect != nullptr) effect->clearTracks();
        // Enough for the first raise (10) and the later ones (5).
        UserInfo::getInstance().setItem(kSeals[0], 12);
        // The list gets the new level only after the tab has read the old one. A read that follows
        // the raise then agrees with the reply and does not put the old level back.
        sealLevel(c.newLevel);
        answerRaise(c.code, c.newLevel);
        const std::size_t before = raiseRequests();
        window->onClick_ZazidudiUpgrade(0);
        ASSERT_TRUE(until([&] { return raiseRequests() == before + 1 && !manager()->isLoadingPopup(); }));
        step(0.0f);
        UpgradeEffect* overlay = GameSceneUI::getInstance()->getUpgradeEffect();
        ASSERT_NE(overlay, nullptr);
        // The kind counts as well as the visibility, because the same overlay serves other
        // upgrades such as the hero reinforcement.
        EXPECT_EQ(overlay->isVisible() && overlay->getKind() == UpgradeEffect::ZAZIDUDI_EVOLUTION, c.overlay);
        if (c.overlay) {
            EXPECT_EQ(overlay->getFromGrade(), 2);
            EXPECT_EQ(overlay->getToGrade(), 3);
            // Hidden by hand, as the next case would otherwise find it still visible and of the
            // same kind.
            overlay->hidePopup();
        }
        if (c.animation != nullptr) {
            ASSERT_NE(effect, nullptr);
            // The effect plays on track 1 and runs once, without a loop.
            ASSERT_NE(effect->getCurrent(1), nullptr);
            EXPECT_EQ(effect->getCurrent(1)->getAnimationName(), c.animation);
            EXPECT_FALSE(effect->getCurrent(1)->getLoop());
            EXPECT_TRUE(effect->isVisible());
        }
        if (*c.toast != '\0') { EXPECT_EQ(shownToast(), c.toast); }
        settle();
    }
}

TEST_F(UnitPopupSealTest, AFailureReadsTheSealsAgainAndStartsTheIdleFailOffer) {
    // Value 1 asks for a single failed raise, so the one reply with code 102 below is enough. Type
    // 17 is also what the report to the server has to name.
    auto* offer = new InfoNewTimingPackage();
    offer->setType(17);
    offer->setValue1(1);
    offer->setIdx(91);
    offer->setPackageID(7001);
    GameManager::getInstance().packages().newTimingPackageList.adopt(offer);
    onSale(7001);
    // Once the trigger is reported the server holds the offer open, and its popup opens.
    holdOpen({91});
    answer("/v1/updateTimingData", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateTimingDataReply(fbb, 127);
    });
    showSealTab();
    const auto count = [this](const std::string& path) {
        std::size_t n = 0;
        for (const std::string& sent : paths()) n += sent == path ? 1 : 0;
        return n;
    };
    // Taken once the tab has settled, so the reads of its opening are already included and a
    // higher count later comes from the failure.
    const std::size_t readsBefore = count(kReadPath);
    answerRaise(102, 2);
    window->onClick_ZazidudiUpgrade(0);
    ASSERT_TRUE(until([&] { return count("/v1/updateTimingData") == 1 && !manager()->isLoadingPopup(); }))
        << "fail count " << UserInfo::getInstance().getZuvuvorSealFail(kCreature, 0);
    EXPECT_GT(count(kReadPath), readsBefore);
    std::size_t sent = 0;
    for (std::size_t n = 0; n < server.requests().size(); ++n)
        if (server.requests().at(n).path == "/v1/updateTimingData") sent = n;
    EXPECT_EQ(static_cast<int>(sentBody<proto::proto_updateTimingData_v1>(sent).type()), 17);
    ASSERT_TRUE(until([] { return shownOffer() != nullptr; }));
    EXPECT_EQ(shownOffer()->getPackageId(), 7001);

    // An offer whose timer already runs is not started again.
    offer->setTimer(600);
    // The first reply left two seal items, below the price of five; without new ones the second
    // click would send no raise and the check would prove nothing.
    UserInfo::getInstance().setItem(kSeals[0], 7);
    answerRaise(102, 2);
    const std::size_t raises = raiseRequests();
    window->onClick_ZazidudiUpgrade(0);
    ASSERT_TRUE(until([&] { return raiseRequests() == raises + 1 && !manager()->isLoadingPopup(); }));
    // Settling gives a second report time to go out, so a count still at one means that none was
    // sent.
    settle();
    EXPECT_EQ(count("/v1/updateTimingData"), 1u);
}

// Seal offers held open by the server, the newest last: a raise to level 3, leaving two seal items,
// opens only the newest offer not bought whose level (and, for a count offer, items) is reached.
TEST_F(UnitPopupSealTest, ARaiseOpensTheNewestSealLevelOfferReached) {
    PackageTables& packages = GameManager::getInstance().packages();
    constexpr int kLevelOffer = 15;
    constexpr int kCountOffer = 16;
    // Going back from the newest: 85 is bought, 84 wants three items where two are left, 83 wants
    // level 9, and 82 wants level 2 where 3 is reached, so it opens. Offer 81 is reached too but
    // is older than 82.
    const struct {
        int idx, type, level, items, package;
        bool bought;
    } offers[] = {
        {81, kLevelOffer, 3, 0, 901, false},
        {82, kLevelOffer, 2, 0, 902, false},  // the one opened
        {83, kLevelOffer, 9, 0, 903, false},
        {84, kCountOffer, 3, 3, 904, false},
        {85, kLevelOffer, 1, 0, 905, true},
    };
    std::vector<int> open;
    // Every offer gets its own row, a package on sale under the same number and a place in the
    // server's open list. They are thus equal in all but level, items and purchase, which are what
    // the choice turns on.
    for (const auto& o : offers) {
        auto* offer = new InfoNewTimingPackage();
        offer->setIdx(o.idx);
        offer->setType(o.type);
        offer->setValue1(o.level);
        offer->setValue2(o.items);
        offer->setAlreadyBt(o.bought);
        offer->setPackageID(o.package);
        packages.newTimingPackageList.adopt(offer);
        onSale(o.package);
        open.push_back(o.idx);
    }
    holdOpen(open);
    showSealTab();
    answerRaise(127, 3);
    window->onClick_ZazidudiUpgrade(0);
    ASSERT_TRUE(until([&] { return shownOffer() != nullptr; }));
    // Leaves time for another offer to take the place of the first, should more than one have been
    // opened.
    step(0.1f);
    EXPECT_EQ(shownOffer()->getPackageId(), 902);
}

TEST_F(UnitPopupSealTest, ARaisedSealFillsTheSealPassMissionOnceEverySealIsOpened) {
    auto* mission = new InfoPass();
    mission->setIdx(1);
    mission->setOrder(1);
    mission->setQuestType(1040);
    mission->setQuestCount(3);
    GameManager::getInstance().passes().passList.adopt(mission);
    UserInfo::getInstance().setZuvuvorPassIdx(1);
    UserInfo::getInstance().setZuvuvorPassType(5);
    struct Case {
        const char* what;
        int rarity;
        int others;  // level of seals 1 and 2
        int questType;
        int counted;
    };
    // Seal 0 goes from 3 to 4 in each case, so `others` decides whether all three are opened. The
    // first case meets every condition and counts 3; each later one breaks a single condition and
    // counts 0, so two closed seals do not give a partial 1.
    const Case cases[] = {
        {"every seal opened", 4, 1, 1040, 3},
        {"two seals still closed", 4, 0, 1040, 0},
        {"a creature below rarity 4", 3, 1, 1040, 0},
        {"a mission of another type", 4, 1, 1039, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One mission serves all cases, so its progress goes back to 0 and its type is written
        // anew each time.
        mission->setQuestCurrent(0);
        mission->setQuestType(c.questType);
        creature->setRarity(c.rarity);
        sealLevel(3, c.others);
        showSealTab();
        UserInfo::getInstance().setItem(kSeals[0], 7);
        // Levels 3 and 4 share a grade, so the raise opens no overlay that would have to be hidden
        // before the next case.
        answerRaise(127, 4);
        const std::size_t before = raiseRequests();
        window->onClick_ZazidudiUpgrade(0);
        ASSERT_TRUE(until([&] { return raiseRequests() == before + 1 && !manager()->isLoadingPopup(); }));
        EXPECT_EQ(mission->getQuestCurrent(), c.counted);
        ASSERT_TRUE(until([&] { return !manager()->isLoadingPopup(); }));
    }
}

}  // namespace
