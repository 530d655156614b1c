// Build step: turns the list of stand-in pictures into PNG files and sprite-frame sheets.
//
//   make_stand_in_pictures --list FILE --out DIR
#include <iostream>
#include <string>

#include "stand_in_pictures.h"
#include "table_files.h"

int main(int argc, char** argv) {
    if (argc != 5 || std::string(argv[1]) != "--list" || std::string(argv[3]) != "--out") {
        std::cerr << "usage: make_stand_in_pictures --list FILE --out DIR\n";
        return 2;
    }
    const std::optional<std::string> text = TableFiles::read(argv[2]);
    if (!text) {
        std::cerr << "make_stand_in_pictures: cannot read " << argv[2] << '\n';
        return 1;
    }
    std::string error;
    const std::optional<StandInPictures> pictures = StandInPictures::parse(*text, error);
    if (!pictures || !pictures->write(argv[4], error)) {
        std::cerr << "make_stand_in_pictures: " << argv[2] << ": " << error << '\n';
        return 1;
    }
    return 0;
}
