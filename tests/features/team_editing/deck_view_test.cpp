#include "features/team_editing/deck_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "features/equipment/cell_filter.h"
#include "features/equipment/filter_popup.h"
#include "features/equipment/filter_view.h"
#include "features/team_editing/deck_view_fixture.h"
#include "platform/io/user_default.h"
#include "platform/kits/attribution_kit.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view_cell.h"
#include "state/deck_info_10_arena.h"
#include "support/unanswered_replies.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_grid_view.h"

namespace deck_test {
namespace {

TEST_F(DeckViewTest, TheTabBarShowsTheSupporterTabOnlyOnceEnoughHeroesEvolved) {
    const struct {
        float setting347;
        std::vector<float> xs;
        float width;
    } cases[] = {
        {3, {0, 176, 352, 528}, 176},
        {5, {0, 234, 468}, 234},
    };
    for (const auto& c : cases) {
        GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_CONTENTSOPEN_CONDITION, c.setting347);
        view->show(kDungeon, true);
        std::vector<float> xs;
        for (ZubNode::ZubButtonItem* tab : view->getTabButtons()) {
            if (!tab->isVisible()) continue;
            xs.push_back(tab->getPositionX());
            EXPECT_FLOAT_EQ(tab->getContentSize().width, c.width) << c.setting347;
        }
        EXPECT_EQ(xs, c.xs) << c.setting347;
    }
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_CONTENTSOPEN_CONDITION, 3);
    view->show(kDungeon, true);
    // No supporter yet, three of five slots open.
    EXPECT_EQ(view->getTab(DeckView::TAB_SUPPORTER)->label->getString(), "common_2536 0 3");
    EXPECT_FALSE(view->getTab(DeckView::TAB_UNIT)->isEnabled());

    // The selected tab again: the change blind's close reports the score, but nothing else is
    // sent or redrawn, and the list keeps its scroll.
    awaitRequests("/v2/user/hero/updateUserHeroBattlePower", 3);
    const auto otherRequests = [this] {
        std::size_t count = 0;
        for (const support::RecordedRequest& request : server.requests())
            count += request.path.rfind("/v2/user/hero/updateUserHeroBattlePower", 0) == 0 ? 0 : 1;
        return count;
    };
    const std::size_t sent = otherRequests();
    platform::ScrollView* list = view->getParts().listView;
    ASSERT_LT(list->getMinContainerOffset().y, -5.0f);
    const platform::Vec2 scrolled(0.0f, list->getMinContainerOffset().y + 5.0f);
    list->setContentOffset(scrolled);
    showTab(DeckView::TAB_UNIT);
    settle();
    EXPECT_EQ(otherRequests(), sent);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, scrolled.y);
}

// The view's own build: tab titles wrap within their tab, the texts over the list keep their
// alignments, the select panel's buttons take their taps through one container, and the bar under
// the slots stretches as a nine-slice.
TEST_F(DeckViewTest, TheViewsTextsWrapAlignAndTheSelectButtonsShareOneContainer) {
    view->show(kDungeon, true);
    for (ZubNode::ZubButtonItem* tab : view->getTabButtons()) {
        if (!tab->isVisible()) continue;
        SCOPED_TRACE(tab->getTag());
        ASSERT_NE(tab->label, nullptr);
        const float share = tab->getTag() == DeckView::TAB_PET || tab->getTag() == DeckView::TAB_ZUVUVOR ? 0.6f : 0.9f;
        EXPECT_FLOAT_EQ(tab->label->getMaxLineWidth(), share * tab->getContentSize().width);
    }
    const DeckView::Parts& parts = view->getParts();
    EXPECT_EQ(parts.tabGuideTitleLabel->getHorizontalAlignment(), platform::TextHAlignment::LEFT);
    EXPECT_EQ(parts.tabGuideTitleLabel->getVerticalAlignment(), platform::TextVAlignment::CENTER);
    EXPECT_EQ(parts.tabGuideValueLabel->getHorizontalAlignment(), platform::TextHAlignment::CENTER);
    EXPECT_EQ(parts.emptyListLabel->getHorizontalAlignment(), platform::TextHAlignment::CENTER);
    EXPECT_EQ(parts.emptyListSubLabel->getHorizontalAlignment(), platform::TextHAlignment::CENTER);
    EXPECT_EQ(parts.emptyListBlind->getAnchorPoint(), platform::Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(parts.changeBlindLabel->getHorizontalAlignment(), platform::TextHAlignment::CENTER);
    EXPECT_EQ(parts.changeBlindLabel->getVerticalAlignment(), platform::TextVAlignment::CENTER);

    auto* buttons = dynamic_cast<ZubNode::ZubButton*>(parts.equipButton->getParent());
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->getParent(), parts.selectPanel);
    EXPECT_EQ(buttons->getPosition(), platform::Vec2::ZERO);
    EXPECT_EQ(parts.infoButton->getParent(), buttons);

    const platform::Scale9Sprite* bar = nullptr;
    for (platform::Node* child : view->getChildren()) {
        auto* made = dynamic_cast<platform::Scale9Sprite*>(child);
        if (made != nullptr && made->getLocalZOrder() == 10 && made->getScaleY() == 2.0f) bar = made;
    }
    ASSERT_NE(bar, nullptr) << "the bar under the slots";
    EXPECT_FLOAT_EQ(bar->getScaleX(), 704.0f / 750.0f * 2.0f);
    EXPECT_FLOAT_EQ(bar->getPositionY(), parts.slotCountLabel->getPositionY());
}

