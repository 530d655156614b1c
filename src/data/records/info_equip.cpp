/*
 * Keeps the rules for changing an equipment piece, whether a table record or an owned copy: its
 * option slots, per-grade option values, sockets and core material type. The marks decide who may
 * write a slot: while a slot's mark is above 0, the table's base option setters leave it alone.
 * settleOptionGrades has to run after the columns are written, because it fills gaps from the base
 * option values. The core type is worked out from the crafting recipes and the grade-5 records.
 */
#include "data/records/info_equip.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/pipeline/load_check_tables.h"

namespace {

bool startsARecipe(const std::vector<EquipRecipe>& recipes, int index) {
    return std::any_of(recipes.begin(), recipes.end(),
                       [index](const EquipRecipe& recipe) { return recipe.firstMaterial == index; });
}

// Index of grade 7 to 10 in a per-grade list; -1 for another grade.
int gradeSlot(int grade) {
    // Grade 7 gives slot 0 and grade 10 gives slot 3; 6 and 11 fall outside and give -1, on which
    // the setters drop the value.
    const int slot = grade - InfoEquip::kFirstOptionGrade;
    return slot >= 0 && slot < InfoEquip::kOptionGrades ? slot : -1;
}

int socketMember(const rapidjson::Document& socket, const char* name) {
    // FindMember needs a JSON object, which setSocket checks before calling. A number written as a
    // string is not an int and counts as 0.
    const auto member = socket.FindMember(name);
    return member != socket.MemberEnd() && member->value.IsInt() ? member->value.GetInt() : 0;
}

}  // namespace

// The source must not be null. A field missing from this list starts at its in-class default, as
// uniqueId, lock and wearer do, so a new field the copy should carry has to be added here.
InfoEquip::InfoEquip(const InfoEquip* source)
    : coreType(source->getCoreType()),
      grade(source->grade),
      index(source->index),
      mainType(source->mainType),
      subType(source->subType),
      resourceIndex(source->resourceIndex),
      nameKey(source->nameKey),
      reinforceLevel(source->reinforceLevel),
      rareLevel(source->rareLevel),
      statStartGrade(source->statStartGrade),
      optionValues(source->optionValues),
      stats(source->stats),
      optionKinds(source->optionKinds),
      option1Grades(source->option1Grades),
      option2Grades(source->option2Grades),
      mainValue(source->mainValue),
      socket1(source->socket1),
      socket2(source->socket2),
      optionMarks(source->optionMarks) {}

void InfoEquip::setTableGrade(int value) {
    if (grade == 0) grade = value;
}

void InfoEquip::setPureStatData(int n, float value) {
    if (n >= 1 && n <= kStats) stats[static_cast<std::size_t>(n - 1)] = value;
}

// The mark is looked up at n - 1, as options count from 1 and slots from 0. A slot opens to the
// table again once setOption gives it a mark of 0.
void InfoEquip::setBaseOptionKind(int n, int kind) {
    if ((n == 1 || n == 2) && !isAddOption(n - 1)) optionKinds[static_cast<std::size_t>(n - 1)] = kind;
}

void InfoEquip::setBaseOptionValue(int n, float value) {
    if ((n == 1 || n == 2) && !isAddOption(n - 1)) optionValues[static_cast<std::size_t>(n - 1)] = value;
}

void InfoEquip::setOption(int slot, int mark, int kind, float value) {
    if (slot < 0 || slot >= kOptionSlots) return;
    const auto at = static_cast<std::size_t>(slot);
    optionMarks[at] = mark;
    optionKinds[at] = kind;
    optionValues[at] = value;
}

void InfoEquip::addOption(int mark, int kind, float value) {
    if (kind == 0 || value == 0.0f) return;
    for (int slot = 0; slot < kOptionSlots; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        // A slot with only a kind or only a value counts as free too, and setOption replaces all
        // of it, mark included.
        if (optionKinds[at] == 0 || optionValues[at] == 0.0f) {
            setOption(slot, mark, kind, value);
            return;
        }
    }
}

int InfoEquip::getOptionMark(int slot) const {
    return slot >= 0 && slot < kOptionSlots ? optionMarks[static_cast<std::size_t>(slot)] : 0;
}

bool InfoEquip::isAddOption() const {
    return std::any_of(optionMarks.begin(), optionMarks.end(), [](int mark) { return mark > 0; });
}

