// The supporter strip at the field layer's left edge, and its folded preview.
#include "battle/battle.h"
#include "battle/character.h"
#include "platform/actions/actions.h"
#include "platform/scene/clipping_node.h"
#include "platform/scene/layer_color.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/supporter_cool_time_icon.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr const char* kArrowImage = "res/ui/supporting/supporting_arrow_1.png";
// The sign of the arrow's scale doubles as the strip's state: onClick_SupportArrow reads -2 as
// open and anything else as folded. Changing the arrow's scale elsewhere would upset the toggle.
constexpr float kOpenArrowScale = -2.0f;
constexpr float kFoldedArrowScale = 2.0f;
constexpr float kPreviewScale = 0.7f;
constexpr float kFoldTime = 0.5f;
constexpr float kFoldRate = 3.0f;
constexpr int kTouchAreaZ = 100;

}  // namespace

// Can be called again whenever the team changes. The containers, preview and arrows are built
// once, while the icons are thrown away and rebuilt each time.
void GameSceneUI::setSupportTeamUI() {
    if (fieldLayer == nullptr) return;
    if (supportStrip == nullptr) {
        // This layer is the clip's stencil: strip children show only inside x 0 to 80 and y -260
        // to 40 of the clip, so icons slid above the top edge disappear.
        auto* region = platform::LayerColor::create(platform::Color4B::WHITE, 80.0f, 300.0f);
        region->setPosition(0.0f, -260.0f);
        supportClip = platform::ClippingNode::create(region);
        supportClip->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        supportClip->setPosition(0.0f, fieldLayer->getContentSize().height / 2.0f + 10.0f);
        fieldLayer->addChild(supportClip);
        supportStrip = platform::Node::create();
        supportStrip->setAnchorPoint(platform::Vec2::ZERO);
        supportStrip->setPosition(platform::Vec2::ZERO);
        supportClip->addChild(supportStrip);
        const auto onArrow = [this](ZubNode::ZubButtonItem* sender) { onClick_SupportArrow(sender); };
        supportTouchArea = ZubNode::ZubSpriteButton::create(kArrowImage, onArrow);
        if (supportTouchArea != nullptr) {
            supportTouchArea->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
            supportTouchArea->setScale(2.0f);
            supportTouchArea->setColor(platform::Color3B(255, 0, 0));
            supportTouchArea->setPosition(platform::Vec2::ZERO);
            supportTouchArea->setVisible(false);
            supportStrip->addChild(supportTouchArea, kTouchAreaZ);
        }
        supportPreview = SupporterCoolTimeIconPreview::create([this] { onClickSupporterIcon(); });
        if (supportPreview != nullptr) {
            const platform::Size size = supportPreview->getContentSize();
            supportPreview->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
            supportPreview->setScale(kPreviewScale);
            // At scale 0.7, half the width is 0.35 of the full width, so the preview's left edge
            // touches x 0. It hangs on the field layer, outside the clip, and therefore does not
            // move with the strip.
            supportPreview->setPosition(0.35f * size.width, supportClip->getPositionY() + 0.7f * size.height + 4.0f);
            fieldLayer->addChild(supportPreview);
        }
        supportArrow = ZubNode::ZubSpriteButton::create(kArrowImage, onArrow);
        if (supportArrow != nullptr) {
            supportArrow->setScale(2.0f);
            supportArrow->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
            supportStrip->addChild(supportArrow);
        }
    }

    // Stops a fold still in motion; its closing callback walks supportIconList and would hide the
    // new icons.
    supportStrip->stopAllActions();
    supportStrip->setVisible(false);
    for (SupporterCoolTimeIcon* icon : supportIconList) {
        icon->stopAllActions();
        // The icons hang on two different parents, so each is detached from its own before the
        // list lets go of it.
        icon->unscheduleUpdate();
        icon->removeFromParent();
    }
    supportIconList.clear();
    if (supportPreview != nullptr) {
        supportPreview->pause();
        supportPreview->stopAllActions();
        supportPreview->setVisible(false);
    }
    if (supportArrow != nullptr) supportArrow->setVisible(false);

    Battle* battle = Battle::getInstance();
    // Without a battle or available supporters everything stays hidden, as set above.
    if (battle == nullptr || !battle->isSupportingAvailable()) return;
    supportStrip->setVisible(true);
    // A fold may have left the strip at its fold target, so it has to return to the open position.
    supportStrip->setPosition(platform::Vec2::ZERO);
    float step = 0.0f;
    float x0 = 0.0f;
    int k = 0;
    for (Character* supporter : battle->mySupportTeamList()) {
        SupporterCoolTimeIcon* icon =
            SupporterCoolTimeIcon::create(supporter, supportPreview, [this] { onClickSupporterIcon(); });
        // The counter k moves only for icons that were made, so a failed one leaves no gap in the
        // column.
        if (icon == nullptr) continue;
        icon->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        if (k == 0) {
            const platform::Size size = icon->getContentSize();
            // Cut to a whole number: an icon height of 101 gives 70.7 + 4 = 74.7, so the step is
            // 74.
            step = static_cast<float>(static_cast<int>(0.7f * size.height + 4.0f));
            x0 = static_cast<float>(static_cast<int>(0.35f * size.width));
            // The first icon goes on the field layer, one step above the strip's origin, and so
            // stays in place while the strip slides.
            icon->setPosition(x0, supportClip->getPositionY() + step);
            fieldLayer->addChild(icon);
        } else {
            // With a step of 74, the second icon sits at 0, the third at -74 and the fourth at
            // -148.
            icon->setPosition(x0, step * static_cast<float>(1 - k));
            supportStrip->addChild(icon);
        }
        supportIconList.pushBack(icon);
        ++k;
    }
    if (supportIconList.empty()) return;
    const SupporterCoolTimeIcon* first = supportIconList.front();
    const SupporterCoolTimeIcon* last = supportIconList.back();
    if (supportArrow != nullptr) {
        supportArrow->setVisible(true);
        supportArrow->setPosition(last->getPositionX(), last->getPositionY() - step / 2.0f - 6.0f);
        supportArrow->setScale(kOpenArrowScale);
    }
    if (supportTouchArea != nullptr)
        supportTouchArea->setTextureSize(
            platform::Size(first->getContentSize().width, first->getContentSize().height * step));
    // With three icons and a step of 74 the last one is at -74, so the target is 148. That lifts
    // the last icon to 74, above the clip's edge at 40, while the arrow goes from -117 to 31 and
    // stays inside the clip.
    supportFoldTarget = platform::Vec2(0.0f, step - last->getPositionY());
}

