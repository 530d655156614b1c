/*
 * Fills the mission layer's tab of guild quests the player has taken. createGuildQuestUI has to
 * come first: it makes a pool of hidden rows, and later draws only reuse them. drawGuildQuestList
 * sends the request, and fillGuildQuestList then reads the quests from UserInfo, hands them to the
 * rows, sorts the pool and places it. With nothing to list, a hint and a button show instead; the
 * button leads to the guild popups, whose hide callbacks start the same draw again.
 */
#include <algorithm>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_select_popup.h"
#include "features/missions/cell_mission_guild_quest.h"
#include "features/missions/layer_mission.h"
#include "net/messages/packet_manager_guild.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kGuildListScreen = "LayerMission";
constexpr const char* kGuildListFont = "fonts/NotoSansCJKkr-Medium.otf";
// Distance between the centres of neighbouring rows: 326 for the row and 9 for the gap, 335 in
// all.
constexpr float kGuildRowPitch = 326.0f + 9.0f;
constexpr int kGuildQuestPaper = 3;

// Rows with a quest come before rows without one, then quests with a full count, then the higher
// grade, then the lower index. A full quest of grade 1 thus stands above an unfinished one of
// grade 5. Two empty rows must answer false both ways round, or the sort would have no valid
// ordering.
bool listedBefore(const CellMissionGuildQuest* a, const CellMissionGuildQuest* b) {
    const InfoGuildQuest* qa = a->getQuest();
    const InfoGuildQuest* qb = b->getQuest();
    // Past this test either both quests are null or neither is, so one null check is enough for
    // the two pointers.
    if ((qa != nullptr) != (qb != nullptr)) return qa != nullptr;
    if (qa == nullptr) return false;
    if (qa->isMaxQuestCount() != qb->isMaxQuestCount()) return qa->isMaxQuestCount();
    if (qa->getGrade() != qb->getGrade()) return qa->getGrade() > qb->getGrade();
    return qa->getIdx() < qb->getIdx();
}

}  // namespace

void LayerMission::createGuildQuestUI() {
    platform::Node* tab = containers[slot(GUILD_QUEST)];
    platform::ScrollView* view = scrollViews[slot(GUILD_QUEST)];
    platform::Scale9Sprite* panel = addBottomPanel(GUILD_QUEST);
    if (tab == nullptr || view == nullptr || panel == nullptr) return;
    const float width = getContentSize().width;
    const float height = getContentSize().height;

    guildQuestNodes.empty = ui_nodes::label(Language::Lang("common_907"), kGuildListFont, 28.0f, platform::Color3B::WHITE);
    guildQuestNodes.empty->setMaxScaleWidth(600.0f);
    guildQuestNodes.empty->setPosition(width / 2.0f, height * 0.6f);
    guildQuestNodes.empty->setVisible(false);
    tab->addChild(guildQuestNodes.empty, 3);
    guildQuestNodes.goButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_1.png", [this](ZubNode::ZubButtonItem* sender) { onClick_GoGuildQuestNPC(sender); });
    if (guildQuestNodes.goButton != nullptr) {
        guildQuestNodes.goButton->setTextureSize(platform::Size(300.0f, 80.0f));
        guildQuestNodes.goButton->setContentSize(platform::Size(300.0f, 80.0f));
        guildQuestNodes.goButton->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        guildQuestNodes.goButton->setPosition(
            width / 2.0f, guildQuestNodes.empty->getPositionY() - guildQuestNodes.empty->getContentSize().height / 2.0f - 10.0f);
        ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang("common_2705"), kGuildListFont, 28.0f, platform::Color3B::WHITE);
        text->setPosition(150.0f, 40.0f);
        guildQuestNodes.goButton->addChild(text, 2);
        guildQuestNodes.goButton->setVisible(false);
        tab->addChild(guildQuestNodes.goButton, 3);
    }
    const platform::Size panelSize = panel->getContentSize();
    ZubNode::ZubLabel* caption = ui_nodes::label(Language::Lang("common_1232"), kGuildListFont, 24.0f, platform::Color3B::WHITE);
    // Lines at 0.8 of the normal height, so two lines fit over the bottom panel.
    caption->setLineSpacing(-0.2f * caption->getLineHeight());
    caption->setPosition(panelSize.width / 2.0f, 40.0f);
    panel->addChild(caption, 1);
    guildQuestNodes.dailyCount = ui_nodes::label(Language::Lang("common_262"), kGuildListFont, 24.0f, platform::Color3B::WHITE);
    guildQuestNodes.dailyCount->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    guildQuestNodes.dailyCount->setPosition(panelSize.width / 2.0f, panelSize.height - 22.5f);
    panel->addChild(guildQuestNodes.dailyCount, 1);

    // Only the number of records matters here: the pool gets one row per quest in the table. A row
    // that cannot be created is left out, and the fill copes with a shorter pool.
    for (InfoGuildQuest* record : GameManager::getInstance().guild().GetGuildQuestInfo().records()) {
        (void)record;
        CellMissionGuildQuest* row = CellMissionGuildQuest::create();
        if (row == nullptr) continue;
        row->setVisible(false);
        row->setPositionX(width / 2.0f);
        row->setScrollView(view);
        view->getContainer()->addChild(row);
        guildQuestRows.push_back(row);
    }
    // A provisional height of 30 rows, 9780 units, until a fill sets it from the real number of
    // quests.
    view->setContainerSize(platform::Size(view->getViewSize().width, 326.0f * 30.0f));
}

