/*
 * Runs the entry popups whose start is always free, with one shared flow driven by a small record
 * per popup: team slot, title, scene join, popups to close and opening style. showPopup picks the
 * opening style, and startBattle joins through the record's scene method and then closes the
 * popups that led here. The mirror map adds a step of its own: a continuous run may first have to
 * ask the server to open its first tile, and it enters only after a good reply.
 */
#include "features/content_entry/free_start_content_popups.h"

#include <utility>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/game_manager.h"
#include "event_dungeons_generated.h"
#include "features/team_editing/deck_view.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The one reply result that recvTileOpen accepts; any other leaves the player in the entry popup.
constexpr int kMirrorOpened = 127;

}  // namespace

void FreeStartContentPopup::initUI() {
    ContentDeckPopup::initUI();
    titleLabel->setString(Language::Lang(content.title));
    // Callback-first popups are drawn here because openCallbackFirst takes no drawing step; the
    // others are drawn by the callback showPopup gives to openStandard.
    if (content.callbackFirst) drawFreeStart();
}

void FreeStartContentPopup::drawFreeStart() {
    priceButton->setVisible(false);
    freeButton->setVisible(true);
    freeButton->setText(Language::Lang("common_1216"), 0.0f);
}

void FreeStartContentPopup::showPopup(DeckChanged callback) {
    // Narrowed to eight bits, so a record's slot type must stay within 0 to 255; the largest used
    // here is 29.
    slotType = static_cast<std::uint8_t>(content.slotType);
    if (content.callbackFirst) {
        openCallbackFirst(std::move(callback));
        return;
    }
    openStandard(std::move(callback), [this] { drawFreeStart(); });
}

// The reply is not read: the slot type itself serves as the deck to open, for example 7 for the
// Halloween dungeon.
void FreeStartContentPopup::recvContentDeckIdx(const char* /*reply*/) { openWithDeck(slotType); }

// Joins through the record's member pointer before touching any popup. Without a scene nothing
// happens at all; without a HUD the content is joined but there is nothing to close.
void FreeStartContentPopup::enterContent() {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    (scene->*content.join)();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // The popups that led here are hidden by name first, then everything still open is closed.
    for (const char* opener : content.openers) hud->hidePopup(opener);
    hud->allPopupClose(false);
}

void FreeStartContentPopup::startBattle() { enterContent(); }

// The record reads in order: slot type 16, title key, scene join, popups to hide on entry, and
// whether the opening is callback-first.
GMRaidContentPopup::GMRaidContentPopup()
    : FreeStartContentPopup({16, "common_555", &GameScene::dungeonGMRaidJoin, {"GMRaidPopup"}, false}) {}
GMRaidContentPopup* GMRaidContentPopup::create() { return initSharedPopup(new GMRaidContentPopup); }

MiniMapContentPopup::MiniMapContentPopup()
    : FreeStartContentPopup({17, "common_555", &GameScene::dungeonMinimapJoin, {"MinimapEventPopup"}, false}) {}
MiniMapContentPopup* MiniMapContentPopup::create() { return initSharedPopup(new MiniMapContentPopup); }

BuffSelectContentPopup::BuffSelectContentPopup()
    : FreeStartContentPopup({23, "common_555", &GameScene::dungeonBuffSelectJoin, {"BuffSelectEventPopup"}, false}) {}
BuffSelectContentPopup* BuffSelectContentPopup::create() { return initSharedPopup(new BuffSelectContentPopup); }

// Two popups lead to this entry, so both are named and hidden on the start.
IndianaContentPopup::IndianaContentPopup()
    : FreeStartContentPopup(
          {29, "common_533", &GameScene::dungeonIndianaTileJoin, {"EventDetailPopup", "IndianaTilePopup"}, false}) {}
IndianaContentPopup* IndianaContentPopup::create() { return initSharedPopup(new IndianaContentPopup); }

