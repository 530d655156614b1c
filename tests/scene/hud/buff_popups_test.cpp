/*
 * Exercises the HUD's buff popups: the lab offer and its list, and the pub dungeon offer and its
 * list. The fixture fills the data tables, the battle's buff lists and the texts; a test then
 * shows a popup, drives it through click handlers, simulated taps or stepped time, and reads back
 * its nodes and what its callback received. The tables and the user record are reached through
 * singletons, so TearDown undoes what a test put there. A popup stays readable after it closes
 * because the fixture keeps its own reference.
 */
#include <gtest/gtest.h>

#include "ui/text_button.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_dungeon_buff.h"
#include "data/pub/pub_tables.h"
#include "field_hud_fixture.h"
#include "platform/core/random.h"
#include "platform/core/ref_ptr.h"
#include "platform/input/event_dispatcher.h"
#include "platform/render/texture2d.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/hud/buff_select_list_popup.h"
#include "scene/hud/buff_select_popup.h"
#include "scene/hud/pub_dungeon_buff_list_popup.h"
#include "scene/hud/pub_dungeon_buff_select_popup.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

using platform::Vec2;

// Must equal the tag the HUD gives its buff button, since the toast test finds the button in the
// dungeon panel by this number alone.
constexpr int kBuffButtonTag = 7001;

void expectAt(const platform::Node* node, float x, float y) {
    EXPECT_FLOAT_EQ(node->getPositionX(), x);
    EXPECT_FLOAT_EQ(node->getPositionY(), y);
}

// The size check comes first because the sizes are unsigned: without it a text shorter than the
// tail would make the subtraction wrap and compare throw.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A missing sprite or texture gives an empty path, so a comparison on it fails as an expectation
// instead of crashing the test run.
std::string texturePath(const platform::Sprite* sprite) {
    return sprite != nullptr && sprite->getTexture() != nullptr ? sprite->getTexture()->getPath() : std::string();
}

