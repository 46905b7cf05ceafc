/*
 * Drives a record-card form from a Descrizione table. The table says which widgets are fields,
 * their typing rules and tab order, the hidden record controls, hints, mandatory and numeric
 * checks, and the archive. Attiva wires whatever widgets exist each time it runs; m_attivati
 * ensures each behaviour, hint and command is hooked up once, and most commands call Attiva first,
 * so widgets built later are wired too. The card's position lives as text in lblPosizione: an
 * empty label reads as 0 (a new card), a number of 1 or more as a stored record, and anything else
 * as -1. Navigation, saving and duplication open ArchivioSchede, act, close it, and report
 * problems through mostraAccesso.
 */
#include "ui/LogicaScheda.h"

#include "common/Ambiente.h"
#include "common/ArchivioSchede.h"
#include "common/Date.h"
#include "common/Numerazione.h"
#include "common/Numeri.h"
#include "common/StringaCorta.h"
#include "common/Testo.h"
#include "ui/CaricaScheda.h"
#include "ui/ChiaveChiamante.h"
#include "ui/ComportamentoCampo.h"
#include "ui/Protezione.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

namespace
{
const QString kPosizione = QStringLiteral("lblPosizione");

// A control counts as a check box by its "chk" name prefix, not by its widget type.
bool Casella(const QString &controllo)
{
    return controllo.startsWith(QLatin1String("chk"));
}
} // namespace

LogicaScheda::LogicaScheda(QWidget *modulo, const Descrizione &descrizione)
    : m_modulo(modulo), m_logica(descrizione)
{
}

LogicaScheda::~LogicaScheda() = default;

QList<CampoModulo> LogicaScheda::comportamenti() const
{
    QList<CampoModulo> righe;
    for (const CampoScheda &c : m_logica.campi) {
        // A check box joins the ring only when the table says so.
        if (!c.invio && Casella(c.controllo)) continue;
        CampoModulo m;
        m.controllo = c.controllo;
        m.filtro = c.filtro;
        m.inDigitazione = c.inDigitazione;
        m.alRilascio = c.alRilascio;
        m.inUscita = c.inUscita;
        m.azzeraScelta = c.azzeraScelta;
        m.normalizza = c.normalizza;
        m.evidenzia = c.evidenzia;
        m.allineamento = c.allineamento;
        // A field with no Invio in the table defaults to Segue.
        m.invio = c.invio.value_or(Invio::Segue);
        m.successivo = c.successivo;
        // k is the index of the record field bound to this control, or -1 when there is no
        // tracciato or no such field.
        const int k = m_logica.tracciato ? m_logica.tracciato->indiceControllo(c.controllo) : -1;
        // An explicit capacity of 0 or more wins; otherwise the record layout's capacity is used;
        // otherwise the CampoModulo default stays.
        if (c.capacita >= 0)
            m.capacita = c.capacita;
        else if (k >= 0)
            m.capacita = m_logica.tracciato->campo(k).capacita;
        righe << m;
    }
    ConcatenaInvio(righe);
    return righe;
}

