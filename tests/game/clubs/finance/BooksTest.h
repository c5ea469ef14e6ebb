/*
 * Puts a test in charge of one fixed club whose money starts from known figures. The job is taken
 * while the members are being built; the constructor body then overwrites the club, its ledger and
 * the user's own state. Small helpers move the date, look for mail or leave the job.
 */
#pragma once

#include "base/Enums.h"
#include "base/Lists.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/GameController.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/rewards/AchievementManager.h"
#include "game/rewards/RewardsList.h"
#include "support/WorldTest.h"

/// The user chairs a top-flight club with round figures: a million fans (so a threshold of 20,000,000), 13,000 seats,
/// every facility at level 2, and empty books at middling health.
class BooksTest : public WorldTest {
protected:
    BooksTest()
    {
        club._fanbase = 1'000'000;
        club._stadiumLevel = 11;
        club._facilitiesLevel = club._trainingLevel = club._youthLevel = club._fitnessLevel = club._medicalLevel = 2;
        // Resets only the Ledger part of the controller. Health has to be set afterwards, because
        // this assignment would wipe it.
        static_cast<Ledger&>(books) = {};
        books._financialHealth = 3;

        User().RemoveOverdraft();
        User().playingAnyClubMode = false;
        User().currentAgent = ZEFUser::kNoAgent;
        User().achievementProgress = {};
        RewardsList::HardReset();
    }

    static Club& OtherClub() { return ClubIn(Country::England, 1, 1); }
    static bool HasMail(MailType type) { return MailManager::DoesMailExist(type); }
    // Counts back from 7 June 2023, so 20 weeks gives 18 January 2023.
    static void SetWeeksLeft(int weeks) { DateManager::SetDate(Date(2023, 6, 7).AddDays(-7 * weeks)); }
    static void LeaveClub() { GameController::Instance().SetClub(nullptr, 0, false, false, UserRole::Director); }

    // Must be declared before books, which is initialised from it.
    Club& club = TakeJob(UserRole::Chairman, &ClubIn(Country::England, 1, 10));
    FinanceController& books = club.Finances();
};
