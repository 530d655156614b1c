#pragma once
#include <cstddef>
#include <vector>

#include "features/dungeons/rank_row_parts.h"
#include "platform/core/geometry.h"
#include "platform/ui/scroll_view.h"

// The rows of a ranking list: made on demand, kept for the popup's life (each retained) and
// reused by position, so that a new reply redraws the rows it already has.
template <class Row>
class RankRowList {
public:
    RankRowList() = default;
    RankRowList(const RankRowList&) = delete;
    RankRowList& operator=(const RankRowList&) = delete;
    ~RankRowList() {
        for (Row* row : rows) row->release();
    }

    const std::vector<Row*>& all() const { return rows; }

    // Before a new list: every row free (tag -1) and hidden.
    void hideAll() {
        for (Row* row : rows) {
            row->setTag(-1);
            row->setVisible(false);
        }
    }

    // Row `at` of the list, shown; made by `make` and added to `view` when the list has no such
    // row yet. Null when it could not be made.
    template <class Make>
    Row* shownAt(std::size_t at, platform::ScrollView& view, Make make) {
        if (at >= rows.size()) {
            Row* made = make();
            if (made == nullptr) return nullptr;
            // `rows` holds this reference until the list goes; a list member, not a request hold.
            made->retain();
            view.addChild(made);
            rows.push_back(made);
        }
        Row* row = rows[at];
        row->setVisible(true);
        return row;
    }

    // `shown` rows `pitch` apart: the content that high and `width` wide, scrolled to its top, every
    // row centred on its place from the top down; then only the rows in the view stay shown.
    void lay(platform::ScrollView& view, std::size_t shown, float pitch, float width) {
        const float height = static_cast<float>(shown) * pitch;
        view.setContainerSize(platform::Size(width, height));
        view.setContentOffset(view.getMinContainerOffset(), false);
        const float half = pitch / 2.0f;
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i]->setPosition(width / 2.0f, height - half - pitch * static_cast<float>(i));
        cull(view, pitch);
    }

    void cull(const platform::ScrollView& view, float pitch) const {
        rank_row_parts::cull(view, rows, pitch / 2.0f);
    }

private:
    std::vector<Row*> rows;
};
