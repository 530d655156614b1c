// Build step: turns the list of stand-in skeletons into the skeleton files the characters open.
//
//   make_stand_in_skeletons --list FILE --out DIR
#include "stand_in_skeletons.h"
#include "stand_in_tool.h"

int main(int argc, char** argv) { return makeStandIns<StandInSkeletons>("make_stand_in_skeletons", argc, argv); }
