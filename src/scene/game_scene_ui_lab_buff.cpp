/*
 * Plays the pick-up of a lab stage buff on the content panel and leaves an icon that explains it.
 * showBuffEffect stores the effect number as the skeleton's tag and starts the animation, whose
 * events arrive in onLabEffectEvent: "in" brings up the icon and the buff's name, "go" sends the
 * icon to the daily buffs and fades the name. A click on the icon toggles a notice built from the
 * same tag. The icon, the name and the notice are children of dungeonPanel, found again by name.
 */
#include <cmath>
#include <string>

#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_parts.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kLabBuffPart = "lab buff effect";
// The content panel's timer box, under which the pick-up plays.
constexpr int kLabBuffTimerTag = 6001;
constexpr float kLabBuffFade = 0.35f;
constexpr float kLabBuffFlight = 0.5f;
const platform::Vec2 kLabBuffNameAt(379.0f, 645.0f);
const platform::Color3B kLabBuffNotiColour(94, 72, 50);

// The stage buff's text: its effect's name and its value in percent, or the no-buff text.
std::string labBuffText(int effect) {
    // Effect 0 stands for no buff, here and in labBuffIconFrame.
    if (effect == 0) return Language::Lang("common_719");
    const InfoContaminatedLabBuff* buff = UserInfo::getInstance().getContaminatedLabBuff();
    // Rounded to the nearest whole percent: a value of 0.125 becomes 12.5 and shows as 13, where a
    // plain cast would show 12. Without a buff record the text says 0.
    const int percent = buff != nullptr ? static_cast<int>(std::lround(buff->getBuffVal() * 100.0f)) : 0;
    return ZubUtils::format(Language::Lang("common_174").c_str(), GameManager::GetCharacterEffectName(effect),
                            percent);
}

std::string labBuffIconFrame(int effect) {
    return effect == 0 ? std::string("x.png") : GameManager::GetCharacterEffectIconPath(effect);
}

// A box of `node` in the space of `space`.
platform::Rect labBuffBoxIn(const platform::Node* node, const platform::Node* space) {
    const platform::Rect box = node->getBoundingBox();
    const platform::Node* parent = node->getParent();
    // A box already in the wanted space is returned as it is. Otherwise two opposite corners go
    // through world coordinates, which is enough while neither space is rotated against the other.
    if (parent == nullptr || space == nullptr || parent == space) return box;
    const platform::Vec2 low = space->convertToNodeSpace(parent->convertToWorldSpace(box.origin));
    const platform::Vec2 high = space->convertToNodeSpace(
        parent->convertToWorldSpace(platform::Vec2(box.getMaxX(), box.getMaxY())));
    return platform::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

}  // namespace

void GameSceneUI::showBuffEffect(int effect) {
    if (labEffect == nullptr || dungeonPanel == nullptr) return;
    // The tag is the one place the effect number is kept; the events and the icon's click read it
    // from there, so it must be set before the animation starts.
    labEffect->setTag(effect);
    labEffect->clearTrack(1);
    labEffect->setAnimation(1, "null", false);
    // The zero-length update applies the "null" animation at once, so the skeleton does not appear
    // with the last pose of an earlier pick-up when it is shown below.
    labEffect->update(0.0f);
    if (platform::Node* timer = dungeonPanel->getChildByTag(kLabBuffTimerTag)) {
        const platform::Rect box = timer->getBoundingBox();
        labEffect->setPosition(box.getMidX() + 6.0f, box.getMinY() - 163.0f);
    }
    labEffect->setVisible(true);
    labEffect->setAnimation(1, "all_buff_1", false);
    if (platform::Node* icon = dungeonPanel->getChildByName("buff_icon")) {
        // An icon still in flight from the previous buff ends its sequence by hiding the skeleton.
        // Stopping its actions keeps that from hiding the effect that has just started.
        icon->stopAllActions();
        icon->setOpacity(0);
    }
    if (platform::Node* noti = dungeonPanel->getChildByName("noti")) {
        // An open notice would still describe the previous buff, so it closes together with its
        // text.
        noti->setVisible(false);
        if (platform::Node* text = dungeonPanel->getChildByName("noti_text")) text->setVisible(false);
    }
}

void GameSceneUI::onClick_LabBuffIcon() {
    if (dungeonPanel == nullptr || labEffect == nullptr) return;
    platform::Node* noti = dungeonPanel->getChildByName("noti");
    auto* text = dynamic_cast<ZubNode::ZubLabel*>(dungeonPanel->getChildByName("noti_text"));
    if (noti == nullptr || text == nullptr) return;
    // The text is rebuilt at each click, so it follows the current tag and buff value. The
    // notice's own visibility is the toggle state, and the label copies it.
    text->setString(labBuffText(labEffect->getTag()));
    const bool show = !noti->isVisible();
    noti->setVisible(show);
    text->setVisible(show);
}

