#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"

platform::RefVector<InfoPass> PassTables::GetInfoPass(int pass) const {
    return passList.findAllRetained([pass](const InfoPass& mission) { return mission.getIdx() == pass; });
}

InfoPass* PassTables::GetCurrentInfoPass(int pass) const {
    if (pass == 0) return nullptr;
    const platform::RefVector<InfoPass> missions = GetInfoPass(pass);
    if (missions.empty()) return nullptr;
    const InfoPass& last = *missions.back();
    // A finished pass shows its last mission.
    if (last.getQuestCurrent() >= last.getQuestCount()) return missions.back();
    for (InfoPass* mission : missions) {
        // Order 0 marks a mission that is never the one in progress.
        if (mission->getQuestCurrent() < mission->getQuestCount() && mission->getOrder() != 0) return mission;
    }
    return missions.front();
}
