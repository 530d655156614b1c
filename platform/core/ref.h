#pragma once

namespace platform {

// Intrusive reference count. A new object starts with one reference owned by its creator;
// `autorelease` hands that reference to the frame's pool, which drops it at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    unsigned referenceCount_ = 1;
};

}  // namespace platform
