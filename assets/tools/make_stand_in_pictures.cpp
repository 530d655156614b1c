// Build step: turns the list of stand-in pictures into PNG files and sprite-frame sheets.
//
//   make_stand_in_pictures --list FILE --out DIR
#include "stand_in_pictures.h"
#include "stand_in_tool.h"

int main(int argc, char** argv) { return makeStandIns<StandInPictures>("make_stand_in_pictures", argc, argv); }
