// What each job at the user's club has to show on its holder's card.

#include "screens/staff/MyStaffDataCard.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/Money.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/squad/SquadController.h"
#include "game/squad/dealings/PlayerReports.h"
#include "game/squad/staff/StaffController.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"

namespace {

namespace T = ScriptLocalization;
using enum StaffType;
using Utils::GetFormattedCurrency;
using Utils::GetPlayingStyleString;

// Used for both fitness and sharpness in ShowUnfitPlayers. The test is "below", so a player on
// exactly 70 is not listed.
constexpr float kFitEnough = 70;
// The test is "at least", so a rating of 50 already counts as good and 49.9 does not.
constexpr float kGoodDressingRoom = 50;

// Returns the text still unfilled; ManagersNotes puts the manager's name into it.
Term SelectionNote(SelectionPreference policy)
{
    switch (policy) {
    case SelectionPreference::Default: return T::ManSelectionInfoPlayStrongest;
    case SelectionPreference::RestPlayers: return T::ManSelectionInfoRotates;
    case SelectionPreference::RaiseSharpness: return T::ManSelectionInfoYouth;
    case SelectionPreference::Tinkerer: return T::ManSelectionInfoTinkers;
    default: return {};
    }
}

std::string ManagersNotes(const Staff& manager)
{
    // Passing true reads the manager's own style. When the user forces a style on him, the note
    // names both this one and the one read with false.
    const std::string own = GetPlayingStyleString(manager.GetPreferredPlaystyle(true));
    return Paragraphs({
        User().ForceManagerToMatchYourPlayStyle
            ? T::ManagerForcedStyle(own, GetPlayingStyleString(manager.GetPreferredPlaystyle(false)))
            : T::ManagerOwnStyle(own),
        // A plan B only for a manager who has one: the user who is his own manager plays the shape he picks.
        manager.GetSecondaryFormation() == manager._preferredFormation
            ? std::string()
            : T::ManagerFormInfo(manager._name, Utils::GetFormationString(manager._preferredFormation),
                                 Utils::GetFormationString(manager.GetSecondaryFormation())),
        SelectionNote(manager._selection)(manager._name),
    });
}

// Assistants get the squad's ready-made summary, the head coach gets a verdict that names one
// player, and any other role gets nothing.
std::string DressingRoomNote(StaffType role)
{
    const SquadController& squad = MyClub()->Squad();
    if (StaffController::IsAssistantRole(role))
        return squad.GetDressingRoomRatingExtraInfoString();
    // The empty squad has to be ruled out before the search below, since std::ranges::min has no
    // defined result for an empty range.
    if (role != HeadCoach || squad.GetPlayers().empty())
        return {};
    // Finds the player with the lowest _behaviour; on a tie the first in the squad's order wins.
    // He is named in the good verdict as well as in the bad one.
    const Player* worst = std::ranges::min(squad.GetPlayers(), {}, &Player::_behaviour);
    const bool good = squad.GetDressingRoomRating() >= kGoodDressingRoom;
    return (good ? T::CoachInfoDressingRoomHigh : T::CoachInfoDressingRoomLow)(worst->_playerName);
}

std::string CoachsNotes(const Staff& coach)
{
    // The request is mentioned only on the head coach's card; assistants go through the same
    // function but never get that paragraph.
    const bool forced = coach.GetStaffRole() == HeadCoach && User().ForceCoachToMatchYourPlayStyle == 1;
    // The first paragraph sets the coach's own style against the manager's own, both read with
    // true, so a forced style does not enter into it.
    return Paragraphs({
        Utils::GetTacticalInfoString(coach.GetPreferredPlaystyle(true),
                                     MyClub()->GetManager()->GetPreferredPlaystyle(true)),
        forced ? T::CoachingStyleRequested(GetPlayingStyleString(User().PreferredPlaystyle)) : "",
        DressingRoomNote(coach.GetStaffRole()),
    });
}

} // namespace