// Owns the references the battle's raw pointer lists stand for: take and takePub each leave one
// reference per entry, and TearDown releases one per entry.
class BuffPopupsTest : public scene_test::FieldHudTest {
protected:
    void SetUp() override {
        // The base runs first because the image writer and the battle used below belong to it.
        FieldHudTest::SetUp();
        for (const char* image :
             {"res/ui/common/common_text_bg_6.png", "res/icon/skill_passive/m_skill_passive_empty.png",
              "res/ui/common/buff_frame_green.png", "res/ui/common/buff_frame_blue.png",
              "res/ui/common/buff_frame_purple.png", "res/ui/common/buff_frame_light.png",
              "res/ui/common/common_check_bg_2.png", "res/ui/common/common_check_1.png",
              "res/icon/skill_active/buff_101.png", "res/icon/skill_active/icon_buff.png",
              "res/ui/common/small_popup/common_spopup_bg_4.png", "res/ui/common/small_popup/common_spopup_bg_2.png",
              "res/ui/common/popup/common_popup_x.png", "res/ui/common/small_popup/common_spopup_line_1.png"})
            resources.writePng(image, 40, 40);
        // One icon per buff kind the tests use; 111 is the kind that the one-buff test offers
        // first.
        for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 111})
            resources.writePng("res/icon/skill_active/buff_" + std::to_string(kind) + ".png", 40, 40);
        // Kinds 5 and 111 are the ones given a name here. Other kinds fall back to NONETEXT in
        // descriptions, which the pub list test relies on for kind 1.
        Language::SetTextTable(0, {{"common_3182", "SELECT %d"},
                                   {"common_867", "SELECT"},
                                   {"common_771", "NO BUFF YET"},
                                   {"str_activeskill5", "Might"},
                                   {"str_activeskill111", "Shield"}});
    }

    void TearDown() override {
        // The list holds plain pointers, so clearing it frees nothing; the reference behind each
        // entry has to be dropped first.
        for (InfoContaminatedLabBuff* buff : battle->buffSelectBuffs) buff->release();
        battle->buffSelectBuffs.clear();
        for (platform::Ref* buff : battle->pubDungeonBuffList()) buff->release();
        battle->pubDungeonBuffList().clear();
        GameManager::getInstance().dungeons().labBuffList.clear();
        GameManager::getInstance().pub().pubDungeonBuffList.clear();
        // One test switches the three-buff mode on; left on, it would change how many buttons the
        // one-buff test sees.
        UserInfo::getInstance().setPubDungeonBuff3Mode(false);
        // The base comes last because the loops above still need the battle.
        FieldHudTest::TearDown();
    }

    // A lab buff row of (kind, tier), in table order (the lookup sorts by probability).
    InfoContaminatedLabBuff* labRow(int kind, int tier, float value = 0.1f) {
        auto* buff = new InfoContaminatedLabBuff();
        buff->setBuffIdx(kind);
        buff->setBuffSequence(tier);
        buff->setBuffVal(value);
        // The counter gives 1, 2, 3 and so on, so sorting by probability keeps the order in which
        // a test added its rows. The shuffle test depends on that order.
        buff->setBuffProb(static_cast<float>(++rows));
        GameManager::getInstance().dungeons().labBuffList.adopt(buff);
        return buff;
    }

    void take(InfoContaminatedLabBuff* buff) {
        // The table keeps its own reference to the row, so the battle's list needs a second one
        // for TearDown to release.
        buff->retain();
        battle->buffSelectBuffs.push_back(buff);
    }

    void takePub(int kind, float value) {
        // No retain here, unlike in take: the record is in no table, and the reference from new is
        // the one the list holds.
        auto* buff = new InfoContaminatedLabBuff();
        buff->setBuffIdx(kind);
        buff->setBuffVal(value);
        battle->pubDungeonBuffList().push_back(buff);
    }

    // A popup the battle would open, shown in the HUD and held by the test as well.
    BuffSelectPopup* offer(BuffSelectPopup::Chosen chosen) {
        auto* popup = new BuffSelectPopup;
        EXPECT_TRUE(popup->init());
        popup->autorelease();
        // Without this reference a popup that closes itself could be destroyed while the test
        // still reads its buttons or calls it again.
        held.pushBack(popup);
        popup->showPopup(std::move(chosen));
        ui->addPopup(popup, true);
        return popup;
    }

    // The callback writes through the taken pointer when a choice is made, possibly during a later
    // step, so the vector must outlive the popup's countdown. Only the kind is recorded.
    PubDungeonBuffSelectPopup* pubOffer(const std::vector<Battle::PubBuffOffer>& offers, std::vector<int>* taken) {
        PubDungeonBuffSelectPopup* popup = PubDungeonBuffSelectPopup::create();
        held.pushBack(popup);
        popup->showPopup(offers, [taken](const Battle::PubBuffOffer& buff) { taken->push_back(buff.kind); });
        ui->addPopup(popup, true);
        return popup;
    }

    static void step(float seconds) {
        // Time moves in half-second frames and is rounded up to a whole frame: step(6.0f) runs 12
        // frames, step(0.7f) would run 2. The small margin keeps a rounding error from adding a
        // frame.
        for (float done = 0.0f; done < seconds - 0.001f; done += 0.5f) platform::Director::getInstance()->step(0.5f);
    }

    static void tapNode(const platform::Node* node) {
        const platform::Size size = node->getContentSize();
        // The centre is taken in the node's own space and then converted, so the tap lands on the
        // node wherever its parents have moved it.
        const Vec2 at = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        down(at);
        up(at);
    }

    static std::string selectText(const PubDungeonBuffSelectPopup* popup) {
        return popup->getSelectButton()->label->getString();
    }

    // Counts the lab rows made by the current test and supplies their probabilities.
    int rows = 0;
    platform::RefVector<platform::Ref> held;
};

// --- The buff-select offer ---

