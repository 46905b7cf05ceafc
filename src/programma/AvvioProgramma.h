#pragma once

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
