// The anniversary pull mode of the event detail screen: one or ten pulls for the event coin, the
// day's featured rewards, the mileage milestones and the reveal of each pull.
#include <algorithm>
#include <string>

#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/events/daily_pick_reward.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_pull_item.h"
#include "data/game_manager.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "data/world/info_town.h"
#include "event_reward_generated.h"
#include "features/equipment/mini_equip_popup.h"
#include "features/event/event_detail_popup.h"
#include "features/event_games/minimap_event_popup.h"
#include "features/gifts/cell_box_reward.h"
#include "features/shop/package_popup.h"
#include "features/town/nearest_town_offer.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/messages/packet_manager_packages.h"
#include "net/messages/packet_manager_quests.h"
#include "net/messages/packet_manager_town_shops.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/clipping_node.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"
#include "platform/core/ref_vector.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Passed to the sprite and panel makers as a caller tag. It has no part in layout or lookup here,
// unlike kShine, whose text finds a node again.
constexpr const char* kPullScreen = "anniversary pull";
constexpr const char* kPullFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kPullName = "EventDetailPopup_pull";
// The result code afterAnnivPull requires before it takes coins or adds rewards. An absent reply
// is given result 0 there, so it falls on the failing side of the same comparison.
constexpr std::int32_t kPullOk = 127;
constexpr int kOfferPackage = 861030;
// The machine and the offer box play their main animation on this track. The box also runs
// "box_light" on track 2, so a change of either number must keep the two apart or one animation
// replaces the other.
constexpr int kTrack = 1;
constexpr int kHelpGuide = 9;
constexpr int kEquipmentReward = 5;
constexpr int kTownField = 2;
constexpr int kWalkDirection = 4;
constexpr int kPickLevel = 2;
// The shine is found again by this name, in drawEventAnniversaryPull to stop it and in
// afterAnnivRead to play it. No member holds it.
constexpr const char* kShine = "progressBgShine";
const platform::Color3B kPullCream(247, 245, 235);
const platform::Color3B kPullBrown(94, 72, 50);
const platform::Color4B kPullGold(255, 235, 100, 255);

// The coin, the price and the holding are read afresh on each call, so a pull in progress sees the
// current settings. A caller that needs one consistent figure for several uses takes it into a
// local first, as drawEventAnniversaryPull does.
int coinItem() { return GameManager::GetSettingInt(E_SETTING::COIN_GACHA_ITEM); }
int pullPrice() { return GameManager::GetSettingInt(E_SETTING::TWO_YEARS_GACHA_COUNT); }
int coinsHeld() { return static_cast<int>(UserInfo::getInstance().getItemCount(coinItem())); }

// Tests whether the popup is still the one the HUD shows. Replies arrive later and hold a RefPtr,
// which keeps the object alive but not on screen, so they ask this before they touch the display
// or open something else.
bool pullShown(const EventDetailPopup* popup) {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr && hud->getEventDetailPopup() == popup;
}

// Accepts a null popup and an absent HUD and then does nothing, so a caller can pass the result of
// create() straight in.
void addShown(PopupBase* popup) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || popup == nullptr) return;
    hud->addPopup(popup, true);
}

// A new detail screen of that type, as the event list opens one.
void openDetail(int type) {
    // The HUD is checked before anything is added, because addShown would skip a missing one
    // silently and showPopup would then run on a screen that no one holds. The popup joins the HUD
    // first and is shown second.
    EventDetailPopup* detail = EventDetailPopup::create();
    if (detail == nullptr || GameSceneUI::getInstance() == nullptr) return;
    addShown(detail);
    detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(type));
}

void openPackages(int tab) {
    PackagePopup* packages = PackagePopup::create(tab, true);
    addShown(packages);
    if (packages != nullptr) packages->showPopup(static_cast<PackagePopup::PACKAGE_TAP>(tab), true);
}

// A full-size transparent catcher of taps.
ZubNode::ZubSpriteButton* touchWidget(const platform::Size& size, const ZubNode::ZubButtonItem::Listener& click) {
    // One white pixel stretched to the wanted size gives the button its touch area, and opacity 0
    // hides it. Cascading is turned off because the widget also serves as a parent: the offer
    // box's spine and the result layer's cards would otherwise take its zero opacity and vanish.
    ZubNode::ZubSpriteButton* made = ZubNode::ZubSpriteButton::create("zub/white_pixel.png", click);
    if (made == nullptr) return nullptr;
    made->setTextureSize(size);
    made->setOpacity(0);
    made->setCascadeOpacityEnabled(false);
    return made;
}

ZubNode::ZubLabel* outlined(const std::string& text, float size, const platform::Color3B& color, int outline) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, kPullFont, size, color);
    label->enableOutline(platform::Color4B::BLACK, outline);
    return label;
}

// A tap prompt that fades out and in, 1.5 s each, forever.
ZubNode::ZubLabel* tapPrompt(float x, float y) {
    // The fade changes opacity and leaves the visible flag alone. That matters for the reveal
    // prompt, whose isVisible() decides whether a tap counts: the prompt accepts taps even at the
    // moment it has faded out completely.
    ZubNode::ZubLabel* prompt = outlined(Language::Lang("common_1728"), 36, kPullCream, 2);
    prompt->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    prompt->setPosition(x, y);
    prompt->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::FadeOut::create(1.5f), platform::FadeIn::create(1.5f))));
    return prompt;
}

// The frame and glitter a featured reward shows on its card.
void addCardMarks(CellBoxReward* card) {
    // Both marks start hidden and sit at order 255, above the card's own content. They carry names
    // because showCardMarks looks them up on each draw. A glitter that fails to load is left out
    // and the card keeps its frame alone.
    platform::Sprite* frame = ui_nodes::sprite("res/ui/equip/icon_frame.png", kPullScreen);
    frame->setName("frame");
    frame->setScale(2.05f);
    ui_nodes::nearestClamped(frame);
    frame->setPositionY(-2.5f);
    frame->setVisible(false);
    card->addChild(frame, 255);
    platform::SkeletonAnimation* glitter =
        platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/ui_effect.json", "res/ui/effect/ui_effect.atlas", 1.0f);
    if (glitter == nullptr) return;
    glitter->setName("glitter");
    glitter->setScale(4.0f);
    glitter->setAnimation(kTrack, "quest_reward_fx", true);
    glitter->setVisible(false);
    card->addChild(glitter, 255);
}

void showCardMarks(CellBoxReward* card, bool featured) {
    // Sets the marks both on and off, since cards are reused from pull to pull. A card that was
    // featured last time would otherwise keep its frame. A mark that was never created is skipped.
    for (const char* name : {"frame", "glitter"})
        if (platform::Node* mark = card->getChildByName(name)) mark->setVisible(featured);
}

void markPicked(StructReward& reward) {
    // Changes the struct it is given, so callers pass a copy. The entries in annivLastRewards keep
    // their own grade and box kind that way. The type and index stay as they were, which is all
    // that isAnnivFeatured compares.
    reward.grade = kPickLevel;
    reward.boxKind = box_reward::kHeroPickup;
}

}  // namespace