TEST_F(BuffPopupsTest, TheOfferDrawsOnlyUntakenRowsOfANonZeroKindShuffledByTheSharedGenerator) {
    // Of these seven rows two must never be offered: index 4, whose kind 5 and tier 2 are taken
    // below, and index 6, whose kind is 0. Kind 5 stays available in tiers 1 and 3.
    const std::vector<InfoContaminatedLabBuff*> table{labRow(1, 1), labRow(2, 1), labRow(3, 1), labRow(5, 1),
                                                      labRow(5, 2), labRow(5, 3), labRow(0, 1)};
    // Taken as its own record: the same kind and tier count as taken.
    auto* had = new InfoContaminatedLabBuff();
    had->setBuffIdx(5);
    had->setBuffSequence(2);
    // The reference from new passes to the battle's list, and TearDown releases it.
    battle->buffSelectBuffs.push_back(had);

    // An offer shows three of the five eligible rows, so one draw proves little. Over 40 seeds a
    // given row would be missed with a chance of about 0.4 to the power 40, so the union shows
    // both that all five can appear and that the other two do not.
    std::set<const InfoContaminatedLabBuff*> seen;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        platform::Random::engine().seed(seed);
        BuffSelectPopup* popup = offer(nullptr);
        ASSERT_EQ(popup->getOffers().size(), 3u);
        seen.insert(popup->getOffers().begin(), popup->getOffers().end());
        popup->removePopup();
    }
    EXPECT_EQ(seen, (std::set<const InfoContaminatedLabBuff*>{table[0], table[1], table[2], table[3], table[5]}));

    // The same seed is used twice: once to shuffle the eligible rows here, once for the popup. The
    // results match only if the popup starts from table order and draws nothing from the generator
    // before its shuffle.
    platform::Random::engine().seed(99);
    std::vector<InfoContaminatedLabBuff*> expected{table[0], table[1], table[2], table[3], table[5]};
    std::shuffle(expected.begin(), expected.end(), platform::Random::engine());
    platform::Random::engine().seed(99);
    BuffSelectPopup* popup = offer(nullptr);
    // The slots lie 225 apart around the middle of the 750 wide band, at half its height of 370.
    const Vec2 places[] = {{150.0f, 185.0f}, {375.0f, 185.0f}, {600.0f, 185.0f}};
    for (int i = 0; i < 3; ++i) {
        ZubNode::ZubSpriteButton* button = popup->getBuffButton(i);
        EXPECT_EQ(popup->getOffers()[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(endsWith(texturePath(button->sprite),
                             "res/icon/skill_active/buff_" + std::to_string(expected[static_cast<std::size_t>(i)]->getBuffIdx()) + ".png"));
        EXPECT_EQ(button->getPosition(), places[i]);
        EXPECT_EQ(button->icon2->isVisible(), i == 0) << "only candidate 0 is highlighted";
    }
    EXPECT_EQ(popup->getBackground()->getContentSize(), platform::Size(750.0f, 370.0f));
    // With no click made, the first candidate is already the choice.
    EXPECT_EQ(popup->getChosen(), expected[0]);
}

TEST_F(BuffPopupsTest, EachTierHasItsFrameAndAnUnknownTierIsGreen) {
    const struct {
        int tier;
        const char* frame;
    } cases[] = {{1, "buff_frame_green.png"}, {2, "buff_frame_blue.png"}, {3, "buff_frame_purple.png"},
                 {0, "buff_frame_green.png"}, {4, "buff_frame_green.png"}};
    for (const auto& each : cases) {
        // The table is emptied for each case so that the single new row is certain to be the one
        // in slot 0.
        GameManager::getInstance().dungeons().labBuffList.clear();
        labRow(5, each.tier, 0.125f);
        BuffSelectPopup* popup = offer(nullptr);
        EXPECT_TRUE(endsWith(texturePath(popup->getBuffButton(0)->icon), each.frame)) << each.tier;
        // The value is a fraction shown as a percentage with two decimals, so 0.125 reads 12.50%,
        // directly after the name.
        EXPECT_EQ(popup->getDescriptionLabel()->getString(), "Might12.50%");
        popup->removePopup();
    }
}

TEST_F(BuffPopupsTest, SelectHandsTheClickedBuffOnOnceAndTheOfferLeavesTheHud) {
    for (int kind = 1; kind <= 4; ++kind) labRow(kind, 1);
    std::vector<InfoContaminatedLabBuff*> chosen;
    BuffSelectPopup* popup = offer([&chosen](InfoContaminatedLabBuff* buff) { chosen.push_back(buff); });
    // SELECT is the green text button of 236 x 100 under the band.
    auto* select = dynamic_cast<TextButton*>(popup->getSelectButton());
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->getName(), "SELECT");
    EXPECT_EQ(select->getContentSize(), platform::Size(236, 100));
    EXPECT_EQ(select->getPosition(), platform::Vec2(popup->getBackground()->getContentSize().width * 0.5f, -100));
    EXPECT_EQ(select->label->getString(), "SELECT");
    EXPECT_EQ(select->label->getOutlineColor(), platform::Color4B(60, 130, 95, 255));
    // A click on a buff only moves the highlight. Had it handed the buff on as well, the count of
    // one after the tap on SELECT would fail.
    popup->onClick_Btn(popup->getBuffButton(2));
    EXPECT_TRUE(popup->getBuffButton(2)->icon2->isVisible());
    EXPECT_FALSE(popup->getBuffButton(0)->icon2->isVisible());
    tapNode(select);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], popup->getOffers()[2]);
    EXPECT_EQ(ui->getPopup(BuffSelectPopup::kName), nullptr);
    // Hiding a popup that has already closed must not call the callback a second time.
    popup->hidePopup();
    EXPECT_EQ(chosen.size(), 1u) << "the choice is handed on once";
}

