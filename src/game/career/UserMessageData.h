#pragma once

#include "game/core/PlayerTypes.h"
#include "game/match/Tactics.h"
#include "game/messages/PreMatchQuestion.h"
#include "game/messages/news/NewspaperData.h"

#include <string>
#include <vector>

class Player;
class RecordIo;

// What a new season forgets. A week stamp is the week of the season in which something was last said or done, or 0
// when it has not been this season.
struct SeasonMessageData {
    // Budget requests.
    int BudgetChangedRequested = 0;  // The month of the last request, or 0.
    int BudgetChangedPreviously = 0; // 1 once there has been one.
    int NumberWageBudgetRequests = 0;

    // Week stamps of advisor messages.
    int FacilitiesMessageShown = 0;
    int PlayerStyleMessageShown = 0;
    int SquadMoraleMessageShown = 0;
    int CoachDoesntSuitManagerMessageShown = 0;
    int PlayerLikesManagerMessageShown = 0;
    int PlayerLikesCoachMessageShown = 0;
    int PlayerDoesntLikeTrainingGroundMessageShown = 0;
    int PlayerLikesManagerStyleMessageShown = 0;
    int PlayerSquadNotGoodEnoughMessageShown = 0;
    int PlayerSpecialistTrainingMessageShown = 0;
    int OverBudgetMessageShown = 0;
    int TrainingCampMessageShown = 0;
    int NeedToPlayMoreMessageShown = 0;
    int ManagerFacilitiesMessageShown = 0;
    int ScoutReportMessageShown = 0;
    int LastManagerStaffCheck = 0; // The week after.
    int UpgradeCoachingBadgeMsgShown = 0;
    int LowCoinsMessageShown = 0;
    int FanbaseBoostRequestShown = 0;
    int UpgradeStadiumFacilitiesRequestShown = 0;
    int FansUnhappyWithTicketAvailabilityShown = 0;
    int SportsScientistMsgShown = 0;
    int ScoutReqHireMsgShown = 0;
    int U23NeedplayersMsgShown = 0;
    int U23Loanplayers = 0;
    int ManagerUnhappyAtYouMsgShown = 0;
    int PlayerMoansAboutTrainingMsgShown = 0;
    int SportsScientistTrainingAdviceMsgShown = 0;
    int PlayersAskforChangeMsgShown = 0;
    int PhysioRequestUpgradeMsgShown = 0;
    int SportsSrequestsUpgradeMsgShown = 0;

    // The press conference: the waiting question, then week stamps of the questions asked.
    PreConferenceType PendingPreMatchQuestion = PreConferenceType::None;
    int PreMatchGeneral2Asked = 0;
    int PreMatchGeneral3Asked = 0;
    int PreMatchLowPlayerMorale1Asked = 0;
    int PreMatchLowPlayerMorale2Asked = 0;
    int PreMatchBoardConfInManager2Asked = 0;
    int PreMatchBoardConfInManager1Asked = 0;
    int PreMatchFansConfInYouAsked = 0;
    int PreMatchBoardConfAsked = 0;
    int PreMatchFansConfInManager1Asked = 0;
    int PreMatchFansConfInManager2Asked = 0;
    int PreMatchManagerMoraleQuestioned = 0;
    int PressConfOwnerQ1Triggered = 0;
    int PressConfOwnerAdminQTriggered = 0;

    // Week stamps of headlines and of the user's press statements.
    int ManagerBemoansInjuriesHeadline = 0;
    int FansBooManagerHeadline = 0;
    int BoringFootballHeadline = 0;
    int PoorStyleNotPassingHeadline = 0;
    int PoorStyleNotLongBallDirectHeadline = 0;
    int FansWantYouSackedHeadline = 0;
    int ManagerLostDressingRoomHeadline = 0;
    int CriticisesTeammatesHeadline = 0; ///< Of any story from the dressing room.
    int PressStatementTargetsWillBeHitTriggered = 0;
    int PressStatementManagerDoingGoodTriggered = 0;
    int PressStatementPosNotAcceptableTriggered = 0;
    int PressStatementSquadBeliefTriggered = 0;
    bool PressStatementStaffStrongTriggeredThisSeason = false;
    bool RelegationFearsAdmitted = false;

    // Purchases and favours used.
    int BillionaireInvestmentsThisSeason = 0;
    int GlobalInvestmentsThisSeason = 0;
    int MillionaireInvestmentsThisSeason = 0;
    int LuxuryRetreatsThisSeason = 0;
    int SquadMoraleCampsThisSeason = 0;
    int FitnessCampsThisSeason = 0;
    int SquadRehabilitationsThisSeason = 0;
    int ManagerAwayTripsThisSeason = 0;
    int BoardWageCapIncreasesThisSeason = 0;
    bool FanFundraiserUsedThisSeasonThisSeason = false;
    std::vector<int> PlayerPsychologyBoostsThisSeason; // Player ids.

