#pragma once
#include <string>

#include "platform/scene/node.h"

namespace platform {

// An emitter that keeps its file, timing and state; no particles are simulated. A finished
// system (stopped, or past its duration) has no particles left, so with auto-remove on it leaves
// its parent at its next update.
//
// The file must exist. When it holds a JSON object, its "duration" (seconds, -1 for ever) is
// read; any other content leaves the system running for ever.
class ParticleSystem : public Node {
public:
    static constexpr float DURATION_INFINITY = -1.0f;

    static ParticleSystem* create(const std::string& file);
    virtual bool initWithFile(const std::string& file);

    const std::string& getFile() const { return file_; }
    void setDuration(float duration) { duration_ = duration; }
    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    void stopSystem();
    // Starts emitting again from the beginning.
    void resetSystem();
    bool isActive() const { return active_; }

    void update(float dt) override;
    void draw() override;
    const char* getTypeName() const override { return "ParticleSystem"; }
    std::string getDescription() const override;

protected:
    ParticleSystem() = default;

private:
    std::string file_;
    float duration_ = DURATION_INFINITY;
    float elapsed_ = 0.0f;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
};

}  // namespace platform
