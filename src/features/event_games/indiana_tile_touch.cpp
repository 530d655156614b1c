// What a touch on a tile of the tile-digging board does: dig it with a key, claim its box or coins,
// let the goblin hand out a buff, open the battle preview, or offer the next stage.
#include <functional>
#include <string>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/game_manager.h"
#include "features/event_games/indiana_bormic_popup.h"
#include "features/event_games/indiana_tile.h"
#include "features/event_games/indiana_tile_popup.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "platform/actions/actions.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"
#include "zuvuvor_tribe_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The `value()` of a reply that granted the finish; `claimed` pays out on this value alone.
constexpr std::int32_t kTileDone = 127;
// The two kinds a finish request can carry. `finishDig` picks between them, while a touch on a
// box, coin or goblin tile sends `kFinishClear`.
constexpr unsigned kFinishDig = 0;
constexpr unsigned kFinishClear = 1;
// Each crack frame stays for 0.125 s, so the three frames take 0.375 s before `finishDig` runs.
constexpr float kCrackStep = 0.125f;
constexpr int kCrackFrames = 3;
constexpr float kFlashDelay = 0.25f;
constexpr float kFlashFade = 0.5f;
constexpr const char* kAlertTitle = "common_1017";

void alertOne(const char* text, PopupManager::Callback yes = {}) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang(kAlertTitle),
                                                Language::Lang(text), std::move(yes), {});
}

void alertTwo(const char* text, PopupManager::Callback yes) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang(kAlertTitle),
                                                Language::Lang(text), std::move(yes), {});
}

// Kept as a plain function so that it can also serve as the default `dropped` handler of `finish`.
void lowerCover() { PopupManager::getInstance()->hideLoadingPopup(false); }

// A finish given up lowers the cover; `dropped` puts back what the touch took.
void finish(int tileNum, unsigned kind, PacketManager::ReplyCallback answered,
            const std::function<void()>& dropped = lowerCover) {
    // The list of fallen characters goes out with each finish, read at the moment of sending.
    PacketManager::ZuvuvorTribe::finishIndianaTile(tileNum, static_cast<int>(kind),
                                                   UserInfo::getInstance().getIndianaDiedList(), std::move(answered),
                                                   dropped);
}

// The board the touch was made on, held across the request; a reply landing after it closed
// redraws nothing.
platform::RefPtr<IndianaBormicPopup> heldBoard() { return platform::RefPtr<IndianaBormicPopup>(IndianaBormicPopup::getOpen()); }

// `held` keeps the object alive, but only a board that is still showing is redrawn.
void redrawBoard(const platform::RefPtr<IndianaBormicPopup>& held) {
    if (IndianaBormicPopup* board = stillShown(held)) board->drawInfo();
}

// Shared by monster and boss tiles. The stage is looked up from the tile's record, and without a
// HUD, a record or a stage the touch simply opens nothing.
void openTilePopup(const InfoIndianaRandom* record) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || record == nullptr) return;
    InfoIndianaMain* stage = GameManager::getInstance().eventBattles().GetInfoIndianaMain(record->getStageIdx());
    if (stage == nullptr) return;
    if (IndianaTilePopup* popup = IndianaTilePopup::create(stage, const_cast<InfoIndianaRandom*>(record)))
        hud->addPopup(popup, true);
}

}  // namespace

