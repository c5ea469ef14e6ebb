/*
 * Fills the rows and cards of a squad list, on top of what PlayerLine draws. SetPlayer writes the
 * season's figures and the terms, UpdateButtons wires the loan and listing buttons of a contract
 * row, and SetPlayerToEdit makes a row that leads to the editors. The handlers keep a reference to
 * the player, so he must outlive them.
 */
#include "screens/squad/PlayerInfoEntry.h"

#include "game/Presenter.h"
#include "game/core/Player.h"
#include "game/squad/dealings/OwnPlayer.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"

namespace T = ScriptLocalization;

namespace {
constexpr const char* kUnknownTerms = "??";
} // namespace

void PlayerInfoEntry::SetPlayer(Player& player) const
{
    Link(player);
    const PlayerSeasonStats& season = player._seasonStats;
    const bool showsFullWage = player.IsOnLoan() && !IsMyClub(player.GetClub());
    // What the scouts have not found out about another club's player stays hidden here as on his profile.
    const bool wageKnown = !player.GetClub() || player.IsScholar() || player.PlayerScouted();
    // Being on loan makes the expiry known but not the wage: an unscouted loan player at a club,
    // if no scholar, shows his expiry beside an unknown wage.
    const bool contractKnown =
        player.IsOnLoan() || player.IsScholar() || player.IsFreeAgent() || player.PlayerScouted();
    Put("shirt", player._shirtNumber);
    Put("squadStatus", player.GetSquadStatusString());
    Put("style", Utils::GetPlayingStyleString(player._preferredPlaystyle));
    // 20 matches, 5 of them as a substitute, read "20(5)".
    Put("appearances", Utils::StringFormat("{0}({1})", season._matchesPlayed, season._subbedOn));
    Put("goals", GoalsText(player));
    Put("yellows", season._yellowCards);
    Put("reds", season._redCards);
    Put("stars", season._starPlayer);
    // Whether the wage is known is tested first, so a hidden wage never reaches either figure.
    const std::string wage = !wageKnown      ? std::string(kUnknownTerms)
                             : showsFullWage ? Utils::GetFormattedCurrency(player._listedValue)
                                             : Utils::GetFormattedCurrency(player._wages);
    Put("wage", wage);
    // A card has no column heading to say what its wage is.
    Put("weeklyWage", wageKnown ? Localization::Format("Squad.CardWage", wage) : wage);
    Put("value", ValueText(player));
    Put("expiry", contractKnown ? player.GetContractExpiryYearString() : kUnknownTerms);
    // A player who has not played this season has no form to show, only the rating that every new player starts on.
    const RatingColour form = FindOptional("form");
    form.SetMatchRating(player.GetAverageMatchRating());
    // This must follow SetMatchRating, since the dash and the quiet tone replace what it has
    // drawn.
    if (season._matchesPlayed == 0) {
        form.SetText("\u2013");
        form.SetTone(Tone::Quiet);
    }
}

void PlayerInfoEntry::UpdateButtons(Player& player, const std::function<void()>& changed) const
{
    const bool lentOut = OwnPlayer::IsLentOut(player);
    const Button loanButton = Find("loan");
    // A player who is lent out always gets the button, to be recalled; any other must be at the
    // user's club and fit for a loan.
    loanButton.SetVisible(lentOut || (OwnPlayer::IsOursAndHere(player) && OwnPlayer::IsFitForLoan(player)));
    loanButton.SetText(lentOut ? T::Recall_Player() : T::Loan_Player());
    // The callback is copied, because the caller's function object may be gone by the time of the
    // tap.
    loanButton.OnClick([&player, changed] {
        // The notification follows what OnLoan reports it has done, not the caption that the
        // button had when it was drawn.
        const bool recalled = OwnPlayer::OnLoan(player) == OwnPlayer::LoanMove::Recalled;
        Presenter::Current().ShowNotification(recalled ? T::E_LoanRecalled() : T::E_LoanAcceptedRepeat(), "", false);
        changed();
    });

    const Button transferButton = Find("sell");
    transferButton.SetVisible(OwnPlayer::CanList(player));
    transferButton.SetText(player.IsTransferListed() ? T::RemoveFromTransferList() : T::Transfer_List());
    transferButton.OnClick([&player, changed] {
        OwnPlayer::OnTransferList(player);
        // Called last, so that the caller redraws the row from the player's new state.
        changed();
    });
}

void PlayerInfoEntry::SetPlayerToEdit(Player& player) const
{
    // The outer lambda is used only during this call and may capture everything by reference; the
    // click handler outlives it and so copies the screen.
    const auto leadTo = [&](const char* button, Screen screen) {
        Button(Find(button)).OnClick([&player, screen] {
            Presenter::Current().Open({.screen = screen, .player = &player});
        });
    };
    // Draw and not Link, so that this call gives the row itself no tap to the profile, only the
    // two buttons.
    Draw(player);
    leadTo("editName", Screen::NameEditor);
    leadTo("editAvatar", Screen::PortraitEditor);
}
