/*
 * Shows the pub dungeon's entry popup and turns an accepted entry into the player's new run.
 * showPopup reads the deck index, recvData then shows the popup, and drawButtons chooses free,
 * advert or paid entry from the number of entries made. The taps lead to startBattle, which sends
 * the selected stage, and recvEnterDungeon stores the reply, lets the scene join and closes the
 * popups. The three-buff mode is shared through UserInfo: cleared on opening, set just before an
 * advert entry. The read, video and entry callbacks hold a reference to the popup, so it outlives
 * their wait.
 */
#include "features/content_entry/pub_dungeon_content_popup.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_dungeon.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/pub/info_pub_dungeon_reward.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "data/pub/pub_tables.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/pub/dungeon_pub_popup.h"
#include "features/team_editing/deck_view.h"
#include "net/messages/packet_manager_pub.h"
#include "net/messages/packet_manager_quests.h"
#include "net/messages/packet_manager_team_list.h"
#include "net/zub_analytics_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "pub_generated.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/rewarded_video.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kPubSlotType = 24;
constexpr int kPubAdsDailyQuest = 1036;
constexpr int kPubAdvertBuffs = 3;
constexpr int kPubFreeBuffs = 1;
constexpr int kPubGems = 2;
constexpr int kPubEntered = 127;
constexpr int kPubTooFewGems = 2;
constexpr int kPubNoEntryLeft = 10;
// A tile's field stands open until the battle clears it.
constexpr int kPubTileOpen = 1;

int pubSetting(E_SETTING setting) { return GameManager::GetSettingInt(setting); }
int freeEntries() { return pubSetting(E_SETTING::PUB_DUNGEON_RESPAWN_COUNT); }
int paidEntries() { return pubSetting(E_SETTING::PUB_DUNGEON_RESPAWN_GEM_COUNT); }
// One count covers free and paid entries together. With 3 free entries a day and 5 made, the free
// remainder is -2 and the paid entries made are 2.
int entriesMade() { return static_cast<int>(UserInfo::getInstance().getPubDungeonEnterCount()); }

void logAdvert(bool skipped) {
    ZubAnalyticsManager::LogEvent("m_ad_dg_enter_buff", std::vector<std::string>{"skip"},
                                  std::vector<std::string>{skipped ? "Y" : "N"}, false);
}

bool tileBefore(const InfoPubDungeonFloorTile* a, const InfoPubDungeonFloorTile* b) {
    return a->getTileData()->getNum() < b->getTileData()->getNum();
}

// One floor of the reply: null when the stage has no such floor, and tiles the table lacks are
// left out.
InfoPubDungeonFloor* makeFloor(const proto::proto_pubDungeonFloorInfo& reply, int stage) {
    const PubTables& pub = GameManager::getInstance().pub();
    const InfoPubDungeon* row = pub.getInfoPubDungeon(stage, reply.floor());
    if (row == nullptr) {
        platform::Log::info(ZubUtils::format("pub dungeon entry: stage %d has no floor %d", stage, reply.floor()));
        return nullptr;
    }
    // The new floor goes back with its creation reference, which storeFloors gives up once the
    // list holds it.
    auto* floor = new InfoPubDungeonFloor();
    floor->setFloorNum(reply.floor());
    const auto* tiles = reply.tiles();
    if (tiles == nullptr) return floor;
    // The floor's index is the group of the first tile in the server's order, read before sorting.
    // A floor without tiles gets none.
    if (tiles->size() > 0) floor->setIdx(tiles->Get(0)->group());
    std::vector<InfoPubDungeonFloorTile*> made;
    for (const proto::proto_pubDungeonTileInfo* each : *tiles) {
        InfoPubDungeonTile* tile = pub.GetInfoPubDungeonTile(each->type(), each->group(), each->num());
        if (tile == nullptr) {
            platform::Log::info(ZubUtils::format("pub dungeon entry: no tile %d/%d/%d", each->type(), each->group(),
                                                 each->num()));
            continue;
        }
        InfoWorldMap* map = PubDungeonContentPopup::makeTileMap(*tile, *row);
        // The tile record is built around the map, so the reference that makeTileMap handed over
        // is released right after.
        made.push_back(new InfoPubDungeonFloorTile(tile, map));
        map->release();
    }
    // The floor holds its tiles by their table number, whatever order the server sent.
    std::stable_sort(made.begin(), made.end(), tileBefore);
    for (InfoPubDungeonFloorTile* tile : made) {
        floor->addTile(tile);
        tile->release();
    }
    return floor;
}