void LogicaScheda::Attiva()
{
    QWidget *f = m_modulo;
    // A hidden label gives way to a widget of the same name the form built after it.
    for (QPointer<QLabel> &l : m_nascoste) {
        // The QPointer becomes null when its label has been deleted elsewhere.
        if (!l) continue;
        const auto omonimi = f->findChildren<QWidget *>(l->objectName());
        // More than one widget with this name means the form now has its own. Deleting the label
        // nulls its QPointer, and the entry is removed just below.
        if (omonimi.size() > 1) delete l.data();
    }
    m_nascoste.removeAll(nullptr);

    // Behaviours, once per field whose widget exists.
    QList<CampoModulo> nuovi;
    for (const CampoModulo &m : comportamenti()) {
        // A field is skipped if it is already wired or its widget does not exist yet; absent ones
        // are tried again on the next Attiva.
        if (m_attivati.contains(m.controllo) || !f->findChild<QWidget *>(m.controllo)) continue;
        m_attivati.insert(m.controllo);
        nuovi << m;
    }
    ApplicaComportamenti(f, nuovi);

    // The tab order follows the table, check boxes included, whenever a field joined.
    QList<QWidget *> ordine;
    for (const CampoScheda &c : m_logica.campi)
        if (QWidget *w = f->findChild<QWidget *>(c.controllo)) ordine << w;
    // The chain is rebuilt only when the number of widgets found changes. For example, 7 found
    // where 5 were before links 6 pairs in table order.
    if (ordine.size() != m_campiInOrdine) {
        m_campiInOrdine = int(ordine.size());
        for (int i = 1; i < ordine.size(); ++i)
            QWidget::setTabOrder(ordine[i - 1], ordine[i]);
    }

    // The record controls the form never shows are hidden labels, made only when listed: a
    // mistyped name stays missing and NomiSenzaControllo() reports it.
    QStringList nascosti = m_logica.nascosti;
    // lblPosizione is always added, so Posizione and impostaPosizione always have their label.
    nascosti << kPosizione;
    for (const QString &nome : std::as_const(nascosti)) {
        // A widget the form already has under this name is used as it is, and no label is made.
        if (f->findChild<QWidget *>(nome)) continue;
        auto *l = new QLabel(f);
        l->setObjectName(nome);
        l->hide();
        m_nascoste << l;
    }

    // Hints, once per control that exists.
    QList<Suggerimento> suggerimenti;
    for (const Suggerimento &s : m_logica.suggerimenti) {
        // The "?" prefix keeps hint keys apart from field names in the shared m_attivati set, as
        // "!" does for commands.
        const QString chiave = QStringLiteral("?") + s.controllo;
        if (m_attivati.contains(chiave) || !f->findChild<QWidget *>(s.controllo)) continue;
        m_attivati.insert(chiave);
        suggerimenti << s;
    }
    // The backgrounds are passed only on the first call. Later calls pass an empty list and run
    // only when new hints arrived.
    if (!suggerimenti.isEmpty() || !m_sfondiApplicati) {
        ApplicaSuggerimenti(f, suggerimenti, m_sfondiApplicati ? QStringList() : m_logica.sfondi);
        m_sfondiApplicati = true;
    }

    // The family's own commands, wherever the form placed them.
    const QList<std::pair<QString, std::function<void()>>> famiglia = {
        {QStringLiteral("cmdNuovo"), [this] { NuovaScheda(); }},
        {QStringLiteral("cmdSalva"), [this] { SalvaScheda(); }},
        {QStringLiteral("cmdDuplica"), [this] { DuplicaScheda(); }},
        {QStringLiteral("cmdPrimo"), [this] { NavigaArchivio(Comando::Primo); }},
        {QStringLiteral("cmdIndietro"), [this] { NavigaArchivio(Comando::Indietro); }},
        {QStringLiteral("cmdAvanti"), [this] { NavigaArchivio(Comando::Avanti); }},
        {QStringLiteral("cmdUltimo"), [this] { NavigaArchivio(Comando::Ultimo); }},
    };
    for (const auto &[nome, gestore] : famiglia) {
        if (nome == QLatin1String("cmdDuplica") && !m_logica.conDuplica) continue;
        const QString chiave = QStringLiteral("!") + nome;
        // Each command is connected once, and only if its button exists; cmdDuplica is also
        // skipped when conDuplica is off.
        if (m_attivati.contains(chiave) || !comando(nome)) continue;
        m_attivati.insert(chiave);
        collegaComando(nome, gestore);
    }
}

