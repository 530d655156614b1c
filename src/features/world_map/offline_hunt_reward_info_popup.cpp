/*
 * Collects the offline-hunt reward from the server and presents it. recvOfflineHuntReward adds the
 * goods and items at once, queues the account experience in huntRewards and starts the skeleton.
 * The skeleton's "popup" event calls redraw, which fills the texts, fades them in and schedules
 * fillCells and the confirm button. onClick_Confirm sets rewardConfirmed and closes, and hidePopup
 * hands the queued experience to the scene. So huntRewards is both the list on display and the
 * store of experience still to be given, and has to survive from the reply to the close.
 */
#include "features/world_map/offline_hunt_reward_info_popup.h"

#include <algorithm>
#include <new>

#include "data/e_reward_type.h"
#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/world_map/offline_reward_popup.h"
#include "features/world_map/world_map_widgets.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_world.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "net/zub_native.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/sequence.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"
#include "world_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kRewardFont = "fonts/NotoSansCJKkr-Medium.otf";
// A reply with another result adds no reward and shows nothing.
constexpr int kRewardGranted = 127;
constexpr int kHuntDailyQuest = 7;
// This item has its own label beside the gold, so the reply handler keeps it out of the cell list.
constexpr int kHuntItemIndex = 10001;
constexpr int kUnshownIndex = 600;
// The log-out time update goes out on the scene's next frame.
constexpr float kLogOutReportDue = 300.0f;
const platform::Color3B kRewardGold(255, 218, 130);

// The bool exists so that its lambda runs during static initialisation and installs the request
// handler. The handler looks the popup up on each call, so it does nothing while the HUD holds
// none.
const bool offlineHuntPopupRegistered = [] {
    PacketManager::screens().sendOfflineHuntReward = [] {
        if (OfflineHuntRewardInfoPopup* popup = OfflineHuntRewardInfoPopup::getFromHud()) popup->sendOfflineHuntReward();
    };
    return true;
}();

// Registered by name in the same way, so that the HUD can build the popup through the factory.
const bool offlineHuntRewardInfoPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(OfflineHuntRewardInfoPopup::kName,
                                    []() -> platform::Node* { return OfflineHuntRewardInfoPopup::create(); });
    return true;
}();

// A missing HUD or tutorial layer counts as no overlay.
bool tutorialOverlayShown() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    const TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr;
    return tutorial != nullptr && tutorial->isVisible();
}

// Sets only these three fields; the account level and experience of the reward are filled in by
// the reply handler when the server sends them.
StructReward huntReward(int type, int index, int count) {
    StructReward reward;
    reward.type = type;
    reward.index = index;
    reward.count = count;
    return reward;
}

}  // namespace

OfflineHuntRewardInfoPopup* OfflineHuntRewardInfoPopup::create() { return initSharedPopup(new (std::nothrow) OfflineHuntRewardInfoPopup); }

// Searches by type and takes the first match. Reply callbacks come through here instead of holding
// a popup pointer, so a reply that arrives after the popup has gone is dropped.
OfflineHuntRewardInfoPopup* OfflineHuntRewardInfoPopup::getFromHud() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return nullptr;
    for (PopupBase* popup : hud->popupList) {
        if (auto* hunt = dynamic_cast<OfflineHuntRewardInfoPopup*>(popup)) return hunt;
    }
    return nullptr;
}

// Gives back the reference that initUI took for each cell it stored.
OfflineHuntRewardInfoPopup::~OfflineHuntRewardInfoPopup() {
    for (CellItem* cell : cells) cell->release();
}

