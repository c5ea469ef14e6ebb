#pragma once

#include "tour/Tour.h"

#include <fstream>
#include <map>
#include <random>

/// Taps, drags, types and goes back at random, without waiting for anything, and favours what it has tried least.
///
/// It throws when the game does, when input stays locked, and when a screen or a day has no way out. The seed also
/// picks the role and the time of year. Every move is written to "monkey.txt" before it is made.
class Monkey {
public:
    Monkey(Tour& tour, int seed);

    void Play(int steps);

private:
    void StartCareer();
    void Move();
    void Work(const Node& control, const std::vector<Node>& controls);
    std::vector<Node> ControlsInReach();
    const Node& LeastTried(const std::vector<Node>& controls);
    void CheckProgress();
    std::string Place() const;
    int Below(int limit) { return static_cast<int>(_random() % limit); }

    Tour& _tour;
    int _seed;
    std::mt19937 _random;
    std::ofstream _trail;
    std::map<std::string, int> _tries;

    int _step = 0;
    std::string _place;
    Date _day;
    int _placeSince = 0, _daySince = 0, _employedAt = 0, _unlockedAt = 0;
};
