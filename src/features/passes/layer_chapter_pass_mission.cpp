/*
 * Shows the chapter pass as a list of missions, each tied to a main quest, and lets the player
 * claim a reward from each finished one. drawInfo looks up the player's pass, fills the header and
 * binds pooled rows to the missions through setInfo. A row judges its own state from UserInfo: the
 * current main quest decides whether it is ready, the list of claimed orders whether it is taken.
 * A claim runs from onClick_Take through the server's reply in recvReward to loadChapterPassData,
 * which reads the pass again and has the open screen redraw every row. The HUD creates the screen
 * through a factory registered at static initialisation, and the rows find it again through the
 * HUD, not through a stored pointer.
 */
#include "features/passes/layer_chapter_pass_mission.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "data/e_reward_type.h"
#include "data/game_manager.h"
#include "data/passes/info_chapter_pass.h"
#include "data/passes/info_chapter_pass_mission.h"
#include "data/passes/pass_tables.h"
#include "data/rewards/struct_reward.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "features/missions/layer_mission.h"
#include "net/messages/packet_manager_pass.h"
#include "net/sound_manager.h"
#include "pass_generated.h"
#include "platform/actions/move_actions.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Also the key by which loadChapterPassData's lookup and the node tree can tell this screen: init
// sets it as the layer's name, and the art helpers receive it with each image path.
constexpr const char* kChapterPassScreen = "LayerChapterPassMission";
constexpr const char* kChapterPassFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kChapterPassButtonSound = "sound/ui/ui_button.mp3";
constexpr const char* kChapterPassOpenSound = "sound/ui/ui_open.mp3";
// Index of the menu layer that hideMenuLayer expects to be a LayerMission; the cast there turns
// any other layer into a null pointer.
constexpr int kChapterPassMenuTab = 4;
// The result codes of the claim reply that recvReward tells apart. Any other value, including the
// 0 used for a null reply, ends in the general message that prints the number.
constexpr int kChapterPassClaimed = 127;
constexpr int kChapterPassTakenBefore = 8;
constexpr int kChapterPassNotReady = 10;
// Added to the row height to get the distance from one row's centre to the next, so it is the
// empty strip between two rows.
constexpr float kChapterPassPitchGap = 4.0f;
constexpr float kRewardButtonSize = 0.76f;
// The close button's centre, in from the top-right corner.
constexpr float kCloseInset = 10.0f;
const platform::Color3B kChapterPassBrown(94, 72, 50);
const platform::Color3B kChapterPassYellow(246, 206, 44);
const platform::Color3B kChapterPassWhite(255, 255, 255);

// The constant exists for its side effect: initialising it hands the factory to GameSceneUI before
// any screen is asked for. The lambda inside only runs later, when the HUD wants the layer, so
// nothing is created during static initialisation.
const bool chapterPassLayerRegistered = [] {
    GameSceneUI::SetLayerPopupFactory([]() -> MenuLayer* { return LayerChapterPassMission::create(); });
    return true;
}();

PopupManager& chapterPassPopups() { return *PopupManager::getInstance(); }

// A label of the screen's font with a black outline, its anchor and alignment set.
ZubNode::ZubLabel* chapterPassLabel(const std::string& text, float size, const platform::Color3B& color,
                                    platform::TextHAlignment align, const platform::Vec2& anchor, int outline = 1) {
    ZubNode::ZubLabel* made = ui_nodes::label(text, kChapterPassFont, size, color);
    made->enableOutline(platform::Color4B::BLACK, outline);
    made->setHorizontalAlignment(align);
    made->setAnchorPoint(anchor);
    return made;
}

// Anchors as fractions of a node's own size. A label anchored at its middle left grows to the
// right from its position, one anchored at its middle right grows to the left.
const platform::Vec2 kMiddleLeft(0.0f, 0.5f);
const platform::Vec2 kMiddleRight(1.0f, 0.5f);
const platform::Vec2 kMiddle(0.5f, 0.5f);

}  // namespace

// --- The row ---

