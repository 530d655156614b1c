#pragma once
#include <ostream>
#include <string>

// Prints the boot's stages as the screens show them, one line each time the stage changes: the
// running scene, the intro's loading step, the login panel, the server choice and the nickname
// entry.
class StagePrinter {
public:
    explicit StagePrinter(std::ostream& out) : out(out) {}

    // Looks at the screens after a frame.
    void look();

    // The stage the screens show now, as printed.
    static std::string current();

private:
    std::ostream& out;
    std::string printed;
};
