// Start-up of the screens: every panel, view and row class by name, and the screens' side of the
// lower layers' interfaces in GameHooks (the tip box, the battle HUD).
#pragma once

// Registers every screen class and puts the screens' hook objects into GameHooks::Current(). The
// program calls it before BuildFirstScene; test fixtures call it after the test reset.
void RegisterScreens();
