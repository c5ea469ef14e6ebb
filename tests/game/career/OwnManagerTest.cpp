// The user who manages his side himself: his record as a manager, his choices, and what the game says to him.

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "game/calendar/DateManager.h"
#include "game/career/JobActions.h"
#include "game/career/PressStatements.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/ClubHealth.h"
#include "game/clubs/board/TargetsController.h"
#include "game/competitions/Competition.h"
#include "game/core/Contract.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/match/FormationManager.h"
#include "game/match/MatchEngine.h"
#include "game/match/day/MatchFeedback.h"
#include "game/match/day/TeamSelection.h"
#include "game/match/live/HalfTimeTalk.h"
#include "game/match/live/MatchChanges.h"
#include "game/messages/advisor/AdvisorDialogue.h"
#include "game/messages/advisor/AnswerButtons.h"
#include "game/messages/advisor/TickerTapeEntry.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/advisor/texts/MessageText.h"
#include "game/messages/mail/Mail.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/FormationRoles.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"
#include "game/squad/SquadNeeds.h"
#include "game/squad/market/FilterChoices.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"
#include "support/WorldTest.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"

#include <map>
#include <ranges>
#include <set>
#include <tuple>

namespace {

namespace T = ScriptLocalization;
using UserRole = ZEFUser::UserRole;

int MessagesOfKind(MessageType type)
{
    return CountIf(TickerTapeList::Messages(), [type](const auto& entry) { return entry->panelType == type; });
}

bool Says(const MatchFeedback& feedback, const std::string& text)
{
    return Contains(feedback.positives, text) || Contains(feedback.negatives, text);
}

class OwnManager : public WorldTest {
protected:
    /// As a player does: he takes the job, then the manager's role.
    Club& TakeJobAs(UserRole role)
    {
        Club& club = TakeJob();
        if (role == UserRole::Manager)
            JobActions::OnToggleManagerRole();
        return club;
    }

    /// A league match at home against the strongest side of the division, ready to kick off.
    Fixture& Match(Club& club)
    {
        fixture._homeTeamID = club._clubID;
        fixture._awayTeamID = ClubIn(Country::England, 4, 1)._clubID;
        fixture.Initialise();
        for (const Club* side : {fixture._homeTeam, fixture._awayTeam})
            side->Squad().AutoSelectSquad(SelectionPreference::Default);
        return fixture;
    }

    /// Plays the match through, with the club's line-up stored as the last one.
    void PlayThrough(MatchEngine& engine)
    {
        engine.PrepFixture(fixture);
        engine.StartMatch();
        engine.SkipToEnd();
        while (engine.IsActive())
            engine.Update(10);
    }

