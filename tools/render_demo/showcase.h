// The showcase scene of the render demo.
#pragma once

class Engine;

void BuildShowcase(Engine& engine);
