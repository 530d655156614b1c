/*
 * Opens the dungeon entry popup once the dungeon's state has been read, and keeps it current while
 * it is shown. showPopup picks the dungeon, stores it in the member that the drawing methods use
 * and sends the request; the reply leads to showRead, which shows the popup, starts update and
 * draws. hidePopup stops update again and, on a real leave, puts an edited deck into effect.
 */
#include "features/dungeons/dungeon_join_popup.h"

#include "battle/battle.h"
#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/dungeons/dungeon_join_layout.h"
#include "features/dungeons/season_time_text.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_monster.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

using namespace dungeon_join_layout;

namespace {

// Shown when no dungeon is current and none is cleared.
constexpr int kFirstDungeon = 110;
// Walking back down from the door.
constexpr int kMoveDirectionDown = 7;

const bool dungeonJoinPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(DungeonJoinPopup::kName, []() -> platform::Node* { return DungeonJoinPopup::create(); });
    // Lets the network code open the popup with a plain int for the type, which is cast back here.
    // Without a popup from the HUD the call does nothing.
    PacketManager::screens().showDungeonJoinPopup = [](int type, bool worldFlag) {
        if (auto* popup = hudPrebuiltPopup<DungeonJoinPopup>(DungeonJoinPopup::kName))
            popup->showPopup(static_cast<DungeonJoinPopup::E_DUNGEON_POPUPTYPE>(type), worldFlag);
    };
    return true;
}();

}  // namespace

DungeonJoinPopup::DungeonJoinPopup()
    : wideButtonSize(kWideButtonWidth, kButtonHeight), narrowButtonSize(kNarrowButtonWidth, kButtonHeight) {}

DungeonJoinPopup::~DungeonJoinPopup() = default;

DungeonJoinPopup* DungeonJoinPopup::create() { return initSharedPopup(new DungeonJoinPopup); }

void DungeonJoinPopup::showPopup() { showPopup(DUNGEON_POPUP_NORMAL, true); }

void DungeonJoinPopup::showPopup(E_DUNGEON_POPUPTYPE type, bool flag) {
    if (isVisible()) return;
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // Cleared on opening, so an edit from an earlier visit cannot reset the team when this one
    // closes.
    deckChanged = false;
    popupType = type;
    worldMap = scene->getCurrentWorldMap();
    dungeon = scene->getCurrentDungeon();
    secondAccumulator = 0.0f;
    // The choice falls back from the current dungeon to the best cleared one and then to
    // kFirstDungeon. It is stored in the scene as well, so both work with the same dungeon.
    if (dungeon == nullptr) {
        dungeon = GameManager::getInstance().world().GetBestClearedDungeon();
        if (dungeon == nullptr) dungeon = GameManager::getInstance().world().GetDungeonInfo(kFirstDungeon);
        scene->setCurrentDungeon(dungeon);
    }
    if (dungeon == nullptr) {
        // Logged once per popup object, however often opening is tried.
        if (!loggedNoDungeon) platform::Log::info("dungeon entry popup: no dungeon to show; nothing read");
        loggedNoDungeon = true;
        return;
    }
    worldFlag = flag;
    // Shown before the request goes out; both the reply and the failure handler take it away.
    // After a failure the popup itself stays hidden.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // A reply after the HUD has gone finds no popup to show.
    const platform::RefPtr<DungeonJoinPopup> self(this);
    PacketManager::Dungeons::readDungeon(
        static_cast<unsigned int>(dungeon->getIdx()),
        [self](const char*) {
            // Comes before the early return, so the loading popup disappears even when this popup
            // has lost its parent. The captured RefPtr keeps the object alive until then.
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (GameSceneUI::getInstance() == nullptr || self->getParent() == nullptr) return;
            self->showRead();
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void DungeonJoinPopup::showRead() {
    PopupBase::showPopup();
    scheduleUpdate();
    drawInfo();
}

void DungeonJoinPopup::hidePopup() { hidePopup(true); }

void DungeonJoinPopup::hidePopup(bool leave) {
    PopupBase::hidePopup();
    unscheduleUpdate();
    // With leave false only the popup and its update stop; auto play and the pending deck change
    // are left as they are.
    if (!leave) return;
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->endedMainQuestAuto();
    GameScene* scene = GameScene::getInstance();
    // While the scene reports getChangeCharacter() the team is not set and deckChanged stays true.
    // Otherwise the flag is cleared first, so hiding twice sets the team once.
    if (deckChanged && scene != nullptr && !scene->getChangeCharacter()) {
        deckChanged = false;
        scene->setMyTeam();
    }
}

void DungeonJoinPopup::removePopup() { PopupBase::removePopup(); }

void DungeonJoinPopup::onClick_Close(ZubNode::ZubButtonItem* /*sender*/) {
    hidePopup(true);
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    UserInfo::getInstance().setLocalMoveDirection(kMoveDirectionDown);
    if (Battle* battle = Battle::getInstance()) battle->resetBattlePosition();
}

void DungeonJoinPopup::drawInfo() {
    if (seasonBox != nullptr) seasonBox->setVisible(false);
    // The name's x is a share of the art's unscaled width: 300 gives 285.
    if (nameLabel != nullptr && art != nullptr)
        nameLabel->setPosition(art->getContentSize().width * kNameXShare, kNameY);
    drawDungeon();
    drawSeasonTime();
}

void DungeonJoinPopup::drawDungeon() {
    if (dungeon == nullptr || nameLabel == nullptr) return;
    const std::vector<InfoWorldMap*>& floors = dungeon->getFloors();
    // The first floor's field name stands for the whole dungeon; with no floors, or a null first
    // one, the name is left blank.
    nameLabel->setString(floors.empty() || floors.front() == nullptr ? std::string() : floors.front()->getFieldName());
    drawBottomButtons();
    // Filling comes before drawMonIconPos and drawItemPos, which place the cells.
    fillRows();
    const bool endless = dungeon->getIdx() >= kEndlessDungeonFirst;
    // The endless test wins over getPlaying(): index 10000 shows the volcano even during a run,
    // while 110 shows the running art only while it is being played.
    art->setTexture(endless ? kVolcanoArt : (dungeon->getPlaying() ? kRunningArt : kArt));
    art->setScale(kArtScale);
    drawMonIconPos();
    drawItemPos();
}

void DungeonJoinPopup::drawSeasonTime() {
    if (seasonLabel == nullptr) return;
    seasonLabel->setString(season_time_text::text());
    const platform::Size box = seasonBox->getContentSize();
    // The box follows the text's width and keeps its height: a label 180 wide gives a box of 200.
    // The label is centred afterwards, at x 100, because the middle moves with each resize.
    seasonBox->setContentSize(platform::Size(seasonLabel->getContentSize().width + kSeasonBoxPadding, box.height));
    seasonLabel->setPosition(seasonBox->getContentSize().width / 2.0f, seasonBox->getContentSize().height / 2.0f);
}

void DungeonJoinPopup::update(float dt) {
    // Frames are summed until a full second is reached, and the frame after that refreshes. With
    // dt 0.25 the fifth frame refreshes first, then every fourth one.
    if (secondAccumulator < 1.0f) {
        secondAccumulator += dt;
        return;
    }
    refreshAdsCountdown();
    drawSeasonTime();
    // Starts from dt, not 0, so the refreshing frame's own time counts towards the next second.
    secondAccumulator = dt;
}
