/*
 * Puts overlay markers on an item cell, such as the lock, core, shade, class badge, grade,
 * selection frame and arrow. Many of the show methods build their node on the first call that
 * needs it, attach it to button, keep the pointer in parts and later just toggle visibility. What
 * may appear depends on reward and on the record looked up for it, so reward has to be set first.
 * showSelect must have built the check mark before setSelect can change selectState. Grey shading
 * reaches the core and grade markers present at that moment, so those belong on the cell before it
 * is applied.
 */
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "platform/actions/actions.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_shader.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/button_look.h"
#include "ui/cell_item.h"
#include "ui/cells/grade_star.h"

namespace {

constexpr int kMarkerPet = 6;
constexpr int kMarkerGuild = 12;
constexpr int kMarkerHeroKind13 = 13;
constexpr int kMarkerHeroKind14 = 14;
// showBgSpine starts and clears its animation on this one track; both calls must name the same
// track, or hiding would not stop what showing started.
constexpr int kMarkerBgSpineTrack = 1;
// Lowest reward.grade that gets the animated background: grade 9 gets none, grade 10 does.
constexpr int kMarkerBgSpineGrade = 10;
constexpr int kMarkerArrowTag = 77;

// Reward types for which showGradePoint reads reward.index as a character index. Any other type
// makes it hide the grade flag instead.
bool isHeroCellKind(int type) {
    return type == reward_kind::kHeroPiece || type == kMarkerGuild || type == kMarkerHeroKind13 ||
           type == kMarkerHeroKind14;
}

// Worn by a hero (a wearer id above 0): such a piece is in use and cannot be picked.
bool isEquipInUse(const InfoEquip* piece) { return piece->getWearer() > 0; }

// Turns off texture smoothing so that small art stays sharp when enlarged. The setting belongs to
// the texture object, so other sprites drawing from the same texture are affected too. A missing
// sprite or texture is skipped.
void markerNearest(platform::Sprite* sprite) {
    if (sprite && sprite->getTexture()) sprite->getTexture()->setAliasTexParameters();
}

}  // namespace

// Common builder for the sprite markers. When the image cannot be loaded it falls back to a blank
// sprite, so callers use the result without a null check. The marker starts hidden, which lets the
// caller place it before making it visible, and it is a child of button, so its positions are in
// the button's coordinates. A higher zOrder draws on top.
platform::Sprite* CellItem::makeMarker(const char* file, int zOrder) {
    platform::Sprite* marker = platform::Sprite::create(file);
    if (!marker) marker = platform::Sprite::create();
    marker->setVisible(false);
    button->addChild(marker, zOrder);
    return marker;
}

// With force set, show is obeyed as given and the reward is not consulted. Without it, hiding
// works for every reward type, while showing needs either equipment whose record says it is locked
// or a data chip that has a record. A refused request returns early and leaves the marker as it
// was.
void CellItem::showLock(bool show, bool force) {
    if (!force) {
        if (!show) {
            if (parts.lock) parts.lock->setVisible(false);
            return;
        }
        if (reward.type == reward_kind::kEquipment) {
            const InfoEquip* piece = getInfoEquip();
            if (!piece || !piece->getLock()) return;
        } else if (reward.type != reward_kind::kDataChip || !getInfoDataChip()) {
            return;
        }
    }
    if (!parts.lock) {
        if (!show) return;
        parts.lock = makeMarker("res/ui/common/common_icon_lock_1.png", 10);
        const platform::Size& size = button->getContentSize();
        parts.lock->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        // The centre sits a quarter of the icon's height below the cell's top edge, so the icon
        // sticks out by the same amount. A 40 high icon on a 160 high cell is centred at 150 and
        // reaches up to 170.
        parts.lock->setPosition(size.width * 0.5f, size.height - 0.25f * parts.lock->getContentSize().height);
    }
    parts.lock->setVisible(show);
}

