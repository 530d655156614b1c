#include "features/passes/zuvuvor_mission_pass_item.h"

#include <cstdint>
#include <cstring>
#include <memory>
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
#include "data/skeletons/game_manager_skeletons.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/dungeons/dungeon_mon_park_popup.h"
#include "features/dungeons/dungeon_zuvuvor_popup.h"
#include "features/heroes/unit_popup.h"
#include "features/passes/pass_claims.h"
#include "features/passes/zuvuvor_pass_popup.h"
#include "features/town/town_facility_popups.h"
#include "features/world_map/world_map_popup.h"
#include "net/messages/packet_manager_pass.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_shader.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cells/gauge_effect.h"
#include "ui/cells/progress_gauge.h"
#include "ui/deck/deck_view.h"
#include "ui/deck/layer_deck.h"
#include "ui/equipment/mini_equip_popup.h"
#include "ui/hud_shared_popup.h"
#include "ui/making/layer_making.h"
#include "ui/node_makers.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"
#include "pass_generated.h"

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

bool complete(const InfoPass& mission) { return mission.getQuestCurrent() >= mission.getQuestCount(); }

// The content lock of a mission type's place; 0 for none.
int lockOf(int questType) {
    if (questType == 1009 || questType == 1035 || questType == 1036) return 11;
    if (questType >= 1029 && questType <= 1034) return 92;
    if (questType >= 24 && questType <= 26) return 16;
    return 0;
}

}  // namespace

int ZuvuvorMissionPassItem::claimResult(const char* reply) { return pass_claims::resultOf(reply); }


ZuvuvorMissionPassItem* ZuvuvorMissionPassItem::create() {
    auto* row = new ZuvuvorMissionPassItem;
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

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
    badge->setPosition(kMissionWidth, kHeight / 2.0f);
    addChild(badge, 4);
    badgeLabel = ui_nodes::label("", kRowFont, 30.0f, kBadgeNormal);
    badgeLabel->enableOutline(platform::Color4B::BLACK, 2);
    badgeLabel->setPosition(badge->getContentSize().width * 0.475f, badge->getContentSize().height * 0.6f);
    badge->addChild(badgeLabel);

    platform::Scale9Sprite* textBox =
        ui_nodes::panel("res/ui/pass/pass_text_bg.png", platform::Size(352.0f, 116.0f), kRowScreen);
    textBox->setPosition(190.0f, 75.0f);
    missionPart->addChild(textBox, 1);
    const ProgressGauge parts = ProgressGauge::make({"res/ui/common/common_gauge_bg_1.png", "res/ui/common/common_gauge_1.png",
                                                     "res/ui/common/common_gauge_2.png", 20.0f, kRowScreen});
    gaugeBack = parts.back;
    gaugeBack->setScale(0.85f);
    gaugeBack->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    gaugeBack->setPosition(352.0f * 0.06f, 116.0f * 0.3f);
    textBox->addChild(gaugeBack, 1);
    const platform::Size gaugeSize = gaugeBack->getContentSize();
    gauge = parts.bar;
    gaugeFull = parts.full;
    shine = parts.shine;
    countLabel = parts.count;
    titleLabel = ui_nodes::label("", kRowFont, 22.0f, platform::Color3B::WHITE);
    titleLabel->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    titleLabel->setMaxScaleWidth(310.0f);
    titleLabel->setPosition(gaugeBack->getPositionX(), gaugeBack->getPositionY() + gaugeSize.height * 0.85f / 2.0f + 10.0f);
    textBox->addChild(titleLabel, 1);
    goButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_10.png", [this](ZubNode::ZubButtonItem*) { goLocation(); });
    if (goButton != nullptr) {
        goButton->setName("goLocationButton");
        goButton->setTextureSize(platform::Size(95.0f, 40.0f));
        goButton->setContentSize(platform::Size(95.0f, 40.0f));
        goButton->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        goButton->setPosition(gaugeBack->getPositionX() + gaugeSize.width * 0.85f + 5.0f, gaugeBack->getPositionY());
        ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang("common_696"), kRowFont, 20.0f, platform::Color3B::WHITE);
        text->enableOutline(platform::Color4B::BLACK, 1);
        text->setMaxScaleWidth(80.0f);
        text->setPosition(47.5f, 20.0f);
        goButton->addChild(text);
        textBox->addChild(goButton, 2);
    }

    freeCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, [this](CellItem* cell) { onClick_FreeReward(cell); });
    if (freeCell != nullptr) {
        freeCell->setScale(kCellScale);
        freeCell->setPosition(444.0f, 75.0f);
        missionPart->addChild(freeCell, 2);
    }
    passCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, [this](CellItem* cell) { onClick_PassReward(cell); });
    if (passCell != nullptr) {
        passCell->setScale(kCellScale);
        passCell->setPosition(kPassWidth / 2.0f, kHeight / 2.0f);
        passPart->addChild(passCell, 2);
        const platform::Size cellSize = passCell->getContentSize();
        const platform::Vec2 middle(cellSize.width / 2.0f, cellSize.height / 2.0f);
        platform::Sprite* frame = ui_nodes::sprite("res/ui/equip/icon_frame.png", kRowScreen);
        const float frameWidth = frame->getContentSize().width;
        // A missing picture has no width and keeps its own scale.
        if (frameWidth > 0.0f) frame->setScale(cellSize.width / frameWidth + 0.25f);
        frame->setPosition(middle);
        passCell->addChild(frame, 5);
        if (auto* fx = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/ui_effect.json",
                                                                       "res/ui/effect/ui_effect.atlas")) {
            fx->setName("chapter_reward_effect");
            fx->setScale(0.5f);
            fx->setAnimation(0, "quest_reward_fx2", true);
            fx->setPosition(middle);
            passCell->addChild(fx, 6);
        }
        if (platform::SkeletonData* effects = GameManager::GetUIEffectSpineData()) {
            if (auto* glitter = platform::SkeletonAnimation::createWithData(effects)) {
                glitter->setName("glitter");
                glitter->setScale(0.75f);
                glitter->setAnimation(0, "event_reward_fx", true);
                glitter->setPosition(middle);
                passCell->addChild(glitter, 6);
            }
        }
    }
    lock = ui_nodes::sprite("res/ui/common/common_icon_lock_2.png", kRowScreen);
    lock->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    passPart->addChild(lock, 4);
    freeClaimed = ui_nodes::sprite("res/ui/common/common_quest_complete.png", kRowScreen);
    freeClaimed->setScale(0.7f);
    freeClaimed->setVisible(false);
    missionPart->addChild(freeClaimed, 4);
    passClaimed = ui_nodes::sprite("res/ui/common/common_quest_complete.png", kRowScreen);
    passClaimed->setScale(0.7f);
    passClaimed->setVisible(false);
    passPart->addChild(passClaimed, 4);
    currentFrame = ui_nodes::panel("res/ui/common/common_icon_skill_select.png", kRowScreen);
    // Only the picture's middle 10 by 10 stretches, so its corners keep their size.
    const platform::Size frameImage = currentFrame->getContentSize();
    currentFrame->setCapInsets(platform::Rect(frameImage.width / 2.0f - 5.0f, frameImage.height / 2.0f - 5.0f, 10.0f, 10.0f));
    currentFrame->setContentSize(platform::Size(kWidth, kHeight));
    currentFrame->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    currentFrame->setVisible(false);
    addChild(currentFrame, 6);
    missionDimmer = platform::LayerColor::create(platform::Color4B(0, 0, 0, 150), kMissionWidth, kHeight);
    missionDimmer->setVisible(false);
    addChild(missionDimmer, 5);
    passDimmer = platform::LayerColor::create(platform::Color4B(0, 0, 0, 150), kPassWidth, kHeight);
    passDimmer->setPosition(kMissionWidth + 0.75f, 0.0f);
    passDimmer->setVisible(false);
    addChild(passDimmer, 5);
    return true;
}

