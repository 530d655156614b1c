/*
 * Runs the diary from the read that opens it to the buttons that lead away. showPopup asks for the
 * event first, and only a successful reply goes on to the base showPopup, the quest rows and the
 * one-second countdown. initUI builds the fixed parts, and drawInfo later fills the list made
 * there from the event tables. The banner comes by a separate download, which may end after the
 * diary has left the HUD. The close button and the quick buttons that pass their lock both end in
 * hidePopup, which stops the countdown.
 */
#include "features/event/hero_growth_diary_popup.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/world/info_dungeon.h"
#include "event_reward_generated.h"
#include "features/dungeons/dungeon_join_popup.h"
#include "features/event/event_popup.h"
#include "features/event/quest_list_cells.h"
#include "features/event/quest_list_frame.h"
#include "features/event/quest_list_results.h"
#include "features/missions/layer_mission.h"
#include "features/town/town_intergrate_shop_popup.h"
#include "features/town/town_piece_trade_popup.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/sound_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/repeat.h"
#include "platform/actions/sequence.h"
#include "platform/core/ref_ptr.h"
#include "platform/render/texture2d.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/info_event.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
namespace results = quest_list_results;

constexpr const char* kDiaryScreen = "HeroGrowthDiaryPopup";
constexpr const char* kDiaryFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kDiarySound = "sound/ui/ui_button.mp3";
const platform::Size kDiaryFrameSize(724.0f, 1220.0f);
constexpr float kDiaryBannerHeight = 324.0f;
constexpr float kDiaryHeadHeight = 226.0f;
// Measured down from the top of the head, so the button centres lie at 226 - 126 = 100 above its
// lower edge.
constexpr float kDiaryQuickBelowHead = 126.0f;
// The distance from one row to the next: the cell's height and a gap of 10.
constexpr float kDiaryRowPitch = HeroGrowthQuestCell::kHeight + 10.0f;
// Counted from zero, so this is the second quest of the table.
constexpr int kDiaryHighlightedRow = 1;
constexpr int kDiaryEventListTab = 3;
constexpr int kDiaryTradeTown = 101;
constexpr int kDiaryTradeNpc = 1;
constexpr int kDiaryWalkDirection = 4;

struct DiaryQuick {
    const char* icon;
    int lock;
};
// The order matters: the position here is the button's tag, the key to its lock and the case
// number in onClick_QuickButton. Moving an entry means moving its case too.
constexpr DiaryQuick kDiaryQuick[HeroGrowthDiaryPopup::kQuickButtons] = {{"res/ui/common/common_town_12.png", 3},
                                                               {"res/ui/common/common_town_1.png", 4},
                                                               {"res/ui/common/common_town_11.png", 27},
                                                               {"res/ui/common/common_town_7.png", 18},
                                                               {"res/ui/common/common_town_2.png", 49}};

// Makes no range check, so the index must lie between 0 and kQuickButtons - 1. initUI loops over
// that range, and the click handler tests the tag first.
const InfoContentLock* diaryQuickLock(int index) {
    return GameManager::getInstance().guide().GetInfoContentLock(kDiaryQuick[index].lock);
}

// The cover put up by showPopup comes down once on each way the read can end: success, refusal, a
// diary closed meanwhile or a failed transport.
void diaryLoading() { PopupManager::getInstance()->showLoadingPopup(false, 0.0f); }
void diaryLoaded() { PopupManager::getInstance()->hideLoadingPopup(false); }

}  // namespace

HeroGrowthDiaryPopup* HeroGrowthDiaryPopup::create() { return initSharedPopup(new (std::nothrow) HeroGrowthDiaryPopup); }

HeroGrowthDiaryPopup::~HeroGrowthDiaryPopup() {
    // The list may still be held elsewhere, and its delegate would then point at a destroyed
    // diary. The check covers a diary that goes before initUI has made the list.
    if (questList) questList->setDelegate(nullptr);
}

ZubNode::ZubSpriteButton* HeroGrowthDiaryPopup::getQuickButton(int index) const {
    // Null also comes back for a valid index whose button could not be created.
    return index >= 0 && index < kQuickButtons ? quickButtons[index] : nullptr;
}

