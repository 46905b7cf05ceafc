/*
 * A picker for articles from the warehouse archive. It reuses the search form with the article
 * criteria built by ParametriArticoli. Under the results it adds a detail area, which a click
 * fills, a quantity box and two import buttons. Both imports first re-read the selected record
 * through articoloSelezionato. The stock-drawing import also checks the target row with
 * rigaPresente. It then lets PrelevaGiacenza subtract the quantity only if the stored record still
 * matches what was read. Each import ends by writing Codice, Descrizione and Prezzo through
 * m_chiavi under the caller's key. The free functions build the key table and the parameters that
 * editors pass in, and open the picker for one row.
 */
#include "ui/SchermataPrelievo.h"

#include "common/Ambiente.h"
#include "common/ArchivioSchede.h"
#include "common/Elenchi.h"
#include "common/Giacenze.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "ui/ApriModale.h"
#include "ui/Componenti.h"
#include "ui/Comportamenti.h"
#include "ui/Disegni.h"
#include "ui/EditorScheda.h"
#include "ui/Finestre.h"
#include "ui/ListaRighe.h"
#include "ui/Messaggi.h"
#include "ui/Protezione.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
// These value names appear both in the key table from ChiaviRigheArticolo and in the map
// scriviRiga writes, so the two must agree.
const QString kCodice = QStringLiteral("Codice");
const QString kDescrizione = QStringLiteral("Descrizione");
const QString kPrezzo = QStringLiteral("Prezzo");

// Builds a search of the warehouse archive with ten criteria, the caption and the header picture
// of the picker. Each criterion's control is "txt" plus a field name and searches that same field.
ParametriRicerca ParametriArticoli(const ParametriPrelievo &p)
{
    ParametriRicerca r;
    r.titolo = p.titolo;
    r.archivio = {kFileMagazzino, &TArticolo(),
                  [](const Scheda &s) { return RigaElencoArticoli(s); }};
    // For example, criterio("Marca", "Marca:") gives the control txtMarca, the caption "Marca:"
    // and the field Marca.
    const auto criterio = [](const char *campo, const char *etichetta) {
        const QString c = QString::fromLatin1(campo);
        return CriterioRicerca{QStringLiteral("txt") + c, QString::fromUtf8(etichetta), c};
    };
    r.criteri = {
        criterio("Codice", "Codice articolo:"),
        criterio("Tipologia", "Tipologia:"),
        criterio("Marca", "Marca:"),
        criterio("Modello", "Modello:"),
        criterio("Descrizione", "Descrizione:"),
        criterio("Accessori", "Accessori:"),
        criterio("Fornitore", "Fornitore:"),
        criterio("Documento", "Estremi documento di acquisto:"),
        criterio("Collocazione", "Collocazione in magazzino:"),
        criterio("Note", "Note:"),
    };
    r.titoloStampa = QStringLiteral("Riepilogo articoli in magazzino");
    r.intestazione = p.intestazione;
    r.fraseConteggio = QStringLiteral("Il presente elenco contiene ");
    // A double-click imports nothing: only the two import buttons do.
    r.caricaConDoppioClic = false;
    return r;
}

// The caption is created with an empty object name. Only the labels that show values get names.
QLabel *Titolo(QWidget *padre, const QString &testo, const QRect &g)
{
    QLabel *l = NuovaEtichetta(padre, QString(), testo, g);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}
} // namespace

// Builds one entry per row, from 1 to righe inclusive; righe of zero or less gives an empty table.
// For row 3, with prefisso "btnImp" and codice "txtCod", the key is btnImp03 and Codice goes to
// txtCod03.
QList<VoceChiave> ChiaviRigheArticolo(const QString &prefisso, int righe, const QString &finestra,
                                      const QString &codice, const QString &descrizione,
                                      const QString &prezzo)
{
    QList<VoceChiave> t;
    for (int n = 1; n <= righe; ++n) {
        // Pads the row number to at least two digits: 7 gives "07", 12 gives "12" and 100 gives
        // "100".
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        t.append(
            {prefisso + nn,
             finestra,
             {{codice + nn, kCodice}, {descrizione + nn, kDescrizione}, {prezzo + nn, kPrezzo}}});
    }
    return t;
}

