#pragma once

// Start-up of the program, before the message loop: format settings, quitting only on
// request, every window created once in the fixed order and registered under its name, then
// the login window shown (the only visible window). main() and the tests call it after
// installing their seams.
void AvviaProgramma();

// Destroys every registered window (after the message loop, or at the end of a test).
void ChiudiProgramma();