void HeroGrowthDiaryPopup::showPopup() {
    diaryLoading();
    // Both callbacks carry this record instead of a plain pointer. Whether the diary is still
    // there is asked when the reply comes, since it may close during the wait.
    const OpeningRead<HeroGrowthDiaryPopup> opening(this);
    PacketManager::EventRewards::readEventUserHeroEvolution(
        [opening](const char* reply) {
            // A diary closed meanwhile keeps what the message stored and shows nothing.
            if (HeroGrowthDiaryPopup* diary = opening.popup()) {
                diary->recvRead(reply);
            } else {
                diaryLoaded();
            }
            opening.end();
        },
        // A read the transport gives up is its to report; only the cover goes.
        [opening] {
            diaryLoaded();
            opening.end();
        });
}

void HeroGrowthDiaryPopup::recvRead(const char* reply) {
    // A result other than success ends here: the diary is not shown, no rows are drawn and no
    // timer starts.
    if (results::resultOf<proto::proto_readEventUserHeroEvolutionReply>(reply) != results::kSuccess) {
        results::readRefused();
        diaryLoaded();
        return;
    }
    // Names the base class because the diary's own showPopup would send the read again.
    PopupBase::showPopup();
    drawInfo();
    // The wait comes before the draw, so the first tick is a second away; the text from initUI
    // stands until then. The action belongs to this node, which is why the callback can use a
    // plain this, and hidePopup stops it.
    runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::DelayTime::create(1.0f), platform::CallFunc::create([this] { drawCountdown(); }))));
    diaryLoaded();
}

