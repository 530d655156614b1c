/*
 * Draws the chapter bar above the main quest and the chapter pass corner, and answers presses on
 * both. The create methods build the widgets once and store them in the chapter struct; the draw
 * methods then only move, recolour, show or hide them, so they can run again whenever the quest or
 * the pass changes. The bar takes its length from the number of main quests that share the current
 * chapter, and its rewards from quests at fixed places in that chapter. The corner compares the
 * current main quest with the pass's range and with the orders already rewarded. Opening the pass
 * goes through a server read first, and the screen follows on the reply.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/passes/info_chapter_pass.h"
#include "data/passes/info_chapter_pass_mission.h"
#include "data/passes/pass_tables.h"
#include "data/rewards/struct_reward.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "features/equipment/mini_equip_popup.h"
#include "features/missions/layer_mission.h"
#include "net/messages/packet_manager_pass.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_shader.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"

namespace {

constexpr const char* kChapterScreen = "LayerMission";
constexpr const char* kChapterFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kChapterButtonSound = "sound/ui/ui_button.mp3";
constexpr const char* kChapterIcon = "chapter_icon";
constexpr int kMarkerPlain = 0;
constexpr int kMarkerCleared = 1;
constexpr int kMarkerNumber = 2;
constexpr int kMiddleCell = 0;
constexpr int kMiddleCheck = 1;
// The middle nodes share the gauge with the 13 markers, which use tags 0 to 12, so their tags
// start at 13.
constexpr int kFirstMiddleTag = 13;
constexpr int kEquipmentReward = 5;
constexpr int kItemReward = 3;
constexpr float kGaugeHeight = 30.0f;
constexpr auto kChapterPassMissionMenu = static_cast<E_MENU>(7);
const platform::Color3B kCaptionText(94, 72, 50);
const platform::Color3B kCaptionWarning(255, 106, 73);

StoryTables& story() { return GameManager::getInstance().story(); }

// The chapter's third reward of quest k, counted from 1 within the chapter of the current quest.
StructReward milestoneReward(const InfoMainQuest& current, int k) {
    StructReward reward;
    // Subtracting the chapter number gives the index just before the chapter's first quest. If the
    // current quest has index 27 and is number 7 in its chapter, k = 13 gives 27 - 7 + 13 = 33.
    // This relies on the chapter's quests having consecutive indices.
    const int index = current.getIdx() - current.getChapterNum() + k;
    InfoMainQuest* quest = story().GetMainQuest(index);
    if (quest == nullptr) {
        platform::Log::warning("LayerMission: no main quest " + std::to_string(index) + " for the chapter bar");
        // A missing quest is logged and gives a default reward, so the bar is still drawn.
        return reward;
    }
    reward.type = quest->getRewardType(3);
    reward.index = quest->getRewardIdx(3);
    reward.count = quest->getRewardCount(3);
    return reward;
}

std::vector<InfoChapterPassMission*> passMissions(int pass) {
    return GameManager::getInstance().passes().GetInfoChapterMissionList(pass);
}

bool orderRewarded(int order) {
    const std::vector<int>& done = UserInfo::getInstance().chapterPassOrders;
    return std::find(done.begin(), done.end(), order) != done.end();
}

}  // namespace

void LayerMission::createChapterUI() {
    platform::Node* tab = containers[slot(MAIN_QUEST)];
    if (tab == nullptr) return;
    const float width = getContentSize().width;
    const float height = getContentSize().height;
    chapter.node = platform::Node::create();
    chapter.node->setContentSize(platform::Size(width, height / 4.0f));
    // Anchored at its top left corner, so the node hangs down from the lower edge of the tab bar.
    chapter.node->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    chapter.node->setPosition(0.0f, height - kTabBarHeight);
    tab->addChild(chapter.node, 255);
    const float nodeHeight = chapter.node->getContentSize().height;

    platform::Scale9Sprite* header = ui_nodes::panel("res/ui/common/common_tap_on.png", platform::Size(width, 70.0f), kChapterScreen);
    header->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    header->setPosition(width / 2.0f, nodeHeight);
    chapter.node->addChild(header);
    chapter.title = ui_nodes::label("", kChapterFont, 30.0f, platform::Color3B::WHITE);
    chapter.title->setPosition(width / 2.0f, 35.0f);
    header->addChild(chapter.title, 1);
    platform::Sprite* icon = ui_nodes::sprite("res/ui/mainquest/chapter_icon.png", kChapterScreen);
    icon->setName(kChapterIcon);
    icon->setScale(2.0f);
    icon->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    icon->setPosition(width / 2.0f - 10.0f, 35.0f);
    header->addChild(icon, 1);

    const float gaugeWidth = width * 0.8f;
    chapter.gauge = ui_nodes::panel("res/ui/mainquest/mainquest_stagegauge_1.png", platform::Size(gaugeWidth, kGaugeHeight),
                                    kChapterScreen);
    chapter.gauge->setPosition(width / 2.0f, nodeHeight * 0.45f);
    chapter.node->addChild(chapter.gauge, 1);
    // Starts with no width. The left anchor set below lets drawChapterProgress grow it to the
    // right by changing the content size alone.
    chapter.fill = ui_nodes::panel("res/ui/mainquest/mainquest_stagegauge_clear_1.png", platform::Size(0.0f, kGaugeHeight),
                                   kChapterScreen);
    chapter.fill->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    chapter.fill->setPosition(0.0f, kGaugeHeight / 2.0f);
    chapter.gauge->addChild(chapter.fill, 1);

    for (int i = 0; i < kChapterMarkers; ++i) {
        platform::Node* marker = platform::Node::create();
        marker->setTag(i);
        // The real place is set in drawChapterProgress, since the spacing depends on how many
        // quests the chapter has.
        marker->setPosition(0.0f, 0.0f);
        platform::Sprite* plain = ui_nodes::sprite("res/ui/mainquest/mainquest_stage_1.png", kChapterScreen);
        plain->setTag(kMarkerPlain);
        plain->setScale(2.4f);
        marker->addChild(plain);
        platform::Sprite* cleared = ui_nodes::sprite("res/ui/mainquest/mainquest_stageclear_1.png", kChapterScreen);
        cleared->setTag(kMarkerCleared);
        cleared->setScale(2.4f);
        cleared->setVisible(false);
        marker->addChild(cleared);
        ZubNode::ZubLabel* number = ui_nodes::outlinedLabel(std::to_string(i + 1), 22.0f, platform::Color3B::WHITE);
        number->setTag(kMarkerNumber);
        // Puts the number at 74% of the plate's drawn height, measured from the plate's middle: a
        // 20 high image is drawn 48 high, which gives 48 * 0.24 = 11.52 upwards. The factor 2.4
        // has to match the scale of the plates.
        number->setPosition(0.0f, plain->getContentSize().height * 2.4f * (0.74f - 0.5f));
        marker->addChild(number, 1);
        chapter.gauge->addChild(marker, 2);
        chapter.markers[static_cast<std::size_t>(i)] = marker;
    }
    chapter.face = ui_nodes::sprite("res/ui/mainquest/mainquest_faceicon_1.png", kChapterScreen);
    chapter.face->setScale(2.0f);
    chapter.gauge->addChild(chapter.face, 3);
    chapter.faceLabel = ui_nodes::outlinedLabel("", 14.0f, platform::Color3B::WHITE);
    chapter.faceLabel->setPosition(chapter.face->getContentSize().width / 2.0f, chapter.face->getContentSize().height / 2.0f);
    chapter.faceLabel->setVisible(false);
    chapter.face->addChild(chapter.faceLabel);

    chapter.finalReward = CellItem::create(CellItem::CELLITEM_REWARD, nullptr,
                                           [this](CellItem* cell) { onClick_ChapterReward(cell, true); });
    if (chapter.finalReward != nullptr) {
        chapter.finalReward->setScale(0.5f);
        const platform::Size size = chapter.finalReward->getContentSize();
        // A quarter of the unscaled height is half the height at scale 0.5, so the cell's lower
        // edge stays 10 above the gauge: a cell 120 high is drawn 60 high and centred at 30 + 10 +
        // 30 = 70.
        chapter.finalReward->setPosition(gaugeWidth, kGaugeHeight + 10.0f + size.height * 0.25f);
        chapter.gauge->addChild(chapter.finalReward, 4);
        if (auto* fx = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/ui_effect.json", "res/ui/effect/ui_effect.atlas")) {
            fx->setScale(4.0f);
            // A child is placed in the cell's unscaled size, and the cell's scale of 0.5 then
            // applies to the effect as well.
            fx->setPosition(size.width / 2.0f, size.height / 2.0f);
            fx->setAnimation(0, "quest_reward_fx", true);
            chapter.finalReward->addChild(fx, 10);
        }
        platform::Sprite* arrow = ui_nodes::sprite("res/ui/common/common_arrow_4.png", kChapterScreen);
        arrow->setRotation(90.0f);
        arrow->setScale(2.0f);
        arrow->setPosition(gaugeWidth, kGaugeHeight + 5.0f);
        chapter.gauge->addChild(arrow, 3);
    }
    // Both nodes are built around their own origin, with the arrow at the origin and the cell
    // above it, so drawChapterProgress can move arrow, cell and check mark together.
    for (int j = 0; j < 2; ++j) {
        platform::Node* middle = platform::Node::create();
        middle->setTag(kFirstMiddleTag + j);
        platform::Sprite* arrow = ui_nodes::sprite("res/ui/common/common_arrow_4.png", kChapterScreen);
        arrow->setRotation(90.0f);
        middle->addChild(arrow);
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr,
                                          [this](CellItem* pressed) { onClick_ChapterReward(pressed, false); });
        if (cell != nullptr) {
            cell->setTag(kMiddleCell);
            cell->setScale(0.4f);
            // The same rule as for the last reward: at scale 0.4, a fifth of the unscaled height
            // is half of what is drawn.
            cell->setPosition(0.0f, 20.0f + cell->getContentSize().height * 0.2f);
            middle->addChild(cell, 1);
            platform::Sprite* check = ui_nodes::sprite("res/ui/common/common_check_1.png", kChapterScreen);
            check->setTag(kMiddleCheck);
            check->setPosition(cell->getContentSize().width / 2.0f, cell->getContentSize().height / 2.0f);
            check->setVisible(false);
            // The check mark belongs to the cell and not to the middle node, so it has to be
            // looked up through the cell.
            cell->addChild(check, 20);
        }
        chapter.gauge->addChild(middle, 4);
        chapter.middle[static_cast<std::size_t>(j)] = middle;
    }
}

// Places everything on the gauge from two numbers: n, the count of quests in the chapter, and c,
// the current quest's number within it. Without a current quest the whole bar is hidden.
void LayerMission::drawChapterProgress() {
    if (chapter.node == nullptr || chapter.gauge == nullptr) return;
    InfoMainQuest* quest = currentMainQuest();
    if (quest == nullptr) {
        chapter.node->setVisible(false);
        return;
    }
    chapter.node->setVisible(true);
    int n = 0;
    // Counts over the whole table, so the quests of a chapter need not stand together for this
    // number to be right.
    for (const InfoMainQuest* record : story().GetMainQuest().records()) {
        if (record->getChapterIdx() == quest->getChapterIdx()) ++n;
    }
    const int c = quest->getChapterNum();
    if (chapter.title != nullptr) {
        chapter.title->setString(ZubUtils::format(Language::Lang("common_1958").c_str(), quest->getChapterIdx()));
        // The centred title widens with its text; the icon keeps to its left edge.
        platform::Node* header = chapter.title->getParent();
        if (platform::Node* icon = header != nullptr ? header->getChildByName(kChapterIcon) : nullptr)
            icon->setPositionX(chapter.title->getBoundingBox().getMinX() - 10.0f);
    }

    const float gaugeWidth = chapter.gauge->getContentSize().width;
    // A chapter of one quest has its one marker at the start; past 13 only the first 13 show.
    const int shownMarkers = std::min(n, kChapterMarkers);
    // Spreads n markers evenly with the last one on the right end: 13 quests on a width of 600
    // stand 50 apart. The spacing uses n even when markers are left out, so with 16 quests they
    // stand 40 apart and the thirteenth is at 480.
    const auto markerX = [&](int i) {
        return n > 1 ? gaugeWidth / static_cast<float>(n - 1) * static_cast<float>(i) : 0.0f;
    };
    for (int i = 0; i < kChapterMarkers; ++i) {
        platform::Node* marker = chapter.markers[static_cast<std::size_t>(i)];
        if (marker == nullptr) continue;
        marker->setVisible(i < shownMarkers);
        if (i >= shownMarkers) continue;
        marker->setPosition(markerX(i), kGaugeHeight / 2.0f);
        // Includes the current quest's own marker: with c = 4, markers 0 to 3 take the cleared
        // image, and the face stands on marker 3.
        const bool cleared = i < c;
        if (platform::Node* plain = marker->getChildByTag(kMarkerPlain)) plain->setVisible(!cleared);
        if (platform::Node* done = marker->getChildByTag(kMarkerCleared)) done->setVisible(cleared);
        if (platform::Node* number = marker->getChildByTag(kMarkerNumber)) number->setOpacity(cleared ? 102 : 255);
    }
    // Marker indices start at 0 and quest numbers at 1, hence the minus 1. A number of 0 gives
    // marker 0, and number 15 of 16 stays on marker 12, the last one shown. The inner maximum
    // keeps the upper bound from falling below the lower one, which std::clamp requires.
    const int faceMarker = std::clamp(std::min(c, kChapterMarkers) - 1, 0, std::max(shownMarkers - 1, 0));
    const float faceX = markerX(faceMarker);
    if (chapter.fill != nullptr) chapter.fill->setContentSize(platform::Size(faceX - markerX(0), kGaugeHeight));
    if (chapter.face != nullptr) {
        chapter.face->setPosition(faceX, chapter.face->getContentSize().height * chapter.face->getScaleY() * 0.65f);
    }
    if (chapter.faceLabel != nullptr) chapter.faceLabel->setString(ZubUtils::format("%d-%d", quest->getChapterIdx(), c));

    const bool gradePoint = UserInfo::getGradePoint();
    if (chapter.finalReward != nullptr) {
        // Passing n picks the last quest of the chapter.
        chapter.finalReward->setReward(milestoneReward(*quest, n), true);
        chapter.finalReward->showGradePoint(gradePoint);
    }
    // Rounds to the nearest quest: 13 quests give 4 and so milestones 4 and 8, while 5 quests give
    // 2 and so 2 and 4. A single quest gives 0, and neither milestone is placed.
    const long third = std::lround(static_cast<double>(n) / 3.0);
    for (int j = 0; j < 2; ++j) {
        platform::Node* middle = chapter.middle[static_cast<std::size_t>(j)];
        if (middle == nullptr) continue;
        const int u = static_cast<int>(third * (j + 1));
        // The node stands on marker u − 1, which must be one of the markers shown.
        const bool placed = u >= 1 && u - 1 < shownMarkers;
        middle->setVisible(placed);
        if (!placed) continue;
        auto* cell = dynamic_cast<CellItem*>(middle->getChildByTag(kMiddleCell));
        // The cell is null if it could not be created; the node is still moved then, with only its
        // arrow.
        if (cell != nullptr) {
            cell->setReward(milestoneReward(*quest, u), true);
            cell->showGradePoint(gradePoint);
            // Strictly below, unlike the markers: while milestone 4 is the current quest, its
            // marker already looks cleared but the check mark is still off. It appears from quest
            // 5 on.
            if (platform::Node* check = cell->getChildByTag(kMiddleCheck)) check->setVisible(u < c);
        }
        platform::Node* marker = chapter.markers[static_cast<std::size_t>(u - 1)];
        const platform::Node* plain = marker != nullptr ? marker->getChildByTag(kMarkerPlain) : nullptr;
        const float plainHeight = plain != nullptr ? plain->getContentSize().height * plain->getScaleY() : 0.0f;
        middle->setPosition(markerX(u - 1), plainHeight - 15.0f);
    }
}

void LayerMission::onClick_ChapterReward(CellItem* cell, bool final) {
    ZubAnalyticsManager::LogEvent(final ? "m_click_finalReward" : "m_click_middleReward", nullptr, 0, false);
    SoundManager::SoundEffectStart(kChapterButtonSound);
    if (cell == nullptr) return;
    const StructReward& reward = cell->getReward();
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Equipment is looked up in its table and shown in the equipment preview; other reward types
    // go to the shared resource popup below. Without a HUD or a matching record the press ends
    // here with no popup.
    if (reward.type == kEquipmentReward) {
        InfoEquip* equip = GameManager::getInstance().equipment().GetEquip(reward.index);
        if (hud == nullptr || equip == nullptr) return;
        MiniEquipPopup* popup = MiniEquipPopup::create();
        if (popup == nullptr) return;
        // The popup joins the HUD before it is asked to show its content.
        hud->addPopup(popup, false);
        popup->showPopup(equip, nullptr, MiniEquipPopup::VIEW_PREVIEW);
        return;
    }
    if (ResourcePopup* popup = ResourcePopup::shared()) popup->showPopup(reward, CellItem::CELLITEM_REWARD, false);
}

void LayerMission::createChapterPassUI() {
    const float width = getContentSize().width;
    chapter.passCorner = platform::Node::create();
    chapter.passCorner->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    // Without a content size the corner is only a point 50 left of the right edge, and its
    // children count from there: the ticket at x = -50 ends up 100 from the edge.
    chapter.passCorner->setPosition(width - 50.0f, 0.0f);
    chapter.passCorner->setVisible(false);
    // Attached to the layer itself and not to the main quest container, so hiding that container
    // does not hide the corner.
    addChild(chapter.passCorner, 10);

    chapter.ticket = ZubNode::ZubSpriteButton::create(
        "res/ui/pass/pass_ticket_4.png", [this](ZubNode::ZubButtonItem* sender) { onClick_ChapterPass(sender); });
    if (chapter.ticket != nullptr) {
        chapter.ticket->setPosition(-50.0f, 130.0f);
        chapter.ticket->setName("CHAPTER_PASS");
        chapter.passCorner->addChild(chapter.ticket, 1);
        const platform::Size size = chapter.ticket->getContentSize();
        chapter.ticketAlarm = ui_nodes::sprite("res/ui/common/common_alarm.png", kChapterScreen);
        chapter.ticketAlarm->setPosition(size.width, size.height);
        chapter.ticketAlarm->setVisible(false);
        chapter.ticket->addChild(chapter.ticketAlarm, 2);
        chapter.ticketCaption = ui_nodes::outlinedLabel("", 28.0f, kCaptionText);
        chapter.ticketCaption->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        // The caption hangs 4 below the ticket. It is the ticket's sibling and not its child, so
        // it stays level while drawChapterPass swings the ticket.
        chapter.ticketCaption->setPosition(-50.0f, 130.0f - size.height / 2.0f - 4.0f);
        chapter.ticketCaption->setMaxScaleWidth(std::max(size.width * 1.6f, 1.0f));
        chapter.passCorner->addChild(chapter.ticketCaption, 1);
    }
    chapter.passReward = ZubNode::ZubSpriteButton::create(
        "res/ui/equip/equip_icon_bg_hexagon_5.png", [this](ZubNode::ZubButtonItem* sender) { onClick_ChapterPassReward(sender); });
    if (chapter.passReward != nullptr) {
        chapter.passReward->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
        chapter.passReward->setPosition(-10.0f, 230.0f);
        chapter.passReward->setVisible(false);
        chapter.passCorner->addChild(chapter.passReward, 1);
        const platform::Size size = chapter.passReward->getContentSize();
        // This image only gives the sprite a first texture; drawChapterPass sets the one of the
        // mission's reward before the button is shown.
        chapter.passRewardIcon = ui_nodes::sprite("res/icon/item/item_30007.png", kChapterScreen);
        chapter.passRewardIcon->setScale(1.8f);
        chapter.passRewardIcon->setPosition(size.width / 2.0f, size.height / 2.0f);
        chapter.passReward->addChild(chapter.passRewardIcon, 1);
        platform::Sprite* ticket = ui_nodes::sprite("res/ui/pass/pass_ticket_4.png", kChapterScreen);
        ticket->setScale(0.7f);
        ticket->setPosition(20.0f, size.height - 20.0f);
        chapter.passReward->addChild(ticket, 2);
        chapter.passRewardLock = ui_nodes::sprite("res/ui/common/common_icon_lock_1.png", kChapterScreen);
        chapter.passRewardLock->setScale(2.0f);
        chapter.passRewardLock->setOpacity(200);
        chapter.passRewardLock->setPosition(size.width / 2.0f, size.height / 2.0f);
        chapter.passRewardLock->setVisible(false);
        chapter.passReward->addChild(chapter.passRewardLock, 3);
    }
}

// Hides first and shows again only what applies, so each early return leaves a consistent corner.
// The ticket and the reward button are decided separately: the reward can show only for the
// current quest, the ticket over the pass's whole range.
void LayerMission::drawChapterPass() {
    if (chapter.passCorner == nullptr) return;
    chapter.passCorner->setVisible(false);
    const UserInfo& user = UserInfo::getInstance();
    const int passType = user.getChapterPassType();
    const InfoChapterPass* pass = passType != 0 ? GameManager::getInstance().passes().GetInfoChapterPass(passType) : nullptr;
    if (pass == nullptr) return;
    chapter.passCorner->setVisible(true);
    const int q = user.mainQuestIdx;
    const bool bought = user.getChapterPassBuy();
    bool ticketShown = false;
    // For a pass that covers quests 20 to 40, quest 19 hides the ticket and quests 20 to 40 show
    // it. From 41 on it stays only for a bought pass with at least one mission not yet rewarded,
    // so that the player can still collect.
    if (q < pass->getStartQuest()) {
        ticketShown = false;
    } else if (q <= pass->getEndQuest()) {
        ticketShown = true;
    } else if (bought) {
        for (const InfoChapterPassMission* mission : passMissions(pass->getIdx())) {
            if (!orderRewarded(mission->getOrder())) ticketShown = true;
        }
    }
    if (chapter.ticket != nullptr) {
        chapter.ticket->setVisible(ticketShown);
        // An earlier draw may have left the endless swing running. Without the stop a second swing
        // would be added to it, and without the reset the ticket could stay tilted.
        chapter.ticket->stopAllActions();
        chapter.ticket->setRotation(0.0f);
    }
    if (chapter.ticketCaption != nullptr) chapter.ticketCaption->setVisible(ticketShown);
    if (chapter.ticketAlarm != nullptr) chapter.ticketAlarm->setVisible(false);

    // Looked up by the user's pass index, while the ticket test above uses the index of the record
    // found by pass type.
    const std::vector<InfoChapterPassMission*> ownMissions = passMissions(user.getChapterPassIdx());
    if (ticketShown) {
        if (bought && chapter.ticketAlarm != nullptr) {
            const bool due = std::any_of(ownMissions.begin(), ownMissions.end(), [q](const InfoChapterPassMission* mission) {
                // The same rule as the tab's red dot: only missions of quests before the current
                // one count.
                return mission->getQuestIdx() < q && !orderRewarded(mission->getOrder());
            });
            chapter.ticketAlarm->setVisible(due);
        }
        // The warning is for a pass that is not bought and is near its end: with a warning index
        // of 35 and an end of 40, quests 35 to 40 get the swing and the other caption.
        if (bought || q < pass->getEndWarningIdx()) {
            if (chapter.ticketCaption != nullptr) {
                chapter.ticketCaption->setString(Language::Lang(pass->getMainTitle().c_str()));
                // The label is reused between draws, so both branches set the colour; otherwise
                // the warning colour would remain after a purchase.
                chapter.ticketCaption->setColor(kCaptionText);
            }
        } else {
            if (chapter.ticket != nullptr) {
                // One round takes 4 * 0.15 + 0.07 + 1.0 = 1.67 seconds. 345 degrees is a tilt of
                // 15 degrees to the other side, and the ticket is upright again before the pause.
                chapter.ticket->runAction(platform::RepeatForever::create(platform::Sequence::create(
                    platform::RotateTo::create(0.15f, 345.0f), platform::RotateTo::create(0.15f, 15.0f),
                    platform::RotateTo::create(0.15f, 345.0f), platform::RotateTo::create(0.15f, 15.0f),
                    platform::RotateTo::create(0.07f, 0.0f), platform::DelayTime::create(1.0f))));
            }
            if (chapter.ticketCaption != nullptr) {
                chapter.ticketCaption->setString(Language::Lang("common_3073"));
                chapter.ticketCaption->setColor(kCaptionWarning);
            }
        }
    }

    if (chapter.passReward == nullptr) return;
    chapter.passReward->setVisible(false);
    if (chapter.passRewardLock != nullptr) chapter.passRewardLock->setVisible(false);
    // Takes off the gray that an earlier draw set for a pass not yet bought, since the sprite is
    // reused.
    if (chapter.passRewardIcon != nullptr) ZubShader::RemoveShader(chapter.passRewardIcon);
    // Only the first mission in the list is looked at, so the button appears just while the
    // current main quest is that mission's quest. The test for an empty list has to come before
    // front().
    if (ownMissions.empty() || ownMissions.front()->getQuestIdx() != q) return;
    const InfoChapterPassMission* first = ownMissions.front();
    // The icon path below is built for items, so a reward of another type leaves the button
    // hidden.
    if (first->getRewardType() != kItemReward) return;
    chapter.passReward->setVisible(true);
    if (chapter.passRewardIcon != nullptr)
        chapter.passRewardIcon->setTexture(GameManager::GetItemIconPath(first->getRewardIdx(), false));
    // The reward is still shown without the pass, but gray and under a lock, and a press on it
    // leads to the pass screen.
    if (!bought) {
        if (chapter.passRewardIcon != nullptr) ZubShader::CreateGray(chapter.passRewardIcon);
        if (chapter.passRewardLock != nullptr) chapter.passRewardLock->setVisible(true);
    }
}

void LayerMission::onClick_ChapterPass(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kChapterButtonSound);
    openChapterPassPopup();
}

void LayerMission::onClick_ChapterPassReward(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kChapterButtonSound);
    const UserInfo& user = UserInfo::getInstance();
    if (!user.getChapterPassBuy()) {
        openChapterPassPopup();
        return;
    }
    for (const InfoChapterPassMission* mission : passMissions(user.getChapterPassIdx())) {
        // Finds the mission of the current quest again at the time of the press. If the quest has
        // moved on since the last draw and has no mission, nothing opens.
        if (mission->getQuestIdx() != user.mainQuestIdx) continue;
        StructReward reward;
        reward.type = mission->getRewardType();
        reward.index = mission->getRewardIdx();
        reward.count = mission->getRewardCount();
        if (ResourcePopup* popup = ResourcePopup::shared()) popup->showPopup(reward, CellItem::CELLITEM_OWNED, false);
        return;
    }
}

// Static, and the callbacks capture nothing, so the reply does not depend on a mission layer still
// being there. Both callbacks take the loading popup down, but only the reply opens the screen.
void LayerMission::openChapterPassPopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::Pass::getChapterPass(
        [](const char*) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // The HUD is looked up when the reply arrives, not before the request, because it may
            // be gone by then.
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawLayerPopup(kChapterPassMissionMenu);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}
