// The Halloween dungeon popup's build, its read and its drawing; the buttons, the help page and
// the closing are in halloween_dungeon_buttons.cpp.
#include "features/event_games/halloween_dungeon_popup.h"

#include <algorithm>
#include <new>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_halloween_dungeon.h"
#include "data/event_battles/info_halloween_dungeon_reward.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "features/event/event_screen_rules.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kHalloweenScreen = "HalloweenDungeonPopup";
constexpr const char* kHalloweenFont = "fonts/NotoSansCJKkr-Medium.otf";
// Child positions below are worked out in this 724 by 1298 space, with y growing upwards, so a
// place near the top is written as the height minus an offset.
const platform::Size kHalloweenBackground(724.0f, 1298.0f);
const platform::Color3B kHalloweenNumber(250, 237, 124);
const platform::Color3B kHalloweenBest(255, 144, 0);


ZubNode::ZubLabel* halloweenLabel(const std::string& text, float size, const platform::Color3B& colour) {
    return ui_nodes::label(text, kHalloweenFont, size, colour);
}

// Gives the y of the node's lower edge in its parent's space, so the next element can hang from
// it. The content size leaves the scale out, hence the factor. A node 68 high, unscaled and
// anchored at its top, ends 68 below its position; anchored at its middle, it would end 34 below.
// Scale, anchor and position must be set before the call.
float bottomOf(const platform::Node* node) {
    return node->getPositionY() - node->getContentSize().height * node->getScaleY() * node->getAnchorPoint().y;
}

}  // namespace

// The nothrow form yields null instead of an exception when memory runs out, and that pointer is
// what initSharedPopup then receives.
HalloweenDungeonPopup* HalloweenDungeonPopup::create() {
    return initSharedPopup(new (std::nothrow) HalloweenDungeonPopup);
}

// Gives back the one reference initStages took for each list entry. The other node members are
// plain pointers to nodes held by the popup's tree, so they are not released here.
HalloweenDungeonPopup::~HalloweenDungeonPopup() {
    for (ZubNode::ZubSpriteButton* button : stageButtons) button->release();
    for (ZubNode::ZubLabel* label : stageScoreLabels) label->release();
}

// Stages count from 1 and the list from 0, so stage 4 reads index 3. The bound is the list's own
// size, so before initStages has run every stage gives null.
ZubNode::ZubSpriteButton* HalloweenDungeonPopup::getStageButton(int stage) const {
    if (stage < 1 || stage > static_cast<int>(stageButtons.size())) return nullptr;
    return stageButtons[static_cast<std::size_t>(stage - 1)];
}

ZubNode::ZubLabel* HalloweenDungeonPopup::getStageScoreLabel(int stage) const {
    if (stage < 1 || stage > static_cast<int>(stageScoreLabels.size())) return nullptr;
    return stageScoreLabels[static_cast<std::size_t>(stage - 1)];
}

// A stored 0 or 5 becomes 1 both in the result and in the store, so later reads agree with what
// was drawn. The result can therefore index the four stages without another check.
int HalloweenDungeonPopup::chosenStage() {
    const int stored = UserInfo::getSelectHalloweenDungeonStage();
    if (stored >= 1 && stored <= kStages) return stored;
    platform::Log::info(ZubUtils::format("halloween: stored stage %d is none of the four; stage 1 is chosen", stored));
    UserInfo::setSelectHalloweenDungeonStage(1);
    return 1;
}

void HalloweenDungeonPopup::initUI() {
    // A set background marks the tree as built. Without this return a second call would add a
    // second set of nodes and push four more buttons and labels into the retained lists.
    if (background != nullptr) return;
    setName(kName);
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kHalloweenBackground, kHalloweenScreen);
    background->setName("BG");
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(background);
    ZubNode::ZubLabel* title = halloweenLabel(Language::Lang("str_event_dungeon1"), 32.0f, platform::Color3B::WHITE);
    title->setPosition(kHalloweenBackground.width * 0.5f, kHalloweenBackground.height - 40.0f);
    background->addChild(title);
    closeButton = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    closeButton->setName("CLOSE");
    closeButton->setPosition(kHalloweenBackground.width - 42.0f, kHalloweenBackground.height - 42.0f);
    background->addChild(closeButton, 2);
    // The banner part continues into the stage row and the two info panels, each hung from the
    // lower edge of the one before. The bottom bar is placed from the background's lower edge
    // instead and does not depend on that chain.
    initBanner(background);
    initBottom(background);
}

