// The guild window's quest page: today's count against the daily maximum, the help overlay and
// the guild quests the player can still accept, premium first.
#include <algorithm>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "features/guild/guild_gauge.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_popup_look.h"
#include "features/guild/town_guild_quest_list.h"
#include "guild_generated.h"
#include "net/messages/packet_manager_guild.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/table_view_cell.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

using namespace guild_look;

// Marks the quest row inside a table cell, so that tableCellAtIndex can find it again when the
// cell is reused.
constexpr int kQuestRowTag = 1;
const platform::Color3B kQuestHelpText(63, 52, 41);


// Compares quest numbers and not pointers, so it also matches when two lists hold different
// objects for the same quest.
bool questIn(const platform::RefVector<InfoGuildQuest>& list, int idx) {
    return std::any_of(list.begin(), list.end(), [idx](const InfoGuildQuest* quest) { return quest->getIdx() == idx; });
}

}  // namespace

// Lays out the page around the divider: the header with the gauge stands above it and the quest
// table fills the space below. Counts and rows stay empty until recvGuildQuest fills them.
void TownGuildPopup::createPaperGuildQuest() {
    auto* paper = platform::Node::create();
    paper->setName("paperQuest");
    paper->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    paper->setPosition(0.0f, 0.0f);
    _paperBg->addChild(paper);
    _paper[PAPER_GUILD_QUEST] = paper;
    const platform::Size panel = _paperBg->getContentSize();
    const float w = panel.width;
    const float h = panel.height;

    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kName);
    divider->setScaleX(1.15f);
    divider->setPosition(w * 0.5f, h - 290.0f);
    paper->addChild(divider);
    platform::Scale9Sprite* header = ui_nodes::panel("res/ui/guild/guilde_list_bg_1.png", kName);
    // Replaces the height alone and keeps the picture's width. The header's bottom is 275 below
    // the panel's top, so at 246 high it ends 29 below it.
    header->setContentSize(platform::Size(header->getContentSize().width, 246.0f));
    header->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    header->setPosition(w * 0.5f, divider->getPositionY() + 15.0f);
    paper->addChild(header);
    const platform::Size hs = header->getContentSize();
    // Just the back is placed here; the bar and the label are kept in fields because
    // recvGuildQuest sets their values.
    const GuildGauge gauge = createGuildGauge(kName);
    platform::Sprite* gaugeBack = gauge.back;
    gaugeBack->setPosition(hs.width * 0.5f, hs.height * 0.5f);
    header->addChild(gaugeBack);
    const platform::Size back = gaugeBack->getContentSize();
    _gaugeQuest = gauge.bar;
    _gaugeQuest->setName("questGauge");
    _labelQuestCount = gauge.label;
    _labelQuestCount->setName("questCount");
    // The note hangs from the gauge's lower edge and the caption stands on its upper one. In a
    // header 246 high with a gauge of 40, the edges are at 103 and 143, the note's top is at 93
    // and the caption's bottom at 165.5.
    const float gaugeBottom = gaugeBack->getPositionY() - back.height * 0.5f;
    const float gaugeTop = gaugeBack->getPositionY() + back.height * 0.5f;
    ZubNode::ZubLabel* note = ui_nodes::label(Language::Lang("common_258"), kFont, 20.0f, kCaptionText);
    note->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    note->setMaxScaleWidth(hs.width - 60.0f);
    note->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    note->setPosition(hs.width * 0.5f, gaugeBottom - 10.0f);
    header->addChild(note);
    ZubNode::ZubLabel* caption = ui_nodes::label(Language::Lang("common_445"), kFont, 36.0f, kDarkText);
    caption->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    caption->setPosition(hs.width * 0.5f, gaugeTop + 22.5f);
    header->addChild(caption);
    auto* info = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png",
                                                        [this](ZubNode::ZubButtonItem*) {
                                                            SoundManager::SoundEffectStart(kButtonSound);
                                                            showGuildQuestInfo();
                                                        });
    info->setName("QUESTINFO");
    info->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    info->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    info->setPosition(hs.width - 5.0f, hs.height - 5.0f);
    header->addChild(info);

    // Starts at 20 and ends 5 below the divider: on a panel 900 high the divider is at 610 and the
    // table reaches from 20 to 605. The window itself supplies the cells, through
    // tableCellAtIndex.
    _tableQuest = ZubGridView::create(this, platform::Size(w, divider->getPositionY() - 25.0f), 1);
    if (_tableQuest != nullptr) {
        _tableQuest->setName("questTable");
        _tableQuest->setDelegate(this);
        _tableQuest->setDirection(platform::ScrollView::Direction::VERTICAL);
        _tableQuest->setVerticalFillOrder(ZubGridView::VerticalFillOrder::TOP_DOWN);
        _tableQuest->setBounceable(false);
        _tableQuest->setPosition(0.0f, 20.0f);
        paper->addChild(_tableQuest);
    }
}