TEST_F(DeckViewTest, TheUnitListPutsNewSummonsThenSummonableHeroesFirst) {
    view->deckChangeMode = true;
    view->show(kDungeon, true);
    EXPECT_EQ(listOrder(), (std::vector<int>{5, 3, 4, 2, 1, 6}));
    EXPECT_EQ(view->getParts().tabGuideTitleLabel->getString(), "common_2680");
    EXPECT_EQ(view->getParts().tabGuideValueLabel->getString(), "5 / 6");
    // The placed heroes are drawn taken; the rest can be selected.
    for (const auto& [id, taken] : std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {3, false}, {4, false}})
        EXPECT_EQ(listCellOf(id)->isTaken(), taken) << id;
    EXPECT_EQ(view->getParts().slotCountLabel->getString(), "common_553 2 5");

    select(3);
    EXPECT_TRUE(view->getParts().selectPanel->isVisible());
    EXPECT_EQ(equipText(), "common_896");
    // A second tap on the same hero deselects it; a taken cell only hides the panel.
    select(3);
    EXPECT_FALSE(view->getParts().selectPanel->isVisible());
    select(4);
    view->onClick_CellInScrollView(listCellOf(1));
    EXPECT_FALSE(view->getParts().selectPanel->isVisible());

    view->onClick_SortingBtn(nullptr);
    EXPECT_EQ(listOrder(), (std::vector<int>{5, 3, 6, 1, 2, 4}));
}

// A tap on the tab already shown still puts the selection away, and changes nothing else.
TEST_F(DeckViewTest, TheShownTabPutsTheSelectionAwayAndStays) {
    view->deckChangeMode = true;
    view->show(kDungeon, true);
    select(3);
    ASSERT_TRUE(view->getParts().selectPanel->isVisible());
    const int shown = view->getCurrentTab();
    showTab(shown);
    EXPECT_FALSE(view->getParts().selectPanel->isVisible());
    EXPECT_EQ(view->getCurrentTab(), shown);
    EXPECT_EQ(listOrder(), (std::vector<int>{5, 3, 4, 2, 1, 6}));
}

// The supporter tab's guide counts the heroes that are not supporters from the supporter equip
// evolution (setting 349), whatever the first slot's evolution (setting 351, which the title names).
TEST_F(DeckViewTest, TheSupporterGuideCountsHeroesFromTheEquipEvolution) {
    Language::TextTable table = texts();
    table["common_2366"] = "common_2366 %d";
    Language::SetTextTable(0, table);
    // Evolutions: hero 1 5, hero 2 3, hero 3 0, hero 4 3, hero 5 2, hero 6 1; setting 351 is 3.
    const struct {
        float setting349;
        const char* counted;
    } cases[] = {{1, "5"}, {4, "1"}, {0, "6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting349);
        GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EQUIP, c.setting349);
        view->show(kDungeon, true);
        showTab(DeckView::TAB_SUPPORTER);
        EXPECT_EQ(view->getParts().tabGuideTitleLabel->getString(), "common_2366 3");
        EXPECT_EQ(view->getParts().tabGuideValueLabel->getString(), c.counted);
        showTab(DeckView::TAB_UNIT);
    }
}

