/*
 * Checks the figures that stroll about a town's ground or a creature entrance, and the field the
 * town draws around them. A test fills the player's records, puts the team on the ground and then
 * joins the town, because joining is the step that picks wanderers from whoever the team leaves
 * over. The helpers write into shared game and user singletons, which the teardown empties again.
 * Time passes through stepSeconds, so a timer is checked just before and just after its limit. The
 * second fixture adds NPC rows and art before joining, and reads positions, footprints and drawing
 * order off the field.
 */
#include "scene/town/town_character.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <set>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "platform/core/random.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/field_move_fixture.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/town/town.h"
#include "scene/town/town_npc.h"
#include "toolkit/zub_label.h"
#include "state/user_info.h"
#include "toolkit/language.h"

namespace {

using scene_test::FieldMoveTest;

// Seeds the random engine anew for each test, so that the wanderers drawn and the places they get
// do not depend on the tests run before. The base set-up comes first and the base teardown last,
// after the singletons have been emptied.
class TownCharacterTest : public FieldMoveTest {
protected:
    void SetUp() override {
        FieldMoveTest::SetUp();
        platform::Random::seedEngine(65);
    }
    void TearDown() override {
        // Town rows, hero and creature lists, decks and the text table live in singletons that
        // outlast a test, so whatever stayed here would turn up in the next one.
        GameManager::getInstance().world().townMap.clear();
        UserInfo& user = UserInfo::getInstance();
        user.setCharacters({});
        user.setZuvuvors({});
        user.clearDeckInfos();
        Language::SetTextTable(0, {});
        FieldMoveTest::TearDown();
    }

    // The player's heroes of these ids; a level of 0 marks one not yet raised.
    static void giveHeroes(const std::vector<std::pair<int, int>>& heroes) {
        // A call sets the whole list, so a test names all its heroes at once. A record gets just
        // an idx and a level; its other table values keep their defaults.
        std::vector<InfoUnit*> records;
        for (const auto& [id, level] : heroes) {
            auto* record = new InfoUnit();
            CharacterTableValues values;
            values.idx = id;
            record->setTableData(values);
            record->setLevel(level);
            records.push_back(record);
        }
        UserInfo::getInstance().setCharacters(std::move(records));
    }

    static void giveCreatures(const std::vector<std::pair<int, int>>& creatures) {
        std::vector<InfoMonster*> records;
        for (const auto& [id, level] : creatures) {
            auto* record = new InfoMonster();
            CharacterTableValues values;
            // Unlike the heroes above, a creature needs its type set, since the table values would
            // otherwise keep the default one.
            values.type = E_CHARACTER_TYPE::MONSTER;
            values.idx = id;
            record->setTableData(values);
            record->setLevel(level);
            records.push_back(record);
        }
        UserInfo::getInstance().setZuvuvors(std::move(records));
    }

    // A hero of the field team, standing on the ground as its leader.
    Character* addTeamHero(int id, float x, float y, bool lead) {
        // The record is looked up by id, so giveHeroes must have run with this id before.
        InfoUnit* record = UserInfo::getInstance().getCharacter(id);
        Character* member = Character::create(record, true, CharacterNode::PLACE_FIELD, false);
        scene->getBattle()->addMyTeam(member);
        scene->getField()->addChild(member);
        member->setPosition(x, y);
        // Comes after the hero has joined the team and taken its place. The tests ask for this
        // with their first hero, when nobody else is in the team yet.
        if (lead) scene->setLeaderCharacter(nullptr);
        return member;
    }

    // Puts the player on the tile that town 101 is given and joins the town there. Team heroes
    // must already be in the team, because the join picks wanderers from the heroes outside it.
    void enterTown() {
        addField(12, 7, 2, 2);
        standAt(12, 7);
        scene->setCurrentFieldType(2);
        addTown(101, 12, 7);
        scene->getTown()->joinTown(101);
    }

    // Gives null when no wanderer has that id, so callers assert on the result before using it.
    static TownCharacter* wandererOf(const platform::RefVector<TownCharacter>& list, int id) {
        for (TownCharacter* wanderer : list) {
            if (wanderer->getUnit()->getIdx() == id) return wanderer;
        }
        return nullptr;
    }

