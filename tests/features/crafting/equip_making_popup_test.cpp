/*
 * Drives the crafting popup through a scripted server and checks what it lists, counts, sends and
 * shows. A test stocks the player with cores, gold and parts and opens the popup on a recipe;
 * picks raise the core count, and the make button leads through the count popup and a confirmation
 * alert to the run. A run sends one injection when cores were picked, then one make request after
 * another. Its results gather in the popup and go to the shared reward list once the crafting
 * animation is over. UserInfo and the popups are shared state, so cases in a loop clean up after
 * themselves.
 */
#include "features/crafting/equip_making_popup.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "data/e_equip_core.h"
#include "data/e_equipment.h"
#include "data/e_setting.h"
#include "data/records/info_equip.h"
#include "equipment_generated.h"
#include "features/crafting/lack_of_popups.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/making_fixture.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "support/scripted_transport.h"
#include "support/timing_offer_watch.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/popups/count_popup.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/reward/reward_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Equipment indexes: pieces of 1101 are the cores that making a 1301 uses up.
constexpr int kProduct = 1301;
constexpr int kCore = 1101;

class EquipMakingPopupTest : public making_test::CoreMakingTest {
protected:
    EquipMakingPopupTest() : CoreMakingTest(kProduct, kCore) {}

    void SetUp() override {
        CoreMakingTest::SetUp();
        // The current table is extended rather than replaced, so texts already set up stay. A key
        // that reads as itself lets a test name the expected text without any real wording.
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_1361", "common_2736", "common_2756", "common_1017", "common_292", "common_994",
                                "common_2467", "common_2469", "common_2468", "common_2734", "common_1263"}) {
            texts[key] = key;
        }
        // This one needs a number in it, since the toast tells how many makes remain.
        texts["common_1262"] = "left %d";
        Language::SetTextTable(0, texts);
    }

    EquipMakingPopup* openPopup(InfoMaking* recipe) { return openMakingPopup<EquipMakingPopup>(recipe); }
    // The rows of the shown reward list; -1 while it is hidden.
    static int shownRewardRows() {
        RewardPopup* rewards = RewardPopup::shared();
        if (rewards == nullptr || !rewards->isVisible()) return -1;
        int shown = 0;
        // Hidden rows may stay in the list, so its size alone could count too many.
        for (const CellRewardList* row : rewards->getRows()) shown += row->isVisible() ? 1 : 0;
        return shown;
    }
    // Whether a visible label in the running scene reads `text` (the alert's coloured sub-text).
    static bool sceneShows(const std::string& text) {
        // A hidden node ends the search of its branch, so a visible label under a hidden parent
        // does not count. The lambda calls itself through the std::function, which is why it
        // captures by reference.
        std::function<bool(platform::Node*)> walk = [&](platform::Node* node) {
            if (node == nullptr || !node->isVisible()) return false;
            if (auto* label = dynamic_cast<ZubNode::ZubLabel*>(node); label && label->getString() == text) return true;
            for (platform::Node* child : node->getChildren()) {
                if (walk(child)) return true;
            }
            return false;
        };
        return walk(PopupManager::getInstance()->getCurrentScene());
    }
    // Opens the count popup and confirms `count`, then the confirmation alert's yes when asked.
    void chooseAndConfirm(EquipMakingPopup* popup, int count, bool pressYes = true) {
        popup->onClick_MakeBtn(nullptr);
        CountPopup* chooser = shownCountPopup();
        // A fatal failure here returns from this helper alone; the calling test goes on.
        ASSERT_NE(chooser, nullptr);
        chooser->setSliderValue(count);
        chooser->onClick_Confirm();
        if (pressYes) PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
    }
};

