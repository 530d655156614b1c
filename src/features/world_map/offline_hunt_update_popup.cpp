/*
 * Shows what an hour of offline hunting on one field would bring and lets the player choose that
 * field. showPopup stores the tile, clears the last estimate and calls redraw, which sets canHunt
 * from the field's lap record and, when it holds, works out kills, gold, items and drops from the
 * lap time. onClick_Confirm depends on that canHunt and sends the stored tile to the server.
 * recvUpdate passes the accepted position to the world map, reports the outcome and closes the
 * popup.
 */
#include "features/world_map/offline_hunt_update_popup.h"

#include <algorithm>
#include <new>
#include <string>

#include "data/e_reward_type.h"
#include "data/e_setting.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_drop_item.h"
#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/world_map/event_drop_rules.h"
#include "features/world_map/lap_time_popup.h"
#include "features/world_map/offline_reward_popup.h"
#include "features/world_map/world_map_popup.h"
#include "features/world_map/world_map_widgets.h"
#include "net/messages/packet_manager_world.h"
#include "net/sound_manager.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"
#include "world_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kHuntFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kHuntSound = "sound/ui/ui_button.mp3";
// The content lock that both shades the confirm button and stops its click.
constexpr int kHuntLock = 61;
constexpr int kHuntItem = 10001;
constexpr int kUnlistedHuntIndex = 600;
constexpr int kDropSlots = 10;
constexpr int kHuntChosen = 127;
constexpr float kHuntPanelWidth = 660.0f;
constexpr float kHuntPanelHeight = 890.0f;
const platform::Color3B kHuntBrown(84, 52, 36);

// Runs during static initialisation; the bool only gives the lambda a reason to be called. It
// registers the factory by which the HUD builds this popup under its name.
const bool offlineHuntUpdatePopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(OfflineHuntUpdatePopup::kName, []() -> platform::Node* { return OfflineHuntUpdatePopup::create(); });
    return true;
}();

// The returned label can be null, so callers test it before setting a width or text.
ZubNode::ZubLabel* huntLabel(platform::Node* parent, const std::string& text, int size, const platform::Vec2& at,
                             const platform::Vec2& anchor = platform::Vec2(0.5f, 0.5f)) {
    return OfflineRewardPopup::createPopupLabel(parent, text, kHuntFont, size, kHuntBrown, at, anchor);
}

bool listed(const std::vector<StructReward>& estimate, int type, int index) {
    return std::any_of(estimate.begin(), estimate.end(),
                       [&](const StructReward& entry) { return entry.type == type && entry.index == index; });
}

// The first entry for a type and index wins and counts are not summed: after an entry of 40, a
// second one of 15 for the same item leaves 40. The order of the calls in redraw therefore
// matters.
void appendOnce(std::vector<StructReward>& estimate, int type, int index, int count) {
    if (listed(estimate, type, index)) return;
    StructReward entry;
    entry.type = type;
    entry.index = index;
    entry.count = count;
    estimate.push_back(entry);
}

// Builds one amount box and returns its value label, or null. The icon is centred on the box's
// left edge; the text is anchored on its right at 170 of 190, so longer numbers grow leftwards.
ZubNode::ZubLabel* hourBox(platform::Node* box, const platform::Vec2& at, const platform::Vec2& anchor, int type, int index) {
    platform::Scale9Sprite* holder = world_map_ui::slice("res/ui/common/common_text_bg_11.png", platform::Size(190, 55));
    holder->setAnchorPoint(anchor);
    holder->setPosition(at);
    box->addChild(holder);
    platform::Sprite* icon = world_map_ui::sprite(GameManager::GetRewardIconPath(type, index, false));
    icon->setScale(0.9f);
    icon->setPosition(0, 27.5f);
    holder->addChild(icon);
    ZubNode::ZubLabel* value = OfflineRewardPopup::createPopupLabel(holder, "+0", kHuntFont, 28, platform::Color3B::WHITE,
                                                                   platform::Vec2(190 - 20, 27.5f), platform::Vec2(1.0f, 0.5f));
    if (value != nullptr) {
        value->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
        value->enableShadow();
    }
    return value;
}

}  // namespace

