// A career goes from one installation to another through a real server; names go out and come in; coins are earned.

#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/DataManager.h"
#include "game/online/NamePack.h"
#include "platform/Platform.h"
#include "screens/career/LoadSaveGamePanel.h"
#include "screens/hub/HomeScreen_Panel.h"
#include "screens/online/EditorImport.h"
#include "screens/online/EditorMain.h"
#include "screens/online/LoginPanel.h"
#include "server/HttpServer.h"
#include "text/Localization.h"
#include "tour/Tour.h"

namespace {

// Shared by both installations: the account that MakeAccountAndUpload creates is the one that
// LogIn must find on the server.
constexpr const char* kEmail = "alex@example.org";
constexpr const char* kPassword = "four-four-two";

// The settings go in before the relaunch so that the new start finds them. The orientation is set
// too, since the callers expect the next panel at once and have no step that answers a question
// about it.
void StartWith(Tour& tour, const std::string& serviceAddress)
{
    Platform::Settings().SetString("onlineServiceAddress", serviceAddress);
    DataManager::SwitchOrientation(!tour.IsPortrait());
    tour.Relaunch();
}

// The server's answers take time, so the text is polled for instead of being checked once. The
// term doubles as the description of what was awaited.
void Await(Tour& tour, std::string_view term)
{
    tour.WaitUntil([&] { return tour.Sees(Words(term)); }, term);
}

void Open(Tour& tour, Screen screen)
{
    Presenter::Current().Open({.screen = screen});
    tour.Settle();
}

// Needs an account-free server and a save in slot 1.
void MakeAccountAndUpload(Tour& tour)
{
    tour.Expect<LoadSaveGamePanel>();
    Await(tour, "Cloud.None");
    tour.Tap("newAccount");
    tour.Type("email", kEmail);
    tour.Type("password", kPassword);
    tour.Require(!tour.Find("create").IsEnabled(), "the password is to be typed twice");
    // Differs from the password in case alone, so a comparison that ignored case would be caught.
    tour.Type("retyped", "four-four-TWO");
    tour.Tap("create");
    tour.Require(tour.Sees(Words("ErrorPasswordsDontMatch")), "passwords that differ are refused");
    tour.Type("retyped", kPassword);
    tour.Tap("create");
    tour.Expect<LoadSaveGamePanel>();
    tour.Tap("slot1/upload");
    Await(tour, "CloudSaveUploadSuccessful");
    // The success message and the button for the copy are awaited separately, as one need not
    // appear together with the other.
    tour.WaitUntil([&] { return bool(tour.FindOptional("loadCloud1")); }, "the copy");
    tour.Require(!tour.FindOptional("loadCloud2"), "a copy goes back to its own slot");
    tour.Picture("SaveSlots-uploaded");
}

// Fails on purpose first, then asks for recovery. The old password still logs in afterwards, so
// asking for the mail must not change it.
void LogIn(Tour& tour)
{
    tour.Expect<LoadSaveGamePanel>();
    tour.Tap("useEmail");
    tour.Type("email", kEmail);
    tour.Type("password", "long-ball-game");
    tour.Tap("logIn");
    Await(tour, "Online.WrongPassword");
    tour.Tap("resetPassword");
    Await(tour, "ResetPasswordMailSent");
    tour.Picture("LoginPanelEmail-recovery");
    tour.Type("password", kPassword);
    tour.Tap("logIn");
    tour.WaitUntil([&] { return bool(tour.FindOptional("loadCloud2")); }, "the copy");
    tour.Picture("SaveSlots-second-device");
}

// The order makes the import visible: the pack is made while the league is "The Big League", the
// editor then renames it "The Top Flight", and using the pack must bring the first name back.
void ExchangeNames(Tour& tour, const std::string& serverFolder)
{
    const std::string league = CompetitionManager::GetLeagueID(Country::England, 1);
    CompetitionManager::SetCompetitionName(league, "The Big League");
    const std::string published = serverFolder + "/content/Exports";
    Platform::Files().CreateFolder(published);
    Platform::Files().Write(published + "/EditorExport1.txt", NamePack::OfThisWorld("Grander names").PackExportData());
    // The 2 in this file's name is the number that the damaged-pack message must give, while the
    // good pack beside it stays usable.
    Platform::Files().WriteText(published + "/EditorExport2.txt", "not a pack");

    Open(tour, Screen::Editor);
    tour.Tap(tour.Row("competitions", 0).Find("rename"));
    tour.Type("name", "The Top Flight");
    tour.Tap("confirm");
    tour.Require(tour.Sees("The Top Flight"), "a competition is renamed");
    tour.Tap("export");
    tour.Type("description", "Plainer names");
    tour.Tap("send");
    Await(tour, "Editor.Exported");

    tour.AnswerInterruptions();
    tour.Tap("import");
    tour.WaitUntil([&] { return tour.Sees(Localization::Format("Editor.DamagedPackNumbered", 2)); },
                   "the damaged pack");
    tour.Expect<EditorImport>();
    tour.Picture("EditorImport-listed");
    tour.Tap("use");
    tour.Expect<EditorMain>();
    tour.Require(tour.Sees("The Big League"), "the pack's names are shown");
}

// Each check is against the balance at the start: from 1,000 coins, the abandoned advert leaves
// 1,000, the watched one makes 1,300 and the share 1,800.
void EarnCoins(Tour& tour)
{
    const int before = User().GetCoinBalance();
    tour.OpenTab("Coins.Tab");
    tour.Tap("advert/take");
    tour.Wait(3);
    tour.Back();
    tour.Require(User().GetCoinBalance() == before, "an abandoned advert pays nothing");
    tour.Tap("advert/take");
    tour.Wait(10);
    tour.Tap("collect");
    tour.Require(User().GetCoinBalance() == before + 300, "a watched advert is paid for");
    tour.Picture("EarnCoins-advert");
    tour.Tap("tweet/take");
    tour.Require(User().GetCoinBalance() == before + 300 + 500, "an advert and a share are paid for");
    tour.Picture("EarnCoins-shared");
}

const Journey kOnline([](Tour& tour) {
    const std::string serverFolder = tour.OutFolder() + "/server";
    // An account or a copy left from an earlier run would break the first steps, which create the
    // account and wait for "Cloud.None".
    Platform::Files().Remove(serverFolder);
    // Held in an optional so that the journey can shut the server down midway and go on without
    // it.
    std::optional<HttpServer> server(HttpServer::Options{serverFolder});
    const std::string address = server->Address();

    tour.StartCareer();
    const std::string club = MyClub()->_clubName;
    DataManager::Instance().SaveGame();
    StartWith(tour, address);
    MakeAccountAndUpload(tour);

    // Starts the second installation, which has to log in to get at the copy. The server and its
    // folder carry over, and the club's name was copied beforehand for comparison.
    tour.Begin();
    StartWith(tour, address);
    LogIn(tour);
    tour.Tap("loadCloud2");
    tour.Tap("confirm");
    tour.WaitUntil([&] { return tour.Scene() == SceneID::Hub; }, "the hub");
    tour.AnswerInterruptions();
    tour.Require(MyClub() && MyClub()->_clubName == club, "the same career goes on");

    Open(tour, Screen::Account);
    tour.Require(tour.Sees(kEmail), "the account is shown");
    ExchangeNames(tour, serverFolder);
    EarnCoins(tour);

    // Saved before the relaunch, so that slot 2 holds a career to upload once the server is gone.
    DataManager::Instance().SaveGame();
    tour.Relaunch();
    tour.WaitUntil([&] { return bool(tour.FindOptional("deleteCloud")); }, "the copy");
    tour.Tap("deleteCloud");
    tour.Tap("confirm");
    Await(tour, "Cloud.None");

    // From here on nothing answers at the address. A failed upload must release the buttons, and a
    // start without the server must still let the player skip the login and reach his slots.
    server.reset();
    tour.Tap("slot2/upload");
    Await(tour, "Online.Unreachable");
    tour.Require(tour.Find("slot2/load").IsEnabled(), "the buttons work again");
    tour.Picture("SaveSlots-unreachable");
    tour.Relaunch();
    tour.Expect<LoginPanel>();
    Await(tour, "Online.Unreachable");
    tour.Tap("skip");
    tour.Expect<LoadSaveGamePanel>();
    Platform::Files().Remove(serverFolder);
});

} // namespace
