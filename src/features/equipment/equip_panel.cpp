/*
 * Builds the paper panel that shows one piece of equipment and redraws it for a given piece. build
 * creates the nodes once, mostly with empty text; for each piece hideOptional then clears what may
 * be left over, the draw methods fill and show their parts, and layout sizes the frame from the
 * option lines that ended up visible. So the options must be drawn before layout, and the main
 * value before drawComparison, which measures its width. Places inside the content node are
 * negative, counted down from the top edge of the paper.
 */
#include "features/equipment/equip_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/e_equipment.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/equipment/add_popup_label.h"
#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kPanelFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kPanelLight(247, 245, 235);
const platform::Color3B kPanelDark(94, 72, 50);
const platform::Color3B kPanelBrown(187, 114, 61);
const platform::Color3B kPanelOptionGreen(85, 176, 83);
const platform::Color3B kPanelBetter(172, 244, 88);
const platform::Color3B kPanelWorse(255, 106, 73);
constexpr float kPanelFrameWidth = 714.0f;
constexpr float kPanelPaperTop = 20.0f;
constexpr float kPanelStarScale = 1.3f;
// Centres of the stat rows, 40 apart, which is also the row height, so the stripes touch.
constexpr float kPanelStatRowY[EquipPanel::kStatRows] = {-246.0f, -286.0f, -326.0f, -366.0f};
constexpr float kPanelOptionsTitleY = -430.0f;
constexpr float kPanelOptionStep = 36.0f;
// Extra paper height for one and for two sockets.
constexpr float kPanelSocketOne = 97.5f;
constexpr float kPanelSocketTwo = 195.0f;

// A missing picture is reported and replaced by an empty sprite, so callers can use the result
// without a null test.
platform::Scale9Sprite* panelSheet(const std::string& file) {
    if (platform::Scale9Sprite* sheet = platform::Scale9Sprite::create(file)) return sheet;
    platform::reportMissing(platform::ResourceKind::Picture, file, "equipment panel: no image \"" + file + "\"");
    return platform::Scale9Sprite::create();
}

void panelOutline(ZubNode::ZubLabel* label) {
    if (!label) return;
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
}

void panelShow(platform::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Also makes the label visible, which is how a label hidden by hideOptional comes back when a draw
// method has something to write.
void panelText(ZubNode::ZubLabel* label, const std::string& text, const platform::Color3B& color) {
    if (!label) return;
    label->setString(text);
    label->setColor(color);
    label->setVisible(true);
}

float panelLineY(int j) { return kPanelOptionsTitleY - kPanelOptionStep * static_cast<float>(j + 1); }

int panelSetting(E_SETTING setting) { return GameManager::GetSettingInt(setting); }

// The stat difference as the comparison shows it.
void panelCompare(ZubNode::ZubLabel* label, const InfoEquip& piece, int difference) {
    if (!label) return;
    // The arrow carries the sign, so a loss is passed on as a positive amount: -3 becomes a down
    // arrow with 3. Zero gives a dash.
    if (difference >= 1) {
        panelText(label, piece.getStatValueString("▲", static_cast<float>(difference), 0.0f), kPanelBetter);
    } else if (difference <= -1) {
        panelText(label, piece.getStatValueString("▼", static_cast<float>(-difference), 0.0f), kPanelWorse);
    } else {
        panelText(label, "-", kPanelLight);
    }
}

}  // namespace