void HalloweenDungeonPopup::initBanner(platform::Scale9Sprite* parent) {
    const float width = kHalloweenBackground.width;
    banner = ui_nodes::sprite("res/ui/event/event_black.png", kHalloweenScreen);
    banner->setName("BANNER");
    banner->setScale(2.0f);
    banner->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // The anchor lies on the upper edge, so the banner hangs down from 1298 - 86 = 1212, and that
    // position also serves as bannerTop.
    banner->setPosition(width * 0.5f, kHalloweenBackground.height - 86.0f);
    parent->addChild(banner);
    const float bannerTop = banner->getPositionY();
    // Read only after the scale of 2 and the top anchor are set, since both enter the result. The
    // time box, the info button and the notice are all placed from this value.
    const float bannerBottom = bottomOf(banner);
    ZubNode::ZubLabel* headline = halloweenLabel(Language::Lang("common_3152"), 30.0f, platform::Color3B::WHITE);
    headline->enableOutline(platform::Color4B(199, 122, 21, 255), 2);
    headline->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    // Anchored at its upper right corner, the text grows leftwards from x 675. The width limit of
    // 724 - 100 = 624 keeps its left end at about 51, inside the background.
    headline->setPosition(675.0f, bannerTop - 20.0f);
    headline->setMaxScaleWidth(width - 100.0f);
    parent->addChild(headline, 1);
    ZubNode::ZubLabel* subline = halloweenLabel(Language::Lang("common_3153"), 26.0f, platform::Color3B(255, 61, 102));
    subline->enableOutline(platform::Color4B(54, 1, 1, 255), 2);
    subline->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    subline->setPosition(675.0f, bannerTop - 65.0f);
    subline->setMaxScaleWidth(width - 100.0f);
    parent->addChild(subline, 1);

    platform::Scale9Sprite* timeBox =
        ui_nodes::panel("res/ui/event/event_time_bg.png", platform::Size(320.0f, 40.0f), kHalloweenScreen);
    timeBox->setName("EVENT_TIME_BOX");
    timeBox->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    // Anchored at its lower right corner 6 above the banner's lower edge, the box lies over the
    // picture; its order of 1 draws it above the banner's 0.
    timeBox->setPosition(width - 10.0f, bannerBottom + 6.0f);
    parent->addChild(timeBox, 1);
    // Starts empty because the time is known only after the read; drawTime fills it.
    // Right-anchored at 315 in a box 320 wide and limited to 310, it keeps a margin of 5 on both
    // sides.
    eventTimeLabel = halloweenLabel("", 22.0f, platform::Color3B::WHITE);
    eventTimeLabel->setName("EVENT_TIME");
    eventTimeLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    eventTimeLabel->setPosition(315.0f, 20.0f);
    eventTimeLabel->setMaxScaleWidth(310.0f);
    timeBox->addChild(eventTimeLabel);

    infoButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_info.png",
                                                  [this](ZubNode::ZubButtonItem* sender) { onClick_Info(sender); });
    infoButton->setName("INFO");
    infoButton->setPosition(40.0f, bannerBottom + 40.0f);
    parent->addChild(infoButton, 1);

    platform::Scale9Sprite* notice = ui_nodes::panel("res/ui/chatting/chatting_top_notice_bg.png",
                                                     platform::Size(690.0f, 68.0f), kHalloweenScreen);
    notice->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    notice->setPosition(width * 0.5f, bannerBottom);
    parent->addChild(notice);
    ZubNode::ZubLabel* noticeText = halloweenLabel(Language::Lang("common_3138"), 22.0f, platform::Color3B::WHITE);
    noticeText->setMaxLineWidth(690.0f * 0.98f);
    noticeText->setAlignment(platform::TextHAlignment::CENTER);
    noticeText->setPosition(345.0f, 34.0f);
    notice->addChild(noticeText);

    platform::Scale9Sprite* line =
        ui_nodes::panel("res/ui/common/ads_free_line.png", platform::Size(708.0f, 28.0f), kHalloweenScreen);
    line->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    line->setPosition(width * 0.5f, bottomOf(notice) - 10.0f);
    parent->addChild(line);
    platform::Scale9Sprite* dungeonPlate =
        ui_nodes::panel("res/ui/common/common_toast_popup_1.png", platform::Size(700.0f, 50.0f), kHalloweenScreen);
    dungeonPlate->setName("DUNGEON_PLATE");
    dungeonPlate->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    dungeonPlate->setPosition(width * 0.5f, bottomOf(line));
    parent->addChild(dungeonPlate);
    // The translated text is itself the format, so every translation must take two ints, hours and
    // minutes, here and in drawTime. The zeros give the label a real width, which the warning
    // icon's place below is worked out from.
    dungeonTimeLabel = halloweenLabel(ZubUtils::format(Language::Lang("common_3139").c_str(), 0, 0), 22.0f,
                                      platform::Color3B::WHITE);
    dungeonTimeLabel->setName("DUNGEON_TIME");
    dungeonTimeLabel->setBBCode(true);
    dungeonTimeLabel->setMaxScaleWidth(700.0f * 0.9f);
    dungeonTimeLabel->setPosition(350.0f, 25.0f);
    dungeonPlate->addChild(dungeonTimeLabel);
    platform::Sprite* warning = ui_nodes::sprite("res/ui/common/common_icon_warning_2.png", kHalloweenScreen);
    ui_nodes::nearestClamped(warning);
    warning->setScale(2.0f);
    warning->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    // The icon's right edge stands 6 to the left of the centred text. With a label 300 wide that
    // is 350 - 150 - 6 = 194.
    warning->setPosition(350.0f - dungeonTimeLabel->getContentSize().width * 0.5f - 6.0f, 25.0f);
    dungeonPlate->addChild(warning);

    // Has to come last, because the stage row starts 10 below the dungeon plate, whose own place
    // follows from the banner, the notice and the line above it.
    initStages(parent, bottomOf(dungeonPlate) - 10.0f);
}

