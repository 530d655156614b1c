// The start flows every entry popup shares: the warnings before a start, the paid confirmation,
// and what a start ends with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/characters/info_pet.h"
#include "features/content_entry/content_entry_fixture.h"
#include "features/content_entry/counted_content_popups.h"
#include "features/content_entry/free_start_content_popups.h"
#include "features/dungeons/dungeon_defense_popup.h"
#include "platform/core/ref_ptr.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "ui/hud_shared_popup.h"

namespace content_entry_test {
namespace {

class ContentDeckPopupTest : public ContentEntryTest {
protected:
    // The pets given by ownPet sit in the player state, so they are dropped before the base
    // fixture tears down.
    void TearDown() override {
        user().setPets({});
        ContentEntryTest::TearDown();
    }
    // Index 7 is the pet the team cases use. Evolution 0 stands for a pet the player does not own:
    // the record is there, but no missing-pet warning follows from it.
    static void ownPet(int evolution) {
        auto* pet = new InfoPet();
        pet->setIdx(7);
        pet->setEvolution(evolution);
        // The player state takes the record's reference.
        user().setPets({pet});
    }
    // Supporter slots open by no evolution the heroes reach.
    static void closeSupporterSlots() {
        // Raising these five settings alone is enough: the fixture's three open slots fall to 0.
        for (int level : {351, 353, 355, 357, 359}) GameManager::SetSettingValue(static_cast<E_SETTING>(level), 99.0f);
    }
};

TEST_F(ContentDeckPopupTest, FreeStartWarnsAboutTheTeamBeforeTheGMRaidStarts) {
    struct Case {
        const char* name;
        int heroes;
        int pet;
        int ownedPetEvolution;
        bool supportersOpen;
        std::string alert;
    };
    // The cases fix the order of the checks. A missing hero is reported first; a missing pet
    // counts only when the player owns one, so five heroes without any owned pet start with no
    // alert. An empty team gets an alert of its own.
    const std::vector<Case> cases = {
        {"four heroes and a pet", 4, 7, 1, false, "common_1017|common_800"},
        {"five heroes, no pet, a pet owned", 5, 0, 1, false, "common_1017|common_1660"},
        {"five heroes, no pet, none owned", 5, 0, 0, false, ""},
        {"five heroes and a pet, no supporter slot", 5, 7, 1, false, ""},
        {"empty team", 0, 0, 1, false, "common_994|common_2293"},
    };
    GMRaidContentPopup* popup = open(GMRaidContentPopup::create());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getSlotType(), 16);
    EXPECT_EQ(freeText(*popup), "common_1216");
    EXPECT_FALSE(popup->getPriceButton()->isVisible());
    // Keeps the supporter warning out of these cases, which are about heroes and pets.
    closeSupporterSlots();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        contentTeam(c.heroes, c.pet);
        ownPet(c.ownedPetEvolution);
        // 3 is a marker. A start with at least one hero sets the leader's equipment to 1, even
        // when a warning follows, while an empty team leaves the 3 untouched.
        user().setLocalLeaderEquip(3);
        // Removes the alert of the case before, so the text read below can only come from this
        // tap.
        PopupManager::getInstance()->hideAlertPopup();
        // The list of joins grows over the whole loop, so each case compares against its own
        // starting size.
        const std::size_t before = joins().size();
        tapFree(*popup);
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_EQ(user().getLocalLeaderEquip(), c.heroes == 0 ? 3 : 1);
        // A start with no warning joins at once; a warning joins nothing yet.
        EXPECT_EQ(joins().size() - before, c.alert.empty() ? 1u : 0u);
        EXPECT_EQ(popup->isVisible(), !c.alert.empty());
        // A join has hidden the popup, so it is shown again for the next case. After a warning it
        // is still up.
        if (c.alert.empty()) {
            popup->showPopup(ContentDeckPopup::DeckChanged{});
            awaitReply();
        }
    }
}

TEST_F(ContentDeckPopupTest, AWarningsYesJoinsOnceAndClosesThePopups) {
    // A second popup is put up so that the start can be seen to close the opener too, not just the
    // entry popup.
    OpenerPopup* opener = shownOpener("GMRaidPopup");
    GMRaidContentPopup* popup = open(GMRaidContentPopup::create());
    contentTeam(4, 7);
    tapFree(*popup);
    ASSERT_EQ(alertText(), "common_1017|common_800");
    // The leader's equipment is already set while the warning waits for its answer.
    EXPECT_EQ(user().getLocalLeaderEquip(), 1);
    tapAlertYes();
    // Comparing the whole list proves that exactly one join was sent, and of the right kind.
    EXPECT_EQ(joins(), std::vector<std::string>{"dungeonGMRaidJoin"});
    EXPECT_FALSE(opener->isVisible());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(GameSceneUI::getInstance()->isPopup());
    // The GM raid is entered at its own place, the old one kept.
    EXPECT_EQ(user().fieldX, 2222);
    EXPECT_EQ(user().prevFieldX, 30);
    EXPECT_EQ(GameScene::getInstance()->getMoveAnimationStarts(), 1);
}

