/*
 * Runs an emitter's clock. create() loads the duration and schedules the per-frame update, which
 * adds up time while the system is active and ends it once the duration is reached. stopSystem()
 * and resetSystem() flip the same active flag that update() reads.
 */
#include "platform/scene/particle_system.h"

#include <rapidjson/document.h>

#include <optional>

#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/render/render_texture.h"

namespace platform {

ParticleSystem* ParticleSystem::create(const std::string& file) {
    auto* system = new ParticleSystem;
    if (!system->initWithFile(file)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

// Only an unreadable file fails. Content that is not a JSON object, or has no numeric duration,
// keeps the default of -1.
bool ParticleSystem::initWithFile(const std::string& file) {
    if (!Node::init()) return false;
    std::optional<std::string> contents = FileUtils::getInstance().getContents(file);
    if (!contents) {
        Log::warning("ParticleSystem: no particle file \"" + file + "\"");
        return false;
    }
    file_ = file;
    rapidjson::Document doc;
    doc.Parse(contents->c_str(), contents->size());
    if (!doc.HasParseError() && doc.IsObject()) {
        if (auto it = doc.FindMember("duration"); it != doc.MemberEnd()) {
            if (it->value.IsNumber()) {
                duration_ = it->value.GetFloat();
            } else {
                Log::warning("ParticleSystem: \"duration\" of \"" + file + "\" is not a number");
            }
        }
    }
    scheduleUpdate();
    return true;
}

void ParticleSystem::stopSystem() { active_ = false; }

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.0f;
}

void ParticleSystem::update(float dt) {
    if (active_) {
        elapsed_ += dt;
        // A negative duration never ends by itself. With 0.5 and steps of 0.2, elapsed goes 0.2,
        // 0.4, 0.6 and the third update stops the system.
        if (duration_ >= 0.0f && elapsed_ >= duration_) stopSystem();
    }
    // Stays last, since leaving the parent may drop the last reference to this node.
    if (!active_ && autoRemoveOnFinish_) removeFromParent();
}

void ParticleSystem::draw() { RenderTexture::recordDraw(this); }

std::string ParticleSystem::getDescription() const {
    return Node::getDescription() + " file=\"" + file_ + "\"" + (active_ ? "" : " stopped");
}

}  // namespace platform