TEST_F(EquipMakingPopupTest, OnlyFreeCoresOfTheProductsKindAreListedBestFirst) {
    // addRecipe takes the cores per make, the cores already injected, the gold price and the parts
    // per make, then optionally the kind.
    InfoMaking* recipe = addRecipe(2, 0, 100, 1);
    // The expected order is 12, 11, 10: the second argument is compared first, 5 before 4, and the
    // third breaks the tie, 3 before 2.
    own(10, 4, 2);
    own(11, 4, 3);
    own(12, 5, 1);
    own(20, 6, 1);                              // above "equip_limit_levol"
    own(21)->setWearer(3);                      // worn
    own(22)->setLock(true);                     // locked
    own(23)->setStorage(true);                  // in storage
    own(24)->setMainType(2);                    // another main type
    addEquip(1102, 1);
    own(25, 1, 1, 1102);                        // another equipment index
    EquipMakingPopup* popup = openPopup(recipe);
    ASSERT_NE(popup, nullptr);
    std::vector<std::uint32_t> ids;
    for (InfoEquip* piece : popup->getEquipList()) ids.push_back(piece->getUniqueId());
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{12u, 11u, 10u}));
    EXPECT_EQ(popup->getName(), "EquipMakingPopup");
    EXPECT_EQ(popup->getEmptyLabel(), nullptr);
    // The third candidate has its cell, and opening the popup has not selected it.
    ASSERT_NE(popup->shownCell(2), nullptr);
    EXPECT_FALSE(popup->shownCell(2)->getSelect());
}

// The product's panel shows what any piece of it may come out as: values over rare levels 1 to 4
// (a relic its one value), the kind without a rare name for a relic, the classes as icons only
// when one or two suit it, and the options with the added-option count of its grade.
TEST_F(EquipMakingPopupTest, TheInformationPanelShowsTheRangesOfThePieceToBeMade) {
    // Grade 7 multiplies a value by 1 + 0.5, and rare levels 1 and 4 by a further 1 + 0.2 and 1 +
    // 1.0. A base of 100 becomes 150 and then 180 to 300; the stat of 20 becomes 30 and then 36 to
    // 60. The relic takes the grade step alone: 0.25 * 1.5 = 0.375, shown as 37.50%.
    GameManager::SetSettingValue(E_SETTING::EQUIPMENT_GRADE_INCREMENT7, 0.5f);
    GameManager::SetSettingValue(E_SETTING::EQUIP_RARE_INCREMENT1, 0.2f);
    GameManager::SetSettingValue(E_SETTING::EQUIP_RARE_INCREMENT4, 1.0f);
    GameManager::SetSettingValue(E_SETTING::EQUIP_SUBOPTION_COUNT_GRADE7, 2.0f);
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_1"] = "added %d";
    texts["common_657"] = "all classes";
    texts["common_775"] = "options";
    // Option values are held as fractions and shown in percent: 0.05 gives 5 and 0.03 gives 3.
    texts["str_equipoption101"] = "option101 %.0f";
    texts["str_equipoption102"] = "option102 %.0f";
    Language::SetTextTable(0, texts);
    struct Case {
        const char* what;
        int kind, subType;
        float value, stat1;
        int options;  // base options given: 0 to 2
        const char* mainValue;
        const char* stat1Text;
        std::size_t classIcons;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a weapon of one class with one option", 1, 2, 100.0f, 20.0f, 1, "180~300", "+36 ~ 60", 1,
         {"option101 5", "added 2"}},
        {"a piece without options still counts the added ones", 1, 2, 100.0f, 0.0f, 0, "180~300", "-", 1,
         {"added 2"}},
        {"a relic: one value, no added options", 5, 13, 0.25f, 0.0f, 2, "37.50%", "-", 0,
         {"option101 5", "option102 3"}},
    };
    openScene();
    int index = 1400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* record = new InfoEquip();
        // A fresh index per case keeps the adopted records apart in the table.
        record->setIndex(++index);
        record->setMainType(c.kind);
        record->setSubType(c.subType);
        record->setTableGrade(7);
        record->setNameKey("equip_1301");
        record->setMainValueBase(c.value);
        record->setStatStartGrade(1);
        record->setPureStatData(1, c.stat1);
        // Options fill up from slot 1, so a case with two of them passes through both blocks.
        if (c.options >= 1) {
            record->setBaseOptionKind(1, 101);
            record->setBaseOptionValue(1, 0.05f);
        }
        if (c.options >= 2) {
            record->setBaseOptionKind(2, 102);
            record->setBaseOptionValue(2, 0.03f);
        }
        record->settleOptionGrades();
        tables().equipList.adopt(record);
        // openPopup takes a recipe alone, so the popup is created directly here to hand it the
        // case's own record.
        EquipMakingPopup* popup = EquipMakingPopup::create(addRecipe(1, 0, 100, 1, c.kind), record);
        ASSERT_NE(popup, nullptr);
        GameSceneUI::getInstance()->addPopup(popup, true);
        EXPECT_EQ(popup->getMainValueLabel()->getString(), c.mainValue);
        EXPECT_EQ(popup->getStatValues()[0]->getString(), c.stat1Text);
        // Stat 1 is the one stat given, so the other rows show a dash, as row 0 does when its
        // value is 0.
        for (std::size_t n = 1; n < EquipMakingPopup::kStatRows; ++n) EXPECT_EQ(popup->getStatValues()[n]->getString(), "-");
        EXPECT_EQ(popup->getStatNames()[0]->getString(), GameManager::GetCharacterStatName(1));
        EXPECT_EQ(popup->getValueNameLabel()->getString(), GameManager::GetEquipValueName(c.subType));
        const std::string kindName = GameManager::GetEquipName(static_cast<E_EQUIPMENTINDEX>(c.subType));
        if (record->isRelic()) {
            EXPECT_EQ(popup->getKindLabel()->getString(), kindName);
        } else {
            EXPECT_EQ(popup->getKindLabel()->getString(), GameManager::GetEquipRareName(record->getRareLevel()) + kindName);
        }
        EXPECT_EQ(popup->getClassIcons().size(), c.classIcons);
        // The icons and the label exclude each other: the label's pointer is null whenever there
        // are icons.
        if (c.classIcons == 0) {
            ASSERT_NE(popup->getClassesLabel(), nullptr);
            EXPECT_EQ(popup->getClassesLabel()->getString(), "all classes");
        } else {
            EXPECT_EQ(popup->getClassesLabel(), nullptr);
        }
        EXPECT_EQ(popup->getOptionsTitle()->getString(), "options");
        std::vector<std::string> lines;
        for (const ZubNode::ZubLabel* line : popup->getOptionLines()) lines.push_back(line->getString());
        EXPECT_EQ(lines, c.lines);
        // Options in brown, the added-option count in green, each line below the one before.
        for (std::size_t k = 0; k < popup->getOptionLines().size(); ++k) {
            const ZubNode::ZubLabel* line = popup->getOptionLines()[k];
            // The word comes from the common_1 text set above, so the two must change together.
            const bool added = lines[k].rfind("added", 0) == 0;
            EXPECT_EQ(line->getColor(), added ? platform::Color3B(85, 176, 83) : platform::Color3B(187, 114, 61));
            // Positions grow upwards, so a lower line has a smaller y; the first line is measured
            // against the title.
            const float above = k == 0 ? popup->getOptionsTitle()->getPositionY() : popup->getOptionLines()[k - 1]->getPositionY();
            EXPECT_LT(line->getPositionY(), above);
        }
        EXPECT_EQ(popup->getNameLabel()->getColor(), platform::Color3B(247, 245, 235));
        popup->hidePopup();
    }
}

