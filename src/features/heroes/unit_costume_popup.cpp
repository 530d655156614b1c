/*
 * Lets the player choose a costume for one hero and asks the server to wear it or take it off.
 * initUI builds the panel with a single row, then showPopup sets the hero and drawUI adds a row
 * for each costume. A tap only moves the check mark; onConfirm reads that mark and sends the
 * request. The hero, the battle and the open screens change once recvCostumeEquip sees an accepted
 * reply, and after that the popup closes.
 */
#include "features/heroes/unit_costume_popup.h"

#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "features/heroes/costume_wear.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"
#include "features/team_editing/unit_deck_popup.h"
#include "net/messages/packet_manager_hero.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

using platform::Vec2;

namespace {

constexpr float kCostumeListHeight = 630.0f;
constexpr int kCostumeListWornPortrait = 1012;

}  // namespace

UnitCostumePopup* UnitCostumePopup::create() { return initSharedPopup(new UnitCostumePopup); }

void UnitCostumePopup::initUI() {
    platform::Scale9Sprite* panel = hero_window::scale9("res/ui/common/popup/common_popup_bg_1.png");
    panel->setContentSize(platform::Size(704, 968));
    panel->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(panel);
    const platform::Size size = panel->getContentSize();

    ZubNode::ZubButton* menu = hero_window::addCloseButton(panel, 1, [this] { removePopup(); });

    ZubNode::ZubLabel* title = hero_window::label(Language::Lang("common_1542"), 32, hero_window::kNormalColor);
    title->setPosition(size.width / 2, size.height - 40);
    panel->addChild(title);
    platform::Scale9Sprite* bottom = hero_window::scale9("res/ui/common/popup/common_popup_bottom_1.png");
    bottom->setContentSize(platform::Size(680, 146));
    bottom->setAnchorPoint(Vec2(0.5f, 0.0f));
    bottom->setPosition(size.width / 2, 35);
    panel->addChild(bottom);

    rows.clear();
    listContainer = platform::LayerColor::create(platform::Color4B(0, 0, 0, 0));
    // The view is 704 - 50 = 654 wide, the same width addCell gives the container while it holds
    // one row, so a lone row sits centred without scrolling.
    scrollView = platform::ScrollView::create(platform::Size(size.width - 50, kCostumeListHeight), listContainer);
    scrollView->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    scrollView->setBounceable(false);
    scrollView->setContentOffset(Vec2(0, 0));
    scrollView->setPosition((size.width - scrollView->getViewSize().width) / 2, 205);
    panel->addChild(scrollView);
    // Makes row 0, the default look, which drawUI expects to find.
    addCell();

    TextButton* confirm = TextButton::create(TextButton::TYPE_GREEN, platform::Size(300, 90), [this](ZubNode::ZubButtonItem*) {
        hero_window::playButtonSound();
        onConfirm();
    });
    if (confirm != nullptr) {
        confirm->setName("confirm");
        confirm->setText(Language::Lang("common_1733"), 0.0f);
        confirm->setPosition(size.width / 2, 100);
        menu->addChild(confirm);
    }
}

void UnitCostumePopup::showPopup(InfoUnit* shown) {
    PopupBase::showPopup();
    // The hero must be set before drawUI, which draws nothing without one.
    hero = shown;
    drawUI();
}

void UnitCostumePopup::addCell() {
    if (listContainer == nullptr) return;
    CellCostumeList* row = CellCostumeList::create(nullptr);
    if (row == nullptr) return;
    row->setOnClickListener([this](platform::Node* touched) {
        hero_window::playButtonSound();
        choose(touched);
    });
    // The row joins the list before the layout, so n counts it and the loop below places it too.
    rows.pushBack(row);
    const std::size_t n = rows.size();
    if (n == 1) {
        listContainer->setContentSize(platform::Size(654, kCostumeListHeight));
        row->setAnchorPoint(Vec2(0.5f, 0.5f));
        row->setPosition(listContainer->getContentSize().width / 2, listContainer->getContentSize().height / 2);
    } else {
        // From the second row on, all rows are placed again, because the first was centred for
        // being alone. If a row were 200 wide and kRowGap 10, three rows would stand at 0, 210 and
        // 420 in a container 630 wide.
        const float width = row->getContentSize().width;
        listContainer->setContentSize(platform::Size((width + kRowGap) * static_cast<float>(n), kCostumeListHeight));
        for (std::size_t i = 0; i < n; ++i) {
            CellCostumeList* placed = rows.at(i);
            placed->setAnchorPoint(Vec2(0.0f, 0.5f));
            placed->setPosition((width + kRowGap) * static_cast<float>(i), kCostumeListHeight / 2);
        }
    }
    listContainer->addChild(row);
}

