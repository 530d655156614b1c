/*
 * Builds one opponent row and keeps that opponent's figures for later clicks. The widgets are made
 * once in init and refilled by setData whenever the opponent changes, so init has to run first.
 * Whether the check box is visible is the row's own record of being open to selection; no separate
 * flag exists. A click on the box only reports the wished state through the callback, and the tick
 * changes when setSelect is called from outside. A click on the info button requests the
 * opponent's team and shows it in a popup once the reply is in.
 */
#include "features/arena/town_new_arena_enemy_cell.h"

#include <new>
#include <utility>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/arena/arena_hub_look.h"
#include "features/arena/new_arena_grade.h"
#include "features/content_entry/player_deck_popup.h"
#include "net/messages/packet_manager_another_team.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kCellScreen = "TownNewArenaEnemyCell";
constexpr const char* kNoGuildEmblem = "res/icon/guild/bg_00.png";
// Goes both into the team request and to the popup that shows the team, so the two agree on the
// slot.
constexpr int kNewArenaSlot = 27;
constexpr std::int8_t kFinishWin = 0;
constexpr std::int8_t kFinishDraw = 2;
const platform::Color3B kName(94, 72, 50);
const platform::Color3B kGuild(187, 114, 61);

// Values other than 0 and 2 fall through to the lose picture, so a finish type of 1 and an
// unexpected one look the same.
const char* resultPicture(std::int8_t finishType) {
    if (finishType == kFinishWin) return "res/ui/common/common_win.png";
    if (finishType == kFinishDraw) return "res/ui/common/common_draw.png";
    return "res/ui/common/common_lose.png";
}

}  // namespace

TownNewArenaEnemyCell* TownNewArenaEnemyCell::create() { return initialisedNode(new (std::nothrow) TownNewArenaEnemyCell); }

bool TownNewArenaEnemyCell::init() {
    if (!platform::Node::init()) return false;
    const platform::Size size(kWidth, kHeight);
    setContentSize(size);
    setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // With a height of 120 the middle is 60, which puts the name line at 80 and the guild line at
    // 40.
    const float middle = size.height * 0.5f;

    platform::Scale9Sprite* back = ui_nodes::panel("res/ui/common/common_text_bg_9.png", size, kCellScreen);
    back->setContentSize(size);
    back->setPosition(size.width * 0.5f, middle);
    addChild(back);

    checkBox = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_check_bg_2.png", [this](ZubNode::ZubButtonItem* sender) { onClick_CheckBox(sender); });
    checkBox->setName("checkBox");
    checkBox->setScale(2.0f);
    checkBox->setPosition(50.0f, middle);
    addChild(checkBox, 1);
    checkIcon = ui_nodes::sprite("res/ui/common/common_check_1.png", kCellScreen);
    checkIcon->setName("check");
    // The tick is a child of the check box: it is centred in the box's own size, scales with it
    // and disappears when the box is hidden.
    const platform::Size box = checkBox->getContentSize();
    checkIcon->setPosition(box.width * 0.5f, box.height * 0.5f);
    checkIcon->setVisible(false);
    checkBox->addChild(checkIcon, 1);
    // The result mark takes the same spot as the check box but is its sibling, since it has to
    // show exactly when the box is hidden.
    resultMark = platform::Sprite::create();
    resultMark->setName("result");
    resultMark->setScale(0.6f);
    resultMark->setPosition(checkBox->getPosition());
    resultMark->setVisible(false);
    addChild(resultMark, 1);

    portrait = platform::Sprite::create();
    portrait->setScale(0.8f);
    portrait->setPosition(150.0f, middle);
    addChild(portrait, 1);

    nameLabel = platform::Label::createWithSystemFont("", "", 26.0f);
    nameLabel->setName("nickname");
    nameLabel->setColor(kName);
    nameLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    // A third of the row is left for the name: 650 * 0.34 gives 221, so a full line runs from 210
    // to 431, with the info button after it.
    nameLabel->setMaxLineWidth(size.width * 0.34f);
    nameLabel->setPosition(210.0f, middle + 20.0f);
    addChild(nameLabel, 1);
    infoButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_btn_map.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Info(sender); });
    infoButton->setName("info");
    infoButton->setScale(0.6f);
    infoButton->setPosition(nameLabel->getPositionX() + 20.0f, nameLabel->getPositionY());
    addChild(infoButton, 1);

    // The three emblem sprites share one position so that their pictures stack into a single guild
    // emblem.
    for (platform::Sprite*& emblem : emblems) {
        emblem = platform::Sprite::create();
        emblem->setScale(0.25f);
        emblem->setPosition(nameLabel->getPositionX() + 12.0f, middle - 20.0f);
        addChild(emblem, 1);
    }
    guildLabel = platform::Label::createWithSystemFont(Language::Lang("common_1508"), "", 22.0f);
    guildLabel->setName("guild");
    guildLabel->setColor(kGuild);
    guildLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    guildLabel->setMaxLineWidth(size.width * 0.28f);
    guildLabel->setPosition(nameLabel->getPositionX() + 30.0f, middle - 20.0f);
    addChild(guildLabel, 1);

    platform::Sprite* pointsBox = ui_nodes::sprite("res/ui/common/common_text_bg_11.png", kCellScreen);
    pointsBox->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    pointsBox->setPosition(size.width - 20.0f, middle);
    addChild(pointsBox, 1);
    const platform::Size pointsSize = pointsBox->getContentSize();
    gradeIcon = platform::Sprite::create();
    gradeIcon->setName("grade");
    gradeIcon->setScale(0.35f);
    gradeIcon->setPosition(pointsSize.width * 0.2f, pointsSize.height * 0.5f);
    pointsBox->addChild(gradeIcon);
    // The points are anchored at their right end, so a longer number grows left towards the grade
    // icon and stays inside the box.
    pointsLabel = ui_nodes::outlinedLabel("0", 28.0f, platform::Color3B::WHITE);
    pointsLabel->setName("points");
    pointsLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    pointsLabel->setPosition(pointsSize.width * 0.9f, pointsSize.height * 0.5f);
    pointsBox->addChild(pointsLabel);
    return true;
}