// The editor's filter button opens the HUD's hero filter; its confirm redraws the list with the
// heroes of the checked band only, and a cleared filter brings the whole list back.
TEST_F(DeckViewTest, TheHeroFilterNarrowsTheListWhenConfirmed) {
    writeFilterImages();
    user().getCharacter(1)->setEvolution(6);
    user().getCharacter(4)->setEvolution(10);
    view->show(kDungeon, true);
    ASSERT_EQ(listOrder().size(), 6u);
    view->onClick_SortSettingBtn(nullptr);
    FilterPopup* filter = FilterPopup::shared(FilterPopup::kDeckUnitSlot);
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(filter->isVisible());
    ASSERT_NE(filter->getGradeView(), nullptr);
    // Row 1 of the evolution section is 6~10.
    platform::TableViewCell* band = filter->getGradeView()->getGridView()->cellAtIndex(1);
    ASSERT_NE(band, nullptr);
    tapNode(band->getChildByName(CellFilter::kName));
    platform::Director::getInstance()->step(0.0f);
    ASSERT_FALSE(filter->isClearFilter());
    tapNode(filter->getConfirmButton());
    platform::Director::getInstance()->step(0.0f);
    EXPECT_FALSE(filter->isVisible());
    std::vector<int> shown = listOrder();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{1, 4}));

    filter->showPopup();
    tapNode(filter->getResetButton());
    tapNode(filter->getConfirmButton());
    platform::Director::getInstance()->step(0.0f);
    EXPECT_EQ(listOrder().size(), 6u);
}

