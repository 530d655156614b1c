/*
 * Builds a character cell and manages what it holds on to; drawing the record into it is left to
 * redraw. Both create functions store the record first, then initCell sizes the cell, makes the
 * button and has buildParts and buildGauges hang the parts on it, and a first redraw ends the
 * work. The button's size is the measure for the layout, so it is fixed before any part is made.
 * For the overlay kinds some parts live in the scroll view instead, and the cell keeps a reference
 * to each until its destructor takes them out. Records are retained while the cell holds them.
 */
#include "ui/cell_unit.h"

#include <new>
#include <utility>

#include "data/characters/info_character.h"
#include "data/characters/info_pet.h"
#include "data/game_manager.h"
#include "platform/core/color.h"
#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_unit_parts.h"
#include "ui/cells/gauge_effect.h"
#include "ui/cells/grade_star.h"

namespace {

constexpr const char* kUnitCellEmptyFrame = "ui_empty.png";
constexpr const char* kUnitCellHpFrame = "res/ui/arena_battle/arena_battle_stats_gauge_bg.png";
constexpr const char* kUnitCellCheckFrame = "res/ui/unit/unit_equip_item_check_bg.png";
constexpr const char* kUnitCellCheckAlarm = "res/ui/common/common_alarm.png";
// Used in whichever parent the texts get. Inside the button it puts them over the stars, which are
// at 1, and under the cool time layers at 254 and 255.
constexpr int kUnitCellTextZ = 10;
// Out of 255, so roughly 70 per cent black: what lies beneath stays visible.
constexpr std::uint8_t kUnitCellCoverOpacity = 180;

struct UnitCellLook {
    float width;
    float height;
    float scale;
};

// Width and height are the cell's own size before scaling, so the space it takes on screen is
// smaller for some kinds: TYPE_PICKER is 130 by 248 at 0.9, which covers 117 by about 223. The
// list kinds and TYPE_HP fall to the default.
UnitCellLook unitCellLookOf(CellUnit::Type type) {
    switch (type) {
        case CellUnit::TYPE_DECK_SLOT:
        case CellUnit::TYPE_SLOT_OVERLAY:
        case CellUnit::TYPE_PICKER:
            return {130.0f, 248.0f, 0.9f};
        case CellUnit::TYPE_DECK_POPUP:
            return {138.0f, 216.0f, 0.95f};
        case CellUnit::TYPE_ICON:
            return {120.0f, 168.0f, 1.0f};
        case CellUnit::TYPE_PARK:
            return {134.0f, 186.0f, 1.0f};
        default:
            return {144.0f, 266.0f, 1.0f};
    }
}

// Kinds 1 and 3 draw their texts in the scroll view, over the neighbouring cells.
bool unitCellTextsInView(CellUnit::Type type) { return type == CellUnit::TYPE_LIST_OVERLAY || type == CellUnit::TYPE_SLOT_OVERLAY; }

}  // namespace

namespace unit_cell_parts {

platform::Sprite* frameSprite(const std::string& name) { return ui_nodes::frameSprite(name, "CellUnit"); }

ZubNode::ZubLabel* bitmapLabel(const std::string& font, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* made = ZubNode::ZubLabel::createWithBMFont("", font);
    // When the bitmap font cannot be loaded, an ordinary label made from the same path takes its
    // place, so the caller gets its size and colour either way.
    if (made == nullptr) return ui_nodes::label("", font, size, color);
    made->setBMFontFilePath(font, platform::Vec2::ZERO, size);
    made->setColor(color);
    return made;
}

// Black as the node's colour turns its picture into a silhouette. Covers made from the base frame
// therefore darken exactly the frame's shape and not a plain rectangle.
void cover(platform::Node* node, float scale, std::uint8_t opacity) {
    node->setScale(scale);
    node->setColor(platform::Color3B::BLACK);
    node->setOpacity(opacity);
}

}  // namespace unit_cell_parts

using unit_cell_parts::frameSprite;

