/*
 * Checks what the popup shows once it is open: the places and texts of slots, tabs, panels and
 * list, and how it behaves on unanswered reads, on closing and in the guild arena view. The tests
 * first change the player state, settings, locks or routes, then open the popup and compare its
 * nodes with fixed numbers or with positions worked out from the cell size. Tests that run several
 * cases reuse one popup, so what one case leaves behind would show in the next.
 */
#include <cmath>
#include <string>

#include "data/characters/character_rows.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/json_row.h"
#include "data/records/info_equip.h"
#include "data/row_json.h"
#include "features/team_editing/unit_deck_popup_fixture.h"
#include "guild_generated.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/deck_info.h"
#include "support/unanswered_replies.h"
#include "toolkit/zub_button_item.h"

namespace unit_deck_test {
namespace {

TEST_F(UnitDeckPopupFlowTest, OpeningTheTenHeroArenaReadsTheTeamThenLaysItOut) {
    weighBattleScores();
    // A real picture, so that the score icon has a texture to sample.
    resources.writePng("res/ui/common/common_icon_fightpower_1.png", 20, 20);
    // open() is not used here, because the cover has to be seen between the request and its reply.
    popup->showPopup(kTenHero);
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    awaitReply();
    settle();
    EXPECT_EQ(requestsTo("/v1/user/hero/slot/all/77/9"), 1u);
    ASSERT_TRUE(popup->isVisible());
    // The score is written at once, not counted up to. The front five of this team also support it,
    // so heroes 1 and 2 count twice.
    const std::uint32_t front = scoreOf(user().getCharacter(1)) + scoreOf(user().getCharacter(2));
    // With a score of zero the doubled sum below would match without proving anything.
    ASSERT_GT(front, 0u);
    // Scores of 100 and 150, for example, make front 250 and the label 500.
    EXPECT_EQ(popup->getBattleScoreLabel()->getString(), std::to_string(2 * front));
    EXPECT_EQ(requestsTo("/v2/user/hero/updateUserHeroBattlePower"), 1u);

    ASSERT_EQ(popup->getSlotCells().size(), 10u);
    // Two rows of five. Index 7 is column 2 of the second row: x is 2 * width + 86 and y is 1050 -
    // height.
    for (std::size_t i = 0; i < 10; ++i) {
        const CellUnit* cell = popup->getSlotCells().at(i);
        const platform::Size size = cell->getContentSize();
        // Tags count the places from 1, while the vector counts from 0.
        EXPECT_EQ(cell->getTag(), static_cast<int>(i) + 1);
        EXPECT_FLOAT_EQ(cell->getPositionX(), static_cast<float>(i % 5) * size.width + 86.0f) << i;
        EXPECT_FLOAT_EQ(cell->getPositionY(), 1050.0f - static_cast<float>(i / 5) * size.height) << i;
    }
    // The reply's team: heroes 1 and 2 in places 1 and 2.
    EXPECT_EQ(popup->getSlotCells().at(0)->getInfo()->getIdx(), 1);
    EXPECT_EQ(popup->getSlotCells().at(1)->getInfo()->getIdx(), 2);
    // This place is empty in the reply, and isTaken is still true for it.
    EXPECT_TRUE(popup->getSlotCells().at(2)->isTaken());

    EXPECT_EQ(popup->getTeamPanel()->getContentSize(), platform::Size(700.0f, 516.0f));
    EXPECT_FLOAT_EQ(popup->getTeamPanel()->getPositionY(), 660.0f);
    EXPECT_FLOAT_EQ(popup->getTeamPanelBottom()->getPositionY(), 654.0f);
    EXPECT_FLOAT_EQ(popup->getTeamLabel()->getPositionY(), 680.0f);
    EXPECT_FLOAT_EQ(popup->getListView()->getViewSize().height, 482.0f);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "common_968");
    EXPECT_TRUE(popup->getFormationButton()->isVisible());
    EXPECT_TRUE(popup->getInfoBubble()->isVisible());
    // Two heroes placed, out of ten places.
    EXPECT_EQ(popup->getTeamLabel()->getString(), "common_553 2 10");
    // The passive button stands level with the count line, wherever the panel moved it.
    EXPECT_FLOAT_EQ(popup->getDeckPassiveButton()->getPositionY(), popup->getTeamLabel()->getPositionY());