// Returns one picture name per star slot; an empty name means the slot is not drawn, and drawHead
// hides that star.
std::array<std::string, EquipPanel::kStars> EquipPanel::starFrames(int grade, int coreType, bool relic) {
    // Any other core type draws as a piece of no core kind.
    if (coreType != 0 && coreType != 1) coreType = -1;
    // Stars start again after grade 5: grade 3 fills 3, grade 7 fills 2, grade 12 fills 7. From
    // grade 16 on the number passes 10, so each shown star is filled.
    const int filled = grade > 5 ? grade - 5 : grade;
    int shown = 10;
    if (coreType == -1) shown = grade < 6 ? grade : 10;
    // Core type 0 shows one slot more than its grade, so grade 3 has three filled stars and one
    // hole. Without a core, grades under 6 show just the filled stars.
    if (coreType == 0) shown = grade + 1;
    if (coreType == 1) shown = grade < 6 && relic ? grade : 10;
    // Keeps the index inside the array: core type 0 at grade 12 would ask for 13 slots.
    shown = std::clamp(shown, 0, kStars);
    // Grades 1 to 5 give tier 0, 6 to 10 tier 1, 11 to 15 tier 2, and higher ones tier 3.
    const int tier = grade > 15 ? 3 : (grade - 1) / 5;
    std::array<std::string, kStars> frames{};
    for (int i = 0; i < shown; ++i) {
        if (i < filled) {
            // Above grade 10 the first five stars stay one tier behind. Grade 12 is tier 2 with
            // seven filled, so stars 0 to 4 use picture 1 and stars 5 and 6 use picture 2.
            frames[static_cast<std::size_t>(i)] =
                ZubUtils::format("equip_icon_star_%d.png", i <= 4 && grade > 10 ? tier - 1 : tier);
        } else {
            // Under grade 11 the holes of the second five already show the next tier. Grade 7
            // without a core has holes 2 to 4 in tier 1 and holes 5 to 9 in tier 2.
            const int hole = i <= 4 ? tier : (i >= 5 && grade < 11 ? tier + 1 : tier);
            frames[static_cast<std::size_t>(i)] = ZubUtils::format("equip_icon_star_hole_%d.png", hole);
        }
    }
    return frames;
}

std::string EquipPanel::mainValueRange(InfoEquip& piece) {
    using Value = InfoEquip::NextValueType;
    const int kindOf = piece.getMainType();
    // A relic shows its single current value; other pieces show the values for RARE 1 and RARE 4
    // as a range.
    if (piece.isRelic())
        return GameManager::GetEquipmentStringValue(kindOf, piece.getMainValue(Value::CURRENT, 0));
    // The c_str pointers belong to temporaries that live until the end of this full statement, so
    // they must be used inside the same call.
    return ZubUtils::format("%s~%s", GameManager::GetEquipmentStringValue(kindOf, piece.getMainValue(Value::RARE, 1)).c_str(),
                            GameManager::GetEquipmentStringValue(kindOf, piece.getMainValue(Value::RARE, 4)).c_str());
}

std::string EquipPanel::statRange(InfoEquip& piece, int n) {
    using Value = InfoEquip::NextValueType;
    // Fractions are cut off before the test, and the low end alone decides: 3.7 and 8.2 are shown
    // as 3 and 8, while a low end of 0.9 becomes 0 and gives a dash.
    const float low = std::trunc(piece.getStatValue(n, Value::RARE, 1));
    const float high = std::trunc(piece.getStatValue(n, Value::RARE, 4));
    return low < 1.0f ? std::string("-") : piece.getStatValueString("+", low, high);
}

std::string EquipPanel::kindText(const InfoEquip& piece) {
    const std::string rareName = piece.isRelic() ? std::string() : GameManager::GetEquipRareName(piece.getRareLevel());
    return rareName + GameManager::GetEquipName(static_cast<E_EQUIPMENTINDEX>(piece.getSubType()));
}

std::string EquipPanel::optionText(InfoEquip& piece, int slot) {
    const int kindOf = piece.getOptionKind(slot);
    // Kind 0 marks an empty option slot, which has no text.
    if (kindOf == 0) return {};
    return GameManager::GetCharacterPassiveDesc(kindOf, piece.getOptionValue(slot, 0), -1);
}

