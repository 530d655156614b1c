/*
 * Builds the community and review prompts on one shared layout and handles their clicks. Each
 * prompt's initUI has to call buildCommon first, because that creates the background and the
 * action button onto which the prompt then adds its own texts. The close button and the action
 * button share one callback, and onClick_Btn tells them apart by node name, so the name given to
 * buildCommon must equal the string compared there. Both actions open the store page; the
 * community one also reports to its achievement, while the review one stores that it was used.
 */
#include "app/options/store_prompt_popup.h"

#include <algorithm>

#include "app/options/store_prompts.h"
#include "data/game_manager.h"
#include "data/quests/info_achievement.h"
#include "data/quests/quest_tables.h"
#include "net/messages/packet_manager_quests.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_action.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_create.h"
#include "ui/popup_text.h"

namespace {

const platform::Color3B kPromptTitle(10, 10, 10);

// A null sender, or one that is not a node, gives an empty name. That matches no branch of the
// click handlers, so such a click does nothing.
std::string promptSenderName(platform::Ref* sender) {
    const auto* node = dynamic_cast<platform::Node*>(sender);
    return node != nullptr ? node->getName() : std::string();
}

// The first reward count of the community achievement's current step; a step below 1 is raised
// to 1 on the record, and a step past the last shows the last.
int communityRewardCount() {
    InfoAchievement* achievement = GameManager::getInstance().quests().GetAchievement(StorePrompts::kCommunityAchievement);
    // This return has to precede the indexing: with no levels, `shown` would be 0 and the index -1
    // would wrap to a huge unsigned value.
    if (achievement == nullptr || achievement->getLevels().empty()) return 0;
    if (achievement->getLevel() < 1) achievement->setLevel(1);
    // Levels count from 1 and the vector from 0. With three levels, level 2 reads index 1, while
    // level 4 is cut to 3 and reads index 2. The level read needs at least one reward for at(0).
    const int shown = std::min(achievement->getLevel(), static_cast<int>(achievement->getLevels().size()));
    return achievement->getLevels()[static_cast<std::size_t>(shown - 1)].rewards.at(0).count;
}

}  // namespace

bool StorePromptPopup::init() { return PopupBase::init(); }

void StorePromptPopup::showPopup() {
    PopupBase::showPopup();
    // The background exists only after buildCommon has run; a popup shown earlier skips the
    // animation.
    if (background != nullptr) ZubAction::ShowPopup(background, true);
}

void StorePromptPopup::buildCommon(const char* actionName) {
    background = platform::Sprite::create("res/ui/review/review_popup_bg.png");
    // The empty sprite keeps `background` non-null when the image cannot be loaded, since
    // everything below and both initUI methods use it without a check.
    if (background == nullptr) background = platform::Sprite::create();
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height * 0.55f);
    addChild(background);
    const platform::Size size = background->getContentSize();
    // onClick_Btn is virtual, so this one callback reaches the handler of whichever prompt was
    // built.
    const auto clicked = [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); };

    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createScale9Sprite("res/ui/review/review_popup_x.png", clicked);
    close->setName("CLOSE");
    close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    // Measured from the top right corner of the background: at 600 by 400 the button sits at (555,
    // 358).
    close->setPosition(size.width - 45.0f, size.height - 42.0f);
    background->addChild(close);

    // `at` is a fraction of the background's size, not a position in points, and a `widest` of 0
    // means no width limit. On a background 600 wide the first text is centred at 0.653 * 600 =
    // 391.8.
    struct PromptText {
        const char* key;
        float size;
        platform::Color3B colour;
        platform::Vec2 at;
        float widest;
    };
    const PromptText texts[] = {{"review_popup_01", 30.0f, platform::Color3B::BLACK, {0.653f, 0.77f}, 390.0f},
                                {"review_popup_02", 30.0f, platform::Color3B::BLACK, {0.235f, 0.5f}, 0.0f},
                                {"review_popup_03", 24.0f, platform::Color3B::WHITE, {0.42f, 0.364f}, 0.0f}};
    for (const PromptText& text : texts) {
        ZubNode::ZubLabel* label = popup_text::label(Language::Lang(text.key), text.size, text.colour);
        if (text.widest > 0.0f) label->setMaxScaleWidth(text.widest);
        label->setPosition(size.width * text.at.x, size.height * text.at.y);
        background->addChild(label);
    }

    actionButton = ZubNode::ZubSpriteButton::createScale9Sprite("res/ui/review/review_popup_btn.png", clicked);
    actionButton->setName(actionName);
    actionButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    // The negative height puts the button below the background's lower edge. A button 100 high
    // gets its centre at -120, which leaves a gap of 70 above it.
    actionButton->setPosition(size.width / 2.0f, -(actionButton->getContentSize().height / 2.0f) - 70.0f);
    background->addChild(actionButton);
}