void OfflineHuntRewardInfoPopup::initUI() {
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    const platform::Vec2 middle(0.5f, 0.5f);
    dimLayer = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), w, h);
    addChild(dimLayer);
    if (ZubNode::ZubLabel* header = OfflineRewardPopup::createPopupLabel(dimLayer, Language::Lang("common_2268"), kRewardFont,
                                                                         38, kRewardGold, platform::Vec2(w / 2, h * 0.9f), middle))
        header->setName("HEADER");

    const platform::Size panelSize(w - 40, 460);
    textPanel = world_map_ui::slice("res/ui/common/common_id_talkbg_1.png", panelSize, platform::Rect(69, 42, 10, 10));
    textPanel->setPosition(w / 2, h * 0.7f);
    dimLayer->addChild(textPanel);
    fieldLine = OfflineRewardPopup::createPopupLabel(textPanel, "", kRewardFont, 30, platform::Color3B::WHITE,
                                                     platform::Vec2(60, panelSize.height * 0.87f), platform::Vec2(0.0f, 0.5f));
    if (fieldLine != nullptr) fieldLine->setMaxScaleWidth(610);
    platform::Sprite* divider = world_map_ui::sprite("res/ui/common/small_popup/common_spopup_line_1.png");
    divider->setPosition(panelSize.width / 2, panelSize.height * 0.87f - 35);
    textPanel->addChild(divider);
    // Builds one amount box and returns its value label, which may be null. The icon sits 30 left
    // of the box's edge, and the text is anchored on its right at 230 of 250, so longer amounts
    // grow towards the icon.
    const auto box = [this, &panelSize](float x, const platform::Vec2& anchor, int type, int index) {
        platform::Scale9Sprite* holder = world_map_ui::slice("res/ui/common/common_text_bg_11.png", platform::Size(250, 55));
        holder->setAnchorPoint(anchor);
        holder->setPosition(x, panelSize.height * 0.7f);
        textPanel->addChild(holder);
        platform::Sprite* icon = world_map_ui::sprite(GameManager::GetRewardIconPath(type, index, false));
        icon->setScale(0.9f);
        icon->setPosition(-30, 27.5f);
        holder->addChild(icon);
        ZubNode::ZubLabel* value = OfflineRewardPopup::createPopupLabel(holder, "+0", kRewardFont, 28, platform::Color3B::WHITE,
                                                                       platform::Vec2(250 - 20, 27.5f), platform::Vec2(1.0f, 0.5f));
        if (value != nullptr) {
            value->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
            value->enableShadow();
        }
        return value;
    };
    // The first box is anchored by its left edge and the second by its right, so the two keep
    // their distance from the panel's sides when the screen width changes.
    goldLabel = box(80, platform::Vec2(0.0f, 0.5f), static_cast<int>(E_REWARDTYPE::GOODS), 1);
    itemLabel = box(panelSize.width - 30, platform::Vec2(1.0f, 0.5f), static_cast<int>(E_REWARDTYPE::ITEM), kHuntItemIndex);
    rewardView = platform::ScrollView::create(platform::Size(panelSize.width - 60, 260));
    rewardView->setDirection(platform::ScrollView::Direction::VERTICAL);
    rewardView->setPosition(30, 30);
    textPanel->addChild(rewardView);
    cells.reserve(kCellCount);
    // The cells are made once and reused for each reward. One that cannot be created is skipped,
    // so `cells` may hold fewer than kCellCount and later code goes by its real size.
    for (int i = 0; i < kCellCount; ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, rewardView, nullptr);
        if (cell == nullptr) continue;
        cell->setScale(0.62f);
        cell->setVisible(false);
        rewardView->addChild(cell);
        // `cells` holds this reference until it is cleared; a list member, not a request hold.
        cell->retain();
        cells.push_back(cell);
    }

    girl = world_map_ui::skeleton("res/ui/effect/lightgirl.json", "res/ui/effect/lightgirl.atlas");
    girl->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    girl->setScale(2.0f);
    girl->setPosition(220, 165);
    // The animation, not the reply, decides when the texts appear: redraw runs once the skeleton
    // reaches its "popup" event.
    girl->setEventListener([self = this](platform::TrackEntry*, const platform::SkeletonEvent& event) {
        if (event.name == "popup") self->redraw();
    });
    dimLayer->addChild(girl);
    titleLabel = OfflineRewardPopup::createPopupLabel(dimLayer, Language::Lang("common_2269"), kRewardFont, 45, kRewardGold,
                                                      platform::Vec2(550, 410), middle);
    timeLabel = OfflineRewardPopup::createPopupLabel(dimLayer, "", kRewardFont, 55, platform::Color3B::WHITE,
                                                     platform::Vec2(550, 320), middle);
    if (timeLabel != nullptr) {
        timeLabel->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
        timeLabel->setMaxScaleWidth(350);
    }
    // Starts hidden and is shown by the timed sequence in redraw, so the player cannot confirm
    // before the rewards have been laid out.
    confirmButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(252, 84), [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
        onClick_Confirm();
    });
    if (confirmButton != nullptr) {
        confirmButton->setName("CONFIRM");
        confirmButton->setText(Language::Lang("common_699"), 0);
        if (confirmButton->label != nullptr) confirmButton->label->setMaxScaleWidth(237);
        confirmButton->setPosition(w / 2, 110);
        confirmButton->setVisible(false);
        dimLayer->addChild(confirmButton, 3);
    }
}

// The entries may be null, since label creation can fail; the loops over this list test each one.
std::vector<platform::Node*> OfflineHuntRewardInfoPopup::fadingParts() const {
    return {textPanel, rewardView, titleLabel, timeLabel};
}

