// The new arena's supporter bars, the player's on the left and the opponent's on the right: one
// cool-down icon per supporter in a column that folds to the single active icon, and the start of
// a ready supporter's skill after each hit of its side's heroes.
#include <cmath>

#include "battle/character.h"
#include "platform/actions/actions.h"
#include "platform/scene/clipping_node.h"
#include "scene/arena/arena_look.h"
#include "scene/arena/arena_scene.h"
#include "scene/hud/supporter_cool_time_icon.h"
#include "state/user_info.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr int kSupporterSlotType = 27;
constexpr float kIconScale = 0.7f;
constexpr float kIconGap = 4.0f;
constexpr float kClipWidth = 80.0f;
constexpr float kClipHeight = 300.0f;
// Moves the clip region down so that, measured from its lower edge, the visible window runs from
// 260 below the clip's origin to 300 - 260 = 40 above it. The strip's icons start at the origin
// and go down, and what slides above 40 is cut off.
constexpr float kClipBelow = 260.0f;
constexpr float kClipRaise = 10.0f;
constexpr float kArrowScale = 2.0f;
constexpr float kArrowGap = 6.0f;
constexpr float kSlideTime = 0.5f;
constexpr float kEaseRate = 3.0f;

// Reads the rest time of the skill whose slot addSupporter stored in supporterSkillSlot. Callers
// treat any value above zero as still cooling down.
float cooldownOf(Character* supporter) { return supporter->getRestSkillCoolTime(supporter->supporterSkillSlot); }

// Running actions and the per-frame update are separate mechanisms, so stopping one leaves the
// other going; both have to end before an icon is dropped or frozen.
void stopIcon(SupporterCoolTimeIcon* icon) {
    icon->stopAllActions();
    icon->unscheduleUpdate();
}

}  // namespace

// Must run after both sides' supporters have been made, because the icons are built from those
// lists. Outside the new arena it returns early and builds nothing. The bar node is created once
// and reused, while the icons of both sides are rebuilt on each call. The bar is left hidden at
// the end.
void ArenaScene::initSupportUI() {
    if (UserInfo::getInstance().getArenaSelectType() != arena_look::kNewArena ||
        !UserInfo::isSupportingAvailable(kSupporterSlotType))
        return;
    if (supporterBar == nullptr) {
        supporterBar = platform::Node::create();
        supporterBar->setName("supporterBar");
        supporterBar->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        addChild(supporterBar, 3);
    }
    supporterBar->setVisible(false);
    buildSupporterSide(true);
    buildSupporterSide(false);
}

