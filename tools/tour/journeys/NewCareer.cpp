// From the very first start to the hub, by every way into a job, and back in through the save slots.

#include "game/calendar/GameController.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/Staff.h"
#include "platform/Permissions.h"
#include "platform/Platform.h"
#include "screens/career/CareerOptionsPanel.h"
#include "screens/career/ClubOverviewPanel.h"
#include "screens/career/CreateAvatar_Panel.h"
#include "screens/career/InterviewPanel.h"
#include "screens/career/LoadSaveGamePanel.h"
#include "screens/career/SelectDataSetPanel.h"
#include "screens/career/StartScreenPanel.h"
#include "screens/career/TitleQuestions.h"
#include "screens/messages/WarningsPopUp.h"
#include "text/Localization.h"
#include "tour/Tour.h"

#include <filesystem>

namespace {

// Works after a relaunch as well as on a first start: it waits until some screen is up, answers
// the orientation question if there is one, and insists on ending at the slots.
void ReachTheSlots(Tour& tour)
{
    tour.WaitUntil([&] { return tour.Front() != nullptr; }, "the first screen");
    // The answer matches the orientation that the tour already runs in, so later steps that ask
    // IsPortrait still see the layout they expect.
    if (tour.FindOptional("landscape"))
        tour.Tap(tour.IsPortrait() ? "portrait" : "landscape");
    tour.Expect<LoadSaveGamePanel>();
}

void ChooseAWorld(Tour& tour, const char* dataSet)
{
    tour.Expect<SelectDataSetPanel>();
    tour.Tap(dataSet);
    tour.Expect<StartScreenPanel>();
}

// Must be called while both name fields are empty, because it first checks that "continue" is
// disabled. The editor is returned so that a caller can look at the first portrait before
// confirming it.
CreateAvatar_Panel& CreateDirector(Tour& tour, const std::string& firstName = "Alex")
{
    tour.Require(!tour.Find("continue").IsEnabled(), "a director needs a name");
    tour.Type("firstName", firstName);
    tour.Type("lastName", "Marsh");
    tour.Tap("continue");
    return tour.Expect<CreateAvatar_Panel>();
}

// Takes slot 1 and the default name. PlayToMatchDayAndComeBack loads "slot1" by default, so the
// journeys that start here need not name a slot.
void ReachCareerOptions(Tour& tour)
{
    ReachTheSlots(tour);
    tour.Tap("slot1/newGame");
    ChooseAWorld(tour, "dataSet1");
    tour.Tap("start");
    CreateDirector(tour);
    tour.Tap("confirm");
    tour.Tap("decline");
    tour.Expect<CareerOptionsPanel>();
}

// Needs a list with "jobs" rows in view and stops at the club's overview, leaving the caller to
// apply, buy or go back.
void VisitFirstClub(Tour& tour)
{
    tour.TapRow("jobs", 0);
    tour.Tap("seeMore");
    tour.Expect<ClubOverviewPanel>();
}

// The interruptions are answered here, whatever they are. A journey that wants to check or picture
// a message must arrange that before it calls this.
void ArriveAtTheHub(Tour& tour)
{
    tour.WaitUntil([&] { return tour.Scene() == SceneID::Hub; }, "the hub");
    tour.AnswerInterruptions();
}

void PlayToMatchDayAndComeBack(Tour& tour, const std::string& slot = "slot1")
{
    // The tuple holds copies, so it can still be compared after quitting has taken the user away
    // and loading has built the world anew. std::get<std::string> below needs exactly one string
    // in it: a second would not compile.
    const auto career = [] {
        return std::tuple(MyClub()->_clubID, MyClub()->_clubName, MyClub()->Finances()._balance, User().userRole,
                          Today());
    };
    tour.AdvanceUntil();
    tour.Require(GameController::Instance().IsMatchDay(), "it is match day");
    const auto saved = career();
    tour.Tap("options");
    tour.Tap("saveAndQuit");
    tour.Expect<LoadSaveGamePanel>();
    // Quitting must leave no user behind; otherwise the comparison after loading could pass on the
    // career still in memory.
    tour.Require(!HasUser() && tour.Sees(std::get<std::string>(saved)), "the slot names the club");
    tour.Tap(slot + "/load");
    ArriveAtTheHub(tour);
    tour.Require(career() == saved, "the career is as it was left");
}

const Journey kDirector([](Tour& tour) {
    ReachTheSlots(tour);
    tour.Tap("slot2/newGame");
    ChooseAWorld(tour, "dataSet2");
    // Storage is reported as refused just while "start" is tapped. The real check goes back before
    // the next tap, since the replacement would otherwise stay in force for the rest of the run.
    const auto granted = std::exchange(Permissions::HasStorage, [] { return false; });
    tour.Tap("start");
    Permissions::HasStorage = granted;
    tour.Tap("confirm");
    tour.TapRow("countries", 9);
    // Trying another language must not cost her the country.
    const int tourLanguage = tour.Find("language").GetInt("selected");
    // Picks a language other than the current one, so that there is a real change to undo: from 2
    // it goes to 3 and back, from 0 to 2 and back.
    tour.Choose("language", tourLanguage == 2 ? 3 : 2);
    tour.Choose("language", tourLanguage);
    const CreateAvatar_Panel& editor = CreateDirector(tour, "Rosa");
    // Nothing in the editor has been touched yet, so this gender comes from the first name alone.
    // The missing beard further down depends on it too.
    tour.Require(AvatarSeed::FromSeed(editor.GetAvatarID())._genderID == 1, "her first portrait suits her name");
    tour.Picture("CreateAvatar_Panel-first");

    tour.Choose("parts", 1);
    tour.TapRow("options", 1);
    tour.Require(!tour.Sees(Words("Portrait.Beard")), "a woman is offered no beard");
    tour.Choose("parts", 0);
    tour.TapRow("options", 8);
    tour.TapRow("skin", 4);
    tour.Choose("parts", 2);
    tour.Picture("CreateAvatar_Panel-hair");
    tour.Tap("confirm");
    // Decoded from the user after confirming, not from the editor, so it shows what was really
    // stored. The same value is compared again once the career has been saved and loaded.
    const AvatarSeed face = AvatarSeed::FromSeed(User()._avatar);
    tour.Require(face._genderID == 1 && face._ageID == 1 && face._faceID == 0 && face._skinColorID == 4,
                 "the portrait is the one that was built");

    tour.Tap("words");
    tour.Picture("InterviewPanel-introduction");
    for (int page = 0; page < 9; ++page)
        tour.Tap("accept");
    tour.Back();
    tour.Tap("decline");
    tour.Tap("vacancies");
    tour.Picture("JobsScreen_Panel-vacancies");
    VisitFirstClub(tour);
    tour.Tap("apply");
    tour.Tap("accept");
    tour.Tap("decline");
    tour.Wait(4);
    tour.Picture("InterviewPanel-offer");
    tour.Tap("accept");
    // Among the welcomes, the board's gift of coins that the hub then counts.
    tour.PictureMessage(Words("CoinRewardSup"), "TickerTapePopUp-gift");
    ArriveAtTheHub(tour);
    // The picture is requested before arriving and taken when the message turns up among the
    // interruptions, so the file's existence is the proof that the gift was announced.
    tour.Require(std::filesystem::exists(tour.OutFolder() + "/TickerTapePopUp-gift.png"), "the board gives coins");
    tour.Require(User().IsDirector() && MyClub()->_countryID == Country::Scotland, "she directs a club at home");
    // Checking that slot 1 is empty matters as much as finding slot 2 filled: a career saved to a
    // default slot would fail here.
    tour.Require(SaveSlot(2).HasSave() && !SaveSlot(1).HasSave(), "the career is saved in its own slot");
    tour.OpenTab("Profile.Tab");
    tour.Picture("MyProfilePanel-built");
    PlayToMatchDayAndComeBack(tour, "slot2");
    tour.Require(AvatarSeed::FromSeed(User()._avatar) == face, "she keeps the face she built");
});

const Journey kManagerOfAnyClub([](Tour& tour) {
    ReachCareerOptions(tour);
    const int face = User()._avatar;
    const int coins = User().GetCoinBalance();
    tour.Tap("anyClub");
    tour.Back();
    tour.Tap("anyClub");
    // The list was entered twice. From 25,000 coins the balance must be 15,000; charging on both
    // visits would leave 5,000.
    tour.Require(User().GetCoinBalance() == coins - 10'000, "the choice of any club is paid for once");
    tour.Choose("country", 2);
    VisitFirstClub(tour);
    tour.Picture("ClubOverviewPanel-anyClub");
    tour.Back();
    // The next visit takes the first club of whatever country is selected, so the later check for
    // Brazil relies on this choice surviving the way back.
    tour.Require(tour.Find("country").GetInt("selected") == 2, "the list is as it was left");
    tour.Picture("JobsScreen_Panel-anyClub");
    VisitFirstClub(tour);
    tour.Tap("apply");
    tour.Tap("accept");
    ArriveAtTheHub(tour);
    tour.Require(User().playingAnyClubMode && MyClub()->_countryID == Country::Brazil, "he works unpaid abroad");

    tour.OpenTab("Profile.Tab");
    // Read before the switch, because afterwards the user holds the post himself and the outgoing
    // name could not be looked up this way.
    const std::string outgoing = MyClub()->GetManager()->_name;
    tour.Tap("switchRole");
    tour.Require(tour.Sees(Localization::Format("Role.ManagerStandsAside", outgoing)),
                 "the question says who makes way for him");
    tour.Picture("RoleQuestion");
    tour.Tap("confirm");
    tour.Require(User().IsManager(), "he manages the team himself");
    tour.Require(User()._avatar == face, "he keeps the face he was given");
    PlayToMatchDayAndComeBack(tour);
});

// Differs from the other ways in by having no application: "buy" on the club's overview leads to
// the interview, and accepting there makes him chairman.
const Journey kChairman([](Tour& tour) {
    ReachCareerOptions(tour);
    User().AddCoins(100'000);
    tour.TapRow("searches", 2);
    VisitFirstClub(tour);
    tour.Tap("buy");
    tour.Wait(4);
    tour.Picture("InterviewPanel-purchase");
    tour.Tap("accept");
    ArriveAtTheHub(tour);
    tour.Require(User().IsChairman(), "he owns the club");
    PlayToMatchDayAndComeBack(tour);
});

const Journey kOwnClub([](Tour& tour) {
    ReachCareerOptions(tour);
    tour.Tap("ownClub");
    tour.Type("clubName", "Harbour Swifts");
    tour.Choose("region", 1);
    tour.Tap("apply");
    tour.TapRow("styles", 2);
    tour.TapRow("palette", 15);
    tour.Tap("badgePage/more");
    tour.TapRow("badges", 3);
    tour.Picture("ClubCreation_Panel-kit");
    tour.Tap("apply");
    ArriveAtTheHub(tour);
    // The expected values follow from the taps above: style row 2 is stored as 3 in the kit, and
    // badge row 3 after one page turn is badge 23. Reordering the styles, the palette or the
    // badges changes them.
    tour.Require(MyClub()->_clubName == "Harbour Swifts" && MyClub()->_tier == 7 && User()._clubBadge == 23 &&
                     MyClub()->GetHomeKit() == Kit{3, "12245C", "FFFFFF", "FFFFFF"},
                 "the club is as it was designed");
    PlayToMatchDayAndComeBack(tour);
});

// Overwrites the clubs file instead of deleting it, so the save is still present in the slot and
// its damage shows when it is read.
void Damage(int folder)
{
    Platform::Files().WriteText(SaveSlot(1).Folder(folder).append(SaveFile::kClubs), "rubbish");
}

// Goes through both outcomes of damage to slot 1: with an older save intact the game falls back to
// it and warns, with both folders damaged it reports corrupt data and offers a fresh start.
const Journey kDamagedSaves([](Tour& tour) {
    tour.StartCareer();
    const int earlier = User().GetDPBalance();
    DataManager::Instance().SaveGame();
    // One point sets the two saves apart. With 50 at first, the older save holds 50 and the newer
    // 51, so the balance after loading tells which one was read.
    User().AddDP(1);
    DataManager::Instance().SaveGame();

    Damage(SaveSlot(1).NewestFolder());
    tour.Relaunch();
    ReachTheSlots(tour);
    tour.Picture("LoadSaveGamePanel-taken");
    tour.Tap("slot1/newGame");
    // A slot that holds a career asks before it starts over, and keeping it keeps every save of it.
    tour.Expect<StartNewGameWarning>();
    tour.Picture("StartNewGameWarning");
    tour.Tap("decline");
    tour.Require(SaveSlot(1).IsTaken(), "the career stays in its slot when the player keeps it");
    tour.Tap("slot1/load");
    // ArriveAtTheHub is held back until the warning has been seen, because it would answer the
    // pop-up away.
    tour.WaitUntil([&] { return tour.Scene() == SceneID::Hub; }, "the hub");
    tour.Expect<WarningsPopUp>();
    tour.Picture("WarningsPopUp-olderSave");
    ArriveAtTheHub(tour);
    tour.Require(User().GetDPBalance() == earlier, "the save before the damaged one is loaded");

    // With both folders spoilt there is no earlier save to fall back on.
    Damage(1);
    Damage(2);
    tour.Relaunch();
    ReachTheSlots(tour);
    tour.Tap("slot1/load");
    tour.Expect<CorruptData>();
    tour.Tap("confirm");
    ChooseAWorld(tour, "dataSet1");
    tour.Back();
    ReachTheSlots(tour);
    // Unlike "newGame", a quick start reaches the start screen without a data set being picked.
    tour.Tap("slot1/quickStart");
    tour.Expect<StartScreenPanel>();
});

} // namespace