// Gathers every control name the description refers to, removes duplicates, and returns those with
// no widget in the form.
QStringList LogicaScheda::NomiSenzaControllo() const
{
    QStringList nomi;
    if (m_logica.tracciato)
        for (const Campo &c : m_logica.tracciato->campi())
            if (!c.controllo.isEmpty()) nomi << c.controllo;
    for (const CampoScheda &c : m_logica.campi)
        nomi << c.controllo;
    nomi << m_logica.nascosti << kPosizione;
    for (const Obbligatorio &o : m_logica.obbligatori)
        nomi << o.controllo;
    for (const Numerico &n : m_logica.numerici)
        nomi << n.controllo;
    if (!m_logica.primoCampo.isEmpty()) nomi << m_logica.primoCampo;
    for (const Suggerimento &s : m_logica.suggerimenti)
        nomi << s.controllo;
    nomi << m_logica.sfondi << m_logica.conservaInSvuota;
    if (m_logica.conDuplica) nomi << m_logica.svuotaInDuplica;
    nomi.removeDuplicates();
    QStringList mancanti;
    for (const QString &nome : std::as_const(nomi))
        if (!m_modulo->findChild<QWidget *>(nome)) mancanti << nome;
    return mancanti;
}

QAbstractButton *LogicaScheda::comando(const QString &nome) const
{
    return m_modulo->findChild<QAbstractButton *>(nome);
}

QLabel *LogicaScheda::lblPosizione() const
{
    return m_modulo->findChild<QLabel *>(kPosizione);
}

void LogicaScheda::collegaComando(const QString &nome, std::function<void()> f)
{
    QAbstractButton *b = comando(nome);
    // A missing button only logs a warning and nothing is connected.
    if (!b) {
        qWarning("LogicaScheda: comando %s assente", qPrintable(nome));
        return;
    }
    ::Collega(b, &QAbstractButton::clicked, m_modulo, std::move(f));
}

QString LogicaScheda::MessaggioAccesso()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}

QString LogicaScheda::MessaggioNumeroLungo(const QString &nome, int capacita)
{
    return QStringLiteral("Attenzione: il valore del campo \"%1\" ha troppe cifre per essere "
                          "archiviato (al massimo %2 caratteri).\r\n\r\n"
                          "Correggere il valore prima di salvare la scheda.")
        .arg(nome)
        .arg(capacita);
}

void LogicaScheda::rifiuta(const QString &controllo, const QString &testo)
{
    Messaggi::Avviso(testo, m_modulo);
    // CampoRifiutato runs after the warning box and before focus moves to the refused control.
    CampoRifiutato(controllo);
    if (QWidget *w = m_modulo->findChild<QWidget *>(controllo)) w->setFocus(Qt::OtherFocusReason);
}

LogicaScheda::Obbligatorio LogicaScheda::Obbligatorio::Indicare(const QString &controllo,
                                                                const QString &cosa)
{
    // For example, cosa "la data" ends the message with "indicare la data".
    return {controllo,
            QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") + cosa};
}

QString LogicaScheda::MessaggioDataInesistente()
{
    return QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\r"
                          "Per poter salvare la scheda è necessario indicare una data valida nel "
                          "formato gg/mm/anno.");
}

bool LogicaScheda::controllaData(const QString &controllo, bool rifila)
{
    // With rifila, surrounding spaces are dropped before the date is tested; a failed date shows
    // the message and takes focus.
    const QString testo = LeggiDalControllo(m_modulo, controllo);
    if (DataValida(rifila ? Rifila(testo) : testo)) return true;
    rifiuta(controllo, MessaggioDataInesistente());
    return false;
}

void LogicaScheda::proponiNumero(const QString &fileIni, const QString &sezione,
                                 const QString &controlloNumero, const QString &controlloData)
{
    const NumeroNuovo n = ProponiNumero(PercorsoProgramma(fileIni), sezione, PercorsoArchivio(),
                                        m_logica.tracciato->dimensione());
    // lblInizio is written even when the proposal fails.
    ScriviNelControllo(m_modulo, QStringLiteral("lblInizio"), n.inizio);
    // On failure the access message for Nuova is shown, and the number and date controls are left
    // untouched.
    if (!n.ok) {
        mostraAccesso(Comando::Nuova);
        return;
    }
    ScriviNelControllo(m_modulo, controlloNumero, QString::number(n.numero));
    ScriviNelControllo(m_modulo, controlloData, DataInTesto(Oggi()));
}