// Draws nothing itself: it asks the server for the quests, and recvGuildQuest fills the page from
// the answer. Rows call it again when they are done, to refresh the list.
void TownGuildPopup::drawPaperGuildQuest() {
    if (!isVisible()) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    platform::RefPtr<TownGuildPopup> self(this);
    // Both callbacks hide the loading popup, so it does not stay up whichever way the read ends.
    // The first also holds the window until then.
    PacketManager::Guild::readGuildQuest([self](const char* reply) { self->recvGuildQuest(reply); },
                                         [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void TownGuildPopup::recvGuildQuest(const char* reply) {
    // Comes before the checks below, which can return early and would otherwise leave the loading
    // popup up.
    PopupManager::getInstance()->hideLoadingPopup(false);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || TownGuildPopup::shared() == nullptr || !isVisible() || _tableQuest == nullptr) return;
    _quests.clear();
    const UserInfo& user = UserInfo::getInstance();
    for (InfoGuildQuest* quest : GameManager::getInstance().guild().GetGuildQuestInfo().records()) {
        // Leaves out quests already received, completed or accepted. The last two are looked up by
        // number in the player's own lists.
        if (quest->isReceived() || questIn(user.guildQuestsCompleted, quest->getIdx()) ||
            questIn(user.guildQuests, quest->getIdx()))
            continue;
        _quests.pushBack(quest);
    }
    // Sorts plain pointers while _quests still holds the references that keep the records alive,
    // so _quests may not be replaced until the sorted list is built.
    std::vector<InfoGuildQuest*> order(_quests.begin(), _quests.end());
    std::stable_sort(order.begin(), order.end(), [](const InfoGuildQuest* a, const InfoGuildQuest* b) {
        // The higher grade comes first, then the lower number: grade 1 number 4, grade 2 number 9
        // and grade 1 number 2 end up as 9, 2, 4.
        if (a->getGrade() != b->getGrade()) return a->getGrade() > b->getGrade();
        return a->getIdx() < b->getIdx();
    });
    platform::RefVector<InfoGuildQuest> sorted;
    for (InfoGuildQuest* quest : order) sorted.pushBack(quest);
    _quests = sorted;

    // The reply was verified by the read before it called back.
    const auto* read = flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_readGuildQuestReply>(reply);
    const int done = read != nullptr ? read->completed_today() : 0;
    const int most = GameManager::GetSettingInt(E_SETTING::GUILD_QUEST_MAXCOUNT);
    _labelQuestCount->setString(ZubUtils::format("%d/%d", done, most));
    // Done 3 of 10 gives 30. The casts avoid a whole-number division, which would give 0 there,
    // and a maximum of 0 shows an empty gauge instead of dividing by it.
    _gaugeQuest->setPercentage(most > 0 ? static_cast<float>(done) / static_cast<float>(most) * 100.0f : 0.0f);
    // Last, because the table then asks tableCellAtIndex for its cells, and that reads the new
    // _quests.
    _tableQuest->reloadData();
}

// Supplies a cell for one quest, reusing an old cell and the row inside it where there is one. The
// table gets a cell in each case, even for another tab or an index outside the list.
platform::TableViewCell* TownGuildPopup::tableCellAtIndex(ZubGridView* table, std::int64_t index) {
    platform::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) cell = platform::TableViewCell::create();
    if (_tap != TAP_QUEST || index < 0 || static_cast<std::size_t>(index) >= _quests.size()) return cell;
    // Gives null for a fresh cell, which has no child with this tag; the row is then built once
    // and stays in the cell.
    auto* row = dynamic_cast<TownGuildQuestList*>(cell->getChildByTag(kQuestRowTag));
    if (row == nullptr) {
        row = TownGuildQuestList::create();
        if (row == nullptr) return cell;
        row->setTag(kQuestRowTag);
        row->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        // Half its own height up, so that the row stands on the cell's bottom edge.
        row->setPosition(table->getViewSize().width * 0.5f, row->getContentSize().height * 0.5f);
        // Looked up again: the row lives inside the window, and holding it here would keep both.
        row->setDoneCallback([] {
            if (TownGuildPopup* window = TownGuildPopup::shared()) window->drawPaperGuildQuest();
        });
        cell->addChild(row);
    }
    // Set on each call, since a reused row still carries the quest it showed before.
    row->setQuest(_quests.at(static_cast<std::size_t>(index)));
    row->drawInfo();
    return cell;
}

// Builds the help overlay at the first call and keeps it: closing just hides it, and later calls
// show the same nodes again.
void TownGuildPopup::showGuildQuestInfo() {
    if (_questInfo != nullptr) {
        _questInfo->setVisible(true);
        return;
    }
    const platform::Size size = getContentSize();
    // The overlay is a button as large as the window, so a tap on it closes the help.
    auto* overlay = ZubNode::ZubSpriteButton::create("zub/white_pixel.png", [this](ZubNode::ZubButtonItem*) {
        if (_questInfo != nullptr) _questInfo->setVisible(false);
    });
    overlay->setName("questInfo");
    overlay->setContentSize(size);
    // Makes the button's own picture invisible while the button itself stays in place to be
    // pressed.
    if (overlay->scale9Sprite != nullptr) overlay->scale9Sprite->setOpacity(0);
    overlay->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(overlay, 999);
    _questInfo = overlay;
    overlay->addChild(platform::LayerColor::create(platform::Color4B(0, 0, 0, 0), size.width, size.height));
    platform::Scale9Sprite* board =
        ui_nodes::panel("res/ui/common/common_toast_popup_2.png", platform::Size(620.0f, 590.0f), kName);
    board->setPosition(size.width / 2.0f, size.height / 2.0f + 100.0f);
    overlay->addChild(board);
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_1787"), kFont, 36.0f, kCaptionText);
    title->setMaxScaleWidth(570.0f);
    // 310 is half the board's width of 620, so this and the 570 limit must change along with the
    // board's size.
    title->setPosition(310.0f, 525.0f);
    board->addChild(title);
    // The top edge of the next line; each line is anchored at its top left corner and moves this
    // down by its height.
    float y = 460.0f;
    // The first key of each pair is a text with a gap, the second the words put into it. The same
    // words are then picked out in the caption colour.
    for (const auto& [key, inserted] : {std::pair{"common_196", "common_259"}, std::pair{"common_212", "common_906"},
                                        std::pair{"common_214", "common_740"}}) {
        const std::string part = Language::Lang(inserted);
        ZubNode::ZubLabel* line =
            ui_nodes::label(ZubUtils::format(Language::Lang(key).c_str(), part), kFont, 24.0f, kQuestHelpText);
        line->setMaxScaleWidth(570.0f);
        line->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        line->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        line->setPosition(25.0f, y);
        board->addChild(line);
        ZubUtils::ChangeLabel(line, part, kCaptionText, false, true);
        // Uses the real height, so a line that wraps pushes the next one down: one 30 high at 460
        // puts the next at 420, one 60 high at 390.
        y -= line->getContentSize().height + 10.0f;
    }
    ZubNode::ZubLabel* foot = ui_nodes::label(Language::Lang("common_1790"), kFont, 24.0f, kCaptionText);
    foot->setMaxScaleWidth(570.0f);
    // Fixed near the board's bottom and not moved by y, so longer help lines have to end above it.
    foot->setPosition(310.0f, 80.0f);
    board->addChild(foot);
}