// Meant to run once per panel, before any other drawing. The nodes are owned by their parents and
// kept here as plain pointers, so they are valid as long as the popup keeps the frame. `detail`
// decides whether the stat comparison labels are made. The close and location functions are copied
// into the buttons and may be empty.
void EquipPanel::build(platform::Node* popup, bool detail, const EquipSocketRows::Tap& socketTap,
                       const std::function<void()>& close, const std::function<void()>& location) {
    const platform::Size screen = popup->getContentSize();
    frame = panelSheet("res/ui/unit/unit_equip_equipped.png");
    // A starting size only; layout sets the real sizes of the frame and the paper for each piece.
    frame->setContentSize(platform::Size(kPanelFrameWidth, kLeastBottom + kDetailButtonRow));
    frame->setPosition(screen.width / 2.0f, screen.height / 2.0f);
    popup->addChild(frame);
    paper = panelSheet("res/ui/unit/unit_popup_paper_0.png");
    paper->setContentSize(platform::Size(kContentWidth, kLeastBottom));
    paper->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    frame->addChild(paper);
    content = platform::Node::create();
    // The content has no height and layout puts it on the paper's top edge. Its children therefore
    // hang down from there at fixed negative places, and a taller paper needs no change to them.
    content->setContentSize(platform::Size(kContentWidth, 0.0f));
    content->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    paper->addChild(content);

    wearerBadge = equipPopupSprite("res/ui/equip/equip_equipped_bg.png");
    wearerBadge->setVisible(false);
    frame->addChild(wearerBadge, 1);
    const platform::Size badge = wearerBadge->getContentSize();
    // The first frame is just a start until showWearer sets the hero's icon. An empty sprite
    // stands in when it is not found, so the pointer is usable without a test.
    wearerIcon = platform::Sprite::createWithSpriteFrameName("ui101_s.png");
    if (!wearerIcon) wearerIcon = platform::Sprite::create();
    wearerIcon->setScale(0.8f);
    // Half the height in both directions centres the icon in a square at the badge's left end; the
    // text starts where that square stops.
    wearerIcon->setPosition(badge.height / 2.0f, badge.height / 2.0f);
    wearerBadge->addChild(wearerIcon);
    wearerLabel = addPopupLabel(wearerBadge, "", kPanelFont, 22.0f, kPanelLight,
                                {badge.height, badge.height / 2.0f}, platform::Vec2::ANCHOR_MIDDLE_LEFT);
    panelOutline(wearerLabel);

    closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [close](ZubNode::ZubButtonItem*) {
                                                             if (close) close();
                                                         });
    if (closeButton) {
        closeButton->setName("CLOSE");
        closeButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        closeButton->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
        closeButton->setPosition(kContentWidth - 8.0f, -12.0f);
        content->addChild(closeButton);
    }
    cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
    if (cell) {
        cell->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        cell->setPosition(118.0f, -118.0f);
        // The cell only displays the piece, so its button takes no touches.
        if (cell->getButton()) cell->getButton()->setTouchEnabled(false, true);
        content->addChild(cell);
    }
    name = addPopupLabel(content, "", kPanelFont, 32.0f, kPanelLight, {220.0f, -76.0f},
                         platform::Vec2::ANCHOR_BOTTOM_LEFT);
    if (name) name->setMaxScaleWidth(kContentWidth - 250.0f);
    panelOutline(name);
    float x = 240.0f;
    for (platform::Sprite*& star : stars) {
        star = platform::Sprite::createWithSpriteFrameName("equip_icon_star_hole_1.png");
        if (!star) star = platform::Sprite::create();
        star->setScale(kPanelStarScale);
        star->setPosition(x, -97.0f);
        star->setVisible(false);
        content->addChild(star);
        // The content size ignores the scale, so it is multiplied in. Stars 30 wide are 30 * 1.3 +
        // 3 = 42 apart: 240, 282, 324.
        x += star->getContentSize().width * kPanelStarScale + 3.0f;
    }
    valueName = addPopupLabel(content, "", kPanelFont, 24.0f, kPanelDark, {220.0f, -212.0f},
                              platform::Vec2::ANCHOR_MIDDLE_LEFT);
    mainValue = addPopupLabel(content, "", kPanelFont, 44.0f, kPanelLight, {220.0f, -176.0f},
                              platform::Vec2::ANCHOR_MIDDLE_LEFT);
    panelOutline(mainValue);
    mainCompare = addPopupLabel(content, "", kPanelFont, 22.0f, kPanelLight, {220.0f, -170.0f},
                                platform::Vec2::ANCHOR_MIDDLE_LEFT);
    kind = addPopupLabel(content, "", kPanelFont, 24.0f, kPanelDark, {630.0f, -170.0f},
                         platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    classesText = addPopupLabel(content, "", kPanelFont, 22.0f, kPanelDark, {630.0f, -212.0f},
                                platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    for (std::size_t i = 0; i < classIcons.size(); ++i) {
        platform::Sprite* icon = platform::Sprite::create();
        icon->setScale(0.7f);
        // Icons run from right to left at 612, 578, 544. They share this row with classesText, and
        // drawHead uses one or the other.
        icon->setPosition(612.0f - 34.0f * static_cast<float>(i), -212.0f);
        icon->setVisible(false);
        content->addChild(icon);
        classIcons[i] = icon;
    }
    for (int n = 0; n < kStatRows; ++n) {
        platform::Scale9Sprite* row = panelSheet("res/ui/unit/unit_popup_paper_text_bg_1.png");
        row->setContentSize(platform::Size(610.0f, 40.0f));
        row->setPosition(kContentWidth / 2.0f, kPanelStatRowY[n]);
        // Every other row's background is clear, for stripes.
        if (n % 2 == 1) row->setOpacity(0);
        // Opacity would otherwise pass to the children, and the labels on the clear rows would
        // vanish with the background.
        row->setCascadeOpacityEnabled(false);
        content->addChild(row);
        const auto index = static_cast<std::size_t>(n);
        statNames[index] = addPopupLabel(row, "", kPanelFont, 22.0f, kPanelDark, {12.0f, 20.0f},
                                         platform::Vec2::ANCHOR_MIDDLE_LEFT);
        if (statNames[index]) statNames[index]->setMaxScaleWidth(110.0f);
        statValues[index] = addPopupLabel(row, "", kPanelFont, 22.0f, kPanelDark, {132.0f, 20.0f},
                                          platform::Vec2::ANCHOR_MIDDLE_LEFT);
        // Without `detail` these labels are not created; panelShow and panelCompare accept a null
        // label for that reason.
        if (detail) {
            statCompares[index] = addPopupLabel(row, "", kPanelFont, 22.0f, kPanelLight, {598.0f, 20.0f},
                                                platform::Vec2::ANCHOR_MIDDLE_RIGHT);
            panelOutline(statCompares[index]);
        }
    }
    optionsTitle = addPopupLabel(content, Language::Lang("common_775"), kPanelFont, 24.0f, kPanelBrown,
                                 {40.0f, kPanelOptionsTitleY}, platform::Vec2::ANCHOR_MIDDLE_LEFT);
    for (std::size_t j = 0; j < optionLines.size(); ++j) {
        optionLines[j] =
            addPopupLabel(content, "", kPanelFont, 22.0f, kPanelBrown,
                          {40.0f, panelLineY(static_cast<int>(j))}, platform::Vec2::ANCHOR_MIDDLE_LEFT);
        if (optionLines[j]) optionLines[j]->setMaxScaleWidth(580.0f);
    }
    locationButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(165.0f, 60.0f),
                                        [location](ZubNode::ZubButtonItem*) {
                                            if (location) location();
                                        });
    if (locationButton) {
        locationButton->setName("LOCATION");
        // The button's right edge stays 30 from the paper's edge, and its lower edge is at -420,
        // 10 above the centre of the options title.
        locationButton->setPosition(kContentWidth - 30.0f - 165.0f / 2.0f,
                                    kPanelOptionsTitleY + 10.0f + 30.0f);
        locationButton->createIcon("res/ui/worldmap/worldmap_top_glass.png");
        if (locationButton->icon) locationButton->icon->setScale(0.9f);
        locationButton->setText(Language::Lang("common_1811"), 0.0f);
        if (locationButton->label) locationButton->label->setMaxScaleWidth(100.0f);
        content->addChild(locationButton);
    }
    sockets.build(content, socketTap);
    sockets.block->setPositionX(kContentWidth / 2.0f);

    sellRow = platform::Node::create();
    // Without height, like the content node, so layout moves the line, price, icon and title
    // together by one y.
    sellRow->setContentSize(platform::Size(600.0f, 0.0f));
    sellRow->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    sellRow->setPositionX(kContentWidth / 2.0f);
    content->addChild(sellRow);
    platform::Sprite* line = equipPopupSprite("res/ui/common/small_popup/common_spopup_line_2.png");
    line->setPosition(300.0f, 0.0f);
    sellRow->addChild(line);
    // Anchored on the right, so the price grows to the left and its last digit stays at 580. The
    // icon and title get their x in drawSellPrice.
    sellPrice = addPopupLabel(sellRow, "0", kPanelFont, 24.0f, kPanelDark, {580.0f, -34.0f},
                              platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    sellGold = equipPopupSprite(GameManager::GetGoodsIconPath(E_GOODS::GOLD, false));
    sellGold->setScale(0.5f);
    sellGold->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    sellGold->setPositionY(-34.0f);
    sellRow->addChild(sellGold);
    sellTitle =
        addPopupLabel(sellRow, ZubUtils::format("%s : ", Language::Lang("common_1006").c_str()), kPanelFont,
                      24.0f, kPanelBrown, {0.0f, -34.0f}, platform::Vec2::ANCHOR_MIDDLE_RIGHT);
}

// Hides the parts that the draw methods show for some pieces only. Without it a redraw could keep
// class icons, option lines, comparisons or the wearer of the piece before. Stars and sockets are
// missing here because drawHead and layout set their visibility either way.
void EquipPanel::hideOptional() {
    for (platform::Sprite* icon : classIcons) panelShow(icon, false);
    panelShow(classesText, false);
    panelShow(mainCompare, false);
    for (ZubNode::ZubLabel* compare : statCompares) panelShow(compare, false);
    panelShow(optionsTitle, false);
    for (ZubNode::ZubLabel* line : optionLines) panelShow(line, false);
    panelShow(wearerBadge, false);
}

// Call it after hideOptional, which hides the badge again.
void EquipPanel::showWearer(int heroId, const std::string& skin, const std::string& heroName) {
    wearerBadge->setVisible(true);
    wearerIcon->setSpriteFrame(GameManager::GetCharacterSmallIconPath(heroId, skin));
    if (wearerLabel)
        wearerLabel->setString(
            ZubUtils::format("%s : %s", Language::Lang("common_1286").c_str(), heroName.c_str()));
}

void EquipPanel::drawHead(InfoEquip& piece) {
    if (cell) cell->setInfo(&piece);
    const platform::Color3B rareColor = GameManager::GetEquipColor(piece.getRareLevel());
    std::string title = piece.getName();
    // The title is one line here, so line breaks in the name become spaces.
    ZubUtils::ReplaceString(title, "\n", " ");
    panelText(name, title, rareColor);
    const auto frames = starFrames(piece.getGrade(), static_cast<int>(piece.getCoreType()), piece.isRelic());
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (frames[i].empty()) {
            stars[i]->setVisible(false);
        } else {
            stars[i]->setSpriteFrame(frames[i]);
            stars[i]->setVisible(true);
        }
    }
    panelText(kind, kindText(piece), rareColor);
    const std::vector<int> classes = EquipmentTables::GetEquipClass(piece.getSubType());
    // When the classes outnumber the icon slots, one text replaces the icons. Otherwise only the
    // needed icons are shown, and the others rely on hideOptional having hidden them.
    if (classes.size() > classIcons.size()) {
        panelText(classesText, Language::Lang("common_657"), kPanelDark);
    } else {
        for (std::size_t i = 0; i < classes.size(); ++i) {
            classIcons[i]->setSpriteFrame(GameManager::GetCharacterClassIconPath(classes[i]));
            classIcons[i]->setVisible(true);
        }
    }
    panelText(valueName, GameManager::GetEquipValueName(piece.getSubType()), kPanelDark);
}

