/*
 * Builds a quest box once and then updates it in place. create() initialises the node and initUI
 * adds the children; after that, showBox takes each change of progress and switches between the
 * running and the finished look. `done` and `shownQuest` together remember a finished quest, so
 * that repeated updates do not replay its animation. Parts that may fail to load, such as the auto
 * button and the skeleton, are left out and tested for null.
 */
#include "scene/hud/quest_progress.h"

#include <utility>

#include "data/story/info_main_quest.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/hud/hud_parts.h"
#include "scene/hud/quest_npc_goal.h"
#include "scene/initialised_node.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kOldQuestBoxPart = "QuestProgress";
constexpr float kOldQuestBoxScale = 0.8f;
constexpr float kOldQuestPop = 0.1f;
constexpr float kOldQuestCheckDelay = 0.5f;
constexpr float kOldQuestCheckFade = 0.25f;
constexpr int kOldQuestNoticeTrack = 1;

}  // namespace

QuestProgress* QuestProgress::create(TYPE type, Callback boxCallback, Callback autoCallback) {
    QuestProgress* made = initialisedNode(new QuestProgress);
    if (made != nullptr) made->initUI(type, std::move(boxCallback), std::move(autoCallback));
    return made;
}

void QuestProgress::initUI(TYPE typeIn, Callback boxCallback, Callback autoCallback) {
    type = typeIn;
    done = false;
    boxButton = ZubNode::ZubSpriteButton::createWithSpriteFrame("battle_quest_bg.png", boxCallback);
    // Leaving here keeps `titleLabel` null, and showBox tests that before touching any child.
    // create() still returns the node.
    if (boxButton == nullptr) return;
    boxButton->actionColor(0.1f, platform::Color3B::WHITE, platform::Color3B::GRAY, platform::Color3B::WHITE);
    boxButton->setTag(type);
    boxButton->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_LEFT);
    boxButton->setCascadeOpacityEnabled(true);
    // Scales the whole node, children included. The sizes and positions below are therefore in
    // unscaled units.
    setScale(kOldQuestBoxScale);
    const platform::Size size = boxButton->getContentSize();
    setContentSize(size);
    container = platform::Node::create();
    container->setContentSize(size);
    addChild(container);
    container->addChild(boxButton);

    autoButton = ZubNode::ZubSpriteButton::createWithSpriteFrame("battle_btn_quest_0.png", autoCallback);
    if (autoButton != nullptr) {
        autoButton->setContentSize(autoButton->getContentSize() * 1.5f);
        autoButton->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        autoButton->setTag(type);
        autoButton->setPosition(size.width - 66.0f, 26.0f);
        container->addChild(autoButton);
        // Read after the enlargement by 1.5, so the icon is placed from the middle of the larger
        // area.
        const platform::Size button = autoButton->getContentSize();
        platform::Sprite* loop = hud_parts::frameSprite("common_icon_loop_0.png", kOldQuestBoxPart);
        loop->setPosition(button.width * 0.5f - 22.0f, button.height * 0.5f + 1.0f);
        loop->setVisible(type == TYPE_MAIN);
        autoButton->addChild(loop);
        ZubNode::ZubLabel* label = hud_parts::label("", 18);
        label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        label->enableOutline(platform::Color4B::BLACK, 1);
        label->setPosition(button.width * 0.5f + (type == TYPE_MAIN ? 11.0f : 0.0f), button.height * 0.5f + 3.0f);
        autoButton->addChild(label);
    }
    skeleton = hud_parts::skeleton("res/ui/effect/ingame_quest", 1.0f, kOldQuestBoxPart);
    if (skeleton != nullptr) {
        skeleton->setVisible(false);
        skeleton->setPosition(size.width, 0.0f);
        container->addChild(skeleton);
    }
    check = hud_parts::frameSprite("battle_quest_check.png", kOldQuestBoxPart);
    check->setVisible(false);
    check->setPosition(0.0f, size.height * 0.66f);
    boxButton->addChild(check);
    titleLabel = hud_parts::label("", 24);
    // Both texts are anchored at their right edge, so longer ones grow to the left and stay 8
    // units inside the box.
    titleLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    titleLabel->setPosition(size.width - 8.0f, 113.0f);
    titleLabel->enableOutline(platform::Color4B::BLACK, 1);
    titleLabel->setColor(type == TYPE_MAIN ? platform::Color3B(172, 244, 88) : platform::Color3B(246, 206, 44));
    boxButton->addChild(titleLabel);
    descriptionLabel = hud_parts::label("", 24);
    descriptionLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    descriptionLabel->setPosition(size.width - 8.0f, size.height * 0.5f + 4.0f);
    descriptionLabel->enableOutline(platform::Color4B::BLACK, 1);
    boxButton->addChild(descriptionLabel);
}

