/*
 * Builds and drives one row of the pass popup: a mission panel, a pass reward panel and a numbered
 * badge on the seam between them. init creates the nodes once, and setIdx then chooses the mission
 * and draws it, so init has to come first. The row stores an index and no mission pointer:
 * drawing, clicks and navigation look the mission up again through getMission. A claim goes out
 * through pass_claims and returns to redrawReward and to the open pass popup. goLocation turns the
 * mission type into a place, checks its content lock, opens the matching screen and hides the pass
 * popup.
 */
#include "features/passes/zuvuvor_mission_pass_item.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/rewards/struct_reward.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/crafting/layer_making.h"
#include "features/dungeons/dungeon_mon_park_popup.h"
#include "features/dungeons/dungeon_zuvuvor_popup.h"
#include "features/equipment/mini_equip_popup.h"
#include "features/heroes/unit_popup.h"
#include "features/passes/pass_claims.h"
#include "features/passes/zuvuvor_pass_popup.h"
#include "features/team_editing/deck_view.h"
#include "features/town/town_facility_popups.h"
#include "features/world_map/world_map_popup.h"
#include "net/messages/packet_manager_pass.h"
#include "pass_generated.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_shader.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cells/gauge_effect.h"
#include "ui/cells/progress_gauge.h"
#include "ui/hud_shared_popup.h"
#include "ui/layer_deck.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"

namespace proto = GameWeb::Document::Protocol::Definition;

namespace {

constexpr const char* kRowScreen = "ZuvuvorMissionPassItem";
constexpr const char* kRowFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr float kMissionWidth = 528.75f;
constexpr float kPassWidth = 168.0f;
constexpr float kCellScale = 0.55f;
constexpr int kNoDirection = 4;
const platform::Color3B kBadgeNormal(255, 255, 255);
const platform::Color3B kBadgeCurrent(255, 222, 0);

PassTables& passes() { return GameManager::getInstance().passes(); }

// Progress beyond the target still counts as complete, so 12 of 10 passes just as 10 of 10 does.
bool complete(const InfoPass& mission) { return mission.getQuestCurrent() >= mission.getQuestCount(); }

// The content lock of a mission type's place; 0 for none.
int lockOf(int questType) {
    // The numbers returned are keys for GetInfoContentLock. Type 1030 gives 92, type 25 gives 16,
    // and a type outside these groups, such as 1015, gives 0, which isContentLock takes as open.
    if (questType == 1009 || questType == 1035 || questType == 1036) return 11;
    if (questType >= 1029 && questType <= 1034) return 92;
    if (questType >= 24 && questType <= 26) return 16;
    return 0;
}

}  // namespace

int ZuvuvorMissionPassItem::claimResult(const char* reply) { return pass_claims::resultOf(reply); }


ZuvuvorMissionPassItem* ZuvuvorMissionPassItem::create() { return initialisedNode(new ZuvuvorMissionPassItem); }

