// The artifact upgrade's drawing: header, stat panel, material slots, requirements and result.
#include <cstdint>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_character_artifact.h"
#include "data/characters/info_unit.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "features/gifts/artifact_popup.h"
#include "platform/actions/repeat.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"
#include "ui/price_button.h"

namespace {

// Fills the artifact popup's labels, icons and slots from the records of the current and
// neighbouring levels. Before an upgrade, drawInfo compares the current level with the next, while
// drawMaterialInfo lays out the cost and hands over to checkMaterial, which colours the amounts
// and decides whether the button works. After an upgrade artifactLevel already holds the level
// reached, so drawResultInfo compares it with the level below. The widgets are reused between
// openings, so the methods reset visibility, positions and colours that an earlier hero or level
// may have changed. A level without a record yields null, which the drawing code has to handle.
const platform::Color3B kArtifactMet(247, 245, 235);
const platform::Color3B kArtifactUnmet(255, 106, 73);
// Tint for the icon of an artifact still at level 0.
const platform::Color3B kArtifactDarkened(44, 44, 44);
constexpr int kArtifactItemReward = 3;
// The unique bonus takes the last row, index 5, so the stat loops run over rows 0 to 4: the level
// and stats 1 to 4.
constexpr int kArtifactUniqueRow = ArtifactPopup::kRows - 1;
// Lets pulsePlus stop its own earlier pulse without touching other actions on the icon.
constexpr int kArtifactPulseTag = 7001;
// The levels whose records hold unique bonuses 1, 2 and 3.
constexpr int kArtifactUniqueLevels[] = {10, 20, 30};

// Callers pass levels one above or below the current one, so the result can be null and has to be
// tested.
const InfoCharacterArtifact* artifactRecord(int hero, int level) {
    return GameManager::getInstance().characters().GetInfoCharacterArtifact(hero, level);
}

std::string artifactNumber(int value) { return std::to_string(value); }

std::string artifactFilled(const char* key, int value) { return ZubUtils::format(Language::Lang(key).c_str(), value); }

void showArtifactRow(const ArtifactPopup::Row& row, bool on) {
    // The casts give the mixed widget types one common base for the list. The null test is needed
    // because the stat panel's rows have no increase label.
    for (platform::Node* node : {static_cast<platform::Node*>(row.title), static_cast<platform::Node*>(row.current),
                                 static_cast<platform::Node*>(row.arrow), static_cast<platform::Node*>(row.next),
                                 static_cast<platform::Node*>(row.increase)}) {
        if (node != nullptr) node->setVisible(on);
    }
}

void hideArtifactNext(const ArtifactPopup::Row& row) {
    // The arrow and next label are used untested, so the row must be built already; only the
    // increase may be absent.
    row.arrow->setVisible(false);
    row.next->setVisible(false);
    if (row.increase != nullptr) row.increase->setVisible(false);
}

void moveArtifactRow(const ArtifactPopup::Row& row, float y) {
    for (platform::Node* node : {static_cast<platform::Node*>(row.title), static_cast<platform::Node*>(row.current),
                                 static_cast<platform::Node*>(row.arrow), static_cast<platform::Node*>(row.next),
                                 static_cast<platform::Node*>(row.increase)}) {
        if (node != nullptr) node->setPositionY(y);
    }
}

// The player's hero's level cap; 0 for a hero the player does not hold.
int artifactLevelCap(int hero) {
    const InfoUnit* record = UserInfo::getInstance().getCharacter(hero);
    return record != nullptr ? record->getMaxLevel() : 0;
}

}  // namespace

int ArtifactPopup::maxLevel() const {
    return GameManager::GetSettingInt(E_SETTING::CHARACTER_UNIQUE_SLOT_REINFORCE_MAX_OPEN);
}

// A level above the configured cap counts as maxed too, for instance if the setting is lower than
// a level already reached.
bool ArtifactPopup::atMax() const { return artifactLevel >= maxLevel(); }

