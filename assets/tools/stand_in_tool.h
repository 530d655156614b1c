#pragma once
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "stand_in_record.h"
#include "table_files.h"

// The stand-in build tools' one command line: `TOOL --list FILE --out DIR --record FILE` reads the
// list, checks it whole, removes what the record names from an earlier run that the list no longer
// does, writes every file it names below DIR and records them.
template <typename List>
int makeStandIns(const char* tool, int argc, char** argv) {
    if (argc != 7 || std::string(argv[1]) != "--list" || std::string(argv[3]) != "--out" ||
        std::string(argv[5]) != "--record") {
        std::cerr << "usage: " << tool << " --list FILE --out DIR --record FILE\n";
        return 2;
    }
    const std::optional<std::string> text = TableFiles::read(argv[2]);
    if (!text) {
        std::cerr << tool << ": cannot read " << argv[2] << '\n';
        return 1;
    }
    std::string error;
    const std::optional<List> list = List::parse(*text, error);
    if (!list) {
        std::cerr << tool << ": " << argv[2] << ": " << error << '\n';
        return 1;
    }
    const std::vector<std::string> listed = list->paths();
    if (!stand_in_record::removeUnlisted(argv[4], stand_in_record::read(argv[6]), listed, error) ||
        !list->write(argv[4], error)) {
        std::cerr << tool << ": " << error << '\n';
        return 1;
    }
    if (!stand_in_record::write(argv[6], listed)) {
        std::cerr << tool << ": cannot write " << argv[6] << '\n';
        return 1;
    }
    return 0;
}