void CellItem::showCore(bool show, InfoEquip*) {
    if (!show) {
        if (parts.core) parts.core->setVisible(false);
        return;
    }
    const InfoEquip* piece = getInfoEquip();
    // A piece without a core has no picture to show, so this returns before a node is built.
    if (!piece || piece->getCoreType() == EQUIP_CORE::NONE) return;
    const std::string path = GameManager::GetEquipCorePath(piece->getCoreType());
    if (!parts.core) {
        parts.core = makeMarker("", 5);
        const platform::Size& size = button->getContentSize();
        parts.core->setPosition(size.width * 0.8f, size.height * 0.3f);
    }
    // The picture is set on each call, not just on creation, because the same node serves whatever
    // core type the current piece has.
    parts.core->setTexture(path);
    parts.core->setVisible(true);
}

// Darkens the cell by laying a black, partly transparent copy of its background picture over it,
// so the shade has the same outline as the background. Opacity 150 out of 255 covers about 59
// percent. A data chip with an effect node gets a second shade on that effect.
void CellItem::showBlind(bool show) {
    if (!show) {
        if (parts.blind) parts.blind->setVisible(false);
        if (parts.chipBlind) parts.chipBlind->setVisible(false);
        return;
    }
    const platform::Size& size = button->getContentSize();
    if (!parts.blind) {
        parts.blind = makeMarker("", 6);
        parts.blind->setColor(platform::Color3B::BLACK);
        parts.blind->setOpacity(150);
        parts.blind->setPosition(size.width * 0.5f, size.height * 0.5f);
    }
    if (reward.type == reward_kind::kEquipment) {
        const InfoEquip* piece = getInfoEquip();
        // The main type takes part in choosing the background; 0 is passed when the piece has no
        // record.
        parts.blind->setTexture(
            GameManager::GetEquipRarePath(reward.rareLevel, reward.grade, piece ? piece->getMainType() : 0));
    } else if (reward.type == reward_kind::kDataChip && getInfoDataChip()) {
        parts.blind->setTexture("res/ui/usim/usim_icon_bg_rectangle_1.png");
        parts.blind->setLocalZOrder(2);
        parts.blind->setScale(2.0f);
        // The second shade is a child of the effect node, so it follows that node's position and
        // visibility. It can be built only once the effect exists, and a later showBlind call adds
        // it if the effect was not there before.
        if (parts.chipEffect) {
            if (!parts.chipBlind) {
                parts.chipBlind = platform::Sprite::createWithSpriteFrameName("000.png");
                if (!parts.chipBlind) parts.chipBlind = platform::Sprite::create();
                parts.chipBlind->setColor(platform::Color3B::BLACK);
                parts.chipBlind->setOpacity(150);
                const platform::Size& effect = parts.chipEffect->getContentSize();
                parts.chipBlind->setPosition(effect.width * 0.5f, effect.height * 0.5f);
                parts.chipEffect->addChild(parts.chipBlind, 6);
            }
            parts.chipBlind->setVisible(true);
        }
    } else {
        parts.blind->setTexture(GameManager::GetEquipRarePath(reward.rareLevel, reward.grade, 0));
    }
    parts.blind->setVisible(true);
}

// Shows the class badge in the cell's top left corner. The position is set only when the badge is
// built, because showGradePoint moves it afterwards. That method moves just a badge that already
// exists, so call this one first when both are shown.
void CellItem::showClass(bool show, int, int classType) {
    if (!show) {
        if (parts.classBadge) parts.classBadge->setVisible(false);
        return;
    }
    if (!parts.classBadge) {
        parts.classBadge = platform::Sprite::create();
        parts.classBadge->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
        parts.classBadge->setPosition(0.0f, button->getContentSize().height - 2.0f);
        button->addChild(parts.classBadge, 2);
    }
    // This looks up a sprite frame by name rather than loading an image file, so the frame must
    // already be registered.
    parts.classBadge->setSpriteFrame(GameManager::GetCharacterClassIconPath(classType));
    parts.classBadge->setVisible(true);
}