// Checks the arrow and the strip for both fold and open, which use them without a test of their
// own. The sender is ignored, so null is fine.
void GameSceneUI::onClick_SupportArrow(ZubNode::ZubButtonItem*) {
    if (supportArrow == nullptr || supportStrip == nullptr) return;
    if (supportArrow->getScaleY() == kOpenArrowScale) {
        foldSupportStrip();
    } else {
        openSupportStrip();
    }
}

// The arrow flips at once, so another press during the slide already reverses it. The strip's
// icons hide only when the slide ends, so they remain visible while moving.
void GameSceneUI::foldSupportStrip() {
    supportArrow->setScale(kFoldedArrowScale);
    supportStrip->stopAllActions();
    supportStrip->runAction(platform::Sequence::create(
        platform::EaseOut::create(platform::MoveTo::create(kFoldTime, supportFoldTarget), kFoldRate),
        platform::CallFunc::create([this] {
            for (SupporterCoolTimeIcon* icon : supportIconList) icon->hide();
        })));
    setActiveSupportIcon();
    // The first icon does not slide with the strip, so it is hidden immediately and the preview
    // takes over.
    if (!supportIconList.empty()) supportIconList.front()->hide();
}

void GameSceneUI::openSupportStrip() {
    // Also cancels the pending callback of an unfinished fold, which would otherwise hide the
    // icons shown below.
    supportStrip->stopAllActions();
    supportStrip->runAction(
        platform::EaseIn::create(platform::MoveTo::create(kFoldTime, platform::Vec2::ZERO), kFoldRate));
    supportArrow->setScale(kOpenArrowScale);
    if (supportPreview != nullptr) {
        supportPreview->pause();
        supportPreview->setVisible(false);
    }
    for (SupporterCoolTimeIcon* icon : supportIconList) icon->show();
}

void GameSceneUI::onClickSupporterIcon() { onClick_SupportArrow(nullptr); }

// Shows one supporter in the preview: the first by default or, on a battle field, the one with the
// shortest positive wait. With no battle or no supporters, initUI receives null.
void GameSceneUI::setActiveSupportIcon() {
    Battle* battle = Battle::getInstance();
    Character* choice = nullptr;
    if (battle != nullptr) {
        const std::vector<Character*>& supporters = battle->mySupportTeamList();
        const GameScene* scene = GameScene::getInstance();
        if (!supporters.empty()) choice = supporters.front();
        if (scene != nullptr && scene->isBattleField()) {
            // The next skill to come: a ready supporter (0 left) never takes the place.
            for (std::size_t i = 1; i < supporters.size(); ++i) {
                Character* later = supporters[i];
                const float rest = later->getRestSkillCoolTime(later->supporterSkillSlot);
                const float current = choice->getRestSkillCoolTime(choice->supporterSkillSlot);
                // Waits of 9, 0, 5 and 7 end on the 5: the 0 is skipped, 5 beats 9, and 7 does not
                // beat 5. A first supporter at exactly 0 keeps its place, while a negative wait
                // gives way to any positive one.
                if (rest > 0.0f && (current < 0.0f || current > rest)) choice = later;
            }
        }
    }
    if (supportPreview == nullptr) return;
    supportPreview->initUI(choice);
    supportPreview->resume();
    supportPreview->setVisible(true);
}

// Answers a copy, so adding to or removing from it does not touch the HUD's own list.
platform::RefVector<SupporterCoolTimeIcon> GameSceneUI::supportIcons() const { return supportIconList; }

// Updates the first icon of this supporter, and the preview only if it shows the same one. A
// supporter without an icon changes nothing, not even the preview.
void GameSceneUI::setSupporterSkillActivate(Character* supporter, bool active) {
    for (SupporterCoolTimeIcon* icon : supportIconList) {
        if (icon->getCharacter() != supporter) continue;
        icon->IsActivateSkill(active);
        if (supportPreview != nullptr && supportPreview->getCharacter() == supporter) supportPreview->IsActivateSkill(active);
        return;
    }
}

void GameSceneUI::playSupporterSkillIcon(Character* supporter) {
    for (SupporterCoolTimeIcon* icon : supportIconList) {
        if (icon->getCharacter() != supporter) continue;
        icon->startSkill();
        // The preview may be showing another supporter, whose display must not start with this
        // one's skill.
        if (supportPreview != nullptr && supportPreview->getCharacter() == supporter) supportPreview->startSkill();
        return;
    }
}
