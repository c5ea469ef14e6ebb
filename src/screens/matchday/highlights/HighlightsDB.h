#pragma once

#include "base/Bytes.h"

#include <array>

/// The catalogue of recorded highlights: what each ends in, and how it gets there.
class HighlightsDB {
public:
    enum class Outcome { Invalid = -1, Goal, Miss, Save, PenAwarded, ShotBlocked, OffsideGoal, Count };

    // Bits of the masks that a search takes.
    struct Action {
        enum : int { Shot = 1, ShotLong = 2, Header = 4, Penalty = 8, FreeKick = 16, DivingHeader = 32, Any = 255 };
    };
    struct BuildUp {
        enum : int {
            Open = 1,
            Cross = 2,
            Through = 4,
            LongBall = 8,
            Corner = 16,
            FreeKick = 32,
            Penalty = 64,
            Tackle = 128,
            Any = 255
        };
    };
    struct Quality {
        enum : int {
            Clean = 1,
            OffGK = 2,
            Rebound = 4,
            Scrappy = 8,
            Corner = 16,
            OwnGoal = 32,
            OneVOne = 64,
            Any = 255
        };
    };

    static constexpr size_t kNameLength = 5;
    static constexpr const char* kFolder = "KYT/HDB/";

    struct THDBEntry {
        std::string sName;
        uint8_t iAction = 0;  ///< The number of its one `Action` bit.
        uint8_t iBuildUp = 0; ///< The number of its one `BuildUp` bit.
        uint8_t iQuality = 0; ///< Any of the `Quality` bits.
    };
    struct HightLightOutcome {
        std::vector<THDBEntry> entries;
    };

    /// From the package.
    static HighlightsDB Load();
    /// The data may stop after any outcome's block.
    static HighlightsDB Read(ByteSpan data);

    /// The entries that fit all three masks, in the order of the file.
    std::vector<THDBEntry> Search(Outcome outcome, int action, int buildUp, int quality) const;
    /// Keeps the entries that have every one of these qualities.
    static void MatchAllQuality(std::vector<THDBEntry>& list, int quality);

    std::array<HightLightOutcome, static_cast<size_t>(Outcome::Count)> outcomes;

private:
    static HightLightOutcome ReadOutcomeData(ByteReader& reader);
};
