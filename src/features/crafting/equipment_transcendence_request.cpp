/*
 * Carries a confirmed transcendence from the button press to the refreshed popup. The press is
 * filtered by makeState and by a question about mounted chips, then transcendence() packs the
 * picks into one request. The reply handler updates UserInfo and the HUD first and touches the
 * popup only if findOpen() still returns one, because the player may have closed it meanwhile. The
 * result animation's "white" event then starts the upgrade effect, whose end leads to
 * afterUpgradeEffect(), where the lists are rebuilt from the new data. Each of these steps has a
 * fallback, so a lacking effect or HUD still reaches that rebuild.
 */
#include <string>
#include <vector>

#include "data/e_goods.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/shop/info_ruby_pay_back.h"
#include "features/crafting/equipment_transcendence_popup.h"
#include "features/crafting/info_equip_for_making.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/transcendence_look.h"
#include "net/messages/packet_manager_crafting.h"
#include "net/messages/packet_manager_equipment.h"
#include "net/messages/packet_manager_offer.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"

using namespace transcendence_look;

namespace {

// Daily quests of a transcendence to grade 5 and above, and to grade 6 and above.
constexpr int kGradeFiveQuest = 11;
constexpr int kGradeSixQuest = 17;
constexpr int kEventQuestType = 3;
constexpr int kGearQuestKind = 7;
constexpr int kAccessoryQuestKind = 8;
// Main types from 5 upwards are counted as accessories, those below as gear.
constexpr int kFirstAccessoryKind = 5;
// A first material with a chip mounted in a socket (values 0 locked, 1 open).
constexpr int kOpenSocket = 1;
// The limited offers a transcendence of gear or of accessories triggers.
constexpr int kGearTiming = 10;
constexpr int kAccessoryTiming = 11;
// Fed to the result animation as one update step, so that a skip runs it forward at once.
constexpr float kSkipSeconds = 100.0f;

}  // namespace

void EquipmentTranscendencePopup::onClick_MakeBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    // Both shortage states end here; which material or gold is lacking is worked out again in
    // showNeedMaterialsPopup().
    if (makeState == MAKE_SHORT || makeState == MAKE_GOLD_SHORT) {
        showNeedMaterialsPopup();
        return;
    }
    PopupManager* popups = PopupManager::getInstance();
    if (makeState == MAKE_BAG_FULL) {
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), Language::Lang("common_292"),
                               {}, {});
        return;
    }
    // One socket value above 1 in one picked piece is enough to ask first. Sockets of 0 and 1 hold
    // no chip, so such a pick is sent without a question.
    bool mounted = false;
    for (const InfoEquipForMaking* entry : listSelect) {
        if (entry->equip != nullptr && (entry->equip->getSocket1() > kOpenSocket || entry->equip->getSocket2() > kOpenSocket))
            mounted = true;
    }
    if (!mounted) {
        transcendence();
        return;
    }
    popups->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_233"),
        [] {
            // The popup is looked up again instead of being captured, since it may have closed
            // while the question was on screen.
            if (EquipmentTranscendencePopup* popup = findOpen()) popup->transcendence();
        },
        {});
}

void EquipmentTranscendencePopup::showNeedMaterialsPopup() {
    // Without a recipe there are no needs or price to compare with, so a plain toast replaces the
    // detailed list.
    if (recipe == nullptr) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_2788"));
        return;
    }
    const std::uint32_t gold = UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GOLD));
    // The three shortages are tested separately, so several can be reported together. With need1()
    // at 2 and one pick, 1 < 2 marks the first material as lacking, whatever the gold says.
    showLackOfMaterials(static_cast<int>(listSelect.size()) < need1(),
                        gold < static_cast<std::uint32_t>(recipe->getPrice()),
                        static_cast<int>(listSelect2.size()) < need2());
}

