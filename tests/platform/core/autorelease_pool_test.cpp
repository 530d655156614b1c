/*
 * Counts destructions to check when the autorelease pool, RefVector and RefMap drop their
 * references. A new probe has one reference, and autorelease leaves it to the pool to drop.
 * Clearing the pool, which a director step does too, drops it, and the object dies once no other
 * reference remains. The containers add a reference for what they hold and give it back on erase,
 * replacement, clear or destruction.
 */
#include "platform/core/autorelease_pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/ref.h"
#include "platform/core/ref_map.h"
#include "platform/core/ref_vector.h"
#include "platform/runtime/director.h"
#include "support/platform_test.h"

namespace platform {
namespace {

// Counts destructions; optionally autoreleases another object while being destroyed.
class Probe : public Ref {
public:
    // The caller gets a pointer without a reference of its own and must retain the probe to keep
    // it past the next drain.
    static Probe* create(int* destroyed, Probe* releaseOnDeath = nullptr) {
        auto* probe = new Probe(destroyed, releaseOnDeath);
        probe->autorelease();
        return probe;
    }

protected:
    ~Probe() override {
        ++*destroyed_;
        if (releaseOnDeath_) releaseOnDeath_->autorelease();
    }

private:
    Probe(int* destroyed, Probe* releaseOnDeath) : destroyed_(destroyed), releaseOnDeath_(releaseOnDeath) {}
    int* destroyed_;
    Probe* releaseOnDeath_;
};

using AutoreleasePoolTest = support::PlatformTest;

TEST_F(AutoreleasePoolTest, ObjectLivesUntilTheEndOfTheFrameUnlessRetained) {
    int destroyed = 0;
    Probe* kept = Probe::create(&destroyed);
    Probe::create(&destroyed);
    // Two references now, the pool's and this one; the step drops the first, so the count read
    // below is 1.
    kept->retain();
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 2u);
    Director::getInstance()->step(1.0f / 60.0f);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_FALSE(AutoreleasePool::getInstance().contains(kept));
    kept->release();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(AutoreleasePoolTest, ObjectsAutoreleasedWhileDrainingAreDrainedToo) {
    int destroyed = 0;
    auto* inner = Probe::create(&destroyed);
    inner->retain();
    // Drops the pool's reference to inner now; the outer probe hands its own one back on death.
    AutoreleasePool::getInstance().clear();
    Probe::create(&destroyed, inner);
    AutoreleasePool::getInstance().clear();
    // The outer probe's death puts inner into the pool in the middle of the clear. That same clear
    // has to go on and drop it, or the count would be 1.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
}

TEST_F(AutoreleasePoolTest, EachAutoreleaseDropsOneReference) {
    int destroyed = 0;
    Probe* probe = Probe::create(&destroyed);
    probe->retain();
    // Two references and two entries for the same object: a single clear drops both.
    probe->autorelease();
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(AutoreleasePoolTest, RefVectorHoldsOneReferencePerSlot) {
    int destroyed = 0;
    Probe* a = Probe::create(&destroyed);
    Probe* b = Probe::create(&destroyed);
    {
        // One reference from the pool and two from the slots holding a make 3; the copy adds two
        // more for 5.
        RefVector<Probe> vector{a, b, a};
        EXPECT_EQ(a->getReferenceCount(), 3u);
        RefVector<Probe> copy(vector);
        EXPECT_EQ(a->getReferenceCount(), 5u);
        // With true, each slot holding a is erased, not just the first, so the copy is left with b
        // alone.
        copy.eraseObject(a, true);
        EXPECT_EQ(copy.size(), 1u);
        EXPECT_EQ(a->getReferenceCount(), 3u);
        // The slots become b, b, a, and getIndex reports the first match.
        vector.replace(0, b);
        EXPECT_EQ(vector.getIndex(b), 0);
        // Moving hands the references over without adding any: b has one from the pool, one from
        // the copy and two from the moved slots, which makes 4.
        RefVector<Probe> moved(std::move(vector));
        EXPECT_EQ(b->getReferenceCount(), 4u);
    }
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(AutoreleasePoolTest, RefMapReleasesReplacedAndErasedValues) {
    int destroyed = 0;
    RefMap<int, Probe> map;
    map.insert(1, Probe::create(&destroyed));
    map.insert(2, Probe::create(&destroyed));
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(destroyed, 0);
    // Inserting under a key in use releases the old value, which had no other reference left and
    // dies at once.
    map.insert(1, Probe::create(&destroyed));
    EXPECT_EQ(destroyed, 1);
    map.erase(2);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(map.at(2), nullptr);
    EXPECT_EQ(map.keys(), std::vector<int>{1});
    map.clear();
    // The newest probe was still in the pool as well as in the map, so both must let go before it
    // dies.
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(destroyed, 3);
}

}  // namespace
}  // namespace platform
