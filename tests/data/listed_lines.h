#pragma once
#include <fstream>
#include <set>
#include <string>

// The lines of a list file kept beside the tests, one entry a line; "#" starts a comment line.
inline std::set<std::string> listedLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::set<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.front() != '#') lines.insert(line);
    }
    return lines;
}
