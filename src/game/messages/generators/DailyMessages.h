#pragma once

struct ClubSituation;

// The parts of `Club::CheckDailyMessage` that have files of their own.
namespace DailyMessages {

// MoneyWarnings.cpp
void WarnOfAdministration(const ClubSituation& now);
void WarnOfOverspending(const ClubSituation& now);
void WarnOfPoorFinances(const ClubSituation& now);
void SuggestInvestment(const ClubSituation& now);
void UrgeImprovements(const ClubSituation& now);
void SuggestLowerPrices(const ClubSituation& now);

// TrainingGroundReports.cpp
void ReportOnTrainingAfterDefeat(const ClubSituation& now);
void RiskTrainingInjury(const ClubSituation& now);
void QuestionTrainingIntensity(const ClubSituation& now);
void ReportOnFitnessBeforeMatch(const ClubSituation& now);

} // namespace DailyMessages
