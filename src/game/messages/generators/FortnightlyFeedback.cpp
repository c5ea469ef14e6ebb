/*
 * Gives the user feedback from staff, players and press in odd weeks outside June.
 * Club::CheckForBiWeeklyFeedbackMessages builds a Fortnight, which adds the manager, the window
 * flag and posting helpers to ClubSituation, and passes it down a chain of rules. Rules that
 * return bool say whether they have spoken, and a true ends the call; the void ones let it go on.
 * Repeats are held back by week stamps in the user's message memory, written through references
 * even though the Fortnight is const. Moving a rule changes who gets heard and also the sequence
 * of random draws.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "game/clubs/RecentForm.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Fixture.h"
#include "game/messages/PreMatchQuestion.h"
#include "game/messages/generators/ClubSituation.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"

namespace {

constexpr int kRankThatBreedsDoubts = 5;
constexpr int kControllingPersonality = 5;
constexpr int kSmallU23Squad = 11;
constexpr int kLargeU23Squad = 15;

// What the papers hear from the dressing room after two matches alike.
constexpr int kWeeksBetweenDressingRoomStories = 8;
constexpr int kPlacesBehindForAnOutburst = 4;
constexpr float kOutspoken = 70;
constexpr float kStoodOut = 8;
constexpr float kPulledHisWeight = 6;
constexpr float kIdle = 99.5f;

// Holds the manager by reference, so it can only be built once a manager is known to exist; the
// rules use him without a null test.
struct Fortnight : ClubSituation {
    Fortnight(Club& usersClub, Staff& usersManager, bool windowIsOpen)
        : ClubSituation(usersClub), manager(usersManager), inTransferWindow(windowIsOpen)
    {}

    // Posts the message unless it has no speaker or `stamp` is less than `weeks` old, and says whether it did.
    template <class Speaker>
    bool Raise(int weeks, int& stamp, Speaker* speaker, MessageType type, const MessageOptions& options = {}) const
    {
        // A message sent in week 5 with a wait of 13 is free again from week 18. The stamp changes
        // only after a post, so a vacant role doesn't use up the wait.
        if (!speaker || !IsFreeAfter(weeks, stamp))
            return false;
        Post(speaker, type, options);
        stamp = week;
        return true;
    }

    // As Raise, but the speaker is chosen, by `choose`, only once the rule is free again.
    bool RaiseChosen(int weeks, int& stamp, auto choose, MessageType type, auto options) const
    {
        // Choosing may draw a random player, so the wait is tested first and a blocked rule takes
        // no draw. The options are built last because they may need the chosen speaker.
        if (!IsFreeAfter(weeks, stamp))
            return false;
        auto* speaker = choose();
        if (!speaker)
            return false;
        Post(speaker, type, options(*speaker));
        stamp = week;
        return true;
    }

    // Whether the stadium has outgrown a facility on which no work is under way.
    bool Lags(int level, ConstructionType work) const
    {
        // Level 2 under a tier 3 stadium lags, level 3 does not; only work of the same kind
        // silences the request.
        return level < Club::GetMaxFacilityTier() && level < club.GetStadiumTier() && !IsBuilding(work);
    }

    bool IsOffThePace() const { return club._leagueRank >= kRankThatBreedsDoubts; }
    int ManagersLead() const { return manager.GetRating() - club.GetClubRating(); }
    Player* AnyRegular() const { return PickAny(squad.GetFirstStringPlayers()); }
    Player* AnyPlayer(auto test) const { return PickAny(Filter(squad.GetPlayers(), test)); }

    Staff& manager;
    const bool inTransferWindow;
};

/// A draw from 0 to 99, as the rules take them: each rule draws where it says, whether or not the draw then matters.
int Roll()
{
    return Random::Range(0, 100);
}

auto NoOptions()
{
    // RaiseChosen calls its options with the speaker, so even an empty set has to be wrapped in a
    // function.
    return [](const auto&) { return MessageOptions{}; };
}

auto Prefers(int style)
{
    return [style](const Player* player) { return player->_preferredPlaystyle == style; };
}

int StyleOf(const Staff& staff)
{
    return staff.GetPreferredPlaystyle(false);
}

void AskAboutTopScorer(const Fortnight& now)
{
    const League* league = now.club.GetCurrentLeague();
    if (now.month != December || now.day < 18 || !league)
        return;
    // A player without a club counts as 0 goals, whatever he scored before.
    const auto goals = [](const Player* player) { return player->GetClub() ? player->_seasonStats._leagueGoals : 0; };
    const std::vector<Player*> players = league->GetLeaguePlayers();
    // Of players level on goals the first in the list is taken, so a shared lead counts only if
    // the club's man comes first. The named vector keeps the iterator valid.
    const auto top = std::ranges::max_element(players, {}, goals);
    if (top != players.end() && goals(*top) > 0 && (*top)->GetClub() == &now.club)
        SetPendingPreMatchQuestion(PreConferenceType::PressConfCanYouKeepStriker, (*top)->_pID);
}

bool PlayersSizeUpManager(const Fortnight& now)
{
    // Only a gap of at least 5 is worth a word: against a club rated 60, a 65 impresses and a 55
    // brings a call for changes, while 56 to 64 pass in silence.
    if (now.month != July || now.day > 14 || now.user.IsManager() || std::abs(now.ManagersLead()) <= 4)
        return false;
    Player* regular = now.AnyRegular();
    const MessageOptions aboutManager{.param1 = now.manager._staffID};
    if (now.ManagersLead() > 0)
        Post(regular, MessageType::ImpressedWithManager, aboutManager);
    else
        Post(regular, MessageType::ManagementChangesNeeded, OkayOr(ScriptLocalization::Staff, aboutManager));
    return regular != nullptr;
}

/// The starter of the last eleven who fits and is first by `order`, or null.
const Player* FirstOfTheEleven(const Fortnight& now, auto fits, auto order)
{
    const std::vector<Player*> candidates = Filter(now.LastEleven(), fits);
    // ranges::max must not be given an empty range, hence the test. Ties go to the earlier
    // starter.
    return candidates.empty() ? nullptr : std::ranges::max(candidates, {}, order);
}

// After two defeats a leader who played his part speaks out against the rest, or the fans single out the idlest
// starter; after two wins the manager praises the star of the side. The papers hear of it half the time, and print
// one such story in eight weeks at most.
void PressHearsFromDressingRoom(const Fortnight& now)
{
    const RecentForm form(now.club, 2);
    int& stamp = now.memory.CriticisesTeammatesHeadline;
    // The stamp is shared by the three stories below, so any one of them blocks the others until
    // the wait is over.
    if (form.Games() < 2 || !form.LastWasCompetitive() || !now.IsFreeAfter(kWeeksBetweenDressingRoomStories, stamp))
        return;
    const Fixture& last = form.Match(0);
    const int opponent = last._homeTeamID == now.club._clubID ? last._awayTeamID : last._homeTeamID;
    const auto points = [](const Player* player) { return SquadController::GetPlayerMatchPoints(*player); };

    NewsPaperHeadline story = NewsPaperHeadline::None;
    PreConferenceType question = PreConferenceType::None;
    const Player* subject = nullptr;
    // The three stories are tried in turn, and a search that finds nobody leaves subject null for
    // the next. An outburst needs two defeats, a place at least four below the expected one, a
    // personality above 70 and at least 6 match points.
    if (form.LosingRun() >= 2 && now.PlacesBehind() >= kPlacesBehindForAnOutburst) {
        subject = FirstOfTheEleven(
            now, [&](const Player* p) { return p->_personality > kOutspoken && points(p) >= kPulledHisWeight; },
            &Player::_personality);
        story = NewsPaperHeadline::CriticisesTeammates;
        question = PreConferenceType::PressConfQ4;
    }
    if (!subject && form.LosingRun() >= 2) {
        // Negating the work rate turns the lowest rate into the highest key, so the least
        // hard-working starter with under 6 match points is named.
        subject = FirstOfTheEleven(
            now, [&](const Player* p) { return p->GetWorkRate() < kIdle && points(p) < kPulledHisWeight; },
            [](const Player* p) { return -p->GetWorkRate(); });
        story = NewsPaperHeadline::FansUnhappyWithLazy;
        question = PreConferenceType::PressConfQ10;
    }
    if (!subject && form.WinningRun() >= 2) {
        subject = FirstOfTheEleven(
            now, [&](const Player* p) { return points(p) > kStoodOut; }, points);
        story = NewsPaperHeadline::ManagerPraisesImpressive;
        question = PreConferenceType::PressConfQ9;
    }
    // A failed toss returns before the stamp is written, so a story may be tried again next time.
    if (!subject || !PercentChance(50))
        return;
    Newspaper::SetPendingNewspaper(story, {.param1 = subject->_pID, .param2 = opponent});
    // This is a second toss, so about one in four of the stories that could run brings a question
    // too. The outburst question passes -1 in place of the player.
    if (PercentChance(50))
        SetPendingPreMatchQuestion(question, question == PreConferenceType::PressConfQ4 ? -1 : subject->_pID);
    stamp = now.week;
}

bool MentionPotentialReports(const Fortnight& now)
{
    // A non-zero stamp is enough to stop it, whatever its age, so the tip comes once until the
    // memory is cleared.
    if (now.month == May || now.memory.ScoutReportMessageShown != 0)
        return false;
    Post(now.ManagerOr(StaffType::HeadCoach), MessageType::ScoutPotentialReport, OkayOr(ScriptLocalization::Squad));
    now.memory.ScoutReportMessageShown = now.week;
    return true;
}

bool WantsMoreGames(const Player* player)
{
    const PlayerSeasonStats& season = player->_seasonStats;
    // The last test asks for fewer than half the matches he could have played: 7 of 15 qualifies
    // since 14 is below 15, 8 of 16 does not. Players of 21 or under must also have a behaviour
    // below 35.
    return IsOneOf(player->_squadStatus, SquadStatus::FirstString, SquadStatus::SecondString, SquadStatus::Reserves) &&
           !player->IsInjured() && (player->GetAge() > 21 || player->_behaviour < 35) &&
           2 * season._matchesPlayed < season._matchesAvailableForSelection;
}

void PlayerAsksToPlay(const Fortnight& now)
{
    // Open from 16 November to the end of May; the result of the call is dropped, so the main
    // topics still follow.
    if (now.IsBetween(December, May) || (now.month == November && now.day >= 16)) {
        now.RaiseChosen(
            3, now.memory.NeedToPlayMoreMessageShown, [&] { return now.AnyPlayer(WantsMoreGames); },
            MessageType::PlayerINeedToPlayMore, NoOptions());
    }
}

bool AcademyManagerWantsFacilities(const Fortnight& now)
{
    if (now.inTransferWindow)
        return false;
    const int chance = Roll();
    return now.Lags(now.club._youthLevel, ConstructionType::academy) && chance >= 50 &&
           now.Raise(13, now.memory.FacilitiesMessageShown, now.Holder(StaffType::AcademyManager),
                     MessageType::AcademyFacilitiesPoor, OkayOr(ScriptLocalization::Academy_Facilities));
}

bool PlayersWantAnotherStyle(const Fortnight& now, Staff& assistant, int chance)
{
    // The draw comes from AssistantPassesItOn. The wait is tested here as well as in Raise so that
    // a blocked rule skips the counting below.
    if (now.month == July || now.club.GetGamesPlayed() <= 15 || chance < 50 ||
        !now.IsFreeAfter(13, now.memory.PlayerStyleMessageShown))
        return false;
    for (int style = 0; style < Index(PlayStyle::max); ++style) {
        const int supporters = CountIf(now.squad.GetPlayers(), Prefers(style));
        // Two fifths of the squad is enough: 10 of 25 meet 25 / 2.5. Should two styles reach that,
        // the lower index wins.
        if (style != StyleOf(now.manager) && supporters >= now.squad.GetPlayerCount() / 2.5f) {
            return now.Raise(13, now.memory.PlayerStyleMessageShown, &assistant, MessageType::PlayersWantStyleChange,
                             {.param1 = style});
        }
    }
    return false;
}

bool CoachClashesWithManager(const Fortnight& now, Staff& assistant)
{
    const Staff* coach = now.Holder(StaffType::HeadCoach);
    if (!coach || now.inTransferWindow || !now.IsOffThePace())
        return false;
    int& stamp = now.memory.CoachDoesntSuitManagerMessageShown;
    const int chance = Roll();
    // The first clash is reported whatever the draw; later ones need nine weeks to pass and a draw
    // of 50 or more.
    return (stamp == 0 || (chance >= 50 && now.IsFreeAfter(9, stamp))) && StyleOf(*coach) != StyleOf(now.manager) &&
           now.Raise(9, stamp, &assistant, MessageType::CoachDoesntSuitManager);
}

bool PlayersJudgeManager(const Fortnight& now, Staff& assistant)
{
    int& stamp = now.memory.PlayerLikesManagerMessageShown;
    if (!now.IsFreeAfter(7, stamp))
        return false;
    // A manager of this personality, rated at least 2 below the club, is criticised once the club
    // is fifth or lower. The two verdicts can't both apply, as praise needs a lead above 0.
    if (now.IsOffThePace() && now.ManagersLead() <= -2 && now.manager._personality == kControllingPersonality) {
        const Player* critic = now.AnyRegular();
        // The user who is the manager has no manager's profile to look at, only the player's.
        const Term profile =
            now.user.IsManager() ? ScriptLocalization::PlayerProfile : ScriptLocalization::ManagerProfile;
        return critic && now.Raise(7, stamp, &assistant, MessageType::PlayerDislikesManager,
                                   OkayOr(profile, {.param1 = critic->_pID}));
    }
    return now.ManagersLead() > 0 && Index(now.squad.GetSquadsPrefferedPlayStyle()) == StyleOf(now.manager) &&
           now.Raise(7, stamp, &assistant, MessageType::PlayerLikesManager);
}

/// The assistant passes on what he hears; the draw is taken whether or not he has anything to pass on.
bool AssistantPassesItOn(const Fortnight& now)
{
    const int chance = Roll();
    Staff* assistant = now.club.GetAssistantManager();
    // Tried from left to right until one posts; the first takes the draw made above, while the
    // clash rule makes its own.
    return assistant && (PlayersWantAnotherStyle(now, *assistant, chance) || CoachClashesWithManager(now, *assistant) ||
                         PlayersJudgeManager(now, *assistant));
}

bool PlayerDislikesCoach(const Fortnight& now)
{
    const Staff* coach = now.Holder(StaffType::HeadCoach);
    int& stamp = now.memory.PlayerDoesntLikeCoachMessageShown;
    if (!coach || !now.IsOffThePace() || !now.IsFreeAfter(7, stamp))
        return false;
    const Player* critic = now.AnyPlayer(std::not_fn(Prefers(StyleOf(*coach))));
    return critic &&
           now.Raise(7, stamp, now.club.GetAssistantManager(), MessageType::PlayerDislikesCoach,
                     OkayOr(ScriptLocalization::CoachesProfile, {.param1 = critic->_pID, .param2 = coach->_staffID}));
}

bool PlayerLikesCoach(const Fortnight& now)
{
    const Staff* coach = now.Holder(StaffType::HeadCoach);
    return coach && coach->GetRating() >= now.club.GetClubRating() &&
           now.RaiseChosen(
               7, now.memory.PlayerLikesCoachMessageShown, [&] { return now.AnyPlayer(Prefers(StyleOf(*coach))); },
               MessageType::PlayerLikesCoach, NoOptions());
}

bool TrainingGroundLags(const Fortnight& now)
{
    return now.month != July && now.Lags(now.club._trainingLevel, ConstructionType::trainingGround);
}

bool PlayerDislikesTrainingGround(const Fortnight& now)
{
    // These tests stand before the draw, so no draw is used in July, in the transfer window or
    // during training ground work.
    if (now.month == July || now.inTransferWindow || now.IsBuilding(ConstructionType::trainingGround))
        return false;
    const int chance = Roll();
    return TrainingGroundLags(now) && chance >= 50 &&
           now.RaiseChosen(
               4, now.memory.PlayerDoesntLikeTrainingGroundMessageShown, [&] { return now.AnyRegular(); },
               MessageType::PlayerDoesntLikeTrainingGround,
               [](const auto&) { return OkayOr(ScriptLocalization::Training_Ground); });
}

bool PlayerLikesManagersStyle(const Fortnight& now)
{
    const auto agrees = Prefers(StyleOf(now.manager));
    // Cross-multiplied to stay in whole numbers and strictly above two fifths: in a squad of 25,
    // 10 give 50 against 50 and fail, 11 give 55 and pass.
    const bool overTwoFifthsAgree = 5 * CountIf(now.squad.GetPlayers(), agrees) > 2 * now.squad.GetPlayerCount();
    const int managerID = now.user.IsManager() ? -1 : now.manager._staffID;
    // The share is counted over the whole squad, but the speaker must be a first-string player who
    // agrees; without one nothing is posted.
    return !now.inTransferWindow && overTwoFifthsAgree &&
           now.RaiseChosen(
               9, now.memory.PlayerLikesManagerStyleMessageShown,
               [&] { return PickAny(Filter(now.squad.GetFirstStringPlayers(), agrees)); },
               MessageType::PlayerLikesManagerStyle, [=](const auto&) { return MessageOptions{.param1 = managerID}; });
}

bool ManagerWantsFacilities(const Fortnight& now)
{
    // Unlike Lags, this waits for every kind of building work to end, not just the training
    // ground's.
    return !now.user.IsManager() && !now.IsBuilding() && now.IsBetween(August, April) &&
           now.club.GetFacilitiesReputation() < 3 &&
           now.Raise(13, now.memory.ManagerFacilitiesMessageShown, &now.manager, MessageType::ManagerUpgradeRequest,
                     OkayOr(ScriptLocalization::Training_Ground));
}

bool CommercialManagerWantsFans(const Fortnight& now)
{
    const int price = StoreManager::GetBasePrice(StoreManager::PurchaseID::FanbaseIncrease);
    return now.club.CanIncreaseFanbase() && now.IsBetween(October, May) && now.HasEmptySeats() &&
           now.Raise(13, now.memory.FanbaseBoostRequestShown, now.Holder(StaffType::CommercialManager),
                     MessageType::FanBoostRequest, OkayOr(ScriptLocalization::FanbaseImprovements, {.param1 = price}));
}

bool CommercialManagerWantsFacilities(const Fortnight& now)
{
    return now.Lags(now.club._facilitiesLevel, ConstructionType::facilities) && now.IsBetween(September, April) &&
           now.Raise(13, now.memory.UpgradeStadiumFacilitiesRequestShown, now.Holder(StaffType::CommercialManager),
                     MessageType::UpgradeFacReq, NotNowOr(ScriptLocalization::ViewFacilities));
}

bool ManagerMoansAboutTrainingGround(const Fortnight& now)
{
    const int chance = Roll();
    // Draws 0 to 9 pass, one in ten. Only odd weeks get here, so the weeks are 3, 9, 15 and so on;
    // the academy rule, with remainder 2, takes 5, 11, 17, and the two never compete.
    if (now.user.IsManager() || !TrainingGroundLags(now) || chance > 9 || now.week % 3 != 0)
        return false;
    Post(now.manager, MessageType::ManagerTrainingGroundPoor);
    return true;
}

bool ManagerMoansAboutAcademy(const Fortnight& now)
{
    const int chance = Roll();
    if (now.user.IsManager() || !now.Lags(now.club._youthLevel, ConstructionType::academy) || now.week % 3 != 2 ||
        chance > 9)
        return false;
    Post(now.manager, MessageType::ManagerYouthFacToPoor, OkayOr(ScriptLocalization::Training_Ground));
    return true;
}

bool ManagerWantsBetterPlayers(const Fortnight& now)
{
    // No stamp limits this rule: while the lead stays at 4 or more it speaks whenever its turn
    // comes, and the topics after it wait.
    if (now.user.IsManager() || now.ManagersLead() <= 3)
        return false;
    Post(now.manager, MessageType::ManagerSquadBelow, OkayOr(ScriptLocalization::Squad));
    return true;
}

bool StarWantsBetterTeamMates(const Fortnight& now)
{
    const auto isStar = [&](const Player* player) {
        return player->GetRoundedOverallRating() > now.club.GetClubRating() + 5;
    };
    return TransferMarket::IsOpen() &&
           now.RaiseChosen(
               9, now.memory.PlayerSquadNotGoodEnoughMessageShown, [&] { return now.AnyPlayer(isStar); },
               MessageType::PlayerSquadNotStrongEnough, [](const auto&) { return OkayOr(ScriptLocalization::Squad); });
}

bool StaffWantTraining(const Fortnight& now)
{
    if (!IsOneOf(now.month, September, December, March))
        return false;
    // Candidates are rated more than 5 below the manager and have at least as many contract days
    // left as their deadline count.
    Staff* student = PickAny(Filter(now.club.Staffing().GetAllStaff(), [&](const Staff* staff) {
        return staff && staff->GetRating() < now.manager.GetRating() - 5 &&
               staff->GetRemainingContractDays() >= staff->GetDaysToContractDeadline();
    }));
    if (student)
        Post(student, MessageType::StaffWantsTraining,
             NoOrYes({.param1 = StoreManager::GetStaffTrainingPrice(student)}));
    return student != nullptr;
}

bool ScoutWantsHelpAbroad(const Fortnight& now)
{
    return now.club._tier <= 4 && !now.Holder(StaffType::OverseasScout) &&
           now.Raise(9, now.memory.ScoutReqHireMsgShown, now.Holder(StaffType::HeadScout), MessageType::ScoutReqHire);
}

void ReportOnU23Numbers(const Fortnight& now)
{
    Staff* u23Manager = now.Holder(StaffType::U23Manager);
    if (!u23Manager)
        return;
    const std::vector<Player*> youngsters = now.squad.GetU23Squad();
    // A squad of 11 or fewer asks for players, 15 or more for loans, and 12 to 14 says nothing.
    if (Count(youngsters) <= kSmallU23Squad) {
        now.Raise(4, now.memory.U23NeedplayersMsgShown, u23Manager, MessageType::U23Needplayers);
    } else if (Count(youngsters) >= kLargeU23Squad && now.IsFreeAfter(4, now.memory.U23Loanplayers)) {
        // The branch condition tests the wait before Raise does, so no youngster is drawn in vain;
        // with at least 15 of them PickAny can't return null.
        now.Raise(4, now.memory.U23Loanplayers, u23Manager, MessageType::U23Loanplayers,
                  TwoButtons(ScriptLocalization::Decline, ScriptLocalization::ButtonOkay,
                             {.param1 = PickAny(youngsters)->_pID}));
    }
}

void MedicalStaffWantFacilities(const Fortnight& now)
{
    if (now.month == July)
        return;
    // Both requests can go out in the same week, since each has its own stamp and speaker.
    if (now.HasInjuryCrisis() && now.Lags(now.club._medicalLevel, ConstructionType::medical)) {
        now.Raise(11, now.memory.PhysioRequestUpgradeMsgShown, now.Holder(StaffType::Physiotherapist),
                  MessageType::Physiorequestupgrade);
    }
    if (now.squad.GetSquadFitness() < 60 && now.Lags(now.club._fitnessLevel, ConstructionType::fitness)) {
        now.Raise(11, now.memory.SportsSrequestsUpgradeMsgShown, now.Holder(StaffType::SportsScientist),
                  MessageType::SportsSrequestsUpgrade);
    }
}

void ManagerTurnsOnUser(const Fortnight& now)
{
    if (now.IsBetween(January, April) && !now.user.IsManager() && UserMorale().boardConfidenceInManager < 40 &&
        now.club.GetRankDifference() > 4 && now.manager._morale < 50)
        now.Raise(4, now.memory.ManagerUnhappyAtYouMsgShown, &now.manager, MessageType::ManagerUnhappyAtYou);
}

// Only the first of these that has something to say is heard, and it ends the fortnight's feedback.
constexpr bool (*kMainTopics[])(const Fortnight&) = {
    AcademyManagerWantsFacilities,
    AssistantPassesItOn,
    PlayerDislikesCoach,
    PlayerLikesCoach,
    PlayerDislikesTrainingGround,
    PlayerLikesManagersStyle,
    ManagerWantsFacilities,
    CommercialManagerWantsFans,
    CommercialManagerWantsFacilities,
    ManagerMoansAboutTrainingGround,
    ManagerMoansAboutAcademy,
    ManagerWantsBetterPlayers,
    StarWantsBetterTeamMates,
    StaffWantTraining,
    ScoutWantsHelpAbroad,
};

} // namespace

void Club::CheckForBiWeeklyFeedbackMessages(bool inTransferWindow)
{
    Staff* manager = GetManager();
    if (!manager)
        return;
    const Fortnight now(*this, *manager, inTransferWindow);
    // Because only odd weeks pass, an odd wait is stretched by one: 13 weeks after week 5 is week
    // 18, so the message is heard in week 19 at the earliest.
    if (now.week % 2 == 0 || now.month == June)
        return;

    AskAboutTopScorer(now);
    if (PlayersSizeUpManager(now) || MentionPotentialReports(now))
        return;
    if ((now.month == July && now.day <= 7) || now.HasFinishedSeason())
        return;
    PressHearsFromDressingRoom(now);
    PlayerAsksToPlay(now);
    // any_of stops at the first true, so topics after the one that spoke are not called and make
    // no draws.
    if (std::ranges::any_of(kMainTopics, [&](auto raise) { return raise(now); }))
        return;
    ReportOnU23Numbers(now);
    MedicalStaffWantFacilities(now);
    ManagerTurnsOnUser(now);
}
