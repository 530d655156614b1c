/*
 * Writes the full list of missing names to a file, prints one count per kind, then goes through
 * the failing kinds, whose names alone decide the result.
 */
#include "missing_report.h"

#include <fstream>

namespace {

using platform::ResourceKind;

// Sets the order of the count lines; a kind left out here gets no count line.
constexpr ResourceKind kKinds[] = {ResourceKind::Picture, ResourceKind::SpriteFrame, ResourceKind::Font,
                                   ResourceKind::Skeleton, ResourceKind::SkeletonPart};

}  // namespace

bool MissingReport::finish(const platform::MissingResources& missing, const std::string& writableFolder,
                           const std::vector<ResourceKind>& failing, std::ostream& out, std::ostream& errors) {
    const std::string path = writableFolder + kFileName;
    bool written = true;
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << missing.list();
        // Closed before the test, since buffered text may meet a full disk only when it is
        // flushed.
        file.close();
        if (!file) {
            errors << "game_host: cannot write " << path << '\n';
            written = false;
        }
    }
    for (ResourceKind kind : kKinds) {
        out << "missing " << platform::MissingResources::kindName(kind) << "s: " << missing.count(kind) << '\n';
    }
    if (written) out << "missing resources listed in " << path << '\n';
    bool ok = true;
    for (ResourceKind kind : failing) {
        // A failing kind with no missing names leaves the result true.
        for (const std::string& name : missing.names(kind)) {
            errors << "game_host: missing " << platform::MissingResources::kindName(kind) << " \"" << name << "\"\n";
            ok = false;
        }
    }
    return ok;
}
