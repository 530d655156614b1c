/*
 * A menu with two entries, the guild window and the guild raid screen. initUI builds the panel and
 * both cells, while the raid cell's state depends on whether the player has a guild and is
 * therefore set again on every show. A guild index of 0 counts as having no guild, both when the
 * cell is drawn and when it is tapped.
 */
#include "ui/guild/town_guild_popup_look.h"
#include "ui/guild/town_guild_select_popup.h"

#include <new>

#include "data/guild/info_guild.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/guild/town_guild_popup.h"
#include "ui/hud_shared_popup.h"
#include "ui/node_makers.h"

namespace {

using namespace guild_look;

const platform::Color3B kGuildEntryTitle(85, 81, 75);
const platform::Color3B kGuildEntryDisabledTint(50, 50, 50);

// Builds one entry, centred across the parent at height y, and adds it to the parent. The language
// key supplies the caption, while name is only the node's name. The dark tint is the last of the
// colours given to actionColor, the other two being white.
ZubNode::ZubSpriteButton* guildEntryCell(platform::Node* parent, const char* name, const char* key, float y,
                                    const ZubNode::ZubButtonItem::Listener& tap) {
    auto* cell = ZubNode::ZubSpriteButton::create("res/ui/town/town_npc_back_paper.png", tap);
    cell->setName(name);
    cell->actionColor(0.0f, platform::Color3B::WHITE, platform::Color3B::WHITE, kGuildEntryDisabledTint);
    cell->createLabel(Language::Lang(key), kFont, 34.0f, platform::Color3B::WHITE);
    // The outline is applied only if createLabel left a label on the cell.
    if (cell->label != nullptr) cell->label->enableOutline(platform::Color4B::BLACK, 1);
    cell->setPosition(parent->getContentSize().width / 2.0f, y);
    parent->addChild(cell);
    return cell;
}

}  // namespace

TownGuildSelectPopup* TownGuildSelectPopup::create() { return initSharedPopup(new (std::nothrow) TownGuildSelectPopup); }

void TownGuildSelectPopup::initUI() {
    platform::Scale9Sprite* background =
        ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(750.0f, 900.0f), kName);
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(background);
    const platform::Size size = background->getContentSize();
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_1452"), kFont, 34.0f, kGuildEntryTitle);
    title->setPosition(size.width / 2.0f, size.height - 40.0f);
    background->addChild(title);
    auto* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    close->setName("close");
    close->setPosition(size.width * 0.94f, size.height - 40.0f);
    background->addChild(close);
    // The heights are fractions of the panel: at 900 high, this cell sits at 558 and the raid cell
    // at 270.
    guildCell = guildEntryCell(background, "guildCell", "common_1452", size.height * 0.62f,
                          [this](ZubNode::ZubButtonItem* sender) { onClick_Guild(sender); });
    raidCell = guildEntryCell(background, "raidCell", "common_1803", size.height * 0.3f,
                         [this](ZubNode::ZubButtonItem* sender) { onClick_Raid(sender); });
}

// The player may join or leave a guild between two openings, so the raid cell is refreshed here
// and not just once in initUI.
void TownGuildSelectPopup::showPopup() {
    PopupBase::showPopup();
    drawInfo();
}

void TownGuildSelectPopup::drawInfo() {
    // Does nothing until initUI has created the cell.
    if (raidCell != nullptr) raidCell->setEnabled(UserInfo::getInstance().getGuildInfo()->getIdx() != 0);
}

void TownGuildSelectPopup::onClick_Guild(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    TownGuildPopup* window = TownGuildPopup::shared();
    // Leaving before the alarm is cleared keeps the alarm set when there is no window to open.
    if (window == nullptr) return;
    UserInfo::getInstance().getGuildInfo()->setAlarmInfo(false);
    // The overload without a tab is used, so the window reads the player's guild and picks the tab
    // itself.
    window->showPopup();
}

void TownGuildSelectPopup::onClick_Raid(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The guild is checked again at the tap, since drawInfo set the cell's state when the popup
    // was shown and the index may have become 0 since then.
    if (hud == nullptr || UserInfo::getInstance().getGuildInfo()->getIdx() == 0) return;
    hud->pushScreen(kRaidScreen);
}

void TownGuildSelectPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    hidePopup();
}
