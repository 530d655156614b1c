#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "data/game_manager.h"
#include "data/pub/info_pub.h"
#include "data/pub/info_pub_object.h"
#include "data/pub/pub_tables.h"
#include "net/global.h"
#include "net/web_client.h"
#include "platform/ui/menu_item.h"
#include "pub_generated.h"
#include "reply_transport.h"
#include "reward_generated.h"
#include "scene/game_scene.h"
#include "scene/pub/pub_npc.h"
#include "scene/pub/town_pub.h"
#include "scene/town/talk_box.h"
#include "scene/town/town_facility_routing.h"
#include "screen_walk_fixture.h"
#include "screen_walk_setups.h"
#include "support/finished_buffer.h"
#include "support/pub_player.h"

namespace screen_walk {

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The world-map position that stands for the pub, and the pub's field type.
constexpr int kPubPosition = 1115;
constexpr int kPubFieldType = 108;
// The town's pub facility, as the facility road knows it.
constexpr int kPubFacility = 13;
// The pub's first level, and the one after it its gauge reads.
constexpr int kPubLevel = 1;
constexpr int kPubLevels = 2;
// The NPC types whose tap opens a screen: the master, the card dealer, the bonus equipment, the
// buffs, the guest book and the pub dungeon.
constexpr int kServiceTypes[] = {InfoPubObject::PUB_INFO,           InfoPubObject::HERO_CARD_EXCHANGE,
                                 InfoPubObject::EQUIPMENT_EXCHANGE, InfoPubObject::BUFF_EXCHANGE,
                                 InfoPubObject::GUEST_BOOK,         InfoPubObject::PUB_DUNGEON};
// The NPCs stand in a row across the ground's middle.
constexpr float kNpcSpacing = 150.0f;
constexpr float kNpcRowY = 900.0f;

// The level-up item the next level asks for, and how many.
constexpr int kLevelUpItemType = 3;
constexpr unsigned kLevelUpItem = 5003;
constexpr unsigned kLevelUpItems = 5;
constexpr std::int32_t kPubDone = 127;

// A read of the player's pub, whose id names it.
std::string playersRead(const std::string& path) {
    return path + "/" + std::to_string(Global::Instance()->Web()->userIndexValue());
}

// A server with the pub at its first level, the day's sales ready to collect and the day's buffs
// not taken yet, where each collection and each buff is granted.
void scriptPubServer(message_sweep::ReplyTransport& transport) {
    transport.script(playersRead("/v1/user/pub"), support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                         return proto::Createproto_readPubReply(fbb, kPubLevel);
                     }));
    transport.script(playersRead("/v1/user/pub/sales"), support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                         const std::vector<proto::proto_pubSaleInfo> sales = {{1u, 1u, 1u}, {1u, 2u, 1u}};
                         return proto::Createproto_readPubSalesReplyDirect(fbb, 0, false, &sales);
                     }));
    transport.script("/v1/user/pub/finishUserPubSales", support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                         const auto goods = proto::Createproto_goodsResource(fbb, 1, 1, 100);
                         const std::vector<flatbuffers::Offset<proto::proto_pubSalesReward>> rewards = {
                             proto::Createproto_pubSalesReward(
                                 fbb, 1, 1,
                                 proto::Createproto_totalResourceInfo(
                                     fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()))};
                         return proto::Createproto_finishUserPubSalesReplyDirect(fbb, kPubDone, &rewards);
                     }));
    transport.script(playersRead("/v1/user/pub/exchangeBuff"),
                     support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                         return proto::Createproto_readPubExchangeBuffReply(fbb);
                     }));
    transport.script("/v1/user/pub/get/exchangeBuff", support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                         return proto::Createproto_getPubExchangeBuffReply(fbb, kPubDone, 1, 0, 3600);
                     }));
}

// The NPC of that type in the pub the team stands in; null when it does not stand there.
PubNPC* pubNpc(int npcType) {
    GameScene* scene = GameScene::getInstance();
    TownPub* pub = scene != nullptr ? scene->getTownPub() : nullptr;
    return pub != nullptr && pub->isVisible() ? pub->findNPC(npcType) : nullptr;
}

}  // namespace

std::vector<Opener> pubNpcOpeners() {
    std::vector<Opener> all;
    for (int type : kServiceTypes) {
        all.push_back({"pub NPC " + std::to_string(type), [type]() -> platform::Node* {
                           PubNPC* npc = pubNpc(type);
                           TalkBox* box = npc != nullptr ? npc->getTalkBox() : nullptr;
                           auto* tap = box != nullptr ? dynamic_cast<platform::MenuItem*>(box->getButton()) : nullptr;
                           // Only a speech box the player sees takes a tap.
                           if (tap != nullptr && tap->isVisibleInTree()) press(tap);
                           return nullptr;
                       }});
    }
    return all;
}

void ScreenWalkTest::enterPubWorld() {
    enterTownEventWorld();
    PubTables& pub = GameManager::getInstance().pub();
    ASSERT_TRUE(pub.pubList.empty() && pub.pubObjectList.empty()) << "the pub's tables hold rows of another case";
    addedPub = true;
    for (int level = 1; level <= kPubLevels; ++level) {
        auto* row = new InfoPub();
        row->setLevel(level);
        row->setCustomer(3 * level);
        row->setCapacity(5 * level);
        // The next level takes its level-up items before the pub rises.
        if (level > kPubLevel) {
            row->setType(kLevelUpItemType);
            row->setIdx(kLevelUpItem);
            row->setCount(kLevelUpItems);
        }
        pub.pubList.adopt(row);
    }
    float x = -kNpcSpacing * static_cast<float>(std::size(kServiceTypes) / 2);
    for (int type : kServiceTypes) {
        auto* row = new InfoPubObject();
        row->setPubLV(kPubLevel);
        row->setNpcType(type);
        row->setNpcName("npc " + std::to_string(type));
        row->setPos(platform::Vec2(x, kNpcRowY));
        pub.pubObjectList.adopt(row);
        x += kNpcSpacing;
    }
    addTile(kPubPosition, kPubPosition, kPubFieldType);
    scriptPubServer(*transport);
    transport->answer(message_sweep::ReplyTransport::Mode::Generated, 1);
    town_facility::open(kPubFacility, kWalkTown, kWalkNpc);
    ASSERT_TRUE(settledInto(kPubFieldType)) << "the walk into the pub ended elsewhere";
    for (int type : kServiceTypes) ASSERT_NE(pubNpc(type), nullptr) << "no NPC of type " << type << " in the pub";
}

void ScreenWalkTest::leavePubWorld() {
    PubTables& pub = GameManager::getInstance().pub();
    pub.pubList.clear();
    pub.pubObjectList.clear();
    support::forgetPlayersPub();
    addedPub = false;
}

}  // namespace screen_walk