void LogicaScheda::messaggio(Messaggi::Tipo tipo, const QString &testo)
{
    switch (tipo) {
    case Messaggi::Tipo::Avviso:
        Messaggi::Avviso(testo, m_modulo);
        break;
    case Messaggi::Tipo::Errore:
        Messaggi::Errore(testo, m_modulo);
        break;
    case Messaggi::Tipo::Informazione:
        Messaggi::Informazione(testo, m_modulo);
        break;
    case Messaggi::Tipo::Domanda:
        Messaggi::Domanda(testo, m_modulo);
        break;
    case Messaggi::Tipo::Semplice:
        Messaggi::Messaggio(testo, m_modulo);
        break;
    }
}

void LogicaScheda::mostraAccesso(Comando c)
{
    // Each command has its own message kind from the table; a command not listed gets Errore.
    messaggio(m_logica.accesso.value(c, Messaggi::Tipo::Errore), MessaggioAccesso());
}

QString LogicaScheda::PercorsoArchivio() const
{
    // A custom percorso function wins; otherwise the archive file name is resolved under the
    // program path.
    if (m_logica.percorso) return m_logica.percorso(m_modulo);
    return PercorsoProgramma(m_logica.archivio);
}

LogicaScheda::Percorso LogicaScheda::PercorsoNelControllo(const QString &controllo)
{
    // The returned function reads the control when it is called, so the archive path follows what
    // is in the control at that moment; the name is captured by value.
    return [controllo](const QWidget *modulo) {
        return Rifila(LeggiDalControllo(const_cast<QWidget *>(modulo), controllo));
    };
}

qint64 LogicaScheda::Posizione() const
{
    QLabel *l = lblPosizione();
    const QString t = l ? Rifila(l->text()) : QString();
    // "" reads as 0 and " 12 " as 12, while "0", "-3" or "abc" give -1.
    if (t.isEmpty()) return 0;
    bool ok = false;
    const qint64 k = t.toLongLong(&ok);
    return ok && k >= 1 ? k : -1;
}

void LogicaScheda::impostaPosizione(qint64 k)
{
    // A value of 0 or less clears the label, which then reads back as 0.
    if (QLabel *l = lblPosizione()) l->setText(k > 0 ? QString::number(k) : QString());
}

void LogicaScheda::fuocoSulPrimo()
{
    if (QWidget *w = m_modulo->findChild<QWidget *>(m_logica.primoCampo))
        w->setFocus(Qt::OtherFocusReason);
}

void LogicaScheda::svuotaScelte()
{
    for (const CampoScheda &c : m_logica.campi) {
        // Index -1 drops the chosen item, and the text is written back as edit text, so the combo
        // still shows what it showed while no list entry is selected.
        if (auto *combo = m_modulo->findChild<QComboBox *>(c.controllo)) {
            const QString testo = combo->currentText();
            combo->setCurrentIndex(-1);
            combo->setEditText(testo);
        }
    }
}

void LogicaScheda::SvuotaScheda()
{
    // Attiva runs first so that the hidden labels exist and are cleared too.
    Attiva();
    if (m_logica.tracciato) {
        for (const Campo &c : m_logica.tracciato->campi()) {
            if (m_logica.conservaInSvuota.contains(c.controllo)) continue;
            QWidget *w = m_modulo->findChild<QWidget *>(c.controllo);
            // Check boxes are unchecked, other found widgets get empty text, and fields with no
            // widget are skipped.
            if (auto *k = qobject_cast<QCheckBox *>(w))
                k->setChecked(false);
            else if (w)
                ScriviNelControllo(m_modulo, c.controllo, QString());
        }
    }
    DopoSvuota();
    // Position 0 marks the cleared card as new.
    impostaPosizione(0);
}

