// The HUD's content deck manager: one entry popup per content, made on first use, listed once
// on the HUD hidden and unbuilt, and none when the popup cannot be made.
#include <gtest/gtest.h>

#include <string>

#include "features/content_entry/content_entry_fixture.h"
#include "scene/content_deck/content_deck_manager.h"

namespace content_entry_test {
namespace {

using Manager = ContentDeckManager;

// Counts entries by identity and not just presence, so a popup listed twice shows up as 2.
int listed(const PopupBase* popup) {
    int count = 0;
    for (PopupBase* entry : GameSceneUI::getInstance()->popupList)
        if (entry == popup) ++count;
    return count;
}

class ContentDeckManagerTest : public ContentEntryTest {
protected:
    // Fetched from the HUD on each call, so no test holds on to a manager pointer.
    static Manager& decks() { return *GameSceneUI::getInstance()->getContentDeckManager(); }
};

TEST_F(ContentDeckManagerTest, EachGetterMakesItsContentsPopupOnceAndListsItHiddenAndUnbuilt) {
    // Pointers to member functions let one loop drive all the getters. Their type asks for a
    // getter that returns exactly PopupBase*, so the concrete class is checked through its type
    // name.
    const struct {
        PopupBase* (Manager::*getter)();
        std::string kind;
    } cases[] = {
        {&Manager::getDungeon, "DungeonContentPopup"},
        {&Manager::getEgg, "EggContentPopup"},
        {&Manager::getCarrot, "CarrotContentPopup"},
        {&Manager::getGenomeTower, "GenomeTowerContentPopup"},
        {&Manager::getLab, "LabContentPopup"},
        {&Manager::getGMRaid, "GMRaidContentPopup"},
        {&Manager::getRelic, "RelicContentPopup"},
        {&Manager::getMiniMap, "MiniMapContentPopup"},
        {&Manager::getRuinsExpedition, "RuinsExpeditionContentPopup"},
        {&Manager::getBuffSelect, "BuffSelectContentPopup"},
        {&Manager::getArena, "ArenaContentPopup"},
        {&Manager::getCompanyRaid, "CompanyRaidContentPopup"},
        {&Manager::getTestField, "TestFieldContentPopup"},
        {&Manager::getPubDungeon, "PubDungeonContentPopup"},
        {&Manager::getAncientBoss, "AncientBossContentPopup"},
        {&Manager::getAncientBossChange, "AncientBossChangingContentPopup"},
        {&Manager::getHalloweenDungeon, "HalloweenDungeonDeckPopup"},
        {&Manager::getMirrorMap, "MirrorMapDeckPopup"},
        {&Manager::getZuvuvorDungeon, "ZuvuvorDeckPopup"},
        {&Manager::getIndiana, "IndianaContentPopup"},
        {&Manager::getTribeTower, "TribeTowerContentPopup"},
        {&Manager::getNewArena, "NewArenaContentPopup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The first call makes the popup. The hidden and childless checks must come before
        // anything shows it.
        PopupBase* popup = (decks().*c.getter)();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(std::string(popup->getTypeName()), c.kind);
        EXPECT_FALSE(popup->isVisible());
        // Its widgets are built on its first show.
        EXPECT_TRUE(popup->getChildren().empty());
        EXPECT_EQ(popup->getParent(), GameSceneUI::getInstance());
        // The second call must return the same pointer, and the listing is counted only
        // afterwards, so a getter that listed its popup again would give 2.
        EXPECT_EQ((decks().*c.getter)(), popup);
        EXPECT_EQ(listed(popup), 1);
    }
    // Two popups of one team.
    EXPECT_NE(decks().getAncientBoss(), decks().getAncientBossChange());
}

TEST_F(ContentDeckManagerTest, APopupThatCannotBeMadeIsNeitherKeptNorListed) {
    const std::size_t before = GameSceneUI::getInstance()->popupList.size();
    // The factory is replaced through a static call that hands back the previous one, which is
    // kept so it can be restored. The cast makes the lambda return PopupBase* and not the type of
    // nullptr.
    const Manager::DeckFactory previous = Manager::SetDeckFactory(Manager::DECK_RELIC, [] { return static_cast<PopupBase*>(nullptr); });
    EXPECT_EQ(decks().getRelic(), nullptr);
    // The failed attempt must leave no entry behind, and the HUD's list must keep its size.
    EXPECT_EQ(decks().findDeck(Manager::DECK_RELIC), nullptr);
    EXPECT_EQ(GameSceneUI::getInstance()->popupList.size(), before);
    // Put back before the last check, which shows that a failure is not remembered: the next call
    // tries again and succeeds.
    Manager::SetDeckFactory(Manager::DECK_RELIC, previous);
    EXPECT_NE(decks().getRelic(), nullptr);
}

}  // namespace
}  // namespace content_entry_test