bool ZuvuvorMissionPassItem::init() {
    if (!platform::Node::init()) return false;
    setContentSize(platform::Size(kWidth, kHeight));
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));

    platform::Scale9Sprite* missionPart =
        ui_nodes::panel("res/ui/common/common_text_bg_15.png", platform::Size(kMissionWidth, kHeight), kRowScreen);
    missionPart->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    missionPart->setPosition(0.0f, kHeight / 2.0f);
    addChild(missionPart, 1);
    platform::Scale9Sprite* passPart =
        ui_nodes::panel("res/ui/common/common_text_bg_54.png", platform::Size(kPassWidth, kHeight), kRowScreen);
    passPart->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    passPart->setPosition(kMissionWidth + 0.75f, kHeight / 2.0f);
    addChild(passPart, 1);
    badge = ui_nodes::panel("res/ui/pass/pass_icon_5.png", kRowScreen);
    badge->setScale(1.5f);
    // Centred on the right edge of the mission panel, with order 4 against the panels' 1 so that
    // it covers the seam.
    badge->setPosition(kMissionWidth, kHeight / 2.0f);
    addChild(badge, 4);
    badgeLabel = ui_nodes::label("", kRowFont, 30.0f, kBadgeNormal);
    badgeLabel->enableOutline(platform::Color4B::BLACK, 2);
    // The label is a child of the badge, so its position is measured in the badge's unscaled size
    // and the 1.5 scale applies to the text as well.
    badgeLabel->setPosition(badge->getContentSize().width * 0.475f, badge->getContentSize().height * 0.6f);
    badge->addChild(badgeLabel);

    // This callback and the two reward callbacks below capture a bare this, so they may run only
    // while the row exists. claim takes its own reference for the work that outlasts the click.
    missionBox = PassMissionBox::make(missionPart, {kRowScreen, platform::Color3B::WHITE, platform::Color3B::WHITE, 2},
                                      [this] { goLocation(); });
    PassRowParts::Look look;
    look.screen = kRowScreen;
    look.cellScale = kCellScale;
    look.framedPassCell = true;
    look.onFree = [this](CellItem* cell) { onClick_FreeReward(cell); };
    look.onPass = [this](CellItem* cell) { onClick_PassReward(cell); };
    parts = PassRowParts::make(missionPart, passPart, look);
    // Either cell may be null, so each is checked before it is placed. The y of 75 is half of the
    // row's 150 height.
    if (parts.freeCell != nullptr) parts.freeCell->setPosition(444.0f, 75.0f);
    if (parts.passCell != nullptr) {
        parts.passCell->setPosition(kPassWidth / 2.0f, kHeight / 2.0f);
        // The effects are placed in the cell's own coordinates, so their centre comes from the
        // cell's content size and not from its position in the panel.
        const platform::Size cellSize = parts.passCell->getContentSize();
        addMilestoneEffects(parts.passCell, platform::Vec2(cellSize.width / 2.0f, cellSize.height / 2.0f), 6);
    }
    parts.addFrame(this, kRowScreen, 6);
    return true;
}

void ZuvuvorMissionPassItem::setIdx(int index) {
    // The index must be stored before redraw, because getMission reads it from the member.
    rowIdx = index;
    redraw();
}

// Gives null when the table has no mission for this pass and index; code that uses the result has
// to check it.
InfoPass* ZuvuvorMissionPassItem::getMission() const {
    return passes().GetInfoPass(UserInfo::getInstance().getZuvuvorPassIdx(), rowIdx);
}

void ZuvuvorMissionPassItem::redraw() {
    const int pass = UserInfo::getInstance().getZuvuvorPassIdx();
    const InfoPass* current = passes().GetCurrentInfoPass(pass);
    const InfoPass* mission = getMission();
    // Without both missions nothing is touched, so the row keeps whatever it showed before.
    if (current == nullptr || mission == nullptr) return;
    const bool isCurrent = mission->getOrder() == current->getOrder();
    // The first mission, index 0, shows a dash in place of a number.
    badgeLabel->setString(rowIdx == 0 ? "-" : std::to_string(rowIdx));
    badgeLabel->setColor(isCurrent ? kBadgeCurrent : kBadgeNormal);
    parts.showRewards(*mission);
    // The translated title is itself a format string and receives the target count as its
    // argument.
    missionBox.title->setString(ZubUtils::format(Language::Lang(mission->getQuestTitle().c_str()).c_str(), mission->getQuestCount()));
    missionBox.count->setString(ZubUtils::format("%d/%d", mission->getQuestCurrent(), mission->getQuestCount()));
    ProgressGauge{missionBox.gaugeBack, missionBox.gauge}.setProgress(mission->getQuestCurrent(), mission->getQuestCount());
    // Only the current mission offers the way to its place, and only until it is complete.
    if (missionBox.goButton != nullptr) missionBox.goButton->setVisible(isCurrent && !complete(*mission));
    // With the current order at 7, row 8 passes true here, row 7 passes false and gets the frame
    // below, and row 6 passes false and gets no frame.
    parts.drawReached(rowIdx > current->getOrder(), badge);
    parts.frame->setVisible(rowIdx == current->getOrder());
    redrawReward();
}

// Kept apart from redraw so that a claim can refresh the reward marks and completion without
// rebuilding the texts and the gauge.
void ZuvuvorMissionPassItem::redrawReward() {
    const InfoPass* mission = getMission();
    if (mission == nullptr) return;
    const bool bought = UserInfo::getInstance().getIsBuyZuvuvorPass();
    const bool missionComplete = complete(*mission);
    parts.drawMarks(missionComplete, bought, mission->getIsRewarded(), mission->getIsPassRewarded());
    // For pass type 1 the completion drawing is left untouched.
    if (passType != 1) missionBox.drawComplete(missionComplete);
}