TEST_F(ContentDeckPopupTest, SupporterWarningNeedsAnOpenSlotAFreeCandidateAndTheContentsSupporters) {
    // Supporters fight in the relic defense; the fixture's heroes open three supporter slots.
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_DUNGEON, 1);
    RelicContentPopup* popup = open(RelicContentPopup::create());
    EXPECT_EQ(popup->getOpenSupporterSlotCnt(), 3);
    contentTeam(5, 7);
    // True needs all three at once: a content that allows supporters, an open slot that is not
    // taken, and a candidate outside the team. The steps below take the slots away in two ways.
    EXPECT_TRUE(popup->equippableSupporterDeck());
    DeckInfo* deck = user().getDeckInfoByIdx(kContentDeck);
    deck->setSupporter(0, 3);
    deck->setSupporter(1, 3);
    deck->setSupporter(2, 3);
    // Every open slot taken: no supporter can join.
    EXPECT_FALSE(popup->equippableSupporterDeck());
    closeSupporterSlots();
    EXPECT_EQ(popup->getOpenSupporterSlotCnt(), 0);
    EXPECT_FALSE(popup->equippableSupporterDeck());
    // The fifth slot's rule met but not the first's: the count is taken from the top.
    GameManager::SetSettingValue(static_cast<E_SETTING>(358), 1.0f);
    // The fifth slot's two settings now let it open, while 351, 353, 355 and 357 stay at 99. The
    // highest open slot gives the count, so the result is 5 and not 1.
    GameManager::SetSettingValue(static_cast<E_SETTING>(359), 0.0f);
    EXPECT_EQ(popup->getOpenSupporterSlotCnt(), 5);
}

TEST_F(ContentDeckPopupTest, AnOpenSupporterSlotWarnsBeforeAFreeStart) {
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_RELIC, 1);
    // The supporters' content lock.
    setLock(31, true);
    GameManager::SetSettingValue(static_cast<E_SETTING>(147), 2.0f);
    // Nothing is used up yet against the limit of 2 in setting 147, so the free button is shown.
    // With {2, 3} the same limit leads to the paid start.
    user().relicDefence = {0, 0};
    contentTeam(5, 7);
    RelicContentPopup* popup = open(RelicContentPopup::create());
    ASSERT_TRUE(popup->getFreeButton()->isVisible());
    tapFree(*popup);
    ASSERT_EQ(alertText(), "common_1017|common_2294");
    EXPECT_TRUE(joins().empty());
    tapAlertYes();
    EXPECT_EQ(joins(), std::vector<std::string>{"dungeonDefenseJoin"});

    // Every open slot taken: the start goes at once.
    DeckInfo* deck = user().getDeckInfoByIdx(kContentDeck);
    // Slots 0 to 2 are the three that the fixture's heroes open, so filling them leaves no place
    // to warn about.
    for (int slot = 0; slot < 3; ++slot) deck->setSupporter(slot, 3);
    // The first join closed the popup, so it has to be shown again before the second tap.
    popup->showPopup(ContentDeckPopup::DeckChanged{});
    awaitReply();
    tapFree(*popup);
    EXPECT_EQ(alertText(), "");
    // The total covers both starts: one after the warning and one without.
    EXPECT_EQ(joins().size(), 2u);
    // The lock and the setting are put back by hand so that later tests do not meet supporters
    // they did not ask for.
    setLock(31, false);
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_RELIC, 0);
}

