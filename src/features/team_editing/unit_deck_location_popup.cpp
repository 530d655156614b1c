/*
 * Lets the player drag heroes between the positions of a board, for an arena team or for one of
 * three guild-arena teams. Each board cell has a fixed index, and UserInfo records which team slot
 * stands on it. drawUI() first gives every unplaced hero a position and then fills the cells from
 * those records. A drag moves only the cell itself; on release the slots of the two indices are
 * swapped, the cell returns home and the board is redrawn. The changes are sent when the save
 * button is pressed, and either outcome closes the popup.
 */
#include "features/team_editing/unit_deck_location_popup.h"

#include <algorithm>
#include <string>

#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "features/team_editing/deck_view_parts.h"
#include "features/team_editing/deck_view_rules.h"
#include "net/messages/packet_manager_arena.h"
#include "platform/core/ref_ptr.h"
#include "platform/render/texture2d.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace parts_ = deck_view_parts;
namespace rules_ = deck_view_rules;

constexpr E_SETTING kBoardGroups = E_SETTING::ARENA_PLACE_COUNT_X;
constexpr E_SETTING kBoardRows = E_SETTING::ARENA_PLACE_COUNT_Y;
constexpr int kArrows = 10;
constexpr int kTeams = 3;
constexpr int kFiveHeroArena = 0;
constexpr int kNewArena = 3;
constexpr int kDraggedZOrder = 100;
constexpr float kArrowSpeed = 100.0f;
// Used for the first layout and again when an arrow wraps round, so the row keeps even gaps. The
// ten arrows span 1260 from the first to the last.
constexpr float kArrowStep = 140.0f;
const platform::Color3B kHoverTint(50, 50, 50);

}  // namespace

// Takes over the creation reference of a new popup: a failed init() releases it, success passes it
// to the autorelease pool. A caller that wants to keep the popup needs a reference of its own.
UnitDeckLocationPopup* UnitDeckLocationPopup::finish(UnitDeckLocationPopup* popup) {
    if (popup == nullptr) return nullptr;
    if (!popup->init()) {
        popup->release();
        return nullptr;
    }
    popup->autorelease();
    popup->showPopup();
    return popup;
}

UnitDeckLocationPopup* UnitDeckLocationPopup::create(int arenaType) {
    auto* popup = new UnitDeckLocationPopup;
    // Must be set before finish(), because the layout and the first draw depend on the arena type.
    popup->arenaType = static_cast<std::uint16_t>(arenaType);
    popup->setName(kName);
    return finish(popup);
}

// The references are taken before finish(), so if init() fails the destructor has the same set to
// give back. Null heroes are skipped.
UnitDeckLocationPopup* UnitDeckLocationPopup::create(const PacketManager::GuildArena::TeamsMap& teams) {
    auto* popup = new UnitDeckLocationPopup;
    popup->arenaType = kGuildArena;
    popup->cvcTeams = teams;
    for (const auto& [team, slots] : popup->cvcTeams)
        for (const auto& [slot, hero] : slots)
            // The popup's copy holds its own reference to each hero, released with the popup; not a request
            // hold.
            if (hero != nullptr) static_cast<platform::Ref*>(hero)->retain();
    return finish(popup);
}

// Gives back the references taken in create(); for an ordinary arena the map is empty.
UnitDeckLocationPopup::~UnitDeckLocationPopup() { PacketManager::GuildArena::releaseTeams(cvcTeams); }