// Sends the main piece with both material lists. The handlers below capture no popup pointer, only
// the piece's id, so they can run after the popup is gone.
void EquipmentTranscendencePopup::transcendence() {
    if (mainEquip == nullptr) return;
    PacketManager::Crafting::GradeRequest request;
    request.uniqueId = mainEquip->getUniqueId();
    for (const InfoEquipForMaking* entry : listSelect) {
        if (entry->equip != nullptr) request.firstPieces.push_back(entry->equip->getUniqueId());
    }
    // Decides the form of the second materials. A transfer sends items as type, index and count
    // and passes over plain pieces; otherwise an item gives just its index and a piece its unique
    // id.
    const bool transfer = needsTransfer();
    for (const InfoEquipForMaking* entry : listSelect2) {
        if (entry->item != nullptr) {
            if (transfer) {
                request.transferItems.push_back({static_cast<std::uint32_t>(entry->item->getType()),
                                                 static_cast<std::uint32_t>(entry->item->getIdx()),
                                                 static_cast<std::uint32_t>(entry->count)});
            } else {
                request.pieceItems.push_back(static_cast<std::uint32_t>(entry->item->getIdx()));
            }
        } else if (!transfer && entry->equip != nullptr) {
            request.secondPieces.push_back(entry->equip->getUniqueId());
        }
    }
    // Shown before the request goes out; both the reply handler and the failure handler hide it
    // again.
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    const std::uint32_t uniqueId = request.uniqueId;
    PacketManager::Crafting::gradeEquipment(
        request,
        [uniqueId](const PacketManager::Crafting::GradeResult& reply) {
            // Hidden before the early returns below, so that none of them leaves the loading popup
            // up.
            PopupManager::getInstance()->hideLoadingPopup(false);
            // A refused request changes nothing locally.
            if (!reply.succeeded()) return;
            UserInfo& user = UserInfo::getInstance();
            InfoEquip* piece = user.getEquip(uniqueId);
            if (!reply.hasPiece || piece == nullptr) {
                // Nothing to apply: the player's pieces are read again instead.
                platform::Log::warning("transcendence: the reply is unusable, the equipment is read again");
                PopupManager::getInstance()->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), 0));
                PacketManager::Equipment::readUserEquip({});
                return;
            }
            const MessageScreens& screens = PacketManager::screens();
            // Clamped before the cast: a gold value of -1 would otherwise turn into 4294967295.
            user.setGoods(static_cast<int>(E_GOODS::GOLD), static_cast<std::uint32_t>(std::max(reply.gold, 0)));
            GameScene* scene = GameScene::getInstance();
            for (auto it = reply.resources.rbegin(); it != reply.resources.rend(); ++it) {
                if (scene != nullptr) scene->setReward(*it);
            }
            EquipmentTranscendencePopup* popup = findOpen();
            if (popup != nullptr) {
                for (const InfoEquipForMaking* entry : popup->listSelect) {
                    // The upgraded piece is compared by id and kept, even if it is itself among
                    // the picks.
                    if (entry->equip != nullptr && entry->equip->getUniqueId() != uniqueId) user.subEquip(entry->equip->getUniqueId());
                }
                for (const InfoEquipForMaking* entry : popup->listSelect2) {
                    // Entries with an item stand for no piece, and empty materials are table
                    // records instead of owned pieces, so neither may be taken from the player's
                    // equipment.
                    if (entry->item == nullptr && entry->equip != nullptr && !entry->isEmptyMaterial &&
                        entry->equip->getUniqueId() != uniqueId)
                        user.subEquip(entry->equip->getUniqueId());
                }
            }
            // Looked up again because pieces have just been removed from the collection that the
            // earlier pointer came from.
            piece = user.getEquip(uniqueId);
            if (piece == nullptr) return;
            piece->setGrade(reply.grade);
            // The two quests overlap: grade 5 advances the first one, grade 6 advances both.
            if (reply.grade > 4) MessageScreens::call(screens.addUserDailyQuestCount, kGradeFiveQuest, 1);
            if (reply.grade > 5) MessageScreens::call(screens.addUserDailyQuestCount, kGradeSixQuest, 1);
            // Old added options are cleared before the new ones are written; if the reply has
            // fewer of them, leftovers would otherwise stay on the piece.
            for (int slot = 0; slot < InfoEquip::kOptionSlots; ++slot) {
                if (piece->isAddOption(slot)) piece->setOption(slot, 0, 0, 0.0f);
            }
            // Numbering starts at 1, so three options from the reply go to positions 1, 2 and 3.
            int position = 1;
            for (const auto& [kind, value] : reply.options) piece->addOption(position++, kind, value);
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
            if (LayerMaking* crafting = LayerMaking::fromHud()) {
                if (crafting->getEquipmentView() != nullptr) crafting->getEquipmentView()->drawTapInfo(true);
            }
            if (popup != nullptr) {
                // Undone by unscheduleUpdate() in spineComplete_EffectSpine().
                popup->scheduleUpdate();
                popup->firstJoin->setTexture(kJoinOff);
                popup->secondJoin->setTexture(kJoinOff);
                if (popup->effectLayer != nullptr) {
                    popup->effectLayer->setVisible(true);
                    popup->effectLayer->setTag(0);
                }
                if (popup->resultEffect != nullptr) {
                    popup->resultEffect->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
                    popup->resultEffect->setPosition(popup->visibleSize.width / 2.0f, 0.0f);
                    // Reset before the animation starts. A value left from an earlier run would
                    // make the completion handler believe that "white" had already come.
                    popup->resultWhiteSeen = false;
                    popup->resultEffect->setAnimation(1, "animation_transcend", false);
                }
                if (popup->effectText != nullptr) popup->effectText->setVisible(false);
                // Without the effect's file the upgrade effect still follows.
                if (popup->resultEffect == nullptr || popup->resultEffect->getCurrent(1) == nullptr) {
                    // No running track means no events, so both handlers are called by hand in the
                    // order of a real animation. The event comes first and sets resultWhiteSeen,
                    // which keeps the completion from raising it a second time.
                    popup->spineEvent_EffectSpine(nullptr, platform::SkeletonEvent{"white", 0.0f, 0, 0.0f, ""});
                    popup->spineComplete_EffectSpine(nullptr);
                }
            }
            if (scene != nullptr) scene->checkPortraitConditionAll();
            const int kind = piece->getMainType();
            const int group = kind >= kFirstAccessoryKind ? kAccessoryQuestKind : kGearQuestKind;
            // Each counter is advanced twice, once for the exact main type and once for its group:
            // a piece of type 2 counts under 2 and 7, one of type 5 under 5 and 8.
            for (const auto& counter : {screens.addEventQuestCount, screens.addInternQuestCount}) {
                MessageScreens::call(counter, kEventQuestType, reply.grade, kind, 1);
                MessageScreens::call(counter, kEventQuestType, reply.grade, group, 1);
            }
            ZubAnalyticsManager::LogEvent(ZubUtils::format("creat_equip_%02d", reply.grade).c_str(), "", 1, false);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

