/*
 * Edits both of the viewer's actors in two matching columns and respawns them on OK. Side 0 is
 * mine and side 1 the enemy, and that number indexes the boxes, the toggles, the summaries and the
 * text keys. The controls themselves hold the choices: drawText and applySide read them afresh
 * each time. initUI creates the controls with starting values, and showPopup then loads what the
 * viewer's actors have now. OK applies my side first and the enemy second, and closes the popup
 * only when both succeed.
 */
#include "features/dev_tools/character_view_edit_popup.h"

#include <string>

#include "battle/character.h"
#include "battle/e_character_effect.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "features/dev_tools/character_view_popup.h"
#include "features/dev_tools/dev_tool_frame.h"
#include "features/dev_tools/dev_tool_widgets.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/edit_box.h"
#include "scene/initialised_node.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr float kSettingsWidth = 704.0f;
constexpr float kSettingsHeight = 1050.0f;
const platform::Color3B kSettingsBrown(63, 52, 41);
constexpr float kSettingsDebuffTime = 99999.0f;
// Indexed like the debuff toggles and kDebuffKinds, so a change of order here has to be made in
// kDebuffKinds and kSettingsDebuffOrder too.
constexpr const char* kSettingsDebuffKeys[CharacterViewEditPopup::kDebuffs] = {"common_925", "common_558", "common_901",
                                                                      "common_1506"};
// OK adds the debuffs in this order of the switches: 206, 207, 205, 208.
constexpr int kSettingsDebuffOrder[CharacterViewEditPopup::kDebuffs] = {0, 2, 3, 1};
// Runs parallel to kPlaceKinds and placeToggles: entry i captions the toggle that selects
// kPlaceKinds[i].
constexpr const char* kSettingsPlaceKeys[CharacterViewEditPopup::kPlaces] = {"common_1669", "common_962", "common_531"};
constexpr int kSettingsLegendId = 200;

// The captions of a column, top to bottom: id, level, evolution, reinforce, debuffs.
constexpr const char* kSettingsCaptionKeys[CharacterViewEditPopup::kSides][5] = {
    {"common_955", "common_953", "common_956", "common_950", "common_952"},
    {"common_1319", "common_1317", "common_1320", "common_1314", "common_1316"},
};
// The toasts of the failed checks: level, evolution, reinforce, no record.
constexpr const char* kSettingsFailureKeys[CharacterViewEditPopup::kSides][4] = {
    {"common_954", "common_957", "common_951", "common_1109"},
    {"common_1318", "common_1321", "common_1315", "common_1112"},
};


platform::Label* settingsLabel(const std::string& text, float size, const platform::Color3B& colour) {
    platform::Label* label = ui_nodes::label(text, dev_tools::kFont, size, colour);
    label->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
    return label;
}

// Asks the viewer on every call and keeps no pointer, because a spawn can replace the actor. Null
// without a viewer; any side other than 0 means the enemy.
Character* settingsViewerActor(int side) {
    const CharacterViewPopup* viewer = CharacterViewPopup::shared();
    if (viewer == nullptr) return nullptr;
    return side == 0 ? viewer->getMyCharacter() : viewer->getEnemyCharacter();
}

}  // namespace

CharacterViewEditPopup* CharacterViewEditPopup::create() { return initialisedNode(new CharacterViewEditPopup); }

