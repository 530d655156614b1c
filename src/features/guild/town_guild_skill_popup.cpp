/*
 * Builds a scrolling window of one guild's skills and keeps just the rows near the viewport
 * visible. The guild has to be set before initUI runs, because the name, emblem and rows are built
 * there from it. buildRows fills the list, and every row gets a callback to drawInfo, so a change
 * in a row refreshes the level and points in the bar. Drawing, showing and scrolling all end in
 * scrollViewDidScroll, which works out each row's visibility again from the current offset.
 */
#include "features/guild/town_guild_skill_popup.h"

#include <new>
#include <string>

#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "features/guild/guild_close_button.h"
#include "features/guild/town_guild_popup_look.h"
#include "features/guild/town_guild_skill_list.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"

namespace {

using namespace guild_look;

constexpr const char* kSkillScreen = "TownGuildSkillPopup";
const platform::Color3B kSkillTitle(85, 81, 75);
const platform::Color3B kSkillLevelDigits(246, 206, 44);
constexpr float kSkillRowGap = 15.0f;
// The band around the view within which rows stay drawn.
constexpr float kSkillCullBelow = -146.0f;
// Added to the row height above the view, whereas the lower limit stands alone and does not follow
// the row height.
constexpr float kSkillCullAbove = 10.0f;

}  // namespace

// A failed allocation gives null instead of throwing, and that null is what initSharedPopup
// receives.
TownGuildSkillPopup* TownGuildSkillPopup::create() { return initSharedPopup(new (std::nothrow) TownGuildSkillPopup); }

TownGuildSkillPopup::~TownGuildSkillPopup() {
    // The list calls back through a plain pointer, so it is cut off here in case something else
    // still holds the list. It is null when initUI never ran.
    if (list != nullptr) list->setDelegate(nullptr);
}

void TownGuildSkillPopup::initUI() {
    panel = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", platform::Size(740.0f, 1152.0f), kName);
    panel->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(panel);
    const platform::Size size = panel->getContentSize();
    closeButton = addGuildCornerClose(panel, this);
    titleLabel = ui_nodes::label(Language::Lang("common_1756"), kFont, 36.0f, kSkillTitle);
    titleLabel->setName("title");
    titleLabel->setPosition(size.width / 2.0f, size.height - 80.0f);
    panel->addChild(titleLabel);
    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kSkillScreen);
    divider->setScaleX(1.1f);
    divider->setPosition(size.width / 2.0f, titleLabel->getPositionY() - 50.0f);
    panel->addChild(divider);
    platform::Sprite* bar = ui_nodes::sprite("res/ui/guild/guild_tap_bg_1.png", kSkillScreen);
    bar->setPosition(size.width / 2.0f, divider->getPositionY() - 50.0f);
    panel->addChild(bar);
    const platform::Size barSize = bar->getContentSize();
    levelLabel = ui_nodes::outlinedLabel("", 22.0f, kLightText);
    levelLabel->setName("guildLevel");
    levelLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    levelLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    levelLabel->setPosition(barSize.width * 0.03f, barSize.height / 2.0f);
    bar->addChild(levelLabel);
    // Anchored on its right edge, so longer numbers grow to the left, away from the icon that ends
    // at 97% of the bar.
    pointLabel = ui_nodes::outlinedLabel("0", 22.0f, kLightText);
    pointLabel->setName("points");
    pointLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    pointLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    pointLabel->setPosition(barSize.width * 0.88f, barSize.height / 2.0f);
    bar->addChild(pointLabel);
    platform::Sprite* pointIcon = ui_nodes::sprite(GameManager::GetRewardIconPath(guild_look::kGuildGoodsKind, guild_look::kGuildPointsIndex, true), kSkillScreen);
    pointIcon->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    pointIcon->setPosition(barSize.width * 0.97f, barSize.height / 2.0f);
    bar->addChild(pointIcon);
    // The list fills the space between y 65 and 5 units under the bar. With the bar centred at 972
    // and 60 high, listTop is 937 and the view is 872 high.
    const float listTop = bar->getPositionY() - barSize.height / 2.0f - 5.0f;
    list = platform::ScrollView::create(platform::Size(size.width, listTop - 65.0f));
    list->setDirection(platform::ScrollView::Direction::VERTICAL);
    list->setBounceable(false);
    list->setPosition(0.0f, 65.0f);
    list->setDelegate(this);
    panel->addChild(list);
    // Without a guild the window keeps its general title and an empty list; everything below reads
    // the record.
    if (guild == nullptr) return;
    titleLabel->setString(guild->getName());
    drawInfo();
    // Measured from the title's width, so it has to follow the setString with the guild's name.
    // The emblem then stays 60 units left of the text whatever its length.
    const float emblemX = titleLabel->getPositionX() - titleLabel->getContentSize().width / 2.0f - 60.0f;
    // The layers share one position and are added in order, so a later layer lies over an earlier
    // one.
    for (int layer = 0; layer < 3; ++layer) {
        platform::Sprite* part = ui_nodes::sprite(GameManager::GetGuildIconPath(layer, guild->getLogo(layer)), kSkillScreen);
        part->setScale(0.7f);
        part->setPosition(emblemX, titleLabel->getPositionY());
        panel->addChild(part);
        emblem[static_cast<std::size_t>(layer)] = part;
    }
    buildRows();
}