    // Every wanderer stands in the middle 80 % of the ground with its shadow on the ground.
    void expectSpreadOverTheGround(const platform::RefVector<TownCharacter>& list) {
        // The bounds are half open, with the lower edge in and the upper edge out: on ground 1000
        // wide, an x from 100 up to but not including 900 passes.
        const platform::Size ground = scene->getField()->getContentSize();
        for (TownCharacter* wanderer : list) {
            SCOPED_TRACE(wanderer->getUnit()->getIdx());
            EXPECT_EQ(wanderer->getParent(), scene->getField());
            EXPECT_EQ(wanderer->getEquip(), 0);
            EXPECT_GE(wanderer->getPositionX(), ground.width * 0.1f);
            EXPECT_LT(wanderer->getPositionX(), ground.width * 0.9f);
            EXPECT_GE(wanderer->getPositionY(), ground.height * 0.1f);
            EXPECT_LT(wanderer->getPositionY(), ground.height * 0.9f);
            // A missing shadow ends this helper here, before the next line would read through the
            // null pointer. The calling test carries on.
            ASSERT_NE(wanderer->getShadow(), nullptr);
            EXPECT_EQ(wanderer->getShadow()->getParent(), scene->getField());
        }
    }
};

TEST_F(TownCharacterTest, TheTownSendsHeroesOutsideTheTeamIntoItsStreetsAndCallsThemBackOnLeaving) {
    std::vector<std::pair<int, int>> heroes;
    // Thirteen heroes, with 107 alone at level 0. Once 101 and 102 are in the team, eleven are
    // left to draw from.
    for (int id = 101; id <= 113; ++id) heroes.emplace_back(id, id == 107 ? 0 : 5);
    giveHeroes(heroes);
    addTeamHero(101, 300, 300, true);
    addTeamHero(102, 350, 300, false);
    enterTown();
    Town* town = scene->getTown();

    // Eight attempts (ten less the team of two) over ten raised candidates and one unraised.
    const platform::RefVector<TownCharacter> wanderers = town->getTownCharacters();
    // An attempt that draws 107 is used up without sending anybody, so the eight attempts give
    // eight wanderers, or seven if 107 came up.
    ASSERT_GE(wanderers.size(), 7u);
    ASSERT_LE(wanderers.size(), 8u);
    std::set<int> seen;
    for (TownCharacter* wanderer : wanderers) {
        const int id = wanderer->getUnit()->getIdx();
        EXPECT_TRUE(seen.insert(id).second) << "hero " << id << " twice";
        EXPECT_NE(id, 101);
        EXPECT_NE(id, 102);
        EXPECT_NE(id, 107) << "a hero not yet raised stays home";
    }
    expectSpreadOverTheGround(wanderers);

    // A new team takes new wanderers and the old ones leave with their shadows.
    const platform::RefPtr<TownCharacter> old(wanderers.at(0));
    // The reference held in old keeps that wanderer alive after the town has let go of it, so its
    // parent and shadow can still be read.
    town->changeCharacter();
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(old->getShadow(), nullptr);
    ASSERT_FALSE(town->getTownCharacters().empty());

    const platform::RefPtr<TownCharacter> left(town->getTownCharacters().at(0));
    platform::Sprite* shadow = left->getShadow();
    ASSERT_NE(shadow, nullptr);
    // The shadow is held by itself, because a dismissed wanderer no longer names one. The check
    // after outTown needs the sprite, not the wanderer's pointer to it.
    const platform::RefPtr<platform::Sprite> heldShadow(shadow);
    town->outTown();
    EXPECT_TRUE(town->getTownCharacters().empty());
    EXPECT_EQ(left->getParent(), nullptr);
    EXPECT_EQ(heldShadow->getParent(), nullptr);
}

TEST_F(TownCharacterTest, AFullTeamLeavesTheStreetsEmpty) {
    std::vector<std::pair<int, int>> heroes;
    // Heroes 111 and 112 are raised and free, so the empty streets come from the number of
    // attempts, ten less a team of ten, and not from a lack of candidates.
    for (int id = 101; id <= 112; ++id) heroes.emplace_back(id, 5);
    giveHeroes(heroes);
    for (int id = 101; id <= 110; ++id) addTeamHero(id, 300, 300, id == 101);
    enterTown();
    EXPECT_TRUE(scene->getTown()->getTownCharacters().empty());
}

TEST_F(TownCharacterTest, AWandererChatsWithTheNearLeaderOneAtATimeUntilTheLeaderWalksOff) {
    // Nine attempts are open, but just two heroes are outside the team. Both are sent and nobody
    // twice, so the size checked below is exact.
    giveHeroes({{101, 5}, {102, 5}, {103, 5}});
    std::vector<std::pair<std::string, std::string>> lines;
    // All five lines of both heroes read the same, so the label check holds whichever hero speaks
    // and whichever line is drawn.
    for (int hero : {102, 103}) {
        for (int line = 1; line <= 5; ++line)
            lines.emplace_back("str_character" + std::to_string(hero) + "_speech" + std::to_string(line), "Nice day");
    }
    Language::SetTextTable(0, Language::TextTable(lines.begin(), lines.end()));
    Character* leader = addTeamHero(101, 600, 600, true);
    enterTown();
    const platform::RefVector<TownCharacter> wanderers = scene->getTown()->getTownCharacters();
    ASSERT_EQ(wanderers.size(), 2u);
    TownCharacter* near = wandererOf(wanderers, 103);
    TownCharacter* other = wandererOf(wanderers, 102);
    ASSERT_NE(near, nullptr);
    ASSERT_NE(other, nullptr);
    // The leader stands at (600, 600), so the distances are 50 and 80. Both are inside the 100 at
    // which a chat stops, and either wanderer could speak.
    near->setPosition(650, 600);
    other->setPosition(600, 680);

    scene->checkField();
    // Comparing the flags with != demands exactly one speaker: both talking fails, and so does
    // both silent.
    EXPECT_TRUE(near->isTalking() != other->isTalking()) << "one wanderer chats at a time";
    // Whichever comes first in the list speaks.
    TownCharacter* talker = near->isTalking() ? near : other;
    TownCharacter* silent = talker == near ? other : near;
    EXPECT_TRUE(talker->getTalkBubble()->isVisible());
    EXPECT_FALSE(silent->getTalkBubble()->isVisible());
    EXPECT_EQ(talker->getTalkLabel()->getString(), "Nice day");
    EXPECT_EQ(talker->getTalkBubble()->getContentSize().width, talker->getTalkLabel()->getContentSize().width + 40.0f);

    // While one chats nobody else starts, and the chat stops once the leader is past 100.
    scene->checkField();
    EXPECT_FALSE(silent->isTalking());
    // The leader is now 101 from the talker, just past the limit. The silent one goes to 180 from
    // the talker, which is 79 from the leader and near enough to speak, yet the check that ends
    // one chat must not start another.
    leader->setPosition(talker->getPosition() + platform::Vec2(0, 101));
    silent->setPosition(talker->getPosition() + platform::Vec2(0, 180));
    scene->checkField();
    EXPECT_FALSE(talker->isTalking());
    EXPECT_FALSE(talker->getTalkBubble()->isVisible());
    EXPECT_FALSE(silent->isTalking());
}

TEST_F(TownCharacterTest, AChatEndsByItselfAfterFourSecondsAndASilentHeroShowsNoBubble) {
    giveHeroes({{101, 5}, {104, 5}});
    // Hero 104 has NONETEXT in all five lines, which counts as nothing to say: the hero is
    // talking, but no bubble shows. Filling all five keeps the drawn line from mattering.
    Language::SetTextTable(0, {{"str_character104_speech1", "NONETEXT"},
                               {"str_character104_speech2", "NONETEXT"},
                               {"str_character104_speech3", "NONETEXT"},
                               {"str_character104_speech4", "NONETEXT"},
                               {"str_character104_speech5", "NONETEXT"},
                               {"str_character101_speech1", "Hi"},
                               {"str_character101_speech2", "Hi"},
                               {"str_character101_speech3", "Hi"},
                               {"str_character101_speech4", "Hi"},
                               {"str_character101_speech5", "Hi"}});
    const platform::RefPtr<TownCharacter> chatty(TownCharacter::create(UserInfo::getInstance().getCharacter(101)));
    const platform::RefPtr<TownCharacter> silent(TownCharacter::create(UserInfo::getInstance().getCharacter(104)));
    ASSERT_TRUE(chatty && silent);
    EXPECT_EQ(TownCharacter::create(nullptr), nullptr);
    scene->getField()->addChild(chatty.get());
    scene->getField()->addChild(silent.get());

    chatty->showTalk();
    silent->showTalk();
    EXPECT_TRUE(chatty->getTalkBubble()->isVisible());
    EXPECT_TRUE(silent->isTalking());
    EXPECT_FALSE(silent->getTalkBubble()->isVisible());
    // The chat still runs at 3.9 seconds and has ended at 4.1, which brackets the limit of four.
    stepSeconds(3.9f);
    EXPECT_TRUE(chatty->isTalking());
    stepSeconds(0.2f);
    EXPECT_FALSE(chatty->isTalking());
    EXPECT_FALSE(chatty->getTalkBubble()->isVisible());
    EXPECT_TRUE(silent->isTalking()) << "a silent hero waits for the leader to walk off";
    // The four-second limit has passed without ending the silent chat, so an explicit hideTalk has
    // to do it.
    silent->hideTalk();
    EXPECT_FALSE(silent->isTalking());
}

TEST_F(TownCharacterTest, AWandererRestsThenWalksByItsOwnTimers) {
    giveHeroes({{105, 5}});
    const platform::RefPtr<TownCharacter> hero(TownCharacter::create(UserInfo::getInstance().getCharacter(105)));
    ASSERT_TRUE(hero);
    scene->getField()->addChild(hero.get());
    hero->setPosition(600, 600);
    // This hero was made by hand and not by a town, so the test itself must start the updates that
    // run its timers.
    hero->scheduleUpdate();
    // Both times are drawn for the hero, 3 to 10 seconds of rest and 3 to 7 of walking, so the
    // steps below are measured from its own values and not from fixed ones.
    const float rest = hero->getRestSeconds();
    const float walk = hero->getWalkSeconds();
    EXPECT_GE(rest, 3.0f);
    EXPECT_LE(rest, 10.0f);
    EXPECT_GE(walk, 3.0f);
    EXPECT_LE(walk, 7.0f);
    EXPECT_FALSE(hero->isMoving());
    // With a rest of 5 and a walk of 4 the checks fall at 4.9, still resting, at 5.1, walking, and
    // at 9.1, past the 9.0 where the walk is over.
    stepSeconds(rest - 0.1f);
    EXPECT_FALSE(hero->isMoving());
    EXPECT_EQ(hero->getPosition(), platform::Vec2(600, 600));
    stepSeconds(0.2f);
    EXPECT_TRUE(hero->isMoving());
    stepSeconds(walk);
    EXPECT_FALSE(hero->isMoving());
    // A figure lower on the ground gets a higher order and is drawn in front: y 600 gives 1400, y
    // 500 gives 1500. Checked after the walk, it shows that the order has followed the movement.
    EXPECT_EQ(hero->getLocalZOrder(), static_cast<int>(2000.0f - hero->getPositionY()));
}

TEST_F(TownCharacterTest, TheNamePlateShowsALevelUpWithinASecond) {
    giveHeroes({{106, 5}});
    InfoUnit* record = UserInfo::getInstance().getCharacter(106);
    const platform::RefPtr<TownCharacter> hero(TownCharacter::create(record));
    ASSERT_TRUE(hero);
    scene->getField()->addChild(hero.get());
    hero->scheduleUpdate();
    // The plate is the hero's own framed label, apart from the talk bubble.
    const auto plateText = [&hero]() -> std::string {
        // Takes the first label inside a framed child other than the talk bubble. Without a plate
        // the result is an empty string, which fails each comparison below.
        for (platform::Node* child : hero->getChildren()) {
            if (child == hero->getTalkBubble() || dynamic_cast<platform::Scale9Sprite*>(child) == nullptr) continue;
            for (platform::Node* inner : child->getChildren())
                if (auto* label = dynamic_cast<ZubNode::ZubLabel*>(inner)) return label->getString();
        }
        return {};
    };
    const std::string name = record->getName();
    EXPECT_EQ(plateText(), "LV5. " + name);
    record->setLevel(6);
    // Setting the level does not change the plate at once. It catches up on a one-second beat, so
    // 0.9 seconds still shows 5 and 1.1 shows 6.
    stepSeconds(0.9f);
    EXPECT_EQ(plateText(), "LV5. " + name);
    stepSeconds(0.2f);
    EXPECT_EQ(plateText(), "LV6. " + name);
}

TEST_F(TownCharacterTest, CreatureEntrancesFillWithTheCreaturesOutsideTheTeam) {
    std::vector<std::pair<int, int>> creatures;
    // Thirteen creatures less 201, which is in the deck, and 205, which is at level 0, leave
    // eleven for ten places, so an entrance can always be filled.
    for (int id = 201; id <= 213; ++id) creatures.emplace_back(id, id == 205 ? 0 : 3);
    giveCreatures(creatures);
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 2.0f);
    UserInfo& user = UserInfo::getInstance();
    user.clearDeckInfos();
    user.setContentDeckIdx(0, 1);
    // No creature is put into the battle here, so the deck slot alone is what marks 201 as part of
    // the team.
    user.setZuvuvorSlot(0, 201);

