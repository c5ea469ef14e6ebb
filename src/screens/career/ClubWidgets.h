#pragma once

#include "game/core/StaffType.h"
#include "ui/Lists.h"

class Club;
struct JobProspect;

// What the job centre, the club overview and the profile have in common.

/// career/Facts.qml: captions with their figures.
struct Facts : ScrollList<Text> {
    using ScrollList::ScrollList;

    struct Fact {
        std::string_view term;
        std::string text;
        Tone tone = Tone::Normal;
    };
    using List = std::vector<Fact>;

    void SetFacts(const List& facts);

    /// "1,200 coins".
    static std::string Coins(int amount);
    /// What the board expects, and what it is like.
    static List OfBoard(const Club& club);
    static List OfMoney(const Club& club, const JobProspect& job);
    static List OfPay(const JobProspect& job);
};

/// career/ClubBanner.qml.
struct ClubBanner : Widget {
    using Widget::Widget;

    void SetClub(const Club& club) const;
    /// "League Two (4th)"; empty without a league.
    static std::string Standing(const Club& club);
};

/// career/Faces.qml: the holders of some posts.
struct StaffFaces : ScrollList<Widget> {
    using ScrollList::ScrollList;

    void SetStaff(const Club& club, const std::vector<StaffType>& roles);
};

/// career/UserCard.qml.
struct UserCard : Widget {
    using Widget::Widget;

    void ShowUser() const;
};
