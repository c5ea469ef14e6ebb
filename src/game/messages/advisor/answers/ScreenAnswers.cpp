#include "game/OutsideLinks.h"
#include "game/career/ZEFUser.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/advisor/answers/MessageAnswer.h"

// Messages whose answer takes the user to where he can do something about them.
namespace {

using enum MessageType;

/// In the order of the buttons.
constexpr OutsideLinks::Link kCommunities[] = {OutsideLinks::Link::Facebook, OutsideLinks::Link::Twitter,
                                               OutsideLinks::Link::Forum};

template <Screen Target>
void Show(MessageAnswer& answer)
{
    answer.Open({.screen = Target});
}

void ShowStaff(MessageAnswer& answer, Staff* staff)
{
    if (staff)
        answer.Open(StaffCardOf(*staff));
}

template <StaffType Role>
void ShowHolder(MessageAnswer& answer)
{
    ShowStaff(answer, HolderOf(MyClub(), Role));
}

void ShowPermanentPhysio(MessageAnswer& answer)
{
    if (Staff* physio = HolderOf(MyClub(), StaffType::Physiotherapist); physio && !physio->IsCaretaker())
        ShowStaff(answer, physio);
}

void ShowNamedRole(MessageAnswer& answer)
{
    if (const auto role = StaffRoleFromNumber(answer.entry.param1))
        ShowStaff(answer, HolderOf(MyClub(), *role));
}

void ShowPlayer(MessageAnswer& answer)
{
    if (Player* player = TickerTapeEntry::GetPlayer(answer.entry.param1))
        answer.Open(PlayerCardOf(*player));
}

/// A player who runs the manager down: the manager's card, or the player's when the user is the manager himself.
void ShowManagerOrCritic(MessageAnswer& answer)
{
    if (User().IsManager())
        ShowPlayer(answer);
    else
        ShowHolder<StaffType::Manager>(answer);
}

/// Only a scout who still works for the user can be sent searching.
void BriefScout(MessageAnswer& answer)
{
    if (IsUsersStaff(answer.SpeakingStaff()))
        answer.Open({.screen = Screen::ScoutSearch, .staff = answer.SpeakingStaff()});
}

/// Without a club there are no grounds to go to.
void VisitGrounds(MessageAnswer& answer)
{
    if (MyClub())
        answer.GoToStadium();
}

void JoinCommunity(MessageAnswer& answer)
{
    OutsideLinks::Open(kCommunities[answer.button]);
}

constexpr AnswerRule kRules[] = {
    // The club.
    {{AcademyFacilitiesPoor, ManagerTrainingGroundPoor, ManagerYouthFacToPoor, PlayerDoesntLikeTrainingGround,
      BoardUpgradeAdvice, ManagerUpgradeRequest, Boardurgesimprovements, UpgradeFacReq},
     VisitGrounds},
    {{ManagerTargetsToHard}, Show<Screen::Board>},
    {{OverBudget1, OverBudgetAvailableFunds}, Show<Screen::Finances>},
    {{AdvisorSetBudgets}, Show<Screen::Budgets>},
    {{Setticketpriceing}, Show<Screen::CommercialOverview>},
    {{BoardInvestmentReq}, Show<Screen::Investors>},
    // The news of administration is answered with "Raise Finance", so that button leads there too.
    {{BoardFinancespoor, AdvisorOverdraft, AdministrationWarning, ClubAdministration}, Show<Screen::RaiseFinance>},
    {{FriendlyGameSelect}, Show<Screen::FriendlyOpponent>},
    {{PlanForNextMonth}, Show<Screen::NextMonthPlanner>},

    // Players.
    {{ManagerSquadBelow, SquadMoraleHigh, SquadMoraleLow, PlayerSquadNotStrongEnough, ScoutPotentialReport,
      PlayerMoansAboutPlayer, PlayerComplainsTeam},
     Show<Screen::Squad>},
    {{ManagersSquadReport}, Show<Screen::SquadReport>},
    {{ManagerDontSellPlayer, ManagerDontSellPlayerRes, ManagerPlayerNotInPlans, AcademyManagerRecommend}, ShowPlayer},
    {{YouthIntake}, Show<Screen::YouthAcademy>},
    {{ScoutRequestInfo}, BriefScout},
    {{ScoutSearchResults, ScoutAssignmentEnded}, Show<Screen::ScoutResults>},

    // Staff.
    {{ManagementChangesNeeded}, Show<Screen::StaffList>},
    {{ManagersMoodNotHelping, ManagerIntroduction, ManagerQuestionsYourAbility, ManagerSameGoodTactics,
      ManagerSameTactics, ManagerNewTacticsToImprove, ManagerContractUp},
     ShowHolder<StaffType::Manager>},
    {{PlayerDislikesManager}, ShowManagerOrCritic},
    {{PlayerDislikesCoach}, ShowHolder<StaffType::HeadCoach>},
    {{ComManagerIntroduction, FanBoostRequest}, ShowHolder<StaffType::CommercialManager>},
    {{ScoutIntroduction}, ShowHolder<StaffType::HeadScout>},
    {{ManagerMoanInjuries, SquadRehab}, ShowHolder<StaffType::Physiotherapist>},
    {{PhysioPlayerReturn}, ShowPermanentPhysio},
    {{AcademyManagerRemind}, ShowHolder<StaffType::AcademyManager>},
    {{PromoteAssistantManagerToManager}, ShowNamedRole},

    // The game itself.
    {{Hints}, Show<Screen::Hints>},
    {{DatapackMessage}, Show<Screen::NamePackImport>},
    {{CommunityJoin}, JoinCommunity},
};

} // namespace

std::span<const AnswerRule> ScreenAnswers()
{
    return kRules;
}