// The supporter and creature filters each redraw their own tab's list on confirm; once the editor
// has closed, a confirm of any of its filters draws nothing.
TEST_F(DeckViewTest, EachTabsFilterRedrawsItsOwnListUntilTheEditorCloses) {
    writeFilterImages();
    user().getCharacter(1)->setEvolution(6);
    user().getCharacter(4)->setEvolution(10);
    const auto sortedList = [this] {
        std::vector<int> ids = listOrder();
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    const struct {
        int tab;
        const char* slot;
        FilterView* (FilterPopup::*section)() const;
        int row;
        std::vector<int> listed;
    } cases[] = {
        // Row 1 of the evolution section is 6~10; row 4 of the rarity section is SS.
        {DeckView::TAB_SUPPORTER, FilterPopup::kDeckSupporterSlot, &FilterPopup::getGradeView, 1, {1, 4}},
        {DeckView::TAB_ZUVUVOR, FilterPopup::kDeckCreatureSlot, &FilterPopup::getRarityView, 4, {7, 30}},
    };
    view->show(kDungeon, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        showTab(c.tab);
        view->onClick_SortSettingBtn(nullptr);
        FilterPopup* filter = FilterPopup::shared(c.slot);
        ASSERT_NE(filter, nullptr);
        ASSERT_TRUE(filter->isVisible());
        const FilterView* section = (filter->*c.section)();
        ASSERT_NE(section, nullptr);
        platform::TableViewCell* cell = section->getGridView()->cellAtIndex(c.row);
        ASSERT_NE(cell, nullptr);
        tapNode(cell->getChildByName(CellFilter::kName));
        tapNode(filter->getConfirmButton());
        platform::Director::getInstance()->step(0.0f);
        EXPECT_EQ(sortedList(), c.listed);
    }

    view->close();
    for (const char* slot : {FilterPopup::kDeckUnitSlot, FilterPopup::kDeckSupporterSlot, FilterPopup::kDeckCreatureSlot}) {
        SCOPED_TRACE(slot);
        FilterPopup* filter = FilterPopup::shared(slot);
        ASSERT_NE(filter, nullptr);
        filter->showPopup();
        tapNode(filter->getResetButton());
        tapNode(filter->getConfirmButton());
        platform::Director::getInstance()->step(0.0f);
        EXPECT_EQ(sortedList(), (std::vector<int>{7, 30}));
    }
}

TEST_F(DeckViewTest, CreaturesListByRarityThenId) {
    view->show(kDungeon, true);
    showTab(DeckView::TAB_ZUVUVOR);
    EXPECT_EQ(listOrder(), (std::vector<int>{7, 30, 12, 2}));
    view->onClick_SortingBtn(nullptr);
    EXPECT_EQ(listOrder(), (std::vector<int>{2, 12, 30, 7}));
}

TEST_F(DeckViewTest, ThePetTabsInfoOpensTheGuideThatAnyTapCloses) {
    view->show(kDungeon, true);
    showTab(DeckView::TAB_PET);
    view->onClick_TabInfo(nullptr);
    platform::Node* guide = view->getChildByName("PetGuide");
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getLocalZOrder(), 999);
    auto* second = dynamic_cast<ZubNode::ZubLabel*>(guide->getChildren().at(1)->getChildByName("line2"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getString(), "common_1656 0 0");
    EXPECT_NE(guide->getChildren().at(1)->getChildByName("line9"), nullptr);
    tapNode(view->getParts().background);
    EXPECT_EQ(view->getChildByName("PetGuide"), nullptr);
}

TEST_F(DeckViewTest, TurningGradePointsOnStoresItAndReadsTheStarsBehindTheOverlay) {
    view->show(kDungeon, true);
    view->onClick_GradePointBtn(nullptr);
    EXPECT_TRUE(UserInfo::getGradePoint());
    EXPECT_TRUE(platform::UserDefault::getInstance().getBoolForKey("localGradePointView", false));
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    awaitReply();
    EXPECT_EQ(requestsTo("/v0/user/hero/readHeroStarAll"), 1u);
    EXPECT_TRUE(listCellOf(4)->isGradePointShown());

    view->onClick_GradePointBtn(nullptr);
    settle();
    EXPECT_FALSE(UserInfo::getGradePoint());
    EXPECT_EQ(requestsTo("/v0/user/hero/readHeroStarAll"), 1u);
    EXPECT_FALSE(listCellOf(4)->isGradePointShown());
}

TEST_F(DeckViewTest, ARefusedOrDroppedStarReadLowersTheCoverAndGradePointsTurnOnAgain) {
    view->show(kDungeon, true);
    const std::string stars = support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_heroStarListDirect(fbb, nullptr); });
    std::size_t sent = 0;
    for (const support::UnansweredReply& c : support::unansweredReplies(stars)) {
        server.route("GET", "/v0/user/hero/readHeroStarAll", c.reply);
        if (UserInfo::getGradePoint()) view->onClick_GradePointBtn(nullptr);
        view->onClick_GradePointBtn(nullptr);
        awaitRequests("/v0/user/hero/readHeroStarAll", ++sent);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << c.outcome;
    }
    server.route("GET", "/v0/user/hero/readHeroStarAll", support::ScriptedReply{200, stars});
    view->onClick_GradePointBtn(nullptr);
    view->onClick_GradePointBtn(nullptr);
    awaitReply();
    EXPECT_TRUE(listCellOf(4)->isGradePointShown());
}

TEST_F(DeckViewTest, TheArrowsChooseTheContentsDeckOnlyInChangeMode) {
    int changed = 0;
    view->changeDeckCallback = [&changed](bool ok) { changed += ok ? 1 : 100; };
    UserInfo& info = user();
    info.setContentDeckIdx(kDungeon, 0);
    view->deckChangeMode = true;
    view->show(kDungeon, true);
    view->onClick_ArrowBtn(view->getParts().prevDeckButton);
    // Recorded before the server answers.
    EXPECT_EQ(info.getContentDeckIdx(kDungeon), 4);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(view->getParts().deckNameLabel->getString(), "5. Alpha");
    awaitRequests("/v0/user/hero/contents/slot/update", 1);
    EXPECT_EQ(lastContentDeckChange(), (std::vector<int>{kDungeon, 4}));
    view->onClick_ArrowBtn(view->getParts().nextDeckButton);
    EXPECT_EQ(view->getParts().deckNameLabel->getString(), "common_2663 1");
    awaitRequests("/v0/user/hero/contents/slot/update", 2);

    // Browsing only: no choice is sent, but every shown deck reports its score.
    view->deckChangeMode = false;
    view->show(kDungeon, true);
    settle();
    EXPECT_FALSE(view->getParts().deckListButton->isVisible());
    const std::size_t choices = requestsTo("/v0/user/hero/contents/slot/update");
    const std::size_t scores = requestsTo("/v2/user/hero/updateUserHeroBattlePower");
    view->onClick_ArrowBtn(view->getParts().nextDeckButton);
    view->onClick_ArrowBtn(view->getParts().prevDeckButton);
    awaitRequests("/v2/user/hero/updateUserHeroBattlePower", scores + 2);
    EXPECT_EQ(requestsTo("/v2/user/hero/updateUserHeroBattlePower"), scores + 2);
    EXPECT_EQ(requestsTo("/v0/user/hero/contents/slot/update"), choices);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(info.getContentDeckIdx(kDungeon), 0);
}