    Fixture fixture{._compID = "E_4", ._matchDate = Today(), ._fixtureType = FixtureType::League};
};

TEST_F(OwnManager, HisRecordAsManagerComesBackFromASaveAsItWasAndHoldsHisOwnContract)
{
    const auto habits = [](const Staff& you) {
        return std::tuple(you._preferredFormation, you._personality, you.preferredPlayStyle, you._mentality,
                          you._tactic, you._morale, you._dateOfBirth, you._name, you._avatarID);
    };
    Club& club = TakeJobAs(UserRole::Manager);
    Staff& you = *club.GetManager();
    ASSERT_EQ(you._staffID, ZEFUser::kYourselfAsManagerID);
    you._morale = 61.5f; // As a run of results has left him.
    const auto before = habits(you);
    EXPECT_EQ(you.GetContractExpiry(), Contract::EndDate(User().contractExpiry));

    SaveAndReload();
    const Staff& back = *MyClub()->GetManager();
    EXPECT_EQ(habits(back), before);
    EXPECT_EQ(back.GetContractExpiry(), Contract::EndDate(User().contractExpiry));

    User().ExtendContract(2, false);
    EXPECT_EQ(MyClub()->GetManager()->GetContractExpiry(), Contract::EndDate(User().contractExpiry));
}

// After a defeat the assistant speaks of the mood in the manager's office only to a user who is not the manager.
TEST_F(OwnManager, TheReviewSpeaksOfTheManagersMoodOnlyWhenTheManagerIsSomeoneElse)
{
    for (const UserRole role : {UserRole::Director, UserRole::Manager}) {
        SCOPED_TRACE(static_cast<int>(role));
        Club& club = TakeJobAs(role);
        Match(club);
        MatchEngine engine;
        PlayThrough(engine);
        fixture._homeScore = 0;
        fixture._awayScore = 3;
        club.GetManager()->_morale = 30;
        const MatchFeedback feedback = MatchFeedback::Review(fixture, club);
        EXPECT_EQ(Says(feedback, T::PMFManagersMoraleNeg()), role != UserRole::Manager);
    }
}

// The board congratulates him on the season's first win by the name it uses in every other line: his first name.
TEST_F(OwnManager, TheBoardCallsHimByHisFirstNameOnTheFirstWin)
{
    Club& club = TakeJobAs(UserRole::Manager);
    TickerTapeList::NewMessage(MessageSpeaker(club), MessageType::FirstWin);
    const auto& entry = TickerTapeList::Messages().back();
    ASSERT_EQ(entry->panelType, MessageType::FirstWin);
    const std::string text = entry->GetMessage().value_or("");
    EXPECT_NE(text.find(User()._firstName), std::string::npos) << text;
    EXPECT_EQ(text.find(User().GetFormalName()), std::string::npos) << text;
}

// His record as manager plays the way he has said his teams should, whichever way he says it.
TEST_F(OwnManager, HisRecordPlaysTheStyleHeChose)
{
    TakeJobAs(UserRole::Manager);
    for (const PlayStyle style : {PlayStyle::Counter, PlayStyle::LongBall, PlayStyle::Possession}) {
        User().PreferredPlaystyle = style;
        EXPECT_EQ(User().GetYourselfAsManager().GetPreferredPlaystyle(true), static_cast<int>(style));
    }
}

// The club's staff rating is what its staff make it, before a save and after, in either role.
TEST_F(OwnManager, TheClubsStaffRatingIsTheSameAfterASaveAndReload)
{
    for (const UserRole role : {UserRole::Director, UserRole::Manager}) {
        SCOPED_TRACE(static_cast<int>(role));
        Club& club = TakeJobAs(role);
        const int shown = club.GetStaffRating();
        EXPECT_EQ(shown, club.Staffing().GetStaffRating());
        SaveAndReload();
        EXPECT_EQ(MyClub()->GetStaffRating(), shown);
    }
}

// Some formations leave places without a natural player, which once made the line-up fall back on another shape.
TEST_F(OwnManager, TheFormationHeSendsOutIsTheOneOfferedForTheNextMatchWhateverItIs)
{
    Club& club = TakeJobAs(UserRole::Manager);
    Match(club);
    for (const FormationID wanted : EnumsBelow<FormationID::Count>()) {
        TeamSelection selection(fixture, club);
        for (int steps = 0; steps < 2 * Index(FormationID::Count) && selection.GetSquad().GetFormation(false) != wanted;
             ++steps)
            selection.NextFormation();
        ASSERT_EQ(selection.GetSquad().GetFormation(false), wanted);
        EXPECT_EQ(TeamSelection(fixture, club).GetSquad().GetFormation(false), wanted);
    }
}

// The team sheet shows the shape as the day's game plan makes it; an underdog's caution once turned 4-2-3-1 into
// 4-1-4-1 on the sheet of the match after the one he chose it for.
TEST_F(OwnManager, TheTeamSheetOffersTheShapeHePickedForAFriendlyAtTheNextLeagueMatch)
{
    Club& club = TakeJobAs(UserRole::Manager);
    // So far above him that a manager of his own would go there with caution.
    Club& strongest = ClubIn(Country::England, 1, 1);
    ASSERT_GT(strongest.GetClubRating() - club.GetClubRating(), 11);
    MatchEngine engine;
    for (const FormationID picked : {FormationID::Preset_4231, FormationID::Preset_4411, FormationID::Preset_433}) {
        SCOPED_TRACE(Utils::GetFormationString(picked));
        fixture._fixtureType = FixtureType::Friendly;
        fixture._compID = CompID::kFriendly;
        Match(club);
        TeamSelection friendly(fixture, club);
        for (int steps = 0; steps < 2 * Index(FormationID::Count) && friendly.GetSquad().GetFormation(true) != picked;
             ++steps)
            friendly.NextFormation();
        ASSERT_EQ(friendly.GetSquad().GetFormation(true), picked);
        PlayThrough(engine);

        fixture = Fixture{._compID = "E_4", ._matchDate = Today(), ._fixtureType = FixtureType::League};
        fixture._homeTeamID = strongest._clubID;
        fixture._awayTeamID = club._clubID;
        fixture.Initialise();
        const TeamSelection league(fixture, club);
        EXPECT_EQ(league.GetSquad().GetFormation(true), picked);
        EXPECT_EQ(league.GetSquad().GetFormation(false), picked);
        fixture = Fixture{._compID = "E_4", ._matchDate = Today(), ._fixtureType = FixtureType::League};
    }
}

TEST_F(OwnManager, NobodySpeaksOrWritesToHimInHisOwnName)
{
    Club& club = TakeJobAs(UserRole::Manager);
    const int queued = Count(TickerTapeList::Messages());
    TickerTapeList::NewMessage(club.GetManager(), MessageType::ManagerThanksSupport);
    EXPECT_EQ(Count(TickerTapeList::Messages()), queued);

    MailManager::AddMail(MailType::TransferTargets, club.GetManager()->_name, {.club = &club});
    club.TransferWindowOpenCheckManagersThoughts();
    for (const auto& mail : MailManager::GetMail())
        EXPECT_EQ(mail->_sender, club.GetAssistantManager()->_name) << Index(mail->_mailType);
}

TEST_F(OwnManager, ARedCardInADefeatIsFinedByAManagerWhoWorksForHimButNotForHimself)
{
    for (const auto& [role, fined] : {std::pair{UserRole::Director, true}, {UserRole::Manager, false}}) {
        StartCareer();
        Club& club = TakeJobAs(role);
        Match(club);
        club.GetManager()->_personality = 7; // Strict enough to fine every time.
        club.Squad().StoreMatchLineup();
        Player& culprit = *club.Squad().GetLastStartingEleven()[4];
        culprit._lastMatchStats._redCards = 1;
        culprit._banDuration = 3;
        fixture._played = true;
        fixture._awayScore = 2;
        const float morale = culprit._morale;
        const int income = club.Finances()._twOtherIncome;

        club.CheckForPostMatchMessages(fixture, -1, 0);
        EXPECT_EQ(MessagesOfKind(MessageType::ManagerRedCard), fined ? 1 : 0) << Index(role);
        EXPECT_EQ(club.Finances()._twOtherIncome > income, fined) << Index(role);
        EXPECT_EQ(culprit._morale < morale, fined) << Index(role);
    }
}

TEST_F(OwnManager, HisChangesDuringAMatchAreAppliedWhateverTheyCost)
{
    Club& club = TakeJobAs(UserRole::Manager);
    Match(club);
    MatchEngine engine;
    engine.PrepFixture(fixture);
    engine.StartMatch();
    MatchChanges changes(engine, club);
    club.GetManager()->_personality = 5;
    for (int slot = 1; slot <= 3; ++slot)
        changes.SwitchMarkers({SelectionState::StartingEleven, slot}, {SelectionState::Substitute, slot});
    EXPECT_FALSE(changes.IsJudged());
    EXPECT_EQ(changes.GetVerdict(), MatchChanges::Verdict::Acceptable);
    const auto wanted = changes.GetLineUp().eleven;
    EXPECT_TRUE(changes.Confirm());
    EXPECT_TRUE(std::ranges::equal(changes.GetSquad().activePlayers, wanted));
}

// "L.Oakes wasn't one we asked for" was said of a midfielder two days after the targets mail asked for one.
TEST_F(OwnManager, AGoodSigningIsPraisedAsUnaskedForOnlyWhenNobodyAskedForHim)
{
    enum class Asked { Nobody, Shortlisted, HisPosition, AnotherPosition };
    for (const UserRole role : {UserRole::Manager, UserRole::Director}) {
        for (const Asked asked : {Asked::Nobody, Asked::Shortlisted, Asked::HisPosition, Asked::AnotherPosition}) {
            SCOPED_TRACE(testing::Message() << (role == UserRole::Manager ? "manager " : "director ") << Index(asked));
            if (role == UserRole::Director && asked == Asked::Shortlisted)
                continue;
            StartCareer();
            Club& club = TakeJobAs(role);
            Player& star = *ClubIn(Country::England, 1, 1).Squad().GetHighestRatedPlayer();
            ASSERT_GE(star.GetRoundedOverallRating(), club.GetManager()->GetRating() + 3);
            const PlayingPosition other =
                star._position == PlayingPosition::GK ? PlayingPosition::CB : PlayingPosition::GK;
            if (asked == Asked::Shortlisted)
                TransferMarket::AddShortlistedPlayer(star, StaffType::Manager);
            if (asked == Asked::HisPosition || asked == Asked::AnotherPosition)
                MailManager::AddMail(MailType::TransferTargets, "",
                                     {.expiry = 60,
                                      .club = &club,
                                      .value1 = 1 << Index(asked == Asked::HisPosition ? star._position : other)});
            club.Squad().Hire(star, star._wages, 1'000'000);
            const bool unasked = asked == Asked::Nobody || asked == Asked::AnotherPosition;
            EXPECT_EQ(MessagesOfKind(MessageType::ManagerLikesNewSigning), unasked ? 1 : 0);
            EXPECT_EQ(MessagesOfKind(MessageType::ManagerHappyPlayerSigned), 0);
        }
    }
}

TEST_F(OwnManager, TheReviewSaysNothingOfTheFitnessOfAStarterWhoWasInjuredAndJudgesPositionsAsSentOut)
{
    Club& club = TakeJobAs(UserRole::Manager);
    Match(club);
    MatchEngine engine;
    PlayThrough(engine);
    std::vector<Player*> starters = club.Squad().GetLastStartingEleven();
    for (Player* starter : starters)
        starter->_fitness = 75;
    Player& hurt = *starters[5];
    hurt._fitness = 10;
    for (const bool injured : {true, false}) {
        hurt._injuryIndex = injured ? 0 : -1;
        const MatchFeedback feedback = MatchFeedback::Review(fixture, club);
        EXPECT_EQ(Says(feedback, T::PMFFitnessIndNeg(hurt._playerName)), !injured);
        EXPECT_EQ(Says(feedback, T::PMFFitnessPos()), injured) << "the others were fresh";
    }

    // Each sent out where he is at home, and some of them moved by a cautious plan to where he is not. The eleven
    // are drawn from the whole world, which has a natural player for every place.
    constexpr float kAtHome = 0.95f;
    constexpr FormationID kSentOut = FormationID::Preset_442;
    MatchSquad& squad = club.Squad().GetMatchDaySquad();
    squad.formation = kSentOut;
    squad.gamePlan = GamePlan::VeryDefensive;
    squad.ignoreGamePlan = false;
    std::vector<Player*> pool = AllPlayers();
    bool anyMoved = false;
    for (int slot = 1; slot < MatchSquad::kSlots; ++slot) {
        const PlayingPosition role = FormationManager::GetRoleForPos(kSentOut, slot);
        const auto fit =
            std::ranges::find_if(pool, [&](Player* p) { return p->GetPositionalEffectiveness(role) >= kAtHome; });
        ASSERT_NE(fit, pool.end()) << Index(role);
        squad.activePlayers[slot] = *fit;
        anyMoved |= (*fit)->GetPositionalEffectiveness(
                        FormationManager::GetRoleForPos(squad.GetFormation(true), slot)) < kAtHome;
        pool.erase(fit);
    }
    ASSERT_TRUE(anyMoved);
    EXPECT_EQ(club.Squad().GetLastMatchMostOutOfPositionPlayer(), nullptr);

    // A centre-back sent off: the ten are re-formed from the back, which pulls men out of the places they were
    // given. Nobody is blamed for where the game put him, until the manager moves him himself.
    squad.ignoreGamePlan = true;
    const auto centreBack = std::ranges::find_if(std::views::iota(1, MatchSquad::kSlots), [&](int slot) {
        return FormationManager::GetRoleForPos(kSentOut, slot) == PlayingPosition::CB;
    });
    squad.activePlayers[*centreBack] = nullptr;
    squad.CloseRanks();
    const auto outOfHisPlace = [&](int slot) {
        const Player* player = squad.activePlayers[slot];
        return player && player->GetPositionalEffectiveness(FormationManager::GetRoleForPos(kSentOut, slot)) < kAtHome;
    };
    ASSERT_TRUE(std::ranges::any_of(std::views::iota(1, MatchSquad::kSlots), outOfHisPlace));
    EXPECT_EQ(club.Squad().GetLastMatchMostOutOfPositionPlayer(), nullptr);

    // As the changes screen does, the two places he fills himself are his own choice from now on.
    std::swap(squad.activePlayers[1], squad.activePlayers[MatchSquad::kSlots - 2]);
    squad.placedByTheEngine[1] = squad.placedByTheEngine[MatchSquad::kSlots - 2] = false;
    EXPECT_NE(club.Squad().GetLastMatchMostOutOfPositionPlayer(), nullptr) << "a full-back he sent up front";
}

// The engine's own changes, an automatic substitution or the ranks closed after a red card, are not the choices of a
// user who manages the side; a manager of the user's, or the user once he moves the man himself, answers for them.
TEST_F(OwnManager, AManIsBlamedForPlayingOutOfPositionOnlyWhereHisManagerPutHim)
{
    constexpr int kMisplaced = 9;
    for (const UserRole role : {UserRole::Director, UserRole::Manager}) {
        StartCareer();
        Club& club = TakeJobAs(role);
        Match(club);
        MatchEngine engine;
        engine.PrepFixture(fixture);
        engine.StartMatch();
        MatchSquad& squad = club.Squad().GetMatchDaySquad();
        std::vector<Player*> pool = AllPlayers();
        Player* misfit = nullptr;
        for (int slot = 1; slot < MatchSquad::kSlots; ++slot) {
            const PlayingPosition place = FormationManager::GetRoleForPos(squad.GetFormation(false), slot);
            const auto fits = [&](Player* p) { return p->GetPositionalEffectiveness(place) >= 0.95f; };
            const auto chosen = slot == kMisplaced ? std::ranges::find(pool, PlayingPosition::GK, &Player::_position)
                                                   : std::ranges::find_if(pool, fits);
            ASSERT_NE(chosen, pool.end());
            squad.activePlayers[slot] = *chosen;
            pool.erase(chosen);
        }
        misfit = squad.activePlayers[kMisplaced];
        squad.placedByTheEngine[kMisplaced] = true;
        EXPECT_EQ(club.Squad().GetLastMatchMostOutOfPositionPlayer(), role == UserRole::Manager ? nullptr : misfit);

        MatchChanges changes(engine, club);
        ASSERT_TRUE(changes.SwitchMarkers({SelectionState::StartingEleven, kMisplaced},
                                          {SelectionState::StartingEleven, kMisplaced + 1}));
        ASSERT_TRUE(changes.Confirm());
        EXPECT_EQ(squad.activePlayers[kMisplaced + 1], misfit);
        EXPECT_EQ(club.Squad().GetLastMatchMostOutOfPositionPlayer(), misfit) << "he moved him himself";
    }
}

// His own record once planned for a second formation drawn with his personality, so players of no use to the shape he
// picked were wanted, and players who were were not.
TEST_F(OwnManager, HisSquadIsPlannedForTheFormationHePicksAndNoOther)
{
    bool aSecondShapeCounts = false;
    for (const UserRole role : {UserRole::Director, UserRole::Manager}) {
        StartCareer();
        Club& club = TakeJobAs(role);
        Staff& manager = *club.GetManager();
        for (const FormationID picked : EnumsBelow<FormationID::Count>()) {
            SCOPED_TRACE(Utils::GetFormationString(picked));
            manager._preferredFormation = picked;
            std::vector<PlayingPosition> roles = FirstStringRoles(picked);
            std::ranges::copy(ReserveRoles(picked), std::back_inserter(roles));
            const SquadNeeds needs(club);
            const bool onlyHisShape = std::ranges::all_of(
                needs.reserves, [&](const SquadNeeds::Entry& place) { return Contains(roles, place.role); });
            if (role == UserRole::Manager) {
                EXPECT_TRUE(onlyHisShape);
                EXPECT_EQ(manager.GetSecondaryFormation(), picked);
            }
            aSecondShapeCounts |= role == UserRole::Director && !onlyHisShape;
        }
    }
    EXPECT_TRUE(aSecondShapeCounts) << "a manager who works for him plans for two formations, as before";
}

// The assistant's card on the team sheet once took each shape the user chose for the assistant's own: "This is the
// side I would pick today. We'll line up in 4-4-2."
TEST_F(OwnManager, TheTeamSheetsAdviceIsWhatTheAdviserWouldPickAndDoesNotFollowTheUsersChoices)
{
    for (const UserRole role : {UserRole::Director, UserRole::Manager}) {
        SCOPED_TRACE(role == UserRole::Manager ? "manager" : "director");
        StartCareer();
        Club& club = TakeJobAs(role);
        Match(club);
        TeamSelection selection(fixture, club);
        const std::string advice = selection.GetManagersRemarks();
        const std::string shape =
            T::ManagersThoughtsStartingFormation(Utils::GetFormationString(selection.GetSquad().GetFormation(true)));
        EXPECT_TRUE(advice.starts_with(T::ManagersThoughtsStarting()));
        // A manager of his own names his shape; the user's assistant leaves the shape to him.
        EXPECT_EQ(advice.ends_with(shape), role == UserRole::Director);
        selection.NextFormation();
        selection.NextFormation();
        selection.Move({SelectionState::Substitute, 0}, {SelectionState::StartingEleven, 4});
        EXPECT_EQ(selection.GetManagersRemarks(), advice);
    }
}

// The squad report once put two men who started every match "not in your plans", while the places of his 4-4-2 that
// they filled showed "?".
TEST_F(OwnManager, TheMenHeSendsOutAreHisPlansForTheFirstTeamInThePlacesOfHisShape)
{
    Club& club = TakeJobAs(UserRole::Manager);
    Match(club);
    TeamSelection selection(fixture, club);
    while (selection.GetSquad().GetFormation(true) != FormationID::Preset_442)
        selection.NextFormation();
    // The ten least of his outfield players, and a keeper: the analysis of a manager of his own would pass them by.
    MatchSquad& squad = selection.GetSquad();
    const auto keeper = [](const Player* p) { return p->GetRole() == PlayerRole::GoalKeeper; };
    std::vector<Player*> outfield = Filter(club.Squad().GetPlayers(), std::not_fn(keeper));
    SortBy(outfield, &Player::_overall);
    squad.activePlayers[0] = FirstWhere(club.Squad().GetPlayers(), keeper);
    for (int slot = 1; slot < MatchSquad::kSlots; ++slot)
        squad.activePlayers[slot] = outfield[slot - 1];
    std::erase_if(squad.reserves, [&](const Player* p) { return Contains(squad.activePlayers, p); });
    squad.UpdateActivePlayers();
    std::set<int> sentOut;
    for (const Player* starter : squad.activePlayers)
        sentOut.insert(starter->_pID);
    MatchEngine engine;
    PlayThrough(engine);

    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const SquadNeeds needs(*MyClub());
        std::set<int> planned;
        for (const SquadNeeds::Entry& place : needs.firstEleven) {
            EXPECT_NE(place.player, nullptr) << "a place of his shape shows ?";
            if (place.player)
                planned.insert(place.player->_pID);
        }
        EXPECT_EQ(planned, sentOut);
        for (const SquadNeeds::Entry& other : needs.others)
            EXPECT_FALSE(sentOut.contains(other.player->_pID)) << other.player->_playerName << " is not in his plans";
    };
    check("after the match");
    SaveAndReload();
    check("after a reload");
}