// Works in two phases: the clip, strip, active icon and arrow are created on the first call, then
// the icons are thrown away and rebuilt from the side's current supporters. The result is an
// expanded column, with the offset for folding it stored for toggleSupporters.
void ArenaScene::buildSupporterSide(bool mine) {
    // These are references to the scene's members, so the assignments below store the new nodes in
    // the scene for whichever side is built.
    platform::ClippingNode*& clip = mine ? mySupporterClip : enemySupporterClip;
    platform::Node*& strip = mine ? mySupporterStrip : enemySupporterStrip;
    SupporterCoolTimeIconPreview*& active = mine ? activeSupporterIcon : activeEnemySupporterIcon;
    ZubNode::ZubSpriteButton*& arrow = mine ? mySupporterArrow : enemySupporterArrow;
    std::vector<SupporterCoolTimeIcon*>& icons = mine ? mySupporterIcons : enemySupporterIcons;
    const float width = visibleSize.width;
    const float clipY = visibleSize.height / 2.0f + kClipRaise;
    // Captures the scene and the side by value, not the local references above, since a touch
    // arrives long after this method has returned.
    const auto iconTouched = [this, mine] {
        if (mine)
            onClickSupporterIcon();
        else
            onClickEnemySupporterIcon();
    };
    // The clip stands for the whole set of fixed nodes: once it exists, nothing in this block is
    // created a second time.
    if (clip == nullptr) {
        auto* region = platform::Node::create();
        region->setContentSize(platform::Size(kClipWidth, kClipHeight));
        // The left clip sits at x 0 and its region extends rightwards; the right clip sits at the
        // screen's right edge, so its region has to begin 80 to the left to stay on screen.
        region->setPosition(mine ? 0.0f : -kClipWidth, -kClipBelow);
        clip = platform::ClippingNode::create(region);
        clip->setAnchorPoint(mine ? platform::Vec2(0.0f, 1.0f) : platform::Vec2(1.0f, 1.0f));
        clip->setPosition(mine ? 0.0f : width, clipY);
        supporterBar->addChild(clip, 3);
        strip = platform::Node::create();
        strip->setAnchorPoint(mine ? platform::Vec2(0.0f, 0.0f) : platform::Vec2(1.0f, 0.0f));
        strip->setPosition(0.0f, 0.0f);
        clip->addChild(strip);
        active = SupporterCoolTimeIconPreview::create(iconTouched);
        if (active != nullptr) {
            active->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
            active->setScale(kIconScale);
            const platform::Size size = active->getContentSize();
            const float x = size.width * kIconScale / 2.0f;
            // Puts the active icon where the first list icon stands, so that a fold looks like one
            // icon replacing the other. The list icon's height is truncated: at a height of 101
            // the active icon is 74.7 above clipY and the list icon 74.
            active->setPosition(mine ? x : width - x, clipY + size.height * kIconScale + kIconGap);
            supporterBar->addChild(active);
        }
        arrow = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/supporting/supporting_arrow_1.png", [this, mine](ZubNode::ZubButtonItem* sender) {
                if (mine)
                    onClick_SupportArrow(sender);
                else
                    onClick_EnemySupportArrow(sender);
            });
        if (arrow != nullptr) {
            arrow->setScale(kArrowScale);
            arrow->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
            strip->addChild(arrow);
        }
    }
    // A slide left over from the previous match ends in a callback that hides whatever icons the
    // list holds at that moment, which would then be the new ones.
    strip->stopAllActions();
    strip->setVisible(false);
    // Each icon has two holders, its parent node and this list, and both references have to be
    // given up here before the list is cleared.
    for (SupporterCoolTimeIcon* icon : icons) {
        stopIcon(icon);
        icon->removeFromParent();
        icon->release();
    }
    icons.clear();
    // The active icon is kept between matches, so it is silenced and hidden here until
    // setActiveIcon gives it a supporter again.
    if (active != nullptr) {
        active->unscheduleUpdate();
        active->stopAllActions();
        active->setVisible(false);
    }
    if (arrow != nullptr) arrow->setVisible(false);
    strip->setVisible(true);
    // A strip folded in the last match still sits at its collapsed offset; the new column starts
    // expanded, at the origin.
    strip->setPosition(0.0f, 0.0f);

    float spacing = 0.0f;
    float column = 0.0f;
    // Icons follow the order of the supporter list. A failed creation is skipped without a gap,
    // because positions are counted from the icons made so far and not from the list index.
    for (Character* supporter : mine ? mySupporters : enemySupporters) {
        SupporterCoolTimeIcon* icon = SupporterCoolTimeIcon::create(supporter, active, iconTouched);
        if (icon == nullptr) continue;
        icon->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        const platform::Size size = icon->getContentSize();
        // The first icon goes on the bar itself, outside the clip, so it does not move with the
        // strip. It also supplies the spacing, and on the left side the column centre, for the
        // icons after it.
        if (icons.empty()) {
            spacing = std::trunc(size.height * kIconScale + kIconGap);
            column = std::trunc(size.width * kIconScale / 2.0f);
            icon->setPosition(mine ? column : width - size.width * kIconScale / 2.0f, clipY + spacing);
            supporterBar->addChild(icon);
        } else {
            // The second icon lands at the strip's origin and each later one a step lower: with a
            // spacing of 74 the second, third and fourth are at 0, -74 and -148. The subtraction
            // cannot wrap, since this branch needs at least one icon in the list.
            const float y = -static_cast<float>(icons.size() - 1) * spacing;
            icon->setPosition(mine ? column : -(size.width * kIconScale / 2.0f), y);
            strip->addChild(icon);
        }
        // `icons` holds this reference until it is cleared; a list member, not a request hold.
        icon->retain();
        icons.push_back(icon);
    }
    platform::Vec2& collapsed = mine ? mySupporterCollapsedPosition : enemySupporterCollapsedPosition;
    // Cleared first so that a lone supporter does not inherit the offset of a longer column from
    // an earlier match.
    collapsed = platform::Vec2(0.0f, 0.0f);
    // One supporter stands alone above the strip: the arrow stays hidden and a fold only swaps it
    // for the active icon.
    if (icons.size() < 2 || arrow == nullptr) return;
    const SupporterCoolTimeIcon* last = icons.back();
    arrow->setVisible(true);
    // A negative vertical scale marks the column as expanded; toggleSupporters reads the state
    // back from this sign.
    arrow->setScaleY(-kArrowScale);
    arrow->setPosition(last->getPositionX(), last->getPositionY() - spacing / 2.0f - kArrowGap);
    // Lifts the strip until its last icon is level with the first one. With four icons and a
    // spacing of 74 the last is at -148, so the offset is 222 and it ends at 74, above the window.
    // The arrow goes from -191 to 31, still below the window's top at 40, and can be tapped to
    // unfold.
    collapsed = platform::Vec2(0.0f, spacing - last->getPositionY());
}