TEST_F(DeckViewTest, TheScoreFloatsItsChangeAndCountsToTheNewScore) {
    // The deck's pet scores its evolution times the pets' skill weight.
    givePet(9, 1);
    user().getDeckInfoByIdx(1)->setPet(9);
    const auto weigh = [](int weight) { weighBattleScore(2, 0, 0, weight); };
    weigh(1234);
    view->show(kDungeon, true);
    const DeckView::Parts& parts = view->getParts();
    const auto floating = [&parts]() -> ZubNode::ZubLabel* {
        return parts.battleScoreNode->getChildByName<ZubNode::ZubLabel>("floatingScore");
    };
    ASSERT_NE(floating(), nullptr);
    EXPECT_EQ(floating()->getString(), "+1234");
    EXPECT_EQ(floating()->getColor(), platform::Color3B(55, 128, 15));
    ASSERT_NE(parts.scoreUpEffect, nullptr);
    EXPECT_TRUE(parts.scoreUpEffect->isVisible());
    EXPECT_EQ(parts.scoreUpEffect->getCurrent(1)->getAnimationName(), "battlepower");
    EXPECT_EQ(parts.scoreUpEffect2->getCurrent(1)->getAnimationName(), "battleup");
    step(0.25f);
    step(0.26f);
    EXPECT_EQ(floating(), nullptr);
    step(0.5f);
    EXPECT_EQ(parts.battleScoreLabel->getString(), "1234");

    parts.scoreUpEffect->setVisible(false);
    parts.scoreUpEffect2->setVisible(false);
    weigh(1000);
    view->show(kDungeon, false);
    ASSERT_NE(floating(), nullptr);
    EXPECT_EQ(floating()->getString(), "-234");
    EXPECT_EQ(floating()->getColor(), platform::Color3B(255, 106, 73));
    EXPECT_FALSE(parts.scoreUpEffect->isVisible());

    // The same score again floats nothing and plays nothing, but is still reported.
    step(0.6f);
    ASSERT_EQ(floating(), nullptr);
    awaitRequests("/v2/user/hero/updateUserHeroBattlePower", 2);
    const std::size_t reported = requestsTo("/v2/user/hero/updateUserHeroBattlePower");
    view->show(kDungeon, false);
    EXPECT_EQ(floating(), nullptr);
    EXPECT_FALSE(parts.scoreUpEffect->isVisible());
    EXPECT_FALSE(parts.scoreUpEffect2->isVisible());
    awaitRequests("/v2/user/hero/updateUserHeroBattlePower", reported + 1);
    step(1.0f);
    EXPECT_EQ(parts.battleScoreLabel->getString(), "1000");

    platform::AttributionKit::getInstance().reset();
    view->onClick_BattleScore(nullptr);
    EXPECT_EQ(alertText(), "common_994|common_2018");
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(), std::vector<std::string>{"m_battle_score_team"});
    platform::AttributionKit::getInstance().reset();
}

