/*
 * Draws one player's row in a ranking list and opens that player's team on request. The
 * constructor builds the nodes once; setData then stores a record and calls drawInfo, so one row
 * can show different players in turn. drawInfo writes the common parts, then the guild emblem, and
 * last the changes for the ranking kind, which overwrite some of the earlier results. A press on
 * the record button asks the server for the team and shows it in a PlayerDeckView when the reply
 * comes.
 */
#include "ui/rank/cell_rank_list.h"

#include <utility>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "net/messages/packet_manager_another_team.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/rank/player_deck_view.h"
#include "ui/rank/rank_medal.h"

namespace {

constexpr const char* kRankScreen = "CellRankList";
constexpr const char* kArenaPointIcon = "res/ui/arena/arena_icon_point_1.png";
constexpr const char* kNoGuildEmblem = "res/icon/guild/bg_00.png";
constexpr int kEggIcon = 101;
const platform::Color3B kRankLightColour(247, 245, 235);
const platform::Color3B kRankNameColour(94, 72, 50);
const platform::Color3B kGuild(187, 114, 61);

platform::Label* systemLabel(const std::string& text, float size, const platform::Color3B& colour) {
    platform::Label* label = platform::Label::createWithSystemFont(text, "", size);
    label->setColor(colour);
    label->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    return label;
}

// The picture beside the score, by ranking kind; a sprite frame for the damage icon.
struct PointsIcon {
    // Says how drawKind finds the image. picture is set for FILE and FRAME only; GRADE and EGG get
    // their path from GameManager, and NONE loads nothing.
    enum Source { FILE, FRAME, GRADE, EGG, NONE } source;
    const char* picture;
    float scale;
};

PointsIcon pointsIconOf(E_RANKLIST kind) {
    switch (kind) {
        case RANKLIST_ARENA:
        case RANKLIST_GRAND_ARENA:
            return {PointsIcon::FILE, kArenaPointIcon, 0.8f};
        case RANKLIST_ARENA_SEASON:
        case RANKLIST_GRAND_ARENA_SEASON:
        case RANKLIST_GRADE:
        case RANKLIST_NEW_ARENA:
            return {PointsIcon::GRADE, nullptr, 0.35f};
        case RANKLIST_EGG:
            return {PointsIcon::EGG, nullptr, 0.5f};
        case RANKLIST_CARROT:
            return {PointsIcon::FILE, "res/ui/pet/pet_carrot.png", 0.6f};
        case RANKLIST_TOWER:
            return {PointsIcon::FILE, "res/ui/infinity/infinity_icon_tower.png", 1.0f};
        case RANKLIST_EVENT_SHOP:
            return {PointsIcon::NONE, nullptr, 1.0f};
        case RANKLIST_ZUVUVOR_PARK:
            return {PointsIcon::FILE, "res/ui/zuvuvor_park/semiconductor_icon.png", 1.7f};
        case RANKLIST_GUILD_RAID:
        // A kind without a case of its own gets the guild raid's damage icon, in line with
        // drawnAsGuildRaid.
        default:
            return {PointsIcon::FRAME, "battle_icon_damage.png", 0.8f};
    }
}

bool hasRecordButton(E_RANKLIST kind) {
    switch (kind) {
        case RANKLIST_ARENA:
        case RANKLIST_ARENA_SEASON:
        case RANKLIST_GRAND_ARENA:
        case RANKLIST_GRAND_ARENA_SEASON:
        case RANKLIST_GRADE:
        case RANKLIST_NEW_ARENA:
            return true;
        default:
            return false;
    }
}

// Kinds drawn as the guild raid: every kind the table does not name.
bool drawnAsGuildRaid(E_RANKLIST kind) { return kind == RANKLIST_GUILD_RAID || kind < RANKLIST_ARENA || kind > RANKLIST_NEW_ARENA; }

// The content whose team the record button asks for; 0 for kinds that open nothing.
int recordSlotOf(E_RANKLIST kind) {
    // A season ranking asks for the same team as the arena it belongs to.
    switch (kind) {
        case RANKLIST_ARENA:
        case RANKLIST_ARENA_SEASON:
            return 1;
        case RANKLIST_GRAND_ARENA:
        case RANKLIST_GRAND_ARENA_SEASON:
            return 9;
        case RANKLIST_NEW_ARENA:
            return 27;
        default:
            return 0;
    }
}

}  // namespace