TEST_F(EquipMakingPopupTest, CountersAndTheMakeButtonFollowHoldingsAndCandidates) {
    struct Case {
        const char* name;
        int perMake, injected, price, exp;
        std::uint32_t gold, parts;
        int owned;
        int bagBase;
        const char* cores;
        const char* expect;
        const char* partsLine;
        const char* goldLine;
        int state;
        const char* button;
    };
    // The makeable count is the smallest of cores, parts and gold, each divided by its cost per
    // make. In the first case 4 / 2 = 2, 7 / 3 = 2 and 1000 / 100 = 10, so it makes 2 and the
    // lines show the cost of two: 6 parts and 200 gold. At a count of 0 the lines show the cost of
    // one make instead.
    const Case cases[] = {
        {"enough for two by injected cores", 2, 4, 100, 3, 1000, 7, 0, 50, "(4/2)", "makes 2", "7 / 6", "1000 / 200",
         EquipMakingPopup::MAKE_READY, "common_1361"},
        {"short of cores, candidates could fill", 2, 1, 100, 3, 1000, 7, 1, 50, "(1/2)", "makes 0", "7 / 3",
         "1000 / 100", EquipMakingPopup::MAKE_READY, "common_1361"},
        {"no parts needed reads as none makeable", 1, 5, 100, 0, 1000, 7, 0, 50, "(5/1)", "makes 0", "7 / 0",
         "1000 / 100", EquipMakingPopup::MAKE_SHORT, "common_2736"},
        {"free price reads as none makeable", 1, 5, 0, 1, 1000, 7, 0, 50, "(5/1)", "makes 0", "7 / 1", "1000 / 0",
         EquipMakingPopup::MAKE_SHORT, "common_2736"},
        {"gold short", 1, 5, 100, 1, 50, 7, 0, 50, "(5/1)", "makes 0", "7 / 1", "50 / 100",
         EquipMakingPopup::MAKE_SHORT, "common_2736"},
        {"bag full wins", 1, 5, 100, 1, 1000, 7, 2, 2, "(5/1)", "makes 5", "7 / 5", "1000 / 500",
         EquipMakingPopup::MAKE_BAG_FULL, "common_2756"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserInfo& user = UserInfo::getInstance();
        // The loop runs over a copy, since subEquip takes pieces out of the list that getEquip
        // gives.
        for (InfoEquip* piece : std::vector<InfoEquip*>(user.getEquip())) user.subEquip(piece->getUniqueId());
        InfoMaking* recipe = addRecipe(c.perMake, c.injected, c.price, c.exp);
        for (int k = 0; k < c.owned; ++k) own(100 + static_cast<std::uint32_t>(k));
        user.inventoryBase = c.bagBase;
        setGold(c.gold);
        addItem(501, c.parts);
        EquipMakingPopup* popup = openPopup(recipe);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getCoreCountLabel()->getString(), c.cores);
        EXPECT_EQ(popup->getExpectLabel()->getString(), c.expect);
        EXPECT_EQ(popup->getPartsLabel()->getString(), c.partsLine);
        EXPECT_EQ(popup->getGoldLabel()->getString(), c.goldLine);
        // The button can be ready at a count of 0: one injected core and one owned candidate
        // together reach the 2 needed. A full bag overrides the rest: two pieces in a bag of 2
        // block the button although 5 makes are affordable.
        EXPECT_EQ(popup->getMakeState(), c.state);
        EXPECT_EQ(popup->getMakeLabel()->getString(), c.button);
        popup->onClick_CloseBtn(nullptr);
    }
}