// The player's floor list replaced by the reply's floors, ascending.
void storeFloors(const proto::proto_enterUserPubDungeonReply& reply) {
    UserInfo& user = UserInfo::getInstance();
    platform::RefVector<InfoPubDungeonFloor>& floors = user.getPubDungeonFloor();
    // Cleared before the reply is looked at, so a reply without floors leaves an empty list and
    // not the previous run's floors.
    floors.clear();
    std::vector<InfoPubDungeonFloor*> made;
    // Floors that makeFloor refuses are left out here, so the comparator below can dereference its
    // arguments without a null check.
    if (reply.floors() != nullptr)
        for (const proto::proto_pubDungeonFloorInfo* each : *reply.floors())
            if (InfoPubDungeonFloor* floor = makeFloor(*each, reply.stage())) made.push_back(floor);
    std::stable_sort(made.begin(), made.end(), [](const InfoPubDungeonFloor* a, const InfoPubDungeonFloor* b) {
        return a->getFloorNum() < b->getFloorNum();
    });
    for (InfoPubDungeonFloor* floor : made) {
        // The list takes its own hold, and the release drops the one from creation. Releasing
        // first would destroy the floor before it is stored.
        floors.pushBack(floor);
        floor->release();
    }
}

}  // namespace

PubDungeonContentPopup* PubDungeonContentPopup::create() { return initSharedPopup(new PubDungeonContentPopup); }

void PubDungeonContentPopup::initUI() {
    ContentDeckPopup::initUI();
    titleLabel->setString(Language::Lang("common_533"));
    const platform::Size panel = bottomPanel->getContentSize();
    // Free and advert buttons stand at 30% and 70% of the panel's width: 180 and 420 on a panel
    // 600 wide.
    if (freeButton != nullptr) {
        if (freeButton->label != nullptr) freeButton->label->setOriginFontSize(26.0f);
        freeButton->setPositionX(panel.width * 0.3f);
    }
    const float buttonY = freeButton != nullptr ? freeButton->getPositionY() : panel.height * 0.47f;

    adsButton = addAdvertButton([this](ZubNode::ZubButtonItem* sender) { onClick_ADS(sender); }, "adsButton",
                                panel.width * 0.7f, buttonY);
}

void PubDungeonContentPopup::showPopup(DeckChanged callback) {
    // Set before the read below, which takes the slot type as its argument.
    slotType = kPubSlotType;
    changeDeckCallback = std::move(callback);
    // Without this reset, the mode of an earlier advert entry would carry over into a free or paid
    // entry made from this popup.
    UserInfo::getInstance().setPubDungeonBuff3Mode(false);
    // The read raises and lowers the cover; the hold goes with a read that has no answer too.
    const platform::RefPtr<PubDungeonContentPopup> self(this);
    PacketManager::TeamList::readContentDeckIdx(slotType, [self](const char* reply) { self->recvData(reply); });
}

void PubDungeonContentPopup::recvData(const char*) {
    // The base gets a copy to consume, so the member still holds the callback afterwards.
    DeckChanged kept = changeDeckCallback;
    ContentDeckPopup::showPopup(std::move(kept));
    if (DeckView* view = getDeckView()) {
        view->deckChangeMode = true;
        view->show(kPubSlotType, true);
    }
    drawButtons();
}

// The last argument is the number of paid entries already made: 0 for the first one, or 2 when 5
// entries are made and 3 of them were free.
int PubDungeonContentPopup::nextPrice() const {
    return entryPrice(GameManager::GetSettingValue(E_SETTING::PUB_DUNGEON_RESPAWN_GEM),
                      GameManager::GetSettingValue(E_SETTING::PUB_DUNGEON_RESPAWN_GEM_INCRESE), entriesMade() - freeEntries());
}

void PubDungeonContentPopup::placeAdsButton(bool pass, float x) {
    if (adsButton == nullptr) return;
    adsButton->setPositionX(x);
    drawAdvertIcon(adsButton, pass);
}

