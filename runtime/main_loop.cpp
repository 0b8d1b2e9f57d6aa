/*
 * Runs the frame loop. Each pass reads the sync tracks at the music's current row, updates
 * musicTime, takes the active part and its time from the tracks, then draws, swaps and updates the
 * audio.
 */
#include "runtime/main_loop.h"

#include <SDL2/SDL.h>

#include "runtime/frame_driver.h"
#include "runtime/quit_request.h"
#include "audio/music.h"
#include "sync/part_selection.h"
#include "sync/sync_tracks.h"
#include "runtime/window.h"

// With a 180 s song, 179.7 plays on and 179.8 ends the show. A NaN fails both comparisons and ends
// it too.
bool musicAtEnd(double time, double length) { return !(time >= 0.0 && time <= length - 0.25); }

void mainLoop() {
    bool quit = false;
    bool playing = true;
    while (!quit) {
        readSyncTracks(musicRow(musicStream));
        updateMusicTime();
        activePart = activePartFrom(SyncValues);
        partTime = partTimeFrom(SyncValues);
        if (playing && musicAtEnd(musicTime, songLength)) {
            playing = false;
            BASS_ChannelPause(musicStream);
            quit = true;
        }
        if (quitRequested()) quit = true;
        renderFrame();
        SDL_GL_SwapWindow(mainWindow);
        BASS_Update(0);
    }
}