CellRankList::CellRankList(const platform::Size& size) {
    init();
    // The size has to be known before build, which places everything from it.
    setContentSize(size);
    setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    build();
}

// Each part is placed from the one before it, so moving one shifts those that follow. The rank is
// at 50, the portrait at 130, the name and emblem at 180 and the guild name at 210.
void CellRankList::build() {
    const platform::Size size = getContentSize();
    background = ui_nodes::panel("res/ui/common/common_text_bg_9.png", size, kRankScreen);
    background->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(background);
    const float middle = size.height / 2.0f;

    rankLabel = ui_nodes::outlinedLabel("0", 32.0f, kRankLightColour);
    rankLabel->setPosition(50.0f, middle);
    background->addChild(rankLabel);

    portraitSprite = platform::Sprite::create();
    portraitSprite->setScale(0.8f);
    portraitSprite->setPosition(rankLabel->getPositionX() + 80.0f, middle);
    background->addChild(portraitSprite);
    const platform::Vec2 portraitAt = portraitSprite->getPosition();

    nameLabel = systemLabel("Name", 26.0f, kRankNameColour);
    nameLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    nameLabel->setMaxLineWidth(120.0f);
    nameLabel->setPosition(portraitAt.x + 50.0f, portraitAt.y + 20.0f);
    background->addChild(nameLabel);

    // The three sprites share one spot and together form a single emblem. They are added in the
    // order edge, background, symbol, which drawEmblems relies on.
    for (platform::Sprite*& emblem : emblems) {
        emblem = platform::Sprite::create();
        emblem->setScale(0.25f);
        emblem->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        emblem->setPosition(nameLabel->getPositionX(), portraitAt.y - 20.0f);
        background->addChild(emblem);
    }

    guildLabel = systemLabel(Language::Lang("common_1508"), 22.0f, kGuild);
    guildLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    guildLabel->setPosition(nameLabel->getPositionX() + 30.0f, portraitAt.y - 20.0f);
    background->addChild(guildLabel);

    recordButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_btn_map.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Record(sender); });
    recordButton->setScale(0.6f);
    // Only a first position; drawInfo moves the button to the end of the name.
    recordButton->setPosition(size.width - 1.5f * recordButton->getBoundingBox().size.width, middle);
    recordButton->setVisible(false);
    background->addChild(recordButton);

    pointsBackground = ui_nodes::sprite("res/ui/common/common_text_bg_11.png", kRankScreen);
    pointsBackground->setName("spPointBg");
    pointsBackground->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    pointsBackground->setPosition(size.width - 25.0f, middle);
    background->addChild(pointsBackground);
    const platform::Size pointsSize = pointsBackground->getContentSize();

    pointsIcon = platform::Sprite::create();
    pointsIcon->setScale(0.8f);
    // The icon and the score are children of the points background, so their positions are
    // fractions of its size, not of the row's.
    pointsIcon->setPosition(0.2f * pointsSize.width, 0.5f * pointsSize.height);
    pointsBackground->addChild(pointsIcon);

    pointsLabel = ui_nodes::outlinedLabel("0", 22.0f, platform::Color3B::WHITE);
    pointsLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    pointsLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    pointsLabel->setPosition(0.9f * pointsSize.width, 0.5f * pointsSize.height);
    pointsBackground->addChild(pointsLabel);

    pointsTitle = ui_nodes::outlinedLabel(Language::Lang("common_1118"), 18.0f, platform::Color3B::WHITE);
    pointsTitle->setName("eventShopPointTitle");
    pointsTitle->setVisible(false);
    // This heading is a child of the row background, so it needs the row's coordinates. The points
    // background is anchored at its right edge; half its width back and half its height up gives
    // the middle of its top edge.
    pointsTitle->setPosition(pointsBackground->getPositionX() - pointsSize.width / 2.0f, middle + pointsSize.height / 2.0f);
    background->addChild(pointsTitle);
}

