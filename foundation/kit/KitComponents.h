// Registers the kit's drawing components under the names templates use ("RadarMap",
// "ExtendImage"); the program calls it once at start-up, and repeating it is harmless.
#pragma once

void RegisterKitComponents();