// Resets the popup to an empty, undrawn state. The amounts and the visible layer come afterwards
// from recvOfflineHuntReward.
void OfflineHuntRewardInfoPopup::showPopup() {
    if (tutorialOverlayShown()) {
        // The base's hide is called directly: this class's own hidePopup would also apply and
        // clear the queued rewards.
        PopupBase::hidePopup();
        return;
    }
    // A second show while the popup is up must not wipe the amounts and rewards on display.
    if (isVisible()) return;
    PopupBase::showPopup();
    huntRewards.clear();
    rewardConfirmed = false;
    huntX = huntY = 0.0f;
    huntSeconds = 0;
    huntGold = huntItemCount = 0.0;
    for (platform::Node* part : fadingParts()) {
        if (part == nullptr) continue;
        // A fade left from the last showing would otherwise go on and raise the opacity that is
        // set to 0 here.
        part->stopAllActions();
        part->setOpacity(0);
    }
    for (CellItem* cell : cells) cell->setVisible(false);
    if (confirmButton != nullptr) confirmButton->setVisible(false);
    // Nothing shows until the reward is in.
    if (dimLayer != nullptr) dimLayer->setVisible(false);
}

void OfflineHuntRewardInfoPopup::sendOfflineHuntReward() {
    PacketManager::World::rewardUserOfflineHunt([](const char* reply) {
        if (OfflineHuntRewardInfoPopup* popup = getFromHud()) popup->recvOfflineHuntReward(reply);
    });
}

// Pays out and displays one reply. A null reply or a missing scene ends it before anything is
// changed.
void OfflineHuntRewardInfoPopup::recvOfflineHuntReward(const char* reply) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr || reply == nullptr) return;
    const auto* answer = flatbuffers::GetRoot<proto::proto_rewardUserOfflineHuntReply>(reply);
    // Set before the result is checked, so a reply without a reward also brings the report
    // forward.
    scene->setGuildTimeOut(kLogOutReportDue);
    if (answer->result() != kRewardGranted) return;
    scene->addUserDailyQuestCount(kHuntDailyQuest, 1, {});
    ZubAnalyticsManager::LogEvent("m_offline_hunt_reward", {}, {}, false);
    // This has to come before the amounts are stored, because showPopup resets them. It returns
    // early when the popup is already up or the tutorial covers it, and then leaves the old list,
    // hence the clear that follows.
    showPopup();
    huntRewards.clear();
    huntX = static_cast<float>(answer->x());
    huntY = static_cast<float>(answer->y());
    huntSeconds = answer->seconds();
    huntGold = answer->gold();
    huntItemCount = answer->item_count();
    scene->addReward(huntReward(static_cast<int>(E_REWARDTYPE::GOODS), 1, static_cast<int>(answer->gold())), false);
    scene->addReward(huntReward(static_cast<int>(E_REWARDTYPE::ITEM), kHuntItemIndex, static_cast<int>(answer->item_count())),
                     false);
    // The experience is only put on the list here; hidePopup passes it to the scene. It goes in
    // first, so it takes the first cell and the list is not empty even without further rewards.
    StructReward exp = huntReward(static_cast<int>(E_REWARDTYPE::ACCOUNT_EXP), 0, answer->exp());
    if (const proto::proto_offlineHuntAccount* account = answer->account()) {
        exp.newAccountLevel = account->level();
        exp.newAccountExp = account->exp();
    }
    huntRewards.push_back(exp);
    if (const auto* further = answer->rewards()) {
        for (const proto::proto_totalResourceInfo* record : *further) {
            const StructReward reward = GameManager::GetRewardData(record);
            // Gold and item 10001 were added above from the reply's own totals, so adding them
            // again from this list would pay them twice. The item is matched by index alone,
            // whatever its type. The entries skipped here are neither listed nor added.
            if ((reward.type == static_cast<int>(E_REWARDTYPE::GOODS) && reward.index == 1) || reward.index == kUnshownIndex ||
                reward.index == kHuntItemIndex)
                continue;
            huntRewards.push_back(reward);
            scene->addReward(reward, false);
        }
    }
    if (tutorialOverlayShown()) {
        // Decided: the popup cannot show and its confirm never comes, so the server's level and
        // experience are taken now.
        scene->setReward(exp);
        return;
    }
    if (!isVisible()) return;
    if (dimLayer != nullptr) dimLayer->setVisible(true);
    if (girl != nullptr) {
        girl->setAnimation(0, "lightgirl_open", false);
        // Queued behind the opening animation, so the loop begins when that one has played
        // through.
        girl->addAnimation(0, "lightgirl_loop", true, 0.0f);
    }
    ZubNative::CancelLocalNotification(kHuntNotification);
}

