#include "tour/Tour.h"

#include "autoplay/FastForward.h"
#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "engine/QtWeb.h"
#include "engine/Robot.h"
#include "engine/Widgets.h"
#include "game/calendar/AdvanceButton.h"
#include "game/calendar/GameController.h"
#include "game/career/JobActions.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/UserCreation.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/match/MatchEngine.h"
#include "game/messages/advisor/AdvisorDialogue.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/RewardsList.h"
#include "platform/Platform.h"
#include "screens/hub/HomeScreen_Panel.h"
#include "screens/matchday/MatchDayPrePressConference.h"
#include "text/Localization.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <unistd.h>

namespace {

constexpr float kFrame = 1 / 60.0f;
constexpr float kSecondsToSettle = 0.3f;
constexpr int kLayoutRounds = 3;
constexpr float kSecondsToRead = 6;
constexpr float kLongestAdvance = 600;
constexpr int kMostStepsHome = 20;
/// Longer than the longest highlight, with the holds for the goal that it shows.
constexpr float kLongestStandstill = 60;

// The tour's device stands still at noon of the day the tour is run, so that every scene of one run sees the same
// day and a save reads as made today. The files it writes are dated on that day too, or a save would read as made
// on another day than the cloud copy the device took of it.
class FilesOnTheTourDay final : public FileSystem {
public:
    FilesOnTheTourDay(std::shared_ptr<FileSystem> disk, std::shared_ptr<Clock> clock)
        : _disk(std::move(disk)), _clock(std::move(clock)), _since(std::chrono::system_clock::now())
    {}

    bool Exists(const std::string& path) override { return _disk->Exists(path); }
    bool IsFolder(const std::string& path) override { return _disk->IsFolder(path); }
    Bytes Read(const std::string& path) override { return _disk->Read(path); }
    Bytes Read(const std::string& path, size_t limit) override { return _disk->Read(path, limit); }
    void Write(const std::string& path, ByteSpan bytes) override { _disk->Write(path, bytes); }
    void CreateFolder(const std::string& path) override { _disk->CreateFolder(path); }
    void Remove(const std::string& path) override { _disk->Remove(path); }
    void Rename(const std::string& from, const std::string& to) override { _disk->Rename(from, to); }
    std::optional<std::chrono::system_clock::time_point> LastWriteTime(const std::string& path) override
    {
        const auto written = _disk->LastWriteTime(path);
        if (!written)
            return written;
        return std::chrono::system_clock::time_point(_clock->Now().time_since_epoch()) + (*written - _since);
    }

private:
    std::shared_ptr<FileSystem> _disk;
    std::shared_ptr<Clock> _clock;
    std::chrono::system_clock::time_point _since;
};

Club* MiddlingClub()
{
    return Filter(AllClubs(), [](const Club* club) { return club->_countryID == Country::England && club->_tier == 4; })
        .at(11);
}

Node VisibleNamed(const Node& root, std::string_view path)
{
    Node found = root;
    for (const std::string& name : Split(path, '/')) {
        const std::vector<Node> items = Robot::VisibleItems(found);
        const auto item = std::ranges::find(items, name, &Node::Name);
        found = item == items.end() ? Node() : *item;
    }
    return found;
}

Node WholeWindow()
{
    return Window::Instance().Stage().Parent();
}

} // namespace

std::string Words(std::string_view term)
{
    std::vector<std::string> runs = Split(Localization::Text(term), '}');
    for (std::string& run : runs)
        run = run.substr(0, run.find('{'));
    return std::ranges::max(runs, {}, &std::string::size);
}

Journey::Journey(std::function<void(Tour&)> steps, const char* file)
    : name(std::filesystem::path(file).stem()), walk(std::move(steps))
{
    All().push_back(this);
}

std::vector<const Journey*>& Journey::All()
{
    static std::vector<const Journey*> journeys;
    return journeys;
}

