/*
 * Checks the distances worked out four slots at a time against PitchCoord's own distance for each
 * cell, for every formation. The slots' columns and rows are copied into separate arrays and read
 * in groups of four. The first test computes the distances directly; the second measures tables
 * once per formation and reads steps from them, falling back on the arrays for cells the tables do
 * not cover.
 */
#include "game/match/SlotDistances.h"

#include "game/match/FormationManager.h"

#include <array>
#include <gtest/gtest.h>

// Every slot of every formation, and of none, to every cell of the pitch and of the rows beyond both goal lines that a
// side's shift reaches.
TEST(SlotDistances, FourAtATimeTheyAreTheDistancesOfTheCellsOneByOne)
{
    for (int form = 0; form <= static_cast<int>(FormationID::Count); ++form) {
        const FormationManager::Cells& cells = FormationManager::GetCells(static_cast<FormationID>(form));
        // Twelve places make three full groups of four, and the alignment suits four 32-bit
        // numbers read at once. Places past the last slot stay zero and are not compared.
        alignas(16) std::array<int32_t, 12> columns{}, rows{};
        for (int slot = 0; slot < FormationManager::kSlots; ++slot) {
            columns[slot] = cells[slot].x;
            rows[slot] = cells[slot].y;
        }
        for (int y = -3; y <= PitchCoord::kLastRow + 3; ++y) {
            for (int x = 0; x <= PitchCoord::kLastColumn; ++x) {
                const PitchCoord to{x, y};
                for (int lane = 0; lane < 12; lane += 4) {
                    const Float4 distances = Distances4(&columns[lane], &rows[lane], to);
                    // The lane index is relative to its group: slot 9 is read from lane 1 of the
                    // group that starts at 8.
                    for (int slot = lane; slot < lane + 4 && slot < FormationManager::kSlots; ++slot)
                        ASSERT_EQ(distances[slot - lane], static_cast<float>(cells[slot].Distance(to)))
                            << form << " slot " << slot << " to " << x << "," << y;
                }
            }
        }
    }
}

// The tables' steps are the distance and one, on the tables' cells and beyond them, where they are worked out.
TEST(SlotDistances, TheTablesGiveEverySlotItsStepsToEveryCell)
{
    for (int form = 0; form <= static_cast<int>(FormationID::Count); ++form) {
        const FormationManager::Cells& cells = FormationManager::GetCells(static_cast<FormationID>(form));
        alignas(16) std::array<int32_t, 12> columns{}, rows{};
        for (int slot = 0; slot < FormationManager::kSlots; ++slot) {
            columns[slot] = cells[slot].x;
            rows[slot] = cells[slot].y;
        }
        // Measure must run before any lines are asked for, and again for each formation, as the
        // tables hold that formation's cells.
        SlotDistanceTables tables;
        tables.Measure(columns.data(), rows.data());
        for (int y = SlotDistanceTables::kFirstRow - 2; y <= SlotDistanceTables::kLastRow + 2; ++y) {
            for (int x = -1; x <= PitchCoord::kLastColumn + 1; ++x) {
                const PitchCoord to{x, y};
                const SlotDistanceTables::Lines lines = tables.LinesFor(to);
                const bool inTables = x >= 0 && x <= PitchCoord::kLastColumn && y >= SlotDistanceTables::kFirstRow &&
                                      y <= SlotDistanceTables::kLastRow;
                // A null pointer is how a cell outside the tables is told apart. The loops go two
                // rows and one column past the edges to reach that case on every side.
                ASSERT_EQ(lines.across != nullptr, inTables) << x << "," << y;
                for (int lane = 0; lane < 12; lane += 4) {
                    const Float4 steps = Steps4(lines, columns.data(), rows.data(), to, lane);
                    for (int slot = lane; slot < lane + 4 && slot < FormationManager::kSlots; ++slot)
                        ASSERT_EQ(steps[slot - lane], static_cast<float>(cells[slot].Distance(to) + 1))
                            << form << " slot " << slot << " to " << x << "," << y;
                }
            }
        }
    }
}
