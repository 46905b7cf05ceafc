#include "programma/AvvioProgramma.h"

#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include "jobsheets/AnteprimaLav.h"
#include "jobsheets/Crea_PDF_Lav.h"
#include "jobsheets/DaRiconsegnare.h"
#include "jobsheets/ExpLavoro.h"
#include "jobsheets/ImportaMagazzinoDoc.h"
#include "jobsheets/Lavoro.h"
#include "jobsheets/MenuLavoro.h"
#include "jobsheets/MenuRiepLavoro.h"
#include "jobsheets/NumerazioneDoc.h"
#include "jobsheets/RiepLavoro.h"
#include "jobsheets/StampaDet.h"
#include "jobsheets/StampaLav.h"
#include "jobsheets/TrovaLavoro.h"
#include "quotes/AnteprimaPrev_PB.h"
#include "quotes/Crea_PDF_Prev_PB.h"
#include "quotes/DatiVeicolo_PB.h"
#include "quotes/ExpPreventivi_PB.h"
#include "quotes/ImportaMagazzino_PB.h"
#include "quotes/Numerazione_PB.h"
#include "quotes/PreventiviBrevi.h"
#include "quotes/Sospesi_PB.h"
#include "quotes/StampaPrev_PB.h"
#include "quotes/TrovaPreventivi_PB.h"
#include "registries/Clienti.h"
#include "registries/ExpClienti.h"
#include "registries/ExpFornitori.h"
#include "registries/Fornitori.h"
#include "registries/Ricontatta.h"
#include "registries/RicontattaFor.h"
#include "registries/TrovaClienti.h"
#include "registries/TrovaFornitori.h"
#include "schedule/Confermati.h"
#include "schedule/DaConfermare.h"
#include "schedule/ExpGiornaliere.h"
#include "schedule/ExpImminenti.h"
#include "schedule/ExpMensili.h"
#include "schedule/ExpScadenzario.h"
#include "schedule/NonConfermati.h"
#include "schedule/Scadenzario.h"
#include "schedule/TrovaScadenzario.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "ui/AllegaCartella.h"
#include "ui/Carta.h"
#include "ui/CodFisc.h"
#include "ui/Finestre.h"
#include "ui/Guida.h"
#include "ui/Iban.h"
#include "ui/Logo.h"
#include "ui/PartitaIva.h"
#include "ui/Programma.h"
#include "ui/TornaAlMenu.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Magazzino.h"
#include "warehouse/MenuRiepilogo.h"
#include "warehouse/Riepilogo.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

#include "ui/Disegni.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPalette>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <type_traits>

#if __has_include(<fontconfig/fontconfig.h>)
#include <fontconfig/fontconfig.h>
#define BRENNOMAR_FONTCONFIG 1
#endif

namespace
{
// Registers nome for a window of class T, in its place of the creation order, binding its
// global when given. Only the login window, the main window, is built at once: the program
// is in the user's hands as soon as it shows. The application windows are built in their
// order right after, while the login window waits for the password (ContinuaCreazione); the
// global of a dialog, which is never shown, when its name is first looked up. Any window
// looked up before its turn is built then. A dialog class also gets nome's factory, so any
// window can open a fresh instance by name.
template <class T> void Crea(const char *nome, T **globale = nullptr)
{
    const QString n = QString::fromLatin1(nome);
    constexpr bool dialogo = std::is_base_of_v<QDialog, T> && std::is_constructible_v<T, QWidget *>;
    if constexpr (dialogo) Finestre::registraFabbrica<T>(n);
    Finestre::registraPigra<T>(n, globale, !dialogo);
}

// Builds the next application window, one per turn of the event loop so the login window
// answers the keyboard in between.
void ContinuaCreazione()
{
    QTimer::singleShot(0, qApp, [] {
        if (Finestre::costruisciProssima()) ContinuaCreazione();
    });
}

// Starts the building once the main window has been drawn for the first time (or after a
// second, should it not be drawn).
class AvvioCreazione : public QObject
{
public:
    explicit AvvioCreazione(QWidget *principale) : QObject(principale)
    {
        principale->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { parti(); });
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) QTimer::singleShot(0, this, [this] { parti(); });
        return false;
    }