// Turns the shared detail screen into the pull screen: it hides the parts this mode does not use,
// resizes the background and builds the nodes. Nothing here depends on the player's progress.
// Coins, buttons, mileage and featured cells are filled in by drawEventAnniversaryPull and by the
// reply that it asks for.
void EventDetailPopup::createEventAnniversaryPull() {
    setName(kPullName);
    banner->setVisible(false);
    timeBox->setVisible(false);
    textBox->setVisible(false);
    // This has to come before the layout, since nearly all positions below derive from this size.
    // At 724 by 1320, for instance, the time separator at 0.56 of the height lands at y 739.2.
    background->setContentSize(platform::Size(724.0f, 1320.0f));
    const platform::Size bg = background->getContentSize();
    const float w = bg.width;
    const float h = bg.height;
    const platform::Size closeSize = closeButton->getContentSize();
    closeButton->setPosition(w - closeSize.width / 2.0f, h - closeSize.height / 2.0f);
    titleLabel->setString(Language::Lang("coin_gacha1"));
    titleLabel->setPosition(w / 2.0f, h - 40.0f);

    platform::Sprite* backdrop = ui_nodes::sprite("res/ui/event/gacha_bg.png", kPullScreen);
    backdrop->setScale(2.1f);
    ui_nodes::nearestClamped(backdrop);
    backdrop->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    backdrop->setPosition(0.0f, 620.0f);
    // The clip is twice the texture's width while the backdrop is drawn at 2.1 times, so a thin
    // strip is cut at the right: a texture of 350 draws 735 wide in a clip of 700. The backdrop's
    // top lies at 620 inside a clip 490 high, so its upper 130 units are cut as well.
    const platform::Size clipSize(backdrop->getContentSize().width * 2.0f, 490.0f);
    // Builds one clip per call, because the backdrop and the machine need separate clips: the
    // machine's clip changes its drawing order during a pull and the backdrop's stays where it is.
    // The stencil is anchored at the origin so that it covers the clip's whole content area.
    const auto clipOf = [&clipSize] {
        platform::Scale9Sprite* stencil = ui_nodes::panel("zub/white_pixel.png", clipSize, kPullScreen);
        stencil->setAnchorPoint(platform::Vec2::ZERO);
        platform::ClippingNode* clip = platform::ClippingNode::create(stencil);
        clip->setContentSize(clipSize);
        clip->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        return clip;
    };
    annivBackClip = clipOf();
    annivBackClip->setPosition(8.0f, 740.0f);
    annivBackClip->addChild(backdrop);
    background->addChild(annivBackClip);

    annivSpineClip = clipOf();
    annivSpineClip->setPosition(0.0f, 740.0f);
    // Order 1 is the resting place, above the backdrop. showAnnivPullReward lifts this clip over
    // the dark reveal layer, and drawEventAnniversaryPull puts it back to 1. Both places must
    // agree with the order given here.
    background->addChild(annivSpineClip, 1);
    annivPullSpine = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/spine_20gacha.json",
                                                                     "res/ui/effect/spine_20gacha.atlas", 1.0f);
    if (annivPullSpine != nullptr) {
        annivPullSpine->setName("pullMachine");
        annivPullSpine->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        annivPullSpine->setPosition(w / 2.0f, -40.0f);
        annivPullSpine->setScale(2.0f);
        annivPullSpine->setAnimation(kTrack, "idle", true);
        // The skeleton names its own sounds: an event called "sound" carries the file name in its
        // string value. A value of "coin.mp3" would play "sound/ui/coin.mp3". Other events are
        // ignored.
        annivPullSpine->setEventListener([](platform::TrackEntry*, const platform::SkeletonEvent& event) {
            if (event.name == "sound") SoundManager::SoundEffectStart(ZubUtils::format("sound/ui/%s", event.stringValue.c_str()));
        });
        // A looping animation reports completion at the end of each round, so this also fires for
        // "idle", and onAnnivPullComplete filters by animation name. The listener holds a plain
        // pointer: the skeleton is a descendant of this popup, and a counted reference here would
        // make the two keep each other alive.
        annivPullSpine->setCompleteListener([this](platform::TrackEntry* entry) { onAnnivPullComplete(entry); });
        annivSpineClip->addChild(annivPullSpine);
    }

    // The offer box and its bubble.
    annivPackageBox = touchWidget(platform::Size(120.0f, 120.0f), [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
        PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
        const auto opened = [](const char*) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            openPackages(1);
        };
        PacketManager::Packages::readPackage(opened, [] { PopupManager::getInstance()->hideLoadingPopup(false); });
    });
    // Everything that belongs to the offer hangs on this widget, so hiding the one node hides the
    // whole offer. If the widget could not be made, the offer is left out, and
    // drawEventAnniversaryPull checks for that case.
    if (annivPackageBox != nullptr) {
        annivPackageBox->setName("offerBox");
        annivPackageBox->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
        annivPackageBox->setPosition(w - 60.0f, 750.0f);
        background->addChild(annivPackageBox, 2);
        const platform::Size box = annivPackageBox->getContentSize();
        annivBoxSpine = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/spine_20gacha_2.json",
                                                                        "res/ui/effect/spine_20gacha_2.atlas", 1.0f);
        if (annivBoxSpine != nullptr) {
            annivBoxSpine->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
            annivBoxSpine->setScale(2.0f);
            annivBoxSpine->setPosition(box.width / 2.0f, 40.0f);
            annivBoxSpine->setAnimation(kTrack, "box", true);
            annivBoxSpine->setAnimation(2, "box_light", true);
            annivPackageBox->addChild(annivBoxSpine);
        }
        const float boxX = box.width / 2.0f;
        annivPackageLabel = outlined(Language::Lang("coin_package"), 30, platform::Color3B::WHITE, 2);
        annivPackageLabel->setMaxScaleWidth(200.0f);
        annivPackageLabel->setPosition(boxX, 10.0f);
        annivPackageBox->addChild(annivPackageLabel);
        annivPackageBubble = ui_nodes::panel("res/ui/common/common_id_talkbg_2.png", kPullScreen);
        // The negative x scale mirrors the bubble picture. The icon and the count are therefore
        // added to the box and not to the bubble, where they would be mirrored and doubled along
        // with it.
        annivPackageBubble->setScale(-2.0f, 2.0f);
        annivPackageBubble->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        annivPackageBubble->setPosition(boxX + 40.0f, 100.0f);
        annivPackageBox->addChild(annivPackageBubble);
        // The bounding box includes the bubble's scale of 2, which its content size does not. A
        // bubble 60 wide counts as 120 here, and the icon starts 130 to the left of the bubble's
        // anchor: those 120 and a gap of 10.
        const platform::Rect bubble = annivPackageBubble->getBoundingBox();
        annivPackageIcon = ui_nodes::sprite(GameManager::GetItemIconPath(coinItem(), false), kPullScreen);
        annivPackageIcon->setScale(0.9f);
        annivPackageIcon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        annivPackageIcon->setPosition(annivPackageBubble->getPositionX() - bubble.size.width - 10.0f,
                                      annivPackageBubble->getPositionY() + 54.0f);
        annivPackageBox->addChild(annivPackageIcon);
        // The offer may be missing from the tables. The label then reads "X 0", which the player
        // does not see once drawEventAnniversaryPull has run, because it hides the whole box when
        // there is no offer.
        const InfoWeekPackage* offer = GameManager::getInstance().packages().GetPackageSpecialEvent_4(kOfferPackage);
        annivPackageCountLabel =
            outlined(ZubUtils::format("X %d", offer != nullptr ? offer->getItemCount(1) : 0), 28, platform::Color3B::WHITE, 2);
        annivPackageCountLabel->setName("offerCount");
        annivPackageCountLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        annivPackageCountLabel->setPosition(100.0f, annivPackageIcon->getPositionY());
        annivPackageBox->addChild(annivPackageCountLabel);
    }

    ZubNode::ZubSpriteButton* help = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_btn_info.png", [](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            addShown(GuidePopup::create(kHelpGuide));
        });
    if (help != nullptr) {
        help->setName("pullHelp");
        help->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        help->setPosition(20.0f, h - 100.0f);
        background->addChild(help, 2);
    }
    TextButton* itemList = TextButton::create(TextButton::TYPE_GREEN, platform::Size(120.0f, 65.0f),
                                              [this](ZubNode::ZubButtonItem*) { onClick_AnnivItemList(); });
    if (itemList != nullptr) {
        itemList->setName("itemList");
        itemList->setText(Language::Lang("common_2090"), 20);
        if (itemList->label != nullptr) itemList->label->setMaxScaleWidth(105.0f);
        itemList->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        itemList->setPosition(w - 20.0f, h - 100.0f);
        background->addChild(itemList, 2);
    }

    // The dark layer of a reveal, its prompt and the skip button.
    // The layer's catcher lies under the skip button, so that the button takes its own taps.
    annivRevealLayer = platform::Node::create();
    ZubNode::ZubSpriteButton* revealCatcher =
        touchWidget(bg, [this](ZubNode::ZubButtonItem*) { onClick_AnnivRevealLayer(); });
    if (revealCatcher != nullptr) {
        annivRevealLayer->setName("revealLayer");
        annivRevealLayer->setContentSize(bg);
        annivRevealLayer->setAnchorPoint(platform::Vec2::ZERO);
        annivRevealLayer->setPosition(0.0f, 0.0f);
        annivRevealLayer->setVisible(false);
        // With cascading on, a fade of the layer carries the dark sheet and the prompt with it.
        // showAnnivPullReward relies on this, as it animates the opacity of the layer alone.
        annivRevealLayer->setCascadeOpacityEnabled(true);
        revealCatcher->setName("catcher");
        revealCatcher->setPosition(w / 2.0f, h / 2.0f);
        annivRevealLayer->addChild(revealCatcher, -1);
        annivRevealLayer->addChild(platform::LayerColor::create(platform::Color4B(0, 0, 0, 200), w, h));
        annivRevealPrompt = tapPrompt(w / 2.0f, 250.0f);
        annivRevealLayer->addChild(annivRevealPrompt);
        annivSkipButton = ZubNode::ZubSpriteButton::createSprite("res/ui/tutorial/tutorial_skip_0.png",
                                                                 [this](ZubNode::ZubButtonItem*) {
                                                                     SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
                                                                     // The machine goes back to idle first, so that it
                                                                     // does not go on with the pull animation behind the
                                                                     // rewards. What follows depends on the pull: ten
                                                                     // pulls jump straight to the result grid, while a
                                                                     // single pull jumps to the end state of its one
                                                                     // reveal.
                                                                     if (annivPullSpine != nullptr)
                                                                         annivPullSpine->setAnimation(kTrack, "idle", true);
                                                                     if (annivPullType == 1) {
                                                                         showAnnivPullRewardAll();
                                                                     } else {
                                                                         skipAnniReward();
                                                                     }
                                                                 });
        if (annivSkipButton != nullptr) {
            annivSkipButton->setName("skip");
            // Hidden until a pull is confirmed: onClick_AnnivPull shows the button, and
            // onAnnivPullComplete decides for each reveal whether it stays.
            annivSkipButton->setVisible(false);
            annivSkipButton->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
            annivSkipButton->setPosition(20.0f, h - 20.0f);
            annivRevealLayer->addChild(annivSkipButton);
        }
        // The order places the reveal between the ordinary content and the card. The machine's
        // clip moves to 253 during a pull and the reveal card lies at 255, so both appear bright
        // over this dark layer.
        background->addChild(annivRevealLayer, 252);
    }

    ZubNode::ZubLabel* caption = outlined(Language::Lang("common_2085"), 24, platform::Color3B::WHITE, 2);
    caption->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    caption->setMaxScaleWidth(240.0f);
    caption->setPosition(20.0f, 0.64f * h);
    background->addChild(caption, 2);
    platform::Scale9Sprite* timeBack = ui_nodes::panel("res/ui/event/event_time_bg.png", kPullScreen);
    timeBack->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    // The time box hangs from the caption's lower edge, so the caption has to be positioned and
    // scaled before its bounds are read here.
    timeBack->setPosition(30.0f, caption->getBoundingBox().getMinY() - 2.5f);
    background->addChild(timeBack, 2);
    annivTimeLabel = ui_nodes::label("00:00:00", kPullFont, 46, platform::Color3B(kPullGold.r, kPullGold.g, kPullGold.b));
    annivTimeLabel->setName("pullTime");
    annivTimeLabel->enableOutline(platform::Color4B::BLACK, 1);
    const platform::Size timeSize = annivTimeLabel->getContentSize();
    // The box is measured once, from the placeholder "00:00:00", and is not resized when the time
    // changes. A placeholder of 180 by 60 gives a box of 210 by 50. Another time format needs a
    // placeholder of its own length.
    timeBack->setContentSize(platform::Size(timeSize.width + 30.0f, timeSize.height - 10.0f));
    annivTimeLabel->setPosition(timeBack->getContentSize().width / 2.0f, timeBack->getContentSize().height / 2.0f);
    timeBack->addChild(annivTimeLabel);
    platform::Sprite* separator = ui_nodes::sprite("res/ui/event/event_line.png", kPullScreen);
    separator->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    separator->setPosition(w / 2.0f, 0.56f * h);
    background->addChild(separator);

    createAnniversaryMilegeRewards();

    // The side margins of 0.03 and the width of 0.94 add up to the full background. The view
    // starts at 0.12 of 1320, which is 158.4, just above the button bar that ends at 33 + 125 =
    // 158. Moving either one means moving the other.
    annivFeaturedView = platform::ScrollView::create(platform::Size(0.94f * w, 0.3f * h));
    annivFeaturedView->setName("featured");
    annivFeaturedView->setDirection(platform::ScrollView::Direction::VERTICAL);
    annivFeaturedView->setPosition(0.03f * w, 0.12f * h);
    annivFeaturedView->setDelegate(this);
    background->addChild(annivFeaturedView);
    // The cells are built once and kept in this list without joining the view. Each refresh takes
    // them out of the view and afterAnnivRead adds back as many as the reply names, so the list
    // has to keep them alive while they have no parent.
    annivFeaturedCells.clear();
    for (int j = 0; j < kAnnivFeatured; ++j) {
        platform::Scale9Sprite* cell = ui_nodes::panel("res/ui/craft/craft_list_bg_2.png", kPullScreen);
        cell->setContentSize(cell->getOriginalSize() * 0.9f);
        cell->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        const platform::Size size = cell->getContentSize();
        CellItem* item = CellItem::create(CellItem::CELLITEM_REWARD, annivFeaturedView, nullptr);
        float itemBottom = size.height / 2.0f - 15.0f;
        if (item != nullptr) {
            // Tags 1, 2 and 3 mark the cell's item, name and count. afterAnnivRead finds them by
            // these tags, and isAnnivFeatured reads the item under tag 1, so the numbers must
            // change together. A cell whose item could not be made has no child under tag 1, and
            // both readers allow for that.
            item->setTag(1);
            item->setScale(0.7f);
            item->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
            item->setPosition(size.width / 2.0f, size.height / 2.0f - 15.0f);
            cell->addChild(item);
            // The count goes below the item's scaled lower edge. Without an item it falls back on
            // the point where the item's centre would have been.
            itemBottom = item->getBoundingBox().getMinY();
        }
        ZubNode::ZubLabel* name = ui_nodes::label("-", kPullFont, 22, kPullBrown);
        name->setTag(2);
        // A long name wraps within the cell.
        name->setMaxLineWidth(0.8f * size.width);
        name->setPosition(size.width / 2.0f, 0.85f * size.height);
        cell->addChild(name);
        ZubNode::ZubLabel* count =
            ui_nodes::label(ZubUtils::format(Language::Lang("common_2086").c_str(), 0), kPullFont, 22, platform::Color3B(63, 52, 41));
        count->setTag(3);
        count->setPosition(size.width / 2.0f, itemBottom - 17.5f);
        cell->addChild(count);
        annivFeaturedCells.pushBack(cell);
    }

    platform::Scale9Sprite* bar =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(704.0f, 125.0f), kPullScreen);
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(w / 2.0f, 33.0f);
    background->addChild(bar);
    const platform::Size barSize = bar->getContentSize();
    const int price = pullPrice();
    // The outer lambda captures by reference because it runs within this method. The click handler
    // inside outlives the method, so it takes the popup pointer and the ten flag by value.
    const auto pullButton = [&](GameButton::Color color, const char* text, bool ten, float x) {
        GameButton* button = GameButton::create(GameButton::TYPE_PRICE, color, platform::Size(250.0f, 105.0f),
                                                [this, ten](ZubNode::ZubButtonItem*) { onClick_AnnivPull(ten); });
        if (button == nullptr) return button;
        button->setName(ten ? "tenPull" : "onePull");
        button->setText(Language::Lang(text), 0);
        // This price is the starting value. With a price of 10 the buttons begin at 10 and 100,
        // and drawEventAnniversaryPull later writes the coins held in front of the price.
        button->setPriceData(3, coinItem(), static_cast<std::uint32_t>(ten ? price * 10 : price));
        button->setIconSize(0.9f);
        button->setPosition(x, barSize.height / 2.0f - 10.0f);
        bar->addChild(button);
        return button;
    };
    annivOnePullButton = pullButton(GameButton::COLOR_GREEN, "common_265", false, 0.3f * barSize.width);
    annivTenPullButton = pullButton(GameButton::COLOR_PURPLE, "common_249", true, 0.7f * barSize.width);
    // Stands in the middle of the bar, where it would overlap the two pull buttons.
    // drawEventAnniversaryPull hides all three and then shows either this one or the pair.
    annivGetCoinButton = GameButton::create(GameButton::TYPE_GEM_PURPLE, platform::Size(250.0f, 105.0f),
                                            [this](ZubNode::ZubButtonItem*) { onClick_AnnivGetCoins(); });
    if (annivGetCoinButton != nullptr) {
        annivGetCoinButton->setName("getCoins");
        annivGetCoinButton->setPriceIcon(3, coinItem());
        annivGetCoinButton->setIconSize(0.9f);
        annivGetCoinButton->setText(Language::Lang("common_2101"), 0);
        if (annivGetCoinButton->label != nullptr) annivGetCoinButton->label->setMaxScaleWidth(130.0f);
        annivGetCoinButton->setPosition(barSize.width / 2.0f, barSize.height / 2.0f - 10.0f);
        bar->addChild(annivGetCoinButton);
    }

    // The flash belongs to the popup and not to the background, so that it covers the whole
    // screen. At 254 it stays below the result layer, which is added to the same parent at 255.
    annivFlashLayer = platform::LayerColor::create(platform::Color4B::WHITE, getContentSize().width, getContentSize().height);
    annivFlashLayer->setName("flash");
    annivFlashLayer->setVisible(false);
    addChild(annivFlashLayer, 254);

    // The card is a child of the background and not of the reveal layer. It can so lie above the
    // machine's clip and run its own fade, apart from the layer's. The price is that the code
    // which closes a reveal has to hide the card as well as the layer.
    annivRevealCell = CellBoxReward::create();
    if (annivRevealCell != nullptr) {
        annivRevealCell->setName("revealCard");
        annivRevealCell->setCascadeOpacityEnabled(true);
        annivRevealCell->setVisible(false);
        addCardMarks(annivRevealCell);
        background->addChild(annivRevealCell, 255);
    }

    // The tap catcher is itself the layer, so a tap that its children do not take closes the
    // results. The dark sheet and the cards show although the catcher's own opacity is 0, because
    // touchWidget turns cascading off.
    annivResultLayer = touchWidget(visibleSize, [this](ZubNode::ZubButtonItem*) { onClick_AnnivResultLayer(); });
    if (annivResultLayer != nullptr) {
        annivResultLayer->setName("resultLayer");
        annivResultLayer->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        annivResultLayer->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
        annivResultLayer->setVisible(false);
        annivResultLayer->addChild(
            platform::LayerColor::create(platform::Color4B(0, 0, 0, 200), visibleSize.width, visibleSize.height));
        annivResultPrompt = tapPrompt(w / 2.0f, 60.0f);
        annivResultLayer->addChild(annivResultPrompt);
        for (int i = 0; i < kAnnivGrid; ++i) {
            CellBoxReward* card = CellBoxReward::create();
            // The slot is written even when the card could not be made, so a null in the array is
            // a legal state. showAnnivPullRewardAll and onClick_AnnivResultLayer both skip such
            // slots.
            annivResultCells[static_cast<std::size_t>(i)] = card;
            if (card == nullptr) continue;
            card->setName(ZubUtils::format("result_%d", i));
            card->setVisible(false);
            card->setCascadeOpacityEnabled(true);
            addCardMarks(card);
            annivResultLayer->addChild(card, i + 1);
        }
        addChild(annivResultLayer, 255);
    }
}