// A man of his squad report's cover was once "Surplus" in the squad list, the list reading a plan of its own.
TEST_F(OwnManager, EachOfHisPlayersIsLabelledInTheSquadListAsHisSquadReportPlansHim)
{
    Club& club = TakeJobAs(UserRole::Manager);
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        club.Squad().UpdateSquadStatuses(false);
        const SquadNeeds plans(club);
        const auto expect = [](const std::vector<SquadNeeds::Entry>& places, auto labelled) {
            for (const SquadNeeds::Entry& place : places) {
                if (place.player) {
                    EXPECT_TRUE(labelled(*place.player))
                        << place.player->_playerName << " is " << place.player->GetSquadStatusString();
                }
            }
        };
        expect(plans.firstEleven, HasStatus(SquadStatus::FirstString));
        expect(plans.reserves, HasStatus(SquadStatus::Reserves));
        expect(plans.others, [](const Player& p) { return !IsFirstStringOrReserve(p); });
    };
    check("on his first day");

    // He sends out the least of his men: they are his first team now, and the men they displaced are not.
    Match(club);
    TeamSelection selection(fixture, club);
    MatchSquad& squad = selection.GetSquad();
    const auto keeper = [](const Player* p) { return p->GetRole() == PlayerRole::GoalKeeper; };
    std::vector<Player*> outfield = Filter(club.Squad().GetPlayers(), std::not_fn(keeper));
    SortBy(outfield, &Player::_overall);
    squad.activePlayers[0] = FirstWhere(club.Squad().GetPlayers(), keeper);
    for (int slot = 1; slot < MatchSquad::kSlots; ++slot)
        squad.activePlayers[slot] = outfield[slot - 1];
    std::erase_if(squad.reserves, [&](const Player* p) { return Contains(squad.activePlayers, p); });
    squad.UpdateActivePlayers();
    MatchEngine engine;
    PlayThrough(engine);
    check("after the match he picked");
}

