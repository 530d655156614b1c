// The minimap's main-reward choice with its first-choice animation and tile scatter, the reward
// list, the entry into the dungeon and the close that leaves it.
#include <cmath>

#include "battle/game_effect.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_tile_map.h"
#include "data/events/info_event_tile_map_reward.h"
#include "data/game_manager.h"
#include "event_minimap_generated.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/event_games/event_tile.h"
#include "features/event_games/minimap_event_popup.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_select_popup.h"
#include "ui/reward/reward_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The one field type from which `onClick_Enter` lets the player go on.
constexpr int kChoiceTownField = 2;
// Seconds the chosen reward takes to shrink into the centre tile; the scatter starts when it ends.
constexpr float kChoiceFlight = 1.25f;
// How far each tile flies out before it curves back to its place.
constexpr float kChoiceScatterDistance = 1500.0f;

// rand() × 2^-31: 0 up to (not quite) 1.
float unitRand() { return static_cast<float>(platform::Random::rand()) / 2147483648.0f; }

}  // namespace

// Reached from the choose button and from the overlay that covers the board before a reward is
// picked. The pick then goes through `onChosen` and `selectReward` to the server, and its reply
// ends in `onSelectReply`.
void MinimapEventPopup::onClick_Choose(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    ResourceSelectPopup* choice = ResourceSelectPopup::shared();
    if (choice == nullptr) return;
    // The list keeps its callback after it hides: it must not keep a closed board alive.
    choice->showMinimapRewardPopup([this](CellItem* cell) {
        // The captured pointer holds no reference, so the board is used only if `listedAsker`
        // gives it back.
        if (MinimapEventPopup* board = listedAsker(this)) board->onChosen(cell);
    });
}

void MinimapEventPopup::onChosen(CellItem* cell) {
    if (cell == nullptr) return;
    // Has to be read before `mainReward` is overwritten, since index 0 means that nothing was
    // chosen yet. Going from 0 to 7 is a first choice and plays the animation; going from 7 to 9
    // is not.
    firstChoice = mainReward.index == 0;
    mainReward = cell->getReward();
    selectReward();
}

