/*
 * Lists a club's players as rows, cards or contracts beside the squad's figures, which a pop-up
 * can show as well. Open notes the club and the list wanted, Refresh settles both and resets the
 * display, and UpdateSquadDisplay builds a SquadSummary for the heading and the rows, while the
 * figures make their own from the same club and selection. _listed remembers the players last
 * shown, so that PopulateList can refill the rows in place instead of setting the list anew.
 */
#include "screens/squad/SquadList_Panel.h"

#include "base/Enums.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/squad/LoanAgreement.h"
#include "game/squad/SquadController.h"
#include "screens/career/CreateAvatar_Panel.h"
#include "screens/career/TextEntryPopUp.h"
#include "screens/hub/HomeScreen_Panel.h"
#include "text/ScriptLocalization.h"
#include "ui/Emblems.h"
#include "ui/PanelManager.h"

#include <algorithm>

namespace {

// Applied separately to the players and to those lent out, so a list of everyone can reach 100
// rows.
constexpr size_t kMostRows = 50;
constexpr float kOkayMorale = 50;

/// A squad of nobody has no average to show.
void ShowCondition(const Meter& meter, float average, bool hasPlayers)
{
    // An average out of 100 becomes a fraction for the meter. The text rounds up: 71.2 sets 0.712
    // and reads 72.
    meter.SetValue(average / 100);
    meter.SetText(hasPlayers ? FormatPercent(CeilToInt(average)) : "");
}

void ShowManager(const Figures& card, const Staff& manager)
{
    Avatar(card.Find("avatar")).SetStaff(manager);
    RatingColour(card.Find("rating")).SetRating(manager.GetRating());
    card.Put("name", manager._name);
    card.Put("personality", Utils::GetPersonalityString(manager._personality));
    card.Put("formation", Utils::GetFormationString(manager._preferredFormation));
    card.Put("style", Utils::GetPlayingStyleString(manager.GetPreferredPlaystyle(true)));
}

} // namespace

void SquadFigures::Show(const Club& club, SquadSummary::SquadList list) const
{
    const SquadSummary squad(club, list);
    const Staff* u23Manager = club.GetStaffMember(StaffType::U23Manager);
    // Without an under-23 manager the list is treated as a senior one, whatever was asked for.
    // Where there is a manager, his card is filled for any list.
    const bool under23 = u23Manager && list == SquadSummary::SquadList::U23;
    Set("under23", under23);
    if (u23Manager)
        ShowManager(Find("manager"), *u23Manager);

    RatingColour(Find("clubRating")).SetRating(club.GetClubRating());
    RatingColour(Find("bestEleven")).SetRating(squad.bestEleven);
    RatingColour(Find("depth")).SetRating(squad.depth);
    // The under-23 list gets no warning about depth, nor the later one about being short of
    // players.
    Offer("lacksDepth", !under23 && squad.LacksDepth());
    // The list above names those lent out only among everyone, while every figure from here on counts them.
    const bool lentUnlisted = list != SquadSummary::SquadList::All && !squad.loanedOut.empty();
    Offer("lentCounted", lentUnlisted);
    if (lentUnlisted)
        Put("lentCounted", Localization::Format("Squad.CountsLentOut", Count(squad.loanedOut)));
    for (int role = 0; role < Count(squad.roleCounts); ++role)
        Put("role" + std::to_string(role), squad.roleCounts[role]);
    Put("available", Utils::StringFormat("{0}/{1}", squad.available, squad.Total()));
    // A player who is injured and banned is one of the players missing, so the line says how many are both.
    Put("absent", squad.injuredAndSuspended > 0
                      ? Localization::Format("Squad.AbsentBoth", squad.injured, squad.suspended,
                                             squad.injuredAndSuspended, Count(squad.loanedOut))
                      : Localization::Format("Squad.Absent", squad.injured, squad.suspended, Count(squad.loanedOut)));
    // A club with an under-23 side has one limit for both sides, its under-23 places added to the senior ones.
    const int limit = club.Squad().GetTargetSquadSize();
    Put("limit",
        u23Manager ? Localization::Format("Squad.LimitWithUnder23s", limit) : ScriptLocalization::MaxSquad(limit));
    Offer("short", !under23 && squad.IsShortOfPlayers());
    ShowCondition(Find("squadFitness"), squad.fitness, squad.Total() > 0);
    ShowCondition(Find("squadSharpness"), squad.sharpness, squad.Total() > 0);
    MoraleFace(Find("squadMorale")).SetMorale(squad.Total() > 0 ? squad.morale : kOkayMorale);
    Put("averageAge", squad.averageAge);
    Put("squadValue", Utils::GetFormattedCurrency(squad.value));
    Put("wages", Utils::GetFormattedCurrency(squad.wages));
    Put("averageWage", Utils::GetFormattedCurrency(squad.averageWage));
    // The rows hide what the scouts have not found out, so the totals say why they are known to the pound.
    Offer("wagesHidden", std::ranges::any_of(squad.players, [](const Player* player) {
              // One such player is enough to bring up the note.
              return player->GetClub() && !player->IsScholar() && !player->PlayerScouted();
          }));
}

