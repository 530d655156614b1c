/*
 * Fills a popup with the guilds the player has applied to. showPopup asks the server, recvJoinList
 * turns each element of the reply into an InfoGuild and a TownGuildList row, and drawList sizes
 * the scroll area and stacks the rows. Both the scroll view and the rows vector hold a row, so
 * taking one away has to touch both. An answered withdrawal returns through the row's callback to
 * cbJoinCancel, or goes straight to clearListedJoinCheck if this popup is no longer listed. initUI
 * has to run first, since it makes the scroll view.
 */
#include "features/guild/town_guild_join_list_popup.h"

#include <new>
#include <string>

#include "data/guild/info_guild.h"
#include "features/guild/guild_label.h"
#include "features/guild/town_guild_list.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_popup_look.h"
#include "net/messages/packet_manager_guild_found.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/text_button.h"

namespace {

using namespace guild_look;
using ListReply = PacketManager::GuildFound::ListReply;

const platform::Color3B kJoinListTitle(94, 72, 50);
constexpr float kJoinRowGap = 8.0f;

// The caller owns the single reference of the returned object and has to release it. A null name
// in the message becomes an empty text.
InfoGuild* guildOf(const GameWeb::Document::Protocol::Definition::proto_guildListElement& element) {
    auto* guild = new InfoGuild();
    guild->setData(element.guild_index(), element.name() != nullptr ? element.name()->str() : std::string(), "",
                   element.logo_edge(), element.logo_background(), element.logo_symbol(), element.exp(), 0,
                   element.member_count(), element.member_max(), 0, element.join_type(), 0);
    guild->setJoinCheck(element.join_check() != 0);
    return guild;
}

}  // namespace

TownGuildJoinListPopup* TownGuildJoinListPopup::create() {
    return initSharedPopup(new (std::nothrow) TownGuildJoinListPopup);
}

TownGuildJoinListPopup::~TownGuildJoinListPopup() { rows.clear(); }

void TownGuildJoinListPopup::initUI() {
    platform::Scale9Sprite* background =
        ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", platform::Size(740.0f, 900.0f), kName);
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(background);
    const platform::Size size = background->getContentSize();
    auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
        hidePopup();
    });
    close->setName("close");
    close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    const platform::Size button = close->getContentSize();
    close->setPosition(size.width - button.width / 2.0f, size.height - button.height / 2.0f);
    background->addChild(close);
    createGuildLabel(background, Language::Lang("common_1212"), kFont, 36, kJoinListTitle, size.width / 2.0f,
                     size.height - 110.0f, 0.5f, 0.5f)
        ->setName("title");
    platform::Scale9Sprite* divider = ui_nodes::panel("res/ui/common/small_popup/common_spopup_line_1.png", kName);
    divider->setPosition(size.width / 2.0f, size.height - 170.0f);
    background->addChild(divider);
    // The list fills the space from 65 above the panel's bottom to 5 below the divider. On a panel
    // 900 high the divider is at 730, top is 725 and the view is 660 high.
    const float top = divider->getPositionY() - 5.0f;
    scroll = platform::ScrollView::create(platform::Size(size.width, top - 65.0f));
    scroll->setName("rows");
    scroll->setDirection(platform::ScrollView::Direction::VERTICAL);
    scroll->setBounceable(false);
    scroll->setPosition(0.0f, 65.0f);
    background->addChild(scroll);
}

// Rows from an earlier show stay until the new reply reaches recvJoinList, which clears them.
void TownGuildJoinListPopup::showPopup() {
    PopupBase::showPopup();
    sendJoinList();
}

void TownGuildJoinListPopup::hidePopup() { PopupBase::hidePopup(); }

void TownGuildJoinListPopup::removePopup() { PopupBase::removePopup(); }

void TownGuildJoinListPopup::sendJoinList() {
    // The read raises and lowers the loading cover itself; a reply after closing draws nothing.
    const platform::RefPtr<TownGuildJoinListPopup> self(this);
    // The captured RefPtr keeps the popup allocated while the request is out, so the parent test
    // is valid even after a close. A bare this could dangle here.
    PacketManager::GuildFound::readGuildApply([self](const ListReply* reply) {
        if (self->getParent() != nullptr) self->recvJoinList(reply);
    });
}