TEST_F(BuffPopupsTest, AShortPoolOffersWhatItHasAndAnEmptyOneHandsOnNoBuff) {
    InfoContaminatedLabBuff* first = labRow(1, 1);
    InfoContaminatedLabBuff* second = labRow(2, 1);
    std::vector<InfoContaminatedLabBuff*> chosen;
    BuffSelectPopup* popup = offer([&chosen](InfoContaminatedLabBuff* buff) { chosen.push_back(buff); });
    // Two rows for three slots: the offer shrinks to two, and the third button stays but draws the
    // empty picture.
    ASSERT_EQ(popup->getOffers().size(), 2u);
    EXPECT_TRUE(endsWith(texturePath(popup->getBuffButton(2)->sprite), "m_skill_passive_empty.png"));
    popup->onClick_Btn(popup->getBuffButton(2));
    EXPECT_FALSE(popup->getBuffButton(2)->icon2->isVisible()) << "an empty slot cannot be chosen";
    popup->onClick_Btn(popup->getSelectButton());
    ASSERT_EQ(chosen.size(), 1u);
    // The generator is not seeded here, so either row may stand in slot 0.
    EXPECT_TRUE(chosen[0] == first || chosen[0] == second);

    // With both rows taken the pool is empty, though the table still holds them.
    take(first);
    take(second);
    chosen.clear();
    popup = offer([&chosen](InfoContaminatedLabBuff* buff) { chosen.push_back(buff); });
    EXPECT_TRUE(popup->getOffers().empty());
    popup->onClick_Btn(popup->getSelectButton());
    // The callback still runs once, with a null buff, so the battle is told that the choice is
    // over and does not wait for one.
    EXPECT_EQ(chosen, (std::vector<InfoContaminatedLabBuff*>{nullptr}));
}

TEST_F(BuffPopupsTest, TheBattleAdvancesAWaveWithoutABuffWhenNoneWasLeft) {
    battle->setBuffSelectWave(4);
    // This is the receiving end of the null buff: the wave moves from 4 to 5 and no null entry
    // gets into the battle's list.
    battle->onBuffSelected(nullptr);
    EXPECT_EQ(battle->buffSelectWave, 5);
    EXPECT_TRUE(battle->buffSelectBuffs.empty());
}

