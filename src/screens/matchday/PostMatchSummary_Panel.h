#pragma once

#include "ui/BasePanel.h"
#include "ui/Lists.h"

/// The two sides' statistics in the match just played.
class PostMatchSummary_Panel : public BasePanel {
public:
    PostMatchSummary_Panel() : BasePanel("matchday/Summary") {}

private:
    struct Row : Widget {
        Text caption = Find("caption");
        Text home = Find("home");
        Text away = Find("away");
    };

    void Refresh() override;

    ScrollList<Row> _figures = Find("figures");
};