OfflineHuntUpdatePopup* OfflineHuntUpdatePopup::create() { return initSharedPopup(new (std::nothrow) OfflineHuntUpdatePopup); }

// Gives back the reference that initUI took for each cell it stored.
OfflineHuntUpdatePopup::~OfflineHuntUpdatePopup() {
    for (CellItem* cell : cells) cell->release();
}

// Builds the fixed parts once, with empty texts and hidden cells. What depends on the field is
// filled in later by showPopup and redraw.
void OfflineHuntUpdatePopup::initUI() {
    addChild(platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), visibleSize.width, visibleSize.height));
    platform::Scale9Sprite* panel = world_map_ui::slice("res/ui/common/small_popup/common_spopup_bg_2.png",
                                                        platform::Size(kHuntPanelWidth, kHuntPanelHeight));
    panel->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(panel);
    if (auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart(kHuntSound);
            hidePopup(false);
        })) {
        close->setName("CLOSE");
        close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        // Half the button's own size in from the panel's corner, which keeps it inside the top
        // right edge whatever the size of its picture.
        close->setPosition(kHuntPanelWidth - close->getContentSize().width / 2, kHuntPanelHeight - close->getContentSize().height / 2);
        panel->addChild(close, 10);
    }
    if (ZubNode::ZubLabel* title = huntLabel(panel, Language::Lang("common_2725"), 36, platform::Vec2(330, 810)))
        title->setMaxScaleWidth(kHuntPanelWidth - 40);
    fieldLabel = huntLabel(panel, "", 28, platform::Vec2(330, 750));
    if (fieldLabel != nullptr) fieldLabel->setMaxScaleWidth(kHuntPanelWidth - 40);
    platform::Sprite* divider = world_map_ui::sprite("res/ui/common/small_popup/common_spopup_line_1.png");
    divider->setPosition(330, 705);
    panel->addChild(divider);

    platform::Scale9Sprite* lapBar = world_map_ui::slice("res/ui/common/common_text_bg_9.png", platform::Size(336, 60));
    lapBar->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    lapBar->setPosition(60, 650);
    panel->addChild(lapBar);
    huntLabel(lapBar, Language::Lang("common_1476"), 24, platform::Vec2(20, 30), platform::Vec2(0.0f, 0.5f));
    lapLabel = huntLabel(lapBar, "", 24, platform::Vec2(336 - 20, 30), platform::Vec2(1.0f, 0.5f));
    // The tile is read through `this` at the tap, so the button opens the lap-time popup for the
    // field last given to showPopup, not for one fixed when the popup was built.
    lapTimeButton = GameButton::create(GameButton::TYPE_GEM_PURPLE, platform::Size(186, 60), [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(kHuntSound);
        if (GameSceneUI* hud = GameSceneUI::getInstance())
            hud->addPopup(LapTimePopup::create(platform::Vec2(huntTileX, huntTileY)), true);
    });
    if (lapTimeButton != nullptr) {
        lapTimeButton->setName("LAP_TIME");
        lapTimeButton->setSpriteFrameIcon("battle_icon_time.png", 0);
        lapTimeButton->setText(Language::Lang("common_577"), 0);
        if (lapTimeButton->label != nullptr) lapTimeButton->label->setMaxScaleWidth(100);
        lapTimeButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        lapTimeButton->setPosition(60 + 336 + 105, 650);
        panel->addChild(lapTimeButton, 3);
    }

    huntLabel(panel, Language::Lang("common_2727"), 24, platform::Vec2(60, 585), platform::Vec2(0.0f, 0.5f));
    const platform::Size boxSize(kHuntPanelWidth - 120, 330);
    platform::Scale9Sprite* box = world_map_ui::slice("res/ui/common/common_text_bg_9.png", boxSize);
    box->setPosition(330, 395);
    panel->addChild(box);
    goldLabel = hourBox(box, platform::Vec2(70, 280), platform::Vec2(0.0f, 0.5f), static_cast<int>(E_REWARDTYPE::GOODS), 1);
    itemLabel = hourBox(box, platform::Vec2(boxSize.width - 20, 280), platform::Vec2(1.0f, 0.5f),
                        static_cast<int>(E_REWARDTYPE::ITEM), kHuntItem);
    huntNote = huntLabel(box, Language::Lang("common_2729"), 24, platform::Vec2(boxSize.width / 2, boxSize.height * 0.4f));
    if (huntNote != nullptr) {
        huntNote->setMaxScaleWidth(boxSize.width - 40);
        huntNote->setVisible(false);
    }
    estimateView = platform::ScrollView::create(platform::Size(boxSize.width - 40, 210));
    estimateView->setDirection(platform::ScrollView::Direction::VERTICAL);
    estimateView->setPosition(20, 20);
    box->addChild(estimateView);
    cells.reserve(kCellCount);
    // A cell that cannot be created is skipped, so `cells` may be shorter than kCellCount; redraw
    // goes by its real size.
    for (int i = 0; i < kCellCount; ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, estimateView, nullptr);
        if (cell == nullptr) continue;
        cell->setScale(0.5f);
        cell->setVisible(false);
        estimateView->addChild(cell);
        // `cells` holds this reference until it is cleared; a list member, not a request hold.
        cell->retain();
        cells.push_back(cell);
    }

    if (ZubNode::ZubLabel* note = huntLabel(panel, Language::Lang("common_2728"), 22, platform::Vec2(330, 200)))
        note->setMaxScaleWidth(kHuntPanelWidth - 40);
    confirmButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(252, 84), [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(kHuntSound);
        onClick_Confirm();
    });
    if (confirmButton != nullptr) {
        confirmButton->setName("CONFIRM");
        confirmButton->setText(Language::Lang("common_2357"), 0);
        confirmButton->setPosition(330, 120);
        panel->addChild(confirmButton, 3);
        const platform::Size size = confirmButton->getContentSize();
        auto* blind = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), size.width, size.height);
        // redraw finds the shade by this name, so the two strings have to match. It is sized to
        // the button and placed above its text.
        blind->setName("blind");
        confirmButton->addChild(blind, 10);
        platform::Sprite* lock = world_map_ui::sprite("res/ui/common/common_icon_lock_1.png");
        lock->setScale(0.8f);
        lock->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        lock->setPosition(size.width - 2.5f, size.height / 2);
        blind->addChild(lock);
    }
}