// Shows a character's grade point on a coloured flag in the top left corner and moves the class
// badge down to make room. Hiding, a reward that is not a hero type, and an unknown character all
// end in hideFlag, which also returns the badge to the corner.
void CellItem::showGradePoint(bool show) {
    const platform::Size& size = button->getContentSize();
    auto hideFlag = [&] {
        // Same place as showClass gives a new badge; the two must stay equal or the badge would
        // jump after the flag is hidden.
        if (parts.classBadge) parts.classBadge->setPosition(0.0f, size.height - 2.0f);
        if (parts.gradeHolder) parts.gradeHolder->setVisible(false);
    };
    if (!show || !isHeroCellKind(reward.type)) {
        hideFlag();
        return;
    }
    if (!parts.gradeHolder) {
        parts.gradeHolder = platform::Node::create();
        parts.gradeHolder->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
        parts.gradeHolder->setPosition(-2.0f, size.height + 4.0f);
        parts.gradeHolder->setVisible(false);
        button->addChild(parts.gradeHolder, 3);
        parts.gradeFlag = platform::Sprite::create("res/ui/unit/unit_icon_flag_01.png");
        if (!parts.gradeFlag) parts.gradeFlag = platform::Sprite::create();
        parts.gradeFlag->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
        parts.gradeFlag->setPosition(0.0f, 0.0f);
        parts.gradeFlag->setScale(1.4f);
        parts.gradeHolder->addChild(parts.gradeFlag);
        ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithTTF("0.0", Language::CommonFont(), 26.0f);
        if (label) {
            const platform::Size& flag = parts.gradeFlag->getContentSize();
            const float scale = parts.gradeFlag->getScale();
            label->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
            label->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
            // The label hangs on the holder, not on the flag, so the flag's 1.4 scale does not
            // enlarge the text and has to be multiplied in by hand. The holder's origin is the
            // flag's top left corner, hence the negative height. A 40 by 50 flag puts the label at
            // x 28 and y 4.5 - 35 = -30.5.
            label->setPosition(flag.width * 0.5f * scale, 4.5f - flag.height * 0.5f * scale);
            button_look::shadow(*label);
            label->enableOutline(platform::Color4B::BLACK, 1);
            parts.gradeHolder->addChild(label);
            parts.gradeLabel = label;
        }
    }
    const InfoUnit* record = GameManager::getInstance().characters().GetCharacterInfo(reward.index);
    if (!record) {
        hideFlag();
        return;
    }
    if (parts.classBadge)
        parts.classBadge->setPosition(0.0f, parts.classBadge->getContentSize().height + 16.0f);
    parts.gradeHolder->setVisible(true);
    const float point = record->getGradePoint();
    // The first threshold above the point wins, so the settings must rise from green to purple,
    // and a point equal to a threshold takes the next flag. With thresholds 2, 3 and 4, a point of
    // 3.0 fails the first two tests and gets flag 03.
    const char* flag =
        point < GameManager::GetSettingValue(E_SETTING::GPA_GREEN)    ? "res/ui/unit/unit_icon_flag_01.png"
        : point < GameManager::GetSettingValue(E_SETTING::GPA_BLUE)   ? "res/ui/unit/unit_icon_flag_02.png"
        : point < GameManager::GetSettingValue(E_SETTING::GPA_PURPLE) ? "res/ui/unit/unit_icon_flag_03.png"
                                                                      : "res/ui/unit/unit_icon_flag_04.png";
    parts.gradeFlag->setTexture(flag);
    // Only the text is rounded; the flag was chosen from the exact value. With a blue threshold of
    // 3, a point of 2.96 reads 3.0 but carries flag 02.
    if (parts.gradeLabel) parts.gradeLabel->setString(ZubUtils::format("%.1f", static_cast<double>(point)));
}

void CellItem::showAlarm(bool show) {
    if (!parts.alarm) {
        if (!show) return;
        parts.alarm = makeMarker("res/ui/common/common_alarm.png", 7);
        const platform::Size& size = button->getContentSize();
        const platform::Size& dot = parts.alarm->getContentSize();
        parts.alarm->setPosition(size.width - dot.width, size.height - dot.height);
    }
    parts.alarm->setVisible(show);
}