LayerChapterPassMissionCell* LayerChapterPassMissionCell::create() {
    return initialisedNode(new LayerChapterPassMissionCell);
}

// Builds the row once with placeholder content; setInfo fills it and may do so again for another
// mission. Either button can fail to be created, so their members stay null and the later code
// tests them, while the flag and the mission label are used without a test.
bool LayerChapterPassMissionCell::init() {
    if (!platform::Node::init()) return false;
    platform::Scale9Sprite* background = ui_nodes::panel("res/ui/common/common_list_bg_1.png", kChapterPassScreen);
    const platform::Size size = background->getContentSize();
    setContentSize(size);
    setAnchorPoint(kMiddle);
    background->setAnchorPoint(kMiddle);
    background->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(background, 0);
    const float w = size.width;
    const float h = size.height;

    // The icon and amount are children of this button, so hiding the button in setInfo hides all
    // three, and they exist only if it does.
    rewardButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/equip/equip_icon_bg_hexagon_5.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Item(sender); });
    // Right edge of the reward area, from which the mission text is placed. Without a button it
    // stays at 100 and the text starts at 130; with a button 76 wide it becomes 100 + 38 = 138 and
    // the text starts at 168.
    float rewardRight = 100.0f;
    if (rewardButton != nullptr) {
        // Sized, not scaled: the icon and the amount keep their own scale inside it.
        const platform::Size image = rewardButton->getContentSize();
        rewardButton->setTextureSize(platform::Size(image.width * kRewardButtonSize, image.height * kRewardButtonSize));
        rewardButton->setAnchorPoint(kMiddle);
        rewardButton->setPosition(100.0f, h / 2.0f);
        addChild(rewardButton, 1);
        // Read after the resize, because the icon and the amount are placed in the button's
        // resulting size, not in that of the source image.
        const platform::Size buttonSize = rewardButton->getContentSize();
        rewardIcon = ui_nodes::sprite("res/icon/item/item_30007.png", kChapterPassScreen);
        ui_nodes::nearestClamped(rewardIcon);
        rewardIcon->setScale(1.5f);
        rewardIcon->setPosition(buttonSize.width / 2.0f, buttonSize.height / 2.0f);
        rewardButton->addChild(rewardIcon, 1);
        rewardAmount = chapterPassLabel("0", 30.0f, kChapterPassWhite, platform::TextHAlignment::RIGHT,
                                        platform::Vec2(1.0f, 0.0f));
        rewardAmount->setPosition(buttonSize.width * 0.9f, 10.0f);
        rewardButton->addChild(rewardAmount, 2);
        rewardRight = 100.0f + buttonSize.width / 2.0f;
    }

    missionLabel = ui_nodes::label("", kChapterPassFont, 34.0f, kChapterPassBrown);
    missionLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    missionLabel->setAnchorPoint(kMiddleLeft);
    missionLabel->setBBCode(true);
    missionLabel->setMaxScaleWidth(std::max(w * 0.4f, 1.0f));
    missionLabel->setPosition(rewardRight + 30.0f, h / 2.0f);
    addChild(missionLabel, 1);

    takeButton = ZubNode::ZubSpriteButton::create(kTakeReady, [this](ZubNode::ZubButtonItem* sender) { onClick_Take(sender); });
    // Centre of the 150 wide button with a 40 margin to the right edge: in a row 700 wide, 700 -
    // 75 - 40 = 585. It is computed before the button is known to exist because the taken flag
    // below uses the same x.
    float takeX = w - 75.0f - 40.0f;
    if (takeButton != nullptr) {
        takeButton->setTextureSize(platform::Size(150.0f, 80.0f));
        takeButton->setContentSize(platform::Size(150.0f, 80.0f));
        takeButton->actionScale(0.5f, 1.0f, 0.9f, 1.0f);
        takeButton->setAnchorPoint(kMiddle);
        takeX = w - takeButton->getContentSize().width / 2.0f - 40.0f;
        takeButton->setPosition(takeX, h / 2.0f);
        takeButton->setName("TAKE");
        addChild(takeButton, 1);
        ZubNode::ZubLabel* caption = chapterPassLabel(Language::Lang("common_699"), 30.0f, kChapterPassWhite,
                                                      platform::TextHAlignment::CENTER, kMiddle);
        // In the button's own coordinates: 75 is half its width, and 44 lies a little above half
        // its height of 80.
        caption->setPosition(75.0f, 80.0f * 0.55f);
        caption->setMaxScaleWidth(150.0f * 0.9f);
        takeButton->addChild(caption, 2);
    }

    // Hangs from the top edge of the row in the take button's column. setInfo shows either the
    // flag or the button, so the two don't overlap.
    flag = ui_nodes::sprite("res/ui/common/common_quest_flag.png", kChapterPassScreen);
    flag->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    flag->setPosition(takeX, h);
    flag->setVisible(false);
    flag->setName("TAKEN");
    addChild(flag, 1);
    const platform::Size flagSize = flag->getContentSize();
    ZubNode::ZubLabel* flagText = chapterPassLabel(Language::Lang("common_1065"), 28.0f, kChapterPassYellow,
                                                   platform::TextHAlignment::CENTER, kMiddle, 2);
    flagText->setPosition(flagSize.width / 2.0f, flagSize.height / 2.0f);
    flagText->setMaxScaleWidth(std::max(flagSize.width * 0.8f, 1.0f));
    flag->addChild(flagText, 1);
    return true;
}

