// The tribe tower's floor information and its angel floor: the floor's kind, level, rewards and
// enemies, and the three rests sent as the angel floor's clear, after which the tower reads itself
// again and enters the next floor.
#include <gtest/gtest.h>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "dungeon_generated.h"
#include "features/dungeons/dungeon_tribe_tower_angel_popup.h"
#include "features/dungeons/dungeon_tribe_tower_fixture.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/content_deck/content_deck_manager.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"

namespace dungeon_tribe_test {
namespace {

constexpr const char* kDeckIdxPath = "/v0/user/hero/contents/slot/77/30";

// Tribe 2 with floors 1 to 4 cleared, its heroes 21 to 25 in slots 1 to 5 at 100, 80, 60, 50 and 100.
class TribeTowerAngelTest : public DungeonTribeTowerTest {
protected:
    void SetUp() override {
        DungeonTribeTowerTest::SetUp();
        answerRead({{kTribe, 4}}, places);
        answerDeckIdx(30, kContentDeck);
    }

    struct Rest {
        int tribe, restType, restValue, floor, ad;
        bool clear;
        std::vector<Place> team;
    };
    std::vector<Rest> sentRests() const {
        return sentBodies<proto::proto_clearDungeonTribeTower_v1>(kClearPath, [](const proto::proto_clearDungeonTribeTower_v1& body) {
            Rest rest{body.tribe(), static_cast<int>(body.rest_type()), static_cast<int>(body.rest_value()),
                      static_cast<int>(body.floor()), static_cast<int>(body.ad_value()), body.success(), {}};
            if (body.deck() != nullptr)
                for (const auto* hero : *body.deck())
                    rest.team.emplace_back(hero->slot(), static_cast<int>(hero->hero_index()), hero->health());
            return rest;
        });
    }
    void answerClear(std::int32_t result) {
        server.route("POST", kClearPath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                     return proto::Createproto_clearDungeonTribeTowerReply(fbb, result);
                                                                 })});
    }

    // The tower on the next floor (5, the angel's), entered: the angel popup.
    DungeonTribeTowerAngelPopup* enterAngel() {
        DungeonTribeTowerPopup* popup = openTower();
        if (popup == nullptr) return nullptr;
        chooseTower(popup, kTribe);
        EXPECT_EQ(user().getTribeTowerFloor(), kAngelFloor);
        tapNode(enterButton(popup));
        auto* angel = dynamic_cast<DungeonTribeTowerAngelPopup*>(hud()->getPopup("DungeonTribeTowerAngelPopup"));
        EXPECT_NE(angel, nullptr);
        if (angel != nullptr) { EXPECT_TRUE(angel->isVisible()); }
        return angel;
    }

    // The whole team's rest (option 3) answered with `code`, then the tower's reload with
    // `clearedAfter` floors cleared; the deck reads made before the rest.
    std::size_t restWholeTeam(DungeonTribeTowerAngelPopup* angel, std::int32_t code, int clearedAfter) {
        answerClear(code);
        answerRead({{kTribe, clearedAfter}}, places);
        const std::size_t deckReads = requestsTo(kDeckIdxPath);
        tapNode(angel->getOptionButton(3));
        tapNode(angel->getConfirmButton());
        awaitRequests(kReadPath, 2);
        awaitReply();
        return deckReads;
    }

    // The angel popup gone and the tower popup entering `floor` through its deck popup.
    void expectEntered(int floor, std::size_t deckReads) {
        EXPECT_EQ(hud()->getPopup("DungeonTribeTowerAngelPopup"), nullptr);
        DungeonTribeTowerPopup* popup = shownTower();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getMenu(), DungeonTribeTowerPopup::kFloorMenu);
        EXPECT_EQ(user().getTribeTowerFloor(), floor);
        awaitRequests(kDeckIdxPath, deckReads + 1);
        EXPECT_NE(hud()->getContentDeckManager()->findDeck(ContentDeckManager::DECK_TRIBE_TOWER), nullptr);
        EXPECT_EQ(requestsTo(kDeckIdxPath), deckReads + 1);
    }

    std::vector<Place> places{{1, 21, 100}, {2, 22, 80}, {3, 23, 60}, {4, 24, 50}, {5, 25, 100}};
};

