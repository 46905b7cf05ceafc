#pragma once

// Child processes standing for workstations that share one folder: each is forked at
// avvia(), waits until via() and then runs its work once, exiting with 0 when the work
// returned true. The work runs in a forked copy of the test, so it uses no QTest macro.

#include <QList>

#include <csignal>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

class ProcessiConcorrenti
{
public:
    ProcessiConcorrenti()
    {
        for (int *p : {m_via, m_segnale, m_fine})
            if (::pipe(p) != 0) p[0] = p[1] = -1;
    }
    ~ProcessiConcorrenti()
    {
        // A test that failed half-way leaves no child of its own behind.
        for (pid_t pid : m_figli) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        for (int *p : {m_via, m_segnale, m_fine})
            for (int i = 0; i < 2; ++i)
                if (p[i] >= 0) ::close(p[i]);
    }
    ProcessiConcorrenti(const ProcessiConcorrenti &) = delete;
    ProcessiConcorrenti &operator=(const ProcessiConcorrenti &) = delete;

    void avvia(const std::function<bool()> &lavoro)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(m_via[1]);
            ::close(m_fine[1]);
            char c;
            while (::read(m_via[0], &c, 1) > 0) {
            }
            ::_exit(lavoro() ? 0 : 1);
        }
        if (pid > 0)
            m_figli << pid;
        else
            m_esito = false;
    }

    // Starts every child at once.
    void via() { chiudi(m_via[1]); }

    // Whether a child is still at work.
    bool inCorso()
    {
        for (qsizetype i = m_figli.size() - 1; i >= 0; --i) {
            int stato = 0;
            if (::waitpid(m_figli[i], &stato, WNOHANG) == m_figli[i]) {
                raccogli(stato);
                m_figli.removeAt(i);
            }
        }
        return !m_figli.isEmpty();
    }

    // Waits for every child; true when each one's work succeeded.
    bool attendi()
    {
        for (pid_t pid : m_figli) {
            int stato = 0;
            if (::waitpid(pid, &stato, 0) == pid)
                raccogli(stato);
            else
                m_esito = false;
        }
        m_figli.clear();
        return m_esito;
    }

    // A child tells the parent it has got somewhere; the parent waits for that.
    void segnala()
    {
        const char c = 1;
        if (::write(m_segnale[1], &c, 1) != 1) ::_exit(2);
    }
    bool aspettaSegnale(int millisecondi = 10000)
    {
        pollfd p{m_segnale[0], POLLIN, 0};
        char c;
        return ::poll(&p, 1, millisecondi) == 1 && ::read(m_segnale[0], &c, 1) == 1;
    }

    // The parent lets children waiting in aspettaFine() go on.
    void fine() { chiudi(m_fine[1]); }
    void aspettaFine()
    {
        char c;
        while (::read(m_fine[0], &c, 1) > 0) {
        }
    }

private:
    static void chiudi(int &fd)
    {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    void raccogli(int stato)
    {
        if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0) m_esito = false;
    }

    int m_via[2];
    int m_segnale[2];
    int m_fine[2];
    QList<pid_t> m_figli;
    bool m_esito = true;
};
