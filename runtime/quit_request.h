#pragma once
// Whether the show has been asked to end: the window closed, Escape pressed, or the process
// told to stop (SDL turns SIGINT and SIGTERM into a quit event). Reads every pending event.
bool quitRequested();
