#pragma once

class Club;

/// How a club's crest is put together, and when two of them could be taken for each other. A crest is one of the art
/// library's designs, picked by the club's id, drawn in the club's first two colours.
namespace Crests {

// The numbers of outlines, fields and charges share no factor, so neighbouring designs differ in all three.
constexpr int kOutlines = 11;
constexpr int kFields = 13;
constexpr int kCharges = 29;
constexpr int kDesigns = kOutlines * kFields * kCharges;

/// The design a club of that id wears, from 1; 0, the neutral one, for a free agent or no club.
int DesignOf(int clubID);

/// The figure in the middle of a design, which is what the eye meets first.
constexpr int ChargeOf(int design)
{
    return design % kCharges;
}

/// The outline of a design, by which crests of a kind are told at a glance: a shield, a roundel or another form.
constexpr int OutlineOf(int design)
{
    return design % kOutlines;
}

/// Two crests with the same charge in much the same two colours, in either order, which in a table's row read as one
/// club's.
bool LookAlike(const Club& one, const Club& other);

/// Two crests of one kind of outline in much the same two colours, in either order: at the size of a table's row the
/// charge is too small to tell them apart, so two clubs of one league must not wear them.
bool LookClose(const Club& one, const Club& other);

} // namespace Crests
