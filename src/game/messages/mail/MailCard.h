#pragma once

#include <string>
#include <vector>

class Club;
class Mail;
class Player;
class Staff;

/// A mail's body, whatever is shown beside it, and the answers it offers.
struct MailCard {
    enum class Layout { Standard, Player, Staff, Comparison, Sponsor, StaffList, PlayerList, PlayerAndClub };

    /// A mail whose subject has gone gets the standard layout and no buttons.
    static MailCard For(Mail& mail);

    bool HasButtons() const { return !rightButton.empty(); }
    /// Whether the mail still waits for the user's answer: one that only tells him something, however much the
    /// calendar waits for him to read it, asks nothing.
    static bool AsksSomething(Mail& mail);

    Layout layout = Layout::Standard;
    std::string body{};
    Player* player = nullptr;
    Staff* staff = nullptr;
    Club* club = nullptr;
    int sponsor = -1;
    std::vector<Player*> players{}; ///< A list's rows; in a comparison, the user's best in the same position.
    std::vector<Staff*> applicants{};
    std::string leftButton{}; ///< Empty when hidden. A single answer is the right one.
    std::string rightButton{};
    bool showSquadReport = false;
};
