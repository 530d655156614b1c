#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "collection_store.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_portrait.h"
#include "data/game_manager.h"
#include "net/messages/packet_manager_hero.h"
#include "server/equipment_messages_fixture.h"

namespace {

using Hero = PacketManager::Hero;

class PortraitStartTest : public EquipmentMessagesFixture {
protected:
    void TearDown() override {
        GameManager::getInstance().characters().portraitList.clear();
        EquipmentMessagesFixture::TearDown();
    }

    void call(const std::function<void(const PacketManager::ReplyCallback&)>& send) {
        bool answered = false;
        send([&answered](const char*) { answered = true; });
        ASSERT_TRUE(until([&answered] { return answered; }));
    }
};

// A new player's first portrait read gives it the portrait of the lowest index, once; the wear
// message then wears it and takes it off in the player store.
TEST_F(PortraitStartTest, ANewPlayerHoldsTheLowestPortraitOnceAndWearsIt) {
    sample.addFile("portrait.json", R"([{"idx": 142}, {"idx": 35}, {"idx": 77}])");
    for (int id : {35, 77, 142}) {
        auto* portrait = new InfoPortrait();
        portrait->setIdx(id);
        GameManager::getInstance().characters().portraitList.adopt(portrait);
    }
    startWithPlayer();
    call(Hero::readPortraitList);
    EXPECT_EQ(equip->portraits(kUser), (std::vector<std::int32_t>{35}));
    EXPECT_TRUE(GameManager::getInstance().characters().GetPortrait(35)->getIsOpen());
    EXPECT_FALSE(GameManager::getInstance().characters().GetPortrait(77)->getIsOpen());

    call([](const PacketManager::ReplyCallback& done) { Hero::updateUserPortrait(35, true, done); });
    EXPECT_EQ(equip->wornPortrait(kUser), 35);
    call([](const PacketManager::ReplyCallback& done) { Hero::updateUserPortrait(35, false, done); });
    EXPECT_EQ(equip->wornPortrait(kUser), 0);
    // Given once: taken off and read again, the collection is as the player left it.
    call(Hero::readPortraitList);
    EXPECT_EQ(equip->portraits(kUser), (std::vector<std::int32_t>{35}));
}

}  // namespace