// The comparison is strict, since the player's index names the quest still being played. At main
// quest 12 the mission for quest 11 can be claimed and the one for quest 12 can't.
bool LayerChapterPassMissionCell::isReady(const InfoChapterPassMission& mission) {
    return mission.getQuestIdx() < UserInfo::getInstance().mainQuestIdx;
}

// Claimed missions are recorded by their order, not by their idx, although the claim request sends
// both.
bool LayerChapterPassMissionCell::isTaken(const InfoChapterPassMission& mission) {
    const std::vector<int>& taken = UserInfo::getInstance().chapterPassOrders;
    return std::find(taken.begin(), taken.end(), mission.getOrder()) != taken.end();
}

// Returns the chapter number that the texts print, or 0 when the row has no mission or its quest
// is not in the story table. The latter case logs a warning on every call.
int LayerChapterPassMissionCell::chapterOf() const {
    if (mission == nullptr) return 0;
    const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(mission->getQuestIdx());
    if (quest == nullptr) {
        platform::Log::warning("chapter pass: no main quest " + std::to_string(mission->getQuestIdx()) +
                               " for the chapter of mission " + std::to_string(mission->getOrder()));
        return 0;
    }
    return quest->getChapterIdx();
}

// Binds the row to a mission and redraws it. Rows are reused, so each visible part must be set or
// hidden here, or it would keep what the previous mission left. The row keeps the bare pointer and
// reads through it on later clicks.
void LayerChapterPassMissionCell::setInfo(InfoChapterPassMission* shown) {
    mission = shown;
    if (rewardButton != nullptr) rewardButton->setVisible(false);
    if (mission == nullptr) return;
    // Named after its order, so that a scenario can pick the row.
    setName(ZubUtils::format("MISSION_%d", mission->getOrder()));
    const auto rewardType = static_cast<E_REWARDTYPE>(mission->getRewardType());
    // Only goods and items have an icon lookup here. For any other reward type the button stays
    // hidden, as set above, and so can't be clicked for details.
    if (rewardButton != nullptr && (rewardType == E_REWARDTYPE::GOODS || rewardType == E_REWARDTYPE::ITEM)) {
        rewardButton->setVisible(true);
        rewardIcon->setTexture(rewardType == E_REWARDTYPE::GOODS
                                   ? GameManager::GetGoodsIconPath(static_cast<E_GOODS>(mission->getRewardIdx()), false)
                                   : GameManager::GetItemIconPath(mission->getRewardIdx(), false));
        rewardAmount->setString(std::to_string(mission->getRewardCount()));
    }
    // The title is a language key whose text is a format taking the chapter number. The quest is
    // checked first so that a missing one leaves the text empty instead of printing chapter 0.
    if (GameManager::getInstance().story().GetMainQuest(mission->getQuestIdx()) != nullptr) {
        missionLabel->setString(ZubUtils::format(Language::Lang(mission->getQuestTitle().c_str()).c_str(), chapterOf()));
    } else {
        // Called only for the warning it logs; the returned 0 is dropped.
        chapterOf();
        missionLabel->setString("");
    }
    const bool taken = isTaken(*mission);
    // Set before the test for a missing button, so a claimed mission is still marked in a row that
    // has none.
    flag->setVisible(taken);
    if (takeButton == nullptr) return;
    takeButton->setVisible(!taken);
    if (taken) return;
    // A mission that isn't ready gets another image but keeps a working button: onClick_Take
    // answers the click with a message naming the chapter.
    takeImage = isReady(*mission) ? kTakeReady : kTakeNotReady;
    takeButton->setTexture(takeImage);
    // Applied again after the texture change, so that both images are drawn at the same 150 by 80.
    takeButton->setTextureSize(platform::Size(150.0f, 80.0f));
}

