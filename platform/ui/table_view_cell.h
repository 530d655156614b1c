#pragma once
#include <cstdint>

#include "platform/scene/node.h"

namespace platform {

// A row of a list: a node that remembers which entry it shows. Lists recycle cells, so `reset`
// clears the index before a cell is reused.
class TableViewCell : public Node {
public:
    static constexpr std::int64_t INVALID_INDEX = -1;

    static TableViewCell* create();
    const char* getTypeName() const override { return "TableViewCell"; }

    std::int64_t getIdx() const { return idx_; }
    void setIdx(std::int64_t idx) { idx_ = idx; }
    virtual void reset() { idx_ = INVALID_INDEX; }

protected:
    TableViewCell() = default;

private:
    std::int64_t idx_ = INVALID_INDEX;
};

}  // namespace platform
