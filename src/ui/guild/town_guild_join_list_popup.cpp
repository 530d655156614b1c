/*
 * Lists the guilds whose join flag is set, gathered from the recommended and searched lists that
 * the guild window holds. The popup keeps no guild data of its own: drawList discards its rows and
 * rebuilds them from that window each time. Cancelling a row clears the guild's flag and redraws,
 * which is how the row disappears and the others close the gap.
 */
#include "ui/guild/town_guild_popup_look.h"
#include "ui/guild/town_guild_join_list_popup.h"

#include <new>
#include <set>

#include "data/guild/info_guild.h"
#include "net/sound_manager.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/guild/guild_label.h"
#include "ui/guild/town_guild_list.h"
#include "ui/guild/town_guild_popup.h"
#include "ui/hud_shared_popup.h"
#include "ui/node_makers.h"
#include "ui/text_button.h"

namespace {

using namespace guild_look;

const platform::Color3B kApplicationTitleText(94, 72, 50);
constexpr float kApplicationRowGap = 10.0f;

}  // namespace

TownGuildJoinListPopup* TownGuildJoinListPopup::create() {
    return initSharedPopup(new (std::nothrow) TownGuildJoinListPopup);
}

void TownGuildJoinListPopup::initUI() {
    platform::Scale9Sprite* background =
        ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(750.0f, 900.0f), kName);
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(background);
    const platform::Size size = background->getContentSize();
    auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
        hidePopup();
    });
    close->setName("close");
    close->setPosition(size.width * 0.94f, size.height - 40.0f);
    background->addChild(close);
    createGuildLabel(background, Language::Lang("common_1419"), kFont, 34, kApplicationTitleText, size.width / 2.0f, size.height - 40.0f,
                     0.5f, 0.5f)
        ->setName("title");
    // With a 900 high panel the view is 780 high and starts at 20, which leaves 100 at the top for
    // the title and the close button.
    scroll = platform::ScrollView::create(platform::Size(size.width, size.height - 120.0f));
    scroll->setName("rows");
    scroll->setDirection(platform::ScrollView::Direction::VERTICAL);
    scroll->setBounceable(false);
    scroll->setPosition(0.0f, 20.0f);
    background->addChild(scroll);
    drawList();
}

// Old rows go first, so without a guild window the list ends up empty rather than stale. Rows are
// taken off the scroll view while the vector still references them, and only then is the vector
// cleared.
void TownGuildJoinListPopup::drawList() {
    for (TownGuildList* row : rows) row->removeFromParent();
    rows.clear();
    TownGuildPopup* window = TownGuildPopup::shared();
    if (window == nullptr || scroll == nullptr) return;
    std::set<int> listed;
    for (const auto* list : {&window->getRecommendGuilds(), &window->getSearchGuilds()}) {
        for (InfoGuild* guild : *list) {
            // A guild can be in both lists; the set lets its index through once, so the
            // recommended entry wins over the searched one. The flag is tested first, so guilds
            // not applied to never enter the set.
            if (!guild->getJoinCheck() || !listed.insert(guild->getIdx()).second) continue;
            auto* row = new TownGuildList();
            row->setGuild(guild);
            row->drawInfo();
            row->getInfoButton()->setVisible(false);
            row->getCancelButton()->setVisible(true);
            row->setCancelCallback([this](TownGuildList* done) { removeRow(done); });
            row->setScrollView(scroll);
            scroll->addChild(row);
            rows.pushBack(row);
            // The scroll view and the vector now hold the row, so the reference that came with new
            // is given up here.
            row->release();
        }
    }
    // The pitch is one row's height plus the gap, taken from the first row for all of them. Rows
    // 100 high give a pitch of 110, so three rows ask for a container 330 high.
    const float pitch = rows.empty() ? 0.0f : rows.front()->getContentSize().height + kApplicationRowGap;
    const platform::Size view = scroll->getViewSize();
    scroll->setContainerSize(platform::Size(view.width, pitch * static_cast<float>(rows.size())));
    // Read back from the scroll view instead of reusing the requested height, so the rows are laid
    // out in the size really in force. In a container 330 high with a pitch of 110, the row
    // centres fall at 275, 165 and 55, first row on top.
    const float height = scroll->getContainerSize().height;
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows.at(i)->setPosition(view.width / 2.0f, height - pitch / 2.0f - pitch * static_cast<float>(i));
    scroll->setContentOffset(scroll->getMinContainerOffset(), false);
}

void TownGuildJoinListPopup::removeRow(TownGuildList* row) {
    // Clearing the flag must come before the redraw, because drawList picks its rows by that flag.
    if (InfoGuild* guild = row->getGuild()) guild->setJoinCheck(false);
    drawList();
}