CellUnit* CellUnit::create(Type type, InfoCharacter* record, platform::ScrollView* scrollView,
                           ClickCallback callback) {
    auto* cell = new (std::nothrow) CellUnit;
    if (!cell) return nullptr;
    // The record goes in before initCell because initCell ends with the first redraw.
    cell->setInfo(record);
    if (!cell->initCell(type, scrollView, std::move(callback))) {
        // Plain delete is right here, since the cell is not yet in the autorelease pool. The
        // destructor gives back the record's reference, and initCell can only fail before it has
        // made any parts.
        delete cell;
        return nullptr;
    }
    // From here the pool owns the cell, so the caller has to add it to a parent or retain it to
    // keep it.
    cell->autorelease();
    return cell;
}

CellUnit* CellUnit::create(Type type, InfoPet* petIn, platform::ScrollView* scrollView, ClickCallback callback,
                           bool isPet) {
    auto* cell = new (std::nothrow) CellUnit;
    if (!cell) return nullptr;
    // The flag decides which record getShownRecord returns, so it is set along with the pet before
    // the first redraw. With isPet false the pet is still held, but getShownRecord gives the hero
    // record, which is null in a cell made this way.
    cell->petCell = isPet;
    cell->setInfoPet(petIn);
    if (!cell->initCell(type, scrollView, std::move(callback))) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

CellUnit::~CellUnit() {
    unscheduleUpdate();
    // The texts of the overlay kinds live in the scroll view, held here so that they outlast a
    // view that goes first; they go with the cell.
    for (platform::Node* part : overlayParts) {
        // Removal comes before the release: if the view is already gone, the cell's reference may
        // be the last one, and the part would not survive to be removed afterwards.
        part->removeFromParent();
        part->release();
    }
    // These pair with the retain calls in setInfo and setInfoPet.
    if (record) static_cast<platform::Ref*>(record)->release();
    if (pet) static_cast<platform::Ref*>(pet)->release();
}

// Only swaps the reference; the cell looks the same until redraw is called. Setting the record it
// already has does nothing, and null just lets the old one go.
void CellUnit::setInfo(InfoCharacter* recordIn) {
    if (recordIn == record) return;
    // The holder's own reference, taken before the old one goes; not a request hold.
    if (recordIn) recordIn->retain();
    if (record) static_cast<platform::Ref*>(record)->release();
    record = recordIn;
}

void CellUnit::setInfoPet(InfoPet* petIn) {
    if (petIn == pet) return;
    // The holder's own reference, taken before the old one goes; not a request hold.
    if (petIn) petIn->retain();
    if (pet) static_cast<platform::Ref*>(pet)->release();
    pet = petIn;
}

// The flag alone decides. A pet cell without a pet gives null even when a hero record is set.
InfoCharacter* CellUnit::getShownRecord() const { return petCell ? static_cast<InfoCharacter*>(pet) : record; }

// The fraction is cut off, not rounded: a width of 145.6 gives 145.
int CellUnit::buttonWidth() const { return static_cast<int>(button->getContentSize().width); }

int CellUnit::buttonHeight() const { return static_cast<int>(button->getContentSize().height); }

bool CellUnit::initCell(Type typeIn, platform::ScrollView* scrollView, ClickCallback callback) {
    if (!init()) return false;
    // Stored before the parts are built, because buildGauges reads it to choose the parent of the
    // texts.
    type = typeIn;
    clickCallback = std::move(callback);
    const UnitCellLook look = unitCellLookOf(type);
    setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    setContentSize(platform::Size(look.width, look.height));
    setScale(look.scale);

    const std::string base = type == TYPE_PARK ? std::string(kUnitCellEmptyFrame)
                                                    : GameManager::GetCharacterIconPath(0, std::string());
    button = ZubNode::ZubSpriteButton::createWithSpriteFrame(scrollView, base,
                                                             [this](ZubNode::ZubButtonItem* item) { onClick(item); });
    if (!button) return false;
    const platform::Size face = button->getContentSize();
    if (face.width > 0.0f && face.height > 0.0f) {
        if (button->sprite != nullptr) button->sprite->setScale(2.0f);
        // Scaling the sprite does not change the button's content size, so the size is doubled to
        // match. A frame of 60 by 84 gives a button of 120 by 168, and buildParts lays everything
        // out from that.
        button->setContentSize(face * 2.0f);
    } else {
        // Without its frame the cell still takes taps over its whole size.
        platform::reportMissing(platform::ResourceKind::SpriteFrame, base, "CellUnit: no base frame \"" + base + "\"; the button takes the cell's size");
        button->setContentSize(getContentSize());
    }
    button->setPosition(look.width * 0.5f, look.height * 0.5f);
    addChild(button);
    buildParts(scrollView, base);
    // Comes last, once the record, the button and the parts are in place.
    redraw(false);
    return true;
}

void CellUnit::buildParts(platform::ScrollView* scrollView, const std::string& base) {
    const float w = static_cast<float>(buttonWidth());
    const float h = static_cast<float>(buttonHeight());
    // Integer division keeps this on a whole point: a width of 145 gives 72, while centre keeps
    // 72.5.
    const float hw = static_cast<float>(buttonWidth() / 2);
    const platform::Vec2 centre(w * 0.5f, h * 0.5f);
    // Children with the same z are drawn in the order they were added, so the order of these calls
    // is part of the look: the aura lies behind the portrait, and the dim cover and its text lie
    // over it. Moving a call changes the stacking unless it passes its own z.
    auto add = [this](platform::Node* part, const platform::Vec2& anchor, const platform::Vec2& at, int z = 0) {
        part->setAnchorPoint(anchor);
        part->setPosition(at);
        button->addChild(part, z);
    };

    aura = frameSprite("i_character_aura.png");
    add(aura, platform::Vec2::ANCHOR_MIDDLE, centre);
    coolTimeCover = frameSprite(base);
    unit_cell_parts::cover(coolTimeCover, 2.0f, kUnitCellCoverOpacity);
    coolTimeCover->setVisible(false);
    // The cool time layers get the highest z in the button, with the sweep one above the cover, so
    // they lie over parts added later as well.
    add(coolTimeCover, platform::Vec2::ANCHOR_MIDDLE, centre, 254);
    coolTimeSweep = ZubNode::ZubSprite::createWithSpriteFrameName(base);
    // An empty sprite stands in when the frame is missing, so that the calls below have an object
    // to work on. The gauge fills do the same.
    if (coolTimeSweep == nullptr) coolTimeSweep = ZubNode::ZubSprite::create();
    coolTimeSweep->setProgressType(ZubNode::ZubSprite::TYPE_PIE);
    coolTimeSweep->setPercentage(100.0f);
    unit_cell_parts::cover(coolTimeSweep, 2.0f, 250);
    coolTimeSweep->setVisible(false);
    add(coolTimeSweep, platform::Vec2::ANCHOR_MIDDLE, centre, 255);
    comingSoon = frameSprite("ui_comingsoon.png");
    comingSoon->setScale(2.0f);
    add(comingSoon, platform::Vec2::ANCHOR_MIDDLE, centre);
    portrait = frameSprite(base);
    GameManager::SetScaleAndTexParams(portrait, 2.0f);
    add(portrait, platform::Vec2::ANCHOR_TOP_LEFT, platform::Vec2(0.0f, h));
    dimCover = frameSprite(base);
    unit_cell_parts::cover(dimCover, 2.0f, kUnitCellCoverOpacity);
    dimCover->setVisible(false);
    add(dimCover, platform::Vec2::ANCHOR_MIDDLE, centre);
    dimText = ui_nodes::label(Language::Lang("common_2451"), unit_cell_parts::kFont, 22, platform::Color3B::WHITE);
    dimText->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
    dimText->enableOutline(platform::Color4B::BLACK, 1);
    dimText->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    dimText->setMaxScaleWidth(w - 6.0f);
    dimText->setVisible(false);
    add(dimText, platform::Vec2::ANCHOR_MIDDLE, platform::Vec2(hw, h * 0.5f + 6.0f));
    rarityOutline = platform::Sprite::create();
    add(rarityOutline, platform::Vec2::ANCHOR_MIDDLE, centre);
    classIcon = platform::Sprite::create();
    classIcon->setScale(0.8f);
    add(classIcon, platform::Vec2::ANCHOR_TOP_LEFT, platform::Vec2(0.0f, h), 10);
    levelPlate = frameSprite("i_gauge_bg.png");
    add(levelPlate, platform::Vec2::ANCHOR_MIDDLE_BOTTOM, platform::Vec2(hw, 14.0f));

    // A bare node with no size of its own, so showing or hiding it switches the flag and its text
    // together. Its children are placed from its origin, which is the badge's top left corner.
    gradePointBadge = platform::Node::create();
    gradePointBadge->setVisible(false);
    add(gradePointBadge, platform::Vec2::ANCHOR_TOP_LEFT, platform::Vec2(-2.0f, h + 6.0f));
    gradePointFlag = ui_nodes::sprite(unit_cell_parts::kGradeFlags[0], "CellUnit");
    gradePointFlag->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    gradePointFlag->setScale(1.4f);
    gradePointBadge->addChild(gradePointFlag);
    gradePointText = ui_nodes::label("0.0", unit_cell_parts::kFont, 26, platform::Color3B::WHITE);
    gradePointText->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    gradePointText->enableOutline(platform::Color4B::BLACK, 1);
    gradePointText->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    const platform::Size flag = gradePointFlag->getContentSize();
    // The flag hangs right and down from the origin, hence the negative y, and its content size
    // leaves out the 1.4 scale, hence the factor. A flag of 50 by 40 puts the text at x 35 and y
    // -28 + 4.5 = -23.5, slightly above the flag's middle.
    gradePointText->setPosition(flag.width * 0.5f * 1.4f, flag.height * -0.5f * 1.4f + 4.5f);
    gradePointBadge->addChild(gradePointText);

    gradeStars = GradeStar::create();
    if (gradeStars == nullptr) return;
    gradeStars->setStarType(GradeStar::GRADESTAR_HERO);
    gradeStars->setScale(0.6f);
    gradeStars->setPosition(hw, 18.0f);
    button->addChild(gradeStars, 1);
    buildGauges(scrollView);
}

void CellUnit::buildGauges(platform::ScrollView* scrollView) {
    const float w = static_cast<float>(buttonWidth());
    const float h = static_cast<float>(buttonHeight());
    const float hw = static_cast<float>(buttonWidth() / 2);
    pieceGaugeFrame = frameSprite("i_gauge_bg.png");
    pieceGaugeFrame->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    // The top edge sits 2 points above the button's lower edge, so the rest of the gauge hangs
    // below the button.
    pieceGaugeFrame->setPosition(hw, 2.0f);
    button->addChild(pieceGaugeFrame);
    pieceGaugeFill = ZubNode::ZubSprite::createWithSpriteFrameName("i_gauge_1.png");
    if (pieceGaugeFill == nullptr) pieceGaugeFill = ZubNode::ZubSprite::create();
    pieceGaugeFill->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
    pieceGaugeFill->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    pieceGaugeFill->setPosition(5.0f, 16.0f);
    pieceGaugeFrame->addChild(pieceGaugeFill);
    gaugeShine = GaugeEffect::create(pieceGaugeFill->getContentSize());
    // The shine is optional. When it cannot be made, gaugeShine stays null and getGaugeShine
    // returns null.
    if (gaugeShine != nullptr) {
        gaugeShine->setPosition(0.0f, pieceGaugeFill->getContentSize().height / 2.0f);
        gaugeShine->setVisible(false);
        pieceGaugeFill->addChild(gaugeShine, 2);
    }
    upgradeAlarm = frameSprite("i_alarm.png");
    upgradeAlarm->setPosition(w - 6.0f, h - 6.0f);
    button->addChild(upgradeAlarm);
    updownArrow = platform::Sprite::create();
    updownArrow->setPosition(hw, h);
    updownArrow->setVisible(false);
    button->addChild(updownArrow);

    // The texts, the information icon, the HP gauge and the check marks get no parent until the
    // loop at the end. They get no position here either, since a position counts from the parent
    // chosen there.
    reinforceText = unit_cell_parts::bitmapLabel("fonts/LVFont.fnt", 24, platform::Color3B(246, 206, 44));
    reinforceText->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    reinforceText->setAdditionalKerning(-4.0f);
    levelText = ui_nodes::label("", unit_cell_parts::kFont, 22, platform::Color3B(247, 245, 235));
    levelText->enableOutline(platform::Color4B::BLACK, 1);
    pieceCountText = unit_cell_parts::bitmapLabel("fonts/font_bm.fnt", 16, platform::Color3B(225, 245, 255));
    banMark = frameSprite("arena_battle_x.png");
    banMark->setPosition(w * 0.5f, h * 0.5f);
    banMark->setVisible(false);
    button->addChild(banMark);
    needArrow = frameSprite("common_arrow_11.png");
    needArrow->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    needArrow->setPosition(hw, h + 16.0f);
    needArrow->setVisible(false);
    button->addChild(needArrow);
    infoMark = ui_nodes::sprite("res/ui/common/common_btn_info.png", "CellUnit");
    infoMark->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
    infoMark->setScale(0.9f);
    infoMark->setVisible(false);
    hpGaugeFrame = ui_nodes::panel(kUnitCellHpFrame, platform::Size(100.0f, 20.0f), "CellUnit");
    hpGaugeFrame->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    hpGaugeFill = ZubNode::ZubSprite::createWithSpriteFrameName("battle_character_small_hp_1.png");
    if (hpGaugeFill == nullptr) hpGaugeFill = ZubNode::ZubSprite::create();
    hpGaugeFill->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
    const platform::Size frame = hpGaugeFrame->getContentSize();
    const platform::Size fill = hpGaugeFill->getContentSize();
    // Stretches the fill to 90 per cent of the frame's width and 60 per cent of its height,
    // whatever its picture's size. With a frame of 100 by 20 and a picture of 50 by 10 the scales
    // are 1.8 and 1.2, giving 90 by 12. The test avoids dividing by zero when the empty sprite
    // stands in.
    if (fill.width > 0.0f && fill.height > 0.0f) {
        hpGaugeFill->setScaleX(0.9f * frame.width / fill.width);
        hpGaugeFill->setScaleY(0.6f * frame.height / fill.height);
    }
    hpGaugeFill->setPosition(frame.width * 0.5f, frame.height * 0.5f);
    hpGaugeFill->setPercentage(95.0f);
    hpGaugeFrame->addChild(hpGaugeFill);
    // The loop variable is a reference to the array's pointer, so assigning to it fills
    // checkMarks.
    for (platform::Scale9Sprite*& mark : checkMarks) {
        platform::Sprite* alarm = ui_nodes::sprite(kUnitCellCheckAlarm, "CellUnit");
        mark = ui_nodes::panel(kUnitCellCheckFrame, alarm->getContentSize(), "CellUnit");
        mark->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
        // The panel took the alarm's full size just before, so shrinking the alarm now leaves a
        // margin: one 50 wide is drawn 40 wide, with 5 on each side.
        alarm->setScale(0.8f);
        alarm->setPosition(mark->getContentSize().width * 0.5f, mark->getContentSize().height * 0.5f);
        mark->addChild(alarm);
    }

    // An overlay kind made without a scroll view falls back to the button. Its texts then belong
    // to the button like those of the other kinds, and overlayParts stays empty.
    const bool inView = unitCellTextsInView(type) && scrollView != nullptr;
    platform::Node* textParent = inView ? scrollView->getContainer() : button;
    // In the view these parts are siblings of the cells, not children of this one, so they do not
    // follow when the cell is moved, scaled or hidden. The casts give the list a single element
    // type.
    for (platform::Node* part :
         {static_cast<platform::Node*>(reinforceText), static_cast<platform::Node*>(levelText),
          static_cast<platform::Node*>(pieceCountText), static_cast<platform::Node*>(infoMark),
          static_cast<platform::Node*>(hpGaugeFrame), static_cast<platform::Node*>(checkMarks[0]),
          static_cast<platform::Node*>(checkMarks[1]), static_cast<platform::Node*>(checkMarks[2])}) {
        textParent->addChild(part, kUnitCellTextZ);
        if (!inView) continue;
        // `overlayParts` holds this reference until it is cleared; a list member, not a request hold.
        part->retain();
        overlayParts.push_back(part);
    }
}

void CellUnit::onClick(platform::Node*) {
    // While the coming soon picture shows, taps are swallowed and the owner is not told.
    if (comingSoon != nullptr && comingSoon->isVisible()) return;
    // The callback may redraw or move this cell; keep it alive through the call.
    retain();
    if (clickCallback) clickCallback(this);
    // Has to be the last step: if the callback removed the cell from its parent, this may destroy
    // it, and no member can be touched afterwards.
    release();
}