void ZuvuvorMissionPassItem::setIdx(int index) {
    rowIdx = index;
    redraw();
}

InfoPass* ZuvuvorMissionPassItem::getMission() const {
    return passes().GetInfoPass(UserInfo::getInstance().getZuvuvorPassIdx(), rowIdx);
}

void ZuvuvorMissionPassItem::redraw() {
    const int pass = UserInfo::getInstance().getZuvuvorPassIdx();
    const InfoPass* current = passes().GetCurrentInfoPass(pass);
    const InfoPass* mission = getMission();
    if (current == nullptr || mission == nullptr) return;
    const bool isCurrent = mission->getOrder() == current->getOrder();
    badgeLabel->setString(rowIdx == 0 ? "-" : std::to_string(rowIdx));
    badgeLabel->setColor(isCurrent ? kBadgeCurrent : kBadgeNormal);
    if (freeCell != nullptr) freeCell->setReward(mission->getRewardType(), mission->getRewardIdx(), mission->getRewardCount());
    if (passCell != nullptr)
        passCell->setReward(mission->getPassRewardType(), mission->getPassRewardIdx(), mission->getPassRewardCount());
    titleLabel->setString(ZubUtils::format(Language::Lang(mission->getQuestTitle().c_str()).c_str(), mission->getQuestCount()));
    countLabel->setString(ZubUtils::format("%d/%d", mission->getQuestCurrent(), mission->getQuestCount()));
    ProgressGauge{gaugeBack, gauge}.setProgress(mission->getQuestCurrent(), mission->getQuestCount());
    if (goButton != nullptr) goButton->setVisible(isCurrent && !complete(*mission));
    if (freeCell != nullptr) freeCell->setVisible(mission->getRewardType() != 0);
    if (passCell != nullptr) passCell->setVisible(mission->getPassRewardType() != 0);
    const bool future = rowIdx > current->getOrder();
    missionDimmer->setVisible(future);
    passDimmer->setVisible(future);
    if (future) {
        ZubShader::CreateGray(badge);
    } else {
        ZubShader::RemoveShader(badge);
    }
    currentFrame->setVisible(rowIdx == current->getOrder());
    redrawReward();
}

