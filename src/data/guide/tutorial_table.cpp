#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_tutorial.h"
#include "data/loading/record_table.h"

namespace {

// Steps are numbered per tutorial in file order; a refresh rewrites the step of the same tutorial
// and number.
RecordTable<InfoTutorial> tutorialTable() {
    using Step = InfoTutorial;
    return {
        .names = {"tutorial"},
        .columns =
            {
                requiredColumn<&Step::setIdx>("idx"),
                requiredColumn<&Step::setType>("type"),
                nullableColumn<&Step::setRestartKey>("restart_key"),
                requiredColumn<&Step::setText>("text_ko"),
                requiredColumn<&Step::setEnglishText>("text_en"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Step>& {
            return manager.guide().tutorialList;
        },
        .keyOf = &Step::getIdx,
        .setNumber = &Step::setStep,
        .numberOf = &Step::getStep,
    };
}

}  // namespace

GAME_TABLE(tutorial_table) { registerTable(registry, tutorialTable()); }
