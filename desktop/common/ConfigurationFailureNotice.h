#pragma once

// What a desktop host does when the game's configuration could not be read:
// the start-up (or the run) has stopped, and the player must learn why.
// Prints the message on stderr and returns true; false when nothing failed.
bool noticeConfigurationFailure();
