#pragma once

#include "base/Lists.h"
#include "engine/Widgets.h"

#include <deque>

// A row is a struct of handles, made from the row's node:
//
//     struct FixtureRow : Button {
//         Text home = Find("home");
//     };
//
// Rows are used again for other records, so whoever fills one sets everything that any record sets.

/// A `Rows` of the kit, or any item with a `row` component: every record has a row of its own. For short lists.
template <class Row>
class ScrollList : public Widget {
public:
    using Widget::Widget;

    /// Shows `count` rows, and calls `fill(row, index)` for each.
    void Show(int count, auto fill)
    {
        while (::Count(_rows) < count)
            _rows.push_back(Row{Instantiate("row")});
        for (int i = 0; i < ::Count(_rows); ++i) {
            _rows[i].SetVisible(i < count);
            if (i < count)
                fill(_rows[i], i);
        }
        _count = count;
    }

    /// Calls `fill(row, record)` for each record.
    void SetListData(const auto& records, auto fill)
    {
        Show(::Count(records), [&](Row& row, int i) { fill(row, records[i]); });
    }

    void ClearList()
    {
        Show(0, [](Row&, int) {});
    }
    int Count() const { return _count; }
    Row& GetItem(int index) { return _rows.at(index); }

private:
    std::deque<Row> _rows;
    int _count = 0;
};

/// A `List` of the kit: only the rows in view exist, however many records there are.
template <class Row>
class ManagedScrollList : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// Starts from the top. `fill(row, index)` is kept, and called whenever a row comes into view.
    void Show(int count, std::function<void(Row&, int)> fill)
    {
        Set("rowCount", 0);
        On("rowNeeded", [this, fill = std::move(fill)] { fill(RowFor(GetNode("neededRow")), GetInt("neededIndex")); });
        Set("rowCount", count);
        ScrollToTop();
    }

    /// Keeps the records, and calls `fill(row, record)`.
    template <class Record>
    void SetListData(std::vector<Record> records, auto fill)
    {
        const auto kept = std::make_shared<std::vector<Record>>(std::move(records));
        Show(::Count(*kept), [kept, fill](Row& row, int i) { fill(row, kept->at(i)); });
    }

    void ClearList() { Set("rowCount", 0); }

    /// Fills the rows in view again, without scrolling.
    void Refill() const { Call("refill"); }

    void ScrollTo(int index) const
    {
        Set("wantedIndex", index);
        Call("scrollToWanted");
    }

    /// How many row objects exist.
    int Count() const
    {
        return CountIf(_rows, [](const auto& row) { return static_cast<bool>(*row); });
    }

private:
    Row& RowFor(const Node& node)
    {
        std::erase_if(_rows, [](const auto& row) { return !*row; });
        for (const auto& row : _rows) {
            if (static_cast<const Node&>(*row) == node)
                return *row;
        }
        return *_rows.emplace_back(new Row{node});
    }

    std::vector<std::unique_ptr<Row>> _rows;
};