void InfoEquip::setSocket(const std::string& json) {
    rapidjson::Document socket;
    socket.Parse(json.c_str(), json.size());
    // Text that cannot be read clears both sockets instead of leaving the earlier values.
    const bool readable = !socket.HasParseError() && socket.IsObject();
    socket1 = readable ? socketMember(socket, "socket1") : 0;
    socket2 = readable ? socketMember(socket, "socket2") : 0;
}

void InfoEquip::setOption1GradeValue(int grade, float value) {
    if (const int slot = gradeSlot(grade); slot >= 0) option1Grades[static_cast<std::size_t>(slot)] = value;
}

void InfoEquip::setOption2GradeValue(int grade, float value) {
    if (const int slot = gradeSlot(grade); slot >= 0) option2Grades[static_cast<std::size_t>(slot)] = value;
}

// With a slot value of 5, per-grade values 0, 6, 0, 8 become 5, 6, 5, 8.
void InfoEquip::settleOptionGrades() {
    for (float& value : option1Grades) {
        if (value <= 0.0f) value = optionValues[0];
    }
    for (float& value : option2Grades) {
        if (value <= 0.0f) value = optionValues[1];
    }
}

float InfoEquip::getPureStatData(int n) const {
    return n >= 1 && n <= kStats ? stats[static_cast<std::size_t>(n - 1)] : 0.0f;
}

int InfoEquip::getOptionKind(int slot) const {
    return slot >= 0 && slot < kOptionSlots ? optionKinds[static_cast<std::size_t>(slot)] : 0;
}

float InfoEquip::getOptionSlotValue(int slot) const {
    return slot >= 0 && slot < kOptionSlots ? optionValues[static_cast<std::size_t>(slot)] : 0.0f;
}

const InfoEquip::GradeValues& InfoEquip::getOptionGradeValues(int slot) const {
    return slot == 1 ? option2Grades : option1Grades;
}

bool InfoEquip::isCoreItem() const { return isCoreItem(index); }

bool InfoEquip::isCoreItem(int idx) const {
    return GameManager::getInstance().equipment().GetMakingEquip().find(
               [idx](const InfoMaking& recipe) { return recipe.getMaterialIdx(1) == idx; }) != nullptr;
}

int InfoEquip::getCoreItemIdx() const {
    // Lower grades stop here, even when a recipe makes them.
    if (grade < 6) return -1;
    const InfoMaking* recipe = GameManager::getInstance().equipment().GetMakingEquip(index);
    return recipe != nullptr ? recipe->getMaterialIdx(1) : -1;
}

void InfoEquip::checkCoreItemType() {
    const GameManager& manager = GameManager::getInstance();
    checkCoreItemType(ManagerCheckTables(manager).equipRecipes(), manager.equipment().GetEquipByGrade(5));
}

void InfoEquip::checkCoreItemType(const std::vector<EquipRecipe>& recipes,
                                  const std::vector<InfoEquip*>& gradeFive) {
    // This test comes first because a piece that starts no recipe is NONE whatever its grade.
    if (!startsARecipe(recipes, index)) {
        coreType = EQUIP_CORE::NONE;
    } else if (grade == 5) {
        coreType = EQUIP_CORE::HIGH_MATERIAL;
    } else if (grade == 4) {
        // A grade-4 material counts high when it is what a grade-5 material is made from.
        const auto madeFromThis = [&](const InfoEquip* product) {
            // The grade-5 product must itself be a first material. If 40 makes 50 and 50 makes 60,
            // the grade-4 piece 40 is HIGH_MATERIAL; without the recipe for 60 it is only
            // MATERIAL.
            if (!startsARecipe(recipes, product->getIndex())) return false;
            // Only the first recipe for the product counts, so the order of the recipes can change
            // the result.
            const auto recipe = std::find_if(recipes.begin(), recipes.end(), [product](const EquipRecipe& r) {
                return r.product == product->getIndex();
            });
            return recipe != recipes.end() && recipe->firstMaterial == index;
        };
        coreType = std::any_of(gradeFive.begin(), gradeFive.end(), madeFromThis) ? EQUIP_CORE::HIGH_MATERIAL
                                                                                 : EQUIP_CORE::MATERIAL;
    } else {
        // Pieces of other grades that start a recipe are plain material.
        coreType = EQUIP_CORE::MATERIAL;
    }
}
