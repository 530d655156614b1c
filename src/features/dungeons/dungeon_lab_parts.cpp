/*
 * Builds the widgets the lab's popups share and fetches a ranked player's team for display. The
 * makers hand back nodes for the caller to place, except background, which adds itself to the
 * popup. Boss index and id are tied together: index i carries the tag kFirstBoss + i, and
 * slotTypeOf turns such an id into a deck slot. showRankedTeam is asynchronous: it raises the
 * loading cover, holds a reference to the popup that asked, and checks the HUD's list again when
 * the reply comes before it opens anything.
 */
#include "features/dungeons/dungeon_lab_parts.h"

#include <utility>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/records/info_equip.h"
#include "features/content_entry/player_deck_popup.h"
#include "net/messages/packet_manager_another_team.h"
#include "net/sound_manager.h"
#include "platform/actions/repeat.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace dungeon_lab_parts {

namespace {

constexpr const char* kFocusImage = "res/ui/common/common_icon_skill_select.png";
constexpr float kBossIconScale = 1.575f;

}  // namespace

ZubNode::ZubLabel* label(const std::string& text, float size, const platform::Color3B& color, bool outline,
                         bool shadow) {
    ZubNode::ZubLabel* made = ui_nodes::label(text, kFont, size, color);
    // Outline and shadow are independent, so either can be asked for alone. The negative y offset
    // drops the shadow 2 below the text.
    if (outline) made->enableOutline(platform::Color4B::BLACK, 1);
    if (shadow) made->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    return made;
}

platform::Scale9Sprite* background(platform::Node& popup, const std::string& file, const platform::Size& size,
                                   const std::string& screen) {
    platform::Scale9Sprite* made = ui_nodes::panel(file, size, screen);
    // The centre is worked out once from the popup's content size, so the popup must have its size
    // before this call; a later resize leaves the background where it is.
    made->setPosition(popup.getContentSize().width / 2.0f, popup.getContentSize().height / 2.0f);
    popup.addChild(made);
    return made;
}

ZubNode::ZubSpriteButton* closeButton(const std::function<void()>& close) {
    // The listener keeps its own copy of the function, so the caller's may go out of scope. An
    // empty one still plays the sound and then does nothing.
    return ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                  [close](ZubNode::ZubButtonItem*) {
                                                      SoundManager::SoundEffectStart(kButtonSound);
                                                      if (close) close();
                                                  });
}

ZubNode::ZubSpriteButton* bossButton(int i, const ZubNode::ZubButtonItem::Listener& callback) {
    // File names count from 1 while i counts from 0: i = 2 loads b30003_ui.png and gets the tag
    // 30003 below.
    const std::string file = ZubUtils::format("res/icon/monster_boss/b3000%d_ui.png", i + 1);
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createScale9Sprite(file, callback);
    if (button == nullptr) return nullptr;
    const platform::Size size = button->getContentSize();
    // The centre rectangle leaves a border of 3 on each side. An icon of 40 by 40 is enlarged to
    // 63 by 63 with a centre of 34 by 34.
    button->setTextureSize(platform::Size(size.width * kBossIconScale, size.height * kBossIconScale),
                           platform::Rect(3.0f, 3.0f, size.width - 6.0f, size.height - 6.0f));
    if (button->scale9Sprite != nullptr) ui_nodes::nearestClamped(button->scale9Sprite->getSprite());
    button->setTag(kFirstBoss + i);
    return button;
}

// The marker is a child of the chosen button, found again by name, so no pointer to it has to be
// kept. Every button is cleared first, which leaves at most one marker however often this runs. An
// index outside 0 to 4, or an empty slot in the array, therefore just removes the focus.
void focusBoss(const std::array<ZubNode::ZubSpriteButton*, kBosses>& buttons, int chosen) {
    for (ZubNode::ZubSpriteButton* button : buttons) {
        if (button != nullptr) button->removeChildByName(kFocusName);
    }
    if (chosen < 0 || chosen >= kBosses || buttons[static_cast<std::size_t>(chosen)] == nullptr) return;
    ZubNode::ZubSpriteButton* button = buttons[static_cast<std::size_t>(chosen)];
    const platform::Size size = button->getContentSize();
    platform::Scale9Sprite* focus = ui_nodes::panel(kFocusImage, "lab boss focus");
    const platform::Size original = focus->getOriginalSize();
    // The stretchable part is a patch of 10 by 10 starting at the image's midpoint, so the marker
    // can take the button's size without distorting its corners.
    focus->setCapInsets(platform::Rect(original.width / 2.0f, original.height / 2.0f, 10.0f, 10.0f));
    focus->setContentSize(size);
    focus->setName(kFocusName);
    focus->setPosition(size.width / 2.0f, size.height / 2.0f);
    // One pulse lasts 1.25 seconds. Both steps scale to absolute values, so repeating them forever
    // does not let the size drift.
    focus->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::ScaleTo::create(0.75f, 1.1f), platform::ScaleTo::create(0.5f, 1.0f))));
    button->addChild(focus);
}

int slotTypeOf(int boss) {
    switch (boss) {
        case 30002: return 18;
        case 30003: return 19;
        case 30004: return 20;
        case 30005: return 21;
        // An id of -1, which the lab popup stores while no boss is chosen, also ends here and
        // gives 11.
        default: return 11;
    }
}

namespace {

// The HUD's own entry for that popup, or null when it is not listed.
PopupBase* listedEntry(const PopupBase* popup) {
    // The popup passed in is only compared by address and never dereferenced. The list's own
    // non-const pointer is returned, which is what the caller needs to take a reference.
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || popup == nullptr) return nullptr;
    for (PopupBase* entry : hud->popupList) {
        if (entry == popup) return entry;
    }
    return nullptr;
}

}  // namespace

void showRankedTeam(int user, int readKind, int viewSlot, const std::string& name, const PopupBase* owner,
                    const char* what) {
    // The cover goes up before the request, and both callbacks take it down as their first step,
    // so no early return below can leave it on screen.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The team arrives with its own copies: the row may be reused or gone by then. The reply holds
    // the ranking, so no later popup can take its address.
    PacketManager::AnotherTeam::readAnotherUserInfo(
        user, readKind,
        [viewSlot, name, owner = platform::RefPtr<PopupBase>(listedEntry(owner)), what = std::string(what)](
            const char*, platform::RefVector<InfoUnit> heroes, platform::RefVector<InfoPet> pets,
            platform::RefVector<InfoEquip> heroPieces, platform::RefVector<InfoUnit> supporters,
            platform::RefVector<InfoEquip> supporterPieces, platform::RefVector<InfoMonster> creatures) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // The reference keeps the ranking's memory alive but not its place on screen, so the
            // list has to be asked again here.
            if (!hudLists(owner.get())) return;
            GameSceneUI* hud = GameSceneUI::getInstance();
            PlayerDeckPopup* popup = hud != nullptr ? PlayerDeckPopup::create(viewSlot) : nullptr;
            if (popup == nullptr) {
                platform::Log::info(what + " ranking row: no team popup to show the player's team in");
                return;
            }
            // The popup joins the HUD first and is filled afterwards; the teams are moved because
            // nothing here reads them again.
            hud->addPopup(popup, true);
            popup->showPopup(name, std::move(heroes), std::move(pets), std::move(heroPieces), std::move(supporters),
                             std::move(supporterPieces), std::move(creatures));
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

}  // namespace dungeon_lab_parts