// With the name cleared, drawInfo returns without touching a node, so the row keeps its last
// picture until setData brings a new name.
void CellRankList::initInfo() {
    row = 0;
    kind = RANKLIST_ARENA;
    rank = 0;
    score = 0;
    grade = 0;
    portrait = 0;
    name.clear();
    guildName.clear();
}

// Seven plain ints stand in a row from edge to playerGrade, so the compiler will not notice two
// swapped arguments. Everything is stored before drawInfo runs, since it reads the fields and not
// the parameters.
void CellRankList::setData(int rowNumber, E_RANKLIST rankKind, int user, const std::string& playerName,
                           int portraitIdx, int playerRank, std::uint64_t playerScore, const std::string& guild,
                           int edge, int emblemBg, int symbol, int value1, int value2, int value3, int playerGrade) {
    row = rowNumber;
    kind = rankKind;
    userIdx = user;
    name = playerName;
    portrait = portraitIdx;
    rank = playerRank;
    score = playerScore;
    guildName = guild;
    emblemEdge = edge;
    emblemBackground = emblemBg;
    emblemSymbol = symbol;
    record1 = value1;
    record2 = value2;
    record3 = value3;
    grade = playerGrade;
    drawInfo();
}

void CellRankList::drawInfo() {
    // An empty name stands for a row without data.
    if (name.empty()) return;
    const std::string portraitFrame = GameManager::getInstance().characters().GetPortraitIconName(portrait);
    // With no frame name for the portrait number, the sprite is left as it is.
    if (!portraitFrame.empty()) portraitSprite->setSpriteFrame(portraitFrame);
    rankLabel->setString(std::to_string(rank));
    pointsLabel->setString(std::to_string(score));
    nameLabel->setString(name);
    guildLabel->setString(guildName);

    const float buttonHalf = recordButton->getBoundingBox().size.width / 2.0f;
    recordButton->setVisible(false);
    // Depends on the name having been set above, because its width decides the place. A name
    // starting at 180 and 100 wide, with a button 60 wide, puts the button's centre at 310, so
    // that it begins where the name ends.
    recordButton->setPosition(nameLabel->getPositionX() + nameLabel->getContentSize().width + buttonHalf,
                              nameLabel->getPositionY());

    const platform::Size pointsSize = pointsBackground->getContentSize();
    // Puts the score, its icon and the heading back to the usual layout, because a draw as
    // RANKLIST_EVENT_SHOP changes all three and the row may be reused.
    pointsLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    pointsLabel->setPosition(0.9f * pointsSize.width, 0.5f * pointsSize.height);
    pointsIcon->setVisible(true);
    pointsTitle->setVisible(false);

    rank_medal::draw(medal, *background, *rankLabel, rank);

    drawEmblems();
    // Has to follow drawEmblems: the guild raid look hides the emblems and replaces the guild
    // text, and the other order would bring both back.
    drawKind();
}

void CellRankList::drawEmblems() {
    if (emblemEdge == 0) {
        emblems[0]->setTexture(kNoGuildEmblem);
        emblems[0]->setVisible(true);
        emblems[1]->setVisible(false);
        emblems[2]->setVisible(false);
        guildLabel->setString(Language::Lang("common_1508"));
        return;
    }
    // The position in this array is also the layer number given to GetGuildIconPath and the index
    // into emblems, so the order must stay the same in all three.
    const std::array<int, 3> layers = {emblemEdge, emblemBackground, emblemSymbol};
    for (int layer = 0; layer < 3; ++layer) {
        const int index = layers[static_cast<std::size_t>(layer)];
        platform::Sprite* emblem = emblems[static_cast<std::size_t>(layer)];
        emblem->setTexture(GameManager::GetGuildIconPath(layer, index));
        // The edge is always visible here, while the other layers may be absent. With edge 5,
        // background 0 and symbol 7, only the middle layer is hidden.
        emblem->setVisible(layer == 0 || index != 0);
    }
}

