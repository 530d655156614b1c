#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "stand_in_list.h"

// Plain one-colour pictures the host stands in for the artwork that is not shipped: the HUD's
// frames and the files the screens open by path. Only their sizes matter to layout and touch, so
// each is a white 1-bit PNG of the size the layout code places it at.
//
// The list is one JSON file:
//   {
//     "sheets": [{"sheet": "res/atlas/atlasMainUI.plist", "frames": {"battle_btn_bg_0.png": [69, 69]}}],
//     "files": {"res/ui/common/common_btn_1.png": [180, 70]}
//   }
// A sheet becomes the sprite-frame sheet the platform reads and one texture beside it (the sheet's
// name with ".png"), as large as its largest frame; every frame is cut from the texture's corner.
struct StandInPictures {
    using Size = stand_in_list::Size;
    struct Sheet {
        std::string path;
        std::map<std::string, Size> frames;
    };
    std::vector<Sheet> sheets;
    std::map<std::string, Size> files;

    // Null with the reason in `error` when the list is malformed: a size that is not two whole
    // numbers from 1 to kMaxSide, or a path that is absolute, climbs with "..", or is empty.
    static std::optional<StandInPictures> parse(const std::string& json, std::string& error);
    static constexpr int kMaxSide = stand_in_list::kMaxSide;

    // The bytes of a white PNG of that size (greyscale, one bit a pixel); empty when zlib fails.
    static std::string png(Size size);
    // The sheet's JSON naming `texture` beside it.
    static std::string sheetJson(const Sheet& sheet, const std::string& texture);

    // Every file `write` makes, relative to its folder: each sheet and its texture, then the files.
    std::vector<std::string> paths() const;
    // Writes every sheet, its texture and every file below `folder`; false with the reason in
    // `error` at the first file that cannot be written.
    bool write(const std::filesystem::path& folder, std::string& error) const;
};
