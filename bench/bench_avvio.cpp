// Start-up and exit of the whole program, each next to a bare Qt window (finestra_nuda) built
// the same way, in alternating child processes of the same run:
// - start-up: from the application object to the login window painted (avvio), the same
//   from the start of the process, libraries loaded included (processo), and the resident
//   memory at that moment (rss_MB) and once every application window has been built
//   (rss_tutte_MB), as after the password;
// - exit: from the start menu's exit command to the end of the process (teardown included),
//   timed by this process on the clock both share.
// Next to them, the same bare window with one line of text: the share of the start-up that
// goes to loading the system's fonts, which any window showing text pays.
// Offscreen unless QT_QPA_PLATFORM says otherwise (under xvfb-run: QT_QPA_PLATFORM=xcb).
// Run from a Release build (scripts/bench.sh).
#include "AttesaDisegno.h"
#include "programma/AvvioProgramma.h"
#include "shell/Avvio.h"
#include "shell/Password.h"
#include "ui/Applicazione.h"
#include "ui/Finestre.h"
#include "ui/TornaAlMenu.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace
{

// The child: the program as main() starts it, then as after a correct password the start
// menu, whose exit picture ends it, after every application window has been built. The
// process ends as main() ends it.
int Figlio(int argc, char **argv)
{
    const long long inizio = AdessoNs();
    PreparaCaratteri();
    Applicazione app(argc, argv);
    PreparaApplicazione();
    AvviaProgramma();
    AttendiDisegno(frmPassword);
    StampaAvvio(inizio);
    // As a user finds it after typing the password: every application window built.
    while (Finestre::costruisciProssima()) {
    }
    std::printf("completo %ld\n", RssKb());
    std::fflush(stdout);
    MostraFinestra(QStringLiteral("frmAvvio"));
    frmPassword->hide();
    AttendiDisegno(frmAvvio);
    QTimer::singleShot(0, frmAvvio, [] {
        StampaUscita();
        frmAvvio->findChild<QAbstractButton *>(QStringLiteral("imgEsci"))->click();
    });
    FinisciProcesso(app.exec());
}

struct Misura {
    double avvio_ms = 0, processo_ms = 0, rss_mb = 0, rss_completo_mb = 0, uscita_ms = 0;
    bool ok = false;
};

std::string &Eseguibile()
{
    static std::string e;
    return e;
}

// Runs one child and reads its lines; the exit ends when the process has been reaped.
Misura Esegui(const std::vector<std::string> &argomenti)
{
    Misura m;
    int tubo[2];
    if (pipe(tubo) != 0) return m;
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, tubo[1], 1);
    posix_spawn_file_actions_addclose(&azioni, tubo[0]);
    std::vector<char *> argv;
    for (const std::string &a : argomenti)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const long long partenza = AdessoNs();
    const int r = posix_spawn(&pid, argv[0], &azioni, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&azioni);
    close(tubo[1]);
    if (r != 0) {
        close(tubo[0]);
        return m;
    }
    std::string uscita;
    char buf[4096];
    ssize_t n;
    while ((n = read(tubo[0], buf, sizeof buf)) > 0)
        uscita.append(buf, size_t(n));
    close(tubo[0]);
    int stato = 0;
    waitpid(pid, &stato, 0);
    const long long fine = AdessoNs();
    long long avvio = 0, istante = 0, dipinta = 0;
    long rss = 0, completo = 0;
    for (size_t i = 0; i < uscita.size();) {
        const size_t j = uscita.find('\n', i);
        const std::string riga = uscita.substr(i, j == std::string::npos ? j : j - i);
        std::sscanf(riga.c_str(), "avvio %lld %ld %lld", &avvio, &rss, &dipinta);
        std::sscanf(riga.c_str(), "uscita %lld", &istante);
        std::sscanf(riga.c_str(), "completo %ld", &completo);
        if (j == std::string::npos) break;
        i = j + 1;
    }
    m.ok = avvio > 0 && istante > 0 && WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
    m.avvio_ms = double(avvio) / 1e6;
    m.processo_ms = double(dipinta - partenza) / 1e6;
    m.rss_mb = double(rss) / 1024.0;
    m.rss_completo_mb = double(completo) / 1024.0;
    m.uscita_ms = double(fine - istante) / 1e6;
    return m;
}

double Mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t k = v.size() / 2;
    return v.size() % 2 ? v[k] : (v[k - 1] + v[k]) / 2;
}

// Alternating runs of the bare window and the program; the medians are reported.
void AvvioEUscita(benchmark::State &state)
{
    const std::string nuda = QFileInfo(QString::fromStdString(Eseguibile()))
                                 .dir()
                                 .filePath("finestra_nuda")
                                 .toStdString();
    // Warm the page cache for both.
    Esegui({nuda, "--misura"});
    Esegui({Eseguibile(), "--figlio"});
    std::vector<double> pa, pp, pr, pc, pu, na, np, nr, nu, ta;
    for (auto _ : state) {
        const Misura n = Esegui({nuda, "--misura"});
        const Misura p = Esegui({Eseguibile(), "--figlio"});
        const Misura t = Esegui({nuda, "--misura", "--testo"});
        if (!n.ok || !p.ok || !t.ok) {
            state.SkipWithError("a child did not start or end as expected");
            return;
        }
        na.push_back(n.avvio_ms), nr.push_back(n.rss_mb), nu.push_back(n.uscita_ms);
        pa.push_back(p.avvio_ms), pr.push_back(p.rss_mb), pu.push_back(p.uscita_ms);
        pc.push_back(p.rss_completo_mb);
        ta.push_back(t.avvio_ms);
        np.push_back(n.processo_ms), pp.push_back(p.processo_ms);
        state.SetIterationTime(p.avvio_ms / 1e3);
    }
    const double a = Mediana(pa), an = Mediana(na);
    state.counters["avvio_ms"] = a;
    state.counters["avvio_nuda_ms"] = an;
    state.counters["avvio_rapporto"] = an > 0 ? a / an : 0;
    const double at = Mediana(ta);
    state.counters["avvio_nuda_testo_ms"] = at;
    state.counters["avvio_rapporto_testo"] = at > 0 ? a / at : 0;
    const double d = Mediana(pp), dn = Mediana(np);
    state.counters["processo_ms"] = d;
    state.counters["processo_nuda_ms"] = dn;
    state.counters["processo_rapporto"] = dn > 0 ? d / dn : 0;
    state.counters["rss_MB"] = Mediana(pr);
    state.counters["rss_nuda_MB"] = Mediana(nr);
    state.counters["rss_tutte_MB"] = Mediana(pc);
    state.counters["uscita_ms"] = Mediana(pu);
    state.counters["uscita_nuda_ms"] = Mediana(nu);
}

} // namespace

BENCHMARK(AvvioEUscita)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], "--figlio") == 0) return Figlio(argc, argv);
    char percorso[4096];
    const ssize_t n = readlink("/proc/self/exe", percorso, sizeof percorso - 1);
    Eseguibile() = n > 0 ? std::string(percorso, size_t(n)) : std::string(argv[0]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