    // The rows run in order on one scene. An entrance following another must replace its creatures
    // and not add to them, and the field types without creatures must clear them.
    const struct {
        int fieldType;
        std::size_t creatures;
    } cases[] = {{19, 10u}, {21, 10u}, {19, 10u}, {20, 0u}, {2, 0u}, {1, 0u}};
    // Shadows are children of the ground and not of their wanderers, so they are counted there, by
    // the node name they carry.
    const auto shadowsOnTheGround = [this] {
        std::size_t count = 0;
        for (platform::Node* child : scene->getField()->getChildren()) {
            if (child->getName() == "NOT_REMOVE_NAME") ++count;
        }
        return count;
    };
    const std::size_t before = shadowsOnTheGround();
    platform::RefPtr<TownCharacter> previous;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fieldType);
        scene->setFieldCreatures(c.fieldType);
        const platform::RefVector<TownCharacter> wanderers = scene->getFieldCreatures();
        ASSERT_EQ(wanderers.size(), c.creatures);
        std::set<int> seen;
        for (TownCharacter* wanderer : wanderers) {
            const int id = wanderer->getUnit()->getIdx();
            EXPECT_TRUE(seen.insert(id).second);
            EXPECT_NE(id, 201) << "the team's creature fights";
            EXPECT_NE(id, 205) << "a level-0 creature stays home";
        }
        expectSpreadOverTheGround(wanderers);
        EXPECT_EQ(shadowsOnTheGround(), before + c.creatures);
        // The last field's wanderers have gone, shadows too.
        if (previous) {
            EXPECT_EQ(previous->getParent(), nullptr);
            EXPECT_EQ(previous->getShadow(), nullptr);
        }
        // A field type without creatures leaves null here, and the next round then skips the check
        // on departed wanderers.
        previous = platform::RefPtr<TownCharacter>(wanderers.empty() ? nullptr : wanderers.at(0));
    }
    EXPECT_EQ(shadowsOnTheGround(), before);
}