    // The hint bubble stretches its middle only, its pointed corner kept.
    EXPECT_EQ(popup->getInfoBubble()->getCapInsets(), platform::Rect(69.0f, 42.0f, 10.0f, 10.0f));
    // The score icon is drawn large from a small picture: sampled sharp.
    const platform::Sprite* icon = nullptr;
    // The icon has no getter, so it is looked up among the nodes beside the score label; with
    // several sprites there the last one would be taken.
    for (const platform::Node* child : popup->getBattleScoreLabel()->getParent()->getChildren())
        if (const auto* sprite = dynamic_cast<const platform::Sprite*>(child)) icon = sprite;
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->getTexture(), nullptr);
    EXPECT_EQ(icon->getTexture()->getTexParameters().magFilter, platform::Texture2D::Filter::NEAREST);
    EXPECT_FLOAT_EQ(icon->getScale(), 1.85f);
}

// Information mode left on when the popup closed is off at the next opening, the start button it
// hid back, and the opening makes no tap sound of its own.
TEST_F(UnitDeckPopupFlowTest, OpeningAgainLeavesTheInformationModeWithoutATapSound) {
    open(kTenHero);
    // The same node is kept across the closing and the second opening, to see that it comes back.
    const platform::Node* start = popup->getStartButton();
    ASSERT_TRUE(start->isVisible());
    tapNode(popup->getInfoModeButton());
    ASSERT_FALSE(start->isVisible());
    ASSERT_TRUE(popup->getInfoModeDoneButton()->isVisible());
    popup->hidePopup();
    settle();

    // The whole opening runs inside tapSounds, so a tap sound at any point of it would be noticed.
    EXPECT_FALSE(tapSounds([this] { open(kTenHero); }));
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(popup->getInfoModeButton()->isVisible());
    EXPECT_FALSE(popup->getInfoModeDoneButton()->isVisible());
    for (const CellUnit* cell : popup->getListCells()) EXPECT_FALSE(cell->isInfoIconVisible());
}

