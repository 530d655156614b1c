// The guild window's memo board: the newest memo on top, the write button waiting for the
// memo time, and the writer's edit and the managers' delete.
#include <string>

#include "data/guild/info_guild.h"
#include "features/guild/guild_popup.h"
#include "features/guild/town_guild_memo_list.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_popup_look.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "ui/text_button.h"

namespace {

using namespace guild_look;

// The memo time of a player who just wrote: the write button waits for the next guild read.
constexpr int kJustWroteMemoTime = 99999;
// Added after each row, the last one included: three rows of 100 make a list 330 high.
constexpr float kMemoGap = 10.0f;

// A string field left out of a flatbuffers message reads as a null pointer; it becomes an empty
// text here.
std::string memoReplyText(const flatbuffers::String* text) { return text != nullptr ? text->str() : std::string(); }

InfoGuild& memoPageGuild() { return *UserInfo::getInstance().getGuildInfo(); }

}  // namespace

// Builds the strip with the write button and an empty scroll view above it. The rows come later,
// from recvGuildMemoList, which takes a null _scrollMemo as a sign that this has not run.
void TownGuildPopup::createPaperGuildMemo() {
    auto* paper = platform::Node::create();
    paper->setName("paperMemo");
    paper->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    paper->setPosition(0.0f, 0.0f);
    _paperBg->addChild(paper);
    _paper[PAPER_GUILD_MEMO] = paper;
    const platform::Size panel = _paperBg->getContentSize();

    platform::Scale9Sprite* bottom =
        ui_nodes::panel("res/ui/unit/unit_popup_paper_0_bottom.png", platform::Size(666.0f, 132.0f), kName);
    bottom->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottom->setPosition(panel.width * 0.5f, 24.0f);
    paper->addChild(bottom);
    const platform::Size q = bottom->getContentSize();
    ZubNode::ZubLabel* hint = ui_nodes::label(Language::Lang("common_642"), kFont, 24.0f, kDarkText);
    hint->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    hint->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    hint->setMaxScaleWidth(440.0f);
    hint->setPosition(q.width * 0.05f, q.height * 0.45f);
    bottom->addChild(hint);
    _buttonMemoWrite = TextButton::create(TextButton::TYPE_GREEN, platform::Size(150.0f, 76.0f),
                                          [this](ZubNode::ZubButtonItem* sender) { onClick_PaperMemo(sender); });
    _buttonMemoWrite->setName("MEMOWRITE");
    _buttonMemoWrite->setText(Language::Lang("common_641"), 0.0f);
    if (_buttonMemoWrite->label != nullptr) _buttonMemoWrite->label->setMaxScaleWidth(135.0f);
    _buttonMemoWrite->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    // Keeps 25 free at the strip's right end. With a strip of 666 and a button of 150 the centre
    // lies at 566, so the button starts at 491, past the hint, which begins at 33 and may take
    // 440.
    _buttonMemoWrite->setPosition(q.width - _buttonMemoWrite->getContentSize().width * 0.5f - 25.0f, q.height * 0.45f);
    bottom->addChild(_buttonMemoWrite);

    // Fills what the strip leaves. On a panel 900 high with a strip of 132 the view is 717 high
    // and starts at 159, so it ends at 876, the same 24 from the top as the strip is from the
    // bottom.
    _scrollMemo = platform::ScrollView::create(platform::Size(panel.width, panel.height - q.height - 51.0f));
    _scrollMemo->setName("memoScroll");
    _scrollMemo->setPosition(0.0f, bottom->getPositionY() + q.height + 3.0f);
    _scrollMemo->setDirection(platform::ScrollView::Direction::VERTICAL);
    _scrollMemo->setBounceable(false);
    paper->addChild(_scrollMemo);
}

void TownGuildPopup::sendGuildMemoList() {
    platform::RefPtr<TownGuildPopup> self(this);
    PacketManager::GuildMember::readGuildMemo(
        static_cast<std::uint32_t>(memoPageGuild().getIdx()),
        [self](const PacketManager::GuildMember::MemoListReply& reply) { self->recvGuildMemoList(reply); });
}

// Reuses the rows of the last read. All are blanked first, then as many as there are memos are
// filled from the front: with five rows and three memos, rows 0 to 2 show and rows 3 and 4 stay
// hidden.
void TownGuildPopup::recvGuildMemoList(const PacketManager::GuildMember::MemoListReply& reply) {
    for (TownGuildMemoList* row : _memoRows) {
        row->setVisible(false);
        // Clearing the index as well keeps a leftover row from matching a later edit of the memo
        // it used to show.
        row->setInfo(0, 0, 0, "", "", "");
    }
    if (_scrollMemo == nullptr) return;
    // A reply without a memo list is a null pointer; the board then stays blank and is still laid
    // out below.
    if (const auto* memos = reply.memos()) {
        std::size_t j = 0;
        // The server lists the oldest first; the board shows the newest on top.
        for (auto it = memos->rbegin(); it != memos->rend(); ++it, ++j) {
            const auto* memo = *it;
            TownGuildMemoList* row = nullptr;
            // j counts from the newest memo, so of three memos the last one in the reply goes to
            // row 0.
            if (j < _memoRows.size()) {
                row = _memoRows.at(j);
            } else {
                row = new TownGuildMemoList();
                row->setScrollView(_scrollMemo);
                _scrollMemo->addChild(row);
                _memoRows.pushBack(row);
                // Gives up the reference that new created; the list and the scroll view hold the
                // row from here on. It must come after both have taken it, or the row would be
                // destroyed.
                row->release();
            }
            row->setInfo(memo->memo_index(), memo->writer_emblem(), static_cast<int>(memo->writer_grade()),
                         memoReplyText(memo->writer_name()), memoReplyText(memo->text()), memoReplyText(memo->time()));
            row->setVisible(true);
        }
    }
    drawPaperGuildMemo();
}