void TownGuildJoinListPopup::recvJoinList(const void* body) {
    if (scroll == nullptr) return;
    // Clearing the vector drops only its own references; rows not detached first would stay in the
    // scroll view under the new ones.
    for (TownGuildList* row : rows) row->removeFromParent();
    rows.clear();
    const auto* reply = static_cast<const ListReply*>(body);
    if (reply != nullptr && reply->guilds() != nullptr) {
        for (const auto* element : *reply->guilds()) {
            // The guild starts with one reference, setGuild makes it two and the release leaves
            // one, so the row alone keeps it alive.
            InfoGuild* guild = guildOf(*element);
            auto* row = new TownGuildList();
            row->setGuild(guild);
            guild->release();
            row->drawInfo();
            row->setScrollView(scroll);
            scroll->addChild(row);
            rows.pushBack(row);
            row->release();
            // Has to follow drawInfo, which makes the info button visible. Both buttons sit at the
            // same place on the row, so just one may show.
            row->getInfoButton()->setVisible(false);
            row->getCancelButton()->setVisible(true);
            // A withdrawal answered after this list closed still clears the guild list's request.
            TownGuildJoinListPopup* asker = this;
            // The bare pointer serves only for the lookup in listedAsker. A RefPtr would close a
            // ring in which popup, row and callback keep each other alive.
            row->setCancelCallback([asker](TownGuildList* done) {
                if (TownGuildJoinListPopup* shown = listedAsker(asker)) {
                    shown->cbJoinCancel(done);
                } else if (done != nullptr && done->getGuild() != nullptr) {
                    clearListedJoinCheck(done->getGuild()->getIdx());
                }
            });
        }
    }
    drawList();
}

void TownGuildJoinListPopup::drawList() {
    if (scroll == nullptr) return;
    // All rows are taken to be as high as the first, and the guard avoids front() on an empty
    // list. With a background 100 high the pitch is 108, so three rows need 324 and their centres
    // lie at 270, 162 and 54.
    const float pitch = rows.empty() ? 0.0f : rows.front()->getBackground()->getContentSize().height + kJoinRowGap;
    const platform::Size view = scroll->getViewSize();
    scroll->setContainerSize(platform::Size(view.width, pitch * static_cast<float>(rows.size())));
    // Each redraw sets the offset to the minimum again, so the scroll position is not kept after a
    // withdrawal.
    scroll->setContentOffset(scroll->getMinContainerOffset(), false);
    const platform::Size content = scroll->getContainerSize();
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows.at(i)->setPosition(content.width / 2.0f, content.height - pitch / 2.0f - pitch * static_cast<float>(i));
}

// Static, so that a late answer can use it without a living join list. The guild popup's rows have
// InfoGuild objects of their own, which is why the match goes by index; the search ends at the
// first hit.
void TownGuildJoinListPopup::clearListedJoinCheck(int guildIdx) {
    TownGuildPopup* window = TownGuildPopup::shared();
    if (window == nullptr) return;
    for (TownGuildList* listed : window->getListRows()) {
        if (listed->getGuild() == nullptr || listed->getGuild()->getIdx() != guildIdx) continue;
        listed->getGuild()->setJoinCheck(false);
        return;
    }
}

void TownGuildJoinListPopup::cbJoinCancel(TownGuildList* row) {
    // A row whose answer arrives after the list was read again is no longer in rows. It is
    // skipped, and only the redraw runs.
    if (row != nullptr && rows.contains(row)) {
        clearListedJoinCheck(row->getGuild() != nullptr ? row->getGuild()->getIdx() : 0);
        // The next two calls each drop a reference; this one keeps the row valid until both are
        // done, whoever the caller is.
        const platform::RefPtr<TownGuildList> keep(row);
        row->removeFromParent();
        rows.eraseObject(row);
    }
    drawList();
}