void CharacterViewEditPopup::initUI() {
    setName(kName);
    platform::Scale9Sprite* panel =
        dev_tools::frame(this, platform::Size(kSettingsWidth, kSettingsHeight), "MY TEAM/ENEMY TEAM CHARACTER SETTING").panel;
    // Both columns, the boss toggle and the place toggles must exist before the presses at the end
    // of this method, because each press runs drawText over both sides. The columns are centred at
    // 182 and 522 on the 704 wide panel.
    buildColumn(panel, 0, kSettingsWidth / 2 - 170.0f);
    buildColumn(panel, 1, kSettingsWidth / 2 + 170.0f);

    bossToggle = dev_tools::textButton(Language::Lang("common_759"), platform::Size(60, 60),
                                       [this](ZubNode::ZubButtonItem* sender) { onClick_Boss(sender); });
    bossToggle->setPosition(kSettingsWidth / 2 + 170.0f + 110.0f, 920.0f);
    bossToggle->setName("boss");
    // The enemy id is looked up among the bosses until this is switched off or an enemy that is no
    // boss is loaded.
    dev_tools::setSwitch(bossToggle, true);
    panel->addChild(bossToggle);

    platform::Label* placeCaption = settingsLabel(Language::Lang("common_1588"), 20, kSettingsBrown);
    placeCaption->setPosition(kSettingsWidth / 2, 240.0f);
    panel->addChild(placeCaption);
    for (int i = 0; i < kPlaces; ++i) {
        TextButton* toggle = dev_tools::textButton(Language::Lang(kSettingsPlaceKeys[i]), platform::Size(80, 60),
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Place(sender); });
        // The middle toggle sits on the panel's centre and the others 90 to each side: 262, 352
        // and 442.
        toggle->setPosition(kSettingsWidth / 2 + 90.0f * static_cast<float>(i - 1), 184.0f);
        toggle->setName("place" + std::to_string(kPlaceKinds[static_cast<std::size_t>(i)]));
        placeToggles[static_cast<std::size_t>(i)] = toggle;
        panel->addChild(toggle);
    }
    okButton = dev_tools::textButton(Language::Lang("common_1065"), platform::Size(200, 100),
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_OK(sender); });
    if (okButton->label != nullptr) okButton->label->setMaxScaleWidth(185.0f);
    okButton->setPosition(kSettingsWidth / 2, 100.0f);
    okButton->setName("ok");
    panel->addChild(okButton);

    // Every switch starts off and place 0 selected, each press redrawing the summaries.
    for (auto& side : debuffToggles) {
        for (TextButton* toggle : side) {
            // Set on so that the press below flips it to off and goes through the same code as a
            // real press.
            dev_tools::setSwitch(toggle, true);
            onClick_Debuff(toggle);
        }
    }
    onClick_Place(placeToggles[0]);
}

// Builds one side's column around x and stores its controls in the member arrays at that side. The
// name prefix keeps the two columns apart, as in "my_level" and "enemy_level".
void CharacterViewEditPopup::buildColumn(platform::Node* panel, int side, float x) {
    const std::string prefix = side == 0 ? "my_" : "enemy_";
    // Each of the first four captions stands 40 above its box, such as 920 over 880; the fifth
    // heads the row of debuff toggles. A row that moves needs both numbers changed.
    const float captionY[5] = {920.0f, 820.0f, 720.0f, 620.0f, 520.0f};
    for (int row = 0; row < 5; ++row) {
        platform::Label* caption = settingsLabel(Language::Lang(kSettingsCaptionKeys[side][row]), 20, kSettingsBrown);
        caption->setPosition(x, captionY[row]);
        panel->addChild(caption);
    }
    const struct {
        platform::EditBox** box;
        int maxLength;
        float y;
        const char* name;
    } boxes[] = {{&idBox[side], 5, 880.0f, "id"},
                 {&levelBox[side], 5, 780.0f, "level"},
                 {&evolutionBox[side], 4, 680.0f, "evolution"},
                 {&reinforceBox[side], 4, 580.0f, "reinforce"}};
    for (const auto& b : boxes) {
        platform::EditBox* box = dev_tools::numberBox(platform::Size(160, 34), b.maxLength, "LV 1~9999", this);
        box->setInputFlag(platform::EditBox::InputFlag::SENSITIVE);
        // The starting value for a side that has no actor to load from. Being non-zero, it passes
        // the zero checks in applySide.
        box->setText("100");
        box->setPosition(x, b.y);
        box->setName(prefix + b.name);
        panel->addChild(box);
        *b.box = box;
    }
    // The toggles are 60 wide and 70 apart, which leaves gaps of 10 and keeps the row centred on
    // x.
    const float offsets[kDebuffs] = {-105.0f, -35.0f, 35.0f, 105.0f};
    for (int i = 0; i < kDebuffs; ++i) {
        TextButton* toggle = dev_tools::textButton(Language::Lang(kSettingsDebuffKeys[i]), platform::Size(60, 60),
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Debuff(sender); });
        toggle->setPosition(x + offsets[i], 464.0f);
        // Named after the effect's number and not its position in the row, so the name follows the
        // effect if the row is reordered.
        toggle->setName(prefix + "debuff" + std::to_string(kDebuffKinds[static_cast<std::size_t>(i)]));
        debuffToggles[side][static_cast<std::size_t>(i)] = toggle;
        panel->addChild(toggle);
    }
    platform::Label* summary = settingsLabel("", 18, kSettingsBrown);
    summary->setPosition(x, 360.0f);
    summary->setName(prefix + "summary");
    summaryLabels[side] = summary;
    panel->addChild(summary);
}