// Works as a chain of gates: rock, touches switched off, tile not opened, tile not yet dug. Only a
// tile past all of them reaches the switch, where its type and its cleared flag decide what
// happens. Most branches do nothing once the tile is cleared; the boss is the exception, as its
// cleared tile leads on to the next stage.
void IndianaTile::onClickTile(ZubNode::ZubButtonItem*) {
    if (type == kRock) return;
    UserInfo& user = UserInfo::getInstance();
    if (!user.getIndianaTouchEnabled()) return;
    // Requests number the tiles from 1 while the `UserInfo` flags are indexed from 0: the tile
    // with index 0 is sent as tile 1, but its flags are read at 0.
    const int tileNum = index + 1;
    // Recorded before the opened check, so a touch on a tile that is not open yet still changes
    // the stored number.
    user.setIndianaTileNum(tileNum);
    if (!user.getIndianaTileOpened(index)) return;
    // An undug tile takes the touch as a dig, whatever lies under it. The content is handled by a
    // later touch, once the unlocked flag is set.
    if (!user.getIndianaTileUnlocked(index)) {
        if (user.getIndianaKeyCount() > 0) unlockTile();
        else alertOne("common_3282");
        return;
    }
    const bool cleared = user.getIndianaTileCleared(index);
    switch (type) {
        case kMonster:
            if (!cleared) openTilePopup(record);
            break;
        case kBoss: {
            // A boss without a record or a stage counts as stage 0. It passes the limit below, and
            // `openTilePopup` then turns it away.
            const InfoIndianaMain* stage =
                record != nullptr ? GameManager::getInstance().eventBattles().GetInfoIndianaMain(record->getStageIdx()) : nullptr;
            const int stageIdx = stage != nullptr ? stage->getStageIdx() : 0;
            // The highest stage itself is still allowed. With a maximum of 10, stage 10 goes on
            // and stage 11 does nothing, whether its boss is beaten or not.
            if (stageIdx > GameManager::GetMaxIndianaStageIdx()) break;
            if (cleared) {
                // The player agrees here first, and `askNextStage` then gets the actual send as
                // its callback, so nothing is sent by the touch itself.
                alertTwo("common_3283", [tileNum] {
                    IndianaBormicPopup::askNextStage([tileNum] { IndianaBormicPopup::sendNextStage(tileNum); });
                });
            } else {
                openTilePopup(record);
            }
            break;
        }
        case kBox:
            if (cleared) break;
            PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
            // `claimed` comes first, because it lowers the cover and pays, and the redraw then
            // shows the board with the claim done. The shown test is made when the reply lands,
            // not when the touch is made.
            finish(tileNum, kFinishClear, [board = heldBoard()](const char* reply) {
                claimed(reply, true, stillShown(board) != nullptr);
                redrawBoard(board);
            });
            break;
        case kCoin:
            if (cleared) break;
            // Coins are claimed once the player closes the alert. The two false arguments keep
            // `claimed` from touching the cover, the reward popup and the HUD's top bar.
            alertOne("common_3281", [tileNum] {
                finish(tileNum, kFinishClear, [board = heldBoard()](const char* reply) {
                    claimed(reply, false, false);
                    redrawBoard(board);
                });
            });
            break;
        case kGoblin: {
            if (cleared) break;
            // The goblin answers only when at least one neighbouring tile is cleared. With
            // neighbours 3, 5 and 8, clearing 5 alone is enough; with none cleared the touch is
            // ignored without a message.
            bool besideCleared = false;
            for (int near : getNearTileIdx()) besideCleared = besideCleared || user.getIndianaTileCleared(near);
            if (!besideCleared) break;
            alertTwo("event_indiana_05", [tileNum] {
                PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
                // The reply's content is not read here: the cover goes down and the redraw shows
                // whatever state the player now has.
                finish(tileNum, kFinishClear, [board = heldBoard()](const char*) {
                    lowerCover();
                    redrawBoard(board);
                });
            });
            break;
        }
        default:
            break;
    }
}

// Plays the crack and the flash, and sends the dig only after the last crack frame. Touches stay
// off from here until `finishDig` gets its answer, so a second tile cannot be dug while the first
// is pending.
void IndianaTile::unlockTile() {
    // Checked before touches are switched off; leaving later would keep the board locked with no
    // request to release it.
    if (type == kRock || type == kGoblin) return;
    if (type == kPlain) setTouchable(false);
    // The dig's answer redraws the board shown now, and nothing once that one has closed.
    const platform::RefPtr<IndianaBormicPopup> board(IndianaBormicPopup::getOpen());
    UserInfo::getInstance().setIndianaTouchEnabled(false);
    crack->setVisible(true);
    std::vector<platform::FiniteTimeAction*> steps;
    for (int frame = 1; frame <= kCrackFrames; ++frame) {
        // `frame` is captured by value, as the actions run long after the loop has ended.
        steps.push_back(platform::CallFunc::create([this, frame] {
            crack->setSpriteFrame(ZubUtils::format("mbreak_%d.png", frame));
        }));
        steps.push_back(platform::DelayTime::create(kCrackStep));
    }
    steps.push_back(platform::CallFunc::create([this, board] { finishDig(board); }));
    crack->runAction(platform::Sequence::createWithVector(steps));
    // The flash may still be running from an earlier dig, and a finished fade leaves it at opacity
    // 0, so it is stopped and made opaque again before it restarts.
    flash->stopAllActions();
    flash->setOpacity(255);
    // The 0.25 s wait brings the flash up as the third crack frame appears, and the fade goes on
    // for 0.5 s, past the moment the request is sent.
    flash->runAction(platform::Sequence::create(platform::DelayTime::create(kFlashDelay), platform::Show::create(),
                                                platform::FadeOut::create(kFlashFade), platform::Hide::create()));
}