// The field the town draws: NPCs at their table positions with their buildings, and the heroes
// placed clear of them.
class TownFieldTest : public TownCharacterTest {
protected:
    void SetUp() override {
        TownCharacterTest::SetUp();
        // These files must exist before a town is joined, since its NPCs and buildings are made
        // from them. The picture's 100 by 80 is what the footprint checked below is worked out
        // from.
        writeKeptSkeleton("res/character/npc/npc");
        writeKeptSkeleton("res/ui/town/condition_icon");
        resources.writePng("res/bg/stageobj/town_quest_1.png", 100, 80);
    }
    // NPC rows of town 101 on a tile of area 1, then the town is joined.
    void joinWith(const std::vector<std::tuple<int, int, std::string>>& rows) {
        InfoWorldMap* tile = addField(12, 7, 2, 2);
        tile->setObjNum(100);
        standAt(12, 7);
        scene->setCurrentFieldType(2);
        addTown(101, 12, 7);
        // The rows must go in after addTown, which makes the town's record, and before joinTown,
        // which builds the NPCs from it. That is why enterTown cannot be used here.
        InfoTown* town = GameManager::getInstance().world().GetTownInfo(101);
        for (const auto& [type, number, pos] : rows) {
            auto* npc = new InfoNpc();
            npc->setTownIdx(101);
            npc->setNpcType(type);
            npc->setNpcNum(number);
            npc->setSpineId(1);
            npc->setPosText(pos);
            town->addNpc(npc);
        }
        scene->getTown()->joinTown(101);
    }
    // The building sprite standing at that point of the ground.
    platform::Node* buildingAt(const platform::Vec2& at) const {
        for (platform::Node* child : scene->getField()->getChildren()) {
            // TownNPC is ruled out first, so that a figure at the same point is not taken for a
            // building. The small distance allows for rounding.
            if (dynamic_cast<TownNPC*>(child) == nullptr && dynamic_cast<platform::Sprite*>(child) != nullptr &&
                child->getPosition().distance(at) < 0.01f)
                return child;
        }
        return nullptr;
    }
};