private:
    void parti()
    {
        if (m_partita) return;
        m_partita = true;
        ContinuaCreazione();
        deleteLater();
    }
    bool m_partita = false;
};
} // namespace

namespace
{
std::thread &Caratteri()
{
    static std::thread t;
    return t;
}
} // namespace

void PreparaCaratteri()
{
#ifdef BRENNOMAR_FONTCONFIG
    // Reading the configuration and the font caches takes as long as making the application
    // object; fontconfig is thread-safe, and Qt finds it loaded when it first needs a font.
    if (!Caratteri().joinable()) Caratteri() = std::thread([] { FcInit(); });
#endif
}

void PreparaApplicazione()
{
    QCoreApplication::setApplicationName(QStringLiteral("Brennomar"));
    QApplication::setWindowIcon(QIcon(Disegni::Simbolo(Disegni::Icona::Lucchetto, 64)));
    Programma::InstallaTraduzioni();
    // The icon draws no text: the fonts are waited for only now.
    if (Caratteri().joinable()) Caratteri().join();
}

void AvviaProgramma()
{
    Programma::ImpostaFormati();
    QApplication::setQuitOnLastWindowClosed(false);
    // The style's selection blue is too light for the white of selected text.
    QPalette tavolozza = QApplication::palette();
    tavolozza.setColor(QPalette::Highlight, QColor(0x1F, 0x5F, 0x9F));
    QApplication::setPalette(tavolozza);

    // The creation order of the 64 windows.
    Finestre::registra(QStringLiteral("frmPassword"), new TfrmPassword, &frmPassword);
    Crea<TfrmAvvio>("frmAvvio", &frmAvvio);
    Crea<TfrmCambiaPassword>("frmCambiaPassword", &frmCambiaPassword);
    Crea<TfrmCarta>("frmCarta", &frmCarta);
    Crea<TfrmCodFisc>("frmCodFisc", &frmCodFisc);
    Crea<TfrmGuida>("frmGuida", &frmGuida);
    Crea<TfrmIban>("frmIban", &frmIban);
    Crea<TfrmInfo>("frmInfo", &frmInfo);
    Crea<TfrmPartitaIva>("frmPartitaIva", &frmPartitaIva);
    Crea<TfrmSplash>("frmSplash", &frmSplash);
    Crea<TfrmFlotta>("frmFlotta", &frmFlotta);
    Crea<TfrmAllegaCartella>("frmAllegaCartella", &frmAllegaCartella);
    Crea<TfrmTrovaFlotta>("frmTrovaFlotta", &frmTrovaFlotta);
    Crea<TfrmDisponibili>("frmDisponibili", &frmDisponibili);
    Crea<TfrmExpFlotta>("frmExpFlotta", &frmExpFlotta);
    Crea<TfrmTrovaClienti>("frmTrovaClienti", &frmTrovaClienti);
    Crea<TfrmClienti>("frmClienti", &frmClienti);
    Crea<TfrmRicontatta>("frmRicontatta", &frmRicontatta);
    Crea<TfrmExpClienti>("frmExpClienti", &frmExpClienti);
    Crea<TfrmFornitori>("frmFornitori", &frmFornitori);
    Crea<TfrmTrovaFornitori>("frmTrovaFornitori", &frmTrovaFornitori);
    Crea<TfrmExpFornitori>("frmExpFornitori", &frmExpFornitori);
    Crea<TfrmRicontattaFor>("frmRicontattaFor", &frmRicontattaFor);
    Crea<TfrmMagazzino>("frmMagazzino", &frmMagazzino);
    Crea<TfrmGiacenza>("frmGiacenza", &frmGiacenza);
    Crea<TfrmSottoscorta>("frmSottoscorta", &frmSottoscorta);
    Crea<TfrmExpMagazzino>("frmExpMagazzino", &frmExpMagazzino);
    Crea<TfrmTrovaMagazzino>("frmTrovaMagazzino", &frmTrovaMagazzino);
    Crea<TfrmDatiPneumatici>("frmDatiPneumatici", &frmDatiPneumatici);
    Crea<TfrmMenuRiepilogo>("frmMenuRiepilogo", &frmMenuRiepilogo);
    Crea<TfrmRiepilogo>("frmRiepilogo", &frmRiepilogo);
    Crea<TfrmMenuLavoro>("frmMenuLavoro", &frmMenuLavoro);
    Crea<TfrmMenuRiepLavoro>("frmMenuRiepLavoro", &frmMenuRiepLavoro);
    Crea<TfrmRiepLavoro>("frmRiepLavoro");
    Crea<TfrmLavoro>("frmLavoro", &frmLavoro);
    Crea<TfrmImportaMagazzinoDoc>("frmImportaMagazzinoDoc", &frmImportaMagazzinoDoc);
    Crea<TfrmNumerazioneDoc>("frmNumerazioneDoc", &frmNumerazioneDoc);
    Crea<TfrmDaRiconsegnare>("frmDaRiconsegnare", &frmDaRiconsegnare);
    Crea<TfrmTrovaLavoro>("frmTrovaLavoro", &frmTrovaLavoro);
    Crea<TfrmExpLavoro>("frmExpLavoro", &frmExpLavoro);
    Crea<TfrmStampaLav>("frmStampaLav", &frmStampaLav);
    Crea<TfrmAnteprimaLav>("frmAnteprimaLav", &frmAnteprimaLav);
    Crea<TfrmCrea_PDF_Lav>("frmCrea_PDF_Lav", &frmCrea_PDF_Lav);
    Crea<TfrmStampaDet>("frmStampaDet", &frmStampaDet);
    Crea<TfrmScadenzario>("frmScadenzario", &frmScadenzario);
    Crea<TfrmExpImminenti>("frmExpImminenti", &frmExpImminenti);
    Crea<TfrmExpGiornaliere>("frmExpGiornaliere", &frmExpGiornaliere);
    Crea<TfrmExpMensili>("frmExpMensili", &frmExpMensili);
    Crea<TfrmExpScadenzario>("frmExpScadenzario", &frmExpScadenzario);
    Crea<TfrmConfermati>("frmConfermati", &frmConfermati);
    Crea<TfrmNonConfermati>("frmNonConfermati", &frmNonConfermati);
    Crea<TfrmTrovaScadenzario>("frmTrovaScadenzario", &frmTrovaScadenzario);
    Crea<TfrmDaConfermare>("frmDaConfermare", &frmDaConfermare);
    Crea<TfrmPreventiviBrevi>("frmPreventiviBrevi", &frmPreventiviBrevi);
    Crea<TfrmLogo>("frmLogo", &frmLogo);
    Crea<TfrmImportaMagazzino_PB>("frmImportaMagazzino_PB", &frmImportaMagazzino_PB);
    Crea<TfrmNumerazione_PB>("frmNumerazione_PB", &frmNumerazione_PB);
    Crea<TfrmDatiVeicolo_PB>("frmDatiVeicolo_PB", &frmDatiVeicolo_PB);
    Crea<TfrmTrovaPreventivi_PB>("frmTrovaPreventivi_PB", &frmTrovaPreventivi_PB);
    Crea<TfrmSospesi_PB>("frmSospesi_PB", &frmSospesi_PB);
    Crea<TfrmExpPreventivi_PB>("frmExpPreventivi_PB", &frmExpPreventivi_PB);
    Crea<TfrmAnteprimaPrev_PB>("frmAnteprimaPrev_PB", &frmAnteprimaPrev_PB);
    Crea<TfrmStampaPrev_PB>("frmStampaPrev_PB", &frmStampaPrev_PB);
    Crea<TfrmCrea_PDF_Prev_PB>("frmCrea_PDF_Prev_PB", &frmCrea_PDF_Prev_PB);

    MostraFinestra(QStringLiteral("frmPassword"));
    new AvvioCreazione(frmPassword);
}

void FinisciProcesso(int esito)
{
    std::fflush(nullptr);
    std::_Exit(esito);
}

void ChiudiProgramma()
{
    Finestre::distruggiTutte();
}