void HeroGrowthDiaryPopup::initUI() {
    setName(kName);
    frame = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kDiaryFrameSize, kDiaryScreen);
    frame->setName("frame");
    frame->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(frame);
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("event_45_bottom"), kDiaryFont, 32.0f, platform::Color3B(85, 81, 75));
    title->setPosition(kDiaryFrameSize.width / 2.0f, kDiaryFrameSize.height - 40.0f);
    frame->addChild(title);
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    if (close != nullptr) {
        close->setName("close");
        close->setPosition(kDiaryFrameSize.width - 40.0f, kDiaryFrameSize.height - 40.0f);
        frame->addChild(close, 5);
    }

    // Leaves 10 free on both sides of the 724 wide frame, so the contents are 704 wide.
    const float width = kDiaryFrameSize.width - 20.0f;
    bannerArea = platform::Node::create();
    bannerArea->setName("bannerArea");
    bannerArea->setContentSize(platform::Size(width, kDiaryBannerHeight));
    // The top 80 go to the title and the close button. The banner area's lower edge is then at
    // 1220 - 80 - 324 = 816, the height from which the list head hangs.
    bannerArea->setPosition(10.0f, kDiaryFrameSize.height - 80.0f - kDiaryBannerHeight);
    frame->addChild(bannerArea);
    // Starts without a picture; drawCdn supplies the texture. The corner anchor keeps the lower
    // left in place when the picture is scaled up.
    banner = platform::Sprite::create();
    banner->setName("banner");
    banner->setAnchorPoint(platform::Vec2::ZERO);
    bannerArea->addChild(banner);
    ZubNode::ZubLabel* desc = ui_nodes::label(Language::Lang("common_2783"), kDiaryFont, 28.0f, platform::Color3B::WHITE);
    desc->setAlignment(platform::TextHAlignment::RIGHT);
    desc->setMaxLineWidth(300.0f);
    desc->enableOutline(platform::Color4B::BLACK, 2);
    desc->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -1.0f));
    desc->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    desc->setPosition(width - 20.0f, 310.0f);
    bannerArea->addChild(desc, 1);
    platform::Scale9Sprite* plate = ui_nodes::panel("res/ui/event/event_time_bg.png", kDiaryScreen);
    plate->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    plate->setPosition(width - 22.0f, 15.0f);
    bannerArea->addChild(plate, 1);
    countdownLabel = ui_nodes::label("", kDiaryFont, 20.0f, platform::Color3B::WHITE);
    countdownLabel->setName("countdown");
    countdownLabel->setAlignment(platform::TextHAlignment::RIGHT);
    countdownLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    // Anchored at its right middle, the label grows to the left as its text gets longer, with 5
    // kept free at the plate's right edge.
    countdownLabel->setPosition(plate->getContentSize().width - 5.0f, plate->getContentSize().height / 2.0f);
    plate->addChild(countdownLabel);

    const InfoEvent* event = UserInfo::getInstance().getEvent(kEvent);
    if (event != nullptr) {
        // The callback's reference keeps the diary alive until the download has answered, so
        // drawCdn can run on it even after a close. Without the event, nothing is downloaded and
        // the banner stays blank.
        const platform::RefPtr<HeroGrowthDiaryPopup> self(this);
        DataLoadingManager::getInstance()->resourceLoading(ZubUtils::format("event_%d_inside", kEvent), event->url2,
                                                           [self](const std::string& path) { self->drawCdn(path); });
    }
    // Fills the label at build time, since the timer starts after a successful reply.
    drawCountdown();

    listHead = platform::Node::create();
    listHead->setName("listHead");
    listHead->setContentSize(platform::Size(width, kDiaryHeadHeight));
    listHead->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    // With its anchor at the top, the head hangs directly below the banner area.
    listHead->setPosition(10.0f, bannerArea->getPositionY());
    frame->addChild(listHead);
    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/ads_free_line.png", kDiaryScreen);
    const platform::Size line = divider->getContentSize();
    // Stretches the line across the whole width: a picture 352 wide gets 704 / 352 = 2. One
    // without a width keeps a scale of 1, which avoids dividing by zero.
    divider->setScale(line.width > 0.0f ? width / line.width : 1.0f, 1.5f);
    divider->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    divider->setPosition(width / 2.0f, kDiaryHeadHeight);
    listHead->addChild(divider);
    platform::Scale9Sprite* header = ui_nodes::panel("res/ui/common/common_text_bg_2.png", platform::Size(width, 50.0f), kDiaryScreen);
    header->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // Starts where the divider ends. The content size ignores the scale, so the line's height is
    // multiplied by the same 1.5 here.
    header->setPosition(width / 2.0f, kDiaryHeadHeight - line.height * 1.5f);
    listHead->addChild(header);
    ZubNode::ZubLabel* headerText = ui_nodes::label(Language::Lang("common_2784"), kDiaryFont, 30.0f, platform::Color3B::WHITE);
    headerText->setPosition(width / 2.0f, 25.0f);
    header->addChild(headerText);

    // Sets 200 of the frame's width aside for margins and gaps and shares the rest: 524 / 5 =
    // 104.8, cut to 104. createQuickButton works out the same side for itself, so both formulas
    // must change together.
    const int side = static_cast<int>((kDiaryFrameSize.width - 200.0f) / 5.0f);
    for (int k = 0; k < kQuickButtons; ++k) {
        ZubNode::ZubSpriteButton* button = createQuickButton(kDiaryQuick[k].icon);
        // Stored even when null, so that the slots keep matching the table.
        quickButtons[k] = button;
        if (button == nullptr) continue;
        button->setTag(k);
        button->setName("quick_" + std::to_string(k));
        // With a side of 104 the centres fall at 102, 226, 350, 474 and 598, which leaves gaps of
        // 20.
        button->setPosition(static_cast<float>(side / 2 + 50 + k * (side + 20)), kDiaryHeadHeight - kDiaryQuickBelowHead);
        // The blind shows the lock as it was when the screen was built. The click asks the lock
        // again, and that answer decides.
        if (!ContentLocks::CheckContentLock(diaryQuickLock(k))) createBlind(button);
    }

    // Gives 816 - 104 - 134 = 578. Standing at 34, the list ends at 612, which is 26 below the
    // buttons' lower edge at 638; a change to the head or the buttons must keep that gap.
    const float listHeight = listHead->getPositionY() - static_cast<float>(side) - 134.0f;
    questList = platform::ScrollView::create(platform::Size(width, listHeight));
    questList->setName("questList");
    questList->setDirection(platform::ScrollView::Direction::VERTICAL);
    questList->setBounceable(false);
    questList->setPosition(10.0f, 34.0f);
    questList->setDelegate(this);
    frame->addChild(questList.get(), 1);
}