// The supporter list of deck 1 (heroes 1 and 2 in the unit slots, hero 4 its supporter): a unit
// hero is dimmed with the reason, an unplaced hero below the least evolution (setting 348, 2) is
// dimmed without one, the supporter is taken, and the rest can be picked.
TEST_F(DeckViewTest, TheSupporterListDimsUnitHeroesAndHeroesBelowTheLeastEvolution) {
    user().getDeckInfoByIdx(1)->setSupporter(0, 4);
    view->show(kDungeon, true);
    showTab(DeckView::TAB_SUPPORTER);
    ASSERT_EQ(view->getCurrentTab(), DeckView::TAB_SUPPORTER);
    const struct {
        int id;
        bool taken;
        bool dimmed;
        const char* reason;
    } cases[] = {
        {1, false, true, "common_2666"}, {2, false, true, "common_2666"}, {4, true, false, nullptr},
        {5, false, false, nullptr},      {6, false, true, nullptr},       {3, false, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const CellUnit* cell = listCellOf(c.id);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->isTaken(), c.taken);
        EXPECT_EQ(cell->isDimmed(), c.dimmed);
        EXPECT_EQ(cell->isDimmedTextVisible(), c.reason != nullptr);
        if (c.reason != nullptr) {
            EXPECT_EQ(cell->getDimmedText(), c.reason);
        }
    }
    EXPECT_EQ(view->getTab(DeckView::TAB_SUPPORTER)->label->getString(), "common_2536 1 3");
    EXPECT_EQ(view->getParts().slotCountLabel->getString(), "common_553 1 5");
    // Back on the unit list, the dims of the supporter list are gone from the reused cells; only
    // the supporter keeps its mark.
    showTab(DeckView::TAB_UNIT);
    for (const CellUnit* cell : view->getListCells())
        if (cell->isVisible()) {
            EXPECT_EQ(cell->isDimmed(), cell->getInfo()->getIdx() == 4) << cell->getInfo()->getIdx();
        }
}

// The event of slot type 29 marks its fallen heroes (entry 0): in their slot, and in the list
// when not placed; a tap on a marked list hero only puts the selection away. Other contents show
// no mark for the same entries.
TEST_F(DeckViewTest, TheEventsFallenHeroesAreBannedInTheirSlotAndInTheList) {
    constexpr int kEvent = 29;
    struct Clear {
        ~Clear() { UserInfo::getInstance().clearIndianaDiedList(); }
    } clear;
    UserInfo& info = user();
    info.setContentDeckIdx(kEvent, 1);
    info.setIndianaDiedList(1, 0);
    info.setIndianaDiedList(2, 1);
    info.setIndianaDiedList(4, 0);
    info.setIndianaDiedList(5, 1);
    for (const int slotType : {kEvent, static_cast<int>(kDungeon)}) {
        SCOPED_TRACE(slotType);
        const bool marks = slotType == kEvent;
        view->show(slotType, true);
        EXPECT_EQ(view->getUnitSlotCells().at(0)->isBan(), marks);
        EXPECT_FALSE(view->getUnitSlotCells().at(1)->isBan());
        EXPECT_EQ(listCellOf(4)->isBan(), marks);
        EXPECT_FALSE(listCellOf(1)->isBan());
        EXPECT_FALSE(listCellOf(5)->isBan());
        select(5);
        ASSERT_TRUE(view->getParts().selectPanel->isVisible());
        select(4);
        EXPECT_EQ(view->getParts().selectPanel->isVisible(), !marks);
    }
}