// Takes finished text, so it can show a range as well as a single value.
void EquipPanel::drawMainValue(const std::string& text) { panelText(mainValue, text, kPanelLight); }

void EquipPanel::drawCurrentValues(InfoEquip& piece) {
    using Value = InfoEquip::NextValueType;
    drawMainValue(ZubUtils::format(
        "%s", GameManager::GetEquipmentStringValue(piece.getMainType(), piece.getMainValue(Value::CURRENT, 0))
                  .c_str()));
    // Stats are numbered from 1 but the label arrays from 0. A value of zero or less is written as
    // a dash.
    for (int n = 1; n <= kStatRows; ++n) {
        const auto index = static_cast<std::size_t>(n - 1);
        panelText(statNames[index], GameManager::GetCharacterStatName(n), kPanelDark);
        const float value = piece.getStatValue(n, Value::CURRENT, 0);
        panelText(statValues[index], value > 0.0f ? piece.getStatValueString("+", value, 0.0f) : "-",
                  kPanelDark);
    }
}

int EquipPanel::drawOptions(InfoEquip& piece, bool markAdded) {
    int last = -1;
    for (int j = 0; j < kOptionLines; ++j) {
        const int kindOf = piece.getOptionKind(j);
        if (kindOf == 0) continue;
        panelShow(optionsTitle, true);
        // An added option is green only when the caller asks for the marking.
        const bool added = markAdded && piece.isAddOption(j);
        panelText(optionLines[static_cast<std::size_t>(j)], optionText(piece, j),
                  added ? kPanelOptionGreen : kPanelBrown);
        last = j;
    }
    return last;
}

