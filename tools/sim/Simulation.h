#pragma once

#include "autoplay/AutoPlayer.h"
#include "base/Date.h"
#include "base/Event.h"
#include "sim/ManagerWatch.h"
#include "sim/MarketWatch.h"
#include "sim/Options.h"
#include "sim/Report.h"

#include <array>
#include <ctime>
#include <map>
#include <unordered_map>

/// One career played from the command line: timed, checked every week, and put away and reloaded if asked.
class Simulation {
public:
    explicit Simulation(const Options& options);
    ~Simulation();

    /// Prints a line for each season. Throws at the first fault.
    Report Run();

    /// The kinds of warning and error that the game has logged, with how often.
    const std::map<std::string, int>& Complaints() const { return _complaints; }

private:
    /// In milliseconds.
    struct DayTime {
        double playing = 0;
        double saving = 0;
    };

    /// Takes the count of the season `before` once the new season's first day is through, and tells it.
    SeasonReport PlaySeason(SeasonReport* before);
    /// Plays the first day of the next season to take the last season's settled count.
    void Settle(SeasonReport& last);
    /// Once a day: how long each club's key posts have stood empty.
    void LookAtBackRooms(SeasonReport& season);
    /// Plays on until the date moves.
    DayTime PlayDay();
    void ComeToRest();
    double Step();
    void SaveAndReload();
    void NoteComplaint(const std::string& line);

    Options _options;
    AutoPlayer _player;
    MarketWatch _market;
    ManagerWatch _manager{_player};
    Date _lastReload;
    int _framesToday = 0;
    std::vector<double> _saveTimes;
    std::vector<double> _loadTimes;
    std::map<std::string, int> _complaints;
    /// A club's manager's, head coach's and academy manager's posts as the days have found them.
    struct EmptyPosts {
        std::array<int, 3> days{};         ///< The days for which each has stood empty.
        std::array<int, 3> computerDays{}; ///< Of those days, the ones since the club was last the user's.
        std::array<bool, 3> users{};       ///< Whether the club was the user's at some time since it fell empty.
    };
    /// By club id.
    std::unordered_map<int, EmptyPosts> _emptyPosts;
    std::string _fatalComplaint;
    Connection _logging;
    /// A save on the way to a scene can come in the same frame as the end of a day's play; it is counted apart.
    Connection _saving;
    std::clock_t _saveStarted = 0;
    double _savedInStep = 0;
};