TEST_F(TownFieldTest, NpcsStandFromTheOriginFacingTheStreetWithTheirBuildingsBehind) {
    joinWith({{1, 3, "120_340"}, {2, 1, "-100_0"}, {6, 1, "0_100"}});
    Town* town = scene->getTown();
    ASSERT_EQ(town->getTownNpcs().size(), 3u);

    TownNPC* board = town->getTownNpc(E_NPCTYPE::QUEST, 3);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getParent(), scene->getField());
    // A row's position is an offset from the origin (621, -808): 621 + 120 = 741 and -808 + 340 =
    // -468. The drawing order is 2000 less y, hence 2468.
    EXPECT_FLOAT_EQ(board->getPositionX(), 741.0f);
    EXPECT_FLOAT_EQ(board->getPositionY(), -468.0f);
    EXPECT_EQ(board->getLocalZOrder(), 2468);
    ASSERT_NE(board->getSkeleton(), nullptr);
    // An NPC right of the origin is mirrored by a negative width and has its speech mark at plus
    // 50. The shop, left of the origin, has the signs the other way round.
    EXPECT_FLOAT_EQ(board->getSkeleton()->getScaleX(), -2.25f);
    ASSERT_NE(board->getSpeechMark(), nullptr);
    EXPECT_FLOAT_EQ(board->getSpeechMark()->getPositionX(), 50.0f);
    EXPECT_FLOAT_EQ(board->getSpeechMark()->getPositionY(), 80.0f);
    EXPECT_FLOAT_EQ(board->getSpeechMark()->getScaleX(), 1.0f);
    EXPECT_EQ(board->getTitleLabel()->getString(), "任务");
    EXPECT_TRUE(board->getTitlePlate()->isVisible());

    // The building stands at (-66, 147) from its NPC. Being higher up it gets the order 2000 + 321
    // = 2321, below the NPC's 2468, and so is drawn behind.
    platform::Node* house = buildingAt({675, -321});
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->getLocalZOrder(), 2321);
    EXPECT_FLOAT_EQ(house->getScale(), 3.0f);
    const std::vector<platform::Rect>& rects = scene->getBlockedAreas();
    ASSERT_FALSE(rects.empty());
    const platform::Rect& foot = rects.front();
    // At scale 3 the picture covers 300 by 240. The footprint has 90 % of that width and 40 % of
    // that height, and starts 10 % in from the lower left corner: 675 - 150 + 30 = 555 and -321 -
    // 120 + 24 = -417.
    EXPECT_FLOAT_EQ(foot.origin.x, 555.0f);
    EXPECT_FLOAT_EQ(foot.origin.y, -417.0f);
    EXPECT_FLOAT_EQ(foot.size.width, 270.0f);
    EXPECT_FLOAT_EQ(foot.size.height, 96.0f);

    TownNPC* shop = town->getTownNpc(E_NPCTYPE::SHOP, 1);
    ASSERT_NE(shop, nullptr);
    EXPECT_FLOAT_EQ(shop->getPositionX(), 521.0f);
    EXPECT_FLOAT_EQ(shop->getPositionY(), -808.0f);
    EXPECT_FLOAT_EQ(shop->getSkeleton()->getScaleX(), 2.25f);
    EXPECT_FLOAT_EQ(shop->getSpeechMark()->getPositionX(), -50.0f);
    EXPECT_FLOAT_EQ(shop->getSpeechMark()->getScaleX(), -1.0f);

    // The portal's gate sits at the bottom and blocks nobody.
    platform::Node* gate = buildingAt(platform::Vec2(621 - 15, -708 + 63));
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->getLocalZOrder(), 0);
    // Three NPCs but two areas: the board and the shop add one each, the portal none.
    EXPECT_EQ(rects.size(), 2u);
    const auto& houses = scene->getBlockingObjects();
    EXPECT_EQ(std::find(houses.begin(), houses.end(), gate), houses.end());
    EXPECT_NE(std::find(houses.begin(), houses.end(), house), houses.end());
    EXPECT_FALSE(town->getTownNpc(static_cast<E_NPCTYPE>(6), 1)->getTitlePlate()->isVisible());

    // Leaving takes the NPCs; the buildings wait for the next field's set-up.
    const platform::RefPtr<TownNPC> held(board);
    town->outTown();
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_EQ(house->getParent(), scene->getField());
    EXPECT_EQ(scene->getBlockedAreas().size(), 2u);
}