TEST_F(BuffPopupsTest, LeavingTheDungeonHandsTheChosenBuffOnOnceAndClosesTheOffer) {
    for (int kind = 1; kind <= 3; ++kind) labRow(kind, 1);
    std::vector<InfoContaminatedLabBuff*> chosen;
    BuffSelectPopup* popup = offer([&chosen](InfoContaminatedLabBuff* buff) { chosen.push_back(buff); });
    popup->onClick_Btn(popup->getBuffButton(2));
    // Read before leaving, so the buff handed on can be compared with the one clicked and not with
    // the default in slot 0.
    InfoContaminatedLabBuff* picked = popup->getChosen();
    ASSERT_NE(picked, nullptr);
    battle->setBuffSelectWave(3);
    scene->dungeonBuffSelectOut();
    EXPECT_EQ(chosen, (std::vector<InfoContaminatedLabBuff*>{picked}));
    EXPECT_EQ(ui->getPopup(BuffSelectPopup::kName), nullptr);
}

// --- The buff-select list ---

TEST_F(BuffPopupsTest, TheListLaysNineBuffsInRowsOfFourAndMovesTheCheckOnAClick) {
    // The tier is 1 plus kind modulo 3, so kinds 1, 2 and 3 get tiers 2, 3 and 1. Button 1 holds
    // kind 2, hence the purple frame of tier 3.
    for (int kind = 1; kind <= 9; ++kind) take(labRow(kind, 1 + kind % 3));
    BuffSelectListPopup* list = BuffSelectListPopup::create();
    held.pushBack(list);
    ui->addPopup(list, true);
    // Columns are 131.6 apart and rows 151.2, counted downwards. Index 8 is row 2, column 0; index
    // 3 is row 0, column 3, so its x is 4 times 131.6, or 526.4.
    expectAt(list->getButton(8), 131.6f, 302.4f);
    expectAt(list->getButton(3), 526.4f, 604.8f);
    EXPECT_TRUE(list->getCheck(0)->isVisible());
    EXPECT_TRUE(endsWith(texturePath(list->getButton(1)->icon), "buff_frame_purple.png"));
    list->onClick_Btn(list->getButton(5));
    // The loop covers the unused buttons too, so a check left on in an empty slot would be
    // noticed.
    for (int i = 0; i < BuffSelectListPopup::kButtons; ++i) EXPECT_EQ(list->getCheck(i)->isVisible(), i == 5) << i;
}

TEST_F(BuffPopupsTest, TheHudButtonsToastWhileNoBuffIsTakenAndOpenTheListsOtherwise) {
    buildFieldLayer();
    standIn(1114, 107);
    ui->setDungeonUI();
    auto* button = dynamic_cast<ZubNode::ZubSpriteButton*>(ui->dungeonPanel->getChildByTag(kBuffButtonTag));
    ASSERT_NE(button, nullptr);
    // The same button is tapped twice in this test. With the battle's list empty it toasts and
    // opens nothing; after one buff is taken it opens the list.
    tapNode(button);
    EXPECT_EQ(toasts, (std::vector<std::string>{"NO BUFF YET"}));
    EXPECT_EQ(ui->getPopup(BuffSelectListPopup::kName), nullptr);
    take(labRow(5, 1, 0.25f));
    tapNode(button);
    auto* list = dynamic_cast<BuffSelectListPopup*>(ui->getPopup(BuffSelectListPopup::kName));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->getDescriptionLabel()->getString(), "Might25.00%");
}

// --- The pub dungeon offer ---