void CellRankList::drawKind() {
    recordButton->setVisible(hasRecordButton(kind));
    const PointsIcon icon = pointsIconOf(kind);
    switch (icon.source) {
        case PointsIcon::FILE:
            pointsIcon->setTexture(icon.picture);
            break;
        case PointsIcon::FRAME:
            pointsIcon->setSpriteFrame(icon.picture);
            break;
        case PointsIcon::GRADE:
            // The arena kinds read grade as an arena grade; the guild raid look below reads the
            // same field as a guild grade.
            pointsIcon->setTexture(GameManager::GetArenaGradeIconPath(grade, false, false));
            break;
        case PointsIcon::EGG:
            pointsIcon->setTexture(GameManager::GetPetEggIconPath(kEggIcon));
            break;
        case PointsIcon::NONE:
            // The old image stays loaded, but the only kind with this source is
            // RANKLIST_EVENT_SHOP, which hides the icon below.
            break;
    }
    pointsIcon->setScale(icon.scale);

    // With no icon beside it, the score is centred in its background and the heading above says
    // what it counts. Only x changes, as drawInfo has set the height.
    if (kind == RANKLIST_EVENT_SHOP) {
        pointsTitle->setVisible(true);
        pointsIcon->setVisible(false);
        pointsLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        pointsLabel->setPositionX(pointsBackground->getContentSize().width / 2.0f);
    }
    if (drawnAsGuildRaid(kind)) {
        std::string shortScore = std::to_string(score);
        // Replaces the full number that drawInfo wrote with its short form.
        pointsLabel->setString(ZubUtils::convertNumberToShort(shortScore));
        for (platform::Sprite* emblem : emblems) emblem->setVisible(false);
        guildLabel->setString(GameManager::GetGuildGradeName(grade));
        // With the emblems hidden, the text moves left by 30 into their place, under the start of
        // the name.
        guildLabel->setPositionX(nameLabel->getPositionX());
    }
}

void CellRankList::onClick_Record(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const int slot = recordSlotOf(kind);
    // Tested before the loading popup opens, because only the reply to a request closes it again.
    if (slot == 0) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The row may be scrolled away and gone when the team arrives: the reply carries its own copy.
    const PlayerDeckView::Entry entry{name, grade, rank, score, record1, record2, record3};
    // userIdx is read now, while the row exists. The reply handler holds copies of entry and slot
    // and must not capture this or use the row's fields.
    PacketManager::AnotherTeam::readAnotherUserInfo(
        userIdx, slot,
        [entry, slot](const char*, platform::RefVector<InfoUnit> heroes, platform::RefVector<InfoPet> pets,
                      platform::RefVector<InfoEquip> heroPieces, platform::RefVector<InfoUnit> supporters,
                      platform::RefVector<InfoEquip> supporterPieces, platform::RefVector<InfoMonster> zuvuvors) {
            // Done before the early returns below, so the loading popup closes even when no view
            // can be shown.
            PopupManager::getInstance()->hideLoadingPopup(false);
            GameSceneUI* hud = GameSceneUI::getInstance();
            if (hud == nullptr) return;
            platform::Node* screen = hud->makeScreen(PlayerDeckView::kScreenName);
            // The screen is made by name and comes back as a plain node, so its real type is
            // checked. A null screen fails both casts and ends in the same warning.
            auto* popup = dynamic_cast<PopupBase*>(screen);
            auto* view = dynamic_cast<PlayerDeckView*>(screen);
            if (popup == nullptr || view == nullptr) {
                platform::Log::warning("CellRankList: no team view to show the player's team in");
                return;
            }
            view->setSlotType(slot);
            hud->addPopup(popup, true);
            // The handler received the lists by value and does not need them again, so they are
            // moved on to the view.
            view->showPopup(entry, std::move(heroes), std::move(pets), std::move(heroPieces), std::move(supporters),
                            std::move(supporterPieces), std::move(zuvuvors));
        });
}
