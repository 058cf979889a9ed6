#pragma once
// The circuit's schematic (SchemaCircuit.h) drawn on a canvas of its box's size: erased to the
// panel colour, the wires and symbols in window text, the junction dots filled, each arrow and its
// name in the arrow's colour (the colour of its phasor on the diagram, through the same palette,
// high contrast included), the texts without a box.

#include "canvas/Canvas.h"
#include "panels/SchemaCircuit.h"

void DessinerSchema(TCanvas& canvas, const Schema& schema);