// Opens the details of the reward. The StructReward is built from the mission on each click, so it
// follows whatever mission the row is bound to at that moment.
void LayerChapterPassMissionCell::onClick_Item(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kChapterPassButtonSound);
    if (mission == nullptr) return;
    StructReward reward;
    reward.type = mission->getRewardType();
    reward.index = mission->getRewardIdx();
    reward.count = mission->getRewardCount();
    if (ResourcePopup* popup = ResourcePopup::shared()) popup->showPopup(reward, CellItem::CELLITEM_REWARD, false);
}

void LayerChapterPassMissionCell::onClick_Take(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kChapterPassButtonSound);
    if (mission == nullptr) return;
    // Spares a request whose outcome is already known locally. The server can still answer that
    // the mission isn't ready, and recvReward then shows the same text.
    if (!isReady(*mission)) {
        chapterPassPopups().showToastPopup(ZubUtils::format(Language::Lang("common_3066").c_str(), chapterOf()));
        return;
    }
    // Paired with the hideLoadingPopup at the top of recvReward.
    chapterPassPopups().showLoadingPopup(false, 0.0f);
    // The row stays alive until its reply has been handled.
    PacketManager::Pass::recvChapterPassReward(
        UserInfo::getInstance().getChapterPassType(), mission->getIdx(), mission->getOrder(),
        [this, keep = platform::RefPtr<LayerChapterPassMissionCell>(this)](const char* reply) {
            recvReward(reply);
        });
}

// Handles the answer to a claim. The loading popup is closed first, before the result is looked
// at, so every branch below leaves the screen usable again.
void LayerChapterPassMissionCell::recvReward(const char* reply) {
    chapterPassPopups().hideLoadingPopup(false);
    // The message frame has verified the reply before it reached this step.
    const proto::proto_rewardChapterPassReply* read =
        reply != nullptr ? flatbuffers::GetRoot<proto::proto_rewardChapterPassReply>(reply) : nullptr;
    // A null reply is read as result 0, which matches no case and falls to the default message.
    const int result = read != nullptr ? read->result() : 0;
    switch (result) {
        case kChapterPassClaimed: {
            // Three parallel lists: entries at the same position describe one reward. If the reply
            // has no reward list they stay empty, and the claim still counts as successful.
            std::vector<int> kinds;
            std::vector<int> indices;
            std::vector<int> amounts;
            if (const auto* rewards = read->rewards()) {
                for (const proto::proto_totalResourceInfo* record : *rewards) {
                    const StructReward reward = GameManager::GetRewardData(record);
                    kinds.push_back(reward.type);
                    indices.push_back(reward.index);
                    amounts.push_back(static_cast<int>(reward.count));
                }
            }
            chapterPassPopups().showTouchToastRewardPopup(Language::Lang("common_1071"), kinds, indices, amounts, false,
                                                          true, false, {});
            // Marks this row as claimed at once, without waiting for the reload. The claimed
            // orders in UserInfo are not written here, yet the redraw after the reload decides by
            // them, so they have to be current by then.
            if (takeButton != nullptr) takeButton->setVisible(false);
            flag->setVisible(true);
            loadChapterPassData();
            return;
        }
        case kChapterPassTakenBefore:
            chapterPassPopups().showToastPopup(ZubUtils::format(Language::Lang("common_3065").c_str(), chapterOf()));
            return;
        case kChapterPassNotReady:
            chapterPassPopups().showToastPopup(ZubUtils::format(Language::Lang("common_3066").c_str(), chapterOf()));
            return;
        default:
            chapterPassPopups().showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
            return;
    }
}