// Accepts a null info: the row then has an empty name, zero figures, portrait 0 and the look of a
// player without a guild. The user index of 0 it leaves behind is what onClick_Info checks.
void TownNewArenaEnemyCell::setData(int slotIdx, bool fought, std::int8_t finishType, const proto::proto_userArenaRankingInfo_v4* info) {
    idx = static_cast<std::uint32_t>(slotIdx);
    userIdx = info != nullptr ? info->user_idx() : 0;
    userName = info != nullptr ? arena_hub_look::textOf(info->nickname()) : std::string();
    points = info != nullptr ? info->point() : 0;
    rank = info != nullptr ? info->rank() : 0;
    record = info != nullptr ? std::array<int, 3>{info->record_1(), info->record_2(), info->record_3()}
                             : std::array<int, 3>{};
    gradeIdx = info != nullptr ? info->grade() : 0;
    // A refilled row starts without a tick, so the last opponent's choice does not pass to the new
    // one; setSelect puts it back where due.
    checkIcon->setVisible(false);

    checkBox->setVisible(!fought);
    resultMark->setVisible(fought);
    if (fought) {
        resultMark->setTexture(resultPicture(finishType));
        resultMark->setScale(0.6f);
    }

    const std::string frame =
        GameManager::getInstance().characters().GetPortraitIconName(info != nullptr ? info->portrait() : 0);
    // An empty frame name is skipped, which leaves the portrait sprite as it was.
    if (!frame.empty()) portrait->setSpriteFrame(frame);
    nameLabel->setString(userName);
    // The button follows the end of the name, so this comes after the new text is set. With the
    // name at 210, a text width of 100 and a button 50 wide after scaling, its x is 210 + 100 + 25
    // = 335.
    infoButton->setPositionX(nameLabel->getPositionX() + nameLabel->getContentSize().width +
                             infoButton->getBoundingBox().size.width * 0.5f);

    const std::string guild = info != nullptr ? arena_hub_look::textOf(info->guild_name()) : std::string();
    // Both branches settle the visibility of all three layers, because the row may have shown a
    // guild before. Without a guild only layer 0 stays, with the plain background.
    if (!guild.empty()) {
        const std::array<int, 3> parts{info->emblem_0(), info->emblem_1(), info->emblem_2()};
        for (int layer = 0; layer < 3; ++layer) {
            platform::Sprite* emblem = emblems[static_cast<std::size_t>(layer)];
            emblem->setTexture(GameManager::GetGuildIconPath(layer, parts[static_cast<std::size_t>(layer)]));
            emblem->setVisible(true);
        }
        guildLabel->setString(guild);
    } else {
        emblems[0]->setTexture(kNoGuildEmblem);
        emblems[0]->setVisible(true);
        emblems[1]->setVisible(false);
        emblems[2]->setVisible(false);
        guildLabel->setString(Language::Lang("common_1508"));
    }

    gradeIcon->setTexture(GameManager::GetArenaGradeIconPath(new_arena_grade::icon(gradeIdx), false, false));
    pointsLabel->setString(std::to_string(points));
}

