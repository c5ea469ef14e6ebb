#pragma once

#include "base/Event.h"
#include "base/Random.h"
#include "base/Routine.h"
#include "game/Presenter.h"
#include "game/career/CareerTypes.h"
#include "game/match/day/MatchFeedback.h"

#include <deque>
#include <optional>
#include <set>

class BoardInterview;
class Fixture;
class Mail;
class MatchChanges;
class TeamSelection;
class TickerTapeEntry;

/// Plays a career with no window. It stands where the screens would, and answers whatever comes up at random, through
/// the operations that the buttons use. It has dice of its own, so that its choices draw nothing from the game's.
class AutoPlayer final : public Presenter {
public:
    /// With no role it stays out of work for good.
    AutoPlayer(uint64_t seed, std::optional<UserRole> role);

    /// Loads the first slot, or starts a career in it if it is empty. Throws when that fails.
    void OpenCareer(int dataSet = 1);
    /// Forgets the world without saving it, as closing the game does.
    void CloseCareer();

    /// Runs one frame, and makes at most one move.
    void Step();
    /// At home with nothing on show and the calendar standing still: where a player could put the game away.
    bool IsAtRest() const;
    /// Whether the next frame belongs to a save: its notice, the loading scene, or the close of a match.
    bool IsSaving() const;
    /// What has the player's attention, for the report of a stall.
    std::string Describe() const;

    bool Has(Screen screen) const override;
    bool IsShowing(Screen screen) const override { return _popUps.contains(screen); }
    bool IsPopUpActive() const override { return !_popUps.empty(); }
    bool Open(const ScreenRequest& request) override;
    void Close(Screen screen) override { _popUps.erase(screen); }
    SceneID CurrentScene() const override { return _scene; }
    void LoadScene(SceneID scene) override { _nextScene = scene; }
    void DoNotifiedSave() override { _saveWanted = true; }
    bool WaitingForNotifiedSave() const override { return _saveWanted; }

    /// What the player meets, for whoever keeps count of it.
    struct Witness {
        Event<const TickerTapeEntry&> heard; ///< An advisor message, as it is shown.
        Event<const Mail&> read;
        /// The team sheet as it is first shown, before the player has touched it, and as it goes out.
        Event<const TeamSelection&> offered;
        Event<const TeamSelection&> chosen;
        /// Changes that the rules allow, just before they are confirmed, and whether the side took them.
        Event<const MatchChanges&, bool> confirmed;
        Event<const Fixture&, const std::vector<MatchFeedback::Point>&> reviewed;
    };
    Witness witness;

private:
    bool IsAtHome() const { return _scene == SceneID::Hub || _scene == SceneID::Unemployment; }
    bool SeeksWork() const;
    /// The save that the saving notice stands for, told as one that the player waits for.
    void SaveBehindNotice();
    bool OneIn(int chances) { return _dice.Range(0, chances) == 0; }

    // Scenes and the advance button (AutoPlayer.cpp).
    void ChangeScene();
    void LeaveScene();
    void CreateUser();
    void MoveAtHome();
    void RunCalendar();

    // Pop-ups and mail (Answers.cpp). Those that return a flag say whether there was anything to answer.
    bool AnswerPopUp();
    void AnswerAdvisor();
    void AnswerPhone();
    void AnswerWarning();
    void WatchSeasonAwards();
    bool ReadMail();

    // The screens that an answer leads to (Visits.cpp).
    void Visit(const ScreenRequest& request);
    void MakeRoomForInterimManager();
    void Borrow(Player& player);

    // Buying, selling, renewing and hiring (Deals.cpp).
    void RenewExpiringContract();
    void FillKeyPost();
    void OfferNewContract(Player& player);
    void BidFor(const ScreenRequest& request);
    void HaggleOverSale(const ScreenRequest& request);
    void TalkTerms(const ScreenRequest& request);

    // What it does unasked (Errands.cpp).
    void RunErrand();
    void ClaimAchievement();
    void SpeakToPress();
    void BuyActivity();
    void SeeToOwnPlayer();
    void GoAfterPlayer();
    void AnswerLoanOffer();
    void SendScoutOut();
    void SeeToOwnStaff();
    void TalkToManager();

    // Finding work (JobHunt.cpp).
    bool ApplyForJob();
    void ConsiderInvitation(const ScreenRequest& invitation);
    void AttendInterview(BoardInterview interview, bool keen);

    // The user's matches (MatchDay.cpp, LiveMatch.cpp).
    void PlayMatch();
    void WatchMatch(Fixture& fixture, Club& club);
    void CloseMatchDay();

    RandomSource _dice;
    std::optional<UserRole> _role;
    SceneID _scene = SceneID::Startup;
    std::optional<SceneID> _nextScene;
    RoutineOwner _sceneRoutines;
    std::set<Screen> _popUps;
    std::deque<ScreenRequest> _visits;
    bool _saveWanted = false;
};
