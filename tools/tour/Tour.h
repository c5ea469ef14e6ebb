#pragma once

#include "app/Game.h"
#include "base/Date.h"
#include "game/career/ZEFUser.h"

#include <set>

class MatchEngine;

/// Plays the real game through its window, as a player would, and looks for flaws in whatever it is shown.
///
/// Every action waits for the screen to come to rest. The first time that a panel is seen, its picture is taken.
/// A step that cannot be made throws; a flaw in a screen is only noted, and the tour goes on.
class Tour {
public:
    struct Options {
        std::string out;
        bool portrait = false;
        std::string language = "en-GB";
        int seed = 1;
    };

    explicit Tour(Options options);
    ~Tour();

    /// Starts the game on an empty data folder.
    void Begin();
    /// Starts it again on the same folder, without saving first.
    void Relaunch();
    /// Starts it as it starts when it cannot go on.
    void Refuse(DataManager::Refusal refusal);

    // Short cuts past what a journey is not about.

    /// A new career, at the hub with nothing waiting. `pickClub` defaults to a middling club of England's fourth tier;
    /// if it answers null, the user is out of work.
    void StartCareer(ZEFUser::UserRole role = ZEFUser::UserRole::Director, std::function<Club*()> pickClub = {});
    /// Runs the calendar with no window, throws away what piled up, and comes back to the hub.
    void SkipTo(Date date);
    void EnterScene(SceneID scene);

    // What a player does. A name is an `objectName`, looked for in the front panel and then in the whole window;
    // "home/crest" looks for one inside another.

    void Tap(std::string_view name) { Tap(Find(name)); }
    void Tap(const Node& control);
    /// Taps the visible text that reads so, or else the first that contains these words.
    void TapText(std::string_view words);
    /// The row of a `List` must be in view.
    void TapRow(std::string_view list, int index) { Tap(Row(list, index)); }
    /// For a `Dropdown` or a `TabBar`.
    void Choose(std::string_view name, int index);
    void Type(std::string_view name, std::string_view text);
    void Slide(std::string_view name, float share);
    void Drag(const Node& from, const Node& to);
    /// Drops it on that share of the other's width and height, going straight up first with `upFirst`.
    void DragTo(const Node& from, const Node& to, Vec2 share, bool upFirst = false);
    /// Scrolls the page that holds this item to its end, as a player's finger would.
    void ScrollToEnd(std::string_view name);
    /// Scrolls it to that share of the way to its end, a part of a screen in each frame as a quick finger would.
    /// `eachFrame` looks at every frame on the way, once it is drawn.
    void ScrollTo(std::string_view name, float share, const std::function<void()>& eachFrame = {});
    void Back();
    /// Goes through the hub's frame to the tab with that term.
    void OpenTab(std::string_view term);
    /// Gives a harmless answer to every message, call, paper, reward and warning until none is left.
    void AnswerInterruptions();
    /// From now on every message is read and pictured, not only the first of each kind of pop-up.
    void ReadEveryMessage() { _readEveryMessage = true; }
    /// The message that says these words is pictured as `<name>.png` when it comes, though others of its kind were
    /// seen before.
    void PictureMessage(std::string words, std::string name) { _messagesToPicture.emplace_back(words, name); }
    /// Presses the advance button, refusing what mails ask and answering messages, until the condition holds or it is
    /// match day. Ends on the home page; on a match day, `Tap("advance")` then goes to the match. Without
    /// `answerTheLastDay` what the day that fulfils the condition brings is left standing, to be answered by hand.
    void AdvanceUntil(
        const std::function<bool()>& done = [] { return false; }, bool answerTheLastDay = true);

    // Time.

    void Wait(float seconds);
    void WaitUntil(const std::function<bool()>& done, std::string_view what, float mostSeconds = 60);
    void Settle();
    void WaitUntilTapsCount();
    /// Watches a live match until the condition holds, for as long as the match goes on: it fails only when the match
    /// stands still, in its clock, its period and its score, for longer than any hold or highlight lasts.
    void Watch(const MatchEngine& match, const std::function<bool()>& done, std::string_view what);
    /// Steps frames and draws the last, without waiting for anything or looking for flaws.
    void Hurry(int frames);

    // Looking.

    Node Find(std::string_view name) const;
    Node FindOptional(std::string_view name) const;
    Node Row(std::string_view list, int index) const;
    bool Sees(std::string_view words) const;
    BasePanel* Front() const;
    SceneID Scene() const { return PanelManager::Instance().CurrentScene(); }

    template <class T>
    bool Showing() const
    {
        return dynamic_cast<T*>(Front()) != nullptr;
    }

    /// Waits for a panel of that class to be in front.
    template <class T>
    T& Expect()
    {
        WaitUntil([this] { return Showing<T>(); }, typeid(T).name());
        return dynamic_cast<T&>(*Front());
    }

    void Require(bool holds, std::string_view what);
    /// Saves `<name>.png`, for a state of a panel beyond its first.
    void Picture(const std::string& name);

    bool IsPortrait() const { return _options.portrait; }
    const std::string& OutFolder() const { return _options.out; }
    /// The game's log, kept beside the pictures.
    std::string LogFile() const { return _options.out + "/touchline.log"; }
    const std::set<std::string>& Flaws() const { return _flaws; }
    void WriteUnreached() const;

private:
    void Step();
    Node ScrollerOf(std::string_view name);
    void Inspect();
    void NoteAPopUpStandingOnAnother();
    void NoteFlaw(const std::string& flaw);
    bool InView(const BasePanel& panel) const;
    Node FindText(std::string_view words) const;
    void ReturnToHub();
    Node FirstAnswer() const;
    void AnswerMail(Mail& mail);
    void GoHome();

    Options _options;
    std::string _dataFolder;
    Date _day;
    std::unique_ptr<Game> _game;
    std::set<std::string> _known, _reached, _flaws;
    std::string _popUpWithoutMessage; ///< The player's pop-up that was open with no message in front of it.
    bool _readEveryMessage = false;
    int _messagesRead = 0;
    std::vector<std::pair<std::string, std::string>> _messagesToPicture; ///< Its words, and the picture's name.
    std::vector<Connection> _connections;
};

/// What to look for of a term in the language of the tour: the longest run of its text between placeholders.
std::string Words(std::string_view term);

/// One walk through a part of the game, from `Tour::Begin` on. It goes by the name of its file:
///
///     const Journey kSellingAPlayer([](Tour& tour) { ... });
struct Journey {
    explicit Journey(std::function<void(Tour&)> steps, const char* file = __builtin_FILE());
    static std::vector<const Journey*>& All();

    std::string name;
    std::function<void(Tour&)> walk;
};