void LogicaScheda::AllaMostra()
{
    // The name check runs once, only in debug builds, after Attiva has created the hidden labels.
    Attiva();
#ifndef NDEBUG
    // Shown, the form is whole: a name without its widget is a fault of the description.
    if (!m_nomiVerificati) {
        m_nomiVerificati = true;
        const QStringList mancanti = NomiSenzaControllo();
        if (!mancanti.isEmpty())
            qWarning("LogicaScheda: %s non ha i controlli %s", qPrintable(m_modulo->objectName()),
                     qPrintable(mancanti.join(QLatin1String(", "))));
    }
#endif
    // The combo choices are released before SvuotaScheda writes empty text into them.
    if (m_logica.svuotaSceltaAllaMostra) svuotaScelte();
    SvuotaScheda();
    fuocoSulPrimo();
}

void LogicaScheda::NuovaScheda()
{
    SvuotaScheda();
    svuotaScelte();
    fuocoSulPrimo();
    DopoNuova();
}

void LogicaScheda::NavigaArchivio(Comando freccia)
{
    Attiva();
    // The archive is opened with the record size from tracciato, so positions count whole records.
    ArchivioSchede archivio(PercorsoArchivio(), m_logica.tracciato->dimensione());
    if (!archivio.apri(ArchivioSchede::Modo::Lettura)) {
        mostraAccesso(freccia);
        return;
    }
    const qint64 n = archivio.conta();
    const qint64 p = Posizione();
    if (p < 0) { // not a position: the card cannot be placed in the archive
        archivio.chiudi();
        mostraAccesso(freccia);
        return;
    }
    qint64 k = 0; // 0: nothing to show
    if (n == 0) {
        // On an empty archive, Indietro from position 1 stays silent, and Avanti also resets the
        // card to new.
        const bool silenzio = freccia == Comando::Indietro && p == 1;
        if (freccia == Comando::Avanti) impostaPosizione(0);
        archivio.chiudi();
        if (!silenzio)
            Messaggi::Informazione(QStringLiteral("L'archivio non contiene nessuna scheda."),
                                   m_modulo);
        return;
    }
    switch (freccia) {
    case Comando::Primo:
        k = 1;
        break;
    case Comando::Indietro:
        // From position 1 there is nowhere to go, from a new card (0) the first record is shown,
        // and otherwise the previous one; p=4 gives 3.
        k = p == 1 ? 0 : (p == 0 ? 1 : p - 1);
        break;
    case Comando::Avanti:
        // With n=10, p=3 gives 4 and p=10 gives 0, so the last card stays; a new card (p=0) moves
        // to 1.
        k = p < n ? p + 1 : 0;
        break;
    case Comando::Ultimo:
        k = n;
        break;
    default:
        break;
    }
    if (k == 0) {
        archivio.chiudi();
        return;
    }
    QByteArray dati;
    if (!archivio.leggi(k, dati)) {
        // A position beyond the end: the archive shrank since the card was shown.
        archivio.chiudi();
        mostraAccesso(freccia);
        return;
    }
    archivio.chiudi();
    // The record read at k is passed to CaricaScheda together with k.
    CaricaScheda(m_modulo, Scheda(*m_logica.tracciato, dati), k);
}

Scheda LogicaScheda::SchedaDaControlli() const
{
    // One value per record field, read from the control named by the layout.
    const Tracciato &t = *m_logica.tracciato;
    Scheda s(t);
    for (int i = 0; i < t.numeroCampi(); ++i) {
        const Campo &c = t.campo(i);
        QWidget *w = m_modulo->findChild<QWidget *>(c.controllo);
        QString valore = LeggiDalControllo(m_modulo, c.controllo);
        // A flag is written "Sì" or "No" whatever the control.
        if (c.tipo == TipoCampo::Flag && !qobject_cast<QCheckBox *>(w))
            valore = Rifila(valore) == kFlagSi ? kFlagSi : kFlagNo;
        s.imposta(i, valore);
    }
    return s;
}