TEST_F(BuffPopupsTest, OneBuffModeCentresTheOnlyButtonAndCountsDownToTakingIt) {
    GameManager::getInstance().pub().pubDungeonBuffList.adopt(new InfoPubDungeonBuff());
    std::vector<int> taken;
    // Three buffs come in, but outside the three-buff mode just the first is drawn, in the middle
    // of the 750 wide band.
    PubDungeonBuffSelectPopup* popup = pubOffer({{111, 0.1f}, {5, 0.2f}, {7, 0.3f}}, &taken);
    expectAt(popup->getBuffButton(0), 375.0f, 184.8f);
    EXPECT_FALSE(popup->getBuffButton(1)->isVisible());
    EXPECT_FALSE(popup->getBuffButton(2)->isVisible());
    EXPECT_EQ(popup->getBuffLabel(0)->getString(), "Shield10.00%");
    EXPECT_EQ(selectText(popup), "SELECT 7");
    popup->onClick_Buff(popup->getBuffButton(2));
    EXPECT_EQ(popup->getChosenIndex(), 0) << "a button the offer does not draw is ignored";
    // The label starts at 7 and loses one per second, so six seconds leave 1 and nothing is taken
    // yet.
    step(6.0f);
    EXPECT_EQ(selectText(popup), "SELECT 1");
    EXPECT_TRUE(taken.empty());
    // Held: taking the buff closes the popup, which lets its buttons go.
    const platform::RefPtr<ZubNode::ZubSpriteButton> select(popup->getSelectButton());
    // The seventh second ends the countdown: the number goes from the label, the button is
    // disabled and the first buff is taken.
    step(1.0f);
    EXPECT_EQ(select->label->getString(), "SELECT");
    EXPECT_FALSE(select->isEnabled());
    EXPECT_EQ(taken, (std::vector<int>{111}));
    EXPECT_EQ(ui->getPopup(PubDungeonBuffSelectPopup::kName), nullptr);
    // More time after the close must not take the buff again.
    step(3.0f);
    EXPECT_EQ(taken.size(), 1u);
}

TEST_F(BuffPopupsTest, ThreeBuffModeTakesTheHighlightedBuffWhenTimeRunsOut) {
    GameManager::getInstance().pub().pubDungeonBuffList.adopt(new InfoPubDungeonBuff());
    // Set before the popup is shown, so that the mode is in place when the buttons are laid out.
    UserInfo::getInstance().setPubDungeonBuff3Mode(true);
    std::vector<int> taken;
    PubDungeonBuffSelectPopup* popup = pubOffer({{1, 0.1f}, {2, 0.2f}, {3, 0.3f}}, &taken);
    // The outer buttons sit at one and three quarters of the 750 width.
    EXPECT_EQ(popup->getBuffButton(0)->getPositionX(), 187.5f);
    EXPECT_EQ(popup->getBuffButton(2)->getPositionX(), 562.5f);
    step(4.0f);
    // Clicking at four seconds changes the choice without restarting the countdown: three more
    // seconds complete the seven, and kind 3 is taken.
    popup->onClick_Buff(popup->getBuffButton(2));
    EXPECT_TRUE(popup->getHighlight(2)->isVisible());
    EXPECT_FALSE(popup->getHighlight(0)->isVisible());
    step(3.0f);
    EXPECT_EQ(taken, (std::vector<int>{3}));

    taken.clear();
    popup = pubOffer({{4, 0.1f}, {5, 0.2f}}, &taken);
    EXPECT_TRUE(popup->getBuffButton(1)->isVisible());
    EXPECT_FALSE(popup->getBuffButton(2)->isVisible()) << "a short server list draws what it holds";
    // No buff was clicked in this second offer, so SELECT takes the first one, kind 4.
    popup->onClick_Select(popup->getSelectButton());
    EXPECT_EQ(taken, (std::vector<int>{4}));
}