void UnitDeckLocationPopup::initUI() {
    const platform::Size size = platform::Director::getInstance()->getVisibleSize();
    setContentSize(size);
    const float w = size.width;
    const float h = size.height;
    currentTeam = 0;
    if (platform::Sprite* background = parts_::sprite("res/bg/bg_arena.png")) {
        if (platform::Texture2D* texture = background->getTexture()) texture->setAntiAliasTexParameters();
        background->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        background->setPosition(0.5f * w, h + 100.0f);
        background->setScale(2.0f);
        addChild(background);
    }
    const float arrowY = isGuildArena() ? h - 42.5f : h - 70.0f;
    for (int k = 0; k < kArrows; ++k) {
        platform::Scale9Sprite* arrow = platform::Scale9Sprite::create("res/ui/common/common_arrow_11.png");
        if (arrow == nullptr) continue;
        arrow->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        // Laid out from right to left: the first arrow starts just at the right edge, the next
        // ones at w - 140, w - 280 and so on.
        arrow->setPosition(w - kArrowStep * static_cast<float>(k), arrowY);
        addChild(arrow);
        arrowSprites.pushBack(arrow);
    }
    if (isGuildArena()) {
        // Guild teams count from 1 and button tags from 0. Team 1 is open at the start, so the
        // button with tag 0 is the one disabled below.
        currentTeam = 1;
        ZubNode::ZubButton* menu = ZubNode::ZubButton::create();
        menu->setPosition(0.0f, 0.0f);
        addChild(menu, 1);
        // The 76 is a margin of 30 on both sides and two gaps of 8. With w at 676 each button is
        // 200 wide, and they start at 30, 238 and 446.
        const float buttonWidth = (w - 76.0f) / 3.0f;
        // The buttons hang below the arrows; if no arrow image could be loaded, the height planned
        // for the arrows serves instead.
        const float top = arrowSprites.empty() ? arrowY - 20.0f : arrowSprites.at(0)->getBoundingBox().getMinY() - 20.0f;
        for (int i = 0; i < kTeams; ++i) {
            ZubNode::ZubButtonItem* button = ZubNode::ZubButtonItem::create(
                "res/ui/common/common_btn_10_on.png", "res/ui/common/common_btn_10_on.png",
                "res/ui/common/common_btn_10_off2.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Team(sender); });
            button->setTag(i);
            button->setTextureSize(platform::Size(buttonWidth, 60.0f));
            button->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
            button->setPosition(30.0f + static_cast<float>(i) * (buttonWidth + 8.0f), top);
            button->createLabel(ZubUtils::format(Language::Lang("common_163").c_str(), i + 1), parts_::kFont, 22,
                                platform::Color3B::WHITE);
            if (button->label != nullptr) {
                parts_::outline(button->label);
                button->label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
            }
            button->setEnabled(i != 0);
            menu->addChild(button);
            teamButtons.pushBack(button);
        }
    }
    ZubNode::ZubLabel* title = parts_::label(Language::Lang("common_1338"), 24, parts_::kLightText);
    parts_::outline(title);
    title->setPosition(0.5f * w, isGuildArena() ? h - 40.0f : h - 70.0f);
    addChild(title, 1000000000);

    if (platform::Scale9Sprite* hint = parts_::panel("res/ui/common/common_text_bg_1.png", platform::Size(w, 70.0f))) {
        hint->setPosition(0.5f * w, 180.0f);
        addChild(hint, 10);
        ZubNode::ZubLabel* text = parts_::label(Language::Lang("common_1537"), 24, parts_::kLightText);
        parts_::outline(text);
        text->setPosition(0.5f * w, 35.0f);
        hint->addChild(text);
    }
    TextButton* save = TextButton::create(TextButton::TYPE_GREEN, platform::Size(248.0f, 92.0f),
                                          [this](ZubNode::ZubButtonItem*) { onClick_OK(); });
    if (save != nullptr) {
        save->setPosition(0.5f * w, 72.5f);
        save->setText(Language::Lang("common_707"), 30);
        if (save->label != nullptr) save->label->setMaxScaleWidth(230.0f);
        addChild(save, 10);
    }

    const int groups = rules_::setting(kBoardGroups);
    const int rows = rules_::setting(kBoardRows);
    for (int g = 0; g < groups; ++g) {
        for (int k = 0; k < rows; ++k) {
            CellUnit* cell = CellUnit::create(CellUnit::TYPE_PARK, static_cast<InfoCharacter*>(nullptr), nullptr, {});
            if (cell == nullptr) continue;
            // Indices start at 1 and run down a column before moving to the next one on its left.
            // With 5 rows, g = 1 and k = 2 give 1 + 5 + 2 = 8. The player state is read and
            // written by this number, so it must stay in step with the position below.
            cell->setDeckLocationIndex(1 + g * rows + k);
            cell->setScale(0.65f);
            cell->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
            const platform::Vec2 home(0.5f * w + 300.0f - 100.0f * static_cast<float>(g),
                                      0.51f * h + 390.0f - 130.0f * static_cast<float>(k));
            cell->setPosition(home);
            // Remembered so that onClick_CellEnded() can put the cell back after a drag.
            cell->setDeckLocationPosition(home);
            if (ZubNode::ZubSpriteButton* button = cell->getButton()) {
                // Not retained: the cell holds its button.
                button->setUserData(cell);
                button->touchBeganListener = [this](ZubNode::ZubButtonItem* b) { onClick_CellBegan(b); };
                button->touchMovedListener = [this](ZubNode::ZubButtonItem* b) { onClick_CellMoved(b); };
                button->touchEndedListener = [this](ZubNode::ZubButtonItem* b) { onClick_CellEnded(b); };
            }
            addChild(cell, 1);
            boardCells.pushBack(cell);
        }
    }
}

// Starts update(), which moves the arrows; hidePopup() stops it again.
void UnitDeckLocationPopup::showPopup() {
    PopupBase::showPopup();
    scheduleUpdate();
    drawUI();
}

void UnitDeckLocationPopup::hidePopup() {
    unscheduleUpdate();
    PopupBase::hidePopup();
}

void UnitDeckLocationPopup::removePopup() { PopupBase::removePopup(); }

// Team slots count from 1. The guild map is keyed by that number, while getUnitSlot() counts from
// 0, hence the slot - 1 below. An unknown team, an empty slot or a slot below 1 gives null.
InfoUnit* UnitDeckLocationPopup::heroOfSlot(int slot) const {
    if (slot < 1) return nullptr;
    if (isGuildArena()) {
        const auto team = cvcTeams.find(currentTeam);
        if (team == cvcTeams.end()) return nullptr;
        const auto held = team->second.find(slot);
        return held != team->second.end() ? held->second : nullptr;
    }
    UserInfo& user = UserInfo::getInstance();
    const int id = user.getUnitSlot(UserInfo::arenaDeckSlotType(arenaType), slot - 1);
    return id != 0 ? user.getCharacter(id) : nullptr;
}

// Gives the team slot standing on a board index; drawUI() treats a value below 1 as an empty
// position.
int UnitDeckLocationPopup::slotAt(int index) {
    UserInfo& user = UserInfo::getInstance();
    return isGuildArena() ? user.getCompanyArenaLocationInIndex(true, currentTeam, index).slot
                          : user.getArenaLocationInIndex(arenaType, index).slot;
}

void UnitDeckLocationPopup::setSlotAt(int index, int slot) {
    UserInfo& user = UserInfo::getInstance();
    if (isGuildArena()) {
        user.setCompanyArenaLocation(true, currentTeam, index, slot);
    } else {
        user.setArenaLocation(arenaType, index, slot);
    }
}

// Gives a position to each hero that has none, marked by a location of -1. The calls that find an
// empty place are made for their effect on the player state, so their result is not used. Heroes
// already placed are left where they are, which lets drawUI() call this on every redraw.
void UnitDeckLocationPopup::placeTeam() {
    UserInfo& user = UserInfo::getInstance();
    if (isGuildArena()) {
        const auto team = cvcTeams.find(currentTeam);
        // Takes the team's slots to be numbered from 1 to the size of the map.
        const int count = team != cvcTeams.end() ? static_cast<int>(team->second.size()) : 0;
        for (int s = 1; s <= count; ++s) {
            if (heroOfSlot(s) == nullptr) continue;
            if (user.getCompanyArenaLocationInSlot(true, currentTeam, s).location == -1)
                user.getCompanyArenaEmptyLocationInSlot(true, currentTeam, s);
        }
        return;
    }
    // Two arena types field five heroes and the others ten.
    const int slots = arenaType == kFiveHeroArena || arenaType == kNewArena ? 5 : 10;
    for (int s = 1; s <= slots; ++s) {
        if (heroOfSlot(s) == nullptr) continue;
        if (user.getArenaLocationInSlot(arenaType, s).location == -1) user.getArenaEmptyLocationInSlot(arenaType, s);
    }
}

// Placing comes before reading, otherwise a hero without a position would be missing from the
// board.
void UnitDeckLocationPopup::drawUI() {
    placeTeam();
    for (CellUnit* cell : boardCells) {
        const int slot = slotAt(cell->getDeckLocationIndex());
        cell->setInfo(slot >= 1 ? heroOfSlot(slot) : nullptr);
        cell->redraw(false);
        if (ZubNode::ZubSpriteButton* button = cell->getButton()) {
            // Also wipes the dark tint that a drag leaves on the cell it was dropped on.
            button->setColor(platform::Color3B::WHITE);
            // A disabled cell cannot start a drag, but it can still be dropped on, since
            // findChangeCell() looks at every cell.
            button->setEnabled(!cell->isTaken());
        }
    }
}

// Finds the cell under the middle of the dragged one, as the cells are anchored there; merely
// overlapping edges do not count. The dragged cell is left out because it contains its own
// position. The first match in board order wins, and a drop between cells gives null.
CellUnit* UnitDeckLocationPopup::findChangeCell(const CellUnit* cell) const {
    if (cell == nullptr) return nullptr;
    for (CellUnit* other : boardCells)
        if (other != cell && other->getBoundingBox().containsPoint(cell->getPosition())) return other;
    return nullptr;
}

void UnitDeckLocationPopup::onClick_CellBegan(ZubNode::ZubButtonItem* button) {
    auto* sprite = dynamic_cast<ZubNode::ZubSpriteButton*>(button);
    auto* cell = sprite != nullptr ? static_cast<CellUnit*>(sprite->getUserData()) : nullptr;
    if (cell == nullptr) return;
    // The cell is a direct child of the popup, so the touch is converted into the popup's space.
    // The same holds in onClick_CellMoved().
    cell->setPosition(convertToNodeSpace(sprite->getTouchLocation()));
    cell->setLocalZOrder(kDraggedZOrder);
}

void UnitDeckLocationPopup::onClick_CellMoved(ZubNode::ZubButtonItem* button) {
    auto* sprite = dynamic_cast<ZubNode::ZubSpriteButton*>(button);
    auto* cell = sprite != nullptr ? static_cast<CellUnit*>(sprite->getUserData()) : nullptr;
    if (cell == nullptr) return;
    cell->setPosition(convertToNodeSpace(sprite->getTouchLocation()));
    // The old target is whitened before the new one is looked up, so at most one cell stays tinted
    // as the drag crosses the board.
    if (hoverCell != nullptr && hoverCell->getButton() != nullptr)
        hoverCell->getButton()->setColor(platform::Color3B::WHITE);
    hoverCell = findChangeCell(cell);
    if (hoverCell != nullptr && hoverCell->getButton() != nullptr) hoverCell->getButton()->setColor(kHoverTint);
}

void UnitDeckLocationPopup::onClick_CellEnded(ZubNode::ZubButtonItem* button) {
    rules_::buttonSound();
    auto* sprite = dynamic_cast<ZubNode::ZubSpriteButton*>(button);
    auto* cell = sprite != nullptr ? static_cast<CellUnit*>(sprite->getUserData()) : nullptr;
    if (cell == nullptr) return;
    if (CellUnit* other = findChangeCell(cell)) {
        const int dragged = cell->getDeckLocationIndex();
        const int target = other->getDeckLocationIndex();
        // Both slots are read before either is written, or one would be lost. With slot 2 on index
        // 3 and slot 5 on index 8, a drop leaves 5 on index 3 and 2 on index 8. If the target is
        // empty, the same swap amounts to a move.
        const int a = slotAt(dragged);
        const int b = slotAt(target);
        setSlotAt(dragged, b);
        setSlotAt(target, a);
    }
    hoverCell = nullptr;
    // The cell goes home even after a successful drop: cells keep their places, and drawUI() shows
    // the swapped heroes in them.
    cell->setPosition(cell->getDeckLocationPosition());
    cell->setLocalZOrder(1);
    drawUI();
}

// Tags 0 to 2 select teams 1 to 3, and the chosen button is disabled to mark it. Moves made for
// another team are already in the player state, so switching loses nothing.
void UnitDeckLocationPopup::onClick_Team(ZubNode::ZubButtonItem* button) {
    rules_::buttonSound();
    currentTeam = button->getTag() + 1;
    for (ZubNode::ZubButtonItem* each : teamButtons) each->setEnabled(each != button);
    drawUI();
}

void UnitDeckLocationPopup::onClick_OK() {
    rules_::buttonSound();
    // The save's callbacks hold the board. The formation stays in the player state, so the board
    // closes whatever became of the save.
    const platform::RefPtr<UnitDeckLocationPopup> keep(this);
    const auto close = [this, keep] {
        PopupManager::getInstance()->hideLoadingPopup(false);
        hidePopup();
    };
    // Success and failure share one closing step; this wrapper only discards the reply.
    const auto saved = [close](const char*) { close(); };
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    if (isGuildArena()) {
        PacketManager::GuildArena::updateGuildArenaLocation(saved, close);
    } else {
        PacketManager::Arena::updateArenaLocation(arenaType, saved, close);
    }
}

// Moves the arrows right at 100 units a second in an endless row. One that passes the right edge
// is set 140 left of the leftmost: with a width of 700, an arrow at 705 and the leftmost at -555,
// it goes to -695.
void UnitDeckLocationPopup::update(float dt) {
    const float width = getContentSize().width;
    for (platform::Scale9Sprite* arrow : arrowSprites) {
        arrow->setPositionX(arrow->getPositionX() + kArrowSpeed * dt);
        if (arrow->getPositionX() <= width) continue;
        float leftmost = 9999.0f;
        for (const platform::Scale9Sprite* other : arrowSprites) leftmost = std::min(leftmost, other->getPositionX());
        arrow->setPositionX(leftmost - kArrowStep);
        // Arrows further left were added later and so lie over their right neighbours; raising the
        // wrapped arrow keeps that overlap.
        arrow->setLocalZOrder(arrow->getLocalZOrder() + 1);
    }
}