void ArtifactPopup::drawFace(const ArtifactFace& shown, const InfoCharacterArtifact& record, int level) {
    // The button stands for the whole face: when it exists, the icon and level text are expected
    // to exist as well.
    if (shown.button == nullptr) return;
    shown.button->setTexture(GameManager::GetArtifactBgPath(level));
    shown.level->setString(artifactFilled("common_2853", level));
    shown.icon->setTexture(GameManager::GetArtifactIconPath(record.getCharacterIdx(), level));
    // White is set explicitly because the same sprite serves other heroes and levels, and the dark
    // tint of a level 0 artifact would otherwise remain.
    shown.icon->setColor(level == 0 ? kArtifactDarkened : platform::Color3B::WHITE);
}

void ArtifactPopup::drawInfo() {
    // A missing title means the interface is not built yet, so the labels used below cannot be
    // touched.
    if (titleLabel == nullptr) return;
    const InfoCharacterArtifact* current = artifactRecord(heroIdx, artifactLevel);
    const InfoCharacterArtifact* next = artifactRecord(heroIdx, artifactLevel + 1);
    // When the current level has no record, the next level's supplies the name and icon, while the
    // face still shows the current level's number.
    if (const InfoCharacterArtifact* shown = current != nullptr ? current : next) {
        const std::string heroName = Language::Lang(ZubUtils::format("str_character%d", shown->getCharacterIdx()).c_str());
        // The artifact's own text is a format string that takes the hero's name, so both are
        // looked up before the title is built.
        const std::string name = ZubUtils::format(Language::Lang(shown->getName().c_str()).c_str(), heroName);
        titleLabel->setString(name);
        nameLabel->setString(name);
        drawFace(face, *shown, artifactLevel);
    }
    drawHint(next);
    drawUniqueRow(next);
    drawStatRows(current, next);
}

void ArtifactPopup::drawHint(const InfoCharacterArtifact* next) {
    if (isViewOnly || atMax()) {
        hintLabel->setVisible(false);
        return;
    }
    // Hidden too when the next level or the bonus level has no record: there is nothing to name.
    hintLabel->setVisible(false);
    // Past the last bonus level there is nothing left to announce; this test also keeps the index
    // computed below within the three entries.
    if (next == nullptr || artifactLevel >= kArtifactUniqueLevels[2]) return;
    // Levels 0 to 9 give index 0, 10 to 19 give 1, 20 to 29 give 2. At level 14 the hint therefore
    // reads unique value 2 from the level 20 record and uses the second text.
    const int bonus = artifactLevel / 10;
    static constexpr const char* kKeys[] = {"common_2861", "common_2866", "common_2868"};
    const InfoCharacterArtifact* bonusRow = artifactRecord(heroIdx, kArtifactUniqueLevels[bonus]);
    if (bonusRow == nullptr) return;
    hintLabel->setString(artifactFilled(kKeys[bonus], bonusRow->getUniqueValue(bonus + 1)));
    hintLabel->setVisible(true);
}

void ArtifactPopup::drawUniqueRow(const InfoCharacterArtifact* next) {
    const Row& row = rows[kArtifactUniqueRow];
    // Starts from a hidden row, since a bonus appears only when the next level is exactly 10, 20
    // or 30; from level 9 the row shows, from level 10 it stays hidden.
    showArtifactRow(row, false);
    if (isViewOnly || next == nullptr) return;
    const int reached = artifactLevel + 1;
    const float width = statPanel->getContentSize().width;
    if (reached == kArtifactUniqueLevels[0]) {
        showArtifactRow(row, true);
        row.title->setString(Language::Lang("common_2862"));
        const int cap = artifactLevelCap(heroIdx);
        row.current->setString(artifactNumber(cap));
        // The bonus raises the hero's level cap, so the new cap is the sum: a cap of 100 with a
        // value of 10 shows 100 and then 110.
        row.next->setString(ZubUtils::format("%d", cap + next->getUniqueValue(1)));
        // The x position is set in both branches because the other kind of bonus moves the same
        // label elsewhere.
        row.next->setPositionX(width * 0.8f);
    } else if (reached == kArtifactUniqueLevels[1] || reached == kArtifactUniqueLevels[2]) {
        const bool second = reached == kArtifactUniqueLevels[1];
        // These bonuses have no earlier value to compare with, so only the title and the new text
        // appear, without arrow or current value.
        row.title->setVisible(true);
        row.next->setVisible(true);
        row.title->setString(Language::Lang(second ? "common_2867" : "common_2869"));
        row.next->setString(second ? artifactFilled("common_3027", next->getUniqueValue(2))
                                   : artifactFilled("common_2870", next->getUniqueValue(3)));
        row.next->setPositionX(width * 0.65f);
    }
    if (atMax()) hideArtifactNext(row);
}