// The window waits for its team behind the cover: a read refused or given up lowers it, and the
// window stays closed until a read answers.
TEST_F(UnitDeckPopupFlowTest, ATeamReadWithoutAnAnswerLowersTheCoverAndKeepsTheWindowClosed) {
    // A well-formed park reply is the base from which the unanswered ones are made. They all run
    // on one popup, so each pass also needs the cover lowered by the pass before.
    const std::string good = teamReply({{0, {Five{1, 0, 0, 0, 0}, Five{}}}}, 0);
    for (const support::UnansweredReply& c : support::unansweredReplies(good)) {
        SCOPED_TRACE(c.outcome);
        server.route("GET", "/v1/user/hero/slot/all/77/14", c.reply);
        popup->showPopup(kPark);
        // Checked before settle(), while the read is still under way.
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
        settle();
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_FALSE(popup->isVisible());
    }
    // The earlier failures must not block the popup: the same content opens as soon as its read is
    // answered.
    answerPark({1, 0, 0, 0, 0});
    open(kPark);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(UnitDeckPopupFlowTest, TheTabsShownFollowTheContentAndTheSupporterRule) {
    struct Case {
        const char* name;
        int slotType;
        float supportersAt;  // setting 347: heroes needed at the supporter evolution
        std::vector<float> xs;
        float width;
    };
    // The visible tabs start at x 10, share a strip 704 wide and follow one another without gaps:
    // four of 176 fill it, three of 234 leave 2 over, and a single tab takes all 704.
    const Case cases[] = {
        {"supporters usable", kTenHero, 3.0f, {10.0f, 186.0f, 362.0f, 538.0f}, 176.0f},
        {"supporters not usable", kTenHero, 99.0f, {10.0f, 244.0f, 478.0f}, 234.0f},
        {"monster park", kPark, 3.0f, {10.0f}, 704.0f},
    };
    for (const Case& c : cases) {
        // With 99 heroes asked for, the fixture's six can never be enough, so the supporter tab
        // drops out and the others widen.
        GameManager::SetSettingValue(static_cast<E_SETTING>(347), c.supportersAt);
        open(c.slotType);
        std::vector<float> xs;
        for (ZubNode::ZubButtonItem* tab : popup->getTabButtons()) {
            // Hidden tabs are left out, so comparing xs also checks how many tabs are shown.
            if (!tab->isVisible()) continue;
            xs.push_back(tab->getPositionX());
            EXPECT_FLOAT_EQ(tab->getContentSize().width, c.width) << c.name;
            EXPECT_FLOAT_EQ(tab->getPositionY(), 1246.0f) << c.name;
        }
        EXPECT_EQ(xs, c.xs) << c.name;
        const bool park = c.slotType == kPark;
        EXPECT_EQ(popup->getTabButtons().at(0)->label->getString(), park ? "common_2286" : "common_1185") << c.name;
        EXPECT_EQ(popup->getDeckPassiveButton()->isVisible(), !park) << c.name;
        EXPECT_EQ(popup->getInfoBubble()->isVisible(), !park) << c.name;
        // Closed before the next case, so that each content goes through a full opening.
        popup->hidePopup();
        settle();
    }
}

TEST_F(UnitDeckPopupFlowTest, AClosedPetLockToastsItsMessageAndKeepsTheTab) {
    setLock(17, false);
    open(kTenHero);
    openTab(UnitDeckPopup::TAB_PET);
    EXPECT_EQ(popup->getEquipType(), UnitDeckPopup::TAB_HERO);
    // Needed beside the comparison below, where two empty texts would also be equal.
    EXPECT_FALSE(toastText().empty());
    EXPECT_EQ(toastText(), GameManager::GetContentLockMsg(GameManager::getInstance().guide().GetInfoContentLock(17)));
}

// A tab whose lock has no record is not locked: drawn open, and a touch opens it.
TEST_F(UnitDeckPopupFlowTest, APetOrZuvuvorTabWithoutALockRecordOpens) {
    // An empty list differs from a closed lock: the lookup finds no record at all.
    GameManager::getInstance().guide().contentLockList.clear();
    open(kTenHero);
    for (const int tab : {UnitDeckPopup::TAB_PET, UnitDeckPopup::TAB_ZUVUVOR}) {
        SCOPED_TRACE(tab);
        const ZubNode::ZubButtonItem* button = popup->getTabButtons().at(static_cast<std::size_t>(tab));
        ASSERT_TRUE(button->isVisible());
        // The tab has this covering child even when open; only its visibility tells the states
        // apart.
        EXPECT_FALSE(button->getChildByName("blind")->isVisible());
        openTab(tab);
        EXPECT_EQ(popup->getEquipType(), tab);
        EXPECT_EQ(toastText(), "");
    }
}

TEST_F(UnitDeckPopupFlowTest, EveryHeroIsListedOnTheGridEvenBeyondTheZuvuvorCount) {
    // Six heroes join the fixture's six while the Zuvuvors stay at four, so a list sized by the
    // Zuvuvor count would leave out eight heroes.
    for (int id = 7; id <= 12; ++id)
        loadRow("character", loader_test::rowJson(character_rows::hero(id), {{"order", "1"}, {"is_release", "1"}}));
    // The new rows become heroes of the player here, so this has to follow the loading and come
    // before the popup opens.
    user().loadGameData();
    ASSERT_EQ(user().getCharacter().size(), 12u);
    ASSERT_EQ(user().getZuvuvor().size(), 4u);
    open(kTenHero);

    const platform::ScrollView* list = popup->getListView();
    const platform::Size cell = popup->getListCells().front()->getContentSize();
    const float hc = list->getContainerSize().height;
    // Twelve heroes at five to a row need three rows; the container is never made lower than the
    // view, even if the rows would fit in less.
    EXPECT_FLOAT_EQ(hc, std::max(3.0f * cell.height, list->getViewSize().height));
    int shown = 0;
    // Cells are expected in the order of the player's heroes, so shown is both the count and the
    // grid index.
    for (const InfoUnit* hero : user().getCharacter()) {
        const CellUnit* at = listCellShowing(hero->getIdx());
        ASSERT_NE(at, nullptr) << hero->getIdx();
        EXPECT_FLOAT_EQ(at->getPositionX(), cell.width * static_cast<float>(shown % 5) + 86.0f) << shown;
        // The first row lies half a cell below the container's top, rounded down. With a container
        // of 482 and cells 141 high that is floor(411.5) = 411, and the second row lies at 270.
        EXPECT_FLOAT_EQ(at->getPositionY(), std::floor(hc - 0.5f * cell.height) - cell.height * static_cast<float>(shown / 5))
            << shown;
        ++shown;
    }
    EXPECT_EQ(shown, 12);
}

TEST_F(UnitDeckPopupFlowTest, TheListScrollsToAHeroFoundByIdAndKeepsItInView) {
    // Thirty heroes fill six rows. The container has to be higher than the view, or there would be
    // nothing to scroll.
    for (int id = 7; id <= 30; ++id)
        loadRow("character", loader_test::rowJson(character_rows::hero(id), {{"order", "1"}, {"is_release", "1"}}));
    user().loadGameData();
    open(kTenHero);
    platform::ScrollView* list = popup->getListView();
    ASSERT_GT(list->getContainerSize().height, list->getViewSize().height);
    // Heroes 1 and 2 are in the team: drawn as placed, they are not offered to point at.
    EXPECT_EQ(popup->getCellUnit(1), nullptr);
    // No hero has the id 99, and that gives null as well.
    EXPECT_EQ(popup->getCellUnit(99), nullptr);
    CellUnit* last = popup->getCellUnit(30);
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last, listCellShowing(30));

    const float hc = list->getContainerSize().height;
    const float view = list->getViewSize().height;
    const float y = last->getPositionY();
    const float h = last->getContentSize().height;
    // The vertical anchors of the cell and of the list; positions refer to them, so both enter the
    // sums below.
    const float b = last->getAnchorPoint().y;
    const float a = list->getAnchorPoint().y;
    // From the top of the list the bottom row lies below the view: it is brought up to the view's edge.
    list->setContentOffset(platform::Vec2(0.0f, view - hc), false);
    popup->moveScrollView(last, false);
    // Repeats the expected move in two steps: raise the offset to bring the cell up, then hold it
    // so that the cell's upper edge stays inside. With hc 846, view 482, y 70, h 141 and both
    // anchors 0.5, the start of -364 is raised to 353 and held at 341.5, which puts the upper edge
    // at 482.
    float expected = view - hc;
    if (expected < hc * a - y) expected = hc * a - y;
    if (expected - view > -y - h * b) expected = view - y - h * b;
    EXPECT_FLOAT_EQ(list->getContentOffset().y, expected);
    const float bottom = y + list->getContentOffset().y - h * b;
    // Besides the exact offset, the cell's lower and upper edges must both lie inside the view,
    // with half a unit of slack.
    EXPECT_GE(bottom, -0.5f);
    EXPECT_LE(bottom + h, view + 0.5f);

    // Animated, the same move takes 0.15 s.
    list->setContentOffset(platform::Vec2(0.0f, view - hc), false);
    popup->moveScrollView(last, true);
    // The call only starts the move, so the offset has not changed until time is stepped on.
    EXPECT_FLOAT_EQ(list->getContentOffset().y, view - hc);
    step(0.16f);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, expected);
}

