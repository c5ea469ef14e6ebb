/*
 * Draws what the rows and cards of a player share, and formats his goals and his price. Each
 * layout holds only some of the parts, which are looked up as optional, so Draw writes to all of
 * them without asking which are there.
 */
#include "screens/squad/PlayerLine.h"

#include "base/Enums.h"
#include "game/clubs/Club.h"
#include "game/core/Contract.h"
#include "game/core/Player.h"
#include "screens/Links.h"
#include "text/Localization.h"

void PlayerLine::Draw(const Player& player) const
{
    // A scholar is shown under the user's club, whatever his own GetClub returns.
    const Club* club = player.IsScholar() ? MyClub() : player.GetClub();
    _avatar.SetPlayer(player);
    _name.SetText(player._playerName);
    _position.SetPlayingPosition(player._position);
    _rating.SetRating(player.GetRoundedOverallRating());
    _age.SetText(player.GetAge());
    _nation.SetText(Utils::GetNationality(player._countryID));
    _club.SetText(club ? club->_clubName : Localization::Text("FreeAgent"));
    _badge.SetBadge(club);
    _morale.SetMorale(player._morale, player._moraleChange);
    // A stored 100 reaches the meter as 1.
    _fitness.SetValue(player._fitness / 100);
    _sharpness.SetValue(player._matchSharpness / 100);
    _status.SetContractStatus(player.GetContractStatus());

    _marks.Set("captain", player.IsCaptain());
    _marks.Set("injured", player.IsInjured());
    _marks.Set("suspended", player.IsSuspended());
    _marks.Set("onLoan", player.IsOnLoan());
    _marks.Set("listed", player.IsTransferListed());
    // A player without a club is never marked as expiring, and exactly kMonthsWhenExpiring months
    // left does not count yet.
    _marks.Set("expiring", player.GetClub() && player.GetRemainingContractMonths() < Contract::kMonthsWhenExpiring);
}

void PlayerLine::Link(Player& player) const
{
    Draw(player);
    // The handler keeps a reference, so the player must outlive the row.
    OnClick([&player] { Links::OpenPlayer(player); });
}

std::string GoalsText(const Player& player)
{
    return Utils::StringFormat("{0}({1})", player._seasonStats.Goals(), player._seasonStats._leagueGoals);
}

std::string ValueText(const Player& player)
{
    return player.IsFreeAgent() ? Localization::Text("Player.NoFee")
                                : Utils::GetFormattedCurrency(player.GetGenericPlayerValuation());
}