// Folds or unfolds one side; taps on the arrow, on a list icon and on the active icon all end up
// here. A side that was not built or has no icons is left alone, which also guarantees that
// front() below has an element.
void ArenaScene::toggleSupporters(bool mine) {
    platform::Node* strip = mine ? mySupporterStrip : enemySupporterStrip;
    ZubNode::ZubSpriteButton* arrow = mine ? mySupporterArrow : enemySupporterArrow;
    SupporterCoolTimeIconPreview* active = mine ? activeSupporterIcon : activeEnemySupporterIcon;
    std::vector<SupporterCoolTimeIcon*>& icons = mine ? mySupporterIcons : enemySupporterIcons;
    if (strip == nullptr || icons.empty()) return;
    // The arrow's vertical scale holds the state; a lone supporter has no arrow, its first icon tells.
    const bool expanded = arrow != nullptr && arrow->isVisible() ? arrow->getScaleY() < 0.0f : icons.front()->isShown();
    // Also discards the pending callback of an unfinished fold. Without this, a quick second tap
    // would show the icons and the old callback would hide them again.
    strip->stopAllActions();
    if (expanded) {
        if (arrow != nullptr) arrow->setScaleY(kArrowScale);
        const platform::Vec2 target = mine ? mySupporterCollapsedPosition : enemySupporterCollapsedPosition;
        // The icons are hidden only when the slide has finished, so that they stay visible while
        // moving out of the window. The callback looks the list up again at that time.
        strip->runAction(platform::Sequence::create(
            platform::EaseOut::create(platform::MoveTo::create(kSlideTime, target), kEaseRate),
            platform::CallFunc::create([this, mine] {
                for (SupporterCoolTimeIcon* icon : mine ? mySupporterIcons : enemySupporterIcons) icon->hide();
            })));
        // The active icon appears before the first list icon is hidden, as both share the same
        // place at the top of the column.
        setActiveIcon(mine);
        icons.front()->hide();
        return;
    }
    strip->runAction(platform::EaseIn::create(platform::MoveTo::create(kSlideTime, platform::Vec2(0.0f, 0.0f)), kEaseRate));
    if (arrow != nullptr) arrow->setScaleY(-kArrowScale);
    if (active != nullptr) {
        active->pause();
        active->setVisible(false);
    }
    // Shown right away, not at the end of the slide, so the icons are visible as the strip comes
    // down.
    for (SupporterCoolTimeIcon* icon : icons) icon->show();
}

void ArenaScene::onClick_SupportArrow(platform::Node*) { toggleSupporters(true); }
void ArenaScene::onClickSupporterIcon() { toggleSupporters(true); }
void ArenaScene::onClick_EnemySupportArrow(platform::Node*) { toggleSupporters(false); }
void ArenaScene::onClickEnemySupporterIcon() { toggleSupporters(false); }

// Chooses the supporter shown while the column is folded: the one with the shortest cool-down
// still running, with the first in the list as the starting choice.
void ArenaScene::setActiveIcon(bool mine) {
    SupporterCoolTimeIconPreview* active = mine ? activeSupporterIcon : activeEnemySupporterIcon;
    if (active == nullptr) return;
    Character* chosen = nullptr;
    for (Character* supporter : mine ? mySupporters : enemySupporters) {
        if (chosen == nullptr) {
            chosen = supporter;
            continue;
        }
        const float rest = cooldownOf(supporter);
        const float best = cooldownOf(chosen);
        // Rest times of 5, 3 and 0 choose the 3, because a later supporter needs a value above
        // zero to take over. A negative first value gives way to any running one, so -1 and 8
        // choose the 8, while a first value of exactly 0 stays chosen.
        if (rest > 0.0f && (best < 0.0f || best > rest)) chosen = supporter;
    }
    active->initUI(chosen);
    active->resume();
    active->setVisible(true);
}

void ArenaScene::setActiveSupportIcon() { setActiveIcon(true); }
void ArenaScene::setActiveEnemySupportIcon() { setActiveIcon(false); }