FBLikepopup* FBLikepopup::create() { return createInitialisedPopup<FBLikepopup>(); }

void FBLikepopup::initUI() {
    buildCommon("LIKE");
    const platform::Size size = background->getContentSize();
    ZubNode::ZubLabel* title = popup_text::label(Language::Lang("common_617"), 30.0f, kPromptTitle);
    title->setPosition(size.width / 2.0f, size.height * 0.95f);
    background->addChild(title);

    // The icon and the reward text are children of the button, so they are placed by its size and
    // move and scale with it.
    const platform::Size button = actionButton->getContentSize();
    platform::Sprite* icon = platform::Sprite::create("res/ui/review/fb_like.png");
    if (icon == nullptr) icon = platform::Sprite::create();
    icon->setScale(0.5f);
    icon->setPosition(button.width * 0.25f, button.height * 0.55f);
    actionButton->addChild(icon);
    // The translated text serves as the format for the count, so each translation must keep a
    // matching placeholder. Reading the count can also raise the achievement's level to 1.
    ZubNode::ZubLabel* label = popup_text::outlinedLabel(
        ZubUtils::format(Language::Lang("common_2709").c_str(), communityRewardCount()), 30.0f,
        platform::Color3B::WHITE, true);
    label->setName("REWARD");
    label->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // The bounding box includes the icon's scale of 0.5, so the scale must be set before this
    // line. With the left-centre anchor, the text starts 10 points right of the icon as drawn.
    label->setPosition(icon->getBoundingBox().getMaxX() + 10.0f, button.height * 0.55f);
    actionButton->addChild(label);
}

void FBLikepopup::onClick_Btn(platform::Ref* sender) {
    const std::string name = promptSenderName(sender);
    if (name == "CLOSE") {
        hidePopup();
    } else if (name == "LIKE") {
        StorePrompts::openStorePage();
        // Open until the request ends: the reply closes it whatever its result, and so does a
        // request given up or a reply refused. The callbacks hold it while they live, so a
        // request that ends without any answer lets it go too.
        const auto close = [self = platform::RefPtr<FBLikepopup>(this)] { self->hidePopup(); };
        // The first callback only drops the reply's text, so that both endings run the same
        // `close`. Each callback keeps its own copy and with it its own reference to the popup.
        PacketManager::Quests::updateUserAchievementCount(
            StorePrompts::kCommunityAchievement, 1, [close](const char*) { close(); }, close);
    }
}

ReviewPopup* ReviewPopup::create() { return createInitialisedPopup<ReviewPopup>(); }

void ReviewPopup::initUI() {
    buildCommon("REVIEW");
    const platform::Size button = actionButton->getContentSize();
    ZubNode::ZubLabel* label =
        popup_text::outlinedLabel(Language::Lang("common_617"), 30.0f, platform::Color3B::WHITE, true);
    label->setPosition(button.width * 0.5f, button.height * 0.55f);
    actionButton->addChild(label);
}

void ReviewPopup::onClick_Btn(platform::Ref* sender) {
    const std::string name = promptSenderName(sender);
    if (name == "CLOSE") {
        hidePopup();
    } else if (name == "REVIEW") {
        // Stored before the page opens, under the key that openAfterMainQuest reads back, so the
        // prompt counts as used whatever happens to the page.
        ZubUtils::UserDefaultBool(kUsedKey, true, true);
        StorePrompts::openStorePage();
    }
}