// Draws the star row near the bottom of the cell. Grade and core come from the caller, while the
// relic or ordinary star style is read from the piece's own record. Without such a record the
// style is left alone.
void CellItem::showGrade(bool show, int grade, EQUIP_CORE core) {
    if (!show) {
        if (parts.grade) parts.grade->setVisible(false);
        return;
    }
    if (!parts.grade) {
        parts.grade = GradeStar::create();
        if (!parts.grade) return;
        const platform::Size& size = button->getContentSize();
        parts.grade->setPosition(size.width * 0.5f, size.height * 0.15f);
        button->addChild(parts.grade, 5);
    }
    if (const InfoEquip* piece = reward.type == reward_kind::kEquipment ? getInfoEquip() : nullptr) {
        parts.grade->setStarType(piece->isRelic() ? GradeStar::GRADESTAR_RELIC : GradeStar::GRADESTAR_EQUIP);
    }
    parts.grade->setGrade(grade, core);
    // Grades from 11 up are drawn smaller. Both cases set the scale, so a cell reused for a lower
    // grade returns to full size.
    parts.grade->setScale(grade >= 11 ? 0.84f : 1.0f);
    parts.grade->setVisible(true);
}

// Shows or hides the selection frame; whether the check mark inside it is visible follows
// selectState. Unless forced, equipment that is worn or has no record cannot get the frame. Hiding
// is not restricted.
void CellItem::showSelect(bool show, bool force) {
    if (show && !force && reward.type == reward_kind::kEquipment) {
        const InfoEquip* piece = getInfoEquip();
        if (!piece || isEquipInUse(piece)) return;
    }
    if (!parts.selectFrame) {
        if (!show) return;
        parts.selectFrame = makeMarker("res/ui/common/common_check_bg_2.png", 10);
        const platform::Size& frame = parts.selectFrame->getContentSize();
        parts.selectCheck = platform::Sprite::create("res/ui/common/common_quest_complete.png");
        if (!parts.selectCheck) parts.selectCheck = platform::Sprite::create();
        parts.selectCheck->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
        parts.selectCheck->setScale(0.5f);
        parts.selectCheck->setPosition(frame.width * 0.5f, frame.height * 0.2f);
        parts.selectCheck->setVisible(false);
        // As a child of the frame, the check mark disappears with it, so hiding the frame needs no
        // change to selectState.
        parts.selectFrame->addChild(parts.selectCheck, 11);
        const platform::Size& size = button->getContentSize();
        if (reward.type == reward_kind::kDataChip) {
            parts.selectFrame->setPosition(size.width * 0.5f, size.height - 18.0f);
            if (reward.count == 0) return;
        } else {
            parts.selectFrame->setPosition(size.width - frame.width * 0.5f,
                                           size.height - frame.height * 0.5f);
        }
    }
    parts.selectFrame->setVisible(show);
    parts.selectCheck->setVisible(selectState);
}

// Records the choice and updates the check mark. Selecting is refused for worn or unknown
// equipment, but deselecting is allowed, so a piece put on after being picked can still be
// released.
void CellItem::setSelect(bool selected) {
    if (selected && reward.type == reward_kind::kEquipment) {
        const InfoEquip* piece = getInfoEquip();
        if (!piece || isEquipInUse(piece)) return;
    }
    // Before showSelect has built the check mark, the call is dropped and selectState keeps its
    // value.
    if (!parts.selectCheck) return;
    selectState = selected;
    parts.selectCheck->setVisible(selectState);
}

void CellItem::showIsEquip(bool show) {
    if (!parts.equipped) {
        if (!show) return;
        parts.equipped = makeMarker("res/ui/common/common_icon_equip_1.png", 8);
        parts.equipped->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
        const platform::Size& size = button->getContentSize();
        parts.equipped->setPosition(size.width, size.height);
    }
    parts.equipped->setVisible(show);
}