// The upgrade effect is told to skip first, because the long update can raise "white" and start
// that effect within the same call.
void EquipmentTranscendencePopup::onClick_EffectWidget() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (UpgradeEffect* upgrade = hud != nullptr ? hud->getUpgradeEffect() : nullptr) upgrade->setSkip(true);
    if (resultEffect != nullptr) resultEffect->update(kSkipSeconds);
}

void EquipmentTranscendencePopup::spineComplete_EffectSpine(platform::TrackEntry*) {
    unscheduleUpdate();
    if (effectLayer != nullptr) effectLayer->setVisible(false);
    // An effect without its "white" event still leads to the upgrade effect and the follow-up, which
    // rebuild the lists: until then the picks name pieces the reply has already taken away.
    if (!resultWhiteSeen) spineEvent_EffectSpine(nullptr, platform::SkeletonEvent{"white", 0.0f, 0, 0.0f, ""});
}

void EquipmentTranscendencePopup::spineEvent_EffectSpine(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    if (event.name == "sound") {
        SoundManager::SoundEffectStart(ZubUtils::format("sound/ui/%s", event.stringValue));
        return;
    }
    if (event.name != "white") return;
    // Set before the checks below, so that the completion handler does not repeat the event when
    // there is no result to show.
    resultWhiteSeen = true;
    if (resultEquip == nullptr) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    UpgradeEffect* upgrade = hud != nullptr ? hud->getUpgradeEffect() : nullptr;
    // Without a HUD effect nothing would call back later, so the follow-up runs at once.
    if (upgrade == nullptr) {
        afterUpgradeEffect();
        return;
    }
    // The owned piece, which outlives this popup's copies: the effect may still show it after a hide.
    InfoEquip* owned = mainEquip != nullptr ? UserInfo::getInstance().getEquip(mainEquip->getUniqueId()) : nullptr;
    upgrade->showEquipUpgrade(owned != nullptr ? owned : resultEquip, [] {
        if (EquipmentTranscendencePopup* popup = findOpen()) popup->afterUpgradeEffect();
    });
}

void EquipmentTranscendencePopup::afterUpgradeEffect() {
    const int kind = resultEquip != nullptr ? resultEquip->getMainType() : 0;
    // Main types 1 to 4 give the gear offer, others the accessory one: type 3 leads to 10, type 6
    // to 11.
    const int trigger = kind >= 1 && kind <= 4 ? kGearTiming : kAccessoryTiming;
    PacketManager::Offer::updateTimingData(static_cast<E_Timing_Package>(trigger), {});
    // The rebuild below is meant for the popup on screen, so it stops if this one is no longer the
    // open one.
    if (findOpen() != this) return;
    if (freeChoice) {
        initData();
        return;
    }
    // Outside free choice the same piece stays selected. It is fetched again by id so that the
    // popup shows the grade and options just written to the owned piece.
    const std::uint32_t uniqueId = mainEquip != nullptr ? mainEquip->getUniqueId() : 0u;
    setMainEquipInfo(UserInfo::getInstance().getEquip(uniqueId));
    redraw();
}