// Reads the pass again after a claim and redraws the screen. Neither callback captures the row, so
// the reply may arrive after the row is gone.
void LayerChapterPassMissionCell::loadChapterPassData() {
    chapterPassPopups().showLoadingPopup(false, 0.0f);
    const auto redraw = [] {
        chapterPassPopups().hideLoadingPopup(false);
        // The screen is looked up when the reply arrives, since it may have been closed or
        // replaced meanwhile. With no HUD, no layer or a layer of another type, the redraw is
        // skipped.
        GameSceneUI* hud = GameSceneUI::getInstance();
        MenuLayer* layer = hud ? hud->getLayerPopup(static_cast<E_MENU>(LayerChapterPassMission::kMenuType)) : nullptr;
        if (auto* screen = dynamic_cast<LayerChapterPassMission*>(layer)) screen->drawInfo();
    };
    // The second callback closes the loading popup without redrawing, so the rows keep the state
    // they had.
    PacketManager::Pass::getChapterPass([redraw](const char*) { redraw(); }, [] {
        chapterPassPopups().hideLoadingPopup(false);
    });
}

// --- The screen ---

LayerChapterPassMission* LayerChapterPassMission::create() { return initialisedNode(new (std::nothrow) LayerChapterPassMission); }

// Gives back the reference that drawInfo took with retain for each row; the one held by the scroll
// container is separate.
LayerChapterPassMission::~LayerChapterPassMission() {
    for (LayerChapterPassMissionCell* cell : cells) cell->release();
}

// MenuLayer::init builds the layout through initUI.
bool LayerChapterPassMission::init() {
    // Set before the base init, because that call already runs initUI.
    setMenuType(static_cast<E_MENU>(kMenuType));
    setName(kChapterPassScreen);
    return MenuLayer::init();
}