void ArtifactPopup::drawStatRows(const InfoCharacterArtifact* current, const InfoCharacterArtifact* next) {
    const float height = statPanel->getContentSize().height;
    const bool noNext = atMax() || isViewOnly;
    // Counts the rows in use, not the loop index, so that a stat left out leaves no gap.
    int shown = 0;
    for (int i = 0; i < kArtifactUniqueRow; ++i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        showArtifactRow(row, true);
        if (i == 0) {
            row.current->setString(current != nullptr ? artifactNumber(artifactLevel) : "-");
            if (next != nullptr) {
                row.next->setString(artifactNumber(artifactLevel + 1));
            } else {
                hideArtifactNext(row);
            }
            ++shown;
        } else {
            // With the level row counted, the first stat sits at 0.66 - 0.11 = 0.55 of the height.
            // If stat 2 is left out, stat 3 takes the next place at 0.44.
            moveArtifactRow(row, (0.66f - 0.11f * static_cast<float>(shown)) * height);
            const int now = current != nullptr ? current->getStatValue(i) : 0;
            row.current->setString(artifactNumber(now));
            const int then = next != nullptr ? next->getStatValue(i) : 0;
            if (then != 0) {
                row.next->setString(artifactNumber(then));
                ++shown;
            } else {
                // A stat the next level does not list keeps its current value without a
                // comparison; if that is zero too, the whole row goes and its place stays free for
                // the next stat.
                hideArtifactNext(row);
                if (now == 0) {
                    showArtifactRow(row, false);
                } else {
                    ++shown;
                }
            }
        }
        // Done last because the code above may have shown the next value. The row keeps its place,
        // so a stat that is 0 now but set at the next level still shows its 0.
        if (noNext) hideArtifactNext(row);
    }
}

void ArtifactPopup::pulsePlus() {
    // The pulse repeats forever, so a second call without this stop would leave two of them
    // working on the same scale.
    pieceIcon->stopActionByTag(kArtifactPulseTag);
    pieceIcon->setTexture("res/ui/common/common_plus.png");
    pieceIcon->setScale(2.0f);
    // One cycle takes a second, from 2.0 down to 1.5 and back, and starts from the scale set above
    // so that it does not jump.
    platform::Action* pulse = platform::RepeatForever::create(
        platform::Sequence::create(platform::ScaleTo::create(0.5f, 1.5f), platform::ScaleTo::create(0.5f, 2.0f)));
    pulse->setTag(kArtifactPulseTag);
    pieceIcon->runAction(pulse);
}

void ArtifactPopup::drawMaterialInfo() {
    if (upgradeButton == nullptr) return;
    // Everything is hidden first, then only the materials the next level names are shown again; an
    // earlier level may have used other slots.
    for (CellItem* slot : itemSlots) {
        if (slot != nullptr) slot->setVisible(false);
    }
    if (pieceSlot != nullptr) pieceSlot->setVisible(false);
    if (isViewOnly) {
        upgradeButton->setVisible(false);
        return;
    }
    // An earlier view-only opening may have hidden the button.
    upgradeButton->setVisible(true);
    ZubNode::ZubLabel* price = upgradeButton->getPriceLabel();
    platform::Sprite* priceIcon = upgradeButton->getPriceIcon();
    if (atMax()) {
        if (price != nullptr) {
            // With the price icon hidden the text is centred; checkMaterial moves it back beside
            // the icon when a later opening has a price.
            price->setPositionX(upgradeButton->getContentSize().width / 2.0f);
            price->setString("MAX");
        }
        if (priceIcon != nullptr) priceIcon->setVisible(false);
        upgradeButton->setEnabled(false);
        return;
    }
    if (priceIcon != nullptr) priceIcon->setVisible(true);
    const InfoCharacterArtifact* next = artifactRecord(heroIdx, artifactLevel + 1);
    if (next != nullptr) {
        const float width = background->getContentSize().width;
        // Slots and materials are numbered differently: slot 0 holds material 2 and slot 1 holds
        // material 4. Material 3 is the hero pieces with their own slot, and material 1 is the
        // currency on the button.
        const auto showItem = [&](std::size_t slot, int material) {
            CellItem* cell = itemSlots[slot];
            if (cell == nullptr) return;
            cell->setVisible(true);
            cell->setReward(kArtifactItemReward, next->getMIdx(material), next->getMCount(material));
            const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(next->getMIdx(material));
            itemNames[slot]->setString(item != nullptr ? item->getName() : "");
        };
        const bool second = next->getMIdx(2) != 0;
        const bool pieces = next->getMIdx(3) != 0;
        const bool fourth = next->getMIdx(4) != 0;
        if (second) showItem(0, 2);
        if (pieces && pieceSlot != nullptr) {
            pieceSlot->setVisible(true);
            // showPopup and onUpgradeReply release the picks before this drawing runs, so going
            // back to the plus sign matches the empty selection.
            pulsePlus();
        }
        if (fourth) showItem(1, 4);
        const bool several = pieces || fourth;
        // Slot 0 stands in the middle when it is alone and moves left when others join. On a
        // background 500 wide it goes from 250 to 110, with slot 1 at 250 and the pieces at 390.
        if (itemSlots[0] != nullptr) itemSlots[0]->setPositionX(several ? width * 0.2f + 10.0f : width * 0.5f);
        if (itemSlots[1] != nullptr) itemSlots[1]->setPositionX(width * 0.5f);
        if (pieceSlot != nullptr) pieceSlot->setPositionX(width * 0.8f - 10.0f);
    }
    // Runs even without a next record, because checkMaterial then disables the button.
    checkMaterial();
}