// Runs when the download answers, which may be before the event's reply or after the diary has
// closed. An empty path leaves the banner as it is.
void HeroGrowthDiaryPopup::drawCdn(const std::string& path) {
    // The picture goes to this diary only while it is on the HUD.
    if (path.empty() || !hudLists(this) || banner == nullptr) return;
    banner->setTexture(path);
    banner->setScale(1.99f);
    if (banner->getTexture() != nullptr) banner->getTexture()->setTexParameters(platform::Texture2D::TexParams{});
}

ZubNode::ZubSpriteButton* HeroGrowthDiaryPopup::createQuickButton(const std::string& icon) {
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createWithScale9Frame(
        "battle_btn_bg_0.png", [this](ZubNode::ZubButtonItem* sender) { onClick_QuickButton(sender); });
    if (button == nullptr) return nullptr;
    const float side = static_cast<float>(static_cast<int>((kDiaryFrameSize.width - 200.0f) / 5.0f));
    button->setTextureSize(platform::Size(side, side));
    button->setContentSize(platform::Size(side, side));
    button->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    button->actionColor(0.05f, platform::Color3B::WHITE, platform::Color3B::GRAY, platform::Color3B::GRAY);
    button->createIconNoneFrame(icon);
    if (button->icon != nullptr) {
        const float height = button->icon->getContentSize().height;
        // Fits the icon by its height to 80 percent of the button: on a side of 104, an icon 160
        // high is scaled by 83.2 / 160 = 0.52. The width plays no part, and an icon without a
        // height keeps its scale.
        if (height > 0.0f) button->icon->setScale(side * 0.8f / height);
        button->icon->setPosition(side / 2.0f, side / 2.0f);
        if (button->icon->getTexture() != nullptr) button->icon->getTexture()->setTexParameters(platform::Texture2D::TexParams{});
    }
    // The button goes straight into the list head, so initUI must create that node before it makes
    // the buttons.
    listHead->addChild(button, 1);
    return button;
}

void HeroGrowthDiaryPopup::createBlind(ZubNode::ZubSpriteButton* button) {
    if (button == nullptr) return;
    // Read from the button, so the blind must be added after the button has its final content
    // size.
    const platform::Size size = button->getContentSize();
    // Black at 180 of 255, about 70 percent, dims the button without hiding it completely.
    platform::LayerColor* blind = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), size.width, size.height);
    blind->setTag(kBlindTag);
    blind->setName("blind");
    platform::Sprite* lock = ui_nodes::sprite("res/ui/common/common_icon_lock_1.png", kDiaryScreen);
    lock->setPosition(size.width / 2.0f, size.height / 2.0f);
    blind->addChild(lock);
    button->addChild(blind, 5);
}