// A supporter can be shown twice, in its list icon and in the active icon, so both are told and
// stay in step. The active icon is matched by character, since it may be showing another
// supporter.
void ArenaScene::playSkillIcon(bool mine, Character* supporter) {
    for (SupporterCoolTimeIcon* icon : mine ? mySupporterIcons : enemySupporterIcons) {
        if (icon->getCharacter() != supporter) continue;
        icon->startSkill();
        break;
    }
    SupporterCoolTimeIconPreview* active = mine ? activeSupporterIcon : activeEnemySupporterIcon;
    if (active != nullptr && active->getCharacter() == supporter) active->startSkill();
}

// Runs from the hit callbacks that makeHero installs. A supporter needs a finished cool-down, an
// enabled skill and a target check that passes; the loop does not stop at the first match, so one
// hit can start several supporters.
void ArenaScene::playSkills(bool mine) {
    for (Character* supporter : mine ? mySupporters : enemySupporters) {
        const int skill = supporter->supporterSkillSlot;
        if (cooldownOf(supporter) > 0.0f || !supporter->isSkillEnable(skill) ||
            !supporter->isTargetSkillEnable(skill, false))
            continue;
        playSkillIcon(mine, supporter);
    }
}

void ArenaScene::playSupportersSkill() { playSkills(true); }
void ArenaScene::playEnemySupportersSkill() { playSkills(false); }
void ArenaScene::playSupporterSkillIcon(Character* supporter) { playSkillIcon(true, supporter); }
void ArenaScene::playEnemySupporterSkillIcon(Character* supporter) { playSkillIcon(false, supporter); }

// Called through the callback given to isSupporter in addSupporter, with the flag telling whether
// the supporter came in or left. The list icon and the active icon are matched the same way as in
// playSkillIcon.
void ArenaScene::setSkillActivate(bool mine, Character* supporter, bool active) {
    for (SupporterCoolTimeIcon* icon : mine ? mySupporterIcons : enemySupporterIcons) {
        if (icon->getCharacter() != supporter) continue;
        icon->IsActivateSkill(active);
        break;
    }
    SupporterCoolTimeIconPreview* preview = mine ? activeSupporterIcon : activeEnemySupporterIcon;
    if (preview != nullptr && preview->getCharacter() == supporter) preview->IsActivateSkill(active);
}

void ArenaScene::setSupporterSkillActivate(Character* supporter, bool active) { setSkillActivate(true, supporter, active); }
void ArenaScene::setEnemySupporterSkillActivate(Character* supporter, bool active) {
    setSkillActivate(false, supporter, active);
}

namespace {

// The caller's copy holds its own references: a rebuild for the next match releases the bar's.
platform::RefVector<SupporterCoolTimeIcon> heldCopy(const std::vector<SupporterCoolTimeIcon*>& icons) {
    // Each pushBack takes a reference, so the icons in the copy stay alive until the caller drops
    // it, even if the list is cleared meanwhile.
    platform::RefVector<SupporterCoolTimeIcon> copy;
    copy.reserve(icons.size());
    for (SupporterCoolTimeIcon* icon : icons) copy.pushBack(icon);
    return copy;
}

}  // namespace

platform::RefVector<SupporterCoolTimeIcon> ArenaScene::supportIcons() const { return heldCopy(mySupporterIcons); }
platform::RefVector<SupporterCoolTimeIcon> ArenaScene::enemySupportIcons() const { return heldCopy(enemySupporterIcons); }

// With deactivate set, the skill state is cleared and the updates stop, but running actions play
// on. Without it, actions and updates both stop and the skill state is left as it is.
void ArenaScene::stopSupporterIcons(bool deactivate) {
    for (auto* icons : {&mySupporterIcons, &enemySupporterIcons}) {
        for (SupporterCoolTimeIcon* icon : *icons) {
            if (deactivate) {
                icon->IsActivateSkill(false);
                icon->unscheduleUpdate();
            } else {
                stopIcon(icon);
            }
        }
    }
    for (SupporterCoolTimeIconPreview* active : {activeSupporterIcon, activeEnemySupporterIcon}) {
        // The active icons exist only after a side has been built, so in other arenas these
        // pointers can be null.
        if (active == nullptr) continue;
        if (deactivate) {
            active->IsActivateSkill(false);
            active->unscheduleUpdate();
        } else {
            stopIcon(active);
        }
    }
}

// Gives back just the references taken when the icons were built. The icons are not detached, so
// one still on the bar lives on through its parent. Clearing the lists keeps a later rebuild from
// releasing the same icons twice.
void ArenaScene::releaseSupporterIcons() {
    for (auto* icons : {&mySupporterIcons, &enemySupporterIcons}) {
        for (SupporterCoolTimeIcon* icon : *icons) icon->release();
        icons->clear();
    }
}
