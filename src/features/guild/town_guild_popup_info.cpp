// The guild window's information page: the summary panel, the notice and its editor, and the
// join type the panel changes.
#include <string>

#include "data/guild/info_guild.h"
#include "features/guild/guild_label.h"
#include "features/guild/guild_popup.h"
#include "features/guild/town_guild_info.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_popup_look.h"
#include "net/messages/packet_manager_guild.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"

namespace {

using namespace guild_look;

InfoGuild& infoPageGuild() { return *UserInfo::getInstance().getGuildInfo(); }

}  // namespace

// Builds the page from the top down, each part placed from the one above it. Nothing here reads
// the guild; drawPaperGuildInfo fills the nodes later, so they must exist before it runs.
void TownGuildPopup::createPaperGuildInfo() {
    auto* paper = platform::Node::create();
    paper->setName("paperInfo");
    paper->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    paper->setPosition(0.0f, 0.0f);
    _paperBg->addChild(paper);
    _paper[PAPER_GUILD_INFO] = paper;
    const platform::Size panel = _paperBg->getContentSize();

    _guildInfo = new TownGuildInfo(nullptr, 0);
    // Gives up the creation reference, leaving the page node to hold the panel once it is added
    // below.
    _guildInfo->autorelease();
    _guildInfo->setPosition(panel.width * 0.5f, panel.height - 30.0f);
    // Stays hidden until the first draw has given it a guild, since it is constructed with none.
    _guildInfo->setVisible(false);
    paper->addChild(_guildInfo);

    // Treats the panel's position as its top edge. With a position of 870 and a background 300
    // high, the bottom is 570, the divider goes to 530 and the notice box hangs from 490.
    const float infoBottom = _guildInfo->getPositionY() - _guildInfo->getBackground()->getContentSize().height;
    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kName);
    divider->setPosition(panel.width * 0.5f, infoBottom - 40.0f);
    divider->setScaleX(1.15f);
    paper->addChild(divider);

    platform::Scale9Sprite* box =
        ui_nodes::panel("res/ui/unit/unit_popup_paper_2.png", platform::Size(640.0f, 406.0f), kName);
    box->setName("noticeBox");
    box->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    box->setPosition(panel.width * 0.5f, divider->getPositionY() - 40.0f);
    paper->addChild(box);
    const platform::Size boxSize = box->getContentSize();
    platform::Label* title = createGuildLabel(box, Language::Lang("common_381"), kFont, 30, kDarkText,
                                              boxSize.width * 0.5f, boxSize.height - 37.0f, 0.5f, 0.5f);
    // The top 74 units of the box belong to the title, centred in them at 37 from the top. The
    // notice is centred in the rest: for a height of 406 that is 332 units, with the middle at
    // 166.
    _labelNotice = createGuildLabel(box, Language::Lang("common_382"), "", 24, kDarkText, boxSize.width * 0.5f,
                                    (boxSize.height - 74.0f) * 0.5f, 0.5f, 0.5f);
    _labelNotice->setName("notice");
    _labelNotice->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
    // A width of 0 fixes no width; the line limit of 500 below does the wrapping and keeps the
    // text inside the 640 wide box.
    _labelNotice->setDimensions(0.0f, boxSize.height - 74.0f);
    _labelNotice->setMaxLineWidth(500.0f);

    _buttonNotice = ZubNode::ZubSpriteButton::create(
        "res/ui/guild/guilde_btn_edit.png", [this](ZubNode::ZubButtonItem* sender) { onClick_PaperInfo(sender); });
    _buttonNotice->setName("GUILDNOTICE");
    _buttonNotice->setPosition(boxSize.width * 0.92f, title->getPositionY());
    _buttonNotice->setVisible(false);
    box->addChild(_buttonNotice);
}