void EquipPanel::drawAddedOptionLine(int lastShown, int count) {
    const auto line = static_cast<std::size_t>(lastShown + 1);
    if (line >= optionLines.size()) return;
    panelShow(optionsTitle, true);
    panelText(optionLines[line], ZubUtils::format(Language::Lang("common_1").c_str(), count),
              kPanelOptionGreen);
}

// Works out `bottom`, the paper's height, and `height`, the frame's, then places the parts by
// them. Returns whether the socket block is shown. It reads the visibility of the option lines, so
// they must be drawn for this piece first.
bool EquipPanel::layout(const InfoEquip& piece, bool detail) {
    // Without options the paper ends 50 below the last stat row: 366 + 50 = 416, before the
    // minimum is applied.
    float bottom = std::abs(kPanelStatRowY[kStatRows - 1] - 50.0f);
    for (std::size_t j = 0; j < optionLines.size(); ++j) {
        if (optionLines[j] && optionLines[j]->isVisible())
            bottom = std::abs(panelLineY(static_cast<int>(j)) - 150.0f);
    }
    bottom = std::max(bottom, kLeastBottom);
    float height = bottom + (detail ? kDetailButtonRow : kCompactMargin);
    const int grade = piece.getGrade();
    const int first = panelSetting(E_SETTING::EQUIP_SOCKET1_CONDITION);
    const int second = panelSetting(E_SETTING::EQUIP_SOCKET2_CONDITION);
    // The block appears one grade before the first socket's condition is met. If that condition
    // were 6, grade 5 would show it and grade 4 would not.
    const bool socketsShown = grade >= first || grade == first - 1;
    if (socketsShown) {
        sockets.block->setVisible(true);
        // Uses `bottom` before the socket space is added, so the block starts at the end of the
        // options part: a bottom of 688 puts it at -565.
        sockets.block->setPositionY(123.0f - bottom);
        sockets.draw(piece);
        // The second socket's room also comes one grade early. Paper and frame grow by the same
        // amount, which keeps the margin between them.
        const float extra = grade >= second || grade == second - 1 ? kPanelSocketTwo : kPanelSocketOne;
        height += extra;
        bottom += extra;
    } else {
        sockets.block->setVisible(false);
    }
    frame->setContentSize(platform::Size(kPanelFrameWidth, height));
    paper->setContentSize(platform::Size(kContentWidth, bottom));
    // The paper hangs from its top edge, 20 below the frame's top, and the content is moved to the
    // paper's new top edge at `bottom`.
    paper->setPosition(kPanelFrameWidth / 2.0f, height - kPanelPaperTop);
    content->setPosition(kContentWidth / 2.0f, bottom);
    wearerBadge->setPosition(kPanelFrameWidth / 2.0f, height);
    // This uses the grown `bottom`, so the row stays 88 above the paper's lower edge with or
    // without sockets. At 688 it lies at -600.
    sellRow->setPositionY(88.0f - bottom);
    return socketsShown;
}