// Opens the popup for one tile. While the tutorial overlay is up it stays closed, and the stored
// tile is left unchanged.
void OfflineHuntUpdatePopup::showPopup(const platform::Vec2& field) {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    const TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr;
    if (tutorial != nullptr && tutorial->isVisible()) {
        PopupBase::hidePopup();
        return;
    }
    // While the popup is up, a call for another field is ignored; it has to be closed before it
    // can show a new one.
    if (isVisible()) return;
    huntTileX = field.x;
    huntTileY = field.y;
    PopupBase::showPopup();
    huntEstimate.clear();
    canHunt = false;
    // redraw can return before it reaches these labels, for an unknown field or one without a best
    // lap. Without this reset the numbers of the field shown before would remain.
    if (lapLabel != nullptr) lapLabel->setString("");
    if (goldLabel != nullptr) goldLabel->setString("+0");
    if (itemLabel != nullptr) itemLabel->setString("+0");
    for (CellItem* cell : cells) cell->setVisible(false);
    redraw();
}

// An unforced call on a hidden popup does nothing, which lets a late reply ask for a close after
// the player has already closed it.
void OfflineHuntUpdatePopup::hidePopup(bool force) {
    if (!force && !isVisible()) return;
    PopupBase::hidePopup();
}

// Works in stages, each of which can end it: the lock shade, the field's name, the right to hunt,
// then the hourly estimate. canHunt is only ever raised here, so showPopup has to clear it first.
void OfflineHuntUpdatePopup::redraw() {
    // Done before the early returns, so the shade is right even when the field is unknown or
    // cannot be hunted.
    if (confirmButton != nullptr) {
        if (platform::Node* blind = confirmButton->getChildByName("blind"))
            blind->setVisible(!ContentLocks::CheckContentLockIdx(kHuntLock));
    }
    const InfoWorldMap* field =
        GameManager::getInstance().world().GetWorldMapInfo(static_cast<int>(huntTileX), static_cast<int>(huntTileY));
    if (field == nullptr) return;
    if (fieldLabel != nullptr)
        fieldLabel->setString(ZubUtils::format("%s [%d, %d]", field->getFieldName().c_str(), field->getX(), field->getY()));
    // Decided: a field without a best lap is not huntable either, and says so.
    if (field->getLapTime() == 0) {
        if (huntNote != nullptr) huntNote->setVisible(true);
        return;
    }
    // Milliseconds become seconds and are then raised to the minimum setting, so a very short lap
    // cannot push the estimate up. With a minimum of 10, a lap of 8000 ms counts as 10 seconds, or
    // 360 laps an hour. The raised value is also the one compared with the reward limits below.
    float seconds = static_cast<float>(field->getLapTime()) / 1000.0f;
    const auto shortest = static_cast<float>(GameManager::GetSettingInt(E_SETTING::OFFLINE_LAPTIME_MINIMUM_TIME));
    if (seconds < shortest) seconds = shortest;
    const E_SETTING limits[] = {E_SETTING::LAPTIME_REWARD_LIMIT_1, E_SETTING::LAPTIME_REWARD_LIMIT_2,
                                E_SETTING::LAPTIME_REWARD_LIMIT_3};
    // One level is enough. A level already received counts even if the lap is not below its limit;
    // otherwise the lap has to be under that level's limit.
    for (int level = 1; level <= 3; ++level) {
        if (field->getLapRewardReceived(level) ||
            (seconds > 0.0f && seconds < GameManager::GetSettingValue(limits[level - 1])))
            canHunt = true;
    }
    if (lapLabel != nullptr)
        lapLabel->setString(ZubUtils::convertNumberToTime(field->getLapTime(), ZubUtils::FORM_LAP_MILLISECONDS));
    if (huntNote != nullptr) huntNote->setVisible(!canHunt);
    if (!canHunt) return;

    const WorldTables& world = GameManager::getInstance().world();
    // Laps in an hour are cut to a whole number before they are multiplied by the field's pattern
    // count. At 70 seconds, 3600 / 70 = 51.4 becomes 51, and with 8 patterns that makes 408 kills,
    // not 411. A lap longer than an hour gives 0.
    const int kills = world.CountWorldMapPattern(field->getFieldIdx()) *
                      static_cast<int>(3600.0f / seconds);
    const int gold = field->getDropGold() * kills;
    int items = 0;
    huntEstimate.clear();
    // Goes in first and always succeeds on the cleared list, so it takes the first cell and the
    // list has at least one entry when the rows are counted.
    appendOnce(huntEstimate, static_cast<int>(E_REWARDTYPE::ACCOUNT_EXP), 0, field->getDropExp() * kills);
    for (int slot = 1; slot <= kDropSlots; ++slot) {
        const int type = field->getDropType(slot);
        const int index = field->getDropIdx(slot);
        // The expected number over the hour, with the fraction dropped only at the end:
        // probability 0.01, count 2 and 408 kills give 8.16, so 8. A rare drop can therefore be
        // listed with a count of 0.
        const int count = static_cast<int>(field->getDropProb(slot) * static_cast<float>(field->getDropCount(slot)) *
                                           static_cast<float>(kills));
        // Item 10001 has its own label, whatever type the slot gives it.
        if (index == kHuntItem) {
            items = count;
            continue;
        }
        // These slots stay out of the cell list; `continue` leaves the estimate as it was.
        if (type == 0 || index == kUnlistedHuntIndex || (type == 1 && index == 1)) continue;
        appendOnce(huntEstimate, type, index, count);
    }
    const EventRewardTables& events = GameManager::getInstance().eventRewards();
    // Tries each event number from 1001 to 1099 and uses those that are on for the user. Event
    // drops come after the field's own slots, so where both give the same type and index the
    // field's count stays.
    for (int event = 1001; event <= 1099; ++event) {
        if (!UserInfo::getInstance().isEvent(event)) continue;
        const InfoEventDropItem* drop = events.GetInfoEventDropItem(event, field->getFieldType(), field->getFieldIdx());
        // The rule has to pass before the drop's values are read below.
        if (!event_drop_rules::counts(drop)) continue;
        const int count =
            static_cast<int>(drop->getDropProb() * static_cast<float>(drop->getDropCount()) * static_cast<float>(kills));
        appendOnce(huntEstimate, drop->getDropType(), drop->getDropIdx(), count);
    }
    if (goldLabel != nullptr) goldLabel->setString(ZubUtils::format("+%d", gold));
    if (itemLabel != nullptr) itemLabel->setString(ZubUtils::format("+%d", items));

    const int n = static_cast<int>(huntEstimate.size());
    // Five cells to a row, rounded up: 7 entries give 6 / 5 + 1 = 2 rows and a height of 260. The
    // offset below is then 210 - 260 = -50, which brings the first row to the top of the view.
    const float height = static_cast<float>((n - 1) / 5 + 1) * 130.0f;
    estimateView->setContainerSize(platform::Size(estimateView->getViewSize().width, height));
    estimateView->setContentOffset(platform::Vec2(0, estimateView->getViewSize().height - height));
    for (std::size_t j = 0; j < cells.size(); ++j) {
        CellItem* cell = cells[j];
        if (static_cast<int>(j) >= n) {
            cell->setVisible(false);
            continue;
        }
        cell->setVisible(true);
        cell->setReward(huntEstimate[j], true);
        // Columns are 102 apart and rows 107, counted down from the top of the content. At a
        // height of 260, j = 6 is column 1 of row 1: x = 102 + 45 = 147 and y = 260 - 55 - 107 =
        // 98.
        cell->setPosition(static_cast<float>(j % 5) * 102 + 45, height - 55 - static_cast<float>(j / 5) * 107);
    }
}