TEST_F(UnitDeckPopupFlowTest, CheckingTheTeamHidesTheGuildArenaMatchOutsideTheGuildArena) {
    open(kTenHero);
    // The button is hidden after this opening, so it is shown by hand to let the test see it being
    // hidden.
    popup->getCvcMatchButton()->setVisible(true);
    popup->showCheckYourDeck();
    EXPECT_FALSE(popup->getCvcMatchButton()->isVisible());
    EXPECT_FALSE(popup->getIsTutorial());
    popup->setIsTutorial(true);
    EXPECT_TRUE(popup->getIsTutorial());
    // The popup is shared, so the flag is put back.
    popup->setIsTutorial(false);
}

TEST_F(UnitDeckPopupFlowTest, TheSupporterListDimsTheUnitTeamAndCountsSupporters) {
    // Routed before the opening, since the supporters come from the same read as the team.
    answerTenHeroTeam({1, 2, 0, 0, 0}, {0, 0, 0, 0, 0}, {4, 0, 0, 0, 0});
    open(kTenHero);
    openTab(UnitDeckPopup::TAB_SUPPORTER);
    ASSERT_EQ(popup->getEquipType(), UnitDeckPopup::TAB_SUPPORTER);
    // Three states are told apart here: a member of the unit team is dimmed with a text, a placed
    // supporter is drawn taken, and a hero who does not qualify is dimmed without a text.
    const CellUnit* teamHero = listCellShowing(2);
    ASSERT_NE(teamHero, nullptr);
    EXPECT_TRUE(teamHero->isDimmed());
    EXPECT_TRUE(teamHero->isDimmedTextVisible());
    EXPECT_EQ(teamHero->getDimmedText(), "common_2666");
    // Hero 4 is placed as a supporter: drawn taken; hero 6 is free and undimmed.
    EXPECT_TRUE(listCellShowing(4)->isTaken());
    EXPECT_FALSE(listCellShowing(6)->isDimmed());
    // Hero 3 is below the supporter evolution and in no slot: dimmed without a text, still listed.
    const CellUnit* young = listCellShowing(3);
    ASSERT_NE(young, nullptr);
    EXPECT_TRUE(young->isDimmed());
    EXPECT_FALSE(young->isDimmedTextVisible());
    // On this tab the count is for supporters: one placed, out of five places.
    EXPECT_EQ(popup->getTeamLabel()->getString(), "common_553 1 5");
    EXPECT_EQ(popup->getSlotCells().at(0)->getInfo()->getIdx(), 4);
}

