/*
 * Shows one field's lap-time rewards level by level and claims them from the server. initUI picks
 * the field and builds the panel, or marks the popup to close itself when there is nothing to
 * show. A claim button sends the field's coordinates and level, and the reply reaches applyClaim
 * whether or not the popup is still on screen. applyClaim marks the field first and then refreshes
 * the HUD and map from it, so the field record is the state they share. The start button hands the
 * field over to lap_time_run.
 */
#include "features/world_map/lap_time_popup.h"

#include <new>
#include <string>

#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/world_map/lap_time_rules.h"
#include "features/world_map/lap_time_run.h"
#include "features/world_map/offline_reward_popup.h"
#include "features/world_map/world_map_popup.h"
#include "features/world_map/world_map_widgets.h"
#include "net/messages/packet_manager_world.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"
#include "world_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kLapFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kLapSound = "sound/ui/ui_button.mp3";
// Only fields of this type are checked for a missing reward before the popup is built.
constexpr int kLapBattleField = 1;
constexpr int kLapClaimQuest = 7;
// The one result applyClaim takes as success. Every other value ends in an alert and leaves the
// field unchanged.
constexpr int kLapClaimed = 127;
constexpr float kLapPanelWidth = 660.0f;
constexpr float kLapPanelHeight = 872.0f;
const platform::Color3B kLapBrown(84, 52, 36);

// The HUD's lap-time widget opens the popup on the selected or the player's field.
const bool lapTimeScreenRegistered = [] {
    // Registered during static initialisation. The zero position stands for "no field given" and
    // makes chooseField look for one itself.
    GameSceneUI::SetScreenFactory(LapTimePopup::kName,
                                  []() -> platform::Node* { return LapTimePopup::create(platform::Vec2::ZERO); });
    return true;
}();

void lapAlert(const std::string& text) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"), text, {}, {});
}

ZubNode::ZubLabel* lapLabel(platform::Node* parent, const std::string& text, int size, const platform::Vec2& at,
                            const platform::Vec2& anchor) {
    return OfflineRewardPopup::createPopupLabel(parent, text, kLapFont, size, kLapBrown, at, anchor);
}

}  // namespace

LapTimePopup* LapTimePopup::create(const platform::Vec2& position) {
    LapTimePopup* popup = initSharedPopup(new (std::nothrow) LapTimePopup);
    // chooseField reads this position, so it has to be set before initUI runs.
    if (popup != nullptr) popup->position = position;
    return popup;
}

// Tries three sources in order: the given position, the tile selected on the HUD's map, then the
// field the player is on. May return null, which initUI handles.
InfoWorldMap* LapTimePopup::chooseField() const {
    const WorldTables& world = GameManager::getInstance().world();
    // One coordinate other than 0 is enough: (12, 0) counts as given, (0, 0) does not. A given
    // position without a field yields null and does not fall through to the other sources.
    if (position.x != 0 || position.y != 0)
        return world.GetWorldMapInfo(static_cast<int>(position.x), static_cast<int>(position.y));
    if (const auto* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup")) {
        if (map->getSelectedTile() != nullptr) return map->getSelectedTile();
    }
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getCurrentWorldMap() : nullptr;
}