Tour::Tour(Options options)
    : _options(std::move(options)),
      _dataFolder(std::filesystem::temp_directory_path() / ("touchline-tour-" + std::to_string(getpid()))),
      _day(Platform::RealDevice(_dataFolder).clock->Today())
{
    std::filesystem::create_directories(_options.out);
    Log::AlsoWriteToFile(LogFile());
    Platform::Install(Platform::RealDevice(_dataFolder));
    _game = std::make_unique<Game>(true);
    _connections.push_back(
        _game->GetWindow().LayoutWarning.Connect([this](const std::string& text) { NoteFlaw(text); }));
    _connections.push_back(Localization::TermMissing.Connect(
        [this](std::string_view key) { NoteFlaw("no text for \"" + std::string(key) + '"'); }));
    _connections.push_back(Log::Written().Connect([this](Log::Level, const std::string& line) {
        if (line.starts_with("String format failed"))
            NoteFlaw(line);
    }));
}

Tour::~Tour()
{
    _game.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

void Tour::Begin()
{
    _game->LeaveScene();
    std::filesystem::remove_all(_dataFolder);
    Random::Seed(_options.seed);
    DataManager::Landscape = !_options.portrait;
    Relaunch();
}

void Tour::Relaunch()
{
    _game->LeaveScene();
    Platform::Device device = Platform::RealDevice(_dataFolder);
    device.clock = std::make_shared<FixedClock>(_day);
    device.files = std::make_shared<FilesOnTheTourDay>(device.files, device.clock);
    const std::vector<std::string> code = Split(_options.language, '-');
    device.locale = {code.front(), code.back()};
    Platform::Install(device);
    _game->Begin();
}

void Tour::Refuse(DataManager::Refusal refusal)
{
    _game->LeaveScene();
    _game->Refuse(std::move(refusal));
}

void Tour::StartCareer(ZEFUser::UserRole role, std::function<Club*()> pickClub)
{
    _game->LeaveScene();
    DataManager& data = DataManager::Instance();
    data.ResetDataForRestart();
    DataManager::SwitchOrientation(!_options.portrait);
    data.PostLogin(1);
    FastForward::RunUntil([&] { return !data.IsLoading(); });
    // The nationality is typed in by the player, in the language he plays in.
    UserCreation::CreateUser("Alex", "Marsh", Country::England, Utils::GetNationality(Country::England));
    UserMsgData().NamePacksDownloaded = 1;
    GameController::Create();
    // A manager is taken on as a director and then goes into the dugout himself, as in the game.
    const bool manages = role == ZEFUser::UserRole::Manager;
    if (Club* club = pickClub ? pickClub() : MiddlingClub())
        GameController::Instance().SetClub(club, 2, false, false, manages ? ZEFUser::UserRole::Director : role);
    if (MyClub() && manages)
        JobActions::OnToggleManagerRole();
    ReturnToHub();
}

void Tour::SkipTo(Date date)
{
    _game->LeaveScene();
    FastForward::To(date, true);
    ReturnToHub();
}

void Tour::ReturnToHub()
{
    TickerTapeList::ClearAllMessages();
    MailManager::ClearMail(true);
    Newspaper::ClearNewspaperHeadlines();
    // What the club owes him is waiting to be claimed, and he claims it as any player would.
    EnterScene(SceneID::Hub);
    AnswerInterruptions();
    // An answer may have set the calendar going, as the sack does with the first day out of work: what that day
    // brings is answered once it has passed.
    WaitUntil([] { return !GameController::Exists() || !GameController::Instance().IsAdvancing(); }, "the day to pass");
    AnswerInterruptions();
    Require(!RewardsList::GetNextEntry() && !RewardsList::IsShowingMsg(), "what he has earned is claimed");
}

void Tour::EnterScene(SceneID scene)
{
    _game->EnterScene(scene);
    Settle();
}

void Tour::Tap(const Node& control)
{
    Require(control.IsVisible() && control.IsEnabled(), "\"" + control.Name() + "\" can be tapped");
    WaitUntilTapsCount();
    Robot::Tap(control);
    Settle();
}

void Tour::TapText(std::string_view words)
{
    const Node text = FindText(words);
    Require(static_cast<bool>(text), "the screen says \"" + std::string(words) + '"');
    Tap(text);
}

void Tour::Choose(std::string_view name, int index)
{
    const Node control = Find(name);
    const std::string option = "option" + std::to_string(index);
    if (!Robot::IsControl(control))
        return Tap(control.Find(option));

    Tap(control);
    const Node list = Find("picker/choices");
    list.Set("currentIndex", index);
    Settle();
    Tap("picker/" + option);
}

void Tour::Type(std::string_view name, std::string_view text)
{
    Tap(name);
    Robot::Type(text);
    Settle();
}

void Tour::Slide(std::string_view name, float share)
{
    WaitUntilTapsCount();
    Robot::TapAt(Find(name), {std::clamp(share, 0.01f, 0.99f), 0.5f});
    Settle();
}

void Tour::Drag(const Node& from, const Node& to)
{
    Robot::Drag(from, to);
    Settle();
}

void Tour::DragTo(const Node& from, const Node& to, Vec2 share, bool upFirst)
{
    Robot::DragTo(from, to, share, upFirst);
    Settle();
}

Node Tour::ScrollerOf(std::string_view name)
{
    Node scroll = Find(name);
    while (scroll && !scroll.Has("contentY"))
        scroll = scroll.Parent();
    Require(static_cast<bool>(scroll), "the item lies on a page that scrolls");
    return scroll;
}

void Tour::ScrollToEnd(std::string_view name)
{
    ScrollerOf(name).Call("scrollToEnd");
    Settle();
}

void Tour::ScrollTo(std::string_view name, float share, const std::function<void()>& eachFrame)
{
    constexpr float kScreensAFrame = 0.3f;
    const Node scroll = ScrollerOf(name);
    const float stride = std::max(1.0f, kScreensAFrame * scroll.Size().y);
    const auto goal = [&] {
        return std::clamp(share, 0.0f, 1.0f) * std::max(0.0f, scroll.GetFloat("contentHeight") - scroll.Size().y);
    };
    for (float at = scroll.GetFloat("contentY"); std::abs(goal() - at) > 0.5f;) {
        at = goal() > at ? std::min(goal(), at + stride) : std::max(goal(), at - stride);
        scroll.Set("contentY", at);
        Step();
        Window::Instance().Capture({});
        if (eachFrame)
            eachFrame();
    }
    Settle();
}

void Tour::Back()
{
    Robot::PressBack();
    Settle();
}

void Tour::OpenTab(std::string_view term)
{
    for (const PanelSlot& slot : PanelManager::Instance().Slots()) {
        const NavTab* tab = FindRow(slot.tabs, &NavTab::term, term);
        if (!tab)
            continue;
        const std::string area = "area" + std::to_string(Index(tab->area));
        if (!FindOptional(area))
            Tap("moreAreas");
        Tap(area);
        for (const Node& option : Robot::VisibleItems(VisibleNamed(WholeWindow(), "tabs"))) {
            if (Robot::IsControl(option) && option.GetText("text") == Localization::Text(term) &&
                !option.GetBool("current"))
                return Tap(option);
        }
        return;
    }
    Require(false, "there is a tab " + std::string(term));
}

void Tour::AnswerInterruptions()
{
    constexpr int kMostAnswers = 100;
    for (int answers = 0;
         Front() && IsOneOf(Front()->GetParentGroup().m_groupID, Groups::Messages, Groups::Warnings, Groups::Notices);
         ++answers) {
        Require(answers < kMostAnswers, "the interruptions come to an end");
        const Node words = Front()->Root().FindOptional("words");
        const auto wanted = std::ranges::find_if(_messagesToPicture, [&](const auto& message) {
            return words && std::string_view(AdvisorDialogue::Instance().GetText()).find(message.first) !=
                                std::string_view::npos;
        });
        if (wanted != _messagesToPicture.end()) {
            const std::string picture = wanted->second;
            _messagesToPicture.erase(wanted);
            Wait(kSecondsToRead);
            Picture(picture);
            continue;
        }
        const std::string reading =
            Front()->Name() + "-read" + (_readEveryMessage && words ? words.GetText("text") : std::string());
        if (words && !_reached.contains(reading)) {
            _reached.insert(reading);
            const BasePanel* reader = Front();
            Wait(kSecondsToRead);
            // A caller may hang up while he is being read, and what is left behind is no message.
            if (Front() != reader)
                continue;
            if (_readEveryMessage) {
                // What was looked up above was the text being typed out; this is the whole of it.
                const Node typed = Front()->Root().FindOptional("words");
                const std::string text = typed ? typed.GetText("text") : std::string();
                _reached.insert(Front()->Name() + "-read" + text);
                const std::string picture = std::to_string(10'000 + ++_messagesRead).substr(1) + '-' + Front()->Name();
                Picture(picture);
                std::ofstream(_options.out + "/messages.txt", std::ios::app)
                    << picture << "  " << Today().Format("yyyy-MM-dd") << "\n    "
                    << std::regex_replace(text, std::regex("<font color=\"#00000000\">.*</font>$"), "") << "\n";
            } else
                Picture(Front()->Name());
        } else if (const Node answer = FirstAnswer()) {
            Tap(answer);
        } else {
            Wait(0.5f);
        }
    }
}

/// An advisor is turned down where he can be, which costs nothing. Otherwise the main button, or the last control.
Node Tour::FirstAnswer() const
{
    const std::vector<Node> controls = Filter(Robot::VisibleItems(Front()->Root()), [](const Node& item) {
        return Robot::IsControl(item) && item.IsEnabled() && item.GetText("text") != Localization::Text("Resign");
    });
    const auto named = [&](std::string_view name) { return std::ranges::find(controls, name, &Node::Name); };
    // An advisor offers to quit when he can go on for ever, or when his answers cannot be paid for.
    auto found = named("answer0") == controls.end() ? controls.end() : named("back");
    if (found == controls.end())
        found = named("decline");
    if (found == controls.end())
        found = named("answer0");
    if (found == controls.end())
        found = std::ranges::find_if(
            controls, [](const Node& item) { return item.Has("kind") && item.GetText("kind") == "main"; });
    return found != controls.end() ? *found : controls.empty() ? Node() : controls.back();
}

void Tour::GoHome()
{
    for (int steps = 0; steps < kMostStepsHome; ++steps) {
        AnswerInterruptions();
        if (Front() && Front()->GetParentGroup().isPopupGroup)
            Front()->Dismiss();
        else if (FindOptional("advance") && (Front() == nullptr || Showing<HomeScreen_Panel>() || !MyClub()))
            return;
        else
            Presenter::Current().Open({.screen = Screen::Home});
        Settle();
    }
    Require(false, "there is a way home");
}

void Tour::AnswerMail(Mail& mail)
{
    if (mail.IsWaitingForUser() && (FindOptional("left") || FindOptional("right")))
        Tap(FindOptional("left") ? "left" : "right");
    // Some are only settled on another screen.
    if (mail.IsWaitingForUser())
        mail._requiresAction = MailAnswer::None;
}

void Tour::AdvanceUntil(const std::function<bool()>& done, bool answerTheLastDay)
{
    for (GoHome(); !done() && AdvanceButton::NextStep() != AdvanceButton::Step::Match; GoHome()) {
        const std::shared_ptr<Mail> mail = MailManager::GetMailWaitingForUser();
        Tap("advance");
        if (mail)
            AnswerMail(*mail);
        const auto stopped = [&] {
            if (done())
                GameController::Halt();
            return !Presenter::Current().IsShowing(Screen::CalendarStrip);
        };
        WaitUntil(stopped, "the calendar to stop", kLongestAdvance);
        WaitUntil([] { return PanelManager::Instance().IsHub(); }, "the hub");
        if (!answerTheLastDay && done())
            return;
    }
    // A mail that came with the eve of a match is answered too: until it is, the button leads to the inbox.
    while (GameController::Instance().IsMatchDay()) {
        const std::shared_ptr<Mail> mail = MailManager::GetMailWaitingForUser();
        if (!mail)
            break;
        Tap("advance");
        AnswerMail(*mail);
        GoHome();
    }
}

void Tour::Step()
{
    QtWeb::AwaitAnswers();
    _game->GetWindow().Step(kFrame);
}

void Tour::Wait(float seconds)
{
    for (; seconds > kSecondsToSettle; seconds -= kFrame)
        Step();
    Settle();
}

void Tour::WaitUntil(const std::function<bool()>& done, std::string_view what, float mostSeconds)
{
    if (done())
        return;
    for (float waited = 0; !done(); waited += kFrame) {
        Require(waited < mostSeconds, "the wait ends for " + std::string(what));
        Step();
    }
    Settle();
}

/// A page that has just come in takes no tap for a moment, and words being typed out take the first tap to show
/// them whole; the tour taps as a player who reads them would.
void Tour::WaitUntilTapsCount()
{
    for (int frames = 0; frames < 120 && !TapGuard::Open(); ++frames)
        Step();
    for (int frames = 0; frames < 900 && TapGuard::StillTyping(); ++frames)
        Step();
}

void Tour::Watch(const MatchEngine& match, const std::function<bool()>& done, std::string_view what)
{
    const auto moment = [&match] {
        return std::tuple(match.GetMatchTimeString(false), match.GetStateIndex(), match.GetHomeScore(),
                          match.GetAwayScore(), match.IsActive());
    };
    auto last = moment();
    float still = 0;
    WaitUntil(
        [&] {
            const auto now = moment();
            still = now == last ? still + kFrame : 0;
            last = now;
            Require(still < kLongestStandstill, "the match goes on until " + std::string(what));
            return done();
        },
        what, std::numeric_limits<float>::infinity());
}

void Tour::Settle()
{
    for (float waited = 0; waited < kSecondsToSettle; waited += kFrame)
        Step();
    for (int frames = 0; frames < 60 && Front() && Front()->IsTransitioning(); ++frames)
        Step();
    Inspect();
}

/// What the game raises by itself waits for the pop-up that the player has open, though that may open a question above
/// the message.
void Tour::NoteAPopUpStandingOnAnother()
{
    const auto active = [](const char* id) {
        const PanelGroup* group = PanelManager::Instance().GetPanelGroup(id);
        return group ? group->ActivePanel() : nullptr;
    };
    const BasePanel* message = active(Groups::Messages);
    const BasePanel* popUp = active(Groups::PopUps);
    if (message && popUp && popUp->Name() == _popUpWithoutMessage)
        NoteFlaw(message->Name() + " stands on " + popUp->Name());
    if (!message)
        _popUpWithoutMessage = popUp ? popUp->Name() : "";
}

void Tour::Hurry(int frames)
{
    for (; frames > 0; --frames)
        Step();
    Window::Instance().Capture({});
}

void Tour::Inspect()
{
    static const std::regex placeholder(R"(\{\d[^}]*\})");
    Window::Instance().Capture({});
    Step();
    // A message may have set out in the very last frame, and is not in its place yet.
    const bool atRest = std::ranges::none_of(PanelManager::Instance().Slots(), [](const PanelSlot& slot) {
        return slot.panel && slot.panel->IsTransitioning();
    });
    for (const Node& item : Robot::VisibleItems(WholeWindow())) {
        if (atRest && Robot::IsControl(item) && (!Robot::IsReachable(item) || item.Size().x < 1 || item.Size().y < 1))
            NoteFlaw("the control \"" + item.Name() + "\" is out of reach");
        if (!Robot::IsText(item))
            continue;
        const std::string text = item.GetText("text");
        if (HasText(text, "{") && std::regex_search(text, placeholder))
            NoteFlaw("an unfilled placeholder in \"" + text + '"');
        if (item.Has("isIcon") && item.GetFloat("contentWidth") > 1.5f * item.GetFloat("size"))
            NoteFlaw("there is no icon \"" + text + '"');
    }

    NoteAPopUpStandingOnAnother();
    // A picture may wait some frames, in which panels come and go: the panels seen for the first time are named
    // before any is pictured.
    std::vector<std::string> firstSeen;
    for (const PanelSlot& slot : PanelManager::Instance().Slots()) {
        _known.insert(slot.name);
        if (slot.panel && InView(*slot.panel) && _reached.insert(slot.name).second)
            firstSeen.push_back(slot.name);
    }
    for (const std::string& name : firstSeen)
        Picture(name);
}

/// The front panel is in view, and so is the panel that holds its group. Beneath a pop-up, a page is in view only when
/// it offers nothing to press, such as a bare stage or what is shown while the game loads.
bool Tour::InView(const BasePanel& panel) const
{
    const BasePanel* front = Front();
    if (!front)
        return false;
    for (const BasePanel* shown = front; shown; shown = shown->GetParentGroup().m_parentPanel) {
        if (shown == &panel)
            return true;
    }
    const PanelGroup& group = panel.GetParentGroup();
    return front->GetParentGroup().isPopupGroup && !group.isPopupGroup && group.ActivePanel() == &panel &&
           panel.Root().IsVisible() && std::ranges::none_of(Robot::VisibleItems(panel.Root()), Robot::IsControl);
}

void Tour::Picture(const std::string& name)
{
    // A line that is being typed out would be kept cut off mid-word: the picture waits, as a reader would, for the
    // words to be typed out; at a press conference, for the first words after the moment in which the press is seated.
    const auto typing = [this] {
        const auto* press = dynamic_cast<const MatchDayPrePressConference*>(Front());
        if (press && press->State() < MatchDayPrePressConference::ConferenceState::IntroPause)
            return true;
        return std::ranges::any_of(Robot::VisibleItems(WholeWindow()),
                                   [](const Node& item) { return Robot::IsText(item) && Text(item).IsRevealing(); });
    };
    for (float waited = 0; waited < kSecondsToRead && typing(); waited += kFrame)
        Step();
    // Nor is a card kept while it grows in, a fifth of a second long: it would be seen at a size that nobody reads.
    const auto growing = [this] {
        return std::ranges::any_of(Robot::VisibleItems(WholeWindow()), [](const Node& item) {
            return item.Has("growsIn") && item.GetFloat("scale") > 0 && item.GetFloat("scale") < 1;
        });
    };
    for (float waited = 0; waited < kSecondsToRead && growing(); waited += kFrame)
        Step();
    // The window is laid out only when it is drawn, and what the layouts put off to the next turn comes after: a list
    // that scrolls to a row once it knows its height makes the rows then in view, and a crest on a row takes its size
    // a turn after the row is made. A few rounds let that chain run out before the picture is kept.
    for (int round = 0; round < kLayoutRounds; ++round) {
        Window::Instance().Capture({});
        QtWeb::AwaitAnswers();
        _game->GetWindow().Step(0);
    }
    Require(Window::Instance().Capture(_options.out + "/" + name + ".png"), "the picture is saved");
}

Node Tour::FindOptional(std::string_view name) const
{
    const Node inFront = Front() ? VisibleNamed(Front()->Root(), name) : Node();
    return inFront ? inFront : VisibleNamed(WholeWindow(), name);
}

Node Tour::Find(std::string_view name) const
{
    const Node found = FindOptional(name);
    if (!found)
        throw std::runtime_error("Nothing named \"" + std::string(name) + "\" is in view");
    return found;
}

Node Tour::Row(std::string_view list, int index) const
{
    const Node holder = Find(list);
    if (holder.Has("rowCount")) {
        for (const Node& slot : holder.GetNode("contentItem").Children()) {
            if (slot.Has("spare") && slot.IsVisible() && slot.GetInt("index") == index)
                return slot.GetNode("item");
        }
        throw std::runtime_error("Row " + std::to_string(index) + " of \"" + std::string(list) + "\" is not in view");
    }
    return Filter(holder.Children(), &Node::IsVisible).at(index);
}

Node Tour::FindText(std::string_view words) const
{
    // Marked-up text, such as words being typed out, holds its fixed spaces and signs as character references.
    const std::string marked = Text::Escape(words);
    for (const Node& root : {Front() ? Front()->Root() : Node(), WholeWindow()}) {
        const std::vector<Node> texts = Filter(Robot::VisibleItems(root), [&](const Node& item) {
            if (!Robot::IsText(item))
                return false;
            // A word joiner, which keeps a path on one line, is not seen.
            std::string text = item.GetText("text");
            for (std::size_t at; (at = text.find("\u2060")) != std::string::npos;)
                text.erase(at, std::string_view("\u2060").size());
            return HasText(text, words) || HasText(text, marked);
        });
        const auto exact = std::ranges::find(texts, words, [](const Node& item) { return item.GetText("text"); });
        if (!texts.empty())
            return exact == texts.end() ? texts.front() : *exact;
    }
    return {};
}

bool Tour::Sees(std::string_view words) const
{
    return static_cast<bool>(FindText(words));
}

BasePanel* Tour::Front() const
{
    return PanelManager::Instance().FrontPanel();
}

void Tour::Require(bool holds, std::string_view what)
{
    if (!holds)
        throw std::runtime_error("Expected that " + std::string(what));
}

void Tour::NoteFlaw(const std::string& flaw)
{
    const auto* scene = dynamic_cast<PanelManager*>(&Presenter::Current());
    _flaws.insert(scene && Front() ? Front()->Name() + ": " + flaw : flaw);
}

void Tour::WriteUnreached() const
{
    std::string names;
    for (const std::string& name : _known)
        names += _reached.contains(name) ? "" : name + "\n";
    DiskFileSystem().WriteText(_options.out + "/unreached.txt", names);
}
