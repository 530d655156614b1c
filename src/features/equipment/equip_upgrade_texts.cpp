#include "features/equipment/equip_upgrade_texts.h"

#include "data/game_manager.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace upgrade_texts {

std::string warning(const char* key) {
    const std::string colour = ZubUtils::format("%03d%03d%03d", kWarning.r, kWarning.g, kWarning.b);
    return ZubUtils::format(Language::Lang(key).c_str(), colour.c_str());
}

std::string chance(float rate) {
    // In the table's own float precision, where its 0.01 times 100 is exactly the 1 it means;
    // widened first, it falls just short and would take a decimal too many.
    const float percent = rate * 100.0f;
    const char* format = percent >= 1.0f    ? "%s:%.0f%%"
                         : percent >= 0.1f  ? "%s:%.1f%%"
                         : percent >= 0.01f ? "%s:%.2f%%"
                                            : "%s:%.3f%%";
    return ZubUtils::format(format, Language::Lang("common_316").c_str(), static_cast<double>(percent));
}

std::string option(int kind, float value) { return GameManager::GetCharacterPassiveDesc(kind, value, -1); }

}  // namespace upgrade_texts