// Builds the mileage title, the gauge and its milestones in their empty state. It needs the
// background at its final size, so createEventAnniversaryPull calls it after the resize.
// afterAnnivRead later finds the parts by tag and name and sets the fill, the marks and the
// alarms.
void EventDetailPopup::createAnniversaryMilegeRewards() {
    const platform::Size bg = background->getContentSize();
    annivMileagePanel = platform::Node::create();
    annivMileagePanel->setName("mileage");
    annivMileagePanel->setContentSize(platform::Size(bg.width - 20.0f, 140.0f));
    annivMileagePanel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    annivMileagePanel->setPosition(bg.width / 2.0f, 0.54f * bg.height);
    background->addChild(annivMileagePanel);
    const platform::Size panel = annivMileagePanel->getContentSize();
    annivMileageTitle = outlined(Language::Lang("coin_mileage"), 34, platform::Color3B::WHITE, 2);
    annivMileageTitle->setMaxScaleWidth(200.0f);
    annivMileageTitle->setPosition(130.0f, 0.66f * panel.height);
    annivMileagePanel->addChild(annivMileageTitle);
    annivMileageLabel = outlined("0", 42, platform::Color3B(kPullGold.r, kPullGold.g, kPullGold.b), 2);
    annivMileageLabel->setMaxScaleWidth(200.0f);
    annivMileageLabel->setPosition(130.0f, 0.3f * panel.height);
    annivMileagePanel->addChild(annivMileageLabel);
    annivGaugeBack = ui_nodes::panel("res/ui/mainquest/mainquest_stagegauge_1.png",
                                     platform::Size(0.44f * bg.width, 26.0f), kPullScreen);
    annivGaugeBack->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    annivGaugeBack->setPosition(panel.width - 100.0f, 20.0f);
    annivMileagePanel->addChild(annivGaugeBack);
    const platform::Size gauge = annivGaugeBack->getContentSize();
    annivGaugeFill = ui_nodes::panel("res/ui/mainquest/mainquest_stagegauge_clear_1.png", kPullScreen);
    annivGaugeFill->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    annivGaugeFill->setPosition(0.0f, gauge.height / 2.0f);
    annivGaugeFill->setContentSize(platform::Size(0.0f, gauge.height));
    annivGaugeBack->addChild(annivGaugeFill);
    // The shine is a child of the fill and starts with no width. afterAnnivRead gives it the
    // fill's width just before it plays, since the right size is not known until the mileage has
    // been read.
    platform::Scale9Sprite* shine = ui_nodes::panel("res/ui/mainquest/todo_stagegauge_clear_1.png", kPullScreen);
    shine->setName(kShine);
    shine->setContentSize(platform::Size(0.0f, gauge.height * 1.5f));
    shine->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    shine->setPosition(annivGaugeFill->getPosition());
    shine->setVisible(false);
    annivGaugeFill->addChild(shine);

    const std::vector<DailyPickReward*> rows = GameManager::getInstance().events().GetDailyPickReward();
    // Builds no more milestones than there are table rows or places for them. The reading side
    // makes the same two checks, so a short table leaves places empty and does no harm.
    for (int i = 0; i < kAnnivMilestones && i < static_cast<int>(rows.size()); ++i) {
        const DailyPickReward* row = rows[static_cast<std::size_t>(i)];
        platform::Node* milestone = platform::Node::create();
        milestone->setTag(i);
        // Milestones stand half a gauge apart: on a gauge of 318.56 the first three sit at 0,
        // 159.28 and 318.56. The fill follows the counts instead, so it meets the middle one
        // exactly when that count lies halfway between its neighbours, as 55 does between 10 and
        // 100.
        milestone->setPosition(static_cast<float>(i) * gauge.width / 2.0f, 0.0f);
        annivGaugeBack->addChild(milestone);
        platform::Sprite* stage = ui_nodes::sprite("res/ui/mainquest/mainquest_stage_1.png", kPullScreen);
        stage->setScale(2.0f);
        // Within a milestone, tag 0 is the base picture, 10 the highlight, 1 the cleared picture
        // and 2 the count. afterAnnivRead uses the nodes under 10 and 1 without a null test, so
        // each milestone must have both.
        stage->setTag(0);
        milestone->addChild(stage);
        platform::Sprite* highlight = ui_nodes::sprite("res/ui/mainquest/todo_stageclear_1.png", kPullScreen);
        highlight->setScale(2.25f);
        highlight->setTag(10);
        highlight->setVisible(false);
        milestone->addChild(highlight);
        platform::Sprite* cleared = ui_nodes::sprite("res/ui/mainquest/mainquest_stageclear_1.png", kPullScreen);
        cleared->setScale(2.0f);
        cleared->setTag(1);
        cleared->setVisible(false);
        milestone->addChild(cleared);
        const platform::Size stageSize = stage->getContentSize();
        ZubNode::ZubLabel* count = outlined(ZubUtils::format("%d", row->getCount()), 22, kPullCream, 1);
        count->setTag(2);
        count->setPosition(0.45f * stageSize.width, 0.56f * stageSize.height);
        milestone->addChild(count, 10);
        platform::Node* rewardNode = platform::Node::create();
        rewardNode->setName("rewardNode");
        rewardNode->setContentSize(stageSize);
        rewardNode->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        milestone->addChild(rewardNode);
        CellItem* item = CellItem::create(CellItem::CELLITEM_REWARD, nullptr,
                                          [this](CellItem* tapped) { onClick_AnnivMilestone(tapped); });
        // A milestone without an item stays on the gauge with its count but gets neither a reward
        // nor a check mark. afterAnnivRead tests both for null for this reason.
        if (item == nullptr) continue;
        item->setName("rewardItem");
        item->setScale(0.4f);
        item->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        item->setPosition(stageSize.width / 2.0f, stageSize.height + 10.0f);
        item->setReward(row->getRewardType(), row->getRewardIdx(), row->getRewardCount());
        item->drawInfo();
        rewardNode->addChild(item);
        platform::Sprite* check = ui_nodes::sprite("res/ui/common/common_check_1.png", kPullScreen);
        check->setName("check");
        // The item is anchored at its lower edge, so half of its scaled height above its position
        // is its centre, and that is where the check goes. The bounds must be read after the scale
        // has been set.
        check->setPosition(item->getPosition() + platform::Vec2(0.0f, item->getBoundingBox().size.height / 2.0f));
        check->setVisible(false);
        rewardNode->addChild(check);
    }
}

