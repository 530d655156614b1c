/*
 * Builds the guild entry popup and keeps it hidden until the player's guild state is fresh.
 * Opening with a guild runs a chain of requests, each started by the reply to the one before:
 * guild, then raid, then the day's attendance if it has not been taken. The callbacks hold a
 * counted handle, so the popup object outlives its requests, and they ask stillShown before
 * touching the screen. One loading popup covers the whole chain, so each way out of it has to hide
 * that popup again.
 */
#include "features/guild/town_guild_select_popup.h"

#include <functional>
#include <new>

#include "data/guild/info_guild.h"
#include "features/guild/town_guild_popup_look.h"
#include "features/guild/town_guild_select_cell.h"
#include "net/messages/frame/reply_rewards.h"
#include "net/messages/packet_manager_guild.h"
#include "net/messages/packet_manager_guild_raid.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

using namespace guild_look;

const platform::Color3B kGuildEntryTitle(85, 81, 75);
// What a guild offers, shown to a player without one: (reward kind, index).
constexpr int kNoGuildRewards[TownGuildSelectPopup::kNoGuildItems][2] = {
    {3, 30007}, {1, 2}, {3, 103}, {3, 201}, {3, 407}};

// Dereferenced without a null check: the player state must hold a guild record even for a player
// without a guild, who is told apart by an index below 1.
InfoGuild& entryGuild() { return *UserInfo::getInstance().getGuildInfo(); }

using EntryHandle = platform::RefPtr<TownGuildSelectPopup>;

void hideEntryLoading() { PopupManager::getInstance()->hideLoadingPopup(false); }

// A read that was given up leaves the popup shown with what the player state holds.
std::function<void()> showEntryAfterFailure(const EntryHandle& entry) {
    // The handle is captured by value, so the popup object lives as long as this callback does.
    // The loading popup is hidden before the stillShown test, because it must go away even when
    // the entry popup has been closed.
    return [entry] {
        hideEntryLoading();
        if (TownGuildSelectPopup* shown = stillShown(entry)) {
            shown->setVisible(true);
            shown->drawInfo();
        }
    };
}

}  // namespace

TownGuildSelectPopup* TownGuildSelectPopup::create() { return initSharedPopup(new (std::nothrow) TownGuildSelectPopup); }

// Defined here, where the cell's full type is included; the header only forward-declares it.
TownGuildSelectPopup::~TownGuildSelectPopup() = default;

void TownGuildSelectPopup::initUI() {
    platform::Scale9Sprite* background =
        ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(750.0f, 1264.0f), kName);
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(background);
    const platform::Size size = background->getContentSize();
    auto* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    close->setName("close");
    close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
    close->setPosition(size.width * 0.94f, size.height - 40.0f);
    background->addChild(close);
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_1452"), kFont, 34.0f, kGuildEntryTitle);
    title->setPosition(size.width / 2.0f, size.height - 40.0f);
    background->addChild(title);

    // Leaves room for the title row: with a panel 1264 high the list is 1130 high and starts at
    // 38, so it ends at 1168, 96 below the panel's top edge.
    list = platform::ScrollView::create(platform::Size(size.width - 20.0f, size.height - 134.0f));
    list->setName("list");
    list->setDirection(platform::ScrollView::Direction::VERTICAL);
    list->setPosition(10.0f, 38.0f);
    background->addChild(list);
    const float viewWidth = list->getViewSize().width;
    float y = 10.0f;
    // Cells are stacked from the bottom up, so the first type lands lowest and the guild ends on
    // top. Reordering this list reorders the screen.
    for (TownGuildSelectCell::Type type :
         {TownGuildSelectCell::TYPE_ARENA, TownGuildSelectCell::TYPE_RAID, TownGuildSelectCell::TYPE_GUILD}) {
        TownGuildSelectCell* cell = TownGuildSelectCell::create();
        // A cell that could not be made leaves no gap, since y grows only after a cell is placed.
        // getCell then returns null for its type, which its callers check.
        if (cell == nullptr) continue;
        cell->setSelectType(type);
        cell->setName(type == TownGuildSelectCell::TYPE_GUILD  ? "guildCell"
                      : type == TownGuildSelectCell::TYPE_RAID ? "raidCell"
                                                               : "arenaCell");
        // Anchored at the bottom centre, so y is the cell's lower edge and adding its height gives
        // the lower edge of the next one.
        cell->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        cell->setPosition(viewWidth / 2.0f, y);
        cell->setScrollView(list);
        list->getContainer()->addChild(cell);
        cells.pushBack(cell);
        y += cell->getContentSize().height;
    }
    const float contentHeight = y + 10.0f;
    list->setContainerSize(platform::Size(viewWidth, contentHeight));
    // Has to follow setContainerSize, because the minimum offset depends on the content's size.
    list->setContentOffset(list->getMinContainerOffset());

    noGuildPanel = platform::Node::create();
    noGuildPanel->setName("noGuild");
    noGuildPanel->setVisible(false);
    background->addChild(noGuildPanel);
    ZubNode::ZubLabel* invite = ui_nodes::label(Language::Lang("common_2082"), kFont, 30.0f, kLightText);
    // Measured from the lower end of a block as tall as the cells and centred in the panel, then
    // raised by 70. With a panel 1264 high and content of 1000, the line sits at 632 - 500 + 70 =
    // 202.
    const float inviteY = size.height / 2.0f - contentHeight / 2.0f + 70.0f;
    invite->setPosition(size.width / 2.0f, inviteY);
    noGuildPanel->addChild(invite);
    float iconHeight = 0.0f;
    for (int at = 0; at < kNoGuildItems; ++at) {
        CellItem* item = CellItem::create(CellItem::CELLITEM_OWNED, nullptr, nullptr);
        if (item == nullptr) continue;
        item->setScale(0.6f);
        item->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        item->setReward(kNoGuildRewards[at][0], kNoGuildRewards[at][1], 1);
        item->showReinforce(false);
        // Read after setScale, because the bounding box includes the 0.6 scale. The last item made
        // also sets the height used to place the join button; it stays 0 if none was made.
        iconHeight = item->getBoundingBox().size.height;
        // Subtracting 2 centres five items: they stand at -200, -100, 0, 100 and 200 from the
        // middle. Another kNoGuildItems needs another middle index here. A skipped item leaves its
        // place empty.
        item->setPosition(size.width / 2.0f + static_cast<float>(at - 2) * 100.0f, inviteY - 0.8f * iconHeight);
        noGuildPanel->addChild(item);
        noGuildItems.push_back(item);
    }
    joinButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(136.0f, 70.0f),
                                    [this](ZubNode::ZubButtonItem* sender) { onClick_Join(sender); });
    joinButton->setName("JOIN");
    joinButton->setText(Language::Lang("common_2083"), 28.0f);
    joinButton->setPosition(size.width / 2.0f, inviteY - iconHeight - 80.0f);
    noGuildPanel->addChild(joinButton);
}