void LogicaScheda::SalvaScheda()
{
    Attiva();
    // The checks run in this order: PrimaDiSalvare, PrimaDeiControlli, the mandatory fields,
    // ControlliAggiuntivi, then the numeric fields; the first refusal ends the save.
    PrimaDiSalvare();
    if (!PrimaDeiControlli()) return;
    for (const Obbligatorio &o : m_logica.obbligatori) {
        // Only the first empty mandatory field, in table order, is refused, with its own message.
        if (Rifila(LeggiDalControllo(m_modulo, o.controllo)).isEmpty()) {
            rifiuta(o.controllo, o.messaggio);
            return;
        }
    }
    if (!ControlliAggiuntivi()) return;
    for (const Numerico &n : m_logica.numerici) {
        const int i = m_logica.tracciato->indiceControllo(n.controllo);
        if (i < 0) continue;
        const int capacita = m_logica.tracciato->campo(i).capacita;
        const QString pieno = Rifila(LeggiDalControllo(m_modulo, n.controllo));
        if (pieno.size() <= capacita) continue;
        // A cut that keeps the value ("100,00" kept as "100,0") loses nothing.
        double a = 0, b = 0;
        // With a capacity of 5, "100,00" cut to "100,0" reads as the same number and passes, while
        // "123456" cut to "12345" differs and is refused.
        if (LeggiNumero(pieno, a) && LeggiNumero(Rifila(pieno.left(capacita)), b) && a == b)
            continue;
        rifiuta(n.controllo, MessaggioNumeroLungo(n.nome, capacita));
        return;
    }

    const qint64 p = Posizione();
    ArchivioSchede archivio(PercorsoArchivio(), m_logica.tracciato->dimensione());
    // A position that cannot be read counts as an access failure before the archive is opened.
    if (p < 0 || !archivio.apri(ArchivioSchede::Modo::LetturaScrittura)) {
        mostraAccesso(Comando::Salva);
        return;
    }
    const QByteArray record = SchedaDaControlli().dati();
    // A stored card is overwritten in place; a new card (0) is appended below.
    if (p > 0) {
        // Never past the end: a card whose record another workstation cut away is not
        // written into a gap (the archive layer refuses positions beyond count + 1).
        if (!archivio.scrivi(p, record)) {
            archivio.chiudi();
            mostraAccesso(Comando::Salva);
            return;
        }
        impostaPosizione(p);
        archivio.chiudi();
        Messaggi::Informazione(
            QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in "
                           "archivio."),
            m_modulo);
        return;
    }
    // aggiungi returns the new record's position, which becomes the card's position; a negative
    // value means failure.
    const qint64 k = archivio.aggiungi(record);
    if (k < 0) {
        archivio.chiudi();
        mostraAccesso(Comando::Salva);
        return;
    }
    impostaPosizione(k);
    archivio.chiudi();
    Messaggi::Informazione(m_logica.messaggioAggiunta, m_modulo);
}

void LogicaScheda::DuplicaScheda()
{
    Attiva();
    // Only a card already stored in the archive can be duplicated.
    if (Posizione() == 0) {
        Messaggi::Avviso(QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                        "soltanto dopo che questa è stata inserita in archivio."),
                         m_modulo);
        return;
    }
    for (const QString &nome : m_logica.svuotaInDuplica) {
        if (auto *k = m_modulo->findChild<QCheckBox *>(nome))
            k->setChecked(false);
        else
            ScriviNelControllo(m_modulo, nome, QString());
    }
    // Position 0 turns the copy into a new card, so the next Salva appends it.
    impostaPosizione(0);
    ArchivioSchede archivio(PercorsoArchivio(), m_logica.tracciato->dimensione());
    // The archive is only opened and closed, with nothing read; if the open fails, the card stays
    // cleared at position 0 and DopoDuplica does not run.
    if (!archivio.apri(ArchivioSchede::Modo::Lettura)) {
        mostraAccesso(Comando::Duplica);
        return;
    }
    DopoDuplica();
    fuocoSulPrimo();
    archivio.chiudi();
    Messaggi::Informazione(
        QStringLiteral(
            "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
            "Al termine premere Salva per inserire la scheda in archivio."),
        m_modulo);
}
