/*
 * A search form with two panels. panAvvio holds one text box per criterion, laid out in two
 * columns, plus Cerca and Chiudi. Cerca scans the archive and lists the records whose criterion
 * fields match the filled boxes. It then swaps to panContainer, which holds the results. Loading
 * the selected record writes its values into the caller's window through the key table. The free
 * functions build key entries from a layout and compute the value each entry names.
 */
#include "ui/SchermataRicerca.h"

#include "common/Ambiente.h"
#include "common/Elenchi.h"
#include "common/Testo.h"
#include "common/Tracciato.h"
#include "ui/Componenti.h"
#include "ui/Comportamenti.h"
#include "ui/EditorScheda.h"
#include "ui/ListaRighe.h"
#include "ui/Messaggi.h"
#include "ui/Protezione.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
// A criterion's caption is "tit" and the name without "txt" ("titCognome"), never "lbl": the
// pickers show the chosen record on the same form in labels named after its fields
// (lblCodice), and a look-up by name must find those.
QString NomeDidascalia(const QString &controllo)
{
    // The control name is expected to start with "txt": "txtCognome" gives "titCognome".
    return QStringLiteral("tit") + controllo.mid(3);
}
} // namespace

// Maps every field that has a control to that field's name, skipping fields with an empty control.
// It adds lblPosizione, which gets the record's position.
VoceChiave VoceScheda(const QString &chiave, const QString &finestra, const Tracciato &t)
{
    VoceChiave v{chiave, finestra, {}};
    for (const Campo &c : t.campi())
        if (!c.controllo.isEmpty()) v.campi.append({c.controllo, c.nome});
    v.campi.append({QStringLiteral("lblPosizione"), kValorePosizione});
    return v;
}

// A name joined with '+' is split at its first '+': "Cognome+Nome" gives Unisci of the two fields.
// A field missing from the layout counts as empty text.
QString ValoreScheda(const Scheda &s, qint64 posizione, const QString &nome)
{
    if (nome == kValorePosizione) return QString::number(posizione);
    const auto campo = [&s](const QString &n) {
        const int i = s.tracciato().indice(n);
        return i < 0 ? QString() : s.testo(i);
    };
    const qsizetype piu = nome.indexOf(u'+');
    if (piu >= 0) return Unisci(campo(nome.left(piu)), campo(nome.mid(piu + 1)));
    return campo(nome);
}

bool ScriviSchedaPerChiave(const QString &chiave, const QList<VoceChiave> &tabella, const Scheda &s,
                           qint64 posizione)
{
    // The values the rows of this key name. They are written untrimmed: a joined name keeps
    // its blank when one half is empty.
    const QString k = Rifila(chiave);
    Risultato risultato;
    for (const VoceChiave &voce : tabella)
        if (voce.chiave == k)
            for (const ValoreControllo &c : voce.campi)
                risultato.insert(c.valore, ValoreScheda(s, posizione, c.valore));
    return ScriviPerChiave(k, tabella, risultato, false);
}

TSchermataRicerca::TSchermataRicerca(QWidget *proprietario, ParametriRicerca parametri)
    : TSchermataConElenco(proprietario, parametri), m_parametri(std::move(parametri))
{
    lblMemory();

    // Criteria panel: two columns of five, in the order of the Return ring.
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    panAvvio->setGeometry(0, 80, 862, 480);
    NuovaEtichetta(
        panAvvio, QStringLiteral("lblRigo04"),
        QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti "
                       "nelle schede da trovare e premere il pulsante Cerca."),
        QRect(30, 8, 801, 18));
    NuovaEtichetta(panAvvio, QStringLiteral("lblRigo05"),
                   QStringLiteral("Lasciare in bianco tutti gli altri campi."),
                   QRect(30, 26, 801, 18));
    NuovaEtichetta(panAvvio, QStringLiteral("lblRigo06"),
                   QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi "
                                  "contemporaneamente."),
                   QRect(30, 44, 801, 18));
    QFont carattere(QStringLiteral("Verdana"));
    carattere.setPointSize(10);
    carattere.setBold(true);
    QList<CampoModulo> anello;
    const int n = int(m_parametri.criteri.size());
    // Splits the criteria into two columns, left column first. For 10 criteria each column holds
    // 5. For 7, the left holds 4 and the right 3. Criterion 6 of 10 sits at x 452, y 78+1*62=140.
    const int perColonna = (n + 1) / 2;
    for (int i = 0; i < n; ++i) {
        const CriterioRicerca &c = m_parametri.criteri[i];
        const int x = i < perColonna ? 40 : 452;
        const int y = 78 + (i % qMax(1, perColonna)) * 62;
        NuovaEtichetta(panAvvio, NomeDidascalia(c.controllo), c.etichetta, QRect(x, y, 370, 18));
        auto *e = new QLineEdit(panAvvio);
        e->setObjectName(c.controllo);
        e->setFont(carattere);
        e->setGeometry(x, y + 20, 370, 28);
        txtCriteri.append(e);
        // The Return ring sends each criterion to the next, and the last wraps to the first: with
        // 10 criteria, 9 goes to 0.
        anello.append({c.controllo, m_parametri.criteri[(i + 1) % n].controllo});
    }
    lblConta = NuovaEtichetta(panAvvio, QStringLiteral("lblConta"), QStringLiteral("0"),
                              QRect(200, 440, 40, 18));
    lblConta->hide();
    lblAttendere = NuovaEtichetta(panAvvio, QStringLiteral("lblAttendere"),
                                  QStringLiteral("Ricerca schede in corso. Attendere..."),
                                  QRect(200, 436, 460, 24));
    QFont grassetto = lblAttendere->font();
    grassetto.setBold(true);
    grassetto.setPointSize(11);
    lblAttendere->setFont(grassetto);
    lblAttendere->setAlignment(Qt::AlignCenter);
    QPalette rosso = lblAttendere->palette();
    rosso.setColor(QPalette::WindowText, QColor(0xB2, 0x22, 0x22));
    lblAttendere->setPalette(rosso);
    lblAttendere->hide();
    btnAnnulla = NuovoPulsante(panAvvio, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"),
                               QRect(30, 431, 120, 34));
    btnCerca = NuovoPulsante(panAvvio, QStringLiteral("btnCerca"), QStringLiteral("Cerca"),
                             QRect(711, 431, 120, 34));
    ApplicaComportamenti(panAvvio, anello);
    // Tab from the last criterion reaches "Cerca" before "Chiudi".
    if (!txtCriteri.isEmpty()) setTabOrder(txtCriteri.last(), btnCerca);
    setTabOrder(btnCerca, btnAnnulla);

    // Result panel, hidden until the first search.
    panContainer =
        CreaPannelloElenco(QStringLiteral("panContainer"), m_parametri.caricaConDoppioClic);
    lblTrovate = NuovaEtichetta(panContainer, QStringLiteral("lblTrovate"),
                                QStringLiteral("Il presente elenco contiene 0 schede."),
                                QRect(200, 438, 460, 20));
    lblTrovate->setAlignment(Qt::AlignCenter);
    QFont f = lblTrovate->font();
    f.setBold(true);
    lblTrovate->setFont(f);
    panContainer->hide();

    ChiudiModulo(btnAnnulla);
    // pressed fires before clicked, so the wait message is up before the search runs in the click
    // handler.
    Collega(btnCerca, &QPushButton::pressed, this, [this] { MostraAttesa(lblAttendere); });
    Collega(btnCerca, &QPushButton::clicked, this, [this] { CercaInArchivio(); });
}

