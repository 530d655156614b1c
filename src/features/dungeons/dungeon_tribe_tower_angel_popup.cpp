/*
 * Offers three rest cards and turns the chosen one into a tower-clear request. The tapped card's
 * tag is kept in option, and drawInfo and onClickEnter both act on that number. Two of the rests
 * go straight from the confirm button to sendRest, while the one-hero rest first opens the hero
 * panel, where tapping a cell fills a frame whose own button sends the hero's id. A reply closes
 * the popup and has the tower popup read its state afresh; a failed request leaves it open.
 */
#include "features/dungeons/dungeon_tribe_tower_angel_popup.h"

#include <string>
#include <vector>

#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "features/dungeons/dungeon_tribe_tower_popup.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kScreenAngel = "tribe tower angel floor";
constexpr const char* kFontAngel = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kButtonSoundAngel = "sound/ui/ui_button.mp3";
constexpr const char* kBubbleAngel = "res/ui/common/common_toast_popup_2.png";
const platform::Color3B kTitleBrownAngel(63, 52, 41);
const platform::Size kOptionSizeAngel(200.0f, 350.0f);
const platform::Size kHeroPanelSizeAngel(500.0f, 300.0f);
// Option numbers double as button tags and as the rest types sent, so these values, the card order
// and RestType have to agree.
constexpr int kOneHeroRest = 1;
constexpr int kReviveRest = 2;
// Sent as the rest value for the options other than one hero, where the same argument carries a
// hero id instead.
constexpr int kWholeRestValue = 100;
constexpr float kFullHealthAngel = 100.0f;
// The setting each option's text shows.
constexpr E_SETTING kOptionSettingsAngel[] = {E_SETTING::GOLDENEGG_HEAL, E_SETTING::GOLDENEGG_REVIVE_HP,
                                              E_SETTING::GOLDENEGG_RANGE_HEAL};

// The tribe's first five hero ids; a short list counts its missing places as empty (0).
std::vector<int> teamIdsAngel() {
    const UserInfo& user = UserInfo::getInstance();
    // A local copy, so the resize below leaves the player's own team alone; it also cuts a longer
    // list down to five.
    std::vector<int> ids = user.getCharacterIdx(user.getSelectedTribeTower());
    ids.resize(DungeonTribeTowerAngelPopup::kHeroes, 0);
    return ids;
}

// The player's records of the team's heroes; null for an empty place.
std::vector<InfoUnit*> teamHeroesAngel() {
    std::vector<InfoUnit*> heroes;
    // Empty places stay in the result as nulls, so the index still means the team place: ids 12,
    // 0, 31, 0, 0 give hero, null, hero, null, null.
    for (int id : teamIdsAngel()) heroes.push_back(id > 0 ? UserInfo::getInstance().getCharacter(id) : nullptr);
    return heroes;
}

bool anyDownAngel() {
    const UserInfo& user = UserInfo::getInstance();
    for (int id : teamIdsAngel()) {
        if (id > 0 && user.isDieInTribeTower(id)) return true;
    }
    return false;
}

// Places the button 40 in from the parent's top right corner, at (660, 660) on a 700 by 700 panel,
// so the parent needs its final size before this call. Gives null, with nothing added, when the
// sprite can't be made.
ZubNode::ZubSpriteButton* closeButtonAngel(platform::Node* on, const char* name, const std::function<void()>& close) {
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [close](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart(kButtonSoundAngel);
            close();
        });
    if (button == nullptr) return nullptr;
    button->setName(name);
    const platform::Size size = on->getContentSize();
    button->setPosition(size.width - 40.0f, size.height - 40.0f);
    on->addChild(button, 5);
    return button;
}

// The hero's record with its tower health out of 100 as the cell's health.
void showHealthAngel(CellUnit* cell, InfoUnit* hero) {
    // Both temp values go into the player's record itself, ahead of setInfo and redraw, so the
    // cell paints from current numbers. The hero must not be null; both callers check first.
    hero->setTempValue(static_cast<float>(UserInfo::getInstance().getTribeTowerDiedList(hero->getIdx())));
    hero->setTempValue2(kFullHealthAngel);
    cell->setInfo(hero);
    cell->redraw(false);
    cell->showHp();
}

}  // namespace

DungeonTribeTowerAngelPopup* DungeonTribeTowerAngelPopup::create() { return initSharedPopup(new DungeonTribeTowerAngelPopup); }