// The header is 862 wide, the width of the search form's panels. destinazione is placed between
// "inserire " and the final period, so "nel preventivo" reads "...da inserire nel preventivo."
ParametriPrelievo PrelievoRighe(const QString &prefisso, int righe, const QString &finestra,
                                const QString &codice, const QString &descrizione,
                                const QString &prezzo, const QString &destinazione)
{
    ParametriPrelievo p;
    p.chiavi = ChiaviRigheArticolo(prefisso, righe, finestra, codice, descrizione, prezzo);
    p.intestazione = Disegni::Intestazione(
        QSize(862, 80), Disegni::Icona::Info, QStringLiteral("Importa articoli da magazzino"),
        {QStringLiteral("Ricerca degli articoli in magazzino da inserire ") + destinazione +
         QStringLiteral(".")},
        QColor(0x2E, 0x8B, 0x57));
    return p;
}

// A blank or all-space quantity presets nothing, so txtQuant keeps the "0" the constructor gives
// it.
void ApriMagazzinoRiga(QWidget *editor, const std::function<QDialog *(QWidget *)> &crea,
                       const QString &prefisso, int riga, const QString &quantita)
{
    QList<ValoreControllo> valori;
    const QString q = Rifila(quantita);
    if (!q.isEmpty()) valori.append({QStringLiteral("txtQuant"), q});
    ApriModale(editor, crea, prefisso + QStringLiteral("%1").arg(riga, 2, 10, QLatin1Char('0')),
               valori);
}

// The search parameters built here carry no caller keys. The imports write through m_chiavi
// instead.
TSchermataPrelievo::TSchermataPrelievo(QWidget *proprietario, const ParametriPrelievo &parametri)
    : TSchermataRicerca(proprietario, ParametriArticoli(parametri)), m_chiavi(parametri.chiavi)
{
    // The list makes room for the article and the quantity to draw.
    lstRecords->setGeometry(30, 100, 801, 160);
    // Rewords the list panel's hint when the panel has one, because a single click here shows the
    // article rather than importing it.
    if (auto *l = panContainer->findChild<QLabel *>(QStringLiteral("lblRigo03"))) {
        l->setText(QStringLiteral("Richiamare i dati di una scheda selezionandola con un clic."));
        l->setGeometry(30, 264, 801, 18);
    }

    Titolo(panContainer, QStringLiteral("Codice articolo:"), QRect(30, 292, 150, 20));
    lblCodice = NuovaEtichetta(panContainer, QStringLiteral("lblCodice"), QString(),
                               QRect(180, 292, 330, 20));
    Titolo(panContainer, QStringLiteral("Giacenza attuale:"), QRect(530, 292, 150, 20));
    lblGiacenza = NuovaEtichetta(panContainer, QStringLiteral("lblGiacenza"), QString(),
                                 QRect(680, 292, 151, 20));
    Titolo(panContainer, QStringLiteral("Descrizione:"), QRect(30, 318, 150, 20));
    lblDescrizione = NuovaEtichetta(panContainer, QStringLiteral("lblDescrizione"), QString(),
                                    QRect(180, 318, 651, 20));
    // These hidden labels carry values of the clicked record and start at "0". They are named
    // after the fields so that a look-up by name finds them.
    lblCosto = NuovaEtichetta(panContainer, QStringLiteral("lblCosto"), QStringLiteral("0"),
                              QRect(0, 0, 10, 10));
    lblValore = NuovaEtichetta(panContainer, QStringLiteral("lblValore"), QStringLiteral("0"),
                               QRect(0, 0, 10, 10));
    lblPosizione = NuovaEtichetta(panContainer, QStringLiteral("lblPosizione"), QStringLiteral("0"),
                                  QRect(0, 0, 10, 10));
    for (QLabel *l : {lblCosto, lblValore, lblPosizione})
        l->hide();

    Titolo(panContainer, QStringLiteral("Quantità da scaricare:"), QRect(30, 352, 180, 24));
    txtQuant = new QLineEdit(QStringLiteral("0"), panContainer);
    txtQuant->setObjectName(QStringLiteral("txtQuant"));
    txtQuant->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(10);
    f.setBold(true);
    txtQuant->setFont(f);
    txtQuant->setGeometry(220, 348, 110, 30);
    btnAggiorna = NuovoPulsante(panContainer, QStringLiteral("btnAggiorna"),
                                QStringLiteral("Importa articolo e aggiorna giacenza"),
                                QRect(30, 388, 395, 36));
    btnNonAggiornare = NuovoPulsante(panContainer, QStringLiteral("btnNonAggiornare"),
                                     QStringLiteral("Importa articolo senza aggiornare giacenza"),
                                     QRect(436, 388, 395, 36));
    // Return in the quantity box moves to the stock-drawing import. The input is filtered to
    // decimal characters, six at most, and normalised as a quantity with "0" as its given default.
    ApplicaComportamenti(panContainer,
                         {{.controllo = QStringLiteral("txtQuant"),
                           .successivo = QStringLiteral("btnAggiorna"),
                           .filtro = Filtro::Decimali,
                           .normalizza = Normalizzatore::Quantita(QStringLiteral("0")),
                           .capacita = 6}});
    // Tab runs from the list to the quantity and then to the two imports, the stock-drawing one
    // first.
    setTabOrder(lstRecords, txtQuant);
    setTabOrder(txtQuant, btnAggiorna);
    setTabOrder(btnAggiorna, btnNonAggiornare);

    // A single click, not a double-click, fills the detail area.
    Collega(lstRecords, &QAbstractItemView::clicked, this, [this] { lstRecordsClick(); });
    Collega(btnAggiorna, &QPushButton::clicked, this, [this] { btnAggiornaClick(); });
    Collega(btnNonAggiornare, &QPushButton::clicked, this, [this] { btnNonAggiornareClick(); });
}