// Places the row from right to left, since the price's width sets the icon's place and that sets
// the title's. The text must be set before it is measured.
void EquipPanel::drawSellPrice(const InfoEquip& piece) {
    if (!sellPrice) return;
    sellPrice->setString(ZubUtils::toString(piece.getSellPrice()));
    const float priceLeft =
        sellPrice->getPositionX() - sellPrice->getContentSize().width * sellPrice->getScaleX();
    // With a price 60 wide its left edge is 580 - 60 = 520, so the icon's right edge goes to 526.
    // An icon 80 wide at half scale then ends at 486, and the title's right edge goes to 492.
    sellGold->setPositionX(priceLeft + 6.0f);
    const float goldLeft =
        sellGold->getPositionX() - sellGold->getContentSize().width * sellGold->getScaleX();
    if (sellTitle) sellTitle->setPositionX(goldLeft + 6.0f);
}

// Shows how far `piece` is above or below `compared`, using the current values of both. Run it
// after the main value is drawn, because the arrow text is placed behind it.
void EquipPanel::drawComparison(InfoEquip& piece, InfoEquip& compared) {
    using Value = InfoEquip::NextValueType;
    if (mainCompare && mainValue) {
        const float difference =
            piece.getMainValue(Value::CURRENT, 0) - compared.getMainValue(Value::CURRENT, 0);
        // The amount is formatted without its sign, in the main value type of `piece`; the arrow
        // tells the direction. Unlike the stats below, a difference smaller than 1 still gets an
        // arrow.
        const std::string amount =
            GameManager::GetEquipmentStringValue(piece.getMainType(), std::abs(difference));
        if (difference > 0.0f) {
            panelText(mainCompare, ZubUtils::format("▲ %s", amount.c_str()), kPanelBetter);
        } else if (difference < 0.0f) {
            panelText(mainCompare, ZubUtils::format("▼ %s", amount.c_str()), kPanelWorse);
        } else {
            panelText(mainCompare, "-", kPanelLight);
        }
        // A main value 100 wide starting at 220 ends at 320, so the comparison begins at 345.
        const float right =
            mainValue->getPositionX() + mainValue->getContentSize().width * mainValue->getScaleX();
        mainCompare->setPositionX(right + 25.0f);
    }
    for (int n = 1; n <= kStatRows; ++n) {
        const float difference =
            piece.getStatValue(n, Value::CURRENT, 0) - compared.getStatValue(n, Value::CURRENT, 0);
        // The cast drops the fraction towards zero: 0.8 is shown as a dash and -2.6 as a loss of
        // 2.
        panelCompare(statCompares[static_cast<std::size_t>(n - 1)], piece, static_cast<int>(difference));
    }
}