// Searches by tag, since a cell that failed to be created is left out of heroCells and an index
// could then point at the wrong place. Gives null for a tag with no cell.
CellUnit* DungeonTribeTowerAngelPopup::getHeroCell(int tag) const {
    for (CellUnit* cell : heroCells) {
        if (cell->getTag() == tag) return cell;
    }
    return nullptr;
}

void DungeonTribeTowerAngelPopup::initUI() {
    setName(kName);
    const platform::Size screen = getContentSize();
    panel = ui_nodes::panel(kBubbleAngel, platform::Size(700.0f, 700.0f), kScreenAngel);
    panel->setName("PANEL");
    panel->setPosition(screen.width * 0.5f, screen.height * 0.475f);
    addChild(panel, 1);
    const platform::Size size = panel->getContentSize();
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("seed_angel_title2"), kFontAngel, 32.0f, kTitleBrownAngel);
    title->setPosition(size.width / 2.0f, size.height - 40.0f);
    panel->addChild(title, 2);
    closeButtonAngel(panel, "CLOSE", [this] { hidePopup(); });
    platform::Sprite* line = ui_nodes::sprite("res/ui/arena/arena_paper_line_2.png", kScreenAngel);
    line->setScale(1.1f, 1.0f);
    line->setPosition(size.width / 2.0f, size.height * 0.85f);
    panel->addChild(line, 1);
    for (int i = 0; i < kOptions; ++i) {
        // One number names the button, tags it and picks its icon and text. Counting starts at 1
        // because option 0 means nothing is chosen.
        const int number = i + 1;
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createScale9Sprite(
            "res/ui/common/small_popup/common_spopup_bg_3.png",
            [this](ZubNode::ZubButtonItem* sender) { onClickRest(dynamic_cast<ZubNode::ZubSpriteButton*>(sender)); });
        if (button == nullptr) continue;
        button->setName(ZubUtils::format("REST_%d", number));
        button->setTag(number);
        button->setTextureSize(kOptionSizeAngel, platform::Rect(20.0f, 50.0f, 35.0f, 20.0f));
        // Positions lie 220 apart, a card's width plus a gap of 20: on a 700 wide panel they fall
        // at 129.5, 349.5 and 569.5.
        button->setPosition(size.width * 0.185f + static_cast<float>(i) * (kOptionSizeAngel.width + 20.0f), size.height * 0.5f);
        panel->addChild(button, 2);
        optionButtons[static_cast<std::size_t>(i)] = button;
        platform::Sprite* icon =
            ui_nodes::sprite(ZubUtils::format("res/icon/skill_active/seed_angel_buff%d.png", number), kScreenAngel);
        icon->setScale(1.4f);
        icon->setPosition(kOptionSizeAngel.width * 0.5f, kOptionSizeAngel.height * 0.8f);
        button->addChild(icon, 1);
        const int value = GameManager::GetSettingInt(kOptionSettingsAngel[i]);
        // The number picks a text key, the looked-up text then serves as a format string itself,
        // and the setting's value fills it. A translation therefore has to accept one integer.
        ZubNode::ZubLabel* text = ui_nodes::label(
            ZubUtils::format(Language::Lang(ZubUtils::format("seed_angel_buff%d_desc", number).c_str()).c_str(), value), kFontAngel,
            22.0f, kTitleBrownAngel);
        text->setMaxScaleWidth(kOptionSizeAngel.width * 0.9f);
        text->setPosition(kOptionSizeAngel.width * 0.5f, kOptionSizeAngel.height * 0.5f);
        button->addChild(text, 1);
        platform::Scale9Sprite* selected = ui_nodes::panel(
            "res/ui/tribe/select_buff_line.png",
            platform::Size(kOptionSizeAngel.width * 1.1f, kOptionSizeAngel.height * 1.05f), kScreenAngel);
        selected->setTag(kLineTag);
        selected->setPosition(kOptionSizeAngel.width / 2.0f, kOptionSizeAngel.height / 2.0f);
        selected->setVisible(false);
        button->addChild(selected, 2);
    }
    confirmButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(200.0f, 100.0f),
                                       [this](ZubNode::ZubButtonItem*) { onClickEnter(); });
    confirmButton->setName("CONFIRM");
    confirmButton->setText(Language::Lang("common_2118"), 30.0f);
    confirmButton->setPosition(size.width / 2.0f, size.height * 0.1f);
    panel->addChild(confirmButton, 2);
    // The hero panel comes first because buildSelectFrame adds its frame to it.
    buildHeroPanel();
    buildSelectFrame();
}

