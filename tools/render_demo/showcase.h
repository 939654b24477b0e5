// The showcase scene of the render demo.
#pragma once

class Engine;

// animate: the win light sweeps to and fro, so every frame changes.
void BuildShowcase(Engine& engine, bool animate);