TEST_F(ContentDeckPopupTest, TheFrameStandsWhereEveryEntryPopupHasIt) {
    GMRaidContentPopup* popup = open(GMRaidContentPopup::create());
    const platform::Size visible = platform::Director::getInstance()->getVisibleSize();
    const platform::Scale9Sprite* frame = popup->getBackground();
    EXPECT_EQ(frame->getContentSize(), platform::Size(724.0f, 1330.0f));
    // The frame is centred in the visible area, so its place follows the screen size; the
    // positions below are fixed within the frame.
    EXPECT_EQ(frame->getPosition(), platform::Vec2(visible.width / 2.0f, visible.height / 2.0f));
    EXPECT_EQ(popup->getTitleLabel()->getString(), "common_555");
    // 362 is half the frame's width of 724. The title, the bottom panel and the deck view all
    // share this centre line.
    EXPECT_EQ(popup->getTitleLabel()->getPosition(), platform::Vec2(362.0f, 1290.0f));
    EXPECT_EQ(popup->getCloseButton()->getPosition(), platform::Vec2(684.0f, 1290.0f));
    const platform::Scale9Sprite* panel = popup->getBottomPanel();
    EXPECT_EQ(panel->getContentSize(), platform::Size(700.0f, 144.0f));
    EXPECT_EQ(panel->getAnchorPoint(), platform::Vec2(0.5f, 0.0f));
    // Anchored at its bottom centre, the panel covers heights 30 to 174 within the frame (30 +
    // 144).
    EXPECT_EQ(panel->getPosition(), platform::Vec2(362.0f, 30.0f));
    EXPECT_EQ(panel->getLocalZOrder(), 10);
    for (const platform::Node* button : {static_cast<const platform::Node*>(popup->getPriceButton()),
                                         static_cast<const platform::Node*>(popup->getFreeButton())}) {
        // Both start buttons lie on the same spot, which works because only one of them is shown
        // at a time. 350 is half the panel's width of 700, and the height comes to 67.68.
        EXPECT_EQ(button->getParent(), panel);
        EXPECT_EQ(button->getContentSize(), platform::Size(260.0f, 100.0f));
        EXPECT_FLOAT_EQ(button->getPositionX(), 350.0f);
        EXPECT_FLOAT_EQ(button->getPositionY(), 144.0f * 0.47f);
    }
    EXPECT_EQ(popup->getPriceButton()->label->getString(), "common_1091");
    EXPECT_EQ(priceText(*popup), "50");
    const DeckView* view = popup->getDeckView();
    EXPECT_EQ(view->getParent(), frame);
    EXPECT_EQ(view->getContentSize(), platform::Size(704.0f, 1076.0f));
    EXPECT_EQ(view->getAnchorPoint(), platform::Vec2(0.5f, 1.0f));
    // Anchored at its top centre, the view hangs down from 1250 to 174 (1250 - 1076), exactly
    // where the panel's top edge is. Its z order of 9 keeps it below the panel's 10.
    EXPECT_EQ(view->getPosition(), platform::Vec2(362.0f, 1250.0f));
    EXPECT_EQ(view->getLocalZOrder(), 9);
}

TEST_F(ContentDeckPopupTest, TheCloseButtonPutsTheFieldTeamsOutfitBackOnlyOutsideTheDungeons) {
    GMRaidContentPopup* popup = open(GMRaidContentPopup::create());
    InfoUnit* hero = user().getCharacter(1);
    ASSERT_NE(hero, nullptr);
    // In a dungeon the heroes keep what they wear.
    InfoEquip* piece = dressHeroOutsideTheFieldTeam();
    // Any index other than 0 stands for being inside a dungeon; 0 further down is the open field.
    user().fieldDungeonIdx = 5;
    tapNode(popup->getCloseButton());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(hero->getEquipment(1), piece);
    // Closing left the piece on the hero, so it is taken off by hand before the reference that the
    // helper handed over is released.
    hero->setEquipment(1, nullptr);
    piece->release();
    // On the field they wear the field team's outfit again.
    user().fieldDungeonIdx = 0;
    popup->showPopup(ContentDeckPopup::DeckChanged{});
    awaitReply();
    piece = dressHeroOutsideTheFieldTeam();
    tapNode(popup->getCloseButton());
    EXPECT_FALSE(popup->isVisible());
    // The field team wears nothing in this slot, so putting its outfit back empties it.
    EXPECT_EQ(hero->getEquipment(1), nullptr);
    piece->release();
}