void DungeonTribeTowerAngelPopup::buildHeroPanel() {
    const platform::Size size = panel->getContentSize();
    heroPanel = ui_nodes::panel(kBubbleAngel, kHeroPanelSizeAngel, kScreenAngel);
    heroPanel->setName("HERO_PANEL");
    heroPanel->setPosition(size.width / 2.0f, size.height * 0.1f + kHeroPanelSizeAngel.height / 2.0f - 50.0f);
    heroPanel->setVisible(false);
    panel->addChild(heroPanel, 10);
    closeButtonAngel(heroPanel, "HERO_CLOSE", [this] { heroPanel->setVisible(false); });
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("seed_remain_HP"), kFontAngel, 26.0f, kTitleBrownAngel);
    title->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    title->setPosition(kHeroPanelSizeAngel.width * 0.1f, kHeroPanelSizeAngel.height * 0.85f);
    heroPanel->addChild(title, 1);
    const std::vector<InfoUnit*> heroes = teamHeroesAngel();
    for (int j = 0; j < kHeroes; ++j) {
        InfoUnit* hero = j < static_cast<int>(heroes.size()) ? heroes[static_cast<std::size_t>(j)] : nullptr;
        CellUnit* cell = CellUnit::create(CellUnit::TYPE_HP, static_cast<InfoCharacter*>(nullptr), nullptr,
                                          [this](CellUnit* tapped) { onClickCell(tapped); });
        if (cell == nullptr) continue;
        cell->setName(ZubUtils::format("HERO_%d", j));
        cell->setTag(kFirstHeroTag + j);
        cell->setScale(0.6f);
        // The step is the scaled width plus a gap of 7.5: a cell 150 wide gives 97.5, putting the
        // five at 62.5, 160, 257.5, 355 and 452.5.
        const float step = cell->getContentSize().width * 0.6f + 7.5f;
        cell->setPosition(kHeroPanelSizeAngel.width * 0.125f + static_cast<float>(j) * step, 150.0f);
        heroPanel->addChild(cell, 1);
        heroCells.pushBack(cell);
        // An empty place or a hero at level 0 is drawn blank here, yet its cell is still added and
        // can be tapped.
        if (hero == nullptr || hero->getLevel() == 0) {
            cell->redraw(true);
            continue;
        }
        showHealthAngel(cell, hero);
    }
}

void DungeonTribeTowerAngelPopup::buildSelectFrame() {
    selectFrame = ui_nodes::panel("res/icon/character/ui/i_character_select_bg.png", platform::Size(154.0f, 452.0f), kScreenAngel);
    selectFrame->setName("SELECT_FRAME");
    // The anchor falls at about (77, 330) inside the frame, close to the frame cell at (77, 344).
    // Moving the frame to a tapped cell's position therefore lays the copy nearly over it, with
    // the button below.
    selectFrame->setAnchorPoint(platform::Vec2(0.5f, 0.73f));
    selectFrame->setScale(0.6f);
    selectFrame->setVisible(false);
    heroPanel->addChild(selectFrame, 101);
    frameCell = CellUnit::create(CellUnit::TYPE_HP, static_cast<InfoCharacter*>(nullptr), nullptr, nullptr);
    if (frameCell != nullptr) {
        frameCell->setPosition(77.0f, 344.0f);
        selectFrame->addChild(frameCell, 1);
    }
    oneRestButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(120.0f, 80.0f),
                                       [this](ZubNode::ZubButtonItem*) { onClickOneRest(); });
    oneRestButton->setName("ONE_REST");
    oneRestButton->setText(Language::Lang("seed_angel_buff1_select"), 22.0f);
    if (oneRestButton->label != nullptr) oneRestButton->label->setMaxScaleWidth(105.0f);
    oneRestButton->setPosition(77.0f, 158.0f);
    selectFrame->addChild(oneRestButton, 2);
}

void DungeonTribeTowerAngelPopup::showPopup() {
    option = 0;
    PopupBase::showPopup();
    drawInfo();
}

// Repaints from option alone: a line shows where the button's tag equals it, so option 0 lights
// none. Returns early if the confirm button hasn't been built.
void DungeonTribeTowerAngelPopup::drawInfo() {
    if (confirmButton == nullptr) return;
    for (ZubNode::ZubSpriteButton* button : optionButtons) {
        if (button == nullptr) continue;
        if (platform::Node* line = button->getChildByTag(kLineTag)) line->setVisible(button->getTag() == option);
    }
    // Blocks a revive with nobody down. With nothing chosen the button is enabled too, and
    // onClickEnter ignores the tap.
    confirmButton->setEnabled(option != kReviveRest || anyDownAngel());
}