// Returns early in two cases, and then the panel, labels and buttons are never built. Code that
// runs later must not count on them unless the whole build went through.
void LapTimePopup::initUI() {
    setName(kName);
    field = chooseField();
    if (field == nullptr) {
        platform::Log::info("LapTimePopup: no field to show");
        closeAfterShow = true;
        return;
    }
    // The first reward of level 1 stands for all of them: if its type is 0, the player gets a
    // toast instead of an empty popup.
    if (field->getFieldType() == kLapBattleField && field->getLapRewardType(1, 1) == 0) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_3056"));
        closeAfterShow = true;
        return;
    }
    platform::Scale9Sprite* background =
        world_map_ui::slice("res/ui/common/small_popup/common_spopup_bg_2.png", platform::Size(kLapPanelWidth, kLapPanelHeight));
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(background);
    panel = background;
    const platform::Vec2 middle(0.5f, 0.5f);
    titleLabel = lapLabel(panel,
                          ZubUtils::format("%s [%d, %d]", field->getFieldName().c_str(), field->getX(), field->getY()),
                          34, platform::Vec2(kLapPanelWidth / 2, kLapPanelHeight * 0.9f), middle);
    platform::Sprite* divider = world_map_ui::sprite("res/ui/common/small_popup/common_spopup_line_1.png");
    divider->setScale(1.1f, 1.0f);
    divider->setPosition(kLapPanelWidth / 2, kLapPanelHeight * 0.84f);
    panel->addChild(divider);
    if (auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) {
            hidePopup();
            SoundManager::SoundEffectStart(kLapSound);
        })) {
        close->setName("CLOSE");
        close->setPosition(kLapPanelWidth - close->getContentSize().width / 2, kLapPanelHeight - close->getContentSize().height / 2);
        panel->addChild(close, 10);
    }

    const float infoTop = kLapPanelHeight * 0.84f - 20;
    platform::Scale9Sprite* info = world_map_ui::slice("res/ui/common/common_text_bg_9.png", platform::Size(568, 110));
    info->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    info->setPosition(kLapPanelWidth / 2, infoTop);
    panel->addChild(info);
    auto* rule = platform::LayerColor::create(platform::Color4B(218, 207, 185, 255), 540, 2);
    // The rule is 540 wide in a 568 box, which leaves 14 on either side.
    rule->setPosition(14, 54);
    info->addChild(rule);
    const platform::Vec2 left(0.0f, 0.5f);
    const platform::Vec2 right(1.0f, 0.5f);
    lapLabel(info, Language::Lang("common_1476"), 24, platform::Vec2(20, 82), left);
    // Right-aligned at 548, that is 20 in from the box's right edge, matching the 20 on the left.
    bestLabel = lapLabel(info, ZubUtils::convertNumberToTime(field->getLapTime(), ZubUtils::FORM_LAP_MILLISECONDS), 24,
                         platform::Vec2(548, 82), right);
    lapLabel(info, Language::Lang("common_2444"), 24, platform::Vec2(20, 28), left);
    goldLabel = lapLabel(info, GameManager::GetHuntGoldTileHour(field), 24, platform::Vec2(548, 28), right);

    // Start of the first row: the info box's top at 712.48, less its height of 110 and a gap of
    // 20, gives 582.48.
    float top = infoTop - 110 - 20;
    for (int level = 1; level <= kLevels; ++level) {
        buildLevel(level, top, kLapPanelWidth);
        // One row's height plus a gap of 5, so level 2 starts at 453.48.
        top -= 124 + 5;
    }

    platform::Scale9Sprite* bottom =
        world_map_ui::slice("res/ui/unit/unit_popup_paper_0_bottom.png", platform::Size(586, 114));
    // Centred at 117 with a height of 114, the strip covers 60 to 174 above the panel's bottom.
    // The start button shares this centre.
    bottom->setPosition(kLapPanelWidth / 2, 60 + 57);
    panel->addChild(bottom);
    startButton = TextButton::create(TextButton::TYPE_OUTLINED, platform::Size(290, 84),
                                     [this](ZubNode::ZubButtonItem*) { onClick_Start(); });
    if (startButton != nullptr) {
        startButton->setName("START");
        startButton->setText(Language::Lang("common_428"), 0);
        startButton->setPosition(kLapPanelWidth / 2, 60 + 57);
        panel->addChild(startButton, 3);
    }
}

// initUI cannot close a popup that is not shown yet, so it leaves a flag and the popup is hidden
// here, straight after the base class has shown it.
void LapTimePopup::showPopup() {
    PopupBase::showPopup();
    if (!closeAfterShow) return;
    // Cleared before hiding, so one request closes the popup only once.
    closeAfterShow = false;
    hidePopup();
}

// Builds the row for one level, counted from 1, while the label and button arrays count from 0.
// The field and panel must already be set.
void LapTimePopup::buildLevel(int level, float top, float panelWidth) {
    platform::Scale9Sprite* row = world_map_ui::slice("res/ui/common/common_text_bg_9.png", platform::Size(568, 124));
    // Level 1 gets tag 100, level 2 gets 101.
    row->setTag(100 + level - 1);
    row->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    row->setPosition(panelWidth / 2, top);
    panel->addChild(row);
    const auto limits = lap_time_rules::limits();
    limitLabels[static_cast<std::size_t>(level - 1)] =
        lapLabel(row,
                 ZubUtils::format(Language::Lang("common_157").c_str(), static_cast<int>(limits[static_cast<std::size_t>(level - 1)])),
                 24, platform::Vec2(20, 62), platform::Vec2(0.0f, 0.5f));
    TextButton* claim = TextButton::create(TextButton::TYPE_GREEN, platform::Size(120, 76),
                                           [this, level](ZubNode::ZubButtonItem*) { onClick_Claim(level); });
    // Without a button the row keeps its limit label but shows no rewards either.
    if (claim == nullptr) return;
    claim->setName("CLAIM_" + std::to_string(level));
    const bool received = field->getLapRewardReceived(level);
    claim->setText(Language::Lang(received ? "common_1065" : "common_699"), 0);
    if (claim->label != nullptr) claim->label->setMaxScaleWidth(105);
    // Pressable only for a level that is earned and not yet received. An unearned level keeps the
    // claim text but stays disabled.
    claim->setEnabled(!received && lap_time_rules::earned(*field, level, limits));
    // Gives 488: the row's width less a margin of 20 and half of the button's 120.
    const float buttonX = 568 - 20 - 60;
    claim->setPosition(buttonX, 62);
    row->addChild(claim, 3);
    claimButtons[static_cast<std::size_t>(level - 1)] = claim;
    for (int slot = 1; slot <= 2; ++slot) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        // A reward cell that cannot be made is skipped, and the other slot is still tried.
        if (cell == nullptr) continue;
        cell->setName("REWARD_" + std::to_string(slot));
        cell->setScale(0.4f);
        cell->setReward(field->getLapRewardType(level, slot), field->getLapRewardIdx(level, slot),
                        field->getLapRewardCount(level, slot));
        // Slot 1 lands at 378 and slot 2 at 303, so the rewards run leftwards from the button.
        cell->setPosition(buttonX - 60 - (slot == 1 ? 20.0f : 95.0f) - 30, 62);
        row->addChild(cell, 2);
    }
}