TEST_F(UnitDeckPopupFlowTest, ClosingReportsTheScoreAndRestoresTheFieldTeam) {
    // Set before the opening, so that the last check can see the closing clear it.
    GameScene::getInstance()->setDamageTestFieldDeckPopup(true);
    open(kTenHero);
    // Opening sends a report of its own, so the closing's report is counted from here.
    const std::size_t reports = requestsTo("/v2/user/hero/updateUserHeroBattlePower");
    tapNode(popup->getCloseButton());
    awaitRequests("/v2/user/hero/updateUserHeroBattlePower", reports + 1);
    EXPECT_FALSE(popup->isVisible());
    // The wait above is for one more report; the exact count rules out a second one.
    EXPECT_EQ(requestsTo("/v2/user/hero/updateUserHeroBattlePower"), reports + 1);
    EXPECT_FALSE(GameScene::getInstance()->getDamageTestFieldDeckPopup());
}

// The arena team's pieces and supporter skills were shown on the player's heroes; closing gives
// the heroes back the field team's, except inside a dungeon, whose own team stays on.
TEST_F(UnitDeckPopupFlowTest, ClosingOutsideADungeonPutsTheFieldTeamsEquipmentBack) {
    auto* record = new InfoEquip();
    record->setIndex(900);
    GameManager::getInstance().equipment().equipList.adopt(record);
    UserInfo::OwnedPiece owned;
    owned.equipIdx = 900;
    owned.uniqueId = 601;
    user().addEquip(owned);
    DeckInfo* field = user().getDeckInfo(0);
    ASSERT_NE(field, nullptr);
    // The piece is named by its unique id 601, not by its table index 900.
    field->setEquipments(R"([{"idx":1,"e1":601}])");
    field->setSupporterSkill(R"([{"idx":1,"skill":3}])");
    InfoUnit* hero = user().getCharacter(1);
    // The dungeon case runs first, so the loop ends with fieldDungeonIdx back at 0.
    for (const int dungeon : {1, 0}) {
        SCOPED_TRACE(dungeon);
        user().fieldDungeonIdx = dungeon;
        open(kTenHero);
        // Cleared while the popup is open, so whatever the hero carries after closing was put
        // there by the closing.
        hero->setEquipment(1, nullptr);
        hero->setSupportSkill(0);
        tapNode(popup->getCloseButton());
        settle();
        ASSERT_FALSE(popup->isVisible());
        EXPECT_EQ(hero->getEquipment(1), dungeon != 0 ? nullptr : user().getEquip(601));
        EXPECT_EQ(hero->getSupportSkill(), dungeon != 0 ? 0 : 3);
    }
    // The hero lets go of the piece before it is taken from the player, so no pointer to a removed
    // piece is left.
    hero->setEquipment(1, nullptr);
    user().subEquip(601);
}

}  // namespace
}  // namespace unit_deck_test