// Brings the screen back to its resting state in two steps. What the client knows, namely coins,
// buttons and offer, is drawn at once; the mileage, the milestones and the featured list follow
// when readAnnivState gets its reply. It ends a pull, follows a claim and runs when the countdown
// reaches zero.
void EventDetailPopup::drawEventAnniversaryPull() {
    if (annivOnePullButton == nullptr || annivTenPullButton == nullptr) return;
    annivOnePullButton->setVisible(false);
    annivOnePullButton->setEnabled(false);
    annivTenPullButton->setVisible(false);
    annivTenPullButton->setEnabled(false);
    if (annivGetCoinButton != nullptr) annivGetCoinButton->setVisible(false);
    annivSpineClip->setLocalZOrder(1);

    const InfoWeekPackage* offer = GameManager::getInstance().packages().GetPackageSpecialEvent_4(kOfferPackage);
    // The offer shows while its count is below its sell count. With a sell count of 1 the box
    // disappears as soon as the count is 1.
    if (annivPackageBox != nullptr)
        annivPackageBox->setVisible(offer != nullptr && offer->getCount() < offer->getSellCount());

    const int price = pullPrice();
    const int coins = coinsHeld();
    // With a price of 10 and 35 coins, the single pull is enabled and reads "35/10", while the ten
    // pull is visible but disabled and reads "35/100". With 5 coins both are hidden and the button
    // for getting coins takes their place.
    if (price > coins) {
        if (annivGetCoinButton != nullptr) annivGetCoinButton->setVisible(true);
    } else {
        annivOnePullButton->setVisible(true);
        annivOnePullButton->setEnabled(true);
        annivTenPullButton->setVisible(true);
        annivTenPullButton->setEnabled(coins >= price * 10);
        annivOnePullButton->setPriceText(ZubUtils::format("%d/%d", coins, price), 0);
        annivTenPullButton->setPriceText(ZubUtils::format("%d/%d", coins, price * 10), 0);
    }
    // The cells leave the view before the new read, because afterAnnivRead adds them again and a
    // node may have just one parent. The list itself is untouched. If no reply comes, the featured
    // view stays empty until the next refresh.
    for (std::size_t j = annivFeaturedCells.size(); j > 0; --j) annivFeaturedCells.at(j - 1)->removeFromParent();
    if (platform::Node* shine = annivGaugeFill->getChildByName(kShine)) {
        shine->stopAllActions();
        shine->setVisible(false);
    }
    readAnnivState();
}

