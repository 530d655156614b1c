/*
 * Checks which shop object, currency and building picture belong to a town shop or building type.
 * Some shop types have one kept object each, type 0 is looked up among the NPCs of a town, and
 * other types have no shop object. Prices are paid in an item or in gems, depending on the type.
 * The fixture supplies the items and resets the gems, pub level and setting, which PlayerFixture
 * leaves alone.
 */
#include "state/presentation/town_shops.h"

#include <gtest/gtest.h>

#include <string>

#include "data/e_goods.h"
#include "data/e_reward_type.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/pub/info_pub.h"
#include "data/pub/pub_tables.h"
#include "data/world/info_npc_shop.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "state/player_fixture.h"

namespace {

// Items 402 (arena shop) and 77 (the "unlucky_event_item" setting names it) exist; gems start at 0.
class TownShopsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        for (int idx : {402, 77}) {
            auto* item = new InfoItem();
            item->setIdx(idx);
            GameManager::getInstance().equipment().itemList.adopt(item);
        }
        // The setting is a float, and the fraction is cut off rather than rounded: 77.9 has to
        // lead to item 77, not 78.
        GameManager::SetSettingValue(E_SETTING::UNLUCKY_EVENT_ITEM, 77.9f);
        user().setGoods(static_cast<int>(E_GOODS::GEM), 0);
        user().setPubLV(0);
    }
    void TearDown() override {
        GameManager::SetSettingValue(E_SETTING::UNLUCKY_EVENT_ITEM, 0.0f);
        user().setGoods(static_cast<int>(E_GOODS::GEM), 0);
        user().setPubLV(0);
        PlayerFixture::TearDown();
    }
};

TEST_F(TownShopsTest, KeptShopsAreMadeOnceAndOtherTypesHaveNone) {
    InfoNpcShop* guildShop = TownShops::GetTownShopInfo(9, 0, 0);
    ASSERT_NE(guildShop, nullptr);
    // The entry is written at index 1 with price 100, so finding that price again later shows that
    // the shop was not rebuilt between calls.
    guildShop->setShopData(1, 3, 402, 5, 3, 0, 100);
    // The same object, with what was written into it, whatever town and number are asked.
    EXPECT_EQ(TownShops::GetTownShopInfo(9, 3, 4), guildShop);
    EXPECT_EQ(TownShops::GetTownShopInfo(9, 0, 0)->getShopData(1).price, 100);
    EXPECT_NE(TownShops::GetTownShopInfo(1, 0, 0), guildShop);
    // Types 7 and 8 have no shop object, although the currency test below gives both of them a
    // currency.
    for (int type : {5, 6, 7, 8, 12, -1}) EXPECT_EQ(TownShops::GetTownShopInfo(type, 0, 0), nullptr) << type;
}

TEST_F(TownShopsTest, TheIntegratedShopIsTheTownsShopNpcOfThatNumber) {
    auto* town = new InfoTown();
    town->setTownIdx(3);
    auto* shop = new InfoNpcShop();
    shop->setNpcType(static_cast<int>(E_NPCTYPE::SHOP));
    shop->setNpcNum(2);
    town->addNpc(shop);
    // The town is stored under the same number as its town idx. The lookup needs both the town and
    // the NPC number to match, so number 1 in town 3 and number 2 in town 4 both give null.
    GameManager::getInstance().world().townMap.adopt(3, town);

    EXPECT_EQ(TownShops::GetTownShopInfo(0, 3, 2), shop);
    EXPECT_EQ(TownShops::GetTownShopInfo(0, 3, 1), nullptr);
    EXPECT_EQ(TownShops::GetTownShopInfo(0, 4, 2), nullptr);
}

TEST_F(TownShopsTest, EachShopCountsAndWritesItsOwnCurrency) {
    const struct {
        int shopType;
        int item;  // 0: gems
    } cases[] = {{2, 402}, {7, 77}, {8, 0}, {0, 0}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shopType);
        // Adding the shop type makes each amount different: 42, 47, 48, 40 and 41. Types 8, 0 and
        // 1 share the gem count, so a write that did nothing would leave the previous shop's
        // amount and fail.
        TownShops::SetTownShopPriceExistCount(c.shopType, 40 + c.shopType);
        EXPECT_EQ(TownShops::GetTownShopPriceExistCount(c.shopType), 40u + c.shopType);
        if (c.item != 0) {
            EXPECT_EQ(user().getItemCount(c.item), 40u + c.shopType);
        } else {
            EXPECT_EQ(user().getGoods(static_cast<int>(E_GOODS::GEM)), 40u + c.shopType);
        }
        // The expected icon is built from the reward type and the currency, so the test does not
        // depend on the file name of the picture.
        const std::string icon = c.item != 0
                                     ? GameManager::GetRewardIconPath(static_cast<int>(E_REWARDTYPE::ITEM), c.item, false)
                                     : GameManager::GetRewardIconPath(static_cast<int>(E_REWARDTYPE::GOODS),
                                                                      static_cast<int>(E_GOODS::GEM), false);
        EXPECT_EQ(GameManager::GetTownShopPricePath(c.shopType), icon);
    }
}

TEST_F(TownShopsTest, BuildingsNameTheirAreaAndThePubItsExterior) {
    auto* pub = new InfoPub();
    pub->setLevel(4);
    pub->setPubOuter(7);
    GameManager::getInstance().pub().pubList.adopt(pub);
    user().setPubLV(4);
    // The number in a path is the area, here 2, except for type 13, which takes the exterior from
    // the pub record of the player's level: level 4 gives 7. The off flag adds "_off" before that
    // number. Types 9 and 11 have no picture and give an empty path.
    const struct {
        int npcType;
        bool off;
        const char* path;
    } cases[] = {
        {1, false, "res/bg/stageobj/town_quest_2.png"},
        {6, true, "res/bg/stageobj/town_portal_place_off_2.png"},
        {8, false, "res/bg/stageobj/town_department_store_2.png"},
        {13, true, "res/bg/stageobj/town_pub_off_7.png"},
        {9, true, ""},
        {11, false, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TownShops::GetTownBuildingPath(c.npcType, 2, c.off), c.path) << c.npcType;

    // A pub level without a record has no exterior to show.
    user().setPubLV(5);
    EXPECT_EQ(TownShops::GetTownBuildingPath(13, 2, false), "");
}

}  // namespace