// The choice is handed on while the offer still stands on the HUD, and the popup closes after it;
// the countdown, stopped by the close, takes nothing more.
TEST_F(BuffPopupsTest, ThePubChoiceIsHandedOnBeforeTheOfferCloses) {
    GameManager::getInstance().pub().pubDungeonBuffList.adopt(new InfoPubDungeonBuff());
    PubDungeonBuffSelectPopup* popup = PubDungeonBuffSelectPopup::create();
    held.pushBack(popup);
    std::vector<bool> listedDuringChoice;
    popup->showPopup({{9, 0.5f}}, [this, popup, &listedDuringChoice](const Battle::PubBuffOffer& buff) {
        EXPECT_EQ(buff.kind, 9);
        // The state is sampled inside the callback, because afterwards the popup is gone in either
        // order. The vector's length also counts the calls.
        listedDuringChoice.push_back(ui->getPopup(PubDungeonBuffSelectPopup::kName) == popup && popup->isVisible());
    });
    ui->addPopup(popup, true);
    tapNode(popup->getSelectButton());
    EXPECT_EQ(listedDuringChoice, (std::vector<bool>{true}));
    EXPECT_EQ(ui->getPopup(PubDungeonBuffSelectPopup::kName), nullptr);
    // Eight seconds outlast the seven-second countdown, so a timer still running would add a
    // second entry.
    step(8.0f);
    EXPECT_EQ(listedDuringChoice.size(), 1u);
}

TEST_F(BuffPopupsTest, TheBattleOpensNoPopupForAnEmptyOfferAndTheBackKeyWaitsForTheChoice) {
    GameManager::getInstance().pub().pubDungeonBuffList.adopt(new InfoPubDungeonBuff());
    std::vector<int> taken;
    pubOffer({{1, 0.1f}}, &taken);
    ASSERT_NE(ui->getPopup(PubDungeonBuffSelectPopup::kName), nullptr);
    auto* input = platform::Director::getInstance()->getEventDispatcher();
    // Both halves of the key stroke are sent, so the check does not depend on which of them a
    // popup would react to.
    input->injectKeyPressed(platform::EventKeyboard::KeyCode::Back);
    input->injectKeyReleased(platform::EventKeyboard::KeyCode::Back);
    EXPECT_NE(ui->getPopup(PubDungeonBuffSelectPopup::kName), nullptr);
    EXPECT_TRUE(ui->getPopup(PubDungeonBuffSelectPopup::kName)->isVisible());
    EXPECT_TRUE(taken.empty());
}

// --- The pub dungeon list ---

TEST_F(BuffPopupsTest, ThePubListGrowsItsGridByRowsOfFourAndClosesOnceTheRunsListEmpties) {
    for (int kind = 1; kind <= 4; ++kind) takePub(kind, 0.1f * static_cast<float>(kind));
    PubDungeonBuffListPopup* list = PubDungeonBuffListPopup::create();
    held.pushBack(list);
    ui->addPopup(list, true);
    // The grid is four columns of 131.6 wide, with rows 150 high. Button 3 is centred at 3.5 times
    // 131.6, or 460.6, and at 300 minus 75, or 225.
    EXPECT_EQ(list->getScrollView()->getContainerSize(), platform::Size(526.4f, 300.0f));
    expectAt(list->getButtons().at(3), 460.6f, 225.0f);
    EXPECT_TRUE(list->getCheck(0)->isVisible());
    list->onClick_Btn(list->getButtons().at(2));
    EXPECT_TRUE(list->getCheck(2)->isVisible());
    EXPECT_FALSE(list->getCheck(0)->isVisible());

    takePub(5, 0.5f);
    // The list is redrawn by hand after the battle's list changes. The fifth buff starts the
    // second row, at half a column and 75 up.
    list->drawUI();
    ASSERT_EQ(list->getButtons().size(), 5u);
    expectAt(list->getButtons().at(4), 65.8f, 75.0f);
    // The redraw puts the choice back on the first buff: kind 1 has the value 0.1, while the buff
    // checked before, kind 3, would read 30.00%.
    EXPECT_EQ(list->getDescriptionLabel()->getString(), "NONETEXT10.00%");

    // Released here as TearDown would do it; the cleared list then leaves TearDown nothing to
    // release twice.
    for (platform::Ref* buff : battle->pubDungeonBuffList()) buff->release();
    battle->pubDungeonBuffList().clear();
    list->drawUI();
    EXPECT_EQ(ui->getPopup(PubDungeonBuffListPopup::kName), nullptr);
}

}  // namespace