// A locked tab is refused with its lock's message; the shown tab and list stay.
TEST_F(DeckViewTest, ALockedTabIsRefusedWithItsLocksMessage) {
    view->show(kDungeon, true);
    const std::vector<int> units = listOrder();
    const struct {
        int tab;
        int lock;
    } cases[] = {{DeckView::TAB_SUPPORTER, 31}, {DeckView::TAB_PET, 17}, {DeckView::TAB_ZUVUVOR, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        setLock(c.lock, false);
        // The toast keeps its last text; an empty one stands for none shown.
        PopupManager::getInstance()->showToastPopup("");
        ASSERT_EQ(toastText(), "");
        showTab(c.tab);
        EXPECT_EQ(toastText(), GameManager::GetContentLockMsg(
                                   GameManager::getInstance().guide().GetInfoContentLock(c.lock)));
        EXPECT_EQ(view->getCurrentTab(), DeckView::TAB_UNIT);
        EXPECT_EQ(listOrder(), units);
        setLock(c.lock, true);
    }
}

// The arena's ten-hero team: only its first half (slot type 9) counts all ten slots as the team.
TEST_F(DeckViewTest, OnlyTheFirstArenaHalfCountsTenUnitSlots) {
    DeckInfo* arena = user().getDeckInfo10Arena();
    struct Clear {
        DeckInfo* deck;
        ~Clear() { deck->setUnit(7, 0); }
    } clear{arena};
    arena->setUnit(7, 4);
    for (const auto& [slotType, placed] : std::vector<std::pair<int, bool>>{{9, true}, {10, false}}) {
        SCOPED_TRACE(slotType);
        view->show(slotType, true);
        EXPECT_EQ(view->isEquip(DeckView::TAB_UNIT, 4), placed);
        ASSERT_NE(listCellOf(4), nullptr);
        EXPECT_EQ(listCellOf(4)->isTaken(), placed);
    }
}

// The pet tab has no filter, no order and no grade points: its buttons only sound, put the
// selection away and leave the list as it was.
TEST_F(DeckViewTest, ThePetTabsSortBarOnlyPutsTheSelectionAway) {
    givePet(9, 1);
    view->show(kDungeon, true);
    showTab(DeckView::TAB_PET);
    ASSERT_EQ(view->getCurrentTab(), DeckView::TAB_PET);
    EXPECT_FALSE(view->getParts().gradePointButton->isVisible());
    const CellUnit* petCell = nullptr;
    for (const CellUnit* cell : view->getListCells())
        if (cell->isVisible() && cell->getInfoPet() != nullptr && cell->getInfoPet()->getIdx() == 9)
            petCell = cell;
    ASSERT_NE(petCell, nullptr);
    const std::vector<int> entries = listOrder();
    DeckView* const editor = view;
    const std::vector<std::function<void()>> taps{[editor] { editor->onClick_SortSettingBtn(nullptr); },
                                                  [editor] { editor->onClick_SortingBtn(nullptr); }};
    for (const std::function<void()>& tap : taps) {
        view->onClick_CellInScrollView(const_cast<CellUnit*>(petCell));
        ASSERT_TRUE(view->getParts().selectPanel->isVisible());
        EXPECT_TRUE(tapSounds(tap));
        EXPECT_FALSE(view->getParts().selectPanel->isVisible());
        EXPECT_TRUE(petCell->isVisible());
        EXPECT_EQ(listOrder(), entries);
    }
    for (const char* kind :
         {FilterPopup::kDeckUnitSlot, FilterPopup::kDeckSupporterSlot, FilterPopup::kDeckCreatureSlot})
        if (const FilterPopup* filter = FilterPopup::shared(kind)) {
            EXPECT_FALSE(filter->isVisible()) << kind;
        }
    for (const int tab : {DeckView::TAB_PET, DeckView::TAB_ZUVUVOR}) {
        showTab(tab);
        view->onClick_GradePointBtn(nullptr);
        EXPECT_FALSE(UserInfo::getGradePoint()) << tab;
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << tab;
    }
    settle();
    EXPECT_EQ(requestsTo("/v0/user/hero/readHeroStarAll"), 0u);
}

// The list's height for a count of entries: rows of five, 0.9 cell heights apart, and 220 more;
// never below the visible height, and one row even when empty.
TEST_F(DeckViewTest, TheListGrowsByARowForEachFiveEntries) {
    view->show(kDungeon, true);
    const float cell = view->getListCells().front()->getContentSize().height;
    const float visible =
        static_cast<float>(static_cast<int>(view->getParts().listView->getViewSize().height));
    const auto rows = [cell](int n) {
        return static_cast<float>(static_cast<int>(cell * 0.9f * static_cast<float>(n)) + 220);
    };
    ASSERT_LT(rows(1), visible) << "one row is shorter than the view";
    ASSERT_GT(rows(2), visible);
    const struct {
        int count;
        float height;
    } cases[] = {{0, visible}, {5, visible}, {6, rows(2)}, {7, rows(2)}, {10, rows(2)}, {11, rows(3)}};
    for (const auto& c : cases) {
        view->redrawSetScrollViewSize(c.count);
        EXPECT_FLOAT_EQ(view->getParts().listView->getContainerSize().height, c.height) << c.count;
    }
}

}  // namespace
}  // namespace deck_test