void TownGuildSelectPopup::showPopup() {
    PopupBase::showPopup();
    // Shown once the reads are in.
    setVisible(false);
    const int guildIdx = entryGuild().getIdx();
    // Without a guild there is nothing to read or attend, so the popup is drawn at once from the
    // player state.
    if (guildIdx < 1) {
        showLoaded();
        return;
    }
    // Stays up across all the requests. It is hidden by showLoaded, recvGuildAttend, the failure
    // callback, or recvGuildInfo's reply when the popup has closed meanwhile.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const EntryHandle self(this);
    PacketManager::Guild::readGuildInfo(
        static_cast<unsigned int>(guildIdx), nullptr,
        // The raid is read even when the popup has closed meanwhile: its state is the player's.
        [self](const char*) { self->recvGuildInfo(); },
        showEntryAfterFailure(self));
}

void TownGuildSelectPopup::showLoaded() {
    hideEntryLoading();
    setVisible(true);
    drawInfo();
}

void TownGuildSelectPopup::recvGuildInfo() {
    const EntryHandle self(this);
    PacketManager::GuildRaid::readGuildRaid(
        [self](const char*) {
            // From here on the work serves only the popup, so a closed one ends the chain, and no
            // attendance is requested for it.
            if (TownGuildSelectPopup* entry = stillShown(self)) {
                entry->recvGuildRaid();
            } else {
                hideEntryLoading();
            }
        },
        showEntryAfterFailure(self));
}

void TownGuildSelectPopup::recvGuildRaid() {
    // An attendance time below 1 means the day's attendance is still open. The popup then stays
    // hidden and the loading popup stays up until the attendance reply arrives.
    if (entryGuild().getGuildAttendTime() < 1) {
        sendGuildAttend();
        return;
    }
    showLoaded();
}

void TownGuildSelectPopup::sendGuildAttend() {
    const EntryHandle self(this);
    // The reply is handled even when stillShown gives null, because the granted rewards belong to
    // the player and not to the popup.
    PacketManager::GuildEntry::attendanceGuild(
        static_cast<std::uint32_t>(entryGuild().getIdx()),
        [self](const PacketManager::GuildEntry::AttendReply& reply) { recvGuildAttend(stillShown(self), reply); },
        showEntryAfterFailure(self));
}

void TownGuildSelectPopup::recvGuildAttend(TownGuildSelectPopup* entry,
                                           const PacketManager::GuildEntry::AttendReply& reply) {
    hideEntryLoading();
    // Done before the result is checked, so a refused attendance still opens the popup, just
    // without rewards.
    if (entry != nullptr) {
        entry->setVisible(true);
        entry->drawInfo();
    }
    if (reply.result() != 0) return;
    // Stores the time that recvGuildRaid tests before asking for attendance.
    entryGuild().setGuildAttendTime(reply.attend_time());
    ReplyRewards::applyAndShow(reply.rewards(), Language::Lang("common_1501"), std::string());
}

void TownGuildSelectPopup::drawInfo() {
    for (TownGuildSelectCell* cell : cells) cell->drawCell();
    // Null until initUI has run. The panel is set on each draw, so it follows the player joining
    // or leaving a guild.
    if (noGuildPanel != nullptr) noGuildPanel->setVisible(entryGuild().getIdx() < 1);
}

TownGuildSelectCell* TownGuildSelectPopup::getCell(int type) const {
    for (TownGuildSelectCell* cell : cells)
        if (cell->getSelectType() == type) return cell;
    return nullptr;
}

ZubNode::ZubSpriteButton* TownGuildSelectPopup::getGuildCell() const {
    TownGuildSelectCell* cell = getCell(TownGuildSelectCell::TYPE_GUILD);
    return cell != nullptr ? cell->getButton() : nullptr;
}

ZubNode::ZubSpriteButton* TownGuildSelectPopup::getRaidCell() const {
    TownGuildSelectCell* cell = getCell(TownGuildSelectCell::TYPE_RAID);
    return cell != nullptr ? cell->getButton() : nullptr;
}

void TownGuildSelectPopup::onClick_Join(ZubNode::ZubButtonItem* sender) {
    // Hands the tap to the guild cell, so the join button and that cell share one click path.
    // Without the cell the tap does nothing.
    if (TownGuildSelectCell* cell = getCell(TownGuildSelectCell::TYPE_GUILD)) cell->onClick_Cell(sender);
}

void TownGuildSelectPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    hidePopup();
}