// Only sends the request. The button and the field change when the reply arrives, not on the
// press.
void LapTimePopup::onClick_Claim(int level) {
    SoundManager::SoundEffectStart(kLapSound);
    if (field == nullptr) return;
    // Plain coordinates are kept for the reply, so the field can be looked up again without going
    // through the popup.
    const int x = field->getX();
    const int y = field->getY();
    // This very popup may be gone by the reply, which still marks the field.
    PacketManager::World::rewardLapTime(
        x, y, level, [self = platform::RefPtr<LapTimePopup>(this), x, y, level](const char* reply) {
            // The captured reference keeps the object alive until the reply, but not on screen, so
            // whether it is still shown is checked separately.
            if (LapTimePopup* shown = stillShown(self)) {
                shown->recvClaim(level, reply);
                return;
            }
            // No button is passed, as there is no visible one to update. The field may come back
            // null, which applyClaim allows.
            LapTimePopup::applyClaim(GameManager::getInstance().world().GetWorldMapInfo(x, y), level, reply, nullptr);
        });
}

void LapTimePopup::recvClaim(int level, const char* reply) {
    applyClaim(field, level, reply, claimButtons[static_cast<std::size_t>(level - 1)]);
}

// Handles the reply with or without a popup, so both the field and the button may be null.
// Failures end with an alert inside the switch; only success gets past it.
void LapTimePopup::applyClaim(InfoWorldMap* claimed, int level, const char* reply, TextButton* button) {
    // An absent reply counts as result 0 and so falls to the general alert, which prints the
    // number.
    const int result = reply != nullptr ? flatbuffers::GetRoot<proto::proto_getUserTileLapTimeRewardReply>(reply)->result() : 0;
    switch (result) {
        case kLapClaimed: break;
        case 45: lapAlert(Language::Lang("common_1135")); return;
        case 8: lapAlert(Language::Lang("str_laptime_reward_error")); return;
        default: lapAlert(ZubUtils::format(Language::Lang("common_1004").c_str(), result)); return;
    }
    PopupManager::getInstance()->showToastPopup(Language::Lang("common_2445"));
    if (claimed == nullptr) return;
    // Must be tested before the field is marked below. The quest counts therefore rise only with
    // the field's first received level: claiming level 2 after level 1 adds nothing.
    if (!lap_time_rules::anyReceived(*claimed)) {
        if (GameScene* scene = GameScene::getInstance()) {
            scene->addInfoEventQuestCount(kLapClaimQuest, 0, 0, 1);
            scene->addInfoInternQuestCount(kLapClaimQuest, 0, 0, 1);
        }
    }
    // Marked before the refreshes that follow, so what they read from the field already includes
    // this claim.
    claimed->setLapRewardReceived(level, true);
    if (button != nullptr) {
        button->setEnabled(false);
        button->setText(Language::Lang("common_1065"), 0);
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    hud->setMailAlarm(true);
    auto* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup");
    // The map is optional here and in the last step; the HUD's own parts are refreshed without it.
    if (map != nullptr) map->checkLapTimeRedDot();
    hud->drawMiniMap();
    hud->setLaptimeUI();
    if (map != nullptr) map->drawInfo();
}

// The button exists only once initUI has found a field, so a press has one to pass on.
void LapTimePopup::onClick_Start() {
    SoundManager::SoundEffectStart(kLapSound);
    lap_time_run::confirm(field, this, false);
}
