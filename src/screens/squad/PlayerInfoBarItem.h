#pragma once

#include "ui/BasePanel.h"
#include "ui/Figures.h"

/// `squad/PlayerBar`: a player in one line, from ready-made texts, that opens a panel with his details.
class PlayerInfoBarItem {
public:
    enum class PlayerType { FirstTeam, Youth };

    struct Data {
        std::string name, positionLabel, positionDescription, contractExpiry, rating, age;
        int kitNumber = 0; ///< From 1 to 5; any other leaves the shirt as it is.
        std::string primaryColour, secondaryColour;
    };

    /// Once the details panel is in: the name of the message, and the player's id.
    static inline Event<const std::string&, const std::string&> Broadcast;

    PlayerInfoBarItem(Node bar, BasePanel& detailsPanel);
    PlayerInfoBarItem(const PlayerInfoBarItem&) = delete;

    void SetData(const Data& data) const;

    PlayerType Type = PlayerType::FirstTeam;
    std::string PlayerId;

private:
    void OnPlayerDetailsButtonClick();

    Figures _bar;
    BasePanel& PlayerDetailsBasePanel;
    std::vector<Connection> _announcements;
};