void ZuvuvorMissionPassItem::onClick_FreeReward(CellItem* cell) {
    const InfoPass* mission = getMission();
    // A claim needs a finished mission whose free reward is still unclaimed. In every other case,
    // a missing mission included, the tap shows what the reward is.
    if (mission != nullptr && complete(*mission) && !mission->getIsRewarded()) {
        claim(false);
        return;
    }
    pass_claims::showRewardInfo(cell, false);
}

void ZuvuvorMissionPassItem::onClick_PassReward(CellItem* cell) {
    const InfoPass* mission = getMission();
    // The same conditions as the free reward, but with the pass reward's own claimed flag and a
    // bought pass on top.
    if (mission != nullptr && UserInfo::getInstance().getIsBuyZuvuvorPass() && complete(*mission) &&
        !mission->getIsPassRewarded()) {
        claim(true);
        return;
    }
    pass_claims::showRewardInfo(cell, false);
}

void ZuvuvorMissionPassItem::claim(bool paid) {
    const UserInfo& user = UserInfo::getInstance();
    // Both callbacks copy this reference, so the row stays alive for as long as either one is
    // kept, even if the popup has dropped it by the time the reply arrives.
    const platform::RefPtr<ZuvuvorMissionPassItem> held(this);
    pass_claims::claimOne({passType, user.getZuvuvorPassIdx(), user.getZuvuvorPassSeason(), rowIdx, paid},
                          [held] { return held->getMission(); },
                          [held, paid] {
                              held->redrawReward();
                              GameSceneUI* hud = GameSceneUI::getInstance();
                              // The popup is looked up by name when the claim completes, since it
                              // may have closed meanwhile; the row is redrawn either way.
                              auto* popup = hud != nullptr ? dynamic_cast<ZuvuvorPassPopup*>(hud->getPopup(ZuvuvorPassPopup::kName))
                                                           : nullptr;
                              if (popup == nullptr) return;
                              // Only a free claim runs the free reward check, while the
                              // receive-all button is updated after both kinds.
                              if (!paid) popup->checkReceiveAllFreeReward();
                              popup->updateReceiveAllBtn();
                          });
}

// The ranges do not overlap, so the order of the tests does not matter. Type 1031 leads to
// CreatureDungeon, 28 to CreatureScreen and 25 to Crafting; a type not listed falls through to
// WorldMap.
ZuvuvorMissionPassItem::Place ZuvuvorMissionPassItem::placeOf(int questType) {
    if (questType == 1009 || questType == 1035 || questType == 1036) return Place::CreaturePark;
    if ((questType >= 1029 && questType <= 1034) || (questType >= 19 && questType <= 22)) return Place::CreatureDungeon;
    if ((questType >= 1037 && questType <= 1040) || questType == 23 || (questType >= 27 && questType <= 29))
        return Place::CreatureScreen;
    if (questType >= 24 && questType <= 26) return Place::Crafting;
    if (questType == 1015) return Place::TownExchange;
    return Place::WorldMap;
}

bool ZuvuvorMissionPassItem::isCanGoLocation() const {
    const InfoPass* mission = getMission();
    // WorldMap is the fallback and counts as no particular place, so the answer is false there
    // although goLocation still opens the map.
    return mission != nullptr && placeOf(mission->getQuestType()) != Place::WorldMap;
}

bool ZuvuvorMissionPassItem::isContentLock() const {
    const InfoPass* mission = getMission();
    const int lockIdx = mission != nullptr ? lockOf(mission->getQuestType()) : 0;
    if (lockIdx == 0) return false;
    const InfoContentLock* record = GameManager::getInstance().guide().GetInfoContentLock(lockIdx);
    // A missing lock record counts as open, as does a missing mission or a type without a lock.
    if (record == nullptr || ContentLocks::CheckContentLock(record)) return false;
    PopupManager::getInstance()->showToastPopup(GameManager::GetContentLockMsg(record));
    return true;
}