// Picks one of three states from the entry count. With 3 free and 2 paid entries a day, 2 made
// leaves one free entry, 3 made shows the gem price, and 5 made shows the disabled buttons with
// the spent text. It reads current values on each call, so it can be called again after the counts
// change.
void PubDungeonContentPopup::drawButtons() {
    if (priceButton == nullptr || freeButton == nullptr || adsButton == nullptr) return;
    // All three start hidden because each state below shows only its own buttons and returns.
    priceButton->setVisible(false);
    freeButton->setVisible(false);
    adsButton->setVisible(false);
    const float width = bottomPanel->getContentSize().width;
    const bool pass = GameScene::isAdvertPassActive();
    const int limit = freeEntries();
    const int left = limit - entriesMade();
    const int paidMade = entriesMade() - limit;
    const auto setAdsText = [this](const std::string& text) {
        if (adsButton->label != nullptr) adsButton->label->setString(text);
    };
    if (left >= 1) {
        const std::string format = Language::Lang("common_3181");
        // With the advert pass the advert entry needs no video and still gives three buffs, so the
        // one-buff free button stays hidden and the advert button moves to the middle.
        if (!pass) {
            freeButton->setVisible(true);
            freeButton->setEnabled(true);
            // The text takes the entries left, the daily limit and the buffs per choice, in that
            // order. With 2 of 3 left the free button gets 2, 3, 1 and the advert button 2, 3, 3.
            freeButton->setText(ZubUtils::format(format.c_str(), left, limit, kPubFreeBuffs), 0.0f);
        }
        adsButton->setVisible(true);
        adsButton->setEnabled(true);
        setAdsText(ZubUtils::format(format.c_str(), left, limit, kPubAdvertBuffs));
        placeAdsButton(pass, width * (pass ? 0.5f : 0.7f));
        return;
    }
    if (paidMade < paidEntries()) {
        const int price = nextPrice();
        priceButton->setVisible(true);
        priceButton->setPriceText(ZubUtils::toString(price), 0.0f);
        // With too few gems the price stays readable, but the button takes no tap.
        priceButton->setEnabled(hasGems(price));
        return;
    }
    // Free and paid entries are both used up. The same buttons as in the free state appear,
    // disabled, so the layout matches what the player saw before.
    const std::string spent = Language::Lang("common_2163");
    if (!pass) {
        freeButton->setVisible(true);
        freeButton->setEnabled(false);
        freeButton->setText(spent, 0.0f);
    }
    adsButton->setVisible(true);
    adsButton->setEnabled(false);
    setAdsText(spent);
    placeAdsButton(pass, width * (pass ? 0.5f : 0.7f));
}

void PubDungeonContentPopup::onClickPriceButton() { startFlow(true); }

void PubDungeonContentPopup::onClickFreeButton() { startFlow(false); }

// The advert is handed on as a continuation, so no video starts until startFlowThen runs it.
void PubDungeonContentPopup::onClick_ADS(ZubNode::ZubButtonItem*) {
    startFlowThen([this] { callAds(); });
}

// The pass goes straight to the reward and is logged as skipped. Otherwise the cover goes up until
// the video reports its result to checkAdsResult.
void PubDungeonContentPopup::callAds() {
    if (GameScene::isAdvertPassActive()) {
        logAdvert(true);
        enterByAdvert();
        return;
    }
    logAdvert(false);
    PopupManager::getInstance()->showLoadingPopup(false, 10.0f);
    rewarded_video::show([this, keep = platform::RefPtr<PubDungeonContentPopup>(this)](int result) {
        checkAdsResult(result);
    });
}

void PubDungeonContentPopup::checkAdsResult(int result) {
    // Lowered before the result is judged, so a failed video does not leave the popup covered.
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (rewarded_video::playedThrough(result, rewarded_video::FailedToast::Untouchable)) enterByAdvert();
}

// Shared end of the watched and the skipped advert. The advert is counted toward the daily quest
// here, before the server has answered the entry request.
void PubDungeonContentPopup::enterByAdvert() {
    UserInfo& user = UserInfo::getInstance();
    user.addDrawCount();
    if (GameScene* scene = GameScene::getInstance()) scene->addUserDailyQuestCount(kPubAdsDailyQuest, 1, nullptr);
    PacketManager::Quests::updateDailyQuest(kPubAdsDailyQuest, nullptr);
    // Must precede startBattle: the entry call is given only the stage, and the buff mode travels
    // through UserInfo.
    user.setPubDungeonBuff3Mode(true);
    startBattle();
}

void PubDungeonContentPopup::startBattle() {
    // A visible price button means that the next entry is paid. Free and advert entries find it
    // hidden by drawButtons and pass without a gem check.
    if (priceButton != nullptr && priceButton->isVisible() && !hasGems(nextPrice())) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_611"));
        return;
    }
    // recvEnterDungeon lowers this cover as its first step, whatever the reply holds.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::Pub::getEnterUserPubDungeon(
        static_cast<int>(UserInfo::getInstance().getSelectPubDungeonStage()),
        [this, keep = platform::RefPtr<PubDungeonContentPopup>(this)](const char* reply) {
            recvEnterDungeon(reply);
        });
}