// The club's health once told a user who manages the club to send the manager on a course or find a replacement.
TEST_F(OwnManager, TheClubsHealthSpeaksToHimOfHisOwnAbilityAndMorale)
{
    using ClubHealth::Health;
    using ClubHealth::HintType;
    for (const UserRole role : {UserRole::Director, UserRole::Manager}) {
        StartCareer();
        TakeJobAs(role);
        const bool himself = role == UserRole::Manager;
        for (const HintType type : {HintType::ManagerRating, HintType::ManagerMorale}) {
            const std::string name(EnumName<HintType::Max>(type));
            EXPECT_EQ(ClubHealth::GetHintName(type), Localization::Text((himself ? "Hints.You." : "Hints.") + name));
            for (const Health health : {Health::Poor, Health::Okay, Health::Good})
                EXPECT_EQ(ClubHealth::GetHealthText(type, health),
                          Localization::Text((himself ? "Tips.You." : "Tips") + name +
                                             std::string(EnumName<Health::Good>(health))));
        }
        EXPECT_EQ(ClubHealth::GetHealthText(HintType::StaffRating, Health::Poor), T::TipsStaffRatingPoor());
    }
}

// The assistant re-picked the eleven for every match, so the men he chose, his man of the match among them, were on
// the bench at the next one.
TEST_F(OwnManager, TheSideHeLeftComesBackAtTheNextMatchWhereHisMenCanPlay)
{
    for (const UserRole role : {UserRole::Director, UserRole::Manager}) {
        SCOPED_TRACE(Index(role));
        StartCareer();
        Club& club = TakeJobAs(role);
        Match(club);
        std::array<Player*, MatchSquad::kSlots> his{};
        {
            TeamSelection selection(fixture, club);
            selection.Move({SelectionState::StartingEleven, 1}, {SelectionState::StartingEleven, 2});
            selection.Move({SelectionState::Substitute, 0}, {SelectionState::StartingEleven, 7});
            selection.Move({SelectionState::Unpicked, 0}, {SelectionState::StartingEleven, 9});
            his = selection.GetSquad().activePlayers;
            MatchEngine engine;
            PlayThrough(engine);
        }
        const auto rested = [&] {
            for (Player* player : club.Squad().GetPlayers()) {
                player->_fitness = 100;
                player->_injuryIndex = -1;
                player->_banDuration = 0;
            }
        };
        rested();
        Match(club);
        TeamSelection next(fixture, club);
        const auto sheet = next.GetSquad().activePlayers;
        if (role == UserRole::Director) {
            EXPECT_NE(sheet, his) << "a manager of his own picks his own side";
            continue;
        }
        EXPECT_EQ(sheet, his);
        EXPECT_EQ(next.GetManagersRemarks().rfind(T::ManagersThoughtsStarting(), 0), 0u) << "the assistant's advice";
        next.Autopick();
        EXPECT_NE(next.GetSquad().activePlayers, his) << "Auto-pick gives the assistant's side";

        // A man who cannot play leaves his place to another; the rest stand where he left them.
        his[4]->_injuryIndex = 0;
        Match(club);
        const auto withoutHim = TeamSelection(fixture, club).GetSquad().activePlayers;
        for (int slot = 0; slot < MatchSquad::kSlots; ++slot)
            EXPECT_EQ(withoutHim[slot] == his[slot], slot != 4) << slot;
        EXPECT_NE(withoutHim[4], nullptr);
        rested();

        // A load keeps who started, not where: the same eleven comes back.
        std::set<int> before, after;
        for (const Player* player : his)
            before.insert(player->_pID);
        SaveAndReload();
        Club& reloaded = *MyClub();
        Match(reloaded);
        for (const Player* player : TeamSelection(fixture, reloaded).GetSquad().activePlayers)
            after.insert(player->_pID);
        EXPECT_EQ(after, before);
    }
}