// Fills the texts from the stored reply and starts the timed reveal. It reads only members, so the
// reply buffer is not needed by the time the animation calls it.
void OfflineHuntRewardInfoPopup::redraw() {
    // The table may not know the field; the line then shows an empty name but still the
    // coordinates.
    const InfoWorldMap* field =
        GameManager::getInstance().world().GetWorldMapInfo(static_cast<int>(huntX), static_cast<int>(huntY));
    if (fieldLine != nullptr)
        fieldLine->setString(ZubUtils::format(Language::Lang("common_2271").c_str(),
                                              field != nullptr ? field->getFieldName().c_str() : "",
                                              static_cast<int>(huntX), static_cast<int>(huntY)));
    // The reply's amounts are unsigned 32-bit: printed whole, never through an int.
    if (goldLabel != nullptr) goldLabel->setString(ZubUtils::format("+%.0f", huntGold));
    if (itemLabel != nullptr) itemLabel->setString(ZubUtils::format("+%.0f", huntItemCount));
    if (timeLabel != nullptr)
        timeLabel->setString(ZubUtils::convertNumberToTime(huntSeconds, ZubUtils::FORM_TEXT_HOURS_MINUTES));
    for (platform::Node* part : fadingParts()) {
        if (part == nullptr) continue;
        part->runAction(platform::Sequence::create(platform::DelayTime::create(0.3f), platform::FadeTo::create(0.5f, 255)));
    }
    // The parts above are fully visible after 0.3 + 0.5 = 0.8 seconds, which is when the cells are
    // filled. The confirm button follows one second later, 1.8 seconds after the event.
    runAction(platform::Sequence::create(
        platform::DelayTime::create(0.8f), platform::CallFunc::create([this] { fillCells(); }),
        platform::DelayTime::create(1.0f), platform::CallFunc::create([this] {
            if (confirmButton != nullptr) confirmButton->setVisible(true);
        })));
}

void OfflineHuntRewardInfoPopup::fillCells() {
    // The grid holds 22 cells; the rest are added but not shown, yet the content is sized for the
    // whole list.
    const int listed = static_cast<int>(huntRewards.size());
    // Bounded by the cells that exist, so neither huntRewards nor `cells` is read past its end.
    const int n = std::min(listed, static_cast<int>(cells.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        CellItem* cell = cells[i];
        if (static_cast<int>(i) >= n) {
            cell->setVisible(false);
            continue;
        }
        cell->setVisible(true);
        cell->setReward(huntRewards[i], true);
    }
    // Five cells to a row, rounded up: 7 rewards give 6 / 5 + 1 = 2 rows and a height of 260. An
    // empty list still gives one row, because -1 / 5 is 0 in integer division.
    const float height = static_cast<float>((listed - 1) / 5 + 1) * 130.0f;
    rewardView->setContainerSize(platform::Size(rewardView->getViewSize().width, height));
    // Lines the top of the content up with the top of the view. With a view 260 high, one row of
    // 130 gets offset 130 and three rows of 390 get -130.
    rewardView->setContentOffset(platform::Vec2(0, rewardView->getViewSize().height - height));
    // Positions count from the bottom, so the first row is placed just below `height`. In a
    // content 260 high, i = 6 is column 1 of row 1: x = 130 + 65 = 195 and y = 260 - 65 - 127 =
    // 68.
    for (int i = 0; i < n; ++i)
        cells[static_cast<std::size_t>(i)]->setPosition(static_cast<float>(i % 5) * 130 + 65,
                                                        height - 65 - static_cast<float>(i / 5) * 127);
}

void OfflineHuntRewardInfoPopup::onClick_Confirm() {
    PopupManager::getInstance()->showToastPopup(Language::Lang("common_2270"));
    // Has to be set before the call below, since an unforced close is refused without it.
    rewardConfirmed = true;
    hidePopup(false);
}

// An unforced close works only on a visible, confirmed popup. A forced one, which is what
// hidePopup() without an argument asks for, skips both tests and so gives the experience without a
// confirm.
void OfflineHuntRewardInfoPopup::hidePopup(bool force) {
    if (!force && (!isVisible() || !rewardConfirmed)) return;
    if (GameScene* scene = GameScene::getInstance()) {
        // Only the account experience is handed over here; the other entries were added when the
        // reply came and are on the list for display.
        for (const StructReward& reward : huntRewards)
            if (reward.type == static_cast<int>(E_REWARDTYPE::ACCOUNT_EXP)) scene->setReward(reward);
    }
    // Applied once: a later close finds nothing left to set.
    huntRewards.clear();
    for (platform::Node* part : fadingParts())
        if (part != nullptr) part->setOpacity(0);
    if (dimLayer != nullptr) dimLayer->setVisible(false);
    if (confirmButton != nullptr) confirmButton->setVisible(false);
    PopupBase::hidePopup();
}