    // The user's dealings with the manager and the board.
    bool ManagerPerfomancePraised = false;
    bool ManagerImprovementDemanded = false;
    bool ManagerQuitThreatInterferenceIssued = false;
    bool VoteOfConfidenceInManagerThisSeason = false;
    bool TalkToBoardManagerBacked = false;
    bool TalkToBoardDirectorBacked = false;
    int NumManagerBackings = 0;
    int ManagerDemandImprovementWeek = 0;
    int ManagerQuestionDisciplineWeek = 0;
    int WeekSuggestTacticsUsed = 0;          // -1 for never.
    int BoardQuestionConfdenceInYouWeek = 0; // -1 for never.
    SelectionPreference OverrideSelectionPref = SelectionPreference::None;
};

// The career's memory of what the user has been told, what he has used up and what is waiting to be shown.
class UserMessageData : public SeasonMessageData {
public:
    void Fields(RecordIo& io);

    void PrepareNewSeason();
    void NewClub(bool changedRoleInSameClub);
    // Counts the two bought boosts down.
    void DailyUpdate();
    void OnPlayerLeavesClub(const Player& player);

    // Whether the bank has frozen a chairman's spending on players, staff and the stadium.
    bool IsSpendingLocked() const;
    bool WillBankSanctionSpendingOnPlayers(int amount) const;
    bool WillBankSanctionSpendingOnFacilities(int amount) const;

    bool HasPlayerHadPsychologyBoostsThisSeason(int playerID) const;
    void OnPurchaseClubRepBoost();
    void OnPurchaseTicketSalesBoost();
    // Both boosts fade week by week.
    float GetClubRepBoostPoints() const;
    float GetTicketSalesBoostMultiplier() const;

    // The manager and the board.
    int ConfidenceInManagerQuestioned = 0; // How far the board's questioning has gone.
    int LastBoardActionOnManager = 0;      // This and the next three are week stamps.
    int LastSquadMoraleMessage = 0;
    int LastManagerMoraleMessage = 0;
    int PlayerDoesntLikeCoachMessageShown = 0;
    bool ManagerHiredMidSeason = false;
    bool ManagerRequestedSupport = false;
    bool PromotedAssistantManagerToManager = false;
    int AssistantManagerRestoreRating = 0;
    bool BoardTakenOver = false;
    int DaysWithoutKeyStaff = 0;

    // Tactics forced on the manager, and the six-match target set for him.
    int ManagerMentalityBeforeForceChange = 0;
    int ManagerTacticBeforeForceChange = 0;
    FormationID ManagerPreferredFormationBeforeForceChange{};
    int MatchesRemainingForManagersForcedChange = 0;
    int MatchesRemainingForSetTarget = 0;
    int SetTargetDifficulty = 0; // 1 to 3.
    float PtsPerGameSetTarget = 0;

    // Waiting to be presented.
    int PendingPreMatchParam = 0; // The player that the pending press question names, or -1.
    int PendingPhoneCall = 0;     // A `PhoneCallType`.
    std::vector<NewspaperData> newspaperData;

    // The squad. The lists hold ids.
    int SquadRatingAtStartOfTransferWindow = 0;
    int TransferOffersMadeToday = 0;
    int UserSetClubCaptain = 0;      // -1 for none.
    int UserSetClubPenaltyTaker = 0; // -1 for none.
    bool FirstTeamPlayersApprovedForNextU23Match = false;
    std::vector<int> staffTalkedOutOfRetirement;
    std::vector<int> playersTalkedOutOfRetirement;
    std::vector<int> playersGivenGrowthBoost;

    // Money.
    int DaysOverBudget = 0;
    int DaysOverTransferBudget = 0;
    int GamesTicketWhereDamandExceededAvailability = 0;
    int OverdraftWarningsTriggered = 0; // 0 to 4.
    int MonthFinalODWarningTriggered = 0;
    int OverdraftDefaultStatus = 0; // 3 in administration, then 2 and 1 in the seasons after it.
    bool PointsDeductionPending = false;
    int StadiumConstructionInstalmentsAmount = 0;
    int StadiumConstructionPaymentDaysRemaining = 0;
    int clubRepBoostDaysRemaining = 0;
    int ticketDemandBoostDaysRemaining = 0;

    int awayKitStyle = 0; // 0 while none is stored.
    std::string awayKitColor1;
    std::string awayKitColor2;
    std::string awayKitColor3;
    int NamePacksDownloaded = 0;

    // Not saved.
    int ShowNewSigningPlayerID = 0; // 0 for none.
    int LastMatchMeddlingCost = 0;
    int LastMatchShirtSponsor = -1;
    int LastMatchKitSponsor = -1;

private:
    void ForgetFormerClub();
    void StoreAwayKit();
};