// Both ways out of the request, reply or giving up, must take the loading popup down again; the
// reply does so through fillGuildQuestList.
void LayerMission::drawGuildQuestList(bool scrollToTop) {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The tab stays alive until the reply has come or the request is given up.
    const platform::RefPtr<LayerMission> held(this);
    PacketManager::Guild::readGuildQuest(
        [held, scrollToTop](const char* reply) { held->fillGuildQuestList(reply, scrollToTop); },
        [held] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

// Sends no request while another tab is open.
void LayerMission::redrawGuildQuestList() {
    if (currentTab == GUILD_QUEST) drawGuildQuestList(true);
}

// The reply text is ignored, so UserInfo must already hold the new quests when this runs.
void LayerMission::fillGuildQuestList(const char*, bool scrollToTop) {
    ++guildQuestListDraws;
    // Comes before the early return, so that the popup goes away even when there is no view.
    PopupManager::getInstance()->hideLoadingPopup(false);
    platform::ScrollView* view = scrollViews[slot(GUILD_QUEST)];
    if (view == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    const std::vector<InfoGuildQuest*> taken(user.guildQuests.begin(), user.guildQuests.end());
    // Quests beyond the pool are not listed: 5 quests and 4 rows give m = 4.
    const std::size_t m = std::min(taken.size(), guildQuestRows.size());
    const float contentHeight = kGuildRowPitch * static_cast<float>(m) + 40.0f;
    view->setContainerSize(platform::Size(view->getViewSize().width, contentHeight));
    if (scrollToTop) view->setContentOffset(view->getMinContainerOffset(), false);

    for (std::size_t i = 0; i < guildQuestRows.size(); ++i) {
        CellMissionGuildQuest* row = guildQuestRows[i];
        if (i < m) {
            row->setVisible(true);
            row->setQuest(taken[i]);
            row->drawInfo();
        } else {
            // Clearing the quest, and not just hiding the row, is what makes the sort move it
            // behind the filled ones.
            row->setQuest(nullptr);
            row->setVisible(false);
        }
    }
    // This reorders the pool itself, so a row's index can change with each draw and nothing may
    // rely on it.
    std::stable_sort(guildQuestRows.begin(), guildQuestRows.end(), listedBefore);
    // The first m rows are now the shown ones, placed from the top down. Two quests give a height
    // of 335 * 2 + 40 = 710 and centres at 542.5 and 207.5.
    for (std::size_t i = 0; i < m; ++i)
        guildQuestRows[i]->setPositionY(contentHeight - kGuildRowPitch / 2.0f - kGuildRowPitch * static_cast<float>(i));

    if (guildQuestNodes.empty != nullptr) guildQuestNodes.empty->setVisible(m == 0);
    if (guildQuestNodes.goButton != nullptr) guildQuestNodes.goButton->setVisible(m == 0);
    if (guildQuestNodes.dailyCount != nullptr) {
        const int limit = GameManager::GetSettingInt(E_SETTING::GUILD_QUEST_MAXCOUNT);
        guildQuestNodes.dailyCount->setString(
            ZubUtils::format(Language::Lang("common_261").c_str(), static_cast<unsigned int>(user.guildQuestCount), limit));
    }
}

// A guild member gets the town guild popup, anybody else the popup for selecting a guild. A guild
// record with index 0 counts as no guild.
void LayerMission::onClick_GoGuildQuestNPC(ZubNode::ZubButtonItem*) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    const InfoGuild* guild = user.getGuildInfo();
    const platform::RefPtr<LayerMission> held(this);
    const auto redraw = [held] { held->drawGuildQuestList(true); };
    if (guild != nullptr && guild->getIdx() != 0) {
        // The list on screen can be older than UserInfo. If quests have come in since it was
        // drawn, the tab is opened again and no popup is needed.
        if (!user.guildQuests.empty()) {
            showMissionLayer(GUILD_QUEST);
            return;
        }
        TownGuildPopup* popup = TownGuildPopup::shared();
        // A popup that already exists is reused; only one created here is added to the hud.
        if (popup == nullptr) {
            popup = TownGuildPopup::create();
            if (popup == nullptr) return;
            hud->addPopup(popup, false);
        }
        popup->setHideCallback(redraw);
        popup->showPopup(kGuildQuestPaper);
        return;
    }
    TownGuildSelectPopup* popup = TownGuildSelectPopup::create();
    if (popup == nullptr) return;
    popup->setHideCallback(redraw);
    hud->addPopup(popup, true);
}