// Lays out the fixed parts: banner, header texts, close button and an empty list. Rows and pass
// texts come later from drawInfo, so strings such as the 300% below are only placeholders.
void LayerChapterPassMission::initUI() {
    MenuLayer::initUI();
    setMenuType(static_cast<E_MENU>(kMenuType));
    const float width = getContentSize().width;
    const float height = getContentSize().height;
    // Left edge of the header texts, cut to a whole unit: a width of 750 gives 412.5 and so 412.
    const float left = std::trunc(width * 0.55f);

    banner = ui_nodes::sprite("res/ui/pass/chapterpass_top_banner.png", kChapterPassScreen);
    banner->setScale(2.0f);
    ui_nodes::nearestClamped(banner);
    banner->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    banner->setPosition(width / 2.0f, height);
    addChild(banner, 1);
    // The content size ignores the node's scale, so the doubled size is worked out by hand. The
    // text limits, the caption's height and the room left for the list depend on it.
    const platform::Size bannerSize(banner->getContentSize().width * 2.0f, banner->getContentSize().height * 2.0f);

    passTitle = chapterPassLabel("", 28.0f, kChapterPassWhite, platform::TextHAlignment::LEFT, kMiddleLeft);
    passTitle->setMaxScaleWidth(std::max(bannerSize.width * 0.3f, 1.0f));
    passTitle->setPosition(left, height - 36.0f);
    addChild(passTitle, 2);

    ribbon = ui_nodes::sprite("res/ui/pass/chapterpass_ribbon.png", kChapterPassScreen);
    ribbon->setScale(2.0f);
    ui_nodes::nearestClamped(ribbon);
    ribbon->setAnchorPoint(kMiddleLeft);
    ribbon->setPosition(left, height - 110.0f);
    addChild(ribbon, 2);
    // Unscaled width. The ribbon is drawn at twice this from its left edge, so left + ribbonWidth
    // is its visible centre and left + 2 * ribbonWidth its right end. With left 412 and width 60,
    // the value is centred at 482, 10 past the middle, and the bonus text starts at 532.
    const float ribbonWidth = ribbon->getContentSize().width;

    valueLabel = chapterPassLabel("300%", 38.0f, kChapterPassYellow, platform::TextHAlignment::CENTER, kMiddle);
    valueLabel->setMaxScaleWidth(std::max(ribbonWidth * 2.0f * 0.8f, 1.0f));
    valueLabel->setPosition(left + ribbonWidth + 10.0f, height - 110.0f + 4.0f);
    addChild(valueLabel, 3);

    bonusLabel = chapterPassLabel(Language::Lang("common_3071"), 28.0f, kChapterPassWhite, platform::TextHAlignment::LEFT,
                                  kMiddleLeft);
    bonusLabel->setMaxScaleWidth(100.0f);
    bonusLabel->setPosition(left + 2.0f * ribbonWidth, height - 110.0f);
    addChild(bonusLabel, 3);

    sheetCaption = chapterPassLabel(Language::Lang("common_3070"), 28.0f, kChapterPassWhite,
                                    platform::TextHAlignment::LEFT, kMiddleLeft);
    sheetCaption->setMaxScaleWidth(std::max(bannerSize.width * 0.3f, 1.0f));
    sheetCaption->setPosition(left + 20.0f, height - 0.54f * bannerSize.height);
    addChild(sheetCaption, 2);

    sheetLabel = chapterPassLabel("", 34.0f, kChapterPassYellow, platform::TextHAlignment::RIGHT, kMiddleRight);
    sheetLabel->setMaxScaleWidth(230.0f);
    // The amount ends at 80% of the width and its unit starts 10 further right, so the gap between
    // them stays the same however long the number is.
    sheetLabel->setPosition(width * 0.8f, sheetCaption->getPositionY() - 40.0f);
    addChild(sheetLabel, 2);

    sheetUnit = chapterPassLabel(Language::Lang("common_3072"), 28.0f, kChapterPassWhite, platform::TextHAlignment::LEFT,
                                 kMiddleLeft);
    sheetUnit->setMaxScaleWidth(100.0f);
    sheetUnit->setPosition(width * 0.8f + 10.0f, sheetLabel->getPositionY());
    addChild(sheetUnit, 2);

    closeButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    if (closeButton != nullptr) {
        closeButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        closeButton->setAnchorPoint(kMiddle);
        closeButton->setPosition(width - kCloseInset, height - kCloseInset);
        addChild(closeButton, 4);
    }

    // The list takes what is left under the banner, less a gap of 10. The floor of 1 keeps the
    // height positive when the banner fills the screen.
    const platform::Size viewSize(width, std::max(height - bannerSize.height - 10.0f, 1.0f));
    scrollView = platform::ScrollView::create(viewSize);
    scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    scrollView->setBounceable(false);
    scrollView->setDelegate(this);
    scrollView->setPosition(0.0f, 0.0f);
    addChild(scrollView, 1);
}

// Slides the screen in if it isn't showing yet, and redraws it in either case. drawInfo may find
// nothing to show and hide the screen again straight away.
void LayerChapterPassMission::showMenuLayer() {
    // It opens over the mission tab, yet slides in with the open sound as from the field.
    if (!isShowing()) {
        setVisible(true);
        stopAllActions();
        runAction(platform::MoveTo::create(kShowDuration, getShowPosition()));
        SoundManager::SoundEffectStart(kChapterPassOpenSound);
    }
    drawInfo();
}