// The assistant's word of a player who runs the manager down once offered the manager's profile: the user's own.
TEST_F(OwnManager, APlayerWhoRunsHimDownLeadsToThePlayersProfileAndNotToHisOwn)
{
    for (const UserRole role : {UserRole::Director, UserRole::Manager}) {
        SCOPED_TRACE(Index(role));
        StartCareer();
        Club& club = TakeJobAs(role);
        Staff& manager = *club.GetManager();
        manager._personality = 5; // Controlling.
        manager.SetRating(club.GetClubRating() - 10, StaffType::Manager);
        club._leagueRank = 12;
        club.Squad().UpdateSquadStatuses(false);
        const TickerTapeEntry* word = nullptr;
        for (std::uint64_t seed = 1; seed <= 60 && !word; ++seed) {
            Random::Seed(seed);
            TickerTapeList::ClearAllMessages();
            UserMsgData() = {};
            UserMsgData().ScoutReportMessageShown = 1;
            DateManager::SetDate(Date(2022, 10, 3)); // Monday of an odd week.
            UserMsgData().CoachDoesntSuitManagerMessageShown = DateManager::GetWeek();
            club.CheckForBiWeeklyFeedbackMessages(false);
            for (const auto& entry : TickerTapeList::Messages())
                word = entry->panelType == MessageType::PlayerDislikesManager ? entry.get() : word;
        }
        ASSERT_TRUE(word);
        Player& critic = *TickerTapeEntry::GetPlayer(word->param1);
        const bool isHimself = role == UserRole::Manager;
        EXPECT_EQ(word->advanceBtnText, isHimself ? T::PlayerProfile() : T::ManagerProfile());

        presenter.screens = {Screen::AdvisorDialogue, Screen::OwnPlayer, Screen::OwnStaff};
        presenter.requests.clear();
        const MessageOptions options{
            .backBtnText = word->backBtnText, .advanceBtnText = word->advanceBtnText, .param1 = word->param1};
        TickerTapeList::ClearAllMessages();
        AdvisorDialogue& dialogue = AdvisorDialogue::Instance();
        dialogue.DismissThisPanel();
        TickerTapeList::NewMessage(club.GetAssistantManager(), MessageType::PlayerDislikesManager, options);
        ASSERT_TRUE(dialogue.IsShowingMsg());
        const auto& buttons = dialogue.GetButtons();
        const AnswerButton* profile =
            FindRow(buttons, &AnswerButton::caption, isHimself ? T::PlayerProfile() : T::ManagerProfile());
        ASSERT_TRUE(profile);
        dialogue.OnAccept(static_cast<int>(profile - buttons.data()));
        ASSERT_FALSE(presenter.requests.empty());
        EXPECT_EQ(presenter.requests.back().player, isHimself ? &critic : nullptr);
        EXPECT_EQ(presenter.requests.back().staff, isHimself ? nullptr : &manager);
    }
}

