#include "scene/pub/pub_npc.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "data/pub/info_pub_object.h"
#include "data/pub/pub_tables.h"
#include "platform/core/random.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "scene/field_move_fixture.h"
#include "scene/pub/town_pub.h"
#include "scene/town/talk_box.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/user_info.h"

namespace {

using scene_test::FieldMoveTest;

class PubNpcTest : public FieldMoveTest {
protected:
    void SetUp() override {
        FieldMoveTest::SetUp();
        platform::Random::seedEngine(31);
        UserInfo::getInstance().setPubLV(2);
    }
    void TearDown() override {
        scene->getTownPub()->outPub();
        GameManager::getInstance().pub().pubObjectList.clear();
        UserInfo::getInstance().getPubGuest().clear();
        UserInfo::getInstance().setPubLV(0);
        FieldMoveTest::TearDown();
    }

    static void addRow(int level, int type, float x, float y) {
        auto* row = new InfoPubObject();
        row->setPubLV(level);
        row->setNpcType(type);
        row->setNpcName("npc_name");
        row->setPos(platform::Vec2(x, y));
        GameManager::getInstance().pub().pubObjectList.adopt(row);
    }

    static void meetGuest(int type, int idx) {
        auto* guest = new InfoPubMyGuest();
        guest->setNpcType(type);
        guest->setNpcIdx(idx);
        UserInfo::getInstance().getPubGuest().pushBack(guest);
        guest->release();
    }

    // The NPCs the pub holds now, released again at once (the pub keeps them).
    std::vector<PubNPC*> npcs() const {
        std::vector<PubNPC*> list = scene->getTownPub()->getNPC();
        for (PubNPC* npc : list) npc->release();
        return list;
    }
};

TEST_F(PubNpcTest, ThePubStandsOneNpcPerRowOfItsLevelAndGuestPlacesTakeMetGuestsOnce) {
    addRow(2, 1, -100, 1000);
    addRow(2, 7, 0, 900);
    addRow(2, 7, 50, 900);
    addRow(2, 7, 100, 900);
    addRow(3, 2, 0, 0);
    meetGuest(1, 11);
    meetGuest(3, 12);
    scene->getTownPub()->joinPub();
    EXPECT_TRUE(scene->getTownPub()->isVisible());

    const std::vector<PubNPC*> list = npcs();
    // The master and two of the three guest places: only two guests have been met.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->getInfo()->getNpcType(), 1);
    EXPECT_EQ(list[0]->getPosition(), platform::Vec2(521, 192));
    EXPECT_EQ(list[0]->getParent(), scene->getField());
    EXPECT_EQ(list[0]->getLocalZOrder(), 2000 - 192);
    EXPECT_EQ(list[0]->getGuestNpcType(), 0);
    std::set<int> guests;
    for (std::size_t i = 1; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->getInfo()->getNpcType(), 7);
        guests.insert(list[i]->getGuestNpcIdx());
    }
    EXPECT_EQ(guests, (std::set<int>{11, 12})) << "each met guest takes one place";

    const platform::RefPtr<PubNPC> held(list[0]);
    scene->getTownPub()->outPub();
    EXPECT_FALSE(scene->getTownPub()->isVisible());
    EXPECT_TRUE(npcs().empty());
    EXPECT_EQ(held->getParent(), nullptr);
}

TEST_F(PubNpcTest, PubNpcsPointAtANearLeaderExceptAtGuestPlaces) {
    addRow(2, 2, 0, 1000);
    addRow(2, 7, 100, 1000);
    meetGuest(2, 5);
    addField(12, 7, 108, 2);
    standAt(12, 7);
    scene->setCurrentFieldType(108);
    scene->getTownPub()->joinPub();
    const std::vector<PubNPC*> list = npcs();
    ASSERT_EQ(list.size(), 2u);
    PubNPC* card = list[0];
    PubNPC* guest = list[1];

    static InfoUnit hero;
    hero.setIdx(101);
    Character* leader = Character::create(&hero, true, CharacterNode::PLACE_FIELD, false);
    scene->getBattle()->addMyTeam(leader);
    scene->getField()->addChild(leader);
    scene->setLeaderCharacter(nullptr);

    const struct {
        float dx;
        bool cardPoints;
    } cases[] = {{0.0f, true}, {200.0f, true}, {201.0f, false}, {50.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        leader->setPosition(card->getPosition() + platform::Vec2(0.0f, c.dx));
        scene->checkField();
        EXPECT_EQ(card->getPointer()->isVisible(), c.cardPoints);
        EXPECT_FALSE(guest->getPointer()->isVisible());
    }
    // Beside the guest place too, the guest never points.
    leader->setPosition(guest->getPosition());
    scene->checkField();
    EXPECT_FALSE(guest->getPointer()->isVisible());
    // The pointer bobs down to 60 and back.
    leader->setPosition(card->getPosition());
    scene->checkField();
    platform::Director::getInstance()->step(0.25f);
    EXPECT_NEAR(card->getPointer()->getPositionY(), 60.0f, 0.5f);

    // An NPC hidden by the pub keeps its pointer as it was.
    card->setVisible(false);
    leader->setPosition(card->getPosition() + platform::Vec2(0.0f, 500.0f));
    scene->checkField();
    EXPECT_TRUE(card->getPointer()->isVisible());
}

}  // namespace