// Only the entered code changes the player's state. Each other result returns early and leaves the
// popup open, with a toast for the known refusals and for a missing result, and just a log line
// for the rest.
void PubDungeonContentPopup::recvEnterDungeon(const char* reply) {
    PopupManager* popups = PopupManager::getInstance();
    popups->hideLoadingPopup(false);
    // The message verified the reply before handing it on.
    const auto* answer = reply != nullptr ? flatbuffers::GetRoot<proto::proto_enterUserPubDungeonReply>(reply) : nullptr;
    // A null reply is treated as result 0 and so ends in the general failure toast below.
    const int result = answer != nullptr ? answer->result() : 0;
    if (result == kPubTooFewGems) {
        popups->showToastPopup(Language::Lang("common_611"));
        return;
    }
    if (result == kPubNoEntryLeft) {
        popups->showToastPopup(Language::Lang("common_1222"));
        return;
    }
    if (result == 0) {
        // No result at all: the failure of code 0.
        popups->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), 0));
        return;
    }
    if (result != kPubEntered) {
        platform::Log::info(ZubUtils::format("pub dungeon entry: refused with %d", result));
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    // Negative numbers are raised to 0 before the unsigned cast, since -1 would turn into
    // 4294967295.
    user.setPubDungeonStage(static_cast<std::uint32_t>(std::max(0, answer->stage())));
    user.setPubDungeonEnterCount(static_cast<std::uint32_t>(std::max(0, answer->enter_count())));
    // The reply's balance replaces the local one, so nothing is subtracted here. The HUD is
    // redrawn after it to show the new amount.
    user.setGoods(kPubGems, answer->gems());
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr) hud->drawTopInfo();
    // Stored before the scene joins, so the new run's floors are already in the player's list at
    // that point.
    storeFloors(*answer);
    if (GameScene* scene = GameScene::getInstance()) scene->dungeonPubJoin();
    ZubAnalyticsManager::LogEvent("m_pub_dg_enter", std::vector<std::string>{"stage"},
                                  std::vector<std::string>{ZubUtils::toString(answer->stage())}, false);
    if (hud == nullptr) return;
    // The pub board is hidden on its own first, if it is open, and then the remaining popups are
    // closed.
    if (auto* board = dynamic_cast<DungeonPubPopup*>(hud->getPopup(DungeonPubPopup::kName))) board->hidePopup(false);
    hud->allPopupClose(false);
}

// The caller owns the returned map's creation reference and must release it, as makeFloor does.
InfoWorldMap* PubDungeonContentPopup::makeTileMap(const InfoPubDungeonTile& tile, const InfoPubDungeon& floor) {
    auto* map = new InfoWorldMap();
    map->setDungeonIdx(floor.getIdx());
    // The tile's number within its floor.
    map->setFloorNum(tile.getNum());
    map->setX(tile.getX());
    map->setY(tile.getY());
    map->setObjNum(floor.getObjNum());
    map->setTileNum(floor.getTileNum());
    map->setFieldType(tile.getFType());
    map->setFieldIdx(tile.getFIdx());
    // The kill target is counted from the same field index that was stored just above, so the two
    // must stay in step.
    map->setKillMax(GameManager::getInstance().world().CountWorldMapPattern(tile.getFIdx()));
    map->setKillCur(0);
    map->setState(kPubTileOpen);
    // Monster slots count from 1, and the last one is included.
    for (int slot = 1; slot <= InfoPubDungeon::kMonsters; ++slot) map->setMonster(slot, floor.getMonster(slot));
    fillTileDrops(tile, *map);
    map->setLevel(floor.getLevel());
    map->setEvolutionLevel(floor.getELevel());
    map->setReinforceLevel(floor.getRLevel());
    return map;
}

// Packs the drops without gaps. If set 1 fills entries 1 and 3, set 2 is missing and set 3 fills
// entry 1, they become drops 1, 2 and 3.
void PubDungeonContentPopup::fillTileDrops(const InfoPubDungeonTile& tile, InfoWorldMap& map) {
    const PubTables& pub = GameManager::getInstance().pub();
    int drop = 1;
    // Both loops test the drop number, because the sets can hold more entries (5 times 5) than the
    // map has drops (10). Whatever comes after the tenth is left out.
    for (int set = 1; set <= InfoPubDungeonTile::kRewards && drop <= InfoWorldMap::kDrops; ++set) {
        const InfoPubDungeonReward* reward = pub.GetInfoPubDungeonReward(tile.getRewardIdx(set));
        if (reward == nullptr) continue;
        for (int entry = 1; entry <= InfoPubDungeonReward::kEntries && drop <= InfoWorldMap::kDrops; ++entry) {
            // Type 0 marks an empty entry. It is passed over without advancing the drop number,
            // which keeps the filled drops consecutive.
            if (reward->getType(entry) == 0) continue;
            map.setDropType(drop, reward->getType(entry));
            map.setDropIdx(drop, reward->getIdx(entry));
            map.setDropCount(drop, reward->getCount(entry));
            map.setDropProb(drop, reward->getProb(entry));
            ++drop;
        }
    }
}