void TownGuildSkillPopup::buildRows() {
    UserInfo& user = UserInfo::getInstance();
    // Captures the popup without holding it, so rows may call this only while the popup lives.
    auto redraw = [this] { drawInfo(); };
    // Compared by index, not by pointer: the player's own guild may be shown through a different
    // record object.
    if (guild->getIdx() == user.getGuildInfo()->getIdx()) {
        for (InfoGuildSkill* skill : GameManager::getInstance().guild().GetGuildSkillInfo().records()) {
            if (TownGuildSkillList* row = TownGuildSkillList::create(guild.get(), skill, redraw)) rows.pushBack(row);
        }
    } else {
        // Another guild's skills are those the skill read left in the other-guild record, in the
        // reverse order of its list.
        InfoGuild* other = user.getAnotherGuildInfo();
        for (const StructGuildSkill& held : other->getGuildPassive()) {
            InfoGuildSkill* skill = GameManager::getInstance().guild().GetGuildSkillInfo(held.getPassive());
            // Inserting at the front does the reversing: held skills A, B, C become rows C, B, A.
            if (TownGuildSkillList* row = TownGuildSkillList::create(other, skill, redraw)) rows.insert(0, row);
        }
    }
    const platform::Size view = list->getViewSize();
    if (rows.empty()) {
        emptyLabel = ui_nodes::label(Language::Lang("common_771"), kFont, 36.0f, kDarkText);
        emptyLabel->setName("empty");
        emptyLabel->setPosition(panel->getContentSize().width / 2.0f, panel->getContentSize().height * 0.45f);
        panel->addChild(emptyLabel);
        // The label sits on the panel rather than in the list, so the list can be left with no
        // height to scroll.
        list->setContainerSize(platform::Size(view.width, 0.0f));
        return;
    }
    // The first row's height stands for all of them. With rows 100 high the pitch is 115, so ten
    // rows need 1150; the first sits at y 1092.5 and the last at 57.5.
    const float pitch = rows.at(0)->getContentSize().height + kSkillRowGap;
    const platform::Size content(view.width, pitch * static_cast<float>(rows.size()));
    list->setContainerSize(content);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TownGuildSkillList* row = rows.at(i);
        row->setPosition(content.width / 2.0f, content.height - pitch / 2.0f - pitch * static_cast<float>(i));
        list->addChild(row);
    }
    // Row 0 has the highest y, so the list must start at its lowest offset to open on the first
    // row.
    list->setContentOffset(list->getMinContainerOffset());
}

// Swaps the held guild only; labels and rows that are already built stay as they are.
void TownGuildSkillPopup::setGuild(InfoGuild* shown) { guild = shown; }

void TownGuildSkillPopup::showGuildSkillPopup(InfoGuild* shown) {
    guild = shown;
    showPopup();
}

void TownGuildSkillPopup::showPopup() {
    PopupBase::showPopup();
    if (list != nullptr) scrollViewDidScroll(list);
}

void TownGuildSkillPopup::hidePopup() { PopupBase::hidePopup(); }

void TownGuildSkillPopup::removePopup() { PopupBase::removePopup(); }

// Does nothing before initUI has made the labels. The call from initUI comes before buildRows, so
// its culling pass finds no rows.
void TownGuildSkillPopup::drawInfo() {
    if (guild == nullptr || pointLabel == nullptr) return;
    std::string points = std::to_string(guild->getPoint());
    pointLabel->setString(ZubUtils::addCommaToString(points));
    const std::string level = std::to_string(guild->getLevel());
    levelLabel->setString(ZubUtils::format(Language::Lang("common_1770").c_str(), guild->getLevel()));
    // The level goes in again as text so that its digits can be coloured within the sentence,
    // which must be set first.
    ZubUtils::ChangeLabel(levelLabel, level, kSkillLevelDigits, false, true);
    if (list != nullptr) scrollViewDidScroll(list);
}

void TownGuildSkillPopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (view == nullptr) return;
    const float y0 = view->getContentOffset().y;
    const float top = view->getViewSize().height;
    for (TownGuildSkillList* row : rows) {
        // Turns the row's place in the content into a place in the view. With a view 800 high, an
        // offset of -350 and rows 100 high, y 1092.5 becomes 742.5 and is shown, while y 57.5
        // becomes -292.5, below -146, and is hidden.
        const float at = y0 + row->getPositionY();
        row->setVisible(at >= kSkillCullBelow && at <= top + row->getContentSize().height + kSkillCullAbove);
    }
}
