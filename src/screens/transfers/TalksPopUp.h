#pragma once

#include "screens/messages/Typewriter.h"
#include "ui/Avatar.h"
#include "ui/BasePanel.h"

/// What somebody who speaks for another club is there, and for which club: "Manager · Coldmoor County", or the board's
/// name for a club without a manager.
std::string PostAtClub(const Club& club, const Staff* speaker);

/// A pop-up in which somebody across the table answers the user. Its layout is a `transfers/Talks`.
class TalksPopUp : public BasePanel {
protected:
    using BasePanel::BasePanel;

    void SetSpeaker(int portrait, std::string_view name, std::string_view role) const;
    /// The club's manager, or its board while it has none.
    void SetSpeaker(const Club& club) const;
    void Say(std::string words);
    /// An empty caption hides its button.
    void SetButtons(std::string_view back, std::string_view accept) const;
    /// The words have been typed out, and there has been time to read them whole.
    bool HasBeenRead() const;
    /// The words have been typed out a moment ago, so that a tap now means to go on.
    bool MayTapOn() const;
    void ActivePanelUpdate() override;

    Typewriter speechText = Find("speech/words");
    Button backButton = Find("decline");
    Button acceptButton = Find("accept");

private:
    Avatar _speaker = Find("speech/portrait");
    float _secondsSilent = 0;
};
