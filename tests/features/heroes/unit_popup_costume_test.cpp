/*
 * Drives the hero window's costume cards, bonus totals, look list and illustration view by
 * touches, clock steps and staged server replies, then checks what is shown, what was requested
 * and what state changed. The first fixture sets up one hero with three costumes, and the other
 * fixtures extend it with the pictures, skeletons and texts their screens need. Tables, player
 * data, settings and the HUD are reached through singletons or static calls, so a test changes
 * them first and opens or reopens the window afterwards. Replies are staged by request path before
 * the tap or confirmation that sends the request, and the checks wait until the reply has been
 * handled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/e_setting.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "features/heroes/unit_costume_popup.h"
#include "features/heroes/unit_illust_popup.h"
#include "features/heroes/unit_popup_costume_cell.h"
#include "features/town/premium_costume_popup.h"
#include "hero_generated.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "state/user_info.h"
#include "support/language_texts.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "ui/text_button.h"
#include "unit_popup_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Serves as both the hero's id and its rid. Later fixtures spell the number out in file names and
// text keys such as u7.json, name_7 and story_7, so changing it here means changing those too.
constexpr int kCostumeTestHero = 7;
// The three paths do double duty: a reply is staged under one, and the list of requests sent is
// compared with them, so a wrong path fails in both places.
const char* const kCostumeTestWearPath = "/v0/user/hero/updateUserHeroCostume";
const char* const kCostumeTestTryOnPath = "/v0/user/hero/costume/updateExperience";
const char* const kCostumeTestLevelPath = "/v1/user/hero/costume/updateCostumeLevel";

// Hero 7 whose costumes in table order are 1203 (five levels), 1201 and 1202 (one level each),
// with the window open on its costume tab. Texts read back as their keys.
class UnitPopupCostumeTest : public UnitPopupTest {
protected:
    // The current texts are copied, extended and put back as a whole table, so keys set by the
    // base fixture survive. This happens before any window opens, because the labels are built
    // from these texts.
    void SetUp() override {
        UnitPopupTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_1286", "common_1289", "common_1464", "common_2261", "common_414", "common_311",
                                "common_474", "common_573", "common_773", "common_994", "common_1695", "common_2259",
                                "common_2260", "common_1007", "costume_1201", "costume_1202", "costume_1203"})
            texts[key] = key;
        // The number at the end of the key is the passive's kind: a costume given setPassive(1,
        // 113) shows its bonus under the name "Attack".
        texts["str_passiveskill113"] = "Attack";
        texts["str_passiveskill114"] = "Guard";
        Language::SetTextTable(0, texts);
        hero = addHero(kCostumeTestHero);
        hero->setRid(kCostumeTestHero);
        hero->setLevel(10);
        // The order of these three calls is the table order. The strip test needs 1203 to come
        // first here in order to show that the cards are sorted, and the list popup and stat
        // figures are expected in exactly this order.
        premium = addCostume(1203, 5);
        owned = addCostume(1201, 1);
        plain = addCostume(1202, 1);
        // 1201 is the one costume owned at the start. Its cap is one level, so it is already at
        // its highest.
        owned->setIsExist(true);
        owned->setLevel(1);
    }
    // Running events and the tear-paper prize live outside the fixture. They are reset here so
    // that the next test does not find a costume on offer that it never set up.
    void TearDown() override {
        UserInfo::getInstance().clearEvents();
        GameManager::SetSettingValue(E_SETTING::EVENT_TEAR_PAPER_SUCCESS_R_TYPE, 0);
        GameManager::SetSettingValue(E_SETTING::EVENT_TEAR_PAPER_SUCCESS_R_IDX, 0);
        UnitPopupTest::TearDown();
    }

    // Adds a costume at level 1 to the shared table and returns it, so the caller can go on
    // setting prices, bonuses or ownership. The list adopts the object, so callers must not delete
    // it. The ridx becomes "skin" plus the index, which is the skin name the skeleton files and
    // illustration names below use.
    InfoCostume* addCostume(int idx, int maxLv, int character = kCostumeTestHero) {
        auto* costume = new InfoCostume();
        costume->setIdx(idx);
        costume->setCharacterId(character);
        costume->setNameKey("costume_" + std::to_string(idx));
        costume->setRidx("skin" + std::to_string(idx));
        costume->setMaxLv(maxLv);
        costume->setLevel(1);
        GameManager::getInstance().characters().costumeList.adopt(costume);
        return costume;
    }
    // Pieces of the costume item, which levels are bought with.
    static void holdCostumeItems(std::uint32_t count) {
        row("item", "{\"idx\": 406, \"type\": 3, \"inventype\": 1, \"name\": \"item_name_406\", \"desc\": \"d\","
                    " \"value\": 0, \"price\": 0, \"continuity_type\": 0, \"gain_item_type\": 0, \"gain_item_idx\": 0,"
                    " \"is_piece\": 0, \"use_condition_lv\": 0, \"is_sell\": 0, \"is_find\": 0}");
        // Sets the held amount instead of adding to it: the levelling test starts at 199 and a
        // later setItem with 200 leaves 200.
        UserInfo::getInstance().setItem(406, count);
    }
    // A costume package of the group whose first reward is the costume.
    static void packageOf(int costumeIdx, int group) {
        auto* package = new InfoWeekPackage();
        package->setItemType(1, 7);
        package->setItemIdx(1, costumeIdx);
        package->setSellConditionLv(group);
        // The group is stored as the sell condition level. A package made with group 3 makes the
        // opened package popup report 3 from getCostumeList(). As with costumes, the list takes
        // the object over.
        GameManager::getInstance().packages().costumeList.adopt(package);
    }

    // Opens the window on a list holding just this hero, switches to the costume tab and lets 0.2
    // seconds pass before anything is read. Tests call it again after changing data, because
    // reopening brings the cards up to date.
    void openCostumeTab(InfoUnit* shown) {
        window->showPopup(shown, 0, false, {shown});
        window->onClick_Tab(window->tabButtons[UnitPopup::TAB_COSTUME]);
        step(0.2f);
    }
    // The visible card showing that costume index, scrolled into the strip's view so that a touch reaches it.
    UnitPopupCostumeCell* cardOf(int idx) const {
        for (std::size_t i = 0; i < window->costumeCells.size(); ++i) {
            UnitPopupCostumeCell* card = window->costumeCells.at(i);
            // Cards are reused and hidden when not needed, so a hidden one must be skipped before
            // its costume is looked at. The default look has index 0 and can be found with
            // cardOf(0).
            if (!card->isVisible() || card->getCostume() == nullptr || card->getCostume()->getIdx() != idx) continue;
            // Moves the strip so the card stands 20 from its left edge. The card at 1364 gives an
            // offset of -1344, the first card at 20 gives 0. Calling cardOf therefore changes the
            // scroll position even when the caller merely wants to read a label.
            window->costumeScrollView->setContentOffset(platform::Vec2(20.0f - card->getPositionX(), 0.0f));
            return card;
        }
        return nullptr;
    }
    // Lists the indices in the order the cards are held, not by their position on screen. The
    // default look appears as 0.
    std::vector<int> shownOrder() const {
        std::vector<int> order;
        for (std::size_t i = 0; i < window->costumeCells.size(); ++i) {
            UnitPopupCostumeCell* card = window->costumeCells.at(i);
            if (card->isVisible()) order.push_back(card->getCostume()->getIdx());
        }
        return order;
    }
    // A button without a label gives an empty text instead of a crash, so a failed check reports
    // the difference.
    static std::string textOf(const ZubNode::ZubButtonItem* button) {
        return button->label != nullptr ? button->label->getString() : std::string();
    }
    // The price stands in the button's second label, apart from the caption that textOf reads.
    static std::string priceOf(const GameButton* button) {
        return button->label2 != nullptr ? button->label2->getString() : std::string();
    }
    // The HUD's popups on show, by name.
    static std::vector<std::string> shownPopups() {
        // Hidden popups stay out of the result, so comparing the names before and after a tap
        // tells which popups the tap brought up.
        std::vector<std::string> names;
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList) {
            if (popup->isVisible()) names.push_back(popup->getName());
        }
        return names;
    }
    std::string alertText() const { return manager()->getAlertContentLable()->getString(); }
    // Hands the yes button straight to the alert's callback, without a touch. An alert must be up
    // with its action set, so the callers tap the card's button first.
    void pressYes() { manager()->alertPopupCB(manager()->getAlertButtonYes()); }
    bool repliedTo(std::size_t requests) {
        // The number is the total sent since the test began, so a second request is awaited with
        // 2. The count alone is not enough: a request is counted as soon as it arrives, while the
        // loading popup stays up until the reply is dealt with.
        return until([&] { return server.requests().size() >= requests && !PopupManager::getInstance()->isLoadingPopup(); });
    }
    // 127 is the result the tests expect to be applied. Another value, such as the 1 used for a
    // refused wear, must leave the hero as it was.
    void answerWear(int result = 127) {
        answer(kCostumeTestWearPath, [result](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_costumeWearResult(fbb, result);
        });
    }

    // The four pointers are set anew in SetUp and refer to objects that live in the tables, so
    // changes made through them are what the window reads when it is next opened.
    InfoUnit* hero = nullptr;
    // 1203, not owned at first. It is the one costume here with room to level up, and tests turn
    // it into an owned, offered or tried one as needed.
    InfoCostume* premium = nullptr;
    InfoCostume* owned = nullptr;
    // 1202, neither owned nor offered until a test changes that.
    InfoCostume* plain = nullptr;
};

TEST_F(UnitPopupCostumeTest, TheStripPutsCheapLooksFirstAndGrowsWithThem) {
    openCostumeTab(hero);
    // The default look leads, then the one-level costumes in table order, then the five-level
    // 1203, although 1203 comes first in the table.
    EXPECT_EQ(shownOrder(), (std::vector<int>{0, 1201, 1202, 1203}));
    // Cards stand 448 apart, starting at 20: 20, 468, 916, 1364.
    const float xs[] = {20, 468, 916, 1364};
    for (std::size_t i = 0; i < 4; ++i) {
        UnitPopupCostumeCell* card = window->costumeCells.at(i);
        EXPECT_FLOAT_EQ(card->getPositionX(), xs[i]) << i;
        EXPECT_FLOAT_EQ(card->getPositionY(), 285.0f) << i;
    }
    // The width is the starting 20 plus four cards of 448, which makes 1812.
    EXPECT_FLOAT_EQ(window->costumeScrollView->getContainerSize().width, 1812.0f);

    // A hero without costumes keeps the cards made so far, hidden, and the strip at its least width.
    InfoUnit* bare = addHero(kCostumeTestHero + 1);
    bare->setRid(kCostumeTestHero + 1);
    openCostumeTab(bare);
    EXPECT_EQ(shownOrder(), (std::vector<int>{0}));
    // The four cards made for the first hero remain in the pool and three of them are hidden,
    // which is why the helpers above check visibility.
    EXPECT_EQ(window->costumeCells.size(), 4u);
    // One card would need 20 + 448 = 468, which is below the least width of 704.
    EXPECT_FLOAT_EQ(window->costumeScrollView->getContainerSize().width, 704.0f);
}

TEST_F(UnitPopupCostumeTest, CardButtonsFollowHowTheCostumeIsObtained) {
    // The package has to exist before the tab opens, because the cards decide on their buttons
    // from the packages present at that time.
    packageOf(1203, 3);
    openCostumeTab(hero);

    UnitPopupCostumeCell* offered = cardOf(1203);
    ASSERT_NE(offered, nullptr);
    EXPECT_TRUE(offered->premiumMark->isVisible());
    EXPECT_FALSE(offered->levelUpButton->isVisible());
    EXPECT_FALSE(offered->wearButton->isVisible());
    EXPECT_TRUE(offered->goBuyButton->isVisible());
    EXPECT_TRUE(offered->goBuyButton->isEnabled());
    EXPECT_TRUE(offered->tryOnButton->isVisible());
    EXPECT_TRUE(offered->tryOnButton->isEnabled());
    EXPECT_EQ(textOf(offered->tryOnButton), "common_1464");

    // Nobody offers 1202 and the shop does not sell it: a centred, disabled go-buy alone.
    UnitPopupCostumeCell* unsold = cardOf(1202);
    ASSERT_NE(unsold, nullptr);
    EXPECT_FALSE(unsold->premiumMark->isVisible());
    EXPECT_TRUE(unsold->goBuyButton->isVisible());
    // 214 is the place of a go-buy button that stands alone. With a try-on button beside it, it
    // stands at 116, as the go-buy test below checks.
    EXPECT_FLOAT_EQ(unsold->goBuyButton->getPositionX(), 214.0f);
    EXPECT_FALSE(unsold->goBuyButton->isEnabled());
    EXPECT_FALSE(unsold->tryOnButton->isVisible());

    // An owned costume and the default look can be worn and, below their cap, raised.
    UnitPopupCostumeCell* mine = cardOf(1201);
    EXPECT_TRUE(mine->wearButton->isVisible());
    EXPECT_TRUE(mine->levelUpButton->isVisible());
    EXPECT_FALSE(mine->goBuyButton->isVisible());
    // 1201 has level 1 and a cap of 1, so the button shows "MAX" where a price would stand.
    EXPECT_EQ(priceOf(mine->levelUpButton), "MAX");
    EXPECT_TRUE(window->costumeCells.at(0)->noBonusLabel->isVisible());

    offered->onClick_CostumeGoBuyBtn();
    auto* package = dynamic_cast<PremiumCostumePopup*>(GameSceneUI::getInstance()->getPopup("PremiumCostumePopup"));
    ASSERT_NE(package, nullptr);
    // 3 is the group given to packageOf, so the popup opened on the package that holds this
    // costume.
    EXPECT_EQ(package->getCostumeList(), 3);
}

TEST_F(UnitPopupCostumeTest, LevellingChecksTheItemsConfirmsTheGainAndAppliesOnlyASuccess) {
    premium->setIsExist(true);
    // Level 3 of 5 leaves room for two more levels. The figures below follow from it, with the
    // steps counted from level 1: two steps lie behind this level.
    premium->setLevel(3);
    premium->setPriceStart(100);
    premium->setPriceAdd(50);
    premium->setPriceMax(250);
    premium->setPassive(1, 113);
    premium->setValue(1, 0.05f);
    premium->setValueAdd(1, 0.01f);
    premium->setPassive(2, 114);
    premium->setValue(2, 0.1f);
    premium->setValueAdd(2, 0.02f);
    // One item short of the price of 200, to catch a check that is off by one.
    holdCostumeItems(199);
    openCostumeTab(hero);
    UnitPopupCostumeCell* card = cardOf(1203);
    ASSERT_NE(card, nullptr);
    // The shown level is one less than the stored one: level 3 reads as LV2.
    EXPECT_EQ(card->nameLabel->getString(), "LV2 costume_1203");
    // The first bonus is 0.05 plus two steps of 0.01, so 0.07, shown as a percentage.
    EXPECT_EQ(card->bonusValueLabels[0]->getString(), "+7.00%");
    // The price is 100 plus two steps of 50, and the maximum of 250 is not reached yet.
    EXPECT_EQ(priceOf(card->levelUpButton), "200");

    // With too few items the tap raises the shortage alert and sends nothing: the first request
    // counted below is the one that follows the confirmation.
    tap(card->levelUpButton);
    EXPECT_EQ(alertText(), "common_773");
    manager()->hideAlertPopup();

    UserInfo::getInstance().setItem(406, 200);
    tap(card->levelUpButton);
    // The confirmation names the gain of one level, not the total: 0.01 and 0.02 per level become
    // 1.00% and 2.00%.
    EXPECT_EQ(alertText(), "common_573\n(Attack+1.00% / Guard+2.00%)");
    // The refusal carries level 9 and 77 items on purpose. If the reply were applied without
    // looking at its result, both values would show up in the checks below.
    answer(kCostumeTestLevelPath, [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateCostumeLevelResult(fbb, 5, 1203, 9, 77);
    });
    pressYes();
    ASSERT_TRUE(repliedTo(1));
    EXPECT_EQ(paths(), (std::vector<std::string>{kCostumeTestLevelPath}));
    EXPECT_EQ(sentBody<proto::proto_updateCostumeLevel>(0).costume_index(), 1203u);
    // A refusal changes neither the level nor the items.
    EXPECT_EQ(premium->getLevel(), 3);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(406), 200u);
    EXPECT_EQ(shownToast(), "Error 5");

    // The accepted reply carries the new level 4 and the remaining item count 0, and both end up
    // in the player's data.
    answer(kCostumeTestLevelPath, [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateCostumeLevelResult(fbb, 127, 1203, 4, 0);
    });
    tap(card->levelUpButton);
    pressYes();
    ASSERT_TRUE(repliedTo(2));
    EXPECT_EQ(premium->getLevel(), 4);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(406), 0u);
    // At level 4 the price is 100 plus three steps of 50, which is 250 and equals the maximum as
    // well.
    EXPECT_EQ(priceOf(cardOf(1203)->levelUpButton), "250");
}

// Every button of a card belongs to the strip: a drag that starts on one scrolls and presses nothing,
// so a swipe through the looks neither spends costume items nor changes the worn look.
TEST_F(UnitPopupCostumeTest, ADragOfTheStripPressesNoCardButton) {
    premium->setIsExist(true);
    premium->setLevel(3);
    premium->setPriceStart(100);
    premium->setPriceMax(250);
    // With no items held, a press of the level-up button would raise the shortage alert at once.
    // The absence of an alert is therefore proof that the drag pressed nothing.
    holdCostumeItems(0);
    openCostumeTab(hero);
    UnitPopupCostumeCell* card = cardOf(1203);
    ASSERT_NE(card, nullptr);
    for (ZubNode::ZubButtonItem* button : {static_cast<ZubNode::ZubButtonItem*>(card->levelUpButton),
                                           static_cast<ZubNode::ZubButtonItem*>(card->wearButton)}) {
        // A hidden or disabled button would ignore the touch anyway and let the test pass for the
        // wrong reason.
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        const platform::Size size = button->getContentSize();
        // The touch starts at the button's centre in world coordinates and moves 40 sideways, the
        // direction in which the strip scrolls.
        const platform::Vec2 from = button->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
        const platform::Vec2 to(from.x + 40.0f, from.y);
        down(from);
        move(to);
        up(to);
        step(0.0f);
    }
    // Half a second lets any late effect of the two drags appear before the checks, and the strip
    // settle before the tap below.
    step(0.5f);
    EXPECT_FALSE(manager()->isAlertPopup());
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(hero->getCostumeIdx(), 0);
    // A plain tap still presses.
    tap(card->levelUpButton);
    // The same button does react to a tap, so its silence above was due to the drag.
    EXPECT_EQ(alertText(), "common_773");
}

TEST_F(UnitPopupCostumeTest, WearingPutsTheCostumeOnAndTheDefaultLookTakesItOff) {
    answerWear();
    openCostumeTab(hero);
    // common_1289 is the caption of the look being worn and common_1286 that of a look that can be
    // put on. At first the hero wears the default look.
    EXPECT_EQ(textOf(window->costumeCells.at(0)->wearButton), "common_1289");
    tap(cardOf(1201)->wearButton);
    ASSERT_TRUE(repliedTo(1));
    const auto& on = sentBody<proto::proto_updateUserHeroCostume>(0);
    EXPECT_EQ(on.hero_id(), static_cast<unsigned>(kCostumeTestHero));
    EXPECT_EQ(on.costume_index(), 1201u);
    // FlatBuffers leaves out a scalar that equals its default, and reading it back would give that
    // default either way. Looking the field up in the table is what shows that putting a costume
    // on sends no wear type.
    EXPECT_EQ(flatbuffers::GetRoot<flatbuffers::Table>(bodies.back().data())->CheckField(proto::proto_updateUserHeroCostume::VT_WEAR_TYPE),
              false);
    EXPECT_EQ(hero->getCostumeIdx(), 1201);
    EXPECT_EQ(textOf(cardOf(1201)->wearButton), "common_1289");
    // The worn costume's button is disabled, so the same look cannot be requested twice.
    EXPECT_FALSE(cardOf(1201)->wearButton->isEnabled());
    EXPECT_EQ(textOf(window->costumeCells.at(0)->wearButton), "common_1286");

    tap(cardOf(0)->wearButton);
    ASSERT_TRUE(repliedTo(2));
    const auto& off = sentBody<proto::proto_updateUserHeroCostume>(1);
    // Taking a costume off names the costume being removed, not the default look's 0, and wear
    // type 1 tells the two requests apart.
    EXPECT_EQ(off.costume_index(), 1201u);
    EXPECT_EQ(static_cast<int>(off.wear_type()), 1);
    EXPECT_EQ(hero->getCostumeIdx(), 0);
}

TEST_F(UnitPopupCostumeTest, ARefusedWearChangesNothing) {
    answerWear(1);
    openCostumeTab(hero);
    tap(cardOf(1201)->wearButton);
    ASSERT_TRUE(repliedTo(1));
    // The hero's look changes on an accepted reply, not when the button is tapped. The default
    // look also keeps its "worn" caption.
    EXPECT_EQ(hero->getCostumeIdx(), 0);
    EXPECT_EQ(textOf(window->costumeCells.at(0)->wearButton), "common_1289");
    EXPECT_EQ(shownToast(), "Error 1");
}

TEST_F(UnitPopupCostumeTest, TryingOnWearsTheCostumeAndCountsItsTimeDown) {
    packageOf(1203, 3);
    answerWear();
    // The reply grants 3600 seconds, which the button then shows as 01:00:00.
    answer(kCostumeTestTryOnPath, [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateCostumeExperienceResult(fbb, 127, 3600);
    });
    openCostumeTab(hero);
    tap(cardOf(1203)->tryOnButton);
    EXPECT_EQ(alertText(), "common_1695");
    pressYes();
    // One confirmation leads to two requests: the try-on first and, once it is accepted, the wear.
    // Both replies must be staged beforehand.
    ASSERT_TRUE(repliedTo(2));
    EXPECT_EQ(paths(), (std::vector<std::string>{kCostumeTestTryOnPath, kCostumeTestWearPath}));
    EXPECT_EQ(sentBody<proto::proto_updateCostumeExperience>(0).costume_index(), 1203u);
    EXPECT_EQ(sentBody<proto::proto_updateUserHeroCostume>(1).costume_index(), 1203u);
    // The player's list of tried costumes. The refusal test below checks that a refused try-on
    // adds nothing to it.
    const std::vector<int>& tried = UserInfo::getInstance().costumes;
    EXPECT_NE(std::find(tried.begin(), tried.end(), 1203), tried.end());
    EXPECT_EQ(hero->getCostumeIdx(), 1203);
    // The time left is written onto the button as the clock advances, so a step is needed before
    // reading it. A tenth of a second still leaves the full hour on show.
    step(0.1f);
    EXPECT_EQ(textOf(cardOf(1203)->tryOnButton), "01:00:00");
}

// The refusals of a try-on: the alert and what the card's next wear does.
TEST_F(UnitPopupCostumeTest, ARefusedTryOnAlertsAndLeavesTheNextWearOrdinary) {
    struct Case {
        int result;
        const char* alert;
    };
    for (const Case& c : {Case{21, "common_2260"}, Case{9, "common_1007"}}) {
        SCOPED_TRACE(c.result);
        packageOf(1203, 3);
        answerWear();
        // The reply refers to the current case by reference, so it has to be used within the same
        // pass. The next pass stages its own.
        answer(kCostumeTestTryOnPath, [&c](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateCostumeExperienceResult(fbb, c.result, 0);
        });
        UserInfo::getInstance().costumes.clear();
        openCostumeTab(hero);
        UnitPopupCostumeCell* card = cardOf(1203);
        // Requests of the earlier pass stay counted, so this pass waits for one and two more than
        // the number found here.
        const std::size_t before = server.requests().size();
        tap(card->tryOnButton);
        pressYes();
        ASSERT_TRUE(repliedTo(before + 1));
        EXPECT_EQ(alertText(), c.alert);
        // A try-on leaves a mark on the card that makes its next wear count as part of the try-on.
        // A refusal has to clear it.
        EXPECT_FALSE(card->isTryOnPending());
        manager()->hideAlertPopup();
        // Sends a wear directly from the card. If the mark had stayed, this accepted wear would
        // enter 1203 in the list of tried costumes, which must remain empty.
        card->sendCostumeEquip();
        ASSERT_TRUE(repliedTo(before + 2));
        EXPECT_TRUE(UserInfo::getInstance().costumes.empty());
    }
}

TEST_F(UnitPopupCostumeTest, AHeroNotHeldCannotTryOn) {
    packageOf(1203, 3);
    // Level 0 stands for a hero the player does not hold.
    hero->setLevel(0);
    openCostumeTab(hero);
    tap(cardOf(1203)->tryOnButton);
    // This alert comes from the tap itself, in place of the confirmation, so no request can
    // follow.
    EXPECT_EQ(alertText(), "common_2259");
    step(0.1f);
    EXPECT_TRUE(server.requests().empty());
}

// The try-on button of a costume that can be tried, by the try-on's seconds and the look the hero wears.
TEST_F(UnitPopupCostumeTest, TheTryOnButtonFollowsTheTimeLeftAndTheWornLook) {
    packageOf(1203, 3);
    struct Case {
        const char* what;
        int seconds;
        int worn;
        bool tryOnShown;
        bool tryOnEnabled;
        const char* tryOnText;
        bool wearShown;
    };
    // The seconds tell three states apart: -1 for never tried, 0 for used up, above 0 for still
    // running. 90 seconds read as 00:01:30. With time left, the worn look decides whether the
    // try-on button counts down or gives way to the wear button.
    const Case cases[] = {
        {"never tried", -1, 0, true, true, "common_1464", false},
        {"used up", 0, 0, true, false, "common_2261", false},
        {"running and worn: the time left counts", 90, 1203, true, false, "00:01:30", false},
        {"running while another look is worn: it can be put on again", 90, 1201, false, false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The time is set on the costume directly, so no try-on has to go through the server for
        // these cases.
        premium->setRemainTime(c.seconds);
        hero->setCostumeIdx(c.worn);
        openCostumeTab(hero);
        step(0.1f);
        UnitPopupCostumeCell* card = cardOf(1203);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->goBuyButton->isVisible());
        EXPECT_EQ(card->tryOnButton->isVisible(), c.tryOnShown);
        EXPECT_EQ(card->wearButton->isVisible(), c.wearShown);
        // A hidden button's caption and state say nothing, so they are checked just where the
        // button is shown.
        if (c.tryOnShown) {
            EXPECT_EQ(card->tryOnButton->isEnabled(), c.tryOnEnabled);
            EXPECT_EQ(textOf(card->tryOnButton), c.tryOnText);
        }
        if (c.wearShown) {
            EXPECT_TRUE(card->wearButton->isEnabled());
            EXPECT_EQ(textOf(card->wearButton), "common_1286");
        }
    }
}

// Where the go-buy button of a costume the player lacks leads, and that it leads there only while
// that place gives the costume.
TEST_F(UnitPopupCostumeTest, GoBuyLeadsWhereTheCostumeIsGivenOnlyWhileItIs) {
    // Which reward row or package the pass adds for the costume. NONE adds nothing, which is how a
    // case gets a running event that does not give the costume.
    enum Source { NONE, MIRROR_LEVEL_3, HALLOWEEN, PASS };
    // The fields from eventType to source describe the world around the costume, and opens names
    // the popup a tap must bring up. A null opens means that the button is disabled and the tap
    // opens nothing.
    struct Case {
        const char* what;
        int idx;
        int eventType;
        int price;
        int runningEvent;
        int tearPaperPrize;
        Source source;
        const char* opens;
    };
    // In these cases event type 3 goes with event 22 (tear-paper), 2 with 59 (mirror map) and 1
    // with 57 (Halloween dungeon), while 0 or the unknown 9 lead to the town shop when there is a
    // price. A known event type outranks the price: 1303 costs 500 but stays disabled because its
    // event is not running.
    const Case cases[] = {
        {"the town shop sells it", 1301, 0, 500, 0, 0, NONE, "TownCostumePopup"},
        {"an unknown source stands for the town shop", 1302, 9, 500, 0, 0, NONE, "TownCostumePopup"},
        {"a tear-paper costume the shop prices too, the event not running", 1303, 3, 500, 0, 1303, NONE, nullptr},
        {"the running tear-paper event gives another", 1305, 3, 0, 22, 1301, NONE, nullptr},
        {"the mirror map's last level gives it", 1306, 2, 0, 59, 0, MIRROR_LEVEL_3, "MirrorMapRewardPopup"},
        {"the mirror map gives it but does not run", 1307, 2, 0, 0, 0, MIRROR_LEVEL_3, nullptr},
        {"the Halloween dungeon gives it", 1308, 1, 0, 57, 0, HALLOWEEN, "HalloweenDungeonRewardPopup"},
        {"the Halloween dungeon runs without it", 1309, 1, 0, 57, 0, NONE, nullptr},
        {"the premium pass offers it", 1310, 0, 0, 56, 0, PASS, "PremiumPassBuyPopup"},
        // Last: the event screen reads the event and covers the screen until the reply.
        {"the running tear-paper event gives it", 1304, 3, 0, 22, 1304, NONE, "EventDetailPopup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserInfo& user = UserInfo::getInstance();
        // Without this the event of the previous case would still be running and could enable a
        // button that must be disabled.
        user.clearEvents();
        if (c.runningEvent != 0) user.addEvent(c.runningEvent, c.runningEvent, false, 3600);
        // Type 7 marks a reward as a costume, here as in the package and reward rows. The type is
        // set in each pass, while the index of 0 in most cases matches no costume.
        GameManager::SetSettingValue(E_SETTING::EVENT_TEAR_PAPER_SUCCESS_R_TYPE, 7);
        // Settings are stored as float, which holds whole numbers of this size exactly.
        GameManager::SetSettingValue(E_SETTING::EVENT_TEAR_PAPER_SUCCESS_R_IDX, static_cast<float>(c.tearPaperPrize));
        // Costumes of earlier passes stay in the table, so the strip grows by a card each time. A
        // fresh index per case keeps one case's rewards from counting for another.
        InfoCostume* costume = addCostume(c.idx, 1);
        costume->setEventType(c.eventType);
        costume->setPrice(c.price);
        if (c.source == MIRROR_LEVEL_3) {
            // The costume is the second reward of level 3. The index is used twice, as the row's
            // own key and as the reward, so rows of different cases do not collide.
            row("event_mirror_map_reward",
                ZubUtils::format(R"({"idx": %d, "level": 3, "point": 1, "reward_type1": 2, "reward_idx1": 0, "reward_count1": 10,)"
                                 R"( "reward_type2": 7, "reward_idx2": %d, "reward_count2": 1, "reward_type3": 0, "reward_idx3": 0,)"
                                 R"( "reward_count3": 0})",
                                 c.idx, c.idx));
        } else if (c.source == HALLOWEEN) {
            // Here the costume sits in the third reward slot with the second one empty, so the
            // search must not stop at the first gap.
            row("event_halloween_dungeon_reward",
                ZubUtils::format(R"({"idx": %d, "point": 50, "reward1_type": 2, "reward1_idx": 0, "reward1_count": 10,)"
                                 R"( "reward2_type": 0, "reward2_idx": 0, "reward2_count": 0, "reward3_type": 7,)"
                                 R"( "reward3_idx": %d, "reward3_count": 1})",
                                 c.idx, c.idx));
        } else if (c.source == PASS) {
            auto* pass = new InfoWeekPackage();
            pass->setPackageIdx(6156);
            // The pass holds the costume in its third slot, unlike packageOf, which uses the
            // first.
            pass->setItemType(3, 7);
            pass->setItemIdx(3, c.idx);
            GameManager::getInstance().packages().otherList.adopt(pass);
        }
        openCostumeTab(hero);
        UnitPopupCostumeCell* card = cardOf(c.idx);
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(card->premiumMark->isVisible());
        EXPECT_TRUE(card->goBuyButton->isVisible());
        // The button's state and the popup it leads to are checked together: enabled exactly when
        // something is to open.
        EXPECT_EQ(card->goBuyButton->isEnabled(), c.opens != nullptr);
        // Only the premium pass's costume can be tried on; the others' go-buy stands alone, centred.
        EXPECT_EQ(card->tryOnButton->isVisible(), c.source == PASS);
        EXPECT_FLOAT_EQ(card->goBuyButton->getPositionX(), c.source == PASS ? 116.0f : 214.0f);

        // The hero window and perhaps others are already on show, so the popups present before the
        // tap are taken out of the result.
        const std::vector<std::string> before = shownPopups();
        tap(card->goBuyButton);
        std::vector<std::string> opened;
        for (const std::string& name : shownPopups()) {
            if (std::find(before.begin(), before.end(), name) == before.end()) opened.push_back(name);
        }
        EXPECT_EQ(opened, c.opens != nullptr ? std::vector<std::string>{c.opens} : std::vector<std::string>{});
        // Closes what the tap opened, so that the next pass starts from the hero window again.
        for (const std::string& name : opened) GameSceneUI::getInstance()->getPopup(name)->hidePopup();
        step(0.1f);
    }
}

// The bonuses of owned and tried costumes, summed by kind, over a figure per costume.
class CostumeStatTabTest : public UnitPopupCostumeTest {
protected:
    // The stat tab draws a figure per costume from the hero's skeleton, so a minimal one with a
    // single idle animation is written before the window opens.
    void SetUp() override {
        UnitPopupCostumeTest::SetUp();
        resources.write("res/character/unit/u7.json", R"({"animations": [{"name": "idle", "duration": 1}]})");
        resources.write("res/character/unit/u7.atlas", "");
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_3219"] = "common_3219";
        texts["str_passiveskill101"] = "Might";
        texts["str_passiveskill102"] = "Wall";
        texts["str_passiveskill103"] = "Speed";
        Language::SetTextTable(0, texts);
    }
    void openStatTab() {
        window->showPopup(hero, 0, false, {hero});
        window->onClick_GrowTab(window->growSubTabButtons[UnitPopup::GROW_COSTUME_STAT]);
        step(0.1f);
    }
    // Like the cards, the stat lines come from a pool that may hold hidden labels from an earlier
    // draw. Reading just the visible ones gives the lines on screen, in pool order.
    std::vector<ZubNode::ZubLabel*> shownLines(const platform::RefVector<ZubNode::ZubLabel>& pool) const {
        std::vector<ZubNode::ZubLabel*> shown;
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool.at(i)->isVisible()) shown.push_back(pool.at(i));
        return shown;
    }
};

TEST_F(CostumeStatTabTest, TheLooksOfTheCardsAndFiguresPlayTheirSoundEvents) {
    // A hero of its own, whose skeleton no other case has loaded: its idle sounds a step early on.
    // The window's own figure of the hero is past the step when the looks are redrawn, so only a
    // freshly built look can sound it.
    constexpr int kStepper = 77;
    // The sound is due 0.05 seconds into an animation of one second. A step of 0.1 passes it once,
    // and a figure that is already beyond it stays silent until the animation comes round again.
    resources.write("res/character/unit/u77.json", R"({"animations": [{"name": "idle", "duration": 1,)"
                                                   R"( "events": [{"name": "sound", "time": 0.05, "string": "ui_costume_step.mp3"}]}]})");
    resources.write("res/character/unit/u77.atlas", "");
    InfoUnit* stepper = addHero(kStepper);
    stepper->setRid(kStepper);
    stepper->setLevel(10);
    addCostume(7701, 1, kStepper)->setIsExist(true);
    // The event gives a bare file name, and the sound is expected under the sound/ui/ folder.
    const std::string sound = "sound/ui/ui_costume_step.mp3";
    openCostumeTab(stepper);
    // Opening the tab has already used 0.2 seconds, so the sound must come from cards rebuilt by
    // the redraw, whose animations start again from 0.
    EXPECT_TRUE(plays(sound, [this] {
        window->redrawCostumeTab();
        step(0.1f);
    })) << "the costume tab's cards";
    window->showPopup(stepper, 0, false, {stepper});
    window->onClick_GrowTab(window->growSubTabButtons[UnitPopup::GROW_COSTUME_STAT]);
    // Takes the figures now on show past the 0.05 mark before the listening begins.
    step(0.1f);
    EXPECT_TRUE(plays(sound, [this] { window->redrawCostumeStatTab(); })) << "the costume stat tab's figures";
}

TEST_F(CostumeStatTabTest, OwnedAndTriedCostumesAddUpByKind) {
    // Might adds up over two owned costumes. 1201 gives 0.05 at level 1, and 1203 at level 3 gives
    // 0.02 plus two steps of 0.01, so 0.04, together 0.09 or +9.00%.
    InfoCostume* a = owned;
    a->setPassive(1, 101);
    a->setValue(1, 0.05f);
    a->setPassive(2, 102);
    a->setValue(2, 0.1f);
    InfoCostume* b = premium;
    b->setIsExist(true);
    b->setLevel(3);
    b->setPassive(1, 101);
    b->setValue(1, 0.02f);
    b->setValueAdd(1, 0.01f);
    InfoCostume* c = plain;
    // Not owned but with try-on time left, so its bonus counts like that of an owned costume.
    c->setRemainTime(100);
    c->setPassive(1, 103);
    c->setValue(1, 0.03f);
    // A slot without a level-1 value adds nothing, whatever it gains per level.
    c->setPassive(2, 104);
    c->setValueAdd(2, 0.5f);
    InfoCostume* d = addCostume(1204, 1);
    // No time left and not owned, so this costume must not count. If it did, Might would read
    // +59.00% instead of +9.00%.
    d->setRemainTime(0);
    d->setPassive(1, 101);
    d->setValue(1, 0.5f);
    openStatTab();

    const std::vector<ZubNode::ZubLabel*> names = shownLines(window->costumeStatNameLabels);
    const std::vector<ZubNode::ZubLabel*> values = shownLines(window->costumeStatValueLabels);
    // Three lines, not four: the slot of kind 104 has a gain per level but no starting value and
    // is left out.
    ASSERT_EQ(names.size(), 3u);
    ASSERT_EQ(values.size(), 3u);
    struct Line {
        const char* name;
        const char* value;
        float nameX, valueX, y;
    };
    // The lines fill two columns from left to right and then move down by 42.5: the third line
    // returns to x 102 at 399.28 - 42.5 = 356.78.
    const Line lines[] = {{"Might", "+9.00%", 102, 352, 399.28f},
                          {"Wall", "+10.00%", 377, 624, 399.28f},
                          {"Speed", "+3.00%", 102, 352, 356.78f}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(lines[i].name);
        EXPECT_EQ(names[i]->getString(), lines[i].name);
        EXPECT_EQ(values[i]->getString(), lines[i].value);
        EXPECT_NEAR(names[i]->getPositionX(), lines[i].nameX, 0.01f);
        EXPECT_NEAR(values[i]->getPositionX(), lines[i].valueX, 0.01f);
        EXPECT_NEAR(names[i]->getPositionY(), lines[i].y, 0.01f);
    }
    EXPECT_FALSE(window->costumeStatEmptyLabel->isVisible());

    // Table order: 1203 (B), 1201 (A), 1202 (C), 1204 (D); only D is neither owned nor tried.
    ASSERT_EQ(window->costumeFigureHolders.size(), 4u);
    // One figure holder per costume, 80 apart from 60 on, whether the costume counts or not.
    const float xs[] = {60, 140, 220, 300};
    for (std::size_t i = 0; i < 4; ++i) {
        platform::Node* holder = window->costumeFigureHolders.at(i);
        EXPECT_FLOAT_EQ(holder->getPositionX(), xs[i]);
        // A holder has exactly one child, the figure, which the call to front() below relies on.
        ASSERT_EQ(holder->getChildren().size(), 1u);
        // A figure tinted black stands for a costume whose bonus does not count.
        const bool black = holder->getChildren().front()->getColor() == platform::Color3B::BLACK;
        EXPECT_EQ(black, i == 3) << i;
    }
}

// Hero 9 wears the looks of hero 7 (its rid): the stat tab sums and shows the costumes made for
// hero 9 itself, while the costume tab lists those of hero 7.
TEST_F(CostumeStatTabTest, TheStatTabTakesTheCostumesOfTheHerosIdNotItsRid) {
    // The skin names match the ridx that addCostume gives the costumes 901 and 902.
    resources.write("res/character/unit/u9.json", R"({"skins": [{"name": "skin901"}, {"name": "skin902"}],)"
                                                  R"( "animations": [{"name": "idle", "duration": 1}]})");
    resources.write("res/character/unit/u9.atlas", "");
    InfoUnit* wearer = addHero(9);
    wearer->setRid(kCostumeTestHero);
    wearer->setLevel(10);
    // This bonus belongs to a costume of hero 7. If the stat tab went by the rid, a "Might" line
    // would appear beside "Speed" and the count of one below would fail.
    owned->setPassive(1, 101);
    owned->setValue(1, 0.05f);
    InfoCostume* own = addCostume(901, 1, 9);
    own->setIsExist(true);
    own->setPassive(1, 103);
    own->setValue(1, 0.04f);
    addCostume(902, 1, 9);

    // Opened by hand because openStatTab shows the fixture's own hero.
    window->showPopup(wearer, 0, false, {wearer});
    window->onClick_GrowTab(window->growSubTabButtons[UnitPopup::GROW_COSTUME_STAT]);
    step(0.1f);
    const std::vector<ZubNode::ZubLabel*> names = shownLines(window->costumeStatNameLabels);
    const std::vector<ZubNode::ZubLabel*> values = shownLines(window->costumeStatValueLabels);
    ASSERT_EQ(names.size(), 1u);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(names[0]->getString(), "Speed");
    EXPECT_EQ(values[0]->getString(), "+4.00%");
    EXPECT_FALSE(window->costumeStatEmptyLabel->isVisible());
    // 901 is owned and keeps its colours, 902 is not and is black. The skin name proves which
    // costume each figure shows.
    const struct {
        const char* skin;
        float x;
        bool black;
    } figures[] = {{"skin901", 60, false}, {"skin902", 140, true}};
    ASSERT_EQ(window->costumeFigureHolders.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(figures[i].skin);
        platform::Node* holder = window->costumeFigureHolders.at(i);
        EXPECT_FLOAT_EQ(holder->getPositionX(), figures[i].x);
        ASSERT_EQ(holder->getChildren().size(), 1u);
        const auto* figure = dynamic_cast<const platform::SkeletonAnimation*>(holder->getChildren().front());
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->getSkinName(), figures[i].skin);
        EXPECT_EQ(figure->getColor() == platform::Color3B::BLACK, figures[i].black);
    }

    openCostumeTab(wearer);
    EXPECT_EQ(shownOrder(), (std::vector<int>{0, 1201, 1202, 1203}));
}

TEST_F(CostumeStatTabTest, TheGoButtonOpensTheCostumeTab) {
    // The tap runs inside soundsButton, so this one line checks the click sound and also performs
    // the press that the next checks depend on.
    openStatTab();
    ASSERT_NE(window->costumeStatGoButton, nullptr);
    EXPECT_TRUE(soundsButton([&] { tap(window->costumeStatGoButton); }));
    step(0.2f);
    EXPECT_EQ(window->getCurrentTab(), UnitPopup::TAB_COSTUME);
    EXPECT_EQ(shownOrder(), (std::vector<int>{0, 1201, 1202, 1203}));
}

TEST_F(CostumeStatTabTest, NoOwnedOrTriedCostumeShowsOnlyTheEmptyText) {
    owned->setIsExist(false);
    // The costume still has a bonus to offer, so the empty tab follows from the missing ownership
    // and not from missing values.
    owned->setPassive(1, 101);
    owned->setValue(1, 0.05f);
    openStatTab();
    EXPECT_TRUE(shownLines(window->costumeStatNameLabels).empty());
    EXPECT_TRUE(window->costumeStatEmptyLabel->isVisible());
    EXPECT_EQ(window->costumeStatEmptyLabel->getString(), "common_3219");
}

// The list of the hero's looks, opened from the window's hidden costume button.
class CostumeListPopupTest : public UnitPopupCostumeTest {
protected:
    void SetUp() override {
        UnitPopupCostumeTest::SetUp();
        resources.writePng("res/ui/costume/costume_bg_1.png", 300, 560);
    }
    // Calls the costume button's handler directly, since the button is hidden and cannot be
    // tapped. Returns null when the list did not open, which the callers check first.
    UnitCostumePopup* open() {
        window->showPopup(hero, 0, false, {hero});
        window->onClick_Costume(nullptr);
        auto* popup = dynamic_cast<UnitCostumePopup*>(GameSceneUI::getInstance()->getPopup(UnitCostumePopup::kName));
        if (popup != nullptr) held = popup;
        return popup;
    }
    std::vector<int> rowOrder(const UnitCostumePopup& popup) const {
        std::vector<int> order;
        for (std::size_t i = 0; i < popup.getRows().size(); ++i) order.push_back(popup.getRows().at(i)->getCostume()->getIdx());
        return order;
    }
    // A row is marked when its "_check" child is visible.
    static bool marked(const CellCostumeList* row) { return row->getChildByName("_check")->isVisible(); }
    bool gone() const { return GameSceneUI::getInstance()->getPopup(UnitCostumePopup::kName) == nullptr; }

    // Keeps the popup alive after it closes itself. The tests still read a row's costume through
    // plain pointers once the confirmation has been answered.
    platform::RefPtr<UnitCostumePopup> held;
};

TEST_F(CostumeListPopupTest, ListsLooksInTableOrderAndMarksTheWornOne) {
    UnitCostumePopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // The list keeps the table order behind the default look, unlike the strip of cards, which
    // moves 1203 to the end.
    EXPECT_EQ(rowOrder(*popup), (std::vector<int>{0, 1203, 1201, 1202}));
    EXPECT_TRUE(marked(popup->getRows().at(0)));
    EXPECT_FALSE(marked(popup->getRows().at(2)));

    // Confirming the look worn already closes the list without a request.
    popup->onConfirm();
    step(0.1f);
    EXPECT_TRUE(gone());
    EXPECT_TRUE(server.requests().empty());
}

// Rows in table order: 0 (the default look), 1203, 1201, 1202.
TEST_F(CostumeListPopupTest, ChoosingALookSendsItsWearRequestAndCloses) {
    // In the first case 1201 is worn (row 2) and the default look (row 0) is chosen, so the
    // request names 1201 with wear type 1. In the second nothing is worn and row 2 is chosen, so
    // the same index goes out with wear type 0.
    const struct {
        const char* what;
        int wornBefore;
        std::size_t wornRow, chosenRow;
        unsigned sentIndex;  // the default look sends the costume it takes off
        int wearType;        // 1 takes off, 0 puts on
    } cases[] = {
        {"the default look takes the worn costume off", 1201, 2, 0, 1201u, 1},
        {"a costume is put on", 0, 0, 2, 1201u, 0},
    };
    answerWear();
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const auto& c = cases[n];
        SCOPED_TRACE(c.what);
        hero->setCostumeIdx(c.wornBefore);
        UnitCostumePopup* popup = open();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(marked(popup->getRows().at(c.wornRow)));
        CellCostumeList* row = popup->getRows().at(c.chosenRow);
        // Brings the chosen row to 20 from the left edge so that the tap reaches it. The default
        // look's row is reachable without scrolling.
        popup->getScrollView()->setContentOffset(platform::Vec2(c.chosenRow == 0 ? 0.0f : 20.0f - row->getPositionX(), 0));
        tap(row);
        EXPECT_TRUE(marked(row));
        // Choosing a row moves the mark, so at most one of these two rows carries it.
        EXPECT_FALSE(marked(popup->getRows().at(c.wornRow)));
        popup->onConfirm();
        // Each pass sends one request, so pass n ends with n + 1 in total.
        ASSERT_TRUE(repliedTo(n + 1));
        const auto& sent = sentBody<proto::proto_updateUserHeroCostume>(n);
        EXPECT_EQ(sent.hero_id(), static_cast<unsigned>(kCostumeTestHero));
        EXPECT_EQ(sent.costume_index(), c.sentIndex);
        EXPECT_EQ(static_cast<int>(sent.wear_type()), c.wearType);
        EXPECT_EQ(hero->getCostumeIdx(), row->getCostume()->getIdx());
        step(0.1f);
        EXPECT_TRUE(gone());
    }
}

TEST_F(CostumeListPopupTest, AConfirmWithNothingMarkedStaysOpen) {
    // No costume in the table has this index, so no row matches the worn look and none starts out
    // marked.
    hero->setCostumeIdx(4444);
    UnitCostumePopup* popup = open();
    ASSERT_NE(popup, nullptr);
    for (std::size_t i = 0; i < popup->getRows().size(); ++i) EXPECT_FALSE(marked(popup->getRows().at(i)));
    popup->onConfirm();
    step(0.1f);
    EXPECT_FALSE(gone());
    EXPECT_TRUE(server.requests().empty());
}

// The hero's illustrations: the base one and one per owned costume that has a picture.
class IllustrationViewTest : public UnitPopupCostumeTest {
protected:
    // The base picture is named after the hero, and a costume's picture adds its ridx: u7_illust
    // plus _skin1201. 1202 and 1203 get no picture here, and the tests rely on that.
    void SetUp() override {
        UnitPopupCostumeTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        texts["name_7"] = "Seven";
        texts["costume_1201"] = "Costume1";
        texts["common_1395"] = "No story yet";
        texts["story_7"] = "Once upon a time";
        Language::SetTextTable(0, texts);
        resources.writePng("res/icon/character/illustration/u7_illust.png", 100, 200);
        resources.writePng("res/icon/character/illustration/u7_illust_skin1201.png", 100, 200);
        owned->setRidx("skin1201");
    }
    // The fixture's own reference keeps the view alive, so the returned pointer stays valid until
    // the next call of open or the end of the test.
    UnitIllustPopup* open() {
        popup = UnitIllustPopup::create(hero);
        GameSceneUI::getInstance()->addPopup(popup.get(), true);
        return popup.get();
    }
    platform::RefPtr<UnitIllustPopup> popup;
};

TEST_F(IllustrationViewTest, OpensOnTheWornCostumeAndWrapsBothWays) {
    hero->setCostumeIdx(1201);
    UnitIllustPopup* view = open();
    // Two entries: the base picture under the hero's name, then the owned costume. With two, going
    // on from index 1 wraps to 0 and going back from 0 wraps to 1.
    ASSERT_EQ(view->illustNames, (std::vector<std::string>{"Seven", "Costume1"}));
    EXPECT_EQ(view->getCurrentIndex(), 1);
    EXPECT_EQ(view->captionLabel->getString(), "Costume1");
    EXPECT_TRUE(view->prevArrow->isVisible());
    EXPECT_TRUE(view->nextArrow->isVisible());
    view->showNext();
    EXPECT_EQ(view->getCurrentIndex(), 0);
    EXPECT_EQ(view->captionLabel->getString(), "Seven");
    view->showPrevious();
    EXPECT_EQ(view->getCurrentIndex(), 1);
    // Just the end of the path is compared, because the folder the resources are written to comes
    // in front of it.
    EXPECT_TRUE(view->illustSprite->getTexture()->getPath().ends_with("res/icon/character/illustration/u7_illust_skin1201.png"));
}

// A worn costume with no picture of its own opens on the base picture; the arrows page and wrap.
TEST_F(IllustrationViewTest, AWornCostumeWithoutAPictureOpensOnTheFirstAndTheArrowsWrap) {
    // Owned and worn, but without a picture it gets no entry. The list is the same as in the test
    // above, and the view falls back to index 0.
    plain->setIsExist(true);
    hero->setCostumeIdx(1202);
    UnitIllustPopup* view = open();
    ASSERT_EQ(view->illustNames, (std::vector<std::string>{"Seven", "Costume1"}));
    EXPECT_EQ(view->getCurrentIndex(), 0);
    EXPECT_EQ(view->captionLabel->getString(), "Seven");
    struct Step {
        ZubNode::ZubSpriteButton* arrow;
        const char* caption;
    };
    // Starting at index 0, two taps back give 1 and 0 and two taps forward give 1 and 0, so each
    // arrow both steps and wraps.
    for (const Step& s : {Step{view->prevArrow, "Costume1"}, Step{view->prevArrow, "Seven"},
                          Step{view->nextArrow, "Costume1"}, Step{view->nextArrow, "Seven"}}) {
        tap(s.arrow);
        EXPECT_EQ(view->captionLabel->getString(), s.caption);
        step(0.2f);  // the press effect ends before the next tap
    }
}

TEST_F(IllustrationViewTest, OnePictureHidesTheArrowsAndAMissingStoryShowsItsStandIn) {
    // With 1201 no longer owned, the base picture is the one entry left and there is nothing to
    // page to.
    owned->setIsExist(false);
    // No text exists for this key, so the view shows the text of common_1395 instead.
    hero->setStory("story_missing");
    UnitIllustPopup* view = open();
    EXPECT_EQ(view->illustPaths.size(), 1u);
    EXPECT_FALSE(view->prevArrow->isVisible());
    EXPECT_FALSE(view->nextArrow->isVisible());
    EXPECT_EQ(view->captionLabel->getString(), "Seven");
    EXPECT_EQ(view->storyLabel->getString(), "No story yet");
}

}  // namespace