// The callback gets the opposite of the present tick, true when the row is being ticked. Without a
// callback the click only makes its sound.
void TownNewArenaEnemyCell::onClick_CheckBox(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(arena_hub_look::kButtonSound);
    // The hub redraws the tick from the matching list.
    if (selectCallback) selectCallback(!checkIcon->isVisible(), userName, idx, userIdx);
}

void TownNewArenaEnemyCell::onClick_Info(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(arena_hub_look::kButtonSound);
    // A row filled without a player has no team to request, so it ends in an alert before the
    // loading popup is opened.
    if (userIdx == 0) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                    Language::Lang("common_3236"), {}, {});
        return;
    }
    // The entry below adapts the figures to the deck view: grade index 4 goes in as 5, and a
    // record of 5, 2, 1 as 5, 1, 2. Negative points become 0, as the cast to unsigned would turn
    // -1 into a huge number.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The row may be refilled by the time the team arrives: the reply carries its own copy.
    const PlayerDeckView::Entry entry{userName,  gradeIdx + 1, rank, static_cast<std::uint64_t>(points < 0 ? 0 : points),
                                      record[0], record[2],    record[1]};
    // This reference keeps the row alive until the callback is done with it, even if the hub drops
    // the row in the meantime.
    const platform::RefPtr<TownNewArenaEnemyCell> self(this);
    PacketManager::AnotherTeam::readAnotherUserInfo(
        static_cast<int>(userIdx), kNewArenaSlot,
        [self, entry](const char*, platform::RefVector<InfoUnit> heroes, platform::RefVector<InfoPet> pets,
                      platform::RefVector<InfoEquip> heroPieces, platform::RefVector<InfoUnit> supporters,
                      platform::RefVector<InfoEquip> supporterPieces, platform::RefVector<InfoMonster> zuvuvors) {
            // The loading popup is closed ahead of the early returns, so that none of them leaves
            // it on screen.
            arena_hub_look::hideLoading();
            // A row whose hub has closed is off the screen: the team is not shown.
            if (!self->isRunning()) return;
            GameSceneUI* hud = GameSceneUI::getInstance();
            PlayerDeckPopup* popup = PlayerDeckPopup::create(kNewArenaSlot);
            if (hud == nullptr || popup == nullptr) return;
            hud->addPopup(popup, true);
            popup->showPopup(entry, std::move(heroes), std::move(pets), std::move(heroPieces), std::move(supporters),
                             std::move(supporterPieces), std::move(zuvuvors));
        },
        arena_hub_look::hideLoading);
}

// While the box is hidden the call changes nothing, so a fought row cannot be ticked by a
// select-all.
void TownNewArenaEnemyCell::setSelect(bool selected) {
    if (checkBox->isVisible()) checkIcon->setVisible(selected);
}

bool TownNewArenaEnemyCell::isSelectable() const { return checkBox->isVisible(); }

// Both are asked because the hub hides the box of a row without an opponent and leaves the tick's
// own flag untouched.
bool TownNewArenaEnemyCell::isSelect() const { return checkBox->isVisible() && checkIcon->isVisible(); }
