#pragma once

#include "base/Random.h"
#include "highlightgen/Script.h"

/// The twenty-two players of a script. Each keeps his place in his side's shape until he has to leave for a mark.
class Teams {
public:
    struct Runner {
        Vec3 at; ///< With the height of his jump.
        int sprite = 0;

        Vec3 velocity;
        /// His own reading of his position, and his own pace.
        Vec3 quirk;
        float topSpeed = 0;
        /// The frame of the mark that he is running for.
        int boundFor = -1;
        int direction = 0;
        float strides = 0;
        bool running = false;
    };

    Teams(const Script& script, RandomSource& random);

    /// Moves everybody on to the next frame.
    void Step();
    const Runner& operator[](int slot) const { return _runners[slot]; }

private:
    void ReadThePlay();
    bool RunForMark(int slot);
    void KeepShape(int slot);
    void GiveWay(int slot);
    Vec3 Post(int slot) const;
    Vec3 PostAtSetPiece(int slot) const;
    Vec3 PostAfterStoppage(int slot) const;
    Vec3 Marking(Vec3 zone) const;
    Vec3 Elbowroom(int slot) const;
    const Script::Act* ActOf(int slot) const;
    void Animate(int slot);

    const Script& _script;
    std::array<Runner, KytData::kFigures> _runners;
    int _frame = 0;
    /// Where the ball is about to be.
    Vec3 _focus;
    float _line = 0;
    int _presser = -1;
};