void EventDetailPopup::readAnnivState() {
    // The counted reference keeps the popup alive until the reply, even if the player closes the
    // screen meanwhile. The reply is still of use then, since the day is stored whether or not the
    // screen is shown.
    const platform::RefPtr<EventDetailPopup> held(this);
    // The message raises the loading cover and lowers it on every outcome.
    PacketManager::EventRewards::readAnnivPullEvent([held](const char* reply) { held->afterAnnivRead(reply); });
}

void EventDetailPopup::afterAnnivRead(const char* reply) {
    const auto* answer = reply != nullptr ? flatbuffers::GetRoot<proto::proto_readDaliyPickEventReply>(reply) : nullptr;
    if (answer == nullptr) return;
    // The day is stored before the test for a shown screen. onClick_AnnivMilestone depends on this
    // order: after a claim on a closed screen it calls the read for the sake of this step alone.
    // What comes after the test touches nodes and is for a visible screen.
    annivPullDay = answer->day();
    UserInfo::getInstance().setPullEventDay(annivPullDay);
    if (!pullShown(this)) return;
    const int mileage = answer->mileage();
    annivMileageLabel->setString(std::to_string(mileage));

    const std::vector<DailyPickReward*> rows = GameManager::getInstance().events().GetDailyPickReward();
    const platform::Size gauge = annivGaugeBack->getContentSize();
    // The gauge runs from the first count to the last. With counts from 10 to 100, a mileage of 55
    // gives 45 / 90 = 0.5, a mileage of 5 is held at 0 by the max, and 150 gives about 1.56, which
    // the min below cuts to 1. The first and last rows define the range, so the table has to be in
    // ascending order.
    float part = 0.0f;
    if (!rows.empty()) {
        const int first = rows.front()->getCount();
        const int last = rows.back()->getCount();
        // A table whose last count is not above its first fills once the first is reached.
        part = last > first ? static_cast<float>(std::max(0, mileage - first)) / static_cast<float>(last - first)
                            : (mileage >= first ? 1.0f : 0.0f);
    }
    annivGaugeFill->setContentSize(platform::Size(gauge.width * std::min(1.0f, part), gauge.height));
    // The flag is raised when a reveal or the result grid is closed and is used up here, so the
    // shine plays once after a pull and not after a claim or a timed refresh. It follows the
    // resize of the fill because its own width is taken from the new one.
    if (annivShinePending) {
        annivShinePending = false;
        if (platform::Node* shine = annivGaugeFill->getChildByName(kShine)) {
            const platform::Size fill = annivGaugeFill->getContentSize();
            shine->setContentSize(platform::Size(fill.width * 1.02f, fill.height * 1.5f));
            shine->setPosition(annivGaugeFill->getPosition());
            shine->runAction(platform::Sequence::create(platform::Show::create(), platform::FadeIn::create(0.01f),
                                                        platform::FadeOut::create(1.75f), platform::Hide::create(),
                                                        platform::DelayTime::create(1.5f)));
        }
    }

    // claimed is a number of milestones counted from the first, not a set of flags. Of the rest,
    // just the first one reached is marked as ready. With counts 10, 50 and 100, a mileage of 60
    // and nothing claimed, the first is marked and the second stays plain until claimed becomes 1.
    const int claimed = answer->claimed();
    bool marked = false;
    for (int i = 0; i < kAnnivMilestones; ++i) {
        platform::Node* milestone = annivGaugeBack->getChildByTag(i);
        if (milestone == nullptr || static_cast<std::size_t>(i) >= rows.size()) continue;
        platform::Node* rewardNode = milestone->getChildByName("rewardNode");
        auto* item = rewardNode != nullptr ? rewardNode->getChildByName<CellItem>("rewardItem") : nullptr;
        platform::Node* check = rewardNode != nullptr ? rewardNode->getChildByName("check") : nullptr;
        platform::Node* highlight = milestone->getChildByTag(10);
        platform::Node* cleared = milestone->getChildByTag(1);
        // The nodes are reused between reads, so the marks of the previous state are cleared
        // before the new ones are chosen.
        if (item != nullptr) item->showAlarm(false);
        highlight->setVisible(false);
        cleared->setVisible(false);
        if (i < claimed) {
            cleared->setVisible(true);
            if (check != nullptr) check->setVisible(true);
            continue;
        }
        if (check != nullptr) check->setVisible(false);
        if (marked) continue;
        if (rows[static_cast<std::size_t>(i)]->getCount() <= mileage) {
            // The alarm is more than decoration: onClick_AnnivMilestone takes a visible alarm to
            // mean that a tap claims the reward, and otherwise shows a preview.
            if (item != nullptr) item->showAlarm(true);
            highlight->setVisible(true);
            cleared->setVisible(true);
            marked = true;
        }
    }

    // At most six entries: the cells there are.
    const auto* featured = answer->featured();
    if (featured == nullptr) return;
    const int n = std::min(static_cast<int>(featured->size()), kAnnivFeatured);
    const platform::Size view = annivFeaturedView->getViewSize();
    // The cells share one size, so the first one stands for all when the content height is worked
    // out.
    const platform::Size cellSize = annivFeaturedCells.at(0)->getContentSize();
    const float scaleY = annivFeaturedCells.at(0)->getScaleY();
    // Three cells go in a row, so 3 entries need 1 row and 4 to 6 need 2. An empty list counts as
    // no rows, and the test for it keeps (0 - 1) / 3 + 1, which is 1, from adding a row. The
    // content is never made shorter than the view.
    const auto content = static_cast<int>(
        std::max(view.height, cellSize.height * scaleY * static_cast<float>(n > 0 ? (n - 1) / 3 + 1 : 0)));
    annivFeaturedView->setContainerSize(platform::Size(view.width, static_cast<float>(content)));
    const auto& pool = GameManager::getInstance().events().GetInfoEventPullItem();
    for (int j = 0; j < n; ++j) {
        const proto::proto_dailyPickFeatured* entry = featured->Get(static_cast<flatbuffers::uoffset_t>(j));
        platform::Scale9Sprite* cell = annivFeaturedCells.at(static_cast<std::size_t>(j));
        const int type = entry != nullptr ? entry->type() : 0;
        const int index = entry != nullptr ? entry->index() : 0;
        // The reply names the reward, and the table supplies how much of it one win gives. An
        // entry without a matching row shows an amount of 0. The count in the reply is a separate
        // figure and goes to the label below the item.
        const InfoEventPullItem* row =
            pool.find([type, index](const InfoEventPullItem& r) { return r.getRewardType() == type && r.getRewardIdx() == index; });
        if (auto* item = dynamic_cast<CellItem*>(cell->getChildByTag(1))) {
            item->setReward(type, index, row != nullptr ? row->getRewardCount() : 0);
            item->drawInfo();
        }
        if (auto* name = dynamic_cast<ZubNode::ZubLabel*>(cell->getChildByTag(2)))
            name->setString(GameManager::GetRewardName(type, index));
        if (auto* count = dynamic_cast<ZubNode::ZubLabel*>(cell->getChildByTag(3)))
            count->setString(ZubUtils::format(Language::Lang("common_2086").c_str(), entry != nullptr ? entry->count() : 0));
        // The column comes from j % 3 and the row from j / 3. In a view 680.56 wide, cells 200
        // wide are centred near 116.9, 343.7 and 570.6. The cells are anchored at their upper
        // edge, so the first row starts at the full content height and later rows go down from
        // there.
        cell->setPosition((view.width / 3.0f) * static_cast<float>(j % 3 + 1) - cellSize.width / 2.0f - 10.0f,
                          static_cast<float>(content) - (cellSize.height + 10.0f) * static_cast<float>(j / 3));
        annivFeaturedView->addChild(cell);
    }
    // The content's origin is at the bottom and the first row at the top, so the lowest offset is
    // the one that brings the first row into view.
    annivFeaturedView->setContentOffset(annivFeaturedView->getMinContainerOffset());
}