void QuestProgress::showBox(platform::Ref* quest, const std::string& titleIn, const std::string& descriptionIn,
                            int count, int target) {
    if (GameScene::getInstance() == nullptr || titleLabel == nullptr) return;
    // A finished quest is drawn once. Without this, each further update would restart the text's
    // pop and fade the check in again. Another quest, or the same one while unfinished, goes
    // through.
    if (done && quest == shownQuest) return;
    shownQuest = quest;
    std::string title = titleIn;
    std::string description = descriptionIn;
    if (type == TYPE_NORMAL) title = Language::Lang("common_80") + title;
    // Only the main box replaces its description, and only if the quest yields an NPC goal; an
    // empty result leaves the caller's text.
    if (const auto* main = dynamic_cast<const InfoMainQuest*>(quest); type == TYPE_MAIN && main != nullptr) {
        if (std::string goal = quest_npc_goal::text(*main); !goal.empty()) description = std::move(goal);
    }
    // Only the description is cut to its first line.
    titleLabel->setString(hud_parts::cutTitle(title));
    description = hud_parts::shortTitle(description);
    // A description "Hunt" with count 3 and target 10 reads "Hunt 3/10".
    descriptionLabel->setString(target != 0 ? ZubUtils::format("%s %d/%d", description, count, target) : description);
    // Updates can arrive while the last pop is still running. It is stopped first so that two
    // scalings do not work on the label at once, and the new one ends at 1.0 from wherever the old
    // one stopped.
    descriptionLabel->stopAllActions();
    descriptionLabel->runAction(platform::Sequence::create(platform::ScaleTo::create(kOldQuestPop, 1.1f),
                                                           platform::ScaleTo::create(kOldQuestPop, 1.0f), nullptr));
    // A target of 0 never takes this branch for a count of 0 or more, so a quest without a count
    // is shown as done at once.
    if (count < target) {
        done = false;
        check->setVisible(false);
        // A box can go back from done to running when a new quest takes it over. The tracks are
        // cleared so the hidden skeleton does not keep its notice animation.
        if (skeleton != nullptr && skeleton->isVisible()) {
            skeleton->setVisible(false);
            skeleton->clearTracks();
        }
        return;
    }
    done = true;
    // Stops a fade still running from an earlier finished quest before the opacity is reset for
    // the new one.
    check->stopAllActions();
    // Must follow the title's setString, because the title's left edge depends on its text. The
    // check sits 20 units to the left of it.
    check->setPosition(titleLabel->getBoundingBox().getMinX() - 20.0f, titleLabel->getPositionY());
    check->setOpacity(0);
    check->setVisible(true);
    // The check is visible but fully transparent for 0.5 seconds, then fades in over 0.25, so it
    // is complete after 0.75.
    check->runAction(platform::Sequence::create(platform::DelayTime::create(kOldQuestCheckDelay),
                                                platform::FadeIn::create(kOldQuestCheckFade), nullptr));
    // If the notice already plays, moving from one finished quest to the next lets it run on
    // instead of restarting it.
    if (skeleton != nullptr && !skeleton->isVisible()) {
        skeleton->setVisible(true);
        skeleton->setAnimation(kOldQuestNoticeTrack, type == TYPE_MAIN ? "quest_notice1" : "quest_notice2", true);
    }
}