TEST_F(TribeTowerAngelTest, TheFloorsKindLevelRewardsAndEnemies) {
    DungeonTribeTowerPopup* popup = openTower();
    ASSERT_NE(popup, nullptr);
    chooseTower(popup, kTribe);
    FloorInfoPopup* info = popup->getFloorInfo();

    tapFloor(popup, kBossFloor);
    EXPECT_EQ(info->getKindIcon()->getFileName(), "res/ui/infinity/infinity_mode_icon1.png");
    EXPECT_FLOAT_EQ(info->getKindIcon()->getScaleX(), 0.95f);
    EXPECT_EQ(info->getLevelLabel()->getString(), "seed_m_level 42");
    EXPECT_TRUE(info->getLevelLabel()->isVisible());
    EXPECT_FALSE(info->getAngelLabel()->isVisible());
    EXPECT_TRUE(info->getRewardCells().at(0)->isVisible());
    // Type 3 with index 0 names nothing.
    EXPECT_FALSE(info->getRewardCells().at(1)->isVisible());
    EXPECT_FALSE(info->getEnemyPanel()->isVisible());

    tapNode(info->getInfoButton());
    EXPECT_TRUE(info->getEnemyPanel()->isVisible());
    EXPECT_EQ(info->getEnemyTitle()->getString(), "seed_enemy 6");
    const CharacterTables& characters = GameManager::getInstance().characters();
    InfoCharacter* boss = info->getEnemyCells().at(0)->getInfo();
    InfoCharacter* hero = info->getEnemyCells().at(1)->getInfo();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(hero, nullptr);
    EXPECT_NE(boss, characters.GetBossInfo(30001));
    EXPECT_NE(dynamic_cast<InfoMonster*>(boss), nullptr);
    EXPECT_EQ(boss->getIdx(), 30001);
    EXPECT_NE(hero, characters.GetCharacterInfo(101));
    EXPECT_EQ(hero->getIdx(), 101);
    for (const InfoCharacter* copy : {boss, hero}) {
        EXPECT_EQ(copy->getLevel(), kEnemyLevel);
        EXPECT_EQ(copy->getEvolution(), 3);
        EXPECT_EQ(copy->getReinforce(), 2);
    }
    EXPECT_NE(characters.GetBossInfo(30001)->getLevel(), kEnemyLevel);
    EXPECT_NE(characters.GetCharacterInfo(101)->getLevel(), kEnemyLevel);
    for (int i = 2; i < FloorInfoPopup::kEnemyCells; ++i) EXPECT_FALSE(info->getEnemyCells().at(static_cast<std::size_t>(i))->isVisible());

    // A floor of stage type 3 shows no enemies: the panel opened is hidden again at once.
    tapFloor(popup, 2);
    EXPECT_EQ(info->getKindIcon()->getFileName(), "res/ui/common/common_icon_mode.png");
    EXPECT_FLOAT_EQ(info->getKindIcon()->getScaleX(), 1.4f);
    EXPECT_EQ(info->getLevelLabel()->getString(), "seed_m_level 0");
    tapNode(info->getInfoButton());
    EXPECT_FALSE(info->getEnemyPanel()->isVisible());

    tapFloor(popup, kAngelFloor);
    EXPECT_EQ(info->getTitle()->getString(), "seed_angel_title");
    EXPECT_EQ(info->getKindIcon()->getFileName(), "res/ui/tribe/tribe_mode_icon1.png");
    EXPECT_TRUE(info->getAngelLabel()->isVisible());
    EXPECT_FALSE(info->getLevelLabel()->isVisible());
    EXPECT_FALSE(info->getRewardTitle()->isVisible());
    EXPECT_FALSE(info->getInfoButton()->isVisible());
}