void ArtifactPopup::checkMaterial() {
    if (upgradeButton == nullptr) return;
    const InfoCharacterArtifact* next = artifactRecord(heroIdx, artifactLevel + 1);
    if (next == nullptr) {
        upgradeButton->setEnabled(false);
        return;
    }
    const UserInfo& user = UserInfo::getInstance();
    bool all = true;
    const auto mark = [&all](ZubNode::ZubLabel* label, bool met) {
        if (label != nullptr) label->setColor(met ? kArtifactMet : kArtifactUnmet);
        // The result counts even when there is no label to colour, so a missing widget cannot make
        // an unmet cost pass.
        all = all && met;
    };
    // Compared in 64 bits: a negative count asks for nothing and must not wrap to a huge one.
    const auto itemMet = [&](int material) {
        return static_cast<std::int64_t>(user.getItemCount(next->getMIdx(material))) >= next->getMCount(material);
    };
    // A count of zero means the material is not asked for, so it neither gets a colour nor affects
    // the button.
    if (next->getMCount(2) != 0) mark(itemSlots[0] != nullptr ? itemSlots[0]->getCountLabel() : nullptr, itemMet(2));
    if (next->getMCount(3) != 0) {
        int picked = 0;
        // Tags hold pieces per cell, so the total matters and not the number of cells: tags of 20
        // and 15 meet a need of 30.
        for (const CellUnit* cell : selectedCards) picked += cell->getTag();
        mark(pieceLabel, picked >= next->getMCount(3));
    }
    if (next->getMCount(4) != 0) mark(itemSlots[1] != nullptr ? itemSlots[1]->getCountLabel() : nullptr, itemMet(4));
    const int currency = next->getMIdx(1);
    upgradeButton->setPriceIcon(static_cast<E_GOODS>(currency));
    ZubNode::ZubLabel* price = upgradeButton->getPriceLabel();
    if (price != nullptr) price->setPositionX(upgradeButton->getContentSize().width * 0.55f);
    upgradeButton->setPriceText(artifactNumber(next->getMCount(1)), 0.0f);
    mark(price, static_cast<std::int64_t>(user.getGoods(currency)) >= next->getMCount(1));
    // A single unmet requirement, whether item, pieces or currency, keeps the button disabled.
    upgradeButton->setEnabled(all);
}

