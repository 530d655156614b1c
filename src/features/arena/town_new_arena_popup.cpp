/*
 * Runs the new arena hub from opening to closing: it asks for the player's standing, fills the
 * header and opponent rows from the reply, and counts down the season. showPopup hides the content
 * and calls reloadEnemyData, whose reply goes to recvArenaData, and that shows the content and
 * returns to the opponents tab. The same reload serves the return from a match. Since a reply can
 * come after the hub has closed, it is used only if the hub is still on the HUD's list.
 */
#include "features/arena/town_new_arena_popup.h"

#include <string>

#include "data/game_manager.h"
#include "features/arena/arena_hub_look.h"
#include "features/arena/new_arena_grade.h"
#include "features/arena/rank_popup.h"
#include "features/arena/town_arena_select_popup.h"
#include "features/arena/town_new_arena_enemy_cell.h"
#include "net/messages/packet_manager_arena.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/rank/cell_arena_grade.h"
#include "ui/rank/cell_rank_list.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kFirstShowKey = "IS_FIRST_SHOW_ARENA_POPUP";

// The value itself is of no interest: initialising it runs the lambda at program start, which
// registers the hub's factory under its name and the reload after a match.
const bool newArenaHubRegistered = [] {
    GameSceneUI::SetPrebuiltFactory(TownNewArenaPopup::kName,
                                    []() -> platform::Node* { return TownNewArenaPopup::create(); });
    // Back from a new-arena match the hub still listed shows the standing after the fight.
    GameScene::SetNewArenaReloader([](PopupBase* hub) {
        hub->setVisible(true);
        if (auto* arena = dynamic_cast<TownNewArenaPopup*>(hub)) arena->reloadEnemyData();
    });
    return true;
}();

}  // namespace

TownNewArenaPopup* TownNewArenaPopup::create() { return initSharedPopup(new TownNewArenaPopup); }

TownNewArenaPopup* TownNewArenaPopup::shared() { return hudSharedPopup<TownNewArenaPopup>(); }

// Gives back one reference for each row in the three lists, so a row put into them must come with
// a reference held for the hub.
TownNewArenaPopup::~TownNewArenaPopup() {
    for (CellRankList* row : rankCells) row->release();
    for (CellArenaGrade* row : gradeCells) row->release();
    for (CellArenaGrade* row : seasonGradeCells) row->release();
}

void TownNewArenaPopup::playButtonSound() { SoundManager::SoundEffectStart(arena_hub_look::kButtonSound); }

// Treats all four views alike, whatever the current tab, which is why recvArenaData calls this
// before drawTab and drawView.
void TownNewArenaPopup::showContent(bool shown) {
    for (platform::Node* view : views)
        if (view != nullptr) view->setVisible(shown);
    for (ZubNode::ZubSpriteButton* tab : tabButtons)
        if (tab != nullptr) tab->setVisible(shown);
    for (ZubNode::ZubSpriteButton* button : {seasonRankButton, friendMatchButton, matchButton})
        if (button != nullptr) button->setVisible(shown);
}

void TownNewArenaPopup::showPopup() {
    PopupBase::showPopup();
    setVisible(true);
    showContent(false);
    // The key reads false until the first opening, which adds the marks to the two reward tabs and
    // then sets it, so later openings add none.
    if (!ZubUtils::UserDefaultBool(kFirstShowKey, false, false)) {
        // The classic hub shares the key: the marks show in whichever hub the device opens first.
        for (int tab : {TAB_GRADE, TAB_SEASON_GRADE}) {
            ZubNode::ZubSpriteButton* button = tabButtons[static_cast<std::size_t>(tab)];
            if (button == nullptr) continue;
            platform::Sprite* alarm = ui_nodes::sprite("res/ui/common/common_alarm.png", kName);
            alarm->setName("alarm");
            const platform::Size size = button->getContentSize();
            alarm->setPosition(size.width * 0.95f, size.height * 0.95f);
            button->addChild(alarm, 3);
            tabAlarms[static_cast<std::size_t>(tab)] = alarm;
        }
        ZubUtils::UserDefaultBool(kFirstShowKey, true, true);
    }
    reloadEnemyData();
}

void TownNewArenaPopup::reloadEnemyData() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The hub may be gone by the reply: this very hub is looked up again then.
    PacketManager::Arena::readNewArenaInfo(
        [self = platform::RefPtr<TownNewArenaPopup>(this)](const char* reply) {
            // Each branch closes the loading popup: recvArenaData does so as its first step, the
            // other branch by itself.
            if (TownNewArenaPopup* hub = stillShown(self)) {
                hub->recvArenaData(reply);
            } else {
                arena_hub_look::hideLoading();
            }
        },
        arena_hub_look::hideLoading);
}

