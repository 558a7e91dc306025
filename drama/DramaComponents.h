// Registers the drama engine's components by class name (the interpreter, the battle's drama
// layer, the trigger tester and its units); the program calls it once at start-up, and repeating
// it is harmless.
#pragma once

void RegisterDramaComponents();
