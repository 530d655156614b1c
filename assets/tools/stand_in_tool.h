#pragma once
#include <iostream>
#include <optional>
#include <string>

#include "table_files.h"

// The stand-in build tools' one command line: `TOOL --list FILE --out DIR` reads the list, checks it
// whole and writes every file it names below DIR.
template <typename List>
int makeStandIns(const char* tool, int argc, char** argv) {
    if (argc != 5 || std::string(argv[1]) != "--list" || std::string(argv[3]) != "--out") {
        std::cerr << "usage: " << tool << " --list FILE --out DIR\n";
        return 2;
    }
    const std::optional<std::string> text = TableFiles::read(argv[2]);
    if (!text) {
        std::cerr << tool << ": cannot read " << argv[2] << '\n';
        return 1;
    }
    std::string error;
    const std::optional<List> list = List::parse(*text, error);
    if (!list || !list->write(argv[4], error)) {
        std::cerr << tool << ": " << argv[2] << ": " << error << '\n';
        return 1;
    }
    return 0;
}