// Plays a looping effect behind high grade equipment. Unlike the sprite markers, it is removed
// when hidden and built again on the next show.
void CellItem::showBgSpine(bool show) {
    if (!show) {
        if (!parts.bgSpine) return;
        parts.bgSpine->setVisible(false);
        // The track is cleared while the node is still attached, because removal from the parent
        // may free it. The pointer is then reset so that the next show does not use the old node.
        parts.bgSpine->clearTrack(kMarkerBgSpineTrack);
        parts.bgSpine->removeFromParent();
        parts.bgSpine = nullptr;
        return;
    }
    const InfoEquip* piece = reward.type == reward_kind::kEquipment ? getInfoEquip() : nullptr;
    if (!piece || reward.grade < kMarkerBgSpineGrade) return;
    if (!parts.bgSpine) {
        platform::SkeletonData* data = GameManager::getInstance().GetUIEffectSpineData();
        if (!data) return;
        parts.bgSpine = platform::SkeletonAnimation::createWithData(data);
        if (!parts.bgSpine) return;
        const platform::Size& size = button->getContentSize();
        parts.bgSpine->setPosition(size.width * 0.5f, size.height * 0.5f);
        button->addChild(parts.bgSpine, 4);
    }
    // Main types 5 and 6 have their own animations; the rest are named by rarity, so rareLevel 3
    // plays equip_10_3.
    const std::string animation = piece->getMainType() == 5 ? std::string("relic_1")
                                  : piece->getMainType() == 6
                                      ? std::string("relic_2")
                                      : ZubUtils::format("equip_10_%d", reward.rareLevel);
    parts.bgSpine->setAnimation(kMarkerBgSpineTrack, animation, true);
    parts.bgSpine->setVisible(true);
}

void CellItem::showInfoIcon(bool show) {
    if (!parts.infoButton) {
        if (!show) return;
        // Layer 11 is the highest given to a child of button here, so the info icon draws over the
        // lock and the selection frame, which use 10.
        parts.infoButton = makeMarker("res/ui/common/common_btn_info.png", 11);
        const platform::Size& size = button->getContentSize();
        const platform::Size& own = parts.infoButton->getContentSize();
        parts.infoButton->setPosition(size.width - own.width * 0.5f, size.height - own.height * 0.5f);
    }
    parts.infoButton->setVisible(show);
}

// Toggles socket sprites that already exist and builds none. The plates and icons are walked by
// one index, so the icon list must be at least as long as the plate list. Empty entries are
// skipped.
void CellItem::showSocket(bool show) {
    for (std::size_t i = 0; i < parts.socketPlate.size(); ++i) {
        if (parts.socketPlate[i]) parts.socketPlate[i]->setVisible(show);
        if (parts.socketIcon[i]) parts.socketIcon[i]->setVisible(show);
    }
}

void CellItem::showConditionLv(bool show) {
    if (!show) {
        if (parts.conditionLv) parts.conditionLv->setVisible(false);
        return;
    }
    // An item the player does not hold has no level to show.
    const InfoItem* record = getInfoItem();
    if (!record) {
        if (parts.conditionLv) parts.conditionLv->setVisible(false);
        return;
    }
    if (!parts.conditionLv) {
        ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithTTF("", Language::CommonFont(), 30.0f);
        if (!label) return;
        label->enableOutline(platform::Color4B::BLACK, 1);
        label->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        label->setPosition(47.0f, button->getContentSize().height * 0.82f);
        button->addChild(label, 7);
        parts.conditionLv = label;
    }
    // The field has a more general type than the label stored in it. The cast holds as long as
    // nothing but a ZubLabel is put there.
    static_cast<ZubNode::ZubLabel*>(parts.conditionLv)
        ->setString(ZubUtils::format("Lv.%d", record->getUseConditionLv()));
    parts.conditionLv->setVisible(true);
}