void DungeonTribeTowerAngelPopup::drawSelectList() {
    const UserInfo& user = UserInfo::getInstance();
    for (InfoUnit* hero : teamHeroesAngel()) {
        if (hero == nullptr) continue;
        const int slot = user.getTribeTowerSlot(hero->getIdx());
        // Slots run from 1 to 5 and map to tags 100 to 104, so slot 3 is tag 102; a hero outside
        // that range is passed over.
        if (slot < 1 || slot > kHeroes) continue;
        if (CellUnit* cell = getHeroCell(kFirstHeroTag - 1 + slot)) showHealthAngel(cell, hero);
    }
}

void DungeonTribeTowerAngelPopup::onClickRest(ZubNode::ZubSpriteButton* button) {
    SoundManager::SoundEffectStart(kButtonSoundAngel);
    if (button == nullptr) return;
    option = button->getTag();
    drawInfo();
}

void DungeonTribeTowerAngelPopup::onClickEnter() {
    SoundManager::SoundEffectStart(kButtonSoundAngel);
    if (option == 0) return;
    // One hero needs a second choice, so nothing is sent yet; onClickOneRest does that.
    if (option == kOneHeroRest) {
        heroPanel->setVisible(true);
        drawSelectList();
        return;
    }
    sendRest(option, kWholeRestValue);
}

void DungeonTribeTowerAngelPopup::onClickCell(CellUnit* cell) {
    SoundManager::SoundEffectStart(kButtonSoundAngel);
    if (cell == nullptr || frameCell == nullptr) return;
    selectFrame->setPosition(cell->getPosition());
    selectFrame->setVisible(true);
    InfoCharacter* hero = cell->getInfo();
    frameCell->setInfo(hero);
    frameCell->setTag(cell->getTag());
    frameCell->isSupporter(cell->isSupporter());
    frameCell->redraw(hero == nullptr);
    frameCell->setGradePointOnOff(UserInfo::getGradePoint());
    const bool down = hero != nullptr && hero->getIdx() > 0 && UserInfo::getInstance().isDieInTribeTower(hero->getIdx());
    // The one frame cell is reused from tap to tap, so both branches are needed: without the
    // second, the grey of a fallen hero would stay on the next living one.
    if (down) {
        frameCell->ableGrayShader();
    } else {
        frameCell->disableGrayShader();
    }
    // A fallen hero can't take the one-hero rest, so the button goes. An empty place keeps it, and
    // onClickOneRest stops on the null hero.
    oneRestButton->setVisible(!down);
}

void DungeonTribeTowerAngelPopup::onClickOneRest() {
    SoundManager::SoundEffectStart(kButtonSoundAngel);
    const InfoCharacter* hero = frameCell != nullptr ? frameCell->getInfo() : nullptr;
    if (hero == nullptr) return;
    sendRest(kOneHeroRest, hero->getIdx());
}

void DungeonTribeTowerAngelPopup::sendRest(int restType, int restValue) {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const UserInfo& user = UserInfo::getInstance();
    // Holds the popup until the callback is released, as the reply can arrive after it has left
    // the screen; hence the isVisible check before hiding.
    const platform::RefPtr<DungeonTribeTowerAngelPopup> self(this);
    // The reply's code is the message's to show; whatever it is, the tower is read again.
    const auto reloaded = [self](const char*) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        if (self->isVisible()) self->hidePopup();
        GameSceneUI* hud = GameSceneUI::getInstance();
        auto* tower = hud != nullptr ? dynamic_cast<DungeonTribeTowerPopup*>(hud->getPopup(DungeonTribeTowerPopup::kName)) : nullptr;
        if (tower == nullptr) return;
        // Set before showPopup, whose read runs it once the new state is stored. The next floor is
        // asked for inside the callback, so it reflects this clear rather than a number taken
        // before the read.
        tower->setShowCallback([tower] {
            tower->selectMenu(DungeonTribeTowerPopup::kFloorMenu);
            tower->selectFloor(UserInfo::getInstance().getTribeTowerNextFloor(), true);
        });
        tower->showPopup();
    };
    // The cast passes option numbers through unchanged. The last callback, for a failed request,
    // lifts the loading cover and leaves the choice as it was, so the player can confirm again.
    PacketManager::ZuvuvorTribe::clearTribeTower(user.getSelectedTribeTower(),
                                                 static_cast<PacketManager::ZuvuvorTribe::RestType>(restType), restValue,
                                                 user.getTribeTowerFloor(), true, 0, reloaded,
                                                 [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}
