/*
 * Registers the "character_artifact" table, which fills artifactList with one row per character
 * and artifact level. Numbered column runs, each starting at 1, carry the materials as matching
 * type, index and count, followed by the stat values and unique values.
 */
#include <string_view>

#include "data/characters/character_tables.h"
#include "data/characters/info_character_artifact.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using Artifact = InfoCharacterArtifact;

RecordTable<Artifact> characterArtifactTable() {
    return {
        .names = {"character_artifact"},
        .columns =
            {
                requiredColumn<&Artifact::setCharacterIdx>("character_idx"),
                requiredColumn<&Artifact::setELevel>("e_level"),
                requiredColumn<&Artifact::setName>("name"),
                columnFamily<&Artifact::setMType>("m_type%d", 1, Artifact::kMaterials),
                columnFamily<&Artifact::setMIdx>("m_idx%d", 1, Artifact::kMaterials),
                columnFamily<&Artifact::setMCount>("m_count%d", 1, Artifact::kMaterials),
                columnFamily<&Artifact::setStatValue>("stat%d_value", 1, Artifact::kStats),
                columnFamily<&Artifact::setUniqueValue>("unique_value%d", 1, Artifact::kUniques),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Artifact>& {
            return manager.characters().artifactList;
        },
        .keyColumn = "character_idx",
        .existingRow = [](GameManager& manager, std::string_view, const JsonRow& row) -> Artifact* {
            // The key column character_idx repeats from level to level, so an existing row is
            // found by the pair: character 5 at level 1 and character 5 at level 2 are two
            // records, and neither may overwrite the other.
            return manager.characters().GetInfoCharacterArtifact(
                record_table_detail::intColumn(row, "character_idx"),
                record_table_detail::intColumn(row, "e_level"));
        },
    };
}

}  // namespace

GAME_TABLE(character_artifact_table) { registerTable(registry, characterArtifactTable()); }