// Raises the loading popup before the request, and both callbacks take it down again, so a new way
// out of this exchange has to hide it too.
void TownGuildPopup::sendGuildInfo() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    platform::RefPtr<TownGuildPopup> self(this);
    InfoGuild& own = infoPageGuild();
    PacketManager::Guild::readGuildInfo(
        static_cast<unsigned int>(own.getIdx()), &own, [self](const char* reply) { self->recvGuildInfo(reply); },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

// The reply text is not used: the page is redrawn from the player's guild record, the same one
// that was handed to the request.
void TownGuildPopup::recvGuildInfo(const char*) {
    drawPaperGuildInfo();
    PopupManager::getInstance()->hideLoadingPopup(false);
}

void TownGuildPopup::drawPaperGuildInfo() {
    // The reply handlers call this without checks of their own, so this test is what lets an
    // answer that comes after closing, or before the page is built, pass without touching a node.
    if (!isVisible() || _guildInfo == nullptr) return;
    InfoGuild& own = infoPageGuild();
    _guildInfo->setGuild(&own);
    _guildInfo->setMode(0);
    _guildInfo->drawInfo();
    _guildInfo->setVisible(true);
    _labelNotice->setString(own.getNotice());
    // Editing the notice is offered to grade 0 alone, and it is decided anew on each draw because
    // the grade can change while the window lives.
    _buttonNotice->setVisible(own.getGuildMyGrade() == 0);
}

void TownGuildPopup::onClick_PaperInfo(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    // Buttons are told apart by node name, so this text must match the one set in
    // createPaperGuildInfo. Another sender gets the click sound and nothing more.
    if (sender->getName() != "GUILDNOTICE") return;
    platform::RefPtr<TownGuildPopup> self(this);
    // The notice as the page shows it, the placeholder text for an empty one.
    GuildPopup* editor = GuildPopup::createWithWritePopup(
        GuildPopup::WRITE_NOTICE, [self](const std::string& text) { self->cbNotice(text); },
        infoPageGuild().getNotice());
    // The editor is shown only if it was created and there is a HUD to hold it.
    if (GameSceneUI* hud = GameSceneUI::getInstance(); editor != nullptr && hud != nullptr) hud->addPopup(editor, true);
}

void TownGuildPopup::cbNotice(const std::string& text) { sendGuildNotice(std::string(text)); }

void TownGuildPopup::sendGuildNotice(const std::string& text) {
    platform::RefPtr<TownGuildPopup> self(this);
    // The text is captured by value, because the caller's string may be gone by the time the
    // answer comes.
    PacketManager::GuildMember::updateGuildNotify(
        static_cast<std::uint32_t>(infoPageGuild().getIdx()), text,
        [self, text](int result) { self->recvGuildNotice(result, text); });
}

void TownGuildPopup::recvGuildNotice(int result, const std::string& text) {
    // The record takes the new notice only after a result of 0, so a refused edit leaves the old
    // text on the page.
    if (result != 0) return;
    infoPageGuild().setNotice(text);
    drawPaperGuildInfo();
}

void TownGuildPopup::cbJoinType(int joinType) { sendGuildJoinType(joinType); }

void TownGuildPopup::sendGuildJoinType(int joinType) {
    platform::RefPtr<TownGuildPopup> self(this);
    // The request carries the join type as 8 bits while the callback keeps the full int, so the
    // value must lie in 0 to 255 for both to agree; 256 would be sent as 0.
    PacketManager::GuildMember::updateGuildJoinType(
        static_cast<std::uint32_t>(infoPageGuild().getIdx()), static_cast<std::uint8_t>(joinType),
        [self, joinType](int result) { self->recvGuildJoinType(result, joinType); });
}

void TownGuildPopup::recvGuildJoinType(int result, int joinType) {
    // As with the notice, the record changes only once the request has succeeded, and the redraw
    // then shows the new type.
    if (result != 0) return;
    infoPageGuild().setJoinType(joinType);
    drawPaperGuildInfo();
}