QString TSchermataPrelievo::MessaggioSelezione()
{
    return QStringLiteral("Attenzione: selezionare un articolo dall'elenco prima di premere il "
                          "pulsante di importazione.");
}

QString TSchermataPrelievo::MessaggioQuantitaEccessiva()
{
    return QStringLiteral("Attenzione: la quantità da scaricare non può essere superiore alla "
                          "giacenza in magazzino.\n\r\n\rIndicare una quantità inferiore oppure "
                          "utilizzare il pulsante per importare l'articolo senza aggiornare la "
                          "giacenza.");
}

QString TSchermataPrelievo::MessaggioQuantitaNegativa()
{
    return QStringLiteral("Attenzione: la quantità da scaricare non può essere inferiore a "
                          "zero.\n\r\n\rIndicare una quantità uguale o superiore a zero.");
}

QString TSchermataPrelievo::MessaggioQuantitaIlleggibile()
{
    return QStringLiteral("Attenzione: la quantità da scaricare non è un numero valido.\n\r\n\r"
                          "Indicare la quantità da scaricare dal magazzino.");
}

QString TSchermataPrelievo::MessaggioGiacenzaIlleggibile()
{
    return QStringLiteral("Attenzione: la giacenza in magazzino dell'articolo selezionato non è "
                          "un numero valido.\n\r\n\rCorreggere la giacenza nella scheda "
                          "dell'articolo oppure utilizzare il pulsante per importare l'articolo "
                          "senza aggiornare la giacenza.");
}

QString TSchermataPrelievo::MessaggioRisultatoTroppoLungo()
{
    return QStringLiteral("Attenzione: la nuova giacenza dell'articolo selezionato o il suo "
                          "valore hanno troppe cifre per essere archiviati.\n\r\n\rCorreggere "
                          "la scheda dell'articolo oppure utilizzare il pulsante per importare "
                          "l'articolo senza aggiornare la giacenza.");
}

QString TSchermataPrelievo::MessaggioSchedaCambiata()
{
    return QStringLiteral("Attenzione: l'articolo selezionato è stato modificato o eliminato "
                          "nell'archivio dopo la ricerca.\n\r\n\rL'articolo non è stato "
                          "importato e la giacenza non è stata aggiornata.");
}

void TSchermataPrelievo::lstRecordsClick()
{
    // RichiamaScheda reads the record behind the selected line and passes it on with its position
    // k, which goes into the hidden lblPosizione.
    RichiamaScheda(Parametri().archivio, *lstRecords, [this](const Scheda &s, qint64 k) {
        lblCodice->setText(s.testo(kCodice));
        lblDescrizione->setText(s.testo(kDescrizione));
        lblGiacenza->setText(s.testo(QStringLiteral("Giacenza")));
        lblCosto->setText(s.testo(QStringLiteral("Costo")));
        lblValore->setText(s.testo(QStringLiteral("Valore")));
        lblPosizione->setText(QString::number(k));
    });
}

bool TSchermataPrelievo::articoloSelezionato(Scheda &articolo, qint64 &posizione)
{
    // A negative index means no line is selected.
    if (lstRecords->Selezionata() < 0) {
        Messaggi::Avviso(MessaggioSelezione(), this);
        return false;
    }
    // Reset so that a failed look-up leaves the position at 0.
    posizione = 0;
    const bool trovato =
        RichiamaScheda(Parametri().archivio, *lstRecords, [&](const Scheda &s, qint64 k) {
            articolo = s;
            posizione = k;
        });
    if (trovato) return true;
    // Not found: either the archive cannot be read, or the article is gone.
    ArchivioSchede a(PercorsoProgramma(kFileMagazzino), TArticolo().dimensione());
    if (!a.apri(ArchivioSchede::Modo::Lettura)) {
        Messaggi::Messaggio(EditorScheda::MessaggioAccesso(), this);
        return false;
    }
    a.chiudi();
    // The list no longer matches the archive: a new search is needed.
    Messaggi::Avviso(MessaggioSchedaCambiata(), this);
    // The list is stale, so the picker closes and the user has to search again.
    close();
    return false;
}