// The closing true selects the callback-first opening, so the start button is drawn in initUI and
// not on each showing.
HalloweenDungeonDeckPopup::HalloweenDungeonDeckPopup()
    : FreeStartContentPopup(
          {7, "common_533", &GameScene::dungeonHalloweenJoin, {"EventHalloweenDungeonPopup"}, true}) {}
HalloweenDungeonDeckPopup* HalloweenDungeonDeckPopup::create() { return initSharedPopup(new HalloweenDungeonDeckPopup); }

MirrorMapDeckPopup::MirrorMapDeckPopup()
    : FreeStartContentPopup({26, "common_533", &GameScene::dungeonMirrorMapJoin, {"MirrorMapPopup"}, true}) {}
MirrorMapDeckPopup* MirrorMapDeckPopup::create() { return initSharedPopup(new MirrorMapDeckPopup); }

void MirrorMapDeckPopup::enterDungeon() { enterContent(); }

// A single battle enters at once. A continuous run needs its first tile open at the run's level:
// an open tile enters directly, a closed one is asked of the server and the entry waits for
// recvTileOpen.
void MirrorMapDeckPopup::startBattle() {
    UserInfo& user = UserInfo::getInstance();
    if (!user.getMirrorMapContinuousBattle()) {
        enterDungeon();
        return;
    }
    // Only the first coordinate pair matters here; an empty list leaves the tile null and ends in
    // the toast below.
    const auto& tiles = user.getMirrorMapBattleXY();
    InfoMirrorMap* tile = nullptr;
    if (!tiles.empty())
        tile = GameManager::getInstance().eventBattles().GetInfoMirrorMap(static_cast<int>(tiles.front().x),
                                                                           static_cast<int>(tiles.front().y));
    if (tile == nullptr) {
        // A run without a known first tile cannot be continued; the popup stays for another try.
        platform::Log::info("mirror map entry: the run has no tile record to open");
        PopupManager::getInstance()->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), 0));
        return;
    }
    // Kept for recvTileOpen, which takes only the level from the reply and relies on this member
    // for the tile.
    mirrorMapTile = tile;
    // Set before the two ways part, so the run's total is in place whether the tile is already
    // open or has to be opened.
    user.setMirrorMapTotalBattleCount(user.getMirrorMapBattleXYTotalCount());
    const auto level = static_cast<MIRROR_LEVEL>(user.getMirrorMapBattleLevel());
    if (tile->getOpened(level)) {
        enterDungeon();
        return;
    }
    // The cover stays up while the request runs and is lowered on both outcomes: by recvTileOpen
    // on a reply, by the last callback when the opening is given up.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // An opening given up lowers the cover and leaves the entry popup for another try.
    PacketManager::EventDungeons::openMirrorTile(
        level, tile->getX(), tile->getY(),
        [this, keep = platform::RefPtr<MirrorMapDeckPopup>(this)](const char* reply) { recvTileOpen(reply); },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void MirrorMapDeckPopup::recvTileOpen(const char* reply) {
    // Lowered before any check, so that none of the early returns below leaves the cover over the
    // popup.
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (reply == nullptr || mirrorMapTile == nullptr) return;
    // The message verified the reply before handing it on.
    const auto* answer = flatbuffers::GetRoot<proto::proto_updateMirrorEventTileInfoReply>(reply);
    if (answer->result() != kMirrorOpened) return;
    const int level = answer->level();
    // The level comes from the reply and is about to be cast to MIRROR_LEVEL, so only 0 up to
    // kMirrorLevels - 1 may pass; -1 or kMirrorLevels itself is logged and dropped.
    if (level < 0 || level >= kMirrorLevels) {
        platform::Log::info(ZubUtils::format("mirror map entry: the reply's level %d is no level", level));
        return;
    }
    // The tile's record is updated before the scene receives it, and both happen before the entry,
    // which joins the map set here.
    mirrorMapTile->setBesideCleared(static_cast<MIRROR_LEVEL>(level), false);
    if (GameScene* scene = GameScene::getInstance()) scene->setMirrorMap(level, mirrorMapTile);
    // The tile stays open; a popup closed while it was asked for starts no run.
    if (isVisible()) enterDungeon();
}