// Loads the viewer's current actors into the controls. A side without an actor or a record keeps
// what its boxes already hold.
void CharacterViewEditPopup::showPopup() {
    PopupBase::showPopup();
    for (int side = 0; side < kSides; ++side) {
        const Character* actor = settingsViewerActor(side);
        const InfoCharacter* record = actor != nullptr ? actor->getInfo() : nullptr;
        if (record == nullptr) continue;
        // The two sides are numbered differently: my side shows the record's Rid, the enemy its
        // Idx. If left unchanged, this is the number OK looks up again.
        idBox[side]->setText(std::to_string(side == 0 ? record->getRid() : record->getIdx()));
        levelBox[side]->setText(std::to_string(record->getLevel()));
        evolutionBox[side]->setText(std::to_string(record->getEvolution()));
        reinforceBox[side]->setText(std::to_string(record->getReinforce()));
    }
    if (const Character* mine = settingsViewerActor(0)) {
        // Selects the place my actor was spawned at. If none of the kinds matches, the earlier
        // selection stays, which on a newly built popup is the first.
        for (std::size_t i = 0; i < placeToggles.size(); ++i)
            if (kPlaceKinds[i] == mine->getPlace()) onClick_Place(placeToggles[i]);
    }
    if (const Character* enemy = settingsViewerActor(1); enemy != nullptr && enemy->getInfo() != nullptr) {
        // Set the other way round and pressed once: on exactly for a boss.
        dev_tools::setSwitch(bossToggle, enemy->getInfo()->getType() != E_CHARACTER_TYPE::BOSS);
        onClick_Boss(bossToggle);
    }
    // Needed when nothing above pressed a switch, for example with my actor at an unlisted place
    // and no enemy; the summaries would otherwise still show the old numbers.
    drawText();
}

// A finished entry in any of the boxes redraws both summaries, so an id shows its record's name
// before OK is pressed.
void CharacterViewEditPopup::editBoxReturn(platform::EditBox*) { drawText(); }

// The switches sound on every press, those the build and the load make included.
void CharacterViewEditPopup::onClick_Debuff(ZubNode::ZubButtonItem* sender) {
    dev_tools::buttonSound();
    dev_tools::flipSwitch(dynamic_cast<TextButton*>(sender));
    drawText();
}

// Works on bossToggle whatever the sender is. The redraw matters because the same enemy id can
// name another record once the table changes.
void CharacterViewEditPopup::onClick_Boss(ZubNode::ZubButtonItem*) {
    dev_tools::buttonSound();
    dev_tools::flipSwitch(bossToggle);
    drawText();
}

void CharacterViewEditPopup::onClick_Place(ZubNode::ZubButtonItem* sender) {
    dev_tools::buttonSound();
    // Makes the toggles exclusive: the sender goes on and all the others off, so pressing the
    // selected place again keeps it selected.
    for (TextButton* toggle : placeToggles) dev_tools::setSwitch(toggle, toggle == sender);
    drawText();
}

// Rebuilds both summaries from the controls alone and changes no record, so it can run after every
// edit.
void CharacterViewEditPopup::drawText() {
    const CharacterTables& characters = GameManager::getInstance().characters();
    for (int side = 0; side < kSides; ++side) {
        // While the popup is being built a side may not have its label yet, and is passed over.
        if (summaryLabels[side] == nullptr) continue;
        const int id = dev_tools::numberOf(idBox[side]);
        const InfoCharacter* record = nullptr;
        if (side == 0) record = characters.GetCharacterInfo(id);
        else if (dev_tools::isOn(bossToggle)) record = characters.GetBossInfo(id);
        else record = characters.GetMonsterInfo(id);
        // A debuff that is off leaves its string empty, so the format still gets its eight
        // arguments: the name, three numbers and four debuffs. The language text has to take them
        // in that order.
        std::array<std::string, kDebuffs> debuffs;
        for (std::size_t i = 0; i < debuffs.size(); ++i)
            if (dev_tools::isOn(debuffToggles[side][i])) debuffs[i] = Language::Lang(kSettingsDebuffKeys[i]);
        summaryLabels[side]->setString(ZubUtils::format(
            Language::Lang("common_76").c_str(), record != nullptr ? record->getName() : std::string("NULL"),
            dev_tools::numberOf(levelBox[side]), dev_tools::numberOf(evolutionBox[side]),
            dev_tools::numberOf(reinforceBox[side]), debuffs[0], debuffs[1], debuffs[2], debuffs[3]));
    }
}