TEST_F(EquipMakingPopupTest, PicksColourTheCoreCountAndSelectAllTogglesTheWholeSelection) {
    // With 1 core injected and 3 needed, two picks fill one make exactly.
    InfoMaking* recipe = addRecipe(3, 1, 100, 1);
    own(10);
    own(11);
    own(12);
    setGold(1000);
    addItem(501, 9);
    EquipMakingPopup* popup = openPopup(recipe);
    ASSERT_NE(popup, nullptr);
    // Letter 0 is the opening bracket, so letter 1 is the first digit of the held count. It is
    // reddish while cores are short and green once there are enough.
    EXPECT_EQ(popup->getCoreCountLabel()->getLetter(1)->getColor(), platform::Color3B(255, 106, 73));
    popup->onClick_Cell(popup->shownCell(0));
    popup->onClick_Cell(popup->shownCell(1));
    EXPECT_EQ(popup->getCoreCountLabel()->getString(), "(3/3)");
    EXPECT_EQ(popup->getCoreCountLabel()->getLetter(1)->getColor(), platform::Color3B(172, 244, 88));
    EXPECT_EQ(popup->getExpectLabel()->getString(), "makes 1");
    EXPECT_TRUE(popup->shownCell(1)->getSelect());
    popup->onClick_Cell(popup->shownCell(1));
    EXPECT_EQ(popup->getSelectEquipList().size(), 1u);
    EXPECT_FALSE(popup->shownCell(1)->getSelect());

    popup->onClick_SelectAllBtn(popup->getSelectAllButton());
    // The tag is the toggle's state: 1 after selecting everything, 0 after clearing.
    EXPECT_EQ(popup->getSelectAllButton()->getTag(), 1);
    EXPECT_EQ(popup->getSelectEquipList().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(popup->shownCell(i)->getSelect()) << i;
    // A hand change after select all is undone by the next toggle as well.
    popup->onClick_Cell(popup->shownCell(2));
    // The press goes by the toggle's state and not by the number selected: with two of three
    // pieces left, it clears them instead of adding the third.
    popup->onClick_SelectAllBtn(popup->getSelectAllButton());
    EXPECT_EQ(popup->getSelectAllButton()->getTag(), 0);
    EXPECT_TRUE(popup->getSelectEquipList().empty());
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(popup->shownCell(i)->getSelect()) << i;
}

TEST_F(EquipMakingPopupTest, MissingMaterialsCountTheCraftingTabsReservationsSigned) {
    InfoMaking* recipe = addRecipe(4, 1, 100, 2);
    own(10);
    // On their own, 150 gold and 3 parts would cover one make at 100 gold and 2 parts, and just
    // the cores would be short: 1 injected and 1 owned against 4.
    setGold(150);
    addItem(501, 3);
    // Two pieces reserved by the crafting tab take 4 parts and 200 gold: more than is held.
    UserInfo::getInstance().makingCheckMap[recipe] = 2;
    EquipMakingPopup* popup = openPopup(recipe);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getMakeState(), EquipMakingPopup::MAKE_SHORT);
    popup->onClick_MakeBtn(nullptr);
    // The popup is fetched by its name, and its visibility is what tells that the button opened
    // it.
    auto* lack = dynamic_cast<LackOfMaterialListPopup*>(GameSceneUI::getInstance()->getPrebuilt("LackOfMaterialListPopup"));
    ASSERT_NE(lack, nullptr);
    EXPECT_TRUE(lack->isVisible());
    EXPECT_EQ(lack->getShown().title, "common_2734");
    EXPECT_TRUE(lack->getShown().core);
    EXPECT_TRUE(lack->getShown().parts);
    EXPECT_TRUE(lack->getShown().gold);
    EXPECT_EQ(lack->getShown().recipe, recipe);
}

