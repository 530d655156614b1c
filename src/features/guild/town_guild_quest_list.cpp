/*
 * Shows a guild quest in a table row and carries the player's acceptance of it to the server and
 * back. create builds an empty row; it needs setQuest and then drawInfo before it shows anything
 * of a quest. A tap must pass the dungeon and limit checks before the request goes out. The reply
 * handler then reports the result and, on success, resets the quest's progress and runs the done
 * callback.
 */
#include "features/guild/town_guild_quest_list.h"

#include "features/guild/town_guild_popup.h"

#include <cstddef>
#include <new>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "features/guild/town_guild_popup_look.h"
#include "net/messages/packet_manager_guild_member.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

using namespace guild_look;

constexpr const char* kQuestScreen = "TownGuildQuestList";
constexpr float kQuestRewardScale = 0.394f;
constexpr int kQuestPremiumGrade = 2;

// The left edge stays fixed at the label's x. An anchorY of 0.5 centres the text on its y, while
// 1.0 hangs it from there, so a longer description grows downwards.
ZubNode::ZubLabel* questLabel(platform::Node* parent, float size, float anchorY) {
    ZubNode::ZubLabel* label = ui_nodes::label("", kFont, size, kDarkText);
    label->setAnchorPoint(platform::Vec2(0.0f, anchorY));
    label->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    parent->addChild(label);
    return label;
}

}  // namespace

// Returns null if allocation or init fails. A row that succeeds is autoreleased, so the caller
// must add or retain it to keep it.
TownGuildQuestList* TownGuildQuestList::create() {
    auto* row = new (std::nothrow) TownGuildQuestList;
    if (row != nullptr && row->init()) {
        row->autorelease();
        return row;
    }
    delete row;
    return nullptr;
}

bool TownGuildQuestList::init() {
    if (!platform::TableViewCell::init()) return false;
    initUI();
    return true;
}

void TownGuildQuestList::initUI() {
    _background = ui_nodes::panel("res/ui/guild/guildquest_list_bg.png", kQuestScreen);
    const platform::Size size = _background->getContentSize();
    setContentSize(size);
    _background->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(_background);
    _labelTitle = questLabel(_background, 26.0f, 0.5f);
    _labelTitle->setName("questTitle");
    _labelTitle->setPosition(42.5f, size.height - 37.5f);
    _labelDesc = questLabel(_background, 24.0f, 1.0f);
    _labelDesc->setName("questDesc");
    _labelDesc->setPosition(42.5f, _labelTitle->getPositionY() - 42.5f);
    for (int i = 0; i < kRewardCells; ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
        // A cell that could not be created stays null in _rewards, which drawInfo checks; the
        // others keep their places.
        if (cell == nullptr) continue;
        cell->setScale(kQuestRewardScale);
        cell->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        // The step between cells is scaled along with them: a cell 150 wide gives (150 + 10) *
        // 0.394 = 63.04, so the second starts at 105.54.
        cell->setPosition(42.5f + static_cast<float>(i) * (cell->getContentSize().width + 10.0f) * kQuestRewardScale, 70.0f);
        _background->addChild(cell);
        _rewards[static_cast<std::size_t>(i)] = cell;
    }
    _buttonAccept = TextButton::create(TextButton::TYPE_GREEN, platform::Size(190.0f, 80.0f),
                                       [this](ZubNode::ZubButtonItem* sender) { onClick_Accept(sender); });
    _buttonAccept->setName("ACCEPT");
    _buttonAccept->setText(Language::Lang("common_904"), 0.0f);
    _buttonAccept->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    _buttonAccept->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    _buttonAccept->setPosition(size.width - 42.5f, 35.0f);
    _background->addChild(_buttonAccept);
    _premium = ui_nodes::sprite("res/ui/guild/guildquest_premium.png", kQuestScreen);
    _premium->setScale(0.8f);
    _premium->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    _premium->setPosition(size.width - 42.5f, _labelTitle->getPositionY() - 1.25f);
    _premium->setVisible(false);
    _background->addChild(_premium);
}

