#pragma once

// Whether a table's loader hears the pass's update flag, or always builds its rows anew.
enum class UpdateFlag { Given, Ignored };

// When the pipeline empties a table before its rows: never, in a refresh only (tables whose
// loader ignores the update flag would otherwise hold every row twice), or in every pass.
enum class EmptyFirst { Never, OnRefresh, EveryPass };

struct TableRules {
    UpdateFlag update = UpdateFlag::Given;
    EmptyFirst empty = EmptyFirst::Never;
};