TEST_F(EquipMakingPopupTest, TooFewFreeBagSlotsForTheChosenCountSendNothing) {
    InfoMaking* recipe = addRecipe(1, 5, 100, 1);
    own(10);
    own(11);
    // Four slots with two pieces in them leave two free: enough for the button to be ready, too
    // few for the 3 chosen below.
    UserInfo::getInstance().inventoryBase = 4;
    setGold(1000);
    addItem(501, 9);
    EquipMakingPopup* popup = openPopup(recipe);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getMakeState(), EquipMakingPopup::MAKE_READY);
    const std::size_t before = transport->transferCount();
    // No yes is pressed, because the alert that appears is the refusal and not the confirmation.
    chooseAndConfirm(popup, 3, false);
    EXPECT_EQ(alertText(), "common_994/common_292");
    EXPECT_EQ(popup->getMakeCount(), 0);
    EXPECT_TRUE(craftUrlsFrom(before).empty());
}

TEST_F(EquipMakingPopupTest, WithoutPicksTheRunMakesTheChosenCountOneReplyAfterAnother) {
    // Three injected cores at one per make are the tightest limit, with parts for nine and gold
    // for ten, and so set the slider's maximum of 3.
    InfoMaking* recipe = addRecipe(1, 3, 100, 1);
    setGold(1000);
    addItem(501, 9);
    // The second argument of makeReply is the number of injected cores left after that make: 2, 1,
    // then 0.
    transport->script(kMakeUrl, {makeReply(900, 2), makeReply(901, 1), makeReply(902, 0)});
    EquipMakingPopup* popup = openPopup(recipe);
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->getEmptyLabel(), nullptr);
    const std::size_t before = transport->transferCount();
    popup->onClick_MakeBtn(nullptr);
    CountPopup* chooser = shownCountPopup();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getTitleLabel()->getString(), "common_2468");
    EXPECT_EQ(chooser->getSliderMaximum(), 3);
    chooser->setSliderValue(3);
    chooser->onClick_Confirm();
    EXPECT_EQ(alertText(), "common_994/common_2467");
    // No rare core was picked, so the extra warning line is absent.
    EXPECT_FALSE(sceneShows("common_2469"));
    PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
    std::vector<std::string> toasts;
    // The toast is sampled inside the predicate because a later reply replaces its text, and a
    // repeat of the last one is skipped, since a toast can stay up over several turns of the pump.
    // The last make leaves nothing to go and adds no toast, hence two toasts for three makes.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] {
        const std::string toast = toastText();
        if (!toast.empty() && (toasts.empty() || toasts.back() != toast)) toasts.push_back(toast);
        return popup->getMakeResultList().size() == 3;
    }));
    EXPECT_EQ(craftUrlsFrom(before), (std::vector<std::string>{kMakeUrl, kMakeUrl, kMakeUrl}));
    EXPECT_EQ(toasts, (std::vector<std::string>{"left 2", "left 1"}));
    EXPECT_EQ(popup->getMakeResultList(), (std::vector<std::int32_t>{900, 901, 902}));
    ASSERT_NE(popup->getCraftSkeleton(), nullptr);
    EXPECT_TRUE(popup->getCraftSkeleton()->isVisible());
    // The reward list waits for the crafting animation, and 2.1 seconds carry it past its end.
    stepSeconds(2.1f);
    EXPECT_FALSE(popup->getCraftSkeleton()->isVisible());
    EXPECT_EQ(shownRewardRows(), 3);
    // The reward popup is shared, so rows left showing could be counted by a later test.
    RewardPopup::shared()->hidePopup();
}

