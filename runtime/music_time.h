#pragma once
// Position of the music for the current frame, in seconds: the show's only clock.
extern float musicTime;