void ZuvuvorMissionPassItem::redrawReward() {
    const InfoPass* mission = getMission();
    if (mission == nullptr) return;
    const bool bought = UserInfo::getInstance().getIsBuyZuvuvorPass();
    const bool missionComplete = complete(*mission);
    if (!missionComplete) {
        freeClaimed->setVisible(false);
        passClaimed->setVisible(false);
        if (freeCell != nullptr) freeCell->showAlarm(false);
        if (passCell != nullptr) passCell->showAlarm(false);
        lock->setVisible(!bought);
        if (passType != 1) {
            gaugeFull->setVisible(false);
            if (shine != nullptr) shine->stopEffect();
        }
    } else {
        if (freeCell != nullptr) freeCell->showAlarm(!mission->getIsRewarded());
        freeClaimed->setVisible(freeCell != nullptr && freeCell->isVisible() && mission->getIsRewarded());
        lock->setVisible(!bought);
        if (passCell != nullptr) passCell->showAlarm(bought && !mission->getIsPassRewarded());
        passClaimed->setVisible(bought && mission->getIsPassRewarded());
        if (passType != 1) {
            gaugeFull->setVisible(true);
            if (shine != nullptr) shine->startEffect();
        }
    }
    if (passCell != nullptr) {
        const platform::Size size = passCell->getContentSize() * kCellScale;
        lock->setPosition(passCell->getPositionX() + size.width / 2.0f, passCell->getPositionY() + size.height / 2.0f - 1.0f);
        passClaimed->setPosition(passCell->getPosition());
    }
    if (freeCell != nullptr) freeClaimed->setPosition(freeCell->getPosition());
}

void ZuvuvorMissionPassItem::onClick_FreeReward(CellItem* cell) {
    const InfoPass* mission = getMission();
    if (mission != nullptr && complete(*mission) && !mission->getIsRewarded()) {
        claim(false);
        return;
    }
    pass_claims::showRewardInfo(cell, false);
}

void ZuvuvorMissionPassItem::onClick_PassReward(CellItem* cell) {
    const InfoPass* mission = getMission();
    if (mission != nullptr && UserInfo::getInstance().getIsBuyZuvuvorPass() && complete(*mission) &&
        !mission->getIsPassRewarded()) {
        claim(true);
        return;
    }
    pass_claims::showRewardInfo(cell, false);
}

void ZuvuvorMissionPassItem::claim(bool paid) {
    const UserInfo& user = UserInfo::getInstance();
    retain();
    const std::shared_ptr<ZuvuvorMissionPassItem> held(this, [](ZuvuvorMissionPassItem* row) { row->release(); });
    pass_claims::claimOne({passType, user.getZuvuvorPassIdx(), user.getZuvuvorPassSeason(), rowIdx, paid},
                          [held] { return held->getMission(); },
                          [held, paid] {
                              held->redrawReward();
                              GameSceneUI* hud = GameSceneUI::getInstance();
                              auto* popup = hud != nullptr ? dynamic_cast<ZuvuvorPassPopup*>(hud->getPopup(ZuvuvorPassPopup::kName))
                                                           : nullptr;
                              if (popup == nullptr) return;
                              if (!paid) popup->checkReceiveAllFreeReward();
                              popup->updateReceiveAllBtn();
                          });
}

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
    return mission != nullptr && placeOf(mission->getQuestType()) != Place::WorldMap;
}

bool ZuvuvorMissionPassItem::isContentLock() const {
    const InfoPass* mission = getMission();
    const int lockIdx = mission != nullptr ? lockOf(mission->getQuestType()) : 0;
    if (lockIdx == 0) return false;
    const InfoContentLock* record = GameManager::getInstance().guide().GetInfoContentLock(lockIdx);
    if (record == nullptr || ContentLocks::CheckContentLock(record)) return false;
    PopupManager::getInstance()->showToastPopup(ContentLocks::GetContentLockMsg(record));
    return true;
}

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
                if (tile != nullptr && tile->getState() != 2) {
                    if (worldMap != nullptr) {
                        worldMap->showWorldMapPopup(0);
                        worldMap->selectTile(x, y, true);
                    }
                    break;
                }
                PopupBase* popup = park ? static_cast<PopupBase*>(DungeonMonParkPopup::create())
                                        : static_cast<PopupBase*>(DungeonZuvuvorPopup::create());
                if (popup != nullptr) hud->addPopup(popup, true);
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
                            if (auto* unit = dynamic_cast<InfoUnit*>(entry)) browse.push_back(unit);
                        }
                    }
                }
                auto* unitPopup = hudPrebuiltPopup<UnitPopup>(UnitPopup::kName);
                UserInfo& user = UserInfo::getInstance();
                InfoUnit* shown = user.getEquipZuvuvor(0);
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
            case Place::WorldMap: break;
        }
    }
    hud->hidePopup(ZuvuvorPassPopup::kName);
}
