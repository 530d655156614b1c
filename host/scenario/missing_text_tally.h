#pragma once
#include <cstddef>
#include <map>
#include <string>

// The texts a run has shown holding "NONETEXT", the text of a key no language row holds: each by
// the path of named nodes down to its label and the text, with the scenario line after which it
// first showed.
// Main thread.
class MissingTextTally {
public:
    // Takes note of the shown labels that hold "NONETEXT" now, after the step on `line`.
    void look(int line);

    std::size_t count() const { return firstLines.size(); }
    // "PATH "TEXT" (after line N)" for each, sorted, joined by ", ".
    std::string joined() const;
    const std::map<std::string, int>& places() const { return firstLines; }

private:
    std::map<std::string, int> firstLines;
};