TEST_F(TownFieldTest, ThePubsTallerFigureTurnsToThePlainWidth) {
    joinWith({{13, 1, "200_0"}, {13, 2, "-200_0"}});
    Town* town = scene->getTown();
    TownNPC* right = town->getTownNpc(static_cast<E_NPCTYPE>(13), 1);
    TownNPC* left = town->getTownNpc(static_cast<E_NPCTYPE>(13), 2);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right->getSkeleton(), nullptr);
    // Mirroring writes the plain 2.25 as the width while the height stays at 2.6. The figure on
    // the left is not mirrored and keeps 2.6 as its width.
    EXPECT_FLOAT_EQ(right->getSkeleton()->getScaleX(), -2.25f);
    EXPECT_FLOAT_EQ(right->getSkeleton()->getScaleY(), 2.6f);
    EXPECT_FLOAT_EQ(left->getSkeleton()->getScaleX(), 2.6f);
}

TEST_F(TownFieldTest, SixHeroesOfThirtyWanderClearOfTheBuildingsBesideATeamOfFour) {
    std::vector<std::pair<int, int>> heroes;
    // Thirty-four heroes less a team of four leave thirty, all raised. No attempt can be wasted,
    // so ten less four gives exactly six.
    for (int id = 101; id <= 134; ++id) heroes.emplace_back(id, 5);
    giveHeroes(heroes);
    for (int id = 101; id <= 104; ++id) addTeamHero(id, 300, 300, id == 101);
    joinWith({{1, 3, "120_340"}});
    const platform::RefVector<TownCharacter> wanderers = scene->getTown()->getTownCharacters();
    ASSERT_EQ(wanderers.size(), 6u);
    std::set<int> seen;
    for (TownCharacter* wanderer : wanderers) {
        const int id = wanderer->getUnit()->getIdx();
        EXPECT_TRUE(seen.insert(id).second) << "hero " << id << " twice";
        EXPECT_GT(id, 104) << "a team member stays with the team";
        EXPECT_FALSE(wanderer->isBuildingRange(wanderer->getPositionX(), wanderer->getPositionY(), 50.0f)) << id;
    }
    expectSpreadOverTheGround(wanderers);
    scene->getTown()->outTown();
    for (TownCharacter* wanderer : wanderers) EXPECT_EQ(wanderer->getShadow(), nullptr);
}

TEST_F(TownFieldTest, ATeamOfNineWithOnlyAnUnraisedCandidateOrATeamOfTenSendsNobody) {
    std::vector<std::pair<int, int>> heroes;
    // Hero 110 is the one the team of nine leaves over, so the single attempt has nobody else to
    // draw, and level 0 sends nobody.
    for (int id = 101; id <= 110; ++id) heroes.emplace_back(id, id == 110 ? 0 : 5);
    giveHeroes(heroes);
    for (int id = 101; id <= 109; ++id) addTeamHero(id, 300, 300, id == 101);
    joinWith({});
    EXPECT_TRUE(scene->getTown()->getTownCharacters().empty());
    // With 110 in the team as well, no attempt is left. changeCharacter makes the town draw again,
    // because the join took place before the team grew.
    addTeamHero(110, 300, 300, false);
    scene->getTown()->changeCharacter();
    EXPECT_TRUE(scene->getTown()->getTownCharacters().empty());
}

}  // namespace