namespace unit_deck_test {
namespace {

TEST_F(UnitDeckPopupFlowTest, TheGuildArenaTeamButtonsShowOnTheTeamTabAndSelectOneTeam) {
    open(kTenHero);
    const auto shownButtons = [this] {
        int shown = 0;
        for (const ZubNode::ZubButtonItem* button : popup->getTeamButtons()) shown += button->isVisible() ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(shownButtons(), 0);
    EXPECT_FALSE(popup->getCvcStatusButton()->isVisible());
    ASSERT_EQ(popup->getTeamButtons().size(), 3u);
    // The buttons stand 104 apart: 21.5, 125.5 and 229.5.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(popup->getTeamButtons().at(i)->getPositionX(), static_cast<float>(i) * 104.0f + 21.5f);

    popup->setIsCvC(true);
    // The supporter tab is asked for, but with the guild arena flag set the popup ends up on the
    // team tab with ten slots.
    popup->changeEquipType(UnitDeckPopup::TAB_SUPPORTER);
    EXPECT_EQ(popup->getTabType(), UnitDeckPopup::TAB_CVC_TEAM);
    EXPECT_EQ(popup->getSlotCells().size(), 10u);
    EXPECT_EQ(shownButtons(), 3);
    // The chosen team's button is the disabled one, so the first team is selected to begin with.
    EXPECT_FALSE(popup->getTeamButtons().at(0)->isEnabled());
    // Team numbers count from 1: the button at index 2 selects team 3.
    popup->onClick_TeamButton(popup->getTeamButtons().at(2));
    EXPECT_EQ(popup->getCvcTeamNumber(), 3);
    EXPECT_TRUE(popup->getTeamButtons().at(0)->isEnabled());
    EXPECT_FALSE(popup->getTeamButtons().at(2)->isEnabled());
    // Put back because the flag belongs to the shared popup.
    popup->setIsCvC(false);
}

// The boss-team read waits behind the cover; a read refused or given up lowers it.
TEST_F(UnitDeckPopupFlowTest, ABossTeamReadWithoutAnAnswerLowersTheCover) {
    const std::string good = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readGuildArenaBossSlotReplyDirect(fbb);
    });
    // Opened once, since the boss-team read is started from the open popup in each case.
    open(kTenHero);
    for (const support::UnansweredReply& c : support::unansweredReplies(good)) {
        SCOPED_TRACE(c.outcome);
        server.route("GET", "/v1/user/arenaGuild/readGuildArenaBossSlot/77", c.reply);
        popup->onClick_CvcMatch();
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
        settle();
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // This line is logged when the read is answered, so finding none shows that the reply was
        // not taken as an answer.
        EXPECT_EQ(linesWith("portrait condition 10037"), 0);
    }
}

TEST_F(UnitDeckPopupFlowTest, TheBossTeamReadReportsTheTeamChangeAndRedraws) {
    server.route("GET", "/v1/user/arenaGuild/readGuildArenaBossSlot/77",
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            return proto::Createproto_readGuildArenaBossSlotReplyDirect(fbb);
                                        })});
    open(kTenHero);
    EXPECT_FALSE(popup->getCvcMatchButton()->isVisible());
    popup->onClick_CvcMatch();
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    awaitReply();
    settle();
    EXPECT_EQ(requestsTo("/v1/user/arenaGuild/readGuildArenaBossSlot/77"), 1u);
    EXPECT_EQ(linesWith("portrait condition 10037 re-tested with 0, 0"), 1);
    // An empty reply leaves the teams without heroes.
    int heroes = 0;
    // Teams are held by number, then by slot. An entry may exist with a null hero, so heroes are
    // counted instead of entries.
    for (const auto& [number, team] : popup->getCvcTeams())
        for (const auto& [slot, hero] : team) heroes += hero != nullptr ? 1 : 0;
    EXPECT_EQ(heroes, 0);
}

}  // namespace
}  // namespace unit_deck_test
