#include "features/team_editing/unit_deck_popup.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "platform/core/autorelease_pool.h"
#include "scene/game_scene_ui.h"
#include "support/platform_test.h"

namespace {

using UnitDeckPopupTest = support::PlatformTest;

TEST_F(UnitDeckPopupTest, AGuildArenaTeamShownInTheHudIsTheScreensTeam) {
    UnitDeckPopup::RegisterGuildArenaView();
    CharacterTables& tables = GameManager::getInstance().characters();
    GameSceneUI* hud = GameSceneUI::create();
    scene()->addChild(hud);
    InfoUnit hero;
    hero.setIdx(101);
    UnitDeckPopup* popup = UnitDeckPopup::create();
    ASSERT_NE(popup, nullptr);
    popup->retain();
    hud->setDeckPopup(popup);

    // Not yet a guild-arena team: the hero is placed in no team.
    EXPECT_FALSE(tables.GetBattlefield().guildArenaView());
    EXPECT_TRUE(hero.getAllyInfoVector(nullptr, FindPassiveType::EQUIPMENT, 2).empty());

    // The guild arena's teams come from the server (covered with the guild-arena flow); before any
    // read the shown team is empty.
    popup->setIsCvC(true);
    EXPECT_TRUE(tables.GetBattlefield().guildArenaView());
    EXPECT_FALSE(tables.GetBattlefield().cvcSlot(101));
    EXPECT_TRUE(tables.GetBattlefield().cvcTeam().empty());

    popup->release();
    platform::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(hud->getDeckPopup(), nullptr);
    EXPECT_FALSE(tables.GetBattlefield().guildArenaView());
    tables.SetBattlefield({});
}

}  // namespace