// The early returns leave the pass popup on screen, so the player stays on the row after a toast.
// The paths that leave the switch or open the map reach the hide at the end.
void ZuvuvorMissionPassItem::goLocation() {
    const InfoPass* mission = getMission();
    if (mission == nullptr) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    GameScene* scene = GameScene::getInstance();
    if (hud == nullptr) return;
    auto* worldMap = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup");
    const Place place = placeOf(mission->getQuestType());
    if (place == Place::WorldMap) {
        if (worldMap != nullptr) worldMap->showWorldMapPopup(0);
    } else {
        if (isContentLock()) return;
        switch (place) {
            case Place::CreaturePark:
            case Place::CreatureDungeon: {
                if (scene != nullptr && scene->isAllTypsDungeon()) {
                    PopupManager::getInstance()->showToastPopup(Language::Lang("str_dungeon_pass_shortcuts"));
                    return;
                }
                const bool park = place == Place::CreaturePark;
                const int x = 33;
                const int y = park ? 18 : 19;
                const int fieldType = park ? 19 : 21;
                const InfoWorldMap* tile = GameManager::getInstance().world().GetWorldMapInfo(x, y);
                // A tile whose state is not 2 is shown selected on the world map instead of
                // opening its dungeon popup. The break still leads to hiding the pass popup. A
                // missing tile record goes on to the dungeon popup.
                if (tile != nullptr && tile->getState() != 2) {
                    if (worldMap != nullptr) {
                        worldMap->showWorldMapPopup(0);
                        worldMap->selectTile(x, y, true);
                    }
                    break;
                }
                // The casts give both branches one common pointer type, which the conditional
                // operator needs.
                PopupBase* popup = park ? static_cast<PopupBase*>(DungeonMonParkPopup::create())
                                        : static_cast<PopupBase*>(DungeonZuvuvorPopup::create());
                if (popup != nullptr) hud->addPopup(popup, true);
                // The move is skipped when the scene is already on that field: 19 at (33, 18) for
                // the park, 21 at (33, 19) for the dungeon.
                if (scene != nullptr && scene->getCurrentFieldType() != fieldType)
                    scene->fieldMove(x, y, kNoDirection, {});
                break;
            }
            case Place::CreatureScreen: {
                auto* deck = dynamic_cast<LayerDeck*>(hud->getMenuLayer(static_cast<int>(E_MENU::HEROES)));
                // The window pages through what the deck's creature tab lists.
                std::vector<InfoUnit*> browse;
                if (deck != nullptr) {
                    deck->showMenuLayer();
                    if (DeckView* view = deck->getDeckView()) {
                        // The tab buttons are never menu-activated; the press goes to the view.
                        if (ZubNode::ZubButtonItem* tab = view->getTab(DeckView::TAB_ZUVUVOR)) view->onClick_Tab(tab);
                        for (InfoCharacter* entry : view->getListEntries()) {
                            // Entries that are not an InfoUnit are left out, and without a deck
                            // the list stays empty.
                            if (auto* unit = dynamic_cast<InfoUnit*>(entry)) browse.push_back(unit);
                        }
                    }
                }
                auto* unitPopup = hudPrebuiltPopup<UnitPopup>(UnitPopup::kName);
                UserInfo& user = UserInfo::getInstance();
                InfoUnit* shown = user.getEquipZuvuvor(0);
                // Falls back to the first character when nothing is equipped in slot 0. If that is
                // null too, the unit popup is not shown.
                if (shown == nullptr) shown = user.getCharacter(0);
                if (unitPopup != nullptr && shown != nullptr) unitPopup->showPopup(shown, 0, false, browse);
                break;
            }
            case Place::Crafting:
                if (LayerMaking* making = LayerMaking::fromHud()) {
                    making->showMenuLayer();
                    making->selectView(0);
                }
                break;
            case Place::TownExchange:
                if (TownPieceTradePopup* popup = TownPieceTradePopup::create()) {
                    hud->addPopup(popup, false);
                    popup->showPopup(101, 1, 2);
                }
                break;
            // Already handled before the switch; listed so that the switch names every Place.
            case Place::WorldMap: break;
        }
    }
    hud->hidePopup(ZuvuvorPassPopup::kName);
}