TEST_F(TribeTowerAngelTest, TheWholeTeamsRestIsSentAndTheNextFloorEntered) {
    DungeonTribeTowerAngelPopup* angel = enterAngel();
    ASSERT_NE(angel, nullptr);
    EXPECT_EQ(angel->getOption(), 0);
    EXPECT_TRUE(angel->getConfirmButton()->isEnabled());
    // Nobody is down: the revive cannot be confirmed.
    tapNode(angel->getOptionButton(2));
    EXPECT_EQ(angel->getOption(), 2);
    EXPECT_TRUE(angel->getOptionButton(2)->getChildByTag(DungeonTribeTowerAngelPopup::kLineTag)->isVisible());
    EXPECT_FALSE(angel->getOptionButton(3)->getChildByTag(DungeonTribeTowerAngelPopup::kLineTag)->isVisible());
    EXPECT_FALSE(angel->getConfirmButton()->isEnabled());
    user().setTribeTowerDiedList(23, 0);
    tapNode(angel->getOptionButton(2));
    EXPECT_TRUE(angel->getConfirmButton()->isEnabled());
    user().setTribeTowerDiedList(23, 60);

    // Any code closes the angel popup; the tower's next read has floor 5 cleared.
    const std::size_t deckReads = restWholeTeam(angel, 1004, kAngelFloor);
    const std::vector<Rest> sent = sentRests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].tribe, kTribe);
    EXPECT_EQ(sent[0].restType, 3);
    EXPECT_EQ(sent[0].restValue, 100);
    EXPECT_EQ(sent[0].team, places);
    EXPECT_EQ(sent[0].floor, kAngelFloor);
    EXPECT_TRUE(sent[0].clear);
    EXPECT_EQ(sent[0].ad, 0);
    expectEntered(kAngelFloor + 1, deckReads);
}

TEST_F(TribeTowerAngelTest, ARestOnTheLastFloorEntersItAgain) {
    DungeonTribeTowerAngelPopup* angel = enterAngel();
    ASSERT_NE(angel, nullptr);
    // The reload reports every floor cleared: the next floor stays capped at the last one.
    const std::size_t deckReads = restWholeTeam(angel, 0, kFloors);
    expectEntered(kFloors, deckReads);
}

TEST_F(TribeTowerAngelTest, OneHeroIsChosenInSlotOrderAndRestedByItsId) {
    places = {{3, 21, 0}, {1, 22, 80}, {2, 23, 60}, {5, 24, 50}, {4, 25, 100}};
    answerRead({{kTribe, 4}}, places);
    DungeonTribeTowerAngelPopup* angel = enterAngel();
    ASSERT_NE(angel, nullptr);
    tapNode(angel->getOptionButton(1));
    EXPECT_TRUE(angel->getConfirmButton()->isEnabled());
    tapNode(angel->getConfirmButton());
    ASSERT_TRUE(angel->getHeroPanel()->isVisible());
    EXPECT_TRUE(server.requestsTo(kClearPath).empty());
    std::vector<int> shown;
    for (int tag = DungeonTribeTowerAngelPopup::kFirstHeroTag; tag < DungeonTribeTowerAngelPopup::kFirstHeroTag + 5; ++tag) {
        const CellUnit* cell = angel->getHeroCell(tag);
        ASSERT_NE(cell, nullptr) << tag;
        shown.push_back(cell->getInfo() != nullptr ? cell->getInfo()->getIdx() : 0);
    }
    EXPECT_EQ(shown, (std::vector<int>{22, 23, 21, 25, 24}));
    EXPECT_TRUE(angel->getHeroCell(101)->getHpGaugeFrame()->isVisible());

    // The fallen hero of slot 3 cannot be rested alone.
    tapNode(angel->getHeroCell(102)->getButton());
    EXPECT_TRUE(angel->getSelectFrame()->isVisible());
    EXPECT_EQ(angel->getFrameCell()->getInfo()->getIdx(), 21);
    EXPECT_FALSE(angel->getOneRestButton()->isVisible());
    EXPECT_TRUE(angel->getFrameCell()->isGrey());

    // The hero of slot 2.
    tapNode(angel->getHeroCell(101)->getButton());
    EXPECT_EQ(angel->getFrameCell()->getInfo()->getIdx(), 23);
    EXPECT_FALSE(angel->getFrameCell()->isGrey());
    ASSERT_TRUE(angel->getOneRestButton()->isVisible());
    answerClear(127);
    const platform::RefPtr<DungeonTribeTowerAngelPopup> first(angel);
    tapNode(angel->getOneRestButton());
    awaitRequests(kReadPath, 2);
    awaitReply();
    const std::vector<Rest> sent = sentRests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].restType, 1);
    EXPECT_EQ(sent[0].restValue, 23);
    EXPECT_EQ(sent[0].floor, kAngelFloor);
    EXPECT_EQ(first->getParent(), nullptr);
    // The read still has floor 4 cleared: the angel floor is the next one again, and opens anew.
    PopupBase* again = hud()->getPopup("DungeonTribeTowerAngelPopup");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first.get());
    EXPECT_TRUE(again->isVisible());
}

}  // namespace
}  // namespace dungeon_tribe_test