// Lays out the rows in two passes, as y grows upwards and the first row's place depends on the
// total height. Two rows of 100 give a total of 220, with centres at 170 and 60.
void TownGuildPopup::drawPaperGuildMemo() {
    if (!isVisible() || _scrollMemo == nullptr) return;
    float total = 0.0f;
    for (TownGuildMemoList* row : _memoRows)
        if (row->isVisible()) total += row->getContentSize().height + kMemoGap;
    const float width = _scrollMemo->getViewSize().width;
    _scrollMemo->setContainerSize(platform::Size(width, total));
    // The smallest offset shows the top of the list, where the newest memo is. It depends on the
    // container's size, so that must be set first.
    _scrollMemo->setContentOffset(_scrollMemo->getMinContainerOffset(), false);
    float above = 0.0f;
    // Hidden rows are placed too. They come after the visible ones in the list, so they do not
    // shift them.
    for (TownGuildMemoList* row : _memoRows) {
        const float height = row->getContentSize().height;
        row->setPosition(width * 0.5f, total - above - height * 0.5f);
        above += height + kMemoGap;
    }
    // Off while a memo time of 1 or more remains, which includes the value that recvGuildMemo sets
    // after a successful write.
    _buttonMemoWrite->setEnabled(memoPageGuild().getGuildMemoTime() < 1);
}

void TownGuildPopup::onClick_PaperMemo(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    platform::RefPtr<TownGuildPopup> self(this);
    // The editor hands its text to cbMemo; the reference in the callback keeps this window alive
    // for as long as the editor holds it.
    GuildPopup* editor = GuildPopup::createWithWritePopup(
        GuildPopup::WRITE_MEMO, [self](const std::string& text) { self->cbMemo(text); }, "");
    if (GameSceneUI* hud = GameSceneUI::getInstance(); editor != nullptr && hud != nullptr) hud->addPopup(editor, true);
}

// Passes on a copy, so that sending does not depend on the editor's own string.
void TownGuildPopup::cbMemo(const std::string& text) { sendGuildMemo(std::string(text)); }

void TownGuildPopup::sendGuildMemo(const std::string& text) {
    platform::RefPtr<TownGuildPopup> self(this);
    PacketManager::GuildMember::registGuildMemo(static_cast<std::uint32_t>(memoPageGuild().getIdx()), text,
                                                [self, text](int result) { self->recvGuildMemo(result, text); });
}

void TownGuildPopup::recvGuildMemo(int result, const std::string&) {
    if (result != 0) return;
    // Set before the visibility check, so that the wait also holds for a window closed during the
    // request. A failed write returns above and leaves the button as it was.
    memoPageGuild().setGuildMemoTime(kJustWroteMemoTime);
    // The board's read is for the board alone: a closed window reads nothing and builds no page.
    if (isVisible()) drawTap();
}

void TownGuildPopup::sendGuildMemoEdit(int memoIdx, const std::string& text) {
    platform::RefPtr<TownGuildPopup> self(this);
    // The callback keeps the index and the new text, as the answer brings just a result and the
    // row is updated from these without another read.
    PacketManager::GuildMember::updateGuildMemo(
        static_cast<std::uint32_t>(memoPageGuild().getIdx()), static_cast<std::uint32_t>(memoIdx), text,
        [self, memoIdx, text](int result) { self->recvGuildMemoEdit(result, memoIdx, text); });
}

void TownGuildPopup::recvGuildMemoEdit(int result, int memoIdx, const std::string& text) {
    if (result == 0) {
        for (TownGuildMemoList* row : _memoRows) {
            if (row->getMemoIdx() != memoIdx) continue;
            row->setMemoText(text);
            // Must come before the layout below, which reads the row's height, and that can differ
            // with the new text.
            row->drawInfo();
            break;
        }
    }
    // Runs after a failure as well, and takes the board back to the top.
    drawPaperGuildMemo();
}

void TownGuildPopup::sendGuildMemoDelete(int memoIdx) {
    platform::RefPtr<TownGuildPopup> self(this);
    PacketManager::GuildMember::deleteGuildMemo(
        static_cast<std::uint32_t>(memoPageGuild().getIdx()), static_cast<std::uint32_t>(memoIdx),
        [self, memoIdx](int result) { self->recvGuildMemoDelete(result, memoIdx); });
}

void TownGuildPopup::recvGuildMemoDelete(int result, int) {
    // The row is not removed here; the page is redrawn through drawTap. A failed delete or a
    // closed window changes nothing.
    if (result == 0 && isVisible()) drawTap();
}