// Compares with what the right cell shows, because `mainReward` already holds the new pick by now.
// A cell with reward type 0 is still empty and never counts as the same reward.
void MinimapEventPopup::selectReward() {
    // The same reward again changes nothing.
    if (rightCell->getRewardType() != 0 && rightCell->getRewardIndex() == mainReward.index) return;
    rightCell->setReward(mainReward.type, mainReward.index, mainReward.count);
    // Raised only after the early return above, as each way out of the request below lowers it
    // again.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The selection index is the reward row's idx.
    PacketManager::EventRewards::updateMinimapMainReward(
        mainReward.boxIndex,
        [self = platform::RefPtr<MinimapEventPopup>(this)](const char* reply) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // A board closed meanwhile still takes the current tile; it draws nothing.
            self->onSelectReply(reply);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

// Works in two parts. The current tile is stored for the player even if the board has closed, and
// everything after the `shown` test is drawing. A null reply or a refusal changes neither.
void MinimapEventPopup::onSelectReply(const char* reply) {
    PopupManager* popups = PopupManager::getInstance();
    popups->hideLoadingPopup(false);
    if (reply == nullptr) return;
    const int result = flatbuffers::GetRoot<proto::proto_selectRewardMiniMapEventReply>(reply)->result();
    // Asked once and used for both the refusal toast and the drawing below.
    const bool shown = hudLists(this);
    // 127 is the success value; any other result is put into the toast as its number.
    if (result != 127) {
        if (shown) popups->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
        return;
    }
    const int first = firstUncleared(slots);
    // With every tile cleared the focus rests on the first.
    const int focused = first >= 0 ? first : 0;
    // May be null when that slot never received a record, which is why it is tested before being
    // stored.
    InfoEventTileMap* current = slots[static_cast<std::size_t>(focused)];
    // The first choice starts the board from its first tile.
    if (firstChoice && slots[0] != nullptr) current = slots[0];
    // `onClick_Enter` reads the tile from `UserInfo`, so this is what decides which tile is
    // entered.
    if (current != nullptr) UserInfo::getInstance().setCurrentEventTileMap(current);
    if (!shown) return;
    highlight->setPosition(tileCentre(focused));
    highlight->setVisible(true);
    // The dark cover asks for a first choice; once one is accepted the tiles below can be tapped.
    overlay->setVisible(false);
    chooseButton->setText(Language::Lang("common_2063"), 0.0f);
    // A later change of reward stops here: the tiles are already open and must not scatter again.
    if (!firstChoice) return;
    // Keeps the close button from working until `goSplit` has brought the tiles back.
    busy = true;
    centreCell->setReward(mainReward.type, mainReward.index, mainReward.count);
    centreCell->setVisible(true);
    centreCell->stopAllActions();
    // Movement and shrinking run together for 1.25 s, and only then does `goSplit` start. The hide
    // comes last, when the cell has already shrunk to nothing.
    centreCell->runAction(platform::EaseCubicOut::create(platform::Sequence::create(
        platform::Spawn::create(platform::MoveTo::create(kChoiceFlight, tileCentre(kCentreTile)),
                                platform::ScaleTo::create(kChoiceFlight, 0.0f)),
        platform::CallFunc::create([this] { goSplit(); }), platform::Hide::create())));
}

// Sends each tile out in a random direction and back along a random curve to its own slot, where
// it flips. Waits and flight times differ per tile: without the shakes a tile needs between 1.25 s
// (0 + 0.75 + 0.5) and just under 3.25 s (1 + 0.75 + 1.5).
void MinimapEventPopup::goSplit() {
    highlight->setVisible(false);
    busy = true;
    // The same point `initUI` gives the background, used below to undo the shaking.
    const platform::Vec2 middle(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    for (int index = 0; index < kTiles; ++index) {
        EventTile* tile = getTile(index);
        // A slot whose tile could not be created is skipped.
        if (tile == nullptr) continue;
        const platform::Vec2 home = tileCentre(index);
        std::uniform_int_distribution<int> degrees(0, 360);
        const auto angle = static_cast<float>(degrees(platform::Random::engine()));
        const platform::Vec2 away =
            ZubUtils::getPosition(tile->getPosition(), angle, kChoiceScatterDistance, true);
        // Both control points are drawn from the visible area, ends included, so each way back
        // bends differently.
        std::uniform_int_distribution<int> across(0, static_cast<int>(visibleSize.width));
        std::uniform_int_distribution<int> up(0, static_cast<int>(visibleSize.height));
        platform::BezierConfig path;
        path.controlPoint1 = platform::Vec2(static_cast<float>(across(platform::Random::engine())),
                                            static_cast<float>(up(platform::Random::engine())));
        path.controlPoint2 = platform::Vec2(static_cast<float>(across(platform::Random::engine())),
                                            static_cast<float>(up(platform::Random::engine())));
        // The curve ends exactly on the slot's centre, so the random path leaves no offset behind.
        path.endPosition = home;
        // From 0.5 s up to nearly 1.5 s for the way back.
        const float back = 0.5f + unitRand();
        auto* landed = platform::CallFunc::create([this, tile, index, middle] {
            // Landings can overlap. Stopping the running shake and returning to the middle first
            // keeps the next shake from starting at a displaced position.
            background->stopAllActions();
            background->setPosition(middle);
            // The move of 0 s puts the background exactly in the middle once the shake is over.
            background->runAction(platform::Sequence::create(FShake::create(0.35f, 10.0f),
                                                             platform::MoveTo::create(0.0f, middle)));
            tile->flip();
            // This slot's landing brings back the highlight hidden at the start and lets the board
            // be closed again.
            if (index == kLastLanding) {
                highlight->setVisible(true);
                busy = false;
            }
        });
        tile->runAction(platform::Sequence::create(
            platform::DelayTime::create(unitRand()),
            platform::Repeat::create(FShake::create(0.075f, 5.0f), 2),
            platform::EaseCubicOut::create(platform::MoveTo::create(0.75f, away)),
            platform::EaseCubicIn::create(platform::BezierTo::create(back, path)), landed));
    }
}

// Refuses in a fixed order, each with its own message: no main reward, wrong field, no tile left
// to fight. Passing them only opens the deck popup; nothing is sent to the server from here.
void MinimapEventPopup::onClick_Enter(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    PopupManager* popups = PopupManager::getInstance();
    if (mainReward.index == 0) {
        popups->showToastPopup(Language::Lang("common_2414"));
        return;
    }
    // The field the player stands on, as the event list asks it.
    GameScene* scene = GameScene::getInstance();
    // Without a scene there is no field to ask, which is treated like the wrong field.
    if (scene == nullptr || scene->getCurrentFieldType() != kChoiceTownField) {
        popups->showToastPopup(Language::Lang("common_629"));
        return;
    }
    const InfoEventTileMap* current = UserInfo::getInstance().getCurrentEventTileMap();
    // Without a current tile there is nothing left to fight either.
    if (current == nullptr || current->getIsClear()) {
        popups->showToastPopup(Language::Lang("common_2415"));
        return;
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
    // The cast gives null both for a missing popup and for one of another type, so the single test
    // below covers both.
    auto* deck = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getMiniMap()) : nullptr;
    if (deck == nullptr) {
        platform::Log::warning("minimap: no deck popup; the tile is not entered");
        return;
    }
    // The reference keeps the board's memory valid while the deck popup is open, and a board
    // closed meanwhile ignores the change.
    deck->showPopup([self = platform::RefPtr<MinimapEventPopup>(this)](bool changed) {
        if (MinimapEventPopup* popup = stillShown(self)) popup->onChangeDeck(changed);
    });
}

// Only remembered here. `hidePopup` acts on it when the player closes the board, and `showPopup`
// clears it for a new opening.
void MinimapEventPopup::onChangeDeck(bool changed) { deckChanged = changed; }

void MinimapEventPopup::onClick_RewardList(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    RewardPopup* rewards = RewardPopup::shared();
    if (rewards == nullptr) return;
    // Emptied first, so earlier rewards never show as this list's.
    rewards->clearList();
    for (const InfoEventTileMapReward* row :
         GameManager::getInstance().events().GetInfoEventTileMapReward().records()) {
        // Only rows of type 1 belong in this list; the board's left cell takes its reward from
        // type 2.
        if (row->getType() != 1) continue;
        StructReward entry;
        entry.type = row->getRewardType();
        entry.index = row->getRewardIdx();
        entry.count = row->getRewardCount();
        rewards->addBoxRewardInfo(entry);
    }
    rewards->showPopup(Language::Lang("common_2052"), Language::Lang("common_2412"),
                       RewardPopup::TYPE_BOX_INFO, platform::Color3B::WHITE);
}

void MinimapEventPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    // Tested after the sound, so a tap during the animation is heard but does not close the board.
    if (busy) return;
    hidePopup(true);
}

// `leave` separates the player's own closing from the HUD hiding the board for a battle. Only the
// former leaves the minimap dungeon or rebuilds the team, and the popup itself is hidden in both
// cases.
void MinimapEventPopup::hidePopup(bool leave) {
    PopupBase::hidePopup();
    if (!leave) return;
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // Leaving the dungeon takes precedence: a changed deck is not applied on that path.
    if (scene->isDungeonMinimap()) {
        scene->dungeonMinimapOut();
    } else if (deckChanged && !scene->getChangeCharacter()) {
        // Cleared first so that one deck change sets the team once. If `getChangeCharacter` holds
        // the rebuild back, the flag stays set until the board is opened again.
        deckChanged = false;
        scene->setMyTeam();
    }
}
