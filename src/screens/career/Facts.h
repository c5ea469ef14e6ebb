#pragma once

#include "ui/Lists.h"

class Club;
struct JobProspect;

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
    /// What is left of a budget under the first term, or by how much it is overspent under the second.
    static Fact BudgetLeft(std::string_view leftTerm, std::string_view overspentTerm, int left);
    /// What the board expects, and what it is like.
    static List OfBoard(const Club& club);
    static List OfMoney(const Club& club, const JobProspect& job);
    static List OfPay(const JobProspect& job);
};