// Shows a bobbing arrow for 1 or -1. Any other value, such as 0, stops the motion and hides it.
void CellItem::setUpdownIcon(int direction) {
    if (direction != 1 && direction != -1) {
        if (parts.arrow) {
            parts.arrow->stopAllActions();
            parts.arrow->setVisible(false);
        }
        return;
    }
    const platform::Size& size = button->getContentSize();
    if (!parts.arrow) {
        parts.arrow = makeMarker("", 10);
        parts.arrow->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        parts.arrow->setTag(kMarkerArrowTag);
    }
    // The motion repeats forever, so the old one must end before a new one starts, or both would
    // move the arrow at once.
    parts.arrow->stopAllActions();
    parts.arrow->setTexture(direction == 1 ? "res/ui/common/common_arrow_1.png"
                                           : "res/ui/common/common_arrow_3.png");
    // Direction 1 gives -90 degrees and -1 gives 90, each applied to its own picture.
    parts.arrow->setRotation(-90.0f * static_cast<float>(direction));
    parts.arrow->setPosition(size.width * 0.5f, size.height - 30.0f);
    parts.arrow->setVisible(true);
    // The targets are absolute. On a 160 high cell the arrow starts at 130, rises to 135, drops to
    // 125 and then swings between those two, half a second each way.
    parts.arrow->runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::MoveTo::create(0.5f, platform::Vec2(size.width * 0.5f, size.height - 25.0f)),
        platform::MoveTo::create(0.5f, platform::Vec2(size.width * 0.5f, size.height - 35.0f)))));
}

void CellItem::showReinforce(bool show) {
    if (countLabel) countLabel->setVisible(show);
}

void CellItem::showShineBg(bool show) { parts.shineBg->setVisible(show); }

void CellItem::showEquipIcon(bool show) {
    if (!parts.equipBadge) {
        if (!show) return;
        parts.equipBadge = makeMarker("res/ui/common/common_E.png", 7);
        // Done because the badge is enlarged 2.5 times below, which would blur it with smoothing
        // on.
        markerNearest(parts.equipBadge);
        parts.equipBadge->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_LEFT);
        parts.equipBadge->setPosition(8.0f, 40.0f);
        parts.equipBadge->setScale(2.5f);
    }
    parts.equipBadge->setVisible(show);
}

// Marks a cell as an unfilled material place: a plus sign over a greyed cell. Turning it off
// removes the grey shading whoever applied it, so a cell that should stay grey for another reason
// needs setShaderGray again afterwards.
void CellItem::showEmptyMaterial(bool show) {
    if (show) {
        if (!parts.emptyPlus) {
            parts.emptyPlus = makeMarker("res/ui/common/common_plus.png", 8);
            markerNearest(parts.emptyPlus);
            parts.emptyPlus->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
            const platform::Size& size = button->getContentSize();
            parts.emptyPlus->setPosition(size.width * 0.5f, size.height * 0.55f);
            parts.emptyPlus->setScale(2.5f);
        }
        parts.emptyPlus->setVisible(true);
        setShaderGray();
    } else {
        if (parts.emptyPlus) parts.emptyPlus->setVisible(false);
        removeShader();
    }
}

// Core and grade markers are greyed only if they exist now; one built later appears in full colour
// until this is called again.
void CellItem::setShaderGray() {
    if (platform::Node* back = button->sprite) ZubShader::CreateGray(back);
    ZubShader::CreateGray(icon);
    if (parts.core) ZubShader::CreateGray(parts.core);
    if (parts.grade) parts.grade->setShaderGray();
    // A grey cell keeps its look when pressed.
    button->stateLocked = true;
}

// Undoes setShaderGray part by part and lets the button react to presses again. A part added to
// one of the two methods must be added to the other.
void CellItem::removeShader() {
    if (platform::Node* back = button->sprite) ZubShader::RemoveShader(back);
    ZubShader::RemoveShader(icon);
    if (parts.core) ZubShader::RemoveShader(parts.core);
    if (parts.grade) parts.grade->removeShader();
    button->stateLocked = false;
}
