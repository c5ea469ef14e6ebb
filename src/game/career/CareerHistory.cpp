#include "base/Random.h"
#include "base/Rounding.h"
#include "base/Utf8.h"
#include "game/Presenter.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/career/jobs/JobManager.h"
#include "game/clubs/Club.h"
#include "game/core/Contract.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "text/Localization.h"

namespace {

constexpr int kDaysInYear = 365;
constexpr int kHighestCoachingLevel = 6;
constexpr float kReachAboveOwnRating = 5;
constexpr float kBeginnersRating = 50;
constexpr float kBeginnersExtraReach = 5;
constexpr int kClubRatingOpenToAll = 58;

} // namespace

int ZEFUser::GetTimeInCurrentJob() const
{
    const std::optional<Date> start = GetCurrentJobStartDate();
    return start ? Today() - *start : 0;
}

bool ZEFUser::HasManagedInAnotherCountry(Country country) const
{
    const auto abroad = [&](const ClubRecord& spell) {
        const Club* club = FindClub(spell._clubID);
        return club && club->_countryID != country;
    };
    return abroad(_currentClubRecords) || std::ranges::any_of(_playerClubRecords, abroad);
}

bool ZEFUser::HasManangedClubInTheLastYear(const Club& club) const
{
    if (IsMyClub(&club) || (!_playerClubRecords.empty() && _playerClubRecords.back()._clubID == club._clubID))
        return true;
    return std::ranges::any_of(_playerClubRecords, [&](const ClubRecord& spell) {
        return spell._clubID == club._clubID && spell._endDate && Today() - *spell._endDate < kDaysInYear;
    });
}

float ZEFUser::MaxRatedJobYouCanApplyFor() const
{
    return GetCoachingLevel() == kHighestCoachingLevel ? 100 : GetRating() + kReachAboveOwnRating;
}

bool ZEFUser::IsOpenToAll(const Club& club)
{
    return club.GetClubRating() <= kClubRatingOpenToAll;
}

bool ZEFUser::CanApplyForJob(const Club& club) const
{
    if (!club.GetCurrentLeague())
        return false;
    float reach = MaxRatedJobYouCanApplyFor();
    if (GetRating() <= kBeginnersRating && Presenter::Current().CurrentScene() == SceneID::UserCreation)
        reach += kBeginnersExtraReach;
    if (club.GetClubRating() <= reach || IsOpenToAll(club))
        return true;
    // Each badge opens one more tier, and the highest opens the top one.
    return club.GetTier(true) + GetCoachingLevel() > kHighestCoachingLevel;
}

Staff& ZEFUser::GetYourselfAsManager()
{
    if (youAsManager) {
        KeepYourselfAsManagerInStep();
        return *youAsManager;
    }
    youAsManager = std::make_shared<Staff>();
    Staff& you = *youAsManager;
    you.preferredPlayStyle = Random::Range(1, static_cast<int>(PlayStyle::max));
    you._dateOfBirth = Today().AddDays(-Random::Range(30, 61) * kDaysInYear);
    you._preferredFormation = static_cast<FormationID>(Random::Range(0, static_cast<int>(FormationID::Count)));
    you._mentality = Random::Range(0, 3);
    you._tactic = Random::Range(0, 3);
    you._personality = Random::Range(1, 6);
    you._countryID = Country::England;
    you._staffID = kYourselfAsManagerID;
    you._morale = Random::Range(50.0f, 75.0f);
    you.SetRating(ToInt(GetRating()), StaffType::Manager);
    you.SetStaffRole(StaffType::Manager);
    you._currentClub = MyClub();
    you._clubID = MyClub() ? MyClub()->_clubID : kFreeAgentClub;
    KeepYourselfAsManagerInStep();
    return you;
}

// What he is as a member of staff follows from what he is as the user.
void ZEFUser::KeepYourselfAsManagerInStep()
{
    if (!youAsManager)
        return;
    Staff& you = *youAsManager;
    you._name = GetFormalName();
    you._avatarID = _avatar;
    // His teams play the way he has said they should; until he has said it, as a career read from a save has it.
    you.preferredPlayStyle =
        static_cast<int>(PreferredPlaystyle == PlayStyle{} ? PlayStyle::Counter : PreferredPlaystyle);
    you.SetContract(GetCurrentJobStartDate().value_or(Today()), Contract::EndDate(contractExpiry));
    PayYourselfAsManager();
}

// The club pays him for his post, in pounds, as it pays a director: the wage bill counts that salary once, so the
// record's wage only shows it. What his contract pays him in coins is his own.
void ZEFUser::PayYourselfAsManager()
{
    // Clubs are set up before the game loop exists, so the club is asked for by its id.
    const Club* club = FindClub(_club);
    if (youAsManager && club)
        youAsManager->_wage = GetDirectorSalaryAsCashAt(*club);
}

void ZEFUser::SetAgent(int agent)
{
    currentAgent = agent;
    if (HasAgent())
        agentContractExpireYear = AgentEngagedUntilIfHiredOn(Today()).Year();
    JobManager::ClearJobs();
    JobManager::GenerateVacancies();
}

Date ZEFUser::AgentEngagedUntil(int contractExpireYear)
{
    return {contractExpireYear, June, 30};
}

Date ZEFUser::AgentEngagedUntilIfHiredOn(Date hiredOn)
{
    return AgentEngagedUntil(hiredOn.Year() + (hiredOn.Month() >= March ? 1 : 0));
}

std::string ZEFUser::GetNameToAddress() const
{
    // Beside a formal "you", the first name alone would read as too familiar.
    if (_firstName.empty() || Localization::Text("User.AddressedBy") != "full")
        return _firstName;
    return _firstName + " " + _lastName;
}

std::string ZEFUser::GetFormalName() const
{
    if (_firstName.empty())
        return _lastName;
    return Utf8::Substring(_firstName, 0, 1) + "." + _lastName;
}