// "I wouldn't swap P.Rowan for anyone," said P.Rowan.
TEST_F(OwnManager, HeIsNotOfferedAStatementToThePressInPraiseOfHimself)
{
    for (const UserRole role : {UserRole::Director, UserRole::Manager}) {
        StartCareer();
        TakeJobAs(role);
        UserMorale().boardConfidenceInManager = 30;
        EXPECT_EQ(Contains(PressStatements::Offered(), PressStatement::ManagerDoingGood), role != UserRole::Manager)
            << Index(role);
    }
}

// At half time the manager's words were once put in the user's mouth when he was the manager.
TEST_F(OwnManager, AtHalfTimeTheManagersWordsAreHisToChooseWhenHeIsTheManager)
{
    using enum HalfTimeTalk::MsgType;
    for (const UserRole role : {UserRole::Director, UserRole::Manager}) {
        SCOPED_TRACE(Index(role));
        StartCareer();
        Club& club = TakeJobAs(role);
        Match(club);
        MatchEngine engine;
        engine.PrepFixture(fixture);
        engine.StartMatch();
        engine.GetTeam(0).stats._goals = 3; // Six lines for a rout.
        engine.GetTeam(0).stats._shotsOnTarget = 5;
        const std::vector<std::string> all =
            HalfTimeTalk::ManagersLines(engine.GetTeam(0).stats, engine.GetTeam(1).stats);
        ASSERT_EQ(Count(all), 6);

        RandomSource dice(7);
        const auto said = HalfTimeTalk::Compose(Manager, engine, club, dice);
        const std::vector<std::string> choices = HalfTimeTalk::LinesToChooseFrom(engine, club, dice);
        if (role == UserRole::Manager) {
            EXPECT_FALSE(said);
            ASSERT_EQ(Count(choices), 3);
            EXPECT_EQ(std::set(choices.begin(), choices.end()).size(), 3u);
            EXPECT_TRUE(std::ranges::all_of(choices, [&](const std::string& line) { return Contains(all, line); }));
        } else {
            ASSERT_TRUE(said);
            EXPECT_EQ(said->sender, club.GetManager());
            EXPECT_TRUE(choices.empty());
        }
        const auto assistant = HalfTimeTalk::Compose(Assistant, engine, club, dice);
        ASSERT_TRUE(assistant);
        EXPECT_EQ(assistant->sender, club.GetAssistantManager());
    }
}

