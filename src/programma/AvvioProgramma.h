#pragma once

// Loads the system's font configuration on another core while the application object is
// being made, so the login window's first text does not wait for it. Called first in main();
// PreparaApplicazione() waits for it to end.
void PreparaCaratteri();

// What main() sets on the application object before the windows: name, icon, Qt's own texts
// in Italian. The start-up benchmark calls it too, so it measures the program's own start.
void PreparaApplicazione();

// Start-up of the program, before the message loop: format settings, quitting only on
// request, every window created once in the fixed order and registered under its name, then
// the login window shown (the only visible window). main() and the tests call it after
// installing their seams.
void AvviaProgramma();

// Destroys every registered window (after the message loop, or at the end of a test).
void ChiudiProgramma();

// Ends the process once the message loop has ended. Every handler has written its files whole
// before returning (records in place, settings through a flushed temporary renamed over the
// old file), and locks held through the kernel end with the process, so nothing is left to
// save: the windows and the toolkit are not torn down one by one, which took longer than the
// whole start-up.
[[noreturn]] void FinisciProcesso(int esito);
