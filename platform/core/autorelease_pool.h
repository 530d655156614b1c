#pragma once
#include <cstddef>
#include <vector>

namespace platform {

class Ref;

// Holds one reference per `autorelease` call until the pool is drained. The director drains it
// at the end of every frame; tests drain it directly.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Objects autoreleased while draining (by destructors) are drained in the same call.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> objects_;
};

}  // namespace platform
