#include "ui/unit_deck_popup.h"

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
    InfoUnit partner;
    partner.setIdx(102);
    UnitDeckPopup* popup = UnitDeckPopup::create();
    ASSERT_NE(popup, nullptr);
    popup->retain();
    popup->setCurrentCvCTeam({&hero, &partner});
    hud->setDeckPopup(popup);

    // Not yet a guild-arena team: the hero is placed in no team.
    EXPECT_FALSE(tables.GetBattlefield().guildArenaView());
    EXPECT_TRUE(hero.getAllyInfoVector(nullptr, FindPassiveType::EQUIPMENT, 2).empty());

    popup->setIsCvC(true);
    EXPECT_TRUE(tables.GetBattlefield().guildArenaView());
    EXPECT_TRUE(tables.GetBattlefield().cvcSlot(102));
    EXPECT_FALSE(tables.GetBattlefield().cvcSlot(103));
    std::vector<InfoCharacter*> allies = hero.getAllyInfoVector(nullptr, FindPassiveType::EQUIPMENT, 2);
    EXPECT_EQ(allies, (std::vector<InfoCharacter*>{&hero, &partner}));
    for (InfoCharacter* ally : allies) static_cast<platform::Ref*>(ally)->release();

    popup->release();
    platform::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(hud->getDeckPopup(), nullptr);
    EXPECT_FALSE(tables.GetBattlefield().guildArenaView());
    tables.SetBattlefield({});
}

}  // namespace