// Builds the four columns from the top edge it is given, then hangs the two info panels under the
// row. It reads the dungeon table for the levels and the player state for the scores, so both are
// consulted while the popup is being built.
void HalloweenDungeonPopup::initStages(platform::Scale9Sprite* parent, float top) {
    const float width = kHalloweenBackground.width;
    const float spacing = (width - 40.0f) / static_cast<float>(kStages);
    const UserInfo& user = UserInfo::getInstance();
    const EventBattleTables& tables = GameManager::getInstance().eventBattles();
    float rowBottom = top;
    for (int stage = 1; stage <= kStages; ++stage) {
        // Each stage is centred in its own column. The spacing is (724 - 40) / 4 = 171, so the
        // centres are 105.5, 276.5, 447.5 and 618.5, even about the middle.
        const float x = 20.0f + spacing * (static_cast<float>(stage) - 0.5f);
        auto* button = ZubNode::ZubSpriteButton::create(
            "res/ui/common/common_icon_bg_8.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Stage(sender); });
        // The four buttons share one callback that receives only the sender, so the stage number
        // has to travel on the button itself.
        button->setTag(stage);
        button->setName("STAGE_" + std::to_string(stage));
        button->setScale(0.86f);
        // The content size is unscaled, so the button's factor of 0.86 is applied by hand. The two
        // numbers must change together, or the score plate below would overlap the button or drift
        // from it.
        const float buttonHeight = button->getContentSize().height * 0.86f;
        button->setPosition(x, top - buttonHeight * 0.5f);
        parent->addChild(button, 1);
        // `stageButtons` holds this reference until it is cleared; a list member, not a request hold.
        button->retain();
        stageButtons.push_back(button);
        platform::Sprite* skull =
            ui_nodes::sprite(ZubUtils::format("res/ui/event/skull%02d.png", stage), kHalloweenScreen);
        ui_nodes::nearestClamped(skull);
        skull->setScale(1.6f);
        // The skull is the button's child, so its centre is taken from the unscaled content size
        // and the button's scale applies on top of its own: 1.6 * 0.86 = 1.376.
        skull->setPosition(button->getContentSize().width * 0.5f, button->getContentSize().height * 0.5f);
        button->addChild(skull);
        platform::Sprite* levelPlate = ui_nodes::frameSprite("i_gauge_bg.png", kHalloweenScreen);
        levelPlate->setScale(1.2f);
        levelPlate->setPosition(button->getContentSize().width * 0.5f, 14.0f);
        button->addChild(levelPlate, 1);
        // The stage's level is taken from its first wave. Without such a row the label reads LV.0
        // and the button is still built, which keeps the lists in step with the stage numbers.
        const InfoHalloweenDungeon* first = tables.GetInfoHalloweenDungeon(stage, 1);
        ZubNode::ZubLabel* level =
            halloweenLabel(ZubUtils::format("LV.%d", first != nullptr ? first->getLevel() : 0), 18.0f,
                           platform::Color3B::WHITE);
        level->setName("LEVEL");
        level->setPosition(button->getContentSize().width * 0.5f, 14.0f);
        button->addChild(level, 2);

        platform::Scale9Sprite* scorePlate =
            ui_nodes::panel("res/ui/common/common_id_bg_1.png", platform::Size(146.0f, 40.0f), kHalloweenScreen);
        scorePlate->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        scorePlate->setPosition(x, top - buttonHeight - 6.0f);
        parent->addChild(scorePlate);
        platform::Sprite* medal = ui_nodes::sprite("res/icon/goods/reward_medal.png", kHalloweenScreen);
        medal->setPosition(20.0f, 20.0f);
        scorePlate->addChild(medal);
        // The pair holds the wave first and the score second; only the score is shown in the row.
        ZubNode::ZubLabel* score = halloweenLabel(
            ZubUtils::toString(user.getHalloweenDungeonWaveAndScore(stage).second), 22.0f, platform::Color3B::WHITE);
        score->setName("SCORE");
        score->setPosition(86.0f, 20.0f);
        scorePlate->addChild(score);
        // `stageScoreLabels` holds this reference until it is cleared; a list member, not a request hold.
        score->retain();
        stageScoreLabels.push_back(score);
        // Starting from the top edge and keeping the lowest plate edge gives the panels a start
        // below every column, even if one button were taller than the others.
        rowBottom = std::min(rowBottom, bottomOf(scorePlate));
    }
    highlight = ui_nodes::sprite("res/ui/common/common_icon_skill_select.png", kHalloweenScreen);
    highlight->setName("HIGHLIGHT");
    highlight->setScale(1.36f, 1.4f);
    // Hidden until moveHighlight has a button to put it on. Its order of 3 draws it above the
    // buttons, which have 1.
    highlight->setVisible(false);
    parent->addChild(highlight, 3);

    // The panel writes the labels it makes into the members whose addresses are passed, so
    // drawStageInfo can fill them later. The returned y is where the second panel's start is
    // measured from.
    float next = initInfoPanel(parent, rowBottom - 10.0f, "common_3140", "common_3141", "common_3142", &levelLabel,
                               &waveCountLabel, &pointLabel, false);
    initInfoPanel(parent, next - 10.0f, "common_3143", "common_3144", "common_3145", &bestHeadingLabel,
                  &bestWaveLabel, &bestScoreLabel, true);
}

// Stacks a heading plate, two titles, a separator and two values downwards from the top edge. With
// the plate 60 high, the titles stand at top - 84, the separator at top - 110, the values at top -
// 140, and top - 164 is returned. The flag picks the colours, the heading's name and whether the
// heading takes a number.
float HalloweenDungeonPopup::initInfoPanel(platform::Scale9Sprite* parent, float top, const char* heading,
                                           const char* leftTitle, const char* rightTitle,
                                           ZubNode::ZubLabel** headingLabel, ZubNode::ZubLabel** left,
                                           ZubNode::ZubLabel** right, bool second) {
    const float width = kHalloweenBackground.width;
    const platform::Color3B numbers = second ? kHalloweenBest : kHalloweenNumber;
    platform::Scale9Sprite* plate = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png",
                                                    platform::Size(708.0f, 60.0f), kHalloweenScreen);
    plate->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    plate->setPosition(width * 0.5f, top);
    parent->addChild(plate);
    // The first panel's heading is a format with a place for the level and shows 0 until
    // drawStageInfo sets it. The second panel's heading is plain text and must not go through the
    // formatter.
    const std::string first = second ? Language::Lang(heading)
                                     : ZubUtils::format(Language::Lang(heading).c_str(), 0);
    *headingLabel = halloweenLabel(first, 26.0f, second ? kHalloweenBest : platform::Color3B::WHITE);
    (*headingLabel)->setName(second ? "BEST_HEADING" : "LEVEL_TEXT");
    (*headingLabel)->setPosition(354.0f, 30.0f);
    plate->addChild(*headingLabel);
    const float titleY = bottomOf(plate) - 24.0f;
    const char* titles[] = {leftTitle, rightTitle};
    ZubNode::ZubLabel** values[] = {left, right};
    // Both columns use the same shares for title and value, which keeps each number under its
    // title: 724 * 0.3 = 217.2 and 724 * 0.7 = 506.8.
    const float shares[] = {0.3f, 0.7f};
    for (int i = 0; i < 2; ++i) {
        ZubNode::ZubLabel* title = halloweenLabel(Language::Lang(titles[i]), 22.0f, platform::Color3B::WHITE);
        title->setPosition(width * shares[i], titleY);
        parent->addChild(title);
        *values[i] = halloweenLabel("0", 28.0f, numbers);
        (*values[i])->setPosition(width * shares[i], titleY - 56.0f);
        parent->addChild(*values[i]);
    }
    platform::Scale9Sprite* separator = ui_nodes::panel("res/ui/arena_battle/arena_battle_stats_line_1.png",
                                                        platform::Size(684.0f, 8.0f), kHalloweenScreen);
    separator->setPosition(width * 0.5f, titleY - 26.0f);
    parent->addChild(separator);
    return titleY - 80.0f;
}

