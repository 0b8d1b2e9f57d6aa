#pragma once
// Sanitizer builds check for leaks at exit, after SDL_Quit has unloaded the GL driver: what the
// driver still held then looks lost, with no library name that a suppression could match. Holding
// every library loaded until exit keeps that memory reachable and the libraries' own leaks (D-Bus)
// named; our leaks show as before.

// Marks every library loaded now to stay loaded until the process ends; nothing without the
// address sanitizer.
void holdLibrariesUntilExit();
