#pragma once

#include <array>

class RecordIo;

/// The career's confidence meters, each from 0 to 100. The adjustments here are plain and undamped;
/// `MoraleManager` has the ones that damp, warn and sack.
class UserMoraleData {
public:
    float fansConfidenceInYou = 0;
    float fansConfidenceInManager = 0;
    float boardConfidenceInYou = 0;
    float boardConfidenceInFinances = 0;
    float boardConfidenceInManager = 0;
    int BoardConfidenceInStaff = 0;
    float boardMorale = 0;
    float BoardMoraleChange = 0; ///< The last change made to `boardMorale`.
    int ManagerConfidenceInYou = 0;
    int ManagerConfidenceInSquad = 0;
    int ManagerConfidenceInStaff = 0;
    int ManagerConfidenceInTransfers = 0;
    int ManagerConfidenceInTrainingFacilities = 0;
    std::array<float, 4> agentConfidenceInYou{}; ///< Agent n is at index n - 1.
    int playersLostToday = 0;                    ///< Not saved.

    void AdjustFansConfidenceInYou(float change);
    void AdjustFansConfidenceInManager(float change);
    void AdjustBoardConfidenceInYou(float change);
    void AdjustBoardConfidenceInFinances(float change);
    void AdjustBoardConfidenceInManager(float change);
    void AdjustBoardMorale(float change);
    void ResetConfidenceForNewJob();

    void Fields(RecordIo& io);
};