// Row 0 shows the hero without a costume and row i shows costumes[i - 1]. Rows are added on every
// call, so this relies on starting from the single row of initUI.
void UnitCostumePopup::drawUI() {
    if (hero == nullptr || rows.empty()) return;
    // Table order, unlike the hero window's strip.
    const std::vector<InfoCostume*> costumes =
        GameManager::getInstance().characters().GetCharacterCostumeByUID(hero->getRid());
    for (std::size_t i = 0; i < costumes.size(); ++i) addCell();
    rows.at(0)->redrawDefault(hero);
    // Both bounds are needed: addCell may fail to make a row, which leaves fewer rows than
    // costumes.
    for (std::size_t i = 1; i < rows.size() && i <= costumes.size(); ++i) rows.at(i)->redraw(costumes[i - 1]);

    const int worn = hero->getCostumeIdx();
    // Index 0 means that no costume is worn, so the default row gets the mark and the list stays
    // where it is.
    if (worn == 0) {
        rows.at(0)->showCheck(true);
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        CellCostumeList* row = rows.at(i);
        const bool marked = row->getCostume() != nullptr && row->getCostume()->getIdx() == worn;
        row->showCheck(marked);
        if (!marked) continue;
        const float width = row->getContentSize().width;
        const auto at = static_cast<float>(i);
        // A negative offset moves the content left to bring the worn costume forward. With rows
        // 200 wide and a gap of 10, index 2 gives -220.
        scrollView->setContentOffsetInDuration(Vec2(-(width * 0.5f * at + kRowGap * at), 0), 0.1f);
    }
}

// Comparing every row with the touched one clears the old mark in the same pass, so at most one
// row stays checked. The hero is not changed here.
void UnitCostumePopup::choose(platform::Node* touched) {
    for (std::size_t i = 0; i < rows.size(); ++i) rows.at(i)->showCheck(rows.at(i) == touched);
}

void UnitCostumePopup::onConfirm() {
    if (hero == nullptr) return;
    CellCostumeList* marked = nullptr;
    for (std::size_t i = 0; i < rows.size() && marked == nullptr; ++i) {
        // The visible check mark is the only record of the choice, so its node name has to match
        // the one the row uses.
        platform::Node* check = rows.at(i)->getChildByName("_check");
        if (check != nullptr && check->isVisible()) marked = rows.at(i);
    }
    if (marked == nullptr || marked->getCostume() == nullptr) return;
    const int chosen = marked->getCostume()->getIdx();
    const int worn = hero->getCostumeIdx();
    // Choosing the costume already worn closes the popup without a request.
    if (chosen == worn) return removePopup();
    const bool takeOff = chosen == 0;
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    // Taking off sends the index of the worn costume, since 0 would not tell which one: with 7
    // worn, choosing 0 sends 7 with kTakeOff, while choosing 9 sends 9 with kWear. The RefPtr in
    // the reply closure keeps the popup alive until the answer arrives.
    PacketManager::Hero::setCostumeWearState(
        hero->getIdx(), takeOff ? worn : chosen,
        takeOff ? PacketManager::Hero::kTakeOff : PacketManager::Hero::kWear,
        [this, keep = platform::RefPtr<UnitCostumePopup>(this), chosen](const char* reply) {
            recvCostumeEquip(reply, chosen);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void UnitCostumePopup::recvCostumeEquip(const char* reply, int chosen) {
    // Comes before the checks so that a refused reply also takes the loading popup away; the popup
    // then stays open for another try.
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (!costume_wear::accepted(reply) || hero == nullptr) return;
    // The new index must be stored before the steps below, which refresh the battle and the
    // screens from the hero.
    hero->setCostumeIdx(chosen);
    hero_window::refreshBattleSnapshots();
    UnitPopup* window = UnitPopup::getInstance();
    if (window != nullptr && window->isVisible()) window->redrawTopInfo(false);
    UnitDeckPopup* deck = UnitDeckPopup::shared();
    if (deck != nullptr && deck->isVisible()) deck->redrawUI(true);
    // Needs the hero window for its team type but not for it to be visible, so the passive values
    // are renewed behind a hidden window too.
    if (window != nullptr) UserInfo::getInstance().initDeckPassiveVal(window->getCurrentTeamType(), true);
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kCostumeListWornPortrait, 0, 0);
    removePopup();
}

void UnitCostumePopup::hidePopup() { PopupBase::hidePopup(); }

void UnitCostumePopup::removePopup() {
    // Drops the rows before the base class removes the popup, so no choice is left to confirm.
    rows.clear();
    PopupBase::removePopup();
}

void UnitPopup::onClick_Costume(ZubNode::ZubButtonItem*) {
    hero_window::playButtonSound();
    UnitCostumePopup* popup = UnitCostumePopup::create();
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Both are checked before anything is shown, because without the HUD the popup would have no
    // place to be added.
    if (popup == nullptr || hud == nullptr) return;
    popup->showPopup(currentHero);
    hud->addPopup(popup, true);
}