// The targets that the manager's role puts on the shortlist reach the user who is the manager from his assistant, and
// were once tagged as his own manager's, with his own face.
TEST_F(OwnManager, TheTargetsOnHisShortlistAreHisAssistantsAndSoIsTheirFilter)
{
    for (const UserRole role : {UserRole::Director, UserRole::Manager}) {
        SCOPED_TRACE(Index(role));
        StartCareer();
        TakeJobAs(role);
        const Player& target = *ClubIn(Country::England, 3, 1).Squad().GetHighestRatedPlayer();
        TransferMarket::AddShortlistedPlayer(target, StaffType::Manager);
        const bool himself = role == UserRole::Manager;
        EXPECT_EQ(TransferMarket::GetShortlistedBy(target), StaffType::Manager) << "kept as the rules know it";
        EXPECT_EQ(TransferMarket::GetShortlistedByAsHeard(target),
                  himself ? StaffType::AssistantManager1 : StaffType::Manager);
        const std::vector<std::string> listers = FilterChoices::Texts(FilterChoice::ShortlistedBy);
        EXPECT_EQ(listers.at(2), himself ? T::Assistant_Manager() : T::_1stteammanager());
        PlayerFilter filter;
        FilterChoices::Apply(FilterChoice::ShortlistedBy, 2, filter);
        EXPECT_EQ(filter.shortlistedBy, Index(StaffType::Manager));
    }
}

// Monday's question reaches him on the Tuesday: once on the very day of a Tuesday match.
TEST_F(OwnManager, HisCoachAsksWhatToWorkOnOnlyWhenThereIsAWeekToWorkOnIt)
{
    Club& club = TakeJobAs(UserRole::Manager);
    const Date monday(2022, 8, 8);
    ASSERT_EQ(monday.Weekday(), DayOfWeek::Monday);
    DateManager::SetDate(monday);
    for (const auto& [daysAhead, asked] : {std::pair{1, false}, {2, true}, {5, true}, {8, false}}) {
        TickerTapeList::ClearAllMessages();
        Fixture next{._compID = "E_4", ._matchDate = monday.AddDays(daysAhead), ._fixtureType = FixtureType::League};
        next._homeTeamID = club._clubID;
        next._awayTeamID = ClubIn(Country::England, 4, 1)._clubID;
        next.Initialise();
        club.CheckTrainingFocus(&next);
        EXPECT_EQ(MessagesOfKind(MessageType::ManagerFocusTraining), asked ? 1 : 0) << daysAhead;
    }
}

