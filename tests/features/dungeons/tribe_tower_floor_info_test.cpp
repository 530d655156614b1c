// The tribe tower's floor information and its angel floor: the floor's kind, level, rewards and
// enemies, and the three rests sent as the angel floor's clear, after which the tower reads itself
// again and enters the next floor.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

    // The tower's floor column of tribe 2; null when the tower does not open.
    DungeonTribeTowerPopup* openFloors() {
        DungeonTribeTowerPopup* popup = openTower();
        if (popup != nullptr) chooseTower(popup, kTribe);
        return popup;
    }
    static void expectKind(const FloorInfoPopup* info, const char* icon, float scale, const std::string& level) {
        EXPECT_EQ(info->getKindIcon()->getFileName(), icon);
        EXPECT_FLOAT_EQ(info->getKindIcon()->getScaleX(), scale);
        EXPECT_EQ(info->getLevelLabel()->getString(), level);
    }

    std::vector<Place> places{{1, 21, 100}, {2, 22, 80}, {3, 23, 60}, {4, 24, 50}, {5, 25, 100}};
};

TEST_F(TribeTowerAngelTest, TheFloorsKindLevelRewardsAndEnemies) {
    DungeonTribeTowerPopup* popup = openFloors();
    ASSERT_NE(popup, nullptr);
    FloorInfoPopup* info = popup->getFloorInfo();

    tapFloor(popup, kBossFloor);
    expectKind(info, "res/ui/infinity/infinity_mode_icon1.png", 0.95f, "seed_m_level 42");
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
    expectKind(info, "res/ui/common/common_icon_mode.png", 1.4f, "seed_m_level 0");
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

// A battle floor of kind 1 reads positions 1 to 5 as monsters, a monster standing over the hero
// of its position; the bosses of positions 6 to 10 are the boss floor's alone.
TEST_F(TribeTowerAngelTest, ABattleFloorsEnemiesAreMonstersBeforeHeroes) {
    loadRow("monster", loader_test::rowJson(character_rows::with(character_rows::common(7001), {{"elite", "0"}}), {}));
    loader_test::Columns enemies{{"level", "17"}, {"e_level", "1"}, {"r_level", "4"}};
    for (int n = 1; n <= 10; ++n) {
        enemies.emplace_back("m" + std::to_string(n), n == 1 ? "7001" : n == 6 ? "30001" : "0");
        enemies.emplace_back("c" + std::to_string(n), n == 1 || n == 2 ? "101" : "0");
    }
    loadRow("seedtribe_enemy", loader_test::rowJson(dungeon_rows::tribeEnemyColumns(601), enemies));
    constexpr int kBattleFloor = 4;
    InfoTribeTower* floor = GameManager::getInstance().dungeons().GetInfoTribeTower(kTribe, 7, kBattleFloor);
    ASSERT_NE(floor, nullptr);
    ASSERT_EQ(floor->getStageType(), 1);
    floor->setEnemyIdx(601);
    DungeonTribeTowerPopup* popup = openFloors();
    ASSERT_NE(popup, nullptr);
    FloorInfoPopup* info = popup->getFloorInfo();

    tapFloor(popup, kBattleFloor);
    expectKind(info, "res/ui/common/common_icon_fightpower_1.png", 1.4f, "seed_m_level 17");
    tapNode(info->getInfoButton());
    EXPECT_TRUE(info->getEnemyPanel()->isVisible());
    EXPECT_EQ(info->getEnemyTitle()->getString(), "seed_enemy 4");
    const platform::RefVector<CellUnit>& cells = info->getEnemyCells();
    const InfoCharacter* monster = cells.at(0)->getInfo();
    const InfoCharacter* hero = cells.at(1)->getInfo();
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(cells.at(0)->isVisible());
    EXPECT_EQ(monster->getIdx(), 7001);
    EXPECT_EQ(monster->getType(), E_CHARACTER_TYPE::MONSTER);
    EXPECT_EQ(hero->getIdx(), 101);
    for (const InfoCharacter* copy : {monster, hero}) {
        EXPECT_EQ(copy->getLevel(), 17);
        EXPECT_EQ(copy->getEvolution(), 1);
        EXPECT_EQ(copy->getReinforce(), 4);
    }
    for (std::size_t i = 2; i < cells.size(); ++i) EXPECT_FALSE(cells.at(i)->isVisible()) << i;

    // The opened panel stays open on another battle floor and shows its enemies.
    tapFloor(popup, kBossFloor);
    EXPECT_TRUE(info->getEnemyPanel()->isVisible());
    ASSERT_NE(cells.at(0)->getInfo(), nullptr);
    EXPECT_EQ(cells.at(0)->getInfo()->getIdx(), 30001);
}

// Each rest shows the value of its own setting: one hero's heal, the revive's health, the whole
// team's heal.
TEST_F(TribeTowerAngelTest, EachRestShowsItsOwnSetting) {
    DungeonTribeTowerAngelPopup* angel = enterAngel();
    ASSERT_NE(angel, nullptr);
    const std::pair<int, const char*> cases[] = {{1, "buff1 30"}, {2, "buff2 50"}, {3, "buff3 20"}};
    for (const auto& [tag, text] : cases) {
        std::vector<std::string> labels;
        for (platform::Node* child : angel->getOptionButton(tag)->getChildren())
            if (const auto* label = dynamic_cast<ZubNode::ZubLabel*>(child)) labels.push_back(label->getString());
        EXPECT_EQ(labels, std::vector<std::string>{text}) << tag;
    }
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

// Nothing chosen sends nothing; the hero panel shows an unowned hero's place empty and the fallen
// grey, and closes without a rest.
TEST_F(TribeTowerAngelTest, TheHeroPanelEmptiesTheUnownedAndGreysTheFallen) {
    places = {{1, 21, 100}, {2, 22, 80}, {3, 23, 0}, {4, 24, 50}, {5, 25, 100}};
    answerRead({{kTribe, 4}}, places);
    user().getCharacter(25)->setLevel(0);
    DungeonTribeTowerAngelPopup* angel = enterAngel();
    ASSERT_NE(angel, nullptr);
    tapNode(angel->getConfirmButton());
    EXPECT_FALSE(angel->getHeroPanel()->isVisible());
    EXPECT_TRUE(server.requestsTo(kClearPath).empty());
    EXPECT_TRUE(angel->isVisible());

    const CellUnit* unowned = angel->getHeroCell(104);
    ASSERT_NE(unowned, nullptr);
    EXPECT_TRUE(unowned->isTaken());
    EXPECT_EQ(unowned->getInfo(), nullptr);
    tapNode(angel->getOptionButton(1));
    tapNode(angel->getConfirmButton());
    ASSERT_TRUE(angel->getHeroPanel()->isVisible());
    EXPECT_TRUE(angel->getHeroCell(102)->isGrey());
    EXPECT_FALSE(angel->getHeroCell(101)->isGrey());
    tapNode(angel->getHeroPanel()->getChildByName("HERO_CLOSE"));
    EXPECT_FALSE(angel->getHeroPanel()->isVisible());
    EXPECT_TRUE(angel->isVisible());
    EXPECT_TRUE(server.requestsTo(kClearPath).empty());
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