// Can be called again after setQuest with another quest, since it sets each cell's visibility
// anew. Without a quest it leaves the row as it is.
void TownGuildQuestList::drawInfo() {
    if (_quest == nullptr) return;
    _labelTitle->setString(_quest->getTitle());
    _labelDesc->setString(_quest->getDesc());
    _premium->setVisible(_quest->getGrade() == kQuestPremiumGrade);
    const auto& types = _quest->getRewardTypes();
    const auto& idxs = _quest->getRewardIdxs();
    const auto& counts = _quest->getRewardCounts();
    for (int i = 0; i < kRewardCells; ++i) {
        CellItem* cell = _rewards[static_cast<std::size_t>(i)];
        if (cell == nullptr) continue;
        const auto at = static_cast<std::size_t>(i);
        // The three reward lists are read in parallel, so a cell needs an entry in each and a type
        // of at least 1. With three types but two counts, the third cell stays hidden.
        const bool filled = at < types.size() && at < idxs.size() && at < counts.size() && types[at] >= 1;
        cell->setVisible(filled);
        if (filled) cell->setReward(types[at], idxs[at], counts[at]);
    }
}

void TownGuildQuestList::onClick_Accept(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    PopupManager* popups = PopupManager::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Without a HUD the player counts as outside a dungeon and the check is passed over.
    if (hud != nullptr && hud->isKindOfDungeon(true)) {
        popups->showToastPopup(Language::Lang("common_544"));
        return;
    }
    // The limit is the setting's whole part: 3.5 allows three quests a day, not four.
    const int most = GameManager::GetSettingInt(E_SETTING::GUILD_QUEST_MAXCOUNT);
    const UserInfo& user = UserInfo::getInstance();
    // Completed quests use up the limit as well: with a limit of 3, one running and two completed
    // quests already refuse another.
    const std::size_t taken = user.guildQuests.size() + user.guildQuestsCompleted.size();
    // The test for a positive limit must come before the cast, because a negative number would
    // turn into a huge unsigned one and let every quest through.
    if (most > 0 && taken < static_cast<std::size_t>(most)) {
        sendAcceptGuildQuest();
    } else {
        popups->showToastPopup(ZubUtils::format(Language::Lang("common_1789").c_str(), most));
    }
}

void TownGuildQuestList::sendAcceptGuildQuest() {
    if (_quest == nullptr) return;
    // The callback's reference keeps this row alive until the reply, even if the table has dropped
    // it by then.
    platform::RefPtr<TownGuildQuestList> self(this);
    PacketManager::GuildMember::acceptGuildQuest(
        static_cast<std::uint32_t>(UserInfo::getInstance().getGuildInfo()->getIdx()),
        static_cast<std::uint32_t>(_quest->getIdx()), [self](int result) { self->recvAcceptGuildQuest(result); });
}

void TownGuildQuestList::recvAcceptGuildQuest(int result) {
    PopupManager* popups = PopupManager::getInstance();
    popups->hideLoadingPopup(false);
    // An answer after the guild window closed keeps the quest's record but says nothing over what shows now.
    const TownGuildPopup* window = TownGuildPopup::shared();
    const bool shown = getParent() != nullptr && window != nullptr && window->isVisible();
    // A refusal ends here: progress stays untouched and the done callback does not run.
    if (result != 0) {
        if (shown)
            popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                   Language::Lang("common_1784"), {}, {});
        return;
    }
    if (shown) popups->showToastPopup(Language::Lang("common_905"), true);
    // The table's record of the accepted quest, found by its index; one outside the table changes nothing.
    InfoGuildQuest* accepted = _quest != nullptr ? GameManager::getInstance().guild().GetGuildQuestInfo(_quest->getIdx()) : nullptr;
    if (accepted != nullptr) accepted->setProgress(0);
    // Runs after the progress reset and also when the guild window is no longer shown, so the
    // callback must not count on an open window.
    if (_done) _done();
}