// Checks the price, asks the player to confirm and then sends the pull. No coins are taken here;
// afterAnnivPull does that once the reply reports success.
void EventDetailPopup::onClick_AnnivPull(bool ten) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const int price = pullPrice() * (ten ? 10 : 1);
    PopupManager* popups = PopupManager::getInstance();
    if (price > coinsHeld()) {
        popups->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"), Language::Lang("common_988"),
                               {}, {});
        return;
    }
    const std::string coinName = GameManager::GetRewardName(3, coinItem());
    const std::string text =
        ZubUtils::format(Language::Lang(ten ? "common_2386" : "common_2385").c_str(), coinName.c_str(), price);
    const platform::RefPtr<EventDetailPopup> held(this);
    popups->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"), text,
        [held, ten] {
            EventDetailPopup* self = held.get();
            // The alert can outlast this screen. The reference keeps the popup valid, and this
            // test stops a pull from being sent for a screen that is no longer shown.
            if (!pullShown(self)) return;
            if (self->annivSkipButton != nullptr) self->annivSkipButton->setVisible(true);
            // Set before the message goes out, because the later steps read it and not the flag
            // from the button: the price in afterAnnivPull, the skip button, and the choice
            // between the result grid and a plain close. 1 means ten pulls, 0 means one.
            self->annivPullType = ten ? 1 : 0;
            // Both buttons are locked so that a second pull cannot start while this one is under
            // way. They come back when the machine's animation completes, when the reveal is
            // skipped or when the screen is drawn again.
            self->annivOnePullButton->setEnabled(false);
            self->annivTenPullButton->setEnabled(false);
            PacketManager::EventRewards::sendAnnivPull(
                self->annivPullType, [held](const char* reply) { held->afterAnnivPull(reply); },
                [held] {
                    // The transport told the player it gave up: the buttons come back with a new read.
                    if (!pullShown(held.get())) return;
                    if (held->annivSkipButton != nullptr) held->annivSkipButton->setVisible(false);
                    held->drawEventAnniversaryPull();
                });
        },
        {});
}

void EventDetailPopup::afterAnnivPull(const char* reply) {
    const auto* answer = reply != nullptr ? flatbuffers::GetRoot<proto::proto_summonDaliyPickEventReply>(reply) : nullptr;
    // A missing reply counts as result 0, which differs from kPullOk, so the one test below covers
    // a lost reply as well as a refusal. It also guarantees that answer is not null after that
    // test.
    const std::int32_t result = answer != nullptr ? answer->result() : 0;
    if (result != kPullOk) {
        PopupManager::getInstance()->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
        return;
    }
    const int price = pullPrice() * (annivPullType == 1 ? 10 : 1);
    // The client lowers its own coin count after success, by the price of the pull type that was
    // sent. The price is held at 0 or more because the parameter is unsigned: a price of -5 would
    // turn into 4294967291.
    UserInfo::getInstance().subItem(coinItem(), static_cast<std::uint32_t>(std::max(price, 0)));
    // The same rewards go into two lists. The queue is eaten up one by one by the reveals, while
    // annivLastRewards stays whole, so the result grid can show all of a pull even if most reveals
    // were skipped.
    annivLastRewards.clear();
    annivRevealQueue.clear();
    GameScene* scene = GameScene::getInstance();
    if (const auto* rewards = answer->rewards()) {
        for (const proto::proto_totalResourceInfo* record : *rewards) {
            const StructReward reward = GameManager::GetRewardData(record);
            if (scene != nullptr) scene->addReward(reward, false);
            annivRevealQueue.push_back(reward);
            annivLastRewards.push_back(reward);
        }
    }
    // What was added stays added; a closed screen reveals nothing.
    if (!pullShown(this)) return;
    // With nothing to reveal, no animation would run to bring the buttons back, so the screen is
    // redrawn at once.
    if (annivRevealQueue.empty()) {
        if (annivSkipButton != nullptr) annivSkipButton->setVisible(false);
        drawEventAnniversaryPull();
        return;
    }
    showAnnivPullReward();
}

