#pragma once
// The show's frame loop, slaved to the music: it runs until the music is a quarter of a second
// from its end (or has stopped), the window is closed or Escape is pressed.

// Whether the music has reached the point where the show ends: a quarter of a second before the
// song's end, or any later position, or a position that cannot be read (negative or not a number).
bool musicAtEnd(double time, double length);

void mainLoop();
