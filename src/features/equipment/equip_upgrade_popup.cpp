/*
 * Opens the popup on one of its pages, runs the upgrade animation and decides when the popup may
 * close. The show methods go through openPage, which stores page and piece before the redraw reads
 * them. startEffect raises the effect layer and schedules update(), which makes nodes follow the
 * skeleton's bones; stopEffect undoes both. The effect layer's visibility is the "playing" state,
 * and together with the keep button's visibility it blocks hidePopup.
 */
#include "features/equipment/equip_upgrade_popup.h"

#include <new>
#include <vector>

#include "data/records/info_equip.h"
#include "features/equipment/equip_transform_list_popup.h"
#include "features/equipment/equip_upgrade_overlay.h"
#include "net/sound_manager.h"
#include "platform/scene/layer.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kUpgradeClick = "sound/ui/ui_button.mp3";
// Advancing the effect this far runs it to its end.
constexpr float kUpgradeSkipSeconds = 100.0f;

}  // namespace

EquipUpgradePopup* EquipUpgradePopup::create() {
    return initSharedPopup(new (std::nothrow) EquipUpgradePopup);
}

EquipUpgradePopup* EquipUpgradePopup::shared() { return hudSharedPopup<EquipUpgradePopup>(); }

void EquipUpgradePopup::showReinforcePopup(InfoEquip* piece) {
    // The mark is still null before the first show, when there is no choice to clear.
    if (holyWaterMark) holyWaterMark->setVisible(false);
    openPage(piece, PAGE_REINFORCE);
}

void EquipUpgradePopup::showRarePopup(InfoEquip* piece) { openPage(piece, PAGE_RARE); }

void EquipUpgradePopup::showOptionPopup(InfoEquip* piece) {
    openPage(piece, PAGE_OPTION);
    if (dimLayer) dimLayer->setVisible(false);
    if (optionInfoPanel) optionInfoPanel->setVisible(false);
}

void EquipUpgradePopup::openPage(InfoEquip* piece, PAGE shown) {
    if (!piece) return;
    page = shown;
    equip = piece;
    // Showing comes before the redraw: redrawUI draws nothing until the widgets are built, and for
    // a piece at its cap it closes the popup again, which a later show would undo.
    PopupBase::showPopup();
    redrawUI();
}

ZubNode::ZubLabel* EquipUpgradePopup::getPriceLabel() const {
    return reinforceButton ? reinforceButton->label2 : nullptr;
}

bool EquipUpgradePopup::isEffectPlaying() const { return effectLayer && effectLayer->isVisible(); }

bool EquipUpgradePopup::showsPiece(const InfoEquip* piece, PAGE shown) const {
    return isVisible() && equip == piece && page == shown;
}

bool EquipUpgradePopup::isHolyWaterChecked() const { return holyWaterMark && holyWaterMark->isVisible(); }

bool EquipUpgradePopup::isUpgradeEffect() const {
    // A visible keep button stands for the undecided re-roll; there is no separate flag, so hiding
    // that button is what lets the popup close again.
    return isVisible() && (isEffectPlaying() || (keepButton && keepButton->isVisible()));
}

void EquipUpgradePopup::update(float) {
    if (!effect || !isEffectPlaying()) return;
    if (page == PAGE_OPTION) {
        if (effectText && effectText->isVisible()) {
            if (const auto* bone = effect->findBone("text")) effectText->setScale(bone->scaleX, bone->scaleY);
        }
        return;
    }
    if (!equipCell) return;
    if (const auto* bone = effect->findBone("icon")) {
        // Bone offsets are relative to the effect, so its position is added: an effect at (300, 0)
        // and a bone at (-150, 900) put the cell at (150, 900).
        const platform::Vec2 at = effect->getPosition();
        equipCell->setPosition(at.x + bone->x, at.y + bone->y);
        equipCell->setScale(bone->scaleX, bone->scaleY);
    }
}

bool EquipUpgradePopup::onTouchBegan(platform::Touch* touch, platform::Event* event) {
    if (!PopupBase::onTouchBegan(touch, event)) return false;
    if (isEffectPlaying()) {
        equip_overlay::skip();
        if (effect) effect->update(kUpgradeSkipSeconds);
    }
    return true;
}

void EquipUpgradePopup::onClick_Close(platform::Ref*) {
    if (isEffectPlaying()) return;
    SoundManager::SoundEffectStart(kUpgradeClick);
    hidePopup();
}

void EquipUpgradePopup::hidePopup() {
    // Code that wants to close the popup must first stop the effect and hide the keep button, or
    // the call is ignored.
    if (isUpgradeEffect()) return;
    PopupBase::hidePopup();
    if (dimLayer) dimLayer->setVisible(false);
    if (optionInfoPanel) optionInfoPanel->setVisible(false);
    EquipTransformListPopup::redrawOpenMenu();
}

void EquipUpgradePopup::removePopup() { PopupBase::removePopup(); }

void EquipUpgradePopup::startEffect(int resultCode) {
    if (!effectLayer) return;
    // Needed for update() to run each frame while the effect plays; stopEffect unschedules it.
    scheduleUpdate();
    effectLayer->setVisible(true);
    effectLayer->setTag(resultCode);
    if (!effect) {
        // Without the skeleton the result follows at once, with the events it would have sent.
        for (const char* name : page == PAGE_OPTION ? std::vector<const char*>{"text", "end"}
                                                    : std::vector<const char*>{"white"}) {
            platform::SkeletonEvent event;
            event.name = name;
            spineEventListener(nullptr, event);
        }
        spineCompleteListener(nullptr);
        return;
    }
    // The option animation is placed and started by recvOption, which has to line it up with the
    // selected option's text.
    if (page == PAGE_OPTION) return;
    effect->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    effect->setPosition(effectLayer->getContentSize().width / 2.0f, 0.0f);
    effect->setAnimation(1, "animation", false);
    if (effectText) effectText->setVisible(false);
}

void EquipUpgradePopup::stopEffect() {
    unscheduleUpdate();
    if (effectLayer) effectLayer->setVisible(false);
}

void EquipUpgradePopup::spineCompleteListener(platform::TrackEntry*) {
    stopEffect();
    // The option page keeps its current look here, because the player still has to keep or drop
    // the candidate and a redraw would hide those buttons.
    if (page == PAGE_OPTION) return;
    if (equipCell) equipCell->setVisible(false);
    // With the result overlay up no redraw happens here, and the cell stays hidden until drawCells
    // shows it again.
    if (!equip_overlay::visible()) redrawUI();
}