// Finds the record OK will spawn, or null if there is none. On my side ids above 200 mean legends
// and lose 100: 201 asks for legend 101, while 200 is still an ordinary character. On the enemy
// side the boss toggle picks the table.
InfoCharacter* CharacterViewEditPopup::spawnedRecord(int side) const {
    const CharacterTables& characters = GameManager::getInstance().characters();
    const int id = dev_tools::numberOf(idBox[side]);
    if (side == 0) return id > kSettingsLegendId ? characters.GetLegendCharacterInfo(id - 100) : characters.GetCharacterInfo(id);
    return dev_tools::isOn(bossToggle) ? characters.GetBossInfo(id) : characters.GetMonsterInfo(id);
}

// The kind of the first place toggle that is on, or 0 when none is.
int CharacterViewEditPopup::chosenPlace() const {
    for (std::size_t i = 0; i < placeToggles.size(); ++i)
        if (dev_tools::isOn(placeToggles[i])) return kPlaceKinds[i];
    return 0;
}

// Checks one side, respawns its actor and then applies the typed values and debuffs. False means a
// toast was shown and no actor was spawned by this call. The order matters: values written before
// the spawn would be lost to the ones the build sets.
bool CharacterViewEditPopup::applySide(int side) {
    const int level = dev_tools::numberOf(levelBox[side]);
    const int evolution = dev_tools::numberOf(evolutionBox[side]);
    const int reinforce = dev_tools::numberOf(reinforceBox[side]);
    InfoCharacter* record = spawnedRecord(side);
    // Column of kSettingsFailureKeys, or -1 while nothing is wrong. The first failed check wins:
    // with level and evolution both 0 on the enemy side, only the level toast "common_1318"
    // appears.
    int failure = -1;
    if (level == 0) failure = 0;
    else if (evolution == 0) failure = 1;
    else if (reinforce == 0) failure = 2;
    else if (record == nullptr) failure = 3;
    CharacterViewPopup* viewer = CharacterViewPopup::shared();
    // Without a viewer there is nowhere to spawn, which is reported with the same toast as a
    // missing record. This check also keeps the viewer pointer from being used while null below.
    if (failure < 0 && viewer == nullptr) failure = 3;
    if (failure >= 0) {
        PopupManager::getInstance()->showToastPopup(Language::Lang(kSettingsFailureKeys[side][failure]));
        return false;
    }
    const auto place = static_cast<CharacterNode::PLACE>(chosenPlace());
    const bool spawned = side == 0 ? viewer->createMy(record, place) : viewer->createEy(record, place);
    // The viewer may still refuse a record that was found, and the side then fails before the
    // record takes any typed value.
    if (!spawned) {
        PopupManager::getInstance()->showToastPopup(Language::Lang(kSettingsFailureKeys[side][3]));
        return false;
    }
    // The actor was built at 100, 10 and 10; the record takes the typed values afterwards.
    record->setLevel(level);
    record->setEvolution(evolution);
    record->setReinforce(reinforce);
    // Read after the spawn, so the debuffs go to the new actor and not to the one it replaced. The
    // caster is the actor standing on the other side.
    Character* actor = settingsViewerActor(side);
    Character* caster = settingsViewerActor(1 - side);
    for (const int i : kSettingsDebuffOrder) {
        if (!dev_tools::isOn(debuffToggles[side][static_cast<std::size_t>(i)])) continue;
        actor->addEffectSkill(caster, static_cast<E_CHARACTER_EFFECT>(kDebuffKinds[static_cast<std::size_t>(i)]),
                              kSettingsDebuffTime, 0.0, false);
    }
    return true;
}

// My side is applied first, and if it fails the enemy is not touched. After any failure the popup
// stays open with the typed values, ready to be corrected and confirmed again.
void CharacterViewEditPopup::onClick_OK(ZubNode::ZubButtonItem*) {
    dev_tools::buttonSound();
    // A failure on the enemy side keeps my side's new actor.
    if (!applySide(0) || !applySide(1)) return;
    hidePopup();
}