QLineEdit *TSchermataRicerca::Criterio(const QString &controllo) const
{
    for (QLineEdit *e : txtCriteri)
        if (e->objectName() == controllo) return e;
    return nullptr;
}

void TSchermataRicerca::FormShow()
{
    ChiaveRicordata(this).clear();
    lstRecords->Seleziona(0);
    txtTrova->clear();
    // The first criterion gets the focus only while the criteria panel shows, that is, before the
    // first search.
    if (!txtCriteri.isEmpty() && !panAvvio->isHidden()) txtCriteri.first()->setFocus();
}

void TSchermataRicerca::done(int r)
{
    // Hides the wait message so it is not showing when the form opens again.
    lblAttendere->hide();
    TSchermataConElenco::done(r);
}

bool TSchermataRicerca::CercaInArchivio()
{
    const ArchivioElenco &ae = m_parametri.archivio;
    // The filled criteria: their text as typed, the field each one searches.
    QStringList criteri;
    QList<int> campi;
    for (int i = 0; i < txtCriteri.size(); ++i) {
        const QString testo = txtCriteri[i]->text();
        // Blank criteria are skipped. A filled one is matched with its text exactly as typed,
        // untrimmed.
        if (Rifila(testo).isEmpty()) continue;
        criteri.append(testo);
        // A criterion whose field the layout lacks, or with no layout, gets -1 and is matched
        // against empty text.
        campi.append(ae.tracciato ? ae.tracciato->indice(m_parametri.criteri[i].campo) : -1);
    }
    lblConta->setText(QString::number(criteri.size()));

    // SvuotaRiusando hands back the emptied list's storage, so the new rows reuse it.
    QVector<RigaElenco> righe = lstRecords->SvuotaRiusando();
    QStringList valori;
    const ScansioneArchivio scansione = ScorriSchede(ae, [&](const Scheda &s, qint64 k) {
        valori.clear();
        for (int i : campi)
            valori.append(i < 0 ? QString() : s.testo(i));
        if (RecordCorrisponde(valori, criteri)) righe.append({ae.riga(s), k});
        // Returning true keeps the scan going through every record.
        return true;
    });
    // A search that could not read every record lists nothing rather than part of them.
    const bool ok = scansione.Completa();
    if (!ok) {
        lblAttendere->hide();
        Messaggi::Messaggio(EditorScheda::MessaggioAccesso(), this);
        return false;
    }

    // The rows are passed in with true, the same flag RiempiElenco passes as ordinato.
    lstRecords->Riempi(std::move(righe), true);
    lblTrovate->setText(m_parametri.fraseConteggio + QString::number(lstRecords->count()) +
                        QStringLiteral(" schede."));
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus();
    return true;
}

bool TSchermataRicerca::CaricaSelezionata()
{
    // The key is read once, before the callback that writes the record's values.
    const QString chiave = ChiaveChiamante();
    return RichiamaSelezionata([&](const Scheda &s, qint64 k) {
        ScriviSchedaPerChiave(chiave, m_parametri.chiavi, s, k);
    });
}