// Sends the choice only after three tests, each with its own message: the lock, the field already
// being the chosen one, and canHunt as the last redraw left it.
void OfflineHuntUpdatePopup::onClick_Confirm() {
    if (!ContentLocks::CheckContentLockIdx(kHuntLock)) {
        PopupManager::getInstance()->showToastPopup(ContentLocks::GetContentLockMsgIdx(kHuntLock));
        return;
    }
    const auto* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup");
    // The chosen position is kept by the world map popup; when the HUD has none, this test is
    // passed over and the request may go out again for the same field.
    if (map != nullptr && map->getOfflineHuntX() == huntTileX && map->getOfflineHuntY() == huntTileY) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_2733"));
        return;
    }
    if (!canHunt) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_2729"));
        return;
    }
    // The callback fetches the popup from the HUD instead of capturing `this`, so a reply that
    // finds none there is dropped.
    PacketManager::World::updateUserOfflineHunt(platform::Vec2(huntTileX, huntTileY), [](const char* reply) {
        if (auto* shown = hudPrebuiltPopup<OfflineHuntUpdatePopup>(kName)) shown->recvUpdate(reply);
    });
}

// A null reply is treated as result 0 and ends in the last branch, which shows that number in its
// message.
void OfflineHuntUpdatePopup::recvUpdate(const char* reply) {
    const auto* answer = reply != nullptr ? flatbuffers::GetRoot<proto::proto_updateUserOfflineHuntReply>(reply) : nullptr;
    const unsigned int result = answer != nullptr ? answer->result() : 0;
    PopupManager* popups = PopupManager::getInstance();
    if (result == kHuntChosen) {
        // The position comes from the reply, not from huntTileX and huntTileY: by now the popup
        // may have been closed and opened again for another field.
        const int x = static_cast<int>(answer->x());
        const int y = static_cast<int>(answer->y());
        if (auto* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup")) {
            // Stored before the map draws its hunt information; onClick_Confirm later reads the
            // same position to recognise the field already chosen.
            map->setOfflineHuntPos(x, y);
            map->drawOfflineHuntInfo();
        }
        const InfoWorldMap* chosen = GameManager::getInstance().world().GetWorldMapInfo(x, y);
        popups->showToastPopup(ZubUtils::format(Language::Lang("common_2732").c_str(),
                                                chosen != nullptr ? chosen->getFieldName().c_str() : "", x, y));
    } else if (result == 8) {
        popups->showToastPopup(Language::Lang("common_2722"));
    } else if (result == 50) {
        popups->showToastPopup(Language::Lang("common_1062"));
    } else {
        popups->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), static_cast<int>(result)));
    }
    // Reached after each outcome, refusals included, so the player has to open the popup again for
    // another try.
    hidePopup(false);
}