// Compares type and index with the items in the featured cells and ignores the amount. It walks
// the list and not the view, so it also works while the cells have no parent. The answer reflects
// the last state read from the server.
bool EventDetailPopup::isAnnivFeatured(const StructReward& reward) const {
    for (const platform::Scale9Sprite* cell : annivFeaturedCells) {
        const auto* item = dynamic_cast<const CellItem*>(cell->getChildByTag(1));
        if (item != nullptr && item->getRewardType() == reward.type && item->getRewardIndex() == reward.index) return true;
    }
    return false;
}

// Starts the reveal of the next reward in the queue. It fills the card but leaves it transparent
// and at scale 0; the card comes in from onAnnivPullComplete when the machine's animation ends.
// One call uses one queue entry, and the tap on the reveal layer starts the next.
void EventDetailPopup::showAnnivPullReward() {
    if (annivRevealQueue.empty() || annivRevealCell == nullptr) return;
    StructReward shown = annivRevealQueue.front();
    annivRevealQueue.pop_front();
    markPicked(shown);
    const bool featured = isAnnivFeatured(shown);
    // The machine's clip moves just above the dark layer, from order 1 to 253, so the animation
    // stays bright. It remains below the card at 255.
    annivSpineClip->setLocalZOrder(annivRevealLayer->getLocalZOrder() + 1);
    if (annivPullSpine != nullptr) {
        // The tracks are cleared so that the pull starts fresh and does not continue from the idle
        // loop. The animation is not looped: its end drives the reveal, and onAnnivPullComplete
        // recognises it by these two names.
        annivPullSpine->clearTracks();
        annivPullSpine->setAnimation(kTrack, featured ? "gacha_2" : "gacha_1", false);
    }
    annivRevealCell->reward = shown;
    annivRevealCell->drawInfo();
    showCardMarks(annivRevealCell, featured);
    const platform::Size bg = background->getContentSize();
    // The start position of a rise of 60. On a background 1320 high it is y 1003.2, and the card
    // comes to rest at 1063.2. skipAnniReward works out that end point by itself, so both have to
    // change together.
    annivRevealCell->setPosition(bg.width / 2.0f, 0.76f * bg.height);
    annivRevealCell->setOpacity(0);
    annivRevealCell->setScale(0.0f);
    annivRevealLayer->setOpacity(0);
    annivRevealLayer->runAction(
        platform::Sequence::create(platform::Show::create(), platform::EaseCubicOut::create(platform::FadeIn::create(2.0f))));
    // A hidden prompt makes the reveal layer ignore taps, so the player cannot move on before the
    // card has arrived.
    annivRevealPrompt->setVisible(false);
}

// Runs the second half of a reveal: the flash, the card's entrance and the prompt. It also
// receives the end of each idle round, and the name test lets the two pull animations alone pass.
void EventDetailPopup::onAnnivPullComplete(platform::TrackEntry* entry) {
    if (entry == nullptr) return;
    const std::string& name = entry->getAnimationName();
    if (name != "gacha_1" && name != "gacha_2") return;
    annivFlashLayer->setOpacity(255);
    annivFlashLayer->runAction(platform::Sequence::create(
        platform::Show::create(), platform::EaseCubicOut::create(platform::FadeOut::create(1.5f)), platform::Hide::create()));
    // The button stays just while there is something left to skip. In a ten pull it is visible on
    // the third reward, with seven still queued, and hidden on the last. A single pull never keeps
    // it beyond this point.
    if (annivSkipButton != nullptr) annivSkipButton->setVisible(annivPullType == 1 && !annivRevealQueue.empty());
    annivPullSpine->setAnimation(kTrack, "idle", true);
    // Both buttons are unlocked regardless of the coins left. They lie under the reveal layer at
    // this moment, and drawEventAnniversaryPull sets them by the player's coins when the reveal is
    // closed.
    annivOnePullButton->setEnabled(true);
    annivTenPullButton->setEnabled(true);
    ZubNode::ZubLabel* prompt = annivRevealPrompt;
    // The rise, the fade and the growth run together for one second, and the prompt appears after
    // them. The prompt belongs to the card's action, so stopping the card's actions cancels it
    // too; skipAnniReward therefore shows the prompt itself.
    annivRevealCell->runAction(platform::Sequence::create(
        platform::Show::create(),
        platform::EaseCubicOut::create(platform::Spawn::create(
            platform::DelayTime::create(0.5f), platform::MoveBy::create(1.0f, platform::Vec2(0.0f, 60.0f)),
            platform::FadeIn::create(1.0f), platform::ScaleTo::create(1.0f, 1.0f))),
        platform::CallFunc::create([prompt] { prompt->setVisible(true); })));
}

void EventDetailPopup::onClick_AnnivRevealLayer() {
    // The reveal moves on only once its prompt shows.
    if (annivRevealPrompt == nullptr || !annivRevealPrompt->isVisible()) return;
    // Hiding the prompt first also closes the gate above, so a second tap does nothing until the
    // next reveal is complete. The card is hidden separately, since it is not a child of the
    // layer.
    annivRevealPrompt->setVisible(false);
    annivRevealLayer->setVisible(false);
    annivRevealCell->stopAllActions();
    annivRevealCell->setVisible(false);
    // A ten pull goes on with the next reward while the queue holds one, and ends in the grid when
    // it is empty. A single pull falls through to the refresh.
    if (annivPullType == 1) {
        if (!annivRevealQueue.empty()) {
            showAnnivPullReward();
        } else {
            showAnnivPullRewardAll();
        }
        return;
    }
    // The flag must be set before the redraw, because the reply to the read that the redraw starts
    // is what uses it up.
    annivShinePending = true;
    drawEventAnniversaryPull();
}

// Puts a single reveal straight into the state that the finished animation would leave: card in
// place and at full size, layer dark, prompt shown. The reveal is not closed here. The visible
// prompt lets the next tap do that through onClick_AnnivRevealLayer.
void EventDetailPopup::skipAnniReward() {
    if (annivSkipButton != nullptr) annivSkipButton->setVisible(false);
    const platform::Size bg = background->getContentSize();
    // Actions are stopped before the values are set, on the card here and on the layer below. A
    // fade or move still running would overwrite the final values on the next frame.
    annivRevealCell->stopAllActions();
    annivRevealCell->setPosition(bg.width / 2.0f, 0.76f * bg.height + 60.0f);
    annivRevealCell->setOpacity(255);
    annivRevealCell->setScale(1.0f);
    annivRevealCell->setVisible(true);
    annivRevealLayer->stopAllActions();
    annivRevealLayer->setOpacity(255);
    annivRevealLayer->setVisible(true);
    annivRevealPrompt->setVisible(true);
    annivFlashLayer->setOpacity(0);
    if (annivPullSpine != nullptr) annivPullSpine->setAnimation(kTrack, "idle", true);
    annivOnePullButton->setEnabled(true);
    annivTenPullButton->setEnabled(true);
}

// Shows the rewards of the last pull together. It is reached by a tap after the last reveal or by
// the skip button, possibly in the middle of one. The reveal below may thus still be visible; it
// is covered by this layer, and onClick_AnnivResultLayer hides it afterwards.
void EventDetailPopup::showAnnivPullRewardAll() {
    if (annivSkipButton != nullptr) annivSkipButton->setVisible(false);
    if (annivResultLayer == nullptr) return;
    annivResultLayer->setVisible(true);
    const float W = visibleSize.width;
    const float H = visibleSize.height;
    const float top = 0.9f * H;
    // Three rows of three, 226 apart across and 296 down, and a last row of two at 120 either side
    // of the middle, which makes eleven. At a visible height of 1280 the rows run from 1152 down
    // to 264. The number of places has to match kAnnivGrid.
    const platform::Vec2 places[kAnnivGrid] = {
        {W / 2.0f - 226.0f, top},         {W / 2.0f, top},         {W / 2.0f + 226.0f, top},
        {W / 2.0f - 226.0f, top - 296.0f}, {W / 2.0f, top - 296.0f}, {W / 2.0f + 226.0f, top - 296.0f},
        {W / 2.0f - 226.0f, top - 592.0f}, {W / 2.0f, top - 592.0f}, {W / 2.0f + 226.0f, top - 592.0f},
        {W / 2.0f - 120.0f, top - 888.0f}, {W / 2.0f + 120.0f, top - 888.0f}};
    // The grid holds eleven; every reward was added to the player all the same.
    const std::size_t shown = std::min<std::size_t>(annivLastRewards.size(), kAnnivGrid);
    for (std::size_t i = 0; i < shown; ++i) {
        CellBoxReward* card = annivResultCells[i];
        if (card == nullptr) continue;
        // A copy, so that the mark set for a featured reward does not change the stored list.
        StructReward reward = annivLastRewards[i];
        const bool featured = isAnnivFeatured(reward);
        if (featured) markPicked(reward);
        card->reward = reward;
        card->drawInfo();
        showCardMarks(card, featured);
        // A card may still carry actions from an earlier showing, and those would compete with the
        // new ones for its position and scale.
        card->stopAllActions();
        card->setVisible(true);
        card->setOpacity(0);
        card->setScale(0.5f);
        // The card moves to its place while it is still transparent, so the move is not seen. Then
        // it fades in while it grows to 1.2, shrinks to 0.9 and settles at 1.0, half a second in
        // all.
        card->runAction(platform::Sequence::create(
            platform::MoveTo::create(0.1f, places[i]),
            platform::Spawn::create(platform::FadeTo::create(0.2f, 255), platform::ScaleTo::create(0.2f, 1.2f)),
            platform::ScaleTo::create(0.1f, 0.9f), platform::ScaleTo::create(0.1f, 1.0f)));
    }
}