TEST_F(EquipMakingPopupTest, ClosedMidRunTheNextReplyMakesNoMoreAndOnlyAShowingCraftingTabReturnsToItsBanners) {
    const struct {
        const char* name;
        bool tabClosing;
    } cases[] = {{"tab left open", false}, {"tab sliding out", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two injected cores allow a second make, so a lone request at the end is the effect of
        // closing and not of a shortage.
        InfoMaking* recipe = addRecipe(1, 2, 100, 1);
        setGold(1000);
        addItem(501, 9);
        transport->script(kMakeUrl, {makeReply(900, 1)});
        EquipMakingPopup* popup = openPopup(recipe);
        ASSERT_NE(popup, nullptr);
        LayerMaking* crafting = LayerMaking::fromHud();
        ASSERT_NE(crafting, nullptr);
        crafting->showMenuLayer();
        stepSeconds(1.0f);
        // View 1 is the equipment view, which the tab has to leave again to be back on its
        // banners.
        crafting->selectView(1);
        ASSERT_TRUE(crafting->isShowing());
        ASSERT_TRUE(crafting->getEquipmentView()->isVisible());
        // Slid before the request: a frame drains the reply, so none runs between it and the pump.
        if (c.tabClosing) {
            crafting->hideMenuLayer();
            // Two frames are enough to start the slide and too few to finish it: the tab is still
            // visible yet no longer counts as showing.
            stepSeconds(2.0f / 60.0f);
            ASSERT_TRUE(crafting->isVisible());
            ASSERT_FALSE(crafting->isShowing());
        }
        const std::size_t before = transport->transferCount();
        chooseAndConfirm(popup, 2);
        popup->onClick_CloseBtn(nullptr);
        // The popup is closed by now, so the end of the loading popup, rather than its result
        // list, marks the reply as handled.
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
        // Gives the slide time to finish and a second request, if there were one, time to appear.
        stepSeconds(1.0f);
        EXPECT_EQ(craftUrlsFrom(before), std::vector<std::string>{kMakeUrl});
        EXPECT_EQ(crafting->isShowing(), !c.tabClosing);
        EXPECT_EQ(crafting->isVisible(), !c.tabClosing);
        // The open tab is back on its banners.
        if (!c.tabClosing) EXPECT_FALSE(crafting->getEquipmentView()->isVisible());
    }
}

// A run's answers go to the popup that started it: one opened after it closed neither takes the
// made piece nor makes more.
TEST_F(EquipMakingPopupTest, ARunsAnswersLeaveAPopupOpenedAfterItsOwnClosedAlone) {
    InfoMaking* recipe = addRecipe(1, 2, 100, 1);
    setGold(1000);
    addItem(501, 9);
    // A second reply is at hand, so a run that went on would be answered and show up in the list
    // of URLs.
    transport->script(kMakeUrl, {makeReply(900, 1), makeReply(901, 0)});
    EquipMakingPopup* popup = openPopup(recipe);
    ASSERT_NE(popup, nullptr);
    const std::size_t before = transport->transferCount();
    chooseAndConfirm(popup, 2);
    popup->onClick_CloseBtn(nullptr);
    // Opened while the first make is still unanswered, so the reply arrives with another popup of
    // the same class and recipe in place.
    EquipMakingPopup* newer = EquipMakingPopup::create(recipe, tables().GetEquip(product));
    ASSERT_NE(newer, nullptr);
    GameSceneUI::getInstance()->addPopup(newer, true);
    ASSERT_NE(newer, popup);
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    stepSeconds(1.0f);
    EXPECT_EQ(craftUrlsFrom(before), std::vector<std::string>{kMakeUrl});
    EXPECT_TRUE(newer->getMakeResultList().empty()) << "the newer popup takes no piece of a run it never started";
}

// The server decides: a refused injection still leads to the makes, a refused make is kept as -1
// and the run goes on, the result lists only what was made and the product's kind picks the offer.
TEST_F(EquipMakingPopupTest, RefusedInjectsAndMakesLetTheRunGoOnAndTheResultListsOnlyMadePieces) {
    // The kind decides both the parts item and the offer: kind 1 uses item 501 and leads to 9010,
    // the relic kind 5 uses item 502 and leads to 9011.
    const struct {
        int kind;
        int partsItem;
        int offer;
    } cases[] = {{1, 501, 9010}, {5, 502, 9011}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        InfoMaking* recipe = addRecipe(1, 0, 100, 1, c.kind);
        // The records as the popup finds them, of the case's kind.
        tables().GetEquip(kProduct)->setMainType(c.kind);
        // The cores change kind along with the product, since pieces of another main type are not
        // candidates.
        tables().GetEquip(kCore)->setMainType(c.kind);
        own(10);
        own(11);
        setGold(1000);
        // The other parts item is given as 0, so the makes have nothing to draw on but the case's
        // own.
        addItem(501, c.partsItem == 501 ? 9 : 0);
        addItem(502, c.partsItem == 502 ? 9 : 0);
        // Result 5 is a refusal, both here and in the first make reply below.
        transport->script(kInjectUrl, injectedReply(5, 0));
        const support::ScriptedTransport::Reply refused{
            200, support::finishedBuffer([](auto& fbb) { return proto::Createproto_createUserEquipmentReply(fbb, 5); }),
            ""};
        transport->script(kMakeUrl, {refused, makeReply(900, 0)});
        // Both offers are on hand in each case, so the product's kind has to pick between them.
        const support::TimingOfferWatch offers({{10, 9010}, {11, 9011}});
        transport->script("http://game.test" + support::TimingOfferWatch::readPath(),
                          support::ScriptedTransport::Reply{200, offers.openReply(), ""});
        EquipMakingPopup* popup = openPopup(recipe);
        ASSERT_NE(popup, nullptr);
        popup->onClick_SelectAllBtn(popup->getSelectAllButton());
        // Two picks at one core per make already count as two makes, before anything is injected.
        ASSERT_EQ(popup->getExpectMakingCount(), 2u);
        const std::size_t before = transport->transferCount();
        chooseAndConfirm(popup, 2);
        // The list grows by one entry per answer, refused or not, so its size tells when the run
        // is over.
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return popup->getMakeResultList().size() == 2; }));
        EXPECT_EQ(craftUrlsFrom(before), (std::vector<std::string>{kInjectUrl, kMakeUrl, kMakeUrl}));
        EXPECT_EQ(popup->getMakeResultList(), (std::vector<std::int32_t>{-1, 900}));
        // The refused injection left the cores with the player: they are candidates again.
        EXPECT_EQ(popup->getEquipList().size(), 2u);
        EXPECT_TRUE(popup->getSelectEquipList().empty());
        stepSeconds(2.1f);
        EXPECT_EQ(shownRewardRows(), 1);
        EXPECT_TRUE(support::pumpMainThreadUntil([&offers] { return !offers.opened().empty(); }));
        // Lets any further offer arrive, so the comparison also shows that a single one was
        // opened.
        support::settleMainThread();
        EXPECT_EQ(offers.opened(), std::vector<int>{c.offer});
        RewardPopup::shared()->hidePopup();
        popup->onClick_CloseBtn(nullptr);
        UserInfo& user = UserInfo::getInstance();
        // The next case owns ids 10 and 11 again, so the pieces of this one have to go first.
        for (InfoEquip* piece : std::vector<InfoEquip*>(user.getEquip())) user.subEquip(piece->getUniqueId());
    }
}