void HeroGrowthDiaryPopup::onClick_QuickButton(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kDiarySound);
    // A missing sender becomes -1, which the range check turns away together with tags outside the
    // table. The click sound has played by then.
    const int index = sender != nullptr ? sender->getTag() : -1;
    if (index < 0 || index >= kQuickButtons) return;
    const InfoContentLock* lock = diaryQuickLock(index);
    // A locked target gives a toast and leaves the diary open.
    if (!ContentLocks::CheckContentLock(lock)) {
        PopupManager::getInstance()->showToastPopup(GameManager::GetContentLockMsg(lock));
        return;
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    switch (index) {
        case 0:
            if (auto* join = hudPrebuiltPopup<DungeonJoinPopup>(DungeonJoinPopup::kName)) {
                join->showPopup(DungeonJoinPopup::DUNGEON_POPUP_NORMAL, false);
                GameScene* scene = GameScene::getInstance();
                // The dungeon is null when there is no scene, so the single check below covers
                // both before the move.
                const InfoDungeon* dungeon = scene != nullptr ? scene->getCurrentDungeon() : nullptr;
                if (dungeon != nullptr) scene->fieldMove(dungeon->getX(), dungeon->getY(), kDiaryWalkDirection, {});
            }
            break;
        case 1:
            // Runs the menu button's own listener, as a tap would, before the mission layer is
            // looked up on the HUD. The two steps are checked apart, so one can run without the
            // other.
            if (ZubNode::ZubButtonItem* missions = hud->getBottomMenuButton(4)) missions->runClickListener();
            if (LayerMission* missions = LayerMission::fromHud()) missions->showMissionLayer(1);
            break;
        case 2:
            if (EventPopup* events = EventPopup::create()) {
                // Set before the HUD takes the popup, so that the list already has its tab when it
                // is added.
                events->currentTab = kDiaryEventListTab;
                hud->addPopup(events, true);
            }
            break;
        case 3:
            if (TownPieceTradePopup* trade = TownPieceTradePopup::create()) {
                // This diary is hidden at the end of the handler, so the trade is given a way to
                // open a new one when it closes. The shop below gets the same.
                trade->setHideCallback(reopenClosure());
                hud->addPopup(trade, false);
                trade->showPopup(kDiaryTradeTown, kDiaryTradeNpc, 0);
            }
            break;
        case 4:
            if (TownIntergrateShopPopup* shop = TownIntergrateShopPopup::create()) {
                shop->setHideCallback(reopenClosure());
                hud->addPopup(shop, true);
            }
            break;
        default: break;
    }
    // Reached from all five cases once the lock and the HUD have been checked, whether or not the
    // target popup could be created.
    hidePopup();
}

void HeroGrowthDiaryPopup::onClick_Close(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(kDiarySound);
    hidePopup();
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Closing leads back to a new event list. Without a HUD to hold it, none is created.
    if (EventPopup* events = hud != nullptr ? EventPopup::create() : nullptr) hud->addPopup(events, true);
}

void HeroGrowthDiaryPopup::drawInfo() {
    if (!questList) return;
    // The old cells leave the list before new ones go in, so a repeated call replaces the rows
    // instead of doubling them.
    for (HeroGrowthQuestCell* cell : questCells) cell->removeFromParent();
    questCells.clear();
    const std::vector<InfoEventQuest*> quests =
        GameManager::getInstance().eventRewards().GetInfoEventQuest(static_cast<E_Event_Type>(kEvent));
    for (std::size_t i = 0; i < quests.size(); ++i) {
        HeroGrowthQuestCell* cell = HeroGrowthQuestCell::create();
        if (cell == nullptr) continue;
        // The highlight follows the quest's place in the table, while the row name counts the
        // cells made. If the first cell could not be created, the second quest would be
        // highlighted under the name row_0.
        cell->setData(quests[i], i == kDiaryHighlightedRow);
        cell->setName("row_" + std::to_string(questCells.size()));
        questList->addChild(cell);
        questCells.pushBack(cell);
    }
    quest_list_frame::placeRows(*questList.get(), {questCells.begin(), questCells.end()}, kDiaryRowPitch, platform::Vec2::ZERO);
}

void HeroGrowthDiaryPopup::drawCountdown() {
    if (countdownLabel == nullptr) return;
    // The diary keeps no count of its own; the time is asked of the user state at each draw.
    countdownLabel->setString(Language::Lang("common_582") +
                              ZubUtils::convertNumberToTime(UserInfo::getInstance().getEventTime(kEvent),
                                                            ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES));
}

void HeroGrowthDiaryPopup::hidePopup() {
    // Ends all actions on this node, so another action added to the diary would also stop here.
    stopAllActions();
    PopupBase::hidePopup();
}

std::function<void()> HeroGrowthDiaryPopup::reopenClosure() {
    // Captures nothing, so it does not depend on the diary that handed it out. The HUD is looked
    // up when the closure runs, and a diary is created only if there is one.
    return [] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        HeroGrowthDiaryPopup* diary = hud != nullptr ? create() : nullptr;
        if (diary != nullptr) hud->addPopup(diary, true);
    };
}
