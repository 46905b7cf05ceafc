#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <time.h>

// What the start-up benchmark and its bare window share: one clock readable across processes,
// the resident memory, and the wait for a window's first paint.

// Nanoseconds of the monotonic clock, the same in every process of the machine.
inline long long AdessoNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Resident memory of this process in KiB (VmRSS), 0 when unknown.
inline long RssKb()
{
    long kb = 0;
    if (FILE *f = std::fopen("/proc/self/status", "r")) {
        char riga[256];
        while (std::fgets(riga, sizeof riga, f))
            if (std::strncmp(riga, "VmRSS:", 6) == 0) {
                kb = std::strtol(riga + 6, nullptr, 10);
                break;
            }
        std::fclose(f);
    }
    return kb;
}

// Runs the event loop until w has been painted once (at most ten seconds).
inline void AttendiDisegno(QWidget *w)
{
    struct Spia : QObject {
        bool dipinto = false;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint) dipinto = true;
            return false;
        }
    } spia;
    w->installEventFilter(&spia);
    QTimer sveglia; // wakes the wait below when no event comes
    sveglia.start(1);
    QElapsedTimer limite;
    limite.start();
    while (!spia.dipinto && limite.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    w->removeEventFilter(&spia);
}

// The lines a measured child prints: start-up time from the application object, memory and
// the clock once its window is painted; then the clock at the exit command.
inline void StampaAvvio(long long inizio)
{
    const long long adesso = AdessoNs();
    std::printf("avvio %lld %ld %lld\n", adesso - inizio, RssKb(), adesso);
    std::fflush(stdout);
}
inline void StampaUscita()
{
    std::printf("uscita %lld\n", AdessoNs());
    std::fflush(stdout);
}