// A crafting animation that cannot play would never complete: the made piece is listed at once.
TEST_F(EquipMakingPopupTest, WithoutThePlayableAnimationTheResultsShowAtTheRunsEnd) {
    // The animation file now offers "idle" alone. It is written before the popup is created, so
    // that it is in place when the popup loads its skeleton.
    resources.write("res/ui/effect/spine_craft.json", R"({"animations": [{"name": "idle", "duration": 2}]})");
    InfoMaking* recipe = addRecipe(1, 1, 100, 1);
    setGold(1000);
    addItem(501, 9);
    transport->script(kMakeUrl, {makeReply(900, 0)});
    EquipMakingPopup* popup = openPopup(recipe);
    ASSERT_NE(popup, nullptr);
    chooseAndConfirm(popup, 1);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return popup->getMakeResultList().size() == 1; }));
    // A fraction of the 2.1 seconds stepped in the tests with an animation, since there is none to
    // wait for here.
    stepSeconds(0.1f);
    EXPECT_EQ(shownRewardRows(), 1);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    RewardPopup::shared()->hidePopup();
}

// A relic is made from the relic parts: the counter and the count read item 502, not 501.
TEST_F(EquipMakingPopupTest, ARelicTargetCountsRelicParts) {
    InfoMaking* recipe = addRecipe(1, 1, 100, 2, 5);
    setGold(1000);
    // Item 501 is stocked as well, so that reading it would give itself away as 9 / 2.
    addItem(501, 9);
    addItem(502, 3);
    EquipMakingPopup* popup = openPopup(recipe);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPartsLabel()->getString(), "3 / 2");
    // One core, 3 / 2 = 1 by parts and 1000 / 100 = 10 by gold give one make.
    EXPECT_EQ(popup->getExpectMakingCount(), 1u);
    popup->onClick_CloseBtn(nullptr);
}

