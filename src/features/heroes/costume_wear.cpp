/*
 * Decides whether a costume wear reply counts as done and reports any other result code to the
 * player.
 */
#include "features/heroes/costume_wear.h"

#include <flatbuffers/flatbuffers.h>

#include "features/heroes/hero_window_parts.h"
#include "hero_generated.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace costume_wear {

namespace {
constexpr int kCostumeWearDone = 127;
}  // namespace

bool accepted(const char* reply) {
    if (reply == nullptr) return false;
    // GetRoot checks nothing, so the caller must have verified the buffer before passing it in.
    const int code = flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_costumeWearResult>(reply)->result();
    if (code == kCostumeWearDone) return true;
    refused(code);
    return false;
}

void refused(int code) { hero_window::toast(ZubUtils::format(Language::Lang("common_1004").c_str(), code)); }

}  // namespace costume_wear
