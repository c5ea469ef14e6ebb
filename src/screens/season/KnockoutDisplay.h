/*
 * Shows a cup's bracket, with one list of ties for each round and a row that draws a single tie.
 */
#pragma once

#include "game/competitions/Standings.h"
#include "ui/Lists.h"

struct KnockoutEntry : Widget {
    void SetData(const Standings::Tie& tie) const;
};

/// `season/Bracket`: the last four rounds of a cup.
class KnockoutDisplay : public Widget {
public:
    using Widget::Widget;

    void SetCompetition(std::string_view compID);

private:
    // SetCompetition indexes these by the bracket's round, so the earliest round stays first.
    ScrollList<KnockoutEntry> _rounds[4] = {Find("lastSixteen/ties"), Find("quarterFinals/ties"),
                                            Find("semiFinals/ties"), Find("final/ties")};
};
