#pragma once

#include "ui/BasePanel.h"

/// Renames a club, a ground, a player, a member of staff, a competition or the user; see `Screen::NameEditor`.
class TextEntryPopUp : public BasePanel {
public:
    TextEntryPopUp();

    static inline Event<> OnTeamNameChanged, OnGroundNameChanged, OnPlayerNameChanged, OnStaffNameChanged,
        OnCompetitionNameChanged, OnYourNameChanged;

private:
    /// A name that is being edited.
    struct Target {
        const char* prompt = "";
        std::string* name = nullptr; ///< Null for a competition.
        Event<>* changed = nullptr;
        bool withInitial = false; ///< "T.Marsh".
    };

    static Target TargetOf(const ScreenRequest& request);
    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;
    void ActivePanelUpdate() override { _confirm.SetEnabled(IsComplete()); }
    bool IsComplete() const;
    void OnEndEdit();

    Target _target;
    std::string competitionID;

    Input inputFieldInitial = Find("initial");
    Input inputField = Find("name");
    Button _confirm = Find("confirm");
};