void ArtifactPopup::drawResultInfo() {
    // artifactLevel was already raised by onUpgradeReply, so the state before the upgrade is one
    // level down; at level 10 this reads the record of level 9.
    const InfoCharacterArtifact* before = artifactRecord(heroIdx, artifactLevel - 1);
    const InfoCharacterArtifact* reached = artifactRecord(heroIdx, artifactLevel);
    if (reached != nullptr) {
        drawFace(resultFace, *reached, artifactLevel);
        const std::string heroName = Language::Lang(ZubUtils::format("str_character%d", reached->getCharacterIdx()).c_str());
        resultName->setString(ZubUtils::format(Language::Lang(reached->getName().c_str()).c_str(), heroName));
        resultLevel->setString(ZubUtils::format("+%d", artifactLevel));
    }
    drawResultUniqueRow(reached);
    drawResultStatRows(before, reached);
    // Shown after all texts are filled, so the panel does not appear with the previous upgrade's
    // numbers; the RESULT_CLOSE button hides it again.
    resultPanel->setVisible(true);
}

void ArtifactPopup::drawResultUniqueRow(const InfoCharacterArtifact* reached) {
    const Row& row = resultRows[kArtifactUniqueRow];
    showArtifactRow(row, false);
    if (reached == nullptr) return;
    const float width = resultStatPanel->getContentSize().width;
    // Compares the level reached itself, where drawUniqueRow compares the level to come, so the
    // same bonus is shown once before and once after the upgrade.
    if (artifactLevel == kArtifactUniqueLevels[0]) {
        // The increase beside the new cap says how it grew: the result's cap row has no arrow.
        showArtifactRow(row, true);
        row.arrow->setVisible(false);
        row.title->setString(Language::Lang("common_2862"));
        const int cap = artifactLevelCap(heroIdx);
        // The player's cap is taken to include the bonus by now, so the old one is found by
        // subtraction: a cap of 110 with a value of 10 shows 100, 110 and an increase of 10.
        row.current->setString(artifactNumber(cap - reached->getUniqueValue(1)));
        row.next->setString(ZubUtils::format("%d", cap));
        row.next->setPositionX(width * 0.67f);
        row.increase->setString(ZubUtils::format("▲ %d", reached->getUniqueValue(1)));
    } else if (artifactLevel == kArtifactUniqueLevels[1] || artifactLevel == kArtifactUniqueLevels[2]) {
        const bool second = artifactLevel == kArtifactUniqueLevels[1];
        // As on the stat panel, these two bonuses show only a title and a text, and the increase
        // stays hidden by the reset above.
        row.title->setVisible(true);
        row.next->setVisible(true);
        row.title->setString(Language::Lang(second ? "common_2867" : "common_2869"));
        row.next->setString(second ? artifactFilled("common_3027", reached->getUniqueValue(2))
                                   : artifactFilled("common_2870", reached->getUniqueValue(3)));
        row.next->setPositionX(width * 0.625f);
    }
}

void ArtifactPopup::drawResultStatRows(const InfoCharacterArtifact* before, const InfoCharacterArtifact* reached) {
    const float height = resultStatPanel->getContentSize().height;
    int shown = 0;
    for (int i = 0; i < kArtifactUniqueRow; ++i) {
        const Row& row = resultRows[static_cast<std::size_t>(i)];
        showArtifactRow(row, true);
        if (i == 0) {
            row.current->setString(before != nullptr ? artifactNumber(artifactLevel - 1) : "-");
            if (reached != nullptr) {
                row.next->setString(artifactNumber(artifactLevel));
            } else {
                hideArtifactNext(row);
            }
            // The level row shows the old and new level without an increase, then skips the
            // placement below and keeps its position from the layout.
            row.increase->setVisible(false);
            ++shown;
            continue;
        }
        // Same closing up as on the stat panel with wider steps: the first stat sits at 0.83 -
        // 0.14 = 0.69 of the height, the next one shown at 0.55.
        moveArtifactRow(row, (0.83f - 0.14f * static_cast<float>(shown)) * height);
        const int old = before != nullptr ? before->getStatValue(i) : 0;
        row.current->setString(artifactNumber(old));
        const int now = reached != nullptr ? reached->getStatValue(i) : 0;
        if (now != 0) {
            row.next->setString(artifactNumber(now));
            // The increase is the plain difference, so 120 before and 135 now gives 15; without a
            // record for the level before, the old value is 0 and the whole new value counts.
            row.increase->setString(ZubUtils::format("▲ %d", now - old));
            ++shown;
        } else {
            hideArtifactNext(row);
            // A stat that is zero on both levels is hidden and takes no place; one that only had
            // an old value keeps its row without a new value or increase.
            if (old == 0) {
                showArtifactRow(row, false);
            } else {
                ++shown;
            }
        }
    }
}