void GameSceneUI::onLabEffectEvent(const std::string& event) {
    if (event != "in" && event != "go") return;
    if (labEffect == nullptr || dungeonPanel == nullptr) return;
    const int effect = labEffect->getTag();

    // The icon flies to the left of the last daily buff icon shown, or of their background.
    platform::Node* anchor = nullptr;
    // Runs from the highest slot down and stops at the first visible icon: with slots 1 and 2
    // showing, slot 2 becomes the anchor.
    for (int slot = kBuffSlots; slot >= 1 && anchor == nullptr; --slot) {
        platform::Sprite* icon = getBuffIcon(slot);
        if (icon != nullptr && icon->isVisible()) anchor = icon;
    }
    if (anchor == nullptr) anchor = dailyBuffBackground;
    const platform::Rect anchorBox = anchor != nullptr ? labBuffBoxIn(anchor, dungeonPanel) : platform::Rect();

    auto* icon = dynamic_cast<ZubNode::ZubSpriteButton*>(dungeonPanel->getChildByName("buff_icon"));
    // The parts are made on first need and reused afterwards. A panel that was rebuilt no longer
    // has them under these names and gets new ones.
    if (icon == nullptr) {
        icon = ZubNode::ZubSpriteButton::createWithSpriteFrame(labBuffIconFrame(effect),
                                                               [this](ZubNode::ZubButtonItem*) { onClick_LabBuffIcon(); });
        if (icon == nullptr) return;
        icon->setName("buff_icon");
        icon->setVisible(false);
        dungeonPanel->addChild(icon, anchor != nullptr ? anchor->getLocalZOrder() : 0);
    }
    if (dungeonPanel->getChildByName("noti") == nullptr) {
        platform::Scale9Sprite* noti = hud_parts::scale9(true, "res/ui/common/common_id_talkbg_1.png", kLabBuffPart);
        noti->setCapInsets(platform::Rect(40.0f, 15.0f, 3.0f, 12.0f));
        noti->setContentSize(platform::Size(240.0f, 82.0f));
        noti->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        // Mirrors the box, so from its left-hand anchor it now reaches leftwards: placed at x =
        // 500 with a width of 240, it covers 260 to 500.
        noti->setScaleX(-1.0f);
        noti->setName("noti");
        noti->setVisible(false);
        noti->setPosition(anchorBox.getMaxX() + 70.0f, anchorBox.getMaxY() + 16.0f);
        dungeonPanel->addChild(noti);
        ZubNode::ZubLabel* text = hud_parts::label("", 20.0f);
        text->setColor(kLabBuffNotiColour);
        text->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        text->setMaxLineWidth(215.0f);
        text->setName("noti_text");
        text->setVisible(false);
        // The label is placed by the box's middle but added to the panel, because as a child of
        // the mirrored box it would be mirrored too.
        const platform::Rect box = noti->getBoundingBox();
        text->setPosition(box.getMidX() - 5.0f, box.getMidY() + 5.0f);
        dungeonPanel->addChild(text);
    }
    auto* name = dynamic_cast<ZubNode::ZubLabel*>(dungeonPanel->getChildByName("buff_name"));
    if (name == nullptr) {
        name = hud_parts::label("", 26.0f);
        name->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        name->enableOutline(platform::Color4B::BLACK, 1);
        name->setName("buff_name");
        name->setVisible(false);
        dungeonPanel->addChild(name);
    }

    if (event == "in") {
        // The icon may be left over from an earlier buff, so its image, opacity and scale are all
        // set again before the new actions start.
        icon->setTexture(labBuffIconFrame(effect));
        icon->stopAllActions();
        icon->setVisible(true);
        icon->setOpacity(0);
        icon->setScale(1.0f);
        if (platform::Node* timer = dungeonPanel->getChildByTag(kLabBuffTimerTag)) {
            const platform::Rect box = timer->getBoundingBox();
            icon->setPosition(box.getMidX(), box.getMinY() - 165.0f);
        }
        // The fade and the scaling end together: 0.35 seconds against 0.3 up to scale 5 plus 0.05
        // back to 4.
        icon->runAction(platform::Spawn::create(
            platform::FadeIn::create(kLabBuffFade),
            platform::Sequence::create(platform::EaseOut::create(platform::ScaleTo::create(0.3f, 5.0f), 2.0f),
                                       platform::ScaleTo::create(0.05f, 4.0f))));
        name->stopAllActions();
        name->setString(labBuffText(effect));
        name->setPosition(kLabBuffNameAt);
        name->setOpacity(0);
        name->setVisible(true);
        name->runAction(platform::FadeIn::create(kLabBuffFade));
        return;
    }

    labEffect->clearTrack(1);
    labEffect->setAnimation(1, "null", false);
    labEffect->update(0.0f);
    if (effect != 0) {
        // Half the icon's width at its landing scale of 2, so a centred icon stops 25 short of the
        // anchor. With a width of 40 and an anchor starting at x = 300, the target is 300 - 25 -
        // 40 = 235.
        const float half = icon->getContentSize().width * 2.0f / 2.0f;
        const platform::Vec2 target(anchorBox.getMinX() - 25.0f - half, anchorBox.getMidY());
        // The callback holds the skeleton itself, so the skeleton has to outlive the icon's
        // flight.
        platform::SkeletonAnimation* skeleton = labEffect;
        icon->runAction(platform::Sequence::create(
            platform::Spawn::create(platform::EaseSineOut::create(platform::ScaleTo::create(kLabBuffFlight, 2.0f)),
                                    platform::EaseSineOut::create(platform::MoveTo::create(kLabBuffFlight, target))),
            platform::CallFunc::create([skeleton]() { skeleton->setVisible(false); })));
    } else {
        // With no buff there is nothing to carry over to the daily buffs, so icon and skeleton
        // vanish at once.
        icon->setVisible(false);
        labEffect->setVisible(false);
    }
    // A fade-in still running would work against the fade-out; the final Hide takes the name out
    // of view until the next "in".
    name->stopAllActions();
    name->runAction(platform::Sequence::create(platform::FadeOut::create(kLabBuffFade), platform::Hide::create()));
}
