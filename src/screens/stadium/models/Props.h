#pragma once

#include "screens/stadium/models/ModelKit.h"

/// What the buildings of the grounds are put together from. Each stands on the kit's spot, with its front to the south.
namespace Props {

/// A `variety` picks a size or a colour; any number will do.
void Tree(const ModelKit& kit, int variety);
void TreeRow(const ModelKit& kit, float length);
void Wood(const ModelKit& kit, float width, float depth, int trees);
void Car(const ModelKit& kit, int variety);
void Van(const ModelKit& kit, float length, Colour stripe);
void CarPark(const ModelKit& kit, int bays, int rows);
void Flag(const ModelKit& kit, Colour colour);
void Parasol(const ModelKit& kit, Colour colour);
/// A few people in one colour, scattered over so many metres.
void People(const ModelKit& kit, int count, float spread, Colour shirt);

/// Marked out in proportion to its length, with goals.
void Pitch(const ModelKit& kit, float length);
void Rail(const ModelKit& kit, float width, float depth);
/// Its lamps shine on the kit's spot from (x, z).
void Floodlight(const ModelKit& kit, float x, float z, float height);
void Floodlights(const ModelKit& kit, float width, float depth, float height);
void Pool(const ModelKit& kit, float width, float depth);

void House(const ModelKit& kit, float width, float depth, Colour walls, Colour roof);
/// Flat-roofed, with a band of windows to each storey. Answers the kit for its roof.
ModelKit Block(const ModelKit& kit, float width, float depth, int storeys, Colour walls, Colour trim);
/// A round tower of glass. Answers the kit for its roof.
ModelKit Rotunda(const ModelKit& kit, float radius, int storeys, Colour trim);
void Hall(const ModelKit& kit, float width, float depth, Colour roof, Colour trim);
void Kiosk(const ModelKit& kit, Colour awning);
void SolarPanels(const ModelKit& kit, int count);

/// Hoardings round a plot, with a crane in one corner.
void BuildingSite(const ModelKit& kit, float width, float depth, float craneHeight);

} // namespace Props
