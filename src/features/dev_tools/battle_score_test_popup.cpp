/*
 * Builds a panel of number boxes with one button under them, and answers a press with an alert or,
 * when the number matches no record, a toast. Nothing is worked out while typing: the press reads
 * the boxes at that moment, and the boxes are the only input kept between presses. The equipment
 * path only reads its record. The hero path first writes the typed values into the record and then
 * asks that record for its score.
 */
#include "features/dev_tools/battle_score_test_popup.h"

#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/e_equip_core.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/dev_tools/dev_tool_frame.h"
#include "features/dev_tools/dev_tool_widgets.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/edit_box.h"
#include "scene/initialised_node.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr float kScoreFrameWidth = 704.0f;
constexpr float kScoreFrameHeight = 680.0f;

// Only NONE and MATERIAL are told apart here. Every other core reads "PinkMoru", so a core added
// to the enum shows that name until it gets a case of its own.
const char* scoreCoreName(EQUIP_CORE core) {
    if (core == EQUIP_CORE::NONE) return "X";
    return core == EQUIP_CORE::MATERIAL ? "WhiteMoru" : "PinkMoru";
}

void scoreResultAlert(const std::string& body) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_357"), body,
                                                nullptr, nullptr);
}

}  // namespace

BattleScoreTestPopup* BattleScoreTestPopup::create() { return initialisedNode(new BattleScoreTestPopup); }

void BattleScoreTestPopup::initUI() {
    setName(kName);
    const dev_tools::Frame frame = dev_tools::frame(this, platform::Size(kScoreFrameWidth, kScoreFrameHeight), Language::Lang("common_1589"));
    // Each row ties a member to the settings of its box, and the loop stores the new box through
    // that pointer. The row order is also the order on screen, top to bottom.
    const struct {
        platform::EditBox** box;
        const char* placeholder;
        int maxLength;
        const char* name;
    } boxes[] = {{&characterBox, "Character IDX", 4, "character"},
                 {&levelBox, "LV 1~9999", 4, "level"},
                 {&reinforceBox, "Reinforce 1~9999", 4, "reinforce"},
                 {&evolutionBox, "Evolution 1~9999", 4, "evolution"},
                 {&itemBox, "Item IDX", 0, "item"}};
    // The y of the next box's upper edge, which works because the boxes are anchored at their top.
    // With a height of 60 and a gap of 20, the five boxes start at 60, 140, 220, 300 and 380 below
    // the title.
    float top = frame.titleBottom - 60.0f;
    for (const auto& b : boxes) {
        platform::EditBox* box = dev_tools::numberBox(platform::Size(300, 60), b.maxLength, b.placeholder, this);
        box->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        box->setPosition(kScoreFrameWidth / 2, top);
        box->setName(b.name);
        frame.panel->addChild(box);
        *b.box = box;
        top -= 60.0f + 20.0f;
    }
    calculatorButton = dev_tools::textButton("Calculator", platform::Size(200, 100), [this](ZubNode::ZubButtonItem*) {
        dev_tools::buttonSound();
        onClick_Calculator();
    });
    calculatorButton->setPosition(kScoreFrameWidth / 2, 100.0f);
    calculatorButton->setName("calculator");
    frame.panel->addChild(calculatorButton);
}

// The test is on the text and not on its number, so an item box holding "0" still counts as filled
// and looks up equipment 0. To reach the hero path the box has to be cleared.
void BattleScoreTestPopup::onClick_Calculator() {
    if (!itemBox->getText().empty()) {
        showEquip(dev_tools::numberOf(itemBox, true));
        return;
    }
    showBattleScore(dev_tools::numberOf(characterBox, true));
}

void BattleScoreTestPopup::showEquip(int index) {
    const InfoEquip* equip = GameManager::getInstance().equipment().GetEquip(index);
    if (equip == nullptr) {
        PopupManager::getInstance()->showToastPopup("Not Found Equip idx");
        return;
    }
    scoreResultAlert(ZubUtils::format("Name : %s\nMoru : %s", equip->getName(), scoreCoreName(equip->getCoreType())));
}

// The three setters have to run before getBattleScore, or the alert would show the score of the
// values the record held earlier. An unknown id returns before anything is written.
void BattleScoreTestPopup::showBattleScore(int heroId) {
    InfoUnit* record = GameManager::getInstance().characters().GetCharacterInfo(heroId);
    if (record == nullptr) {
        PopupManager::getInstance()->showToastPopup("Not Found Character idx");
        return;
    }
    // The table's own record takes the typed values and keeps them for the rest of the run.
    record->setLevel(dev_tools::numberOf(levelBox, true));
    record->setEvolution(dev_tools::numberOf(evolutionBox, true));
    record->setReinforce(dev_tools::numberOf(reinforceBox, true));
    std::string digits = std::to_string(record->getBattleScore());
    scoreResultAlert(ZubUtils::addCommaToString(digits));
}