// "Der Trainer will so spielen, der Trainingsleiter lehrt es anders", said the assistant to the manager himself.
TEST_F(OwnManager, WhatHisStaffSayOfTheManagerIsSaidToHimWhenHeIsTheManager)
{
    using enum MessageType;
    // Each kind that speaks of the manager, or to the user as a director, has words of its own for the manager himself.
    constexpr MessageType kOfTheManager[] = {
        CoachDoesntSuitManager, PlayersWantStyleChange,   PlayerLikesManager,
        PlayerDislikesManager,  PlayerLikesManagerStyle,  CoachTrainingInfo,
        BoardConcernedWithForm, BoardProgressConcernsDec, BoardProgressConcernsJan,
        BoardWelcome1,          NewBoardWantsNewDirector, NewBoardInvestment,
        ManagerRequestsBonus,   PlayerBehaviour4,         CommunityJoin,
        MTB_BackManager,
    };
    const auto words = [](MessageType kind) {
        TickerTapeEntry entry;
        entry.panelType = kind;
        return Localization::Text(MessageText::KeyOf(entry));
    };
    TakeJobAs(UserRole::Director);
    // A coach's card compares his football with the manager's.
    const auto card = [] { return Utils::GetTacticalInfoString(1, 1) + Utils::GetTacticalInfoString(1, 2); };
    std::map<std::pair<std::string_view, MessageType>, std::string> toADirector;
    std::map<std::string_view, std::string> cardToADirector;
    for (const std::string_view language : Localization::kLanguages) {
        Localization::SetLanguage(language);
        for (const MessageType kind : kOfTheManager)
            toADirector[{language, kind}] = words(kind);
        cardToADirector[language] = card();
    }
    JobActions::OnToggleManagerRole();
    ASSERT_TRUE(User().IsManager());
    for (const std::string_view language : Localization::kLanguages) {
        Localization::SetLanguage(language);
        for (const MessageType kind : kOfTheManager) {
            const std::string toHim = words(kind);
            EXPECT_FALSE(toHim.empty()) << language << " " << MessageText::NameOf(kind);
            EXPECT_NE(toHim, (toADirector[{language, kind}])) << language << " " << MessageText::NameOf(kind);
        }
        EXPECT_NE(card(), cardToADirector[language]) << language;
    }

    // He can still want one game while his head coach teaches another, and his assistant tells him so.
    Club& club = *MyClub();
    Staff* coach = club.GetStaffMember(StaffType::HeadCoach);
    ASSERT_TRUE(coach && club.GetAssistantManager());
    coach->preferredPlayStyle = club.GetManager()->GetPreferredPlaystyle(false) % 4 + 1;
    club._leagueRank = 12;
    DateManager::SetDate(Date(2022, 10, 3)); // Monday of an odd week, outside the windows.
    UserMsgData() = {};
    UserMsgData().ScoutReportMessageShown = 1;
    UserMsgData().FacilitiesMessageShown = DateManager::GetWeek();
    UserMsgData().PlayerStyleMessageShown = DateManager::GetWeek();
    TickerTapeList::ClearAllMessages();
    club.CheckForBiWeeklyFeedbackMessages(false);
    const TickerTapeEntry* clash = nullptr;
    for (const auto& entry : TickerTapeList::Messages())
        clash = entry->panelType == CoachDoesntSuitManager ? entry.get() : clash;
    ASSERT_TRUE(clash);
    for (const std::string_view language : {"en-GB", "de-DE"}) {
        Localization::SetLanguage(language);
        EXPECT_EQ(clash->GetMessage(), T::CoachDoesntSuitManagerManager()) << language;
    }
    Localization::SetLanguage("en-GB");
}

// "Appoint a new manager", the board asked of the manager himself among his season's targets.
TEST_F(OwnManager, TheBoardDoesNotAskHimToReplaceHimself)
{
    using Target = TargetsController::TargetType;
    for (const UserRole role : {UserRole::Director, UserRole::Manager}) {
        for (int boardType = 1; boardType <= 5; ++boardType) {
            SCOPED_TRACE(testing::Message() << Index(role) << " board " << boardType);
            StartCareer();
            Club& club = TakeJobAs(role);
            club.GetManager()->SetRating(club.GetClubRating() - 10, StaffType::Manager);
            club._boardType = boardType;
            User().LastSeasonTargetRankDiff = 0;
            TargetsController& targets = User().targets;
            targets.SetupSeasonTargets();
            const bool asked = Contains(targets.targets, Target::RecruitNewManager) ||
                               Contains(targets.targets, Target::HireHighProfileManager);
            EXPECT_EQ(asked, role == UserRole::Director);
        }
    }
}

// "Back the manager", the board offered the manager himself, and answered "We will give him more time".
TEST_F(OwnManager, HeAsksTheBoardToStandByHimAsItsManager)
{
    for (const UserRole role : {UserRole::Director, UserRole::Manager}) {
        SCOPED_TRACE(Index(role));
        StartCareer();
        TakeJobAs(role);
        const bool himself = role == UserRole::Manager;
        UserMorale().boardConfidenceInManager = 20;
        User()._directorsPoints = 100;
        presenter.screens = {Screen::AdvisorDialogue};
        AdvisorDialogue& dialogue = AdvisorDialogue::Instance();
        TickerTapeList::ClearAllMessages();
        dialogue.DismissThisPanel();
        TickerTapeList::NewMessage(MyClub(), MessageType::TalkToBoardIntro);
        ASSERT_TRUE(dialogue.IsShowingMsg());
        const auto& buttons = dialogue.GetButtons();
        EXPECT_EQ(FindRow(buttons, &AnswerButton::caption, himself ? T::BackManager() : T::BackMeAsManager()), nullptr);
        const AnswerButton* backing =
            FindRow(buttons, &AnswerButton::caption, himself ? T::BackMeAsManager() : T::BackManager());
        ASSERT_TRUE(backing);
        dialogue.OnAccept(static_cast<int>(backing - buttons.data()));
        EXPECT_GT(UserMorale().boardConfidenceInManager, 20);
        ASSERT_TRUE(dialogue.IsShowingMsg());
        EXPECT_EQ(dialogue.GetEntry().panelType, MessageType::MTB_BackManager);
        EXPECT_EQ(dialogue.GetText(), himself ? T::MTB_BackManagerManager() : T::MTB_BackManager());
    }
}

} // namespace