void TSchermataPrelievo::scriviRiga(const Scheda &articolo)
{
    // The keys Codice, Descrizione and Prezzo are the value names ChiaviRigheArticolo maps to the
    // row's controls. ChiaveChiamante picks the row.
    ScriviPerChiave(ChiaveChiamante(), m_chiavi,
                    {{kCodice, articolo.testo(kCodice)},
                     {kDescrizione, articolo.testo(kDescrizione)},
                     {kPrezzo, articolo.testo(kPrezzo)}});
}

bool TSchermataPrelievo::rigaPresente()
{
    // The key may match several entries. All of them need their window and every control. No match
    // at all also gives false. Example: key btnImp03 with its window open but txtCod03 missing
    // gives false.
    const QString chiave = ChiaveChiamante();
    bool trovata = false;
    for (const VoceChiave &v : m_chiavi) {
        if (v.chiave != chiave) continue;
        QWidget *w = Finestre::trova(v.finestra);
        if (!w) return false;
        for (const ValoreControllo &c : v.campi)
            if (!w->findChild<QWidget *>(c.controllo)) return false;
        trovata = true;
    }
    return trovata;
}

void TSchermataPrelievo::btnAggiornaClick()
{
    Scheda articolo(TArticolo());
    qint64 posizione = 0;
    // The row check comes before any stock change, so stock is never drawn for a row that cannot
    // be written.
    if (!articoloSelezionato(articolo, posizione)) return;
    // Stock is drawn only for a row that will show the article: a key that names no row, or
    // a row whose window or controls are not there, draws nothing.
    if (!rigaPresente()) {
        close();
        return;
    }
    // The record must still be, byte for byte, the one just found.
    const QByteArray letto = articolo.dati();
    const EsitoPrelievo esito = PrelevaGiacenza(
        PercorsoProgramma(kFileMagazzino), posizione, txtQuant->text(),
        [&letto](const Scheda &s) { return s.dati() == letto; }, &articolo);
    switch (esito) {
    // On success, articolo holds the record as rewritten. The labels and the row show the new
    // Giacenza and Valore, and the row is written only after the draw.
    case EsitoPrelievo::Fatto:
        lblGiacenza->setText(articolo.testo(QStringLiteral("Giacenza")));
        lblValore->setText(articolo.testo(QStringLiteral("Valore")));
        scriviRiga(articolo);
        close();
        return;
    // The quantity errors put the focus back in the quantity box. The stock and archive errors
    // leave the picker open as it was.
    case EsitoPrelievo::QuantitaIlleggibile:
        Messaggi::Avviso(MessaggioQuantitaIlleggibile(), this);
        txtQuant->setFocus();
        return;
    case EsitoPrelievo::QuantitaNegativa:
        Messaggi::Avviso(MessaggioQuantitaNegativa(), this);
        txtQuant->setFocus();
        return;
    case EsitoPrelievo::GiacenzaIlleggibile:
        Messaggi::Avviso(MessaggioGiacenzaIlleggibile(), this);
        return;
    case EsitoPrelievo::GiacenzaInsufficiente:
        Messaggi::Avviso(MessaggioQuantitaEccessiva(), this);
        return;
    case EsitoPrelievo::RisultatoTroppoLungo:
        Messaggi::Avviso(MessaggioRisultatoTroppoLungo(), this);
        return;
    // As in articoloSelezionato, a changed record closes the picker, and nothing has been written.
    case EsitoPrelievo::SchedaCambiata:
        Messaggi::Avviso(MessaggioSchedaCambiata(), this);
        close();
        return;
    case EsitoPrelievo::ErroreArchivio:
        Messaggi::Messaggio(EditorScheda::MessaggioAccesso(), this);
        return;
    }
}

// This import touches no stock and skips rigaPresente. It writes the row directly after the record
// is re-read.
void TSchermataPrelievo::btnNonAggiornareClick()
{
    Scheda articolo(TArticolo());
    qint64 posizione = 0;
    if (!articoloSelezionato(articolo, posizione)) return;
    scriviRiga(articolo);
    close();
}