void TownNewArenaPopup::recvArenaData(const char* reply) {
    arena_hub_look::hideLoading();
    if (!hudLists(this) || reply == nullptr) return;
    // GetRoot reads the buffer in place and checks nothing, so the reply must be verified
    // beforehand, and info is usable only as long as that buffer lives.
    const auto* info = flatbuffers::GetRoot<proto::proto_readNewArenaReply>(reply);
    showContent(true);

    const UserInfo& user = UserInfo::getInstance();
    // The grade is taken from the stored standing, while points, rank and record come from the
    // reply.
    const int grade = user.arenaStanding.grade[new_arena_grade::kArenaKind];
    if (gradeIcon != nullptr)
        gradeIcon->setTexture(GameManager::GetArenaGradeIconPath(new_arena_grade::icon(grade), false, false));
    if (nicknameLabel != nullptr) nicknameLabel->setString(user.getNickname());
    if (valueLabels[kGradeValue] != nullptr) valueLabels[kGradeValue]->setString(new_arena_grade::name(grade));
    if (ZubNode::ZubLabel* points = valueLabels[kPointValue]) {
        points->setString(std::to_string(info->score()));
        // The icon follows the end of the points text, so it moves after the text is set. The
        // label's width is unscaled and needs its scale; the icon's bounding box already has it.
        // With x 100, width 80, scale 0.5 and an icon 30 wide: 100 + 40 + 10 + 15 = 165.
        if (pointIcon != nullptr)
            pointIcon->setPosition(points->getPositionX() + points->getContentSize().width * points->getScaleX() + 10.0f +
                                       pointIcon->getBoundingBox().size.width * 0.5f,
                                   points->getPositionY());
    }
    refreshCount = info->refresh_count();
    // The language text serves as the format, so each translation must take one number here and
    // three for the record below.
    if (valueLabels[kRankValue] != nullptr)
        valueLabels[kRankValue]->setString(ZubUtils::format(Language::Lang("common_151").c_str(), info->rank()));
    if (valueLabels[kRecordValue] != nullptr)
        valueLabels[kRecordValue]->setString(ZubUtils::format(Language::Lang("common_148").c_str(), info->record_1(),
                                                              info->record_2(), info->record_3()));
    UserInfo::getInstance().setNewArenaReferenceGrade(info->reference_grade());
    restSeconds = info->season_seconds();
    // Each reply sets the seconds anew, but a running countdown is kept: a second one would take
    // off two seconds at a time.
    if (countdown == nullptr) {
        countdown = runAction(platform::RepeatForever::create(platform::Sequence::create(
            platform::DelayTime::create(1.0f), platform::CallFunc::create([this] { countingRestTime(); }))));
    }
    fillEnemyRows(info->opponents());
    setVisible(true);
    // A reload made from another tab also ends on the opponents.
    currentTab = TAB_ENEMY;
    drawTab();
    drawView();
}

void TownNewArenaPopup::fillEnemyRows(const Opponents* opponents) {
    for (TownNewArenaEnemyCell* row : enemyCells)
        if (row != nullptr) row->setVisible(false);
    // Three opponents fill rows 0 to 2, seven fill only the first five, and a missing vector fills
    // none.
    const std::size_t shown = opponents != nullptr ? std::min<std::size_t>(opponents->size(), kEnemyRows) : 0;
    for (std::size_t i = 0; i < shown; ++i) {
        const proto::proto_newArenaOpponent* entry = opponents->Get(static_cast<flatbuffers::uoffset_t>(i));
        TownNewArenaEnemyCell* row = enemyCells[i];
        if (row == nullptr || entry == nullptr) continue;
        row->setVisible(true);
        // For an opponent not yet fought, setData also brings back a check box that an earlier,
        // shorter reply had hidden.
        row->setData(entry->idx(), entry->fought(), static_cast<std::int8_t>(entry->finish_type()), entry->info());
    }
    // A row the reply left empty is no opponent the server still offers: its check box goes, so
    // that the all-select and its mark never count it.
    for (std::size_t i = shown; i < enemyCells.size(); ++i)
        if (enemyCells[i] != nullptr && enemyCells[i]->checkBox != nullptr) enemyCells[i]->checkBox->setVisible(false);
}

void TownNewArenaPopup::hidePopup() {
    PopupBase::hidePopup();
    countdown = nullptr;
    if (GameScene* scene = GameScene::getInstance()) scene->setMyTeam();
}

void TownNewArenaPopup::countingRestTime() {
    const int before = restSeconds;
    --restSeconds;
    // The tick that starts at 1 is the last: 2 becomes 1, then 1 becomes 0 and the action stops. A
    // start at 0 is held there instead of going to -1. Clearing the pointer lets the next reply
    // start a new countdown.
    if (before <= 1) {
        restSeconds = 0;
        if (countdown != nullptr) stopAction(countdown);
        countdown = nullptr;
    }
    drawRestTime();
}

void TownNewArenaPopup::drawRestTime() {
    // On the other tabs the seconds go on counting and only the text is left alone.
    if (currentTab != TAB_ENEMY || restTimeLabel == nullptr) return;
    restTimeLabel->setString(Language::Lang("common_673") + " " +
                             ZubUtils::convertNumberToTime(restSeconds, ZubUtils::FORM_HH_MM_SS));
}

void TownNewArenaPopup::onClick_SeasonRank(ZubNode::ZubButtonItem*) {
    playButtonSound();
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The ranking reads its chain and shows itself once read.
    RankPopup* ranking = RankPopup::create(RANKPOPUP_NEW_ARENA);
    if (hud == nullptr || ranking == nullptr) return;
    hud->addPopup(ranking, false);
}

void TownNewArenaPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    playButtonSound();
    // The hide removes this popup: nothing of it is touched after.
    hidePopup();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // The chooser may not be listed, in which case the cast gives null and there are no cells to
    // rebuild.
    if (auto* chooser = dynamic_cast<TownArenaSelectPopup*>(hud->getPopup(TownArenaSelectPopup::kName)))
        chooser->setCellList();
}