TEST_F(EquipMakingPopupTest, PicksAreInjectedFirstAndARarePickWarnsInTheConfirmation) {
    InfoMaking* recipe = addRecipe(2, 0, 100, 1);
    // One such pick is enough to bring up the warning; the second core keeps the type that own
    // gives it.
    own(10)->setCoreType(EQUIP_CORE::HIGH_MATERIAL);
    own(11);
    setGold(1000);
    addItem(501, 9);
    // Result 127 accepts the injection and 2 is the new core count, just enough for one make at
    // two cores each.
    transport->script(kInjectUrl, {200, support::finishedBuffer([](auto& fbb) {
                                       return proto::Createproto_updateUserEquipmentMainMaterialReply(fbb, 127, 2);
                                   }),
                                   ""});
    transport->script(kMakeUrl, {makeReply(900, 0)});
    EquipMakingPopup* popup = openPopup(recipe);
    ASSERT_NE(popup, nullptr);
    popup->onClick_SelectAllBtn(popup->getSelectAllButton());
    ASSERT_EQ(popup->getExpectMakingCount(), 1u);
    const std::size_t before = transport->transferCount();
    popup->onClick_MakeBtn(nullptr);
    CountPopup* chooser = shownCountPopup();
    ASSERT_NE(chooser, nullptr);
    chooser->setSliderValue(1);
    chooser->onClick_Confirm();
    EXPECT_TRUE(sceneShows("common_2469"));
    PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return popup->getMakeResultList().size() == 1; }));
    EXPECT_EQ(craftUrlsFrom(before), (std::vector<std::string>{kInjectUrl, kMakeUrl}));
    // Kept in a named copy because inject points into its bytes. The entry at index before is the
    // first request sent after the press, which is the injection.
    const std::vector<platform::HttpTransfer> transfers = sent();
    const auto* inject = flatbuffers::GetRoot<proto::proto_updateUserEquipmentMainMaterial>(transfers[before].body.data());
    ASSERT_NE(inject->piece_ids(), nullptr);
    // Both picks travel in a single injection request.
    EXPECT_EQ(inject->piece_ids()->size(), 2u);
    // The injected pieces have left the player state, and so the grid and the selection.
    EXPECT_TRUE(popup->getSelectEquipList().empty());
}

}  // namespace