// Each box is offered or withdrawn on every call, so a card that moves from one staff member to
// another does not keep the former one's section. Only then is the section that belongs to the job
// filled.
void MyStaffDataCard::UpdatePanels(const Staff& staff)
{
    const StaffType role = staff.GetStaffRole();
    // Scouts are recognised by staff type, the other jobs by role. That is why they are handled
    // apart from the switch, which looks at the role alone.
    const bool scout = staff.GetStaffType() == HeadScout;
    const Figures page = Root();
    page.Offer("recordBox", role == Manager);
    page.Offer("injuriesBox", role == Physiotherapist);
    page.Offer("scientistBox", role == SportsScientist);
    page.Offer("commercialBox", role == CommercialManager);
    page.Offer("scoutBox", scout);
    page.Offer("u23Box", role == U23Manager);
    page.Offer("academyBox", role == AcademyManager);
    ShowNotes(staff);

    if (scout) {
        ScoutSearch.Setup(role);
        // The list must be filled before Count is read on the next line, or "noReports" would
        // describe the previous contents.
        scoutedPlayers.SetListData(PlayerReports::ReportsInProgress(), std::mem_fn(&ScoutedPlayerEntry::SetReport));
        page.Offer("noReports", scoutedPlayers.Count() == 0);
    }
    switch (role) {
    case Manager: return page.Put("record", Utils::GetRecordAsString(&User()._currentManagerRecords));
    case Physiotherapist:
        injuries.SetListData(MyClub()->Squad().GetInjuredPlayers(),
                             [](const InjuredPlayerBtn& row, Player* player) { row.SetPlayer(*player); });
        return page.Offer("noInjuries", injuries.Count() == 0);
    case SportsScientist: return ShowUnfitPlayers();
    case CommercialManager: return ShowCommercial();
    case U23Manager: return u23Panel.Setup();
    case AcademyManager: return academyPanel.SetUp();
    // Jobs without a section of their own show just the notes.
    default: return;
    }
}

void MyStaffDataCard::ShowNotes(const Staff& staff) const
{
    const StaffType role = staff.GetStaffRole();
    // Somebody counts as a coach by role or by type, so a person whose type is HeadCoach gets
    // coach's notes even when his role is another.
    const bool coaches =
        role == HeadCoach || staff.GetStaffType() == HeadCoach || StaffController::IsAssistantRole(role);
    // Manager is tested first. Everybody who is neither manager nor coach gets an empty text,
    // which clears what the card said before.
    Text(Find("notes")).SetText(role == Manager ? ManagersNotes(staff) : coaches ? CoachsNotes(staff) : "");
}

void MyStaffDataCard::ShowCommercial() const
{
    const Figures box = Find("commercialBox");
    const FinanceController& finances = MyClub()->Finances();
    box.Put("sponsorship", GetFormattedCurrency(finances.GetSponsorshipRevenue(SponsorshipType::max, true)));
    // Income is kept by the week and shown by the year: 10,000 a week is multiplied by
    // Money::kWeeksPerYear before it is formatted.
    box.Put("commercial",
            GetFormattedCurrency(Money::Product(finances.GetWeeklyCommercialIncome(), Money::kWeeksPerYear)));
    // Before the first gate of the season there is no game to take an average over.
    const bool played = finances.GetGamesWithGate() > 0;
    // The season tickets are paid for in June, so the season's gate divided by its games is no match's gate. With
    // neither a game nor a season ticket yet, there is nothing to count.
    box.Put("gate", played || finances._netGateIncome != 0 ? GetFormattedCurrency(finances._netGateIncome)
                                                           : Localization::Text("Fans.NoGameYet"));
    // Both averages depend on a game having been played, not on the amount. With no game yet but
    // 40,000 of season-ticket money, "gate" shows the 40,000 while merchandise and ticket show the
    // "no game" words.
    const auto perGame = [&](float amount) {
        return played ? GetFormattedCurrency(ToInt(amount)) : Localization::Text("Fans.NoGameYet");
    };
    box.Put("merchandise", perGame(finances.GetMerchRevenuePerGame()));
    box.Put("ticket", perGame(finances.GetAverageTicketPrice()));
    box.Put("fanbase", FormatNumber(MyClub()->_fanbase, "N0"));
}

void MyStaffDataCard::ShowUnfitPlayers()
{
    // One routine serves both lists; the pointer to member says which gauge to read. A player with
    // fitness 65 and sharpness 80 lands in the first list only, and one who is low on both appears
    // in each.
    const auto list = [this](ScrollList<PlayerAdvice_Display>& rows, float Player::*gauge, const char* allIsWell) {
        const auto isShort = [&](const Player* player) { return player->*gauge < kFitEnough; };
        rows.SetListData(Filter(MyClub()->Squad().GetPlayers(), isShort),
                         [](const PlayerAdvice_Display& card, Player* player) { card.SetPlayer(*player); });
        // Read after the list has been filled, so the "all is well" label shows exactly when
        // nobody fell short.
        Find(allIsWell).SetVisible(rows.Count() == 0);
    };
    list(_lowFitnessScrollList, &Player::_fitness, "allFit");
    list(_lowSharpnessScrollList, &Player::_matchSharpness, "allSharp");
}