void EventDetailPopup::onClick_AnnivResultLayer() {
    annivRevealCell->setVisible(false);
    annivRevealLayer->setVisible(false);
    annivResultLayer->setVisible(false);
    // All the cards are hidden, not just those used. The next pull may fill fewer places, and
    // cards left visible would show old rewards when the layer opens again.
    for (CellBoxReward* card : annivResultCells)
        if (card != nullptr) card->setVisible(false);
    annivShinePending = true;
    drawEventAnniversaryPull();
}

// One tap has two meanings. A milestone whose alarm is visible is claimed; any other milestone,
// claimed or not yet reached, shows what its reward is.
void EventDetailPopup::onClick_AnnivMilestone(CellItem* item) {
    if (item == nullptr) return;
    const CellItem::Parts& parts = item->getParts();
    if (parts.alarm != nullptr && parts.alarm->isVisible()) {
        const platform::RefPtr<EventDetailPopup> held(this);
        // Whatever the claim's result, the refresh reads the state again.
        PacketManager::EventRewards::getAnniMilegeReward([held](const char*) {
            if (pullShown(held.get())) {
                held->drawEventAnniversaryPull();
            } else {
                // A closed screen draws nothing, but the day and its time still come back.
                held->readAnnivState();
            }
        });
        return;
    }
    const StructReward& reward = item->getReward();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // Equipment has a popup of its own and is opened there as a preview, looked up by the reward's
    // index. Other types share the resource popup.
    if (reward.type == kEquipmentReward) {
        MiniEquipPopup* equip = MiniEquipPopup::create();
        if (equip == nullptr) return;
        hud->addPopup(equip, true);
        equip->showPopup(GameManager::getInstance().equipment().GetEquip(reward.index), nullptr, MiniEquipPopup::VIEW_PREVIEW);
        return;
    }
    if (ResourcePopup* resources = ResourcePopup::shared()) resources->showPopup(reward, CellItem::CELLITEM_REWARD, false);
}

void EventDetailPopup::onClick_AnnivItemList() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const EventTables& events = GameManager::getInstance().events();
    // The list is the one for the day stored by the last read. If the table has no rows for that
    // day, the rows stored under day 0 are used.
    platform::RefVector<InfoEventPullItem> rows = events.GetInfoEventPullItem(annivPullDay);
    if (rows.empty()) rows = events.GetInfoEventPullItem(0);
    RewardPopup* list = RewardPopup::shared();
    if (list == nullptr) return;
    for (const InfoEventPullItem* row : rows) {
        StructReward entry;
        entry.type = row->getRewardType();
        entry.index = row->getRewardIdx();
        entry.count = row->getRewardCount();
        // The table holds a fraction and the list shows a percentage: 0.015 becomes 1.5.
        entry.percent = row->getPercent() * 100.0f;
        list->addBoxRewardInfo(entry);
    }
    list->showPopup(Language::Lang("coin_gacha2"), Language::Lang("common_1731"), RewardPopup::TYPE_BOX_INFO, kPullBrown);
}

// A setting decides where the button leads. Some targets need data first, so they read it under
// the loading cover and open from the reply; others open directly. A setting without a case here
// does nothing beyond the click sound.
void EventDetailPopup::onClick_AnnivGetCoins() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const int way = GameManager::GetSettingInt(E_SETTING::COIN_GACHA_EVENT);
    // Besides serving the callbacks, this reference keeps the popup alive to the end of this
    // method, after hidePopup has been called in some of the cases.
    const platform::RefPtr<EventDetailPopup> held(this);
    // Closes this screen and opens the detail screen of that type; a screen closed meanwhile opens nothing.
    const auto moveTo = [held](int type) {
        if (!pullShown(held.get())) return;
        held->hidePopup(false);
        openDetail(type);
    };
    PopupManager* popups = PopupManager::getInstance();
    switch (way) {
        case 0:
            // The packages open over this screen, which stays open, so this case needs neither
            // moveTo nor the reference.
            popups->showLoadingPopup(false, 0.0f);
            PacketManager::Packages::readPackage(
                [](const char*) {
                    PopupManager::getInstance()->hideLoadingPopup(false);
                    openPackages(2);
                },
                [] { PopupManager::getInstance()->hideLoadingPopup(false); });
            break;
        case 2:
            popups->showLoadingPopup(false, 0.0f);
            PacketManager::Quests::readDailyQuest(
                [moveTo](const char*) {
                    // The cover is lowered before moveTo, which may return early. In the other
                    // order of responsibility a screen closed meanwhile would have to lower it by
                    // itself.
                    PopupManager::getInstance()->hideLoadingPopup(false);
                    moveTo(8);
                },
                [] { PopupManager::getInstance()->hideLoadingPopup(false); });
            break;
        case 10:
            popups->showLoadingPopup(false, 0.0f);
            PacketManager::TownShops::readEventShopList(
                [moveTo](const char*) {
                    PopupManager::getInstance()->hideLoadingPopup(false);
                    moveTo(10);
                },
                [] { PopupManager::getInstance()->hideLoadingPopup(false); });
            break;
        case 19: moveTo(14); break;
        case 22: moveTo(15); break;
        case 24: moveTo(17); break;
        case 29: moveTo(18); break;
        case 30: moveTo(19); break;
        case 37: moveTo(20); break;
        case 35:
            popups->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_2442"),
                                   [held] {
                                       // The walk starts after the player confirms. This screen
                                       // and the popup named "EventPopup" are then both closed, so
                                       // that the field can be seen.
                                       if (GameScene* scene = GameScene::getInstance()) scene->fieldMove(31, 19, kWalkDirection, {});
                                       held->hidePopup(false);
                                       if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->hidePopup("EventPopup");
                                   },
                                   {});
            break;
        case 38: {
            const GameScene* scene = GameScene::getInstance();
            // The minimap event opens only from a field of the town type, and this screen closes
            // first. Elsewhere the player gets the nearest-town offer and this screen stays open.
            if (scene != nullptr && scene->getCurrentFieldType() == kTownField) {
                hidePopup(false);
                addShown(MinimapEventPopup::create());
            } else {
                nearest_town_offer::show("common_1693");
            }
            break;
        }
        case 39:
            hidePopup(false);
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->showPurchaseRewardEventPopup(0);
            break;
        default: break;
    }
}

void EventDetailPopup::drawAnnivTime() {
    // The remaining time is read on each call and not counted down here. 3661 seconds show as
    // "01:01:01".
    const std::uint32_t left = UserInfo::getInstance().getAnnivPullRemainTime();
    annivTimeLabel->setString(ZubUtils::convertNumberToTime(static_cast<double>(left), ZubUtils::FORM_HH_MM_SS));
    // At zero the screen is drawn again, which asks the server for the new state. The read raises
    // the loading cover, and the test for it keeps further calls from sending the same request
    // while one is under way.
    if (left == 0 && !PopupManager::getInstance()->isLoadingPopup()) drawEventAnniversaryPull();
}