SquadList_Panel::SquadList_Panel(Use use) : BasePanel("squad/SquadList"), _use(use)
{
    Root().Set("editor", use == Use::Editor);
    _selection.OnChanged([this](int) { UpdateSquadDisplay(); });
    // A new display may use another widget, while _listed could still match the players held by
    // the old one. Emptying it has the new widget set in full.
    _display.OnChanged([this](int display) {
        displayType = static_cast<SquadDisplayType>(display);
        _listed.clear();
        UpdateSquadDisplay();
    });
    OnClick("info", [this] {
        if (showClub)
            Panel<SquadInfoPanel>().ShowClub(*showClub, Selection());
    });
    RefreshOn(LoanAgreement::OnLoanAgreed);
    RefreshOn(TextEntryPopUp::OnPlayerNameChanged);
    RefreshOn(CreateAvatar_Panel::OnPlayerAvatarChanged);
    // After a visit to the hub the list starts again from the top.
    Listen(HomeScreen_Panel::OnReturnHome, [this] { _listed.clear(); });
}

void SquadList_Panel::Open(const ScreenRequest& request)
{
    // The user's own list never shows another club: it passes the request to the copy kept for
    // that, and its own state stays as it is.
    if (_use == Use::OwnClub && request.club && !IsMyClub(request.club))
        return Panel<SquadList_Panel>(kOtherClubs).Open(request);
    showClub = request.club;
    _openingList = request.value == Index(SquadList::U23) ? SquadList::U23 : SquadList::FirstTeam;
    BasePanel::Open(request);
}

void SquadList_Panel::Refresh()
{
    // The user's own list looks up his club afresh each time, and the other copies fall back on it
    // if they were given no club. Past the next check showClub is set, which UpdateSquadDisplay
    // relies on.
    if (!showClub || _use == Use::OwnClub)
        showClub = MyClub();
    if (!showClub)
        return GoToLastPanel();

    const bool hasUnder23s = showClub->GetStaffMember(StaffType::U23Manager) && _use != Use::Editor &&
                             !PanelManager::Instance().Is(SceneID::UserCreation);
    Root().Set("title", showClub->_clubName);
    Root().Set("hasUnder23s", hasUnder23s);
    // The list asked for is used once, so a refresh that does not come through Open starts on the
    // first team. Where under-23s are not offered, everyone is listed instead.
    const SquadList opening = std::exchange(_openingList, SquadList::FirstTeam);
    _selection.SetSelected(Index(hasUnder23s ? opening : SquadList::All));
    if (std::exchange(displayType, SquadDisplayType::List) != SquadDisplayType::List)
        _listed.clear();
    _display.SetSelected(Index(displayType));
    UpdateSquadDisplay();
}

SquadSummary::SquadList SquadList_Panel::Selection() const
{
    return static_cast<SquadList>(_selection.GetSelected());
}

void SquadList_Panel::UpdateSquadDisplay()
{
    const SquadSummary squad(*showClub, Selection());
    // The heading counts the rows below it: those out on loan are listed, and counted here, only among everyone.
    // The side panel's counts take in those lent out, so a heading without them says how many they are.
    const bool lentListed = Selection() == SquadList::All;
    // With 24 players in the list and 3 lent out, the heading says 27 for everyone, and otherwise
    // 24 with the 3 mentioned beside it.
    const size_t listed = squad.players.size() + (lentListed ? squad.loanedOut.size() : 0);
    Root().Set("subtitle", lentListed || squad.loanedOut.empty()
                               ? Localization::Format("Squad.Size", listed)
                               : Localization::Format("Squad.SizeLentOut", listed, squad.loanedOut.size()));
    Root().Set("ours", IsMyClub(showClub));
    _figures.Show(*showClub, Selection());
    PopulateList(squad);
}

void SquadList_Panel::PopulateList(const SquadSummary& squad)
{
    std::vector<Player*> players = squad.players;
    std::vector<Player*> away = Selection() == SquadList::All ? squad.loanedOut : std::vector<Player*>();
    // Cards are grouped by position, while the other displays keep the summary's order. The sort
    // works on copies and comes before the cut to kMostRows, so the cut falls on the end of the
    // sorted list. Among those lent out, the overall rating settles the order within a position.
    if (displayType == SquadDisplayType::Grid) {
        SortBy(players, &Player::_position);
        SortBy(away, [](const Player* player) { return std::pair(player->_position, player->_overall); });
    }
    players.resize(std::min(players.size(), kMostRows));
    away.resize(std::min(away.size(), kMostRows));
    Append(players, away);

    const auto fill = [this](PlayerInfoEntry& row, Player* player) { FillRow(row, *player); };
    // Rows are refilled when the players and their order are unchanged, which keeps the list's
    // place. No players at all go through SetListData, because a cleared _listed would otherwise
    // pass for a match.
    auto& list = displayType == SquadDisplayType::Contract ? _contractList : _playerList;
    if (displayType == SquadDisplayType::Grid)
        _playerGrid.SetListData(players, fill);
    else if (players == _listed && !players.empty())
        list.Refill();
    else
        list.SetListData(players, fill);
    _listed = players;
}

void SquadList_Panel::FillRow(PlayerInfoEntry& row, Player& player)
{
    if (_use == Use::Editor)
        return row.SetPlayerToEdit(player);
    row.SetPlayer(player);
    // A row laid out without a loan element gets no buttons. The callback redraws the heading, the
    // figures and the rows together, so that they agree.
    if (row.FindOptional("loan"))
        row.UpdateButtons(player, [this] { UpdateSquadDisplay(); });
}

// Fills the pop-up before bringing it in, with the same SquadFigures code as the list's side
// panel.
void SquadInfoPanel::ShowClub(const Club& club, SquadSummary::SquadList list)
{
    Root().Set("title", club._clubName);
    ClubBadge(Find("badge")).SetBadge(&club);
    KitImage(Find("homeShirt")).SetShirt(club.GetHomeKit());
    KitImage(Find("awayShirt")).SetShirt(club.GetAwayKit());
    SquadFigures(Find("figures")).Show(club, list);
    BringIn();
}
