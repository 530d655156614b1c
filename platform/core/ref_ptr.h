#pragma once
#include <utility>

namespace platform {

// One counted reference to a Ref object: retained when taken, released when replaced or dropped.
// Holders that point at other live objects use it so that what they point at cannot go away under
// them. The pointee type may be incomplete where the holder is declared, but not where it is set
// or destroyed.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    explicit RefPtr(T* object) : object_(object) { take(); }
    RefPtr(const RefPtr& other) : object_(other.object_) { take(); }
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    RefPtr& operator=(const RefPtr& other) {
        reset(other.object_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            drop();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }
    ~RefPtr() { drop(); }

    // Takes the new reference before letting the old one go, so resetting to the same object is safe.
    void reset(T* object = nullptr) {
        T* old = object_;
        object_ = object;
        take();
        if (old) old->release();
    }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const T* other) const { return object_ == other; }

private:
    void take() {
        if (object_) object_->retain();
    }
    void drop() {
        if (object_) std::exchange(object_, nullptr)->release();
    }

    T* object_ = nullptr;
};

}  // namespace platform