// After the base has hidden the layer, the mission tab is redrawn if it is the visible one
// underneath. Closing by button and closing from drawInfo both come through here.
void LayerChapterPassMission::hideMenuLayer() {
    MenuLayer::hideMenuLayer();
    GameSceneUI* hud = GameSceneUI::getInstance();
    MenuLayer* tab = hud ? hud->getMenuLayer(kChapterPassMenuTab) : nullptr;
    if (auto* missions = dynamic_cast<LayerMission*>(tab); missions && missions->isVisible()) missions->drawMainQuest();
}

void LayerChapterPassMission::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kChapterPassButtonSound);
    hideMenuLayer();
}

// Refreshes the whole screen from the tables and UserInfo, on showing and after each claim. It
// needs the nodes made by initUI. Without a pass of the player's type, or with a pass that has no
// missions, it closes the screen and leaves the old content untouched.
void LayerChapterPassMission::drawInfo() {
    const PassTables& passes = GameManager::getInstance().passes();
    const InfoChapterPass* pass = passes.GetInfoChapterPass(UserInfo::getInstance().getChapterPassType());
    if (pass == nullptr) {
        platform::Log::info("chapter pass: no pass of the player's type; the screen closes");
        hideMenuLayer();
        return;
    }
    const std::vector<InfoChapterPassMission*> missions = passes.GetInfoChapterMissionList(pass->getIdx());
    if (missions.empty()) {
        platform::Log::info("chapter pass: pass " + std::to_string(pass->getIdx()) + " has no missions; the screen closes");
        hideMenuLayer();
        return;
    }
    passTitle->setString(Language::Lang(pass->getMainTitle().c_str()));
    valueLabel->setString(pass->getValue());
    // The fixed captions are set on each redraw too, so they follow the language table in use at
    // that time.
    bonusLabel->setString(Language::Lang("common_3071"));
    sheetCaption->setString(Language::Lang("common_3070"));
    sheetUnit->setString(Language::Lang("common_3072"));
    sheetLabel->setString(ZubUtils::format(Language::Lang("str_pirupub_66").c_str(), pass->getSheetKey()));

    // The row pool only grows. Hiding all rows first keeps surplus ones out of sight when the list
    // is shorter than before: with 12 rows and 10 missions, the last two stay hidden.
    for (LayerChapterPassMissionCell* cell : cells) cell->setVisible(false);
    while (cells.size() < missions.size()) {
        LayerChapterPassMissionCell* cell = LayerChapterPassMissionCell::create();
        if (cell == nullptr) {
            platform::Log::warning("chapter pass: a mission row could not be made");
            // Leaves fewer rows than missions, which is why the loop below tests both counts; the
            // missions without a row are not shown.
            break;
        }
        scrollView->getContainer()->addChild(cell);
        // Each one handed back carries a reference its caller releases; not a request hold.
        cell->retain();
        cells.push_back(cell);
    }
    if (cells.empty()) return;
    const platform::Size viewSize = scrollView->getViewSize();
    // The first row's height stands for all of them, as each row takes its size from the same
    // background image.
    const float pitch = std::trunc(cells.front()->getContentSize().height + kChapterPassPitchGap);
    // At least the view's height, so that a short list sits at the top. With a pitch of 124, three
    // rows need 372; in a view 600 high the container stays at 600 and the first centre lies at
    // 600 - 62 = 538.
    const float total = std::max(static_cast<float>(missions.size()) * pitch, viewSize.height);
    scrollView->setContainerSize(platform::Size(viewSize.width, total));
    for (std::size_t i = 0; i < missions.size() && i < cells.size(); ++i) {
        LayerChapterPassMissionCell* cell = cells[i];
        cell->setVisible(true);
        cell->setInfo(missions[i]);
        // The y axis points up, so rows are counted down from the container's top. Ten rows at a
        // pitch of 124 make 1240: the first centre is at 1178, the last at 62.
        cell->setPosition(viewSize.width / 2.0f, total - (static_cast<float>(i) + 0.5f) * pitch);
    }
    // Runs on every redraw, so the scroll position is not kept after a claim. It must follow
    // setContainerSize, because the minimum offset depends on the container's size.
    scrollView->setContentOffset(scrollView->getMinContainerOffset());
}