TEST_F(ContentDeckPopupTest, RelicPaidStartAlwaysPassesThePaidConfirmation) {
    // The price follows from these settings and the counts below: 40 + 3 * 15 = 85. The first
    // count of 2 has reached the limit of 2, so no free start is left.
    for (const auto& [setting, value] : std::vector<std::pair<int, float>>{{147, 2}, {148, 40}, {149, 15}})
        GameManager::SetSettingValue(static_cast<E_SETTING>(setting), value);
    user().relicDefence = {2, 3};
    closeSupporterSlots();
    struct Case {
        const char* name;
        int heroes;
        unsigned int gems;
        std::vector<std::string> alerts;
        bool joined;
    };
    // 85 gems are exactly enough and 84 are one short. The short case still gets the confirmation,
    // because the gems are checked only after the yes. A free hero slot adds its own warning in
    // front.
    const std::vector<Case> cases = {
        {"full team, enough gems", 5, 85, {"common_1017|common_1092"}, true},
        {"free slot, enough gems", 4, 85, {"common_1017|common_800", "common_1017|common_1092"}, true},
        {"full team, one gem short", 5, 84, {"common_1017|common_1092"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* relic = hudSharedPopup<DungeonDefensePopup>();
        // Shown so that a successful start can be seen to close it. The shared popup may be null,
        // and then its checks are skipped.
        if (relic != nullptr) relic->showPopup();
        RelicContentPopup* popup = open(RelicContentPopup::create());
        EXPECT_EQ(priceText(*popup), "85");
        EXPECT_FALSE(popup->getFreeButton()->isVisible());
        contentTeam(c.heroes, 7);
        user().setGoods(2, c.gems);
        const std::size_t before = joins().size();
        tapPrice(*popup);
        // Each yes must bring up the next expected alert, so the order of the list matters as much
        // as its content.
        for (const std::string& alert : c.alerts) {
            EXPECT_EQ(alertText(), alert);
            tapAlertYes();
        }
        if (c.joined) {
            // Fatal on failure, since back() on an empty list is undefined.
            ASSERT_EQ(joins().size(), before + 1);
            EXPECT_EQ(joins().back(), "dungeonDefenseJoin");
            EXPECT_FALSE(popup->isVisible());
            if (relic != nullptr) {
                EXPECT_FALSE(relic->isVisible());
            }
            EXPECT_EQ(user().fieldX, 1003);
        } else {
            // Too few gems end in a toast: nothing is joined, and the popup stays up for another
            // try.
            EXPECT_EQ(toastText(), "common_611");
            EXPECT_EQ(joins().size(), before);
            EXPECT_TRUE(popup->isVisible());
        }
        // Each turn opens a new popup, and the refused case leaves its own on screen, so
        // everything is closed before the next one.
        GameSceneUI::getInstance()->allPopupClose(false);
    }
}

TEST_F(ContentDeckPopupTest, HidingRunsTheHideCallbackOnceAndClearsTheTestFieldFlag) {
    GMRaidContentPopup* popup = open(GMRaidContentPopup::create());
    int hides = 0;
    popup->setHideCallback([&hides] { ++hides; });
    // Set beforehand so that the hide has something to clear.
    GameScene::getInstance()->setDamageTestFieldDeckPopup(true);
    popup->hidePopup();
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(GameScene::getInstance()->getDamageTestFieldDeckPopup());
    EXPECT_FALSE(popup->getDeckView()->deckChangeMode);
    // Hidden already: nothing runs, not even a new hide callback.
    popup->setHideCallback([&hides] { ++hides; });
    GameScene::getInstance()->setDamageTestFieldDeckPopup(true);
    popup->hidePopup();
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(GameScene::getInstance()->getDamageTestFieldDeckPopup());
    // The ignored hide left the flag up, so it is lowered by hand.
    GameScene::getInstance()->setDamageTestFieldDeckPopup(false);

    // With the remove flag the popup leaves the HUD instead of hiding.
    const platform::RefPtr<GMRaidContentPopup> kept(popup);
    popup->showPopup(ContentDeckPopup::DeckChanged{});
    awaitReply();
    popup->setRemove(true);
    popup->hidePopup();
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(popup->getName()), nullptr);
}

TEST_F(ContentDeckPopupTest, TheTeamSwitchReachesTheOpenersCallbackAndTheEditorMayEditWhileShown) {
    GMRaidContentPopup* popup = GMRaidContentPopup::create();
    GameSceneUI::getInstance()->addMenuPopup(popup);
    std::vector<bool> switches;
    // Shown directly instead of through the fixture's helper, because this test needs its own
    // callback in place of the empty one.
    popup->showPopup([&switches](bool changed) { switches.push_back(changed); });
    awaitReply();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->getDeckView()->deckChangeMode);
    EXPECT_EQ(popup->getDeckView()->getSlotType(), 16);
    // Calls the view's callback directly, which checks the path from the view through the popup to
    // the opener without a real team switch.
    popup->getDeckView()->changeDeckCallback(true);
    EXPECT_EQ(switches, std::vector<bool>{true});
}

TEST_F(ContentDeckPopupTest, AHiddenEntryPopupLetsGoOfTheScreenThatOpenedIt) {
    // The entry popup is kept hidden for the run; the event screen that opened it and closed since
    // is not kept alive by its callback, and a later switch reaches nobody.
    GMRaidContentPopup* popup = GMRaidContentPopup::create();
    GameSceneUI::getInstance()->addMenuPopup(popup);
    // The shared counter plays the opening screen, and its reference count shows who still holds
    // it. The weak pointer watches without adding to the count.
    const auto opener = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = opener;
    popup->showPopup([opener](bool) { ++*opener; });
    awaitReply();
    // One reference is the local variable, the other is the copy captured by the callback the
    // popup keeps.
    EXPECT_EQ(watched.use_count(), 2);
    popup->hidePopup();
    // Hiding must drop the callback itself, not just stop calling it; otherwise the count would
    // stay at 2.
    EXPECT_EQ(watched.use_count(), 1);
    // The view's callback can still be called after the hide. It finds no opener, so the counter
    // stays at 0.
    popup->getDeckView()->changeDeckCallback(true);
    EXPECT_EQ(*opener, 0);
}

}  // namespace
}  // namespace content_entry_test