// Hangs the bar 33 above the background's lower edge, so with its height of 134 it reaches up to
// 167. Once the bar is built, the function asks for the event's own banner picture.
void HalloweenDungeonPopup::initBottom(platform::Scale9Sprite* parent) {
    const float width = kHalloweenBackground.width;
    const platform::Size plateSize(708.0f, 134.0f);
    platform::Scale9Sprite* plate =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", plateSize, kHalloweenScreen);
    plate->setName("BOTTOM");
    plate->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    plate->setPosition(width * 0.5f, 33.0f);
    parent->addChild(plate, 1);
    startButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(230.0f, 108.0f),
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_Start(sender); });
    startButton->setName("START");
    startButton->setText(Language::Lang("common_1224"), 0.0f);
    startButton->setPosition(plateSize.width * 0.5f, plateSize.height * 0.5f);
    plate->addChild(startButton);
    platform::Scale9Sprite* totalBox =
        ui_nodes::panel("res/ui/common/common_id_bg_1.png", platform::Size(168.0f, 40.0f), kHalloweenScreen);
    totalBox->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    totalBox->setPosition(30.0f, plateSize.height * 0.5f);
    plate->addChild(totalBox);
    platform::Sprite* medal = ui_nodes::sprite("res/icon/goods/reward_medal.png", kHalloweenScreen);
    medal->setPosition(20.0f, 20.0f);
    totalBox->addChild(medal);
    // The zeros only hold the place until drawUI writes the player's total.
    totalLabel = halloweenLabel("0000", 24.0f, platform::Color3B::WHITE);
    totalLabel->setName("TOTAL");
    totalLabel->setPosition(96.0f, 20.0f);
    totalBox->addChild(totalLabel);
    rewardButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(160.0f, 78.0f),
                                      [this](ZubNode::ZubButtonItem* sender) { onClick_Reward(sender); });
    rewardButton->setName("REWARD");
    rewardButton->setText(Language::Lang("common_2770"), 0.0f);
    rewardButton->setPosition(plateSize.width - 120.0f, plateSize.height * 0.5f);
    plate->addChild(rewardButton);

    const InfoEventData* event = GameManager::getInstance().events().GetEventData(static_cast<E_Event_Type>(kEventType));
    // A path on the game server names the banner as well as a full address does.
    if (event == nullptr || !event_screens::namesPicture(event->getUrl1())) return;
    // The captured reference keeps the popup object alive until the callback is dropped, however
    // late the picture arrives. The picture is drawn only if stillShown gives the popup back.
    DataLoadingManager::getInstance()->resourceLoading(ZubUtils::format("event_%d", kEventType), event->getUrl1(),
                                                       [self = platform::RefPtr<HalloweenDungeonPopup>(this)](const std::string& path) {
                                                           if (HalloweenDungeonPopup* popup = stillShown(self))
                                                               popup->drawCdn(path);
                                                       });
}

