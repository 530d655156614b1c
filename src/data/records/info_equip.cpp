#include "data/records/info_equip.h"

#include <algorithm>

#include "data/game_manager.h"
#include "data/pipeline/load_check_tables.h"

namespace {

bool startsARecipe(const std::vector<EquipRecipe>& recipes, int index) {
    return std::any_of(recipes.begin(), recipes.end(),
                       [index](const EquipRecipe& recipe) { return recipe.firstMaterial == index; });
}

InfoEquip::GradeValues orSlotValue(const InfoEquip::GradeValues& values, float slotValue) {
    InfoEquip::GradeValues result = values;
    for (float& value : result) {
        if (value <= 0.0f) value = slotValue;
    }
    return result;
}

}  // namespace

void InfoEquip::setEquipData(int idx, int mainTypeIn, int subTypeIn, int resourceIdx, const std::string& name,
                             int gradeIn, float value, int statStartGradeIn,
                             const std::array<float, kStats>& statsIn, int optionKind1, float optionValue1,
                             int optionKind2, float optionValue2, const GradeValues& option1GradesIn,
                             const GradeValues& option2GradesIn, int material) {
    index = idx;
    mainType = mainTypeIn;
    subType = subTypeIn;
    resourceIndex = resourceIdx;
    nameKey = name;
    // Owned pieces carry the server's grade, which a table refresh must not overwrite.
    if (grade == 0) grade = gradeIn;
    mainValue = value;
    statStartGrade = statStartGradeIn == 0 ? 1000 : statStartGradeIn;
    stats = statsIn;
    optionKinds[0] = optionKind1;
    optionValues[0] = optionValue1;
    optionKinds[1] = optionKind2;
    optionValues[1] = optionValue2;
    option1Grades = orSlotValue(option1GradesIn, optionValue1);
    option2Grades = orSlotValue(option2GradesIn, optionValue2);
    canTransMaterial = material == 1;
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

void InfoEquip::checkCoreItemType() {
    const GameManager& manager = GameManager::getInstance();
    checkCoreItemType(ManagerCheckTables(manager).equipRecipes(), manager.GetEquipByGrade(5));
}

void InfoEquip::checkCoreItemType(const std::vector<EquipRecipe>& recipes,
                                  const std::vector<InfoEquip*>& gradeFive) {
    if (!startsARecipe(recipes, index)) {
        coreType = EQUIP_CORE::NONE;
    } else if (grade == 5) {
        coreType = EQUIP_CORE::HIGH_MATERIAL;
    } else if (grade == 4) {
        // A grade-4 material counts high when it is what a grade-5 material is made from.
        const auto madeFromThis = [&](const InfoEquip* product) {
            if (!startsARecipe(recipes, product->getIndex())) return false;
            const auto recipe = std::find_if(recipes.begin(), recipes.end(), [product](const EquipRecipe& r) {
                return r.product == product->getIndex();
            });
            return recipe != recipes.end() && recipe->firstMaterial == index;
        };
        coreType = std::any_of(gradeFive.begin(), gradeFive.end(), madeFromThis) ? EQUIP_CORE::HIGH_MATERIAL
                                                                                 : EQUIP_CORE::MATERIAL;
    } else {
        coreType = EQUIP_CORE::MATERIAL;
    }
}