void IndianaTile::finishDig(const platform::RefPtr<IndianaBormicPopup>& board) {
    // Back to the first frame while hiding, so the next dig does not begin on the broken picture.
    crack->setSpriteFrame("mbreak_1.png");
    crack->setVisible(false);
    const UserInfo& user = UserInfo::getInstance();
    unsigned kind = kFinishDig;
    // Only a plain tile can be dug and cleared in one request. An uncleared plain tile sends
    // `kFinishClear`; one already cleared but not unlocked sends `kFinishDig`, as do all other
    // types.
    if (type == kPlain)
        kind = user.getIndianaTileCleared(index) && !user.getIndianaTileUnlocked(index) ? kFinishDig : kFinishClear;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<IndianaBormicPopup> held = board;
    // One closure serves both the answer and the dropped request, so touches cannot stay off after
    // a failure while the board is showing.
    const auto settle = [held] {
        lowerCover();
        IndianaBormicPopup* shown = stillShown(held);
        if (shown == nullptr) return;
        // With the goblin on the board touches are left off here, although the board is still
        // redrawn.
        if (!shown->isGoblinVisible()) UserInfo::getInstance().setIndianaTouchEnabled(true);
        shown->drawInfo();
    };
    // A dig given up gives the board its touches back, as its answer would.
    finish(index + 1, kind, [settle](const char*) { settle(); }, settle);
}

// Pays what the reply lists, for boxes and coins alike. `box` stands for the extra work a box
// needs: the cover, the top bar and the reward popup. `shown` matters only together with `box`.
void IndianaTile::claimed(const char* reply, bool box, bool shown) {
    if (box) PopupManager::getInstance()->hideLoadingPopup(false);
    // The message verified the reply before handing it on; a refusal pays nothing.
    const auto* answer = reply != nullptr ? flatbuffers::GetRoot<proto::proto_indianaEventReply>(reply) : nullptr;
    const bool paid = answer != nullptr && answer->value() == kTileDone && answer->rewards() != nullptr;
    // A box answered after its board closed still pays, but lists nothing on a reward popup.
    RewardPopup* shared = box && shown ? RewardPopup::shared() : nullptr;
    // The popup is shared, so rewards left from an earlier use are dropped even when this claim is
    // refused.
    if (shared != nullptr) shared->clearList();
    if (paid) {
        GameScene* scene = GameScene::getInstance();
        // Each reward is added to the player's scene and, if there is one, to the popup's list.
        // Neither depends on the other, so a missing popup does not cost the player the reward.
        for (const proto::proto_totalResourceInfo* entry : *answer->rewards()) {
            const StructReward reward = GameManager::GetRewardData(entry);
            if (scene != nullptr) scene->addReward(reward, false);
            if (shared != nullptr) shared->addReward(reward, false);
        }
    }
    if (box) {
        // The top bar is redrawn even if the box paid nothing.
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
        if (shared != nullptr && shared->isRewardList())
            shared->showPopup(Language::Lang("event_indiana_04"), "", RewardPopup::TYPE_COLLECT, platform::Color3B(94, 72, 50));
    }
}

// Sends at once, without the two questions that a touch on a beaten boss asks first.
void IndianaTile::nextStage() { IndianaBormicPopup::sendNextStage(index + 1); }