void HalloweenDungeonPopup::showPopup() {
    if (!UserInfo::getInstance().isEvent(kEventType)) {
        platform::Log::info("halloween: event 57 is not running; the popup closes");
        // The qualified call runs the base's closing directly. Returning here also means that no
        // read is sent and no loading cover is raised for an event that is not running.
        PopupBase::hidePopup();
        return;
    }
    PopupBase::showPopup();
    // Each showing starts with no deck change noted, whatever the last one left behind.
    deckChanged = false;
    // Raised before the read is sent, so that a callback's hide has a cover to lower. Both
    // callbacks lower it, and any new way out of the read must do so too.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // A read given up lowers the cover and leaves the board as it stands.
    PacketManager::EventDungeons::readHalloweenDungeon(
        [self = platform::RefPtr<HalloweenDungeonPopup>(this)](const char* reply) {
            // Lowered before the popup is checked, so the cover goes even when the popup is no
            // longer shown.
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (HalloweenDungeonPopup* popup = stillShown(self)) popup->recvHalloweenDungeon(reply);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

// The reply itself is not used: every value drawn comes from the player state. The times come
// first, then the timer, the total with its mark, and last the chosen stage with its panels.
void HalloweenDungeonPopup::recvHalloweenDungeon(const char*) {
    drawTime();
    const bool timeLeft = UserInfo::getInstance().getEventTime(kEventType) != 0;
    // The null test keeps one timer however many reads arrive; a second runAction would tick twice
    // a second and lose the pointer to the first. With time left and a timer already running,
    // neither branch does anything.
    if (timeLeft && refresh == nullptr) {
        refresh = runAction(platform::RepeatForever::create(platform::Sequence::create(
            platform::DelayTime::create(1.0f), platform::CallFunc::create([this] { drawTime(); }))));
    } else if (!timeLeft) {
        stopRefresh();
    }
    drawUI();
    selectStage(chosenStage());
}

// Can be called when nothing runs. The pointer is cleared because the action may be destroyed once
// stopped, and because isRefreshing and the null test in recvHalloweenDungeon read it as the
// running state.
void HalloweenDungeonPopup::stopRefresh() {
    if (refresh == nullptr) return;
    stopAction(refresh);
    refresh = nullptr;
}

// Reads both times afresh on each call, so the timer needs no counter of its own. The labels must
// exist, so initUI has to come first.
void HalloweenDungeonPopup::drawTime() {
    const UserInfo& user = UserInfo::getInstance();
    const double left = user.getEventTime(kEventType);
    eventTimeLabel->setString(
        ZubUtils::format(Language::Lang("common_458").c_str(),
                         ZubUtils::convertNumberToTime(left, ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES).c_str()));
    // Whole seconds are split into hours and minutes and the rest is dropped: 7500 gives 7500 /
    // 3600 = 2 hours and 125 % 60 = 5 minutes.
    const auto remain = static_cast<long long>(user.getHalloweenDungeonRemainTime());
    dungeonTimeLabel->setString(
        ZubUtils::format(Language::Lang("common_3139").c_str(), static_cast<int>(remain / 3600),
                         static_cast<int>((remain / 60) % 60)));
}

// Walks the rows in table order and relies on their points rising. With rows at 100, 200 and 300,
// a total of 250 and only the first claimed, the second row gives true; with the first two
// claimed, the third lies above the total and gives false.
bool HalloweenDungeonPopup::rewardMarkShown() {
    const UserInfo& user = UserInfo::getInstance();
    const int total = user.getHalloweenDungeonTotalPoint();
    const std::vector<int>& claimed = user.getHalloweenDungeonRewards();
    for (const InfoHalloweenDungeonReward* row : GameManager::getInstance().eventBattles().GetInfoHalloweenDungeonReward()) {
        // Both cases settle the answer at this row. A row above the total gives false, and with
        // nothing claimed yet the first row alone decides: a total of 50 against 100 gives false,
        // 120 gives true.
        if (row->getPoint() > total || claimed.empty()) return total >= row->getPoint();
        if (std::find(claimed.begin(), claimed.end(), row->getIdx()) == claimed.end()) return true;
    }
    return false;
}

// Tests each row on its own until one is reached and unclaimed, so unlike rewardMarkShown it does
// not depend on the order of the table.
bool HalloweenDungeonPopup::listMarkShown() {
    const UserInfo& user = UserInfo::getInstance();
    const int total = user.getHalloweenDungeonTotalPoint();
    // A row asking for 0 points would otherwise count as open for a player who has earned nothing.
    if (total <= 0) return false;
    const std::vector<int>& claimed = user.getHalloweenDungeonRewards();
    for (const InfoHalloweenDungeonReward* row : GameManager::getInstance().eventBattles().GetInfoHalloweenDungeonReward()) {
        if (row->getPoint() <= total && std::find(claimed.begin(), claimed.end(), row->getIdx()) == claimed.end())
            return true;
    }
    return false;
}

void HalloweenDungeonPopup::drawUI() {
    // When hudLists refuses the popup, the total and the reward mark stay as they were.
    if (!hudLists(this)) return;
    totalLabel->setString(ZubUtils::toString(UserInfo::getInstance().getHalloweenDungeonTotalPoint()));
    rewardButton->setAlarm(rewardMarkShown());
}

void HalloweenDungeonPopup::moveHighlight(int stage) {
    ZubNode::ZubSpriteButton* button = getStageButton(stage);
    if (button == nullptr) return;
    // The button's position can be copied as it is because both nodes are children of the same
    // background.
    highlight->setPosition(button->getPosition());
    highlight->setVisible(true);
}

// Refuses a stage out of range and leaves the stored choice, the highlight and the panels alone,
// where chosenStage would fall back to stage 1.
void HalloweenDungeonPopup::selectStage(int stage) {
    if (stage < 1 || stage > kStages) {
        platform::Log::info(ZubUtils::format("halloween: no stage %d to choose", stage));
        return;
    }
    // Must come before drawStageInfo, which takes no argument and reads the stage back from the
    // store; the other way round, the panels would show the previous choice.
    UserInfo::setSelectHalloweenDungeonStage(stage);
    moveHighlight(stage);
    drawStageInfo();
}

void HalloweenDungeonPopup::drawStageInfo() {
    const int stage = chosenStage();
    const EventBattleTables& tables = GameManager::getInstance().eventBattles();
    const InfoHalloweenDungeon* first = tables.GetInfoHalloweenDungeon(stage, 1);
    // Without a first wave both panels keep their earlier text, the best result included.
    if (first == nullptr) return;
    levelLabel->setString(ZubUtils::format(Language::Lang("common_3140").c_str(), first->getLevel()));
    // The last wave's number doubles as the count of waves, and its row supplies the points shown.
    // If it is missing, only these two labels keep their old values.
    if (const InfoHalloweenDungeon* last = tables.GetLastWaveOfHalloweenDungeon(stage)) {
        waveCountLabel->setString(ZubUtils::toString(last->getWave()));
        pointLabel->setString(ZubUtils::toString(last->getPoint()));
    }
    // The best wave and score come from the player state, not from the tables.
    const auto [wave, score] = UserInfo::getInstance().getHalloweenDungeonWaveAndScore(stage);
    bestWaveLabel->setString(ZubUtils::toString(wave));
    bestScoreLabel->setString(ZubUtils::toString(score));
}

// An empty path leaves the present picture in place. Only the texture is swapped: the nodes that
// initBanner placed from the banner's lower edge are not laid out again.
void HalloweenDungeonPopup::drawCdn(const std::string& path) {
    if (path.empty() || banner == nullptr) return;
    banner->setTexture(path);
}
